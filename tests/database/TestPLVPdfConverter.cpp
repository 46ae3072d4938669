/*
 * Runs PDF files through a converter process and checks what is stored, which message appears and
 * which files are left. init() points TMPDIR to an empty folder, so that tempFiles() shows what a
 * conversion leaves behind. Most tests hand convert() a shell script from makeConverter(), which
 * writes a line to a log for each run and then its page files; loggedRuns() counts those lines.
 * The callback given to convert() stands for storing the page, and its return value decides
 * whether the result is passed on or a second, smaller conversion follows. The last test kills a
 * helper program during a conversion.
 */
#include "PLVConfig.h"
#include "PLVFileOperations.h"
#include "PLVPdfConverter.h"
#include "PLVProject.h"
#include "PLVProjectFileFixture.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"
#include "PLVTestProcesses.h"
#include "PLVTestRegistry.h"
#include "PLVTestSmallVolume.h"
#include "PLVTestSpecialFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <unistd.h>

// PDF plans through the outside converter: the real one beside the program (poppler's
// pdftoppm) and small stand-in converters that name their pages in the known ways.
class TestPLVPdfConverter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void onePagePdfBecomesAStoredPlan();
    void firstPageIsFoundAndEveryPageRemoved_data();
    void firstPageIsFoundAndEveryPageRemoved();
    void pagesNamedOtherwiseFail();
    void missingConverterFails();
    void converterOverTimeIsEndedAndCleanedUp();
    void converterIsEndedOnceTheFirstPageIsComplete();
    void pageThatCannotBeStoredIsConvertedAgainSmaller();
    void capitalSuffixIsKeptForTheCopy();
    void pdfThatCannotBeCopiedFails_data();
    void pdfThatCannotBeCopiedFails();
    void failedConversionStoresNothing_data();
    void failedConversionStoresNothing();
    void fullTemporaryFolderIsReported();
    void converterEndsWithAKilledProgram();

private:
    // A stand-in converter that logs its arguments and copies a JPEG (or page, when given) to
    // `pages` page files, numbered with `width` digits (0: "p" and the number), the last page
    // first when lastFirst is set; `tail` runs afterwards.
    QString makeConverter(int pages, int width, const QString& tail = QString(),
                          bool lastFirst = false, const QByteArray& page = QByteArray());
    // A one-page PDF of the given page size with a dense drawing, whose page picture is large.
    QString writeDensePdf(const QString& name, QPageSize::PageSizeId pageSize);
    QStringList loggedRuns() const;
    QString writePdf(const QString& name, int pages);
    // Files in the temporary folder now.
    QStringList tempFiles() const;

    QTemporaryDir* m_dir = nullptr;
    // The folder TMPDIR points to. A test that moves TMPDIR has to change this too, or tempFiles()
    // would look in the old place.
    QString m_tempPath;
    QString m_log;
};

namespace {
// The message of a conversion that failed or left no first page.
QString conversionFailedText(const QString& pdf)
{
    return QStringLiteral("Bei der PDF-Konvertierung ist ein Fehler aufgetreten.\n"
                          "Die PDF-Datei %1 wurde nicht importiert.")
        .arg(pdf);
}
}

void TestPLVPdfConverter::init()
{
    QSettings().clear();
    m_dir = new QTemporaryDir;
    // A temporary folder of this test alone, so that leftovers can be seen.
    m_tempPath = m_dir->filePath("tmp");
    // The folder has to exist before TMPDIR names it, as files are created in it straight away.
    QDir().mkpath(m_tempPath);
    // Child processes inherit the variable, so a converter started from here sees the same
    // temporary folder.
    qputenv("TMPDIR", QFile::encodeName(m_tempPath));
    m_log = m_dir->filePath("runs.log");
}

void TestPLVPdfConverter::cleanup()
{
    qunsetenv("TMPDIR");
    delete m_dir;
    QSettings().clear();
}

