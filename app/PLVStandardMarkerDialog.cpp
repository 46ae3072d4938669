/*
 * Lets the user pick a marker type and colour and shows the result at once. The radio buttons, the
 * colour button and the reset change only markerType and markerColor and then call updatePreview,
 * which rebuilds the scene from those two values. Nothing is stored until the dialog is accepted;
 * slotAccepted then compares them with the values read at the start and writes just what differs.
 */
#include "PLVStandardMarkerDialog.h"

#include "PLVMarkerItem.h"
#include "PLVProject.h"

#include <QColorDialog>
#include <QGraphicsPathItem>
#include <QPushButton>
#include <QSettings>

namespace {
const double kPreviewScale = 0.4;
const QString kIconPath = QStringLiteral(":/PLVMainWindow/Resources/");

// Pen widths are in item units and shrink with the marker: at the preview scale of 0.4 a width of
// 5.0 is drawn 2 units wide. Width 0 is Qt's cosmetic pen, which stays one pixel wide at every
// scale.
QPen markerPen(const QColor& color, double width)
{
    QPen pen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}
}

PLVStandardMarkerDialog::PLVStandardMarkerDialog(PLVProject* project, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project)
{
    ui.setupUi(this);
    ui.lblColorHelpText->setText(
        tr("Für die grauen Bereiche der Marker können Sie keine Farbe einstellen.\n"
           "Diese Bereiche werden im Plan in der Statusfarbe des Mangels angezeigt.\n"
           "Die Statusfarben können Sie im Statusdialog (Einstellungen->Status) einstellen.\n"
           "Der Marker des aktuell ausgewählten Mangels wird im Plan durch rote Linien/Ränder "
           "gekennzeichnet.\n"));
    connect(ui.rbMarkerType1, &QRadioButton::clicked, this,
            &PLVStandardMarkerDialog::slotMarkerType1Clicked);
    connect(ui.rbMarkerType2, &QRadioButton::clicked, this,
            &PLVStandardMarkerDialog::slotMarkerType2Clicked);
    connect(ui.rbMarkerType3, &QRadioButton::clicked, this,
            &PLVStandardMarkerDialog::slotMarkerType3Clicked);
    connect(ui.rbMarkerType4, &QRadioButton::clicked, this,
            &PLVStandardMarkerDialog::slotMarkerType4Clicked);

    // button() returns null for a standard button that the form does not contain, so the form has
    // to keep RestoreDefaults, Ok and Cancel.
    QPushButton* reset = ui.buttonBox->button(QDialogButtonBox::RestoreDefaults);
    reset->setText(tr("Werkseinstellungen"));
    reset->setIcon(QIcon(kIconPath + QStringLiteral("icon-allgemein-standardeinstellungen.png")));
    connect(reset, &QPushButton::clicked, this, &PLVStandardMarkerDialog::slotResetClicked);
    ui.buttonBox->button(QDialogButtonBox::Ok)
        ->setIcon(QIcon(kIconPath + QStringLiteral("icon-allgemein-ok.png")));
    ui.buttonBox->button(QDialogButtonBox::Cancel)
        ->setIcon(QIcon(kIconPath + QStringLiteral("icon-allgemein-cancel.png")));

    connect(this, &QDialog::accepted, this, &PLVStandardMarkerDialog::slotAccepted);
    ui.gvMarkerView->setScene(&scene);

    // The settings, not the project, give the start values.
    originalType = storedMarkerType();
    // setChecked() does not emit clicked(), so these calls start no slot and markerType is set by
    // hand below. A stored type outside 1 to 4 checks none of the buttons.
    ui.rbMarkerType1->setChecked(originalType == 1);
    ui.rbMarkerType2->setChecked(originalType == 2);
    ui.rbMarkerType3->setChecked(originalType == 3);
    ui.rbMarkerType4->setChecked(originalType == 4);
    markerType = originalType;
    originalColor = storedMarkerColor();
    markerColor = originalColor;
    updatePreview();
}

void PLVStandardMarkerDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The view has its real size only once the dialog is laid out for showing; the preview
    // drawn for the size before would be cut off.
    updatePreview();
}

int PLVStandardMarkerDialog::storedMarkerType()
{
    return QSettings().value(QLatin1String(PLVProject::StandardMarkerTypeKey), 1).toInt();
}

