#include "printing/taxslips.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/calibration.h"
#include "printing/dprinter.h"
#include "printing/paymentcheck.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/slipcells.h"
#include "printing/slips.h"
#include "reference/banks.h"
#include "rules/amountwords.h"
#include "rules/textutil.h"

#include <QPainter>

#include <cmath>

namespace {

OstatniaPlatnoscPodatkowa &ostatni()
{
    static OstatniaPlatnoscPodatkowa o;
    return o;
}

// A text longer than its cells is cut; the user learns which field lost its end.
QString wPolach(const QString &text, int cells, const QString &field, QStringList &cut)
{
    const QString t = text.trimmed();
    if (t.size() > cells)
        cut << OpisObcietegoPola(field, cells, t.size());
    return t.left(cells);
}

} // namespace

const OstatniaPlatnoscPodatkowa &OstatniPodatek()
{
    return ostatni();
}

QString KontoPodatkuNaDruk(const QString &konto, const QString &kontoBazowe)
{
    QString t = konto.trimmed();
    const TBankSkladnikiNumeruKonta parts = RozbierzKontoBezPytania(t);
    if (!(t.size() > 8 && !parts.NumerBanku.isEmpty() && !parts.NumerKonta.isEmpty())) {
        const QString base = kontoBazowe.trimmed();
        t = base.endsWith(t) ? base : base + t;
    }
    while (t.contains(QStringLiteral("--")))
        t.replace(QStringLiteral("--"), QStringLiteral("-"));
    return t;
}

QString IdentyfikatorNaDruk(QChar rodzaj, const QString &identyfikator)
{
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

bool DrukujPodatek(int rodzaj, const TDane &platnik, const TDane &odbiorca, const QString &konto,
                   const QString &symbolFormularza, const QString &okres, bool drukujDate, bool drukujKwote,
                   QorDateTime data, Kwota kwota, const QString &zobowiazanie, QChar rodzajIdentyfikatora,
                   const QString &identyfikator)
{
    dpCheckIdle();
    if (drukujKwote && kwota < Kwota())
        StopWith(QStringLiteral("Kwota na wpłacie nie może być ujemna.\nPopraw kwotę (%1) i wydrukuj ponownie.")
                     .arg(KwotaNaKratkach(kwota, true)));
    // What the slip would carry is checked before its texts are cut to the cells.
    DanePlatnosciPodatku d;
    d.rodzaj = rodzaj;
    d.platnik = platnik;
    d.odbiorca = odbiorca;
    d.odbiorca.Konto = KontoPodatkuNaDruk(konto, odbiorca.Konto);
    d.symbol = symbolFormularza;
    d.okres = okres;
    d.zobowiazanie = zobowiazanie;
    d.rodzajId = rodzajIdentyfikatora;
    d.identyfikator = identyfikator;
    d.gotowka = dpCashPayment;
    d.drukujKwote = drukujKwote;
    d.kwota = kwota;
    RozstrzygnijZastrzezenia(SprawdzPodatek(d));

    PlatnoscPodatku p;
    p.rodzaj = rodzaj;
    p.platnik = platnik;
    p.odbiorca = odbiorca;
    p.odbiorca.Konto = KontoPodatkuNaDruk(konto, odbiorca.Konto);
    p.rodzajId = rodzajIdentyfikatora.toUpper();
    QStringList cut;
    p.identyfikator = wPolach(IdentyfikatorNaDruk(p.rodzajId, identyfikator), 14, QStringLiteral("identyfikator"), cut);
    p.symbol = wPolach(symbolFormularza, 6, QStringLiteral("symbol formularza"), cut).toUpper();
    p.okres = wPolach(okres, 7, QStringLiteral("okres"), cut).toUpper();
    p.zobowiazanie = wPolach(zobowiazanie, 21, QStringLiteral("identyfikacja zobowiązania"), cut);
    p.drukujDate = drukujDate;
    p.drukujKwote = drukujKwote;
    p.data = data;
    p.kwota = kwota;

    PowiedzOObcietychPolach(cut);

    // The journal record is built from what the slip carries.
    OstatniaPlatnoscPodatkowa &last = ostatni();
    last.jest = true;
    last.odbiorca = p.odbiorca;
    last.dane.RodzajIdentyfikatora = p.rodzajId;
    last.dane.Identyfikator = p.identyfikator;
    last.dane.Symbol = p.symbol;
    last.dane.Zobowiazanie = p.zobowiazanie;
    last.dane.Okres = p.okres;
    last.dane.Nazwa = p.odbiorca.Nazwa.trimmed();
    last.dane.Adres = LiniaAdresu(p.odbiorca);
    last.dane.Konto = p.odbiorca.Konto;
    last.blok = BlokPodatkowy(last.dane);

    return rodzaj == 36 ? DrukujTeQrPodatki(p) : DrukujPodatekNaFormularzu(p);
}

namespace {

int mmX(double mm) { return dpMmX(int(std::lround(mm * 10))); }
int mmY(double mm) { return dpMmY(int(std::lround(mm * 10))); }

// One full part of a pre-printed tax form, its origin in canvas units.
void czescPodatkowa(const PlatnoscPodatku &p, QPoint origin, bool znaczniki)
{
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
    const QString znak = !o.DrukujX ? QStringLiteral("  ") : dpCashPayment ? QStringLiteral(" X") : QStringLiteral("X ");
    dpDataField(x0 + mmX(40), y(29.5), x0 + mmX(50), {}, line, false, font, 2, QStringLiteral("__"), znak);
    if (!dpCashPayment)
        KontoWCzesciFormularza(p.platnik.Konto, y(38.0), x0, x1);
    else if (p.drukujKwote)
        dpDataField(x0, y(38.0), x1, {}, line, true, font, 27, QString(),
                    KwotaCyframiSlownie(p.kwota, o.PrzelewSlownieBezGroszy));
    plain(y(46.5), p.platnik.Nazwa.trimmed());
    plain(y(55.0), LiniaAdresu(p.platnik));
    cells(x0, y(63.5), x0 + mmX(70), 14, p.identyfikator);
    cells(x0 + mmX(75), y(63.5), x0 + mmX(80), 1, p.rodzajId.isNull() ? QString() : QString(p.rodzajId));
    cells(x0 + mmX(95), y(63.5), x0 + mmX(130), 7, p.okres);
    cells(x0, y(72.0), x0 + mmX(30), 6, p.symbol);
    // 21 cells: the obligation identification is 21 characters long.
    cells(x0 + mmX(30), y(72.0), x1, 21, p.zobowiazanie);
    DataWCzesciFormularza(TekstDatyPrzelewu(p.data, p.drukujDate), left, top);
    if (znaczniki)
        ZnacznikiCzesciFormularza(left, top);
}

QPoint przesuniete(double xMm, double yMm, FormularzKalibracji form, CzescFormularza part)
{
    return QPoint(mmX(xMm) - dpPage().offset.x(), mmY(yMm) - dpPage().offset.y())
           + PrzesuniecieNaUrzadzeniu(form, part);
}

} // namespace

bool DrukujPodatekNaFormularzu(const PlatnoscPodatku &p)
{
    const bool pelny = p.rodzaj != 40;
    dpOrientacja = pelny ? DpOrientacja::Pozioma : DpOrientacja::Pionowa;
    DpJob job(QStringLiteral("WP/podatki %1 %2 %3").arg(p.odbiorca.Nazwa.trimmed(), p.symbol, p.okres).trimmed(),
              false, false, false);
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
