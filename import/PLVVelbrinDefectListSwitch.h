#pragma once

class PLVVelbrinDataImport;

// The main window's defect list while the update import changes the project's defect model:
// the list shows a second model of the defect table, read once, in the same sort order and
// with the same current row, and gets the project's model back, sort and current defect
// restored, when the import's changes are written. Its state lives in the engine's members
// (tempDefectModel to savedSortOrder). Short-lived, GUI thread only.
class PLVVelbrinDefectListSwitch
{
public:
    explicit PLVVelbrinDefectListSwitch(PLVVelbrinDataImport* engine) : m_engine(engine) {}

    void setTemporaryDefectModel();
    void restoreDefectModel();

private:
    PLVVelbrinDataImport* m_engine;
};
