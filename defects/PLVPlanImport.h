#pragma once

#include <QDate>
#include <QString>

class PLVProject;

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
    // is set: the plan id, or -1 after the project's own message.
    static int store(PLVProject* project, const QString& path, int maxSize, bool update,
                     int planId);
};
