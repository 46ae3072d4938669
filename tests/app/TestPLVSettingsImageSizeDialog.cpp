#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSettingsImageSizeDialog.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// The photo and plan size dialog on a project with three photos of 1000 x 1000: the limit it
// stores, the question on lowering it, the backup copy and the shrinking.
class TestPLVSettingsImageSizeDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void savingTheLimit_data();
    void savingTheLimit();
    void defaultButtonOnlyFillsIn_data();
    void defaultButtonOnlyFillsIn();
    void oneLargerPhotoIsNamedInTheSingular_data();
    void oneLargerPhotoIsNamedInTheSingular();
    void failedBackupShrinksNothing();

private:
    int photosWiderThan(int width) const;

    QTemporaryDir m_dir;
    PLVProject* m_project = nullptr;
    PLVMessageBoxAnswerer* m_answers = nullptr;
};

void TestPLVSettingsImageSizeDialog::init()
{
    QSettings().clear();
    g_projectModified = false;
    m_answers = new PLVMessageBoxAnswerer(QMessageBox::Ok, this);
    m_project = new PLVProject(this);
    QVERIFY(m_project->createProject());
    const QString photo = m_dir.filePath("foto.jpg");
    QVERIFY(PLVTestPictures::writeFile(
        photo, PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(1000, 1000)))));
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_project->createImageFromFile(photo) > 0);
}

void TestPLVSettingsImageSizeDialog::cleanup()
{
    m_project->closeProject();
    delete m_project;
    delete m_answers;
    g_projectModified = false;
}

int TestPLVSettingsImageSizeDialog::photosWiderThan(int width) const
{
    QSqlQuery query(PLVProject::database());
    query.prepare("SELECT COUNT(*) FROM image WHERE image_width > ?");
    query.addBindValue(width);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

void TestPLVSettingsImageSizeDialog::savingTheLimit_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("shrunk");
    QTest::addColumn<QString>("backup");
    QTest::newRow("lowered, with backup") << true << 800 << "Bestehende Fotos verkleinern" << 3
                                          << ".Backup.1";
    QTest::newRow("lowered, refused") << true << 800 << "Abbrechen" << 0 << "";
    QTest::newRow("lowered, never saved") << false << 800 << "Bestehende Fotos verkleinern" << 3
                                          << "";
    QTest::newRow("raised") << true << 1200 << "" << 0 << "";
}

void TestPLVSettingsImageSizeDialog::savingTheLimit()
{
    QFETCH(bool, saved);
    QFETCH(int, limit);
    QFETCH(QString, answer);
    QFETCH(int, shrunk);
    QFETCH(QString, backup);
    const QString file = m_dir.filePath("projekt.plp");
    if (saved) {
        QCOMPARE(m_project->save(file), 0);
        // A backup of an earlier shrinking is there already.
        QFile earlier(file + ".Backup");
        QVERIFY(earlier.open(QIODevice::WriteOnly));
    }
    QSettings().setValue("Foto/Imagesize", 1000);
    if (!answer.isEmpty())
        m_answers->enqueueButtonText(answer);

    PLVSettingsImageSizeDialog dialog(PLVSettingsImageSizeDialog::PhotoSize, m_project, nullptr);
    dialog.show();
    QCOMPARE(dialog.findChild<QSpinBox*>()->value(), 1000);
    dialog.findChild<QSpinBox*>()->setValue(limit);
    dialog.findChild<QPushButton*>("okButton")->click();

    QCOMPARE(QSettings().value("Foto/Imagesize").toInt(), limit);
    QCOMPARE(photosWiderThan(800), 3 - shrunk);
    if (answer.isEmpty()) {
        QCOMPARE(m_answers->count(), 0);
        return;
    }
    const PLVMessageBoxAnswerer::Box question = m_answers->boxes().first();
    QCOMPARE(question.title, QStringLiteral("Fotogröße"));
    QVERIFY(question.text.contains("3 bestehende Fotos sind größer"));
    QCOMPARE(question.text.contains("Backup"), saved);
    if (!backup.isEmpty()) {
        QVERIFY(QFile::exists(file + backup));
        QVERIFY(!QFile::exists(file + ".Backup.2"));
        QVERIFY(m_answers->boxes().last().text.contains(
            QDir::toNativeSeparators(file + backup)));
    }
    if (shrunk > 0) {
        QVERIFY(m_answers->boxes().last().text.contains("Datei->Datenbank bereinigen"));
        QVERIFY(g_projectModified);
    }
}

