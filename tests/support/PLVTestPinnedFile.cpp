#include "PLVTestPinnedFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

PLVTestPinnedFile::PLVTestPinnedFile(const QString& path)
    : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    m_pinned = ::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) == 0;
    if (!m_pinned)
        m_skipReason = QStringLiteral("a file cannot be bind-mounted here: ")
                       + QString::fromLocal8Bit(std::strerror(errno));
}

PLVTestPinnedFile::~PLVTestPinnedFile()
{
    // A file still open on the mount keeps it busy: it then goes once that file is closed.
    if (m_pinned)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}
