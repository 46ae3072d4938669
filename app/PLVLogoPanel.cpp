/*
 * Shows one of the two logos and keeps every edit in memory until saveLogo writes it. The
 * constructor reads the picture id and alignment from the plv table and the picture from the image
 * table into image, imageId and align. The insert and remove slots change just these members and
 * note the stored row to drop in deleteImageId, then rebuild the preview. saveLogo turns that
 * state into a delete, an insert and an update of plv, in this order. An image id of 0 stands for
 * a logo without a stored row throughout.
 */
#include "PLVLogoPanel.h"

#include "PLVConfig.h"
#include "PLVFileDialogs.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVPicture.h"
#include "PLVProject.h"
#include "PLVTooltips.h"
#include "PLVWaitCursor.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

// Shared by the statement methods: each passes its own name and __LINE__, so the message tells
// which statement failed. The query must still hold the error of that statement.
void showError(const QSqlQuery& query, const char* function, int line)
{
    PLVHelper::showSqlError(query.lastError(), QStringLiteral("PLVLogoPanel"),
                            QLatin1String(function), line);
}

}

PLVLogoPanel::PLVLogoPanel(int logoIndex, QWidget* parent)
    : QWidget(parent), logoIndex(logoIndex)
{
    scrollArea = new QScrollArea(this);
    QPalette palette = scrollArea->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    scrollArea->setPalette(palette);
    // The viewport paints with the palette's Window role, which the lines above made white, so the
    // logo is seen as on paper.
    scrollArea->setBackgroundRole(QPalette::Window);
    scrollArea->setAlignment(Qt::AlignCenter);

    pbAppend = new QPushButton(tr("Neues Logo einfügen"), this);
    pbDelete = new QPushButton(tr("Aktuelles Logo entfernen"), this);
    // Push buttons inside a dialog are auto-default: with the focus on one of these, Return would
    // press it and change the logo.
    pbAppend->setAutoDefault(false);
    pbDelete->setAutoDefault(false);
    rbLeft = new QRadioButton(tr("Links"), this);
    rbCenter = new QRadioButton(tr("Zentriert"), this);
    rbRight = new QRadioButton(tr("Rechts"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pbAppend);
    buttons->addWidget(pbDelete);
    auto* alignment = new QHBoxLayout;
    alignment->addWidget(new QLabel(tr("Ausrichtung:"), this));
    alignment->addStretch();
    alignment->addWidget(rbLeft);
    alignment->addStretch();
    alignment->addWidget(rbCenter);
    alignment->addStretch();
    alignment->addWidget(rbRight);
    alignment->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrollArea);
    layout->addLayout(buttons);
    layout->addLayout(alignment);

    // Index 0 is the first logo, any other index the second. The result is not needed: a failed
    // read leaves a null image, id 0 and alignment 0, which is the state of a panel without a
    // logo.
    if (logoIndex != 0)
        readSecondImage();
    else
        readFirstImage();
    // Taken after the read, so that saveLogo can compare the alignment chosen on OK with the
    // stored one.
    m_readImageId = imageId;
    m_readAlign = align;

    connect(pbAppend, &QPushButton::clicked, this, &PLVLogoPanel::slotAppendClicked);
    connect(pbDelete, &QPushButton::clicked, this, &PLVLogoPanel::slotDeleteClicked);
    setTooltips();
}

bool PLVLogoPanel::readFirstImage()
{
    // There is no WHERE clause here or in updatePLV: the read takes the first row of plv, the
    // update writes to every row.
    QSqlQuery query(PLVProject::database());
    if (!query.exec(QStringLiteral("SELECT logo_image_id,logo_align FROM plv"))) {
        showError(query, "readFirstImage", __LINE__);
        return false;
    }
    if (!query.next())
        return false;
    // A NULL column becomes 0 through toInt, and readImage then looks for a row with id 0 as for
    // any other id.
    const QSqlRecord record = query.record();
    return readImage(record.value(QStringLiteral("logo_image_id")).toInt(),
                     record.value(QStringLiteral("logo_align")).toInt());
}

bool PLVLogoPanel::readSecondImage()
{
    QSqlQuery query(PLVProject::database());
    if (!query.exec(QStringLiteral("SELECT logo2_image_id,logo2_align FROM plv"))) {
        showError(query, "readSecondImage", __LINE__);
        return false;
    }
    if (!query.next())
        return false;
    const QSqlRecord record = query.record();
    return readImage(record.value(QStringLiteral("logo2_image_id")).toInt(),
                     record.value(QStringLiteral("logo2_align")).toInt());
}

