/*
 * Draws bank memorial notes, kinds 11 and 12, as four parts A to D, one in each quarter of a
 * landscape sheet, inside a single print job. DrukujNoteMemorialowa checks the kind, sets the
 * landscape orientation before the job opens, and hands each quarter to czescNoty. czescNoty draws
 * its part from top to bottom, carrying one running y: the title, the Winien/Ma heading, four
 * label-and-value rows, the title text, and then the signatures and stamp. The y taken just under
 * the title line is used to start the vertical rules once the part's height is known.
 */
#include "printing/memorialnotes.h"

#include "base/qorerror.h"
#include "printing/blanksheet.h"
#include "printing/slipblock.h"
#include "printing/slips.h"

#include <QFontMetrics>

using namespace kartka;

namespace {

// Lines a name, an address or a bank's name may take in their boxes.
constexpr int kLinie = 2;

// Only q's edges are used, so the part fits whatever rectangle it is given. For example, L = 100
// and width 1000 give R = 1100 and mid = 600, which is the divider between the debit and credit
// halves.
void czescNoty(const ZlecenieZaplaty &z, const QRect &q, const QString &litera)
{
    const DocumentFonts &f = dpOptions().fonts;
    const int L = q.left(), R = q.left() + q.width(), mid = (L + R) / 2;
    const int pad = mmX(1);
    int y = q.top();

    // 1. The part's letter and the note's name.
    Tekst(L, y, R, litera, f.TitleFont, DT_RIGHT | DT_SINGLELINE);
    // Kind 12 is the debit note; any other kind reaching here gets the credit title.
    // DrukujNoteMemorialowa lets through only 11 and 12.
    Tekst(L, y, R, z.rodzaj == 12 ? QStringLiteral("Bankowa nota memoriałowa - OBCIĄŻENIOWA")
                                  : QStringLiteral("Bankowa nota memoriałowa - UZNANIOWA"),
          f.TitleFont, DT_CENTER | DT_SINGLELINE);
    y += Wiersz(f.TitleFont);
    Pozioma(L, R, y);
    // The vertical rules drawn later start at this height, so the title band has no side borders
    // above the heading.
    const int naglowki = y;

    // 2. The two sides.
    Tekst(L, y, mid, QStringLiteral("Winien"), f.OpisFont, DT_CENTER | DT_SINGLELINE);
    Tekst(mid, y, R, QStringLiteral("Ma"), f.OpisFont, DT_CENTER | DT_SINGLELINE);
    y += Wiersz(f.OpisFont);
    Pozioma(L, R, y);

    // 3. Label and value rows: the debtor's side on the left.
    const TDane &winien = z.rodzaj == 12 ? z.platnik : z.odbiorca;
    const TDane &ma = z.rodzaj == 12 ? z.odbiorca : z.platnik;
    // Each row is its two labels on one line, then the two values side by side. The row's height
    // is the taller of the two values, but never less than one text line, plus 0.5 mm. An empty
    // value therefore still takes a full line before the rule.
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
    // The texts a user types are cut to what their boxes hold; the title takes the room the
    // part has left above its signatures and stamp.
    const QString ktoWinien = z.rodzaj == 12 ? QStringLiteral("zleceniodawcy") : QStringLiteral("odbiorcy");
    const QString ktoMa = z.rodzaj == 12 ? QStringLiteral("odbiorcy") : QStringLiteral("zleceniodawcy");
    const auto bank = [&](const TDane &d, int x1, int x2, const QString &kto) {
        return Zmiesc(d.Bank, x1, x2, f.TextFont, DT_CENTER | DT_WORDBREAK, kLinie, QStringLiteral("bank ") + kto);
    };
    wiersz(QStringLiteral(" w banku:"), bank(winien, L + pad, mid - pad, ktoWinien), QStringLiteral("w banku:"),
           bank(ma, mid + pad, R - pad, ktoMa));
    wiersz(QStringLiteral(" nr rachunku:"), KontoNaNocie(winien.Konto), QStringLiteral("nr rachunku:"),
           KontoNaNocie(ma.Konto));
    wiersz(QStringLiteral(" nazwa dłużnika:"),
           NazwaIAdres(winien, L + pad, mid - pad, f.TextFont, DT_CENTER | DT_WORDBREAK, kLinie, ktoWinien),
           QStringLiteral("nazwa wierzyciela:"),
           NazwaIAdres(ma, mid + pad, R - pad, f.TextFont, DT_CENTER | DT_WORDBREAK, kLinie, ktoMa));
    wiersz(QStringLiteral(" data:"), TekstDatyPrzelewu(z.data, z.drukujDate), QStringLiteral("kwota:"),
           TekstKwotyPrzelewu(z.rodzaj, z.kwota, z.drukujKwote));
    // The middle divider is drawn only now that the last row's y is known, and it spans just the
    // heading and the rows.
    Pionowa(mid, naglowki, y);

    // 4. The title, following its label on the same line.
    const QString tytulem = QStringLiteral("<opisfont> tytułem: <textfont>");
    // The room kept under the title follows the steps of section 5. That is the 0.5 mm after the
    // title, the 1 mm before the signatures, the two signature lines in the label font, 1 mm, and
    // 20 mm. Whatever height is left in the quarter decides how many lines the title may take.
    const int podTytulem = mmY(0.5) + mmY(1) + 2 * Wiersz(f.OpisFont) + mmY(1) + mmY(20);
    const QString tytul = ZmiescHtml(z.tytul, tytulem, R - L - 2 * pad, f.TextFont,
                                     LiniiWWysokosci(q.top() + q.height() - y - podTytulem, f.TextFont),
                                     QStringLiteral("tytuł"));
    y += dpDrawHtml(tytulem + tytul.toHtmlEscaped(), QRect(L + pad, y, R - L - 2 * pad, 0), &f.TextFont);
    y += mmY(0.5);
    Pozioma(L, R, y);
    Pionowa(L, naglowki, y);
    Pionowa(R, naglowki, y);

    // 5. Signatures, the imprint and the daily stamp. The name of who made the note shares
    // its line with the stamp's label.
    y += mmY(1);
    Tekst(L, y, R, QStringLiteral("Stempel dzienny:"), f.OpisFont, DT_RIGHT | DT_SINGLELINE);
    const QString sporzadzil = QStringLiteral("Sporządził: ");
    // The name must stop short of the stamp's label, which is on the same line at the right. The
    // room is the label's width on the current device plus 2 mm.
    const int etykietaStempla =
        QFontMetrics(f.OpisFont, dpDevice()).horizontalAdvance(QStringLiteral("Stempel dzienny:")) + mmX(2);
    y += Tekst(L + pad, y, R,
               sporzadzil + Zmiesc(z.platnik.ImieNazwisko, L + pad, R - etykietaStempla, f.OpisFont, DT_SINGLELINE, 1,
                                   QStringLiteral("imię i nazwisko zleceniodawcy"), sporzadzil),
               f.OpisFont, DT_SINGLELINE);
    y += Tekst(L + pad, y, R, QStringLiteral("Zatwierdził:"), f.OpisFont, DT_SINGLELINE);
    Nadruk(L + pad, y);
    Stempel(R - mmX(20), y + mmY(1), true);
}

// Zero or a negative number gives an empty text. Block numbers 0 and 5 therefore give the job name
// "Nota /5".
QString numerNoty(int n)
{
    return n > 0 ? QString::number(n) : QString();
}

} // namespace

