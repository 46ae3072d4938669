/*
 * Drives the text editor dialog through its child widgets, much as a user would, and checks what
 * it shows, signals, stores and returns as its result. Tests build the dialog with makeEditor(),
 * act by mouse, keyboard or setter, then read the document's format, a signal spy or the settings.
 * The stored marker text defaults outlive a dialog, so init() clears them before each run. An
 * answerer for message boxes, or a watcher for the colour chooser, has to be in place before the
 * click that opens the window.
 */
#include "PLVFonts.h"
#include "PLVGlobals.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTextEditor.h"
#include "PLVTooltips.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

// Qt Test runs the argument-free private slots as tests in the order of their declaration and
// picks out initTestCase(), init() and the _data slots by name. A _data slot fills the table for
// the slot of the same stem, which then runs once per row.
class TestPLVTextEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void windowTitleFollowsMode_data();
    void windowTitleFollowsMode();
    void defaultsModeWithoutSettingsShowsAndWritesTheDefaults();
    void defaultsModeWritesTheTextProperties_data();
    void defaultsModeWritesTheTextProperties();
    void defaultsModeLoadsStoredSettingsUnmodified();
    void defaultsModeCancelAsksAfterAChange();
    void restoreDefaultsIsWrittenOnlyByOk();
    void enterModeClosesWithoutAsking();
    void okScalesThePointSize_data();
    void okScalesThePointSize();
    void emptiedTextAsksBeforeDeleting();
    void answeringNoDoesNotScaleTwice();
    void formatSetterCountsAsAChange();
    void okWithoutChangeReportsRejection();
    void symbolModeListsOnlySymbolFonts();
    void sizeOutsideTheListIsStillApplied();
    void userChoicesAreSignalled();
    void colorButtonChangesTheColor();
    void helpTextsFollowTheSwitch_data();
    void helpTextsFollowTheSwitch();

private:
    // The dialog is owned here; the other pointers are borrowed from its widget tree and die with
    // it. An Editor must therefore outlive each use of its widgets, and the unique_ptr makes it
    // movable but not copyable.
    struct Editor
    {
        std::unique_ptr<PLVTextEditor> dialog;
        QPlainTextEdit* edit = nullptr;
        QFontComboBox* fonts = nullptr;
        QComboBox* sizes = nullptr;
        QPushButton* bold = nullptr;
        QPushButton* italic = nullptr;
        QPushButton* underline = nullptr;
        QPushButton* ok = nullptr;
        QPushButton* cancel = nullptr;
    };
    static Editor makeEditor(const QColor& color, int mode);
    static QTextCharFormat wholeTextFormat(QTextDocument* document);
};

void TestPLVTextEditor::initTestCase()
{
    // Runs once, before any dialog is built, so the fonts are registered by the time the tests
    // look up families by name.
    PLVFonts::registerApplicationFonts();
}

void TestPLVTextEditor::init()
{
    // Removing the group drops each key below it. Qt Test calls init() before every data row too,
    // so what one row wrote by OK cannot become the next row's starting values.
    QSettings().remove(QStringLiteral("MarkerText"));
}

// The object names and widget types must match those in the dialog, because findChild() returns
// null otherwise. The struct is returned by value and moves the dialog's ownership to the test.
TestPLVTextEditor::Editor TestPLVTextEditor::makeEditor(const QColor& color, int mode)
{
    Editor e;
    e.dialog.reset(new PLVTextEditor(color, mode));
    e.edit = e.dialog->findChild<QPlainTextEdit*>(QStringLiteral("textEdit"));
    e.fonts = e.dialog->findChild<QFontComboBox*>(QStringLiteral("cbxFont"));
    e.sizes = e.dialog->findChild<QComboBox*>(QStringLiteral("cbxSize"));
    e.bold = e.dialog->findChild<QPushButton*>(QStringLiteral("pbTextBold"));
    e.italic = e.dialog->findChild<QPushButton*>(QStringLiteral("pbTextItalic"));
    e.underline = e.dialog->findChild<QPushButton*>(QStringLiteral("pbTextUnderline"));
    e.ok = e.dialog->findChild<QPushButton*>(QStringLiteral("pbOk"));
    e.cancel = e.dialog->findChild<QPushButton*>(QStringLiteral("pbCancel"));
    // show() returns at once, unlike exec(), so the test can go on clicking in the same function.
    // It is also needed for the visibility checks: a child widget reports isVisible() only while
    // its window is shown.
    e.dialog->show();
    return e;
}

