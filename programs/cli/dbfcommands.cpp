// welorat-cli import-dbf: parties from a dBase table into the users or the contractors.
#include "dbfcommands.h"

#include "base/qorerror.h"
#include "cli.h"
#include "parties/dbfimport.h"
#include "platform/dbftable.h"
#include "referencelists.h"
#include "storage/databases.h"
#include "storage/qorlist.h"

#include <QFileInfo>

namespace {

constexpr const char *kUsage = "Użycie: welorat-cli import-dbf PLIK --into users|contractors [--map POLE=KOLUMNA ...] "
                               "[--cp852|--mazovia] [--proper-case]\n";

// Sets the columns named by the --map options (FIELD=COLUMN, "FIELD=" or "FIELD=-" for
// none) over the guesses. Unknown names stop with the names there are.
void applyMaps(const QStringList &maps, const QStringList &columns, QList<int> &chosen)
{
    const QList<DbfImportField> &fields = DbfImportFields();
    for (const QString &map : maps) {
        const QString field = map.section(QLatin1Char('='), 0, 0).trimmed();
        const QString column = map.section(QLatin1Char('='), 1).trimmed();
        qsizetype f = 0;
        while (f < fields.size() && fields.at(f).key.compare(field, Qt::CaseInsensitive) != 0)
            ++f;
        if (!map.contains(QLatin1Char('=')) || f == fields.size()) {
            QStringList keys;
            for (const DbfImportField &d : fields)
                keys << d.key;
            throw QorError(QStringLiteral("Nieznane pole „%1”. Pola: %2.").arg(field, keys.join(QStringLiteral(", "))));
        }
        if (column.isEmpty() || column == QLatin1String("-")) {
            chosen[f] = -1;
            continue;
        }
        qsizetype c = 0;
        while (c < columns.size() && columns.at(c).compare(column, Qt::CaseInsensitive) != 0)
            ++c;
        if (c == columns.size())
            throw QorError(QStringLiteral("Tabela nie ma kolumny „%1”. Kolumny: %2.").arg(column, columns.join(QStringLiteral(", "))));
        chosen[f] = int(c);
    }
}

} // namespace

int importDbfCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    const QString into = TakeOption(args, QStringLiteral("--into"));
    QStringList maps;
    for (QString map = TakeOption(args, QStringLiteral("--map")); !map.isNull(); map = TakeOption(args, QStringLiteral("--map")))
        maps << map;
    DbfImportOptions options;
    options.cp852 = TakeFlag(args, QStringLiteral("--cp852"));
    options.mazovia = TakeFlag(args, QStringLiteral("--mazovia"));
    options.properCase = TakeFlag(args, QStringLiteral("--proper-case"));
    const bool users = into == QLatin1String("users");
    if (args.size() != 1 || args.at(0).startsWith(QLatin1String("--")) || (!users && into != QLatin1String("contractors"))
        || (options.cp852 && options.mazovia)) {
        err << kUsage;
        return 2;
    }

    // The table is read and checked before the target is touched.
    const DbfTable table(args.at(0));
    const QStringList columns = table.columnNames();
    options.columns = GuessDbfColumns(columns);
    applyMaps(maps, columns, options.columns);
    if (std::all_of(options.columns.begin(), options.columns.end(), [](int c) { return c < 0; }))
        throw QorError(QStringLiteral("Wybierz przynajmniej jedno pole do importu!"));
    for (qsizetype f = 0; f < options.columns.size(); ++f)
        if (options.columns.at(f) >= 0)
            out << DbfImportFields().at(f).key << " = " << columns.at(options.columns.at(f)) << '\n';

    ReferenceLists lists(ReferenceLists::BanksOnly); // the bank of an account
    const QList<QStringList> rows = ReadDbfImportRows(table, options);
    if (rows.isEmpty())
        throw QorError(QStringLiteral("Ale niestety nie ma w tej bazie żadnych danych...\n") + table.fileName());

    const int id = users ? db::Uzytkownicy : db::Kontrahenci;
    const QString path = RememberedDatabasePath(id);
    tQorGenericLIst list;
    if (QFileInfo::exists(path) && !list.LoadFromFile(path))
        throw QorError(QStringLiteral("Nie mogę odczytać pliku, nic nie zaimportowałem.\n") + path + QStringLiteral("\n")
                       + LastStorageError());
    const int count = ImportDbfRows(&list, rows);
    if (!list.SaveToFile(path))
        throw QorError(QStringLiteral("Nie udało się zapisać pliku, nic nie zaimportowałem.\n") + path + QStringLiteral("\n")
                       + LastStorageError());
    out << "Ilość zaimportowanych danych: " << count << '\n' << path << '\n';
    return 0;
}
