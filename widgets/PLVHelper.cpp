/*
 * Shared helpers for the user interface: database errors as message boxes, the wait cursor, window
 * placement, list conversion and the display texts of plans and companies. The company texts rest
 * on file-wide state, a format of three field numbers and two bracket flags. The numbers become
 * column names through a lookup map, each formatter collects its three values in its own way, and
 * one function joins them. Settings hold column names instead of numbers; a saved format takes
 * effect only once loadCompanyOutputFormat() has run, and changes last beyond the session only
 * after saveCompanyOutputFormat().
 */
#include "PLVHelper.h"

#include "PLVSqlTableModel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QWidget>

namespace {

// The group and the keys below are the stored form of the format; after renaming one, values saved
// earlier are no longer found and the defaults apply.
const char* const kFormatGroup = "MasterDataDialog/CompanyOutputFormats";
const char* const kFormatField1 = "FormatField1";
const char* const kFormatField2 = "FormatField2";
const char* const kFormatField3 = "FormatField3";
const char* const kFormatField2InBrackets = "FormatField2InBrackets";
const char* const kFormatField3InBrackets = "FormatField3InBrackets";

// Filled on first use; code in this file reads it through fieldNames(), which takes care of that.
QMap<int, QString> s_fieldNames;
// The same word as entry 0 of the names, so an unknown number is saved as "empty" and comes back
// as 0.
const QString s_emptyFieldName = QStringLiteral("empty");

// The format in force until settings are loaded: no first part, then company (4), then type (1) in
// brackets, as in "Alpha (Roofing)". The defaults in loadCompanyOutputFormat() express the same
// format by name, so change both together.
struct CompanyFormat
{
    int field1 = 0;
    int field2 = 4;
    int field3 = 1;
    bool field2InBrackets = false;
    bool field3InBrackets = true;
};
CompanyFormat s_format;

const QMap<int, QString>& fieldNames()
{
    if (s_fieldNames.isEmpty())
        PLVHelper::initCompanyFieldNames();
    return s_fieldNames;
}

// The part names of the format, resolved to column names; empty where a part has no field.
struct FormatColumns
{
    QString part[3];
};

// The array order is the output order of the parts, and the formatters fill their values by the
// same index.
FormatColumns formatColumns()
{
    return {{PLVHelper::companyFormatField1Name(), PLVHelper::companyFormatField2Name(),
             PLVHelper::companyFormatField3Name()}};
}

// Builds a company text from the three parts. taken[i] says whether part i is used at all;
// separators as the formatters give them.
QString composeCompanyText(const QString values[3], const bool taken[3],
                           const QString& part2Separator, const QString& part3Separator,
                           const QString& part3SeparatorInBracket)
{
    QString text;
    bool bracketOpen = false;
    if (taken[0])
        text = values[0];
    if (taken[1]) {
        // Tests the text rather than taken[0], so a first part that is used but empty leaves no
        // separator at the start.
        if (!text.isEmpty())
            text += part2Separator;
        if (s_format.field2InBrackets) {
            text += QLatin1Char('(');
            bracketOpen = true;
        }
        text += values[1];
        // Closes at once unless part 3 is to be bracketed too; then the bracket stays open and
        // both parts share it.
        if (s_format.field2InBrackets && !s_format.field3InBrackets) {
            text += QLatin1Char(')');
            bracketOpen = false;
        }
    }
    if (taken[2]) {
        // With a space as separator, both bracket flags set and the parts A, B and C, the result
        // is "A (B, C)": the comma form applies inside the shared bracket, the plain one outside.
        if (!text.isEmpty())
            text += bracketOpen ? part3SeparatorInBracket : part3Separator;
        // Part 3 opens a bracket of its own only if part 2 has not left one open.
        if (s_format.field3InBrackets && !bracketOpen)
            text += QLatin1Char('(');
        text += values[2];
        if (s_format.field3InBrackets) {
            text += QLatin1Char(')');
            bracketOpen = false;
        }
    }
    // Reached when part 2 left its bracket open for part 3 but part 3 is not used: "A (B" becomes
    // "A (B)".
    if (bracketOpen)
        text += QLatin1Char(')');
    return text;
}

QString separatorInBracket(const QString& separator)
{
    // Blanks alone would run two bracketed parts together, so " " becomes ", "; separators such as
    // a line break stay as they are.
    if (separator == QLatin1String(" ") || separator == QLatin1String("  "))
        return QStringLiteral(",") + separator;
    return separator;
}

} // namespace

