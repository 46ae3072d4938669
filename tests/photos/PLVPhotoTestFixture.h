#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

class PLVProject;

// A created project with one defect, and picture files made on the spot, for the photo tests.
class PLVPhotoTestFixture
{
public:
    PLVPhotoTestFixture();
    ~PLVPhotoTestFixture();

    bool isValid() const { return m_project != nullptr; }
    PLVProject* project() const { return m_project; }
    int defectId() const { return m_defectId; }

    // Writes picture as a file of that name in the temporary folder; its path.
    QString writePicture(const QString& name, const QImage& picture, const char* format = "JPG");
    QString writeFile(const QString& name, const QByteArray& data);
    // Stores picture as a photo of the defect; the image id, -1 when its row was not stored.
    int addPhoto(const QImage& picture, const QString& caption, int velbrinId = -1);

    // Number of rows of a table (with an optional condition, values bound in order).
    static int count(const QString& table, const QString& where = QString(),
                     const QVariantList& values = QVariantList());
    static QSize storedSize(int imageId);
    static QByteArray storedBlob(int imageId);

private:
    QTemporaryDir m_dir;
    PLVProject* m_project = nullptr;
    int m_defectId = -1;
};
