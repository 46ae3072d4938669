/*
 * Runs imports against a real main window whose project is saved in a temporary folder. The
 * constructor brings the window up and saves the project; a test then writes a diary file, calls
 * initialImport() and compares table values or snapshot() texts. Modal dialogs block the calling
 * code, so their answers come from a timer that watchDialogs() starts beforehand. The window, the
 * project connection and the g_ variables are shared by the whole process, so two of these
 * fixtures must not live at once.
 */
#include "PLVImportWindowFixture.h"

#include "PLVGlobals.h"
#include "PLVInitialImportDialog.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVTestHelper.h"
#include "PLVVelbrinDataImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

PLVImportWindowFixture::PLVImportWindowFixture()
{
    QSettings().clear();
    g_projectModified = false;
    g_tooltipsActive = false;
    m_window.reset(new PLVMainWindow);
    g_mainWindow = m_window.data();
    m_window->resize(1024, 600);
    m_window->show();
    // An unexposed window gives a warning and no failure, so the test still runs.
    if (!QTest::qWaitForWindowExposed(m_window.data()))
        qWarning("The main window was not exposed.");
    m_window->init();
    save();
}

PLVImportWindowFixture::~PLVImportWindowFixture()
{
    // Lowered before closing, so that changes a test left behind do not count as unsaved.
    g_projectModified = false;
    if (project()->isValid())
        m_window->closeProject(false);
    // g_mainWindow keeps pointing to the window until its destructor has finished.
    m_window.reset();
    g_mainWindow = nullptr;
}

PLVProject* PLVImportWindowFixture::project() const
{
    return m_window->project();
}

bool PLVImportWindowFixture::save()
{
    return project()->save(projectPath()) == 0;
}

bool PLVImportWindowFixture::writeDiary(const std::function<bool(PLVTestDiaryFile&)>& change,
                                        const QString& path)
{
    return writeDiaryTo(path.isEmpty() ? diaryPath() : path, change);
}

bool PLVImportWindowFixture::writeDiaryTo(const QString& path,
                                          const std::function<bool(PLVTestDiaryFile&)>& change)
{
    PLVTestDiaryFile diary(path);
    const auto company = [](int id, int category, const QStringList& fields) {
        PLVTestDiaryFile::Company row;
        row.id = id;
        row.category = category;
        row.fields = fields;
        return row;
    };
    const auto entry = [](int id, const QString& number, const QString& day) {
        PLVTestDiaryFile::Entry row;
        row.id = id;
        row.number = number;
        row.inspectionDate = day;
        // The day "2024-03-08" becomes "2024-03-08T09:00:00", and the import version gets the same
        // value.
        row.creationDate = day + QStringLiteral("T09:00:00");
        row.importVersion = row.creationDate;
        return row;
    };
    const auto defect = [](int id, int entryId, const QString& description, int companyId,
                           const QString& room, int images) {
        PLVTestDiaryFile::Defect row;
        row.id = id;
        row.entryId = entryId;
        row.description = description;
        row.companyId = companyId;
        row.roomname = room;
        row.roombookNumber = QStringLiteral("R-") + room;
        row.date = QStringLiteral("2024-04-01");
        row.imageCnt = images;
        return row;
    };
    const auto photo = [](int id, int defectId, const QString& caption, int imageId) {
        PLVTestDiaryFile::Photo row;
        row.id = id;
        row.relationId = defectId;
        row.caption = caption;
        row.date = QStringLiteral("2024-03-08");
        row.photoImageId = imageId;
        return row;
    };
    // The chain stops at the first row that cannot be written. The numbers have to agree with each
    // other: the entry counter 2 is the highest report id, defect 11 states two images and has
    // photos 101 and 102, defect 21 states one and has photo 201, and each photo's image id has
    // its addImage() call.
    bool ok = diary.isOk() && diary.setEntryCounter(2)
        && diary.add(company(1, 2, {"Maurer", "Hans", "Meier", "Meier Bau"}))
        && diary.add(company(2, 2, {"Elektro", "Eva", "Strom", "Strom GmbH"}))
        && diary.add(company(3, -2, {"Dach", "", "", "Dach AG"}))
        && diary.add(entry(1, "BB-001", "2024-03-08")) && diary.add(entry(2, "BB-002", "2024-03-15"))
        && diary.add(defect(11, 1, "<p>Riss im <b>Putz</b></p>", 1, "Küche", 2))
        && diary.add(defect(12, 1, "Fliese lose", 0, "Bad", 0))
        && diary.add(defect(21, 2, "Tür klemmt", 2, "Flur", 1))
        && diary.add(photo(101, 11, "Riss", 1001)) && diary.add(photo(102, 11, "Riss nah", 1002))
        && diary.add(photo(201, 21, "Tür", 1003)) && diary.addImage(1001, 1)
        && diary.addImage(1002, 2) && diary.addImage(1003, 3);
    // An empty change is allowed here; calling an empty std::function would throw.
    if (ok && change)
        ok = change(diary);
    return ok;
}

