/*
 * Drives the modal word dialog of the spell checker with simulated clicks and key presses and
 * checks what it leaves behind. The opening calls, checkWord() for one word and checkSpelling()
 * for a whole text field, return after the dialog has closed, so the answers have to be arranged
 * beforehand, by a WordAnswerer or a plvWhenModalShown() callback. init() builds a new spelling
 * fixture and resets the stored dialog position, which keeps the tests independent of each other.
 * The word tests look at the returned choice, the checker and the user dictionary; the run tests
 * look at the words asked, the resulting text and the closing message.
 */
#include "PLVSpellCheckerDialog.h"
#include "PLVSpellingTestSupport.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Answers every showing of the word dialog with the next step of a script: "<button text>" or
// "<button text>:<replacement>" (the replacement is typed first); "Escape" presses Escape.
// Records the word and the replacement field of each showing.
class WordAnswerer : public QObject
{
public:
    explicit WordAnswerer(const QStringList& steps) : m_steps(steps)
    {
        // The filter sits on the application, not on one dialog, because checkSpelling() creates
        // its dialog itself and a test has no pointer to it beforehand.
        qApp->installEventFilter(this);
    }
    ~WordAnswerer() override { qApp->removeEventFilter(this); }

    QStringList words;
    QStringList offeredReplacements;
    QList<QPoint> positions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<PLVSpellCheckerDialog*>(watched);
        // The Show event arrives before the dialog waits for input. The zero timer puts the answer
        // off until an event loop runs again, which is then the dialog's own. With the dialog as
        // context object, the call is dropped if the dialog is destroyed first.
        if (dialog && event->type() == QEvent::Show)
            QTimer::singleShot(0, dialog, [this, dialog] { answer(dialog); });
        // False passes the event on to its receiver; the filter merely watches.
        return false;
    }

private:
    // Records everything before it acts, because the click or key press at the end can close the
    // dialog.
    void answer(PLVSpellCheckerDialog* dialog)
    {
        QString label = dialog->findChild<QLabel*>("lblUnknownWord")->text();
        // Strips the bold markup, so that "<b>Fehlr</b>" is recorded as "Fehlr" and compares with
        // the plain word.
        words << label.remove("<b>").remove("</b>");
        auto* replacement = dialog->findChild<QLineEdit*>("ledtReplaceWith");
        // Read before anything is typed, so this is the dialog's own suggestion and not the
        // script's replacement.
        offeredReplacements << replacement->text();
        positions << dialog->pos();

        // A showing beyond the script ends the run rather than hanging the test.
        const QString step = m_steps.isEmpty() ? QStringLiteral("Abbrechen") : m_steps.takeFirst();
        if (step == QLatin1String("Escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // "Ändern:Fehler" gives the button "Ändern" and the replacement "Fehler". The replacement
        // is everything after the first colon, and a step without a colon leaves the suggestion in
        // the field.
        const QString button = step.section(':', 0, 0);
        if (step.contains(':')) {
            // keyClicks() types into what is already there, so the suggestion has to go first.
            replacement->clear();
            QTest::keyClicks(replacement, step.section(':', 1));
        }
        for (QPushButton* pb : dialog->findChildren<QPushButton*>()) {
            if (pb->text() == button) {
                QTest::mouseClick(pb, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable("no button " + button));
    }

    // Steps still to play, taken from the front, one per showing.
    QStringList m_steps;
};

}

// Qt Test calls a slot once per row of the slot with the same name plus "_data", with init() and
// cleanup() around each row.
class TestPLVSpellCheckerDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void checkWordReturnsTheChoice_data();
    void checkWordReturnsTheChoice();
    void emptyReplacementIsConfirmed();
    void positionIsKeptWithinTheRun();
    void run_data();
    void run();
    void runWithoutSpellCheckerDoesNothing();

private:
    // Built anew for each row, because the rows expect a user dictionary that holds at most the
    // word they added themselves.
    std::unique_ptr<PLVGermanSpellingFixture> m_spelling;
};

void TestPLVSpellCheckerDialog::init()
{
    m_spelling = std::make_unique<PLVGermanSpellingFixture>();
    // If this fails, Qt Test does not run the test slot, so the tests can use the checker without
    // asking again.
    QVERIFY(m_spelling->checker);
    PLVSpellCheckerDialog::resetStoredPosition();
}

void TestPLVSpellCheckerDialog::cleanup()
{
    m_spelling.reset();
}

void TestPLVSpellCheckerDialog::checkWordReturnsTheChoice_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("result");
    // The last two columns tell apart how far a choice reaches: "ignore all" makes the checker
    // accept the word but writes nothing, while "add to dictionary" does both.
    QTest::addColumn<bool>("acceptedAfterwards");
    QTest::addColumn<bool>("stored");

    QTest::newRow("ignore") << "Ignorieren" << int(PLVSpellCheckerDialog::IgnoreOnce) << false
                            << false;
    QTest::newRow("ignore all") << "Alle ignorieren" << int(PLVSpellCheckerDialog::IgnoreAll)
                                << true << false;
    QTest::newRow("add to dictionary") << "Zum Wörterbuch hinzufügen"
                                       << int(PLVSpellCheckerDialog::AddToDictionary) << true
                                       << true;
    QTest::newRow("replace") << "Ändern" << int(PLVSpellCheckerDialog::ReplaceOnce) << false
                             << false;
    QTest::newRow("replace all") << "Alle ändern" << int(PLVSpellCheckerDialog::ReplaceAll)
                                 << false << false;
    QTest::newRow("cancel") << "Abbrechen" << int(PLVSpellCheckerDialog::Cancelled) << false
                            << false;
    // Escape has to give the same result as the cancel button.
    QTest::newRow("escape") << "Escape" << int(PLVSpellCheckerDialog::Cancelled) << false
                            << false;
}

