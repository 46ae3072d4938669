#pragma once

#include "ui_PLVTextEditor.h"

#include <QColor>
#include <QDialog>
#include <QString>

class QTextCharFormat;
class QTextDocument;

// The small modal dialog in which a short text (or a symbol) is typed and given one look for
// the whole text: font family, point size, bold, italic, underline and colour. It also edits the
// stored look of new marker texts. The dialog has no getters: callers follow its signals and take
// the finished text from the last document that textDocumentChanged() handed over.
// GUI thread only.
class PLVTextEditor : public QDialog
{
    Q_OBJECT
public:
    enum Mode {
        EnterTextMode = 1,          // the photo editor's text tool
        EditTextMode = 2,           // a text item or a marker text is edited
        CreateSymbolMode = 3,       // the photo editor's own symbol, symbol fonts only
        MarkerTextDefaultsMode = 4  // the stored look of new marker texts
    };

    // Look of new marker texts, stored in the settings group "MarkerText".
    enum TextProperty { PropertyBold = 1, PropertyItalic = 2, PropertyUnderline = 4 };
    struct MarkerTextDefaults
    {
        QString fontFamily;
        int fontSize = 8;
        QColor color;
        int properties = 0;  // TextProperty bits
    };
    static MarkerTextDefaults markerTextDefaults();
    static void setMarkerTextDefaults(const MarkerTextDefaults& defaults);

    // An invalid colour leaves the text colour as the form has it.
    PLVTextEditor(QColor color, int mode, QWidget* parent = nullptr);

    // Set-up before exec(); each format setter applies to the whole text, to new typing and to
    // the edit's own font.
    void setText(const QString& text);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setFontFamily(const QString& family);
    void setFontSize(int size);
    void setTextColor(const QColor& color);
    // Multiplies the point size of the text when OK is pressed (modes 1 to 3).
    void setScaleFactor(double factor);

signals:
    // The edit's document (owned by the dialog) after every change of text or format.
    void textDocumentChanged(QTextDocument* document);
    void fontFamilyChanged(const QString& family);
    void fontSizeChanged(int size);
    // The pointer is valid only while the signal is delivered.
    void colorChanged(QColor* color);
    void textBold(bool bold);
    void textItalic(bool italic);
    void textUnderline(bool underline);
    void textChanged();

public slots:
    void slotTextBold(bool checked);
    void slotTextItalic(bool checked);
    void slotTextUnderline(bool checked);
    void slotTextFontFamily(const QString& font);
    void slotTextSize(const QString& textSize);
    void slotTextChanged();

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_pbTextColor_clicked();
    void on_pbRestoreDefaults_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void mergeFormat(const QTextCharFormat& format);
    void applyFormat(const QTextCharFormat& format);
    void applyColor(const QColor& color);
    void selectFontSize(int size);
    void loadMarkerTextDefaults();
    void applyTooltips();
    bool applyFinalFormat();

    Ui::PLVPlainTextEditorClass ui;
    QColor m_color;
    bool m_modified = false;
    int m_mode;
    double m_scaleFactor = 1.0;
    QString m_initialText;
};
