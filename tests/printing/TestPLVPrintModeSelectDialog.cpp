/*
 * Drives the dialogs through their real modal event loops. Because exec() and trigger() block
 * until the window closes, each test first arms a callback for the modal window it expects or
 * queues a button click with a zero timer, then starts the loop and checks afterwards what the
 * callback recorded. The fixture supplies the project and main window, set up anew for every test
 * function and data row. Tests that depend on a saved selection store it in the project before
 * they build the dialog.
 */
#include "PLVFilterDialog.h"
#include "PLVFilterState.h"
#include "PLVGlobals.h"
#include "PLVPrintModeSelectDialog.h"
#include "PLVPrintingFixture.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTooltips.h"

#include <QLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The print-mode dialog of the print-preview command: its buttons, the preview of the saved
// selection without the filter dialog, the filter dialog after an unusable saved selection,
// and the main window's two commands.
class TestPLVPrintModeSelectDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void buttonsAndHelpTexts();
    void listButtonPreviewsTheSavedSelection_data();
    void listButtonPreviewsTheSavedSelection();
    void unusableSavedSelectionOpensTheFilterDialog();
    void cancelClosesWithoutPrinting();
    void mainWindowCommands_data();
    void mainWindowCommands();

private:
    PLVPrintingFixture m_fixture;
};

namespace {
// Runs action on the next modal window that is neither the print-mode dialog itself nor a
// message box (those are left to the message box answerer).
void whenShown(std::function<void(QWidget*)> action)
{
    // The lambda holds its own copy of action, so it outlives this call. Whatever action captures
    // by reference must still exist when the window appears; the tests ensure this by running
    // exec() in the same function.
    plvWhenModalShown([action](QWidget* modal) {
        if (qobject_cast<PLVPrintModeSelectDialog*>(modal) || qobject_cast<QMessageBox*>(modal)) {
            // A skipped window has used up this wait, so it is armed again with the same action
            // for the next modal window.
            whenShown(action);
            return;
        }
        action(modal);
    });
}
}

void TestPLVPrintModeSelectDialog::init()
{
    m_fixture.setUp();
    m_fixture.addDefect({{"number", "0001"}, {"description", "Riss"},
                         {"creation_date", QDate(2024, 3, 15)}});
    m_fixture.addDefect({{"number", "0002"}, {"creation_date", QDate(2024, 3, 16)}});
    m_fixture.reload();
}

void TestPLVPrintModeSelectDialog::cleanup()
{
    // buttonsAndHelpTexts() switches this global off. Restoring it here also covers a check that
    // fails and returns early, so later tests still see tooltips.
    g_tooltipsActive = true;
    m_fixture.tearDown();
}

void TestPLVPrintModeSelectDialog::buttonsAndHelpTexts()
{
    PLVPrintModeSelectDialog dialog(m_fixture.project(), m_fixture.window());
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Druckformat wählen"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // Created cancel, compact, detailed; shown compact, detailed, cancel.
    const QList<QPushButton*> created = dialog.findChildren<QPushButton*>();
    // Must hold before the at(1) and at(2) accesses below; a failed QCOMPARE leaves the function.
    QCOMPARE(created.size(), 3);
    QStringList texts;
    for (QPushButton* button : created) {
        texts << button->text();
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        QVERIFY(!button->autoDefault());
    }
    QCOMPARE(texts, QStringList({"&Abbrechen", QString::fromUtf8("Mängelliste &kompakt"),
                                 QString::fromUtf8("Mängelliste &detailliert")}));
    QStringList shown;
    for (int i = 0; i < dialog.layout()->count(); ++i)
        shown << qobject_cast<QPushButton*>(dialog.layout()->itemAt(i)->widget())->objectName();
    QCOMPARE(shown, QStringList({"pbPrintModeShort", "pbPrintModeLong", "pbCancel"}));
    QCOMPARE(created.at(1)->toolTip(), PLVTooltips::instance()->text(245));
    QCOMPARE(created.at(2)->toolTip(), PLVTooltips::instance()->text(246));
    QVERIFY(dialog.minimumWidth() >= 180);
    g_tooltipsActive = false;
    // The dialog already carries its texts, so setTooltips() has to clear them when the flag is
    // off, not merely skip setting them.
    dialog.setTooltips();
    QVERIFY(created.at(1)->toolTip().isEmpty());
    QVERIFY(created.at(2)->toolTip().isEmpty());
}

void TestPLVPrintModeSelectDialog::listButtonPreviewsTheSavedSelection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("firstText");
    QTest::newRow("compact") << "pbPrintModeShort" << "Mangel 0001:";
    QTest::newRow("detailed") << "pbPrintModeLong" << "Beschreibung:";
}

