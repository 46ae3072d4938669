#pragma once

// The fixture of the table layer's tests: a created project under a main window (as the program
// has it), and a shown window with a table view and a second field to move the focus to.

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVTableView.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScopedPointer>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>

class PLVTableFixture
{
public:
    // False when the project could not be created or the window not shown.
    bool setUp()
    {
        QSettings().clear();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        mainWindow.reset(new PLVMainWindow);
        g_mainWindow = mainWindow.data();
        project = mainWindow->project();
        if (!project->createProject())
            return false;
        g_projectModified = false;

        window.reset(new QWidget);
        auto* layout = new QVBoxLayout(window.data());
        view = new PLVTableView(window.data());
        other = new QLineEdit(window.data());
        layout->addWidget(view);
        layout->addWidget(other);
        window->resize(900, 400);
        window->show();
        QApplication::setActiveWindow(window.data());
        return QTest::qWaitForWindowExposed(window.data());
    }

    void tearDown()
    {
        window.reset();
        if (project)
            project->closeProject();
        g_mainWindow = nullptr;
        mainWindow.reset();
        g_projectModified = false;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    QScopedPointer<PLVMainWindow> mainWindow;
    PLVProject* project = nullptr;
    QScopedPointer<QWidget> window;
    PLVTableView* view = nullptr;
    QLineEdit* other = nullptr;
};
