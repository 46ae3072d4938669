#include "PLVCompanyImportDBDialog.h"
#include "PLVGlobals.h"
#include "PLVImportFromAppDialog.h"
#include "PLVImportWindowFixture.h"
#include "PLVInitialImportDialog.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"
#include "PLVVelbrinDataImport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

// Damaged and incomplete construction diary files through every import that reads them: an
// import ends before it changes anything, with one message that names the file, and takes
// nothing for deleted because it could not be read; the file itself is never written. A
// picture that the diary holds empty, cut short or as no picture leaves its photo out, named in
// the result, and the rest comes in; a sound picture with an empty, cut or unreadable thumbnail
// comes in with a thumbnail made from it.
class TestPLVVelbrinDiaryCheck : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void unreadableDiaryChangesNothing_data();
    void unreadableDiaryChangesNothing();
    void photoIsLeftOutOnlyForABadPicture_data();
    void photoIsLeftOutOnlyForABadPicture();

private:
    // The standard diary with 60 more defects in report 2 (so that the defect table spans
    // pages, each defect with the text "Mangel nnn" in it) and picture 1001 large enough to
    // run over pages of its own, marked "BILDDATEN" in its middle.
    bool writeLargeDiary();
    // Runs one import of the diary as the user starts it: "initial", "app", "update" (the
    // menu's, also changes), "automatic" (at opening, also changes) or "companies" (the
    // company import from the diary file, loading only).
    void runImport(const QString& kind);

    PLVImportWindowFixture* m_fixture = nullptr;
};

namespace {
const QByteArray kPictureMark = "BILDDATEN";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

int pageSize(const QByteArray& file)
{
    const int size = (uchar(file.at(16)) << 8) | uchar(file.at(17));
    return size == 1 ? 65536 : size;
}

// The page (from 0) of the file that holds mark; -1 when none does.
int pageOf(const QByteArray& file, const QByteArray& mark)
{
    const int at = file.indexOf(mark);
    return at < 0 ? -1 : at / pageSize(file);
}

// Overwrites the page that holds mark, as a faulty disk or an interrupted copy would.
bool overwritePageOf(const QString& path, const QByteArray& mark)
{
    QByteArray file = readFile(path);
    const int page = pageOf(file, mark);
    if (page < 0)
        return false;
    const int size = pageSize(file);
    file.replace(page * size, size, QByteArray(size, char(0x5A)));
    return writeFile(path, file);
}

// Cuts the file off before the page that holds mark.
bool cutBeforePageOf(const QString& path, const QByteArray& mark)
{
    const QByteArray file = readFile(path);
    const int page = pageOf(file, mark);
    return page > 0 && writeFile(path, file.left(page * pageSize(file)));
}

bool changeDiary(const QString& path, const QString& statement)
{
    return PLVImportWindowFixture::changeDiary(
        path, [&](PLVTestDiaryFile& diary) { return diary.exec(statement); });
}

// Everything an import may change in the project.
QString projectState()
{
    QString state = PLVImportWindowFixture::snapshot();
    for (const char* table : {"meta", "id_generator"}) {
        QSqlQuery query(PLVProject::database());
        query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
        while (query.next())
            state += query.value(0).toString() + QLatin1Char('|') + query.value(1).toString()
                + QLatin1Char('\n');
    }
    return state;
}

// Accepts the initial import's options dialog (no automatic import) while it lives and counts
// how often it came up.
class OptionsAnswerer
{
public:
    int shown = 0;

private:
    std::unique_ptr<QObject> m_watch =
        PLVImportWindowFixture::watchDialogs("PLVInitialImportDialog", [this](QWidget* dialog) {
            ++shown;
            static_cast<QDialog*>(dialog)->accept();
        });
};
}

void TestPLVVelbrinDiaryCheck::init()
{
    m_fixture = new PLVImportWindowFixture;
}

void TestPLVVelbrinDiaryCheck::cleanup()
{
    delete m_fixture;
    m_fixture = nullptr;
}

