/*
 * Copies, renames, flushes and examines files so that a target gets its new content only once that
 * is complete. copyFile writes to the name that temporaryName gives, then replaceFile renames that
 * file onto the target; moveFile first tries the rename alone and copies only when the two names
 * lie on different volumes. No state is kept between calls: the steps find each other through
 * temporaryName, which must therefore give the same answer for the same target. POSIX builds work
 * on file descriptors and report errno, others use QFile, with Win32 calls on Windows.
 */
#include "PLVFileOperations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <vector>

#include <climits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace {
const char* const kTemporarySuffix = ".plvtmp";
const size_t kBufferSize = 1024 * 1024;

// Always returns false, so a failing step can store its reason and leave in one statement; error
// may be null.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

#ifdef Q_OS_UNIX
// Reads errno, so it has to be called before another system call, even a close, can overwrite it.
QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// write may take fewer bytes than asked, for instance on a nearly full disk; the loop advances by
// what was taken until nothing is left. An interrupted call is repeated.
bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Copies from the current offset of in to that of out until a round gives 0 bytes. On Linux the
// kernel copies up to 8 MiB per round; when it refuses, the loop goes over to read and write
// through a 1 MiB buffer. Both ways advance the same file offsets, so the change neither loses nor
// repeats data.
bool copyData(int in, int out, bool durable, QString* error)
{
    std::vector<char> buffer;
    bool kernelCopy = true;
    off_t done = 0;
    forever {
        ssize_t count = 0;
#ifdef Q_OS_LINUX
        if (kernelCopy) {
            // The data stays in the kernel; file systems that cannot do this say so at once.
            count = ::copy_file_range(in, nullptr, out, nullptr, 8 * kBufferSize, 0);
            if (count < 0 && (errno == ENOSYS || errno == EXDEV || errno == EINVAL
                              || errno == EOPNOTSUPP || errno == EPERM)) {
                kernelCopy = false;
                continue;
            }
        } else
#endif
        {
            // Allocated on first use: a copy done wholly by the kernel needs no buffer.
            if (buffer.empty())
                buffer.resize(kBufferSize);
            count = ::read(in, buffer.data(), buffer.size());
            if (count > 0 && !writeAll(out, buffer.data(), count))
                return fail(error, errnoText());
        }
        if (count < 0) {
            // Serves both ways of copying: an interrupted call moved nothing, so the round is
            // simply repeated.
            if (errno == EINTR)
                continue;
            return fail(error, errnoText());
        }
        if (count == 0)
            return true;
#ifdef Q_OS_LINUX
        // Start writing this piece to disk now, so the final flush has little left to wait for.
        if (durable)
            ::sync_file_range(out, done, count, SYNC_FILE_RANGE_WRITE);
#endif
        done += count;
    }
}

// A rename or a new name is only durable once the folder that holds it is flushed.
void syncFolderOf(const QString& path)
{
    // fsync on a folder needs a descriptor of the folder itself, hence the read-only open. The
    // caller hears nothing of a failure, since the new name is already in effect by then.
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// rename(2) alone, never a copy; *otherVolume tells a failure because target lies on another
// volume than source.
bool renameOnVolume(const QString& source, const QString& target, QString* error,
                    bool* otherVolume)
{
    // The flag is written only on failure, so callers set it to false beforehand.
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData())
        != 0) {
        *otherVolume = errno == EXDEV;
        return fail(error, errnoText());
    }
    syncFolderOf(target);
    return true;
}
#else
bool renameOnVolume(const QString& source, const QString& target, QString* error,
                    bool* otherVolume)
{
#ifdef Q_OS_WIN
    // Without MOVEFILE_COPY_ALLOWED the call never turns into a copy and fails with
    // ERROR_NOT_SAME_DEVICE across volumes. Write-through makes it return only once the move is on
    // disk, the part syncFolderOf plays on POSIX.
    if (!MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(source).utf16()),
                     reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD code = GetLastError();
        *otherVolume = code == ERROR_NOT_SAME_DEVICE;
        return fail(error, QStringLiteral("MoveFileEx: %1").arg(code));
    }
    return true;
