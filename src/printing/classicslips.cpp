#include "printing/classicslips.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/blanksheet.h"
#include "printing/slipblock.h"

using namespace kartka;

namespace {

const DocumentFonts &fonts() { return dpOptions().fonts; }

constexpr unsigned kLewo = DT_LEFT | DT_WORDBREAK;
constexpr unsigned kSrodek = DT_CENTER | DT_WORDBREAK;
constexpr unsigned kJednaLinia = DT_SINGLELINE;
// Lines a name or an address, and a bank's name, may take in their boxes.
constexpr int kLinieNazwy = 2;
constexpr int kLinieBanku = 2;
// The postal deposit's narrow strips run down the whole sheet: its title has a fixed share.
constexpr int kLinieTytuluWplatyPocztowej = 4;

// The bottom edge of a part (the last row of device units inside it).
int bottomOf(const QRect &q) { return q.top() + q.height(); }

// Text centred on a point: a box as wide as the part on either side of it.
int naSrodku(int centre, int halfWidth, int y, const QString &text, const QFont &font)
{
    return Tekst(centre - halfWidth, y, centre + halfWidth, text, font, DT_CENTER | DT_SINGLELINE);
}

// ---- kind 1 -------------------------------------------------------------------------------

void czescPrzelewu(const ZlecenieZaplaty &z, const QRect &q, const QString &litera, int numer)
{
    const DocumentFonts &f = fonts();
    const int L = q.left(), R = q.left() + q.width(), mid = (L + R) / 2;
    int y = q.top();

    // 1. The number, the part's letter and the document's name on one line.
    int h = Wiersz(f.TitleFont);
    if (numer > 0)
        h = qMax(h, Tekst(L, y, mid, QStringLiteral("nr %1").arg(numer), f.TextFont, kJednaLinia));
    Tekst(L, y, R, litera, f.TitleFont, DT_RIGHT | kJednaLinia);
    naSrodku(mid, (R - L) / 3, y, QStringLiteral("Polecenie przelewu"), f.TitleFont);
    y += h;
    Pozioma(L, R, y);
    const int naglowki = y;

    // 2. Column headings.
    const int hHead = qMax(naSrodku((L + mid) / 2, (mid - L) / 2, y, QStringLiteral("W ciężar rachunku"), f.OpisFont),
                           naSrodku((mid + R) / 2, (R - mid) / 2, y, QStringLiteral("Na dobro rachunku"), f.OpisFont));
    y += hHead;
    Pozioma(L, R, y);

    // 3. Label and value rows, payer on the left, recipient on the right.
    const int pad = mmX(1.5);
    const auto wiersz = [&](const QString &lewaEtykieta, const QString &lewa, const QString &prawaEtykieta,
                            const QString &prawa) {
        const int hl = qMax(Tekst(L + pad, y, mid - pad, lewaEtykieta, f.OpisFont, kLewo),
                            Tekst(mid + pad, y, R - pad, prawaEtykieta, f.OpisFont, kLewo));
        y += hl;
        const int hv = qMax(Tekst(L + pad, y, mid - pad, lewa, f.TextFont, kSrodek),
                            Tekst(mid + pad, y, R - pad, prawa, f.TextFont, kSrodek));
        y += qMax(hv, Wiersz(f.TextFont)) + mmY(0.5);
        Pozioma(L, R, y);
    };
    // The texts a user types are cut to what their boxes hold; the
    // title takes the room the part has left above its stamp.
    const auto lewa = [&](const TDane &d, const QString &kto) {
        return NazwaIAdres(d, L + pad, mid - pad, f.TextFont, kSrodek, kLinieNazwy, kto);
    };
    const auto prawa = [&](const TDane &d, const QString &kto) {
        return NazwaIAdres(d, mid + pad, R - pad, f.TextFont, kSrodek, kLinieNazwy, kto);
    };
    wiersz(QStringLiteral(" nazwa dłużnika:"), lewa(z.platnik, QStringLiteral("zleceniodawcy")),
           QStringLiteral("nazwa wierzyciela:"), prawa(z.odbiorca, QStringLiteral("odbiorcy")));
    wiersz(QStringLiteral(" w banku:"),
           Zmiesc(z.platnik.Bank, L + pad, mid - pad, f.TextFont, kSrodek, kLinieBanku, QStringLiteral("bank zleceniodawcy")),
           QStringLiteral("w banku:"),
           Zmiesc(z.odbiorca.Bank, mid + pad, R - pad, f.TextFont, kSrodek, kLinieBanku, QStringLiteral("bank odbiorcy")));
    wiersz(QStringLiteral(" nr rachunku:"), KontoNaKartce(z.platnik.Konto), QStringLiteral("nr rachunku:"),
           KontoNaKartce(z.odbiorca.Konto));
    wiersz(QStringLiteral(" data:"), TekstDatyPrzelewu(z.data, z.drukujDate), QStringLiteral("kwota:"),
           TekstKwotyPrzelewu(z.rodzaj, z.kwota, z.drukujKwote));
    // 4. The line between the columns.
    Pionowa(mid, naglowki, y);

    // 5. The title across the part.
    y += Tekst(L + pad, y, R - pad, QStringLiteral("tytułem"), f.OpisFont, kJednaLinia);
    const int podTytulem = mmY(0.5) + mmY(1) + mmY(1) + mmY(20); // the rule, the stamp under it
    const QString tytul = Zmiesc(z.tytul, L + pad, R - pad, f.TextFont, kSrodek,
                                 LiniiWWysokosci(bottomOf(q) - y - podTytulem, f.TextFont), QStringLiteral("tytuł"));
    y += qMax(Tekst(L + pad, y, R - pad, tytul, f.TextFont, kSrodek), Wiersz(f.TextFont)) + mmY(0.5);
    Pozioma(L, R, y);
    Pionowa(L, naglowki, y);
    Pionowa(R, naglowki, y);

    // 6. The bank stamp, signatures and the imprint.
    y += mmY(1);
    Stempel(R - mmX(20), y + mmY(1), true);
    y += Tekst(L + pad, y, R, QStringLiteral("pieczęć i podpisy:"), f.OpisFont, kJednaLinia);
    Nadruk(L + pad, y);
}

// ---- kind 2 -------------------------------------------------------------------------------

void czescDowoduWplaty(const ZlecenieZaplaty &z, const QRect &q, const QString &numeral, const QString &nazwa)
{
    const DocumentFonts &f = fonts();
    const int L = q.left(), R = q.left() + q.width(), mid = (L + R) / 2;
    const int x0 = L + mmX(3), xr = R - mmX(2), xl = x0 + mmX(1), xm = mid + mmX(1);
    const int pad = mmX(1);
    const int top = q.top();
    int y = top;

    // 1. Numeral, name, amount; the part's name under them.
    Tekst(L, y, x0 - pad, numeral, f.TitleFont, DT_RIGHT | kJednaLinia);
    Tekst(xl, y, xr - pad, TekstKwotyPrzelewu(z.rodzaj, z.kwota, z.drukujKwote), f.TitleFont, DT_RIGHT | kJednaLinia);
    Tekst(xl, y, xr, QStringLiteral("Bankowy dowód wpłaty"), f.TitleFont, kJednaLinia);
    y += Wiersz(f.TitleFont);
    y += qMax(Tekst(xl, y, xr, nazwa, f.TextFont, kJednaLinia), Wiersz(f.TextFont)) + mmY(0.5);
    Pionowa(x0, top, y);
    Pionowa(xr, top, y);
    Pozioma(L, xr, y);

    // Each box below begins 0.5 mm under the line before it.
    const auto ramka = [&](int from, bool srodek) {
        Pionowa(x0, from, y);
        Pionowa(xr, from, y);
        if (srodek)
            Pionowa(mid, from, y);
    };
    // 2. The amount in words.
    y += mmY(0.5);
    int from = y;
    y += Tekst(xl, y, xr, QStringLiteral("słownie złotych"), f.OpisFont, kJednaLinia);
    y += qMax(Tekst(xl, y, xr - pad, KwotaSlownieDlaRodzaju(z.rodzaj, z.kwota, z.drukujKwote), f.TextFont, kLewo),
              Wiersz(f.TextFont));
    y += mmY(0.5);
    ramka(from - mmY(0.5), false);
    Pozioma(x0, xr, y);

    // 3. Recipient on the left, the account and its bank on the right.
    y += mmY(0.5);
    from = y;
    int lewa = y, prawa = y;
    TekstAt(&lewa, xl, mid - pad, QStringLiteral("Nazwa i adres odbiorcy wpłaty"), f.OpisFont, kLewo);
    TekstAt(&lewa, xl, mid - pad,
            NazwaIAdres(z.odbiorca, xl, mid - pad, f.TextFont, kLewo, kLinieNazwy, QStringLiteral("odbiorcy")),
            f.TextFont, kLewo);
    TekstAt(&prawa, xm, xr - pad, QStringLiteral("Na dobro rachunku:"), f.OpisFont, kLewo);
    TekstAt(&prawa, xm, xr - pad, KontoNaKartce(z.odbiorca.Konto), f.TextFont, kLewo);
    TekstAt(&prawa, xm, xr - pad, QStringLiteral("W banku:"), f.OpisFont, kLewo);
    TekstAt(&prawa, xm, xr - pad,
            Zmiesc(z.odbiorca.Bank, xm, xr - pad, f.TextFont, kLewo, kLinieBanku, QStringLiteral("bank odbiorcy")),
            f.TextFont, kLewo);
    y = qMax(lewa, prawa) + mmY(0.5);
    ramka(from - mmY(0.5), true);
    Pozioma(x0, xr, y);

    // 4. The title, in the room the part has left above the payer's box (at least as tall
    // as the stamp).
    const QString platnik =
        NazwaIAdres(z.platnik, xl, mid - pad, f.TextFont, kLewo, kLinieNazwy, QStringLiteral("zleceniodawcy"));
    const int wysokoscPlatnika =
        qMax(Tekst(xl, 0, mid - pad, QStringLiteral("Nazwa i adres wpłacającego:"), f.OpisFont, kLewo | DT_CALCRECT)
                 + Tekst(xl, 0, mid - pad, platnik, f.TextFont, kLewo | DT_CALCRECT),
             mmY(22));
    y += mmY(0.5);
    from = y;
    y += Tekst(xl, y, xr, QStringLiteral("Tytuł wpłaty:"), f.OpisFont, kJednaLinia);
    const int podTytulem = mmY(0.5) + mmY(0.5) + wysokoscPlatnika + mmY(0.5) + Wiersz(dpImprintFont());
    const QString tytul = Zmiesc(z.tytul, xl, xr - pad, f.TextFont, kLewo,
                                 LiniiWWysokosci(bottomOf(q) - y - podTytulem, f.TextFont), QStringLiteral("tytuł"));
    y += qMax(Tekst(xl, y, xr - pad, tytul, f.TextFont, kLewo), Wiersz(f.TextFont));
    y += mmY(0.5);
    ramka(from - mmY(0.5), false);
    Pozioma(x0, xr, y);

    // 5. The payer on the left, the bank's stamp on the right.
    y += mmY(0.5);
    from = y;
    lewa = y;
    TekstAt(&lewa, xl, mid - pad, QStringLiteral("Nazwa i adres wpłacającego:"), f.OpisFont, kLewo);
    TekstAt(&lewa, xl, mid - pad, platnik, f.TextFont, kLewo);
    Tekst(xm, y, xr, QStringLiteral("Stempel banku:"), f.OpisFont, kJednaLinia);
    y = qMax(lewa, from + mmY(22)) + mmY(0.5);
    ramka(from - mmY(0.5), true);
    Pozioma(x0, mid, y);

    // 6. The imprint and the stamp's circle in the right column.
    Nadruk(xl, y + mmY(0.5));
    Stempel(R - mmX(3) - mmX(20), from + mmY(1), false);
}

// ---- kind 4 -------------------------------------------------------------------------------

// One part of the postal deposit between x1 and x2, from y to the bottom; returns its bottom.
int czescWplatyPocztowej(const ZlecenieZaplaty &z, int x1, int x2, int top, const QString &nazwa)
{
    const DocumentFonts &f = fonts();
    int y = top;
    // 1. The part's name.
    y += Tekst(x1, y, x2, nazwa, f.OpisFont, kJednaLinia) + mmY(1.5);
    // 2. The amount, or blanks for it.
    QString kwota = TekstKwotyPrzelewu(z.rodzaj, z.kwota, z.drukujKwote);
    if (kwota.isEmpty())
        kwota = QStringLiteral("zł _____, __");
    TekstAt(&y, x1, x2, kwota, f.TitleFont, kSrodek);
    // 3. In words, or a dotted line to write them on.
    const QString slownie = KwotaSlownieDlaRodzaju(z.rodzaj, z.kwota, z.drukujKwote);
    TekstAt(&y, x1, x2,
            QStringLiteral("słownie: \n") + (slownie.isEmpty() ? QStringLiteral("\n") + QString(31, u'.') : slownie)
                + u'\n',
            f.OpisFont, kSrodek);
    y += mmY(2.5);
    Pozioma(x1, x2, y);
    y += mmY(2.5);
    // 4. The payer.
    TekstAt(&y, x1, x2, QStringLiteral("nazwa wpłacającego:"), f.OpisFont, kLewo);
    TekstAt(&y, x1, x2, NazwaIAdres(z.platnik, x1, x2, f.TextFont, kSrodek, kLinieNazwy, QStringLiteral("zleceniodawcy")),
            f.TextFont, kSrodek);
    y += mmY(0.5);
    // 5. The title.
    const QString tytulem = QStringLiteral("tytułem: ");
    TekstAt(&y, x1, x2,
            tytulem + Zmiesc(z.tytul, x1, x2, f.OpisFont, kSrodek, kLinieTytuluWplatyPocztowej, QStringLiteral("tytuł"),
                             tytulem),
            f.OpisFont, kSrodek);
    Pozioma(x1, x2, y);
    y += mmY(1.5);
    // 6. The recipient, the account and its bank.
    TekstAt(&y, x1, x2, QStringLiteral("nazwa odbiorcy:"), f.OpisFont, kLewo);
    TekstAt(&y, x1, x2, NazwaIAdres(z.odbiorca, x1, x2, f.TextFont, kSrodek, kLinieNazwy, QStringLiteral("odbiorcy")),
            f.TextFont, kSrodek);
    TekstAt(&y, x1, x2, KontoNaKartce(z.odbiorca.Konto), f.TitleFont, kSrodek);
    TekstAt(&y, x1, x2, Zmiesc(z.odbiorca.Bank, x1, x2, f.TextFont, kSrodek, kLinieBanku, QStringLiteral("bank odbiorcy")),
            f.TextFont, kSrodek);
    Pozioma(x1, x2, y);
    y += mmY(1.5);
    // 7. The post office's signature and fee.
    Tekst(x1, y, x2, QStringLiteral("podpis przyjmującego"), f.OpisFont, kJednaLinia);
    y += Tekst(x1, y, x2, QStringLiteral("pobrano opłatę:\n"), f.OpisFont, DT_RIGHT);
    // 8. The post office's stamp.
    Stempel(x1, y + mmY(1), false);
    return y + mmY(1) + mmY(20);
}

} // namespace

