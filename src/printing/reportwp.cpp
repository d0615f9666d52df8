#include "printing/reportwp.h"

#include "base/messages.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/slips.h"
#include "rules/textutil.h"

namespace {

const QStringList kArial = {QStringLiteral("Arial"), QStringLiteral("Arial CE")};
const QStringList kVerdana = {QStringLiteral("Verdana"), QStringLiteral("Tahoma"), QStringLiteral("Arial")};

} // namespace

ReportShape *DodajKsztalt(ReportBand &band, const QString &name, ReportShape::Kind kind, double x, double y, double w,
                          double h)
{
    ReportShape *s = band.add<ReportShape>(name, x, y, w, h);
    s->kind = kind;
    s->filled = false;
    return s;
}

QFont KrojArial(double punkty)
{
    return ReportFont(kArial, punkty);
}

QFont KrojVerdana(double punkty)
{
    return ReportFont(kVerdana, punkty);
}

OpcjePolaNaWplacie OpcjeZeSkrotow(const char *skroty)
{
    OpcjePolaNaWplacie o;
    for (const QString &s : QString::fromLatin1(skroty).split(u' ', Qt::SkipEmptyParts)) {
        if (s == QLatin1String("BP")) o.add(opwBialyPrzecinek);
        else if (s == QLatin1String("KW")) o.add(opwKwadraciki);
        else if (s == QLatin1String("SK")) o.add(opwSkrajneKrawedzie);
        else if (s == QLatin1String("KL")) o.add(opwKratkiMiedzyLiterami);
        else if (s == QLatin1String("LD")) o.add(opwLinieDolne);
        else if (s == QLatin1String("LG")) o.add(opwLinieGorne);
        else if (s == QLatin1String("WL")) o.add(opwWielkieLitery);
    }
    return o;
}

void DodajPola(ReportBand &band, const QList<OpisPolaWzoru> &pola)
{
    for (const OpisPolaWzoru &p : pola) {
        auto *f = band.add<TqorQRPoleNaWplacie>(QString::fromLatin1(p.nazwa), p.x, p.y, p.w, p.h);
        f->setIloscPol(p.pola);
        f->setMaska(QString::fromLatin1(p.maska));
        f->setOpcje(OpcjeZeSkrotow(p.opcje));
        f->setZwyczajne(p.zwyczajne);
        f->setTekst(QString());
        f->setTransparent(false);
        f->setColor(Qt::white);
    }
}

void DodajOpisy(ReportBand &band, const QList<OpisEtykiety> &opisy)
{
    for (const OpisEtykiety &o : opisy) {
        ReportLabel *l = band.add<ReportLabel>(QString(), o.x, o.y);
        l->text = QString::fromUtf8(o.tekst);
        l->font = ReportFont(kVerdana, o.punkty);
        l->tag = kTagOpisu;
        // On the form's colour: a caption hides the lines it stands on, as printed forms do.
        l->transparent = false;
        l->background = QColor(255, 225, 225);
    }
}

QFont KrojZRozmiarem(const QFont &kroj, double punkty)
{
    QFont f = kroj;
    f.setPointSizeF(punkty);
    return f;
}

