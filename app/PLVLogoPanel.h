#pragma once

#include <QImage>
#include <QWidget>

class QPushButton;
class QRadioButton;
class QScrollArea;

// One logo of the printed defect lists on its tab of the logo dialog: insert a picture, remove
// it, choose its alignment. Reads its logo once when built; writes only on saveLogo (the
// dialog's OK), with statements of its own on the project connection, in one transaction.
class PLVLogoPanel : public QWidget
{
    Q_OBJECT
public:
    // Alignment values of the plv table's logo columns.
    enum Alignment { NoLogo = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    explicit PLVLogoPanel(int logoIndex, QWidget* parent = nullptr);

    bool readFirstImage();
    bool readSecondImage();
    bool readImage(int imageId, int align);
    int appendImage(const QImage& picture);
    bool deleteImage(int imageId);
    bool updatePLV(int imageId, int align);
    // Writes what changed since the logo was read: a new or removed picture (the old row is
    // deleted), or only a changed alignment; nothing at all when nothing changed. False when a
    // statement failed (shown, the panel's rows and columns unchanged).
    bool saveLogo();
    void updatePreview();

    QScrollArea* scrollArea = nullptr;
    QPushButton* pbAppend = nullptr;
    QPushButton* pbDelete = nullptr;
    QRadioButton* rbLeft = nullptr;
    QRadioButton* rbCenter = nullptr;
    QRadioButton* rbRight = nullptr;
    QImage image;
    int imageId = 0;
    int align = 0;
    int deleteImageId = 0;
    int logoIndex;

public slots:
    void slotAppendClicked();
    void slotDeleteClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setTooltips();
    // The alignment the radio buttons give a shown logo.
    int chosenAlignment() const;
    int defaultAlignment() const { return logoIndex == 0 ? AlignLeft : AlignRight; }

    // What was read, to know what OK must write.
    int m_readImageId = 0;
    int m_readAlign = 0;
    bool m_pictureChanged = false;
};
