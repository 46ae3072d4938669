#include "PLVSpellCheckerCompleterTextEdit.h"
#include "PLVSpellingTestSupport.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The entries of a context menu: texts, "-" for a separator, "*" before a bold entry.
QStringList menuEntries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else
            entries << (action->font().bold() ? QStringLiteral("*") : QString()) + action->text();
    }
    return entries;
}

}

class TestPLVSpellCheckerCompleterTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void contextMenu_data();
    void contextMenu();
    void replaceBySuggestion_data();
    void replaceBySuggestion();
    void addToDictionary();
    void checkSpellingFromStandardMenu();
    void rehighlightAndSignals();

private:
    // Right-clicks the first occurrence of word in field and chooses the entry choice of the
    // menu that opens (an empty choice closes it); returns the menu's entries.
    QStringList rightClick(PLVSpellCheckerCompleterTextEdit& field, const QString& word,
                           const QString& choice = QString());

    std::unique_ptr<PLVGermanSpellingFixture> m_spelling;
};

void TestPLVSpellCheckerCompleterTextEdit::init()
{
    m_spelling = std::make_unique<PLVGermanSpellingFixture>();
    QVERIFY(m_spelling->checker);
}

void TestPLVSpellCheckerCompleterTextEdit::cleanup()
{
    m_spelling.reset();
}

QStringList TestPLVSpellCheckerCompleterTextEdit::rightClick(
    PLVSpellCheckerCompleterTextEdit& field, const QString& word, const QString& choice)
{
    const int at = field.toPlainText().indexOf(word);
    if (at < 0)
        return {"no such word"};
    QTextCursor cursor(field.document());
    cursor.setPosition(at + word.length() / 2);
    const QPoint point = field.cursorRect(cursor).center();

    QStringList entries;
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, [&entries, timer, choice] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        entries = menuEntries(menu);
        for (QAction* action : menu->actions()) {
            if (!choice.isEmpty() && action->text() == choice) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    timer->start(10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, field.viewport()->mapToGlobal(point));
    QApplication::sendEvent(field.viewport(), &event);
    delete timer;
    return entries;
}

void TestPLVSpellCheckerCompleterTextEdit::contextMenu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("corrections");

    QTest::newRow("misspelt word") << "Ein Fenstr hier." << "Fenstr" << "" << true;
    QTest::newRow("misspelt word before a comma") << "Ein Fenstr, hier." << "Fenstr" << "" << true;
    QTest::newRow("misspelt word without suggestions") << "Ein Qxqxqxqx." << "Qxqxqxqx" << ""
                                                        << true;
    QTest::newRow("correct word") << "Ein Fenster hier." << "Fenster" << "" << false;
    QTest::newRow("text selected") << "Ein Fenstr hier." << "Fenstr" << "selection" << false;
    QTest::newRow("spell checking off") << "Ein Fenstr hier." << "Fenstr" << "off" << false;
    QTest::newRow("no spell checker") << "Ein Fenstr hier." << "Fenstr" << "none" << false;
}

void TestPLVSpellCheckerCompleterTextEdit::contextMenu()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, state);
    QFETCH(bool, corrections);

    PLVSpellCheckerCompleterTextEdit field;
    field.resize(400, 100);
    field.show();
    field.setPlainText(text);
    if (state == "selection")
        field.selectAll();
    else if (state == "off")
        m_spelling->checker->setActive(false);
    else if (state == "none")
        g_spellChecker = nullptr;

    const QStringList entries = rightClick(field, word);
    if (corrections) {
        QStringList expected;
        for (const QString& suggestion : m_spelling->checker->suggest(word))
            expected << "*" + suggestion;
        if (!expected.isEmpty())
            expected << "-";
        expected << "Zum Wörterbuch hinzufügen";
        QCOMPARE(entries, expected);
    } else {
        QVERIFY2(entries.size() > 2, qPrintable(entries.join('|')));
        QCOMPARE(entries.mid(entries.size() - 2), (QStringList{"-", "Rechtschreibung prüfen"}));
    }
}

void TestPLVSpellCheckerCompleterTextEdit::replaceBySuggestion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursorBefore");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("cursorAfter");

    // "Fehlr" (5 letters) becomes "Fehler" (6 letters) at offset 4.
    QTest::newRow("typing position behind the word") << "Ein Fehlr hier." << 14
                                                     << "Ein Fehler hier." << 15;
    QTest::newRow("typing position right after the word") << "Ein Fehlr hier." << 9
                                                          << "Ein Fehler hier." << 10;
    QTest::newRow("typing position before the word") << "Ein Fehlr hier." << 1
                                                     << "Ein Fehler hier." << 1;
    QTest::newRow("typing position inside the word") << "Ein Fehlr hier." << 6
                                                     << "Ein Fehler hier." << 10;
    QTest::newRow("comma after the word") << "Ein Fehlr, hier." << 16 << "Ein Fehler, hier."
                                          << 17;
    QTest::newRow("second line") << "Gut.\nEin Fehlr." << 15 << "Gut.\nEin Fehler." << 16;
}