QString TestPLVPdfConverter::makeConverter(int pages, int width, const QString& tail,
                                           bool lastFirst, const QByteArray& pageBytes)
{
    // The page is written by the shell's own printf, not by a child process: a child could
    // outlive the converter when it is ended and write a page after the clean-up.
    const QByteArray page = pageBytes.isEmpty()
        ? PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(300, 200)))
        : pageBytes;
    QString bytes;
    bytes.reserve(page.size() * 4);
    // Each byte becomes a three-digit octal escape: FF is \377 and a line feed is \012. The cast
    // to uchar comes first, as a signed char of FF would turn into a huge number. Quotes and
    // percent signs are escaped too, so neither the shell nor printf takes them for its own.
    for (const char c : page)
        bytes += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
    // Width 2 makes the shell format page 1 as 01; width 0 gives p1, a name that is not taken for
    // a page.
    const QString number = width > 0
        ? QStringLiteral("$(printf '%0") + QString::number(width) + QStringLiteral("d' \"$i\")")
        : QStringLiteral("p$i");
    // Counting down writes page 1 last, so once it exists the others are there too.
    const QString loop = lastFirst ? QStringLiteral("i=%1\nwhile [ \"$i\" -ge 1 ]; do\n")
                                   : QStringLiteral("i=1\nwhile [ \"$i\" -le %1 ]; do\n");
    const QString step = lastFirst ? QStringLiteral("  i=$((i - 1))\n")
                                   : QStringLiteral("  i=$((i + 1))\n");
    // The script takes the PDF as its first argument and the prefix of the page files as its
    // second. It logs its arguments before it writes pages, so a run that is ended early is still
    // counted.
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "printf '%s|' \"$@\" >> '%1'\n"
                                          "echo >> '%1'\n")
                               .arg(m_log)
        + loop.arg(pages)
        + QStringLiteral("  printf '%1' > \"$2-%2.jpg\"\n").arg(bytes, number) + step
        + QStringLiteral("done\n") + tail + QLatin1Char('\n');
    const QString path = m_dir->filePath("converter.sh");
    PLVTestPictures::writeFile(path, script.toUtf8());
    // Without the owner's execute permission the script could not be started as a program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList TestPLVPdfConverter::loggedRuns() const
{
    // No log file means that no converter ran, which gives an empty list and not a failure.
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString TestPLVPdfConverter::writePdf(const QString& name, int pages)
{
    const QString path = m_dir->filePath(name);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Without margins the drawing coordinates are page coordinates: 200 units at 300 per inch lie
    // at pixel 100 of a picture with 150 dots per inch.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        // A wall outline with a thick black border, like a floor plan.
        painter.setPen(QPen(Qt::black, 40));
        painter.drawRect(200, 200, 1800, 2800);
        painter.drawLine(200, 1500, 2000, 1500);
    }
    // Ending the painter completes the PDF, so the caller can read the file as soon as it has the
    // path.
    painter.end();
    return path;
}

QString TestPLVPdfConverter::writeDensePdf(const QString& name, QPageSize::PageSizeId pageSize)
{
    const QString path = m_dir->filePath(name);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(pageSize));
    writer.setResolution(300);
    QPainter painter(&writer);
    const QRect area = painter.viewport();
    painter.setPen(QPen(Qt::black, 2));
    // The lines are slightly slanted, so their edges shift from one picture block to the next and
    // the JPEG does not compress to almost nothing.
    for (int x = 0; x < area.width(); x += 20)
        painter.drawLine(x, 0, x + 37, area.height());
    for (int y = 0; y < area.height(); y += 20)
        painter.drawLine(0, y, area.width(), y + 23);
    painter.end();
    return path;
}

QStringList TestPLVPdfConverter::tempFiles() const
{
    // Hidden files are listed as well, so that a leftover with a leading dot would show.
    return QDir(m_tempPath).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
}

