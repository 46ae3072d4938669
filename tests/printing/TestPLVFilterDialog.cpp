/*
 * Drives PLVFilterDialog with mouse clicks and focus changes on a fresh project and checks what
 * the user would see. Most tests build a dialog with shownDialog(), press its controls through
 * click() and then read the form, the shared list model or the selected values.
 * PLVMessageBoxAnswerer counts and answers message boxes, so it has to exist before the action
 * that may raise one. storedRows() tells whether an action saved the dialog's settings to the
 * filter_state table. The dialogs are local to the tests and are gone before cleanup() takes down
 * the project they work on.
 */
#include "PLVFilterDialog.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPrintingFixture.h"
#include "PLVProject.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTooltips.h"

#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

// The filter and print dialog driven as the user drives it: the two-click unticking with its
// notice, the shared selection list, reset, the output buttons and the main window's command.
class TestPLVFilterDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void constructorRestoresWithoutListOrNotice();
    void secondClickUnticksAndTheNoticeComesOncePerRun();
    void tickedItemsSurviveSwitchingCriteria();
    void defectsWithoutCompanyShowsTheCompanyList();
    void focusOnAWatchedWidgetEmptiesTheList();
    void listButtonsTickUntickAndInvert();
    void resetUnticksCriteriaButKeepsSortAndOutput();
    void listsOfferTheDefectsValues();
    void outputButtons_data();
    void outputButtons();
    void dateOrderWarningComesOnce();
    void helpTextsFollowTheSwitch();
    void mainWindowCommandOpensTheCompactDialog();

private:
    std::unique_ptr<PLVFilterDialog> shownDialog();
    void click(QAbstractButton* button);
    int storedRows();

    PLVPrintingFixture m_fixture;
};

void TestPLVFilterDialog::init()
{
    m_fixture.setUp();
    // The notice switches this setting off once it has been shown, and the value lives outside the
    // project. Setting it before each test keeps the result independent of the order of the tests.
    QSettings().setValue(QStringLiteral("Messages/showFilterUncheckMsgOnce"), true);
    m_fixture.addCompany(QStringLiteral("Falkmer & Söhne"), QStringLiteral("Architekt"), 101);
    // A company without a name, to check that the list falls back on its type.
    m_fixture.addCompany(QStringLiteral(""), QStringLiteral("Statik"), 102);
    m_fixture.addCompany(QStringLiteral("Unbenutzt"), QString(), 103);
    m_fixture.addDefect({{"number", "0001"}, {"company_id", 101}, {"type", "Mangel"},
                         {"roomname", "Bad"}, {"creation_date", QDate(2026, 1, 2)}});
    m_fixture.addDefect({{"number", "0002"}, {"company_id", 102}, {"type", "mangel"},
                         {"roomname", QString::fromUtf8("Küche")},
                         {"creation_date", QDate(2026, 1, 3)}});
    // Its empty type and missing company and room must not add entries to the selection lists.
    m_fixture.addDefect({{"number", "0003"}, {"type", ""}, {"creation_date", QDate(2026, 1, 4)}});
    m_fixture.reload();
}

void TestPLVFilterDialog::cleanup()
{
    // Restored here and not in the test that changes it, because a failed check leaves the test
    // function early while cleanup() still runs.
    g_tooltipsActive = true;
    m_fixture.tearDown();
}

// Rows meant to be restored must be in filter_state before this call, since the constructor reads
// them. Waiting for exposure matters because focus and mouse events need a window that is really
// shown. The main window is the dialog's parent, but the unique_ptr deletes the dialog first,
// which also detaches it from the parent.
std::unique_ptr<PLVFilterDialog> TestPLVFilterDialog::shownDialog()
{
    auto dialog = std::make_unique<PLVFilterDialog>(
        m_fixture.project(), PLVFilterDialog::DefectListShort, m_fixture.window());
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("dialog not exposed");
    return dialog;
}

void TestPLVFilterDialog::click(QAbstractButton* button)
{
    // Aims near the left edge, where a check box has its indicator. The default position is the
    // middle of the widget, which can lie beyond the label of a wide check box and then has no
    // effect.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, button->height() / 2));
}

// Gives -1 when the query returns no row, so a failed query is not mistaken for an empty table.
int TestPLVFilterDialog::storedRows()
{
    QSqlQuery query(PLVProject::database());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM filter_state"));
    return query.next() ? query.value(0).toInt() : -1;
}

