/*
 * Feeds made-up address files to the company import dialog and to its static reading and parsing
 * functions, and checks what comes out. The parser tests call readFile and parseRecords directly.
 * The other tests write their bytes to a temporary folder, open a dialog on that path, work its
 * child widgets by object name and compare the preview table, the message boxes counted and the
 * companies stored in the project. The folder, the project and the message box answerer are
 * members that init builds anew and cleanup takes down, so no test sees what another left behind.
 */
#include "PLVCompanyImportDialog.h"
#include "PLVCompanyImportTestSupport.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTestSpecialFile.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTimer>

#include <memory>

using namespace PLVCompanyImportTestSupport;

// Reading an address file: encodings, the quote-aware parser, the preview and its settings,
// and the hand-over to the field assignment.
class TestPLVCompanyImportDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Qt Test runs each slot ending in _data first and then calls the slot of the same name once
    // per row, with init and cleanup around every row. The two names must therefore stay paired,
    // and QFETCH must use the column names and types the data slot adds.
    void fileIsSplitIntoRecords_data();
    void fileIsSplitIntoRecords();
    void encodingIsChosenByMarkOrBox_data();
    void encodingIsChosenByMarkOrBox();
    void separatorFollowsTheButtons_data();
    void separatorFollowsTheButtons();
    void previewSizeAndFirstRowLimitFollowTheRecords();
    void unreadableFileIsReported_data();
    void unreadableFileIsReported();
    void openQuoteIsReportedOncePerReading();
    void nextRunsTheAssignmentFromTheChosenRow_data();
    void nextRunsTheAssignmentFromTheChosenRow();
    void recordOfTwentyThousandFieldsStaysQuick_data();
    void recordOfTwentyThousandFieldsStaysQuick();
    void parsingStopsBeyondTheLimits_data();
    void parsingStopsBeyondTheLimits();
    void fileBeyondTheLimitsIsRefused_data();
    void fileBeyondTheLimitsIsRefused();

private:
    // Records as "field|field" texts, one entry per record.
    static QStringList flatten(const QList<QStringList>& records);
    // One text per table row, in the same "field|field" form as flatten, so that both can be
    // compared with the same kind of expected list.
    QStringList preview(PLVCompanyImportDialog& dialog) const;
    // Puts the bytes into the test's folder and returns the path, or a null string if writing
    // failed. A second call within one test overwrites the first file.
    QString write(const QByteArray& bytes);

    // Created in this order by init. Cleanup resets them in the reverse order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PLVProject> m_project;
    std::unique_ptr<PLVMessageBoxAnswerer> m_answerer;
};

namespace {

// Ten thousand addresses and in their midst one line of half a million separators: with a
// preview of every record and field, five billion cells.
QByteArray addressesWithLongLine(const QByteArray& separator)
{
    // The addresses always use commas and only the long line uses the given separator. Read with a
    // separator found nowhere, the file is 10,001 records of one field; read with the long line's
    // own, that one record has 500,001 fields.
    QByteArray bytes;
    for (int i = 1; i <= 10000; ++i) {
        bytes += "Bau " + QByteArray::number(i) + ",Weg,80331,Ulm\n";
        // The long line comes after address 5000, so it is record 5001. A limit has to hold when
        // the widest record turns up in the middle, with thousands of narrow ones before and after
        // it.
        if (i == 5000)
            bytes += separator.repeated(500000) + '\n';
    }
    return bytes;
}

// While it exists, ends the run at once when a table widget is about to hold more cells than
// the address file preview may: a faulty dialog then fails the test instead of taking
// gigabytes for its table.
class PreviewSizeGuard : public QObject
{
public:
    // Installed on the application object, the filter sees the events of every widget in the main
    // thread, including tables that a dialog builds inside its own constructor. The guard
    // therefore has to exist before the dialog does.
    PreviewSizeGuard() { qApp->installEventFilter(this); }
    ~PreviewSizeGuard() override { qApp->removeEventFilter(this); }

protected:
    // Only looks on: it returns false for every event, so each one still reaches its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A table widget, as it is built, gives its model a selection model (a child of the
        // table): from then on the model can be watched, before any row or column exists.
        if (event->type() == QEvent::ChildAdded) {
            // The cast is null for objects of other classes, and a table that has no model yet is
            // passed over until a later child arrives. The property keeps further children of the
            // same table from connecting its model a second time.
            auto* table = qobject_cast<QTableWidget*>(watched);
            if (table && table->model() && !table->model()->property(kGuarded).toBool())
                watch(table);
        }
        return false;
    }

private:
    static constexpr const char* kGuarded = "plvSizeGuarded";

    // Takes 64-bit numbers because the sizes to be caught do not fit an int: 10,001 rows by
    // 500,001 columns are about 5 billion cells, and a 32-bit product would overflow. Exactly
    // MaxCells is still allowed. qFatal ends the whole test program, not just the current test.
    static void check(qint64 rows, qint64 columns)
    {
        if (rows * columns > PLVCompanyImportDialog::MaxCells)
            qFatal("A table is being sized to %lld x %lld cells.", rows, columns);
    }

    void watch(QTableWidget* table)
    {
        // The connections name the guard as their context object, so they end with it. The mark
        // stays on the model, however, and a second guard would not watch that model again.
        QAbstractItemModel* model = table->model();
        model->setProperty(kGuarded, true);
        // The signal comes before the rows exist, so the table still reports its old count and
        // nothing has been allocated. Both ends of the range count: going from 0 to 10,001 rows
        // reports first 0 and last 10000, and 0 + 10000 - 0 + 1 = 10,001.
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [table](const QModelIndex&, int first, int last) {
                    check(table->rowCount() + last - first + 1, table->columnCount());
                });
        // Rows and columns are checked separately because a table grows in one direction at a
        // time. A harmless final size can pass through a huge one if new rows are added while the
        // old columns are still there.
        connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this,
                [table](const QModelIndex&, int first, int last) {
                    check(table->rowCount(), table->columnCount() + last - first + 1);
                });
    }
};

} // namespace