void TestPLVPdfConverter::onePagePdfBecomesAStoredPlan()
{
    // This test needs the real converter, and its absence is a failure, not a reason to skip.
    QVERIFY2(QFileInfo::exists(PLVPdfConverter::defaultProgram()),
             "the build places ptc/ptc beside the program");
    PLVProject project;
    QVERIFY(project.createProject());
    // Taken after createProject(), so that files an open project may keep in the temporary folder
    // are not mistaken for leftovers of the import.
    const QStringList before = tempFiles();
    const QString pdf = writePdf("Grundriss EG.pdf", 1);

    PLVMessageBoxAnswerer answerer;
    const int id = project.importPdfPlan(pdf, -1, false, false, 0);
    QVERIFY2(id > 0, qPrintable(answerer.summary()));
    QCOMPARE(answerer.count(), 0);
    // A4 at the converter's 150 dots per inch.
    const QSize size = project.planSize(id);
    // A4 is 8.27 x 11.69 inches, which at 150 dots per inch gives about 1240 x 1754; two pixels
    // are allowed for rounding.
    QVERIFY2(qAbs(size.width() - 1240) <= 2 && qAbs(size.height() - 1754) <= 2,
             qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    const QImage plan = project.plan(id).toImage();
    QCOMPARE(plan.size(), size);
    // The border line at 200/300 inch is black, the room inside white.
    QVERIFY(qGray(plan.pixel(100, size.height() / 4)) < 80);
    QVERIFY(qGray(plan.pixel(size.width() / 2, size.height() / 4)) > 200);
    QCOMPARE(project.planThumbnail(id).height(), 240);
    QCOMPARE(tempFiles(), before);

    // A new version over the same row, limited by the caller.
    QCOMPARE(project.importPdfPlan(pdf, 1000, false, true, id), id);
    QCOMPARE(project.planSize(id).height(), 1000);
    QCOMPARE(tempFiles(), before);
    project.closeProject();
}

void TestPLVPdfConverter::firstPageIsFoundAndEveryPageRemoved_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("firstPage");
    // The digits grow with the number of pages, so the first page can be -1, -01 or -001, and the
    // converter class has to find it under each of these names.
    QTest::newRow("3 pages, one digit") << 3 << 1 << "-1.jpg";
    QTest::newRow("12 pages, two digits") << 12 << 2 << "-01.jpg";
    QTest::newRow("150 pages, three digits") << 150 << 3 << "-001.jpg";
}

void TestPLVPdfConverter::firstPageIsFoundAndEveryPageRemoved()
{
    QFETCH(int, pages);
    QFETCH(int, width);
    QFETCH(QString, firstPage);
    // Written last page first, so that every page is there when the first one is found.
    PLVPdfConverter converter;
    converter.setProgram(makeConverter(pages, width, QString(), true));
    const QString pdf = writePdf("plan.pdf", 1);

    PLVMessageBoxAnswerer answerer;
    QString stored;
    int pageFiles = 0;
    // The page files are counted inside the callback, as they are removed by the time convert()
    // returns.
    const int result = converter.convert(pdf, false, [&](const QString& page) {
        stored = page;
        pageFiles = QDir(m_tempPath).entryList({"*.jpg"}, QDir::Files).size();
        return 42;
    });
    QVERIFY2(answerer.count() == 0, qPrintable(answerer.summary()));
    // The callback's value comes back unchanged as the result of convert(); 42 could not come from
    // anywhere else here.
    QCOMPARE(result, 42);
    QVERIFY2(stored.endsWith(firstPage), qPrintable(stored));
    QVERIFY(QFileInfo(stored).fileName().startsWith("plv_temp."));
    QCOMPARE(pageFiles, pages);
    QCOMPARE(tempFiles(), QStringList());
    QCOMPARE(loggedRuns().size(), 1);
}

