/*
 * Runs the defect editor on one defect of a new project and compares what ends up in the form, the
 * defect model, the database row and g_projectModified. init() builds the window, two companies
 * and the defect; a test then submits its own variation, opens the editor with openEditor() and
 * works it by keys and clicks. Edits reach the shared model m_defects before OK submits them,
 * while stored() reads the row by SQL, so a pending edit can be told from a stored one. Two flags
 * are watched: g_projectModified for the project and the column velbrin_data_modified as the mark
 * on the row.
 */
#include "PLVDefectEditor.h"
#include "PLVDefectSnapshot.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"
#include "PLVTextInputDialog.h"
#include "PLVTooltips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace {
// The fields of the form by column, for the columns a user types into.
const QMap<QString, QString> kTypedFields = {
    {"type", "leType"},
    {"user_id", "leUserId"},
    {"creation_date", "deCreationDate"},
    {"roomname", "leRoomName"},
    {"roombook_number", "leRoomBookNo"},
    {"correction_instruction", "leCorrectionInstruction"},
    {"priority", "lePriority"},
    {"correction_date", "deCorrectionDate"},
    {"deadline_1", "deDeadline1"},
    {"deadline_2", "deDeadline2"}};

// Types text as key presses; QTest::keyClicks takes ASCII only.
void typeText(QWidget* widget, const QString& text)
{
    // A character beyond ASCII, such as the ü in "Küche", goes out as a key event with Key_unknown
    // that carries the character as its text. A line or text edit inserts that text, so the key
    // code does not matter.
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
}

// Reads the protected receiver count of a signal through a pointer to QObject's own member
// (casting the object to a class it is not would be undefined).
class SignalReceivers : public QObject
{
public:
    static int count(QObject* object, const char* signal)
    {
        // The member is declared in QObject, so this pointer has the type of a QObject member and
        // can be called on any object, while naming it through the derived class satisfies the
        // protected access. The signal must be given with the SIGNAL() macro, whose prefix
        // receivers() expects.
        const auto receiversOf = &SignalReceivers::receivers;
        return (object->*receiversOf)(signal);
    }
};
}

// The defect editor on a created project: the fields it binds, what OK stores and marks, what
// Cancel undoes and keeps, the company and status entries and the photo count step.
class TestPLVDefectEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formShowsTheDefect_data();
    void formShowsTheDefect();
    void okStoresAndMarksAChange_data();
    void okStoresAndMarksAChange();
    void enterStoresTheFieldJustTyped_data();
    void enterStoresTheFieldJustTyped();
    void leavingAFieldTrimsIt_data();
    void leavingAFieldTrimsIt();
    void cancelUndoesEveryField_data();
    void cancelUndoesEveryField();
    void newCompanyAndStatusStayAfterCancel();
    void cancelledNewEntryKeepsThePrevious_data();
    void cancelledNewEntryKeepsThePrevious();
    void reductionFollowsTheStatus_data();
    void reductionFollowsTheStatus();
    void photoCountStepIsKeptByCancel_data();
    void photoCountStepIsKeptByCancel();
    void photoButtonRunsThePhotoListAndTakesItsCount();
    void failedSubmitKeepsTheDialogOpen_data();
    void failedSubmitKeepsTheDialogOpen();
    void failedNewEntryAddsNone_data();
    void failedNewEntryAddsNone();
    void helpTextsFollowTheSwitch_data();
    void helpTextsFollowTheSwitch();
    void geometryIsRestored_data();
    void geometryIsRestored();
    void storedAuthorTheValidatorRefusesNeverHoldsTheFocus_data();
    void storedAuthorTheValidatorRefusesNeverHoldsTheFocus();
    void tabRunsThroughTheFieldsTopToBottom_data();
    void tabRunsThroughTheFieldsTopToBottom();
    void everyBoxOrItsListShowsItsLongestEntry_data();
    void everyBoxOrItsListShowsItsLongestEntry();

private:
    std::unique_ptr<PLVDefectEditor> openEditor();
    template <class T> T* child(const char* name) const
    {
        // Finds by object name and by type, where a base class is enough: the date fields are
        // fetched as QLineEdit although they have a calendar button of their own. Null comes back
        // when nothing matches, and callers use the result unchecked.
        return m_editor->findChild<T*>(QLatin1String(name));
    }
    QPushButton* button(QDialogButtonBox::StandardButton which) const;
    void activate(const char* comboName, int id);
    QString stored(const QString& column) const;
    QString focusName() const;
    int addCompany(const QString& company, const QString& type);
    void exec(const QString& sql);

    // Declared before m_editor, so the editor, which works on this window's project, is destroyed
    // first. cleanup() keeps the same order.
    std::unique_ptr<PLVMainWindow> m_window;
    std::unique_ptr<PLVDefectEditor> m_editor;
    // Fetched from m_window, as is m_defects; init() sets both again for each new window.
    PLVProject* m_project = nullptr;
    PLVSqlTableModel* m_defects = nullptr;
    int m_defectId = -1;
    // The defect starts with company A; B is the one that tests switch to.
    int m_companyA = -1;
    int m_companyB = -1;
};

void TestPLVDefectEditor::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    m_window.reset(new PLVTestMainWindow);
    // Keeps the German notice on personal data away when a test enters a new company, so that no
    // message box gets in between.
    QSettings().setValue("Messages/DontShowDataProtectionMsg", true);
    m_project = m_window->project();
    m_defects = m_project->defectModel();

    m_companyA = addCompany("Alt Bau", "Maurer");
    m_companyB = addCompany("Neu Bau", "Maler");
    const int row = m_project->appendDefect();
    QVERIFY(row >= 0);
    m_defectId = m_defects->value(row, "id").toInt();
    // Tests compare against these values, so a change here has to be followed there. The blank at
    // the end of "Mangel " is needed by the rows that type the stored text back, status 6 allows a
    // reduction, and -1 means that the defect is on no plan.
    const QList<QPair<const char*, QVariant>> values = {
        {"description", "Riss im Putz"},   {"company_id", m_companyA},
        {"type", "Mangel "},               {"user_id", "EV"},
        {"creation_date", QDate(2026, 3, 1)}, {"roomname", "Flur"},
        {"roombook_number", "R12"},        {"image_cnt", 0},
        {"correction_instruction", "Neu verputzen"}, {"priority", "Normal"},
        {"correction_date", QDate(2026, 4, 1)}, {"deadline_1", QDate(2026, 4, 15)},
        {"deadline_2", QDate(2026, 5, 1)}, {"deadline_3", QDate(2026, 6, 1)},
        {"status_id", 6},                  {"plan_info_id", -1},
        {"plan_id", -1}};
    for (const auto& value : values)
        QVERIFY(m_defects->setValue(row, value.first, value.second));
    QVERIFY(m_defects->submitChanges(true));
    // Whatever the preparation did to the flag is dropped here: tests expect it to be false until
    // the editor changes something.
    g_projectModified = false;
}