// Runs before every data row and gives it an empty folder, a new project and a message count of 0.
void TestPLVCompanyImportDialog::init()
{
    // Settings outlive a dialog. The tests count on a fresh one starting with the comma and the
    // Windows encoding, so nothing stored by an earlier row may remain.
    QSettings().clear();
    // A global that would otherwise carry over from the previous row; the test of refused files
    // checks that it is still false at its end.
    g_projectModified = false;
    m_dir.reset(new QTemporaryDir);
    m_project.reset(new PLVProject);
    QVERIFY(m_project->createProject());
    // Created after the project, so that its count covers only the boxes of the dialogs under
    // test.
    m_answerer.reset(new PLVMessageBoxAnswerer(QMessageBox::Ok));
}

void TestPLVCompanyImportDialog::cleanup()
{
    // Order matters here: the project is closed before its object goes, and the folder goes last,
    // because destroying a QTemporaryDir deletes the folder with everything in it.
    m_answerer.reset();
    // If createProject failed in init, the object exists but may hold no valid project, and then
    // there is nothing to close.
    if (m_project->isValid())
        m_project->closeProject();
    m_project.reset();
    m_dir.reset();
    g_projectModified = false;
}

// A bar inside a field would look like a field border, and a record without fields gives the same
// text as one with a single empty field. Test data should therefore keep bars out of the fields.
QStringList TestPLVCompanyImportDialog::flatten(const QList<QStringList>& records)
{
    QStringList result;
    for (const QStringList& record : records)
        result << record.join(QLatin1Char('|'));
    return result;
}

QStringList TestPLVCompanyImportDialog::preview(PLVCompanyImportDialog& dialog) const
{
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidgetPreview"));
    QStringList result;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < table->columnCount(); ++column) {
            // Cells beyond the end of a short record have no item and are left out, not read as
            // empty. In a table three columns wide the record "a" gives "a" and not "a||", while
            // an empty field with an item still adds its bar.
            QTableWidgetItem* item = table->item(row, column);
            if (item)
                fields << item->text();
        }
        result << fields.join(QLatin1Char('|'));
    }
    return result;
}

QString TestPLVCompanyImportDialog::write(const QByteArray& bytes)
{
    const QString path = m_dir->filePath(QStringLiteral("adressen.csv"));
    if (!writeFile(path, bytes))
        return QString();
    return path;
}

void TestPLVCompanyImportDialog::fileIsSplitIntoRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("records");
    // Both numbers are -1 when no quote was left open. Otherwise the record counts from 0 and the
    // line from 1: in the row "open quote" the quote opens in the second record on the second
    // line, which gives 1 and 2.
    QTest::addColumn<int>("openQuoteRecord");
    QTest::addColumn<int>("openQuoteLine");

    // Separators.
    QTest::newRow("semicolon line with comma") << QByteArray("a;b\n") << "," << QStringList{"a;b"}
                                               << -1 << -1;
    QTest::newRow("semicolon line with semicolon")
        << QByteArray("a;b\n") << ";" << QStringList{"a|b"} << -1 << -1;
    QTest::newRow("tab") << QByteArray("a\tb c\n") << "\t" << QStringList{"a|b c"} << -1 << -1;
    // Fields are not trimmed; blanks on either side of a separator belong to the data.
    QTest::newRow("blanks are kept") << QByteArray(" a , b \n") << "," << QStringList{" a | b "}
                                     << -1 << -1;
    // The separator is looked for before the quote. With the quote itself as separator nothing can
    // be quoted, and no quote can be left open.
    QTest::newRow("quote as separator quotes nothing")
        << QByteArray("a\"b\n") << "\"" << QStringList{"a|b"} << -1 << -1;
    // Three separators make four fields, also where they stand at the start or the end of the
    // line: "", "", "x" and "".
    QTest::newRow("empty fields") << QByteArray(",,x,\n") << "," << QStringList{"||x|"} << -1
                                  << -1;
    // Quotes.
    QTest::newRow("doubled quote inside quotes")
        << QByteArray("\"x\"\"y\"\n") << "," << QStringList{"x\"y"} << -1 << -1;
    QTest::newRow("quoted start, plain rest") << QByteArray("\"ab\"cd\n") << ","
                                              << QStringList{"abcd"} << -1 << -1;
    // A quote opens quoting anywhere, not just at the start of a field. The comma between the two
    // quotes is data, and the quotes themselves are dropped: ab"c,d"e becomes the single field
    // abc,de.
    QTest::newRow("quote in mid-field hides the separator")
        << QByteArray("ab\"c,d\"e\n") << "," << QStringList{"abc,de"} << -1 << -1;
    QTest::newRow("quoted line feed stays in the field")
        << QByteArray("\"a\nb\",c\nd\n") << "," << QStringList{"a\nb|c", "d"} << -1 << -1;
    // No character follows the closing quote, so a parser that looks one ahead for a doubled quote
    // must also manage at the end of the text. The quote counts as closed here.
    QTest::newRow("quote as the last character closes")
        << QByteArray("a,\"b\"") << "," << QStringList{"a|b"} << -1 << -1;
    // Line ends.
    QTest::newRow("CRLF") << QByteArray("a,b\r\nc,d\r\n") << "," << QStringList{"a|b", "c|d"}
                          << -1 << -1;
    // A carriage return is dropped and neither ends a record nor leaves a blank, so "b" and "c" on
    // its two sides run together into the field "bc".
    QTest::newRow("CR only is one record") << QByteArray("a,b\rc,d\r") << ","
                                           << QStringList{"a|bc|d"} << -1 << -1;
    QTest::newRow("no final line feed") << QByteArray("a,b\nc") << ","
                                        << QStringList{"a|b", "c"} << -1 << -1;
    // Empty lines stay as records, so the row numbers of the preview and of the first-row box go
    // on matching the file.
    QTest::newRow("empty line is one empty field")
        << QByteArray("a,b\n\nc\n") << "," << QStringList{"a|b", "", "c"} << -1 << -1;
    // A quote left open swallows the rest; the record where it opened is lost.
    QTest::newRow("open quote") << QByteArray("a,b\nc,\"d\ne,f\n") << ","
                                << QStringList{"a|b"} << 1 << 2;
    QTest::newRow("open quote after a quoted line feed")
        << QByteArray("\"x\ny\"\nz\"\n") << "," << QStringList{"x\ny"} << 1 << 3;
}

