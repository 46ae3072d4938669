#include "PLVPrintDefects.h"

#include "PLVConfig.h"
#include "PLVFileDialogs.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVPrintDetailedList.h"
#include "PLVPrintPhotoAnnex.h"
#include "PLVPrintPlanAnnex.h"
#include "PLVPrintTextFitting.h"
#include "PLVPrintTexts.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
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
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

using Fit = PLVPrintTextFitting;
using Texts = PLVPrintTexts;

namespace {
const QString kProbe = QStringLiteral("Xy");
const QString kPdfIcon = QStringLiteral(":/PLVMainWindow/Resources/icon-liste-drucken.ico");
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

PLVPrintDefects::~PLVPrintDefects()
{
    if (printer)
        finishPrinting();
}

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

void PLVPrintDefects::setDocument(const QList<PrintRow>& selectedRows, int kind, bool inList,
                                  bool asAnnex, bool plansAnnex)
{
    rows = selectedRows;
    listKind = kind;
    photosInList = inList;
    photosAsAnnex = asAnnex;
    plansAsAnnex = plansAnnex;
}

void PLVPrintDefects::print(int kind, const QList<PrintRow>& selectedRows, int list,
                            bool inList, bool asAnnex, bool plansAnnex)
{
    defectModel = project->defectModel();
    statusModel = project->statusModel();
    planInfoModel = project->planInfoModel();
    if (!defectModel || !statusModel || !planInfoModel)
        return;
    setDocument(selectedRows, list, inList, asAnnex, plansAnnex);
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
    return true;
}

void PLVPrintDefects::applyPageLayout()
{
    if (!printer || !printer->isValid())
        return;
    const PLVConfig* config = PLVConfig::instance();
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMargins(QMarginsF(config->marginLeft, config->marginTop, config->marginRight,
                                config->marginBottom));
    printer->setPageLayout(layout);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    pageWidth = int(page.width());
    printableHeight = int(page.height());
}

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

bool PLVPrintDefects::askPdfFilePath(QString* path)
{
    PLVSqlTableModel* data = project->projectDataModel();
    const QString projectName =
        data ? data->valueById(1, QStringLiteral("projectname")).toString() : QString();
    const QString suggested = suggestedPdfFileName(projectName);

    QString folder;
    QSettings settings;
    settings.beginGroup(QStringLiteral("FileDialogPaths"));
    const QString key = fileDialogPathKey(FileDialogPurpose::PDFExport);
    if (settings.contains(key)) {
        folder = settings.value(key).toString();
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
    QString start = QDir::fromNativeSeparators(folder);
    if (!start.endsWith(QLatin1Char('/')))
        start += QLatin1Char('/');
    start = QDir::toNativeSeparators(start + suggested);

    QWidget* parent = g_mainWindow;
    for (;;) {
        PLVHelper::restoreCursor();
        QString chosen = selectSaveFileName(parent, tr("Speichern als PDF-Dokument"), start,
                                            tr("PDF-Dateien (*.pdf)"), nullptr,
                                            QFileDialog::Options(),
                                            FileDialogPurpose::PDFExport);
        if (chosen.isEmpty())
            return false;
        bool appended = false;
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
            } else if (!QFile::remove(chosen)) {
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
        QCoreApplication::processEvents();
        PLVHelper::setWaitCursor();
        if (!again) {
            *path = chosen;
            return true;
        }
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
    printer->setOutputFileName(path);
    printer->setResolution(600);
    printer->setPageSize(QPageSize(QPageSize::A4));
    applyPageLayout();
    return true;
}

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
    printer = previewPrinter;

    previewDialog = new QPrintPreviewDialog(previewPrinter, g_mainWindow,
                                            Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                                                | Qt::WindowCloseButtonHint);
    previewDialog->setWindowIcon(
        QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-druckvorschau.ico")));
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
        const int height = int(0.8 * screen->availableGeometry().height());
        previewDialog->resize(std::max(int(height * 0.90417), 660), height);
    }
    previewDialog->exec();
    delete previewDialog;
    previewDialog = nullptr;
    delete previewPrinter;
    printer = nullptr;
    return true;
}

void PLVPrintDefects::finishPrinting()
{
    if (!printer)
        return;
    QElapsedTimer timer;
    timer.start();
    while (printer->printerState() == QPrinter::Active && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (outputKind != OutputPrinter && outputKind != OutputPdf)
        return;
    delete printer;
    printer = nullptr;
    if (outputKind != OutputPdf || m_pdfFilePath.isEmpty() || m_outputFailed || m_pageCount == 0)
        return;
    const QFileInfo written(m_pdfFilePath);
    if (!written.exists() || written.size() == 0) {
        reportUnwrittenOutput();
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(written.absoluteFilePath()))) {
        QMessageBox box(QMessageBox::Warning, tr("PDF speichern"),
                        tr("Die PDF-Datei\n%1\nwurde gespeichert, konnte aber nicht geöffnet "
                           "werden. Öffnen Sie sie bitte selbst.")
                            .arg(m_pdfFilePath),
                        QMessageBox::Ok, g_mainWindow);
        box.setWindowIcon(QIcon(kPdfIcon));
        box.exec();
    }
}

void PLVPrintDefects::reportUnwrittenOutput()
{
    m_outputFailed = true;
    PLVHelper::restoreCursor();
    const QString text = outputKind == OutputPdf
        ? tr("Die PDF-Datei\n%1\nkonnte nicht geschrieben werden.\nÜberprüfen Sie Ihre "
             "Schreibrechte für den Ordner und den freien Platz auf dem Datenträger.")
              .arg(m_pdfFilePath)
        : tr("Die Mängelliste konnte nicht an den Drucker übergeben werden.");
    QMessageBox box(QMessageBox::Critical, tr("Dateifehler"), text, QMessageBox::Ok,
                    g_mainWindow);
    box.setWindowIcon(QIcon(kPdfIcon));
    box.exec();
}

void PLVPrintDefects::computeDeviceMetrics()
{
    resolution = printer->resolution();
    const int dpp = resolution / 72;
    paddingX = int(dpp * 2.0);
    paddingY = dpp;
    thinLineWidth = std::max(int(dpp * 0.5), 1);
}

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

void PLVPrintDefects::sl_PrintPreview(QPrinter* target)
{
    PLVHelper::setWaitCursor();
    printer = target;
    computeDeviceMetrics();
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
    if (!defectModel || !statusModel || !planInfoModel) {
        PLVHelper::restoreCursor();
        return;
    }
    if (photosAsAnnex)
        collectAnnexPhotos(rows);

    QPainter painter;
    if (!painter.begin(printer)) {
        reportUnwrittenOutput();
        if (outputKind != OutputPrinter && outputKind != OutputPdf)
            printer = nullptr;
        return;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::black, 2));
    ellipsisRect = Fit::textRect(painter, ellipsis);
    m_frame.title = Texts::text(Texts::ListTitle);
    m_frame.layoutPageHeader(painter, pageWidth, printableHeight, resolution);
    m_bodyRect = QRect(0, m_frame.bodyTop, pageWidth, std::max(m_frame.bodyHeight, 0));
    painter.setFont(textFont);
    measureProbe(painter);
    layoutColumnLabels(painter, listKind);

    // First pass: count the pages.
    m_pageCount = 0;
    currentPage = 0;
    int nextRow = 0;
    int nextField = 0;
    bool continued = false;
    QVector<QImage> pending;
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

    // Second pass: paint them.
    nextRow = 0;
    nextField = 0;
    continued = false;
    pending.clear();
    m_frame.title = Texts::text(Texts::ListTitle);
    while (currentPage < m_pageCount && nextRow < rows.size()) {
        ++currentPage;
        m_frame.drawFrame(painter, currentPage, m_pageCount);
        const bool more = paintListPage(painter, nextRow, nextField, false, continued, pending);
        if (more)
            printer->newPage();
    }
    if (photosAsAnnex) {
        m_frame.title = Texts::text(Texts::PhotoAnnexTitle);
        paintPhotoAnnex(painter, false);
    }
    if (plansAsAnnex && !planIds.isEmpty()) {
        m_frame.title = Texts::text(Texts::PlanAnnexTitle);
        paintPlanAnnex(painter, planIds, false);
    }
    m_frame.title = Texts::text(Texts::ListTitle);
    painter.end();
    finishPrinting();
    // A printer handed in by the preview (or a caller) stays theirs.
    if (outputKind != OutputPrinter && outputKind != OutputPdf)
        printer = nullptr;
    PLVHelper::restoreCursor();
}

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
        ++nextRow;
        nextField = 0;
        pendingThumbnails.clear();
        continued = false;
        more = nextRow < rows.size();
    }
    return more;
}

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
    m_labelRects[0] = painter.boundingRect(
        QRect(), Fit::SingleLineFlags,
        Texts::text(Texts::Defect) + QStringLiteral(" 9999: "));
    painter.setFont(textBoldFont);
    const int labels[][2] = {{1, Texts::Company},   {2, Texts::Room},
                             {3, Texts::Status},    {4, Texts::Priority},
                             {7, Texts::Type},      {8, Texts::RecordedBy},
                             {9, Texts::RecordedOn}, {10, Texts::RoombookNumber},
                             {11, Texts::Plan},     {12, Texts::Deadline},
                             {13, Texts::FirstExtension}, {14, Texts::SecondExtension}};
    for (const auto& label : labels)
        m_labelRects[label[0]] = measure(label[1]);
    if (kind == ListDetailed) {
        m_labelRects[6] = measure(Texts::CorrectionInstruction);
        m_labelRects[5] = measure(Texts::Description);
    }
    painter.setFont(previous);
}

