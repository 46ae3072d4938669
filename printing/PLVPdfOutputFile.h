#pragma once

#include <QString>

// A PDF file written by Qt's PDF engine. The engine ignores write errors (on a full volume it
// leaves a cut file without its trailer), so the file is written under a name beside its target,
// read back, and takes the target's name only when whole: an older file of that name stays
// until then. Static only.
class PLVPdfOutputFile
{
public:
    PLVPdfOutputFile() = delete;

    // The name the engine writes to, beside target, in its folder.
    static QString partialPath(const QString& target);

    // Whether path holds a whole PDF as Qt's engine writes it: it ends with its trailer, and its
    // cross-reference table and every object that the table lists stand where the trailer and
    // the table say.
    [[nodiscard]] static bool isComplete(const QString& path);

    // Puts the file written under partialPath(target) in place of target once it is whole and
    // flushed to disk. Otherwise removes it and leaves target as it was.
    [[nodiscard]] static bool putInPlace(const QString& target);
    // Removes what a painting left under partialPath(target).
    static void discard(const QString& target);
};