void TestPLVSettingsImageSizeDialog::defaultButtonOnlyFillsIn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("standard");
    QTest::newRow("plans") << int(PLVSettingsImageSizeDialog::PlanSize) << "Plans/Plansize"
                           << 5000;
    QTest::newRow("photos") << int(PLVSettingsImageSizeDialog::PhotoSize) << "Foto/Imagesize"
                            << 1000;
}

void TestPLVSettingsImageSizeDialog::defaultButtonOnlyFillsIn()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(int, standard);
    QSettings().setValue(key, 700);
    PLVSettingsImageSizeDialog dialog(mode, m_project, nullptr);
    dialog.show();
    auto* box = dialog.findChild<QSpinBox*>();
    QCOMPARE(box->value(), 700);
    dialog.findChild<QPushButton*>("defaultButton")->click();
    QCOMPARE(box->value(), standard);
    box->setValue(100);
    QCOMPARE(box->value(), 300);
    dialog.findChild<QPushButton*>("cancelButton")->click();
    QCOMPARE(QSettings().value(key).toInt(), 700);
}

void TestPLVSettingsImageSizeDialog::oneLargerPhotoIsNamedInTheSingular_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("count");

    QTest::newRow("German") << "plv_de" << "Abbrechen"
                            << "1 bestehendes Foto ist größer als die aktuelle Einstellung. "
                               "Soll dieses Foto verkleinert werden?";
    QTest::newRow("English") << "plv_en" << "Cancel"
                             << "1 existing photo is larger than the current setting. Do you "
                                "want to reduce this photo?";
    QTest::newRow("Spanish") << "plv_es" << "Cancelar"
                             << "1 foto existente es mayor que la configuración actual. ¿Desea "
                                "reducir esta foto?";
}

void TestPLVSettingsImageSizeDialog::oneLargerPhotoIsNamedInTheSingular()
{
    QFETCH(QString, translation);
    QFETCH(QString, cancel);
    QFETCH(QString, count);

    QTranslator translator;
    QVERIFY(translator.load(translation,
                            QCoreApplication::applicationDirPath() + "/../Translations"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT id FROM image ORDER BY id"));
    QList<int> ids;
    while (query.next())
        ids << query.value(0).toInt();
    QCOMPARE(ids.size(), 3);
    QVERIFY(m_project->deleteImage(ids.at(0)) && m_project->deleteImage(ids.at(1)));
    QSettings().setValue("Foto/Imagesize", 1000);
    m_answers->enqueueButtonText(cancel);

    PLVSettingsImageSizeDialog dialog(PLVSettingsImageSizeDialog::PhotoSize, m_project, nullptr);
    dialog.show();
    dialog.findChild<QSpinBox*>()->setValue(800);
    dialog.findChild<QPushButton*>("okButton")->click();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(m_answers->count(), 1);
    QVERIFY2(m_answers->boxes().first().text.contains(count),
             qPrintable(m_answers->boxes().first().text));
    QCOMPARE(photosWiderThan(800), 1);
}

// Shrinking cannot be undone: when the backup asked for cannot be made, nothing is shrunk.
void TestPLVSettingsImageSizeDialog::failedBackupShrinksNothing()
{
    const QString file = m_dir.filePath("projekt.plp");
    QCOMPARE(m_project->save(file), 0);
    // Nothing can be written under the backup's name.
    const QString backup = PLVSettingsImageSizeDialog::backupFileName(file);
    QVERIFY(QDir().mkdir(PLVFileOperations::temporaryName(backup)));
    QSettings().setValue("Foto/Imagesize", 1000);
    m_answers->enqueueButtonText("Bestehende Fotos verkleinern");

    PLVSettingsImageSizeDialog dialog(PLVSettingsImageSizeDialog::PhotoSize, m_project, nullptr);
    dialog.show();
    dialog.findChild<QSpinBox*>()->setValue(800);
    dialog.findChild<QPushButton*>("okButton")->click();

    QCOMPARE(photosWiderThan(800), 3);
    QVERIFY(!g_projectModified);
    QVERIFY(!QFile::exists(backup));
    const PLVMessageBoxAnswerer::Box failure = m_answers->boxes().last();
    QCOMPARE(failure.title, QStringLiteral("Dateifehler"));
    QCOMPARE(failure.text, QStringLiteral("Die Backup-Datei %1 konnte nicht erstellt werden.\n"
                                          "Die bestehenden Fotos wurden nicht verkleinert.")
                               .arg(QDir::toNativeSeparators(backup)));
    QVERIFY2(!m_answers->summary().contains("erfolgreich"), qPrintable(m_answers->summary()));
}

PLV_REGISTER_TEST(TestPLVSettingsImageSizeDialog)
#include "TestPLVSettingsImageSizeDialog.moc"
