#include "PLVTestHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace {
QString s_homePath;

QByteArray sub(const QString& home, const char* folder)
{
    const QString path = home + QLatin1Char('/') + QLatin1String(folder);
    QDir().mkpath(path);
    return QFile::encodeName(path);
}
}

PLVTestEnvironment::PLVTestEnvironment()
    : m_home(QDir::tempPath() + QStringLiteral("/plvtest-XXXXXX"))
{
    s_homePath = m_home.path();
    qputenv("HOME", QFile::encodeName(s_homePath));
    qputenv("XDG_CONFIG_HOME", sub(s_homePath, ".config"));
    qputenv("XDG_DATA_HOME", sub(s_homePath, ".local/share"));
    qputenv("XDG_CACHE_HOME", sub(s_homePath, ".cache"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

PLVTestEnvironment::~PLVTestEnvironment() = default;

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
    : QObject(parent), m_timer(new QTimer(this)), m_defaultAnswer(defaultAnswer)
{
    connect(m_timer, &QTimer::timeout, this, &PLVMessageBoxAnswerer::poll);
    m_timer->start(20);
}

PLVMessageBoxAnswerer::~PLVMessageBoxAnswerer() = default;

void PLVMessageBoxAnswerer::enqueue(QMessageBox::StandardButton answer)
{
    m_queue.append(answer);
}

void PLVMessageBoxAnswerer::enqueueButtonText(const QString& text)
{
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
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible() || box->property("plvAnswered").toBool())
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
            answer = button ? box->standardButton(button) : QMessageBox::NoButton;
        }
        seen.pressed = answer;
        seen.pressedText = button ? button->text() : QString();
        m_boxes.append(seen);
        if (m_tickCheckBox && box->checkBox())
            box->checkBox()->setChecked(true);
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

void plvWhenModalShown(std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    QWidget* up = QApplication::activeModalWidget();
    QPointer<HideWatcher> before = up ? new HideWatcher(up) : nullptr;
    auto finish = [=]() {
        timer->stop();
        timer->deleteLater();
        if (before)
            before->deleteLater();
    };
    QObject::connect(timer, &QTimer::timeout, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool stillTheOldOne = before && !before->hidden() && modal == before->widget();
        if (modal && !stillTheOldOne && modal->isVisible()) {
            finish();
            action(modal);
        } else if (clock.elapsed() > timeoutMs) {
            finish();
        }
    });
    timer->start(10);
}

void plvWhenModalShown(const char* className, std::function<void(QWidget*)> action,
                       int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    const QByteArray wanted(className);
    QObject::connect(timer, &QTimer::timeout, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal && modal->isVisible() && modal->inherits(wanted.constData());
        if (found || clock.elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            if (found)
                action(modal);
        }
    });
    timer->start(10);
}

void plvAnswerFileDialog(const QStringList& files, std::function<void(QFileDialog*)> inspect)
{
    plvWhenModalShown([files, inspect](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            plvAnswerFileDialog(files, inspect);
            return;
        }
        if (inspect)
            inspect(dialog);
        plvChooseFiles(dialog, files);
    });
}

void plvChooseFiles(QFileDialog* dialog, const QStringList& files)
{
    if (files.isEmpty()) {
        dialog->reject();
        return;
    }
    dialog->setDirectory(QFileInfo(files.first()).absolutePath());
    QStringList names;
    for (const QString& file : files)
        names << QLatin1Char('"') + QFileInfo(file).fileName() + QLatin1Char('"');
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(files.size() == 1 ? QFileInfo(files.first()).fileName()
                                    : names.join(QLatin1Char(' ')));
    static_cast<QDialog*>(dialog)->accept();
}