void TestPLVSpellCheckerDialog::checkWordReturnsTheChoice()
{
    QFETCH(QString, step);
    QFETCH(int, result);
    QFETCH(bool, acceptedAfterwards);
    QFETCH(bool, stored);

    PLVSpellCheckerDialog dialog(m_spelling->checker.get());
    WordAnswerer answerer({step});
    QCOMPARE(dialog.checkWord("Mängl"), result);
    QCOMPARE(answerer.words, QStringList{"Mängl"});
    QCOMPARE(answerer.offeredReplacements, QStringList{"Mängel"});
    // The checker has exactly one suggestion for "Mängl", and it is also the one offered in the
    // replacement field.
    QCOMPARE(dialog.findChild<QListWidget*>("listWidget")->count(), 1);
    // Still readable after the dialog has closed, whichever button ended it, since a caller
    // fetches the replacement after checkWord() returns.
    QCOMPARE(dialog.replacementText(), QStringLiteral("Mängel"));
    QCOMPARE(m_spelling->checker->spell("Mängl"), acceptedAfterwards);
    QFile file(m_spelling->userDictionary);
    // Opening for reading fails on a missing file, so the user dictionary has to exist even in the
    // rows that store nothing.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(file.readAll()), stored ? QString("Mängl\n") : QString());
}

void TestPLVSpellCheckerDialog::emptyReplacementIsConfirmed()
{
    PLVSpellCheckerDialog dialog(m_spelling->checker.get());
    PLVMessageBoxAnswerer boxes;
    bool stayedOpen = false;
    plvWhenModalShown([&](QWidget*) {
        QCOMPARE(dialog.replacementText(), QString());
        // The answer is queued before the click, because the click returns after the confirmation
        // box has been closed.
        boxes.enqueue(QMessageBox::No);
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbReplace"), Qt::LeftButton);
        // After the No the word dialog must still be there; the second click, answered with Yes,
        // then ends it with ReplaceOnce.
        stayedOpen = dialog.isVisible();
        boxes.enqueue(QMessageBox::Yes);
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbReplace"), Qt::LeftButton);
    });
    // No suggestions at all: the replacement field stays empty.
    QCOMPARE(dialog.checkWord("Qxqxqxqx"), int(PLVSpellCheckerDialog::ReplaceOnce));
    QVERIFY2(stayedOpen, "a No keeps the dialog open");
    QCOMPARE(boxes.count(), 2);
    QVERIFY(boxes.boxes().at(0).text.contains("Qxqxqxqx"));
}

