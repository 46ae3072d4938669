/*
 * Runs the dialog in which a plan text is typed or edited, a symbol created, or the default look
 * of marker texts chosen, depending on the mode passed to the constructor. Setters called by code
 * and slots run by the controls both end in applyFormat, which formats the whole document and the
 * edit's own font alike; colour goes through applyColor and the palette instead. m_modified and
 * m_initialText together decide whether OK reports acceptance. On OK the defaults mode writes the
 * look to QSettings, while the other modes scale the document and leave it to the caller.
 */
#include "PLVTextEditor.h"

#include "PLVGlobals.h"
#include "PLVTooltips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Reading and writing the defaults share these keys. A renamed key would silently bring back the
// built-in value, because the stored one is no longer found.
const char* const KeyFontFamily = "MarkerText/StandardMarkerTextFontFamily";  // QString
const char* const KeyFontSize = "MarkerText/StandardMarkerTextFontSize";      // int
const char* const KeyColor = "MarkerText/StandardMarkerTextColor";            // "#rrggbb"
const char* const KeyProperties = "MarkerText/StandardMarkerTextProperties";  // TextProperty bits

// Used when a setting is absent, and family and size also by the restore button. That button names
// black itself, so another DefaultColor has to be entered there too.
const char* const DefaultFontFamily = "Arial";
const int DefaultFontSize = 8;
const char* const DefaultColor = "#000000";

// Below this the text is unreadable; OK raises smaller sizes to it before scaling.
const double MinimumPointSize = 3.0;

QIcon colorSwatch(const QColor& color)
{
    QPixmap swatch(16, 16);
    swatch.fill(color);
    return QIcon(swatch);
}

// Each of these helpers sets a single property, so merging the result leaves the rest of the
// text's look alone. False is written out as Normal, since a format without the property could not
// take bold away.
QTextCharFormat weightFormat(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextCharFormat italicFormat(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    return format;
}

QTextCharFormat underlineFormat(bool underline)
{
    QTextCharFormat format;
    format.setFontUnderline(underline);
    return format;
}

QTextCharFormat familyFormat(const QString& family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    return format;
}

QTextCharFormat pointSizeFormat(double size)
{
    QTextCharFormat format;
    format.setFontPointSize(size);
    return format;
}

} // namespace

// Stored values are not checked here. A colour name Qt can't parse yields an invalid colour, which
// setTextColor ignores, and a size that is no number becomes 0, for which setFontSize applies no
// format.
PLVTextEditor::MarkerTextDefaults PLVTextEditor::markerTextDefaults()
{
    QSettings settings;
    MarkerTextDefaults defaults;
    defaults.fontFamily =
        settings.value(KeyFontFamily, QString::fromLatin1(DefaultFontFamily)).toString();
    defaults.fontSize = settings.value(KeyFontSize, DefaultFontSize).toInt();
    defaults.color.setNamedColor(
        settings.value(KeyColor, QString::fromLatin1(DefaultColor)).toString());
    defaults.properties = settings.value(KeyProperties, 0).toInt();
    return defaults;
}

void PLVTextEditor::setMarkerTextDefaults(const MarkerTextDefaults& defaults)
{
    QSettings settings;
    settings.setValue(KeyFontFamily, defaults.fontFamily);
    settings.setValue(KeyFontSize, defaults.fontSize);
    // name() gives #rrggbb, so an alpha value is not kept.
    settings.setValue(KeyColor, defaults.color.name());
    settings.setValue(KeyProperties, defaults.properties);
}

