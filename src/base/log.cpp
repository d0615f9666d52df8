#include "base/log.h"

#include "base/cp1250.h"
#include "base/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QStringList &memoryLog()
{
    static QStringList lines;
    return lines;
}
} // namespace

QString FormatLogLine(const QDateTime &when, const QString &text)
{
    return when.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) + QStringLiteral(" - ") + text;
}

QString LogFilePath(const QString &fileName)
{
    return DefaultDataDir() + fileName;
}

QString ProgramLogPath()
{
    return LogFilePath(QFileInfo(ProgramFilePath()).fileName() + QStringLiteral(".log"));
}

bool AppendLogTo(const QString &file, const QString &text)
{
    const QString path = QFileInfo(file).isAbsolute() ? file : LogFilePath(file);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray line = cp1250::encode(FormatLogLine(QDateTime::currentDateTime(), text)) + "\r\n";
    return f.write(line) == line.size();
}

void AppendLog(const QString &text)
{
    memoryLog().append(FormatLogLine(QDateTime::currentDateTime(), text));
    AppendLogTo(ProgramLogPath(), text);
}

QStringList InMemoryLog()
{
    return memoryLog();
}

void ClearInMemoryLog()
{
    memoryLog().clear();
}