void TestPLVDefectEditor::cleanup()
{
    // The editor goes before the window, since it works on the window's project and model.
    m_editor.reset();
    QToolTip::hideText();
    m_window.reset();
}

int TestPLVDefectEditor::addCompany(const QString& company, const QString& type)
{
    PLVSqlTableModel* companies = m_project->companyModel();
    const int row = m_project->appendCompany(type);
    companies->setValue(row, "company", company);
    // The new row carries its id already before the submit, so it is read here; the submit only
    // decides whether the id or -1 is returned.
    const int id = companies->value(row, "id").toInt();
    return companies->submitChanges(true) ? id : -1;
}

void TestPLVDefectEditor::exec(const QString& sql)
{
    QSqlQuery query(PLVProject::database());
    // On failure this leaves only the helper: the test is marked as failed but carries on after
    // the call.
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

std::unique_ptr<PLVDefectEditor> TestPLVDefectEditor::openEditor()
{
    const QModelIndex index = m_defects->cellIndexById(m_defectId, "description");
    auto editor = std::make_unique<PLVDefectEditor>(index, m_project, m_defects, nullptr,
                                                     m_defectId, m_window.get());
    editor->show();
    editor->activateWindow();
    // The focus and Tab tests need an active window. If the window system refuses it, the test
    // goes on with this warning, which then explains the focus failures that follow.
    if (!QTest::qWaitForWindowActive(editor.get()))
        qWarning("editor window not active");
    return editor;
}

QPushButton* TestPLVDefectEditor::button(QDialogButtonBox::StandardButton which) const
{
    return child<QDialogButtonBox>("buttonBox")->button(which);
}

void TestPLVDefectEditor::activate(const char* comboName, int id)
{
    auto* combo = child<QComboBox>(comboName);
    // A negative id picks entry 0, which is "Neu..." in the company and status boxes. For the plan
    // box that would not hold: with a plan assigned, its entry 0 takes the defect off the plan.
    const int index = id < 0 ? 0 : combo->findData(id);
    QVERIFY2(index >= 0, comboName);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand. For "Neu..." the emit returns only after the new entry's
    // dialog has closed; callers must queue the answer with plvWhenModalShown first.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QString TestPLVDefectEditor::stored(const QString& column) const
{
    QSqlQuery query(PLVProject::database());
    // A placeholder can stand for a value but not for a column name, so the column is put into the
    // text and only the id is bound.
    query.prepare(QStringLiteral("SELECT %1 FROM defect WHERE id = ?").arg(column));
    query.addBindValue(m_defectId);
    // A lost row gives a text of its own, as an empty string would pass for an empty column.
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    // NULL comes out as an empty string. The description is reduced to plain text, so that tests
    // can compare it with what was typed.
    const QString value = query.value(0).toString();
    return column == QLatin1String("description") ? PLVDefectSnapshot::plainText(value)
                                                  : value;
}

void TestPLVDefectEditor::formShowsTheDefect_data()
{
    QTest::addColumn<int>("imageCount");
    QTest::addColumn<bool>("withPlan");
    QTest::addColumn<QString>("photoText");

    QTest::newRow("no photos, no plan") << 0 << false << "Fotos hinzufügen";
    QTest::newRow("photos and a plan") << 3 << true << "Fotos bearbeiten";
}

void TestPLVDefectEditor::formShowsTheDefect()
{
    QFETCH(int, imageCount);
    QFETCH(bool, withPlan);
    QFETCH(QString, photoText);

    PLVSqlTableModel* plans = m_project->planInfoModel();
    int planInfoId = -1;
    // The id of the last plan is the one kept, so a defect on a plan is on "Dach" and its box
    // shows "Dach/B".
    for (const char* name : {"Erdgeschoss", "Dach"}) {
        const int row = m_project->appendPlanInfo(7, name, "B", QDate(2026, 1, 1));
        planInfoId = plans->value(row, "id").toInt();
    }
    QVERIFY(plans->submitChanges(true));
    m_defects->setValueById(m_defectId, "image_cnt", imageCount);
    m_defects->setValueById(m_defectId, "plan_info_id", withPlan ? planInfoId : -1);
    QVERIFY(m_defects->submitChanges(true));

    m_editor = openEditor();
    QCOMPARE(m_editor->objectName(), QStringLiteral("PLVDefectEditorClass"));
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("Mangel bearbeiten"));
    QVERIFY(!m_editor->windowIcon().isNull());
    QCOMPARE(child<QTextEdit>("teDescription")->toPlainText(), QStringLiteral("Riss im Putz"));
    // The form shows dates as day.month.year, while the database holds them as year-month-day:
    // 2026-04-01 reads 01.04.2026 here.
    QCOMPARE(child<QLineEdit>("deCorrectionDate")->text(), QStringLiteral("01.04.2026"));
    QCOMPARE(child<QLineEdit>("lePhotos")->text(), QString::number(imageCount));
    QCOMPARE(child<QLineEdit>("lePhotos")->actions().size(), 1);
    QCOMPARE(child<QCheckBox>("cbReduction")->isEnabled(), true);

    // The photo list and the plan dialogs are part of the program; the marker button needs a
    // plan.
    auto* photos = child<QPushButton>("pbPhotoEditor");
    QCOMPARE(photos->text(), photoText);
    QVERIFY(photos->isEnabled());
    QCOMPARE(child<QPushButton>("pbPlanDialog")->text(), QStringLiteral("Planverwaltung"));
    QVERIFY(child<QPushButton>("pbPlanDialog")->isEnabled());
    QCOMPARE(child<QPushButton>("pbPlanEditor")->isEnabled(), withPlan);

    auto* company = child<QComboBox>("cbxCompany");
    // Entry 0 creates a new company and entry 1, empty and without data, stands for none; the
    // stored companies follow.
    QCOMPARE(company->itemText(0), QStringLiteral("Neu..."));
    QVERIFY(company->itemText(1).isEmpty() && !company->itemData(1).isValid());
    QCOMPARE(company->currentData().toInt(), m_companyA);
    QCOMPARE(company->currentText(), QStringLiteral("Alt Bau (Maurer)"));
    auto* status = child<QComboBox>("cbxStatus");
    // Two leading entries and the eight default statuses.
    QCOMPARE(status->count(), 2 + 8);
    QCOMPARE(status->currentText(), QStringLiteral("Erledigt, teilweise beseitigt"));

    auto* plan = child<QComboBox>("cbxPlan");
    QVERIFY(plan->isEnabled());
    QStringList entries;
    for (int i = 0; i < plan->count(); ++i)
        entries << plan->itemText(i);
    // Only a defect on a plan can be taken off it, so that entry appears with a plan alone. It
    // stands first and moves "Neu..." from index 0 to 1.
    QStringList expected = {"Neu...", "", "Erdgeschoss/B", "Dach/B"};
    if (withPlan)
        expected.prepend("Planzuordnung aufheben");
    QCOMPARE(entries, expected);
    QCOMPARE(plan->currentText(), withPlan ? QStringLiteral("Dach/B") : QString());

    // Suggestion lists under the names the list editor uses.
    QCOMPARE(child<PLVCompleterLineEdit>("leRoomName")->completer()->fieldName(),
             QStringLiteral("Raum"));
    QCOMPARE(child<PLVCompleterLineEdit>("leRoomName")->completer()->tableName(),
             QStringLiteral("Mängel"));
    QCOMPARE(child<PLVSpellCheckerCompleterTextEdit>("teDescription")->completer()->fieldName(),
             QStringLiteral("Beschreibung"));
    // The description follows the spell-checking switch through one connection only.
    m_editor.reset();
    // Counted while no editor exists. An old editor still alive would be part of this number, and
    // its destruction in the assignment below would cancel out the connection that the new one
    // adds.
    const int before = SignalReceivers::count(
        m_window.get(), SIGNAL(rehighlightAllSpellCheckerWidgets()));
    m_editor = openEditor();
    QCOMPARE(SignalReceivers::count(m_window.get(), SIGNAL(rehighlightAllSpellCheckerWidgets())),
             before + 1);
}

void TestPLVDefectEditor::okStoresAndMarksAChange_data()
{
    QTest::addColumn<QString>("column");
    // The state of g_projectModified before the editor opens. OK may raise the flag but must not
    // clear it, hence both states for every change.
    QTest::addColumn<bool>("modifiedBefore");
    QTest::addColumn<QString>("expectedStored");
    // The value of velbrin_data_modified after OK: 1 when a column of the first list below
    // changed, else 0.
    QTest::addColumn<int>("expectedMark");

    // Columns the import fills, and the photo count: both flags.
    const QList<QPair<QString, QString>> imported = {
        {"description", "Riss im Putz neu"}, {"company_id", "B"},
        {"user_id", "MK"},                   {"creation_date", "2026-03-02"},
        {"roomname", "Küche"},               {"roombook_number", "R13"},
        {"image_cnt", "3"},                  {"correction_date", "2026-04-10"}};
    // Every other column: only the project is modified.
    const QList<QPair<QString, QString>> others = {
        {"number", "0099"},          {"type", "Baumangel"},
        {"plan_info_id", "5"},       {"correction_instruction", "Abschleifen"},
        {"priority", "Hoch"},        {"deadline_1", "2026-04-20"},
        {"deadline_2", "2026-05-05"}, {"deadline_3", "2026-07-01"},
        {"status_id", "7"},          {"reduction", "1"},
        {"plan_id", "8"}};
    // 8 imported columns, 11 others and 2 rows without a real change make 21 cases, run with both
    // states of the flag: 42 rows.
    for (bool modified : {false, true}) {
        const char* state = modified ? "modified project" : "clear project";
        for (const auto& change : imported)
            QTest::addRow("%s, %s", qPrintable(change.first), state)
                << change.first << modified << change.second << 1;
        for (const auto& change : others)
            QTest::addRow("%s, %s", qPrintable(change.first), state)
                << change.first << modified << change.second << 0;
        // A blank added to the description counts as no change.
        QTest::addRow("blank after the description, %s", state)
            << "description blank" << modified << "Riss im Putz " << 0;
        QTest::addRow("nothing changed, %s", state) << "" << modified << "" << 0;
    }
}

void TestPLVDefectEditor::okStoresAndMarksAChange()
{
    QFETCH(QString, column);
    QFETCH(bool, modifiedBefore);
    QFETCH(QString, expectedStored);
    QFETCH(int, expectedMark);

    g_projectModified = modifiedBefore;
    m_editor = openEditor();
    // What the user types, which can differ from what is stored: "mk" becomes "MK", and
    // "02.03.2026" becomes "2026-03-02".
    const QMap<QString, QString> typed = {
        {"type", "Baumangel"},     {"user_id", "mk"},          {"creation_date", "02.03.2026"},
        {"roomname", "Küche"},     {"roombook_number", "R13"}, {"priority", "Hoch"},
        {"correction_instruction", "Abschleifen"},            {"correction_date", "10.04.2026"},
        {"deadline_1", "20.04.2026"}, {"deadline_2", "05.05.2026"}};
    const QMap<QString, QVariant> inModel = {{"number", "0099"},
                                             {"plan_info_id", 5},
                                             {"plan_id", 8},
                                             {"deadline_3", QDate(2026, 7, 1)}};
    auto* description = child<QTextEdit>("teDescription");
    // Each column is changed by the way open to it: typing into its field, writing to the model,
    // choosing in a box, ticking, or reporting a photo count. An empty column name matches no
    // branch and leaves the defect as it is.
    if (kTypedFields.contains(column)) {
        auto* field = child<QLineEdit>(qPrintable(kTypedFields.value(column)));
        field->setFocus();
        // Selecting the old text lets the typing replace it instead of adding to it.
        field->selectAll();
        typeText(field, typed.value(column));
    } else if (inModel.contains(column)) {
        // No field (or a disabled one) shows these columns; other dialogs write them.
        QVERIFY(m_defects->setValueById(m_defectId, column, inModel.value(column)));
    } else if (column == QLatin1String("description")
               || column == QLatin1String("description blank")) {
        description->setFocus();
        // The text goes behind the old one: "Riss im Putz" and " neu" give the expected "Riss im
        // Putz neu".
        description->moveCursor(QTextCursor::End);
        typeText(description, column == QLatin1String("description") ? " neu" : " ");
    } else if (column == QLatin1String("company_id")) {
        activate("cbxCompany", m_companyB);
        // Replaces the "B" of the data row, as the company's id is known only after init() has
        // stored it.
        expectedStored = QString::number(m_companyB);
    } else if (column == QLatin1String("status_id")) {
        activate("cbxStatus", 7);
    } else if (column == QLatin1String("reduction")) {
        QTest::mouseClick(child<QCheckBox>("cbReduction"), Qt::LeftButton);
    } else if (column == QLatin1String("image_cnt")) {
        // Hands over a count as the photo list would, without opening the list.
        m_editor->applyPhotoCount(3);
    }

    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    // A blank added to the description counts as unchanged, like an OK without any edit.
    const bool changed = !column.isEmpty() && column != QLatin1String("description blank");
    QCOMPARE(g_projectModified, modifiedBefore || changed);
    QCOMPARE(stored("velbrin_data_modified"), QString::number(expectedMark));
    // section() cuts "description blank" down to the column name "description". That row expects
    // "Riss im Putz " with its blank: the text is stored as typed even though neither flag is
    // raised for it.
    if (!column.isEmpty())
        QCOMPARE(stored(column.section(' ', 0, 0)), expectedStored);
    // No field of the form writes this date, so every other change has to leave the value from
    // init() in place.
    if (column != QLatin1String("deadline_3"))
        QCOMPARE(stored("deadline_3"), QStringLiteral("2026-06-01"));
    // OK has submitted everything; an edit left pending would go into the file with the next
    // submit.
    QVERIFY(!m_defects->isDirty());
}

void TestPLVDefectEditor::enterStoresTheFieldJustTyped_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedStored");
    QTest::addColumn<int>("expectedMark");

    QTest::newRow("room name") << "roomname" << "Zwischenlager 3" << "Zwischenlager 3" << 1;
    QTest::newRow("date") << "correction_date" << "24.12.2026" << "2026-12-24" << 1;
    // "a" and "b" are taken as capitals, the digit is refused, and so is "c" as a third letter,
    // which leaves "AB".
    QTest::newRow("initials in capitals, at most two letters")
        << "user_id" << "ab1c" << "AB" << 1;
    QTest::newRow("priority") << "priority" << "Sofort erledigen" << "Sofort erledigen" << 0;
    // Enter trims as leaving the field does.
    QTest::newRow("room name with blanks") << "roomname" << "  Küche " << "Küche" << 1;
    // Equal to the stored text, so the blank at its end is kept, unlike the blanks typed around
    // "Küche" above.
    QTest::newRow("type typed back as stored") << "type" << "Mangel " << "Mangel " << 0;
}

