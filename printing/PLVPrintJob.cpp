/*
 * Turns what the print dialog chose into a PDF in a temporary folder and then into a CUPS job. The
 * settings are copied out of the dialog's printer first, and the job works from that copy alone.
 * The calls have an order: spoolPrinter, painting on the printer it returns, ending the painter,
 * then submit, which closes and checks the file before handing it over. Copies and duplex are not
 * set on the PDF printer; they travel only as options beside the file.
 */
#include "PLVPrintJob.h"

#include "PLVPdfOutputFile.h"
#include "PLVPrintSystem.h"
#include "PLVTemporaryClaim.h"

#include <QDir>
#include <QPageSize>
#include <QPrintEngine>
#include <QVariant>

namespace {
// The print dialog keeps its CUPS options in this property of Qt's CUPS engine (PPK_CupsOptions
// of Qt's private qcups_p.h), as name, value, name, value, ...
const auto kCupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);
// Shared by spoolFolder and removeLeftovers, so that the clean-up looks for the same prefix that
// new folders get.
const QString kFolderPrefix = QStringLiteral("plv_job.");
}

PLVPrintJob::Settings PLVPrintJob::settingsOf(QPrinter* printer)
{
    Settings settings;
    settings.printerName = printer->printerName();
    settings.title = printer->docName();
    settings.copies = printer->copyCount();
    settings.collate = printer->collateCopies();
    settings.duplex = printer->duplex();
    settings.colorMode = printer->colorMode();
    settings.pageLayout = printer->pageLayout();
    settings.resolution = printer->resolution();
    settings.printRange = printer->printRange();
    settings.fromPage = printer->fromPage();
    settings.toPage = printer->toPage();
    if (QPrintEngine* engine = printer->printEngine())
        settings.cupsOptions = engine->property(kCupsOptionsProperty).toStringList();
    return settings;
}

bool PLVPrintJob::isPrintSystemPrinter(QPrinter* printer)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return printer->outputFormat() == QPrinter::NativeFormat;
#else
    Q_UNUSED(printer)
    return false;
#endif
}

// A name may occur twice, because the dialog's pairs are appended without looking for an earlier
// one. They are read two at a time and a last name without a value is dropped: five entries give
// two pairs.
QList<QPair<QByteArray, QByteArray>> PLVPrintJob::cupsOptionsOf(const Settings& settings)
{
    QList<QPair<QByteArray, QByteArray>> options;
    const auto add = [&options](const QByteArray& name, const QByteArray& value) {
        options.append(qMakePair(name, value));
    };
    add("media", settings.pageLayout.pageSize().key().toUtf8());
    // The file holds one copy; CUPS makes the others.
    if (settings.copies > 1) {
        add("copies", QByteArray::number(settings.copies));
        add("Collate", settings.collate ? "True" : "False");
    }
    const bool portrait = settings.pageLayout.orientation() == QPageLayout::Portrait;
    switch (settings.duplex) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    // Automatic duplex turns on the long edge for portrait and on the short edge for landscape;
    // the two explicit modes below ignore the orientation.
    case QPrinter::DuplexAuto:
        add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    if (!portrait)
        add("landscape", "");
    // The file is painted grey already; a colour printer then prints it with black alone.
    add("print-color-mode", settings.colorMode == QPrinter::GrayScale ? "monochrome" : "color");
    // The dialog's own options come last: CUPS takes the last value of a name.
    for (int i = 0; i + 1 < settings.cupsOptions.size(); i += 2)
        add(settings.cupsOptions.at(i).toUtf8(), settings.cupsOptions.at(i + 1).toUtf8());
    return options;
}

PLVPrintJob::PLVPrintJob(const Settings& settings) : m_settings(settings) {}

// Defined here because deleting m_folder needs the complete PLVTemporaryClaim. Members go in
// reverse order of declaration, so the printer lets go of its file before the folder's claim ends.
PLVPrintJob::~PLVPrintJob() = default;

QPrinter* PLVPrintJob::spoolPrinter()
{
    m_folder = spoolFolder();
    if (!m_folder)
        return nullptr;
    m_spool.reset(new QPrinter(QPrinter::HighResolution));
    m_spool->setOutputFormat(QPrinter::PdfFormat);
    m_spool->setOutputFileName(m_folder->name() + QStringLiteral("/job.pdf"));
    m_spool->setResolution(m_settings.resolution);
    m_spool->setPageLayout(m_settings.pageLayout);
    m_spool->setColorMode(m_settings.colorMode);
    m_spool->setDocName(m_settings.title);
    m_spool->setPrintRange(m_settings.printRange);
    // QPrinter only stores the range; the painting code has to read it and leave out the other
    // pages.
    m_spool->setFromTo(m_settings.fromPage, m_settings.toPage);
    return m_spool.get();
}

QString PLVPrintJob::submit(bool painterEnded)
{
    if (!m_spool)
        return unwrittenSpoolFile();
    const QString file = m_spool->outputFileName();
    // Destroying the printer closes the file, so this must come before the completeness check, and
    // the name had to be read before it. The pointer from spoolPrinter is invalid from here on,
    // and a second submit returns the error text.
    m_spool.reset();
    if (!painterEnded || !PLVPdfOutputFile::isComplete(file))
        return unwrittenSpoolFile();
    PLVPrintSystem::Job job;
    job.printerName = m_settings.printerName;
    job.filePath = file;
    job.title = m_settings.title;
    job.options = cupsOptionsOf(m_settings);
    return PLVPrintSystem::submit(job);
}

std::unique_ptr<PLVTemporaryClaim> PLVPrintJob::spoolFolder()
{
    return PLVTemporaryClaim::makeFolder(kFolderPrefix);
}

int PLVPrintJob::removeLeftovers()
{
    return PLVTemporaryClaim::removeLeftovers(
        kFolderPrefix, [](const QString& folder) { QDir(folder).removeRecursively(); });
}

QString PLVPrintJob::unwrittenSpoolFile()
{
    return tr("Die Druckdatei konnte im temporären Ordner\n%1\nnicht vollständig geschrieben "
              "werden. Überprüfen Sie den freien Platz auf diesem Datenträger.")
        .arg(QDir::toNativeSeparators(QDir::tempPath()));
}
