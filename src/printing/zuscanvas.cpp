// The ZUS forms drawn on the canvas of the print engine: the graphic form (kind 9), the
// alternative blank-sheet form (kind 13) and the fill of the pre-printed form (kind 25).
#include "printing/calibration.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/slipcells.h"
#include "printing/slips.h"
#include "printing/zusslips.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

int mmX(double mm) { return dpMmX(int(std::lround(mm * 10))); }
int mmY(double mm) { return dpMmY(int(std::lround(mm * 10))); }

// A point given from the paper's top-left corner, in canvas units.
QPoint odPapieru(double xMm, double yMm)
{
    return QPoint(mmX(xMm) - dpPage().offset.x(), mmY(yMm) - dpPage().offset.y());
}

QFont wRozmiarze(QFont font, double points)
{
    font.setPointSizeF(points);
    return font;
}

// One page per account: a new page before every account but the first.
template <typename Draw>
void stronaNaKonto(const QList<OdcinekZus> &odcinki, Draw draw)
{
    bool first = true;
    for (const OdcinekZus &o : odcinki) {
        if (!first)
            dpNewPage();
        first = false;
        draw(o);
    }
}

// ---- kind 25: the pre-printed form --------------------------------------------------

// The fields of one part of the pre-printed form, its origin in canvas units. The rows are
// those of every pre-printed slip (8.5 mm apart); the columns are the boxes of the ZUS form,
// 7 mm in from the part's left edge.
void czescFormularzaZus(const OdcinekZus &o, QPoint origin)
{
    const PrintOptions &opt = dpOptions();
    const QFont &font = opt.fonts.CzerwoneDruki;
    const QColor line = KolorZUstawien(opt.CzerwoneLinie);
    const int x0 = origin.x() + mmX(7), x1 = origin.x() + mmX(142);
    const auto x = [&](double mm) { return x0 + mmX(mm); };
    const auto y = [&](double mm) { return origin.y() + mmY(mm); };
    const auto komorki = [&](double from, double to, double row, int cells, const QString &text) {
        dpDataField(x(from), y(row), x(to), {}, line, false, font, cells, QString(), text);
    };
    const auto wiersz = [&](int from, double row, const QString &text) {
        dpDataField(from, y(row), x1, {}, line, true, font, 50, QString(), text);
    };
    komorki(0, 95, 21.0, 19, QStringLiteral("  ") + KontoZus(o.konto, QStringLiteral("-")));
    const QString znak = !opt.DrukujX ? QStringLiteral("  ") : dpCashPayment ? QStringLiteral(" X") : QStringLiteral("X ");
    komorki(39, 49.3, 29.5, 2, znak);
    wiersz(x(74.8), 29.5, o.kwota);
    if (dpCashPayment) {
        wiersz(x(10), 38.0, o.slownie);
    } else {
        const KontoNaDruku k = KontoDoDruku(o.kontoPlatnika);
        if (k.dzieli && opt.KontoPoStaremuDzielone) {
            komorki(0, 10, 38.0, 2, k.kontrolne);
            komorki(9.5, 50, 38.0, 8, k.bank);
            dpDataField(x(49.7), y(38.0), x1, {}, line, true, font, 17, QString(), k.konto);
        } else {
            wiersz(k.dzieli ? x0 : x(10), 38.0, k.tekstem());
        }
    }
    wiersz(x0, 46.5, o.nazwa.left(50));
    komorki(0, 50.5, 63.5, 10, o.nip);
    komorki(54.7, 60.3, 63.5, 1, o.typIdUzup);
    komorki(64.8, 134.8, 63.5, 14, o.idUzup);
    komorki(0, 5, 72.0, 1, o.typWplaty);
    komorki(15.3, 45.5, 72.0, 6, o.okres);
    komorki(50, 60.1, 72.0, 2, o.nrDeklaracji);
    if (!o.data.isEmpty()) {
        QPainter *p = dpCanvas();
        p->save();
        p->setFont(font);
        p->setPen(Qt::black);
        p->drawText(QPoint(origin.x() + mmX(11.2), y(84.0)), o.data);
        p->restore();
    }
}

// ---- kind 9: the graphic form ---------------------------------------------------------

