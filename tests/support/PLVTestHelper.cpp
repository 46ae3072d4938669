/*
 * Gives GUI tests a private home folder and ways to answer windows that block in event loops of
 * their own. PLVMessageBoxAnswerer polls for message boxes, while a watch armed by
 * plvWhenModalShown hands the next modal window to an action. Both use a claim counter kept as a
 * property on the window, so that a watched box is not answered before its watch has acted. A
 * watch has to be armed before the call that opens the window, and it ends with its PLVTestScope.
 * Other helpers play user input into menus, file dialogs and table cells, or make database writes
 * fail.
 */
#include "PLVTestHelper.h"

#include "PLVProject.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QContextMenuEvent>
#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {
QString s_homePath;

// Set on a window for each watcher that saw it shown and has not acted yet: the message box
// answerer leaves such a window alone until then.
const char* const ClaimsProperty = "plvWatchClaims";

QByteArray sub(const QString& home, const char* folder)
{
    const QString path = home + QLatin1Char('/') + QLatin1String(folder);
    QDir().mkpath(path);
    return QFile::encodeName(path);
}
}

// Must be constructed before the application object, because Qt reads QT_QPA_PLATFORM when that is
// created. The variables point settings, data and cache into the temporary home.
PLVTestEnvironment::PLVTestEnvironment()
    : m_home(QDir::tempPath() + QStringLiteral("/plvtest-XXXXXX"))
{
    s_homePath = m_home.path();
    qputenv("HOME", QFile::encodeName(s_homePath));
    qputenv("XDG_CONFIG_HOME", sub(s_homePath, ".config"));
    qputenv("XDG_DATA_HOME", sub(s_homePath, ".local/share"));
    qputenv("XDG_CACHE_HOME", sub(s_homePath, ".cache"));
    // A platform chosen by the caller stays; without one the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

PLVTestEnvironment::~PLVTestEnvironment() = default;

// Organization and application name decide where QSettings and QStandardPaths look, so this
// belongs before their first use.
void PLVTestEnvironment::setUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane Plenvo"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

QString PLVTestEnvironment::homePath()
{
    return s_homePath;
}

PLVMessageBoxAnswerer::PLVMessageBoxAnswerer(QMessageBox::StandardButton defaultAnswer,
                                             QObject* parent)
    : QObject(parent),
      m_timer(new QTimer(this)),
      m_scope(PLVTestScope::function()),
      m_defaultAnswer(defaultAnswer)
{
    connect(m_timer, &QTimer::timeout, this, &PLVMessageBoxAnswerer::poll);
    connect(m_scope.data(), &QObject::destroyed, m_timer, &QTimer::stop);
    m_timer->start(20);
}

PLVMessageBoxAnswerer::~PLVMessageBoxAnswerer() = default;

void PLVMessageBoxAnswerer::enqueue(QMessageBox::StandardButton answer)
{
    m_queue.append(answer);
}

void PLVMessageBoxAnswerer::enqueueButtonText(const QString& text)
{
    // The NoButton entry holds the place in the order. After enqueue(Yes) and
    // enqueueButtonText("X"), the first box gets Yes and the second draws NoButton, which sends
    // poll to the text queue.
    m_queue.append(QMessageBox::NoButton);
    m_textQueue.append(text);
}

QString PLVMessageBoxAnswerer::summary() const
{
    QStringList lines;
    for (const Box& box : m_boxes)
        lines << box.title + QStringLiteral(": ") + box.text;
    return lines.join(QLatin1Char('\n'));
}

void PLVMessageBoxAnswerer::poll()
{
    if (!m_scope) {
        m_timer->stop();
        return;
    }
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // A box waits until it has finished showing and no watch claims it. The property
        // plvAnswered keeps the next polls off a box whose queued click is still to come.
        if (!box || !plvModalReady(box) || box->property("plvAnswered").toBool()
            || box->property(ClaimsProperty).toInt() > 0)
            continue;
        box->setProperty("plvAnswered", true);

        Box seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.informativeText = box->informativeText();
        seen.icon = box->icon();
        QMessageBox::StandardButton answer =
            m_queue.isEmpty() ? m_defaultAnswer : m_queue.takeFirst();
        QAbstractButton* button = box->button(answer);
        if (answer == QMessageBox::NoButton && !m_textQueue.isEmpty()) {
            const QString text = m_textQueue.takeFirst();
            for (QAbstractButton* candidate : box->buttons()) {
                if (candidate->text() == text)
                    button = candidate;
            }
        }
        if (!button) {
            // The wanted button is not offered: take the escape or the default button.
            button = box->escapeButton();
            if (!button)
                button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            // What is recorded is the button really pressed, not the one wished for; a button that
            // is no standard button gives NoButton and is known by pressedText.
            answer = button ? box->standardButton(button) : QMessageBox::NoButton;
        }
        seen.pressed = answer;
        seen.pressedText = button ? button->text() : QString();
        m_boxes.append(seen);
        if (m_tickCheckBox && box->checkBox())
            box->checkBox()->setChecked(true);
        // Queued, so that poll returns first: a click that opens a further box would otherwise run
        // that box's event loop inside poll.
        if (button)
            QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
    }
}