void TestPLVCompanyImportDialog::fileIsSplitIntoRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(QStringList, records);
    QFETCH(int, openQuoteRecord);
    QFETCH(int, openQuoteLine);

    // Starts as a failure, so that a readFile that never sets the result cannot pass.
    PLVCompanyImportDialog::ReadResult result = PLVCompanyImportDialog::ReadFailed;
    const QString text = PLVCompanyImportDialog::readFile(write(bytes), QByteArray(), &result);
    QCOMPARE(result, PLVCompanyImportDialog::ReadOk);
    PLVCompanyImportDialog::OpenQuote openQuote;
    const QList<QStringList> parsed =
        PLVCompanyImportDialog::parseRecords(text, separator.at(0), &openQuote);
    QCOMPARE(flatten(parsed), records);
    QCOMPARE(openQuote.record, openQuoteRecord);
    QCOMPARE(openQuote.line, openQuoteLine);
    // A null and an empty QString compare equal, so the comparison of the records above cannot
    // tell them apart. Empty fields have to be empty texts, not null ones.
    for (const QStringList& record : parsed) {
        for (const QString& field : record)
            QVERIFY(!field.isNull());
    }
}

void TestPLVCompanyImportDialog::encodingIsChosenByMarkOrBox_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each digit is an index chosen in the encoding box, one after the other: "10" picks entry 1
    // and then goes back to entry 0. An empty text leaves the box as it opened.
    QTest::addColumn<QString>("codecSteps");
    QTest::addColumn<QStringList>("records");

    // The dash and the euro sign are in windows-1252 but not in Latin-1, so a reader that confused
    // the two would fail on this name.
    const QString name = QStringLiteral("Müller – Bau €");
    // What the UTF-8 bytes look like when read one by one in the Windows code page; the two bytes
    // of "ü", for instance, come out as "Ã¼".
    const QString mojibake = QTextCodec::codecForName("windows-1252")->toUnicode(name.toUtf8());
    // Writes the byte-order mark and then each code unit byte by byte, so the result does not
    // depend on the machine. "ü", U+00FC, becomes FC 00 in little endian and 00 FC in big endian.
    const auto utf16 = [](const QString& text, bool littleEndian) {
        QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const QChar c : text) {
            const char low = char(c.unicode() & 0xFF);
            const char high = char(c.unicode() >> 8);
            bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
        }
        return bytes;
    };
    const QByteArray cp1252 = QTextCodec::codecForName("windows-1252")->fromUnicode(name);

    // A byte-order mark wins over the box.
    QTest::newRow("UTF-8 mark at first") << ("\xEF\xBB\xBF" + name.toUtf8() + "\n") << ""
                                         << QStringList{name};
    QTest::newRow("UTF-8 mark under Apple")
        << ("\xEF\xBB\xBF" + name.toUtf8() + "\n") << "1" << QStringList{name};
    QTest::newRow("UTF-8 mark back under Windows")
        << ("\xEF\xBB\xBF" + name.toUtf8() + "\n") << "10" << QStringList{name};
    // CR LF in UTF-16 is four bytes, and č is the bytes 0D 01 (little endian).
    QTest::newRow("UTF-16LE mark with CRLF")
        << utf16(name + ",Kovač\r\nZwei,Drei\r\n", true) << ""
        << QStringList{name + "|Kovač", "Zwei|Drei"};
    QTest::newRow("UTF-16BE mark with CRLF")
        << utf16(name + ",Kovač\r\nZwei,Drei\r\n", false) << "1"
        << QStringList{name + "|Kovač", "Zwei|Drei"};
    // Without a mark the box decides; at first the Windows code page.
    QTest::newRow("windows-1252 at first") << (cp1252 + "\r\n") << "" << QStringList{name};
    // Bytes such as FC for "ü" are not valid UTF-8. What replaces them is left to Qt's own codec,
    // so the expected text is computed the same way and not written out.
    QTest::newRow("windows-1252 under Apple") << (cp1252 + "\r\n") << "1"
                                              << QStringList{QTextCodec::codecForName("UTF-8")
                                                                 ->toUnicode(cp1252)};
    QTest::newRow("windows-1252 back under Windows") << (cp1252 + "\r\n") << "10"
                                                     << QStringList{name};
    QTest::newRow("UTF-8 without mark under Apple") << (name.toUtf8() + "\n") << "1"
                                                    << QStringList{name};
    // Valid UTF-8 is not recognised by its contents: without a mark the box alone decides, even if
    // the text turns out garbled.
    QTest::newRow("UTF-8 without mark under Windows") << (name.toUtf8() + "\n") << ""
                                                      << QStringList{mojibake};
}