QString KontoNaNocie(const QString &account)
{
    // Spaces are removed before KontoZMyslnikami lays out the account.
    QString t = account;
    t.remove(u' ');
    return KontoZMyslnikami(t);
}

bool DrukujNoteMemorialowa(const ZlecenieZaplaty &z)
{
    // Only kinds 11 and 12 are memorial notes; any other kind stops here before a job opens.
    if (z.rodzaj != 11 && z.rodzaj != 12)
        InternalError(7411);
    const DaneKasowe numery = z.zalacznik ? OdczytajBlokKasowy(*z.zalacznik) : DaneKasowe();
    // This must be set before DpJob opens the job, since the job's opening hands the orientation
    // to the output and resets it.
    dpOrientacja = DpOrientacja::Pozioma;
    DpJob job(QStringLiteral("Nota ") + numerNoty(numery.raport) + u'/' + numerNoty(numery.pozycja), false, false,
              false);
    // This object spans all four parts and speaks once after them, before the job is ended.
    ObcieteTeksty obciete;
    // Nothing is drawn without an open canvas, but the job is still ended and dpPrinted still
    // returned.
    if (dpCanvas()) {
        const Cwiartki q = CwiartkiKartki();
        LinieCwiartek(q);
        czescNoty(z, q.a, QStringLiteral("A"));
        czescNoty(z, q.b, QStringLiteral("B"));
        czescNoty(z, q.c, QStringLiteral("C"));
        czescNoty(z, q.d, QStringLiteral("D"));
    }
    obciete.powiedz();
    job.end();
    return dpPrinted;
}
