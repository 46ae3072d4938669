#pragma once

#include "PLVPrintCellRow.h"
#include "PLVPrintJob.h"
#include "PLVPrintPageFrame.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class PLVProject;
class PLVSqlTableModel;
class PLVPrintPhotoAnnex;

// The print engine of the defect lists: turns the selected defects (one row of six texts each,
// see PLVDefectSelection) into a document painted on a printer, a print preview or a PDF file
// that is then opened with the user's default program. Every painting runs two passes over the
// document, one that only counts the pages and one that paints them, so each page shows the
// final page count. One object per print, made on the caller's stack; it owns its printer while
// one is set (the preview window's printer belongs to the preview). GUI thread only.
class PLVPrintDefects : public QObject
{
    Q_OBJECT
public:
    enum OutputKind { OutputPrinter = 0, OutputPreview = 1, OutputPdf = 2 };
    enum ListKind { ListDetailed = 1, ListCompact = 2 };

    using PrintRow = QVector<QString>;

    PLVPrintDefects(PLVProject* project, QObject* parent);
    ~PLVPrintDefects() override;

    void print(int outputKind, const QList<PrintRow>& rows, int listKind, bool photosInList,
               bool photosAsAnnex, bool plansAsAnnex);
    // The document to paint, as print() stores it; for callers that bring their own printer.
    void setDocument(const QList<PrintRow>& rows, int listKind, bool photosInList,
                     bool photosAsAnnex, bool plansAsAnnex);

    // The PDF file chosen for output kind 2 (native separators); empty before.
    QString pdfFilePath() const { return m_pdfFilePath; }
    // Pages of the last painting (list and annexes).
    int pageCount() const { return m_pageCount; }
    const PLVPrintPageFrame& frame() const { return m_frame; }
    QRect labelRect(int index) const { return m_labelRects[index]; }

    // The name suggested for the PDF file: the project name, with the characters that a
    // Windows file name cannot hold replaced by "_", then " -  Mängelliste.pdf".
    static QString suggestedPdfFileName(const QString& projectName);

    // The document's name (a print job's, the PDF's title): "<project> - Mängelliste".
    QString documentName() const;

    // Why a job just painted did not reach its printer, in the user's words (empty: it did):
    // the printer's state, the painter's end and, for a printer of the print system, whether
    // that still has the printer and takes jobs.
    static QString printJobProblem(QPrinter* printer, bool painterEnded);
    // Takes the place of printJobProblem (for tests, which have no print system); an empty
    // function gives it back.
    using PrintJobCheck = std::function<QString(QPrinter* printer, bool painterEnded)>;
    static void setPrintJobCheck(const PrintJobCheck& check);

    // Plans of the printed defects for the plan annex, in the order of first appearance.
    QList<int> planInfoIdsOfRows(const QList<PrintRow>& rows);
    QVector<QImage> getThumbnailsOfDefect(int defectId);

    // Prints the document as a job of the print system with these settings (what a print
    // dialog chose for one of its printers), named after the document: painted into the
    // temporary folder, read back, and handed over only when whole; what fails is reported.
    // sl_PrintPreview does this for a printer of the print system; tests, which have none,
    // name the settings themselves.
    void printJob(const PLVPrintJob::Settings& settings);

public slots:
    // Paints the whole document (both passes) on printer; a print on a printer of the print
    // system goes through printJob, a PDF file is written beside its name and put in place
    // when whole.
    void sl_PrintPreview(QPrinter* printer);

private:
    // How a painting went: not started (nothing to paint, or an empty page range, which is
    // reported), the painter did not begin, or it ended well or not.
    enum class Painting { Skipped, NotBegun, Ended, NotEnded };
    Painting paintDocument(QPrinter* target, bool previewing);
    // The end of every print: the printer finished (and deleted when it is the engine's), the
    // problem (if any) reported.
    void endPrint(const QString& problem);
    bool createPrinter();
    void applyPageLayout();
    bool setupPdfOutput();
    bool askPdfFilePath(QString* path);
    bool showPrintPreview();
    bool execPrintDialog();
    void finishPrinting();
    void computeDeviceMetrics();
    void measureProbe(QPainter& painter);
    void reportUnwrittenFile(const QString& file);
    void reportPrintProblem(const QString& reason);
    void reportEmptyPageRange(int pages);
    QString projectName() const;
    // Fonts, page frame and label measures of a painting, then the first pass; the plans of
    // the plan annex.
    void layoutDocument(QPainter& painter);
    QList<int> countPages(QPainter& painter);
    // The page count on a PDF printer laid out as the printer; -1 when it cannot be made.
    int countPagesOnCopy();
    // Starts the next page: false when it lies outside the page range being printed (it is
    // then only laid out); else a new printer page after the ones painted before, then the
    // frame.
    bool beginPage(QPainter& painter);
    bool pastPageRange() const;