void TestPLVPdfConverter::pagesNamedOtherwiseFail()
{
    PLVPdfConverter converter;
    converter.setProgram(makeConverter(2, 0));
    converter.setPagePolling(3, 10);
    PLVMessageBoxAnswerer answerer;
    bool called = false;
    const QString pdf = writePdf("plan.pdf", 1);
    // The callback would return 1, so a result of -1 together with called still false shows that
    // no page was passed on.
    QCOMPARE(converter.convert(pdf, false, [&](const QString&) { called = true; return 1; }), -1);
    QVERIFY(!called);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("PDF-Fehler"));
    QCOMPARE(answerer.boxes().first().text, conversionFailedText(pdf));
    // No second run after a failed conversion.
    QCOMPARE(loggedRuns().size(), 1);
    QCOMPARE(tempFiles(), QStringList());
}

void TestPLVPdfConverter::missingConverterFails()
{
    PLVPdfConverter converter;
    // Nothing is created under this path, so the start itself fails. That has a message of its
    // own, different from the one for a failed conversion.
    converter.setProgram(m_dir->filePath("ptc/ptc"));
    PLVMessageBoxAnswerer answerer;
    const QString pdf = writePdf("plan.pdf", 1);
    QCOMPARE(converter.convert(pdf, false, [](const QString&) { return 1; }), -1);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("PDF-Fehler"));
    QCOMPARE(answerer.boxes().first().text,
             QStringLiteral("Die PDF-Konvertierung konnte nicht gestartet werden.\n"
                            "Die PDF-Datei %1 wurde nicht importiert.")
                 .arg(pdf));
    QCOMPARE(tempFiles(), QStringList());
}

void TestPLVPdfConverter::converterOverTimeIsEndedAndCleanedUp()
{
    PLVPdfConverter converter;
    // exec replaces the shell with sleep under the same process id, so ending the converter leaves
    // no child behind. No second page follows, so convert() waits for the converter's end until
    // the time is up.
    converter.setProgram(makeConverter(1, 1, "exec sleep 30"));
    converter.setFinishTimeout(300);
    PLVMessageBoxAnswerer answerer;
    QElapsedTimer clock;
    clock.start();
    const QString pdf = writePdf("plan.pdf", 1);
    QCOMPARE(converter.convert(pdf, false, [](const QString&) { return 1; }), -1);
    // Well below the 30 seconds of the sleep, so passing shows that the converter was not waited
    // out.
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().text, conversionFailedText(pdf));
    // The pages it wrote before it was ended are gone too.
    QCOMPARE(tempFiles(), QStringList());
}

void TestPLVPdfConverter::converterIsEndedOnceTheFirstPageIsComplete()
{
    // Writes three pages, then would go on for half a minute.
    PLVPdfConverter converter;
    // The same endless tail as in the test before, but with no short timeout set: here the later
    // pages show that page 1 is complete, and the conversion ends early with success.
    converter.setProgram(makeConverter(3, 2, "exec sleep 30"));
    PLVMessageBoxAnswerer answerer;
    QElapsedTimer clock;
    clock.start();
    QString stored;
    const QString pdf = writePdf("plan.pdf", 1);
    QCOMPARE(converter.convert(pdf, false, [&](const QString& page) {
        stored = page;
        // The page still has to exist when the callback runs, although the converter is being
        // ended; -1 would make the test fail.
        return QFile::exists(page) ? 5 : -1;
    }), 5);
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY2(stored.endsWith("-01.jpg"), qPrintable(stored));
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(tempFiles(), QStringList());
}

