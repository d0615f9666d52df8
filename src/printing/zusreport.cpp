// The ZUS payment slip on a blank sheet as a banded report (kind 3): two bands for every
// ZUS account with an amount, the one for the payer first, then the one for the bank.
#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/report.h"
#include "printing/reportfield.h"
#include "printing/zusslips.h"

namespace {

// Items tagged so keep their designed colour when the form is coloured: the data, the
// crosses and the logo.
constexpr int kWlasnyKolor = 996;

const QStringList kTahoma = {QStringLiteral("Tahoma"), QStringLiteral("Verdana"), QStringLiteral("Arial")};
const QStringList kVerdana = {QStringLiteral("Verdana"), QStringLiteral("Tahoma"), QStringLiteral("Arial")};
const QStringList kArial = {QStringLiteral("Arial"), QStringLiteral("Tahoma")};

QStringList kroje(const char *face)
{
    const QString f = QString::fromLatin1(face);
    if (f == QLatin1String("Verdana"))
        return kVerdana;
    if (f == QLatin1String("Arial"))
        return kArial;
    return kTahoma;
}

// The band with every item of the blank-sheet ZUS part.
void zbudujPasmo(ReportBand &band)
{
    const PrintOptions &o = dpOptions();
    band.size = QSizeF(kSzerokoscOdcinkaZus, kWysokoscOdcinkaZus);

    auto *tlo = band.add<ReportShape>(QStringLiteral("shpTlo"), kTloZus[0], kTloZus[1], kTloZus[2], kTloZus[3]);
    tlo->brush = KolorZUstawien(o.CzerwoneTlo);
    if (o.ZusLogo) {
        auto *logo = band.add<ReportLabel>(QStringLiteral("lbLogoZus"), kLogoZus[0], kLogoZus[1]);
        logo->text = QStringLiteral("ZUS");
        logo->font = ReportFont(kVerdana, 120, true, true);
        logo->fontColour = Qt::white;
        logo->tag = kWlasnyKolor;
    }
    for (const KsztaltZus &k : KsztaltyZus()) {
        auto *s = band.add<ReportShape>(QString(), k.x, k.y, k.w, k.h);
        switch (k.rodzaj) {
        case KsztaltZus::Linia: s->kind = k.w > 0 ? ReportShape::Kind::HorizontalLine : ReportShape::Kind::VerticalLine; break;
        case KsztaltZus::LiniaKropkowana:
            s->kind = k.w > 0 ? ReportShape::Kind::HorizontalLine : ReportShape::Kind::VerticalLine;
            s->penStyle = Qt::DotLine;
            break;
        case KsztaltZus::Prostokat: s->kind = ReportShape::Kind::Rectangle; break;
        case KsztaltZus::Okrag: s->kind = ReportShape::Kind::Circle; s->filled = false; break;
        }
    }
    auto *ramka = band.add<ReportShape>(QStringLiteral("shp00"), kRamka00[0], kRamka00[1], kRamka00[2], kRamka00[3]);
    ramka->kind = ReportShape::Kind::Rectangle;
    auto *zera = band.add<ReportLabel>(QStringLiteral("lb00"), kRamka00[0], kRamka00[1], kRamka00[2], kRamka00[3]);
    zera->text = QStringLiteral("00");
    zera->font = ReportFont(kTahoma, 10);
    zera->autoSize = false;
    zera->alignment = Qt::AlignCenter;

    for (const NapisZus &n : NapisyZus()) {
        if (n.pionowy) {
            auto *v = band.add<ReportVerticalLabel>(QString(), n.x, n.y);
            v->text = n.tekst;
            v->font = ReportFont(kroje(n.krój), n.punkty);
        } else {
            auto *l = band.add<ReportLabel>(QString(), n.x, n.y);
            l->text = n.tekst;
            l->font = ReportFont(kroje(n.krój), n.punkty);
        }
    }
    auto *czesc = band.add<ReportVerticalLabel>(QStringLiteral("lbNazwaOdcinka"), kNazwaOdcinka[0], kNazwaOdcinka[1]);
    czesc->font = ReportFont(kArial, 8);

    for (const PoleZusUklad &p : PolaZus()) {
        auto *f = band.add<TqorQRPoleNaWplacie>(QString::fromLatin1(p.nazwa), p.x, p.y, p.w, p.h);
        f->setIloscPol(p.komorki);
        f->setMaska(QString::fromLatin1(p.maska));
        f->setOpcje(p.opcje);
        f->setZwyczajne(p.zwyczajne);
        f->setFont(o.fonts.CzerwoneDruki);
        f->setTransparent(false); // white cells on the coloured form
        f->setTekst(QString());
        if (p.pole == PoleZus::TypWplatyWP) {
            // The letters of the form itself, in its line colour.
            f->setFontColor(KolorZUstawien(o.CzerwoneLinie));
            f->tag = 997;
        }
    }
    for (const double *at : {kKrzyzykW, kKrzyzykP}) {
        auto *x = band.add<ReportLabel>(at == kKrzyzykW ? QStringLiteral("lbXW") : QStringLiteral("lbXP"), at[0], at[1]);
        x->text = QStringLiteral("\u00d7");
        x->font = ReportFont(kVerdana, 16);
        x->tag = kWlasnyKolor;
    }
    auto *wplacajacy = band.add<ReportLabel>(QStringLiteral("zusNazwiskoImieAdres"), kNazwiskoImieAdres[0],
                                             kNazwiskoImieAdres[1], kNazwiskoImieAdres[2], kNazwiskoImieAdres[3]);
    wplacajacy->font = ReportFont(kVerdana, 9);
    wplacajacy->autoSize = false;
    wplacajacy->wordWrap = true;
    wplacajacy->alignment = Qt::AlignHCenter | Qt::AlignTop;
    wplacajacy->tag = kWlasnyKolor;
}

// The colours of the print options: captions and lines in the line colour, coloured areas
// in the form's background, cell lines in the line colour.
void pokolorujPasmo(ReportBand &band)
{
    const PrintOptions &o = dpOptions();
    const QColor linie = KolorZUstawien(o.CzerwoneLinie);
    const QColor tlo = KolorZUstawien(o.CzerwoneTlo);
    band.each<ReportLabel>([&](ReportLabel &l) {
        if (l.tag != kWlasnyKolor)
            l.fontColour = linie;
        if (l.background != QColor(Qt::white))
            l.background = tlo;
    });
    band.each<ReportVerticalLabel>([&](ReportVerticalLabel &l) { l.fontColour = linie; });
    band.each<ReportShape>([&](ReportShape &s) {
        s.pen = linie;
        if (s.brush != QColor(Qt::white))
            s.brush = tlo;
    });
    band.each<TqorQRPoleNaWplacie>([&](TqorQRPoleNaWplacie &f) {
        f.setKolorCzerwony(linie);
        if (f.tag == 997)
            f.setFontColor(linie);
    });
}

} // namespace

