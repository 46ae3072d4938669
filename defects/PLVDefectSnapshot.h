#pragma once

#include <QString>

class PLVSqlTableModel;

// A defect row as the defect editor found it, and the two questions its OK asks: did a column
// change that the construction diary import fills (or the photo count), and did any other
// column change. Texts are compared trimmed, the description as plain text.
class PLVDefectSnapshot
{
public:
    // Reads the row's values (edit role; a NULL number reads as 0).
    void take(const PLVSqlTableModel* model, int row);

    // Description, company, author, creation date, room, room-book number, photo count or
    // correction date differ from the snapshot.
    bool importedColumnsDiffer(const PLVSqlTableModel* model, int row) const;
    // Number, type, plan, correction instruction, priority, deadlines, status, reduction or
    // plan picture differ from the snapshot.
    bool otherColumnsDiffer(const PLVSqlTableModel* model, int row) const;

    // The plain text of a description as stored (HTML of the description field).
    static QString plainText(const QString& html);

    QString number;
    QString description;
    int companyId = 0;
    QString type;
    QString userId;
    QString creationDate;
    QString roomName;
    QString roomBookNumber;
    int planInfoId = 0;
    int imageCount = 0;
    QString correctionInstruction;
    QString priority;
    QString correctionDate;
    QString deadline1;
    QString deadline2;
    QString deadline3;
    int statusId = 0;
    int reduction = 0;
    int planId = 0;
    int velbrinDataModified = 0;
};
