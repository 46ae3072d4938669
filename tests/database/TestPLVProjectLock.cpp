#include "PLVProject.h"
#include "PLVProjectFileFixture.h"
#include "PLVProjectLock.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVUserDataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTest>

using Fixture = PLVProjectFileFixture;

// Two lock objects in one process stand for two instances: the lock belongs to the open file,
// not to the process.
class TestPLVProjectLock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void oneHolderAtATime();
    void holderRemovesOnlyItsOwnFile();
    void lockFollowsTheProjectThroughSaves_data();
    void lockFollowsTheProjectThroughSaves();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

void TestPLVProjectLock::init()
{
    m_dir.reset(new QTemporaryDir);
    m_path = m_dir->filePath(QStringLiteral("Haus.plp.udf"));
}

void TestPLVProjectLock::cleanup()
{
    m_dir.reset();
}

void TestPLVProjectLock::oneHolderAtATime()
{
    PLVProjectLock first;
    QCOMPARE(first.claim(m_path), PLVProjectLock::Claimed);
    QVERIFY(first.madeFile());
    QVERIFY(first.write("Polier\nBAUSTELLE\n"));

    PLVProjectLock second;
    QCOMPARE(second.claim(m_path), PLVProjectLock::HeldElsewhere);
    QVERIFY(!second.isHeld());
    QVERIFY(PLVProjectLock::isHeldElsewhere(m_path));
    // Others can still read who holds it.
    QCOMPARE(Fixture::contents(m_path), QByteArray("Polier\nBAUSTELLE\n"));

    // Let go without removing, as a crash does: the next holder finds what was there.
    first.release(false);
    QVERIFY(!PLVProjectLock::isHeldElsewhere(m_path));
    QCOMPARE(second.claim(m_path), PLVProjectLock::Claimed);
    QVERIFY(!second.madeFile());
    QCOMPARE(second.previousContents(), QByteArray("Polier\nBAUSTELLE\n"));
    second.release(true);
    QVERIFY(!QFileInfo::exists(m_path));
}

void TestPLVProjectLock::holderRemovesOnlyItsOwnFile()
{
    PLVProjectLock holder;
    QCOMPARE(holder.claim(m_path), PLVProjectLock::Claimed);
    // Somebody puts another file in its place, which the next instance then claims.
    QVERIFY(QFile::remove(m_path));
    PLVProjectLock next;
    QCOMPARE(next.claim(m_path), PLVProjectLock::Claimed);
    QVERIFY(next.write("Bauleiter\n"));

    holder.release(true);
    QCOMPARE(Fixture::contents(m_path), QByteArray("Bauleiter\n"));
    QVERIFY(PLVProjectLock::isHeldElsewhere(m_path));
}

void TestPLVProjectLock::lockFollowsTheProjectThroughSaves_data()
{
    QTest::addColumn<bool>("newProject");
    QTest::addColumn<QString>("target");   // empty: save in place

    QTest::newRow("save in place") << false << QString();
    QTest::newRow("save under a new name") << false << "Neu.plp";
    QTest::newRow("first save of a new project") << true << "Neu.plp";
}

void TestPLVProjectLock::lockFollowsTheProjectThroughSaves()
{
    QFETCH(bool, newProject);
    QFETCH(QString, target);
    const QString file = m_dir->filePath(QStringLiteral("Haus.plp"));
    PLVProject project;
    if (newProject) {
        QVERIFY(project.createProject());
    } else {
        QVERIFY(Fixture::makeProject(file, 3));
        bool showGenericError = false;
        QVERIFY(project.openProject(file, &showGenericError));
        QVERIFY(PLVProjectLock::isHeldElsewhere(file + QStringLiteral(".udf")));
    }
    const QString saved = target.isEmpty() ? file : m_dir->filePath(target);
    const QByteArray userDataBefore = Fixture::contents(file + QStringLiteral(".udf"));

    PLVMessageBoxAnswerer answerer;
    QCOMPARE(project.save(target.isEmpty() ? QString() : saved), 0);
    QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));
    const QString userData = saved + QStringLiteral(".udf");
    QCOMPARE(project.userDataFilepath(), userData);
    QVERIFY(PLVProjectLock::isHeldElsewhere(userData));
    // The user data file moves with the project and still tells when it was opened.
    QStringList lines;
    QVERIFY(PLVUserDataFile::read(userData, 5, &lines));
    QCOMPARE(lines.size(), newProject ? 4 : 5);
    if (!newProject)
        QCOMPARE(Fixture::contents(userData), userDataBefore);
    // The old name is free again.
    if (saved != file)
        QVERIFY(!QFileInfo::exists(file + QStringLiteral(".udf")));

    QVERIFY(project.closeProject());
    QVERIFY(!QFileInfo::exists(userData));
    PLVProjectLock next;
    QCOMPARE(next.claim(userData), PLVProjectLock::Claimed);
    QVERIFY(next.madeFile());
}

PLV_REGISTER_TEST(TestPLVProjectLock)
#include "TestPLVProjectLock.moc"
