#include "slipcommands.h"

#include "base/qorerror.h"
#include "cli.h"
#include "printing/dprinter.h"
#include "printing/slipdispatch.h"
#include "printing/taxslips.h"
#include "printing/zusslips.h"
#include "rules/amounts.h"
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
    z.platnik.Nazwa = TakeOption(args, QStringLiteral("--payer-name"));
    z.platnik.Adres = TakeOption(args, QStringLiteral("--payer-address"));
    z.platnik.Kod = TakeOption(args, QStringLiteral("--payer-postcode"));
    z.platnik.Miasto = TakeOption(args, QStringLiteral("--payer-city"));
    z.platnik.Konto = TakeOption(args, QStringLiteral("--payer-account"));
    z.platnik.Bank = TakeOption(args, QStringLiteral("--payer-bank"));
    z.platnik.ImieNazwisko = TakeOption(args, QStringLiteral("--payer-person"));
    z.odbiorca.Nazwa = TakeOption(args, QStringLiteral("--recipient-name"));
    z.odbiorca.Adres = TakeOption(args, QStringLiteral("--recipient-address"));
    z.odbiorca.Kod = TakeOption(args, QStringLiteral("--recipient-postcode"));
    z.odbiorca.Miasto = TakeOption(args, QStringLiteral("--recipient-city"));
    z.odbiorca.Konto = TakeOption(args, QStringLiteral("--recipient-account"));
    z.odbiorca.Bank = TakeOption(args, QStringLiteral("--recipient-bank"));
    z.odbiorca.NIP = TakeOption(args, QStringLiteral("--recipient-nip"));
    z.dodatkowyTekst = TakeOption(args, QStringLiteral("--extra"));
    const QString amount = TakeOption(args, QStringLiteral("--amount"), QStringLiteral("0"));
    z.tytul = TakeOption(args, QStringLiteral("--title"));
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
    const std::optional<Kwota> kwota = OdczytajKwote(amount);
    if (!kwota) {
        err << amount << " nie jest kwotą.\n";
        return 2;
    }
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