bool DrukujTeQRzus(const TDane &platnik, const QList<OdcinekZus> &odcinki)
{
    Report report;
    report.title = QStringLiteral("Wpłata na ZUS");
    report.marginsMm = QMarginsF(15, 26, 20, 0);
    zbudujPasmo(report.band);
    pokolorujPasmo(report.band);
    const bool gotowka = dpCashPayment;
    ReportBand &band = report.band;
    try {
        return report.print(int(odcinki.size()) * 2, [&](int i) {
            const WypelnienieZus w = WypelnijOdcinekZus(odcinki.at(i / 2), platnik, gotowka, QStringLiteral("\u2014"));
            for (const PoleZusUklad &p : PolaZus()) {
                auto *f = band.find<TqorQRPoleNaWplacie>(QString::fromLatin1(p.nazwa));
                f->setTekst(w[p.pole]);
                f->visible = w.pokaz(p.pole);
            }
            band.find<ReportLabel>(QStringLiteral("lbXW"))->visible = !gotowka;
            band.find<ReportLabel>(QStringLiteral("lbXP"))->visible = gotowka;
            band.find<ReportLabel>(QStringLiteral("zusNazwiskoImieAdres"))->text = w.wplacajacy;
            band.find<ReportVerticalLabel>(QStringLiteral("lbNazwaOdcinka"))->text =
                i % 2 == 0 ? QStringLiteral("odcinek B dla zleceniodawcy") : QStringLiteral("odcinek A dla banku");
        });
    } catch (const QorError &error) {
        if (PrzerwanoDrukowanie(error))
            throw; // the user's own choice, as for every document
        QString powod = error.text(); // without the mark of its own message
        if (!powod.isEmpty() && QStringLiteral("!*%?").contains(powod.front()))
            powod.remove(0, 1);
        Inform(QStringLiteral("!Nie udało sie wydrukować!\n") + powod);
        return false;
    }
}
