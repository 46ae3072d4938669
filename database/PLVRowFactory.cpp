/*
 * Appends rows to the project's tables through a PLVSqlTableModel. The append methods put their
 * arguments and fixed defaults into a map of column names to values, pass it to appendRecord and
 * return the row it reports. Defects need a second step in appendDefectRow, because their number
 * is made from the id the row has after insertion. Positions come from the model's highest pos for
 * companies, and from a count of the table's rows for photo, plan and status rows. Here only new
 * defects and plan rows set g_projectModified; the other methods do not touch it.
 */
#include "PLVRowFactory.h"

#include "PLVGlobals.h"
#include "PLVSqlTableModel.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

namespace {
using Values = QHash<QString, QVariant>;

// A null that still carries its type: the column gets SQL NULL, which stays distinct from a stored
// 0.
const QVariant kNullInt = QVariant(QVariant::Int);
const QVariant kNullDate = QVariant(QVariant::Date);
// Empty, not null: the text columns of these tables are stored as "".
const QString kEmpty = QLatin1String("");

// Asks the database itself, so rows that the model holds but has not written yet are not counted.
// The filter goes into the statement as it is and must be an SQL condition without the word WHERE;
// an empty one counts the whole table. A query that fails counts as 0.
int countRows(const QSqlDatabase& db, const QString& table, const QString& filter)
{
    QSqlQuery query(db);
    // A table name cannot be bound as a query parameter, so the driver quotes it as an identifier.
    QString statement = QStringLiteral("SELECT COUNT(*) FROM ")
        + db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
    if (!filter.isEmpty())
        statement += QStringLiteral(" WHERE ") + filter;
    if (!query.exec(statement) || !query.next())
        return 0;
    return query.value(0).toInt();
}

// Position after the last row of the table: the rows the model holds (those not yet written
// included) and, under a filter, the stored rows the filter leaves out.
int nextRowPos(PLVSqlTableModel* model)
{
    // The model must hold its remaining rows before they are counted, or the position would come
    // out too low.
    model->fetchAll();
    int rows = model->rowCount();
    const QString filter = model->filter();
    // The difference of the two counts is the number of stored rows hidden by the filter. Example:
    // the model holds 5 rows, one of them unwritten; the table stores 10, of which 4 match. That
    // makes 5 + 10 - 4 = 11 rows, and the new position is 12. Both counts leave out the unwritten
    // row, so it is counted once, through rowCount. Without a filter nothing is hidden and no
    // query is needed.
    if (!filter.isEmpty())
        rows += countRows(model->database(), model->tableName(), QString())
            - countRows(model->database(), model->tableName(), filter);
    // Positions start at 1, which is what an empty table gives. The number of rows decides here,
    // not the pos values stored in them.
    return rows + 1;
}

// Callers pass 0 for "no reference", which is stored as NULL. Other values, negative ones
// included, go through unchanged.
QVariant idOrNull(int id)
{
    return id == 0 ? kNullInt : QVariant(id);
}

// Inserts a defect row and gives it the number made from its id.
int appendDefectRow(PLVSqlTableModel* model, const Values& values)
{
    const int row = model->appendRecord(values);
    // Without a row there is no id to make a number from, and the project does not count as
    // changed.
    if (row < 0)
        return -1;
    // The id is read back from the model, so appendRecord must have filled it in by the time it
    // returns. The empty number that both callers put into the values is only a placeholder until
    // the next step.
    const int id = model->value(row, QStringLiteral("id")).toInt();
    model->setValue(row, QStringLiteral("number"), PLVRowFactory::defectNumber(id));
    g_projectModified = true;
    return row;
}
}

QString PLVRowFactory::defectNumber(int id)
{
    // Pads with zeros to at least four digits and never cuts: 7 becomes "0007", 12345 stays
    // "12345".
    return QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
}

// Places the company behind the highest pos in use, unlike nextRowPos, which counts rows.
int PLVRowFactory::appendCompany(PLVSqlTableModel* model, const QString& type)
{
    return appendCompany(model, type, model->maxPos() + 1);
}

// The position is taken as given: rows that already have this pos or a higher one are not moved,
// so a caller that inserts in between has to make room itself.
int PLVRowFactory::appendCompany(PLVSqlTableModel* model, const QString& type, int pos)
{
    Values values{{QStringLiteral("type"), type},
                  {QStringLiteral("pos"), pos},
                  {QStringLiteral("modified"), 0},
                  {QStringLiteral("velbrin_id"), -1},
                  {QStringLiteral("delete_on_import"), 1}};
    for (const char* field : {"firstname", "lastname", "company", "street", "plz", "city",
                              "telephone", "telefax", "mobile", "email"})
        values.insert(QLatin1String(field), kEmpty);
    return model->appendRecord(values);
}

