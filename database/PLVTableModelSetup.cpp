/*
 * Builds the table models of a project and hangs them on the project's own member pointers.
 * createMissingModels goes through those pointers and fills the null ones: createModel binds a
 * model to its table, the edit strategy and sort are set where needed, configure registers the
 * columns, and load brings in the rows. After that a model may be connected to the project's id
 * generator and add keys to its completer list. Binding has to come first, because fields are
 * looked up in the table's record, and the sort has to be set before load, which reads or takes
 * over rows in that order.
 */
#include "PLVTableModelSetup.h"

#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <initializer_list>

// The project becomes the model's QObject parent and so owns it; callers store the pointer but
// must not delete it as if it were theirs. The table id is kept for good in the model and is also
// the key under which load looks for a predecessor.
PLVSqlTableModel* PLVTableModelSetup::createModel(int tableId, const QString& table)
{
    auto* model = new PLVSqlTableModel(tableId, m_project, PLVProject::database());
    // setTable fetches the table's field list but no rows. It also resets the model, so a sort or
    // any set-up by field name has to follow it.
    model->setTable(table);
    return model;
}

// Fills a model that is already bound, sorted and configured. takeOverRows compares the order the
// predecessor read with that of the new model, so a sort set after this call would come too late
// for the comparison and would not affect the rows until the next select.
void PLVTableModelSetup::load(PLVSqlTableModel* model)
{
    // After a save the model takes the rows its predecessor read, when they are still those in
    // the table and can be had exactly (see PLVSqlTableModel::takeOverRows).
    PLVSqlTableModel* previous = m_project->m_retiredModels.value(model->tableId);
    // Without a retired model for this table id the look-up gives null and the table is read. A
    // refused takeover leaves the model with nothing taken, so select starts from the same state
    // in both cases.
    if (!previous || !model->takeOverRows(previous))
        model->select();
}

// Appends a pair of code and "object name/translated title". A model named X with code 3 and title
// "Typ" gives (3, "X/Typ") when no translation is loaded; with one, the text follows the language.
// The title must be a literal marked with QT_TRANSLATE_NOOP in the PLVProject context, since tr is
// given a variable here and lupdate cannot collect the text from this call.
void PLVTableModelSetup::addCompleterKey(PLVSqlTableModel* model, int code, const char* title)
{
    // Without an object name the key would be just "/Typ", the same for every unnamed model with
    // such a column, so none is added.
    if (model->objectName().isEmpty())
        return;
    m_project->m_completerKeys.append(
        qMakePair(code, model->objectName() + QLatin1Char('/') + PLVProject::tr(title)));
}

namespace {
// One row of the column lists below. The pointers refer to string literals, so copying a row
// copies no text and nothing has to be freed.
struct Column
{
    const char* field;
    // QVariant::Invalid leaves the column without a registered type, which is also what columnType
    // reports for it.
    QVariant::Type type;
    // Source text of the header, or null for a column that gets no title.
    const char* title;
    // A PLVSqlTableModel::DisplayKind as a plain number; these start at 1, which leaves 0 free to
    // mean none.
    int displayKind;
};

// Applies a column list to a model by field name, so the order of the entries need not match the
// order of the columns in the table. Each part of an entry is optional: {"id", Int, nullptr, 0}
// registers a type and nothing else. The list lives only for the duration of the call, so no
// reference to its entries may be kept.
void configure(PLVSqlTableModel* model, std::initializer_list<Column> columns)
{
    for (const Column& column : columns) {
        const QString field = QLatin1String(column.field);
        // A column without a title keeps the default header of QSqlQueryModel, which is the field
        // name. EditRole is the role QSqlQueryModel falls back to when a header has no text for
        // DisplayRole.
        if (column.title)
            model->setHeader(field, Qt::Horizontal, PLVProject::tr(column.title), Qt::EditRole);
        if (column.type != QVariant::Invalid)
            model->setColumnType(field, column.type);
        if (column.displayKind)
            model->setDisplayKind(field, column.displayKind);
    }
}

// Short names that keep the column lists readable. NoType stands for QVariant::Invalid and makes
// configure skip the type.
const QVariant::Type Bool = QVariant::Bool;
const QVariant::Type Int = QVariant::Int;
const QVariant::Type Double = QVariant::Double;
const QVariant::Type String = QVariant::String;
const QVariant::Type Date = QVariant::Date;
const QVariant::Type DateTime = QVariant::DateTime;
const QVariant::Type NoType = QVariant::Invalid;
}

