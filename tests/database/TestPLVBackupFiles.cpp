/*
 * Checks how the backups of a project file are named, when a database counts as intact, which
 * backup a search picks and what a restore leaves on disk. One intact project file is built before
 * the first test; the tests copy it, damage some of the copies and let PLVBackupFiles or
 * PLVDatabaseCheck judge the result. Table rows describe the files to lay out with short words
 * such as "intact" or "damaged", and the test functions turn these into real files. The number of
 * backups to search comes from QSettings, so it is reset before every run of a test function.
 */
#include "PLVBackupFiles.h"
#include "PLVDatabaseCheck.h"
#include "PLVFileOperations.h"
#include "PLVProjectFileFixture.h"
#include "PLVScopedConnection.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Fixture = PLVProjectFileFixture;

class TestPLVBackupFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // Qt Test runs a slot once per row of the table that the slot of the same name with _data
    // fills, so the column names there must match the QFETCH names and types here.
    void slotNames_data();
    void slotNames();
    void setAsideNames_data();
    void setAsideNames();
    void integrityCheck_data();
    void integrityCheck();
    void checksWriteNothing();
    void newestIntactBackup_data();
    void newestIntactBackup();
    void statesSetAsideAreSearchedFirst_data();
    void statesSetAsideAreSearchedFirst();
    void asideNames_data();
    void asideNames();
    void restorePutsBackupInPlace();
    void failedRestoreCopyKeepsTheDamagedFile();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Created in initTestCase() and shared by the tests that call path(). Its files stay from one
    // test to the next, so names must not collide there: QFile::copy() fails if the target exists.
    QScopedPointer<QTemporaryDir> m_dir;
    // The tests copy or read this file but never change it; damaging it directly would spoil each
    // later test that starts from a copy.
    QString m_intact;   // an intact project file with 2 defects
};

void TestPLVBackupFiles::initTestCase()
{
    m_dir.reset(new QTemporaryDir);
    m_intact = path(QStringLiteral("intact.plp"));
    // A failure here makes Qt Test skip all test functions, which would have nothing to copy.
    QVERIFY(Fixture::makeProject(m_intact, 2));
}

void TestPLVBackupFiles::init()
{
    // A value stored by newestIntactBackup() would otherwise carry over: the 12 of its last row
    // would still be set when statesSetAsideAreSearchedFirst() runs. Without the key the default
    // applies.
    QSettings().remove(QLatin1String(PLVBackupFiles::NumberOfBackupsKey));
}

void TestPLVBackupFiles::slotNames_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    // Slot 0 is the newest backup and carries no number. The others are padded to two digits, so 3
    // gives 03 while 12 stays as it is.
    QTest::newRow("newest") << 0 << "C:/Bau/Haus.plp.bak";
    QTest::newRow("one digit") << 3 << "C:/Bau/Haus.plp.03.bak";
    QTest::newRow("two digits") << 12 << "C:/Bau/Haus.plp.12.bak";
}

void TestPLVBackupFiles::slotNames()
{
    QFETCH(int, slot);
    QFETCH(QString, name);
    QCOMPARE(PLVBackupFiles::slotName(QStringLiteral("C:/Bau/Haus.plp"), slot), name);
}

