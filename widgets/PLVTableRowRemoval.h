#pragma once

class PLVProject;
class PLVSqlTableModel;
class PLVWriteUnit;

// What goes with a row that the table view deletes: the defects' references to a status, the
// record of a deleted imported company or defect for later imports, and a defect's markers,
// marker texts, photo rows and pictures. A status or defect goes with all of it in one unit
// (see PLVWriteUnit): everything or nothing. GUI thread only.
class PLVTableRowRemoval
{
public:
    // Records an imported company (velbrin_id above 0) as deleted; nothing is submitted.
    static void recordDeletedCompany(PLVProject* project, int velbrinId);
    // Removes the row of the model and, for a status or a defect, what goes with it, and writes
    // it all; the models' pending changes are written before, on their own. False after the
    // failure was shown: nothing is removed, the models hold what is stored.
    [[nodiscard]] static bool removeRow(PLVProject* project, PLVSqlTableModel* model, int row);

private:
    // Every defect of the status loses it (status 0).
    static void releaseStatus(PLVProject* project, PLVWriteUnit* unit, int statusId);
    // The defect's markers, marker texts, photo rows and their pictures, and the record of an
    // imported defect.
    static void removePartsOfDefect(PLVProject* project, PLVWriteUnit* unit,
                                    PLVSqlTableModel* defects, int row);
    static void removePhotosOfDefect(PLVProject* project, PLVWriteUnit* unit, int defectId);
};
