#pragma once

#include <QDate>
#include <QString>

class PLVProject;
class QSqlError;

// What the plan dialogs share when a plan file comes in: its kind, its name and date, and the
// storing of its picture. Static only; GUI thread only.
class PLVPlanImport
{
public:
    PLVPlanImport() = delete;

    // The file filter of the plan file dialogs.
    static QString fileFilter();
    // A PDF by the part after the last dot, in any letter case ("Grundriss.EG.v2.PdF").
    static bool isPdf(const QString& path);
    // The plan name of a file: its name with extension.
    static QString planName(const QString& path);
    // The date taken of a picture (EXIF), else the file's last modification.
    static QDate pictureDate(const QString& path);
    // Stores the file's picture (a PDF's first page) as a new plan or over planId when update
    // is set: the plan id, or -1 after the project's own message. When the database refused the
    // picture, its reason is in *error, which the caller shows; otherwise the file was at fault.
    static int store(PLVProject* project, const QString& path, int maxSize, bool update,
                     int planId, QSqlError* error);
    // Stores the file as a new plan with its plan_info row, both in one unit (see
    // PLVWriteUnit) or neither. The new plan_info id with the plan id in *planId; NoPicture
    // when the file could not be read as a picture (the caller tells so), NotWritten when the
    // picture or the row could not be written (told by the unit with the database's reason, in
    // the name of className and function).
    enum { NoPicture = -1, NotWritten = -2 };
    static int add(PLVProject* project, const QString& path, const QString& name,
                   const QString& index, const QDate& date, int* planId,
                   const QString& className, const QString& function);
};
