#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

// Turns the first page of a PDF plan into a picture file through the outside converter in the
// program folder ("ptc/ptc", on Windows "ptc/ptc.exe"; on Linux a link to poppler's pdftoppm)
// and hands that file to a store function. The converter is started with an argument list
// (never through a shell) on a checked copy of the PDF in the temporary folder and waited for
// with a time limit, until its first page is complete; a converter that ends with a failure
// status is reported and nothing is stored. The converter ends with the program. The copy and
// every page file it made are removed on every way out; those of a killed program at the next
// start. Messages go to critical boxes over the main window. GUI thread only; blocks it while
// converting.
class PLVPdfConverter
{
    Q_DECLARE_TR_FUNCTIONS(PLVPdfConverter)
public:
    // Stores the first page's picture file; the stored id, or -1.
    using StorePage = std::function<int(const QString& pagePath)>;

    PLVPdfConverter();

    // ptc/ptc in the folder of the running program.
    static QString defaultProgram();
    void setProgram(const QString& path) { m_program = path; }
    void setFinishTimeout(int milliseconds) { m_finishTimeout = milliseconds; }
    // How often, and how long apart, to look for the first page file once the converter ended.
    void setPagePolling(int tries, int intervalMilliseconds);

    // Converts pdfPath and stores its first page. When the page cannot be stored at the
    // converter's own resolution (and scaleInConverter is false), converts once more with the
    // converter scaling the page to the setting "Plans/Plansize". The store's result, or -1.
    int convert(const QString& pdfPath, bool scaleInConverter, const StorePage& store);

    // Removes the files that conversions of instances that no longer run (killed, crashed) left
    // in the temporary folder; the number of such conversions. For the program's start.
    static int removeLeftovers();

private:
    // One run; *stored tells whether a first page reached the store function.
    int runOnce(const QString& pdfPath, bool scaleInConverter, const StorePage& store,
                bool* stored);
    // The first page file once the second one exists (so the first is complete); else empty.
    static QString completedFirstPage(const QString& base);
    QString waitForFirstPage(const QString& base) const;
    static void removePageFiles(const QString& base);

    QString m_program;
    int m_finishTimeout;
    int m_pollTries;
    int m_pollInterval;
};