void TestPLVFilterDialog::constructorRestoresWithoutListOrNotice()
{
    QVERIFY(m_fixture.exec(QStringLiteral("INSERT INTO filter_state (key, value) VALUES "
                                          "('TypeFilter', 'checked'), ('TypeList', 'Mangel')")));
    PLVMessageBoxAnswerer boxes;
    auto dialog = shownDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Mängelliste kompakt"));
    QVERIFY(dialog->form().cbType->isChecked());
    QCOMPARE(dialog->selectedTypes(), QStringList({"Mangel"}));
    // The restored tick and its ticked item are in place, yet the shared list stays empty and
    // disabled until the user turns to a criterion.
    QCOMPARE(dialog->currentListModel()->rowCount(), 0);
    QVERIFY(!dialog->form().lvSelectionList->isEnabled());
    QVERIFY(!dialog->form().pbSelectionListCheckAll->isEnabled());
    // Leaves time for a notice that is raised later from the event loop, which an immediate count
    // would miss.
    QTest::qWait(60);
    QCOMPARE(boxes.count(), 0);
}

void TestPLVFilterDialog::secondClickUnticksAndTheNoticeComesOncePerRun()
{
    QVERIFY(m_fixture.exec(QStringLiteral("INSERT INTO filter_state (key, value) VALUES "
                                          "('TypeFilter', 'checked')")));
    PLVMessageBoxAnswerer boxes;
    {
        auto dialog = shownDialog();
        QCheckBox* type = dialog->form().cbType;
        // The box is already ticked but its list is not showing, so this click brings up the list
        // and the notice and leaves the tick. The next click finds the list showing and removes
        // the tick.
        click(type);
        QVERIFY(type->isChecked());
        QCOMPARE(dialog->currentListModel()->rowCount(), 2);
        QVERIFY(dialog->form().lvSelectionList->isEnabled());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("Datenauswahl zur Mängelliste"));
        click(type);
        QVERIFY(!type->isChecked());
        QVERIFY(!dialog->form().lvSelectionList->isEnabled());
        QCOMPARE(boxes.count(), 1);
    }
    // Another dialog in the same run: the list comes at once, no notice.
    auto dialog = shownDialog();
    dialog->form().cbRoomname->setChecked(true);
    click(dialog->form().cbType); // unticked: ticks at once
    QVERIFY(dialog->form().cbType->isChecked());
    // Room is ticked while the type list is showing, so this click switches back to the room list
    // instead of unticking. The notice count must stay at 1.
    click(dialog->form().cbRoomname);
    QVERIFY(dialog->form().cbRoomname->isChecked());
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!QSettings().value(QStringLiteral("Messages/showFilterUncheckMsgOnce")).toBool());
}

void TestPLVFilterDialog::tickedItemsSurviveSwitchingCriteria()
{
    auto dialog = shownDialog();
    click(dialog->form().cbRoomname);
    QVERIFY(dialog->form().lvSelectionList->isEnabled());
    click(dialog->form().pbSelectionListCheckAll);
    // The room list is the one showing, so a single click is enough to untick.
    click(dialog->form().cbRoomname);
    QVERIFY(!dialog->form().cbRoomname->isChecked());
    click(dialog->form().cbType);
    // Ticking the criterion again brings its list back with both rooms still ticked, although the
    // type list used the same view in between.
    click(dialog->form().cbRoomname);
    QVERIFY(dialog->form().cbRoomname->isChecked());
    QVERIFY(dialog->form().lvSelectionList->isEnabled());
    QCOMPARE(dialog->selectedRoomnames(), QStringList({"Bad", QString::fromUtf8("Küche")}));
}

void TestPLVFilterDialog::defectsWithoutCompanyShowsTheCompanyList()
{
    auto dialog = shownDialog();
    const auto& ui = dialog->form();
    QVERIFY(!ui.cbDefectsWithoutCompany->isEnabled());
    click(ui.cbCompany);
    QVERIFY(ui.cbDefectsWithoutCompany->isEnabled());
    click(ui.cbType);
    QCOMPARE(dialog->currentListModel()->rowCount(), 2);
    click(ui.cbDefectsWithoutCompany);
    QVERIFY(ui.cbDefectsWithoutCompany->isChecked());
    QCOMPARE(dialog->currentListModel()->rowCount(), 2);
    // The type list and the company list both have two rows here, so the row count cannot tell
    // them apart. The company id in the second item can.
    QCOMPARE(dialog->currentListModel()->item(1)->data(Qt::UserRole).toInt(), 101);
    QVERIFY(ui.lvSelectionList->isEnabled());
}