bool TestPLVVelbrinDiaryCheck::writeLargeDiary()
{
    return m_fixture->writeDiary([](PLVTestDiaryFile& diary) {
        bool ok = diary.begin();
        for (int i = 1; ok && i <= 60; ++i) {
            PLVTestDiaryFile::Defect defect;
            defect.id = 1000 + i;
            defect.entryId = 2;
            defect.description = QStringLiteral("Mangel %1 ").arg(i, 3, 10, QLatin1Char('0'))
                + QString(400, QLatin1Char('x'));
            defect.roomname = QStringLiteral("Keller");
            ok = diary.add(defect);
        }
        // Bytes after the end of a JPEG picture are no part of it.
        const QByteArray picture = PLVTestPictures::jpeg(PLVTestPictures::quarters({64, 64}))
            + QByteArray(10000, 'p') + kPictureMark + QByteArray(10000, 'p');
        return ok && diary.exec(QStringLiteral("UPDATE image SET image = ? WHERE id = 1001"),
                                {picture})
            && diary.commit();
    });
}

void TestPLVVelbrinDiaryCheck::runImport(const QString& kind)
{
    const QString diary = m_fixture->diaryPath();
    if (kind == QLatin1String("companies")) {
        PLVCompanyImportDBDialog dialog(m_fixture->project(), m_fixture->window());
        if (dialog.loadImportDatabase(diary, PLVCompanyImportDBDialog::SourceVelbrinFile) == 0)
            QVERIFY(QMetaObject::invokeMethod(&dialog, "slot_pbImport_clicked"));
        return;
    }
    if (kind == QLatin1String("app")) {
        PLVImportFromAppDialog dialog(m_fixture->project(), m_fixture->window());
        plvAnswerFileDialog(diary);
        QMetaObject::invokeMethod(dialog.pbImport, "click", Qt::QueuedConnection);
        dialog.exec();
        return;
    }
    PLVVelbrinDataImport engine(m_fixture->project(), m_fixture->window());
    if (kind == QLatin1String("initial"))
        engine.initialDataImport(false, diary);
    else if (kind == QLatin1String("update"))
        engine.updateDataImport(false, PLVVelbrinDataImport::ReportAlways, false);
    else if (kind == QLatin1String("automatic"))
        engine.updateDataImport(false, PLVVelbrinDataImport::ReportIfChanged, false);
    else
        QFAIL(qPrintable(QStringLiteral("unknown import ") + kind));
}

void TestPLVVelbrinDiaryCheck::unreadableDiaryChangesNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("unreadable");

    // Damage -> whether the company import, which reads the table company alone, reads it.
    const QList<QPair<QString, bool>> damages = {
        // Pages overwritten: the first rows of a table may still be read.
        {QStringLiteral("page of the defect table overwritten"), true},
        {QStringLiteral("page of the company table overwritten"), false},
        {QStringLiteral("page of the report table overwritten"), true},
        {QStringLiteral("page of the photo table overwritten"), true},
        {QStringLiteral("page of a picture overwritten"), true},
        // SQLite refuses a file shorter than its header says, whatever is read of it.
        {QStringLiteral("file cut short in the defect table"), false},
        {QStringLiteral("file header overwritten"), false},
        // Tables and columns that the import reads, missing.
        {QStringLiteral("defect table without company_id"), true},
        {QStringLiteral("photo table without photo_image_id"), true},
        {QStringLiteral("picture table without thumbnail"), true},
        {QStringLiteral("no photo table"), true},
        {QStringLiteral("company table without category"), false},
    };
    for (const auto& damage : damages) {
        for (const char* kind : {"initial", "app", "update", "automatic", "companies"}) {
            const bool unreadable = QLatin1String(kind) != QLatin1String("companies")
                || !damage.second;
            QTest::newRow(qPrintable(damage.first + QStringLiteral(", ") + kind))
                << damage.first << QString::fromLatin1(kind) << unreadable;
        }
    }
}