int PLVRowFactory::appendDefect(PLVSqlTableModel* model)
{
    // A new defect belongs to no company and no plan yet, hence NULL and not 0. The two ids that
    // appendImportedDefect takes from its caller, imported_report_id and velbrin_id, are -1 here.
    Values values{{QStringLiteral("company_id"), kNullInt},
                  {QStringLiteral("creation_date"), QDate::currentDate()},
                  {QStringLiteral("plan_info_id"), kNullInt},
                  {QStringLiteral("image_cnt"), 0},
                  {QStringLiteral("status_id"), 1},
                  {QStringLiteral("reduction"), 0},
                  {QStringLiteral("velbrin_data_modified"), 0},
                  {QStringLiteral("imported_report_id"), -1},
                  {QStringLiteral("velbrin_id"), -1},
                  {QStringLiteral("delete_on_import"), 1}};
    for (const char* field : {"description", "type", "user_id", "number", "roomname",
                              "roombook_number", "correction_instruction", "priority"})
        values.insert(QLatin1String(field), kEmpty);
    // Dates not set yet are NULL, while the text columns above are empty strings; queries on these
    // columns have to test for the right one.
    for (const char* field : {"correction_date", "deadline_1", "deadline_2", "deadline_3"})
        values.insert(QLatin1String(field), kNullDate);
    return appendDefectRow(model, values);
}

// Differs from appendDefect in that the creation date, the texts and the import ids come from the
// caller, and a companyId of 0 means no company. The defect still gets its number from its own id
// in this table, not from the import.
int PLVRowFactory::appendImportedDefect(PLVSqlTableModel* model, const QString& description,
                                        int companyId, const QString& userId,
                                        const QDate& creationDate, const QString& roomname,
                                        const QString& roombookNumber,
                                        const QDate& correctionDate, int importedReportId,
                                        int velbrinId)
{
    // The priority is stored as translated text, so its value depends on the language active
    // during the import; appendDefect leaves it empty.
    Values values{{QStringLiteral("description"), description},
                  {QStringLiteral("company_id"), idOrNull(companyId)},
                  {QStringLiteral("user_id"), userId},
                  {QStringLiteral("creation_date"), creationDate},
                  {QStringLiteral("roomname"), roomname},
                  {QStringLiteral("roombook_number"), roombookNumber},
                  {QStringLiteral("correction_date"), correctionDate},
                  {QStringLiteral("imported_report_id"), importedReportId},
                  {QStringLiteral("velbrin_id"), velbrinId},
                  {QStringLiteral("priority"),
                   QCoreApplication::translate("PLVProject", "Normal")},
                  {QStringLiteral("plan_info_id"), kNullInt},
                  {QStringLiteral("image_cnt"), 0},
                  {QStringLiteral("status_id"), 1},
                  {QStringLiteral("reduction"), 0},
                  {QStringLiteral("velbrin_data_modified"), 0},
                  {QStringLiteral("delete_on_import"), 1}};
    for (const char* field : {"type", "number", "correction_instruction"})
        values.insert(QLatin1String(field), kEmpty);
    // correction_date is missing from this list because the caller supplies it.
    for (const char* field : {"deadline_1", "deadline_2", "deadline_3"})
        values.insert(QLatin1String(field), kNullDate);
    return appendDefectRow(model, values);
}

int PLVRowFactory::appendPhotoInfo(PLVSqlTableModel* model, int defectId, const QDate& date,
                                   const QString& caption, const QString& comment, int imageId,
                                   int velbrinId)
{
    // The position is worked out before appendRecord runs, so the new row does not count itself.
    // It runs over the whole table, not per defect: with a model filtered to a defect's 2 photos
    // and 10 photos stored in all, the new one gets 2 + 10 - 2 + 1 = 11.
    return model->appendRecord({{QStringLiteral("defect_id"), defectId},
                                {QStringLiteral("date"), date},
                                {QStringLiteral("caption"), caption},
                                {QStringLiteral("comment"), comment},
                                {QStringLiteral("image_id"), idOrNull(imageId)},
                                {QStringLiteral("velbrin_id"), velbrinId},
                                {QStringLiteral("pos"), nextRowPos(model)},
                                {QStringLiteral("delete_on_import"), 1},
                                {QStringLiteral("velbrin_data_modified"), 0}});
}

int PLVRowFactory::appendPlanInfo(PLVSqlTableModel* model, int planId, const QString& planName,
                                  const QString& planIndex, const QDate& date)
{
    const int row = model->appendRecord({{QStringLiteral("plan_id"), planId},
                                         {QStringLiteral("plan_name"), planName},
                                         {QStringLiteral("plan_index"), planIndex},
                                         {QStringLiteral("date"), date},
                                         {QStringLiteral("pos"), nextRowPos(model)}});
    // Only a row that was really added marks the project as changed.
    if (row >= 0)
        g_projectModified = true;
    return row;
}

int PLVRowFactory::appendStatus(PLVSqlTableModel* model, const QString& status,
                                const QString& color, int type, int reductionOption)
{
    return model->appendRecord({{QStringLiteral("status"), status},
                                {QStringLiteral("color"), color},
                                {QStringLiteral("type"), type},
                                {QStringLiteral("reduction_option"), reductionOption},
                                {QStringLiteral("pos"), nextRowPos(model)}});
}