void TestPLVDefectEditor::enterStoresTheFieldJustTyped()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, expectedStored);
    QFETCH(int, expectedMark);

    m_editor = openEditor();
    auto* field = child<QLineEdit>(qPrintable(kTypedFields.value(column)));
    field->setFocus();
    field->selectAll();
    typeText(field, typed);
    // Return works as OK while the field still has the focus. The text must therefore be committed
    // and trimmed on the way to the submit, not only when the focus leaves.
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    QCOMPARE(stored(column), expectedStored);
    QCOMPARE(stored("velbrin_data_modified"), QString::number(expectedMark));
    // Nothing is left pending behind the closed dialog, also not by the field's late commit.
    QTest::qWait(50);
    QVERIFY(!m_defects->isDirty());
}

void TestPLVDefectEditor::leavingAFieldTrimsIt_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("room, blanks around") << "roomname" << "  Küche " << "Küche";
    QTest::newRow("room book number") << "roombook_number" << " R7 " << "R7";
    QTest::newRow("priority") << "priority" << "Hoch  " << "Hoch";
    // The stored text ends with one blank and this one with two. It counts as changed and loses
    // both, not just the one too many.
    QTest::newRow("type, more blanks than stored") << "type" << "Mangel  " << "Mangel";
    // Equal to the stored text, so it is not trimmed: passing through a field must not alter a
    // value that the user left as it was.
    QTest::newRow("type typed back as stored") << "type" << "Mangel " << "Mangel ";
    QTest::newRow("no blanks") << "roomname" << "Bad" << "Bad";
}

