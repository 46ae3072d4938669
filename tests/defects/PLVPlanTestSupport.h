#pragma once

#include "PLVTestHelper.h"

#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestPictures.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>

// What the plan dialog tests share: plan files, plans and markers in a project, reading rows
// back from the file, and answering the dialogs that a command opens one after another.
namespace PLVPlanTest {

// One expected dialog: the class it must be (others, such as message boxes answered elsewhere,
// are passed over) and what to do with it.
struct Step
{
    const char* className;
    std::function<void(QWidget*)> action;
};

// The owner of the answering below; a test deletes it at its end, so that steps it did not
// take cannot answer the dialogs of the next test.
inline std::unique_ptr<QObject>& stepOwner()
{
    static std::unique_ptr<QObject> owner;
    if (!owner)
        owner.reset(new QObject);
    return owner;
}

inline void endAnswering()
{
    stepOwner().reset();
}

// Answers the modal dialogs of steps in order as they appear; *done counts the steps taken. It
// waits as long as the steps before take, until endAnswering() or the end of the test function.
inline void answerDialogs(const QList<Step>& steps, std::shared_ptr<int> done = nullptr)
{
    auto* timer = new QTimer(stepOwner().get());
    auto queue = std::make_shared<QList<Step>>(steps);
    auto seen = std::make_shared<QList<QPointer<QWidget>>>();
    // Also ends with the test function, should a test class not call endAnswering().
    QObject::connect(PLVTestScope::function(), &QObject::destroyed, timer, &QTimer::stop);
    QObject::connect(timer, &QTimer::timeout, [=]() {
        if (queue->isEmpty()) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!plvModalReady(modal) || !modal->inherits(queue->first().className))
            return;
        for (const QPointer<QWidget>& widget : *seen) {
            if (widget == modal)
                return;
        }
        seen->append(modal);
        const Step step = queue->takeFirst();
        if (done)
            ++*done;
        step.action(modal);
    });
    timer->start(10);
}

inline std::function<void(QWidget*)> click(const char* buttonName)
{
    return [buttonName](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QLatin1String(buttonName))->click();
    };
}

// Chooses files in a widget file dialog; no files cancels it.
inline std::function<void(QWidget*)> chooseFiles(const QStringList& files)
{
    return [files](QWidget* modal) { plvChooseFiles(static_cast<QFileDialog*>(modal), files); };
}

inline QString writePicture(const QString& path, const QSize& size,
                            const QByteArray& dateTaken = QByteArray())
{
    PLVTestPictures::writeFile(path, PLVTestPictures::jpeg(PLVTestPictures::quarters(size), 0,
                                                           dateTaken));
    return path;
}

inline QString writePdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.fillRect(QRect(20, 20, 200, 100), Qt::blue);
    painter.drawText(40, 200, QStringLiteral("Grundriss"));
    return path;
}

// A plan from a picture of that size; its plan_info id, -1 when its row was not stored.
inline int addPlan(PLVProject* project, const QString& folder, const QString& name,
                   const QSize& size)
{
    const QString file = writePicture(folder + '/' + name + ".jpg", size);
    const int planId = project->storePlanFromFile(file, 8000, false, -1);
    const int row = project->appendPlanInfo(planId, name, QString(), QDate(2026, 1, 5));
    const int id = project->planInfoModel()->value(row, "id").toInt();
    return project->planInfoModel()->submitChanges(true) ? id : -1;
}

inline int addDefect(PLVProject* project, const QString& description, int planInfoId)
{
    PLVSqlTableModel* defects = project->defectModel();
    const int row = project->appendDefect();
    defects->setValue(row, "description", description);
    const int planId = planInfoId > 0
                           ? project->planInfoModel()->valueById(planInfoId, "plan_id").toInt()
                           : -1;
    defects->setValue(row, "plan_info_id", planInfoId);
    defects->setValue(row, "plan_id", planId);
    const int id = defects->value(row, "id").toInt();
    return defects->submitChanges(true) ? id : -1;
}

inline void addMarker(PLVProject* project, int planInfoId, int defectId, double x = 100,
                      double origin = 20, double scale = 0.6)
{
    project->appendMarker(1, x, x, scale, 0.0, "#ffff00", "#000000", 9.0, origin, origin,
                          planInfoId, defectId);
    project->appendMarkerText(x, x + 50, scale, 0.0, 0.0, 0.0, "Text", "#000000", 0, "Arial",
                              8, planInfoId, defectId);
    QVERIFY(project->markerModel()->submitChanges(true));
    QVERIFY(project->markerTextModel()->submitChanges(true));
}

inline QVariant stored(const QString& sql, const QVariant& bound = QVariant())
{
    QSqlQuery query(PLVProject::database());
    query.prepare(sql);
    if (bound.isValid())
        query.addBindValue(bound);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

// Markers and marker texts of the defect on the plan_info row (any plan for -1).
inline int markersOf(int defectId, int planInfoId = -1)
{
    int count = 0;
    for (const char* table : {"marker", "marker_text"}) {
        QSqlQuery query(PLVProject::database());
        query.prepare(QStringLiteral("SELECT plan_info_id FROM %1 WHERE defect_id = ?")
                          .arg(QLatin1String(table)));
        query.addBindValue(defectId);
        query.exec();
        while (query.next()) {
            if (planInfoId == -1 || query.value(0).toInt() == planInfoId)
                ++count;
        }
    }
    return count;
}

inline int planInfoOf(int defectId)
{
    return stored("SELECT plan_info_id FROM defect WHERE id = ?", defectId).toInt();
}

} // namespace PLVPlanTest