QString PLVHelper::sqlErrorReason(const QSqlError& error)
{
    // Without a database text, text() comes down to the driver's own message.
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

bool PLVHelper::submitOrShow(PLVSqlTableModel* model, const QString& className,
                             const char* functionName, int line)
{
    // No model means nothing to submit, which counts as success.
    if (!model || model->submitChanges(true))
        return true;
    // Shows nothing if the model reports no valid error, so a false result does not prove that the
    // user saw a message.
    showSqlError(model->lastError(), className, QLatin1String(functionName), line);
    return false;
}

void PLVHelper::showSqlError(const QSqlError& error, const QString& className,
                             const QString& functionName, int line)
{
    if (!error.isValid() || error.type() == QSqlError::NoError)
        return;
    QStringList items;
    if (!error.driverText().isEmpty())
        items << error.driverText();
    // The same message from driver and database is listed only once.
    if (!error.databaseText().isEmpty() && error.databaseText() != error.driverText())
        items << error.databaseText();
    if (!className.isEmpty())
        items << QStringLiteral("Class name: %1").arg(className);
    if (!functionName.isEmpty())
        items << QStringLiteral("Function name: %1").arg(functionName);
    // -1 stands for "no line known" and leaves the entry out.
    if (line != -1)
        items << QStringLiteral("Line: %1").arg(line);
    const QString message = items.join(QLatin1Char('\n'));
    if (!message.isEmpty())
        QMessageBox::critical(nullptr, QString(), message, QMessageBox::Ok);
}

void PLVHelper::setWaitCursor()
{
    setAppCursor(QCursor(Qt::WaitCursor));
}

void PLVHelper::setAppCursor(const QCursor& cursor)
{
    const QCursor* current = QGuiApplication::overrideCursor();
    // Qt keeps override cursors on a stack. A cursor of the shape already on top is not pushed
    // again, so two setWaitCursor() calls in a row leave one entry, and the first restoreCursor()
    // removes it.
    if (!current || current->shape() != cursor.shape())
        QGuiApplication::setOverrideCursor(cursor);
    // Repaint now, but keep clicks and keys away from a half-finished operation.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PLVHelper::restoreCursor()
{
    QGuiApplication::restoreOverrideCursor();
    // Timers and queued signals can still run inside this call, so the caller's data must be in a
    // consistent state by now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PLVHelper::freezeWidget(QWidget* widget)
{
    // Updates go off before the cursor call, which processes events and would otherwise repaint
    // the widget once more. A null widget changes only the cursor.
    if (widget)
        widget->setUpdatesEnabled(false);
    setWaitCursor();
}

void PLVHelper::unfreezeWidget(QWidget* widget)
{
    // Updates come back before restoreCursor() processes events, so the widget can repaint within
    // that call.
    if (widget)
        widget->setUpdatesEnabled(true);
    restoreCursor();
}

void PLVHelper::centerOnDesktop(QWidget* widget)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!widget || !screen)
        return;
    const QRect area = screen->availableGeometry();
    // Rounds down for negative values too, where plain division rounds towards zero: 5 gives 2,
    // and -5 gives -3 instead of -2. Negative values occur when the widget is larger than the
    // area.
    auto halfDown = [](int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); };
    widget->move(halfDown(area.width() - widget->width()),
                 halfDown(area.height() - widget->height()));
}

QPair<int, int> PLVHelper::shownSections(const QTableView* view, Qt::Orientation orientation)
{
    const bool rows = orientation == Qt::Vertical;
    const QHeaderView* header = rows ? view->verticalHeader() : view->horizontalHeader();
    const int extent = rows ? view->viewport()->height() : view->viewport()->width();
    // Positions are relative to the viewport, so 0 is the first section in sight after scrolling.
    // The results are logical indexes and bound a continuous range only while sections have not
    // been moved.
    const int first = header->logicalIndexAt(0);
    const int last = header->logicalIndexAt(extent - 1);
    // logicalIndexAt() gives -1 where no section lies. If the sections end before the viewport
    // does, the last one is used; with no sections at all the pair is 0 and -1, so a loop from
    // first to last does nothing.
    return {first < 0 ? 0 : first, last < 0 ? header->count() - 1 : last};
}

