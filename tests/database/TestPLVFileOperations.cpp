/*
 * Moves and copies a file of known content and compares source, target and the names in the
 * target's folder afterwards. init() makes a fresh folder, a fresh small volume and a fresh source
 * for each data row, so no row sees files of another. A move has to end in one of two states: the
 * target holds the whole content and the source is gone, or the source is unchanged, an error text
 * is set and the target folder looks as before.
 */
#include "PLVFileOperations.h"
#include "PLVProjectFileFixture.h"
#include "PLVTestRegistry.h"
#include "PLVTestSmallVolume.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Fixture = PLVProjectFileFixture;

// Moving a file onto another volume (a small volume of the test's own): the file arrives whole
// or the move fails and leaves the source where it was. The temporary name beside a target
// fits the folder whatever the target's name.
class TestPLVFileOperations : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void moveFile_data();
    void moveFile();
    void moveThatCannotCompleteChangesNothing_data();
    void moveThatCannotCompleteChangesNothing();
    void temporaryNameFitsTheFolder_data();
    void temporaryNameFitsTheFolder();

private:
    QString target(bool otherVolume, const QString& name) const;
    QStringList namesBeside(const QString& file) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PLVTestSmallVolume> m_volume;
    QString m_source;
    QByteArray m_data;
};

namespace {
const qint64 kPage = 4096;
}

void TestPLVFileOperations::init()
{
    m_dir.reset(new QTemporaryDir);
    // 1 MiB holds the 263144 bytes of the source several times over, so a move runs short of room
    // only where a test fills the volume.
    m_volume.reset(new PLVTestSmallVolume(1024 * 1024));
    // Not a whole number of pages, nor of any buffer: the last write is a short one.
    m_data.clear();
    // Counting numbers make the parts of the file differ, so lost or swapped blocks show. The loop
    // ends at exactly 263144 bytes: 64 pages of 4096 and 1000 more.
    for (int i = 0; m_data.size() < 64 * kPage + 1000; ++i)
        m_data += QByteArray::number(i) + ' ';
    m_source = m_dir->filePath(QStringLiteral("Haus.plp.workingcopy"));
    QFile source(m_source);
    QVERIFY(source.open(QIODevice::WriteOnly));
    // The file is closed, and what is still buffered written out, when source goes out of scope at
    // the end of init().
    QCOMPARE(source.write(m_data), qint64(m_data.size()));
}

void TestPLVFileOperations::cleanup()
{
    m_volume.reset();
    m_dir.reset();
}

QString TestPLVFileOperations::target(bool otherVolume, const QString& name) const
{
    return otherVolume ? m_volume->filePath(name) : m_dir->filePath(name);
}

QStringList TestPLVFileOperations::namesBeside(const QString& file) const
{
    // Folders are listed too, so that a leftover folder shows as well. The name "filler" is
    // dropped and counts neither as a leftover nor as a change.
    QStringList names = QFileInfo(file).absoluteDir().entryList(QDir::Files | QDir::Dirs
                                                                | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("filler"));
    return names;
}

void TestPLVFileOperations::moveFile_data()
{
    QTest::addColumn<bool>("otherVolume");
    QTest::addColumn<bool>("replacing");
    QTest::newRow("same volume") << false << false;
    QTest::newRow("same volume, replacing a file") << false << true;
    QTest::newRow("other volume") << true << false;
    QTest::newRow("other volume, replacing a file") << true << true;
}

void TestPLVFileOperations::moveFile()
{
    // Without the small volume the same-volume rows are skipped as well.
    if (!m_volume->isMounted())
        QSKIP(qPrintable(m_volume->skipReason()));
    QFETCH(bool, otherVolume);
    QFETCH(bool, replacing);
    const QString to = target(otherVolume, QStringLiteral("Neu.plp.workingcopy"));
    if (replacing) {
        // The block closes the file, so its five bytes are written out before the move starts.
        QFile older(to);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
    }

    QString error;
    QVERIFY2(PLVFileOperations::moveFile(m_source, to, &error), qPrintable(error));
    QCOMPARE(Fixture::contents(to), m_data);
    QVERIFY(!QFileInfo::exists(m_source));
    QCOMPARE(namesBeside(to), QStringList{QStringLiteral("Neu.plp.workingcopy")});
}

void TestPLVFileOperations::moveThatCannotCompleteChangesNothing_data()
{
    QTest::addColumn<bool>("otherVolume");
    QTest::addColumn<qint64>("keepFree");   // room left on the volume; -1: not filled
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<QString>("name");

    // Rounded up to whole pages: (262144 + 1000 + 4095) / 4096 = 65. Half of it is 32 pages or
    // 131072 bytes; all but the last page is 64 pages or 262144 bytes, 1000 too few.
    const qint64 pages = (64 * kPage + 1000 + kPage - 1) / kPage;
    QTest::newRow("other volume, room for half of it")
        << true << pages / 2 * kPage << false << "Neu.plp.workingcopy";
    QTest::newRow("other volume, room for all but its last page")
        << true << (pages - 1) * kPage << false << "Neu.plp.workingcopy";
    QTest::newRow("other volume, all but its last page, an older file in the way")
        << true << (pages - 1) * kPage << true << "Neu.plp.workingcopy";
    QTest::newRow("other volume, no room at all") << true << qint64(0) << false
                                                  << "Neu.plp.workingcopy";
    QTest::newRow("other volume, no such folder") << true << qint64(-1) << false
                                                  << "fehlt/Neu.plp.workingcopy";
    QTest::newRow("same volume, no such folder") << false << qint64(-1) << false
                                                 << "fehlt/Neu.plp.workingcopy";
}