#else
    *otherVolume = false;
    if (QFile::exists(target) && !QFile::remove(target))
        return fail(error, QStringLiteral("remove failed"));
    QFile file(source);
    return file.rename(target) || fail(error, file.errorString());
#endif
}
#endif
}

QString PLVFileOperations::temporaryName(const QString& target)
{
    const QString plain = target + QLatin1String(kTemporarySuffix);
    const QString name = QFileInfo(target).fileName();
    const int limit = nameLimit(QFileInfo(plain).absolutePath());
    // With a limit of 255 bytes, an ASCII name of up to 248 fits together with the 7 of the
    // suffix. A name of 250 would come to 257 and is shortened: the mark takes 1 + 16 + 7 = 24,
    // which leaves 231 for the stem. An unknown limit keeps the plain name.
    if (limit < 0 || nameLength(name + QLatin1String(kTemporarySuffix)) <= limit)
        return plain;
    // Too long for the folder: the name is cut and marked with a hash of the whole name, so
    // the name stays the same for the same target (a leftover is overwritten by the next copy)
    // and different for targets that differ only behind the cut (a file and its backups).
    const QString mark = QLatin1Char('~')
        + QString::fromLatin1(
              QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16))
        + QLatin1String(kTemporarySuffix);
    QString stem = name;
    while (!stem.isEmpty() && nameLength(stem + mark) > limit) {
        // Whole characters only: a UTF-16 pair, or a UTF-8 sequence on POSIX, is never split.
        const int last = stem.size() - 1;
        const bool pair = last > 0 && stem.at(last).isLowSurrogate()
            && stem.at(last - 1).isHighSurrogate();
        stem.chop(pair ? 2 : 1);
    }
    // The folder part is taken over as the caller wrote it, so the temporary file lies in the
    // target's own folder, and the later rename stays on one volume.
    return target.left(target.size() - name.size()) + stem + mark;
}

#ifdef Q_OS_UNIX
bool PLVFileOperations::copyToTemporary(const QString& source, const QString& target,
                                        QString* error, bool durable)
{
    const QByteArray temp = QFile::encodeName(temporaryName(target));
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(error, errnoText());
    // Size and mode are taken before the copying: the finished copy is measured against the one
    // and given the other.
    struct stat status;
    if (::fstat(in, &status) != 0) {
        // The text is fetched before close, which may change errno.
        const QString text = errnoText();
        ::close(in);
        return fail(error, text);
    }
    // A leftover of a killed copy goes first; O_EXCL then never follows a link planted there.
    ::unlink(temp.constData());
    // Mode 0600 keeps the half-written copy to its owner; the mode of source is set only once the
    // data is complete.
    const int out = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const QString text = errnoText();
        ::close(in);
        return fail(error, text);
    }
    QString text;
    bool ok = copyData(in, out, durable, &text);
    // The mode is set before the flush, so that fsync covers it too. The mask keeps the
    // permission, set-id and sticky bits and drops the file type.
    if (ok && (::fchmod(out, status.st_mode & 07777) != 0 || (durable && ::fsync(out) != 0))) {
        ok = false;
        text = errnoText();
    }
    // A copy that came out shorter than its source is no copy.
    struct stat written;
    // status holds the size from before the copying, so a source that grew meanwhile and was
    // copied to its new end is refused as well.
    if (ok && ::fstat(out, &written) != 0) {
        ok = false;
        text = errnoText();
    } else if (ok && written.st_size != status.st_size) {
        ok = false;
        text = QStringLiteral("%1 of %2 bytes written").arg(written.st_size).arg(status.st_size);
    }
    ::close(in);
    // close can be the first to report a failed write, above all on network file systems, so its
    // result counts; an earlier error keeps its own text.
    if (::close(out) != 0 && ok) {
        ok = false;
        text = errnoText();
    }
    if (!ok) {
        ::unlink(temp.constData());
        return fail(error, text);
    }
    return true;
}