PLVTextEditor::PLVTextEditor(QColor color, int mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      m_color(color),
      m_mode(mode)
{
    // setupUi also connects the on_<object>_clicked slots by the object names of the buttons,
    // which is why no connect for them follows. Renaming a button in the form cuts its slot off.
    ui.setupUi(this);
    setEnabled(true);
    setWindowIcon(QIcon());

    switch (m_mode) {
    case EnterTextMode:
        setWindowTitle(tr("Text eingeben"));
        break;
    case EditTextMode:
        setWindowTitle(tr("Text bearbeiten"));
        break;
    case CreateSymbolMode:
        setWindowTitle(tr("Symbol erstellen"));
        break;
    case MarkerTextDefaultsMode:
        setWindowTitle(tr("Standardeinstellungen Plantexte"));
        break;
    default:
        break;
    }

    connect(ui.pbTextBold, &QPushButton::toggled, this, &PLVTextEditor::slotTextBold);
    connect(ui.pbTextItalic, &QPushButton::toggled, this, &PLVTextEditor::slotTextItalic);
    connect(ui.pbTextUnderline, &QPushButton::toggled, this, &PLVTextEditor::slotTextUnderline);

    // An invalid colour leaves the edit with its palette's text colour and the button without a
    // swatch.
    if (m_color.isValid())
        applyColor(m_color);

    if (m_mode == CreateSymbolMode) {
        ui.cbxFont->setWritingSystem(QFontDatabase::Symbol);
        // Runs from the end because removeItem moves the later entries down; counting upwards
        // would skip the entry after each removed one.
        for (int i = ui.cbxFont->count() - 1; i >= 0; --i) {
            const QString family = ui.cbxFont->itemText(i);
            if (!family.contains(QLatin1String("Wingdings"))
                && !family.contains(QLatin1String("Webdings")))
                ui.cbxFont->removeItem(i);
        }
    }
    // textActivated fires on a user's choice, not on setCurrentIndex. The code can therefore set
    // both combo boxes without running their slots, and the block below needs blockers for the
    // three buttons only.
    connect(ui.cbxFont, &QComboBox::textActivated, this,
            &PLVTextEditor::slotTextFontFamily);

    // The list has to be filled before selectFontSize can find an entry in it.
    for (int size : QFontDatabase::standardSizes())
        ui.cbxSize->addItem(QString::number(size));
    selectFontSize(QApplication::font().pointSize());
    connect(ui.cbxSize, &QComboBox::textActivated, this,
            &PLVTextEditor::slotTextSize);

    connect(ui.textEdit, &QPlainTextEdit::textChanged, this, &PLVTextEditor::slotTextChanged);
    ui.textEdit->setFocus();

    // The controls only show the edit's font here; nothing is applied or reported.
    const QFont font = ui.textEdit->font();
    {
        const QSignalBlocker blockBold(ui.pbTextBold);
        const QSignalBlocker blockItalic(ui.pbTextItalic);
        const QSignalBlocker blockUnderline(ui.pbTextUnderline);
        // QFontInfo names the family really in use, which may differ from the one the font asks
        // for.
        ui.cbxFont->setCurrentIndex(ui.cbxFont->findText(
            QFontInfo(font).family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        selectFontSize(font.pointSize());
        // Weights above Medium count as bold, so a DemiBold font shows the button pressed.
        ui.pbTextBold->setChecked(font.weight() > QFont::Medium);
        ui.pbTextItalic->setChecked(font.style() != QFont::StyleNormal);
        ui.pbTextUnderline->setChecked(font.underline());
    }

    if (m_mode == MarkerTextDefaultsMode) {
        ui.lblHelpText->setText(tr(
            "Legen Sie die Standardeinstellungen für die automatisch im Plan erzeugten "
            "Mängeltexte fest. Sie können einzelne Texte im Plan ändern, indem Sie im "
            "Planeditor einen Doppelklick auf den Text ausführen. Den Planeditor öffnen Sie, "
            "indem Sie den Mangel in der Tabelle auswählen und einen Doppelklick auf den Plan "
            "ausführen.\n"));
        ui.lblHelpText->show();
        ui.pbRestoreDefaults->show();
        // Comes after the connections and the block above, which would otherwise overwrite the
        // loaded look in the controls with the edit's initial font.
        loadMarkerTextDefaults();
    } else {
        ui.lblHelpText->hide();
        ui.pbRestoreDefaults->hide();
    }
    applyTooltips();
}

// The numbers are the text ids handed to PLVTooltips. The flag is read at the time of the call,
// and when it is off an empty string clears the tooltip.
void PLVTextEditor::applyTooltips()
{
    const QList<QPair<QWidget*, int>> controls = {
        {ui.cbxFont, 133},      {ui.cbxSize, 134},         {ui.pbTextBold, 135},
        {ui.pbTextItalic, 136}, {ui.pbTextUnderline, 137}, {ui.pbTextColor, 138},
        {ui.textEdit, 139},     {ui.pbRestoreDefaults, 140}, {ui.pbOk, 141},
        {ui.pbCancel, 142},
    };
    for (const auto& control : controls)
        control.first->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(control.second)
                                                   : QString());
}

void PLVTextEditor::loadMarkerTextDefaults()
{
    // The sample also becomes the initial text and the edit is disabled, so in this mode it is
    // m_modified that tells OK and Cancel about a change.
    m_initialText = tr("0001: Mangelbeschreibung");
    ui.textEdit->insertPlainText(m_initialText);
    ui.textEdit->setEnabled(false);

    const MarkerTextDefaults defaults = markerTextDefaults();
    setFontFamily(defaults.fontFamily);
    setFontSize(defaults.fontSize);
    setTextColor(defaults.color);
    setBold(false);
    setItalic(false);
    setUnderline(false);
    if (defaults.properties & PropertyBold)
        setBold(true);
    if (defaults.properties & PropertyItalic)
        setItalic(true);
    if (defaults.properties & PropertyUnderline)
        setUnderline(true);
    // Must stay last: with bold stored, setBold(true) toggles the button, and its slot sets
    // m_modified. Without the reset, an untouched dialog would count as changed.
    m_modified = false;
}

// One format covers the whole text: every change goes to all of it and to new typing.
void PLVTextEditor::mergeFormat(const QTextCharFormat& format)
{
    // A cursor of its own spans the text without moving the user's caret or selection. The second
    // merge covers typing that follows, which matters most in an empty document, where there are
    // no characters to carry the format.
    QTextCursor cursor(ui.textEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    ui.textEdit->mergeCurrentCharFormat(format);
}

// Does not touch m_color; callers set it. The palette is part of the result, because
// applyFinalFormat reads the final colour from it.
void PLVTextEditor::applyColor(const QColor& color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color, Qt::SolidPattern));
    mergeFormat(format);
    QPalette palette = ui.textEdit->palette();
    // All groups are set, including Disabled, since the sample text of the defaults mode is shown
    // in a disabled edit.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setColor(QPalette::ColorGroup(group), QPalette::Text, color);
    ui.textEdit->setPalette(palette);
    ui.pbTextColor->setIcon(colorSwatch(color));
}

// Only moves the display. A size missing from the list, such as 13, makes findText return -1,
// which leaves no entry selected.
void PLVTextEditor::selectFontSize(int size)
{
    ui.cbxSize->setCurrentIndex(
        ui.cbxSize->findText(QString::number(size), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Inserts at the caret and replaces nothing, so it expects an empty edit. After a second call the
// content would differ from m_initialText and count as changed.
void PLVTextEditor::setText(const QString& text)
{
    ui.textEdit->insertPlainText(text);
    m_initialText = text;
}

// Changing a button's state runs its slot exactly as a click would.
void PLVTextEditor::setBold(bool bold)
{
    ui.pbTextBold->setChecked(bold);
    // Needed besides setChecked, which emits nothing when the button already has that state; the
    // format would then not be applied.
    applyFormat(weightFormat(bold));
}

void PLVTextEditor::setItalic(bool italic)
{
    ui.pbTextItalic->setChecked(italic);
    applyFormat(italicFormat(italic));
}

void PLVTextEditor::setUnderline(bool underline)
{
    ui.pbTextUnderline->setChecked(underline);
    applyFormat(underlineFormat(underline));
}

// A family missing from the list leaves no entry selected, but the format is applied all the same.
void PLVTextEditor::setFontFamily(const QString& family)
{
    ui.cbxFont->setCurrentIndex(
        ui.cbxFont->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive));
    applyFormat(familyFormat(family));
}

void PLVTextEditor::setFontSize(int size)
{
    selectFontSize(size);
    // With 0 or less the combo box loses its selection while the text keeps its previous size.
    if (size > 0)
        applyFormat(pointSizeFormat(size));
}

void PLVTextEditor::setTextColor(const QColor& color)
{
    if (!color.isValid())
        return;
    m_color = color;
    applyColor(color);
}

// Takes effect in applyFinalFormat on OK; until then the text is shown unscaled.
void PLVTextEditor::setScaleFactor(double factor)
{
    m_scaleFactor = factor;
}

// The edit's own font follows the format, so that new typing and mode 4's stored look agree
// with the text.
void PLVTextEditor::applyFormat(const QTextCharFormat& format)
{
    mergeFormat(format);
    // Copies just the properties the format carries, so that a weight change, for example, does
    // not reset the size.
    QFont font = ui.textEdit->font();
    if (format.hasProperty(QTextFormat::FontFamily))
        font.setFamily(format.fontFamily());
    if (format.hasProperty(QTextFormat::FontPointSize))
        font.setPointSizeF(format.fontPointSize());
    if (format.hasProperty(QTextFormat::FontWeight))
        font.setWeight(format.fontWeight());
    if (format.hasProperty(QTextFormat::FontItalic))
        font.setItalic(format.fontItalic());
    // setFontUnderline stores its value as an underline style, hence the check for that property.
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        font.setUnderline(format.fontUnderline());
    ui.textEdit->setFont(font);
}

// Reached by a click and by setChecked from setBold, so both mark the dialog as modified and emit
// the signal.
void PLVTextEditor::slotTextBold(bool checked)
{
    applyFormat(weightFormat(checked));
    m_modified = true;
    emit textBold(checked);
}

void PLVTextEditor::slotTextItalic(bool checked)
{
    applyFormat(italicFormat(checked));
    m_modified = true;
    emit textItalic(checked);
}

void PLVTextEditor::slotTextUnderline(bool checked)
{
    applyFormat(underlineFormat(checked));
    m_modified = true;
    emit textUnderline(checked);
}

void PLVTextEditor::slotTextFontFamily(const QString& font)
{
    applyFormat(familyFormat(font));
    m_modified = true;
    emit fontFamilyChanged(font);
}

// A text that is not a positive number changes nothing.
void PLVTextEditor::slotTextSize(const QString& textSize)
{
    const double size = textSize.toDouble();
    if (size <= 0)
        return;
    applyFormat(pointSizeFormat(size));
    m_modified = true;
    emit fontSizeChanged(textSize.toInt());
}

void PLVTextEditor::slotTextChanged()
{
    // Qt reports formatting as a content change too, so receivers also hear of changes made by
    // mergeFormat.
    emit textDocumentChanged(ui.textEdit->document());
}

void PLVTextEditor::on_pbTextColor_clicked()
{
    const QColor color = QColorDialog::getColor(m_color, this, tr("Textfarbe wählen"));
    if (!color.isValid())
        return;
    applyColor(color);
    // Has to precede the signal, which hands out a pointer to this member. The pointer is valid
    // only as long as the dialog exists.
    m_color = color;
    emit colorChanged(&m_color);
    m_modified = true;
}

// Scales the point size and fixes the colour of the whole text, so that the caller receives the
// finished document. Returns false when the user keeps the dialog open; the text is then as it
// was before, so that a later OK scales it once only.
bool PLVTextEditor::applyFinalFormat()
{
    QTextCursor cursor(ui.textEdit->document());
    cursor.select(QTextCursor::Document);
    const QTextCharFormat previousText = cursor.charFormat();
    // Kept apart from the text's format because mergeFormat changes the typing format as well.
    const QTextCharFormat previousTyping = ui.textEdit->currentCharFormat();
    // A text without a size of its own shows the edit's size; scaling 0 would give 3 points.
    const double size = previousText.hasProperty(QTextFormat::FontPointSize)
                            ? previousText.fontPointSize()
                            : ui.textEdit->font().pointSizeF();

    QTextCharFormat format;
    // The minimum applies before scaling: with a factor of 2, a size of 2 is raised to 3 and gives
    // 6 points, while 10 gives 20.
    format.setFontPointSize(qMax(size, MinimumPointSize) * m_scaleFactor);
    format.setForeground(QBrush(ui.textEdit->palette().color(QPalette::Text), Qt::SolidPattern));
    mergeFormat(format);

    // Only an edited text left blank needs the question; spaces and line breaks alone count as
    // blank.
    if (m_mode != EditTextMode || !ui.textEdit->toPlainText().trimmed().isEmpty())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Text"),
        tr("Sie haben den kompletten Text gelöscht.\nDas Textelement im Plan wird dann "
           "ebenfalls gelöscht.\nWenn Sie den Planeditor verlassen und für diesen Mangel "
           "erneut aufrufen, wird automatisch ein neues Textelement mit der "
           "Mangelbeschreibung erzeugt.\n\nWollen Sie das Textelement im Plan wirklich "
           "löschen?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        return true;
    cursor.select(QTextCursor::Document);
    // Replaces the format instead of merging, since a merge could not remove a size or colour that
    // the text did not have before.
    cursor.setCharFormat(previousText);
    ui.textEdit->setCurrentCharFormat(previousTyping);
    return false;
}

void PLVTextEditor::on_pbOk_clicked()
{
    if (m_mode == MarkerTextDefaultsMode) {
        MarkerTextDefaults defaults;
        // applyFormat keeps the edit's font in step with every change, so the chosen family and
        // size can be read from it.
        defaults.fontFamily = ui.textEdit->font().family();
        defaults.fontSize = ui.textEdit->font().pointSize();
        defaults.color = m_color.isValid() ? m_color : QColor(Qt::black);
        defaults.properties = (ui.pbTextBold->isChecked() ? PropertyBold : 0)
                              | (ui.pbTextItalic->isChecked() ? PropertyItalic : 0)
                              | (ui.pbTextUnderline->isChecked() ? PropertyUnderline : 0);
        setMarkerTextDefaults(defaults);
    } else if (!applyFinalFormat()) {
        return;
    }

    // An empty text counts as cancelled, except in the edit mode, where the user has just
    // confirmed the deletion and the caller must learn of it.
    if (m_mode != EditTextMode && ui.textEdit->document()->isEmpty()) {
        reject();
        return;
    }
    // OK without any change reports a rejection, as if cancelled.
    if (!m_modified && ui.textEdit->toPlainText() == m_initialText)
        reject();
    else
        accept();
}

void PLVTextEditor::on_pbCancel_clicked()
{
    const bool changed = m_modified || ui.textEdit->toPlainText() != m_initialText;
    // Entering a text and creating a symbol are dropped without a question.
    if (changed && (m_mode == EditTextMode || m_mode == MarkerTextDefaultsMode)) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Änderungen verwerfen"),
            tr("Möchten Sie die Änderungen tatsächlich verwerfen?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    reject();
}

// Changes only what the dialog shows; the settings are written on OK.
void PLVTextEditor::on_pbRestoreDefaults_clicked()
{
    if (m_mode != MarkerTextDefaultsMode)
        return;
    setFontFamily(QString::fromLatin1(DefaultFontFamily));
    setFontSize(DefaultFontSize);
    setTextColor(Qt::black);
    setBold(false);
    setItalic(false);
    setUnderline(false);
    // Set explicitly, because the setters mark a change only when a button toggles. Going back
    // from another font alone would otherwise be reported as a rejection.
    m_modified = true;
}

// Closing the window ends in a rejection directly, without the question on_pbCancel_clicked asks.
void PLVTextEditor::closeEvent(QCloseEvent* event)
{
    reject();
    event->accept();
}