void TestPLVCompanyImportDialog::encodingIsChosenByMarkOrBox()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codecSteps);
    QFETCH(QStringList, records);

    PLVCompanyImportDialog dialog(m_project.get(), write(bytes));
    auto* codec = dialog.findChild<QComboBox*>(QStringLiteral("cbxCodec"));
    QCOMPARE(codec->currentText(), QStringLiteral("Windows"));
    // Each change of the index makes the dialog read the file again before the next step, so the
    // last entry chosen has to win without a trace of those before.
    for (const QChar step : codecSteps)
        codec->setCurrentIndex(step.digitValue());
    QCOMPARE(preview(dialog), records);
    QCOMPARE(m_answerer->count(), 0);
}

void TestPLVCompanyImportDialog::separatorFollowsTheButtons_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("firstRecord");
    QTest::addColumn<bool>("otherEnabled");

    // Steps: a radio button to click, or "type:x" / "clear" on the edit of "Andere:".
    QTest::newRow("comma at first") << QStringList{} << "a|b;c\td#e" << false;
    QTest::newRow("semicolon") << QStringList{"rbSemicolon"} << "a,b|c\td#e" << false;
    QTest::newRow("tab") << QStringList{"rbTabStop"} << "a,b;c|d#e" << false;
    QTest::newRow("other without a character keeps the previous")
        << QStringList{"rbSemicolon", "rbOther"} << "a,b|c\td#e" << true;
    QTest::newRow("other with a typed character")
        << QStringList{"rbOther", "type:#"} << "a,b;c\td|e" << true;
    QTest::newRow("emptied edit keeps the typed character")
        << QStringList{"rbOther", "type:#", "clear"} << "a,b;c\td|e" << true;
    // The edit still holds the "#" while the comma is chosen, so clicking "Andere:" again brings
    // it back without new typing.
    QTest::newRow("other again takes the edit's character")
        << QStringList{"rbOther", "type:#", "rbComma", "rbOther"} << "a,b;c\td|e" << true;
    QTest::newRow("back to comma") << QStringList{"rbOther", "type:#", "rbComma"} << "a|b;c\td#e"
                                   << false;
}

void TestPLVCompanyImportDialog::separatorFollowsTheButtons()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, firstRecord);
    QFETCH(bool, otherEnabled);

    // The line holds each of the four separators exactly once. Whichever is in force, a single
    // place turns into the bar, and the other three stay visible in the fields.
    PLVCompanyImportDialog dialog(m_project.get(), write("a,b;c\td#e\n"));
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("leSeparator"));
    // The edit is enabled only while "Andere:" is chosen, which is why the rows click rbOther
    // before they type.
    QVERIFY(!edit->isEnabled());
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("type:"))) {
            QTest::keyClicks(edit, step.mid(5));
        } else if (step == QLatin1String("clear")) {
            // One backspace is enough because the rows type a single character; the check below
            // stops the test if a row ever typed more.
            QTest::keyClick(edit, Qt::Key_Backspace);
            QVERIFY(edit->text().isEmpty());
        } else {
            // A misspelt step finds no button, and the test then fails with the step's name.
            auto* button = dialog.findChild<QRadioButton*>(step);
            QVERIFY2(button, qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    // value(0) gives an empty text if the preview has no rows, so the test fails in the comparison
    // and does not run past the end of the list.
    QCOMPARE(preview(dialog).value(0), firstRecord);
    QCOMPARE(edit->isEnabled(), otherEnabled);
}

void TestPLVCompanyImportDialog::previewSizeAndFirstRowLimitFollowTheRecords()
{
    // Four records of 1, 3, 1 and 2 fields. The table is as wide as the longest, and the empty
    // third line counts as a record.
    PLVCompanyImportDialog dialog(m_project.get(), write("a\nb,c,d\n\ne,f\n"));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidgetPreview"));
    auto* spin = dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxFirstRow"));
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(spin->minimum(), 1);
    // The box counts rows from 1, so its upper end is the number of records.
    QCOMPARE(spin->maximum(), 4);
    // The first record has no second field and so no item there, while the empty line two rows
    // below has an item with an empty text.
    QCOMPARE(table->item(0, 1), nullptr);
    QCOMPARE(table->item(2, 0)->text(), QString());
    QVERIFY(!(table->item(1, 1)->flags() & Qt::ItemIsEditable));

    // Another separator parses the text again: one field per record.
    dialog.show();
    QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("rbSemicolon")),
                      Qt::LeftButton);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("b,c,d"));
}

void TestPLVCompanyImportDialog::unreadableFileIsReported_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");   // an entry that is no regular file
    QTest::addColumn<bool>("notText");

    QTest::newRow("missing file") << "fehlt.csv" << QByteArray() << "" << false;
    // Empty but not null, and the test relies on the difference: a null QByteArray means that no
    // file is written, as in the row above, while this one creates a file of 0 bytes.
    QTest::newRow("empty file") << "leer.csv" << QByteArray("") << "" << false;
    QTest::newRow("only a byte-order mark") << "bom.csv" << QByteArray("\xEF\xBB\xBF") << ""
                                            << false;
    // The length is given because the data contains zero bytes, at the first of which a QByteArray
    // built from a plain literal would end. Eight bytes, four zeros and "Name" make 16.
    QTest::newRow("spreadsheet") << "tabelle.xls"
                                 << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0Name", 16)
                                 << "" << true;
    // Never opened: a named pipe would hold the program until a writer came.
    QTest::newRow("named pipe") << "rohr.csv" << QByteArray() << "pipe" << false;
    QTest::newRow("folder") << "ordner.csv" << QByteArray() << "folder" << false;
}

