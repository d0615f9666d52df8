#include "base/paths.h"

#include "base/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <optional>

namespace {

struct Cache
{
    std::optional<QString> help, nipExceptions, interestRates, defaultData;
    QString programDirOverride;
};

Cache &cache()
{
    static Cache c;
    return c;
}

QString standardOr(QStandardPaths::StandardLocation loc, const QString &fallback)
{
    const QString p = QStandardPaths::writableLocation(loc);
    return WithTrailingSeparator(p.isEmpty() ? fallback : p);
}

QString underProfile(const QString &sub)
{
    return WithTrailingSeparator(ProfileRoot() + sub);
}

bool folderWritable(const QString &folder)
{
    // Asking for permissions is not enough (read-only mounts, ACLs): try to create a file.
    QTemporaryFile probe(folder + QStringLiteral(".welorat-probe-XXXXXX"));
    return probe.open();
}

} // namespace

QString WithTrailingSeparator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

QString ProfileRoot()
{
    const QString root = qEnvironmentVariable("WELORAT_HOME");
    return root.isEmpty() ? QString() : WithTrailingSeparator(QDir::cleanPath(QDir(root).absolutePath()));
}

QString ConfigDir()
{
    if (!ProfileRoot().isEmpty())
        return underProfile(QStringLiteral("konfiguracja"));
    return WithTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                 + QStringLiteral("/Welorat Plus"));
}

QString IniFilePath()
{
    return ConfigDir() + QStringLiteral("qor.ini");
}

QString ProgramFilePath()
{
    const QString path = QCoreApplication::applicationFilePath();
    return path.isEmpty() ? QStringLiteral("welorat") : path;
}

QString ProgramDir()
{
    if (!cache().programDirOverride.isEmpty())
        return cache().programDirOverride;
    const QString dir = QCoreApplication::applicationDirPath();
    return WithTrailingSeparator(dir.isEmpty() ? QDir::currentPath() : dir);
}

QString MyDocumentsDir()
{
    if (!ProfileRoot().isEmpty())
        return underProfile(QStringLiteral("Dokumenty"));
    return standardOr(QStandardPaths::DocumentsLocation, QDir::homePath());
}

QString DesktopDir()
{
    if (!ProfileRoot().isEmpty())
        return underProfile(QStringLiteral("Pulpit"));
    return standardOr(QStandardPaths::DesktopLocation, QDir::homePath());
}

QString StartMenuDir()
{
    if (!ProfileRoot().isEmpty())
        return underProfile(QStringLiteral("Menu"));
    return standardOr(QStandardPaths::ApplicationsLocation,
                      QDir::homePath() + QStringLiteral("/.local/share/applications"));
}

QString WindowsDir()
{
#ifdef Q_OS_WIN
    return WithTrailingSeparator(qEnvironmentVariable("WINDIR", QStringLiteral("C:\\Windows")));
#else
    return QStringLiteral("/etc/");
#endif
}

QString DefaultDataDirFor(const QString &programDir, const QString &desktopDir,
                          bool programDirWritable, const QString &documentsDir)
{
    const QString a = QDir::cleanPath(programDir);
    const QString b = QDir::cleanPath(desktopDir);
    const bool isDesktop = !desktopDir.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
    if (isDesktop || !programDirWritable)
        return WithTrailingSeparator(documentsDir);
    return WithTrailingSeparator(programDir);
}

QString DefaultDataDir()
{
    if (!ProfileRoot().isEmpty())
        return underProfile(QStringLiteral("Dane"));
    auto &c = cache().defaultData;
    if (!c) {
        const QString program = ProgramDir();
        c = DefaultDataDirFor(program, DesktopDir(), folderWritable(program), MyDocumentsDir());
    }
    return *c;
}

QString HelpFilePath()
{
    auto &c = cache().help;
    if (!c) {
        const QString section = QStringLiteral("Plik Pomocy");
        const QString key = QStringLiteral("Plik");
        QString path = IniReadString(IniFilePath(), section, key, QString());
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            // Only the program's own folders are searched; never a whole drive.
            QString found;
            for (const QString &dir : {ProgramDir(), DefaultDataDir()})
                if (QFileInfo::exists(dir + QStringLiteral("qor.hlp"))) {
                    found = dir + QStringLiteral("qor.hlp");
                    break;
                }
            if (!found.isEmpty() && found != path) {
                path = found;
                IniWriteString(IniFilePath(), section, key, path);
            }
        }
        c = path;
    }
    return *c;
}

static QString fileBesideIni(std::optional<QString> &slot, const QString &section,
                             const QString &defaultName)
{
    if (!slot) {
        const QString def = QFileInfo(IniFilePath()).absolutePath() + QLatin1Char('/') + defaultName;
        slot = IniReadString(IniFilePath(), section, QStringLiteral("Plik"), def);
    }
    return *slot;
}

QString NipExceptionsPath()
{
    return fileBesideIni(cache().nipExceptions, QStringLiteral("Wyjątki NIP"), QStringLiteral("wyjatki.nip"));
}

QString InterestRatesPath()
{
    return fileBesideIni(cache().interestRates, QStringLiteral("Odsetki"), QStringLiteral("odsetki.dat"));
}

void ResetPathCache()
{
    const QString keep = cache().programDirOverride;
    cache() = Cache{};
    cache().programDirOverride = keep;
}

void SetProgramDirOverride(const QString &folder)
{
    cache().programDirOverride = WithTrailingSeparator(folder);
}