void PLVPrintDefects::clipContent(QPainter& painter)
{
    if (m_clipToBody)
        painter.setClipRect(m_bodyRect, Qt::ReplaceClip);
    else
        Fit::clipToPage(painter);
}

void PLVPrintDefects::addCompactCell(QPainter& painter, bool countOnly,
                                     QVector<CompactCell>& cells, const QRect& labelRect,
                                     const QString& label, int valueX, int availableWidth,
                                     const QString& value, const QRect& box)
{
    // The cell's size never depends on its value, so the counting pass measures nothing.
    if (countOnly)
        return;
    painter.setFont(textFont);
    QString shown = value;
    // A long value (a description) is measured whole only when its beginning fits.
    const int prefixLength = 200;
    QRect valueRect = Fit::textRect(painter, value.left(prefixLength));
    if (value.size() > prefixLength
        && (availableWidth < 0 || valueRect.width() <= availableWidth))
        valueRect = Fit::textRect(painter, value);
    if (availableWidth >= 0 && valueRect.width() > availableWidth) {
        shown = Fit::firstLineWithEllipsis(painter, availableWidth, value, ellipsis,
                                           ellipsisRect.width());
        valueRect.setWidth(availableWidth);
    }
    cells.append({labelRect, label,
                  QRect(valueX, labelRect.top(), valueRect.width(),
                        std::max(valueRect.height(), labelRect.height())),
                  shown, box});
}