void TestPLVBackupFiles::setAsideNames_data()
{
    // The column "existing" lists the files already in the folder, "name" the one that must be
    // offered next. Files and expected names are relative to a fresh folder.
    QTest::addColumn<QString>("kind");   // damaged, unsaved
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    // Gives ten names, the unnumbered one and 01 to 09, so the next free number is 10. The 0
    // before %2 is literal text, which is why the loop must stop at 9.
    const auto taken = [](const QString& mark) {
        QStringList names{QStringLiteral("Haus.%1.plp").arg(mark)};
        for (int i = 1; i <= 9; ++i)
            names << QStringLiteral("Haus.%1.0%2.plp").arg(mark).arg(i);
        return names;
    };
    QTest::newRow("first") << "damaged" << "Haus.plp" << QStringList() << "Haus.ERROR.plp";
    QTest::newRow("second") << "damaged" << "Haus.plp" << QStringList{"Haus.ERROR.plp"}
                            << "Haus.ERROR.01.plp";
    QTest::newRow("eleventh") << "damaged" << "Haus.plp" << taken("ERROR") << "Haus.ERROR.10.plp";
    // The mark belongs before the suffix of the file name. Replacing the first "plp" found in the
    // path would change the folder instead.
    QTest::newRow("suffix text in the folder name")
        << "damaged" << "plp-Projekte/Haus.plp" << QStringList() << "plp-Projekte/Haus.ERROR.plp";
    // With no suffix to keep, the mark is joined straight to the name and the dot ends it.
    QTest::newRow("no suffix") << "damaged" << "Haus" << QStringList() << "HausERROR.";
    // A journal without its file would be played back into the file that takes its name.
    QTest::newRow("a journal keeps its name") << "damaged" << "Haus.plp"
                                              << QStringList{"Haus.ERROR.plp-journal"}
                                              << "Haus.ERROR.01.plp";

    // Unsaved states follow the same numbering as damaged files but form a series of their own, so
    // an existing Haus.ERROR.plp does not push the first unsaved state to 01.
    QTest::newRow("unsaved: first") << "unsaved" << "Haus.plp" << QStringList()
                                    << "Haus.UNSAVED.plp";
    QTest::newRow("unsaved: second") << "unsaved" << "Haus.plp" << QStringList{"Haus.UNSAVED.plp"}
                                     << "Haus.UNSAVED.01.plp";
    QTest::newRow("unsaved: eleventh") << "unsaved" << "Haus.plp" << taken("UNSAVED")
                                       << "Haus.UNSAVED.10.plp";
    QTest::newRow("unsaved: damaged files do not count")
        << "unsaved" << "Haus.plp" << QStringList{"Haus.ERROR.plp"} << "Haus.UNSAVED.plp";
    QTest::newRow("unsaved: a journal keeps its name")
        << "unsaved" << "Haus.plp" << QStringList{"Haus.UNSAVED.plp-journal"}
        << "Haus.UNSAVED.01.plp";
    QTest::newRow("unsaved: no suffix") << "unsaved" << "Haus" << QStringList() << "HausUNSAVED.";
}

void TestPLVBackupFiles::setAsideNames()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QTemporaryDir dir;
    // The row with a folder in its file name expects a path inside this folder; the other rows
    // leave it empty.
    QDir(dir.path()).mkpath(QStringLiteral("plp-Projekte"));
    for (const QString& taken : existing) {
        // Opening for writing creates an empty file, which is enough because the row is about
        // names that are taken, not about contents.
        QFile touch(dir.filePath(taken));
        QVERIFY(touch.open(QIODevice::WriteOnly));
    }
    const QString path = dir.filePath(file);
    // Any kind other than "damaged" ends up in unsavedStateName(), so a misspelt word in a row
    // would test the wrong function without notice.
    QCOMPARE(kind == QLatin1String("damaged") ? PLVBackupFiles::damagedFileName(path)
                                              : PLVBackupFiles::unsavedStateName(path),
             dir.filePath(name));
}

void TestPLVBackupFiles::integrityCheck_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("intact");
    QTest::newRow("intact project") << "intact" << true;
    QTest::newRow("page overwritten") << "damaged" << false;
    QTest::newRow("empty file") << "empty" << false;
    QTest::newRow("database without project tables") << "foreign" << false;
    QTest::newRow("not a database") << "text" << false;
}