// Unlike in writeDiaryTo(), change must not be empty, since it is called without a check.
bool PLVImportWindowFixture::changeDiary(const QString& path,
                                         const std::function<bool(PLVTestDiaryFile&)>& change)
{
    PLVTestDiaryFile diary(path, PLVTestDiaryFile::Existing);
    return diary.isOk() && change(diary);
}

// Polls every 20 ms for the active modal widget. The caller owns the timer through the returned
// pointer: dropping the result ends the watch at once, and whatever action refers to must live as
// long as that pointer. Classes derived from className match too.
std::unique_ptr<QObject> PLVImportWindowFixture::watchDialogs(const char* className,
                                                             std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    const QByteArray wanted(className);
    QObject::connect(timer, &QTimer::timeout, [wanted, action]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!plvModalReady(modal) || !modal->inherits(wanted.constData())
            || modal->property("plvWatched").toBool())
            return;
        // The mark is set on the dialog object before action runs, so later ticks leave this
        // dialog alone while another dialog of the same class is still answered.
        modal->setProperty("plvWatched", true);
        action(modal);
    });
    timer->start(20);
    return std::unique_ptr<QObject>(timer);
}

bool PLVImportWindowFixture::initialImport(int automaticMode, bool saveAfter,
                                           const QString& diary)
{
    // Only for this import: a watch left over from an import that ended before its options
    // would answer the next one with its own mode.
    const auto options = watchDialogs("PLVInitialImportDialog", [automaticMode](QWidget* modal) {
        // The cast relies on watchDialogs() having checked the class name.
        auto* dialog = static_cast<PLVInitialImportDialog*>(modal);
        if (automaticMode < 0) {
            dialog->reject();
            return;
        }
        // Mode 0 leaves both boxes clear, 1 ticks the first, 2 ticks both.
        dialog->cbAutomaticImport->setChecked(automaticMode >= 1);
        dialog->cbUpdateImportedData->setChecked(automaticMode == 2);
        dialog->accept();
    });
    {
        // The inner block destroys the engine before the project is queried and saved.
        PLVVelbrinDataImport engine(project(), m_window.data());
        engine.initialDataImport(false, diary.isEmpty() ? diaryPath() : diary);
    }
    // A failed query gives an invalid QVariant, whose toInt() is 0, and so counts as not linked.
    const bool linked = scalar("SELECT COUNT(*) FROM meta WHERE key = 'velbrinDatabasePath'")
                            .toInt()
        == 1;
    // With saveAfter, false can also mean that the import linked the project but saving failed.
    if (linked && saveAfter)
        return save();
    return linked;
}

QVariant PLVImportWindowFixture::scalar(const QString& statement)
{
    QSqlQuery query(PLVProject::database());
    if (!query.exec(statement) || !query.next())
        return QVariant();
    return query.value(0);
}

bool PLVImportWindowFixture::exec(const QString& statement)
{
    return QSqlQuery(PLVProject::database()).exec(statement);
}

// The result is 0 for an empty table and also for one that cannot be read.
int PLVImportWindowFixture::count(const QString& table)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

QString PLVImportWindowFixture::snapshot()
{
    QString text;
    for (const char* table :
         {"defect", "photo_info", "company", "imported_report", "imported_closed_report_company",
          "deleted_velbrin_defect", "deleted_velbrin_photo_info", "deleted_velbrin_company",
          "marker", "image"}) {
        QSqlQuery query(PLVProject::database());
        // The fixed order makes two snapshots comparable whatever order SQLite would return the
        // rows in. A table that cannot be read adds just its name.
        query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table)));
        text += QLatin1String(table) + QLatin1Char('\n');
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant value = query.value(i);
                // Binary values are reduced to a hash to keep the text short. NULL and an empty
                // string stay distinct: the values 1, NULL and "" give "1|NULL|".
                values << (value.type() == QVariant::ByteArray
                               ? QString::number(qHash(value.toByteArray()))
                               : value.isNull() ? QStringLiteral("NULL") : value.toString());
            }
            text += values.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return text;
}
