/*
 * Prints a project's defect list to a PDF file, a printer or a preview, with optional annexes of
 * photos and plans. All three outputs meet in sl_PrintPreview(), which prepares the target, lets
 * paintDocument() paint it and then checks and reports the result. The document is laid out twice
 * by the same page functions: once with countOnly to learn the number of pages, then to paint
 * them. Printer, metrics, fonts, page frame and page counters are shared members which the list
 * and annex helpers work on, so metrics and header must be computed before a page is laid out.
 */
#include "PLVPrintDefects.h"

#include "PLVConfig.h"
#include "PLVFileDialogs.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVPdfOutputFile.h"
#include "PLVPicture.h"
#include "PLVPrintCompactList.h"
#include "PLVPrintDetailedList.h"
#include "PLVPrintPhotoAnnex.h"
#include "PLVPrintPlanAnnex.h"
#include "PLVPrintSystem.h"
#include "PLVPrintTextFitting.h"
#include "PLVPrintTexts.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTemporaryClaim.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

using Fit = PLVPrintTextFitting;
using Texts = PLVPrintTexts;

namespace {
const QString kProbe = QStringLiteral("Xy");
const QString kPdfIcon = QStringLiteral(":/PLVMainWindow/Resources/icon-liste-drucken.ico");
// Shared by all instances. When set, it answers in place of printJobProblem() for a job painted
// straight to its printer; jobs that go through printJob() do not ask it.
PLVPrintDefects::PrintJobCheck s_printJobCheck;

// A message about the list's output, over the main window with the list's icon.
void showOutputMessage(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, g_mainWindow);
    box.setWindowIcon(QIcon(kPdfIcon));
    box.exec();
}
}

PLVPrintDefects::PLVPrintDefects(PLVProject* project, QObject* parent)
    : QObject(parent), project(project), m_photoAnnex(new PLVPrintPhotoAnnex(*this))
{
    m_frame.title = Texts::text(Texts::ListTitle);
    ellipsis = Texts::text(Texts::Ellipsis);
    const PLVConfig* config = PLVConfig::instance();
    textFont = config->textFont;
    textBoldFont = config->textBoldFont;
    m_frame.readProjectData();
}

// A cancelled dialog leaves the printer made by createPrinter() in place; it is released here.
// After a preview the pointer is already null.
PLVPrintDefects::~PLVPrintDefects()
{
    if (printer)
        finishPrinting();
}

// Replaces each forbidden character by an underscore, so a project called "Haus 3/4" gives a name
// starting with "Haus 3_4" and not a folder "Haus 3".
QString PLVPrintDefects::suggestedPdfFileName(const QString& projectName)
{
    // The project name is the user's text; in a file name it must not name a folder or hold a
    // character that Windows refuses.
    QString name = projectName;
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar& ch : name) {
        if (forbidden.contains(ch))
            ch = QLatin1Char('_');
    }
    return name + QStringLiteral(" - ") + tr(" Mängelliste.pdf");
}

// Only stores what is to be printed. The models are fetched by print(), or by paintDocument() when
// they are still missing, so a caller may set the document and hand in a printer of its own.
void PLVPrintDefects::setDocument(const QList<PrintRow>& selectedRows, int kind, bool inList,
                                  bool asAnnex, bool plansAnnex)
{
    rows = selectedRows;
    listKind = kind;
    photosInList = inList;
    photosAsAnnex = asAnnex;
    plansAsAnnex = plansAnnex;
}

// Returns without a message when one of the project's models is missing. The PDF and printer
// outputs paint directly after their dialog was accepted; the preview paints through its dialog's
// signal, as often as the dialog asks for it.
void PLVPrintDefects::print(int kind, const QList<PrintRow>& selectedRows, int list,
                            bool inList, bool asAnnex, bool plansAnnex)
{
    defectModel = project->defectModel();
    statusModel = project->statusModel();
    planInfoModel = project->planInfoModel();
    if (!defectModel || !statusModel || !planInfoModel)
        return;
    setDocument(selectedRows, list, inList, asAnnex, plansAnnex);
    // Set before a printer exists: finishPrinting() and endPrint() decide by it whether the
    // printer is this object's to delete.
    outputKind = kind;
    switch (outputKind) {
    case OutputPdf:
        if (createPrinter() && setupPdfOutput())
            sl_PrintPreview(printer);
        break;
    case OutputPrinter:
        if (createPrinter() && execPrintDialog())
            sl_PrintPreview(printer);
        break;
    case OutputPreview:
        showPrintPreview();
        break;
    default:
        break;
    }
}

bool PLVPrintDefects::createPrinter()
{
    printer = new QPrinter(QPrinter::PrinterResolution);
    printer->setColorMode(QPrinter::Color);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(documentName());
    return true;
}

QString PLVPrintDefects::projectName() const
{
    PLVSqlTableModel* data = project->projectDataModel();
    return data ? data->valueById(1, QStringLiteral("projectname")).toString() : QString();
}

// The name shown for the job: a project "Haus A" gives "Haus A - " and the list's title; a name of
// blanks is trimmed away and leaves the title alone.
QString PLVPrintDefects::documentName() const
{
    const QString name = projectName().trimmed();
    const QString title = Texts::text(Texts::ListTitle);
    return name.isEmpty() ? title : name + QStringLiteral(" - ") + title;
}

