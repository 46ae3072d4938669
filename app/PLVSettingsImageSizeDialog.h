#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

class QPushButton;
class QSpinBox;
class PLVProject;

// The dialog that sets the largest side of stored plans or photos. Lowering the limit offers to
// shrink the stored pictures that exceed it, after an optional backup copy of the project file
// ("<file>.Backup", then ".Backup.1", ...); when that copy fails, nothing is shrunk. The limit is
// stored on OK, before any question.
// Built on the caller's stack, widgets built in code. GUI thread only.
class PLVSettingsImageSizeDialog : public QDialog
{
    Q_OBJECT
public:
    enum Mode { PlanSize = 0, PhotoSize = 1 };

    PLVSettingsImageSizeDialog(int mode, PLVProject* project, QWidget* parent);
    ~PLVSettingsImageSizeDialog() override;

    // The first free backup name of a project file.
    static QString backupFileName(const QString& projectFile);
    // The backup copy of the project file as last saved; false when it could not be made.
    static bool copyProjectFile(const QString& file, const QString& backup);

public slots:
    void saveClicked();
    void defaultClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString settingsKey() const;
    int defaultSize() const;
    void shrink(int size, const QList<int>& ids);

    PLVProject* project;
    int mode;
    int sizeAtShow;
    QIcon windowIconOfMode;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* defaultButton;
    QSpinBox* sizeBox;
};