void TestPLVPdfConverter::pageThatCannotBeStoredIsConvertedAgainSmaller()
{
    // The second run takes its size limit from this setting, which appears as 3000 after -scale-to
    // in the log.
    PLVConfig::setPlanSize(3000);
    PLVPdfConverter converter;
    converter.setProgram(makeConverter(1, 1));
    PLVMessageBoxAnswerer answerer;
    const QString pdf = writePdf("plan.pdf", 1);
    int calls = 0;
    // The first call refuses the page and the second accepts it, so 9 can only come from the
    // second conversion.
    QCOMPARE(converter.convert(pdf, false, [&](const QString&) { return ++calls == 1 ? -1 : 9; }),
             9);
    const QStringList runs = loggedRuns();
    QCOMPARE(runs.size(), 2);
    // The first run passes just the PDF, the prefix and -jpeg, without a size limit.
    QVERIFY2(runs.at(0).endsWith("|-jpeg|"), qPrintable(runs.at(0)));
    QVERIFY2(runs.at(1).endsWith("|-jpeg|-scale-to|3000|"), qPrintable(runs.at(1)));
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(tempFiles(), QStringList());

    // Failing at the smaller size too: -1 without a message, and no third run.
    QCOMPARE(converter.convert(pdf, false, [](const QString&) { return -1; }), -1);
    // Two runs from the first call and two from this one: the full size and the smaller size are
    // each tried once.
    QCOMPARE(loggedRuns().size(), 4);
    QCOMPARE(answerer.count(), 0);
}

void TestPLVPdfConverter::capitalSuffixIsKeptForTheCopy()
{
    PLVPdfConverter converter;
    converter.setProgram(makeConverter(1, 1));
    PLVMessageBoxAnswerer answerer;
    const QString pdf = writePdf("PLAN.PDF", 1);
    QCOMPARE(converter.convert(pdf, false, [](const QString&) { return 3; }), 3);
    // value(0) gives an empty string when no run was logged, so the size check below fails in
    // place of an access outside the list.
    const QStringList arguments =
        loggedRuns().value(0).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QCOMPARE(arguments.size(), 3);
    QVERIFY2(arguments.at(0).endsWith(".PDF"), qPrintable(arguments.at(0)));
    // The copy is named after the page prefix plus the suffix of the source, with its capitals
    // kept.
    QCOMPARE(arguments.at(1) + ".PDF", arguments.at(0));
    QCOMPARE(QFileInfo(arguments.at(0)).absolutePath(), QFileInfo(m_tempPath).absoluteFilePath());
}

void TestPLVPdfConverter::pdfThatCannotBeCopiedFails_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("missing PDF") << "missing";
    QTest::newRow("full temporary folder") << "full";
    // Never opened: a named pipe would hold the program until a writer came.
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("folder") << "folder";
}

void TestPLVPdfConverter::pdfThatCannotBeCopiedFails()
{
    QFETCH(QString, source);
    PLVPdfConverter converter;
    converter.setProgram(makeConverter(1, 1));
    PLVMessageBoxAnswerer answerer;
    // The default is the "missing" row: no file of this name is created.
    QString pdf = m_dir->filePath("fehlt.pdf");
    PLVTestSmallVolume volume(256 * 1024);
    if (source == "full") {
        if (!volume.isMounted())
            QSKIP(qPrintable(volume.skipReason()));
        // The PDF is written to the test's own folder before TMPDIR moves to the full volume, so
        // the source is sound and just the copy lacks room.
        pdf = writePdf("plan.pdf", 1);
        QVERIFY(volume.fill());
        // Both have to change together: TMPDIR for the conversion, m_tempPath for tempFiles(). The
        // next init() sets them back.
        m_tempPath = volume.filePath(QString());
        qputenv("TMPDIR", QFile::encodeName(m_tempPath));
    }
    std::unique_ptr<PLVTestSpecialFile> entry;
    if (source == "pipe" || source == "folder") {
        pdf = m_dir->filePath("rohr.pdf");
        // The entry has a .pdf name but is a pipe or a folder, so the name alone must not be
        // enough to open it.
        entry.reset(new PLVTestSpecialFile(pdf, source));
        QVERIFY2(entry->isMade(), qPrintable(entry->skipReason()));
    }
    // Taken after the volume was filled, so what fills it is part of the list and does not count
    // as a leftover.
    const QStringList before = tempFiles();
    QCOMPARE(converter.convert(pdf, false, [](const QString&) { return 1; }), -1);
    QCOMPARE(tempFiles(), before);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Dateifehler"));
    QString text =
        QStringLiteral("Die PDF-Datei %1 konnte nicht in den Temp-Ordner kopiert werden.").arg(pdf);
    // What is no file at all is told as such.
    if (entry)
        text += '\n' + PLVFileOperations::notRegularFileText();
    QCOMPARE(answerer.boxes().first().text, text);
    // A PDF that cannot be copied must stop the work before the converter is started.
    QCOMPARE(loggedRuns(), QStringList());
    if (entry)
        QCOMPARE(entry->readersReleased(), 0);
}