void TestPLVSpellCheckerDialog::positionIsKeptWithinTheRun()
{
    PLVSpellCheckerDialog dialog(m_spelling->checker.get());
    // Moves the open dialog as a user would and closes it; the next word has to appear at the
    // place where it was left.
    plvWhenModalShown([&](QWidget*) {
        dialog.move(321, 123);
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbIgnore"), Qt::LeftButton);
    });
    QCOMPARE(dialog.checkWord("Fehlr"), int(PLVSpellCheckerDialog::IgnoreOnce));

    WordAnswerer answerer({"Ignorieren"});
    dialog.checkWord("Fenstr");
    QCOMPARE(answerer.positions, QList<QPoint>{QPoint(321, 123)});
    QCOMPARE(PLVSpellCheckerDialog::storedPosition(), QPoint(321, 123));

    // What start-up does: the first word of the next run shows at (200, 0) again.
    PLVSpellCheckerDialog::resetStoredPosition();
    // Reads the stored values directly as well, to show that the reset reaches the settings and
    // not just the dialog.
    QSettings settings;
    QCOMPARE(settings.value(PLVSpellCheckerDialog::PositionXKey).toInt(), 200);
    QCOMPARE(settings.value(PLVSpellCheckerDialog::PositionYKey).toInt(), 0);
    WordAnswerer next({"Ignorieren"});
    dialog.checkWord("Fenstr");
    QCOMPARE(next.positions, QList<QPoint>{QPoint(200, 0)});
}

// "steps" has one entry for each word in "shown", in the order of the showings; "found" selects
// which closing message is expected.
void TestPLVSpellCheckerDialog::run_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("found");

    QTest::newRow("nothing misspelt") << "Die Küche hat Mängel, 3 Türen und 12 Fenster."
                                      << QStringList{} << QStringList{}
                                      << "Die Küche hat Mängel, 3 Türen und 12 Fenster." << false;
    QTest::newRow("cancel at the first word") << "Ein Fehlr im Fenstr." << QStringList{"Abbrechen"}
                                              << QStringList{"Fehlr"} << "Ein Fehlr im Fenstr."
                                              << true;
    QTest::newRow("ignore once asks again")
        << "Fehlr hier, Fehlr dort." << QStringList{"Ignorieren", "Ignorieren"}
        << QStringList{"Fehlr", "Fehlr"} << "Fehlr hier, Fehlr dort." << true;
    QTest::newRow("ignore all asks once") << "Fehlr hier, Fehlr dort."
                                          << QStringList{"Alle ignorieren"} << QStringList{"Fehlr"}
                                          << "Fehlr hier, Fehlr dort." << true;
    QTest::newRow("add asks once") << "Plenvoxy und Plenvoxy."
                                   << QStringList{"Zum Wörterbuch hinzufügen"}
                                   << QStringList{"Plenvoxy"} << "Plenvoxy und Plenvoxy." << true;
    QTest::newRow("replace typed and suggested")
        << "Ein Fehlr im Fenstr." << QStringList{"Ändern:Fehler", "Ändern"}
        << QStringList{"Fehlr", "Fenstr"} << "Ein Fehler im Fenster." << true;
    // The first "Fehlr" is ignored and stays. "Alle ändern" at "FEHLR" then also changes the later
    // "fehlr" without asking, but "Fehlrhaft" is a longer word and is asked about on its own.
    QTest::newRow("replace all: this and later, any capitals, whole words")
        << "Fehlr vorn. Dann FEHLR, fehlr und Fehlrhaft."
        << QStringList{"Ignorieren", "Alle ändern:Fehler", "Ignorieren"}
        << QStringList{"Fehlr", "FEHLR", "Fehlrhaft"}
        << "Fehlr vorn. Dann Fehler, Fehler und Fehlrhaft." << true;
    // The second "Fehlr" is first turned into "Fehlerr" by the replace-all rule and then shown in
    // that form, while the first replacement is not asked about again.
    QTest::newRow("replacement checked again when misspelt")
        << "Ein Fehlr und Fehlr." << QStringList{"Alle ändern:Fehlerr", "Ändern:Fehler"}
        << QStringList{"Fehlr", "Fehlerr"} << "Ein Fehlerr und Fehler." << true;
    QTest::newRow("words after quotes and brackets")
        << "\u201eFehlr\u201c und (Fenstr) und \"Wasserschadn\"."
        << QStringList{"Ignorieren", "Ignorieren", "Ignorieren"}
        << QStringList{"Fehlr", "Fenstr", "Wasserschadn"}
        << "\u201eFehlr\u201c und (Fenstr) und \"Wasserschadn\"." << true;
    // "2Küche" is checked as "Küche" and passes; "3Mängl" is shown as "Mängl", and the digit stays
    // in the text.
    QTest::newRow("umlauts inside words, leading digits skipped")
        << "Die Mängl der 2Küche, in 3Mängl." << QStringList{"Ignorieren", "Ignorieren"}
        << QStringList{"Mängl", "Mängl"} << "Die Mängl der 2Küche, in 3Mängl." << true;
    QTest::newRow("second paragraph") << "Gut.\nEin Fenstr." << QStringList{"Ändern"}
                                      << QStringList{"Fenstr"} << "Gut.\nEin Fenster." << true;
}

