#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

// A small read-only text window with a close button: the step-by-step guides of the data-import
// menu. Builds its widgets in code; the caller sets title, icon, text and the text's minimum size.
class PLVShortHelpDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PLVShortHelpDialog(QWidget* parent = nullptr);

    QTextEdit* textView() const { return m_textView; }

    // The two guides of the data-import menu, shown modally over parent.
    static void showVelbrinImportGuide(QWidget* parent);
    static void showMobileImportGuide(QWidget* parent);
    static QString velbrinImportGuideText();
    static QString mobileImportGuideText();

public slots:
    void closeClicked();

private:
    static void showGuide(QWidget* parent, const QSize& minimumTextSize, const QString& title,
                          const QString& icon, const QString& text);

    QPushButton* m_closeButton = nullptr;
    QTextEdit* m_textView = nullptr;
};