// Selecting the document puts the cursor's position at its end, and charFormat() reports the
// character before the position. The result is thus the last character's format, not a merge over
// the text: after typing, it is the format of what was typed last.
QTextCharFormat TestPLVTextEditor::wholeTextFormat(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    return cursor.charFormat();
}

void TestPLVTextEditor::windowTitleFollowsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("defaultsControls");
    QTest::newRow("enter") << 1 << "Text eingeben" << false;
    QTest::newRow("edit") << 2 << "Text bearbeiten" << false;
    QTest::newRow("symbol") << 3 << "Symbol erstellen" << false;
    QTest::newRow("marker text defaults") << 4 << "Standardeinstellungen Plantexte" << true;
    // Mode 7 matches none of the rows above and has to behave as a mode without the defaults
    // controls, with the text left editable.
    QTest::newRow("unknown mode keeps the form's title") << 7 << "Text bearbeiten" << false;
}

void TestPLVTextEditor::windowTitleFollowsMode()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(bool, defaultsControls);
    Editor e = makeEditor(Qt::black, mode);
    QCOMPARE(e.dialog->windowTitle(), title);
    QCOMPARE(e.dialog->findChild<QWidget*>(QStringLiteral("lblHelpText"))->isVisible(),
             defaultsControls);
    QCOMPARE(e.dialog->findChild<QWidget*>(QStringLiteral("pbRestoreDefaults"))->isVisible(),
             defaultsControls);
    // In the defaults mode the text is only a sample: it cannot be edited, and the format controls
    // alone change how it looks.
    QCOMPARE(e.edit->isEnabled(), !defaultsControls);
}

void TestPLVTextEditor::defaultsModeWithoutSettingsShowsAndWritesTheDefaults()
{
    Editor e = makeEditor(QColor(), PLVTextEditor::MarkerTextDefaultsMode);
    QCOMPARE(e.edit->toPlainText(), QStringLiteral("0001: Mangelbeschreibung"));
    QCOMPARE(e.edit->font().family(), QStringLiteral("Arial"));
    QCOMPARE(e.edit->font().pointSize(), 8);
    QCOMPARE(e.sizes->currentText(), QStringLiteral("8"));
    QVERIFY(!e.bold->isChecked() && !e.italic->isChecked() && !e.underline->isChecked());
    const QTextCharFormat format = wholeTextFormat(e.edit->document());
    QCOMPARE(format.foreground().color(), QColor(Qt::black));
    QCOMPARE(format.fontPointSize(), 8.0);

    // No box is expected. The answerer is there so that an unexpected one is counted and answered
    // instead of leaving the test waiting.
    PLVMessageBoxAnswerer answerer;
    QTest::mouseClick(e.ok, Qt::LeftButton);
    QCOMPARE(answerer.count(), 0);
    QSettings settings;
    // OK writes all four values although nothing was changed, unlike in the edit mode, where an
    // unchanged OK ends as a rejection.
    QCOMPARE(settings.value("MarkerText/StandardMarkerTextFontFamily").toString(),
             QStringLiteral("Arial"));
    QCOMPARE(settings.value("MarkerText/StandardMarkerTextFontSize").toInt(), 8);
    QCOMPARE(settings.value("MarkerText/StandardMarkerTextColor").toString(),
             QStringLiteral("#000000"));
    QCOMPARE(settings.value("MarkerText/StandardMarkerTextProperties").toInt(), 0);
    QVERIFY(!e.dialog->isVisible());
}

// The properties are a bit mask: italic alone is 2, bold with underline is 5, and all three are 5
// | 2 = 7.
void TestPLVTextEditor::defaultsModeWritesTheTextProperties_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("properties");
    QTest::newRow("bold and underline") << true << false << true << 5;
    QTest::newRow("italic") << false << true << false << 2;
    QTest::newRow("all three") << true << true << true << 7;
}

