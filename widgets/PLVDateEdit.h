#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QToolButton;

// The program's date entry field: the text is the value, typed in the date pattern of the user
// interface's language or picked from a pop-up calendar that the small button at the right edge
// opens. Text that is no date is reported in a warning box and cleared when the field loses the
// focus. The calendar and the button are children of the field. GUI thread only.
class PLVDateEdit : public QLineEdit
{
    Q_OBJECT
    // Not the user property: a data widget mapper works on the text.
    Q_PROPERTY(QDate date READ date WRITE setDate)
public:
    enum PopupPosition { BelowCursor = 1, AboveCursor = 2 };

    explicit PLVDateEdit(QWidget* parent = nullptr);

    // The text as a date; null for empty text, invalid for text that is no date (which posts
    // the format warning). Without an open project's main window always null.
    QDate date() const;
    // A valid date becomes the text; an invalid one leaves the text as it is.
    void setDate(const QDate& date);

    bool isCalendarVisible() const;
    QCalendarWidget* calendar() const { return calendarWidget; }
    QToolButton* popupButton() const { return toolButtonPopup; }

    // Where the calendar opens relative to the mouse cursor (PopupPosition); set by the owner.
    int popupPosition = BelowCursor;

public slots:
    void showFormatWarning();
    void on_toolButtonPopup_clicked(bool checked);
    void on_calendarWidget_clicked(QDate date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QDate parseText() const;
    void postFormatWarning() const;

    QCalendarWidget* calendarWidget;
    QToolButton* toolButtonPopup;
    mutable bool m_warningPending = false;
};