namespace {
// Forgets the modal that was up when arming as soon as it hides, however briefly: a dialog run a
// second time is then a new modal to wait for.
class HideWatcher : public QObject
{
public:
    explicit HideWatcher(QWidget* widget) : QObject(widget), m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    bool hidden() const { return m_hidden; }
    QWidget* widget() const { return m_widget; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Hide)
            m_hidden = true;
        return false;
    }

private:
    QWidget* m_widget;
    bool m_hidden = false;
};
}

namespace {
void changeClaims(QWidget* widget, int change)
{
    // A count rather than a flag, since several watches may claim the same window and each gives
    // back its own claim.
    widget->setProperty(ClaimsProperty, widget->property(ClaimsProperty).toInt() + change);
}

// One watch for the next modal window: the windows shown since arming (oldest first) and, as a
// fallback, the active modal window at each poll.
struct ModalWatch
{
    QPointer<QTimer> timer;
    QByteArray className;
    QPointer<HideWatcher> before;
    QList<QPointer<QWidget>> shown;
    std::function<void(QWidget*)> action;
    bool done = false;

    bool matches(QWidget* widget) const
    {
        return className.isEmpty() || widget->inherits(className.constData());
    }
    void release(QWidget* widget)
    {
        if (widget)
            changeClaims(widget, -1);
    }
    void releaseAll()
    {
        while (!shown.isEmpty())
            release(shown.takeFirst());
    }
};

void checkModal(const std::shared_ptr<ModalWatch>& watch)
{
    if (watch->done || !watch->timer)
        return;
    QWidget* modal = nullptr;
    // Every window taken from the list loses its claim, ready or not. One that is hidden or still
    // showing is dropped, but can be found below at a later poll.
    while (!modal && !watch->shown.isEmpty()) {
        QWidget* candidate = watch->shown.takeFirst();
        watch->release(candidate);
        if (plvModalReady(candidate))
            modal = candidate;
    }
    if (!modal) {
        QWidget* active = QApplication::activeModalWidget();
        // Without a class name the window that was up when arming does not count until it has
        // hidden once. With one, before is null and such a window is taken at once.
        const bool stillTheOldOne =
            watch->before && !watch->before->hidden() && active == watch->before->widget();
        if (plvModalReady(active) && !stillTheOldOne && watch->matches(active))
            modal = active;
    }
    if (!modal)
        return;
    // Set before the action, whose event loops may run further checks of this watch.
    watch->done = true;
    watch->releaseAll();
    // The timer goes only after the action, which may run event loops of its own.
    const QPointer<QTimer> timer = watch->timer;
    timer->stop();
    const QPointer<QWidget> target(modal);
    PLVTestScope::runIn(timer->parent(), [&]() {
        if (target)
            watch->action(target);
    });
    // The action may have ended the scope and with it the timer, which clears the QPointer.
    if (timer)
        timer->deleteLater();
    if (watch->before)
        watch->before->deleteLater();
}

// The poll of a watch, which also takes the check posted when a modal window shows.
class ModalWatchTimer : public QTimer
{
public:
    static QEvent::Type checkEvent()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    ModalWatchTimer(QObject* parent, std::function<void()> onCheck)
        : QTimer(parent), m_check(std::move(onCheck))
    {
        connect(this, &QTimer::timeout, this, [this]() { check(); });
    }

protected:
    bool event(QEvent* event) override
    {
        // The timer's own timer events must reach QTimer::event, or timeout would not be emitted.
        if (event->type() != checkEvent())
            return QTimer::event(event);
        check();
        return true;
    }

private:
    // A copy runs: the action may end the scope that holds this timer.
    void check()
    {
        const std::function<void()> copy = m_check;
        copy();
    }

