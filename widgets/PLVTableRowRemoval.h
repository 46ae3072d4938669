#pragma once

class PLVProject;
class PLVSqlTableModel;

// What else goes when the table view deletes a status, a company or a defect: the defects'
// references to a status, the record of a deleted imported company or defect for later
// imports, and a defect's markers, marker texts, photo rows and pictures. A step that cannot
// be written is shown and undone, and the steps after it are not taken: the deletion stops
// there. What was written marks the project changed. GUI thread only.
class PLVTableRowRemoval
{
public:
    // Every defect of the status loses it (status 0); submits the defect model when any did.
    // False after the error was shown, with the defects as stored.
    [[nodiscard]] static bool releaseStatus(PLVProject* project, int statusId);
    // Records an imported company (velbrin_id above 0) as deleted; nothing is submitted.
    static void recordDeletedCompany(PLVProject* project, int velbrinId);
    // Removes the defect's markers, marker texts, photo rows and their pictures and records an
    // imported defect as deleted; every model touched is submitted. False after the error was
    // shown: what was written before stays removed.
    [[nodiscard]] static bool removePartsOfDefect(PLVProject* project, PLVSqlTableModel* defects,
                                                  int row);
    // Writes the model; a failure is shown as the database reports it and the model's pending
    // changes are dropped.
    [[nodiscard]] static bool submitOrRevert(PLVSqlTableModel* model, const char* function,
                                             int line);

private:
    static bool removePhotosOfDefect(PLVProject* project, int defectId);
};
