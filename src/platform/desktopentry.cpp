#include "platform/desktopentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString ShortcutFileName(const QString &productName)
{
    return productName + QStringLiteral(".desktop");
}

static QString quoteExec(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    p.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + p + QLatin1Char('"');
}

static QString unquoteExec(QString exec)
{
    exec = exec.trimmed();
    if (exec.startsWith(QLatin1Char('"'))) {
        QString out;
        for (qsizetype i = 1; i < exec.size(); ++i) {
            const QChar c = exec.at(i);
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                out += exec.at(++i);
            } else if (c == QLatin1Char('"')) {
                break;
            } else {
                out += c;
            }
        }
        return out;
    }
    return exec.section(QLatin1Char(' '), 0, 0);
}

ShortcutInfo ReadShortcut(const QString &path)
{
    ShortcutInfo info;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return info;
    info.exists = true;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(QStringLiteral("Exec="))) {
            info.target = unquoteExec(line.mid(5));
            break;
        }
    return info;
}

bool WriteShortcut(const QString &path, const QString &target, const QString &description)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Comment=%1\n"
                                        "Exec=%2\n"
                                        "Terminal=false\n"
                                        "Categories=Office;Finance;\n")
                             .arg(description, quoteExec(target));
    f.write(text.toUtf8());
    if (!f.commit())
        return false;
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return true;
}
