#include "PLVCompanyImportDialog.h"

#include "PLVCompanyImportFieldAssignDialog.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVHeaderView.h"
#include "PLVHelper.h"
#include "PLVTooltips.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextCodec>

namespace {
// What "Windows" means: the Windows code page of Western Europe, which, unlike ISO 8859-1,
// has €, „ “ – — on the bytes 0x80 to 0x9F.
const char* const kWindowsCodec = "windows-1252";
const char* const kAppleCodec = "UTF-8";
const QChar kLineFeed(QLatin1Char('\n'));
const QChar kQuote(QLatin1Char('"'));
} // namespace

QByteArray PLVCompanyImportDialog::codecForIndex(int index)
{
    return index == 1 ? QByteArray(kAppleCodec) : QByteArray(kWindowsCodec);
}

QString PLVCompanyImportDialog::readFile(const QString& path, const QByteArray& codecName,
                                         ReadResult* result)
{
    ReadResult ignored;
    ReadResult& status = result ? *result : ignored;
    status = ReadFailed;
    // A named pipe would be waited on for good, a device read without end.
    if (QFileInfo::exists(path) && !PLVFileOperations::isRegularFile(path)) {
        status = ReadNotRegularFile;
        return QString();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return QString();

    // Decoded first and only then rid of carriage returns: in UTF-16 a 0x0D byte is half of
    // a character (and CR LF is four bytes), so dropping the bytes would garble the text.
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec) {
        if (bytes.contains('\0')) {
            status = ReadNotText;
            return QString();
        }
        codec = QTextCodec::codecForName(codecName.isEmpty() ? QByteArray(kWindowsCodec)
                                                             : codecName);
        if (!codec)
            codec = QTextCodec::codecForName(kWindowsCodec);
    }
    QString text = codec->toUnicode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.remove(QLatin1Char('\r'));
    if (text.isEmpty())
        return QString();
    status = ReadOk;
    return normalizeLineEnds(text);
}

QString PLVCompanyImportDialog::normalizeLineEnds(const QString& text)
{
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!normalized.endsWith(kLineFeed))
        normalized.append(kLineFeed);
    return normalized;
}

bool PLVCompanyImportDialog::fitsPreview(qint64 records, qint64 fields)
{
    return records <= MaxRecords && fields <= MaxFields && records * fields <= MaxCells;
}

QList<QStringList> PLVCompanyImportDialog::parseRecords(const QString& text, QChar separator,
                                                        OpenQuote* openQuote, bool* tooLarge)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    int line = 1;
    int quoteLine = -1;
    int longest = 0;
    bool fits = true;
    // Fields are never null: an empty field is an empty text. The record being read counts
    // for the limits, so that a file far beyond them is never held in memory as records.
    const auto takeField = [&]() {
        record.append(field.isNull() ? QString(QLatin1String("")) : field);
        field = QString();
        longest = qMax(longest, record.size());
        fits = fitsPreview(records.size() + 1, longest);
    };

    const int length = text.size();
    for (int i = 0; i < length && fits; ++i) {
        const QChar c = text.at(i);
        if (!quoted) {
            if (c == kLineFeed) {
                takeField();
                records.append(record);
                record.clear();
            } else if (c == separator) {
                takeField();
            } else if (c == kQuote) {
                quoted = true;
                quoteLine = line;
            } else {
                field.append(c);
            }
        } else if (c == kQuote) {
            if (i + 1 < length && text.at(i + 1) == kQuote) {
                field.append(kQuote);
                ++i;
            } else {
                quoted = false;
            }
        } else {
            field.append(c);
        }
        if (c == kLineFeed)
            ++line;
    }
    if (tooLarge)
        *tooLarge = !fits;
    if (!fits) {
        if (openQuote)
            *openQuote = OpenQuote();
        return {};
    }
    // A record still open at the end exists only behind a quote that was never closed; it is
    // dropped.
    if (openQuote) {
        openQuote->record = quoted ? records.size() : -1;
        openQuote->line = quoted ? quoteLine : -1;
    }
    return records;
}

QString PLVCompanyImportDialog::previewText(const QString& field)
{
    if (field.size() <= PreviewLength)
        return field;
    int length = PreviewLength;
    if (field.at(length - 1).isHighSurrogate())
        --length;
    return field.left(length) + QChar(0x2026);
}