void TestPLVBackupFiles::integrityCheck()
{
    QFETCH(QString, kind);
    QFETCH(bool, intact);
    const QString file = path(kind + QStringLiteral(".check"));
    // QFile::copy() does not overwrite and the shared folder outlives the row. The result is
    // ignored because normally there is nothing to remove.
    QFile::remove(file);
    if (kind == QLatin1String("intact") || kind == QLatin1String("damaged")) {
        QVERIFY(QFile::copy(m_intact, file));
        if (kind == QLatin1String("damaged"))
            QVERIFY(Fixture::damage(file));
    } else if (kind == QLatin1String("foreign")) {
        // The file does not exist at this point, so the statement has to create the database. It
        // then holds a table, but none of a project.
        QVERIFY(Fixture::execute(file, {QStringLiteral("CREATE TABLE t (a)")}));
    } else {
        // An "empty" file stays at 0 bytes. For "text" the written bytes reach the disk at the
        // latest when the file object closes at the end of this block, before the connection below
        // reads the file.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("text"))
            out.write(QByteArray(8192, 'x'));
    }
    PLVScopedConnection connection(QStringLiteral("CHECK"), file, PLVScopedConnection::ReadOnly);
    // Opening has to succeed for every kind, even for plain text. A successful open therefore says
    // nothing about the state of the file; the verdict comes from the integrity check alone.
    QVERIFY(connection.isOpen());
    const QString result = PLVDatabaseCheck::integrity(connection.database());
    // The check answers with a text: "ok" for an intact project, otherwise some message. An empty
    // answer is refused too, since it would give no reason.
    if (intact)
        QCOMPARE(result, QStringLiteral("ok"));
    else
        QVERIFY2(result != QLatin1String("ok") && !result.isEmpty(), qPrintable(result));
}

void TestPLVBackupFiles::checksWriteNothing()
{
    // A damaged project file and its backups must come out of the checks byte for byte and
    // with their times unchanged: they may be all the user has left.
    const QString file = path(QStringLiteral("untouched.plp"));
    QVERIFY(QFile::copy(m_intact, file));
    QVERIFY(Fixture::damage(file));
    // Slot 0 is a copy of the damaged file and slot 1 an intact one, so the search has to open a
    // damaged backup before it reaches the good one. Both kinds of file are thus covered by the
    // comparison.
    QVERIFY(QFile::copy(file, PLVBackupFiles::slotName(file, 0)));
    QVERIFY(QFile::copy(m_intact, PLVBackupFiles::slotName(file, 1)));
    const QStringList files{file, PLVBackupFiles::slotName(file, 0),
                            PLVBackupFiles::slotName(file, 1)};
    // One entry per file: its modification time in milliseconds followed by the SHA-1 of its
    // contents. The time reveals a write that puts the same bytes back, the hash a change that
    // leaves the time alone.
    QStringList before;
    for (const QString& name : files)
        before << QFileInfo(name).lastModified().toString(Qt::ISODateWithMs)
                      + QCryptographicHash::hash(Fixture::contents(name), QCryptographicHash::Sha1)
                            .toHex();
    // Lets the clock move on, so that a write during the checks gets a time that differs from the
    // one noted above.
    QTest::qWait(20);

    {
        // The block closes this connection before the search starts and before the files are
        // compared, so anything written on closing would be noticed as well.
        PLVScopedConnection connection(QStringLiteral("CHECK"), file,
                                       PLVScopedConnection::ReadOnly);
        QVERIFY(PLVDatabaseCheck::integrity(connection.database()) != QLatin1String("ok"));
    }
    int count = 0;
    // Index 2 is slot 1, the intact copy.
    QCOMPARE(PLVBackupFiles::newestIntactBackup(file, &count), files.at(2));

    QStringList after;
    for (const QString& name : files)
        after << QFileInfo(name).lastModified().toString(Qt::ISODateWithMs)
                     + QCryptographicHash::hash(Fixture::contents(name), QCryptographicHash::Sha1)
                           .toHex();
    QCOMPARE(after, before);
    // The fingerprints cover the three known files only; a journal left beside one of them would
    // be a new file and has to be looked for separately.
    for (const QString& name : files)
        QVERIFY(!QFileInfo::exists(name + QStringLiteral("-journal")));
}