void TestPLVSpellCheckerCompleterTextEdit::replaceBySuggestion()
{
    QFETCH(QString, text);
    QFETCH(int, cursorBefore);
    QFETCH(QString, result);
    QFETCH(int, cursorAfter);

    PLVSpellCheckerCompleterTextEdit field;
    field.resize(400, 100);
    field.show();
    field.setPlainText(text);
    QTextCursor cursor(field.document());
    cursor.setPosition(cursorBefore);
    field.setTextCursor(cursor);

    const QStringList entries = rightClick(field, "Fehlr", "Fehler");
    QVERIFY2(entries.contains("*Fehler"), qPrintable(entries.join('|')));
    QCOMPARE(field.toPlainText(), result);
    QCOMPARE(field.textCursor().position(), cursorAfter);
    QVERIFY(!field.textCursor().hasSelection());
    QCOMPARE(plvUnderlinedWords(*field.document()), QStringList{});
}

void TestPLVSpellCheckerCompleterTextEdit::addToDictionary()
{
    PLVSpellCheckerCompleterTextEdit field;
    PLVSpellCheckerCompleterTextEdit other;
    field.show();
    other.show();
    field.setPlainText("Ein Plenvoxy, noch ein Plenvoxy.");
    other.setPlainText("Das Plenvoxy.");
    QTextCursor cursor(field.document());
    cursor.setPosition(2);
    field.setTextCursor(cursor);
    QCOMPARE(plvUnderlinedWords(*field.document()), (QStringList{"0:Plenvoxy", "0:Plenvoxy"}));

    rightClick(field, "Plenvoxy", "Zum Wörterbuch hinzufügen");
    QCOMPARE(plvUnderlinedWords(*field.document()), QStringList{});
    QCOMPARE(field.textCursor().position(), 2);
    QCOMPARE(field.toPlainText(), QStringLiteral("Ein Plenvoxy, noch ein Plenvoxy."));
    QFile file(m_spelling->userDictionary);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Plenvoxy\n"));

    // The other field learns it when the mouse enters it.
    QCOMPARE(plvUnderlinedWords(*other.document()), QStringList{"0:Plenvoxy"});
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&other, &enter);
    QCOMPARE(plvUnderlinedWords(*other.document()), QStringList{});
}

void TestPLVSpellCheckerCompleterTextEdit::checkSpellingFromStandardMenu()
{
    PLVSpellCheckerCompleterTextEdit field;
    field.show();
    field.setPlainText("Ein Fehlr.");
    PLVMessageBoxAnswerer boxes;
    QString asked;
    plvWhenModalShown([&](QWidget* dialog) {
        asked = dialog->findChild<QLabel*>("lblUnknownWord")->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>("pbReplace"), Qt::LeftButton);
    });
    const QStringList entries = rightClick(field, "Ein", "Rechtschreibung prüfen");
    QCOMPARE(entries.last(), QStringLiteral("Rechtschreibung prüfen"));
    QCOMPARE(asked, QStringLiteral("<b>Fehlr</b>"));
    QCOMPARE(field.toPlainText(), QStringLiteral("Ein Fehl."));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.boxes().at(0).text, QStringLiteral("Die Rechtschreibprüfung ist beendet."));
}

void TestPLVSpellCheckerCompleterTextEdit::rehighlightAndSignals()
{
    PLVSpellCheckerCompleterTextEdit field;
    field.show();
    field.setPlainText("Ein Fehlr.");
    QCOMPARE(plvUnderlinedWords(*field.document()), QStringList{"0:Fehlr"});
    QVERIFY(!field.modelIndex().isValid());

    m_spelling->checker->setActive(false);
    field.slot_rehighlight();
    QCOMPARE(plvUnderlinedWords(*field.document()), QStringList{});
    m_spelling->checker->setActive(true);
    field.slot_rehighlight();
    QCOMPARE(plvUnderlinedWords(*field.document()), QStringList{"0:Fehlr"});

    QSignalSpy released(&field, &PLVSpellCheckerCompleterTextEdit::mouseReleased);
    QTest::mouseClick(field.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(released.count(), 1);
}

PLV_REGISTER_TEST(TestPLVSpellCheckerCompleterTextEdit)
#include "TestPLVSpellCheckerCompleterTextEdit.moc"
