#include "support/testprofile.h"

#include "base/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestProfile::TestProfile() : m_previous(qgetenv("WELORAT_HOME"))
{
    qputenv("WELORAT_HOME", m_dir.path().toUtf8());
    ResetPathCache();
}

TestProfile::~TestProfile()
{
    if (m_previous.isEmpty())
        qunsetenv("WELORAT_HOME");
    else
        qputenv("WELORAT_HOME", m_previous);
    ResetPathCache();
}

QString TestProfile::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString path = root() + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QByteArray TestProfile::readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