// An empty check brings back the built-in one, printJobProblem().
void PLVPrintDefects::setPrintJobCheck(const PrintJobCheck& check)
{
    s_printJobCheck = check;
}

QString PLVPrintDefects::printJobProblem(QPrinter* printer, bool painterEnded)
{
    // Asked first, because a painting that did not end would otherwise turn an aborted job into a
    // printer error. An empty result means that no problem is known.
    if (printer->printerState() == QPrinter::Aborted)
        return tr("Der Druckauftrag wurde abgebrochen.");
    if (printer->printerState() == QPrinter::Error || !painterEnded)
        return tr("Der Drucker meldet einen Fehler.");
    // Qt hands the job to CUPS at the end of the painting and does not learn whether CUPS
    // took it: a printer removed or set to refuse jobs meanwhile loses it without a word.
    if (printer->outputFormat() == QPrinter::NativeFormat)
        return PLVPrintSystem::refusal(printer->printerName());
    return QString();
}

// Puts the configured margins on the printer's layout and takes over the page's size in device
// pixels. Must run again after a change of printer, resolution or paper; an invalid printer leaves
// the old sizes in place.
void PLVPrintDefects::applyPageLayout()
{
    if (!printer || !printer->isValid())
        return;
    const PLVConfig* config = PLVConfig::instance();
    QPageLayout layout = printer->pageLayout();
    // The unit comes before the margins, so that the configured numbers are read as millimeters.
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMargins(QMarginsF(config->marginLeft, config->marginTop, config->marginRight,
                                config->marginBottom));
    printer->setPageLayout(layout);
    // The page rectangle leaves out the margins: A4 with 20 and 10 mm at the sides keeps 180 mm,
    // about 4252 pixels at 600 dpi.
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    pageWidth = int(page.width());
    printableHeight = int(page.height());
}

// The layout is applied after the dialog, since the user may have chosen another printer or paper
// there; the configured margins then replace those of the dialog.
bool PLVPrintDefects::execPrintDialog()
{
    printer->setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(printer);
    PLVHelper::restoreCursor();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted)
        applyPageLayout();
    return accepted;
}