bool PLVFileOperations::syncFile(const QString& path, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, errnoText());
    bool ok = true;
    // Only an interruption is retried. After a real write error a second fsync may succeed
    // although data was lost, so the first such error decides.
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            ok = fail(error, errnoText());
            break;
        }
    }
    ::close(fd);
    return ok;
}

bool PLVFileOperations::addSecondName(const QString& path, const QString& secondName,
                                      bool* stillAtPath)
{
    *stillAtPath = false;
    // link refuses an existing name by itself, but the rename it falls back to would replace that
    // file.
    if (QFileInfo::exists(secondName))
        return false;
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(secondName);
    if (::link(from.constData(), to.constData()) == 0) {
        *stillAtPath = true;
    } else if (::rename(from.constData(), to.constData()) != 0) {
        return false;
    }
    syncFolderOf(secondName);
    return true;
}
#else
bool PLVFileOperations::copyToTemporary(const QString& source, const QString& target,
                                        QString* error, bool durable)
{
    const QString temp = temporaryName(target);
    QFile::remove(temp);
    QFile in(source);
    QFile out(temp);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, in.errorString());
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(error, out.errorString());
    std::vector<char> buffer(kBufferSize);
    bool ok = true;
    forever {
        const qint64 count = in.read(buffer.data(), qint64(buffer.size()));
        if (count <= 0) {
            // read gives 0 at the end of the file and -1 on an error; only the first leaves ok
            // true.
            ok = count == 0;
            break;
        }
        if (out.write(buffer.data(), count) != count) {
            ok = false;
            break;
        }
    }
    // flush hands Qt's own buffer to the system; without it FlushFileBuffers could not reach the
    // last bytes.
    ok = ok && out.flush() && out.size() == in.size();
#ifdef Q_OS_WIN
    ok = ok && (!durable || FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(out.handle()))));
#endif
    const QString text = ok ? QString() : (in.error() ? in.errorString() : out.errorString());
    out.close();
    if (!ok) {
        QFile::remove(temp);
        return fail(error, text);
    }
    out.setPermissions(in.permissions());
    return true;
}

bool PLVFileOperations::syncFile(const QString& path, QString* error)
{
    QFile file(path);
    // FlushFileBuffers needs a handle with write access, hence ReadWrite although nothing is
    // written.
    if (!file.open(QIODevice::ReadWrite))
        return fail(error, file.errorString());
#ifdef Q_OS_WIN
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))))
        return fail(error, QStringLiteral("FlushFileBuffers: %1").arg(GetLastError()));
#endif
    return true;
}

bool PLVFileOperations::addSecondName(const QString& path, const QString& secondName,
                                      bool* stillAtPath)
{
    *stillAtPath = false;
    if (QFileInfo::exists(secondName))
        return false;
#ifdef Q_OS_WIN
    // Fails on volumes without hard links, such as FAT; the rename below then takes over and
    // *stillAtPath stays false.
    if (CreateHardLinkW(reinterpret_cast<const wchar_t*>(
                            QDir::toNativeSeparators(secondName).utf16()),
                        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                        nullptr)) {
        *stillAtPath = true;
        return true;
    }
#endif
    return QFile::rename(path, secondName);
}
#endif

bool PLVFileOperations::replaceFile(const QString& source, const QString& target,
                                    QString* error)
{
    // Required by renameOnVolume but not passed on: another volume is an ordinary failure here.
    bool otherVolume = false;
    return renameOnVolume(source, target, error, &otherVolume);
}

bool PLVFileOperations::copyFile(const QString& source, const QString& target, QString* error)
{
    if (!copyToTemporary(source, target, error))
        return false;
    if (replaceFile(temporaryName(target), target, error))
        return true;
    // copyToTemporary clears up after its own failures; a failed rename leaves the finished copy
    // behind, so it is removed here.
    QFile::remove(temporaryName(target));
    return false;
}