void TestPLVTextEditor::defaultsModeWritesTheTextProperties()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(int, properties);
    Editor e = makeEditor(QColor(), PLVTextEditor::MarkerTextDefaultsMode);
    // With the settings cleared by init() the three buttons start unchecked, so a single click
    // switches each on.
    if (bold)
        QTest::mouseClick(e.bold, Qt::LeftButton);
    if (italic)
        QTest::mouseClick(e.italic, Qt::LeftButton);
    if (underline)
        QTest::mouseClick(e.underline, Qt::LeftButton);
    // 75 and 50 are the bold and normal weights on QFont's scale from 0 to 99.
    QCOMPARE(wholeTextFormat(e.edit->document()).fontWeight(), bold ? 75 : 50);
    QCOMPARE(wholeTextFormat(e.edit->document()).fontUnderline(), underline);
    QTest::mouseClick(e.ok, Qt::LeftButton);
    QCOMPARE(e.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(QSettings().value("MarkerText/StandardMarkerTextProperties").toInt(), properties);
}

void TestPLVTextEditor::defaultsModeLoadsStoredSettingsUnmodified()
{
    // Stored through the static setter before the dialog exists, so that the values it shows can
    // only come from loading. Each differs from the defaults, and italic is left out to show that
    // the bits are read one by one.
    PLVTextEditor::MarkerTextDefaults stored;
    stored.fontFamily = QStringLiteral("Liberation Serif");
    stored.fontSize = 12;
    stored.color = QColor(QStringLiteral("#ff0000"));
    stored.properties = PLVTextEditor::PropertyBold | PLVTextEditor::PropertyUnderline;
    PLVTextEditor::setMarkerTextDefaults(stored);

    Editor e = makeEditor(QColor(), PLVTextEditor::MarkerTextDefaultsMode);
    QCOMPARE(e.fonts->currentText(), QStringLiteral("Liberation Serif"));
    QCOMPARE(e.sizes->currentText(), QStringLiteral("12"));
    QVERIFY(e.bold->isChecked() && !e.italic->isChecked() && e.underline->isChecked());
    const QTextCharFormat format = wholeTextFormat(e.edit->document());
    QCOMPARE(format.foreground().color(), QColor(Qt::red));
    QCOMPARE(format.fontFamily(), QStringLiteral("Liberation Serif"));
    QVERIFY(format.fontUnderline());

    // Loading is no change of the user's: Cancel closes without a question.
    PLVMessageBoxAnswerer answerer;
    QTest::mouseClick(e.cancel, Qt::LeftButton);
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
}

void TestPLVTextEditor::defaultsModeCancelAsksAfterAChange()
{
    Editor e = makeEditor(QColor(), PLVTextEditor::MarkerTextDefaultsMode);
    QTest::mouseClick(e.italic, Qt::LeftButton);

    PLVMessageBoxAnswerer answerer(QMessageBox::No);
    QTest::mouseClick(e.cancel, Qt::LeftButton);
    // The retry keeps events running until the box has been answered. On failure the macro leaves
    // the function, so boxes().at(0) below is reached only when there is an entry.
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Änderungen verwerfen"));
    QCOMPARE(answerer.boxes().at(0).text,
             QStringLiteral("Möchten Sie die Änderungen tatsächlich verwerfen?"));
    QVERIFY(e.dialog->isVisible());

    // Replaces the answer for the boxes that follow: the same Cancel click now discards the change
    // and closes the dialog.
    answerer.setDefaultAnswer(QMessageBox::Yes);
    QTest::mouseClick(e.cancel, Qt::LeftButton);
    QTRY_VERIFY(!e.dialog->isVisible());
    QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
    // init() removed the key, so its absence proves that the discarded change was never written.
    QVERIFY(!QSettings().contains("MarkerText/StandardMarkerTextProperties"));
}

