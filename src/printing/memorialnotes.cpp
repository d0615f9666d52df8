#include "printing/memorialnotes.h"

#include "base/qorerror.h"
#include "printing/blanksheet.h"
#include "printing/slipblock.h"
#include "printing/slips.h"

using namespace kartka;

namespace {

void czescNoty(const ZlecenieZaplaty &z, const QRect &q, const QString &litera)
{
    const DocumentFonts &f = dpOptions().fonts;
    const int L = q.left(), R = q.left() + q.width(), mid = (L + R) / 2;
    const int pad = mmX(1);
    int y = q.top();

    // 1. The part's letter and the note's name.
    Tekst(L, y, R, litera, f.TitleFont, DT_RIGHT | DT_SINGLELINE);
    Tekst(L, y, R, z.rodzaj == 12 ? QStringLiteral("Bankowa nota memoriałowa - OBCIĄŻENIOWA")
                                  : QStringLiteral("Bankowa nota memoriałowa - UZNANIOWA"),
          f.TitleFont, DT_CENTER | DT_SINGLELINE);
    y += Wiersz(f.TitleFont);
    Pozioma(L, R, y);
    const int naglowki = y;

    // 2. The two sides.
    Tekst(L, y, mid, QStringLiteral("Winien"), f.OpisFont, DT_CENTER | DT_SINGLELINE);
    Tekst(mid, y, R, QStringLiteral("Ma"), f.OpisFont, DT_CENTER | DT_SINGLELINE);
    y += Wiersz(f.OpisFont);
    Pozioma(L, R, y);

    // 3. Label and value rows: the debtor's side on the left.
    const TDane &winien = z.rodzaj == 12 ? z.platnik : z.odbiorca;
    const TDane &ma = z.rodzaj == 12 ? z.odbiorca : z.platnik;
    const auto wiersz = [&](const QString &lewaEtykieta, const QString &lewa, const QString &prawaEtykieta,
                            const QString &prawa) {
        Tekst(L + pad, y, mid, lewaEtykieta, f.OpisFont, DT_SINGLELINE);
        Tekst(mid + pad, y, R, prawaEtykieta, f.OpisFont, DT_SINGLELINE);
        y += Wiersz(f.OpisFont);
        const int h = qMax(Tekst(L + pad, y, mid - pad, lewa, f.TextFont, DT_CENTER | DT_WORDBREAK),
                           Tekst(mid + pad, y, R - pad, prawa, f.TextFont, DT_CENTER | DT_WORDBREAK));
        y += qMax(h, Wiersz(f.TextFont)) + mmY(0.5);
        Pozioma(L, R, y);
    };
    wiersz(QStringLiteral(" w banku:"), winien.Bank.trimmed(), QStringLiteral("w banku:"), ma.Bank.trimmed());
    wiersz(QStringLiteral(" nr rachunku:"), KontoNaNocie(winien.Konto), QStringLiteral("nr rachunku:"),
           KontoNaNocie(ma.Konto));
    wiersz(QStringLiteral(" nazwa dłużnika:"), NazwaIAdres(winien), QStringLiteral("nazwa wierzyciela:"),
           NazwaIAdres(ma));
    wiersz(QStringLiteral(" data:"), TekstDatyPrzelewu(z.data, z.drukujDate), QStringLiteral("kwota:"),
           TekstKwotyPrzelewu(z.rodzaj, z.kwota, z.drukujKwote));
    Pionowa(mid, naglowki, y);

    // 4. The title, following its label on the same line.
    y += dpDrawHtml(QStringLiteral("<opisfont> tytułem: <textfont>") + z.tytul.trimmed().toHtmlEscaped(),
                    QRect(L + pad, y, R - L - 2 * pad, 0), &f.TextFont);
    y += mmY(0.5);
    Pozioma(L, R, y);
    Pionowa(L, naglowki, y);
    Pionowa(R, naglowki, y);

    // 5. Signatures, the imprint and the daily stamp.
    y += mmY(1);
    Tekst(L, y, R, QStringLiteral("Stempel dzienny:"), f.OpisFont, DT_RIGHT | DT_SINGLELINE);
    y += Tekst(L + pad, y, R, QStringLiteral("Sporządził: ") + z.platnik.ImieNazwisko.trimmed(), f.OpisFont,
               DT_SINGLELINE);
    y += Tekst(L + pad, y, R, QStringLiteral("Zatwierdził:"), f.OpisFont, DT_SINGLELINE);
    Nadruk(L + pad, y);
    Stempel(R - mmX(20), y + mmY(1), true);
}

QString numerNoty(int n)
{
    return n > 0 ? QString::number(n) : QString();
}

} // namespace

QString KontoNaNocie(const QString &account)
{
    QString t = account;
    t.remove(u' ');
    return KontoZMyslnikami(t);
}

bool DrukujNoteMemorialowa(const ZlecenieZaplaty &z)
{
    if (z.rodzaj != 11 && z.rodzaj != 12)
        InternalError(7411);
    const DaneKasowe numery = z.zalacznik ? OdczytajBlokKasowy(*z.zalacznik) : DaneKasowe();
    dpOrientacja = DpOrientacja::Pozioma;
    DpJob job(QStringLiteral("Nota ") + numerNoty(numery.raport) + u'/' + numerNoty(numery.pozycja), false, false,
              false);
    if (dpCanvas()) {
        const Cwiartki q = CwiartkiKartki();
        LinieCwiartek(q);
        czescNoty(z, q.a, QStringLiteral("A"));
        czescNoty(z, q.b, QStringLiteral("B"));
        czescNoty(z, q.c, QStringLiteral("C"));
        czescNoty(z, q.d, QStringLiteral("D"));
    }
    job.end();
    return dpPrinted;
}