void PLVPrintDefects::drawCompactCells(QPainter& painter, const QVector<CompactCell>& cells)
{
    // Labels, then values, then boxes: each font and the box pen are set once per defect.
    const QRect* limit = m_clipToBody ? &m_bodyRect : nullptr;
    painter.setFont(textBoldFont);
    for (const CompactCell& cell : cells)
        Fit::drawTextLine(painter, cell.labelRect, cell.label, limit);
    painter.setFont(textFont);
    for (const CompactCell& cell : cells)
        Fit::drawTextLine(painter, cell.valueRect, cell.value, limit);
    clipContent(painter);
    const QPen previous = painter.pen();
    QPen pen = previous;
    pen.setWidth(thinLineWidth);
    pen.setColor(Qt::gray);
    painter.setPen(pen);
    for (const CompactCell& cell : cells)
        painter.drawRect(cell.box);
    painter.setPen(previous);
}

bool PLVPrintDefects::paintCompactListPage(QPainter& painter, int& nextRow, bool countOnly,
                                           bool& continued, QVector<QImage>& pendingThumbnails)
{
    const int bodyTop = m_frame.bodyTop;
    const int bodyBottom = m_frame.bodyBottom;
    int y = bodyTop;
    m_clipToBody = false;
    if (photosInList && continued && !pendingThumbnails.isEmpty()) {
        drawThumbnailStrip(painter, y, countOnly, pendingThumbnails);
        if (!pendingThumbnails.isEmpty()) {
            continued = true;
            return true;
        }
        ++nextRow;
        y += lineHeight;
    }
    continued = false;

    const int W = pageWidth;
    const int P = paddingX;
    const int Q = paddingY;
    const int T = thinLineWidth;
    const int h = halfProbeWidth;
    const int L = lineHeight;
    const int c = (W - 2 * (P + h)) / 3;
    const QString none = Texts::text(Texts::Separator);

    painter.setFont(textBoldFont);
    const int HB = Fit::textRect(painter, kProbe).height();
    while (nextRow < rows.size()) {
        // A defect that does not fit moves to the next page whole; on an empty page it is
        // placed all the same, cut at the body's bottom, so that printing goes on.
        const bool emptyBody = y == bodyTop;
        if (y + 3 * (HB + 2 * Q) > bodyBottom && !emptyBody)
            return true;
        const PrintRow& row = rows.at(nextRow);
        const int id = row.value(0).toInt();
        if (photosInList) {
            pendingThumbnails = getThumbnailsOfDefect(id);
            if (!pendingThumbnails.isEmpty() && !emptyBody
                && !thumbnailsFit(y + L + 3 * HB, pendingThumbnails))
                return true;
        }
        m_clipToBody = emptyBody && y + 3 * (HB + 2 * Q) > bodyBottom;

        QVector<CompactCell> cells;
        // Row 1: number and description. One lookup of the defect's row for all its fields.
        const int defectRow = countOnly ? -1 : defectModel->rowForId(id);
        auto field = [&](const char* name) {
            return defectRow < 0 ? QString()
                                 : defectModel->value(defectRow, QLatin1String(name)).toString();
        };
        QString description;
        if (!countOnly) {
            const QString html = field("description");
            if (!html.isEmpty())
                description = QTextDocumentFragment::fromHtml(html).toPlainText();
        }
        const QRect& r0 = m_labelRects[0];
        addCompactCell(painter, countOnly, cells, QRect(P, y + Q, r0.width(), r0.height()),
                         Texts::text(Texts::Defect) + QLatin1Char(' ') + row.value(1)
                             + QStringLiteral(": "),
                         P + r0.width(), W - r0.width(), description,
                         QRect(int(T * 0.5), y, W - T, r0.height() + 2 * Q));
        y += r0.height() + 2 * Q;

        // Row 2: company and room.
        auto orNone = [&](const QString& value) { return value.isEmpty() ? none : value; };
        const QRect& r1 = m_labelRects[1];
        const QRect& r2 = m_labelRects[2];
        const int row2Height = std::max(r1.height(), r2.height());
        addCompactCell(painter, countOnly, cells, QRect(P, y + Q, r1.width(), r1.height()),
                         Texts::text(Texts::Company), 2 * P + r1.width(), 2 * c + h - r1.width(),
                         orNone(row.value(2)),
                         QRect(int(T * 0.5), y, int(1.5 * h + 2 * c), r1.height() + 2 * Q));
        const int rightX = 2 * (h + c);
        const QRect rightBox(int(2 * c + T * 0.5 + 1.5 * h), y, int(W - T * 0.5 - 2 * c - 1.5 * h),
                             0);
        addCompactCell(
            painter, countOnly, cells, QRect(rightX, y + Q, r2.width(), r2.height()),
            Texts::text(Texts::Room), rightX + r2.width(), c - r2.width(),
            countOnly ? QString() : orNone(field("roomname")),
            QRect(rightBox.x(), y, rightBox.width(), row2Height + 2 * Q));
        y += row2Height + 2 * Q;

        // Row 3: status, priority and the current deadline.
        const QRect& r3 = m_labelRects[3];
        const QRect& r4 = m_labelRects[4];
        QString status;
        QString priority;
        if (!countOnly) {
            const int statusId = field("status_id").toInt();
            status = orNone(statusModel->valueById(statusId, QStringLiteral("status"))
                                .toString());
            priority = orNone(field("priority"));
        }
        addCompactCell(painter, countOnly, cells, QRect(P, y + Q, r3.width(), r3.height()),
                         Texts::text(Texts::Status), 2 * P + r3.width(), c - r3.width(), status,
                         QRect(int(T * 0.5), y, int(0.5 * h + c), r3.height() + 2 * Q));
        addCompactCell(painter, countOnly, cells, QRect(h + c, y + Q, r4.width(), r4.height()),
                         Texts::text(Texts::Priority), h + c + r4.width(), c - r4.width(),
                         priority,
                         QRect(int(T * 0.5 + c + 0.5 * h), y, h + c, r4.height() + 2 * Q));
        QString deadline = row.value(4);
        int deadlineLabel = Texts::Deadline;
        if (deadline.isEmpty()) {
            deadline = none;
        } else {
            const int kind = row.value(3).toInt();
            if (kind == 1)
                deadlineLabel = Texts::FirstExtension;
            else if (kind == 2)
                deadlineLabel = Texts::SecondExtension;
        }
        painter.setFont(textBoldFont);
        const QString deadlineText = Texts::text(deadlineLabel);
        const QRect rD = Fit::textRect(painter, deadlineText);
        painter.setFont(textFont);
        const int deadlineHeight = Fit::textRect(painter, deadline).height();
        // A date is never shortened.
        addCompactCell(painter, countOnly, cells, QRect(rightX, y + Q, rD.width(), rD.height()),
                         deadlineText, rightX + rD.width(), -1, deadline,
                         QRect(rightBox.x(), y, rightBox.width(), rD.height() + 2 * Q));
        y += std::max(rD.height(), deadlineHeight);
        if (!countOnly)
            drawCompactCells(painter, cells);
        m_clipToBody = false;

        if (photosInList && !pendingThumbnails.isEmpty()) {
            y += L;
            drawThumbnailStrip(painter, y, countOnly, pendingThumbnails);
            if (!pendingThumbnails.isEmpty()) {
                continued = true;
                return true;
            }
        }
        y += L;
        ++nextRow;
    }
    return false;
}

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