void TestPLVPrintModeSelectDialog::listButtonPreviewsTheSavedSelection()
{
    QFETCH(QString, button);
    PLVFilterState::Snapshot snapshot;
    // A sort key and a direction with no filter switched on: a selection that can be previewed
    // without asking the user.
    snapshot.checkedKeys << PLVFilterState::SortByNumber << PLVFilterState::SortAsc;
    QVERIFY(PLVFilterState::store(m_fixture.project(), snapshot));
    PLVPrintModeSelectDialog dialog(m_fixture.project(), m_fixture.window());
    QStringList shown;
    // Stays -1 if no preview widget is found, which differs from a preview with zero pages.
    int pages = -1;
    whenShown([&](QWidget* modal) {
        shown << QString::fromLatin1(modal->metaObject()->className());
        if (auto* preview = modal->findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        // The preview is closed by a timer, as a user would close it.
        QTimer::singleShot(0, modal, &QWidget::close);
    });
    PLVMessageBoxAnswerer boxes;
    // Queued before exec() and delivered once its event loop runs; a click placed after exec()
    // would come too late.
    QTimer::singleShot(0, dialog.findChild<QPushButton*>(button), &QPushButton::click);
    const int result = dialog.exec();
    QCOMPARE(result, int(QDialog::Accepted));
    // A filter dialog opening instead would put its class name here, and no window at all would
    // leave the list empty.
    QCOMPARE(shown, QStringList{"QPrintPreviewDialog"});
    QCOMPARE(pages, 1);
    QCOMPARE(boxes.count(), 0);
}

void TestPLVPrintModeSelectDialog::unusableSavedSelectionOpensTheFilterDialog()
{
    // The company filter on without a company ticked.
    PLVFilterState::Snapshot snapshot;
    snapshot.checkedKeys << PLVFilterState::CompanyFilter << PLVFilterState::SortByNumber;
    QVERIFY(PLVFilterState::store(m_fixture.project(), snapshot));
    PLVPrintModeSelectDialog dialog(m_fixture.project(), m_fixture.window());
    PLVMessageBoxAnswerer boxes;
    QString title;
    bool modal = false;
    whenShown([&](QWidget* widget) {
        title = widget->windowTitle();
        modal = qobject_cast<PLVFilterDialog*>(widget) && widget->isModal();
        // Ends the filter dialog's own loop, so that the click handler can return and the outer
        // exec() can finish.
        static_cast<QDialog*>(widget)->reject();
    });
    QTimer::singleShot(0, dialog.findChild<QPushButton*>("pbPrintModeLong"),
                       &QPushButton::click);
    dialog.exec();
    // whenShown() passes over the warning, so it is counted here and title still comes from the
    // other window. The count also guards first() below.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Warning);
    QVERIFY(boxes.boxes().first().text.contains("Firma"));
    QCOMPARE(title, QString::fromUtf8("Mängelliste detailliert"));
    // False if no window came, if it was of another class, or if it was not modal.
    QVERIFY(modal);
}

void TestPLVPrintModeSelectDialog::cancelClosesWithoutPrinting()
{
    PLVPrintModeSelectDialog dialog(m_fixture.project(), m_fixture.window());
    QTimer::singleShot(0, dialog.findChild<QPushButton*>("pbCancel"), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestPLVPrintModeSelectDialog::mainWindowCommands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("title");
    QTest::newRow("detailed list") << "actionPrintDefectListLong" << "PLVFilterDialog"
                                   << QString::fromUtf8("Mängelliste detailliert");
    QTest::newRow("preview") << "actionPrintPreview" << "PLVPrintModeSelectDialog"
                             << QString::fromUtf8("Druckformat wählen");
}

void TestPLVPrintModeSelectDialog::mainWindowCommands()
{
    QFETCH(QString, action);
    QFETCH(QString, dialogClass);
    QFETCH(QString, title);
    auto* command = m_fixture.window()->findChild<QAction*>(action);
    QVERIFY(command);
    // Triggering a disabled action does nothing, so this check separates a disabled command from
    // one that opens the wrong window.
    QVERIFY(command->isEnabled());
    QString seenClass;
    QString seenTitle;
    // Not whenShown(): that would skip the print-mode dialog, which is the very window the
    // "preview" row expects.
    plvWhenModalShown([&](QWidget* modal) {
        seenClass = QString::fromLatin1(modal->metaObject()->className());
        seenTitle = modal->windowTitle();
        static_cast<QDialog*>(modal)->reject();
    });
    // Returns only after the callback has rejected the modal window, so both strings are filled by
    // then.
    command->trigger();
    QCOMPARE(seenClass, dialogClass);
    QCOMPARE(seenTitle, title);
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in this .cpp and
// not in a header.
PLV_REGISTER_TEST(TestPLVPrintModeSelectDialog)
#include "TestPLVPrintModeSelectDialog.moc"