bool DrukujKlasycznyPrzelew(const ZlecenieZaplaty &z)
{
    dpOrientacja = DpOrientacja::Pozioma;
    DpJob job(QStringLiteral("PRZELEW ") + z.tytul, false, false, false);
    ObcieteTeksty obciete;
    try {
        if (dpCanvas()) {
            const int numer = z.zalacznik ? OdczytajBlokKasowy(*z.zalacznik).pozycja : 0;
            const Cwiartki q = CwiartkiKartki();
            LinieCwiartek(q);
            czescPrzelewu(z, q.a, QStringLiteral("A"), numer);
            czescPrzelewu(z, q.b, QStringLiteral("B"), numer);
            czescPrzelewu(z, q.c, QStringLiteral("C"), numer);
            czescPrzelewu(z, q.d, QStringLiteral("D"), numer);
        }
        obciete.powiedz();
    } catch (const QorError &e) {
        // A half-drawn order must not reach the bank: the job is discarded, not printed.
        dpAbortDoc();
        QString why = e.text();
        if (why.startsWith(u'%'))
            why.remove(0, 1);
        Inform(QStringLiteral("!Nie udało sie wydrukować!\n") + why);
        return false;
    }
    job.end();
    return dpPrinted;
}

bool DrukujBankowyDowodWplaty(const ZlecenieZaplaty &z)
{
    dpOrientacja = DpOrientacja::Pozioma;
    DpJob job(QStringLiteral("BDW ") + z.tytul, false, false, false);
    ObcieteTeksty obciete;
    if (dpCanvas()) {
        const Cwiartki q = CwiartkiKartki();
        LinieCwiartek(q);
        czescDowoduWplaty(z, q.a, QStringLiteral("I"), QStringLiteral("Dowód wpłaty"));
        czescDowoduWplaty(z, q.b, QStringLiteral("II"), QStringLiteral("Pokwitowanie"));
        czescDowoduWplaty(z, q.c, QStringLiteral("III"), QStringLiteral("Zawiadomienie o księgowaniu"));
        czescDowoduWplaty(z, q.d, QStringLiteral("IV"), QStringLiteral("Odcinek dla banku odbiorcy"));
    }
    obciete.powiedz();
    job.end();
    return dpPrinted;
}