void PLVHelper::resizeToDesktop(QWidget* widget, int widthPercent, int heightPercent,
                                bool center)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!widget || !screen)
        return;
    const QRect area = screen->availableGeometry();
    // Fractions are cut off: 80 percent of 1366 pixels is 1092.8 and gives 1092.
    widget->resize(int(area.width() * widthPercent * 0.01),
                   int(area.height() * heightPercent * 0.01));
    // Has to follow the resize, because centring uses the widget's current size.
    if (center)
        centerOnDesktop(widget);
}

QList<int> PLVHelper::toIntList(const QStringList& list)
{
    QList<int> result;
    result.reserve(list.size());
    // Text that is not a number becomes 0 instead of being skipped, so positions in both lists
    // still match: "12", "x" gives 12, 0.
    for (const QString& text : list)
        result << text.toInt();
    return result;
}

QStringList PLVHelper::toStringList(const QList<int>& list)
{
    QStringList result;
    result.reserve(list.size());
    for (int number : list)
        result << QString::number(number);
    return result;
}

QString PLVHelper::joinWithBrackets(const QString& extra, const QString& main, bool newLine)
{
    if (extra.isEmpty())
        return main;
    if (main.isEmpty())
        return extra;
    // The second argument comes first in the text: extra "B" and main "A" give "A (B)". Brackets
    // appear only when both are filled.
    return main + (newLine ? QStringLiteral("\n(") : QStringLiteral(" (")) + extra
        + QLatin1Char(')');
}

QString PLVHelper::planNameWithIndex(const PLVSqlTableModel* planInfoModel, int planInfoId,
                                     const QString& separator)
{
    if (!planInfoModel)
        return QString();
    // The model's row search fetches rows, which is not const; the model itself is unchanged.
    auto* model = const_cast<PLVSqlTableModel*>(planInfoModel);
    const int row = model->rowForId(planInfoId);
    if (row < 0)
        return QString();
    QString text = model->value(row, QStringLiteral("plan_name"), Qt::EditRole).toString();
    const QString index = model->value(row, QStringLiteral("plan_index"), Qt::EditRole).toString();
    // The separator belongs to the index and is left out with it, so a plan without an index shows
    // its bare name.
    if (!index.isEmpty())
        text += separator + index;
    return text;
}

QString PLVHelper::companyFieldName(int index)
{
    // An unknown number gives the word "empty", not an empty string; partName() is the variant for
    // column lookups.
    return fieldNames().value(index, s_emptyFieldName);
}

int PLVHelper::companyFieldIndex(const QString& fieldName)
{
    const QMap<int, QString>& names = fieldNames();
    // The map is keyed by number, so finding a name takes a walk through the values.
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        if (it.value() == fieldName)
            return it.key();
    }
    // 0 is the number of "empty", so an unrecognised name in the settings switches that part off.
    return 0;
}

void PLVHelper::initCompanyFieldNames()
{
    s_fieldNames.clear();
    // The position in this array is the field number used by the format and its setters, so a name
    // inserted in the middle shifts the numbers after it. Saved settings are not affected, since
    // they hold names.
    const char* const names[] = {"empty",  "type",      "firstname", "lastname",
                                 "company", "street",   "plz",       "city",
                                 "telephone", "telefax", "mobile",   "email"};
    // The limit must match the length of the array above.
    for (int i = 0; i < 12; ++i)
        s_fieldNames.insert(i, QString::fromLatin1(names[i]));
}

int PLVHelper::companyFormatField1() { return s_format.field1; }
int PLVHelper::companyFormatField2() { return s_format.field2; }
int PLVHelper::companyFormatField3() { return s_format.field3; }
// The setters change only the format in memory and accept any number; one without a name acts like
// 0, no field.
void PLVHelper::setCompanyFormatField1(int index) { s_format.field1 = index; }
void PLVHelper::setCompanyFormatField2(int index) { s_format.field2 = index; }
void PLVHelper::setCompanyFormatField3(int index) { s_format.field3 = index; }
bool PLVHelper::companyFormatField2InBrackets() { return s_format.field2InBrackets; }
bool PLVHelper::companyFormatField3InBrackets() { return s_format.field3InBrackets; }
void PLVHelper::setCompanyFormatField2InBrackets(bool on) { s_format.field2InBrackets = on; }
void PLVHelper::setCompanyFormatField3InBrackets(bool on) { s_format.field3InBrackets = on; }

static QString partName(int index)
{
    // Number 0 has the name "empty" in the map, but it must not reach the formatters, which would
    // take it for a column.
    if (index == 0 || !fieldNames().contains(index))
        return QString();
    return fieldNames().value(index);
}