void TestPLVDefectEditor::leavingAFieldTrimsIt()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    m_editor = openEditor();
    auto* field = child<QLineEdit>(qPrintable(kTypedFields.value(column)));
    field->setFocus();
    // Leaving means something only once the field has really had the focus, so the test waits for
    // it before typing.
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    typeText(field, typed);
    // Moving the focus to another widget is what commits the field.
    child<QComboBox>("cbxStatus")->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    // The trimmed text has to be in the model and in the field, or the two would disagree while
    // the dialog is still open. Nothing has been submitted yet.
    QCOMPARE(m_defects->valueById(m_defectId, column).toString(), expected);
    QCOMPARE(field->text(), expected);
}

void TestPLVDefectEditor::cancelUndoesEveryField_data()
{
    QTest::addColumn<QString>("ending");

    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape in a field") << "escape in field";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close button") << "close";
}

void TestPLVDefectEditor::cancelUndoesEveryField()
{
    QFETCH(QString, ending);

    QSqlQuery before(PLVProject::database());
    // init() stores a single defect, so the first row is the one being edited. Taking every column
    // also covers those that the form does not show.
    QVERIFY(before.exec("SELECT * FROM defect"));
    QVERIFY(before.next());
    const QSqlRecord original = before.record();
    // Ends the SELECT; the copied record stays usable. A statement still reading could get in the
    // way of writes to the same database.
    before.finish();

    m_editor = openEditor();
    for (auto it = kTypedFields.constBegin(); it != kTypedFields.constEnd(); ++it) {
        auto* field = child<QLineEdit>(qPrintable(it.value()));
        field->setFocus();
        field->selectAll();
        // Tells date fields by the column name: a leading "d" fits deadline_1 and deadline_2, the
        // ending "date" fits creation_date and correction_date. The other six get "xy", two
        // letters that the initials field accepts too. A new column in kTypedFields has to fit
        // this rule.
        typeText(field, it.key().startsWith("d") || it.key().endsWith("date")
                                    ? QStringLiteral("11.11.2027")
                                    : QStringLiteral("xy"));
    }
    child<QTextEdit>("teDescription")->setFocus();
    typeText(child<QTextEdit>("teDescription"), "Neu ");
    activate("cbxCompany", m_companyB);
    // Ticked while status 6 still allows it; status 1, chosen next, takes the reduction away
    // again. Cancel thus has to undo a change made by the status as well as those made by hand.
    QTest::mouseClick(child<QCheckBox>("cbReduction"), Qt::LeftButton);
    activate("cbxStatus", 1);
    // The last field keeps the focus with its edit not yet committed.
    auto* room = child<QLineEdit>("leRoomName");
    room->setFocus();
    typeText(room, "zz");

    if (ending == QLatin1String("cancel")) {
        QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);
    } else if (ending == QLatin1String("escape in field")) {
        QTest::keyClick(room, Qt::Key_Escape);
    } else if (ending == QLatin1String("escape")) {
        // With the focus on the status box the key goes to the dialog itself, unlike the row
        // before, where the line edit receives Escape first.
        child<QComboBox>("cbxStatus")->setFocus();
        QTest::keyClick(m_editor.get(), Qt::Key_Escape);
    } else {
        m_editor->close();
    }
    QTRY_VERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->result(), int(QDialog::Rejected));
    // Destroyed before the comparison, so that anything its fields might still write while going
    // away shows up below.
    m_editor.reset();

    QVERIFY(!m_defects->isDirty());
    QVERIFY(!g_projectModified);
    QSqlQuery after(PLVProject::database());
    QVERIFY(after.exec("SELECT * FROM defect"));
    QVERIFY(after.next());
    // Compares column by column with the copy taken before the editor opened, the mark on the row
    // included.
    for (int i = 0; i < original.count(); ++i)
        QCOMPARE(after.value(i), original.value(i));
}

