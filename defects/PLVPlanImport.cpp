#include "PLVPlanImport.h"

#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVWriteUnit.h"

#include <QCoreApplication>
#include <QFileInfo>

QString PLVPlanImport::fileFilter()
{
    return QCoreApplication::translate("PLVPlanInfoDialog",
                                       "Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)");
}

bool PLVPlanImport::isPdf(const QString& path)
{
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
                         int planId)
{
    if (isPdf(path))
        return project->importPdfPlan(path, maxSize, false, update, planId);
    return project->storePlanFromFile(path, maxSize, update, planId);
}

int PLVPlanImport::add(PLVProject* project, const QString& path, const QString& name,
                       const QString& index, const QDate& date, int* planId,
                       const QString& className, const QString& function)
{
    PLVSqlTableModel* plans = project->planInfoModel();
    PLVWriteUnit unit(project, {plans}, className, function);
    *planId = store(project, path, -1, false, -1);
    // Nothing was stored: the unit is rolled back on the way out.
    if (*planId == -1)
        return NoPicture;
    const int row = project->appendPlanInfo(*planId, name, index, date);
    // Taken before the write, which reads the rows anew.
    const int id = row >= 0 ? plans->value(row, QStringLiteral("id")).toInt() : -1;
    unit.submitAppended(plans, row, __LINE__);
    return unit.finish() ? id : NotWritten;
}
