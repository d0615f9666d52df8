#include "printing/teqr.h"

#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/reportwp.h"
#include "printing/slips.h"
#include "rules/textutil.h"

bool TeQrPNBialeTlo = false;

namespace {

const QString kTytul = QStringLiteral("Nowy druk przelewu");

// ---- the four-part slip ------------------------------------------------------------------

void zbudujTeQr(Report &r)
{
    r.title = kTytul;
    r.marginsMm = QMarginsF(10, 30, 20, 15);
    r.band.size = QSizeF(160.1, 105.0);
    UkladWP u;
    u.rog = QStringLiteral("06");
    u.memo = QStringLiteral("pieczęć, data i podpis(y) zleceniodawcy");
    DodajRamkeWP(r, u);
    DodajPola(r.band, {
        {"przNazwaOdbiorcy", 15.6, 3.7, 134.9, 6.1, 27, "", "BP SK KL LD LG WL", true},
        {"przNazwaOdbiorcy2", 15.5, 12.2, 135.0, 6.1, 27, "", "BP SK KL LD LG WL", true},
        {"przOdbiorcaLk", 15.6, 20.9, 10.1, 6.1, 2, "LJ", "BP SK KL LD LG WL", false},
        {"przOdbiorcaBank", 25.7, 20.9, 40.0, 6.1, 8, "L______J", "BP SK KL LD LG WL", false},
        {"przOdbiorcaKonto", 65.6, 20.9, 84.9, 6.1, 17, "L", "BP SK KL LD LG WL", true},
        {"przWaluta", 70.9, 28.8, 15.1, 6.1, 3, "", "BP SK KL LD LG", false},
        {"przKwota", 90.2, 28.8, 60.3, 6.1, 12, "", "BP SK KL LD LG WL", false},
        {"przSlownie", 15.5, 36.8, 135.0, 6.1, 27, "LJL______JL", "BP SK KL LD LG WL", true},
        {"przKontoLK", 15.6, 36.8, 10.1, 6.1, 2, "LJ", "BP SK KL LD LG WL", false},
        {"przKontoBank", 25.7, 36.8, 40.0, 6.1, 8, "L______J", "BP SK KL LD LG WL", false},
        {"przKontoKonto", 65.6, 36.8, 84.9, 6.1, 17, "L", "BP SK KL LD LG WL", true},
        {"przNazwaZleceniodawcy", 15.5, 45.2, 135.0, 6.1, 27, "", "BP SK KL LD LG WL", true},
        {"przNazwaZleceniodawcy2", 15.5, 54.0, 135.0, 6.1, 27, "", "BP SK KL LD LG WL", true},
        {"przTytulem1", 15.5, 62.7, 135.0, 6.1, 27, "", "BP SK KL LD LG WL", true},
        {"przTytulem2", 15.5, 71.7, 135.0, 6.1, 27, "", "BP SK KL LD LG WL", true},
    });
    UstawWalute(r.band);
    DodajOpisy(r.band, {
        {"Nazwa odbiorcy", 15.9, 1.3, 7},
        {"Nazwa odbiorcy cd.", 15.9, 9.5, 7},
        {"L.k.", 15.6, 18.3, 7},
        {"Nr rachunku odbiorcy:", 24.1, 18.3, 7},
        {"Waluta:", 71.2, 26.2, 7},
        {"Kwota", 90.8, 26.2, 7},
        {"Nr rachunku zleceniodawcy (przelew) / kwota słownie (wpłata)", 15.6, 34.1, 7},
        {"Nazwa zleceniodawcy", 15.9, 42.6, 7},
        {"Nazwa zleceniodawcy cd.", 15.9, 51.3, 7},
        {"Tytułem:", 15.6, 59.5, 7},
        {"Tytułem cd:", 15.9, 68.5, 7},
    });
    DodajZnaczniki(r.band, {{13.8, 1.3, 9.3, false}, {142.6, 1.3, 10.8, false}, {13.8, 79.6, 9.3, false},
                            {13.5, 1.9, 9.5, true},  {153.2, 1.9, 9.5, true},   {13.5, 70.6, 9.5, true}});
}

// ---- the slip with short confirmations -----------------------------------------------------

void zbudujTeQrPN(Report &r)
{
    using K = ReportShape::Kind;
    r.title = kTytul;
    // The band is as wide as the sheet: it starts at the sheet's left edge.
    r.marginsMm = QMarginsF(0, 15, 0, 0);
    r.band.size = QSizeF(210.1, 105.0);
    ReportBand &b = r.band;
    for (const QRectF &box : {QRectF(6.6, 3.7, 51.1, 75.1), QRectF(67.5, 2.9, 134.9, 84.4)}) {
        ReportShape *tlo = DodajKsztalt(b, QStringLiteral("tlo"), K::Rectangle, box.x(), box.y(), box.width(),
                                        box.height());
        tlo->filled = true;
        tlo->brush = QColor(255, 225, 225);
    }
    DodajKsztalt(b, QString(), K::HorizontalLine, 0, 104.2, 215.9, 0)->penStyle = Qt::DotLine;
    DodajKsztalt(b, QString(), K::VerticalLine, 60.0, 0, 0, b.size.height())->penStyle = Qt::DotLine;
    DodajKsztalt(b, QString(), K::HorizontalLine, 60.1, 1.6, 149.8, 0);
    DodajKsztalt(b, QString(), K::HorizontalLine, 60.1, 78.0, 147.9, 0);
    DodajKsztalt(b, QString(), K::Rectangle, 67.5, 79.6, 66.9, 23.8)->filled = true;
    DodajKsztalt(b, QString(), K::Rectangle, 160.3, 79.4, 23.0, 22.0)->filled = true;
    DodajKsztalt(b, QString(), K::Circle, 163.0, 82.0, 17.2, 16.9)->penStyle = Qt::DotLine;
    DodajKsztalt(b, QString(), K::Circle, 7.4, 83.1, 16.9, 16.9)->penStyle = Qt::DotLine;
    DodajKsztalt(b, QString(), K::Rectangle, 192.9, 78.6, 9.0, 5.8)->filled = true;
    ReportLabel *rog = b.add<ReportLabel>(QString(), 192.9, 78.6, 9.0, 5.8);
    rog->text = QStringLiteral("06");
    rog->font = KrojVerdana(10);
    rog->autoSize = false;
    rog->alignment = Qt::AlignCenter;

    DodajPola(b, {
        {"prz2KontoOdbiorcy1", 6.6, 3.4, 51.1, 7.7, 8, "L______J", "BP LD LG", true},
        {"prz2KontoOdbiorcy2", 6.6, 10.8, 51.1, 7.7, 8, "L______J", "BP LD LG", true},
        {"prz2Kwota", 6.6, 36.2, 51.1, 6.6, 8, "L______J", "BP LD LG", true},
        {"przNazwaOdbiorcy", 67.5, 4.5, 134.9, 5.6, 27, "", "BP SK KL LD LG", true},
        {"przNazwaOdbiorcy2", 67.5, 11.9, 134.9, 5.6, 27, "", "BP SK KL LD LG", true},
        {"przKontoOdbiorcyLk", 67.5, 20.4, 10.1, 5.6, 2, "LJ", "BP SK KL LD LG", false},
        {"przKontoOdbiorcy1", 77.5, 20.4, 40.0, 5.6, 8, "L______J", "BP SK KL LD LG", false},
        {"przKontoOdbiorcy2", 117.5, 20.4, 84.9, 5.6, 17, "L", "BP SK KL LD LG", true},
        {"przTypWplaty", 107.2, 28.8, 10.3, 5.5, 2, "JL", "BP LD LG", false},
        {"przWaluta", 122.5, 28.8, 15.1, 5.5, 3, "", "BP SK KL LD LG", false},
        {"przKwota", 142.1, 28.8, 60.3, 5.6, 12, "", "BP SK KL LD LG", true},
        {"przSlownie", 67.5, 36.8, 134.9, 6.1, 27, "LJL______JL", "BP SK KL LD LG WL", true},
        {"przKontoLK", 67.5, 36.8, 10.1, 6.1, 2, "LJ", "BP SK KL LD LG WL", false},
        {"przKontoBank", 77.5, 36.8, 40.0, 6.1, 8, "L______J", "BP SK KL LD LG WL", false},
        {"przKontoKonto", 117.5, 36.8, 84.9, 6.1, 17, "L", "BP SK KL LD LG WL", true},
        {"przNazwaZleceniodawcy", 67.5, 46.8, 134.9, 5.6, 27, "", "BP SK KL LD LG", true},
        {"przNazwaZleceniodawcy2", 67.5, 55.3, 134.9, 5.6, 27, "", "BP SK KL LD LG", true},
        {"przTytulem1", 67.5, 63.8, 134.9, 5.6, 27, "", "BP SK KL LD LG", true},
        {"przTytulem2", 67.5, 72.5, 134.9, 5.6, 27, "", "BP SK KL LD LG", true},
        {"qrOplata", 137.6, 91.3, 20.1, 6.1, 4, "LzgJ", "BP SK KL LD LG", false},
    });
    TqorQRPoleNaWplacie *typ = b.find<TqorQRPoleNaWplacie>(QStringLiteral("przTypWplaty"));
    typ->setTekst(QStringLiteral("WP"));
    typ->setFont(KrojVerdana(12));
    typ->tag = kTagOpisu;
    UstawWalute(b);

    // The short confirmation's texts, word-wrapped in black.
    struct Dane { const char *nazwa; double x, y, w, h, pt; };
    for (const Dane &d : {Dane{"prz2NazwaOdbiorcy", 7.9, 21.4, 48.9, 14.0, 8},
                          Dane{"prz2slownie", 7.9, 42.9, 48.9, 7.7, 8},
                          Dane{"prz2NazwaZleceniodawcy", 7.9, 53.4, 48.9, 13.0, 7},
                          Dane{"prz2tytulem", 7.9, 66.1, 48.9, 14.6, 7}}) {
        ReportLabel *l = b.add<ReportLabel>(QString::fromLatin1(d.nazwa), d.x, d.y, d.w, d.h);
        l->font = KrojVerdana(d.pt);
        l->autoSize = false;
        l->wordWrap = true;
        l->tag = kTagDanychPN;
    }
    DodajOpisy(b, {
        {"nr rachunku odbiorcy:", 19.6, 2.6, 6}, {"nr rachunku odbiorcy cd.", 18.0, 10.1, 6},
        {"odbiorca:", 7.9, 18.5, 6}, {"kwota:", 7.4, 34.9, 6}, {"zleceniodawca:", 7.4, 50.8, 6},
        {"tytułem:", 7.4, 63.5, 6}, {"Opłata:", 43.4, 99.5, 6}, {"-------------------------------", 36.0, 97.1, 6},
        {"Nazwa odbiorcy", 68.8, 1.6, 6}, {"Nazwa odbiorcy cd.", 68.8, 9.5, 6}, {"L.k.", 68.8, 18.5, 6},
        {"Nr rachunku odbiorcy:", 76.7, 18.5, 6}, {"Waluta:", 121.7, 25.9, 6}, {"Kwota", 141.8, 25.9, 6},
        {"Nr rachunku zleceniodawcy (przelew) / kwota słownie (wpłata)", 68.8, 34.4, 6},
        {"Nazwa zleceniodawcy", 68.8, 42.9, 6}, {"Nazwa zleceniodawcy cd.", 68.8, 52.4, 6},
        {"Tytułem:", 68.8, 59.8, 6}, {"Tytułem cd:", 68.8, 68.8, 6}, {"Opłata:", 137.6, 87.6, 6},
    });
    for (const auto &[name, x] : {std::pair{"nazwaKrotkiej", 6.3}, std::pair{"nazwaPelnej", 115.4}}) {
        ReportLabel *l = b.add<ReportLabel>(QString::fromLatin1(name), x, 0.0);
        l->font = KrojVerdana(7);
    }
    // Beside the short part, and the full part's name (set like the other WP forms').
    for (const auto &[name, x, y] :
         {std::tuple{"pionowaKrotkiej", 2.9, 12.7}, std::tuple{"nazwaCzesci", 202.9, 10.6}}) {
        ReportVerticalLabel *v = b.add<ReportVerticalLabel>(QString::fromLatin1(name), x, y);
        v->font = KrojArial(8);
    }
    ReportVerticalLabel *rodzaj = b.add<ReportVerticalLabel>(QString(), 61.9, 4.2);
    rodzaj->text = QStringLiteral("Polecenie przelewu / Wpłata gotówkowa");
    rodzaj->font = KrojArial(8);
    for (const auto &[name, x] : {std::pair{"xW", 107.2}, std::pair{"xP", 112.4}}) {
        ReportLabel *mark = b.add<ReportLabel>(QString::fromLatin1(name), x, 28.0);
        mark->text = QStringLiteral("\u00d7");
        mark->font = KrojVerdana(16);
        mark->tag = kTagWlasnyKolor;
        mark->visible = false;
    }
    ReportLabel *data = b.add<ReportLabel>(QStringLiteral("przData"), 69.1, 80.9);
    data->font = KrojVerdana(10);
    data->tag = kTagWlasnyKolor;
    ReportMemo *memo = b.add<ReportMemo>(QStringLiteral("memoElixir"), 67.5, 99.5, 66.9, 3.0);
    memo->lines = {QStringLiteral("pieczęć, data i podpis(y) zleceniodawcy")};
    memo->font = KrojVerdana(5);
    memo->alignment = Qt::AlignHCenter | Qt::AlignTop;
    memo->tag = kTagMemoLinii;
    memo->visible = false;
    ReportVerticalLabel *nadruk = b.add<ReportVerticalLabel>(QStringLiteral("nadruk"), 61.1, 78.8);
    nadruk->text = dpImprintText();
    nadruk->font = KrojArial(4);
    // Under the stamp box there is room for a line, not for text written upwards.
    ReportLabel *podStemplem = b.add<ReportLabel>(QStringLiteral("nadruk"), 188.4, 100.0);
    podStemplem->text = dpImprintText();
    podStemplem->font = KrojArial(4);
    DodajZnaczniki(b, {{65.6, 2.6, 7.9, false}, {197.4, 2.6, 7.9, false}, {65.6, 79.1, 7.9, false},
                       {65.4, 2.9, 7.9, true},  {205.1, 2.9, 7.9, true},  {65.4, 71.4, 7.9, true}});
}

// ---- filling -----------------------------------------------------------------------------

// A party's name and address line on the two rows: shared as the rows allow, or (the slip with
// short confirmations) the name always in the first row and the address in the second.
void nazwaIAdres(const ReportBand &b, const char *first, const char *second, const TDane &d, const QString &field,
                 bool osobneWiersze)
{
    bool cut = false;
    std::pair<QString, QString> rows;
    if (osobneWiersze) {
        const QString n = d.Nazwa.trimmed(), a = LiniaAdresu(d);
        cut = n.size() > 50 || a.size() > 50;
        rows = {n.left(50), a.left(50)};
    } else {
        rows = NazwaIAdresWDwochWierszach(d.Nazwa, LiniaAdresu(d), false, &cut);
    }
    if (cut)
        PowiedzObcieto(field, osobneWiersze ? 50 : 100);
    UstawPole(b, first, rows.first);
    UstawPole(b, second, rows.second);
}

void tytul(const ReportBand &b, const QString &text)
{
    if (text.trimmed().size() > 100)
        PowiedzObcieto(QStringLiteral("TYTUŁEM"));
    const auto [first, second] = DwieLinie(text.trimmed());
    UstawPole(b, "przTytulem1", first);
    UstawPole(b, "przTytulem2", second);
}

} // namespace

