#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>

class PLVTemporaryClaim;

// A job for a printer of the print system (CUPS). Qt's own CUPS engine spools the job into the
// temporary folder and ignores write errors there, so a job cut by a full disk would still be
// printed. Instead the job is painted as a PDF into a folder of its own in the temporary folder
// (QDir::tempPath(), which follows TMPDIR), read back, and only a whole file is handed to the
// print system, with what the print dialog chose. The folder goes with the object; one that a
// killed program left is removed by the next start. One object per job; GUI thread only.
class PLVPrintJob
{
    Q_DECLARE_TR_FUNCTIONS(PLVPrintJob)
public:
    // What the print dialog chose for the job.
    struct Settings
    {
        QString printerName; // as Qt lists it: "queue" or "queue/instance"
        QString title;
        int copies = 1;
        bool collate = true;
        QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
        QPrinter::ColorMode colorMode = QPrinter::Color;
        QPageLayout pageLayout;
        int resolution = 600;
        QPrinter::PrintRange printRange = QPrinter::AllPages;
        int fromPage = 0;
        int toPage = 0;
        // The dialog's further CUPS options as name, value, name, value, ...: page set, pages
        // per sheet, banner pages, job priority and hold, and the printer's own options from its
        // properties dialog.
        QStringList cupsOptions;
    };
    static Settings settingsOf(QPrinter* printer);
    // Whether printer's output goes to the print system: not to a file, not to a preview.
    static bool isPrintSystemPrinter(QPrinter* printer);
    // The CUPS options of the settings: those Qt's own CUPS engine sends, and the colour mode.
    static QList<QPair<QByteArray, QByteArray>> cupsOptionsOf(const Settings& settings);

    explicit PLVPrintJob(const Settings& settings);
    ~PLVPrintJob();

    // The PDF printer to paint the job on, with the dialog's page layout, resolution, colour
    // mode and page range; null when the temporary folder takes no folder for the job.
    QPrinter* spoolPrinter();
    // Once the painting on spoolPrinter() has ended (painterEnded: QPainter::end()'s result):
    // checks the file and hands it to the print system. Empty when the print system took the
    // job; else why not, in the user's words. Nothing is handed over unless the file is whole.
    QString submit(bool painterEnded);
    // Why a job that could not be written whole was not printed.
    static QString unwrittenSpoolFile();
    // A fresh folder of the program's own in the temporary folder, for files of one print;
    // null when none can be made.
    static std::unique_ptr<PLVTemporaryClaim> spoolFolder();
    // Removes the folders that prints of instances that no longer run left; for the start.
    static int removeLeftovers();

private:
    Settings m_settings;
    std::unique_ptr<PLVTemporaryClaim> m_folder;
    std::unique_ptr<QPrinter> m_spool;
    Q_DISABLE_COPY(PLVPrintJob)
};
