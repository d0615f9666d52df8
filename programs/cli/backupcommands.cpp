#include "backupcommands.h"

#include "base/qorerror.h"
#include "cli.h"
#include "platform/cabinet.h"
#include "storage/datafile.h"
#include "storage/fullbackup.h"

#include <QDir>
#include <QFileInfo>

int backupCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    FullBackupRequest request;
    request.includeReference = TakeFlag(args, QStringLiteral("--reference"));
    if (args.size() != 1 || args.at(0).startsWith(QLatin1String("--"))) {
        err << "Użycie: welorat-cli backup [--reference] PLIK.qor\n";
        return 2;
    }
    const QString archive = QFileInfo(args.at(0)).absoluteFilePath();
    const QStringList files = FullBackupFiles(request);
    if (files.isEmpty())
        throw QorError(QStringLiteral("Nie znalazłem żadnych plików danych do spakowania."));
    WriteFilesArchive(archive, files);
    for (const QString &file : files)
        out << QDir::toNativeSeparators(file) << '\n';
    out << "Zapisałem kopię zapasową " << QDir::toNativeSeparators(archive) << ": " << files.size() << " plików, "
        << FileSizeText(QFileInfo(archive).size()) << '\n';
    return 0;
}

int restoreCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() < 2) {
        err << "Użycie: welorat-cli restore PLIK.qor NAZWA_PLIKU...\n";
        return 2;
    }
    const CabinetReader archive(args.at(0));
    const QList<RestoreItem> all = RestoreItemsOf(archive);
    QList<RestoreItem> chosen;
    for (const QString &name : args.mid(1)) {
        const int index = archive.indexOf(name);
        if (index < 0)
            throw QorError(QStringLiteral("Nie znalazłem pliku w archiwum: ") + name);
        if (all.at(index).target.isEmpty())
            throw QorError(QStringLiteral("Plik ") + name
                           + QStringLiteral(" nie należy do żadnej bazy programu, więc nie wiem, gdzie go odtworzyć."));
        chosen << all.at(index);
    }
    int restored = 0;
    for (const RestoreItem &item : chosen) {
        if (!RestoreArchiveItem(archive, item, item.name + QStringLiteral("\r\n   jako    \r\n") + item.target))
            continue;
        out << "Odtworzyłem " << item.name << " jako " << QDir::toNativeSeparators(item.target) << '\n';
        ++restored;
    }
    return restored == chosen.size() ? 0 : 1;
}
