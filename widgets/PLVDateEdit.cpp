#include "PLVDateEdit.h"

#include "PLVDateText.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"

#include <QCalendarWidget>
#include <QCursor>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

namespace {
// The pattern of the date text as the user reads it in the warning.
QString patternHint()
{
    const QLocale locale;
    switch (locale.language()) {
    case QLocale::Spanish:
        return QStringLiteral("DD/MM/AAAA");
    case QLocale::English:
        return locale.country() == QLocale::UnitedStates ? QStringLiteral("MM/DD/YYYY")
                                                         : QStringLiteral("DD/MM/YYYY");
    default:
        return QStringLiteral("TT.MM.JJJJ");
    }
}

bool projectAvailable()
{
    return g_mainWindow && g_mainWindow->project();
}
}

PLVDateEdit::PLVDateEdit(QWidget* parent)
    : QLineEdit(parent), calendarWidget(new QCalendarWidget(this)),
      toolButtonPopup(new QToolButton(this))
{
    calendarWidget->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    calendarWidget->installEventFilter(this);
    calendarWidget->hide();

    toolButtonPopup->setIcon(
        QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-completerbutton.png")));
    toolButtonPopup->setIconSize(QSize(8, 8));
    toolButtonPopup->setCursor(Qt::ArrowCursor);
    toolButtonPopup->show();
    // Typed text stays clear of the button that covers the right end of the field.
    setTextMargins(0, 0, 14, 0);

    connect(toolButtonPopup, &QToolButton::clicked, this,
            &PLVDateEdit::on_toolButtonPopup_clicked);
    connect(calendarWidget, &QCalendarWidget::clicked, this,
            &PLVDateEdit::on_calendarWidget_clicked);
    calendarWidget->setWindowTitle(toolTip().isEmpty() ? tr("Datum auswählen") : toolTip());
}

QDate PLVDateEdit::parseText() const
{
    if (!projectAvailable())
        return QDate();
    return stringToDate(text());
}

void PLVDateEdit::postFormatWarning() const
{
    // One box per mistake: the calendar button reads the date and then takes the focus from
    // the field, and both would report the same text.
    if (m_warningPending)
        return;
    m_warningPending = true;
    // After the caller has finished: the box must not interrupt a commit or a focus change.
    QTimer::singleShot(0, const_cast<PLVDateEdit*>(this), &PLVDateEdit::showFormatWarning);
}

QDate PLVDateEdit::date() const
{
    const QDate result = parseText();
    if (!text().isEmpty() && !result.isValid())
        postFormatWarning();
    return result;
}

void PLVDateEdit::setDate(const QDate& date)
{
    if (!date.isValid())
        return;
    setText(projectAvailable() ? dateToString(date) : QString());
}

bool PLVDateEdit::isCalendarVisible() const
{
    return calendarWidget->isVisible();
}

void PLVDateEdit::showFormatWarning()
{
    QMessageBox::warning(this, tr("Format-Fehler"),
                         tr("Das eingegebene Datum ist nicht korrekt.\nBitte verwenden Sie das "
                            "Format %1!")
                             .arg(patternHint(), 0, QLatin1Char(' ')),
                         QMessageBox::Ok);
    // Only now: the box itself takes the focus from the field, which must not report again.
    m_warningPending = false;
}

void PLVDateEdit::on_toolButtonPopup_clicked(bool)
{
    const QPoint cursor = QCursor::pos();
    if (popupPosition == AboveCursor) {
        calendarWidget->resize(calendarWidget->sizeHint());
        calendarWidget->move(cursor.x(), cursor.y() - calendarWidget->height());
    } else {
        calendarWidget->move(cursor);
        calendarWidget->resize(calendarWidget->sizeHint());
    }
    QDate shown = date();
    if (!shown.isValid())
        shown = QDate::currentDate();
    calendarWidget->setSelectedDate(shown);
    calendarWidget->setSelectionMode(QCalendarWidget::SingleSelection);
    calendarWidget->show();
    calendarWidget->activateWindow();
}

void PLVDateEdit::on_calendarWidget_clicked(QDate date)
{
    setDate(date);
    calendarWidget->hide();
}

bool PLVDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == calendarWidget && event->type() == QEvent::WindowDeactivate
        && !calendarWidget->isHidden())
        calendarWidget->hide();
    return false;
}

void PLVDateEdit::focusOutEvent(QFocusEvent* event)
{
    if (!text().isEmpty() && !parseText().isValid()) {
        postFormatWarning();
        setText(QString());
    }
    QLineEdit::focusOutEvent(event);
}

void PLVDateEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    toolButtonPopup->resize(14, height() - 2);
    toolButtonPopup->move(width() - toolButtonPopup->width() - 1, 1);
}
