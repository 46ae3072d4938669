/*
 * Supports printing tests from test data to finished PDF. setUp() opens a new main window with its
 * project; the add methods then write rows straight into the project database, past the models,
 * which is why reload() has to run before anything is selected or printed. Dialogs block inside
 * the print call, so their answers are armed beforehand and run when the dialog appears. The pdf
 * methods read the result through the command line programs pdftotext, pdfinfo, pdfimages and
 * pdftoppm, which must be installed.
 */
#include "PLVPrintingFixture.h"

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPrintDefects.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"

#include <QBuffer>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

void PLVPrintingFixture::setUp()
{
    // Replacing the QTemporaryDir deletes the directory before it with its files. tearDown()
    // leaves it alone, so printed files outlast the test until the next setUp().
    m_dir.reset(new QTemporaryDir);
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    // reset(new ...) alone would build the new window before deleting the old one, so the separate
    // reset() above is needed.
    m_window.reset(new PLVTestMainWindow);
    // File URLs that the program opens now go to the urls object instead of a desktop application,
    // and tests can look them up there. The object outlives a single test, so its list is cleared.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
    urls.urls.clear();
}

void PLVPrintingFixture::tearDown()
{
    // The handler is registered for the whole process and would otherwise stay in force after the
    // test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    m_window.reset();
}

PLVProject* PLVPrintingFixture::project() const
{
    return m_window->project();
}

// Failure is reported with the statement and the database's message, and the caller decides
// whether to go on. Models already loaded show the change only after reload().
bool PLVPrintingFixture::exec(const QString& statement)
{
    QSqlQuery query(PLVProject::database());
    if (query.exec(statement))
        return true;
    qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    return false;
}

// Takes column names as keys and returns the new id, or -1 on failure. The names go into the
// statement as they are, while the values are bound.
int PLVPrintingFixture::addDefect(const QVariantHash& fields)
{
    QVariantHash values = fields;
    // The defaults depend on the key being absent, so a null value passed on purpose is kept and
    // stored as NULL.
    if (!values.contains(QStringLiteral("description")))
        values.insert(QStringLiteral("description"), QStringLiteral(""));
    if (!values.contains(QStringLiteral("status_id")))
        values.insert(QStringLiteral("status_id"), 1);
    // The order of a hash is arbitrary. Columns and placeholders are both built from this one
    // list, so they match: description,pos goes with :description,:pos.
    const QStringList columns = values.keys();
    QStringList names;
    for (const QString& column : columns)
        names << QLatin1Char(':') + column;
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("INSERT INTO defect (%1) VALUES (%2)")
                      .arg(columns.join(QLatin1Char(',')), names.join(QLatin1Char(','))));
    for (const QString& column : columns)
        query.bindValue(QLatin1Char(':') + column, values.value(column));
    if (!query.exec()) {
        qWarning("addDefect: %s", qPrintable(query.lastError().text()));
        return -1;
    }
    return query.lastInsertId().toInt();
}

int PLVPrintingFixture::addCompany(const QString& company, const QString& type, int id)
{
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral(
        "INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, "
        "telephone, telefax, mobile, email, pos) VALUES (:id, :type, '', '', :company, '', '', "
        "'', '', '', '', '', 1)"));
    // An id above 0 is used as given; otherwise NULL is bound and the number is left to the
    // database.
    query.bindValue(QStringLiteral(":id"), id > 0 ? QVariant(id) : QVariant(QVariant::Int));
    // A null QString would be bound as SQL NULL, so it is swapped for an empty text that isn't
    // null.
    query.bindValue(QStringLiteral(":type"), type.isNull() ? QStringLiteral("") : type);
    query.bindValue(QStringLiteral(":company"), company);
    if (!query.exec()) {
        qWarning("addCompany: %s", qPrintable(query.lastError().text()));
        return -1;
    }
    return query.lastInsertId().toInt();
}