void TestPLVCompanyImportDialog::unreadableFileIsReported()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(bool, notText);

    const QString path = m_dir->filePath(file);
    if (!bytes.isNull())
        QVERIFY(writeFile(path, bytes));
    // Declared before the dialog, so the pipe or folder is still there for as long as the dialog
    // lives.
    std::unique_ptr<PLVTestSpecialFile> entry;
    if (!kind.isEmpty()) {
        entry.reset(new PLVTestSpecialFile(path, kind));
        QVERIFY2(entry->isMade(), qPrintable(entry->skipReason()));
    }

    QWidget parent;
    PLVCompanyImportDialog dialog(m_project.get(), path, &parent);
    // The constructor itself reads the file, so the one message is already counted before the
    // dialog is shown.
    QCOMPARE(m_answerer->count(), 1);
    const PLVMessageBoxAnswerer::Box box = m_answerer->boxes().first();
    QCOMPARE(box.title, QStringLiteral("Dateifehler"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Die Datei konnte nicht geöffnet werden.")),
             qPrintable(box.text));
    QCOMPARE(box.text.contains(QStringLiteral("keine Textdatei")), notText);
    // What is no file at all is refused with the reason, and its import ends there.
    QCOMPARE(box.text.endsWith(PLVFileOperations::notRegularFileText()), !kind.isEmpty());
    QCOMPARE(dialog.isRefused(), !kind.isEmpty());
    // Else the dialog opens with an empty preview.
    QCOMPARE(dialog.findChild<QTableWidget*>(QStringLiteral("tableWidgetPreview"))->rowCount(),
             0);

    // After a change of the encoding the same failure closes it.
    dialog.show();
    dialog.findChild<QComboBox*>(QStringLiteral("cbxCodec"))->setCurrentIndex(1);
    QCOMPARE(m_answerer->count(), 2);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Asked last, so that it covers both attempts, the one on opening and the one after the change
    // of encoding.
    if (entry)
        QCOMPARE(entry->readersReleased(), 0);
}

void TestPLVCompanyImportDialog::openQuoteIsReportedOncePerReading()
{
    // The quote before B opens in the second record and never closes. The parser counts that
    // record as 1, the message as "Datensatz 2", and only the heading line is left in the preview.
    PLVCompanyImportDialog dialog(m_project.get(), write("Name,Ort\nA,\"B\nC,D\n"));
    QCOMPARE(m_answerer->count(), 1);
    QVERIFY2(m_answerer->boxes().at(0).text.contains(QStringLiteral("Datensatz 2")),
             qPrintable(m_answerer->summary()));
    QCOMPARE(dialog.findChild<QTableWidget*>(QStringLiteral("tableWidgetPreview"))->rowCount(),
             1);

    dialog.show();
    QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("rbSemicolon")),
                      Qt::LeftButton);
    // With the semicolon the quote is still open, but the text was only parsed again and not read
    // again, so no second message may appear.
    QCOMPARE(m_answerer->count(), 1);
    // Reading the file again reports it again.
    dialog.findChild<QComboBox*>(QStringLiteral("cbxCodec"))->setCurrentIndex(1);
    QCOMPARE(m_answerer->count(), 2);
}

void TestPLVCompanyImportDialog::nextRunsTheAssignmentFromTheChosenRow_data()
{
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<bool>("import");
    QTest::addColumn<QStringList>("companies");

    // Row 1 is the heading line. Starting there stores "Firma" as if it were a company, which
    // shows that the dialog does not skip headings by itself.
    QTest::newRow("from row 2, imported") << 2 << true << QStringList{"Falkmer Bau", "Huber"};
    QTest::newRow("from row 1, imported") << 1 << true
                                          << QStringList{"Firma", "Falkmer Bau", "Huber"};
    QTest::newRow("cancelled") << 2 << false << QStringList{};
}

void TestPLVCompanyImportDialog::nextRunsTheAssignmentFromTheChosenRow()
{
    QFETCH(int, firstRow);
    QFETCH(bool, import);
    QFETCH(QStringList, companies);

    PLVCompanyImportDialog dialog(m_project.get(), write("Firma;Ort\nFalkmer Bau;Ulm\nHuber\n"));
    QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("rbSemicolon")),
                      Qt::LeftButton);
    dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxFirstRow"))->setValue(firstRow);

    bool hidden = false;
    QString shownRecord;
    QString label;
    // Has to be set up before exec, which does not return until the import is over. The function
    // given runs while the assignment is open and must close it with a click, or the test would
    // hang.
    plvWhenModalShown("PLVCompanyImportFieldAssignDialog", [&](QWidget* assign) {
        // Only noted here and checked after exec. As it starts out false, the check also fails if
        // the assignment never opened.
        hidden = !dialog.isVisible();
        auto* table = assign->findChild<QTableWidget*>(QStringLiteral("twAssignTable"));
        shownRecord = table->item(0, 0)->text();
        label = assign->findChild<QLabel*>(QStringLiteral("lblActRowIdx"))->text();
        // Each row of the assignment table is a field of the file with a box for its target in
        // column 1. Entry 4 is the company name, as the stored values at the end confirm.
        static_cast<QComboBox*>(table->cellWidget(0, 1))->setCurrentIndex(4);
        QTest::mouseClick(assign->findChild<QPushButton*>(import ? "pbImport" : "pbCancel"),
                          Qt::LeftButton);
    });
    // Fires once exec has started its event loop. Clicked any earlier, the dialog would finish its
    // work before exec began.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbNext")),
                          Qt::LeftButton);
    });
    const int result = dialog.exec();

    QVERIFY(hidden);
    // The assignment shows the file's first record whatever row the import starts at.
    QCOMPARE(shownRecord, QStringLiteral("Firma"));
    QCOMPARE(label, QStringLiteral("Angezeigter Datensatz der Import-Datei: 1"));
    QCOMPARE(result, int(import ? QDialog::Accepted : QDialog::Rejected));
    // Reads what really arrived in the project, so a dialog that reports success without storing
    // anything fails as well.
    PLVSqlTableModel* model = m_project->companyModel();
    QStringList stored;
    for (int row = 0; row < model->rowCount(); ++row)
        stored << model->value(row, QStringLiteral("company")).toString();
    QCOMPARE(stored, companies);
}

