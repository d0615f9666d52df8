#include "envelopecommands.h"

#include "cli.h"
#include "documents/envelopes.h"
#include "documents/templates.h"
#include "parties/partyrecord.h"
#include "printing/dprinter.h"
#include "rules/amounts.h"

#include <QFileInfo>

#include <optional>

namespace {

TDane takeParty(QStringList &args, const QString &prefix)
{
    TDane d;
    d.ImieNazwisko = TakeOption(args, prefix + QStringLiteral("person"));
    d.Firma = TakeOption(args, prefix + QStringLiteral("company"));
    d.Adres = TakeOption(args, prefix + QStringLiteral("address"));
    d.Kod = TakeOption(args, prefix + QStringLiteral("postcode"));
    d.Miasto = TakeOption(args, prefix + QStringLiteral("city"));
    d.Nazwa = d.Firma.isEmpty() ? d.ImieNazwisko : d.Firma;
    return d;
}

// "left", "right" or a window by its side and height ("left-top" … "right-bottom").
int windowCode(const QString &text)
{
    static const char *const names[] = {"left-top", "left-middle", "left-bottom",
                                        "right-top", "right-middle", "right-bottom"};
    for (int i = 0; i < 6; ++i)
        if (text == QLatin1String(names[i]))
            return i;
    if (text == QLatin1String("left"))
        return LeweDolne;
    if (text == QLatin1String("right"))
        return PraweDolne;
    return -1;
}

} // namespace

int envelopeCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    const QString kind = TakeOption(args, QStringLiteral("--kind"), QStringLiteral("envelope"));
    const QString formatText = TakeOption(args, QStringLiteral("--format"), QStringLiteral("DL"));
    const QString windowText = TakeOption(args, QStringLiteral("--window"), QStringLiteral("right"));
    const QString pdf = TakeOption(args, QStringLiteral("--pdf"));
    const QString title = TakeOption(args, QStringLiteral("--to-title"));
    const TDane to = takeParty(args, QStringLiteral("--to-"));
    const TDane from = takeParty(args, QStringLiteral("--from-"));
    const QString note = TakeOption(args, QStringLiteral("--note"));
    const QString noteLeft = TakeOption(args, QStringLiteral("--note-left"));
    const QString body = TakeOption(args, QStringLiteral("--body"));
    const QString description = TakeOption(args, QStringLiteral("--description"));
    const QString value = TakeOption(args, QStringLiteral("--value"), QStringLiteral("0"));
    const QString cod = TakeOption(args, QStringLiteral("--cod"), QStringLiteral("0"));
    const bool noFrame = TakeFlag(args, QStringLiteral("--no-frame"));
    const bool portrait = TakeFlag(args, QStringLiteral("--portrait"));
    if (!args.isEmpty()) {
        err << "Nieznany argument: " << args.first() << '\n';
        return 2;
    }
    FormatKoperty format;
    if (!FormatZNazwy(formatText, &format)) {
        err << formatText << " nie jest formatem koperty (DL, C5, B5, C4, B4).\n";
        return 2;
    }
    const int window = windowCode(windowText);
    if (window < 0) {
        err << windowText << " nie jest okienkiem (left, right, left-top … right-bottom).\n";
        return 2;
    }
    if (pdf.isEmpty()) {
        err << "Podaj plik wynikowy (--pdf PLIK.pdf).\n";
        return 2;
    }
    const std::optional<Kwota> declared = OdczytajKwote(value);
    const std::optional<Kwota> cashOnDelivery = OdczytajKwote(cod);
    if (!declared || !cashOnDelivery) {
        err << (declared ? cod : value) << " nie jest kwotą.\n";
        return 2;
    }
    const QString addressee = TekstAdresata(title, to.ImieNazwisko, to.Firma, to.Adres, to.Kod, to.Miasto);
    PdfFileFrontend frontend(QFileInfo(pdf).absoluteFilePath());
    dpKeepChoice = false;
    bool printed = false;
    if (kind == QLatin1String("envelope")) {
        Koperta k;
        k.adresat = addressee;
        k.nadawca = IsEmptyParty(from) ? QString() : BlokAdresowy(from);
        k.notaPrawa = note;
        k.notaLewa = noteLeft;
        dpPapier.rozmiar = QPageSize(OpisFormatu(format).papier);
        dpOrientacja = portrait ? DpOrientacja::Pionowa : DpOrientacja::Pozioma;
        printed = DrukujKoperte(k);
    } else if (kind == QLatin1String("page")) {
        StronaAdresowa s;
        s.wysokosc = OpisFormatu(format).wysokosc;
        s.okienko = OkienkoDlaFormatu(format, window);
        s.tekstAdresata = addressee;
        s.ramka = !noFrame;
        s.dopisek = note;
        s.tresc = WypelnijSzablon(body, &from, &to);
        printed = DrukujStroneAdresowa(s);
    } else if (kind == QLatin1String("label")) {
        Nalepka n;
        n.opis = description;
        n.adresat = to;
        n.tytul = title;
        n.wartosc = *declared;
        n.pobranie = *cashOnDelivery;
        printed = DrukujNalepke(n);
    } else {
        err << kind << " nie jest rodzajem wydruku (envelope, page, label).\n";
        return 2;
    }
    if (!printed) {
        err << "Nie wydrukowano.\n";
        return 1;
    }
    out << "Zapisano " << QFileInfo(pdf).absoluteFilePath() << '\n';
    return 0;
}