void TestPLVFilterDialog::focusOnAWatchedWidgetEmptiesTheList()
{
    auto dialog = shownDialog();
    click(dialog->form().cbType);
    QCOMPARE(dialog->currentListModel()->rowCount(), 2);
    // Focus on another criterion leaves the list alone as long as it is not clicked, while focus
    // on a sort button empties and disables it.
    dialog->form().cbStatus->setFocus();
    QCOMPARE(dialog->currentListModel()->rowCount(), 2);
    dialog->form().rbSortByNumber->setFocus();
    QCOMPARE(dialog->currentListModel()->rowCount(), 0);
    QVERIFY(!dialog->form().lvSelectionList->isEnabled());
}

void TestPLVFilterDialog::listButtonsTickUntickAndInvert()
{
    auto dialog = shownDialog();
    click(dialog->form().cbType);
    // Ticks Mangel directly in the model; inverting must then leave just the second item, mangel.
    dialog->currentListModel()->item(0)->setCheckState(Qt::Checked);
    click(dialog->form().pbSelectionListReverseSeletion);
    QCOMPARE(dialog->selectedTypes(), QStringList({"mangel"}));
    click(dialog->form().pbSelectionListCheckAll);
    QCOMPARE(dialog->selectedTypes(), QStringList({"Mangel", "mangel"}));
    click(dialog->form().pbSelectionListUncheckAll);
    QVERIFY(dialog->selectedTypes().isEmpty());
}

void TestPLVFilterDialog::resetUnticksCriteriaButKeepsSortAndOutput()
{
    auto dialog = shownDialog();
    const auto& ui = dialog->form();
    click(ui.cbType);
    click(ui.pbSelectionListCheckAll);
    // Each control is moved away from its default first, so that the checks after the reset cannot
    // pass by accident.
    ui.cbCreationDate->setChecked(true);
    ui.deCreationDateFrom->setDate(QDate(2026, 1, 1));
    ui.cbReduction->setChecked(true);
    ui.rbWithoutReduction->setChecked(true);
    ui.rbSortByNumber->setChecked(true);
    ui.cbPrintPhotosInList->setChecked(true);
    PLVMessageBoxAnswerer boxes;
    // The answer is queued before the click because the question is modal and the click does not
    // return until it is closed.
    boxes.enqueueButtonText(QStringLiteral("Fortfahren"));
    click(ui.pbResetFilters);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!ui.cbType->isChecked());
    QVERIFY(!ui.cbCreationDate->isChecked());
    QVERIFY(!ui.cbReduction->isChecked());
    // The reduction choice returns to its default and is disabled along with its unticked
    // criterion.
    QVERIFY(ui.rbWithReduction->isChecked());
    QVERIFY(!ui.rbWithReduction->isEnabled());
    QVERIFY(dialog->selectedTypes().isEmpty());
    QCOMPARE(ui.deCreationDateFrom->date(), QDate::currentDate());
    QVERIFY(!ui.deCreationDateFrom->isEnabled());
    // Sort and output choices are not filters and must survive the reset.
    QVERIFY(ui.rbSortByNumber->isChecked());
    QVERIFY(ui.cbPrintPhotosInList->isChecked());
    QCOMPARE(dialog->currentListModel()->rowCount(), 0);
    // The reset changes the dialog without saving it.
    QCOMPARE(storedRows(), 0);
}

void TestPLVFilterDialog::listsOfferTheDefectsValues()
{
    auto dialog = shownDialog();
    click(dialog->form().cbCompany);
    QStringList companies;
    for (int row = 0; row < dialog->currentListModel()->rowCount(); ++row)
        companies << dialog->currentListModel()->item(row)->text();
    // By company name; the unused company is not offered; a company without name by its type.
    QCOMPARE(companies, QStringList({"Statik", QString::fromUtf8("Falkmer & Söhne (Architekt)")}));
    // Mangel and mangel remain two entries, and the empty type of the third defect is not offered.
    click(dialog->form().cbType);
    QCOMPARE(dialog->currentListModel()->rowCount(), 2);
}

