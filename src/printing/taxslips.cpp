/*
 * Prepares and prints tax payment slips. DrukujPodatek resolves the account, normalises the
 * identifier, symbol, period and obligation to their cell counts, and stops on a negative printed
 * amount or a symbol that does not fit the form. It lists the fields that were cut and stores the
 * payment as the last tax payment, which OstatniPodatek reads. Kind 36 then goes to
 * DrukujTeQrPodatki and the other kinds to DrukujPodatekNaFormularzu. That function places
 * czescPodatkowa parts at calibrated offsets: four on landscape paper, or two on portrait paper
 * for kind 40.
 */
#include "printing/taxslips.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/calibration.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/slipcells.h"
#include "printing/slips.h"
#include "reference/banks.h"
#include "rules/amountwords.h"
#include "rules/periods.h"
#include "rules/taxforms.h"
#include "rules/textutil.h"

#include <QPainter>

#include <cmath>

namespace {

// A function-local static that lives for the whole program. Each DrukujPodatek that passes its
// stops overwrites it.
OstatniaPlatnoscPodatkowa &ostatni()
{
    static OstatniaPlatnoscPodatkowa o;
    return o;
}

// A text longer than its cells is cut; the user learns which field lost its end.
QString wPolach(const QString &text, int cells, const QString &field, QStringList &cut)
{
    // The text is trimmed before counting. Example: an 8-character text in 6 cells adds a note
    // naming the field with 6 and 8, and returns the first 6 characters.
    const QString t = text.trimmed();
    if (t.size() > cells)
        cut << QStringLiteral("- %1 (%2 znaków z %3)").arg(field).arg(cells).arg(t.size());
    return t.left(cells);
}

} // namespace

const OstatniaPlatnoscPodatkowa &OstatniPodatek()
{
    // Read-only view of the last payment. Its `jest` flag stays false until a payment is first
    // recorded.
    return ostatni();
}

QString KontoPodatkuNaDruk(const QString &konto, const QString &kontoBazowe)
{
    // A number of more than 8 characters that splits into bank and account parts is kept. Anything
    // else is taken as the tail of the base account and appended unless the base already ends with
    // it. Example: base "AB-" with "12" gives "AB-12", and base "AB-12" with "12" stays "AB-12".
    // An empty number yields the base.
    QString t = konto.trimmed();
    const TBankSkladnikiNumeruKonta parts = RozbierzKontoBezPytania(t);
    if (!(t.size() > 8 && !parts.NumerBanku.isEmpty() && !parts.NumerKonta.isEmpty())) {
        const QString base = kontoBazowe.trimmed();
        t = base.endsWith(t) ? base : base + t;
    }
    // Looped because replace is not overlapping: "---" becomes "--" after one pass and "-" after
    // the second.
    while (t.contains(QStringLiteral("--")))
        t.replace(QStringLiteral("--"), QStringLiteral("-"));
    return t;
}

QString IdentyfikatorNaDruk(QChar rodzaj, const QString &identyfikator)
{
    // The kind is upper-cased first, so "n" is treated as "N".
    const QChar r = rodzaj.toUpper();
    if (r == u'N' || r == u'R' || r == u'P')
        return TylkoCyfry(identyfikator);
    // Identity card and passport numbers begin with letters: they stay.
    QString out;
    for (QChar c : identyfikator)
        if (c.isLetterOrNumber())
            out += c.toUpper();
    return out;
}

