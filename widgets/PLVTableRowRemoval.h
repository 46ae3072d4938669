#pragma once

class PLVProject;
class PLVSqlTableModel;

// What else goes when the table view deletes a status, a company or a defect: the defects'
// references to a status, the record of a deleted imported company or defect for later
// imports, and a defect's markers, marker texts, photo rows and pictures. GUI thread only.
class PLVTableRowRemoval
{
public:
    // Every defect of the status loses it (status 0); submits the defect model when any did.
    // True when a defect changed.
    static bool releaseStatus(PLVProject* project, int statusId);
    // Records an imported company (velbrin_id above 0) as deleted; nothing is submitted.
    static void recordDeletedCompany(PLVProject* project, int velbrinId);
    // Removes the defect's markers, marker texts, photo rows and their pictures and records an
    // imported defect as deleted; every model touched is submitted.
    static void removePartsOfDefect(PLVProject* project, PLVSqlTableModel* defects, int row);

private:
    static void removePhotosOfDefect(PLVProject* project, int defectId);
};