void TestPLVSpellCheckerDialog::run()
{
    QFETCH(QString, text);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(QString, result);
    QFETCH(bool, found);

    QTextEdit field;
    field.setPlainText(text);
    field.show();
    QTextCursor cursor(field.document());
    // In "Fehlr hier, Fehlr dort." position 4 lies inside the first word, which must still be
    // shown, so the run may not simply start behind the cursor. The position is expected back
    // unchanged at the end.
    cursor.setPosition(4);
    field.setTextCursor(cursor);

    PLVMessageBoxAnswerer boxes;
    WordAnswerer answerer(steps);
    PLVSpellCheckerDialog::checkSpelling(&field);

    QCOMPARE(answerer.words, shown);
    QCOMPARE(field.toPlainText(), result);
    // One closing message also after a cancelled run; as a misspelt word was shown there, its text
    // is that of a finished check.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.boxes().at(0).title, QStringLiteral("Rechtschreibprüfung"));
    QCOMPARE(boxes.boxes().at(0).icon, QMessageBox::Information);
    QCOMPARE(boxes.boxes().at(0).text,
             found ? QStringLiteral("Die Rechtschreibprüfung ist beendet.")
                   : QStringLiteral("Die Rechtschreibprüfung konnte keinen Fehler finden."));
    QCOMPARE(field.textCursor().position(), 4);
    // Neither a marking in the field nor a dialog among its children may outlast the run.
    QVERIFY(field.extraSelections().isEmpty());
    QVERIFY2(field.findChildren<PLVSpellCheckerDialog*>().isEmpty(), "the run's dialog is gone");
}

void TestPLVSpellCheckerDialog::runWithoutSpellCheckerDoesNothing()
{
    g_spellChecker = nullptr;
    QTextEdit field;
    field.setPlainText("Ein Fehlr.");
    PLVMessageBoxAnswerer boxes;
    PLVSpellCheckerDialog::checkSpelling(&field);
    // Gives the event loop time, so that a box opened with a delay would be counted too.
    QTest::qWait(50);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(field.toPlainText(), QStringLiteral("Ein Fehlr."));
}

// The include of the .moc file below is needed because a class with Q_OBJECT is declared in a
// source file and not in a header.
PLV_REGISTER_TEST(TestPLVSpellCheckerDialog)
#include "TestPLVSpellCheckerDialog.moc"