void TestPLVDefectEditor::newCompanyAndStatusStayAfterCancel()
{
    // Only German has the notice, so the count of 0 at the end would prove nothing in another
    // language.
    QSettings().setValue("Language", int(QLocale::German));
    PLVMessageBoxAnswerer answerer;
    m_editor = openEditor();

    // Queued before activate(), which does not return until this dialog is closed.
    plvWhenModalShown([](QWidget* modal) {
        modal->findChild<QLineEdit*>("leCompany")->setText("Dach GmbH");
        modal->findChild<QLineEdit*>("leType")->setText("Dachdecker");
        modal->findChild<QLineEdit*>("leName")->setText("Roth");
        QTest::mouseClick(modal->findChild<QPushButton*>("pbOk"), Qt::LeftButton);
    });
    activate("cbxCompany", -1);
    auto* company = child<QComboBox>("cbxCompany");
    // The new company is added as the last entry and chosen at once.
    QCOMPARE(company->currentIndex(), company->count() - 1);
    QCOMPARE(company->currentText(), QStringLiteral("Dach GmbH (Dachdecker)"));
    // The defect points to the new company in the model only; its row still holds company A, which
    // the check after Cancel relies on.
    QCOMPARE(m_defects->valueById(m_defectId, "company_id"), company->currentData());
    // Already true before any OK in the editor: the new company is a change to the project that
    // Cancel does not take back.
    QVERIFY(g_projectModified);

    // Status 1 allows no reduction; the new status does.
    activate("cbxStatus", 1);
    QVERIFY(!child<QCheckBox>("cbReduction")->isEnabled());
    plvWhenModalShown([](QWidget* modal) {
        auto* dialog = qobject_cast<PLVTextInputDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Neuen Status anlegen"));
        dialog->findChild<QLineEdit*>("leText")->setText("Abgenommen");
        dialog->accept();
    });
    activate("cbxStatus", -1);
    auto* status = child<QComboBox>("cbxStatus");
    QCOMPARE(status->currentText(), QStringLiteral("Abgenommen"));
    // The default statuses have the ids 1 to 8, so the first new one gets 9.
    QCOMPARE(status->currentData().toInt(), 9);
    QVERIFY(child<QCheckBox>("cbReduction")->isEnabled());

    QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);
    // Cancel returns the defect to its old company and status, while the two new entries queried
    // below stay in their tables.
    QCOMPARE(stored("company_id"), QString::number(m_companyA));
    QCOMPARE(stored("status_id"), QStringLiteral("6"));

    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT company, type, lastname, firstname, modified FROM company "
                       "WHERE company = 'Dach GmbH'"));
    QVERIFY(query.next());
    QCOMPARE(query.value(1).toString(), QStringLiteral("Dachdecker"));
    QCOMPARE(query.value(2).toString(), QStringLiteral("Roth"));
    QCOMPARE(query.value(3).toString(), QString());
    // The company's own row is marked as modified from the start.
    QCOMPARE(query.value(4).toInt(), 1);
    QVERIFY(query.exec("SELECT id, status, color, type, reduction_option, pos FROM status "
                       "WHERE status = 'Abgenommen'"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 9);
    QCOMPARE(query.value(2).toString(), QStringLiteral("#859FAF"));
    QCOMPARE(query.value(3).toInt(), 2);
    // The new status allows a reduction, which is why the check box was enabled again above. Its
    // position 9 puts it behind the eight default ones.
    QCOMPARE(query.value(4).toInt(), 1);
    QCOMPARE(query.value(5).toInt(), 9);
    // The German notice on personal data came with the company's OK (switched off here).
    QCOMPARE(answerer.count(), 0);
}

void TestPLVDefectEditor::cancelledNewEntryKeepsThePrevious_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<bool>("withPrevious");
    // "A" stands for the id of m_companyA, which is not known when the rows are built.
    QTest::addColumn<QString>("expectedColumn");

    QTest::newRow("company") << "cbxCompany" << true << "A";
    QTest::newRow("no company before: 0") << "cbxCompany" << false << "0";
    QTest::newRow("status") << "cbxStatus" << true << "6";
}

