#pragma once

#include "PLVDefectSelection.h"
#include "PLVMainWindow.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantHash>

#include <memory>

class PLVMainWindow;
class PLVProject;

// Catches the URLs that the program hands to the desktop (QDesktopServices::setUrlHandler).
class PLVUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// A new project made through the main window (offscreen), with helpers that add rows, run the
// print engine to a PDF and read the PDF back with the poppler tools.
class PLVPrintingFixture
{
public:
    struct Word
    {
        QString text;
        QRectF box; // points, from the top left of the page
    };

    void setUp();
    void tearDown();

    PLVProject* project() const;
    PLVMainWindow* window() const { return m_window.get(); }
    QString path(const QString& name) const { return m_dir->filePath(name); }

    bool exec(const QString& statement);
    // A defect with the given columns (description defaults to empty); its id.
    int addDefect(const QVariantHash& fields);
    // id 0: the database's next id.
    int addCompany(const QString& company, const QString& type = QString(), int id = 0);
    int addImage(const QImage& picture);
    void addPhoto(int defectId, const QSize& size, int pos);
    // Makes the models read what the helpers wrote.
    void reload();
    // Every defect as print rows, by creation date.
    QList<PLVDefectSelection::PrintRow> allRows();

    // Answers the next file dialog with path (cancels it for an empty path).
    static void answerFileDialog(const QString& path);
    // The next file dialogs, one path each, in turn.
    static void answerFileDialogs(const QStringList& paths);
    // Answers the next print dialog: to the PDF file pdfPath (the dialog's last printer,
    // whatever printers the system has), pages fromPage to toPage (0: all).
    static void answerPrintDialog(const QString& pdfPath, int fromPage = 0, int toPage = 0);
    // A list (compact unless said otherwise) to a PDF through the engine's PDF output; the
    // opened URLs are caught.
    void printPdf(const QList<PLVDefectSelection::PrintRow>& rows, const QString& pdfPath,
                  bool photosInList = false, int listKind = 2);
    // The pages that the engine's print preview shows for a list.
    int previewPages(const QList<PLVDefectSelection::PrintRow>& rows, int listKind,
                     bool photosInList);

    static QString pdfText(const QString& pdfPath, bool layout = true, int page = 0);
    static int pdfPages(const QString& pdfPath);
    static QString pdfInfo(const QString& pdfPath);
    static QList<Word> pdfWords(const QString& pdfPath, int page);
    // "page width height" of each image in the PDF (pdfimages -list).
    static QStringList pdfImageSizes(const QString& pdfPath);
    static QImage pdfPageImage(const QString& pdfPath, int page, int dpi);

    PLVUrlCatcher urls;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PLVMainWindow> m_window;
};