QList<QVector<QImage>> PLVPrintDefects::thumbnailRows(const QVector<QImage>& thumbnails,
                                                     int maxRows) const
{
    const QSize box(int(resolution * thumbnailWidthInch), int(resolution * thumbnailHeightInch));
    QList<QVector<QImage>> result;
    QVector<QImage> row;
    int x = 0;
    for (const QImage& thumbnail : thumbnails) {
        const QSize size = thumbnail.size().scaled(box, Qt::KeepAspectRatio);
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

bool PLVPrintDefects::thumbnailsFit(int y, const QVector<QImage>& thumbnails) const
{
    if (thumbnails.isEmpty())
        return true;
    const QSize box(int(resolution * thumbnailWidthInch), int(resolution * thumbnailHeightInch));
    int rowHeight = 0;
    for (const QImage& thumbnail : thumbnailRows(thumbnails, 1).first())
        rowHeight = std::max(rowHeight, thumbnail.size().scaled(box, Qt::KeepAspectRatio).height());
    return y + rowHeight <= m_frame.bodyBottom;
}

void PLVPrintDefects::drawThumbnailStrip(QPainter& painter, int& y, bool countOnly,
                                         QVector<QImage>& pending)
{
    const QSize box(int(resolution * thumbnailWidthInch), int(resolution * thumbnailHeightInch));
    while (!pending.isEmpty()) {
        const QVector<QImage> row = thumbnailRows(pending, 1).first();
        int rowHeight = 0;
        QVector<QSize> sizes;
        for (const QImage& thumbnail : row) {
            sizes << thumbnail.size().scaled(box, Qt::KeepAspectRatio);
            rowHeight = std::max(rowHeight, sizes.last().height());
        }
        // A row too tall for an empty body is placed all the same, cut at the body's bottom.
        const bool emptyBody = y == m_frame.bodyTop;
        if (y + rowHeight > m_frame.bodyBottom && !emptyBody)
            return;
        m_clipToBody = y + rowHeight > m_frame.bodyBottom;
        if (!countOnly) {
            int x = 0;
            for (int i = 0; i < row.size(); ++i) {
                clipContent(painter);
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

void PLVPrintDefects::collectAnnexPhotos(const QList<PrintRow>& selectedRows)
{
    m_photoAnnex->collectAnnexPhotos(selectedRows);
}

int PLVPrintDefects::paintPhotoAnnex(QPainter& painter, bool countOnly)
{
    return m_photoAnnex->paintPhotoAnnex(painter, countOnly);
}

int PLVPrintDefects::paintPlanAnnex(QPainter& painter, const QList<int>& planInfoIds,
                                    bool countOnly)
{
    return PLVPrintPlanAnnex(*this).paintPlanAnnex(painter, planInfoIds, countOnly);
}

void PLVPrintDefects::startAnnexPage(QPainter& painter)
{
    if (currentPage > 0)
        printer->newPage();
    ++currentPage;
    m_frame.drawFrame(painter, currentPage, m_pageCount);
}
