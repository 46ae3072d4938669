/*
 * Builds the assignment dialog from one diary record and two stored project defects, then operates
 * it and reads back its texts and selectedDefectId. init() submits the defects first, because the
 * record names its candidates by their database ids. m_ids keeps those ids in candidate order, so
 * an index into it also picks the matching radio button and "Details" button. The dialogs get a
 * pointer to m_record, which therefore has to stay alive while they are open.
 */
#include "PLVDataImportDefectAssignDialog.h"
#include "PLVGlobals.h"
#include "PLVImportFixture.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVVelbrinDataImport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The dialog that assigns an unpaired diary defect to a project defect: its texts, its result
// by clicks and keys, and the details shown on a mouse release only.
class TestPLVDataImportDefectAssignDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsTheDiaryDefectAndTheCandidates();
    void result_data();
    void result();
    void detailsOnMouseReleaseOnly();

private:
    // A defect row with these values, submitted; its id.
    int addDefect(const QString& description, bool reduction, int statusId);
    // Finds a button by its exact visible text; null when the dialog has none.
    QPushButton* button(PLVDataImportDefectAssignDialog& dialog, const QString& text);

    // Owned by the test: made in init() and deleted in cleanup(), so each data row works on a
    // fresh project.
    PLVImportFixture* m_fixture = nullptr;
    VelbrinDefectRecord m_record;
    // Ids of the two project defects in the order in which the record offers them.
    QList<int> m_ids;
};

void TestPLVDataImportDefectAssignDialog::init()
{
    m_fixture = new PLVImportFixture;
    QVERIFY(m_fixture->isOk());
    // The first description carries markup to show that the dialog strips it. The second defect
    // has a reduction and status 99, which the details test expects to read as "-".
    m_ids = {addDefect("<p>Riss im <b>Putz</b></p>", false, 1), addDefect("Fliese lose", true, 99)};
    // The test object lives through all rows, so the record is emptied before it is filled again.
    m_record = VelbrinDefectRecord();
    m_record.reportNumber = "BB-001";
    m_record.velbrinDefectId = 11;
    m_record.description = "Riss";
    // "-" and the blank room name below are both placeholders for "no value"; the dialog is
    // expected to show "-" for either.
    m_record.companyText = "-";
    m_record.roomname = " ";
    m_record.deadline = QDate(2024, 4, 1);
    m_record.imageCount = 2;
    // A candidate without a row is dropped.
    m_record.candidateDefectIds = {m_ids.at(0), 4711, m_ids.at(1)};
}

void TestPLVDataImportDefectAssignDialog::cleanup()
{
    delete m_fixture;
    m_fixture = nullptr;
}

int TestPLVDataImportDefectAssignDialog::addDefect(const QString& description, bool reduction,
                                                   int statusId)
{
    PLVSqlTableModel* defects = m_fixture->project()->defectModel();
    const int row = m_fixture->project()->appendDefect();
    defects->setValue(row, "description", description);
    defects->setValue(row, "reduction", reduction);
    defects->setValue(row, "status_id", statusId);
    const int id = defects->value(row, "id").toInt();
    // The id counts only if the row was really stored. After a failed submit -1 is returned, which
    // matches no candidate.
    return defects->submitChanges(true) ? id : -1;
}

