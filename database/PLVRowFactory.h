#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class PLVSqlTableModel;

// Builds the new rows of the project tables with the program's default values, so that a row
// starts out the same whoever adds it. Each factory appends one row at the end of the given
// model (its id drawn by the model where the model draws ids), submits nothing and returns the
// row's index in the model, or -1 when the insertion failed. The model must not be null.
// Static only; GUI thread only.
class PLVRowFactory
{
public:
    PLVRowFactory() = delete;

    // The defect number shown to the user: the id with at least four digits (7 gives "0007").
    static QString defectNumber(int id);

    static int appendCompany(PLVSqlTableModel* model, const QString& type);
    // With pos given: an import that appends thousands of companies counts the positions
    // itself instead of searching the model for the highest one before every row.
    static int appendCompany(PLVSqlTableModel* model, const QString& type, int pos);
    // appendDefect and appendImportedDefect set g_projectModified when the row was inserted.
    static int appendDefect(PLVSqlTableModel* model);
    static int appendImportedDefect(PLVSqlTableModel* model, const QString& description,
                                    int companyId, const QString& userId,
                                    const QDate& creationDate, const QString& roomname,
                                    const QString& roombookNumber, const QDate& correctionDate,
                                    int importedReportId, int velbrinId);
    static int appendPhotoInfo(PLVSqlTableModel* model, int defectId, const QDate& date,
                               const QString& caption, const QString& comment, int imageId,
                               int velbrinId);
    // Sets g_projectModified when the row was inserted.
    static int appendPlanInfo(PLVSqlTableModel* model, int planId, const QString& planName,
                              const QString& planIndex, const QDate& date);
    static int appendStatus(PLVSqlTableModel* model, const QString& status, const QString& color,
                            int type, int reductionOption);
    static int appendMarker(PLVSqlTableModel* model, int type, double posX, double posY,
                            double scaleFactor, double rotationAngle, const QString& color1,
                            const QString& color2, double linewidth, double transformPointX,
                            double transformPointY, int planInfoId, int defectId);
    static int appendMarkerText(PLVSqlTableModel* model, double posX, double posY,
                                double scaleFactor, double rotationAngle, double transformPointX,
                                double transformPointY, const QString& text,
                                const QString& color, int textProperties,
                                const QString& fontFamily, int fontSize, int planInfoId,
                                int defectId);
    static int appendImportedReport(PLVSqlTableModel* model, int velbrinId,
                                    const QString& number, int locked, const QString& userId,
                                    const QDateTime& creationDate, int exportedByApp,
                                    const QDateTime& importVersion);
    static int appendImportedClosedReportCompany(PLVSqlTableModel* model, int velbrinId,
                                                 int plenvoId);
    static int appendDeletedVelbrinDefect(PLVSqlTableModel* model, int velbrinId,
                                          const QString& number, int importedReportId);
    static int appendDeletedVelbrinPhotoInfo(PLVSqlTableModel* model, int defectId,
                                             int velbrinId);
    static int appendDeletedVelbrinCompany(PLVSqlTableModel* model, int velbrinId);
};