PLVCompanyImportDialog::PLVCompanyImportDialog(PLVProject* project, QString fileName,
                                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project),
      fileName(std::move(fileName)),
      separator(QLatin1Char(','))
{
    ui.setupUi(this);
    ui.rbComma->setChecked(true);
    ui.cbxCodec->addItem(tr("Windows"));
    ui.cbxCodec->addItem(tr("Apple"));
    ui.cbxCodec->setCurrentIndex(0);
    ui.leSeparator->setEnabled(false);
    const QString flat = PLVHeaderView::flatStyleSheet();
    if (!flat.isEmpty())
        ui.tableWidgetPreview->setStyleSheet(flat);

    // Connected only now, so that setting up the widgets runs none of the slots.
    connect(ui.rbComma, &QRadioButton::clicked, this,
            &PLVCompanyImportDialog::slot_rbComma_clicked);
    connect(ui.rbSemicolon, &QRadioButton::clicked, this,
            &PLVCompanyImportDialog::slot_rbSemicolon_clicked);
    connect(ui.rbTabStop, &QRadioButton::clicked, this,
            &PLVCompanyImportDialog::slot_rbTabStop_clicked);
    connect(ui.rbOther, &QRadioButton::clicked, this,
            &PLVCompanyImportDialog::slot_rbOther_clicked);
    // Edits by the user only: a text set by the program changes no separator.
    connect(ui.leSeparator, &QLineEdit::textEdited, this,
            &PLVCompanyImportDialog::slot_leSeparator_changed);
    connect(ui.cbxCodec, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PLVCompanyImportDialog::slot_cbxCodec_changed);
    connect(ui.pbNext, &QPushButton::clicked, this, &PLVCompanyImportDialog::slot_pbNext_clicked);
    connect(ui.pbCancel, &QPushButton::clicked, this,
            &PLVCompanyImportDialog::slot_pbCancel_clicked);
    // The columns are sized by hand, as they come into view (see fitShownColumns).
    ui.tableWidgetPreview->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Connected after the view's own connection: the columns shown have changed when it runs.
    connect(ui.tableWidgetPreview->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &PLVCompanyImportDialog::fitShownColumns);
    ui.tableWidgetPreview->viewport()->installEventFilter(this);

    ReadResult result = ReadOk;
    fileText = readFile(this->fileName, codecName, &result);
    if (result != ReadOk)
        showReadError(result, parentWidget());
    // Nothing of it can ever be read: the import ends with the refusal.
    refused = result == ReadNotRegularFile;
    updatePreview();
    setTooltips();
}

void PLVCompanyImportDialog::showReadError(ReadResult result, QWidget* parent)
{
    QString text = tr("Die Datei konnte nicht geöffnet werden.");
    if (result == ReadNotText)
        text = tr("Die Datei konnte nicht geöffnet werden.\nSie ist keine Textdatei, sondern "
                  "enthält binäre Daten. Bitte wählen Sie eine Adressdatei im Textformat (z.B. "
                  "CSV).");
    else if (result == ReadNotRegularFile)
        text += QLatin1Char('\n') + PLVFileOperations::notRegularFileText();
    QMessageBox::warning(parent, tr("Dateifehler"), text);
}

void PLVCompanyImportDialog::tableSize()
{
    // Emptied first: the new columns on the old rows could be far more cells than either
    // table has, after a few records of many fields came many records of few.
    ui.tableWidgetPreview->setRowCount(0);
    ui.tableWidgetPreview->setColumnCount(columnCount);
    ui.tableWidgetPreview->setRowCount(rows.size());
}

void PLVCompanyImportDialog::fillPreview()
{
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList& record = rows.at(row);
        for (int column = 0; column < record.size(); ++column) {
            auto* item = new QTableWidgetItem(previewText(record.at(column)));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            ui.tableWidgetPreview->setItem(row, column, item);
        }
    }
}