    bool paintListPage(QPainter& painter, int& nextRow, int& nextField, bool countOnly,
                       bool& continued, QVector<QImage>& pendingThumbnails);
    void layoutColumnLabels(QPainter& painter, int listKind);
    bool paintCompactListPage(QPainter& painter, int& nextRow, bool countOnly, bool& continued,
                              QVector<QImage>& pendingThumbnails);
    // The fonts and measures of the bordered cells of both lists.
    PLVPrintCellRow::Style cellStyle() const;
    bool paintDetailedListPage(QPainter& painter, int& nextRow, int& nextField, bool countOnly,
                               bool& continued, QVector<QImage>& pendingThumbnails);
    // The annexes (PLVPrintPhotoAnnex, PLVPrintPlanAnnex) paint all their pages in one call.
    void collectAnnexPhotos(const QList<PrintRow>& rows);
    int paintPhotoAnnex(QPainter& painter, bool countOnly);
    int paintPlanAnnex(QPainter& painter, const QList<int>& planInfoIds, bool countOnly);

    void drawThumbnailStrip(QPainter& painter, int& y, bool countOnly,
                            QVector<QImage>& pending);
    // Starts a list page at y: the thumbnails of the defect before that did not fit on the
    // page before come first. True while they fill this page too (the page is done).
    bool continueThumbnails(QPainter& painter, int& y, int& nextRow, bool countOnly,
                            bool& continued, QVector<QImage>& pending);
    bool thumbnailsFit(int y, const QVector<QImage>& thumbnails) const;
    QList<QVector<QImage>> thumbnailRows(const QVector<QImage>& thumbnails, int maxRows) const;
    void clipContent(QPainter& painter);

    // The painters of the detailed list and the annexes work on the engine's page state.
    friend class PLVPrintCompactList;
    friend class PLVPrintDetailedList;
    friend class PLVPrintPhotoAnnex;
    friend class PLVPrintPlanAnnex;

    PLVProject* project;
    QPrinter* printer = nullptr;
    PLVSqlTableModel* defectModel = nullptr;
    PLVSqlTableModel* statusModel = nullptr;
    PLVSqlTableModel* planInfoModel = nullptr;
    QPrintPreviewDialog* previewDialog = nullptr;

    QList<PrintRow> rows;
    int listKind = ListCompact;
    bool photosInList = false;
    bool photosAsAnnex = false;
    bool plansAsAnnex = false;
    // Until print() says otherwise the printer belongs to the caller of sl_PrintPreview.
    int outputKind = OutputPreview;
    QString pdfFolder;
    QString m_pdfFilePath;
    QString ellipsis;

    PLVPrintPageFrame m_frame;
    int pageWidth = 0;
    int printableHeight = 0;
    int thinLineWidth = 0;
    int lineHeight = 0;
    int halfLineHeight = 0;
    int probeWidth = 0;
    int halfProbeWidth = 0;
    double thumbnailHeightInch = 1.6;
    double thumbnailWidthInch = 1.6;
    int paddingX = 0;
    int paddingY = 0;
    int resolution = 0;
    int m_pageCount = 0;
    int currentPage = 0;
    // The page range of a print (0: from the first, to the last) and the pages painted.
    int m_firstPage = 0;
    int m_lastPage = 0;
    int m_pagesPainted = 0;
    QFont textFont;
    QFont textBoldFont;
    QRect m_labelRects[15];
    QRect ellipsisRect;
    // While a defect or thumbnail row too tall for an empty body is placed all the same, its
    // drawing is clipped to the body.
    bool m_clipToBody = false;
    QRect m_bodyRect;
    // The PDF output is whole under its name.
    bool m_pdfInPlace = false;
    std::unique_ptr<PLVPrintPhotoAnnex> m_photoAnnex;
};