bool DrukujPodatek(const PlatnoscPodatku &platnosc)
{
    dpCheckIdle();
    // The negative-amount stop applies only when the amount is printed.
    if (platnosc.drukujKwote && platnosc.kwota < Kwota())
        StopWith(QStringLiteral("Kwota na wpłacie nie może być ujemna.\nPopraw kwotę (%1) i wydrukuj ponownie.")
                     .arg(KwotaNaKratkach(platnosc.kwota, true)));
    PlatnoscPodatku p = platnosc;
    // The account is resolved against the recipient's account and written back to both fields, so
    // the slip and the record carry the same number.
    p.odbiorca.Konto = KontoPodatkuNaDruk(platnosc.konto, platnosc.odbiorca.Konto);
    p.konto = p.odbiorca.Konto;
    p.rodzajId = platnosc.rodzajId.toUpper();
    QStringList cut;
    p.identyfikator = wPolach(IdentyfikatorNaDruk(p.rodzajId, platnosc.identyfikator), kDlugoscIdentyfikatora,
                              QStringLiteral("identyfikator"), cut);
    const QString symbol = platnosc.symbol.trimmed().toUpper();
    if (p.rodzaj == 36) {
        p.symbol = wPolach(symbol, KomorkiSymbolu(), QStringLiteral("symbol formularza"), cut);
    } else {
        // A pre-printed form has six cells: a longer symbol is never cut into another one.
        p.symbol = SymbolDoKomorek(symbol);
        if (p.symbol.isEmpty() && !symbol.isEmpty())
            StopWith(QStringLiteral("Symbol %1 nie mieści się w %2 kratkach gotowego formularza.\nSkrócony "
                                    "wskazałby inny formularz. Wydrukuj tę wpłatę na czystej kartce (jest na niej "
                                    "%3 kratek na symbol) albo zapłać ją przelewem w banku.")
                         .arg(symbol)
                         .arg(kKomorkiSymboluNaFormularzu)
                         .arg(KomorkiSymbolu()));
    }
    p.okres = wPolach(platnosc.okres, kDlugoscOkresu, QStringLiteral("okres"), cut).toUpper();
    p.zobowiazanie = wPolach(platnosc.zobowiazanie, kDlugoscZobowiazania, QStringLiteral("identyfikacja zobowiązania"),
                             cut);
    // Sets the global that czescPodatkowa reads for the cash layout and PlatnoscPodatkuZeZlecenia
    // copies into new payments.
    dpCashPayment = p.gotowka;

    SprawdzKontoDoDruku(p.odbiorca.Konto);
    // A cash payment prints no payer account, so that account is checked only for non-cash
    // payments.
    if (!dpCashPayment)
        SprawdzKontoDoDruku(p.platnik.Konto);
    // The list of cut fields is shown only after both account checks.
    if (!cut.isEmpty())
        Inform(QStringLiteral("!Nie wszystko mieści się na druku - te pola zostaną obcięte:\n") + cut.join(u'\n'));

    // The journal record is built from what the slip carries; the symbol as it was given,
    // also when the pre-printed form shows it without its dashes.
    OstatniaPlatnoscPodatkowa &last = ostatni();
    // The record is written before the print job runs, so it is set whatever the job returns.
    last.jest = true;
    last.odbiorca = p.odbiorca;
    last.dane.RodzajIdentyfikatora = p.rodzajId;
    last.dane.Identyfikator = p.identyfikator;
    last.dane.Symbol = p.rodzaj == 36 ? p.symbol : symbol;
    last.dane.Zobowiazanie = p.zobowiazanie;
    last.dane.Okres = p.okres;
    last.dane.Nazwa = p.odbiorca.Nazwa.trimmed();
    last.dane.Adres = LiniaAdresu(p.odbiorca);
    last.dane.Konto = p.odbiorca.Konto;
    last.blok = BlokPodatkowy(last.dane);

    // Kind 36 goes to DrukujTeQrPodatki, and every other kind goes to the pre-printed forms.
    return p.rodzaj == 36 ? DrukujTeQrPodatki(p) : DrukujPodatekNaFormularzu(p);
}

