#include "PLVTestHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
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

void plvWhenModalShown(std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    // The modal that is up when arming is not the one waited for, unless it closes and is
    // shown again (a dialog run a second time).
    auto before = std::make_shared<QPointer<QWidget>>(QApplication::activeModalWidget());
    QObject::connect(timer, &QTimer::timeout, [=]() {
        if (*before && !(*before)->isVisible())
            *before = nullptr;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != *before && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            action(modal);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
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
    });
}