void DodajRamkeWP(Report &report, const UkladWP &u)
{
    using K = ReportShape::Kind;
    ReportBand &b = report.band;
    // The background goes first: everything else lies on it.
    ReportShape *tlo = DodajKsztalt(b, QStringLiteral("tlo"), K::Rectangle, u.tloX, 2.1, 135.2, 85.7);
    tlo->filled = true;
    tlo->brush = QColor(255, 225, 225);
    // The frame of the band and the cut lines.
    for (double x : {7.9, 156.1}) {
        ReportShape *cut = DodajKsztalt(b, QStringLiteral("ciecie"), K::VerticalLine, x, 0, 0, b.size.height());
        cut->penStyle = Qt::DotLine;
    }
    ReportShape *ramka =
        DodajKsztalt(b, QStringLiteral("ramka"), K::Rectangle, 0, 0, b.size.width(), b.size.height());
    ramka->penStyle = Qt::DotLine;
    ramka->pen = Qt::black;
    ramka->tag = kTagZnacznika; // the dotted frame along which the sheet is cut stays black
    DodajKsztalt(b, QString(), K::HorizontalLine, 7.9, 78.6, 142.1, 0);
    ReportShape *podpis = DodajKsztalt(b, QStringLiteral("podpis"), K::Rectangle, 15.9, 80.7, 66.9, 22.2);
    podpis->filled = true;
    ReportShape *stempel = DodajKsztalt(b, QStringLiteral("stempel"), K::Rectangle, 108.5, 80.4, 23.0, 22.0);
    stempel->filled = true;
    ReportShape *kolo = DodajKsztalt(b, QString(), K::Circle, 111.1, 83.1, 17.2, 16.9);
    kolo->penStyle = Qt::DotLine;
    DodajKsztalt(b, QString(), K::HorizontalLine, 149.8, 87.0, 6.9, 0);
    ReportShape *rog = DodajKsztalt(b, QString(), K::Rectangle, u.rogX, 79.6, 9.0, 5.8);
    rog->filled = true;
    ReportLabel *rogTekst = b.add<ReportLabel>(QStringLiteral("rog"), u.rogX, 79.6, 9.0, 5.8);
    rogTekst->text = u.rog;
    rogTekst->font = ReportFont(kVerdana, 10);
    rogTekst->autoSize = false;
    rogTekst->alignment = Qt::AlignCenter;

    // The marks of the payment kind: "W" and "P" in two cells, crossed out as needed.
    DodajPola(b, {{"wp1", 54.8, 29.1, 10.3, 5.6, 2, "UU", "BP SK KL LD LG", false}});
    TqorQRPoleNaWplacie *wp = b.find<TqorQRPoleNaWplacie>(QStringLiteral("wp1"));
    wp->setTekst(QStringLiteral("WP"));
    wp->setFont(ReportFont(kVerdana, 11));
    wp->tag = kTagOpisu;
    for (const auto &[name, x] : {std::pair{"xW", 55.0}, std::pair{"xP", 60.3}}) {
        ReportLabel *mark = b.add<ReportLabel>(QString::fromLatin1(name), x, 28.6);
        mark->text = QStringLiteral("\u00d7");
        mark->font = ReportFont(kVerdana, 16);
        mark->tag = kTagWlasnyKolor;
        mark->visible = false;
    }

    for (const auto &[x, y] : {std::pair{0.5, 1.1}, std::pair{11.1, 14.8}}) {
        ReportVerticalLabel *v = b.add<ReportVerticalLabel>(QString(), x, y);
        v->text = QStringLiteral("Polecenie przelewu / Wpłata gotówkowa");
        v->font = ReportFont(kArial, 8);
    }
    ReportVerticalLabel *czesc = b.add<ReportVerticalLabel>(QStringLiteral("nazwaCzesci"), 151.6, 29.6);
    czesc->font = ReportFont(kArial, 8);
    ReportLabel *litera = b.add<ReportLabel>(QStringLiteral("literaCzesci"), 151.6, 15.3);
    litera->font = ReportFont(kArial, 8);
    litera->visible = false;

    ReportLabel *data = b.add<ReportLabel>(QStringLiteral("przData"), 17.5, 81.0);
    data->font = ReportFont(kVerdana, 10);
    data->tag = kTagWlasnyKolor;
    ReportMemo *memo = b.add<ReportMemo>(QStringLiteral("memo"), 17.5, 99.7, 63.0, 3.0);
    memo->lines = {u.memo};
    memo->font = ReportFont(kVerdana, 5);
    memo->alignment = Qt::AlignHCenter | Qt::AlignTop;
    memo->tag = kTagMemoLinii;
    memo->visible = !u.memoTylkoElixir;
    memo->name = u.memoTylkoElixir ? QStringLiteral("memoElixir") : QStringLiteral("memo");

    ReportLabel *oplata = b.add<ReportLabel>(QString(), 85.7, 88.6);
    oplata->text = u.oplata;
    oplata->font = ReportFont(kVerdana, 6);
    oplata->tag = kTagOpisu;
    DodajPola(b, {{"qrOplata", 85.7, 92.3, 20.0, 6.1, 4, "LzgJ", "BP SK KL LD LG", false}});

    // The imprint of the program that filled the slip, along the edges.
    const QString imprint = dpImprintText();
    for (const auto &[x, y] : {std::pair{1.9, 68.8}, std::pair{4.2, 7.4}}) {
        ReportVerticalLabel *v = b.add<ReportVerticalLabel>(QStringLiteral("nadruk"), x, y);
        v->text = imprint;
        v->font = ReportFont(kArial, 4);
    }
    ReportLabel *h = b.add<ReportLabel>(QStringLiteral("nadruk"), 140.5, 99.7);
    h->text = imprint;
    h->font = ReportFont(kArial, 4);
}