void TestPLVBackupFiles::newestIntactBackup_data()
{
    QTest::addColumn<QVariant>("setting");
    // Per slot: "intact", "damaged", "empty" (0 bytes) or "" for none.
    QTest::addColumn<QStringList>("slotKinds");
    // The slot expected to be found, or -1 if no backup is intact. The count is the number of
    // backup files looked at up to and including the hit: for damaged, intact, intact the search
    // stops at slot 1 with a count of 2. Missing slots do not count, but empty files do.
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("count");

    QTest::newRow("newest intact") << QVariant() << QStringList{"intact", "intact"} << 0 << 1;
    QTest::newRow("newest damaged, next intact")
        << QVariant() << QStringList{"damaged", "intact", "intact"} << 1 << 2;
    QTest::newRow("empty file is no backup")
        << QVariant() << QStringList{"empty", "intact"} << 1 << 2;
    QTest::newRow("all damaged or empty")
        << QVariant() << QStringList{"damaged", "empty", "damaged"} << -1 << 3;
    QTest::newRow("none") << QVariant() << QStringList() << -1 << 0;
    // The intact file sits in slot 7, the eighth. A setting below 8 does not shorten the search,
    // so backups from a time with a higher setting are still found.
    QTest::newRow("setting 3 still searches 8 slots")
        << QVariant(3) << QStringList{"", "", "", "", "", "", "", "intact"} << 7 << 1;
    // Index 8 is the ninth slot and lies outside the default range, so the file there is neither
    // found nor counted.
    QTest::newRow("default searches 8 slots, not 9")
        << QVariant() << QStringList{"", "", "", "", "", "", "", "", "intact"} << -1 << 0;
    // Slots 0 to 11 are searched. The gap from 1 to 10 does not end the search, and the count is 2
    // for the files in slots 0 and 11.
    QTest::newRow("setting 12 searches 12 slots")
        << QVariant(12)
        << QStringList{"damaged", "", "", "", "", "", "", "", "", "", "", "intact"} << 11 << 2;
}

void TestPLVBackupFiles::newestIntactBackup()
{
    QFETCH(QVariant, setting);
    QFETCH(QStringList, slotKinds);
    QFETCH(int, found);
    QFETCH(int, count);
    // An invalid QVariant stands for a missing setting, so the key stays absent and the default is
    // tested.
    if (setting.isValid())
        QSettings().setValue(QLatin1String(PLVBackupFiles::NumberOfBackupsKey), setting);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Haus.plp"));
    // The position in the list is the slot number. An empty word creates no file and leaves a gap.
    for (int slot = 0; slot < slotKinds.size(); ++slot) {
        const QString name = PLVBackupFiles::slotName(file, slot);
        if (slotKinds.at(slot) == QLatin1String("empty")) {
            QFile out(name);
            QVERIFY(out.open(QIODevice::WriteOnly));
        } else if (!slotKinds.at(slot).isEmpty()) {
            QVERIFY(QFile::copy(m_intact, name));
            if (slotKinds.at(slot) == QLatin1String("damaged"))
                QVERIFY(Fixture::damage(name));
        }
    }
    // Starts at a value no row expects, so a count of 0 shows that the search really wrote it.
    int seen = -1;
    const QString backup = PLVBackupFiles::newestIntactBackup(file, &seen);
    // Qt treats a null and an empty QString as equal, so either passes when nothing is to be
    // found.
    QCOMPARE(backup, found < 0 ? QString() : PLVBackupFiles::slotName(file, found));
    QCOMPARE(seen, count);
    // Connections are registered for the whole process; one left under this name could keep a
    // backup file open after the search.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("BCKTEST")));
}

