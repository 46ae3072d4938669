/*
 * Opens the standard marker dialog on a project and works it with mouse clicks, then looks at
 * three places: the settings, the project's standard marker fields and the marker item in the
 * preview scene. The dialog starts from the settings, and OK writes only the values that differ
 * from that start. Each test therefore puts its settings in place before it builds the dialog.
 * Colour dialogs are modal and are answered by a handler set up before the click that opens them.
 */
#include "PLVGlobals.h"
#include "PLVMarkerItem.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVStandardMarkerDialog.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QColorDialog>
#include <QGraphicsPathItem>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

// The standard marker dialog: start values from the settings, what OK stores where, the reset
// and the preview's shapes and colours.
class TestPLVStandardMarkerDialog : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row, so a key missing from the settings at the end was not written by
    // that row.
    void init();
    void cleanup();

    void unchangedOkWritesNothing();
    void choiceIsStoredInSettingsAndProject();
    void resetStoresOnlyWhatDiffersFromTheStart();
    void typeOutsideTheFourChecksNothing();
    void cancelledColourDialogKeepsTheColour();
    void previewDrawsThePlanShapes_data();
    void previewDrawsThePlanShapes();

private:
    // Returns null when the preview holds no marker.
    PLVMarkerItem* previewMarker(PLVStandardMarkerDialog& dialog);

    std::unique_ptr<PLVProject> m_project;
};

void TestPLVStandardMarkerDialog::init()
{
    QSettings().clear();
    g_projectModified = false;
    m_project.reset(new PLVProject);
}

void TestPLVStandardMarkerDialog::cleanup()
{
    m_project.reset();
}

// items() of a scene lists child items too, so the marker is picked by its type(). That check is
// also what makes the static_cast valid.
PLVMarkerItem* TestPLVStandardMarkerDialog::previewMarker(PLVStandardMarkerDialog& dialog)
{
    for (QGraphicsItem* item : dialog.previewScene()->items()) {
        if (item->type() == PLVMarkerItem::Type)
            return static_cast<PLVMarkerItem*>(item);
    }
    return nullptr;
}

void TestPLVStandardMarkerDialog::unchangedOkWritesNothing()
{
    // The project says 2 and the settings are empty. The dialog still starts with type 1, which
    // shows that it does not read the project.
    m_project->standardMarkerType = 2;
    PLVStandardMarkerDialog dialog(m_project.get());
    QVERIFY(dialog.form().rbMarkerType1->isChecked());
    QTest::mouseClick(dialog.form().buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!QSettings().contains("Marker/StandardMarkerType"));
    QVERIFY(!QSettings().contains("Marker/StandardMarkerColor"));
    // OK without a change leaves the project alone as well: its 2 is not replaced by the 1 on
    // display.
    QCOMPARE(m_project->standardMarkerType, 2);
    QVERIFY(!g_projectModified);
}

