/*
 * Makes, inspects and deliberately corrupts project files on disk for tests, and runs a helper
 * process on them. Projects are built through the program's own project class, later read or
 * changed through short-lived connections, and damaged by writing raw bytes at offsets taken from
 * SQLite's page layout. The scoped connections share the name FIXTURE, so one has to end before
 * the next begins. The read-only case first finds a user bound by file permissions, then prepares
 * the folder, and finally returns the helper's output.
 */
#include "PLVProjectFileFixture.h"

#include "PLVBackupFiles.h"
#include "PLVDatabaseCheck.h"
#include "PLVProject.h"
#include "PLVScopedConnection.h"
#include "PLVSqlTableModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <unistd.h>

bool PLVProjectFileFixture::makeProject(const QString& path, int defects, int blobBytes)
{
    PLVProject project;
    if (!project.createProject() || !addDefects(&project, defects))
        return false;
    if (blobBytes > 0) {
        QByteArray blob(blobBytes, Qt::Uninitialized);
        // fillRange counts 32-bit words, not bytes, hence the division: a blob of 4096 bytes takes
        // 1024 words.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(blob.data()),
                                              blobBytes / 4);
        // Works on the open project's own connection, so the picture is in place before save
        // writes the file. The query ends with this block, ahead of save and close.
        QSqlQuery query(PLVProject::database());
        query.prepare(QStringLiteral(
            "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
            "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (:blob, 'image/jpeg', 1, 1, "
            "'', 'image/jpeg', 1, 1)"));
        query.bindValue(QStringLiteral(":blob"), blob);
        if (!query.exec())
            return false;
    }
    // save reports success as 0. The result is kept so that the project is closed before
    // returning, whether or not saving worked.
    const bool saved = project.save(path) == 0;
    project.closeProject();
    return saved;
}

bool PLVProjectFileFixture::addDefects(PLVProject* project, int count)
{
    PLVSqlTableModel* defects = project->defectModel();
    for (int i = 0; i < count; ++i) {
        if (defects->appendRecord({{QStringLiteral("description"), QStringLiteral("Riss")}}) < 0)
            return false;
    }
    // The appended records are submitted together; with a count of 0 this is the only step.
    return defects->submitChanges();
}

bool PLVProjectFileFixture::execute(const QString& path, const QStringList& statements)
{
    PLVScopedConnection connection(QStringLiteral("FIXTURE"), path,
                                   PLVScopedConnection::ReadWrite);
    if (!connection.isOpen())
        return false;
    // Declared after the connection and therefore destroyed before it; Qt wants no query left when
    // a connection is removed.
    QSqlQuery query(connection.database());
    for (const QString& statement : statements) {
        // Stops at the first failing statement. No transaction is opened here, so earlier
        // statements keep their effect unless the list itself contains one.
        if (!query.exec(statement))
            return false;
    }
    return true;
}

int PLVProjectFileFixture::defectCount(const QString& path)
{
    // -1 stands for a missing or broken file, which keeps it apart from 0, an intact project
    // without defects.
    if (!QFileInfo::exists(path))
        return -1;
    PLVScopedConnection connection(QStringLiteral("FIXTURE"), path,
                                   PLVScopedConnection::ReadOnly);
    if (!connection.isOpen()
        || PLVDatabaseCheck::integrity(connection.database()) != QLatin1String("ok"))
        return -1;
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM defect")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool PLVProjectFileFixture::damage(const QString& path, const QString& table)
{
    // Lives outside the block below, so that the connection is gone before the raw bytes are
    // written.
    qint64 offset = 0;
    {
        PLVScopedConnection connection(QStringLiteral("FIXTURE"), path,
                                       PLVScopedConnection::ReadOnly);
        QSqlQuery query(connection.database());
        if (!query.exec(QStringLiteral("PRAGMA page_size")) || !query.next())
            return false;
        const qint64 pageSize = query.value(0).toLongLong();
        query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = :name"));
        query.bindValue(QStringLiteral(":name"), table);
        if (!query.exec() || !query.next())
            return false;
        // SQLite numbers pages from 1: root page 5 with a page size of 4096 starts at byte 16384.
        offset = (query.value(0).toLongLong() - 1) * pageSize;
    }
    QFile file(path);
    // ReadWrite keeps the existing content, whereas WriteOnly alone would truncate the file.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(offset))
        return false;
    // The page begins with its b-tree header, whose first byte is the page type; 0xff is not a
    // valid one.
    return file.write(QByteArray(64, '\xff')) == 64;
}

bool PLVProjectFileFixture::damageFreeList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The header's page size (1 stands for 65536) and first free-list trunk page, big-endian.
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return false;
    // Builds a big-endian number byte by byte: 0x10 0x00 gives 4096. The cast to quint8 prevents
    // bytes above 0x7f from being sign-extended.
    const auto number = [&header](int offset, int bytes) {
        qint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(header.at(offset + i));
        return value;
    };
    const qint64 pageSize = number(16, 2) == 1 ? 65536 : number(16, 2);
    // 0 means that there are no free pages, and the function then returns false. Otherwise trunk
    // page 3 with 4096-byte pages lies at offset 8192.
    const qint64 trunk = number(32, 4);
    // Next trunk page and leaf count, both out of range.
    return trunk > 0 && file.seek((trunk - 1) * pageSize)
           && file.write(QByteArray(8, '\xff')) == 8;
}