// Stores the same JPEG as picture and as thumbnail, both with the full size. JPEG is lossy, so
// colours read back can differ slightly from those in the QImage.
int PLVPrintingFixture::addImage(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // QBuffer writes directly into bytes, which are complete once save() returns.
    picture.save(&buffer, "JPEG", 90);
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral(
        "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
        "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (:bytes, 'image/jpeg', :w, :h, "
        ":bytes2, 'image/jpeg', :w2, :h2)"));
    query.bindValue(QStringLiteral(":bytes"), bytes);
    query.bindValue(QStringLiteral(":bytes2"), bytes);
    query.bindValue(QStringLiteral(":w"), picture.width());
    query.bindValue(QStringLiteral(":h"), picture.height());
    query.bindValue(QStringLiteral(":w2"), picture.width());
    query.bindValue(QStringLiteral(":h2"), picture.height());
    if (!query.exec()) {
        qWarning("addImage: %s", qPrintable(query.lastError().text()));
        return -1;
    }
    return query.lastInsertId().toInt();
}

void PLVPrintingFixture::addPhoto(int defectId, const QSize& size, int pos)
{
    QImage picture(size, QImage::Format_RGB32);
    // The hue moves by 40 degrees per position, so neighbouring photos can be told apart. It
    // repeats after nine: pos 1 and pos 10 both give 40.
    picture.fill(QColor::fromHsv((pos * 40) % 360, 200, 200));
    // The image row comes first because photo_info refers to its id.
    const int imageId = addImage(picture);
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("INSERT INTO photo_info (caption, comment, defect_id, image_id, "
                                 "pos) VALUES ('', '', :defect, :image, :pos)"));
    query.bindValue(QStringLiteral(":defect"), defectId);
    query.bindValue(QStringLiteral(":image"), imageId);
    query.bindValue(QStringLiteral(":pos"), pos);
    if (!query.exec())
        qWarning("addPhoto: %s", qPrintable(query.lastError().text()));
}

void PLVPrintingFixture::reload()
{
    for (PLVSqlTableModel* model : {project()->defectModel(), project()->companyModel(),
                                    project()->statusModel(), project()->projectDataModel()}) {
        // select() reads the table again, but a Qt SQL model may load just the first batch of
        // rows; fetchAll() brings in the rest.
        model->select();
        model->fetchAll();
    }
}

// Selects with default criteria from freshly loaded models. The missing text and the error aren't
// passed on, so a failed selection shows only in the rows returned.
QList<PLVDefectSelection::PrintRow> PLVPrintingFixture::allRows()
{
    reload();
    QList<PLVDefectSelection::PrintRow> rows;
    QString missing;
    QSqlError error;
    PLVDefectSelection::select(project(), PLVDefectSelection::Criteria(), &rows, &missing,
                               &error);
    return rows;
}

void PLVPrintingFixture::answerFileDialog(const QString& path)
{
    answerFileDialogs({path});
}

// Must be called before the action that opens the dialog. Each path answers one file dialog in
// turn and an empty path cancels it: an empty path followed by a.pdf cancels the first dialog and
// saves the second as a.pdf. The list needs at least one entry.
void PLVPrintingFixture::answerFileDialogs(const QStringList& paths)
{
    // The paths are captured by value, since the callback runs after this function has returned.
    plvWhenModalShown([paths](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Another modal window, such as a message box, came first. It gets no answer here, and the
        // full list is armed again for the next one.
        if (!dialog) {
            answerFileDialogs(paths);
            return;
        }
        const QString path = paths.first();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            // The name field gets just the file name, so the directory is set separately.
            // fileNameEdit is the field's object name in Qt's own, non-native file dialog.
            dialog->setDirectory(QFileInfo(path).absolutePath());
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QFileInfo(path).fileName());
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        }
        // Armed once this dialog is hidden: the save dialog may be shown again itself (after
        // its replace question), and must then count as the next one.
        if (paths.size() > 1)
            answerFileDialogs(paths.mid(1));
    });
}

void PLVPrintingFixture::answerPrintDialog(const QString& pdfPath, int fromPage, int toPage)
{
    plvWhenModalShown("QPrintDialog", [=](QWidget* modal) {
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
        // Qt's print dialog on Unix lists output to a PDF file last, so this choice doesn't depend
        // on how many printers are installed.
        printers->setCurrentIndex(printers->count() - 1);
        modal->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdfPath);
        // With fromPage 0 or less the dialog's range stays as it is and toPage is ignored; 2 and 3
        // print pages 2 to 3.
        if (fromPage > 0) {
            modal->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
            modal->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(fromPage);
            modal->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(toPage);
        }
        static_cast<QDialog*>(modal)->accept();
    });
}

