#pragma once

#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

// A name in the temporary folder that belongs to one running instance of the program, marked
// by a lock file "<name>.lock" that the instance holds while it uses the name. What a killed
// instance left under such a name is found by a later start through its lock, which no living
// instance holds any more; files of instances that still run are never touched. GUI thread
// only.
class PLVTemporaryClaim
{
public:
    // Claims name (a full path); isHeld() tells whether it worked.
    explicit PLVTemporaryClaim(const QString& name);
    // A fresh folder QDir::tempPath()/<prefix><random>, claimed; null when none can be made.
    // The folder goes with the object, before the claim.
    static std::unique_ptr<PLVTemporaryClaim> makeFolder(const QString& prefix);
    ~PLVTemporaryClaim();

    bool isHeld() const { return m_held; }
    QString name() const { return m_name; }

    // Calls remove with the name of every claim "<prefix>*.lock" in the temporary folder that no
    // running instance holds, then drops that claim. The number of names given to remove.
    static int removeLeftovers(const QString& prefix,
                               const std::function<void(const QString& name)>& remove);

private:
    QString m_name;
    QLockFile m_lock;
    bool m_held = false;
    bool m_ownsFolder = false;
    Q_DISABLE_COPY(PLVTemporaryClaim)
};
