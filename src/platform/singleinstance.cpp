#include "platform/singleinstance.h"

#include "base/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

QString SingleInstanceGuard::lockPathFor(const QString &programPath)
{
    QString dir = ProfileRoot().isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                      : ProfileRoot() + QStringLiteral("run");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QString canonical = QFileInfo(programPath).absoluteFilePath();
#ifdef Q_OS_WIN
    canonical = canonical.toLower();
#endif
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex();
    return dir + QStringLiteral("/welorat-") + QString::fromLatin1(hash.left(16)) + QStringLiteral(".lock");
}

SingleInstanceGuard::SingleInstanceGuard(const QString &programPath)
    : m_path(lockPathFor(programPath))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

bool SingleInstanceGuard::tryAcquire()
{
    if (holdsLock())
        return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    auto lock = std::make_unique<QLockFile>(m_path);
    lock->setStaleLockTime(0); // only a dead owner makes a lock stale, never its age
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

bool SingleInstanceGuard::holdsLock() const
{
    return m_lock && m_lock->isLocked();
}

void SingleInstanceGuard::release()
{
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}