void TestPLVVelbrinDiaryCheck::unreadableDiaryChangesNothing()
{
    QFETCH(QString, damage);
    QFETCH(QString, kind);
    QFETCH(bool, unreadable);

    const QString diary = m_fixture->diaryPath();
    QVERIFY(writeLargeDiary());
    PLVMessageBoxAnswerer answerer;
    if (kind == QLatin1String("update") || kind == QLatin1String("automatic")) {
        QVERIFY(m_fixture->initialImport(0));
        QCOMPARE(PLVImportWindowFixture::count("defect"), 63);
        answerer.clear();
    }

    bool damaged = false;
    if (damage.startsWith(QLatin1String("page of the defect table")))
        damaged = overwritePageOf(diary, "Mangel 040");
    else if (damage.startsWith(QLatin1String("page of the company table")))
        damaged = overwritePageOf(diary, "Strom GmbH");
    else if (damage.startsWith(QLatin1String("page of the report table")))
        damaged = overwritePageOf(diary, "BB-002");
    else if (damage.startsWith(QLatin1String("page of the photo table")))
        damaged = overwritePageOf(diary, "Riss nah");
    else if (damage.startsWith(QLatin1String("page of a picture")))
        damaged = overwritePageOf(diary, kPictureMark);
    else if (damage.startsWith(QLatin1String("file cut short")))
        damaged = cutBeforePageOf(diary, "Mangel 040");
    else if (damage.startsWith(QLatin1String("file header")))
        damaged = overwritePageOf(diary, "SQLite format 3");
    else if (damage == QLatin1String("defect table without company_id"))
        damaged = changeDiary(diary, "ALTER TABLE entry_progress DROP COLUMN company_id");
    else if (damage == QLatin1String("photo table without photo_image_id"))
        damaged = changeDiary(diary, "ALTER TABLE entry_photo DROP COLUMN photo_image_id");
    else if (damage == QLatin1String("picture table without thumbnail"))
        damaged = changeDiary(diary, "ALTER TABLE image DROP COLUMN thumbnail");
    else if (damage == QLatin1String("no photo table"))
        damaged = changeDiary(diary, "DROP TABLE entry_photo");
    else if (damage == QLatin1String("company table without category"))
        damaged = changeDiary(diary, "ALTER TABLE company DROP COLUMN category");
    QVERIFY2(damaged, qPrintable(damage));

    const QByteArray diaryBefore = QCryptographicHash::hash(readFile(diary),
                                                            QCryptographicHash::Sha256);
    const QString before = projectState();
    const bool modifiedBefore = g_projectModified;
    {
        OptionsAnswerer options;
        runImport(kind);
        // The pictures are read photo by photo during the import (reading them all before would
        // read the file twice): the options come first, then everything is undone.
        QCOMPARE(options.shown > 0,
                 kind == QLatin1String("initial") && damage.contains(QLatin1String("picture "
                                                                                   "overwritten")));
    }

    // The file is never written, whatever it holds.
    QCOMPARE(QCryptographicHash::hash(readFile(diary), QCryptographicHash::Sha256),
             diaryBefore);
    QVERIFY(!QSqlDatabase::contains(QLatin1String(PLVVelbrinDataImport::ConnectionName)));
    if (!unreadable) {
        // The company import reads what it needs: the companies.
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.boxes().first().text,
                 QStringLiteral("2 Adressen wurden der Firmenliste hinzugefügt."));
        return;
    }
    QCOMPARE(answerer.count(), 1);
    const PLVMessageBoxAnswerer::Box box = answerer.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Datenbankfehler"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Die Velbrin-Datei\n%1\nkonnte nicht gelesen "
                                                "werden:\n")
                                     .arg(QDir::toNativeSeparators(diary))),
             qPrintable(answerer.summary()));
    QCOMPARE(projectState(), before);
    QCOMPARE(g_projectModified, modifiedBefore);
}

void TestPLVVelbrinDiaryCheck::photoIsLeftOutOnlyForABadPicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("thumbnail");
    QTest::addColumn<QString>("kind");

    // Picture, thumbnail.
    QList<QStringList> cases;
    for (const char* picture : {"valid", "empty", "garbage"}) {
        for (const char* thumbnail : {"valid", "empty", "garbage"})
            cases << QStringList{picture, thumbnail};
    }
    cases << QStringList{"valid", "NULL"} << QStringList{"NULL", "NULL"}
          << QStringList{"no picture row", ""};
    // Cut short, as an interrupted transfer leaves a picture.
    cases << QStringList{"cut", "valid"} << QStringList{"valid", "cut"};
    for (const char* kind :
         {"initial", "app", "new photo in an update", "new picture in an update"}) {
        for (const QStringList& entry : qAsConst(cases)) {
            // A photo whose picture row is gone is not compared at all in an update.
            if (QLatin1String(kind) == QLatin1String("new picture in an update")
                && entry.first() == QLatin1String("no picture row"))
                continue;
            // The app's export goes the initial import's way: a sound picture without a usable
            // thumbnail, and a bad picture with a sound one.
            const bool soundPicture = entry.first() == QLatin1String("valid");
            const bool soundThumbnail = entry.last() == QLatin1String("valid");
            if (QLatin1String(kind) == QLatin1String("app") && soundPicture == soundThumbnail)
                continue;
            QTest::newRow(qPrintable(QStringLiteral("picture %1, thumbnail %2, %3")
                                         .arg(entry.first(), entry.last(),
                                              QLatin1String(kind))))
                << entry.first() << entry.last() << QString::fromLatin1(kind);
        }
    }
}