void TestPLVTextEditor::restoreDefaultsIsWrittenOnlyByOk()
{
    // All four values differ from the defaults, so a value that was not restored would show up at
    // the end.
    PLVTextEditor::MarkerTextDefaults stored;
    stored.fontFamily = QStringLiteral("Liberation Mono");
    stored.fontSize = 20;
    stored.color = QColor(QStringLiteral("#0000ff"));
    stored.properties = 7;
    PLVTextEditor::setMarkerTextDefaults(stored);

    Editor e = makeEditor(QColor(), PLVTextEditor::MarkerTextDefaultsMode);
    QTest::mouseClick(e.dialog->findChild<QPushButton*>(QStringLiteral("pbRestoreDefaults")),
                      Qt::LeftButton);
    // Restoring has so far changed only the dialog: the controls are reset while the stored size
    // is still 20.
    QCOMPARE(PLVTextEditor::markerTextDefaults().fontSize, 20);
    QVERIFY(!e.bold->isChecked() && !e.italic->isChecked() && !e.underline->isChecked());

    QTest::mouseClick(e.ok, Qt::LeftButton);
    const PLVTextEditor::MarkerTextDefaults written = PLVTextEditor::markerTextDefaults();
    QCOMPARE(written.fontFamily, QStringLiteral("Arial"));
    QCOMPARE(written.fontSize, 8);
    QCOMPARE(written.color.name(), QStringLiteral("#000000"));
    QCOMPARE(written.properties, 0);
}

void TestPLVTextEditor::enterModeClosesWithoutAsking()
{
    // One answerer spans both dialogs, so its final count of 0 covers OK with an empty text as
    // well as Cancel after typing. The inner blocks destroy the first dialog before the second is
    // built.
    PLVMessageBoxAnswerer answerer;
    {
        Editor e = makeEditor(Qt::black, PLVTextEditor::EnterTextMode);
        QTest::mouseClick(e.ok, Qt::LeftButton);
        QVERIFY(!e.dialog->isVisible());
        QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
    }
    {
        Editor e = makeEditor(Qt::black, PLVTextEditor::EnterTextMode);
        QTest::keyClicks(e.edit, QStringLiteral("Riss"));
        QTest::mouseClick(e.cancel, Qt::LeftButton);
        QVERIFY(!e.dialog->isVisible());
        QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
    }
    QCOMPARE(answerer.count(), 0);
}

void TestPLVTextEditor::okScalesThePointSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("expected");
    // The expected size is the given one, raised to at least 3, times the factor: 7 * 2.0 = 14,
    // but 2 becomes 3 and gives 3 * 2.0 = 6.
    QTest::newRow("doubled") << 7 << 2.0 << 14.0;
    QTest::newRow("tiny size raised to 3 first") << 2 << 2.0 << 6.0;
    QTest::newRow("factor one keeps the size") << 8 << 1.0 << 8.0;
    // Size 0 stands for no size of its own: the 12 points the test gives the edit are scaled
    // instead, 12 * 1.5 = 18.
    QTest::newRow("no size of its own scales the edit's") << 0 << 1.5 << 18.0;
}

void TestPLVTextEditor::okScalesThePointSize()
{
    QFETCH(int, size);
    QFETCH(double, factor);
    QFETCH(double, expected);
    Editor e = makeEditor(Qt::blue, PLVTextEditor::EditTextMode);
    // A fixed size of 12 makes the row with size 0 independent of the platform's default font.
    QFont font = e.edit->font();
    font.setPointSize(12);
    e.edit->setFont(font);
    e.dialog->setText(QStringLiteral("Fuge offen"));
    e.dialog->setFontSize(size);
    e.dialog->setScaleFactor(factor);
    QSignalSpy documents(e.dialog.get(), &PLVTextEditor::textDocumentChanged);

    // The typed character is the change that lets OK accept; without one the result would be a
    // rejection. It also shows that setText() leaves the cursor at the end of the text.
    QTest::keyClicks(e.edit, QStringLiteral("!"));
    QTest::mouseClick(e.ok, Qt::LeftButton);
    QCOMPARE(e.dialog->result(), int(QDialog::Accepted));
    QVERIFY(!documents.isEmpty());
    // The last emission is the one that matters, since typing may already have signalled the
    // document before OK scaled it.
    auto* document = documents.last().at(0).value<QTextDocument*>();
    QCOMPARE(document->toPlainText(), QStringLiteral("Fuge offen!"));
    const QTextCharFormat format = wholeTextFormat(document);
    QCOMPARE(format.fontPointSize(), expected);
    QCOMPARE(format.foreground().color(), QColor(Qt::blue));
}

