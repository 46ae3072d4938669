/*
 * Sets up a real, shown main window for the defect table tests and fills its project with plans,
 * defects and markers. The constructor leaves the window initialised with a timer running that
 * cancels an open defect editor and notes its defect. The accessors reach the project, model,
 * table and plan view through the window, so they need it alive. For a defect on a plan addPlan()
 * comes first, because addDefect() takes both ids it yields. g_mainWindow points to the window
 * until the destructor resets it.
 */
#include "PLVDefectWindowFixture.h"

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

PLVDefectWindowFixture::PLVDefectWindowFixture()
{
    QSettings().clear();
    g_projectModified = false;
    g_tooltipsActive = false;
    m_window.reset(new PLVMainWindow);
    g_mainWindow = m_window.get();
    m_window->resize(1024, 600);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("The main window was not exposed.");
    m_window->init();
    QCoreApplication::processEvents();
    // The editor is modal and holds up the code that opened it, but timers still fire in its event
    // loop, so a poll every 20 ms can end it from inside.
    m_editorCloser = new QTimer;
    QObject::connect(m_editorCloser, &QTimer::timeout, [this] { cancelDefectEditor(); });
    m_editorCloser->start(20);
}

void PLVDefectWindowFixture::cancelDefectEditor()
{
    auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The cast gives null without a modal dialog, so the ready check stands before inherits().
    // Message boxes are dialogs too and are left alone here.
    if (!plvModalReady(editor) || !editor->inherits("PLVDefectEditor"))
        return;
    // Read before reject(), while the row the editor was opened on is still current; -1 is noted
    // if there is none.
    const int row = m_window->currentDefectRow();
    m_editedDefects << (row >= 0 ? defects()->value(row, QStringLiteral("id")).toInt() : -1);
    editor->reject();
}

PLVDefectWindowFixture::~PLVDefectWindowFixture()
{
    // Goes first, since its slot uses m_window and must not fire while the window is being closed.
    delete m_editorCloser;
    g_projectModified = false;
    if (project()->isValid())
        m_window->closeProject(false);
    m_window.reset();
    g_mainWindow = nullptr;
}

PLVProject* PLVDefectWindowFixture::project() const
{
    return m_window->project();
}

PLVSqlTableModel* PLVDefectWindowFixture::defects() const
{
    return project()->defectModel();
}

PLVTableView* PLVDefectWindowFixture::table() const
{
    return m_window->form().tvDefects;
}

PLVPlanGraphicsView* PLVDefectWindowFixture::planView() const
{
    return m_window->form().gvPlan;
}

QLabel* PLVDefectWindowFixture::noPlanHint() const
{
    return planView()->findChild<QLabel*>(QStringLiteral("noPlanLabel"));
}

int PLVDefectWindowFixture::addPlan(const QSize& size, int* planId)
{
    const QString path = m_dir.filePath(QStringLiteral("plan%1.jpg").arg(++m_pictures));
    if (!PLVTestPictures::writeFile(path,
                                    PLVTestPictures::jpeg(PLVTestPictures::quarters(size))))
        return -1;
    *planId = project()->storePlanFromFile(path, qMax(size.width(), size.height()), false, 0);
    if (*planId <= 0)
        return -1;
    PLVSqlTableModel* plans = project()->planInfoModel();
    // *planId is already set here, so a caller must go by the returned id, not by *planId, to see
    // a failure.
    const int row = project()->appendPlanInfo(*planId, QStringLiteral("EG"), QString(), QDate());
    if (row < 0)
        return -1;
    const int id = plans->value(row, QStringLiteral("id")).toInt();
    return plans->submitChanges(true) ? id : -1;
}

int PLVDefectWindowFixture::addDefect(const QString& description, int planInfoId, int planId)
{
    PLVSqlTableModel* model = defects();
    const int row = project()->appendDefect();
    if (row < 0)
        return -1;
    const int id = model->value(row, QStringLiteral("id")).toInt();
    model->setValue(row, QStringLiteral("description"), description);
    if (planInfoId > 0) {
        model->setValue(row, QStringLiteral("plan_info_id"), planInfoId);
        model->setValue(row, QStringLiteral("plan_id"), planId);
    }
    if (!model->submitChanges(true))
        return -1;
    if (planInfoId <= 0)
        return id;
    // Spreads the markers by id: defect 1 lies at x = 40, defect 2 at x = 80. The defect itself is
    // already submitted, so a -1 from here on still leaves its row.
    const double x = 40.0 * id;
    if (project()->appendMarker(1, x, 50.0, 0.1, 0.0, QStringLiteral("#ffff00"),
                                QStringLiteral("#000000"), 9.0, 0.0, 0.0, planInfoId, id) < 0
        || project()->appendMarkerText(x, 120.0, 1.0, 0.0, 0.0, 0.0, description,
                                       QStringLiteral("#000000"), 0, QStringLiteral("Arial"), 8,
                                       planInfoId, id) < 0)
        return -1;
    if (!project()->markerModel()->submitChanges(true)
        || !project()->markerTextModel()->submitChanges(true))
        return -1;
    return id;
}

int PLVDefectWindowFixture::rowOf(int defectId) const
{
    return defects()->rowForId(defectId);
}

void PLVDefectWindowFixture::selectDefect(int defectId)
{
    const QModelIndex index = defects()->cellIndexByField(rowOf(defectId), "description");
    table()->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int PLVDefectWindowFixture::markerCount(int defectId) const
{
    QSqlQuery query(PLVProject::database());
    // Asks the database, not the marker model, so it counts what is stored; -1 means the query
    // failed, 0 that there are no markers.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM marker WHERE defect_id = ?"));
    query.addBindValue(defectId);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}