QString PLVHelper::companyFormatField1Name() { return partName(s_format.field1); }
QString PLVHelper::companyFormatField2Name() { return partName(s_format.field2); }
QString PLVHelper::companyFormatField3Name() { return partName(s_format.field3); }

void PLVHelper::loadCompanyOutputFormat()
{
    // Uses the application's default settings location, so the organisation and application names
    // must be set before this runs.
    QSettings settings;
    settings.beginGroup(QLatin1String(kFormatGroup));
    // Names are turned into numbers here. A missing key gives the default name, an unknown name
    // gives 0.
    s_format.field1 = companyFieldIndex(
        settings.value(QLatin1String(kFormatField1), QStringLiteral("empty")).toString());
    s_format.field2 = companyFieldIndex(
        settings.value(QLatin1String(kFormatField2), QStringLiteral("company")).toString());
    s_format.field3 = companyFieldIndex(
        settings.value(QLatin1String(kFormatField3), QStringLiteral("type")).toString());
    s_format.field2InBrackets = settings.value(QLatin1String(kFormatField2InBrackets), false).toBool();
    s_format.field3InBrackets = settings.value(QLatin1String(kFormatField3InBrackets), true).toBool();
}

void PLVHelper::saveCompanyOutputFormat()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kFormatGroup));
    // Writes the word "empty" for a part without a field, which loading maps back to 0.
    settings.setValue(QLatin1String(kFormatField1), companyFieldName(s_format.field1));
    settings.setValue(QLatin1String(kFormatField2), companyFieldName(s_format.field2));
    settings.setValue(QLatin1String(kFormatField3), companyFieldName(s_format.field3));
    settings.setValue(QLatin1String(kFormatField2InBrackets), s_format.field2InBrackets);
    settings.setValue(QLatin1String(kFormatField3InBrackets), s_format.field3InBrackets);
}

QString PLVHelper::companyOutputText(const PLVSqlTableModel* companyModel, int row,
                                     const QString& separator)
{
    if (!companyModel || row < 0)
        return QString();
    const FormatColumns columns = formatColumns();
    QString values[3];
    bool taken[3];
    for (int i = 0; i < 3; ++i) {
        if (!columns.part[i].isEmpty())
            values[i] = companyModel->value(row, columns.part[i], Qt::EditRole).toString();
        // A part with an empty value is dropped along with its separator and brackets, so a
        // company without a type reads "Alpha" and not "Alpha ()".
        taken[i] = !columns.part[i].isEmpty() && !values[i].isEmpty();
    }
    return composeCompanyText(values, taken, separator, separator, separatorInBracket(separator));
}

QString PLVHelper::companyOutputTextFromValues(const QString& company, const QString& lastname,
                                               const QString& type, const QString& separator)
{
    const FormatColumns columns = formatColumns();
    QString values[3];
    bool taken[3];
    for (int i = 0; i < 3; ++i) {
        const QString& column = columns.part[i];
        // Here the column alone decides, not the value: in the default format with a space as
        // separator, an empty type gives "Alpha ()". Columns other than the three handled below
        // have no argument to supply them and are left out.
        taken[i] = true;
        if (column == QLatin1String("company"))
            values[i] = company;
        else if (column == QLatin1String("lastname"))
            values[i] = lastname;
        else if (column == QLatin1String("type"))
            values[i] = type;
        else
            taken[i] = false;
    }
    return composeCompanyText(values, taken, separator, separator, separatorInBracket(separator));
}

QString PLVHelper::companyOutputTextFromMap(const QMap<QString, QString>& values, bool multiLine)
{
    if (values.isEmpty())
        return QString();
    const FormatColumns columns = formatColumns();
    QString parts[3];
    bool taken[3];
    for (int i = 0; i < 3; ++i) {
        // A column missing from the map gives an empty string and is then treated like an empty
        // value.
        if (!columns.part[i].isEmpty())
            parts[i] = values.value(columns.part[i]);
        taken[i] = !columns.part[i].isEmpty() && !parts[i].isEmpty();
    }
    // The line break applies only before a third part outside the second one's bracket. With
    // multiLine and only part 3 bracketed, A, B and C give "A, B", a line break and "(C)"; with
    // both bracketed they give "A, (B, C)" on one line.
    return composeCompanyText(parts, taken, QStringLiteral(", "),
                              multiLine ? QStringLiteral("\n") : QStringLiteral(" "),
                              QStringLiteral(", "));
}