bool DrukujTeQr(const TDane &platnik, const TDane &odbiorca, const QString &kwota, const QString &tytulem,
                const QString &data, const QString &slownie)
{
    Report r;
    zbudujTeQr(r);
    const ReportBand &b = r.band;
    nazwaIAdres(b, "przNazwaOdbiorcy", "przNazwaOdbiorcy2", odbiorca, QStringLiteral("ODBIORCA"), false);
    KontaLubSlownieWP(b, odbiorca.Konto, platnik.Konto, slownie);
    nazwaIAdres(b, "przNazwaZleceniodawcy", "przNazwaZleceniodawcy2", platnik, QStringLiteral("ZLECENIODAWCA"), false);
    UstawPole(b, "przKwota", kwota);
    tytul(b, tytulem);
    return DrukujCzesciWP(r, data);
}

bool DrukujTeQrPN(const TDane &platnik, const TDane &odbiorca, const QString &kwota, const QString &tytulem,
                  const QString &data, const QString &slownie)
{
    Report r;
    zbudujTeQrPN(r);
    ReportBand &b = r.band;
    nazwaIAdres(b, "przNazwaOdbiorcy", "przNazwaOdbiorcy2", odbiorca, QStringLiteral("ODBIORCA"), true);
    KontoWPolach(b, "przKontoOdbiorcyLk", "przKontoOdbiorcy1", "przKontoOdbiorcy2", odbiorca.Konto);
    const KontoNaDruku kontoPlatnika = KontoDoDruku(platnik.Konto);
    const bool iban = kontoPlatnika.dzieli && (dpOptions().IBANciurkiem || dpOptions().IBANdzielonyCo4);
    PokazPola(b, {"przSlownie"}, dpCashPayment || iban);
    PokazPola(b, {"przKontoLK", "przKontoBank", "przKontoKonto"}, !dpCashPayment && !iban);
    if (dpCashPayment)
        UstawPole(b, "przSlownie", slownie);
    else if (iban)
        UstawPole(b, "przSlownie", kontoPlatnika.tekstem());
    else
        KontoWPolach(b, "przKontoLK", "przKontoBank", "przKontoKonto", platnik.Konto);
    nazwaIAdres(b, "przNazwaZleceniodawcy", "przNazwaZleceniodawcy2", platnik, QStringLiteral("ZLECENIODAWCA"), true);
    UstawPole(b, "przKwota", kwota);
    tytul(b, tytulem);

    // The short confirmations.
    const KontoNaDruku kontoOdbiorcy = KontoDoDruku(odbiorca.Konto);
    UstawPole(b, "prz2KontoOdbiorcy1",
              kontoOdbiorcy.dzieli ? (kontoOdbiorcy.kontrolne + u' ' + kontoOdbiorcy.bank).trimmed()
                                   : kontoOdbiorcy.jakWpisane);
    UstawPole(b, "prz2KontoOdbiorcy2", kontoOdbiorcy.dzieli ? kontoOdbiorcy.konto : QString());
    UstawPole(b, "prz2Kwota", kwota.isEmpty() ? QString() : QStringLiteral("PLN ") + kwota);
    const auto label = [&](const char *name, const QString &text) {
        b.find<ReportLabel>(QString::fromLatin1(name))->text = text;
    };
    label("prz2NazwaOdbiorcy", (odbiorca.Nazwa.trimmed() + u' ' + LiniaAdresu(odbiorca)).trimmed());
    label("prz2slownie", dpCashPayment ? slownie : KontoZMyslnikami(platnik.Konto));
    label("prz2NazwaZleceniodawcy", (platnik.Nazwa.trimmed() + u' ' + LiniaAdresu(platnik)).trimmed());
    label("prz2tytulem", tytulem.trimmed());

    struct Czesc { QString pelna, krotka; };
    const Czesc czesci[] = {
        {QStringLiteral("odcinek dla banku odbiorcy"), QStringLiteral("dowód/pokwitowanie dla odbiorcy")},
        {QStringLiteral("odcinek dla banku zleceniodawcy"), QStringLiteral("dowód/pokwitowanie dla zleceniodawcy")},
    };
    return r.print(2, [&](int band) {
        const Czesc &c = czesci[band];
        // Both full parts go to a bank.
        UstawCzescWP(b, CzescWP{c.pelna, QString(), true}, data);
        label("nazwaPelnej", c.pelna);
        label("nazwaKrotkiej", c.krotka);
        b.find<ReportVerticalLabel>(QStringLiteral("pionowaKrotkiej"))->text = c.krotka;
        KolorujWzorWP(b, true, TeQrPNBialeTlo);
    });
}
