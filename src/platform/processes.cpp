#include "platform/processes.h"

#include <QDir>
#include <QFileInfo>

QList<RunningProcess> RunningProcesses()
{
    QList<RunningProcess> out;
#ifdef Q_OS_LINUX
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
        if (!exe.isEmpty())
            out.append({pid, exe});
    }
#endif
    return out;
}