void TestPLVDefectEditor::cancelledNewEntryKeepsThePrevious()
{
    QFETCH(QString, combo);
    QFETCH(bool, withPrevious);
    QFETCH(QString, expectedColumn);

    const bool isCompany = combo == QLatin1String("cbxCompany");
    if (!withPrevious) {
        // A NULL company leaves the box without a current entry. After the cancelled dialog its
        // index has to be negative again, not on "Neu...", and the column reads as 0.
        m_defects->setValueById(m_defectId, "company_id", QVariant(QVariant::Int));
        QVERIFY(m_defects->submitChanges(true));
    }
    m_editor = openEditor();
    auto* box = child<QComboBox>(qPrintable(combo));
    const QString previousText = box->currentText();
    const int entries = box->count();
    // Rejects whichever dialog opens, so one callback serves the company and the status row.
    plvWhenModalShown([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    activate(qPrintable(combo), -1);

    QCOMPARE(box->count(), entries);
    QCOMPARE(box->currentText(), previousText);
    // With a previous entry the box returns to it; without one nothing may be selected.
    QCOMPARE(box->currentIndex() >= 0, withPrevious);
    const QString column = isCompany ? "company_id" : "status_id";
    QCOMPARE(m_defects->valueById(m_defectId, column).toString(),
             expectedColumn == "A" ? QString::number(m_companyA) : expectedColumn);
    QVERIFY(!g_projectModified);
}

void TestPLVDefectEditor::reductionFollowsTheStatus_data()
{
    QTest::addColumn<int>("statusId");
    QTest::addColumn<bool>("allowed");

    // The eight default statuses: only the three "Erledigt" ones allow a reduction.
    for (int id = 1; id <= 8; ++id)
        QTest::addRow("status %d", id) << id << (id >= 6);
}

void TestPLVDefectEditor::reductionFollowsTheStatus()
{
    QFETCH(int, statusId);
    QFETCH(bool, allowed);

    // Starts with a reduction stored under status 6, so that a status without the option has
    // something to take away.
    m_defects->setValueById(m_defectId, "reduction", true);
    QVERIFY(m_defects->submitChanges(true));
    m_editor = openEditor();
    auto* reduction = child<QCheckBox>("cbReduction");
    QVERIFY(reduction->isChecked());

    activate("cbxStatus", statusId);
    // A status without the option disables the box, clears its tick and clears the column in the
    // model; with the option all three stay as they were.
    QCOMPARE(reduction->isEnabled(), allowed);
    QCOMPARE(reduction->isChecked(), allowed);
    QCOMPARE(m_defects->valueById(m_defectId, "reduction").toBool(), allowed);
    // Back to a status with the option: the dropped reduction stays dropped.
    activate("cbxStatus", 6);
    QVERIFY(reduction->isEnabled());
    // By way of status 3 the box comes back enabled but without its tick; by way of status 7 the
    // tick was never lost.
    QCOMPARE(reduction->isChecked(), allowed);
}

void TestPLVDefectEditor::photoCountStepIsKeptByCancel_data()
{
    QTest::addColumn<int>("countBefore");
    // The counts handed to applyPhotoCount() one after another; the last one is what must be
    // stored.
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("mark");

    QTest::newRow("first photo") << 0 << QList<int>{1} << "Fotos bearbeiten" << true << 1;
    QTest::newRow("all photos removed") << 2 << QList<int>{0} << "Fotos hinzufügen" << true << 1;
    QTest::newRow("list closed unchanged") << 2 << QList<int>{2} << "Fotos bearbeiten" << false
                                           << 0;
    // The first report raises the project flag, and going back to 0 does not lower it. The row
    // ends with the count it began with, so its mark is 0.
    QTest::newRow("added and removed again") << 0 << QList<int>{1, 0} << "Fotos hinzufügen"
                                             << true << 0;
}

void TestPLVDefectEditor::photoCountStepIsKeptByCancel()
{
    QFETCH(int, countBefore);
    QFETCH(QList<int>, reported);
    QFETCH(QString, buttonText);
    QFETCH(bool, modified);
    QFETCH(int, mark);

    m_defects->setValueById(m_defectId, "image_cnt", countBefore);
    QVERIFY(m_defects->submitChanges(true));
    m_editor = openEditor();
    // An ordinary edit on the same row: Cancel has to drop this "x" and still keep the photo
    // count.
    typeText(child<QLineEdit>("leRoomName"), "x");
    for (int count : reported)
        m_editor->applyPhotoCount(count);
    QCOMPARE(child<QLineEdit>("lePhotos")->text(), QString::number(reported.last()));
    QCOMPARE(child<QPushButton>("pbPhotoEditor")->text(), buttonText);
    QCOMPARE(g_projectModified, modified);

    QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);
    // Count and mark come through the Cancel, while the room name is again the one from init().
    QCOMPARE(stored("image_cnt"), QString::number(reported.last()));
    QCOMPARE(stored("velbrin_data_modified"), QString::number(mark));
    QCOMPARE(stored("roomname"), QStringLiteral("Flur"));
    QCOMPARE(child<QPushButton>("pbPhotoEditor")->text(), buttonText);
    QVERIFY(!m_defects->isDirty());
}

void TestPLVDefectEditor::photoButtonRunsThePhotoListAndTakesItsCount()
{
    // Two photos stored for the defect while its count still says none.
    QTemporaryDir dir;
    for (int i = 0; i < 2; ++i) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString file = dir.filePath(QStringLiteral("foto%1.png").arg(i));
        QVERIFY(picture.save(file));
        // A photo takes two steps: the picture is stored first, and its id then links it to the
        // defect in a photo row.
        const int imageId = m_project->createImageFromFile(file);
        QVERIFY(imageId > 0);
        QVERIFY(m_project->appendPhotoInfo(m_defectId, QDate(2024, 3, 1), "Foto", QString(),
                                           imageId, -1) >= 0);
    }
    QVERIFY(m_project->photoInfoModel()->submitChanges(true));

    m_editor = openEditor();
    auto* photoButton = child<QPushButton>("pbPhotoEditor");
    QVERIFY(photoButton->isEnabled());
    // The text follows the count column, which is still 0, and not the two photo rows.
    QCOMPARE(photoButton->text(), QStringLiteral("Fotos hinzufügen"));
    QString seen;
    plvWhenModalShown([&seen](QWidget* modal) {
        seen = QString::fromLatin1(modal->metaObject()->className());
        // Closes the list without any change. Its count is taken over all the same, since 2
        // differs from the stored 0.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::mouseClick(photoButton, Qt::LeftButton);
    QCOMPARE(seen, QStringLiteral("PLVPhotoInfoDialog"));
    QCOMPARE(photoButton->text(), QStringLiteral("Fotos bearbeiten"));
    // Raised by the corrected count alone, as no photo was added or removed in the list.
    QVERIFY(g_projectModified);
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(stored("image_cnt"), QStringLiteral("2"));
    QCOMPARE(stored("velbrin_data_modified"), QStringLiteral("1"));
}

void TestPLVDefectEditor::failedSubmitKeepsTheDialogOpen_data()
{
    QTest::addColumn<bool>("takenBack");

    QTest::newRow("same edit again") << false;
    QTest::newRow("edit taken back") << true;
}

void TestPLVDefectEditor::failedSubmitKeepsTheDialogOpen()
{
    // Makes every UPDATE of a defect fail with a text of its own, which is then looked for in the
    // message box: the database's reason has to reach the user.
    exec("CREATE TRIGGER no_update BEFORE UPDATE ON defect "
         "BEGIN SELECT RAISE(ABORT, 'Mangel gesperrt'); END");
    PLVMessageBoxAnswerer answerer;
    m_editor = openEditor();
    auto* room = child<QLineEdit>("leRoomName");
    room->selectAll();
    typeText(room, "Keller");
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);

    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(answerer.boxes().first().text.contains("Mangel gesperrt"),
             qPrintable(answerer.summary()));
    // After the failure the dialog is still open with the typed text, and neither the row nor the
    // project flag has changed, so the user can try again.
    QVERIFY(m_editor->isVisible());
    QCOMPARE(room->text(), QStringLiteral("Keller"));
    QVERIFY(!g_projectModified);
    QCOMPARE(stored("roomname"), QStringLiteral("Flur"));

    // Once the cause is gone, the same edits are stored; edits taken back mark nothing.
    exec("DROP TRIGGER no_update");
    QFETCH(bool, takenBack);
    if (takenBack) {
        // Typing the stored text again leaves nothing to change for the second OK.
        room->selectAll();
        typeText(room, "Flur");
    }
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!m_editor->isVisible());
    // With the edit kept, "Keller" is stored, the mark is 1 and the project is modified. With
    // "Flur" typed back, mark and flag stay off, so the failed attempt must not have left either
    // behind.
    QCOMPARE(stored("roomname"), takenBack ? QStringLiteral("Flur") : QStringLiteral("Keller"));
    QCOMPARE(stored("velbrin_data_modified"),
             takenBack ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(g_projectModified, !takenBack);
}

void TestPLVDefectEditor::failedNewEntryAddsNone_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("column");

    QTest::newRow("company") << "cbxCompany" << "company" << "leCompany" << "company_id";
    QTest::newRow("status") << "cbxStatus" << "status" << "leText" << "status_id";
}