void TestPLVPdfConverter::failedConversionStoresNothing_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("reported");

    const QByteArray photo = PLVTestPictures::jpeg(PLVTestPictures::photoLike(QSize(400, 300)));
    // The first 40 percent of the bytes, standing for a page whose writing broke off.
    const QByteArray cut = photo.left(photo.size() * 4 / 10);
    // The converter's failure status is reported at once.
    QTest::newRow("failure status, whole page") << "exit 1" << photo << 1 << true;
    QTest::newRow("failure status, page cut short") << "exit 1" << cut << 1 << true;
    // The script kills its own shell after writing a whole page, so it ends without an exit
    // status; that must count as a failure too.
    QTest::newRow("ended by a signal") << "kill -9 $$" << photo << 1 << true;
    // A page cut short is not stored; the smaller second conversion cannot store it either,
    // and the caller reports the plan as not imported.
    QTest::newRow("success status, page cut short") << "exit 0" << cut << 2 << false;
}

void TestPLVPdfConverter::failedConversionStoresNothing()
{
    QFETCH(QString, tail);
    QFETCH(QByteArray, page);
    QFETCH(int, runs);
    QFETCH(bool, reported);
    PLVProject project;
    QVERIFY(project.createProject());
    const QStringList before = tempFiles();
    PLVPdfConverter converter;
    converter.setProgram(makeConverter(1, 1, tail, false, page));
    PLVMessageBoxAnswerer answerer;
    const QString pdf = writePdf("plan.pdf", 1);

    // Stores into a real project, so that whether a cut page is refused is decided by the code
    // that takes plans in, not by a fixed return value.
    const int result = converter.convert(pdf, false, [&](const QString& path) {
        return project.storePlanFromFile(path, -1, false, 0);
    });
    QCOMPARE(result, -1);
    QSqlQuery query(PLVProject::database());
    // Counts rows in the database itself: a result of -1 alone would not show that nothing had
    // been stored.
    QVERIFY(query.exec("SELECT COUNT(*) FROM plan") && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    QCOMPARE(loggedRuns().size(), runs);
    QCOMPARE(answerer.count(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(answerer.boxes().first().title, QStringLiteral("PDF-Fehler"));
        QCOMPARE(answerer.boxes().first().text, conversionFailedText(pdf));
    }
    QCOMPARE(tempFiles(), before);
    project.closeProject();
}

void TestPLVPdfConverter::fullTemporaryFolderIsReported()
{
    // The real converter on a temporary folder that runs full while it writes the first page.
    PLVTestSmallVolume volume(2 * 1024 * 1024);
    if (!volume.isMounted())
        QSKIP(qPrintable(volume.skipReason()));
    PLVProject project;
    // The project is created before TMPDIR moves to the small volume, so files it may put in the
    // temporary folder take no room there.
    QVERIFY(project.createProject());
    m_tempPath = volume.filePath(QString());
    qputenv("TMPDIR", QFile::encodeName(m_tempPath));
    // A0 has sixteen times the area of A4, so the page picture is meant to outgrow the 2 MiB
    // volume.
    const QString pdf = writeDensePdf("Grundriss A0.pdf", QPageSize::A0);
    const QStringList before = tempFiles();

    PLVMessageBoxAnswerer answerer;
    QCOMPARE(project.importPdfPlan(pdf, -1, false, false, 0), -1);
    QCOMPARE(answerer.count(), 1);
    // The copy of the PDF has to fit on the volume: if it did not, the title would be
    // "Dateifehler" and the converter would not have been started.
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("PDF-Fehler"));
    QCOMPARE(answerer.boxes().first().text, conversionFailedText(pdf));
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT COUNT(*) FROM plan") && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    QCOMPARE(tempFiles(), before);
    project.closeProject();
}

void TestPLVPdfConverter::converterEndsWithAKilledProgram()
{
    // A converter that writes a page every 50 ms for half a minute, under names the program
    // does not take for pages, so that it waits for the converter's end.
    const QString pidFile = m_dir->filePath("converter.pid");
    // $$ is the process id of the shell itself, which is the converter. 600 rounds of at least
    // 0.05 seconds make the half minute.
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "echo $$ > '%1'\n"
                                          "i=1\n"
                                          "while [ \"$i\" -le 600 ]; do\n"
                                          "  printf x > \"$2-p$i.jpg\"\n"
                                          "  i=$((i + 1))\n"
                                          "  sleep 0.05\n"
                                          "done\n")
                               .arg(pidFile);
    const QString converter = m_dir->filePath("slow.sh");
    PLVTestPictures::writeFile(converter, script.toUtf8());
    QFile::setPermissions(converter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString pdf = writePdf("plan.pdf", 1);
    const QString home = m_dir->filePath("home");
    QVERIFY(QDir().mkpath(home));

    QProcess program;
    program.setProcessEnvironment(PLVProjectFileFixture::helperEnvironment(
        home, QStringLiteral("Polier"), QStringLiteral("BAUSTELLE")));
    program.start(PLVProjectFileFixture::helperProgram(), {"convert", pdf, converter});
    QVERIFY(program.waitForStarted(30000));
    // Counts the folder anew at each call, so the loops below see pages as they appear.
    const auto pages = [this]() { return QDir(m_tempPath).entryList({"*.jpg"}).size(); };
    QElapsedTimer clock;
    clock.start();
    // Waits for the process id as well as for three pages, with a limit of 60 seconds in case the
    // helper does not get that far.
    while ((pages() < 3 || QFileInfo(pidFile).size() == 0) && clock.elapsed() < 60000)
        QTest::qWait(20);
    QVERIFY2(pages() >= 3, program.readAll().constData());
    QFile pidText(pidFile);
    QVERIFY(pidText.open(QIODevice::ReadOnly));
    const qint64 converterPid = pidText.readAll().trimmed().toLongLong();
    QVERIFY(converterPid > 0);
    // Should the converter outlive this test, it is ended with it.
    const PLVTestProcesses endConverter({converterPid});

    // The files of a running program are not a leftover.
    QCOMPARE(PLVPdfConverter::removeLeftovers(), 0);
    QVERIFY(pages() >= 3);

    // SIGKILL cannot be caught, so the program has no chance to end its converter or to remove
    // files; the converter's end has to come about without its help.
    QCOMPARE(::kill(pid_t(program.processId()), SIGKILL), 0);
    QVERIFY(program.waitForFinished(30000));
    clock.restart();
    while (PLVTestProcesses::isRunning(converterPid) && clock.elapsed() < 10000)
        QTest::qWait(20);
    QVERIFY2(!PLVTestProcesses::isRunning(converterPid), "the converter outlived the program");
    const int left = pages();
    // 300 ms is six times the pause between two pages, so a converter still at work would have
    // raised the count.
    QTest::qWait(300);
    QCOMPARE(pages(), left);

    // The next start removes what the killed program left.
    QCOMPARE(PLVPdfConverter::removeLeftovers(), 1);
    QCOMPARE(tempFiles(), QStringList());
}

PLV_REGISTER_TEST(TestPLVPdfConverter)
#include "TestPLVPdfConverter.moc"