// The members are set only after the picture was found and decoded. An id without a row, or bytes
// that give no picture, leave the panel as it was and return false.
bool PLVLogoPanel::readImage(int id, int alignment)
{
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("SELECT image FROM image WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec()) {
        showError(query, "readImage", __LINE__);
        return false;
    }
    if (!query.next())
        return false;
    // A logo stored damaged, before such pictures were refused, shows what can be decoded.
    const QImage picture =
        PLVPicture::decode(query.value(0).toByteArray(), 0, PLVPicture::ShowDamage);
    if (picture.isNull())
        return false;
    imageId = id;
    align = alignment;
    image = picture;
    rbCenter->setChecked(alignment == AlignCenter);
    rbRight->setChecked(alignment == AlignRight);
    // Left takes all remaining values, so one button is checked whatever is stored. A picture
    // stored with alignment 0 shows Left; chosenAlignment then gives 1, which differs from the 0
    // read, and OK writes the 1.
    rbLeft->setChecked(alignment != AlignCenter && alignment != AlignRight);
    return true;
}

// Returns the id of the new row, or 0 both for a null picture and for a failure; the caller has to
// tell these two apart.
int PLVLogoPanel::appendImage(const QImage& picture)
{
    if (picture.isNull())
        return 0;
    const int maxSize = PLVConfig::imageSize();
    QImage stored = picture;
    // Only a picture above the limit is scaled, keeping its proportions: with a limit of 1000,
    // 2000 x 1000 becomes 1000 x 500, while 800 x 600 is stored at its own size.
    if (picture.width() > maxSize || picture.height() > maxSize)
        stored = picture.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The thumbnail from the picture as it was read, scaled up when smaller.
    const QImage thumbnail = PLVPicture::thumbnail(picture);
    const QByteArray storedBytes = PLVPicture::encode(stored);
    const QByteArray thumbnailBytes = PLVPicture::encode(thumbnail);

    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral(
        "INSERT INTO image (image,image_ct,image_width,image_height,thumbnail,thumbnail_ct,"
        "thumbnail_width,thumbnail_height) VALUES (:image,:image_ct,:image_width,:image_height,"
        ":thumbnail,:thumbnail_ct,:thumbnail_width,:thumbnail_height)"));
    query.bindValue(QStringLiteral(":image"), storedBytes);
    query.bindValue(QStringLiteral(":image_ct"), QStringLiteral("image/jpeg"));
    // The sizes of the scaled copy, so that the columns agree with the bytes stored beside them.
    query.bindValue(QStringLiteral(":image_width"), stored.width());
    query.bindValue(QStringLiteral(":image_height"), stored.height());
    query.bindValue(QStringLiteral(":thumbnail"), thumbnailBytes);
    query.bindValue(QStringLiteral(":thumbnail_ct"), QStringLiteral("image/jpeg"));
    query.bindValue(QStringLiteral(":thumbnail_width"), thumbnail.width());
    query.bindValue(QStringLiteral(":thumbnail_height"), thumbnail.height());
    // An empty array means that encoding gave nothing. It is tested before exec, so no row without
    // a picture or thumbnail is inserted.
    if (storedBytes.isEmpty() || thumbnailBytes.isEmpty() || !query.exec()) {
        showError(query, "appendImage", __LINE__);
        return 0;
    }
    return query.lastInsertId().toInt();
}

bool PLVLogoPanel::deleteImage(int id)
{
    // Id 0 has no row and counts as done, which lets saveLogo call this without asking whether a
    // logo was stored.
    if (id == 0)
        return true;
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("DELETE FROM image WHERE id=:image_id"));
    query.bindValue(QStringLiteral(":image_id"), id);
    if (!query.exec()) {
        showError(query, "deleteImage", __LINE__);
        return false;
    }
    return true;
}

bool PLVLogoPanel::updatePLV(int id, int alignment)
{
    QSqlQuery query(PLVProject::database());
    query.prepare(logoIndex == 0
                      ? QStringLiteral("UPDATE plv SET logo_image_id=:image_id,logo_align=:align")
                      : QStringLiteral(
                          "UPDATE plv SET logo2_image_id=:image_id,logo2_align=:align"));
    query.bindValue(QStringLiteral(":image_id"), id);
    query.bindValue(QStringLiteral(":align"), alignment);
    if (!query.exec()) {
        showError(query, "updatePLV", __LINE__);
        return false;
    }
    return true;
}

// Never gives NoLogo, since no button stands for it; saveLogo sets that value itself when there is
// no picture.
int PLVLogoPanel::chosenAlignment() const
{
    if (rbCenter->isChecked())
        return AlignCenter;
    if (rbRight->isChecked())
        return AlignRight;
    return AlignLeft;
}