void TestPLVDefectEditor::failedNewEntryAddsNone()
{
    QFETCH(QString, combo);
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QString, column);

    // Blocks new rows in the table under test only; the defect itself could still be stored.
    exec(QStringLiteral("CREATE TRIGGER no_insert BEFORE INSERT ON %1 "
                        "BEGIN SELECT RAISE(ABORT, 'Tabelle gesperrt'); END")
             .arg(table));
    PLVMessageBoxAnswerer answerer;
    m_editor = openEditor();
    auto* box = child<QComboBox>(qPrintable(combo));
    const int entries = box->count();
    const QVariant previous = box->currentData();
    // Fills the one field that the data row names and accepts the dialog directly, so the callback
    // fits both dialogs whatever their buttons are called.
    plvWhenModalShown([field](QWidget* modal) {
        modal->findChild<QLineEdit*>(field)->setText("Neu angelegt");
        static_cast<QDialog*>(modal)->accept();
    });
    activate(qPrintable(combo), -1);

    QTRY_COMPARE(answerer.count(), 1);
    QVERIFY2(answerer.boxes().first().text.contains("Tabelle gesperrt"),
             qPrintable(answerer.summary()));
    // The box must neither offer an entry that is not in the file nor stay on "Neu...", and the
    // defect keeps its previous value.
    QCOMPARE(box->count(), entries);
    QCOMPARE(box->currentData(), previous);
    QCOMPARE(m_defects->valueById(m_defectId, column), previous);
    // A refused row left in its model would go out with the next submit, so both models have to be
    // free of pending changes.
    QVERIFY(!m_project->companyModel()->isDirty());
    QVERIFY(!m_project->statusModel()->isDirty());
    QVERIFY(!g_projectModified);
}

void TestPLVDefectEditor::helpTextsFollowTheSwitch_data()
{
    QTest::addColumn<bool>("active");

    QTest::newRow("help texts on") << true;
    QTest::newRow("help texts off") << false;
}

void TestPLVDefectEditor::helpTextsFollowTheSwitch()
{
    QFETCH(bool, active);

    // Set before the editor is created, so that its widgets get or miss their help texts from the
    // start.
    g_tooltipsActive = active;
    m_editor = openEditor();
    // A sample of widgets, each with the number of its text in PLVTooltips. With the switch off
    // every one of them must have an empty tool tip.
    const QList<QPair<const char*, int>> help = {
        {"teDescription", 46}, {"cbxCompany", 47}, {"leUserId", 49}, {"leNumber", 51},
        {"cbxPlan", 54},       {"pbPhotoEditor", 58}, {"cbxStatus", 61}, {"deDeadline2", 65}};
    for (const auto& entry : help)
        QCOMPARE(child<QWidget>(entry.first)->toolTip(),
                 active ? PLVTooltips::instance()->text(entry.second) : QString());
    QCOMPARE(button(QDialogButtonBox::Ok)->toolTip(),
             active ? PLVTooltips::instance()->text(66) : QString());
    QCOMPARE(button(QDialogButtonBox::Cancel)->toolTip(),
             active ? PLVTooltips::instance()->text(67) : QString());

    // The info button beside the initials explains them either way.
    QTest::mouseClick(child<QPushButton>("pbUserIdInfo"), Qt::LeftButton);
    // The click shows text 49, the same that the initials field has as its tool tip, even in the
    // row where the switch is off.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), PLVTooltips::instance()->text(49));
}

void TestPLVDefectEditor::geometryIsRestored_data()
{
    QTest::addColumn<bool>("viaOk");

    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestPLVDefectEditor::geometryIsRestored()
{
    QFETCH(bool, viaOk);

    m_editor = openEditor();
    m_editor->setGeometry(QRect(QPoint(40, 50), QSize(600, 700)));
    // Read back instead of assuming 600 x 700, as the dialog's own limits may have changed the
    // requested size.
    const QSize size = m_editor->size();
    QTest::mouseClick(button(viaOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    // Both endings have to save the geometry, so Cancel keeps it although it undoes the edits.
    QVERIFY(QSettings().contains(PLVDefectEditor::GeometryKey));

    m_editor = openEditor();
    // Only the size is compared, since the position is up to the window manager.
    QCOMPARE(m_editor->size(), size);
}

QString TestPLVDefectEditor::focusName() const
{
    // No focus gives a readable text, so a failed comparison shows what happened.
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("<none>");
    // The calendar buttons of the date fields have no name of their own.
    if (focus->objectName().isEmpty() && focus->parentWidget())
        return focus->parentWidget()->objectName() + QStringLiteral("/button");
    return focus->objectName();
}

void TestPLVDefectEditor::storedAuthorTheValidatorRefusesNeverHoldsTheFocus_data()
{
    QTest::addColumn<int>("key");
    // Where the focus must be after the key; empty means that the key closes the editor instead.
    QTest::addColumn<QString>("focusAfter");

    QTest::newRow("tab") << int(Qt::Key_Tab) << "pbUserIdInfo";
    QTest::newRow("shift tab") << int(Qt::Key_Backtab) << "leType";
    QTest::newRow("enter") << int(Qt::Key_Return) << "";
}

// An imported author longer than the two letters a user may type stays as it is, and the
// keyboard leaves the field as from any other; what is typed is still checked.
void TestPLVDefectEditor::storedAuthorTheValidatorRefusesNeverHoldsTheFocus()
{
    QFETCH(int, key);
    QFETCH(QString, focusAfter);

    // Seven small letters, which the rule of two capitals would not let anyone type. The form must
    // still show them unchanged.
    m_defects->setValueById(m_defectId, "user_id", "mueller");
    QVERIFY(m_defects->submitChanges(true));
    m_editor = openEditor();
    auto* author = child<QLineEdit>("leUserId");
    QCOMPARE(author->text(), QStringLiteral("mueller"));
    author->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), author);
    QTest::keyClick(author, static_cast<Qt::Key>(key));
    // Enter ends the dialog as OK, and the name is stored as it was, neither shortened nor turned
    // into capitals. The typing checks below need an open editor, so this row stops here.
    if (focusAfter.isEmpty()) {
        QTRY_VERIFY(!m_editor->isVisible());
        QCOMPARE(m_editor->result(), int(QDialog::Accepted));
        QCOMPARE(stored("user_id"), QStringLiteral("mueller"));
        return;
    }
    QTRY_COMPARE(focusName(), focusAfter);

    // What is typed is checked: nothing can be added to the stored name, it can be shortened.
    author->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), author);
    // Puts the cursor behind the name without selecting it, so the next key adds to the text
    // instead of replacing it.
    author->end(false);
    QTest::keyClick(author, Qt::Key_X);
    QCOMPARE(author->text(), QStringLiteral("mueller"));
    // Deleting is allowed although six letters are still too many. The edit turns the rest into
    // capitals: "mueller" becomes "MUELLE".
    QTest::keyClick(author, Qt::Key_Backspace);
    QCOMPARE(author->text(), QStringLiteral("MUELLE"));
    // Still refused: a shortened name may not grow again while it is longer than two letters.
    QTest::keyClick(author, Qt::Key_A);
    QCOMPARE(author->text(), QStringLiteral("MUELLE"));
    author->selectAll();
    // The "a" replaces the whole selection, "b" follows, and "c" is refused as the third letter,
    // which gives "AB".
    QTest::keyClicks(author, "abc");
    QCOMPARE(author->text(), QStringLiteral("AB"));
    // Now that the text fits the rule, the same key has to lead to the same neighbour as it did
    // with the stored name.
    QTest::keyClick(author, static_cast<Qt::Key>(key));
    QTRY_COMPARE(focusName(), focusAfter);
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!m_editor->isVisible());
    QCOMPARE(stored("user_id"), QStringLiteral("AB"));
}

