#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QFileDialog;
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
// next queued button, or the default answer when the queue is empty.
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
    QList<QMessageBox::StandardButton> m_queue;
    // Texts of queued presses by button text; each stands behind a NoButton in m_queue.
    QList<QString> m_textQueue;
    QMessageBox::StandardButton m_defaultAnswer;
    bool m_tickCheckBox = false;
    QList<Box> m_boxes;
};

// Runs action on the next modal widget (dialog) that appears within timeoutMs; a polling timer,
// so it must be armed before the code that runs the dialog's event loop.
void plvWhenModalShown(std::function<void(QWidget*)> action, int timeoutMs = 5000);
// Runs action on the first modal widget of class className within timeoutMs; other modal
// windows (message boxes) may come first.
void plvWhenModalShown(const char* className, std::function<void(QWidget*)> action,
                       int timeoutMs = 10000);

// Chooses files in an open file dialog (Qt's own): one name as typed, several quoted; an empty
// list cancels it.
void plvChooseFiles(QFileDialog* dialog, const QStringList& files);

// Answers the next file dialog (Qt's own, not the platform's) by choosing files in their
// folder: one name as typed, several quoted; an empty list cancels it. A modal that shows
// before the file dialog (a question) is left to the message box answerer and the file dialog
// after it is answered. inspect, when given, sees the dialog first. Returns at once: arm it
// before the code that opens the dialog.
void plvAnswerFileDialog(const QStringList& files,
                         std::function<void(QFileDialog*)> inspect = nullptr);
inline void plvAnswerFileDialog(const QString& file,
                                std::function<void(QFileDialog*)> inspect = nullptr)
{
    plvAnswerFileDialog(file.isEmpty() ? QStringList() : QStringList{file}, inspect);
}