bool PLVFileOperations::moveFile(const QString& source, const QString& target, QString* error)
{
    bool otherVolume = false;
    if (renameOnVolume(source, target, error, &otherVolume))
        return true;
    // Any other reason, such as missing rights, ends the move with *error already set; no copy is
    // tried.
    if (!otherVolume)
        return false;
    // Across volumes the source goes only once its complete copy has taken the target's name.
    if (!copyFile(source, target, error))
        return false;
    QFile file(source);
    if (file.remove())
        return true;
    const QString text = file.errorString();
    // With the source still in place, the copy is taken away again so that the file does not stay
    // under both names.
    QFile::remove(target);
    return fail(error, text);
}

bool PLVFileOperations::removeDatabaseFile(const QString& path)
{
    // The database goes first: a journal without its database is harmless, a database whose
    // hot journal is gone is damaged.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    // Also reached when path itself does not exist, so journals left without their database are
    // cleared too.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    return true;
}

PLVFileOperations::Volume PLVFileOperations::volumeOf(const QString& path)
{
    Volume volume;
    const QStorageInfo storage(QFileInfo(path).absoluteFilePath());
    volume.valid = storage.isValid() && storage.isReady();
    // A volume that cannot be examined goes back with available at -1 and an empty name.
    if (!volume.valid)
        return volume;
    volume.available = storage.bytesAvailable();
    volume.name = storage.name();
    if (volume.name.isEmpty())
        volume.name = QDir::toNativeSeparators(storage.rootPath());
    return volume;
}

bool PLVFileOperations::canReplace(const QString& file)
{
    const QFileInfo info(file);
    // On POSIX a rename needs write access to the folder, not to the file. The file is asked as
    // well, so a write-protected one counts as not replaceable although the rename would go
    // through.
    return info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
}

QString PLVFileOperations::realPath(const QString& path)
{
    QFileInfo info(path);
    // Empty when the file does not exist, which includes a link whose target is missing; the steps
    // below handle that case.
    const QString real = info.canonicalFilePath();
    if (!real.isEmpty())
        return real;
    // A link to a file not made yet names that file: writing under the link's own name would
    // put a file in its place. A loop of links, which names no file, stays as it is.
    const int maxLinks = 40;
    // Follows one link per round, so a chain of links ends at the last name, whether or not a file
    // exists there.
    for (int i = 0; i < maxLinks && info.isSymLink(); ++i)
        info.setFile(info.symLinkTarget());
    if (info.isSymLink())
        info.setFile(path);
    // The file is missing but its folder may be reached through links, so the folder is resolved
    // by itself. If /a/link points to the missing /b/new.plv and /b is a link to /c, the result is
    // /c/new.plv.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir(folder).filePath(info.fileName());
}

bool PLVFileOperations::isRegularFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

QString PLVFileOperations::notRegularFileText()
{
    return tr("Dies ist keine gewöhnliche Datei, sondern zum Beispiel ein Ordner, eine benannte "
              "Pipe oder ein Gerät.");
}

int PLVFileOperations::nameLimit(const QString& folder)
{
#ifdef Q_OS_UNIX
    // pathconf gives -1 both on an error and for no fixed limit; either way the result is -1, and
    // temporaryName then shortens nothing.
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 && limit < INT_MAX ? int(limit) : -1;
#elif defined(Q_OS_WIN)
    const QString root = QDir::toNativeSeparators(QStorageInfo(folder).rootPath());
    DWORD limit = 0;
    // Of all the volume's details only the maximum length of a name is asked for; the null
    // arguments leave out the rest.
    if (root.isEmpty()
        || !GetVolumeInformationW(reinterpret_cast<const wchar_t*>(root.utf16()), nullptr, 0,
                                  nullptr, &limit, nullptr, nullptr, 0)
        || limit == 0 || limit > DWORD(INT_MAX))
        return -1;
    return int(limit);
#else
    Q_UNUSED(folder);
    return -1;
#endif
}

int PLVFileOperations::nameLength(const QString& fileName)
{
#ifdef Q_OS_WIN
    return fileName.size();
#else
    // With UTF-8 file names a composed "ü" counts as 2 here but as 1 on Windows, so the same name
    // may need shortening on one system only.
    return QFile::encodeName(fileName).size();
#endif
}