// The default is the name of yellow, "#ffff00", in the same form that color.name() delivers, so
// slotAccepted can compare plain strings.
QString PLVStandardMarkerDialog::storedMarkerColor()
{
    return QSettings()
        .value(QLatin1String(PLVProject::StandardMarkerColorKey), QColor(Qt::yellow).name())
        .toString();
}

void PLVStandardMarkerDialog::chooseType(int type)
{
    markerType = type;
    updatePreview();
}

void PLVStandardMarkerDialog::slotMarkerType1Clicked()
{
    chooseType(1);
}

void PLVStandardMarkerDialog::slotMarkerType2Clicked()
{
    chooseType(2);
}

void PLVStandardMarkerDialog::slotMarkerType3Clicked()
{
    chooseType(3);
}

void PLVStandardMarkerDialog::slotMarkerType4Clicked()
{
    chooseType(4);
}

// Resets the dialog only; the settings change once it is accepted. The values repeat the defaults
// of storedMarkerType and storedMarkerColor and have to stay equal to them.
void PLVStandardMarkerDialog::slotResetClicked()
{
    markerType = 1;
    ui.rbMarkerType1->setChecked(true);
    markerColor = QColor(Qt::yellow).name();
    updatePreview();
}

// Connected by setupUi through its name, so renaming this slot or the button tbMarkerColor cuts
// the link.
void PLVStandardMarkerDialog::on_tbMarkerColor_clicked()
{
    const QColor color = QColorDialog::getColor(QColor(markerColor), this,
                                                tr("Markerfarbe wählen"));
    // An invalid colour means that the user cancelled the picker; the current one stays.
    if (!color.isValid())
        return;
    markerColor = color.name();
    updatePreview();
}

void PLVStandardMarkerDialog::slotAccepted()
{
    QSettings settings;
    // Unchanged values are not written, so a default that was never stored stays absent from the
    // settings. The project pointer may be null; then only the settings change.
    if (markerType != originalType) {
        settings.setValue(QLatin1String(PLVProject::StandardMarkerTypeKey), markerType);
        if (project)
            project->standardMarkerType = markerType;
    }
    if (markerColor != originalColor) {
        settings.setValue(QLatin1String(PLVProject::StandardMarkerColorKey), markerColor);
        if (project)
            project->standardMarkerColor = markerColor;
    }
}

void PLVStandardMarkerDialog::updatePreview()
{
    // The scene owns its items and clear() deletes them, so a pointer to the marker of an earlier
    // call must not be kept.
    scene.clear();
    PLVMarkerItem* marker = createPreviewMarker(markerType);
    marker->setScale(kPreviewScale);
    const QRect view(0, 0, ui.gvMarkerView->width(), ui.gvMarkerView->height());
    // boundingRect() ignores the item's scale, hence the factor in setPos below. With a view 200
    // wide, bounds x = 10 and width 100, x becomes 100 - 4 - 20 = 76, and the scaled centre lies
    // at 76 + 60 * 0.4 = 100.
    const QRectF bounds = marker->boundingRect();
    scene.setSceneRect(0, 0, view.width() - 10, view.height() - 10);
    // The centre of the scaled marker at the centre of the view.
    marker->setPos(view.width() / 2.0 - bounds.x() * kPreviewScale
                       - bounds.width() * kPreviewScale / 2,
                   view.height() / 2.0 - bounds.y() * kPreviewScale
                       - bounds.height() * kPreviewScale / 2);
}

PLVMarkerItem* PLVStandardMarkerDialog::createPreviewMarker(int type)
{
    const QColor color(markerColor);
    QPen outerPen;
    switch (type) {
    case 2:
        outerPen = QPen(Qt::NoPen);
        break;
    case 3:
    case 4:
        outerPen = markerPen(color, 0);
        break;
    default:
        outerPen = markerPen(Qt::black, 2.5);
        break;
    }
    // The grey areas are the parts a plan fills with the defect's status colour.
    PLVMarkerItem* marker = PLVMarkerItem::build(-1, type, outerPen, QBrush(color, Qt::SolidPattern),
                                                 markerPen(Qt::black, 5.0), Qt::gray);
    marker->setFlag(QGraphicsItem::ItemIsSelectable, false);
    marker->setFlag(QGraphicsItem::ItemIsMovable, false);
    scene.addItem(marker);
    return marker;
}