void TestPLVStandardMarkerDialog::choiceIsStoredInSettingsAndProject()
{
    PLVStandardMarkerDialog dialog(m_project.get());
    QTest::mouseClick(dialog.form().rbMarkerType3, Qt::LeftButton);
    // Has to be set up before the click, which does not return until the colour dialog is closed.
    plvWhenModalShown([](QWidget* modal) {
        auto* colors = qobject_cast<QColorDialog*>(modal);
        QVERIFY(colors);
        colors->setCurrentColor(QColor(255, 0, 0));
        colors->accept();
    });
    QTest::mouseClick(dialog.form().tbMarkerColor, Qt::LeftButton);
    QTest::mouseClick(dialog.form().buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(QSettings().value("Marker/StandardMarkerType").toInt(), 3);
    QCOMPARE(QSettings().value("Marker/StandardMarkerColor").toString(), QStringLiteral("#ff0000"));
    QCOMPARE(m_project->standardMarkerType, 3);
    QCOMPARE(m_project->standardMarkerColor, QStringLiteral("#ff0000"));
    // The standard marker is a preference, so choosing one does not make the project count as
    // modified.
    QVERIFY(!g_projectModified);
}

// The comparison is with the values at opening, not with the defaults. Type 3 reset to 1 is a
// change and gets stored, although 1 is the default.
void TestPLVStandardMarkerDialog::resetStoresOnlyWhatDiffersFromTheStart()
{
    QSettings().setValue("Marker/StandardMarkerType", 3);
    PLVStandardMarkerDialog dialog(m_project.get());
    QVERIFY(dialog.form().rbMarkerType3->isChecked());
    QTest::mouseClick(dialog.form().buttonBox->button(QDialogButtonBox::RestoreDefaults),
                      Qt::LeftButton);
    QVERIFY(dialog.form().rbMarkerType1->isChecked());
    QTest::mouseClick(dialog.form().buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(QSettings().value("Marker/StandardMarkerType").toInt(), 1);
    // The colour was the default already.
    QVERIFY(!QSettings().contains("Marker/StandardMarkerColor"));
}

// A stored type that has no button is neither corrected nor replaced by the default.
void TestPLVStandardMarkerDialog::typeOutsideTheFourChecksNothing()
{
    QSettings().setValue("Marker/StandardMarkerType", 7);
    PLVStandardMarkerDialog dialog(m_project.get());
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        QVERIFY(!button->isChecked());
    PLVMarkerItem* marker = previewMarker(dialog);
    QVERIFY(marker);
    // The marker item exists even so, but with empty outlines, so nothing of it is drawn.
    QVERIFY(marker->outerItem->path().isEmpty());
    QVERIFY(marker->innerItem->path().isEmpty());
    QTest::mouseClick(dialog.form().buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // With no button checked there is no new choice, and OK keeps the 7.
    QCOMPARE(QSettings().value("Marker/StandardMarkerType").toInt(), 7);
}

void TestPLVStandardMarkerDialog::cancelledColourDialogKeepsTheColour()
{
    QSettings().setValue("Marker/StandardMarkerColor", "#00ff00");
    PLVStandardMarkerDialog dialog(m_project.get());
    plvWhenModalShown([](QWidget* modal) {
        auto* colors = qobject_cast<QColorDialog*>(modal);
        QVERIFY(colors);
        // Blue is picked before the rejection, so a dialog that took over the current colour
        // regardless of the result would fail here.
        colors->setCurrentColor(Qt::blue);
        colors->reject();
    });
    QTest::mouseClick(dialog.form().tbMarkerColor, Qt::LeftButton);
    QCOMPARE(dialog.chosenColor(), QStringLiteral("#00ff00"));
    QCOMPARE(previewMarker(dialog)->outerItem->brush().color(), QColor("#00ff00"));
}

// Pen styles are stored as int for the table; the crosshair column says whether the marker has
// that extra item.
void TestPLVStandardMarkerDialog::previewDrawsThePlanShapes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outerPen");
    QTest::addColumn<bool>("crosshair");

    // Type 1 is checked from the start, so the click changes nothing and the row covers the
    // preview as first drawn.
    QTest::newRow("pin: black outline") << 1 << int(Qt::SolidLine) << false;
    QTest::newRow("needle: no outline") << 2 << int(Qt::NoPen) << false;
    QTest::newRow("flag: outline in the marker colour") << 3 << int(Qt::SolidLine) << false;
    QTest::newRow("ring: crosshair over the rings") << 4 << int(Qt::SolidLine) << true;
}

void TestPLVStandardMarkerDialog::previewDrawsThePlanShapes()
{
    QFETCH(int, type);
    QFETCH(int, outerPen);
    QFETCH(bool, crosshair);

    // A colour unlike the black and grey checked below, so that a mix-up of brush and pen colours
    // is noticed.
    QSettings().setValue("Marker/StandardMarkerColor", "#123456");
    PLVStandardMarkerDialog dialog(m_project.get());
    // The button is found by its object name, type 2 for example as rbMarkerType2, so those names
    // must stay in step with the type numbers.
    QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("rbMarkerType%1").arg(type)),
                      Qt::LeftButton);
    QCOMPARE(dialog.chosenType(), type);
    PLVMarkerItem* marker = previewMarker(dialog);
    QVERIFY(marker);
    QCOMPARE(marker->scale(), 0.4);
    // The outlines are compared with those of the plan view, so the preview has to follow when a
    // shape is changed there.
    QCOMPARE(marker->outerItem->path(), PLVPlanGraphicsView::markerOuterPath(type));
    QCOMPARE(marker->innerItem->path(), PLVPlanGraphicsView::markerInnerPath(type));
    QCOMPARE(marker->outerItem->brush().color(), QColor("#123456"));
    QCOMPARE(int(marker->outerItem->pen().style()), outerPen);
    QCOMPARE(marker->innerItem->brush().color(), QColor(Qt::gray));
    // Only the ring has a crosshair item; for the other types the pointer has to be null.
    QCOMPARE(marker->crosshairItem != nullptr, crosshair);
    if (type == 1)
        QCOMPARE(marker->outerItem->pen().color(), QColor(Qt::black));
    if (type == 3)
        QCOMPARE(marker->outerItem->pen().color(), QColor("#123456"));
    // Centred in the view.
    const QRectF shown = marker->sceneBoundingRect();
    // The scene position is compared directly with the view's size in pixels, so one scene unit
    // has to equal one pixel. In a view 100 wide the marker's centre must lie between 49.5 and
    // 50.5.
    const QSize view = dialog.form().gvMarkerView->size();
    QVERIFY(qAbs(shown.center().x() - view.width() / 2.0) < 0.5);
    QVERIFY(qAbs(shown.center().y() - view.height() / 2.0) < 0.5);
}

PLV_REGISTER_TEST(TestPLVStandardMarkerDialog)
#include "TestPLVStandardMarkerDialog.moc"