// Unlike imageId in appendPhotoInfo, planInfoId and defectId are stored as passed: a 0 stays 0 and
// does not become NULL. Marker rows get no pos.
int PLVRowFactory::appendMarker(PLVSqlTableModel* model, int type, double posX, double posY,
                                double scaleFactor, double rotationAngle,
                                const QString& color1, const QString& color2, double linewidth,
                                double transformPointX, double transformPointY, int planInfoId,
                                int defectId)
{
    return model->appendRecord({{QStringLiteral("type"), type},
                                {QStringLiteral("pos_x"), posX},
                                {QStringLiteral("pos_y"), posY},
                                {QStringLiteral("scale_factor"), scaleFactor},
                                {QStringLiteral("rotation_angle"), rotationAngle},
                                {QStringLiteral("color1"), color1},
                                {QStringLiteral("color2"), color2},
                                {QStringLiteral("linewidth"), linewidth},
                                {QStringLiteral("transform_point_x"), transformPointX},
                                {QStringLiteral("transform_point_y"), transformPointY},
                                {QStringLiteral("plan_info_id"), planInfoId},
                                {QStringLiteral("defect_id"), defectId}});
}

// Takes the same placement values as appendMarker, but one color instead of two. The ids are
// stored as passed here too.
int PLVRowFactory::appendMarkerText(PLVSqlTableModel* model, double posX, double posY,
                                    double scaleFactor, double rotationAngle,
                                    double transformPointX, double transformPointY,
                                    const QString& text, const QString& color,
                                    int textProperties, const QString& fontFamily, int fontSize,
                                    int planInfoId, int defectId)
{
    return model->appendRecord({{QStringLiteral("pos_x"), posX},
                                {QStringLiteral("pos_y"), posY},
                                {QStringLiteral("scale_factor"), scaleFactor},
                                {QStringLiteral("rotation_angle"), rotationAngle},
                                {QStringLiteral("transform_point_x"), transformPointX},
                                {QStringLiteral("transform_point_y"), transformPointY},
                                {QStringLiteral("text"), text},
                                {QStringLiteral("color"), color},
                                {QStringLiteral("text_properties"), textProperties},
                                {QStringLiteral("font_family"), fontFamily},
                                {QStringLiteral("font_size"), fontSize},
                                {QStringLiteral("plan_info_id"), planInfoId},
                                {QStringLiteral("defect_id"), defectId}});
}

// Both time stamps are QDateTime and keep the time of day, whereas a defect's creation_date is a
// plain date.
int PLVRowFactory::appendImportedReport(PLVSqlTableModel* model, int velbrinId,
                                        const QString& number, int locked,
                                        const QString& userId, const QDateTime& creationDate,
                                        int exportedByApp, const QDateTime& importVersion)
{
    return model->appendRecord({{QStringLiteral("velbrin_id"), velbrinId},
                                {QStringLiteral("number"), number},
                                {QStringLiteral("locked"), locked},
                                {QStringLiteral("user_id"), userId},
                                {QStringLiteral("creation_date"), creationDate},
                                {QStringLiteral("exported_by_app"), exportedByApp},
                                {QStringLiteral("import_version"), importVersion},
                                {QStringLiteral("delete_on_import"), 1}});
}

// Holds just the pair of ids, with neither of the import flags that the neighbouring methods set.
int PLVRowFactory::appendImportedClosedReportCompany(PLVSqlTableModel* model, int velbrinId,
                                                     int plenvoId)
{
    return model->appendRecord({{QStringLiteral("velbrin_id"), velbrinId},
                                {QStringLiteral("plenvo_id"), plenvoId}});
}

// Records a deleted defect with restore_on_import set, where the rows for existing defects carry
// delete_on_import. The number is the one passed in; it is not made from the new row's id, so this
// does not go through appendDefectRow.
int PLVRowFactory::appendDeletedVelbrinDefect(PLVSqlTableModel* model, int velbrinId,
                                              const QString& number, int importedReportId)
{
    return model->appendRecord({{QStringLiteral("velbrin_id"), velbrinId},
                                {QStringLiteral("number"), number},
                                {QStringLiteral("imported_report_id"), importedReportId},
                                {QStringLiteral("restore_on_import"), 1}});
}

int PLVRowFactory::appendDeletedVelbrinPhotoInfo(PLVSqlTableModel* model, int defectId,
                                                 int velbrinId)
{
    return model->appendRecord({{QStringLiteral("defect_id"), defectId},
                                {QStringLiteral("velbrin_id"), velbrinId},
                                {QStringLiteral("restore_on_import"), 1}});
}

int PLVRowFactory::appendDeletedVelbrinCompany(PLVSqlTableModel* model, int velbrinId)
{
    return model->appendRecord({{QStringLiteral("velbrin_id"), velbrinId},
                                {QStringLiteral("restore_on_import"), 1}});
}