void TestPLVVelbrinDiaryCheck::photoIsLeftOutOnlyForABadPicture()
{
    QFETCH(QString, picture);
    QFETCH(QString, thumbnail);
    QFETCH(QString, kind);

    const QString diary = m_fixture->diaryPath();
    QVERIFY(m_fixture->writeDiary());
    PLVMessageBoxAnswerer answerer;
    const bool initial = kind == QLatin1String("initial") || kind == QLatin1String("app");
    const bool newPicture = kind == QLatin1String("new picture in an update");
    // The photo "Riss nah" of defect 11: photo 102 with picture 1002, or in an update the new
    // photo 103 with picture 1004.
    int photoId = 102;
    int imageId = 1002;
    if (!initial) {
        QVERIFY(m_fixture->initialImport(0));
        answerer.clear();
        if (kind == QLatin1String("new photo in an update")) {
            photoId = 103;
            imageId = 1004;
            QVERIFY(PLVImportWindowFixture::changeDiary(diary, [](PLVTestDiaryFile& d) {
                PLVTestDiaryFile::Photo photo;
                photo.id = 103;
                photo.relationId = 11;
                photo.caption = QStringLiteral("Riss nah");
                photo.date = QStringLiteral("2024-03-09");
                photo.photoImageId = 1004;
                return d.add(photo) && d.addImage(1004, 4);
            }));
        }
    }
    const QString photoImage =
        QStringLiteral("(SELECT image_id FROM photo_info WHERE velbrin_id = %1)").arg(photoId);
    const QByteArray oldPicture =
        PLVImportWindowFixture::scalar("SELECT image FROM image WHERE id = " + photoImage)
            .toByteArray();

    // A new picture of another size than the old one, with its own thumbnail.
    const QByteArray validPicture = newPicture
        ? PLVTestPictures::jpeg(PLVTestPictures::quarters({80, 60}))
        : PLVTestDiaryFile::imageBytes(diary, imageId, QStringLiteral("image"));
    const QByteArray validThumbnail = newPicture
        ? PLVTestDiaryFile::thumbnailFor(9)
        : PLVTestDiaryFile::imageBytes(diary, imageId, QStringLiteral("thumbnail"));
    const auto bytes = [](const QString& state, const QByteArray& valid) {
        if (state == QLatin1String("valid"))
            return QVariant(valid);
        if (state == QLatin1String("empty"))
            return QVariant(QByteArray(""));
        if (state == QLatin1String("garbage"))
            return QVariant(QByteArray("kein Bild, nur Text"));
        if (state == QLatin1String("cut")) {
            const QByteArray whole =
                PLVTestPictures::jpeg(PLVTestPictures::photoLike(QSize(400, 300)));
            return QVariant(whole.left(whole.size() * 4 / 10));
        }
        return QVariant(QVariant::ByteArray);
    };
    QVERIFY(PLVImportWindowFixture::changeDiary(diary, [&](PLVTestDiaryFile& d) {
        if (picture == QLatin1String("no picture row"))
            return d.exec(QStringLiteral("DELETE FROM image WHERE id = ?"), {imageId});
        return d.exec(QStringLiteral("UPDATE image SET image = ?, thumbnail = ? WHERE id = ?"),
                      {bytes(picture, validPicture), bytes(thumbnail, validThumbnail), imageId});
    }));

    const QString numberBefore = initial ? QString() : PLVImportWindowFixture::scalar(
        "SELECT number FROM defect WHERE velbrin_id = 11").toString();
    {
        OptionsAnswerer options;
        answerer.enqueueButtonText(QStringLiteral("Später speichern"));
        if (initial)
            runImport(kind);
        else {
            PLVVelbrinDataImport engine(m_fixture->project(), m_fixture->window());
            engine.updateDataImport(false, PLVVelbrinDataImport::ReportIfChanged, false);
        }
    }

    // Only a photo without a sound picture is left out; a photo with a sound picture comes in
    // with that picture byte for byte, and with a thumbnail made from it where the diary has
    // none. A left-out picture does not replace the one the photo has.
    const bool imported = picture == QLatin1String("valid");
    QCOMPARE(PLVImportWindowFixture::count("defect"), 3);
    int photos = 3;
    if (initial && !imported)
        photos = 2;
    else if (kind == QLatin1String("new photo in an update"))
        photos = imported ? 4 : 3;
    QCOMPARE(PLVImportWindowFixture::count("photo_info"), photos);
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT image_cnt FROM defect WHERE velbrin_id = 11")
                 .toInt(),
             photos - 1);
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT COUNT(*) FROM image WHERE image IS NULL OR "
                                            "length(image) = 0 OR thumbnail IS NULL OR "
                                            "length(thumbnail) = 0").toInt(),
             0);
    const QByteArray storedPicture =
        PLVImportWindowFixture::scalar("SELECT image FROM image WHERE id = " + photoImage)
            .toByteArray();
    if (imported) {
        QCOMPARE(storedPicture, validPicture);
        const QByteArray storedThumbnail =
            PLVImportWindowFixture::scalar("SELECT thumbnail FROM image WHERE id = " + photoImage)
                .toByteArray();
        if (thumbnail == QLatin1String("valid")) {
            QCOMPARE(storedThumbnail, validThumbnail);
        } else {
            const QImage decoded = QImage::fromData(storedThumbnail);
            QVERIFY(!decoded.isNull());
            const QSize expected = newPicture ? QSize(240, 180) : QSize(240, 240);
            QCOMPARE(decoded.size(), expected);
            QCOMPARE(PLVImportWindowFixture::scalar(
                         "SELECT thumbnail_ct || ' ' || thumbnail_width || ' ' || "
                         "thumbnail_height FROM image WHERE id = " + photoImage).toString(),
                     QStringLiteral("image/jpeg %1 %2").arg(expected.width())
                         .arg(expected.height()));
        }
    } else if (newPicture) {
        QCOMPARE(storedPicture, oldPicture);
    }

    const QString number = PLVImportWindowFixture::scalar(
        "SELECT number FROM defect WHERE velbrin_id = 11").toString();
    if (!initial)
        QCOMPARE(number, numberBefore);
    const QString named = QStringLiteral("\n\nFolgende Fotos wurden nicht übernommen, da ihr "
                                         "Bild im Velbrin leer ist oder sich nicht lesen "
                                         "lässt:\n\nMangel %1: Foto \"Riss nah\"")
                              .arg(number);
    QCOMPARE(answerer.count(), 1);
    const QString result = answerer.boxes().first().text;
    QVERIFY2(result.startsWith(initial ? QStringLiteral("Es wurden 2 Firmen und 3 Mängel mit %1 "
                                                        "Fotos importiert.").arg(photos)
                                       : QStringLiteral("Die Daten wurden aktualisiert.")),
             qPrintable(answerer.summary()));
    if (imported)
        QVERIFY2(!result.contains(QStringLiteral("nicht übernommen")),
                 qPrintable(answerer.summary()));
    else
        QVERIFY2(result.endsWith(named), qPrintable(answerer.summary()));
    if (kind == QLatin1String("app"))
        return;

    // The next update finds nothing changed: a thumbnail made here is not taken for a new
    // picture in the diary. A photo left out is named again.
    QVERIFY(m_fixture->save());
    const QString before = PLVImportWindowFixture::snapshot();
    answerer.clear();
    {
        PLVVelbrinDataImport engine(m_fixture->project(), m_fixture->window());
        engine.updateDataImport(false, PLVVelbrinDataImport::ReportIfChanged, false);
    }
    QCOMPARE(PLVImportWindowFixture::snapshot(), before);
    QCOMPARE(answerer.count(), imported ? 0 : 1);
    if (!imported)
        QVERIFY2(answerer.boxes().first().text.endsWith(named), qPrintable(answerer.summary()));
}

PLV_REGISTER_TEST(TestPLVVelbrinDiaryCheck)
#include "TestPLVVelbrinDiaryCheck.moc"
