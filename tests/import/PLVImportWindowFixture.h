#pragma once

#include "PLVTestDiaryFile.h"

#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

class PLVMainWindow;
class QObject;
class PLVProject;

// The real main window with a project saved in a temporary folder, and the standard
// construction diary of the import tests: companies 1 "Meier Bau" and 2 "Strom GmbH"
// (category 2) and 3 "Dach AG" (category -2, named by no closed report); report 1 "BB-001"
// with defects 11 (rich text, company 1, photos 101 and 102) and 12 (no company), report 2
// "BB-002" with defect 21 (company 2, photo 201).
class PLVImportWindowFixture
{
public:
    PLVImportWindowFixture();
    ~PLVImportWindowFixture();

    PLVMainWindow* window() const { return m_window.data(); }
    PLVProject* project() const;
    QString path(const QString& fileName) const { return m_dir.filePath(fileName); }
    QString diaryPath() const { return path(QStringLiteral("tagebuch.vb2")); }
    QString projectPath() const { return path(QStringLiteral("projekt.plp")); }

    // Writes the standard diary to path (default diaryPath()), then lets change alter it.
    bool writeDiary(const std::function<bool(PLVTestDiaryFile&)>& change = {},
                    const QString& path = QString());
    // The standard diary without a fixture.
    static bool writeDiaryTo(const QString& path,
                             const std::function<bool(PLVTestDiaryFile&)>& change = {});
    // Changes an existing diary file.
    static bool changeDiary(const QString& path,
                            const std::function<bool(PLVTestDiaryFile&)>& change);
    // The initial import of diary from the menu's engine, the options dialog answered with the
    // automatic-import mode (0 none, 1 new records, 2 also updates, -1 cancel); the project is
    // saved afterwards unless save is false. False when the import did not link the project.
    bool initialImport(int automaticMode = 0, bool save = true, const QString& diary = {});
    // Saves the project to projectPath().
    bool save();

    // Values of the project file through the project's connection.
    static QVariant scalar(const QString& statement);
    static bool exec(const QString& statement);
    static int count(const QString& table);
    // All rows of the import's tables as text, to tell whether anything changed.
    static QString snapshot();
    // Runs action on each modal dialog of class className that shows while the returned object
    // lives: for a dialog that must not come up, since a watch that outlived its test would
    // answer the next test's dialog.
    static std::unique_ptr<QObject> watchDialogs(const char* className,
                                                 std::function<void(QWidget*)> action);

private:
    QTemporaryDir m_dir;
    QScopedPointer<PLVMainWindow> m_window;
};