QPushButton* TestPLVDataImportDefectAssignDialog::button(PLVDataImportDefectAssignDialog& dialog,
                                                         const QString& text)
{
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void TestPLVDataImportDefectAssignDialog::showsTheDiaryDefectAndTheCandidates()
{
    PLVDataImportDefectAssignDialog dialog(m_fixture->project(), &m_record, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Zuordnen eines Mangels"));
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // All details form one label, so the whole block is compared. The room book number was not set
    // in the record and shows as "-" too.
    QVERIFY2(labels.contains("Bericht: BB-001\nBeschreibung:\nRiss\nRaumname: -\nRaumbuch-Nr.: -"
                             "\nFirma: -\nFrist: 01.04.2024\nAnzahl Fotos: 2"),
             qPrintable(labels.join("|")));
    QStringList candidates;
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
        candidates << radio->text();
    // Pads the id to four digits, so defect 7 reads "Mangel 0007".
    const auto number = [](int id) { return QString::number(id).rightJustified(4, '0'); };
    // Comparing the complete list also proves that 4711 got no radio button and that the order of
    // the candidates is kept.
    QCOMPARE(candidates, QStringList({"Mangel " + number(m_ids.at(0)) + ":\nRiss im Putz",
                                      "Mangel " + number(m_ids.at(1)) + ":\nFliese lose"}));
}

void TestPLVDataImportDefectAssignDialog::result_data()
{
    // "checked" is the index of the radio button to click, -1 for none. An empty "click" means the
    // Escape key, and an empty "answer" queues no button for the message box.
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("answer");
    // -1 means nothing was decided, 0 a new defect, and a positive number is an index into m_ids,
    // not an id. The first candidate can't be expressed this way, which is why the assigning row
    // uses the second.
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("question");

    QTest::newRow("second candidate assigned") << 1 << "Dem ausgewählten Mangel zuweisen" << ""
                                               << 1 << "";
    QTest::newRow("assign without a choice stays open")
        << -1 << "Dem ausgewählten Mangel zuweisen" << "" << -1
        << "Sie haben keinen Mangel ausgewählt.";
    QTest::newRow("new defect") << -1 << "Als neuen Mangel importieren" << "" << 0 << "";
    QTest::newRow("new defect although one is checked")
        << 0 << "Als neuen Mangel importieren" << "Als neuen Mangel importieren" << 0
        << "Sie haben einen Mangel ausgewählt.\nSoll der Velbrin-Mangel trotzdem als ein neuer "
           "Mangel importiert werden?";
    QTest::newRow("new defect question cancelled")
        << 0 << "Als neuen Mangel importieren" << "Abbrechen" << -1
        << "Sie haben einen Mangel ausgewählt.\nSoll der Velbrin-Mangel trotzdem als ein neuer "
           "Mangel importiert werden?";
    QTest::newRow("escape") << -1 << "" << "" << -1 << "";
}

void TestPLVDataImportDefectAssignDialog::result()
{
    QFETCH(int, checked);
    QFETCH(QString, click);
    QFETCH(QString, answer);
    QFETCH(int, expected);
    QFETCH(QString, question);
    PLVDataImportDefectAssignDialog dialog(m_fixture->project(), &m_record, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
    if (checked >= 0)
        QTest::mouseClick(radios.at(checked), Qt::LeftButton);
    PLVMessageBoxAnswerer answerer;
    // Queued before the click, since the question opens during it.
    if (!answer.isEmpty())
        answerer.enqueueButtonText(answer);
    if (click.isEmpty())
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        button(dialog, click)->click();
    QTRY_COMPARE(answerer.count(), question.isEmpty() ? 0 : 1);
    // value(0) gives a default box with an empty text when none was shown, so the rows without a
    // question pass the same comparison.
    QCOMPARE(answerer.boxes().value(0).text, question);
    // For "second candidate assigned" expected is 1 and the dialog must hold m_ids.at(1); 0 and -1
    // are compared as they are.
    QCOMPARE(dialog.selectedDefectId, expected > 0 ? m_ids.at(expected) : expected);
    // Undecided leaves the dialog open, except after Escape, which closes it with the same -1.
    QCOMPARE(dialog.isVisible(), expected == -1 && !click.isEmpty());
    // A cancelled question must not lose the choice made before it.
    if (checked >= 0 && expected == -1)
        QVERIFY(radios.at(checked)->isChecked());
}

void TestPLVDataImportDefectAssignDialog::detailsOnMouseReleaseOnly()
{
    PLVDataImportDefectAssignDialog dialog(m_fixture->project(), &m_record, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<QPushButton*> details;
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>()) {
        if (candidate->text() == "Details")
            details << candidate;
    }
    QCOMPARE(details.size(), 2);
    PLVMessageBoxAnswerer answerer;
    details.at(1)->setFocus();
    QTest::keyClick(details.at(1), Qt::Key_Space);
    // Gives a box that opens with a delay time to appear; checking at once could miss it.
    QTest::qWait(100);
    QCOMPARE(answerer.count(), 0);
    // The first candidate checked: the details are still those of the button's own row.
    dialog.findChildren<QRadioButton*>().first()->setChecked(true);
    QTest::mouseClick(details.at(1), Qt::LeftButton);
    QTRY_COMPARE(answerer.count(), 1);
    const QString text = answerer.boxes().first().text;
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Mangel im Plenvo"));
    // The second defect has no company, hence "-". The ending joins the "-" for status 99 with the
    // suffix for its reduction.
    QVERIFY2(text.contains("\nBeschreibung:\nFliese lose\nFirma: -\n"), qPrintable(text));
    QVERIFY2(text.endsWith("\nStatus: - - mit Minderung"), qPrintable(text));
}

PLV_REGISTER_TEST(TestPLVDataImportDefectAssignDialog)
#include "TestPLVDataImportDefectAssignDialog.moc"
