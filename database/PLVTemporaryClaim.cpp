#include "PLVTemporaryClaim.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
const QString kLockSuffix = QStringLiteral(".lock");
}

PLVTemporaryClaim::PLVTemporaryClaim(const QString& name)
    : m_name(name), m_lock(name + kLockSuffix)
{
    // Whether the holder still runs is told by its process (QLockFile's lock on the file goes
    // with it), never by the lock's age: a conversion may take many minutes.
    m_lock.setStaleLockTime(0);
    m_held = m_lock.tryLock(0);
}

std::unique_ptr<PLVTemporaryClaim> PLVTemporaryClaim::makeFolder(const QString& prefix)
{
    QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX"));
    if (!folder.isValid())
        return nullptr;
    // The folder is made before its claim: a start in between sees no claim and leaves it.
    folder.setAutoRemove(false);
    std::unique_ptr<PLVTemporaryClaim> claim(new PLVTemporaryClaim(folder.path()));
    claim->m_ownsFolder = true;
    return claim;
}

PLVTemporaryClaim::~PLVTemporaryClaim()
{
    if (m_ownsFolder)
        QDir(m_name).removeRecursively();
    // Unlocking removes the lock file, last: until then a crash leaves the claim to be found.
    m_lock.unlock();
}

int PLVTemporaryClaim::removeLeftovers(const QString& prefix,
                                       const std::function<void(const QString& name)>& remove)
{
    const QDir folder(QDir::tempPath());
    const QStringList locks = folder.entryList({prefix + QLatin1Char('*') + kLockSuffix},
                                               QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString& lock : locks) {
        const QString name = folder.filePath(lock.left(lock.size() - kLockSuffix.size()));
        PLVTemporaryClaim claim(name);
        if (!claim.isHeld())
            continue;
        remove(name);
        ++removed;
    }
    return removed;
}
