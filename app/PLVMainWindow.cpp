#include "PLVMainWindow.h"

#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <QLabel>
#include <QMessageBox>
#include <QThread>

PLVMainWindow::PLVMainWindow(QWidget* parent)
    : QMainWindow(parent), m_project(new PLVProject(this)), m_projectLabel(new QLabel(this))
{
    setCentralWidget(m_projectLabel);
}

PLVMainWindow::~PLVMainWindow() = default;

bool PLVMainWindow::createProject()
{
    closeProject(false);
    if (!m_project->createProject()) {
        QMessageBox::critical(this, tr("Fehler"),
                              tr("Beim Erstellen eines neuen Projekts ist ein Fehler "
                                 "aufgetreten!"));
        return false;
    }
    return true;
}

bool PLVMainWindow::closeProject(bool askToSave)
{
    Q_UNUSED(askToSave)
    if (!m_project->isValid())
        return true;
    return m_project->closeProject();
}

void PLVMainWindow::updateProjectLabel()
{
    PLVSqlTableModel* model = m_project->projectDataModel();
    if (!model)
        return;
    m_projectLabel->setText(tr("Projekt:") + QLatin1Char(' ')
                            + model->value(0, QStringLiteral("projectname")).toString());
}

void PLVMainWindow::updateDataImportActions()
{
}

void PLVMainWindow::removeRecentFile(const QString& path)
{
    Q_UNUSED(path)
}

void PLVMainWindow::saveDefectSelection()
{
}

void PLVMainWindow::restoreDefectSelection()
{
}

void PLVMainWindow::msleep(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

int PLVMainWindow::currentDefectRow() const
{
    return -1;
}

int PLVMainWindow::currentDefectPlanInfoId() const
{
    return -1;
}

void PLVMainWindow::showPlanOfDefect(int row)
{
    Q_UNUSED(row)
}
