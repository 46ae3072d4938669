/*
 * Turns a chosen plan file into a stored plan: it tells PDFs from pictures by the file name, finds
 * a name and a date, and has the project store the picture. add() builds on store(), which picks
 * the import path through isPdf(), and puts the new picture and its plan_info row into one write
 * unit, so that a failure leaves neither behind.
 */
#include "PLVPlanImport.h"

#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVWriteUnit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>

QString PLVPlanImport::fileFilter()
{
    return QCoreApplication::translate("PLVPlanInfoDialog",
                                       "Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)");
}

bool PLVPlanImport::isPdf(const QString& path)
{
    // Only the file name is searched, so a dot in a folder name does not count: "plans.pdf/site"
    // gives "site", finds no dot and is no PDF. Neither is "site.pdf.png", whose last part is
    // "png".
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && name.mid(dot + 1).compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

QString PLVPlanImport::planName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QDate PLVPlanImport::pictureDate(const QString& path)
{
    const QDate taken = PLVProject::readExifDateTimeOriginal(path).date();
    if (taken.isValid())
        return taken;
    return QFileInfo(path).lastModified().date();
}

int PLVPlanImport::store(PLVProject* project, const QString& path, int maxSize, bool update,
                         int planId, QSqlError* error)
{
    if (isPdf(path))
        return project->importPdfPlan(path, maxSize, false, update, planId, error);
    return project->storePlanFromFile(path, maxSize, update, planId, error);
}

int PLVPlanImport::add(PLVProject* project, const QString& path, const QString& name,
                       const QString& index, const QDate& date, int* planId,
                       const QString& className, const QString& function)
{
    PLVSqlTableModel* plans = project->planInfoModel();
    PLVWriteUnit unit(project, {plans}, className, function);
    QSqlError error;
    *planId = store(project, path, -1, false, -1, &error);
    if (*planId == -1) {
        // A picture the database refused is told with its reason; for a file that is none,
        // nothing was stored and the unit is rolled back on the way out.
        if (!error.isValid())
            return NoPicture;
        unit.fail(error, __LINE__);
        (void)unit.finish();
        return NotWritten;
    }
    // The picture has to be stored first, because the row carries the plan id that store()
    // returned.
    const int row = project->appendPlanInfo(*planId, name, index, date);
    // Taken before the write, which reads the rows anew.
    const int id = row >= 0 ? plans->value(row, QStringLiteral("id")).toInt() : -1;
    unit.submitAppended(plans, row, __LINE__);
    return unit.finish() ? id : NotWritten;
}
