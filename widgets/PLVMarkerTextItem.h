#pragma once

#include <QColor>
#include <QGraphicsTextItem>
#include <QString>

class QTextDocument;
class PLVPlanGraphicsScene;
class PLVProject;

// The text of one defect on one plan, shown over a translucent background. Its look (colour,
// family, size, bold, italic, underline) lives in its document over the whole text; the fields
// hold the same values for writing them back to the text's row. A double click on an editable
// text opens the text editor. Owned by its scene; GUI thread only.
class PLVMarkerTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    // Wider texts wrap at this width.
    static const int MaxTextWidth = 200;
    // Text properties as stored in the text's row.
    enum TextProperty { PropertyBold = 1, PropertyItalic = 2, PropertyUnderline = 4 };

    explicit PLVMarkerTextItem(PLVProject* project, QGraphicsItem* parent = nullptr);
    ~PLVMarkerTextItem() override;

    // The default text of a defect: its number and its plain description, shortened to about
    // 100 characters at a word boundary.
    static QString defaultText(const QString& number, const QString& plainDescription);
    static QColor defaultBackgroundColor();

    QColor textColor() const { return m_textColor; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    bool isUnderlined() const { return m_underline; }
    QString fontFamily() const { return m_fontFamily; }
    int fontSize() const { return m_fontSize; }
    int textProperties() const;

    // Colours the whole document and remembers the colour; sets no change flag.
    void setTextColor(const QColor& color);
    // Sets the look fields without touching the document.
    void setLook(const QString& family, int size, int properties);
    // Shows the text as the current defect's: red over the whole document.
    void highlight();
    // Fixes the text width to MaxTextWidth when the text is wider, else leaves it free.
    void applyWidthRule();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    bool editable = false;
    PLVPlanGraphicsScene* planScene = nullptr;  // not owned; receives the edited document
    PLVProject* project;                        // not owned
    int defectId = -1;
    int markerTextId = -1;  // id of the text's row; -1 while it has none
    QColor backgroundColor;
    bool highlighted = false;

    // Set when the property changes after the item was built; the plan editor sets
    // scaleChanged, rotationChanged and colorChanged itself and reads all of them.
    bool textChanged = false;
    bool positionChanged = false;
    bool scaleChanged = false;
    bool rotationChanged = false;
    bool colorChanged = false;
    bool fontFamilyChanged = false;
    bool fontSizeChanged = false;
    bool boldChanged = false;
    bool italicChanged = false;
    bool underlineChanged = false;

public slots:
    void slotTextFontFamily(const QString& family);
    void slotTextFontSize(int size);
    void slotTextColor(QColor* color);
    void slotTextBold(bool bold);
    void slotTextItalic(bool italic);
    void slotTextUnderline(bool underline);
    void slotTextDocumentChanged(QTextDocument* document);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void takeEditedDocument();
    void removeFromPlan();

    QColor m_textColor;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    QString m_fontFamily;
    int m_fontSize = -1;
};