void TestPLVFileOperations::moveThatCannotCompleteChangesNothing()
{
    if (!m_volume->isMounted())
        QSKIP(qPrintable(m_volume->skipReason()));
    QFETCH(bool, otherVolume);
    QFETCH(qint64, keepFree);
    QFETCH(bool, replacing);
    QFETCH(QString, name);
    const QString to = target(otherVolume, name);
    // The older file is written before the volume is filled, as it takes room of its own; written
    // afterwards it would use up part of keepFree.
    if (replacing) {
        QFile older(to);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    if (keepFree >= 0)
        QVERIFY(m_volume->fill(keepFree));
    // A missing folder counts as empty. Should the move create it, the comparison at the end would
    // still find a file left in it.
    const QStringList before = QFileInfo(to).absoluteDir().exists() ? namesBeside(to)
                                                                    : QStringList();

    QString error;
    QVERIFY(!PLVFileOperations::moveFile(m_source, to, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(Fixture::contents(m_source), m_data);
    if (replacing)
        QCOMPARE(Fixture::contents(to), QByteArray("older"));
    else
        QVERIFY(!QFileInfo::exists(to));
    if (QFileInfo(to).absoluteDir().exists())
        QCOMPARE(namesBeside(to), before);
}

void TestPLVFileOperations::temporaryNameFitsTheFolder_data()
{
    QTest::addColumn<QString>("fill");     // what the name is made of
    QTest::addColumn<int>("spare");        // the folder's name limit minus the name's bytes
    QTest::addColumn<bool>("shortened");

    QTest::newRow("short name") << "a" << 200 << false;
    // The suffix .plvtmp has 7 bytes, so with 7 to spare name and suffix just reach the limit.
    // With 6 they are one byte over it and the name has to be cut.
    QTest::newRow("longest name with the plain suffix") << "a" << 7 << false;
    QTest::newRow("one byte more") << "a" << 6 << true;
    QTest::newRow("longest name the folder takes") << "a" << 0 << true;
    // Cut between whole characters: two and four bytes in UTF-8, a pair in UTF-16.
    QTest::newRow("umlauts") << "ä" << 1 << true;
    QTest::newRow("umlauts, one byte more") << "ä" << 0 << true;
    const QString house = QString::fromUcs4(U"\U0001F3E0");
    QTest::newRow("characters outside the BMP") << house << 0 << true;
    QTest::newRow("characters outside the BMP, one byte less") << house << 1 << true;
}

void TestPLVFileOperations::temporaryNameFitsTheFolder()
{
    QFETCH(QString, fill);
    QFETCH(int, spare);
    QFETCH(bool, shortened);
    const QString folder = m_dir->path();
    const int limit = PLVFileOperations::nameLimit(folder);
    // The row with 200 to spare needs a limit of at least 205: 205 - 200 - 4 leaves one byte, the
    // x alone.
    QVERIFY(limit > 60);
    // A name of limit - spare bytes, with an odd byte up front so that a cut after a whole
    // number of bytes would fall inside a character.
    const int bytes = limit - spare - 4;
    QString base = QStringLiteral("x");
    // Whole characters are added while they fit, then the letter a fills the rest. With a limit of
    // 255 and 1 to spare, bytes is 250: x and 124 umlauts make 249, and one a makes 250.
    while (PLVFileOperations::nameLength(base + fill) <= bytes)
        base += fill;
    while (PLVFileOperations::nameLength(base) < bytes)
        base += QLatin1Char('a');
    const QString name = base + QStringLiteral(".plp");
    QCOMPARE(PLVFileOperations::nameLength(name), limit - spare);
    const QString target = folder + QLatin1Char('/') + name;

    const QString temporary = PLVFileOperations::temporaryName(target);
    const QString temporaryName = QFileInfo(temporary).fileName();
    QCOMPARE(QFileInfo(temporary).absolutePath(), QFileInfo(target).absolutePath());
    QVERIFY2(PLVFileOperations::nameLength(temporaryName) <= limit, qPrintable(temporaryName));
    QVERIFY(temporaryName.endsWith(QLatin1String(".plvtmp")));
    QCOMPARE(temporary == target + QStringLiteral(".plvtmp"), !shortened);
    // Half a character would not survive the way to bytes and back, so an equal name shows that
    // the cut fell between characters.
    QCOMPARE(QFile::decodeName(QFile::encodeName(temporaryName)), temporaryName);
    // The same for the same target; another for a name that differs only behind the cut.
    QCOMPARE(PLVFileOperations::temporaryName(target), temporary);
    QString other = target;
    // Only the last letter changes, so .plp becomes .plq at the same length. A shortened name must
    // therefore depend on the full name, not just on the part that is kept.
    other[other.size() - 1] = QLatin1Char('q');
    QVERIFY(PLVFileOperations::temporaryName(other) != temporary);

    // A copy is written under it and put in place; a leftover of a killed copy goes.
    QFile leftover(temporary);
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write("left by a killed copy");
    leftover.close();
    QString error;
    QVERIFY2(PLVFileOperations::copyFile(m_source, target, &error), qPrintable(error));
    QCOMPARE(Fixture::contents(target), m_data);
    // The list is sorted by name, ignoring case, so the source with its H comes before the name
    // starting with x. The source stays, since this is a copy; the temporary name must be gone.
    QCOMPARE(namesBeside(target), QStringList({QFileInfo(m_source).fileName(), name}));
}

PLV_REGISTER_TEST(TestPLVFileOperations)
#include "TestPLVFileOperations.moc"