    std::function<void()> m_check;
};

void watchModal(const QByteArray& className, std::function<void(QWidget*)> action)
{
    // Kept alive by the lambda connected to the timer's destroyed signal. The pointer locked in
    // the timer's callback holds it while checkModal runs, so the watch survives a timer destroyed
    // by the action.
    auto watch = std::make_shared<ModalWatch>();
    const std::weak_ptr<ModalWatch> weak = watch;
    auto* timer = new ModalWatchTimer(PLVTestScope::current(), [weak]() {
        if (const auto watch = weak.lock())
            checkModal(watch);
    });
    watch->timer = timer;
    watch->className = className;
    watch->action = std::move(action);
    if (className.isEmpty()) {
        if (QWidget* up = QApplication::activeModalWidget()) {
            watch->before = new HideWatcher(up);
            // The HideWatcher belongs to the window and would stay on it as an event filter if the
            // watch ended unused.
            QObject::connect(timer, &QObject::destroyed, watch->before.data(),
                             &QObject::deleteLater);
        }
    }
    // Seen as it shows, so that no answerer or poll can take it first; acted on from its event
    // loop, after what the window itself queued while showing.
    PLVTestScope::onModalShown(timer, [watch](QWidget* widget) {
        if (watch->done || !watch->timer || !watch->matches(widget))
            return;
        // Append and claim go together: checkModal and releaseAll give back one claim per entry.
        watch->shown.append(widget);
        changeClaims(widget, 1);
        QCoreApplication::postEvent(watch->timer, new QEvent(ModalWatchTimer::checkEvent()),
                                    Qt::LowEventPriority);
    });
    // Claims still held when the watch ends (its scope ended first) are given back.
    QObject::connect(timer, &QObject::destroyed, [watch]() { watch->releaseAll(); });
    timer->start(10);
}
}

bool plvModalReady(const QWidget* window)
{
    // Accepts null, so callers can pass the active modal window or a cleared QPointer unchecked.
    return window && window->isVisible() && !PLVTestScope::isShowing(window);
}

void plvWhenModalShown(std::function<void(QWidget*)> action)
{
    watchModal(QByteArray(), std::move(action));
}

void plvWhenModalShown(const char* className, std::function<void(QWidget*)> action)
{
    watchModal(QByteArray(className), std::move(action));
}

void plvAnswerFileDialog(const QStringList& files, std::function<void(QFileDialog*)> inspect)
{
    plvWhenModalShown([files, inspect](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            // Another modal window does not use up the answer. The new watch remembers it as the
            // window already up, so it does not trigger again until it has hidden.
            plvAnswerFileDialog(files, inspect);
            return;
        }
        if (inspect)
            inspect(dialog);
        plvChooseFiles(dialog, files);
    });
}

qint64 plvProcessCpuMs()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // 1 s and 234567890 ns give 1234; fractions of a millisecond are cut. This is the CPU time of
    // all threads of the process, not elapsed time.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QStringList plvChooseContextMenuEntry(QWidget* widget, const QPoint& at, const QString& entry)
{
    QStringList entries;
    // The menu runs its own event loop inside the event's handling: the choice is made from it.
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&chooser, &entries, &entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        chooser.stop();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            entries << action->text();
            if (action->text() == entry)
                chosen = action;
        }
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    chooser.start(10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    // Returns once the menu has closed, so entries and chooser, captured by reference, are still
    // alive while the timer fires.
    QApplication::sendEvent(widget, &event);
    return entries;
}