void czescGraficzna(const OdcinekZus &o, const TDane &platnik, const QRect &part, const QString &nazwaCzesci)
{
    QPainter *p = dpCanvas();
    const PrintOptions &opt = dpOptions();
    const QFont &opis = opt.fonts.OpisFont;
    const QFont &tekst = opt.fonts.TextFont;
    const bool gotowka = dpCashPayment;
    const int left = part.left(), top = part.top(), right = part.right();
    const auto x = [&](double mm) { return left + mmX(mm); };
    const auto y = [&](double mm) { return top + mmY(mm); };
    const auto napis = [&](double xm, double ym, const QString &text, const QFont &font) {
        p->setFont(font);
        p->drawText(QRect(QPoint(x(xm), y(ym)), QPoint(right, y(ym) + mmY(10))),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    const auto akapit = [&](double xm, double ym, double doX, double doY, const QString &text, const QFont &font) {
        p->setFont(font);
        p->drawText(QRect(QPoint(x(xm), y(ym)), QPoint(x(doX), y(doY))), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    text);
    };

    p->save();
    p->setPen(QPen(Qt::black, qMax(1, mmX(0.2))));
    p->setBrush(Qt::white);
    p->drawRect(QRect(QPoint(left, top), QPoint(right, y(105))));
    p->drawLine(left, y(3), right, y(3));
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRect(QPoint(x(7), y(80)), QPoint(x(76), y(104.5))));
    p->drawRect(QRect(QPoint(x(102), y(80)), QPoint(x(126), y(104.5))));
    p->drawLine(x(76), y(85), x(102), y(85));

    napis(35, 7, QStringLiteral("ZAKŁAD UBEZPIECZEŃ SPOŁECZNYCH"), opis);
    napis(35, 12, QStringLiteral("NALEŻNOŚCI Z TYTUŁU SKŁADEK"), opis);
    napis(1, 8, gotowka ? QStringLiteral("WPŁATA") : QStringLiteral("PRZELEW"), opis);
    p->setFont(opis);
    p->drawText(QRect(QPoint(right - mmX(30), y(8)), QPoint(right, y(20))), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                nazwaCzesci);
    napis(10, 20, QStringLiteral("L.K."), opis);
    napis(18, 20, QStringLiteral("NR RACHUNKU ZUS"), opis);
    napis(18, 24, KontoZus(o.konto, QStringLiteral(" - ")), tekst);
    napis(50, 32, gotowka ? QStringLiteral("W") : QStringLiteral("P"), tekst);
    napis(67, 32, QStringLiteral("PLN"), tekst);
    napis(83, 28, QStringLiteral("KWOTA"), opis);
    napis(83, 32, o.kwota, tekst);
    napis(10, 36, QStringLiteral("L.K."), opis);
    napis(18, 36, gotowka ? QStringLiteral("KWOTA SŁOWNIE") : QStringLiteral("NR RACHUNKU ZLECENIODAWCY"), opis);
    napis(18, 39, gotowka ? o.slownie : o.kontoPlatnika, tekst);
    napis(10, 45, QStringLiteral("NAZWA SKRÓCONA PŁATNIKA LUB NAZWISKO I IMIĘ PŁATNIKA"), opis);
    napis(10, 49, o.nazwa, tekst);
    napis(61, 58, QStringLiteral("TYP ID"), opis);
    napis(61, 62, QStringLiteral("UZUP."), opis);
    napis(61, 66, o.typIdUzup, tekst);
    napis(72, 58, QStringLiteral("IDENTYFIKATOR"), opis);
    napis(72, 62, QStringLiteral("UZUPEŁNIAJĄCY PŁATNIKA"), opis);
    napis(72, 66, o.idUzup, tekst);
    napis(10, 62, QStringLiteral("NIP PŁATNIKA"), opis);
    napis(10, 66, o.nip, tekst);
    napis(10, 71, QStringLiteral("TYP WPŁ."), opis);
    napis(10, 75, o.typWplaty, tekst);
    napis(24, 71, QStringLiteral("DEKLARACJA"), opis);
    napis(24, 75, o.okres, tekst);
    napis(58, 71, QStringLiteral("NR DEKL."), opis);
    napis(58, 75, o.nrDeklaracji, tekst);
    napis(80, 86, QStringLiteral("OPŁATA"), opis);
    if (gotowka) {
        akapit(10, 80, 73, 84, QStringLiteral("Nazwisko, imię i adres wpłacającego:"), opis);
        // Who pays and where from, the city included.
        const QString kto = ZlaczNiepuste({platnik.ImieNazwisko, platnik.Firma}, QStringLiteral(", "));
        akapit(10, 84, 73, 100, o.data + u'\n' + ZlaczNiepuste({kto, LiniaAdresu(platnik)}, QStringLiteral(" \u2022 ")),
               tekst);
    } else {
        akapit(10, 84, 73, 100, o.data, tekst);
        akapit(10, 100, 73, 104.5, QStringLiteral("Pieczęć i podpis zleceniodawcy"), opis);
    }
    napis(135, 81, QStringLiteral("0 0"), tekst);
    p->setFont(wRozmiarze(opis, 4));
    p->drawText(QRect(QPoint(left, y(105.5)), QPoint(right, y(108))), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                dpImprintText());
    p->restore();
}

// ---- kind 13: the alternative blank-sheet form -------------------------------------

// One part of the blank-sheet ZUS form at `origin` (canvas units), every item of the
// layout at its position rounded to whole millimetres.
void czescAlternatywna(const OdcinekZus &o, const TDane &platnik, QPoint origin, const QString &nazwaCzesci)
{
    QPainter *p = dpCanvas();
    const PrintOptions &opt = dpOptions();
    const QColor line = KolorZUstawien(opt.CzerwoneLinie);
    const QColor tlo = KolorZUstawien(opt.CzerwoneTlo);
    const bool gotowka = dpCashPayment;
    // The fields stand at whole millimetres, halves going to the even one (the NIP's
    // 22 + 50.5 mm ends at 72 mm); captions and lines keep their own positions.
    const auto fx = [&](double mm) { return origin.x() + mmX(std::nearbyint(mm)); };
    const auto fy = [&](double mm) { return origin.y() + mmY(std::nearbyint(mm)); };
    const auto x = [&](double mm) { return origin.x() + mmX(mm); };
    const auto y = [&](double mm) { return origin.y() + mmY(mm); };
    const WypelnienieZus w = WypelnijOdcinekZus(o, platnik, gotowka, QStringLiteral("-"));

    p->save();
    p->setPen(QPen(line, qMax(1, mmX(0.2))));
    p->setBrush(tlo);
    p->drawRect(QRect(QPoint(x(kTloZus[0]), y(kTloZus[1])), QPoint(x(kTloZus[0] + kTloZus[2]), y(kTloZus[1] + kTloZus[3]))));
    for (const KsztaltZus &k : KsztaltyZus()) {
        p->setPen(QPen(line, qMax(1, mmX(0.2)), k.rodzaj == KsztaltZus::LiniaKropkowana ? Qt::DotLine : Qt::SolidLine));
        p->setBrush(k.wypelniony ? QBrush(tlo) : QBrush(Qt::white));
        const QRect r(QPoint(x(k.x), y(k.y)), QPoint(x(k.x + k.w), y(k.y + k.h)));
        switch (k.rodzaj) {
        case KsztaltZus::Linia: case KsztaltZus::LiniaKropkowana: p->drawLine(r.topLeft(), r.bottomRight()); break;
        case KsztaltZus::Prostokat: p->drawRect(r); break;
        case KsztaltZus::Okrag: p->setBrush(Qt::NoBrush); p->drawEllipse(r); break;
        }
    }
    // The box "00" of the bank.
    p->setBrush(Qt::white);
    const QRect ramka(QPoint(x(kRamka00[0]), y(kRamka00[1])), QPoint(x(kRamka00[0] + kRamka00[2]), y(kRamka00[1] + kRamka00[3])));
    p->drawRect(ramka);
    p->setFont(wRozmiarze(opt.fonts.CzerwoneDrukiOpis, 10));
    p->setPen(line);
    p->drawText(ramka, Qt::AlignCenter, QStringLiteral("00"));

    // Captions: those of the form except the notes of its left edge and of the payer's box,
    // which this form words its own way.
    const auto napis = [&](const QString &text, double xm, double ym, double points, bool upwards) {
        const QFont f = wRozmiarze(opt.fonts.CzerwoneDrukiOpis, points);
        p->setFont(f);
        const QFontMetrics fm(f, dpDevice());
        if (upwards)
            dpVerticalText(QRect(x(xm), y(ym), fm.height(), fm.horizontalAdvance(text) + fm.averageCharWidth()), text, &f, -1);
        else
            p->drawText(QPoint(x(xm), y(ym) + fm.ascent()), text);
    };
    for (const NapisZus &n : NapisyZus()) {
        if (n.pionowy || n.y >= 99.0)
            continue;
        napis(n.tekst, n.x, n.y, n.punkty, false);
    }
    napis(gotowka ? QStringLiteral("Wpłata gotówkowa") : QStringLiteral("Polecenie przelewu"), kRodzajDokumentu[0],
          kRodzajDokumentu[1], 8, true);
    napis(QStringLiteral("wypełniać długopisem mocno dociskając"), 16.6, 50.0, 5, true);
    napis(QStringLiteral("Pismo odręczne: duże drukowane litery, każda w osobnej kratce"), 19.6, 3.0, 5, true);
    napis(QStringLiteral("Pismo maszynowe: normalna czcionka"), 19.6, 58.0, 5, true);
    napis(nazwaCzesci, kNazwaOdcinka[0], kNazwaOdcinka[1], 8, true);

    // The fields.
    const auto prostokat = [&](const PoleZusUklad &pole) {
        return QRect(QPoint(fx(pole.x), fy(pole.y)), QPoint(fx(pole.x + pole.w), fy(pole.y + pole.h)));
    };
    for (const PoleZusUklad &pole : PolaZus()) {
        if (!w.pokaz(pole.pole))
            continue;
        const QRect r = prostokat(pole);
        const bool wLinii = pole.pole == PoleZus::TypWplatyWP;
        p->setPen(wLinii ? line : QColor(Qt::black));
        dpCells(p, r, opt.fonts.CzerwoneDruki, pole.zwyczajne, false, pole.opcje, QString::fromLatin1(pole.maska),
                w[pole.pole], line, Qt::white, pole.komorki, 1.0, double(r.width()) / pole.komorki);
    }
    // The cross strikes out what does not apply: "P" on a cash payment, "W" on a transfer.
    const QRect wp = prostokat(PoleZusWgId(PoleZus::TypWplatyWP));
    const int half = wp.width() / 2;
    p->setFont(wRozmiarze(opt.fonts.CzerwoneDruki, 16));
    p->setPen(Qt::black);
    p->drawText(QRect(wp.left() + (gotowka ? half : 0), wp.top(), half, wp.height()), Qt::AlignCenter | Qt::TextDontClip,
                QStringLiteral("\u00d7"));

    // The payer's box.
    const QRect box(QPoint(x(23), y(80)), QPoint(x(90), y(104)));
    const QFont opis = wRozmiarze(opt.fonts.CzerwoneDrukiOpis, 6);
    p->setFont(opis);
    p->setPen(line);
    const QString podpis = gotowka ? QStringLiteral("Nazwisko, imię i adres wpłacającego:")
                                   : QStringLiteral("Pieczęć i podpis zleceniodawcy");
    p->drawText(box, Qt::AlignLeft | (gotowka ? Qt::AlignTop : Qt::AlignBottom) | Qt::TextSingleLine, podpis);
    const QString kto = gotowka ? ZlaczNiepuste({platnik.Nazwa, LiniaAdresu(platnik)}, QStringLiteral(" \u2022 ")) : QString();
    p->setFont(wRozmiarze(opt.fonts.CzerwoneDruki, 9));
    p->setPen(Qt::black);
    p->drawText(box.adjusted(0, mmY(3), 0, -mmY(3)), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                ZlaczNiepuste({o.data, kto}, QStringLiteral("\n")));
    p->restore();
}

} // namespace