void TestPLVTextEditor::emptiedTextAsksBeforeDeleting()
{
    Editor e = makeEditor(Qt::black, PLVTextEditor::EditTextMode);
    e.dialog->setText(QStringLiteral("Riss"));
    e.edit->selectAll();
    QTest::keyClick(e.edit, Qt::Key_Delete);
    // Two spaces are left on purpose: a text of blanks alone has to count as deleted, and "No"
    // must leave them in place.
    QTest::keyClicks(e.edit, QStringLiteral("  "));

    PLVMessageBoxAnswerer answerer(QMessageBox::No);
    QTest::mouseClick(e.ok, Qt::LeftButton);
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Text"));
    QVERIFY(answerer.boxes().at(0).text.startsWith(
        QStringLiteral("Sie haben den kompletten Text gelöscht.\n")));
    QVERIFY(e.dialog->isVisible());
    QCOMPARE(e.edit->toPlainText(), QStringLiteral("  "));

    answerer.setDefaultAnswer(QMessageBox::Yes);
    QTest::mouseClick(e.ok, Qt::LeftButton);
    QTRY_VERIFY(!e.dialog->isVisible());
    // A confirmed deletion is reported as acceptance, so the caller has to expect a blank text
    // with an accepted result.
    QCOMPARE(e.dialog->result(), int(QDialog::Accepted));
}

// After "No" the text is as before OK, so the next OK scales it once, not twice.
void TestPLVTextEditor::answeringNoDoesNotScaleTwice()
{
    Editor e = makeEditor(Qt::black, PLVTextEditor::EditTextMode);
    e.dialog->setText(QStringLiteral("Riss"));
    e.dialog->setFontSize(10);
    e.dialog->setScaleFactor(2.0);
    e.edit->selectAll();
    QTest::keyClick(e.edit, Qt::Key_Delete);

    PLVMessageBoxAnswerer answerer(QMessageBox::No);
    // Both clicks are answered "No". If either scaling were kept, the size below would no longer
    // be 10: keeping both would make it 10 * 2 * 2 = 40.
    QTest::mouseClick(e.ok, Qt::LeftButton);
    QTest::mouseClick(e.ok, Qt::LeftButton);
    QTRY_COMPARE(answerer.count(), 2);
    QVERIFY(e.dialog->isVisible());

    // The text shows the edit's size where it carries none of its own.
    const auto shownSize = [&e]() {
        const QTextCharFormat format = wholeTextFormat(e.edit->document());
        // fontPointSize() gives 0 for a format without the property, so hasProperty() has to be
        // asked before the value can be trusted to be a size.
        return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                              : e.edit->font().pointSizeF();
    };
    QTest::keyClicks(e.edit, QStringLiteral("Loch"));
    QCOMPARE(shownSize(), 10.0);
    QTest::mouseClick(e.ok, Qt::LeftButton);
    QCOMPARE(e.dialog->result(), int(QDialog::Accepted));
    // The accepted dialog is hidden but still owned by e, so its document can be read: scaled
    // once, 10 * 2.0 = 20.
    QCOMPARE(shownSize(), 20.0);
}

void TestPLVTextEditor::formatSetterCountsAsAChange()
{
    Editor e = makeEditor(Qt::black, PLVTextEditor::EditTextMode);
    e.dialog->setText(QStringLiteral("Riss"));
    e.dialog->setBold(true);
    // The setter has to reach both the characters in the document and the edit's own font.
    QCOMPARE(wholeTextFormat(e.edit->document()).fontWeight(), 75);
    QCOMPARE(e.edit->font().weight(), 75);

    // No key or button was used before Cancel, so the question can only come from setBold(true).
    PLVMessageBoxAnswerer answerer(QMessageBox::No);
    QTest::mouseClick(e.cancel, Qt::LeftButton);
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Änderungen verwerfen"));
    QVERIFY(e.dialog->isVisible());
}