// Asks until a name is usable or the user cancels. True leaves the name, ending in .pdf, in path;
// false leaves path untouched. The dialog starts in the folder remembered for PDF exports, else
// beside the project, else in the documents folder, and at last in the home folder.
bool PLVPrintDefects::askPdfFilePath(QString* path)
{
    const QString suggested = suggestedPdfFileName(projectName());

    QString folder;
    QSettings settings;
    settings.beginGroup(QStringLiteral("FileDialogPaths"));
    const QString key = fileDialogPathKey(FileDialogPurpose::PDFExport);
    if (settings.contains(key)) {
        folder = settings.value(key).toString();
        // The suggestion is a bare file name, so this gives the current working directory.
        if (folder.isEmpty())
            folder = QFileInfo(suggested).absolutePath();
    } else {
        folder = project->filepath().isEmpty() ? QString()
                                               : QFileInfo(project->filepath()).absolutePath();
        if (folder.isEmpty()) {
            const QString documents =
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            folder = QFileInfo::exists(documents) ? documents : QDir::homePath();
        }
    }
    // Brought to forward slashes first, so that one test finds a closing separator: on Windows
    // "C:\Listen" becomes "C:/Listen/", and the whole path is turned back afterwards.
    QString start = QDir::fromNativeSeparators(folder);
    if (!start.endsWith(QLatin1Char('/')))
        start += QLatin1Char('/');
    start = QDir::toNativeSeparators(start + suggested);

    QWidget* parent = g_mainWindow;
    for (;;) {
        // Inside the loop, because the end of each round sets the wait cursor again.
        PLVHelper::restoreCursor();
        QString chosen = selectSaveFileName(parent, tr("Speichern als PDF-Dokument"), start,
                                            tr("PDF-Dateien (*.pdf)"), nullptr,
                                            QFileDialog::Options(),
                                            FileDialogPurpose::PDFExport);
        if (chosen.isEmpty())
            return false;
        bool appended = false;
        // "liste.PDF" is kept as it is, while "liste.v2" becomes "liste.v2.pdf", as only the part
        // after the last dot counts.
        if (QFileInfo(chosen).suffix().toLower() != QLatin1String("pdf")) {
            chosen += QStringLiteral(".pdf");
            appended = true;
        }
        const QString native = QDir::toNativeSeparators(chosen);
        bool again = false;
        if (QFileInfo::exists(chosen)) {
            // The file dialog asked about the name it was given, not about the one with the
            // suffix added here.
            if (appended
                && QMessageBox::question(
                       parent, tr("PDF speichern"),
                       tr("Die Datei\n%1\nexistiert bereits.\nMöchten Sie sie ersetzen?")
                           .arg(native),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                    != QMessageBox::Yes) {
                again = true;
            } else if (!PLVFileOperations::canReplace(chosen)) {
                QMessageBox::critical(
                    parent, tr("Dateifehler"),
                    tr("Die Datei\n%1\nexistiert bereits und kann nicht überschrieben werden.\n"
                       "Überprüfen Sie\n- ob die Datei bereits geöffnet ist\n- Ihre Schreibrechte "
                       "für die Datei.")
                        .arg(native),
                    QMessageBox::Ok);
                again = true;
            }
        }
        // Lets pending events such as repaints run once the dialogs are closed, before the
        // printing keeps the GUI thread busy.
        QCoreApplication::processEvents();
        PLVHelper::setWaitCursor();
        if (!again) {
            *path = chosen;
            return true;
        }
        // The next round starts with the refused name including its suffix, so if the user keeps
        // it, nothing is appended and the file dialog itself asks about replacing.
        start = native;
    }
}

bool PLVPrintDefects::setupPdfOutput()
{
    QString path;
    if (!askPdfFilePath(&path))
        return false;
    pdfFolder = QFileInfo(path).absolutePath();
    m_pdfFilePath = QDir::toNativeSeparators(path);
    // The .pdf suffix makes QPrinter switch to its PDF format; askPdfFilePath() guarantees the
    // suffix.
    printer->setOutputFileName(path);
    // Before applyPageLayout(), which reads the page's size in pixels of this resolution.
    printer->setResolution(600);
    printer->setPageSize(QPageSize(QPageSize::A4));
    applyPageLayout();
    return true;
}

// Shows the preview and stays until it is closed. The preview's printer is made and deleted here,
// whatever sl_PrintPreview() does with the member in between. Without a default printer the first
// available one is taken, and without any printer a plain QPrinter.
bool PLVPrintDefects::showPrintPreview()
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    QPrinter* previewPrinter = nullptr;
    if (!defaultPrinter.isNull())
        previewPrinter = new QPrinter(defaultPrinter, QPrinter::HighResolution);
    else if (!printers.isEmpty())
        previewPrinter = new QPrinter(printers.first(), QPrinter::ScreenResolution);
    else
        previewPrinter = new QPrinter(QPrinter::HighResolution);
    // Needed by applyPageLayout() below; endPrint() sets the member to null after each painting,
    // and the next painting sets it again from its target.
    printer = previewPrinter;
    previewPrinter->setDocName(documentName());

    previewDialog = new QPrintPreviewDialog(previewPrinter, g_mainWindow,
                                            Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                                                | Qt::WindowCloseButtonHint);
    previewDialog->setWindowIcon(
        QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-druckvorschau.ico")));
    // Each request paints the whole document anew, for instance after a change of paper, so
    // sl_PrintPreview() must not rely on values left from an earlier painting.
    connect(previewDialog, &QPrintPreviewDialog::paintRequested, this,
            &PLVPrintDefects::sl_PrintPreview);
    applyPageLayout();
    if (!g_tooltipsActive) {
        if (auto* toolBar = previewDialog->findChild<QToolBar*>()) {
            for (QToolButton* button : toolBar->findChildren<QToolButton*>())
                button->setToolTip(QString());
        }
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        // On a free area of 1920 by 1040 pixels the height is 832 and the width at least 752.
        const int height = int(0.8 * available.height());
        // At least as wide as the whole tool bar: narrower, its last buttons (page set-up and
        // print) hide behind its extension button. Never larger than the screen.
        const int width =
            std::max({int(height * 0.90417), 660, previewDialog->sizeHint().width()});
        previewDialog->resize(std::min(width, available.width()),
                              std::min(height, available.height()));
    }
    previewDialog->exec();
    // The dialog goes before the printer it works on; the other order would leave it with a
    // dangling pointer.
    delete previewDialog;
    previewDialog = nullptr;
    delete previewPrinter;
    printer = nullptr;
    return true;
}

// Waits for the printer, then deletes it if it belongs to this object, and opens a finished PDF
// file. For a preview it only waits. Calling it without a printer does nothing.
void PLVPrintDefects::finishPrinting()
{
    if (!printer)
        return;
    QElapsedTimer timer;
    timer.start();
    // Events go on being handled while the printer is active, so the window stays responsive;
    // after 30 seconds the wait ends even if the job has not.
    while (printer->printerState() == QPrinter::Active && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (outputKind != OutputPrinter && outputKind != OutputPdf)
        return;
    // From here on the target given to sl_PrintPreview() is gone for these two outputs, so the
    // callers must not touch it after endPrint().
    delete printer;
    printer = nullptr;
    // A file that was not put in place, or a document without pages, is not opened.
    if (outputKind != OutputPdf || !m_pdfInPlace || m_pageCount == 0)
        return;
    const QFileInfo written(m_pdfFilePath);
    // The file is already complete at this point, so a missing PDF viewer leads to a warning and
    // not to a failed output.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(written.absoluteFilePath()))) {
        showOutputMessage(QMessageBox::Warning, tr("PDF speichern"),
                          tr("Die PDF-Datei\n%1\nwurde gespeichert, konnte aber nicht geöffnet "
                             "werden. Öffnen Sie sie bitte selbst.")
                              .arg(m_pdfFilePath));
    }
}

void PLVPrintDefects::reportUnwrittenFile(const QString& file)
{
    PLVHelper::restoreCursor();
    showOutputMessage(QMessageBox::Critical, tr("Dateifehler"),
                      tr("Die PDF-Datei\n%1\nkonnte nicht geschrieben werden.\nÜberprüfen Sie "
                         "Ihre Schreibrechte für den Ordner und den freien Platz auf dem "
                         "Datenträger.")
                          .arg(QDir::toNativeSeparators(file)));
}

void PLVPrintDefects::reportPrintProblem(const QString& reason)
{
    PLVHelper::restoreCursor();
    QString text = tr("Die Mängelliste konnte nicht an den Drucker übergeben werden.");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    showOutputMessage(QMessageBox::Critical, tr("Drucken"), text);
}

// Sizes in device pixels, derived from whole pixels per point: 600 dpi gives 600 / 72 = 8, so
// paddings of 16 and 8 and a line of 4. At 96 dpi there is 1 pixel per point; half of it would be
// cut to 0, so the line is held at 1.
void PLVPrintDefects::computeDeviceMetrics()
{
    resolution = printer->resolution();
    const int dpp = resolution / 72;
    paddingX = int(dpp * 2.0);
    paddingY = dpp;
    thinLineWidth = std::max(int(dpp * 0.5), 1);
}

// Leaves textFont set on the painter. The halves are rounded down, so a probe 17 wide gives 8.
void PLVPrintDefects::measureProbe(QPainter& painter)
{
    // Per painting: the preview paints again at another resolution after a change of printer.
    painter.setFont(textFont);
    const QRect probe = Fit::textRect(painter, kProbe);
    lineHeight = probe.height();
    halfLineHeight = int(lineHeight * 0.5);
    probeWidth = probe.width();
    halfProbeWidth = int(probeWidth * 0.5);
}

// Entry for each painting, called directly or by the preview's signal. It chooses between three
// ways: a printer of the print system goes through a spool file in printJob(), a PDF is written
// under a partial name and then put in place, and anything else is painted straight to the target.
void PLVPrintDefects::sl_PrintPreview(QPrinter* target)
{
    // The preview draws its pages through a picture engine; a page range chosen in a print
    // dialog applies only to a print.
    const bool previewing =
        target->paintEngine() && target->paintEngine()->type() == QPaintEngine::Picture;
    if (!previewing && PLVPrintJob::isPrintSystemPrinter(target)) {
        printer = target;
        printJob(PLVPrintJob::settingsOf(target));
        return;
    }
    PLVHelper::setWaitCursor();
    // A PDF file (the PDF output, or a file chosen in a print dialog) is written beside its name.
    const QString file = !previewing && target->outputFormat() == QPrinter::PdfFormat
                             ? target->outputFileName()
                             : QString();
    // A file already there under the chosen name stays untouched until the new one is complete.
    if (!file.isEmpty())
        target->setOutputFileName(PLVPdfOutputFile::partialPath(file));
    const Painting painting = paintDocument(target, previewing);
    // Given back at once, so that the target does not keep the partial name for its owner or a
    // later painting.
    if (!file.isEmpty())
        target->setOutputFileName(file);
    bool written = true;
    // A skipped painting never began, so there is nothing to put in place or to discard, and no
    // failure is reported.
    if (!file.isEmpty() && painting != Painting::Skipped) {
        // A painting that did not begin or end is not put in place, which keeps a half-written PDF
        // from replacing an older one. The result also decides whether finishPrinting() opens the
        // file.
        written = painting == Painting::Ended && PLVPdfOutputFile::putInPlace(file);
        m_pdfInPlace = written;
        if (!written) {
            PLVPdfOutputFile::discard(file);
            reportUnwrittenFile(file);
        }
    }
    QString problem;
    // With a file name the failure has been reported above already; without one the reason is
    // still to be asked for.
    if (painting == Painting::NotBegun && file.isEmpty()) {
        problem = printJobProblem(printer, false);
    } else if (written && !previewing
               && (painting == Painting::Ended || painting == Painting::NotEnded)
               && (outputKind == OutputPrinter || outputKind == OutputPreview)) {
        // The job is handed to the printer as the painting ends; ask whether it got there.
        const bool ended = painting == Painting::Ended;
        problem = s_printJobCheck ? s_printJobCheck(printer, ended)
                                  : printJobProblem(printer, ended);
    }
    // Comes last, because the checks above still ask the printer, and endPrint() deletes or
    // forgets it.
    endPrint(problem);
}

// Paints into the job's own spool printer and submits the result. submit() also hears of a
// painting that failed, so that its answer can be reported; a skipped one is not submitted at all.
void PLVPrintDefects::printJob(const PLVPrintJob::Settings& settings)
{
    PLVHelper::setWaitCursor();
    // paintDocument() makes its target the current printer, so the chosen one is kept aside.
    QPrinter* const chosen = printer;
    PLVPrintJob::Settings named = settings;
    named.title = documentName();
    PLVPrintJob job(named);
    QString problem;
    if (QPrinter* spool = job.spoolPrinter()) {
        const Painting painting = paintDocument(spool, false);
        if (painting != Painting::Skipped)
            problem = job.submit(painting == Painting::Ended);
    } else {
        problem = PLVPrintJob::unwrittenSpoolFile();
    }
    // Must come before endPrint(): finishPrinting() would otherwise delete the job's spool printer
    // and lose the chosen one.
    printer = chosen;
    endPrint(problem);
}

// Common end of each output. The problem is reported after the printer has been released, and the
// cursor set at the start of the painting is restored at the very end.
void PLVPrintDefects::endPrint(const QString& problem)
{
    finishPrinting();
    // A printer handed in by the preview (or a caller) stays theirs.
    if (outputKind != OutputPrinter && outputKind != OutputPdf)
        printer = nullptr;
    if (!problem.isEmpty())
        reportPrintProblem(problem);
    PLVHelper::restoreCursor();
}

// Paints the whole document on target, or the chosen page range of it. Skipped means that no
// painting was begun, because of missing models or a range behind the last page; NotBegun and
// NotEnded are failures of the painter. The plan ids found while counting are used again for
// painting.
PLVPrintDefects::Painting PLVPrintDefects::paintDocument(QPrinter* target, bool previewing)
{
    printer = target;
    computeDeviceMetrics();
    // An invalid printer has no usable page rectangle, so the sizes known before are kept.
    if (printer->isValid()) {
        const QRectF page = printer->pageRect(QPrinter::DevicePixel);
        pageWidth = int(page.width());
        printableHeight = int(page.height());
    }
    if (!defectModel || !statusModel || !planInfoModel) {
        defectModel = project->defectModel();
        statusModel = project->statusModel();
        planInfoModel = project->planInfoModel();
    }
    if (!defectModel || !statusModel || !planInfoModel)
        return Painting::Skipped;
    // Collected once, before counting and painting, so that both passes work on the same photos.
    if (photosAsAnnex)
        collectAnnexPhotos(rows);

    m_firstPage = 0;
    m_lastPage = 0;
    if (!previewing && printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        m_firstPage = printer->fromPage();
        // An end before the start means an open range: from 5 to 3 prints page 5 and all that
        // follow, as m_lastPage 0 stands for no limit.
        m_lastPage = printer->toPage() >= m_firstPage ? printer->toPage() : 0;
        const int pages = countPagesOnCopy();
        // A count of -1 means that counting failed; the print then goes ahead unchecked.
        if (pages >= 0 && m_firstPage > pages) {
            reportEmptyPageRange(pages);
            return Painting::Skipped;
        }
    }

    QPainter painter;
    if (!painter.begin(printer))
        return Painting::NotBegun;
    layoutDocument(painter);
    // Counted on the painter that also paints, with the same measured fonts, so that both passes
    // break pages at the same places.
    const QList<int> planIds = countPages(painter);

    // Second pass: paint them (those of the page range, when one was chosen).
    currentPage = 0;
    m_pagesPainted = 0;
    int nextRow = 0;
    int nextField = 0;
    bool continued = false;
    QVector<QImage> pending;
    m_frame.title = Texts::text(Texts::ListTitle);
    while (currentPage < m_pageCount && nextRow < rows.size() && !pastPageRange()) {
        const bool painted = beginPage(painter);
        // A page before the range is still laid out with countOnly, because nextRow, nextField and
        // the pending photos must reach the state in which the first wanted page begins.
        paintListPage(painter, nextRow, nextField, !painted, continued, pending);
    }
    if (photosAsAnnex && !pastPageRange()) {
        m_frame.title = Texts::text(Texts::PhotoAnnexTitle);
        paintPhotoAnnex(painter, false);
    }
    if (plansAsAnnex && !planIds.isEmpty() && !pastPageRange()) {
        m_frame.title = Texts::text(Texts::PlanAnnexTitle);
        paintPlanAnnex(painter, planIds, false);
    }
    m_frame.title = Texts::text(Texts::ListTitle);
    return painter.end() ? Painting::Ended : Painting::NotEnded;
}

// Prepares what the page functions read, for this painter. paintDocument() must have set page size
// and resolution before. The column labels come last, and their widths depend on the rows to be
// printed.
void PLVPrintDefects::layoutDocument(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::black, 2));
    ellipsisRect = Fit::textRect(painter, ellipsis);
    m_frame.title = Texts::text(Texts::ListTitle);
    m_frame.layoutPageHeader(painter, pageWidth, printableHeight, resolution);
    // A negative body height counts as 0, which gives an empty clip rectangle instead of one
    // turned upside down.
    m_bodyRect = QRect(0, m_frame.bodyTop, pageWidth, std::max(m_frame.bodyHeight, 0));
    painter.setFont(textFont);
    measureProbe(painter);
    layoutColumnLabels(painter, listKind);
}

