/*
 * Checks the progress window through its child widgets, found by object name, and not through
 * getters of its own. The constructor takes the description, the progress text, then minimum,
 * maximum and start value; the tests pin down how these reach the bar and the labels.
 */
#include "PLVProgressDialog.h"
#include "PLVTestRegistry.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

// The progress window of the initial import.
class TestPLVProgressDialog : public QObject
{
    Q_OBJECT
private slots:
    void valueIsAppliedBeforeTheRange_data();
    void valueIsAppliedBeforeTheRange();
    void framelessToolWindowShownWithoutBlocking();
    void stylesChangeOnlyTheProgressText();
};

void TestPLVProgressDialog::valueIsAppliedBeforeTheRange_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // What the bar reports right after construction; -1 is QProgressBar's value while none has
    // been accepted for a range starting at 0.
    QTest::addColumn<int>("shown");

    QTest::newRow("start at 0") << 12 << 0 << 0;
    QTest::newRow("inside the first range") << 200 << 50 << 50;
    // The bar's first range is 0 to 100: a larger start value is dropped.
    QTest::newRow("outside the first range") << 200 << 150 << -1;
}

void TestPLVProgressDialog::valueIsAppliedBeforeTheRange()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, shown);
    PLVProgressDialog dialog(nullptr, "Mängel werden importiert ...", "", 0, maximum, value);
    auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    QVERIFY(bar);
    QCOMPARE(bar->value(), shown);
    QCOMPARE(bar->maximum(), maximum);
    // Shows that the full range holds by now: with a maximum of 200, a bar still limited to 100
    // would refuse this value.
    dialog.setValue(maximum);
    QCOMPARE(bar->value(), maximum);
}

void TestPLVProgressDialog::framelessToolWindowShownWithoutBlocking()
{
    QWidget parent;
    PLVProgressDialog dialog(&parent, "Firmendaten werden importiert ...", "", 0, 3, 0);
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.windowType(), Qt::Tool);
    QCOMPARE(dialog.size(), QSize(400, 103));
    dialog.show();
    QVERIFY(dialog.isVisible());
    // The import has to go on while the window is visible, so show() must not make it modal.
    QVERIFY(!dialog.isModal());
    QCOMPARE(dialog.findChild<QLabel*>("lblDescription")->text(),
             QString("Firmendaten werden importiert ..."));
}

void TestPLVProgressDialog::stylesChangeOnlyTheProgressText()
{
    PLVProgressDialog dialog(nullptr, "Mängel werden importiert ...", "", 0, 3, 0);
    auto* description = dialog.findChild<QLabel*>("lblDescription");
    auto* text = dialog.findChild<QLabel*>("lblProgressBar");
    dialog.highlightProgressText();
    QCOMPARE(text->styleSheet(), QString("font-weight: bold; color: blue"));
    dialog.normalProgressText();
    QCOMPARE(text->styleSheet(), QString("font-weight: normal; color: black"));
    // An empty style sheet proves that both switches left the description label alone.
    QCOMPARE(description->styleSheet(), QString());
    dialog.setProgressText("Mangel 3 von 12");
    dialog.setDescription("Datenbank");
    QCOMPARE(text->text(), QString("Mangel 3 von 12"));
    QCOMPARE(description->text(), QString("Datenbank"));
}

PLV_REGISTER_TEST(TestPLVProgressDialog)
#include "TestPLVProgressDialog.moc"
