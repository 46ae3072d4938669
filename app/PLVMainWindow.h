#pragma once

#include <QList>
#include <QMainWindow>

class QLabel;
class PLVProject;

// The program's main window: the defect table beside the plan of the selected defect, menus,
// tool bar and the project file commands. Owns the one PLVProject.
class PLVMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit PLVMainWindow(QWidget* parent = nullptr);
    ~PLVMainWindow() override;

    PLVProject* project() const { return m_project; }
    int defectTableFormat() const { return m_defectTableFormat; }

    bool createProject();
    bool closeProject(bool askToSave);

    void updateProjectLabel();
    void updateDataImportActions();
    void removeRecentFile(const QString& path);
    void saveDefectSelection();
    void restoreDefectSelection();
    static void msleep(int milliseconds);
    int currentDefectRow() const;
    int currentDefectPlanInfoId() const;
    void showPlanOfDefect(int row);

signals:
    void rehighlightAllSpellCheckerWidgets();

private:
    PLVProject* m_project;
    QLabel* m_projectLabel;
    int m_defectTableFormat = 1;
};
