#include "paymentcodecommands.h"

#include "cli.h"
#include "printing/qrsymbol.h"
#include "rules/amounts.h"
#include "rules/paymentqr.h"
#include "rules/zusaccount.h"

int zusAccountCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    const QString range = TakeOption(args, QStringLiteral("--range"));
    if (args.size() != 1 || range.isEmpty()) {
        err << "Użycie: welorat-cli zus-account NIP --range NNN\n";
        return 2;
    }
    out << RachunekSkladkowy(args.first(), range, true) << '\n';
    return 0;
}

int qrCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    PlatnoscQr p;
    p.konto = TakeOption(args, QStringLiteral("--account"));
    p.nip = TakeOption(args, QStringLiteral("--nip"));
    const QString amount = TakeOption(args, QStringLiteral("--amount"));
    p.nazwa = TakeOption(args, QStringLiteral("--name"));
    p.tytul = TakeOption(args, QStringLiteral("--title"));
    const QString png = TakeOption(args, QStringLiteral("--png"));
    if (!args.isEmpty() || p.konto.isEmpty()) {
        err << "Użycie: welorat-cli qr --account NRB [--nip NIP] [--amount KWOTA] [--name NAZWA] [--title TYTUŁ] "
               "[--png PLIK.png]\n";
        return 2;
    }
    if (!amount.isEmpty())
        p.kwota = KwotaZTekstuLubBlad(amount);
    const KodQr kod = TekstKoduQr(p);
    for (const QString &uwaga : kod.uwagi)
        err << uwaga << '\n';
    out << kod.tekst << '\n';
    if (!png.isEmpty() && !SymbolQr(kod.tekst).image(8).save(png, "PNG")) {
        err << "Nie udało się zapisać obrazu kodu: " << png << '\n';
        return 1;
    }
    return 0;
}