// Runs through the document without painting and leaves the number of pages, annexes included, in
// m_pageCount. It changes currentPage and the frame's title, so the painting pass sets both again.
QList<int> PLVPrintDefects::countPages(QPainter& painter)
{
    m_pageCount = 0;
    currentPage = 0;
    int nextRow = 0;
    int nextField = 0;
    bool continued = false;
    QVector<QImage> pending;
    // One round is one page. The loop ends because paintListPage() moves on with each call.
    while (nextRow < rows.size()) {
        ++m_pageCount;
        paintListPage(painter, nextRow, nextField, true, continued, pending);
    }
    if (photosAsAnnex) {
        m_frame.title = Texts::text(Texts::PhotoAnnexTitle);
        m_pageCount += paintPhotoAnnex(painter, true);
    }
    const QList<int> planIds = plansAsAnnex ? planInfoIdsOfRows(rows) : QList<int>();
    if (plansAsAnnex && !planIds.isEmpty()) {
        m_frame.title = Texts::text(Texts::PlanAnnexTitle);
        m_pageCount += paintPlanAnnex(painter, planIds, true);
    }
    return planIds;
}

// Returns the number of pages, or -1 when the folder or the PDF copy could not be made. The folder
// is declared before the copy, so it outlives the printer that writes into it.
int PLVPrintDefects::countPagesOnCopy()
{
    // Once its painting has begun a job cannot be taken back (a blank sheet would come out),
    // so a range is checked against the pages counted on a PDF copy of the printer.
    const std::unique_ptr<PLVTemporaryClaim> folder = PLVPrintJob::spoolFolder();
    if (!folder)
        return -1;
    QPrinter copy(QPrinter::HighResolution);
    copy.setOutputFormat(QPrinter::PdfFormat);
    copy.setOutputFileName(folder->name() + QStringLiteral("/count.pdf"));
    // The layout uses the page size and resolution taken from the real printer; with other values
    // on the copy, fonts would measure differently and the page count would not hold.
    copy.setResolution(printer->resolution());
    copy.setPageLayout(printer->pageLayout());
    QPainter painter;
    if (!painter.begin(&copy))
        return -1;
    layoutDocument(painter);
    countPages(painter);
    painter.end();
    return m_pageCount;
}