void TestPLVFilterDialog::outputButtons_data()
{
    // Columns: the object name of the button, whether a criterion is ticked without values,
    // whether the dialog is still open afterwards, and whether a PDF file appears.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("missingSelection");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("pdfWritten");
    QTest::newRow("PDF") << "pbPDF" << false << false << true;
    // Print and preview both refuse the incomplete selection, but print closes the dialog and
    // preview leaves it open for a correction.
    QTest::newRow("print without selection closes") << "pbPrint" << true << false << false;
    QTest::newRow("preview without selection stays") << "pbPrintPreview" << true << true
                                                      << false;
    // Saving accepts an incomplete selection without a warning, so unfinished settings can be
    // kept.
    QTest::newRow("save and close") << "pbSave" << true << false << false;
    QTest::newRow("cancel") << "pbCancel" << false << false << false;
}

void TestPLVFilterDialog::outputButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, missingSelection);
    QFETCH(bool, staysOpen);
    QFETCH(bool, pdfWritten);
    auto dialog = shownDialog();
    if (missingSelection)
        click(dialog->form().cbStatus);
    const QString pdf = m_fixture.path(QStringLiteral("liste.pdf"));
    // The file dialog opens inside the click, so its answer has to be arranged beforehand.
    if (pdfWritten)
        PLVPrintingFixture::answerFileDialog(pdf);
    PLVMessageBoxAnswerer boxes;
    click(dialog->findChild<QPushButton*>(button));
    QTest::qWait(50);
    QCOMPARE(dialog->isVisible(), staysOpen);
    QCOMPARE(QFileInfo::exists(pdf), pdfWritten);
    // The finished PDF is handed to the desktop once, and the fixture catches that URL instead of
    // starting a viewer.
    QCOMPARE(m_fixture.urls.urls.size(), pdfWritten ? 1 : 0);
    const bool warned = missingSelection && button != QLatin1String("pbSave");
    QCOMPARE(boxes.count(), warned ? 1 : 0);
    // Stored by a successful output and by "Speichern und beenden" only.
    const bool stores = pdfWritten || button == QLatin1String("pbSave");
    QCOMPARE(storedRows() > 0, stores);
}

void TestPLVFilterDialog::dateOrderWarningComesOnce()
{
    auto dialog = shownDialog();
    const auto& ui = dialog->form();
    ui.cbCreationDate->setChecked(true);
    PLVMessageBoxAnswerer boxes;
    // The from-date is still filled, so emptying the to-date makes the order wrong. Setting the
    // text is not an edit by the user, so the test emits editingFinished itself.
    ui.deCreationDateTo->setText(QString());
    emit ui.deCreationDateTo->editingFinished();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.boxes().first().text.contains(QStringLiteral("Von-Datum")));
    // Leaving the field again without a change must not repeat the warning.
    emit ui.deCreationDateTo->editingFinished();
    QCOMPARE(boxes.count(), 1);
    // Printing still refuses the range.
    QCOMPARE(dialog->filterDefectRecords(2), -1);
    // The refusal to print brings its own message, even though the field has already warned.
    QCOMPARE(boxes.count(), 2);
}

void TestPLVFilterDialog::helpTextsFollowTheSwitch()
{
    {
        auto dialog = shownDialog();
        QCOMPARE(dialog->form().cbCreationDate->toolTip(), PLVTooltips::instance()->text(167));
        QCOMPARE(dialog->form().pbCancel->toolTip(), PLVTooltips::instance()->text(200));
    }
    // Set before the second dialog is built, while the first is already gone, so the dialog is
    // constructed with help texts off.
    g_tooltipsActive = false;
    auto dialog = shownDialog();
    for (QWidget* widget : dialog->findChildren<QWidget*>())
        QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
}

void TestPLVFilterDialog::mainWindowCommandOpensTheCompactDialog()
{
    QAction* action = m_fixture.window()->form().actionPrintDefectListShort;
    QVERIFY(action->isEnabled());
    QString title;
    // The handler is set up before trigger(), which blocks until the modal dialog closes. The
    // handler rejects the dialog, and the title it copied out is compared after that.
    plvWhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<PLVFilterDialog*>(modal);
        // A failed QVERIFY leaves just this lambda; the title then stays empty and the comparison
        // at the end fails too.
        QVERIFY(dialog);
        title = dialog->windowTitle();
        dialog->reject();
    });
    action->trigger();
    QCOMPARE(title, QStringLiteral("Mängelliste kompakt"));
}

PLV_REGISTER_TEST(TestPLVFilterDialog)
#include "TestPLVFilterDialog.moc"