void PLVCompanyImportDialog::updatePreview()
{
    OpenQuote openQuote;
    bool tooLarge = false;
    rows = parseRecords(fileText, separator, &openQuote, &tooLarge);
    columnCount = 0;
    for (const QStringList& record : rows)
        columnCount = qMax(columnCount, record.size());

    ui.tableWidgetPreview->clear();
    tableSize();
    fillPreview();
    fittedColumns = QBitArray(columnCount);
    fitShownColumns();
    // The spin box keeps its minimum of 1 also for a file without records.
    ui.spinBoxFirstRow->setMaximum(qMax(1, rows.size()));
    // A file beyond the limits is neither shown nor imported: its preview stays empty and
    // there is nothing to go on with until another separator or encoding gives a table.
    ui.pbNext->setEnabled(!tooLarge);

    if (tooLarge) {
        QMessageBox::warning(isVisible() ? this : parentWidget(), tr("Dateifehler"),
                             tr("Mit diesem Trennzeichen hat die Datei zu viele Datensätze "
                                "oder Felder für eine Adressdatei.\nBitte wählen Sie ein "
                                "anderes Trennzeichen oder eine andere Datei."));
    } else if (openQuote.record >= 0 && !openQuoteReported) {
        openQuoteReported = true;
        QMessageBox::warning(isVisible() ? this : parentWidget(), tr("Dateifehler"),
                             tr("In Datensatz %1 (Zeile %2 der Datei) wird ein "
                                "Anführungszeichen nicht geschlossen. Dieser Datensatz und der "
                                "Rest der Datei werden nicht übernommen.")
                                 .arg(openQuote.record + 1)
                                 .arg(openQuote.line));
    }
}

void PLVCompanyImportDialog::fitShownColumns()
{
    QTableWidget* table = ui.tableWidgetPreview;
    if (columnCount <= 0 || fittedColumns.size() != columnCount)
        return;
    // A fitted column may be narrower than before and bring further columns into view.
    bool fitted = true;
    while (fitted) {
        fitted = false;
        const QPair<int, int> shown = PLVHelper::shownSections(table, Qt::Horizontal);
        for (int column = shown.first; column <= shown.second; ++column) {
            if (fittedColumns.testBit(column))
                continue;
            fittedColumns.setBit(column);
            table->resizeColumnToContents(column);
            fitted = true;
        }
    }
}

bool PLVCompanyImportDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.tableWidgetPreview->viewport()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitShownColumns();
    return QDialog::eventFilter(watched, event);
}

void PLVCompanyImportDialog::setSeparator(QChar newSeparator, bool otherEnabled)
{
    if (!newSeparator.isNull())
        separator = newSeparator;
    ui.leSeparator->setEnabled(otherEnabled);
    updatePreview();
}

void PLVCompanyImportDialog::slot_rbComma_clicked()
{
    setSeparator(QLatin1Char(','), false);
}

void PLVCompanyImportDialog::slot_rbSemicolon_clicked()
{
    setSeparator(QLatin1Char(';'), false);
}

void PLVCompanyImportDialog::slot_rbTabStop_clicked()
{
    setSeparator(QLatin1Char('\t'), false);
}

void PLVCompanyImportDialog::slot_rbOther_clicked()
{
    const QString text = ui.leSeparator->text();
    setSeparator(text.isEmpty() ? QChar() : text.at(0), true);
}

void PLVCompanyImportDialog::slot_leSeparator_changed(const QString& text)
{
    // An emptied field keeps the separator typed before.
    if (text.isEmpty())
        return;
    separator = text.at(0);
    updatePreview();
}

void PLVCompanyImportDialog::slot_cbxCodec_changed(int index)
{
    codecName = codecForIndex(index);
    ReadResult result = ReadOk;
    fileText = readFile(fileName, codecName, &result);
    openQuoteReported = false;
    if (result != ReadOk) {
        showReadError(result, this);
        reject();
    }
    updatePreview();
}

void PLVCompanyImportDialog::slot_pbNext_clicked()
{
    PLVCompanyImportFieldAssignDialog assign(project, rows, columnCount,
                                             ui.spinBoxFirstRow->value() - 1, this);
    hide();
    const int result = assign.exec();
    show();
    if (result == QDialog::Accepted)
        accept();
    else
        reject();
}

void PLVCompanyImportDialog::slot_pbCancel_clicked()
{
    reject();
}

void PLVCompanyImportDialog::setTooltips()
{
    const QList<QPair<QWidget*, int>> widgets = {
        {ui.gbxSeparator, 221}, {ui.leSeparator, 222},        {ui.rbComma, 223},
        {ui.rbOther, 224},      {ui.rbSemicolon, 225},        {ui.rbTabStop, 226},
        {ui.cbxCodec, 227},     {ui.tableWidgetPreview, 228}, {ui.pbCancel, 229},
        {ui.pbNext, 230}};
    for (const auto& entry : widgets)
        entry.first->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(entry.second)
                                                 : QString());
}