void PLVPrintingFixture::printPdf(const QList<PLVDefectSelection::PrintRow>& rows,
                                  const QString& pdfPath, bool photosInList, int listKind)
{
    reload();
    // Armed before print(), which doesn't return until its file dialog has been answered.
    answerFileDialog(pdfPath);
    PLVPrintDefects engine(project(), nullptr);
    engine.print(PLVPrintDefects::OutputPdf, rows, listKind, photosInList, false, false);
}

// Returns -1 if no modal window with a print preview came up.
int PLVPrintingFixture::previewPages(const QList<PLVDefectSelection::PrintRow>& rows,
                                     int listKind, bool photosInList)
{
    reload();
    // The watcher reads into this function's local: it ends with the function.
    PLVTestScope scope;
    int pages = -1;
    plvWhenModalShown([&](QWidget* modal) {
        // The count has to be read while the preview still exists; closing the window then lets
        // print() return.
        if (auto* preview = modal->findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        modal->close();
    });
    PLVPrintDefects engine(project(), nullptr);
    engine.print(PLVPrintDefects::OutputPreview, rows, listKind, photosInList, false, false);
    return pages;
}

namespace {
// Waits up to 60 seconds and returns standard output alone. A program that can't be started gives
// an empty string, which pdfPages() turns into -1 and pdfWords() into an empty list.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
}

// A page above 0 limits the text to that page, as first and last page are set to the same number;
// otherwise the whole document is read.
QString PLVPrintingFixture::pdfText(const QString& pdfPath, bool layout, int page)
{
    QStringList arguments;
    if (layout)
        arguments << QStringLiteral("-layout");
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    // The final dash sends the text to standard output, where run() collects it; without it
    // pdftotext would write a file next to the PDF.
    return run(QStringLiteral("pdftotext"), arguments << pdfPath << QStringLiteral("-"));
}

QString PLVPrintingFixture::pdfInfo(const QString& pdfPath)
{
    return run(QStringLiteral("pdfinfo"), {pdfPath});
}

int PLVPrintingFixture::pdfPages(const QString& pdfPath)
{
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpressionMatch match = pages.match(pdfInfo(pdfPath));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The boxes are in PDF points, 72 to the inch, measured from the top left corner of the page with
// y growing downwards.
QList<PLVPrintingFixture::Word> PLVPrintingFixture::pdfWords(const QString& pdfPath, int page)
{
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                              QStringLiteral("-l"), QString::number(page), pdfPath,
                              QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>"));
    QList<Word> words;
    auto it = word.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        Word w;
        w.box = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        // The output is HTML, so a printed ampersand arrives as an entity and is turned back here.
        w.text = m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words << w;
    }
    return words;
}

// Each entry holds page, width and height: a line starting 1 0 image 640 480 becomes "1 640 480".
QStringList PLVPrintingFixture::pdfImageSizes(const QString& pdfPath)
{
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList sizes;
    // The first two lines are the column titles and the rule below them.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).simplified().split(QLatin1Char(' '));
        // The third column is the type; masks are listed with types of their own and are left out.
        if (fields.size() > 4 && fields.at(2) == QLatin1String("image"))
            sizes << fields.at(0) + QLatin1Char(' ') + fields.at(3) + QLatin1Char(' ')
                    + fields.at(4);
    }
    return sizes;
}

// At 144 dpi one PDF point is two pixels, so a box from pdfWords() at x = 100 is found at pixel
// 200.
QImage PLVPrintingFixture::pdfPageImage(const QString& pdfPath, int page, int dpi)
{
    const QString prefix = pdfPath + QStringLiteral("-page");
    // With -singlefile the program adds no page number, so the name read below is known. Another
    // page of the same PDF overwrites that file, but a QImage returned earlier has its pixels
    // loaded already.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
         QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-singlefile"), pdfPath, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}
