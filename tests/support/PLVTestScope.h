#pragma once

#include <QPointer>

#include <functional>

class QObject;
class QWidget;

// Where the watchers and pending actions of the tests live, so that none outlives the test that
// set it up: each belongs to the running test function (one data row of it), and is deleted
// when that ends, without acting and without touching what it captured. What initTestCase()
// sets up belongs to the whole test class and ends with it.
//
// An object of this class opens a narrower scope for a helper function whose watchers capture
// its locals by reference: what is armed while it lives ends when it is destroyed.
//
// QtTest offers no hook at the end of a test function that every class would share, so the
// test main installs a keeper that looks at QtTest's current function and data row before each
// event is delivered: the first event after a change ends the old scope, before any timer or
// queued call of it could run in the next function.
class PLVTestScope
{
public:
    PLVTestScope();
    ~PLVTestScope();
    PLVTestScope(const PLVTestScope&) = delete;
    PLVTestScope& operator=(const PLVTestScope&) = delete;

    // The object to parent a watcher's timer to, or to give QTimer::singleShot as its context:
    // the innermost PLVTestScope object alive; while a watcher's action runs, the scope of that
    // watcher; else the running test function's.
    static QObject* current();
    // The running test function's scope (the class's in initTestCase and cleanupTestCase),
    // narrower scopes left aside.
    static QObject* function();

    // Runs action with scope as the current one, so that what it arms belongs to that scope.
    static void runIn(QObject* scope, const std::function<void()>& action);
    // Calls action with each modal window once it is shown, as long as context lives. Called at
    // the end of the window's show(), before the loop of its exec() runs: act from a queued
    // call, not there.
    static void onModalShown(QObject* context, std::function<void(QWidget*)> action);
    // Whether the modal window's show() is still running (its show event may run an event loop
    // of its own): a dialog ended then never ends the loop of its exec().
    static bool isShowing(const QWidget* window);

    // For the test main: start watching QtTest's functions (once the application exists), and
    // end the scope of a test class after running it.
    static void install();
    static void endClass();

private:
    QPointer<QObject> m_object;
};