void TestPLVTextEditor::okWithoutChangeReportsRejection()
{
    Editor e = makeEditor(Qt::black, PLVTextEditor::EditTextMode);
    e.dialog->setText(QStringLiteral("Riss"));
    // The counterpart to the test above: setters that only set up the text, here bold off and size
    // 10, must not count as a change, so OK closes with a rejection.
    e.dialog->setBold(false);
    e.dialog->setFontSize(10);
    QTest::mouseClick(e.ok, Qt::LeftButton);
    QVERIFY(!e.dialog->isVisible());
    QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
}

void TestPLVTextEditor::symbolModeListsOnlySymbolFonts()
{
    Editor e = makeEditor(Qt::black, PLVTextEditor::CreateSymbolMode);
    QStringList families;
    for (int i = 0; i < e.fonts->count(); ++i)
        families << e.fonts->itemText(i);
    // These two checks give the loop below its meaning, as an empty list would pass it. On failure
    // the message lists the families found.
    QVERIFY2(families.contains(QStringLiteral("Wingdings")), qPrintable(families.join(", ")));
    QVERIFY(families.contains(QStringLiteral("Webdings")));
    for (const QString& family : families)
        QVERIFY(family.contains("Wingdings") || family.contains("Webdings"));

    e.dialog->setText(QStringLiteral("J"));
    e.dialog->setFontFamily(QStringLiteral("Wingdings"));
    QCOMPARE(e.fonts->currentText(), QStringLiteral("Wingdings"));
    QCOMPARE(wholeTextFormat(e.edit->document()).fontFamily(), QStringLiteral("Wingdings"));
}

void TestPLVTextEditor::sizeOutsideTheListIsStillApplied()
{
    Editor e = makeEditor(Qt::black, PLVTextEditor::EnterTextMode);
    e.dialog->setText(QStringLiteral("Riss"));
    e.dialog->setFontSize(13);
    // 13 is not among the sizes offered, so the box shows no selection, yet the document and the
    // edit's font take the size. An unknown family below is treated likewise: the format keeps its
    // name as given.
    QCOMPARE(e.sizes->currentIndex(), -1);
    QCOMPARE(wholeTextFormat(e.edit->document()).fontPointSize(), 13.0);
    QCOMPARE(e.edit->font().pointSize(), 13);

    e.dialog->setFontFamily(QStringLiteral("No Such Family"));
    QCOMPARE(e.fonts->currentIndex(), -1);
    QCOMPARE(wholeTextFormat(e.edit->document()).fontFamily(), QStringLiteral("No Such Family"));
}

void TestPLVTextEditor::userChoicesAreSignalled()
{
    Editor e = makeEditor(Qt::black, PLVTextEditor::EnterTextMode);
    QSignalSpy bold(e.dialog.get(), &PLVTextEditor::textBold);
    QSignalSpy family(e.dialog.get(), &PLVTextEditor::fontFamilyChanged);
    QSignalSpy size(e.dialog.get(), &PLVTextEditor::fontSizeChanged);
    QSignalSpy documents(e.dialog.get(), &PLVTextEditor::textDocumentChanged);

    QTest::mouseClick(e.bold, Qt::LeftButton);
    QCOMPARE(bold.count(), 1);
    QCOMPARE(bold.at(0).at(0).toBool(), true);

    const int serif = e.fonts->findText(QStringLiteral("Liberation Serif"));
    QVERIFY(serif >= 0);
    // Setting the index from code does not emit textActivated(), which Qt reserves for a user's
    // choice. The test therefore selects the entry and then emits the signal itself, as it does
    // for the size.
    e.fonts->setCurrentIndex(serif);
    emit e.fonts->textActivated(e.fonts->currentText());
    QCOMPARE(family.count(), 1);
    QCOMPARE(family.at(0).at(0).toString(), QStringLiteral("Liberation Serif"));

    e.sizes->setCurrentIndex(e.sizes->findText(QStringLiteral("24")));
    emit e.sizes->textActivated(QStringLiteral("24"));
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.at(0).at(0).toInt(), 24);

    // The document was empty while the choices were made, so the typed character shows whether
    // they carry over to new text.
    QTest::keyClicks(e.edit, QStringLiteral("A"));
    QVERIFY(!documents.isEmpty());
    const QTextCharFormat format = wholeTextFormat(e.edit->document());
    QCOMPARE(format.fontPointSize(), 24.0);
    QCOMPARE(format.fontFamily(), QStringLiteral("Liberation Serif"));
    QCOMPARE(format.fontWeight(), 75);
}