// A file that cannot be opened gives the same empty array as an empty file, so equal contents do
// not prove that either file exists.
QByteArray PLVProjectFileFixture::contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "a3" leads to asideName with 3, "12" to slotName with 12. toInt yields 0 for text that is no
// number, so a mistyped label names slot 0.
QString PLVProjectFileFixture::backupName(const QString& file, const QString& label)
{
    return label.startsWith(QLatin1Char('a'))
        ? PLVBackupFiles::asideName(file, label.mid(1).toInt())
        : PLVBackupFiles::slotName(file, label.toInt());
}

QString PLVProjectFileFixture::helperProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plv_projectfile_helper");
}

QProcessEnvironment PLVProjectFileFixture::helperEnvironment(const QString& home,
                                                             const QString& user,
                                                             const QString& computer)
{
    // Starts from the full environment so that things like PATH survive. The home and XDG entries
    // then keep the helper's settings, data and cache out of the real user's folders.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    // Lets the helper create its QApplication without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("USERNAME"), user);
    environment.insert(QStringLiteral("COMPUTERNAME"), computer);
    return environment;
}

namespace {
// Program and arguments that run the helper as user nobody when this process runs as root
// (read-only files are no obstacle to root); empty, with *reason set, when that fails here.
QStringList unprivilegedHelper(QString* reason)
{
    // The one-element list also tells runReadOnlyCase that the helper runs as the current user.
    if (::geteuid() != 0)
        return {PLVProjectFileFixture::helperProgram()};
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        *reason = QStringLiteral("running as root and setpriv is missing: the read-only cases "
                                 "need an unprivileged user");
        return {};
    }
    // The supplementary groups are cleared as well, since root's groups could otherwise still
    // grant access.
    const QStringList command{setpriv, QStringLiteral("--reuid=nobody"),
                              QStringLiteral("--regid=nogroup"),
                              QStringLiteral("--clear-groups"),
                              PLVProjectFileFixture::helperProgram()};
    QProcess probe;
    // The helper returns 0 for "version" without touching a project, so this tests both the change
    // of user and whether nobody can execute the program at its location.
    probe.start(command.first(), command.mid(1) << QStringLiteral("version"));
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit
        || probe.exitCode() != 0) {
        *reason = QStringLiteral("running as root and the helper cannot run as user nobody "
                                 "(%1): the read-only cases need an unprivileged user")
                      .arg(QString::fromLocal8Bit(probe.readAllStandardError()).trimmed());
        return {};
    }
    return command;
}

// The other user must be able to enter the folder and create files in it, so that only the mode of
// the read-only file restricts the helper. Parent folders are left as they are.
void openUpFolder(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                    | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}
}

QString PLVProjectFileFixture::runReadOnlyCase(const QString& readOnlyFile,
                                               const QString& command, const QString& project,
                                               QString* skipReason)
{
    const QStringList helper = unprivilegedHelper(skipReason);
    if (helper.isEmpty())
        return QString();
    const QString folder = QFileInfo(project).absolutePath();
    openUpFolder(folder);
    QFile::setPermissions(readOnlyFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Asked only when the helper runs as this same user; for root the answer would describe root,
    // not nobody.
    if (helper.size() == 1 && QFileInfo(readOnlyFile).isWritable()) {
        *skipReason = QStringLiteral("this user can write read-only files");
        return QString();
    }
    const QString home = folder + QStringLiteral("/home");
    QDir().mkpath(home);
    // The folder was just created by this process, so nobody could not write settings there
    // without this.
    openUpFolder(home);

    QProcess process;
    process.setProcessEnvironment(
        helperEnvironment(home, QStringLiteral("Polier"), QStringLiteral("BAUSTELLE")));
    process.start(helper.first(), helper.mid(1) << command << project);
    // The helper sees the end of its input at once, so a command that reads input cannot wait for
    // more.
    process.closeWriteChannel();
    // After two minutes the helper is killed, and the caller gets whatever it had printed by then.
    if (!process.waitForFinished(120000))
        process.kill();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
