#pragma once
#include <QString>
#include <memory>

class QLockFile;

// Stands in for the system-wide atom named after the program's full path: a lock file in
// the runtime folder whose name is derived from that path. A lock left by a copy that
// crashed is recognised as stale and taken over.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &programPath);
    ~SingleInstanceGuard(); // releases the lock when this copy holds it

    // True when this copy now holds the lock; false when another running copy holds it.
    bool tryAcquire();
    bool holdsLock() const;
    // Gives the lock up now (at exit).
    void release();

    QString lockPath() const { return m_path; }
    static QString lockPathFor(const QString &programPath);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
