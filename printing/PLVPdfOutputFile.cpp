/*
 * Checks a written PDF from its end backwards and moves it to its target name only if the check
 * passes. The tail gives the offset of the cross-reference table, readTable() collects the objects
 * in use from it, and isComplete() compares each one with the bytes at its offset. No state is
 * kept between calls: putInPlace() and discard() derive the partial name from the target again, so
 * temporaryName() must give the same name each time for the same target.
 */
#include "PLVPdfOutputFile.h"

#include "PLVFileOperations.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QVector>

namespace {
// The end of the file: "startxref", the table's offset, "%%EOF".
const qint64 kTailSize = 1024;

// Reads the table at offset: "xref", then sections of a "first count" line and 20-byte entries,
// then "trailer". The objects in use, as (number, offset).
bool readTable(QFile& file, qint64 offset, QVector<QPair<qint64, qint64>>* objects)
{
    // The loop ends at "trailer" or at the first line that is not a pair of numbers, which
    // includes the empty line read at the end of the file. A count larger than the file could hold
    // at 20 bytes an entry is refused before its loop starts.
    if (!file.seek(offset) || file.readLine().trimmed() != "xref")
        return false;
    forever {
        const QByteArray header = file.readLine().trimmed();
        if (header.startsWith("trailer"))
            return true;
        const QList<QByteArray> fields = header.split(' ');
        bool firstOk = false;
        bool countOk = false;
        const qint64 first = fields.value(0).toLongLong(&firstOk);
        const qint64 count = fields.value(1).toLongLong(&countOk);
        if (fields.size() != 2 || !firstOk || !countOk || first < 0 || count < 0
            || count > file.size() / 20)
            return false;
        for (qint64 i = 0; i < count; ++i) {
            const QByteArray entry = file.read(20);
            if (entry.size() != 20)
                return false;
            // In "0000000015 00000 n" the offset fills the first 10 characters and the type stands
            // at index 17. Free entries are skipped, but i still counts them, so the numbers of
            // later objects stay right.
            if (entry.at(17) != 'n')
                continue;
            bool ok = false;
            const qint64 at = entry.left(10).toLongLong(&ok);
            if (!ok)
                return false;
            objects->append(qMakePair(first + i, at));
        }
    }
}
}

QString PLVPdfOutputFile::partialPath(const QString& target)
{
    return PLVFileOperations::temporaryName(target);
}

bool PLVPdfOutputFile::isComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const qint64 tailSize = qMin(size, kTailSize);
    if (!file.seek(size - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize).trimmed();
    if (!tail.endsWith("%%EOF"))
        return false;
    const int startxref = tail.lastIndexOf("startxref");
    if (startxref < 0)
        return false;
    const int numberAt = startxref + int(qstrlen("startxref"));
    bool ok = false;
    // Takes what stands between the keyword and the end mark: "startxref 5120 %%EOF" gives 5120.
    const qint64 table =
        tail.mid(numberAt, tail.size() - int(qstrlen("%%EOF")) - numberAt).trimmed().toLongLong(&ok);
    QVector<QPair<qint64, qint64>> objects;
    if (!ok || table <= 0 || table >= size || !readTable(file, table, &objects)
        || objects.isEmpty())
        return false;
    // A write that failed in the middle and worked again later leaves a hole: each object must
    // begin where the table says.
    for (const auto& object : qAsConst(objects)) {
        if (object.second <= 0 || object.second >= table || !file.seek(object.second))
            return false;
        // The space after the number matters: without it, object 1 would also match "12 0 obj".
        const QByteArray head = file.read(32);
        if (!head.startsWith(QByteArray::number(object.first) + ' ') || !head.contains(" obj"))
            return false;
    }
    return true;
}

bool PLVPdfOutputFile::putInPlace(const QString& target)
{
    // The order counts: the data is flushed before the rename, so the target name never passes to
    // a file whose contents are not yet on disk.
    const QString partial = partialPath(target);
    if (isComplete(partial) && PLVFileOperations::syncFile(partial)
        && PLVFileOperations::replaceFile(partial, target))
        return true;
    QFile::remove(partial);
    return false;
}

void PLVPdfOutputFile::discard(const QString& target)
{
    QFile::remove(partialPath(target));
}