void TestPLVDefectEditor::tabRunsThroughTheFieldsTopToBottom_data()
{
    QTest::addColumn<bool>("withPlan");
    QTest::newRow("defect without plan") << false;
    QTest::newRow("defect on a plan") << true;
}

// Tab goes through the fields as they stand in the dialog, row by row and from left to right,
// each date field followed by its calendar button, then to the dialog's buttons and round again
// to the description (where Tab is typed as text); Shift+Tab goes the same way back.
void TestPLVDefectEditor::tabRunsThroughTheFieldsTopToBottom()
{
    QFETCH(bool, withPlan);
    // The marker button is enabled only for a defect on a plan, and Tab passes over disabled
    // widgets. With a plan the round is therefore one stop longer.
    if (withPlan) {
        const int row = m_project->appendPlanInfo(7, "Erdgeschoss", "B", QDate(2026, 1, 1));
        const int planInfoId = m_project->planInfoModel()->value(row, "id").toInt();
        QVERIFY(m_project->planInfoModel()->submitChanges(true));
        m_defects->setValueById(m_defectId, "plan_info_id", planInfoId);
        QVERIFY(m_defects->submitChanges(true));
    }
    m_editor = openEditor();
    // Starts with the field after the description, because a Tab in the description would become
    // part of its text.
    QStringList expected = {"cbxCompany", "leType", "leUserId", "pbUserIdInfo",
                            "deCreationDate", "deCreationDate/button", "leRoomName",
                            "leRoomBookNo", "cbxPlan", "pbPlanDialog"};
    if (withPlan)
        expected << "pbPlanEditor";
    expected << "pbPhotoEditor" << "leCorrectionInstruction" << "lePriority" << "cbxStatus"
             << "cbReduction" << "deCorrectionDate" << "deCorrectionDate/button"
             << "deDeadline1" << "deDeadline1/button" << "deDeadline2" << "deDeadline2/button";
    // The dialog's buttons in the order they are laid out.
    QList<QPushButton*> buttons = {button(QDialogButtonBox::Ok),
                                   button(QDialogButtonBox::Cancel)};
    // Which of the two stands on the left depends on the platform's style, so the expected order
    // is taken from their positions.
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    for (QPushButton* each : buttons)
        expected << (each == button(QDialogButtonBox::Ok) ? "OK" : "Cancel");
    expected << "teDescription";
    // The dialog's buttons are told apart by pointer. focusName() goes by object names, and two
    // unnamed buttons in the same box would read alike.
    const auto name = [this]() {
        const QString focus = focusName();
        if (QApplication::focusWidget() == button(QDialogButtonBox::Ok))
            return QStringLiteral("OK");
        if (QApplication::focusWidget() == button(QDialogButtonBox::Cancel))
            return QStringLiteral("Cancel");
        return focus;
    };

    child<QWidget>("cbxCompany")->setFocus();
    QTRY_COMPARE(focusName(), QStringLiteral("cbxCompany"));
    QStringList forward;
    // The company box has the focus already, so there is one press fewer than there are names: 23
    // for the 24 names without a plan, 24 with one.
    for (int i = 1; i < expected.size(); ++i) {
        // Each press goes to whatever has the focus at that moment, so a wrong stop shows in the
        // list at its place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << name();
    }
    QCOMPARE(forward, expected.mid(1));

    // The way back starts at the last button, so the description, which comes after it, is taken
    // off the list.
    expected.removeLast();
    buttons.last()->setFocus();
    QTRY_COMPARE(name(), expected.last());
    QStringList backward = {name()};
    // Names are put in front, so the list reads in the forward order and can be compared with the
    // same expectation. It ends at the company box, before Shift+Tab would reach the description.
    while (backward.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward.prepend(name());
    }
    QCOMPARE(backward, expected);
}

void TestPLVDefectEditor::everyBoxOrItsListShowsItsLongestEntry_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<bool>("inTheBox"); // else in the open list

    QTest::newRow("status, in the box") << "cbxStatus" << true;
    QTest::newRow("company, in the list") << "cbxCompany" << false;
    QTest::newRow("plan, in the list") << "cbxPlan" << false;
}

// The status box shows its longest status whole, also in the dialog's smallest size (with
// Debian's fonts "Offen, unzureichend beseitigt" was cut); the long texts of companies and plans
// show whole in the open list.
void TestPLVDefectEditor::everyBoxOrItsListShowsItsLongestEntry()
{
    QFETCH(QString, combo);
    QFETCH(bool, inTheBox);

    // Each long entry in a project of its own: a long company widens the whole dialog.
    if (combo == QLatin1String("cbxCompany")) {
        // The defect keeps company A: the long entry only has to be in the list, not chosen.
        addCompany("Gebrüder Hochstetter Bauunternehmung GmbH & Co. KG", "Rohbau und Fassaden");
    } else if (combo == QLatin1String("cbxPlan")) {
        m_project->appendPlanInfo(7, "Grundriss Erdgeschoss Nord mit Tiefgaragenzufahrt", "C",
                                  QDate(2026, 1, 1));
        QVERIFY(m_project->planInfoModel()->submitChanges(true));
    }
    m_editor = openEditor();
    // A window cannot become smaller than its minimum, so asking for 1 x 1 gives the smallest size
    // a user can reach. The events are then processed so that the layout has settled before
    // anything is measured.
    m_editor->resize(1, 1);
    QApplication::processEvents();
    auto* box = child<QComboBox>(qPrintable(combo));
    // The width of the widest entry, with the icon added where there is one: a text of 180 pixels
    // with an icon of 16 needs 196.
    int needed = 0;
    for (int i = 0; i < box->count(); ++i)
        needed = qMax(needed, box->fontMetrics().horizontalAdvance(box->itemText(i))
                                  + (box->itemIcon(i).isNull() ? 0 : box->iconSize().width()));
    if (inTheBox) {
        // The style is asked for the part of the box that shows the text, since the full width
        // also covers the frame and the arrow. initFrom() fills in only what all widgets share, so
        // rectangle and frame are set by hand.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.frame = true;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        QVERIFY2(field.width() >= needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(field.width()).arg(needed)));
        return;
    }
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    // The viewport is the part that shows the entries, without the list's frame or a scroll bar.
    // It is measured while the list is open, before hidePopup().
    const int shown = box->view()->viewport()->width();
    box->hidePopup();
    QVERIFY2(shown >= needed, qPrintable(QStringLiteral("%1 < %2").arg(shown).arg(needed)));
}

PLV_REGISTER_TEST(TestPLVDefectEditor)
#include "TestPLVDefectEditor.moc"
