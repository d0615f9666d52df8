#include "slipcommands.h"

#include "base/qorerror.h"
#include "cli.h"
#include "printing/dprinter.h"
#include "printing/slipdispatch.h"
#include "printing/taxslips.h"
#include "printing/zusslips.h"
#include "rules/amounts.h"
#include "rules/inputcheck.h"
#include "rules/taxforms.h"
#include "slipblockoptions.h"
#include "zusoptions.h"

#include <QDate>
#include <QFileInfo>

int printSlipCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    const QString kindText = TakeOption(args, QStringLiteral("--kind"));
    const QString pdf = TakeOption(args, QStringLiteral("--pdf"));
    ZlecenieZaplaty z;
    // The texts of the order, each with the name the refusal of a bad value gives it.
    struct TextOption { const char *option; QString *field; bool lines; };
    const TextOption texts[] = {
        {"--payer-name", &z.platnik.Nazwa, false}, {"--payer-address", &z.platnik.Adres, false},
        {"--payer-postcode", &z.platnik.Kod, false}, {"--payer-city", &z.platnik.Miasto, false},
        {"--payer-account", &z.platnik.Konto, false}, {"--payer-bank", &z.platnik.Bank, false},
        {"--payer-person", &z.platnik.ImieNazwisko, false}, {"--recipient-name", &z.odbiorca.Nazwa, false},
        {"--recipient-address", &z.odbiorca.Adres, false}, {"--recipient-postcode", &z.odbiorca.Kod, false},
        {"--recipient-city", &z.odbiorca.Miasto, false}, {"--recipient-account", &z.odbiorca.Konto, false},
        {"--recipient-bank", &z.odbiorca.Bank, false}, {"--recipient-nip", &z.odbiorca.NIP, false},
        {"--extra", &z.dodatkowyTekst, true}, {"--title", &z.tytul, false},
    };
    for (const TextOption &t : texts)
        *t.field = TakeOption(args, QString::fromLatin1(t.option));
    const QString amount = TakeOption(args, QStringLiteral("--amount"), QStringLiteral("0"));
    const QString date = TakeOption(args, QStringLiteral("--date"));
    const bool cash = TakeFlag(args, QStringLiteral("--cash"));
    z.drukujKwote = !TakeFlag(args, QStringLiteral("--no-amount"));
    z.drukujDate = !TakeFlag(args, QStringLiteral("--no-date"));
    if (!TakeSlipBlockOptions(args, z, err))
        return 2;
    // The tax slip's fields (kinds 36, 37, 40).
    const QString idKind = TakeOption(args, QStringLiteral("--id-kind"), QStringLiteral("N")).toUpper();
    const QString id = TakeOption(args, QStringLiteral("--id"));
    const QString form = TakeOption(args, QStringLiteral("--form"));
    const QString period = TakeOption(args, QStringLiteral("--period"));
    const QString obligation = TakeOption(args, QStringLiteral("--obligation"));
    DaneZus zus; // the ZUS kinds 3, 9, 13, 25, with the payer's NIP
    z.platnik.NIP = TakeOption(args, QStringLiteral("--payer-nip"));
    // A text with control characters (or bytes that were no text) never reaches the slip.
    const QList<std::pair<const char *, const QString *>> taxTexts = {
        {"--id", &id}, {"--form", &form}, {"--period", &period}, {"--obligation", &obligation},
        {"--payer-nip", &z.platnik.NIP}};
    for (const TextOption &t : texts)
        RefuseBadText(QString::fromLatin1(t.option), *t.field, t.lines);
    for (const auto &[option, value] : taxTexts)
        RefuseBadText(QString::fromLatin1(option), *value, false);
    if (!TakeZusOptions(args, &zus, err))
        return 2;
    if (!args.isEmpty()) {
        err << "Nieznany argument: " << args.first() << '\n';
        return 2;
    }
    bool ok = false;
    z.rodzaj = kindText.toInt(&ok);
    if (!ok || pdf.isEmpty()) {
        err << "Podaj rodzaj druku (--kind N) i plik wynikowy (--pdf PLIK.pdf).\n";
        return 2;
    }
    if (idKind.size() != 1 || !RodzajIdentyfikatoraDlaLitery(idKind.at(0))) {
        err << idKind << " nie jest rodzajem identyfikatora (N, R, P, 1, 2, 3).\n";
        return 2;
    }
    if (!OdczytajKwote(amount)) {
        err << amount << " nie jest kwotą.\n";
        return 2;
    }
    // An amount is printed as given or not at all: more than two decimals are not rounded.
    const std::optional<Kwota> kwota = KwotaDoGrosza(amount);
    if (!kwota)
        throw QorError(QStringLiteral("--amount: kwota %1 ma więcej niż dwa miejsca po przecinku.").arg(amount));
    z.kwota = *kwota;
    if (date.isEmpty()) {
        z.data = QorDateTime::today();
    } else {
        const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid()) {
            err << date << " nie jest datą (RRRR-MM-DD).\n";
            return 2;
        }
        z.data = QorDateTime::fromDate(d);
    }
    dpCashPayment = cash;
    PdfFileFrontend frontend(QFileInfo(pdf).absoluteFilePath());
    dpKeepChoice = false;
    const bool tax = z.rodzaj == 36 || z.rodzaj == 37 || z.rodzaj == 40;
    DanePodatkowe podatek;
    podatek.Symbol = form;
    podatek.Okres = period;
    podatek.Zobowiazanie = obligation;
    podatek.RodzajIdentyfikatora = idKind.at(0);
    podatek.Identyfikator = id;
    if (!(tax ? DrukujPodatek(PlatnoscPodatkuZeZlecenia(z, podatek))
              : RodzajZus(z.rodzaj) ? DrukujZus(z.rodzaj, z.platnik, zus, z.drukujDate, z.data)
                                    : DrukujPrzelew(z))) {
        err << "Nie wydrukowano druku rodzaju " << z.rodzaj << ".\n";
        return 1;
    }
    out << "Zapisano " << QFileInfo(pdf).absoluteFilePath() << '\n';
    return 0;
}