void TestPLVCompanyImportDialog::recordOfTwentyThousandFieldsStaysQuick_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separatorButton");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("lastField");
    QTest::addColumn<QString>("company");

    // 5,000 lines ending in a carriage return alone: one record, whose lines run together.
    QByteArray lines;
    for (int i = 1; i <= 5000; ++i)
        lines += "Bau " + QByteArray::number(i) + ",Weg,80331,Ulm,Tel\r";
    // Each line has four commas, and 5,000 lines make 20,000 commas and 20,001 fields. As the
    // carriage returns vanish, "Tel" and the next "Bau 2" share one field, and only the last "Tel"
    // stands alone.
    QTest::newRow("carriage returns alone") << lines << "rbComma" << 20001 << "Tel" << "Bau 1";
    // The same with a separator that is nowhere in it: one field of 120,000 characters, shown
    // cut, imported cut to the company field.
    const QString whole = QString::fromLatin1(lines).remove(QLatin1Char('\r'));
    // The preview shows the first 1,000 characters and an ellipsis, while the company field takes
    // the first 128 without one.
    QTest::newRow("separator nowhere")
        << lines << "rbSemicolon" << 1 << whole.left(1000) + QChar(0x2026) << whole.left(128);
    // A separator that is in every other place.
    QByteArray spaced;
    for (int i = 1; i <= 20000; ++i)
        spaced += "x;";
    // The text ends with a separator, so an empty field follows the 20,000 with an "x".
    QTest::newRow("separator everywhere") << spaced << "rbSemicolon" << 20001 << "" << "x";
    // As many fields as an address file may have.
    const int most = PLVCompanyImportDialog::MaxFields;
    QTest::newRow("fields at the limit") << QByteArray("x;").repeated(most - 1) + "y"
                                         << "rbSemicolon" << most << "y" << "x";
}

void TestPLVCompanyImportDialog::recordOfTwentyThousandFieldsStaysQuick()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separatorButton);
    QFETCH(int, fields);
    QFETCH(QString, lastField);
    QFETCH(QString, company);

    // Well under a second each step; the bound leaves room for the sanitizers and a busy
    // machine.
    const qint64 bound = 2500;
    QElapsedTimer clock;
    // The time taken includes writing the file, reading it in the constructor and the first
    // painting, which processEvents carries out.
    clock.start();
    PLVCompanyImportDialog dialog(m_project.get(), write(bytes));
    dialog.show();
    QApplication::processEvents();
    qint64 elapsed = clock.elapsed();
    qInfo("file read and shown in %lld ms", elapsed);
    QVERIFY2(elapsed < bound, qPrintable(QString::number(elapsed)));

    clock.restart();
    QTest::mouseClick(dialog.findChild<QRadioButton*>(separatorButton), Qt::LeftButton);
    QApplication::processEvents();
    elapsed = clock.elapsed();
    qInfo("preview of the separator shown in %lld ms", elapsed);
    QVERIFY2(elapsed < bound, qPrintable(QString::number(elapsed)));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidgetPreview"));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->columnCount(), fields);
    QCOMPARE(table->item(0, fields - 1)->text(), lastField);
    // The columns fit their contents as they come into view.
    const auto isFitted = [table](int column) {
        const int width = table->columnWidth(column);
        table->setColumnWidth(column, width + 50);
        table->resizeColumnToContents(column);
        return table->columnWidth(column) == width;
    };
    QVERIFY(isFitted(0));
    // The last column is fitted only when it is scrolled into view. Fitting all 20,001 at once
    // would cost the time this test watches over.
    table->scrollToItem(table->item(0, fields - 1));
    QApplication::processEvents();
    QVERIFY(isFitted(fields - 1));

    // Stays at -1 if the assignment never opens, and the check below then fails.
    qint64 assignmentShown = -1;
    QString shownField;
    plvWhenModalShown("PLVCompanyImportFieldAssignDialog", [&](QWidget* assign) {
        assignmentShown = clock.elapsed();
        auto* assignTable = assign->findChild<QTableWidget*>(QStringLiteral("twAssignTable"));
        shownField = assignTable->item(fields - 1, 0)->text();
        static_cast<QComboBox*>(assignTable->cellWidget(0, 1))->setCurrentIndex(4);
        QTest::mouseClick(assign->findChild<QPushButton*>(QStringLiteral("pbImport")),
                          Qt::LeftButton);
    });
    QTimer::singleShot(0, &dialog, [&] {
        // Restarted immediately before the click, so the time noted on opening covers only the
        // building of the assignment and not the wait for the event loop.
        clock.restart();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbNext")),
                          Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    qInfo("assignment shown in %lld ms", assignmentShown);
    QVERIFY2(assignmentShown >= 0 && assignmentShown < bound,
             qPrintable(QString::number(assignmentShown)));
    QCOMPARE(shownField, lastField);
    PLVSqlTableModel* model = m_project->companyModel();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->value(0, QStringLiteral("company")).toString(), company);
}