void PLVPrintDefects::reportEmptyPageRange(int pages)
{
    PLVHelper::restoreCursor();
    showOutputMessage(QMessageBox::Information, tr("Drucken"),
                      tr("Der gewählte Seitenbereich liegt hinter der letzten Seite der "
                         "Mängelliste (Seite %1). Es wurde nichts gedruckt.")
                          .arg(pages));
}

// Counts each page but opens just those within the range. False tells the caller to lay the page
// out without painting it.
bool PLVPrintDefects::beginPage(QPainter& painter)
{
    ++currentPage;
    if (currentPage < m_firstPage || (m_lastPage > 0 && currentPage > m_lastPage))
        return false;
    // QPainter::begin() has already opened the first sheet, so a new page is asked for from the
    // second painted one on. For a range of 3 to 4, page 3 goes on the open sheet and page 4 calls
    // newPage().
    if (m_pagesPainted > 0)
        printer->newPage();
    ++m_pagesPainted;
    m_frame.drawFrame(painter, currentPage, m_pageCount);
    return true;
}

// Asked before a page is begun: with a last page of 4 it turns true once page 4 is done. Without
// an upper limit it stays false.
bool PLVPrintDefects::pastPageRange() const
{
    return m_lastPage > 0 && currentPage >= m_lastPage;
}

