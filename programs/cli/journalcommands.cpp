// welorat-cli journal: a print journal file listed or turned into bank export lines.
#include "journalcommands.h"

#include "base/qorerror.h"
#include "cli.h"
#include "journal/journal.h"
#include "journal/journalexport.h"
#include "journal/journalview.h"
#include "rules/textutil.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QFileInfo>

namespace {

constexpr const char *kUsage = "Użycie: welorat-cli journal PLIK [--elixir N | --videotel N --key KLUCZ]\n";

// The record number N of the list (1-based), or an error naming the valid range.
const TDziennikItem &recordAt(tQorList &list, const QString &number)
{
    bool ok = false;
    const int n = number.toInt(&ok);
    if (!ok || n < 1 || n > list.Count())
        throw QorError(QStringLiteral("Nie ma wpisu numer %1 (liczba wpisów w dzienniku: %2).").arg(number).arg(list.Count()));
    const auto *record = dynamic_cast<const TDziennikItem *>(list.AtObject(n - 1));
    if (!record)
        throw QorError(QStringLiteral("Wpis numer %1 nie jest wpisem dziennika.").arg(n));
    return *record;
}

} // namespace

void LoadRecordFile(const QString &file, tQorList &list)
{
    RegisterStorageTypes();
    RegisterJournalTypes();
    if (!QFileInfo::exists(file))
        throw QorError(QStringLiteral("Nie mogę odczytać pliku: plik nie istnieje.\n") + file);
    if (!list.LoadFromFile(file)) {
        const QString error = LastStorageError();
        throw QorError(QStringLiteral("Nie mogę odczytać pliku.\n") + file
                       + (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
    }
}

int journalCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    const QString elixir = TakeOption(args, QStringLiteral("--elixir"));
    const QString videotel = TakeOption(args, QStringLiteral("--videotel"));
    const QString key = TakeOption(args, QStringLiteral("--key"));
    if (args.size() != 1 || (!elixir.isEmpty() && !videotel.isEmpty()) || (!videotel.isEmpty() && key.isEmpty())
        || (videotel.isEmpty() && !key.isEmpty())) {
        err << kUsage;
        return 2;
    }

    tQorGenericLIst list;
    LoadRecordFile(args.at(0), list);

    if (!elixir.isEmpty()) {
        out << LiniaElixir(recordAt(list, elixir)) << '\n';
        return 0;
    }
    if (!videotel.isEmpty()) {
        out << LiniaVideoTel(recordAt(list, videotel), key) << '\n';
        return 0;
    }
    int lp = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const auto *record = dynamic_cast<const TDziennikItem *>(list.AtObject(i));
        if (!record)
            continue;
        QStringList cells = WierszDziennika(*record, ++lp, false);
        for (QString &cell : cells)
            cell = TekstBezZnacznikow(cell).trimmed();
        out << cells.join(QLatin1Char('\t')) << '\n';
    }
    return 0;
}