void TestPLVCompanyImportDialog::parsingStopsBeyondTheLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<int>("records");

    const int maxRecords = PLVCompanyImportDialog::MaxRecords;
    const int maxFields = PLVCompanyImportDialog::MaxFields;
    // How many records of the greatest width fit into MaxCells. The division rounds down, so one
    // more record of any length goes over the limit.
    const int cellRecords = int(PLVCompanyImportDialog::MaxCells / maxFields);
    // One separator fewer than the number of fields, because n separators make n + 1 fields.
    const QByteArray longLine = QByteArray(maxFields - 1, ',') + '\n';
    QTest::newRow("records at the limit") << QByteArray(maxRecords, '\n') << false << maxRecords;
    // A file over the limit gives no records at all, not the ones read up to there.
    QTest::newRow("one record more") << QByteArray(maxRecords + 1, '\n') << true << 0;
    QTest::newRow("fields at the limit") << longLine << false << 1;
    QTest::newRow("one field more") << QByteArray(maxFields, ',') + '\n' << true << 0;
    // The preview is a table: every record takes as many cells as the longest has fields.
    QTest::newRow("cells at the limit") << longLine.repeated(cellRecords) << false << cellRecords;
    QTest::newRow("one short record more at the cell limit")
        << longLine.repeated(cellRecords) + "x\n" << true << 0;
    // The short record comes first and takes up a single cell until the long ones follow. The
    // limit must count it at the final width, so the widest record so far has to apply to all
    // those before it.
    QTest::newRow("a long record at the end") << "x\n" + longLine.repeated(cellRecords) << true
                                              << 0;
    // Separators within quotes are no fields.
    QTest::newRow("quoted separators") << "\"" + QByteArray(maxFields * 2, ',') + "\"\n" << false
                                       << 1;
}

void TestPLVCompanyImportDialog::parsingStopsBeyondTheLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, tooLarge);
    QFETCH(int, records);

    PLVCompanyImportDialog::OpenQuote openQuote;
    // Starts as the opposite of what is expected, so parseRecords has to set the flag in both
    // cases, also when nothing is wrong.
    bool refused = !tooLarge;
    const QList<QStringList> parsed = PLVCompanyImportDialog::parseRecords(
        QString::fromLatin1(bytes), QLatin1Char(','), &openQuote, &refused);
    QCOMPARE(refused, tooLarge);
    QCOMPARE(parsed.size(), records);
    // Stopping early must not be mistaken for an open quote, or the user would get the wrong
    // message.
    QCOMPARE(openQuote.record, -1);
}

void TestPLVCompanyImportDialog::fileBeyondTheLimitsIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("fields");
    // All messages of the run, those on opening and those after each step. The comma is in force
    // on opening, so a file refused with it already counts one before the first step.
    QTest::addColumn<int>("messages");
    // The companies imported from the last two records, their first field as "Firma".
    QTest::addColumn<QStringList>("companies");

    // Steps: a radio button to click, "type:x" on the edit of "Andere:", "codec:n" in the
    // encoding box. A file refused has no records and fields in the preview.
    const QByteArray commas = addressesWithLongLine(",");
    QTest::newRow("thousands of lines and one of separators")
        << commas << QStringList{} << 0 << 0 << 1 << QStringList{};
    QTest::newRow("the same with a separator found nowhere")
        << commas << QStringList{"rbSemicolon"} << 10001 << 1 << 1
        << QStringList{"Bau 9999,Weg,80331,Ulm", "Bau 10000,Weg,80331,Ulm"};
    QTest::newRow("back to the separator found everywhere")
        << commas << QStringList{"rbSemicolon", "rbComma"} << 0 << 0 << 2 << QStringList{};
    // Opens without trouble, as the comma gives 10,001 records of at most four fields. The 500,001
    // fields appear only with the semicolon, and that is when the one message comes.
    QTest::newRow("separators of another button") << addressesWithLongLine(";")
                                                 << QStringList{"rbSemicolon"} << 0 << 0 << 1
                                                 << QStringList{};
    // "…" is three bytes in UTF-8, which the Windows code page reads as "â€¦".
    QTest::newRow("separators of another encoding")
        << addressesWithLongLine("\xE2\x80\xA6") << QStringList{"rbOther", "type:…", "codec:1"}
        << 0 << 0 << 1 << QStringList{};
    // Lines that end in carriage returns alone are one record.
    QTest::newRow("one record of more fields than any address")
        << QByteArray("Bau,Weg,Ulm\r").repeated(30000) << QStringList{} << 0 << 0 << 1
        << QStringList{};
    QByteArray lines;
    for (int i = 1; i <= 60000; ++i)
        lines += "Bau " + QByteArray::number(i) + '\n';
    QTest::newRow("more records than any address file")
        << lines << QStringList{} << 0 << 0 << 1 << QStringList{};
    // One record of 50,000 fields, whose line feeds are quoted; with the quote as separator
    // 49,999 records: the old columns on the new rows would be 2.5 billion cells.
    const QByteArray quotedLines = QByteArray(",\"\n\"").repeated(49998) + ",\n";
    // The first and the last record have two fields and those between have three, such as "", ","
    // and "". The last two records start with an empty field, so two companies with empty names
    // are stored.
    QTest::newRow("few records of many fields, then many of few")
        << quotedLines << QStringList{"rbOther", "type:\""} << 49999 << 3 << 0
        << QStringList{"", ""};
    QByteArray addresses;
    for (int i = 1; i <= 5000; ++i) {
        addresses += "Firma " + QByteArray::number(i);
        for (int field = 2; field <= 30; ++field)
            addresses += ",Feld " + QByteArray::number(field);
        addresses += "\r\n";
    }
    // An ordinary large file that must not be refused: 5,000 records of 30 fields are 150,000
    // cells. MaxCells may not be set below that.
    QTest::newRow("five thousand addresses of thirty fields")
        << addresses << QStringList{} << 5000 << 30 << 0
        << QStringList{"Firma 4999", "Firma 5000"};
}