bool DrukujPodatek(int rodzaj, const TDane &platnik, const TDane &odbiorca, const QString &konto,
                   const QString &symbolFormularza, const QString &okres, bool drukujDate, bool drukujKwote,
                   QorDateTime data, Kwota kwota, const QString &zobowiazanie, QChar rodzajIdentyfikatora,
                   const QString &identyfikator)
{
    // The separate arguments are packed into an order and tax data and converted by
    // PlatnoscPodatkuZeZlecenia. The cash flag therefore comes from the current dpCashPayment.
    ZlecenieZaplaty z;
    z.rodzaj = rodzaj;
    z.platnik = platnik;
    z.odbiorca = odbiorca;
    z.drukujDate = drukujDate;
    z.drukujKwote = drukujKwote;
    z.data = data;
    z.kwota = kwota;
    DanePodatkowe d;
    d.Konto = konto;
    d.Symbol = symbolFormularza;
    d.Okres = okres;
    d.Zobowiazanie = zobowiazanie;
    d.RodzajIdentyfikatora = rodzajIdentyfikatora;
    d.Identyfikator = identyfikator;
    return DrukujPodatek(PlatnoscPodatkuZeZlecenia(z, d));
}

PlatnoscPodatku PlatnoscPodatkuZeZlecenia(const ZlecenieZaplaty &z, const DanePodatkowe &d)
{
    PlatnoscPodatku p;
    p.rodzaj = z.rodzaj;
    p.platnik = z.platnik;
    p.odbiorca = z.odbiorca;
    // A blank tax account falls back to the recipient's account.
    p.konto = d.Konto.trimmed().isEmpty() ? z.odbiorca.Konto : d.Konto;
    p.symbol = d.Symbol;
    p.okres = d.Okres;
    p.zobowiazanie = d.Zobowiazanie;
    p.rodzajId = d.RodzajIdentyfikatora;
    p.identyfikator = d.Identyfikator;
    p.kwota = z.kwota;
    p.data = z.data;
    p.drukujKwote = z.drukujKwote;
    p.drukujDate = z.drukujDate;
    p.gotowka = dpCashPayment;
    return p;
}

