#pragma once

#include "PLVTestScope.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QFileDialog;
class QDialog;
class QLineEdit;
class QModelIndex;
class QTableView;
class QPoint;
class QTimer;

// Points HOME, the settings store and the per-user data folders at a temporary folder for the
// whole run of a test executable, and sets the application up as the program does.
class PLVTestEnvironment
{
public:
    PLVTestEnvironment();
    ~PLVTestEnvironment();

    // Organisation and application names, German default locale; call after QApplication exists.
    static void setUpApplication();
    // The temporary home folder of this run.
    static QString homePath();

private:
    QTemporaryDir m_home;
};

// Answers the modal message boxes that code under test shows: records each box and presses the
// next queued button, or the default answer when the queue is empty. It answers within the test
// function that made it (within the test class when made in initTestCase()), never in a later one.
class PLVMessageBoxAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Box
    {
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButton pressed = QMessageBox::NoButton;
        QString pressedText;
    };

    explicit PLVMessageBoxAnswerer(QMessageBox::StandardButton defaultAnswer = QMessageBox::Ok,
                                   QObject* parent = nullptr);
    ~PLVMessageBoxAnswerer() override;

    void enqueue(QMessageBox::StandardButton answer);
    // Queues a press of the button with this text (for boxes with buttons of their own).
    void enqueueButtonText(const QString& text);
    void setDefaultAnswer(QMessageBox::StandardButton answer) { m_defaultAnswer = answer; }
    // Ticks the check box of a box that has one before pressing the button.
    void setTickCheckBox(bool tick) { m_tickCheckBox = tick; }

    const QList<Box>& boxes() const { return m_boxes; }
    int count() const { return m_boxes.size(); }
    // Title and text of every box seen, one "title: text" line each; handy in failure messages.
    QString summary() const;
    void clear() { m_boxes.clear(); }

private:
    void poll();

    QTimer* m_timer;
    // The test function (or class) it answers in; the timer stops when that ends.
    QPointer<QObject> m_scope;
    QList<QMessageBox::StandardButton> m_queue;
    // Texts of queued presses by button text; each stands behind a NoButton in m_queue.
    QList<QString> m_textQueue;
    QMessageBox::StandardButton m_defaultAnswer;
    bool m_tickCheckBox = false;
    QList<Box> m_boxes;
};

// Whether a modal window may be answered: visible, and its show() has returned. A dialog ended
// while its show() still runs (its show event may run an event loop) would leave the loop of its
// exec() running for ever; polls of a test's own check this too.
bool plvModalReady(const QWidget* window);

// Runs action on the next modal widget (dialog) that is shown: the first one shown after arming,
// or else the one active at a poll that is not the one up when arming. Arm it before the code
// that runs the dialog's event loop; the action runs from that loop, before any message box
// answerer can answer the same window. The watch lasts as long as the step before the dialog
// takes: it ends with the test function, or with the innermost PLVTestScope object, that armed
// it. Watchers armed by the action belong to the same scope.
void plvWhenModalShown(std::function<void(QWidget*)> action);
// Runs action on the first modal widget of class className, as above; other modal windows
// (message boxes) may come first.
void plvWhenModalShown(const char* className, std::function<void(QWidget*)> action);

// The processor time this process has used so far, in milliseconds. For a bound on the work of a
// step: on a busy machine the wall clock counts the waits for the other processes too.
qint64 plvProcessCpuMs();

// Sends a mouse context menu event at a point of widget and chooses the entry of that text in
// the menu that opens (none: the menu is closed); the texts of the menu's entries, empty when no
// menu opened.
QStringList plvChooseContextMenuEntry(QWidget* widget, const QPoint& at, const QString& entry);

// Chooses files in an open file dialog (Qt's own): one name as typed, several quoted; an empty
// list cancels it.
void plvChooseFiles(QFileDialog* dialog, const QStringList& files);

// Answers the next file dialog (Qt's own, not the platform's) by choosing files in their
// folder: one name as typed, several quoted; an empty list cancels it. A modal that shows
// before the file dialog (a question) is left to the message box answerer and the file dialog
// after it is answered. inspect, when given, sees the dialog first. Returns at once: arm it
// before the code that opens the dialog. Like plvWhenModalShown, it ends with its scope.
void plvAnswerFileDialog(const QStringList& files,
                         std::function<void(QFileDialog*)> inspect = nullptr);
inline void plvAnswerFileDialog(const QString& file,
                                std::function<void(QFileDialog*)> inspect = nullptr)
{
    plvAnswerFileDialog(file.isEmpty() ? QStringList() : QStringList{file}, inspect);
}

// Opens the editor of a cell with the edit key and types text into it; the editor stays open
// with the keyboard focus, as when the user leaves the dialog next. Null when no line edit
// opened.
QLineEdit* plvTypeIntoOpenCell(QTableView* view, const QModelIndex& index, const QString& text);
// Clicks the header section of a column of the view, as the user sorts by it; the keyboard
// focus stays where it is.
void plvClickHeaderSection(QTableView* view, int column);

// The rows of a _data function over the ways out of a list dialog while a cell's editor is open:
// "way" (a name for plvLeaveWithOpenCell) and "kept" (whether the typed text is to be stored).
void plvAddWaysOutWithOpenCell();
// Takes that way: the close button pbClose pressed while the cell keeps the focus, the window's
// close button, Escape in the editor and then the window's close button, or "sort": clicks on
// the header section of sortColumn, which leave the dialog open.
void plvLeaveWithOpenCell(QDialog* dialog, QTableView* view, QLineEdit* editor,
                          const QString& way, int sortColumn, int sortClicks = 1);

// A trigger of that name on the project connection that refuses a write ("DELETE ON image",
// "UPDATE ON marker WHEN OLD.plan_info_id = 3") with the text "refused": ending only the
// statement (ABORT), or also the transaction, as SQLite does on a full disk (ROLLBACK).
bool plvRefuseWrite(const QString& write, const QString& ending = QStringLiteral("ABORT"),
                    const QString& name = QStringLiteral("refuse"));
// The column "ending" of a _data function with both ways a refused write ends, in rows named
// "<what>" (ABORT) and "<what>, transaction ended" (ROLLBACK).
void plvAddRefusalEndings(const QString& what);
