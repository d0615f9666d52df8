// welorat-cli dump FILE / copy IN OUT: a data file read as a list.
#include "base/qorerror.h"
#include "cli.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "storagecommands.h"

#include <QFileInfo>

#include <memory>

namespace {

// "--lista tQorList|tQorSortedList|tQorGenericLIst" (default tQorGenericLIst) and "--szeroki"
// for the wide header.
std::unique_ptr<tQorList> listFromOptions(QStringList &args)
{
    RegisterStorageTypes();
    const QString kind = TakeOption(args, QStringLiteral("--lista"), QStringLiteral("tQorGenericLIst"));
    std::unique_ptr<tQorList> list;
    if (kind == QLatin1String("tQorList"))
        list = std::make_unique<tQorList>();
    else if (kind == QLatin1String("tQorSortedList"))
        list = std::make_unique<tQorSortedList>();
    else if (kind == QLatin1String("tQorGenericLIst"))
        list = std::make_unique<tQorGenericLIst>();
    else
        throw QorError(QStringLiteral("Nieznany rodzaj listy: ") + kind
                       + QStringLiteral("\nDozwolone: tQorList, tQorSortedList, tQorGenericLIst"));
    list->WideHeader = TakeFlag(args, QStringLiteral("--szeroki"));
    return list;
}

// Reads the file; the load procedure shows its own message on a damaged file (through the
// message sink, on standard error); a file that is missing or cannot be opened raises here.
void load(tQorList &list, const QString &file)
{
    if (!QFileInfo::exists(file))
        throw QorError(QStringLiteral("Nie mogę odczytać pliku: plik nie istnieje.\n") + file);
    if (!list.LoadFromFile(file)) {
        const QString error = LastStorageError();
        throw QorError(QStringLiteral("Nie mogę odczytać pliku.\n") + file
                       + (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
    }
}

} // namespace

int dumpCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    auto list = listFromOptions(args);
    if (args.size() != 1) {
        err << "Użycie: welorat-cli dump [--lista RODZAJ] [--szeroki] PLIK\n";
        return 2;
    }
    load(*list, args.at(0));
    for (const QString &line : list->ExportLines(QLatin1Char('\t')))
        out << line << '\n';
    out.flush();
    return 0;
}

int copyCommand(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    QStringList args = arguments;
    auto list = listFromOptions(args);
    if (args.size() != 2) {
        err << "Użycie: welorat-cli copy [--lista RODZAJ] [--szeroki] WEJŚCIE WYJŚCIE\n";
        return 2;
    }
    load(*list, args.at(0));
    // OUT is overwritten on purpose: no baseline of it is known (the shrink check stays).
    list->FileDate = QorDateTime();
    list->FileSize = 0;
    if (!list->SaveToFile(args.at(1), true))
        return 1; // the save procedure has shown its message
    return 0;
}