namespace {

// Millimetres to canvas units through dpMmX's 0.1 mm integers: 12.5 mm becomes 125.
int mmX(double mm) { return dpMmX(int(std::lround(mm * 10))); }
int mmY(double mm) { return dpMmY(int(std::lround(mm * 10))); }

// One full part of a pre-printed tax form, its origin in canvas units.
void czescPodatkowa(const PlatnoscPodatku &p, QPoint origin, bool znaczniki)
{
    // The rows lie 8.5 mm apart from 4 mm down. Plain rows run from 7 mm to 142 mm of the part and
    // keep at most 50 characters.
    const PrintOptions &o = dpOptions();
    const QFont &font = o.fonts.CzerwoneDruki;
    const QColor line = KolorZUstawien(o.CzerwoneLinie);
    const int left = origin.x(), top = origin.y();
    const int x0 = left + mmX(7), x1 = left + mmX(142);
    const auto y = [&](double mm) { return top + mmY(mm); };
    const auto plain = [&](int at, const QString &text) {
        dpDataField(x0, at, x1, {}, line, true, font, 50, QString(), text.left(50));
    };
    const auto cells = [&](int from, int at, int to, int count, const QString &text) {
        dpDataField(from, at, to, {}, line, false, font, count, QString(), text);
    };
    // The printer cannot reach the top edge of the paper: the first row is moved into reach.
    const int firstRow = o.DrukujPolaNaSile ? qMax(y(4.0), 0) : y(4.0);
    plain(firstRow, p.odbiorca.Nazwa.trimmed());
    plain(y(12.5), LiniaAdresu(p.odbiorca));
    KontoWCzesciFormularza(p.odbiorca.Konto, y(21.0), x0, x1);
    if (p.drukujKwote)
        dpDataField(x0 + mmX(75), y(29.5), x1, {}, line, true, font, 12, QString(), KwotaNaKratkach(p.kwota, true));
    // The two-cell mark puts its X in the second cell for cash and in the first cell otherwise.
    // Without DrukujX both cells are blank.
    const QString znak = !o.DrukujX ? QStringLiteral("  ") : dpCashPayment ? QStringLiteral(" X") : QStringLiteral("X ");
    dpDataField(x0 + mmX(40), y(29.5), x0 + mmX(50), {}, line, false, font, 2, QStringLiteral("__"), znak);
    // For cash, the payer account row instead holds the amount in figures and words, when the
    // amount is printed.
    if (!dpCashPayment)
        KontoWCzesciFormularza(p.platnik.Konto, y(38.0), x0, x1);
    else if (p.drukujKwote)
        dpDataField(x0, y(38.0), x1, {}, line, true, font, 27, QString(),
                    KwotaCyframiSlownie(p.kwota, o.PrzelewSlownieBezGroszy));
    plain(y(46.5), p.platnik.Nazwa.trimmed());
    plain(y(55.0), LiniaAdresu(p.platnik));
    cells(x0, y(63.5), x0 + mmX(70), 14, p.identyfikator);
    // A null kind leaves its single cell empty.
    cells(x0 + mmX(75), y(63.5), x0 + mmX(80), 1, p.rodzajId.isNull() ? QString() : QString(p.rodzajId));
    cells(x0 + mmX(95), y(63.5), x0 + mmX(130), 7, p.okres);
    cells(x0, y(72.0), x0 + mmX(30), kKomorkiSymboluNaFormularzu, p.symbol);
    // 21 cells: the obligation identification is 21 characters long.
    cells(x0 + mmX(30), y(72.0), x1, kDlugoscZobowiazania, p.zobowiazanie);
    DataWCzesciFormularza(TekstDatyPrzelewu(p.data, p.drukujDate), left, top);
    if (znaczniki)
        ZnacznikiCzesciFormularza(left, top);
}

QPoint przesuniete(double xMm, double yMm, FormularzKalibracji form, CzescFormularza part)
{
    // The paper position in millimetres is shifted by the page offset into canvas coordinates,
    // then by the calibration for this form and part.
    return QPoint(mmX(xMm) - dpPage().offset.x(), mmY(yMm) - dpPage().offset.y())
           + PrzesuniecieNaUrzadzeniu(form, part);
}

} // namespace

bool DrukujPodatekNaFormularzu(const PlatnoscPodatku &p)
{
    // Kind 40 prints two parts on portrait paper, and every other kind prints four on landscape.
    // The orientation is set before DpJob opens the job.
    const bool pelny = p.rodzaj != 40;
    dpOrientacja = pelny ? DpOrientacja::Pozioma : DpOrientacja::Pionowa;
    DpJob job(QStringLiteral("WP/podatki %1 %2 %3").arg(p.odbiorca.Nazwa.trimmed(), p.symbol, p.okres).trimmed(),
              false, false, false);
    // Without a canvas nothing is drawn, but the job is still ended.
    if (QPainter *canvas = dpCanvas()) {
        canvas->setFont(dpOptions().fonts.CzerwoneDruki);
        using F = FormularzKalibracji;
        using C = CzescFormularza;
        if (pelny) {
            // As on the ordinary full form, the markers are on the lower parts.
            czescPodatkowa(p, przesuniete(3, 0, F::Podatki, C::LG), false);
            czescPodatkowa(p, przesuniete(3, 104, F::Podatki, C::LD), true);
            czescPodatkowa(p, przesuniete(152, 0, F::Podatki, C::PG), false);
            czescPodatkowa(p, przesuniete(152, 104, F::Podatki, C::PD), true);
        } else {
            czescPodatkowa(p, przesuniete(61, 85, F::PodatkiSkrocone, C::PG), true);
            czescPodatkowa(p, przesuniete(61, 190, F::PodatkiSkrocone, C::PD), true);
        }
    }
    job.end();
    return dpPrinted && !dpPreview;
}