void plvChooseFiles(QFileDialog* dialog, const QStringList& files)
{
    if (files.isEmpty()) {
        dialog->reject();
        return;
    }
    // Only the folder of the first file is set and the others are reduced to their names, so the
    // files must all lie in one folder.
    dialog->setDirectory(QFileInfo(files.first()).absolutePath());
    // A file the dialog selected when it read its folder wins over a typed name; a user's
    // typing deselects it, the name set here does only once the folder is read.
    for (const char* name : {"listView", "treeView"}) {
        auto* view = dialog->findChild<QAbstractItemView*>(QLatin1String(name));
        if (view && view->selectionModel())
            view->selectionModel()->clearSelection();
    }
    QStringList names;
    for (const QString& file : files)
        names << QLatin1Char('"') + QFileInfo(file).fileName() + QLatin1Char('"');
    // fileNameEdit is the object name in Qt's own dialog, so this needs a non-native one. Several
    // names are entered as "a.txt" "b.txt", a single one without quotes.
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(files.size() == 1 ? QFileInfo(files.first()).fileName()
                                    : names.join(QLatin1Char(' ')));
    // accept() is protected in QFileDialog but public in QDialog; the call is virtual and still
    // runs the file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
}

QLineEdit* plvTypeIntoOpenCell(QTableView* view, const QModelIndex& index, const QString& text)
{
    view->setFocus();
    view->setCurrentIndex(index);
    QTest::keyClick(view, Qt::Key_F2);
    // Null if F2 opened no line edit, for example in a cell that cannot be edited. The returned
    // editor is still open and its text not yet committed.
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
    if (!editor)
        return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return editor;
}

void plvClickHeaderSection(QTableView* view, int column)
{
    QHeaderView* header = view->horizontalHeader();
    QWidget* viewport = header->viewport();
    const QPoint at(header->sectionViewportPosition(column) + 5, 5);
    // Sent as the application's own events: the focus stays where it is, in an open cell editor
    // too, as a click on the header leaves it under X11.
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

void plvAddWaysOutWithOpenCell()
{
    // The names in way are compared literally in plvLeaveWithOpenCell; kept tells whether the
    // typed text must survive.
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("kept");

    QTest::newRow("Schließen, the cell keeping the focus") << "Schließen" << true;
    QTest::newRow("the window's close button") << "window close" << true;
    QTest::newRow("a header click that sorts") << "sort" << true;
    QTest::newRow("Escape in the cell, then the close button") << "Escape" << false;
}

void plvLeaveWithOpenCell(QDialog* dialog, QTableView* view, QLineEdit* editor,
                          const QString& way, int sortColumn, int sortClicks)
{
    if (way == QStringLiteral("Schließen")) {
        dialog->findChild<QPushButton*>(QStringLiteral("pbClose"))->click();
    } else if (way == QLatin1String("window close")) {
        dialog->close();
    } else if (way == QLatin1String("sort")) {
        for (int click = 0; click < sortClicks; ++click)
            plvClickHeaderSection(view, sortColumn);
    } else {
        // Escape in the editor discards the typed text and closes only the cell, so the dialog
        // needs its own close. Any other value of way ends up here too.
        QTest::keyClick(editor, Qt::Key_Escape);
        dialog->close();
    }
}

bool plvRefuseWrite(const QString& write, const QString& ending, const QString& name)
{
    // The parts are spliced into the SQL text, as a trigger's definition takes no bound values.
    // write is the event with its table, such as INSERT ON company, and the name must be unused.
    return QSqlQuery(PLVProject::database())
        .exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 BEGIN SELECT RAISE(%3, 'refused'); "
                             "END")
                  .arg(name, write, ending));
}

void plvAddRefusalEndings(const QString& what)
{
    QTest::addColumn<QString>("ending");
    // ABORT undoes only the refused statement and leaves the transaction open; ROLLBACK ends the
    // whole transaction, so a later commit finds none.
    QTest::newRow(qPrintable(what)) << QStringLiteral("ABORT");
    QTest::newRow(qPrintable(what + QStringLiteral(", transaction ended")))
        << QStringLiteral("ROLLBACK");
}
