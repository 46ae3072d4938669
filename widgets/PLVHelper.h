#pragma once

#include <QCursor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlError>
#include <QString>
#include <QStringList>

class QTableView;
class QWidget;
class PLVSqlTableModel;

// Small program-wide functions: the box for a failed SQL statement, the busy cursor, desktop
// placement, list conversions and the company output format, the one rule by which a company
// row becomes a display text. Static only; GUI thread only.
class PLVHelper
{
public:
    PLVHelper() = delete;

    static void showSqlError(const QSqlError& error, const QString& className,
                             const QString& functionName, int line);
    // Writes the model's pending changes (a null model has none). A failure is shown as the
    // database reports it, and the changes stay pending for another try or to be undone.
    [[nodiscard]] static bool submitOrShow(PLVSqlTableModel* model, const QString& className,
                                           const char* functionName, int line);
    // The database's own words for an error (without the driver's addition, such as "Unable to
    // fetch row"); the whole text when the database gave none.
    static QString sqlErrorReason(const QSqlError& error);

    // Busy cursor. Pending paint and timer events run inside these calls so the cursor shows at
    // once; user input waits until the operation is over.
    static void setWaitCursor();
    static void setAppCursor(const QCursor& cursor);
    static void restoreCursor();
    static void freezeWidget(QWidget* widget);
    static void unfreezeWidget(QWidget* widget);

    static void centerOnDesktop(QWidget* widget);
    static void resizeToDesktop(QWidget* widget, int widthPercent, int heightPercent,
                                bool center);
    // The first and last row (Qt::Vertical) or column the view shows, whole or in part; for an
    // end the viewport does not reach, the first or last there is.
    static QPair<int, int> shownSections(const QTableView* view, Qt::Orientation orientation);

    static QList<int> toIntList(const QStringList& list);
    static QStringList toStringList(const QList<int>& list);

    static QString joinWithBrackets(const QString& extra, const QString& main, bool newLine);
    static QString planNameWithIndex(const PLVSqlTableModel* planInfoModel, int planInfoId,
                                     const QString& separator);

    // Company field table: index 0 is no field ("empty"), 1 to 11 the company columns.
    static QString companyFieldName(int index);
    static int companyFieldIndex(const QString& fieldName);
    static void initCompanyFieldNames();

    static int companyFormatField1();
    static int companyFormatField2();
    static int companyFormatField3();
    static void setCompanyFormatField1(int index);
    static void setCompanyFormatField2(int index);
    static void setCompanyFormatField3(int index);
    static bool companyFormatField2InBrackets();
    static bool companyFormatField3InBrackets();
    static void setCompanyFormatField2InBrackets(bool on);
    static void setCompanyFormatField3InBrackets(bool on);
    static QString companyFormatField1Name();
    static QString companyFormatField2Name();
    static QString companyFormatField3Name();

    // Stored form of the company output format in the settings.
    static void loadCompanyOutputFormat();
    static void saveCompanyOutputFormat();

    static QString companyOutputText(const PLVSqlTableModel* companyModel, int row,
                                     const QString& separator);
    static QString companyOutputTextFromValues(const QString& company, const QString& lastname,
                                               const QString& type, const QString& separator);
    static QString companyOutputTextFromMap(const QMap<QString, QString>& values,
                                            bool multiLine);
};
