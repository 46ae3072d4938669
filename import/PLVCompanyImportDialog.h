#pragma once

#include "ui_PLVCompanyImportDialog.h"

#include <QBitArray>
#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QStringList>

class PLVProject;

// First step of the company import from an address file (CSV and the like): reads the whole
// file, splits it into records and fields with a quote-aware parser and the chosen separator,
// lets the user choose the encoding and the first record while a preview shows the result, and
// hands the records to the field assignment. The project is not owned. Built on the stack and
// run modally; GUI thread only.
class PLVCompanyImportDialog : public QDialog
{
    Q_OBJECT
public:
    enum ReadResult { ReadOk, ReadFailed, ReadNotText, ReadNotRegularFile };

    // Where a quote is left open: the record lost (0-based) and the line of the file where the
    // quote opened (1-based); -1 when every quote is closed.
    struct OpenQuote
    {
        int record = -1;
        int line = -1;
    };

    // The whole file decoded: a byte-order mark chooses its encoding, otherwise codecName (an
    // empty name stands for the Windows code page, read as windows-1252); carriage returns are
    // dropped after decoding and the text ends with a line feed. Empty for a file that cannot
    // be read, is empty, is no text, or is no regular file and so never opened (*result tells
    // which).
    static QString readFile(const QString& path, const QByteArray& codecName,
                            ReadResult* result = nullptr);
    static QString normalizeLineEnds(const QString& text);
    // The records of text. The walk stops as soon as they would no longer fit the preview
    // (fitsPreview); the result is then empty and *tooLarge is set.
    static QList<QStringList> parseRecords(const QString& text, QChar separator,
                                           OpenQuote* openQuote = nullptr,
                                           bool* tooLarge = nullptr);
    // The most an address file may have: far beyond any real one (ten thousand records of a
    // hundred fields fit, and so does one record of fifty thousand). The preview is a table
    // that keeps a pointer for every cell, empty or not, records times the fields of the
    // longest record: one line of half a million separators among ten thousand lines would be
    // five billion. The limits also bound the field assignment (a row per field) and the
    // import (a company per record).
    static constexpr int MaxRecords = 50000;
    static constexpr int MaxFields = 50000;
    static constexpr qint64 MaxCells = 1000000;
    // Whether records of at most fields fields each fit the limits above.
    static bool fitsPreview(qint64 records, qint64 fields);
    // The encoding behind an entry of the encoding box: 1 "Apple" is UTF-8, every other entry
    // the Windows code page.
    static QByteArray codecForIndex(int index);
    // A field as the tables of the import show it: one longer than PreviewLength characters
    // (far more than any company field holds) is cut there and ends in "…", since measuring and
    // drawing a text of hundreds of kilobytes, as a file read with the wrong separator gives,
    // would hold the window up at every repaint.
    static const int PreviewLength = 1000;
    static QString previewText(const QString& field);

    PLVCompanyImportDialog(PLVProject* project, QString fileName, QWidget* parent = nullptr);

    // Whether the file was refused as no regular file (a named pipe, a folder, a device) when
    // the dialog was made; the refusal has been shown, and the import ends without the dialog.
    bool isRefused() const { return refused; }

    void setTooltips();

protected:
    // The preview's columns are fitted as the table is resized.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slot_rbComma_clicked();
    void slot_rbSemicolon_clicked();
    void slot_rbTabStop_clicked();
    void slot_rbOther_clicked();
    void slot_leSeparator_changed(const QString& text);
    void slot_cbxCodec_changed(int index);
    void slot_pbNext_clicked();
    void slot_pbCancel_clicked();

private:
    void setSeparator(QChar newSeparator, bool otherEnabled);
    void updatePreview();
    void tableSize();
    void fillPreview();
    // Fits the columns shown to their contents, each once per filling: a record may have tens
    // of thousands of fields, and fitting them all would take seconds.
    void fitShownColumns();
    void showReadError(ReadResult result, QWidget* parent);

    Ui::PLVCompanyImportDialogClass ui;
    PLVProject* project;
    QString fileName;
    QChar separator;
    QByteArray codecName;
    QString fileText;
    QList<QStringList> rows;
    int columnCount = 0;
    QBitArray fittedColumns;
    // A quote left open is reported once per reading of the file.
    bool openQuoteReported = false;
    bool refused = false;
};