void TestPLVCompanyImportDialog::fileBeyondTheLimitsIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, steps);
    QFETCH(int, records);
    QFETCH(int, fields);
    QFETCH(int, messages);
    QFETCH(QStringList, companies);

    // Stands before the dialog so that it sees the preview table being built, and outlives it
    // because locals are destroyed in reverse order.
    const PreviewSizeGuard guard;
    // Well under a second each step; the bound leaves room for the sanitizers and a busy
    // machine.
    const qint64 bound = 5000;
    QElapsedTimer clock;
    clock.start();
    QWidget parent;
    PLVCompanyImportDialog dialog(m_project.get(), write(bytes), &parent);
    dialog.show();
    QApplication::processEvents();
    qint64 elapsed = clock.elapsed();
    qInfo("opened in %lld ms", elapsed);
    QVERIFY2(elapsed < bound, qPrintable(QStringLiteral("opened in %1 ms").arg(elapsed)));
    for (const QString& step : steps) {
        clock.restart();
        if (step.startsWith(QLatin1String("type:"))) {
            // Typed as text: QTest knows no key for "…".
            QTest::sendKeyEvent(QTest::Click,
                                dialog.findChild<QLineEdit*>(QStringLiteral("leSeparator")),
                                Qt::Key_unknown, step.mid(5), Qt::NoModifier);
        } else if (step.startsWith(QLatin1String("codec:"))) {
            dialog.findChild<QComboBox*>(QStringLiteral("cbxCodec"))
                ->setCurrentIndex(step.mid(6).toInt());
        } else {
            auto* button = dialog.findChild<QRadioButton*>(step);
            QVERIFY2(button, qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // Painting and other work put off until the event loop runs is part of the step's time.
        QApplication::processEvents();
        elapsed = clock.elapsed();
        qInfo("%s in %lld ms", qPrintable(step), elapsed);
        QVERIFY2(elapsed < bound,
                 qPrintable(QStringLiteral("%1 in %2 ms").arg(step).arg(elapsed)));
    }

    QCOMPARE(m_answerer->count(), messages);
    for (const PLVMessageBoxAnswerer::Box& box : m_answerer->boxes()) {
        QCOMPARE(box.title, QStringLiteral("Dateifehler"));
        QCOMPARE(box.text, QStringLiteral("Mit diesem Trennzeichen hat die Datei zu viele "
                                          "Datensätze oder Felder für eine Adressdatei.\nBitte "
                                          "wählen Sie ein anderes Trennzeichen oder eine andere "
                                          "Datei."));
    }
    // Unlike a file that cannot be read, one that is too large for the chosen separator leaves the
    // dialog open, since another separator may still make it usable.
    QVERIFY(dialog.isVisible());
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidgetPreview"));
    QCOMPARE(table->rowCount(), records);
    QCOMPARE(table->columnCount(), fields);
    auto* spin = dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxFirstRow"));
    // The box starts at 1, so its upper end stays at 1 even when there are no records.
    QCOMPARE(spin->maximum(), qMax(1, records));
    auto* next = dialog.findChild<QPushButton*>(QStringLiteral("pbNext"));
    // Nothing to go on with from a file refused.
    QCOMPARE(next->isEnabled(), records > 0);
    // A refused file ends the test here, once it is sure that neither the company table nor the
    // modified flag was touched.
    if (records == 0) {
        QCOMPARE(m_project->companyModel()->rowCount(), 0);
        QVERIFY(!g_projectModified);
        return;
    }

    // Starts at the last record but one, so exactly two companies are stored however long the file
    // is. With 10,001 records the import begins at 10,000, which is "Bau 9999".
    spin->setValue(records - 1);
    plvWhenModalShown("PLVCompanyImportFieldAssignDialog", [](QWidget* assign) {
        auto* assignTable = assign->findChild<QTableWidget*>(QStringLiteral("twAssignTable"));
        static_cast<QComboBox*>(assignTable->cellWidget(0, 1))->setCurrentIndex(4);
        QTest::mouseClick(assign->findChild<QPushButton*>(QStringLiteral("pbImport")),
                          Qt::LeftButton);
    });
    QTimer::singleShot(0, &dialog, [next] { QTest::mouseClick(next, Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    PLVSqlTableModel* model = m_project->companyModel();
    QStringList stored;
    for (int row = 0; row < model->rowCount(); ++row)
        stored << model->value(row, QStringLiteral("company")).toString();
    QCOMPARE(stored, companies);
}

PLV_REGISTER_TEST(TestPLVCompanyImportDialog)
#include "TestPLVCompanyImportDialog.moc"
