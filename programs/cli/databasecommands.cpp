// welorat-cli export-db: the database browser's text and HTML export of one database.
#include "databasecommands.h"

#include "base/qorerror.h"
#include "cli.h"
#include "journal/journal.h"
#include "payments/databasebrowser.h"
#include "reference/banks.h"
#include "reference/postalcodes.h"
#include "reference/taxoffices.h"
#include "storage/databases.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QFileInfo>

namespace {

constexpr const char *kUsage = "Użycie: welorat-cli export-db NAZWA --format text|html [--output PLIK]\n";

QString tabNames()
{
    QStringList names;
    for (const ZakladkaBazy &z : ZakladkiBazDanych())
        names << z.klucz;
    return names.join(QStringLiteral(", "));
}

} // namespace

int exportDbCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    const QString format = TakeOption(args, QStringLiteral("--format"), QStringLiteral("text"));
    const QString output = TakeOption(args, QStringLiteral("--output"));
    if (args.size() != 1 || (format != QLatin1String("text") && format != QLatin1String("html"))) {
        err << kUsage;
        return 2;
    }
    const ZakladkaBazy *z = ZakladkaDlaNazwy(args.at(0));
    if (!z)
        throw QorError(QStringLiteral("Nie znam bazy danych \"%1\".\nBazy: %2").arg(args.at(0), tabNames()));
    const FormatEksportu f = format == QLatin1String("html") ? FormatEksportu::Html : FormatEksportu::Tekst;

    RegisterStorageTypes();
    RegisterJournalTypes();
    RegisterBankTypes();
    RegisterTaxOfficeTypes();
    RegisterPostalCodeTypes();
    // The file the desktop program would open, found without searching or asking.
    const QString path = RememberedDatabasePath(z->baza);
    if (!QFileInfo(path).isFile())
        throw QorError(QStringLiteral("Nie ma pliku bazy \"%1\".\n%2").arg(z->tytul, path));
    tQorGenericLIst list;
    if (!list.LoadFromFile(path)) {
        const QString error = LastStorageError();
        throw QorError(QStringLiteral("Nie mogę odczytać bazy \"%1\".\n%2").arg(z->tytul, path)
                       + (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
    }

    if (output.isEmpty()) {
        out << EksportBazy(list, *z, f).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        out.flush();
        return 0;
    }
    // Nothing is replaced from the command line.
    if (QFileInfo::exists(output))
        throw QorError(QStringLiteral("Plik już istnieje, nie zastępuję go.\n") + output);
    const bool written = f == FormatEksportu::Html ? list.ExportHtml(output, z->tytul) : list.ExportText(output, QLatin1Char('\t'));
    return written ? 0 : 1;
}