bool DrukujPocztowyDowodWplaty(const ZlecenieZaplaty &z)
{
    dpOrientacja = DpOrientacja::Pozioma;
    DpJob job(QStringLiteral("WPŁATA ") + z.tytul, false, false, false);
    ObcieteTeksty obciete;
    if (dpCanvas()) {
        // The parts start at the top of the printable area, not under the top margin.
        QRect area = dpPage().TextRect;
        area.setTop(0);
        const int w = area.width() / 4;
        const QString nazwy[] = {QStringLiteral("A: pokwitowanie dla wpłacającego"), QStringLiteral("odcinek B dla poczty"),
                                 QStringLiteral("odcinek C dla banku"),
                                 QStringLiteral("odcinek D dla posiadacza rachunku")};
        int koniec = area.top();
        for (int i = 0; i < 4; ++i) {
            const int left = area.left() + i * w;
            koniec = qMax(koniec, czescWplatyPocztowej(z, left + mmX(2), left + w - mmX(4), area.top(), nazwy[i]));
        }
        for (int i = 1; i < 4; ++i)
            Pionowa(area.left() + i * w, area.top(), koniec);
        Nadruk(area.left(), koniec + mmY(2.5),
               QStringLiteral(" — druk zatwierdzony do obrotu pocztowego pismem BPP CZPP (BUF/DB/471/97) z 13.05.97"), 4);
    }
    obciete.powiedz();
    job.end();
    return dpPrinted;
}