void DodajZnaczniki(ReportBand &band, const QList<ZnacznikWzoru> &znaczniki)
{
    using K = ReportShape::Kind;
    for (const ZnacznikWzoru &z : znaczniki) {
        ReportShape *m = DodajKsztalt(band, QStringLiteral("znacznik"), z.pionowy ? K::VerticalLine : K::HorizontalLine,
                                      z.x, z.y, z.pionowy ? 0 : z.dlugosc, z.pionowy ? z.dlugosc : 0);
        m->tag = kTagZnacznika;
        m->penWidthMm = 0.8; // three pixels of the screen the forms were designed on
        m->visible = false;
    }
}

QList<CzescWP> CzesciWP(bool elixir)
{
    if (elixir)
        return {{QStringLiteral("odcinek B dla zleceniodawcy"), QStringLiteral("B"), false},
                {QStringLiteral("odcinek A dla banku"), QStringLiteral("A"), true}};
    return {{QStringLiteral("odcinek dla banku zleceniodawcy"), QStringLiteral("A"), true},
            {QStringLiteral("odcinek dla banku odbiorcy"), QStringLiteral("B"), true},
            {QStringLiteral("odcinek dla odbiorcy"), QStringLiteral("C"), false},
            {QStringLiteral("odcinek dla zleceniodawcy"), QStringLiteral("D"), false}};
}

void UstawCzescWP(ReportBand &band, const CzescWP &czesc, const QString &data)
{
    const PrintOptions &o = dpOptions();
    if (auto *v = band.find<ReportVerticalLabel>(QStringLiteral("nazwaCzesci")))
        v->text = czesc.nazwa;
    if (auto *l = band.find<ReportLabel>(QStringLiteral("literaCzesci")))
        l->text = czesc.litera;
    if (auto *l = band.find<ReportLabel>(QStringLiteral("przData")))
        l->text = data;
    // The mark that does not apply is crossed out: W (cash) on a transfer, P on a cash payment.
    if (auto *x = band.find<ReportLabel>(QStringLiteral("xW")))
        x->visible = o.DrukujX && !dpCashPayment;
    if (auto *x = band.find<ReportLabel>(QStringLiteral("xP")))
        x->visible = o.DrukujX && dpCashPayment;
    if (auto *m = band.find<ReportMemo>(QStringLiteral("memoElixir")))
        m->visible = o.Elixir;
    const bool markers = o.DrukujZnaczniki && (czesc.dlaBanku || !o.ZnacznikiTylkoDlaBanku);
    band.each<ReportShape>([&](ReportShape &s) {
        if (s.name == QLatin1String("znacznik"))
            s.visible = markers;
    });
}

bool DrukujCzesciWP(Report &report, const QString &data)
{
    const QList<CzescWP> czesci = CzesciWP(dpOptions().Elixir);
    return report.print(int(czesci.size()), [&](int band) {
        UstawCzescWP(report.band, czesci.at(band), data);
        KolorujWzorWP(report.band, false, false);
    });
}