// Lays out or paints one page of the chosen kind of list and makes sure that the position moves
// on. The position consists of the row, the field within it, the photos still pending and the
// continued flag; a change in one of them counts as progress.
bool PLVPrintDefects::paintListPage(QPainter& painter, int& nextRow, int& nextField,
                                    bool countOnly, bool& continued,
                                    QVector<QImage>& pendingThumbnails)
{
    const int rowBefore = nextRow;
    const int fieldBefore = nextField;
    const int pendingBefore = pendingThumbnails.size();
    const bool continuedBefore = continued;
    bool more = false;
    if (listKind == ListCompact) {
        more = paintCompactListPage(painter, nextRow, countOnly, continued, pendingThumbnails);
    } else {
        more = paintDetailedListPage(painter, nextRow, nextField, countOnly, continued,
                                     pendingThumbnails);
    }
    // Each page must move on, or the document would never end.
    if (more && nextRow == rowBefore && nextField == fieldBefore
        && pendingThumbnails.size() == pendingBefore && continued == continuedBefore) {
        // Gives up the rest of a defect that cannot be placed. Both passes start from the same
        // position and so skip the same defect, which keeps the page numbers right.
        ++nextRow;
        nextField = 0;
        pendingThumbnails.clear();
        continued = false;
        more = nextRow < rows.size();
    }
    return more;
}