void PLVTableModelSetup::configureDefectModel(PLVSqlTableModel* model)
{
    // The last number of each entry is a DisplayKind: 3 shows description as HtmlTextDisplay, 1
    // shows company_id as CompanyIdDisplay, 8 is PlanInfoIdDisplay, 4 DateDisplay, 5
    // StatusIdDisplay and 9 CheckBoxDisplay. The type and the display kind are separate settings:
    // creation_date and deadline_3 are registered as Date but have no display kind, while
    // correction_date has both.
    configure(model,
              {{"id", Int, nullptr, 0},
               {"number", String, QT_TRANSLATE_NOOP("PLVProject", "Nr."), 0},
               {"description", String, QT_TRANSLATE_NOOP("PLVProject", "Beschreibung"), 3},
               {"company_id", Int, QT_TRANSLATE_NOOP("PLVProject", "Firma"), 1},
               {"type", String, QT_TRANSLATE_NOOP("PLVProject", "Typ"), 0},
               {"user_id", String, QT_TRANSLATE_NOOP("PLVProject", "Autor"), 0},
               {"creation_date", Date, QT_TRANSLATE_NOOP("PLVProject", "Erfasst am"), 0},
               {"roomname", String, QT_TRANSLATE_NOOP("PLVProject", "Raum"), 0},
               {"roombook_number", String, QT_TRANSLATE_NOOP("PLVProject", "Raumbuch-Nr."), 0},
               {"plan_info_id", Int, QT_TRANSLATE_NOOP("PLVProject", "Plan"), 8},
               {"image_cnt", Int, QT_TRANSLATE_NOOP("PLVProject", "Fotos"), 0},
               {"correction_instruction", String, QT_TRANSLATE_NOOP("PLVProject", "Beseitigungsanweisung"), 0},
               {"priority", String, QT_TRANSLATE_NOOP("PLVProject", "Priorität"), 0},
               {"correction_date", Date, QT_TRANSLATE_NOOP("PLVProject", "Frist"), 4},
               {"deadline_1", Date, QT_TRANSLATE_NOOP("PLVProject", "1. Nachfrist"), 4},
               {"deadline_2", Date, QT_TRANSLATE_NOOP("PLVProject", "2. Nachfrist"), 4},
               {"deadline_3", Date, nullptr, 0},
               {"status_id", Int, QT_TRANSLATE_NOOP("PLVProject", "Status"), 5},
               {"reduction", Bool, QT_TRANSLATE_NOOP("PLVProject", "Minderung"), 9},
               {"plan_id", Int, nullptr, 0},
               {"velbrin_data_modified", Int, nullptr, 0},
               {"imported_report_id", Int, nullptr, 0},
               {"velbrin_id", Int, nullptr, 0},
               {"delete_on_import", Int, nullptr, 0}});
}