void KolorujWzorWP(ReportBand &band, bool pn, bool bialeTlo)
{
    const PrintOptions &o = dpOptions();
    const QColor tlo = bialeTlo ? QColor(Qt::white) : KolorZUstawien(o.CzerwoneTlo);
    const QColor linie = KolorZUstawien(o.CzerwoneLinie);
    const QColor white(Qt::white);
    band.each<ReportLabel>([&](ReportLabel &l) {
        if (l.tag == kTagOpisu)
            l.font = KrojZRozmiarem(o.fonts.CzerwoneDrukiOpis, l.font.pointSizeF());
        if (l.tag != kTagWlasnyKolor && !(pn && l.tag == kTagDanychPN))
            l.fontColour = linie;
        if (!l.transparent && l.background != white)
            l.background = tlo;
    });
    band.each<TqorQRPoleNaWplacie>([&](TqorQRPoleNaWplacie &f) {
        if (f.tag == 0)
            f.setFont(o.fonts.CzerwoneDruki);
        // Lines and ticks in the background colour make white boxes on the coloured form.
        f.setKolorCzerwony(bialeTlo ? white : tlo);
        if (f.tag == kTagOpisu)
            f.setFontColor(linie);
    });
    band.each<ReportMemo>([&](ReportMemo &m) {
        if (m.tag != kTagMemoWlasne)
            m.font = KrojZRozmiarem(o.fonts.CzerwoneDruki, m.font.pointSizeF());
        if (m.tag == kTagMemoLinii)
            m.fontColour = linie;
    });
    band.each<ReportShape>([&](ReportShape &s) {
        if (s.filled && s.brush != white)
            s.brush = tlo;
        if (s.tag != kTagZnacznika)
            s.pen = linie;
    });
    band.each<ReportVerticalLabel>([&](ReportVerticalLabel &v) { v.fontColour = linie; });
}

void UstawWalute(const ReportBand &band)
{
    TqorQRPoleNaWplacie *waluta = band.find<TqorQRPoleNaWplacie>(QStringLiteral("przWaluta"));
    waluta->setTekst(QStringLiteral("PLN"));
    QFont bold = dpOptions().fonts.CzerwoneDruki;
    bold.setBold(true);
    waluta->setFont(bold);
    waluta->tag = kTagWlasnyKolor;
}

void UstawPole(const ReportBand &band, const char *nazwa, const QString &tekst)
{
    band.find<TqorQRPoleNaWplacie>(QString::fromLatin1(nazwa))->setTekst(tekst);
}

void PokazPola(const ReportBand &band, std::initializer_list<const char *> nazwy, bool widoczne)
{
    for (const char *n : nazwy)
        band.find<TqorQRPoleNaWplacie>(QString::fromLatin1(n))->visible = widoczne;
}

void KontoWPolach(const ReportBand &band, const char *lk, const char *bank, const char *konto, const QString &numer)
{
    const KontoNaDruku k = KontoDoDruku(numer);
    UstawPole(band, lk, k.dzieli ? k.kontrolne : QString());
    UstawPole(band, bank, k.dzieli ? k.bank : QString());
    TqorQRPoleNaWplacie *pole = band.find<TqorQRPoleNaWplacie>(QString::fromLatin1(konto));
    pole->setTekst(k.dzieli ? k.konto : k.jakWpisane);
    pole->setZwyczajne(!k.dzieli || k.konto.size() > 17);
}

void KontaLubSlownieWP(const ReportBand &band, const QString &kontoOdbiorcy, const QString &kontoPlatnika,
                       const QString &slownie)
{
    KontoWPolach(band, "przOdbiorcaLk", "przOdbiorcaBank", "przOdbiorcaKonto", kontoOdbiorcy);
    PokazPola(band, {"przSlownie"}, dpCashPayment);
    PokazPola(band, {"przKontoLK", "przKontoBank", "przKontoKonto"}, !dpCashPayment);
    if (dpCashPayment)
        UstawPole(band, "przSlownie", slownie);
    else
        KontoWPolach(band, "przKontoLK", "przKontoBank", "przKontoKonto", kontoPlatnika);
}

std::pair<QString, QString> NazwaIAdresWDwochWierszach(const QString &nazwa, const QString &adres, bool dwieLinie,
                                                       bool *cut)
{
    const QString n = nazwa.trimmed(), a = adres.trimmed();
    if (cut)
        *cut = false;
    if (n.size() < 50 && a.size() < 50)
        return {n, a};
    const QString joined = a.isEmpty() ? n : n + QStringLiteral(", ") + a;
    if (cut)
        *cut = joined.size() > 100;
    if (dwieLinie)
        return DwieLinie(joined);
    return {joined.left(50), joined.mid(50, 50)};
}

void PowiedzObcieto(const QString &pole, int limit)
{
    Inform(QStringLiteral("!Treść pola %1 została obcięta do %2 znaków - taki jest limit długości pola na tzw. "
                          "nowych drukach.")
               .arg(pole)
               .arg(limit));
}