bool DrukujZusNaFormularzu(const TDane &platnik, const QList<OdcinekZus> &odcinki)
{
    dpOrientacja = DpOrientacja::Pionowa;
    DpJob job(QStringLiteral("Formularz ZUS ") + NazwaKrotka(platnik), false, false, false);
    if (dpCanvas()) {
        using F = FormularzKalibracji;
        using C = CzescFormularza;
        stronaNaKonto(odcinki, [&](const OdcinekZus &o) {
            czescFormularzaZus(o, odPapieru(61, 85) + PrzesuniecieNaUrzadzeniu(F::Zus, C::PG));
            czescFormularzaZus(o, odPapieru(61, 190) + PrzesuniecieNaUrzadzeniu(F::Zus, C::PD));
        });
    }
    job.end();
    return dpPrinted;
}

bool DrukujZusGraficzny(const TDane &platnik, const QList<OdcinekZus> &odcinki)
{
    dpOrientacja = DpOrientacja::Pionowa;
    DpJob job(QStringLiteral("Wpłata ZUS ") + NazwaKrotka(platnik), false, false, false);
    if (QPainter *p = dpCanvas()) {
        p->setBackgroundMode(Qt::TransparentMode);
        const QRect &t = dpPage().TextRect;
        const int width = dpMmX(1500);
        stronaNaKonto(odcinki, [&](const OdcinekZus &o) {
            czescGraficzna(o, platnik, QRect(t.left(), t.top(), width, dpMmY(1050)), QStringLiteral("ODCINEK A DLA BANKU"));
            czescGraficzna(o, platnik, QRect(t.left(), t.top() + dpMmY(1150), width, dpMmY(1050)),
                           QStringLiteral("ODCINEK B DLA WPŁACAJĄCEGO"));
        });
    }
    job.end();
    return dpPrinted;
}

bool DrukujZusAlternatywny(const TDane &platnik, const QList<OdcinekZus> &odcinki)
{
    dpOrientacja = DpOrientacja::Pionowa;
    DpJob job(QStringLiteral("Wpłata ZUS ") + NazwaKrotka(platnik), false, false, false);
    if (dpCanvas()) {
        stronaNaKonto(odcinki, [&](const OdcinekZus &o) {
            czescAlternatywna(o, platnik, odPapieru(15, 26), QStringLiteral("Odcinek A dla banku"));
            czescAlternatywna(o, platnik, odPapieru(15, 132), QStringLiteral("Odcinek B dla wpłacającego"));
        });
    }
    job.end();
    return dpPrinted;
}