void TestPLVTextEditor::colorButtonChangesTheColor()
{
    Editor e = makeEditor(Qt::black, PLVTextEditor::EditTextMode);
    e.dialog->setText(QStringLiteral("Riss"));
    QColor received;
    // The signal passes a pointer, so the lambda copies the colour at once and nothing depends on
    // how long the pointer stays valid.
    connect(e.dialog.get(), &PLVTextEditor::colorChanged, this,
            [&received](QColor* color) { received = *color; });

    // Armed before the click, because the chooser is modal and the click returns only after it has
    // closed. That is also why the checks after the click need no retry. A failing check inside
    // the lambda is recorded but leaves only the lambda.
    plvWhenModalShown([](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        QVERIFY(chooser);
        QCOMPARE(chooser->currentColor(), QColor(Qt::black));
        chooser->setCurrentColor(QColor(QStringLiteral("#005d52")));
        chooser->accept();
    });
    QTest::mouseClick(e.dialog->findChild<QPushButton*>(QStringLiteral("pbTextColor")),
                      Qt::LeftButton);
    QCOMPARE(received, QColor(QStringLiteral("#005d52")));
    QCOMPARE(wholeTextFormat(e.edit->document()).foreground().color(), received);
    QCOMPARE(e.edit->palette().color(QPalette::Text), received);

    // The colour alone is a change: OK accepts.
    QTest::mouseClick(e.ok, Qt::LeftButton);
    QCOMPARE(e.dialog->result(), int(QDialog::Accepted));
}

void TestPLVTextEditor::helpTextsFollowTheSwitch_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("help texts on") << true;
    QTest::newRow("help texts off") << false;
}

void TestPLVTextEditor::helpTextsFollowTheSwitch()
{
    QFETCH(bool, active);
    const bool before = g_tooltipsActive;
    g_tooltipsActive = active;
    Editor e = makeEditor(QColor(), PLVTextEditor::MarkerTextDefaultsMode);
    // The switch is a global that other tests share. It matters here only while the dialog is
    // built, and it is restored before the first check because a failing QCOMPARE would leave the
    // function early.
    g_tooltipsActive = before;
    // The order is part of the check: entry i is paired with help text 133 + i, so cbxFont belongs
    // to 133, pbTextBold to 135 and pbCancel to 142. A name moved or inserted shifts those after
    // it.
    const QStringList names = {"cbxFont",         "cbxSize",     "pbTextBold", "pbTextItalic",
                               "pbTextUnderline", "pbTextColor", "textEdit",   "pbRestoreDefaults",
                               "pbOk",            "pbCancel"};
    for (int i = 0; i < names.size(); ++i) {
        const QString tip = e.dialog->findChild<QWidget*>(names.at(i))->toolTip();
        QCOMPARE(tip, active ? PLVTooltips::instance()->text(133 + i) : QString());
        // The comparison above would also pass if both texts were empty, so with the switch on the
        // tip must contain something.
        if (active)
            QVERIFY2(!tip.isEmpty(), qPrintable(names.at(i)));
    }
}

// Makes the class known to the test runner. The .moc include below is needed because the Q_OBJECT
// class is defined in a .cpp file rather than in a header.
PLV_REGISTER_TEST(TestPLVTextEditor)
#include "TestPLVTextEditor.moc"