// A save that cannot rotate the backups keeps the state it replaces aside under a name of its
// own, numbered in order; such a state is newer than every slot. The names alone tell the order:
// the file times below are as a copy, a touch or a clock set wrong leaves them.
void TestPLVBackupFiles::statesSetAsideAreSearchedFirst_data()
{
    // Per backup: "slot:kind:hours old", slot a number or "a<n>" for the state kept aside with
    // the number n, kind "intact" or "damaged"; a negative age lies in the future.
    QTest::addColumn<QStringList>("backups");
    // Written like the first part of a backup entry, for example "a2" or "0";
    // Fixture::backupName() turns both into file names. The count again includes the backup found.
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("count");

    QTest::newRow("state set aside before the newest slot")
        << QStringList{"0:intact:5", "1:intact:6", "a1:intact:1"} << "a1" << 1;
    QTest::newRow("newest state set aside first")
        << QStringList{"0:intact:5", "a1:intact:2", "a2:intact:1"} << "a2" << 1;
    // Number 2 is tried first and is damaged, then number 1 is taken, which makes a count of 2.
    QTest::newRow("damaged state set aside, the next one")
        << QStringList{"0:intact:5", "a1:intact:2", "a2:damaged:1"} << "a1" << 2;
    // The state with number 12 is reached before any slot, so the damaged slot 0 is not looked at
    // and the count stays 1.
    QTest::newRow("states set aside after the slots are damaged")
        << QStringList{"0:damaged:5", "a12:intact:1"} << "a12" << 1;
    // By file time a1 would win, being 0 hours old against 9 for a2. The higher number has to
    // decide.
    QTest::newRow("the number tells the newest, not the time")
        << QStringList{"0:intact:5", "a1:intact:0", "a2:intact:9"} << "a2" << 1;
    QTest::newRow("set aside after a newest slot dated tomorrow")
        << QStringList{"0:intact:-24", "a1:intact:1"} << "a1" << 1;
    // Slot 5 is four hours newer than slot 0 and still loses, because the lower slot number comes
    // first.
    QTest::newRow("slot beyond the kept ones keeps its place although newer")
        << QStringList{"0:intact:5", "5:intact:1"} << "0" << 1;
    QTest::newRow("every file of a copied folder one time")
        << QStringList{"0:intact:0", "1:intact:0", "2:intact:0", "3:intact:0", "4:intact:0",
                       "5:intact:0", "6:intact:0", "7:intact:0"}
        << "0" << 1;
    // Slots 0 and 1 are damaged, so the search goes on to slot 6 and has looked at three files.
    QTest::newRow("slot beyond the kept ones after damaged newer slots")
        << QStringList{"0:damaged:5", "1:damaged:6", "6:intact:9"} << "6" << 3;
}

void TestPLVBackupFiles::statesSetAsideAreSearchedFirst()
{
    QFETCH(QStringList, backups);
    QFETCH(QString, found);
    QFETCH(int, count);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Haus.plp"));
    // Whole seconds, as a copy sets them on many file systems.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    for (const QString& backup : qAsConst(backups)) {
        const QStringList parts = backup.split(QLatin1Char(':'));
        const QString name = Fixture::backupName(file, parts.at(0));
        QVERIFY(QFile::copy(m_intact, name));
        if (parts.at(1) == QLatin1String("damaged"))
            QVERIFY(Fixture::damage(name));
        // The time is set last because copying and damaging the file would change it again.
        // ReadWrite keeps the contents, whereas WriteOnly alone would truncate the file.
        QFile out(name);
        QVERIFY(out.open(QIODevice::ReadWrite));
        // The age is subtracted in seconds: 5 hours give -18000, while an age of -24 gives +86400
        // and so a time one day ahead.
        QVERIFY(out.setFileTime(now.addSecs(-3600 * parts.at(2).toInt()),
                                QFileDevice::FileModificationTime));
    }
    int seen = -1;
    QCOMPARE(PLVBackupFiles::newestIntactBackup(file, &seen), Fixture::backupName(file, found));
    QCOMPARE(seen, count);
}

// Only the names the program gives count as states set aside.
void TestPLVBackupFiles::asideNames_data()
{
    QTest::addColumn<QStringList>("names");
    // The order is part of the expectation: the highest number, and with it the newest state,
    // comes first.
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("newest first")
        << QStringList{"Haus.plp.aside.01.bak", "Haus.plp.aside.03.bak", "Haus.plp.aside.02.bak"}
        << QList<int>{3, 2, 1};
    // The numbers must be compared as numbers; as text, 99 would sort after 100 and look newer.
    QTest::newRow("beyond two digits")
        << QStringList{"Haus.plp.aside.99.bak", "Haus.plp.aside.100.bak"} << QList<int>{100, 99};
    // None of these may count: 1 lacks the padding, +02 would pass a plain conversion to a number,
    // 00 is not a number in use, and xx and the empty part are no numbers at all. The rest belong
    // to another project, to a slot or carry a further suffix.
    QTest::newRow("other spellings and other files")
        << QStringList{"Haus.plp.aside.1.bak", "Haus.plp.aside.+02.bak", "Haus.plp.aside.00.bak",
                       "Haus.plp.aside.xx.bak", "Haus.plp.aside..bak", "Haus2.plp.aside.04.bak",
                       "Haus.plp.05.bak", "Haus.plp.aside.06.bak.plvtmp"}
        << QList<int>{};
}