// Can be called again at any time: a model whose pointer is set is left alone with its rows and
// pending changes, and only null pointers lead to a new model. To have a model made anew, its
// pointer must be null before the call.
void PLVTableModelSetup::createMissingModels()
{
    // The blocks below append to this list, so without clearing it a model made anew would add its
    // keys a second time. Afterwards the list holds the keys of the models made in this call.
    m_project->m_completerKeys.clear();
    const auto manual = QSqlTableModel::OnManualSubmit;
    PLVProject* project = m_project;
    // The base class emits primeInsert for a row being inserted and passes its record by
    // reference, which lets the generator fill in values before the row is stored. Reading rows
    // does not emit it, so loaded rows keep their ids. Call this once per model, as the create
    // blocks do: a second connection would run the generator twice for a row.
    const auto drawIds = [project](PLVSqlTableModel* model) {
        QObject::connect(model, &QSqlTableModel::primeInsert, project,
                         &PLVProject::sqlTableIdGenerator);
    };

    if (!m_project->m_metaModel) {
        m_project->m_metaModel = createModel(0, QStringLiteral("meta"));
        // With manual submission edits stay pending in the model until submitAll, which
        // submitChanges performs; moving to another row writes nothing.
        m_project->m_metaModel->setEditStrategy(manual);
        configure(m_project->m_metaModel, {{"key", String, nullptr, 0}, {"value", String, nullptr, 0}});
        load(m_project->m_metaModel);
    }

    if (!m_project->m_projectDataModel) {
        // No edit strategy is set for this model, so it keeps the one it was constructed with,
        // unlike its neighbours with manual submission.
        m_project->m_projectDataModel = createModel(1, QStringLiteral("plv"));
        configure(m_project->m_projectDataModel,
                  {{"id", Int, nullptr, 0}, {"projectname", String, nullptr, 0},
                   {"projectnumber", String, nullptr, 0}, {"logo_image_id", Int, nullptr, 0},
                   {"logo_align", Int, nullptr, 0}, {"logo2_image_id", Int, nullptr, 0},
                   {"logo2_align", Int, nullptr, 0}, {"headline_left", String, nullptr, 0},
                   {"headline_center", String, nullptr, 0},
                   {"headline_right", String, nullptr, 0}, {"footer_left", String, nullptr, 0},
                   {"footer_center", String, nullptr, 0}, {"footer_right", String, nullptr, 0},
                   {"email_subject", String, nullptr, 0}, {"email_body", String, nullptr, 0},
                   {"project_data_modified", Int, nullptr, 0}});
        load(m_project->m_projectDataModel);
        drawIds(m_project->m_projectDataModel);
    }

    if (!m_project->m_defectModel) {
        m_project->m_defectModel = createModel(2, QStringLiteral("defect"));
        m_project->m_defectModel->setEditStrategy(manual);
        configureDefectModel(m_project->m_defectModel);
        load(m_project->m_defectModel);
        drawIds(m_project->m_defectModel);
        // Codes need not be unique: "Beschreibung", "Autor" and "Beseitigungsanweisung" all use 0,
        // and the title tells the keys apart. The titles repeat those given in
        // configureDefectModel and pass through the same translation, so a title changed in one
        // place has to be changed in the other to keep key and header alike.
        addCompleterKey(m_project->m_defectModel, 0, QT_TRANSLATE_NOOP("PLVProject", "Beschreibung"));
        addCompleterKey(m_project->m_defectModel, 3, QT_TRANSLATE_NOOP("PLVProject", "Typ"));
        addCompleterKey(m_project->m_defectModel, 0, QT_TRANSLATE_NOOP("PLVProject", "Autor"));
        addCompleterKey(m_project->m_defectModel, 1, QT_TRANSLATE_NOOP("PLVProject", "Raum"));
        addCompleterKey(m_project->m_defectModel, 2, QT_TRANSLATE_NOOP("PLVProject", "Raumbuch-Nr."));
        addCompleterKey(m_project->m_defectModel, 0, QT_TRANSLATE_NOOP("PLVProject", "Beseitigungsanweisung"));
        addCompleterKey(m_project->m_defectModel, 4, QT_TRANSLATE_NOOP("PLVProject", "Priorität"));
    }

    if (!m_project->m_statusModel) {
        m_project->m_statusModel = createModel(5, QStringLiteral("status"));
        m_project->m_statusModel->setEditStrategy(manual);
        // The color column has no registered type but does have ColorDisplay (7), and type is
        // shown through StatusTypeDisplay (6).
        configure(m_project->m_statusModel,
                  {{"id", Int, nullptr, 0},
                   {"status", String, QT_TRANSLATE_NOOP("PLVProject", "Status"), 0},
                   {"color", NoType, QT_TRANSLATE_NOOP("PLVProject", "Farbe"), 7},
                   {"type", Int, QT_TRANSLATE_NOOP("PLVProject", "Typ"), 6},
                   {"reduction_option", Int, nullptr, 0},
                   {"pos", Int, nullptr, 0}});
        // The background is a setting apart from the display kind: the cell's text is taken as a
        // colour name for painting, whatever text DisplayRole gives.
        m_project->m_statusModel->setBackgroundKind(QStringLiteral("color"),
                                         PLVSqlTableModel::ColorBackground);
        load(m_project->m_statusModel);
        drawIds(m_project->m_statusModel);
    }

    if (!m_project->m_planInfoModel) {
        m_project->m_planInfoModel = createModel(3, QStringLiteral("plan_info"));
        m_project->m_planInfoModel->setEditStrategy(manual);
        configure(m_project->m_planInfoModel,
                  {{"id", Int, nullptr, 0},
                   {"plan_id", Int, nullptr, 0},
                   {"plan_name", String, QT_TRANSLATE_NOOP("PLVProject", "Plan-Name oder Nummer"), 0},
                   {"plan_index", String, QT_TRANSLATE_NOOP("PLVProject", "Index"), 0},
                   {"date", Date, QT_TRANSLATE_NOOP("PLVProject", "Datum"), 0},
                   {"pos", Int, nullptr, 0}});
        load(m_project->m_planInfoModel);
        drawIds(m_project->m_planInfoModel);
        // Both keys use code 0 and differ only in the title after the slash.
        addCompleterKey(m_project->m_planInfoModel, 0, QT_TRANSLATE_NOOP("PLVProject", "Plan-Name oder Nummer"));
        addCompleterKey(m_project->m_planInfoModel, 0, QT_TRANSLATE_NOOP("PLVProject", "Index"));
    }

    if (!m_project->m_photoInfoModel) {
        m_project->m_photoInfoModel = createModel(4, QStringLiteral("photo_info"));
        m_project->m_photoInfoModel->setEditStrategy(manual);
        // Set before load so that the first read already comes ordered by pos, and so that the
        // order can match that of a predecessor whose rows are to be taken over.
        m_project->m_photoInfoModel->setSort(m_project->m_photoInfoModel->fieldIndex(QStringLiteral("pos")),
                                  Qt::AscendingOrder);
        configure(m_project->m_photoInfoModel,
                  {{"id", Int, nullptr, 0},
                   {"pos", Int, QT_TRANSLATE_NOOP("PLVProject", "Position"), 0},
                   {"image_id", Int, nullptr, 0},
                   {"caption", String, QT_TRANSLATE_NOOP("PLVProject", "Titel"), 0},
                   {"comment", String, QT_TRANSLATE_NOOP("PLVProject", "Kommentar"), 0},
                   {"date", Date, QT_TRANSLATE_NOOP("PLVProject", "Datum"), 0},
                   {"defect_id", Int, nullptr, 0},
                   {"velbrin_id", Int, nullptr, 0},
                   {"delete_on_import", Int, nullptr, 0},
                   {"velbrin_data_modified", Int, nullptr, 0}});
        load(m_project->m_photoInfoModel);
        drawIds(m_project->m_photoInfoModel);
        addCompleterKey(m_project->m_photoInfoModel, 0, QT_TRANSLATE_NOOP("PLVProject", "Kommentar"));
    }

    if (!m_project->m_companyModel) {
        m_project->m_companyModel = createModel(9, QStringLiteral("company"));
        m_project->m_companyModel->setEditStrategy(manual);
        // pos is missing from the column list below, yet the sort works: fieldIndex searches the
        // record fetched by setTable, not the configured columns. As for the photos, this has to
        // precede load.
        m_project->m_companyModel->setSort(m_project->m_companyModel->fieldIndex(QStringLiteral("pos")),
                                Qt::AscendingOrder);
        configure(m_project->m_companyModel,
                  {{"id", Int, nullptr, 0},
                   {"type", String, QT_TRANSLATE_NOOP("PLVProject", "Gewerk"), 0},
                   {"firstname", String, QT_TRANSLATE_NOOP("PLVProject", "Vorname"), 0},
                   {"lastname", String, QT_TRANSLATE_NOOP("PLVProject", "Nachname"), 0},
                   {"company", String, QT_TRANSLATE_NOOP("PLVProject", "Firma"), 0},
                   {"street", String, QT_TRANSLATE_NOOP("PLVProject", "Straße"), 0},
                   {"plz", String, QT_TRANSLATE_NOOP("PLVProject", "PLZ"), 0},
                   {"city", String, QT_TRANSLATE_NOOP("PLVProject", "Stadt"), 0},
                   {"telephone", String, QT_TRANSLATE_NOOP("PLVProject", "Telefon"), 0},
                   {"telefax", String, QT_TRANSLATE_NOOP("PLVProject", "Fax"), 0},
                   {"mobile", String, QT_TRANSLATE_NOOP("PLVProject", "Mobil"), 0},
                   {"email", String, QT_TRANSLATE_NOOP("PLVProject", "E-Mail"), 0},
                   {"modified", Int, nullptr, 0},
                   {"velbrin_id", Int, nullptr, 0},
                   {"delete_on_import", Int, nullptr, 0}});
        load(m_project->m_companyModel);
        drawIds(m_project->m_companyModel);
    }

    if (!m_project->m_markerModel) {
        m_project->m_markerModel = createModel(6, QStringLiteral("marker"));
        m_project->m_markerModel->setEditStrategy(manual);
        // Only types are registered here, without titles or display kinds, so positions, scale and
        // angle are handled as Double and the references to other rows as Int.
        configure(m_project->m_markerModel,
                  {{"id", Int, nullptr, 0}, {"type", Int, nullptr, 0},
                   {"pos_x", Double, nullptr, 0}, {"pos_y", Double, nullptr, 0},
                   {"scale_factor", Double, nullptr, 0}, {"rotation_angle", Double, nullptr, 0},
                   {"color1", String, nullptr, 0}, {"color2", String, nullptr, 0},
                   {"linewidth", Double, nullptr, 0}, {"transform_point_x", Double, nullptr, 0},
                   {"transform_point_y", Double, nullptr, 0}, {"plan_info_id", Int, nullptr, 0},
                   {"defect_id", Int, nullptr, 0}});
        load(m_project->m_markerModel);
        drawIds(m_project->m_markerModel);
    }

    if (!m_project->m_markerTextModel) {
        m_project->m_markerTextModel = createModel(7, QStringLiteral("marker_text"));
        m_project->m_markerTextModel->setEditStrategy(manual);
        configure(m_project->m_markerTextModel,
                  {{"id", Int, nullptr, 0}, {"pos_x", Double, nullptr, 0},
                   {"pos_y", Double, nullptr, 0}, {"scale_factor", Double, nullptr, 0},
                   {"rotation_angle", Double, nullptr, 0},
                   {"transform_point_x", Double, nullptr, 0},
                   {"transform_point_y", Double, nullptr, 0}, {"text", String, nullptr, 0},
                   {"color", String, nullptr, 0}, {"text_properties", Int, nullptr, 0},
                   {"font_family", String, nullptr, 0}, {"font_size", Int, nullptr, 0},
                   {"plan_info_id", Int, nullptr, 0}, {"defect_id", Int, nullptr, 0}});
        load(m_project->m_markerTextModel);
        drawIds(m_project->m_markerTextModel);
    }

    if (!m_project->m_addresslistModel) {
        // Like the plv model, this one is given no edit strategy here and keeps the one from its
        // construction.
        m_project->m_addresslistModel = createModel(8, QStringLiteral("addresslist"));
        configure(m_project->m_addresslistModel,
                  {{"id", Int, nullptr, 0}, {"name", String, QT_TRANSLATE_NOOP("PLVProject", "Adressenliste"), 0}});
        load(m_project->m_addresslistModel);
        drawIds(m_project->m_addresslistModel);
    }

    if (!m_project->m_importedReportModel) {
        m_project->m_importedReportModel = createModel(11, QStringLiteral("imported_report"));
        m_project->m_importedReportModel->setEditStrategy(manual);
        // creation_date is a DateTime in this table, whereas the defect table registers a column
        // of the same name as Date; values carried from one to the other change type.
        configure(m_project->m_importedReportModel,
                  {{"id", Int, nullptr, 0}, {"velbrin_id", Int, nullptr, 0},
                   {"number", String, nullptr, 0}, {"locked", Int, nullptr, 0},
                   {"user_id", String, nullptr, 0}, {"creation_date", DateTime, nullptr, 0},
                   {"exported_by_app", Int, nullptr, 0},
                   {"import_version", DateTime, nullptr, 0},
                   {"delete_on_import", Int, nullptr, 0}});
        // From here on the models are not connected to drawIds, so this set-up provides no
        // generated id for their new rows; the id has to be among the values supplied with the
        // insertion.
        load(m_project->m_importedReportModel);
    }

    if (!m_project->m_importedClosedReportCompanyModel) {
        m_project->m_importedClosedReportCompanyModel =
            createModel(19, QStringLiteral("imported_closed_report_company"));
        m_project->m_importedClosedReportCompanyModel->setEditStrategy(manual);
        configure(m_project->m_importedClosedReportCompanyModel,
                  {{"id", Int, nullptr, 0}, {"velbrin_id", Int, nullptr, 0},
                   {"plenvo_id", Int, nullptr, 0}});
        load(m_project->m_importedClosedReportCompanyModel);
    }

    if (!m_project->m_deletedVelbrinDefectModel) {
        m_project->m_deletedVelbrinDefectModel = createModel(16, QStringLiteral("deleted_velbrin_defect"));
        m_project->m_deletedVelbrinDefectModel->setEditStrategy(manual);
        // This list has no id column, unlike those of the two tables below. Its rows can be found
        // through rowsWithValue on velbrin_id, which reads NULL as 0, so a search for 0 also
        // returns rows without a value.
        configure(m_project->m_deletedVelbrinDefectModel,
                  {{"velbrin_id", Int, nullptr, 0}, {"number", String, nullptr, 0},
                   {"imported_report_id", Int, nullptr, 0},
                   {"restore_on_import", Int, nullptr, 0}});
        load(m_project->m_deletedVelbrinDefectModel);
    }

    if (!m_project->m_deletedVelbrinPhotoInfoModel) {
        m_project->m_deletedVelbrinPhotoInfoModel =
            createModel(17, QStringLiteral("deleted_velbrin_photo_info"));
        m_project->m_deletedVelbrinPhotoInfoModel->setEditStrategy(manual);
        configure(m_project->m_deletedVelbrinPhotoInfoModel,
                  {{"id", Int, nullptr, 0}, {"defect_id", Int, nullptr, 0},
                   {"velbrin_id", Int, nullptr, 0}, {"restore_on_import", Int, nullptr, 0}});
        load(m_project->m_deletedVelbrinPhotoInfoModel);
    }

    if (!m_project->m_deletedVelbrinCompanyModel) {
        m_project->m_deletedVelbrinCompanyModel = createModel(18, QStringLiteral("deleted_velbrin_company"));
        m_project->m_deletedVelbrinCompanyModel->setEditStrategy(manual);
        configure(m_project->m_deletedVelbrinCompanyModel,
                  {{"id", Int, nullptr, 0}, {"velbrin_id", Int, nullptr, 0},
                   {"restore_on_import", Int, nullptr, 0}});
        load(m_project->m_deletedVelbrinCompanyModel);
    }
}
