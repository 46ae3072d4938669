/*
 * Places markers and marker texts on two plan_info rows of a new project, changes the size of the
 * picture behind the first and reads the stored rows back with plain SQL. One test calls
 * rescaleMarkers() directly with pairs of sizes; the other shrinks a stored plan and expects the
 * same result to follow from that. Rows belonging to the second plan_info have to stay as they
 * were. Expected ids such as 1 and 2 rely on init() making an empty project for each row.
 */
#include "PLVConfig.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Markers and marker texts following their plan picture when it changes size.
class TestPLVMarkerRows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rescaleMarkers_data();
    void rescaleMarkers();
    void shrinkingStoredPlansMovesTheirMarkers();

private:
    // One marker and one marker text on plan_info 1 and a marker on plan_info 2, submitted.
    void addItems(double posX, double posY, double originX, double originY, double scale);
    // "pos_x pos_y scale_factor" of a stored row.
    QString stored(const QString& table, int id);

    // Made in init() and closed and deleted in cleanup(), so each data row has a project of its
    // own.
    PLVProject* m_project = nullptr;
};

void TestPLVMarkerRows::init()
{
    // Settings are cleared before and after each run, so that none left by another test takes
    // effect here and none is passed on.
    QSettings().clear();
    m_project = new PLVProject;
    QVERIFY(m_project->createProject());
}

void TestPLVMarkerRows::cleanup()
{
    m_project->closeProject();
    delete m_project;
    QSettings().clear();
}

void TestPLVMarkerRows::addItems(double posX, double posY, double originX, double originY,
                                 double scale)
{
    m_project->appendMarker(1, posX, posY, scale, 30, "#ff0000", "#000000", 2, originX, originY,
                            1, 10);
    // The second marker differs in its last two arguments only. It becomes row 2 of the table,
    // which the tests read as the item that must not move.
    m_project->appendMarker(1, posX, posY, scale, 30, "#ff0000", "#000000", 2, originX, originY,
                            2, 11);
    m_project->appendMarkerText(posX, posY, scale, 0, originX, originY, "Text", "#000000", 0,
                                "Arial", 10, 1, 10);
    QVERIFY(m_project->markerModel()->submitChanges());
    QVERIFY(m_project->markerTextModel()->submitChanges());
}

QString TestPLVMarkerRows::stored(const QString& table, int id)
{
    // Reads the database and not the model, so only submitted values count. A failed query or a
    // missing row gives an empty string, which matches no expected value.
    QSqlQuery query(PLVProject::database());
    if (!query.exec(QStringLiteral("SELECT pos_x, pos_y, scale_factor FROM %1 WHERE id = %2")
                        .arg(table)
                        .arg(id))
        || !query.next())
        return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(query.value(0).toDouble())
        .arg(query.value(1).toDouble())
        .arg(query.value(2).toDouble());
}

void TestPLVMarkerRows::rescaleMarkers_data()
{
    QTest::addColumn<QSize>("oldSize");
    QTest::addColumn<QSize>("newSize");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("submits");

    // Marker at (100, 50), transformation origin (20, 10), scale 2.
    QTest::newRow("half size") << QSize(4000, 2000) << QSize(2000, 1000) << "40 20 1" << true;
    // The scale follows the height alone. Here the width factor is 1.2, so x is 120 * 1.2 - 20 =
    // 124, while y and scale stay.
    QTest::newRow("wider only") << QSize(1000, 800) << QSize(1200, 800) << "124 50 2" << true;
    // The height factor is 2, so y is 60 * 2 - 10 = 110 and the scale goes from 2 to 4.
    QTest::newRow("higher only") << QSize(1000, 800) << QSize(1000, 1600) << "100 110 4" << true;
    // Nothing to scale, nothing to divide by
    QTest::newRow("same size") << QSize(1000, 800) << QSize(1000, 800) << "100 50 2" << false;
    QTest::newRow("old size unknown") << QSize(0, 0) << QSize(1000, 800) << "100 50 2" << false;
    QTest::newRow("old width zero") << QSize(0, 800) << QSize(1000, 800) << "100 50 2" << false;
    QTest::newRow("new size invalid") << QSize(1000, 800) << QSize() << "100 50 2" << false;
}

void TestPLVMarkerRows::rescaleMarkers()
{
    QFETCH(QSize, oldSize);
    QFETCH(QSize, newSize);
    QFETCH(QString, after);
    QFETCH(bool, submits);
    addItems(100, 50, 20, 10, 2);
    // The spies are set up after addItems(), whose own submits would otherwise be counted.
    QSignalSpy markerSubmits(m_project->markerModel(), &PLVSqlTableModel::beforeSubmit);
    QSignalSpy textSubmits(m_project->markerTextModel(), &PLVSqlTableModel::beforeSubmit);

    QSqlError error;
    // Sizes that give nothing to do are no error: the call returns true for them as well and
    // submits nothing.
    QVERIFY(m_project->rescaleMarkers(1, oldSize, newSize, &error));
    QCOMPARE(stored("marker", 1), after);
    QCOMPARE(stored("marker_text", 1), after);
    // Items of another plan keep their place.
    QCOMPARE(stored("marker", 2), QStringLiteral("100 50 2"));
    QCOMPARE(markerSubmits.count(), submits ? 1 : 0);
    QCOMPARE(textSubmits.count(), submits ? 1 : 0);
}

void TestPLVMarkerRows::shrinkingStoredPlansMovesTheirMarkers()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.jpg");
    QVERIFY(PLVTestPictures::writeFile(
        path, PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(2000, 1000)))));
    const int planId = m_project->storePlanFromFile(path, -1, false, 0);
    QVERIFY(planId > 0);
    // plan_info 1 shows the plan; plan_info 2 shows no plan of this test.
    QCOMPARE(m_project->appendPlanInfo(planId, "EG", "", QDate()), 0);
    QCOMPARE(m_project->appendPlanInfo(planId + 1, "OG", "", QDate()), 1);
    QVERIFY(m_project->planInfoModel()->submitChanges());
    addItems(100, 50, 20, 10, 2);

    QList<int> ids;
    QCOMPARE(m_project->planIdsLargerThan(1000, &ids), 1);
    QString failure;
    QCOMPARE(m_project->downscalePlans(1000, ids, &failure), 1);
    QVERIFY(failure.isEmpty());
    // 2000 x 1000 limited to 1000 halves both sides, so the items end where the "half size" row
    // above puts them.
    QCOMPARE(m_project->planSize(planId), QSize(1000, 500));
    QCOMPARE(stored("marker", 1), QStringLiteral("40 20 1"));
    QCOMPARE(stored("marker_text", 1), QStringLiteral("40 20 1"));
    QCOMPARE(stored("marker", 2), QStringLiteral("100 50 2"));
}

PLV_REGISTER_TEST(TestPLVMarkerRows)
#include "TestPLVMarkerRows.moc"