// Measures the labels whose widths place the values beside them. The index into m_labelRects is a
// fixed number that the list layouts use directly, so the table below must keep its numbers. The
// painter's font is restored at the end.
void PLVPrintDefects::layoutColumnLabels(QPainter& painter, int kind)
{
    const QFont previous = painter.font();
    auto measure = [&](int text) {
        return painter.boundingRect(QRect(), Fit::SingleLineFlags, Texts::text(text));
    };
    painter.setFont(textBoldFont);
    if (kind == ListDetailed) {
        QFont larger = painter.font();
        larger.setPointSizeF(larger.pointSizeF() + 2);
        painter.setFont(larger);
    }
    // Every description starts at one x: after the label with the widest number printed,
    // four digits at least.
    QString longest = QStringLiteral("9999");
    // Length is counted in characters, and the first of several equally long numbers is kept: of
    // 7, 12345 and 23456 it is 12345.
    for (const PrintRow& row : qAsConst(rows)) {
        if (row.value(1).size() > longest.size())
            longest = row.value(1);
    }
    const QString defect = Texts::text(Texts::Defect) + QLatin1Char(' ');
    m_labelRects[0] = painter.boundingRect(QRect(), Fit::SingleLineFlags,
                                           defect + longest + QStringLiteral(": "));
    // The longest number may consist of narrow digits, so the same count of nines is measured too
    // and the wider rectangle wins: "11111" is compared with "99999".
    if (longest.size() > 4) {
        const QRect digits =
            painter.boundingRect(QRect(), Fit::SingleLineFlags,
                                 defect + QString(longest.size(), QLatin1Char('9'))
                                     + QStringLiteral(": "));
        if (digits.width() > m_labelRects[0].width())
            m_labelRects[0] = digits;
    }
    painter.setFont(textBoldFont);
    const int labels[][2] = {{1, Texts::Company},   {2, Texts::Room},
                             {3, Texts::Status},    {4, Texts::Priority},
                             {7, Texts::Type},      {8, Texts::RecordedBy},
                             {9, Texts::RecordedOn}, {10, Texts::RoombookNumber},
                             {11, Texts::Plan},     {12, Texts::Deadline},
                             {13, Texts::FirstExtension}, {14, Texts::SecondExtension}};
    for (const auto& label : labels)
        m_labelRects[label[0]] = measure(label[1]);
    // These two labels are measured for the detailed list alone; in the compact list their
    // rectangles are not updated.
    if (kind == ListDetailed) {
        m_labelRects[6] = measure(Texts::CorrectionInstruction);
        m_labelRects[5] = measure(Texts::Description);
    }
    painter.setFont(previous);
}

// Replaces the painter's clip. The body is the limit just while m_clipToBody is set, for content
// too tall even for an empty page; otherwise the page is.
void PLVPrintDefects::clipContent(QPainter& painter)
{
    if (m_clipToBody)
        painter.setClipRect(m_bodyRect, Qt::ReplaceClip);
    else
        Fit::clipToPage(painter);
}

// To be asked after layoutDocument(), which measures the ellipsis and the line height for the
// current painter.
PLVPrintCellRow::Style PLVPrintDefects::cellStyle() const
{
    PLVPrintCellRow::Style style;
    style.labelFont = textBoldFont;
    style.valueFont = textFont;
    style.ellipsis = ellipsis;
    style.ellipsisWidth = ellipsisRect.width();
    style.paddingX = paddingX;
    style.lineWidth = thinLineWidth;
    style.valueLineHeight = lineHeight;
    return style;
}

bool PLVPrintDefects::paintCompactListPage(QPainter& painter, int& nextRow, bool countOnly,
                                           bool& continued, QVector<QImage>& pendingThumbnails)
{
    return PLVPrintCompactList(*this).paintPage(painter, nextRow, countOnly, continued,
                                                pendingThumbnails);
}

// Returns the defect's thumbnails in the order of their position. Image data that cannot be
// decoded is left out, so there may be fewer thumbnails than photos, or none at all.
QVector<QImage> PLVPrintDefects::getThumbnailsOfDefect(int defectId)
{
    static const QString statement = QStringLiteral(
        "SELECT image.thumbnail FROM image INNER JOIN photo_info "
        "ON image.id = photo_info.image_id WHERE photo_info.defect_id = :defectId "
        "ORDER BY photo_info.pos ASC");
    QVector<QImage> thumbnails;
    QSqlQuery query(PLVProject::database());
    query.prepare(statement);
    query.bindValue(QStringLiteral(":defectId"), defectId);
    if (query.exec()) {
        while (query.next()) {
            QImage image;
            if (image.loadFromData(query.value(0).toByteArray()))
                thumbnails << image;
        }
    }
    PLVHelper::showSqlError(query.lastError(), QStringLiteral("PLVPrintDefects"),
                            QStringLiteral("getThumbnailsOfDefect"), __LINE__);
    return thumbnails;
}

// Fills rows from left to right with thumbnails scaled to a common box. With maxRows above 0 it
// stops after that many rows. An empty input gives an empty list, so callers must check before
// they take the first row.
QList<QVector<QImage>> PLVPrintDefects::thumbnailRows(const QVector<QImage>& thumbnails,
                                                     int maxRows) const
{
    const QSize box(int(resolution * thumbnailWidthInch), int(resolution * thumbnailHeightInch));
    QList<QVector<QImage>> result;
    QVector<QImage> row;
    int x = 0;
    for (const QImage& thumbnail : thumbnails) {
        const QSize size = PLVPicture::fittedSize(thumbnail.size(), box);
        // The gap after the last thumbnail does not count: on a page 1000 wide with thumbnails of
        // 300 and gaps of 50, the third ends exactly at 700 + 300 = 1000 and fits; the fourth
        // starts a new row. One wider than the page gets a row of its own.
        if (!row.isEmpty() && x + size.width() > pageWidth) {
            result << row;
            if (maxRows > 0 && result.size() >= maxRows)
                return result;
            row.clear();
            x = 0;
        }
        row << thumbnail;
        x += size.width() + probeWidth;
    }
    if (!row.isEmpty())
        result << row;
    return result;
}

