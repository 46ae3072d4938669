#include "PLVTestScope.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTest>
#include <QWidget>

#include <cstring>

namespace {
// QtTest's position: the function by name, the data row by its tag. QtTest keeps each row's tag
// in the row's own storage while the function runs, so a row is told apart by that address, even
// from a row with the same tag text.
struct Position
{
    QByteArray function;
    const char* tag = nullptr;
};

// Set on a modal window while its show() runs.
const char* const ShowingProperty = "plvShowing";

bool isClassLevel(const char* function)
{
    return !function || !*function || std::strcmp(function, "initTestCase") == 0
        || std::strcmp(function, "cleanupTestCase") == 0;
}

struct State
{
    QPointer<QObject> classScope;
    QPointer<QObject> functionScope;
    Position position;
    // Open PLVTestScope objects and scopes of running actions, innermost last.
    QList<QPointer<QObject>> stack;
    QList<QPair<QPointer<QObject>, std::function<void(QWidget*)>>> showWatchers;
    QObject* keeper = nullptr;
};

State& state()
{
    static State s;
    return s;
}

// Whether the function scope belongs to a function or row that is no longer running.
bool functionScopeIsStale()
{
    const State& s = state();
    if (!s.functionScope)
        return false;
    const char* function = QTest::currentTestFunction();
    return isClassLevel(function) || s.position.function != function
        || s.position.tag != QTest::currentDataTag();
}

void endFunctionScope()
{
    State& s = state();
    delete s.functionScope.data();
    s.functionScope = nullptr;
    s.position = Position();
}

// Takes the innermost entry of scope off the stack.
void leaveScope(const QObject* scope)
{
    QList<QPointer<QObject>>& stack = state().stack;
    for (int i = stack.size() - 1; i >= 0; --i) {
        if (stack.at(i) == scope) {
            stack.removeAt(i);
            return;
        }
    }
}

bool isWithin(QObject* object, const QObject* scope)
{
    for (; object; object = object->parent()) {
        if (object == scope)
            return true;
    }
    return false;
}

// Ends the scope of a finished test function before the first event of the next one, and tells
// the show watchers about modal windows.
class Keeper : public QObject
{
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (functionScopeIsStale()) {
            // An event for something of the old scope (a watcher's timer, a queued call) is
            // dropped with it; nothing touches the receiver after a filter took its event.
            const bool inside = isWithin(receiver, state().functionScope);
            endFunctionScope();
            if (inside)
                return true;
        }
        if ((event->type() == QEvent::Show || event->type() == QEvent::ShowToParent)
            && receiver->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(receiver);
            if (!widget->isWindow())
                return false;
            // Show comes at the start of show(), ShowToParent at its end; in between the
            // window's own code may run an event loop, and a dialog ended there would leave
            // the loop of its exec() running for ever.
            if (event->type() == QEvent::Show) {
                if (widget->isModal())
                    widget->setProperty(ShowingProperty, true);
            } else if (widget->property(ShowingProperty).toBool()) {
                widget->setProperty(ShowingProperty, false);
                modalShown(widget);
            }
        }
        return false;
    }

private:
    static void modalShown(QWidget* widget)
    {
        auto& watchers = state().showWatchers;
        for (int i = watchers.size() - 1; i >= 0; --i) {
            if (!watchers.at(i).first)
                watchers.removeAt(i);
        }
        // A copy: an action may add watchers.
        const auto current = watchers;
        for (const auto& watcher : current) {
            if (watcher.first)
                watcher.second(widget);
        }
    }
};
}

PLVTestScope::PLVTestScope() : m_object(new QObject(current()))
{
    state().stack.append(m_object);
}

PLVTestScope::~PLVTestScope()
{
    leaveScope(m_object);
    delete m_object.data();
}

QObject* PLVTestScope::current()
{
    QObject* scope = function();
    const State& s = state();
    for (int i = s.stack.size() - 1; i >= 0; --i) {
        if (s.stack.at(i))
            return s.stack.at(i);
    }
    return scope;
}

QObject* PLVTestScope::function()
{
    State& s = state();
    if (functionScopeIsStale())
        endFunctionScope();
    const char* function = QTest::currentTestFunction();
    if (isClassLevel(function)) {
        if (!s.classScope)
            s.classScope = new QObject;
        return s.classScope;
    }
    if (!s.functionScope) {
        s.functionScope = new QObject;
        s.position.function = function;
        s.position.tag = QTest::currentDataTag();
    }
    return s.functionScope;
}

void PLVTestScope::runIn(QObject* scope, const std::function<void()>& action)
{
    const QPointer<QObject> entry(scope);
    state().stack.append(entry);
    action();
    leaveScope(entry);
}

void PLVTestScope::onModalShown(QObject* context, std::function<void(QWidget*)> action)
{
    state().showWatchers.append(qMakePair(QPointer<QObject>(context), std::move(action)));
}

bool PLVTestScope::isShowing(const QWidget* window)
{
    return window->property(ShowingProperty).toBool();
}

void PLVTestScope::install()
{
    State& s = state();
    if (s.keeper)
        return;
    s.keeper = new Keeper;
    s.keeper->setParent(qApp);
    qApp->installEventFilter(s.keeper);
}

void PLVTestScope::endClass()
{
    State& s = state();
    endFunctionScope();
    delete s.classScope.data();
    s.classScope = nullptr;
    s.stack.clear();
    s.showWatchers.clear();
}