// The members take the new state only after the transaction has ended well. After a failure they
// still describe the unsaved edit, so another call tries the same work again.
bool PLVLogoPanel::saveLogo()
{
    int newId = imageId;
    if (!m_pictureChanged) {
        // The stored logo stays in its row; only a changed alignment is written.
        if (image.isNull() || chosenAlignment() == m_readAlign)
            return true;
    }
    // One transaction of the project's bracket; a failed statement rolls back this panel only.
    PLVProject* project = g_mainWindow ? g_mainWindow->project() : nullptr;
    // Without a main window there is no project to open the transaction; the statements then run
    // one by one and rollBack just returns false.
    if (project)
        project->beginTransaction();
    auto rollBack = [project] {
        if (project)
            project->rollbackTransaction();
        return false;
    };
    if (m_pictureChanged) {
        if (!deleteImage(deleteImageId))
            return rollBack();
        newId = appendImage(image);
        // appendImage also gives 0 for a removed logo, whose image is null. Only a 0 for an
        // existing picture is a failure.
        if (!image.isNull() && newId == 0)
            return rollBack();
    }
    // A removed logo is written as id 0 with alignment 0, whatever button is checked.
    const int alignment = newId == 0 ? NoLogo : chosenAlignment();
    if (!updatePLV(newId, alignment))
        return rollBack();
    if (project && !project->endTransaction()) {
        PLVHelper::showSqlError(PLVProject::database().lastError(), QStringLiteral("PLVLogoPanel"),
                                QStringLiteral("saveLogo"), __LINE__);
        return false;
    }
    // What was written now counts as what was read, so a second call without further edits returns
    // early and writes nothing.
    imageId = newId;
    align = alignment;
    m_readImageId = newId;
    m_readAlign = alignment;
    deleteImageId = 0;
    m_pictureChanged = false;
    g_projectModified = true;
    return true;
}

void PLVLogoPanel::updatePreview()
{
    scrollArea->setUpdatesEnabled(false);
    // A new label for each preview: setWidget deletes the previous one and takes ownership of this
    // one. The pixmap is set before, because setWidget sizes the label by its size hint.
    auto* label = new QLabel;
    if (!image.isNull()) {
        // The margin of 20 keeps the picture clear of the frame. In an area of 420 x 320 there is
        // room for 400 x 300, so a picture of 800 x 300 is shown at 400 x 150; smaller ones are
        // not enlarged.
        const QSize available(scrollArea->width() - 20, scrollArea->height() - 20);
        QImage shown = image;
        if (shown.width() > available.width() || shown.height() > available.height())
            shown = shown.scaled(available, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        label->setPixmap(QPixmap::fromImage(shown));
    }
    scrollArea->setWidget(label);
    scrollArea->setAlignment(Qt::AlignCenter);
    rbCenter->setChecked(align == AlignCenter);
    rbRight->setChecked(align == AlignRight);
    rbLeft->setChecked(align != AlignCenter && align != AlignRight);
    scrollArea->setUpdatesEnabled(true);
}

void PLVLogoPanel::slotAppendClicked()
{
    const QString file = selectOpenFileName(
        this, tr("Logo auswählen"), QString(),
        tr("Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"), nullptr,
        QFileDialog::Options(), FileDialogPurpose::LogoAdd);
    if (file.isEmpty())
        return;
    // Read as a photo is: upright, shrunk while it is read, refused when cut or damaged.
    const QString path = QDir::toNativeSeparators(file);
    PLVWaitCursor wait;
    const QImage picture = PLVPicture::readFile(path, PLVConfig::imageSize());
    // Ended before the message box below, which would otherwise appear under the wait cursor.
    wait.hide();
    if (picture.isNull()) {
        QMessageBox::critical(this, tr("Fehler Logoimport"),
                              tr("Das Logo %1 konnte nicht importiert werden.").arg(path),
                              QMessageBox::Ok);
        return;
    }
    // A replaced stored logo's row goes on OK, like a removed one.
    if (imageId != 0)
        deleteImageId = imageId;
    image = picture;
    // The new picture has no row yet. With a stored logo of id 7, the first insert puts 7 into
    // deleteImageId; a second insert before OK finds imageId 0 and leaves the 7 in place.
    imageId = 0;
    align = defaultAlignment();
    m_pictureChanged = true;
    updatePreview();
}

// Also takes back a picture inserted since the last save: it has no row, so deleteImageId keeps
// what it held.
void PLVLogoPanel::slotDeleteClicked()
{
    if (image.isNull())
        return;
    image = QImage();
    if (imageId != 0)
        deleteImageId = imageId;
    imageId = 0;
    align = defaultAlignment();
    m_pictureChanged = true;
    updatePreview();
}

// The preview is scaled to the scroll area, so each new size needs a new one. The constructor
// builds none; it comes with the resize event of the first show.
void PLVLogoPanel::resizeEvent(QResizeEvent* event)
{
    PLVHelper::freezeWidget(this);
    QWidget::resizeEvent(event);
    updatePreview();
    PLVHelper::unfreezeWidget(this);
}

void PLVLogoPanel::setTooltips()
{
    const QList<QPair<QWidget*, int>> help = {{scrollArea, 201}, {pbAppend, 202},
                                              {pbDelete, 203},   {rbLeft, 204},
                                              {rbCenter, 205},   {rbRight, 206}};
    for (const auto& entry : help)
        entry.first->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(entry.second)
                                                 : QString());
}