// Asks whether the first row fits with its top at y. Later rows do not matter here, as the strip
// may go on over the following pages.
bool PLVPrintDefects::thumbnailsFit(int y, const QVector<QImage>& thumbnails) const
{
    if (thumbnails.isEmpty())
        return true;
    const QSize box(int(resolution * thumbnailWidthInch), int(resolution * thumbnailHeightInch));
    int rowHeight = 0;
    // Named: a range-for would keep only the list alive, not its first row.
    const QVector<QImage> firstRow = thumbnailRows(thumbnails, 1).first();
    for (const QImage& thumbnail : firstRow)
        rowHeight = std::max(rowHeight, PLVPicture::fittedSize(thumbnail.size(), box).height());
    return y + rowHeight <= m_frame.bodyBottom;
}

// To be called at the top of a list page. True means that the page is full and photos are still
// left; false means that y is where the next defect may start, and that a defect finished here has
// been passed.
bool PLVPrintDefects::continueThumbnails(QPainter& painter, int& y, int& nextRow,
                                         bool countOnly, bool& continued,
                                         QVector<QImage>& pending)
{
    m_clipToBody = false;
    if (photosInList && continued && !pending.isEmpty()) {
        drawThumbnailStrip(painter, y, countOnly, pending);
        if (!pending.isEmpty())
            return true;
        ++nextRow;
        y += lineHeight;
    }
    continued = false;
    return false;
}

// Places whole rows until the page is full and removes them from pending, so what is left belongs
// on the next page. y moves in the counting pass just as in painting, or the two would break pages
// differently.
void PLVPrintDefects::drawThumbnailStrip(QPainter& painter, int& y, bool countOnly,
                                         QVector<QImage>& pending)
{
    const QSize box(int(resolution * thumbnailWidthInch), int(resolution * thumbnailHeightInch));
    while (!pending.isEmpty()) {
        const QVector<QImage> row = thumbnailRows(pending, 1).first();
        int rowHeight = 0;
        QVector<QSize> sizes;
        for (const QImage& thumbnail : row) {
            sizes << PLVPicture::fittedSize(thumbnail.size(), box);
            rowHeight = std::max(rowHeight, sizes.last().height());
        }
        // A row too tall for an empty body is placed all the same, cut at the body's bottom.
        const bool emptyBody = y == m_frame.bodyTop;
        // An empty body takes at least one row, so each new page shortens the list. After that row
        // y has moved on, and the next one must really fit.
        if (y + rowHeight > m_frame.bodyBottom && !emptyBody)
            return;
        m_clipToBody = y + rowHeight > m_frame.bodyBottom;
        if (!countOnly) {
            int x = 0;
            for (int i = 0; i < row.size(); ++i) {
                clipContent(painter);
                // Thumbnails stand on a common bottom line: in a row 200 high, one of 150 starts
                // 50 lower.
                painter.drawImage(QPoint(x, y + rowHeight - sizes.at(i).height()),
                                  Fit::scaledToFit(row.at(i), box.width(), box.height()));
                x += sizes.at(i).width() + probeWidth;
            }
        }
        m_clipToBody = false;
        y += rowHeight + lineHeight;
        pending.remove(0, row.size());
    }
}

// Returns each plan once, in the order in which the defects first name it. This order is also that
// of the annex's input.
QList<int> PLVPrintDefects::planInfoIdsOfRows(const QList<PrintRow>& selectedRows)
{
    QList<int> ids;
    if (!defectModel)
        defectModel = project->defectModel();
    if (!defectModel)
        return ids;
    for (const PrintRow& row : selectedRows) {
        // Without plan a defect holds NULL or -1: only ids above 0 are plans.
        const int id = defectModel->valueById(row.value(0).toInt(),
                                              QStringLiteral("plan_info_id")).toInt();
        if (id > 0 && !ids.contains(id))
            ids << id;
    }
    return ids;
}

bool PLVPrintDefects::paintDetailedListPage(QPainter& painter, int& nextRow, int& nextField,
                                            bool countOnly, bool& continued,
                                            QVector<QImage>& pendingThumbnails)
{
    return PLVPrintDetailedList(*this).paintPage(painter, nextRow, nextField, countOnly,
                                                 continued, pendingThumbnails);
}

// Must run before paintPhotoAnnex(). The helper is a member, unlike those for the lists and plans,
// because the collected photos are needed in both passes.
void PLVPrintDefects::collectAnnexPhotos(const QList<PrintRow>& selectedRows)
{
    m_photoAnnex->collectAnnexPhotos(selectedRows);
}

// Returns the number of pages, which countPages() adds to the total; the painting pass does not
// use the result.
int PLVPrintDefects::paintPhotoAnnex(QPainter& painter, bool countOnly)
{
    return m_photoAnnex->paintPhotoAnnex(painter, countOnly);
}

int PLVPrintDefects::paintPlanAnnex(QPainter& painter, const QList<int>& planInfoIds,
                                    bool countOnly)
{
    return PLVPrintPlanAnnex(*this).paintPlanAnnex(painter, planInfoIds, countOnly);
}
