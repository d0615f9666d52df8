// The tax payment slip on a blank sheet (kind 36): the WP slip of the tax authorities with
// its numbered fields, four parts on two A4 pages (two parts with the option Elixir), in the
// colours of the print options.
#include "printing/taxslips.h"

#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/reportwp.h"
#include "printing/slips.h"
#include "rules/amountwords.h"
#include "rules/taxforms.h"

#include <string>

namespace {

void zbudujTeQrPodatki(Report &r)
{
    r.title = QStringLiteral("Przelew podatkowy");
    r.marginsMm = QMarginsF(10, 30, 20, 15);
    r.band.size = QSizeF(160.1, 105.0);
    UkladWP u;
    u.tloX = 14.8;
    u.rog = QStringLiteral("07");
    u.rogX = 140.0;
    u.memo = QStringLiteral("14. pieczęć, data i podpis(y) zleceniodawcy");
    u.memoTylkoElixir = false;
    u.oplata = QStringLiteral("15. Opłata:");
    DodajRamkeWP(r, u);
    DodajPola(r.band, {
        {"przNazwaUrzedu", 15.6, 3.7, 134.9, 6.1, 27, "", "BP SK KL LD LG WL", true},
        {"przAdresUrzedu", 15.5, 12.2, 135.0, 6.1, 27, "", "BP SK KL LD LG WL", true},
        {"przOdbiorcaLk", 15.6, 20.9, 10.1, 6.1, 2, "LJ", "BP SK KL LD LG WL", false},
        {"przOdbiorcaBank", 25.7, 20.9, 40.0, 6.1, 8, "L______J", "BP SK KL LD LG WL", false},
        {"przOdbiorcaKonto", 65.6, 20.9, 84.9, 6.1, 17, "L", "BP SK KL LD LG WL", false},
        {"przWaluta", 70.9, 28.8, 15.1, 6.1, 3, "", "BP SK KL LD LG", false},
        {"przKwota", 90.2, 28.8, 60.3, 6.1, 12, "", "BP SK KL LD LG WL", false},
        {"przSlownie", 15.5, 36.8, 135.0, 6.1, 27, "", "BP SK KL LD LG WL", true},
        {"przKontoLK", 15.6, 36.8, 10.1, 6.1, 2, "LJ", "BP SK KL LD LG WL", false},
        {"przKontoBank", 25.7, 36.8, 40.0, 6.1, 8, "L______J", "BP SK KL LD LG WL", false},
        {"przKontoKonto", 65.6, 36.8, 84.9, 6.1, 17, "L", "BP SK KL LD LG WL", false},
        {"przNazwaZleceniodawcy", 15.5, 45.2, 135.0, 6.1, 27, "", "BP SK KL LD LG WL", true},
        {"przNazwaZleceniodawcy2", 15.5, 54.0, 135.0, 6.1, 27, "", "BP SK KL LD LG WL", true},
        {"przID", 15.5, 62.7, 70.0, 6.1, 14, "", "BP SK KL LD LG WL", false},
        {"przTypID", 90.8, 62.7, 5.0, 6.1, 1, "U", "BP SK KL LD LG WL", false},
        {"przOkres", 110.9, 62.7, 35.0, 6.1, 7, "RRULJLJ", "BP SK KL LD LG WL", false},
    });
    // The form symbol takes as many cells as the longest symbol in use needs, the obligation
    // its 21 characters; together they fill the row's 135 mm to the slip's edge.
    const int symbol = KomorkiSymbolu();
    const double cell = 135.0 / (symbol + kDlugoscZobowiazania);
    const std::string mask = "L" + std::string(symbol - 2, '_') + "J";
    DodajPola(r.band, {
        {"przFormularz", 15.5, 71.7, cell * symbol, 6.1, symbol, mask.c_str(), "BP SK KL LD LG WL", false},
        {"przZobowiazanie", 15.5 + cell * symbol, 71.7, cell * kDlugoscZobowiazania, 6.1, kDlugoscZobowiazania, "",
         "BP SK KL LD LG WL", false},
    });
    UstawWalute(r.band);
    DodajOpisy(r.band, {
        {"01. Nazwa i adres organu podatkowego", 15.9, 1.3, 6},
        {"02. Nazwa i adres organu podatkowego cd.", 15.9, 9.5, 6},
        {"03. Numer rachunku bankowego organu podatkowego", 15.9, 18.5, 6},
        {"04.", 51.1, 26.2, 6},
        {"Waluta:", 71.2, 26.2, 6},
        {"05. kwota", 90.8, 26.2, 6},
        {"06. Nr rachunku bankowego zobowiązanego (przelew) / kwota słownie (wpłata)", 15.6, 34.1, 6},
        {"07. Nazwa i adres zobowiązanego", 15.9, 42.6, 6},
        {"08. Nazwa i adres zobowiązanego cd.", 15.9, 51.3, 6},
        {"09. NIP lub identyfikator uzupełniający zobowiązanego", 15.6, 59.5, 6},
        {"10. typ identyfikatora", 80.2, 59.5, 6},
        {"11. okres (rok, typ okresu, nr okresu)", 108.7, 59.5, 6},
        {"12. symbol formularza lub płatności", 15.9, 68.5, 6},
        // Above its own field, which begins where the symbol's cells end.
        {"13. identyfikacja zobowiązania (rodzaj dokumentu, np. decyzja, tyt. wykonawczy, postanowienie)",
         15.9 + cell * symbol, 68.5, 6},
    });
    DodajZnaczniki(r.band, {{13.8, 2.1, 7.9, false}, {145.5, 2.1, 7.9, false}, {13.8, 79.6, 8.0, false},
                            {13.5, 2.4, 7.9, true},  {153.2, 2.4, 7.9, true},  {13.5, 72.0, 7.9, true}});
}

} // namespace

bool DrukujTeQrPodatki(const PlatnoscPodatku &p)
{
    Report r;
    zbudujTeQrPodatki(r);
    UstawPole(r.band, "przNazwaUrzedu", p.odbiorca.Nazwa.trimmed().left(50));
    UstawPole(r.band, "przAdresUrzedu", LiniaAdresu(p.odbiorca).left(50));
    // The amount in words is written only on a cash payment.
    const bool slownie = dpCashPayment && p.drukujKwote;
    KontaLubSlownieWP(r.band, p.odbiorca.Konto, p.platnik.Konto,
                      slownie ? KwotaCyframiSlownie(p.kwota, dpOptions().PrzelewSlownieBezGroszy) : QString());
    bool cut = false;
    const auto [first, second] = NazwaIAdresWDwochWierszach(p.platnik.Nazwa, LiniaAdresu(p.platnik), true, &cut);
    if (cut)
        PowiedzObcieto(QStringLiteral("ZLECENIODAWCA"));
    UstawPole(r.band, "przNazwaZleceniodawcy", first);
    UstawPole(r.band, "przNazwaZleceniodawcy2", second);
    UstawPole(r.band, "przKwota", KwotaNaKratkach(p.kwota, p.drukujKwote));
    UstawPole(r.band, "przID", p.identyfikator);
    UstawPole(r.band, "przTypID", p.rodzajId.isNull() ? QString() : QString(p.rodzajId));
    UstawPole(r.band, "przOkres", p.okres);
    UstawPole(r.band, "przFormularz", p.symbol);
    UstawPole(r.band, "przZobowiazanie", p.zobowiazanie);
    return DrukujCzesciWP(r, TekstDatyPrzelewu(p.data, p.drukujDate));
}