void TestPLVBackupFiles::asideNames()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, numbers);
    QTemporaryDir dir;
    for (const QString& name : qAsConst(names)) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The project file itself is not created; the numbers have to come from the names in its
    // folder.
    const QString file = dir.filePath(QStringLiteral("Haus.plp"));
    QCOMPARE(PLVBackupFiles::asideNumbers(file), numbers);
    QCOMPARE(PLVBackupFiles::asideName(QStringLiteral("C:/Bau/Haus.plp"), 3),
             QStringLiteral("C:/Bau/Haus.plp.aside.03.bak"));
}

void TestPLVBackupFiles::restorePutsBackupInPlace()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Haus.plp"));
    QVERIFY(QFile::copy(m_intact, file));
    QVERIFY(Fixture::damage(file));
    // Kept to prove later that the file set aside is the damaged one, byte for byte.
    const QByteArray damaged = Fixture::contents(file);
    const QString backup = PLVBackupFiles::slotName(file, 0);
    QVERIFY(QFile::copy(m_intact, backup));

    QString newName;
    QString errorText;
    // 0 means success, and newName receives the path under which the replaced file was set aside.
    QCOMPARE(PLVBackupFiles::restoreBackup(file, backup, &newName, &errorText), 0);
    QCOMPARE(newName, dir.filePath(QStringLiteral("Haus.ERROR.plp")));
    QVERIFY(errorText.isEmpty());
    QCOMPARE(Fixture::contents(file), Fixture::contents(m_intact));
    QCOMPARE(Fixture::contents(newName), damaged);
    // The backup is copied, not moved, so it can be restored again, as the next step does.
    QCOMPARE(Fixture::contents(backup), Fixture::contents(m_intact));

    // A second restore sets the file aside under the next free name.
    QCOMPARE(PLVBackupFiles::restoreBackup(file, backup, &newName, &errorText), 0);
    QCOMPARE(newName, dir.filePath(QStringLiteral("Haus.ERROR.01.plp")));
    // The project file is intact by now and is set aside all the same; the damaged file from the
    // first restore must not be overwritten by it.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Haus.ERROR.plp"))));
    QVERIFY(!QFileInfo::exists(PLVFileOperations::temporaryName(file)));

    // An empty project name gives 1 and a project file that does not exist gives 2, even though
    // the backup is there in both cases.
    QCOMPARE(PLVBackupFiles::restoreBackup(QString(), backup, &newName, &errorText), 1);
    QCOMPARE(PLVBackupFiles::restoreBackup(dir.filePath(QStringLiteral("Nix.plp")), backup,
                                           &newName, &errorText),
             2);
}

void TestPLVBackupFiles::failedRestoreCopyKeepsTheDamagedFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Haus.plp"));
    QVERIFY(QFile::copy(m_intact, file));
    QVERIFY(Fixture::damage(file));
    const QByteArray damaged = Fixture::contents(file);

    QString newName;
    QString errorText;
    // The backup weg.bak was never created, so the copy has to fail while the project file is
    // present.
    QCOMPARE(PLVBackupFiles::restoreBackup(file, dir.filePath(QStringLiteral("weg.bak")),
                                           &newName, &errorText),
             int(PLVBackupFiles::CopyFailed));
    // The message names the backup without its folder.
    QCOMPARE(errorText, QStringLiteral("Fehler beim Kopieren der Backup-Datei weg.bak."));
    QCOMPARE(Fixture::contents(file), damaged);
    // The folder must hold the project file alone: no Haus.ERROR.plp, which would mean it had been
    // renamed, and no partial copy.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Haus.plp"});
}

PLV_REGISTER_TEST(TestPLVBackupFiles)
#include "TestPLVBackupFiles.moc"
