/*
 * Draws the slips printed onto pre-printed forms (kinds 26, 27 and 28) and the red transfer slip
 * (kind 29) on the canvas of a print job. DrukujNaFormularzu and DrukujCzerwonyPrzelew set
 * dpOrientacja before opening a DpJob, place form parts at calibrated or computed positions, then
 * end the job and return dpPrinted. Each part is built from dpDataField or dpRedField cell fields,
 * with the fonts, colours and flags of dpOptions() and the cash-payment switch dpCashPayment.
 * Account numbers pass through KontoDoDruku, which splits them into check digits, bank number and
 * account part when it can, or keeps the text as typed.
 */
#include "printing/slips.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/calibration.h"
#include "printing/dprinter.h"
#include "printing/printoptions.h"
#include "printing/slipcells.h"
#include "reference/banks.h"
#include "rules/textutil.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// Millimetres go to the device as whole tenths: 4.25 mm becomes lround(42.5) = 43 tenths before
// dpMmX.
int mmX(double mm) { return dpMmX(int(std::lround(mm * 10))); }
int mmY(double mm) { return dpMmY(int(std::lround(mm * 10))); }

// The account options of the print settings shape every account text of the slip.
void przyjmijOpcjeKont()
{
    // KontoDoDruku calls this before taking every account apart, so the current IBAN settings
    // apply to each account text.
    OpcjeNumerowKont o;
    o.IBANciurkiem = dpOptions().IBANciurkiem;
    o.IBANdzielonyCo4 = dpOptions().IBANdzielonyCo4;
    UstawNumeryKont(o);
}

// A number whose check digits fail ("?") is not split: its parts are unknown.
bool dzieliSie(const TBankSkladnikiNumeruKonta &p)
{
    // The number splits only when a bank number was found and the check digits are not "?".
    return !p.NumerBanku.isEmpty() && p.KontrolneCyfry != QStringLiteral("?");
}

// A point given from the paper's top-left corner, in canvas units.
QPoint odPapieru(double xMm, double yMm)
{
    // The page offset is subtracted, so a point measured from the paper corner lands in the right
    // place on a canvas whose origin sits at that offset.
    return QPoint(mmX(xMm) - dpPage().offset.x(), mmY(yMm) - dpPage().offset.y());
}

// ---- the pre-printed forms --------------------------------------------------------------

// One full part of a pre-printed slip, its origin in canvas units.
void pelnaCzesc(const ZlecenieZaplaty &z, QPoint origin, bool znaczniki)
{
    // Fields run from 7 mm to 143 mm of the part. The rows start at 4 mm and are 8.5 mm apart.
    const PrintOptions &o = dpOptions();
    const QFont &font = o.fonts.CzerwoneDruki;
    const QColor line = KolorZUstawien(o.CzerwoneLinie);
    const int left = origin.x(), top = origin.y();
    const int x0 = left + mmX(7), x1 = left + mmX(143);
    const auto y = [&](double mm) { return top + mmY(mm); };
    const auto plain = [&](double atMm, const QString &text) {
        // Each text is cut to 50 characters to match the 50-cell field. The field is written as
        // whole text, not one character per cell.
        dpDataField(x0, y(atMm), x1, {}, line, true, font, 50, QString(), text.left(50));
    };
    plain(4.0, z.odbiorca.Nazwa);
    plain(12.5, LiniaAdresu(z.odbiorca));
    KontoWCzesciFormularza(z.odbiorca.Konto, y(21.0), x0, x1);
    if (z.drukujKwote)
        dpDataField(x0 + mmX(75), y(29.5), x1, {}, line, true, font, 12, QString(), KwotaNaKratkach(z.kwota, true));
    // This two-cell mark is blank when DrukujX is off. A cash payment puts the X in the second
    // cell and a transfer puts it in the first.
    const QString znak = !o.DrukujX ? QStringLiteral("  ") : dpCashPayment ? QStringLiteral(" X") : QStringLiteral("X ");
    dpDataField(x0 + mmX(40), y(29.5), x0 + mmX(50), {}, line, false, font, 2, QStringLiteral("__"), znak);
    // The row at 38 mm holds the payer's account. For a cash payment it holds the amount in words
    // instead, and stays empty when no amount is printed.
    if (!dpCashPayment)
        KontoWCzesciFormularza(z.platnik.Konto, y(38.0), x0, x1);
    else if (z.drukujKwote)
        dpDataField(x0, y(38.0), x1, {}, line, true, font, 27, QString(), KwotaSlownieDlaRodzaju(z.rodzaj, z.kwota, true));
    plain(46.5, z.platnik.Nazwa);
    plain(55.0, LiniaAdresu(z.platnik));
    // DwieLinie splits the title, and its two halves go on the rows at 63.5 mm and 72 mm.
    const auto [first, second] = DwieLinie(z.tytul);
    plain(63.5, first);
    plain(72.0, second);
    // The corner markers are drawn only when the caller asks. ZnacznikiCzesciFormularza also
    // checks DrukujZnaczniki.
    DataWCzesciFormularza(TekstDatyPrzelewu(z.data, z.drukujDate), left, top);
    if (znaczniki)
        ZnacznikiCzesciFormularza(left, top);
}

} // namespace

QString KontoZMyslnikami(const QString &account)
{
    // An em dash becomes an en dash, and each hyphen becomes an en dash plus a space. Runs of
    // spaces then shrink to one, so "12 - 34" ends as "12 – 34".
    QString t = account;
    t.replace(QChar(0x2014), QChar(0x2013));
    t.replace(u'-', QStringLiteral("\u2013 "));
    // A single pass is not enough: three spaces become two after one replace, so the loop repeats
    // until no double space is left.
    while (t.contains(QStringLiteral("  ")))
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

void KontoWCzesciFormularza(const QString &account, int y, int x0, int x1)
{
    const KontoNaDruku k = KontoDoDruku(account);
    const QFont &font = dpOptions().fonts.CzerwoneDruki;
    const QColor line = KolorZUstawien(dpOptions().CzerwoneLinie);
    // There are three cases. A split number with KontoPoStaremuDzielone gets three fields of 2, 8
    // and 17 cells (10 mm, 40 mm and the rest). Any other split number goes as one 27-cell text
    // from tekstem(). A number that does not split is printed as typed, starting 10 mm in.
    if (k.dzieli && dpOptions().KontoPoStaremuDzielone) {
        dpDataField(x0, y, x0 + mmX(10), {}, line, false, font, 2, QString(), k.kontrolne);
        dpDataField(x0 + mmX(10), y, x0 + mmX(50), {}, line, false, font, 8, QString(), k.bank);
        dpDataField(x0 + mmX(50), y, x1, {}, line, false, font, 17, QString(), k.konto);
    } else if (k.dzieli) {
        dpDataField(x0, y, x1, {}, line, true, font, 27, QString(), k.tekstem());
    } else {
        dpDataField(x0 + mmX(10), y, x1, {}, line, true, font, 27, QString(), k.jakWpisane);
    }
}

void DataWCzesciFormularza(const QString &data, int left, int top)
{
    QPainter *p = dpCanvas();
    // With no canvas or an empty date, nothing is drawn.
    if (!p || data.isEmpty())
        return;
    p->save();
    p->setFont(dpOptions().fonts.CzerwoneDruki);
    p->setPen(Qt::black);
    // The date's baseline sits 11.2 mm right of and 84 mm below the part's origin.
    p->drawText(QPoint(left + mmX(11.2), top + mmY(84.0)), data);
    p->restore();
}

void ZnacznikiCzesciFormularza(int left, int top)
{
    QPainter *p = dpCanvas();
    if (!p || !dpOptions().DrukujZnaczniki)
        return;
    p->save();
    // The pen is at least one device unit wide. Flat caps keep each leg exactly 8 mm long.
    p->setPen(QPen(Qt::black, qMax(1, mmX(0.4)), Qt::SolidLine, Qt::FlatCap));
    const int leg = mmX(8);
    // There are three corner marks, top-left, top-right and bottom-left, each with two legs
    // pointing into the part. The bottom-left vertical leg runs upward.
    const QPoint tl(left + mmX(4.2), top + mmY(3)), tr(left + mmX(143.2), top + mmY(3)), bl(left + mmX(4.2), top + mmY(79));
    p->drawLine(tl, tl + QPoint(leg, 0));
    p->drawLine(tl, tl + QPoint(0, leg));
    p->drawLine(tr, tr - QPoint(leg, 0));
    p->drawLine(tr, tr + QPoint(0, leg));
    p->drawLine(bl, bl + QPoint(leg, 0));
    p->drawLine(bl, bl - QPoint(0, leg));
    p->restore();
}

namespace {

// The short confirmation of the O2 form: a narrow box from `left` to `right`.
void krotkiePotwierdzenie(const ZlecenieZaplaty &z, int left, int top, int right)
{
    // The box uses the form font at 8 points. Only the amount block keeps the full-size font.
    QFont font = dpOptions().fonts.CzerwoneDruki;
    font.setPointSizeF(8);
    const QColor line = KolorZUstawien(dpOptions().CzerwoneLinie);
    const auto y = [&](double mm) { return top + mmY(mm); };
    const KontoNaDruku k = KontoDoDruku(z.odbiorca.Konto);
    // The first line holds the check digits and bank number, or the number as typed when it does
    // not split. The third line holds the account part.
    const QString pierwsza = k.dzieli ? (k.kontrolne + u' ' + k.bank).trimmed() : k.jakWpisane;
    dpDataField(left, y(4.0), right, {}, line, true, font, 54, QString(), pierwsza);
    QString trzecia = k.dzieli ? k.konto : QString();
    // Spaces go in at 4, 9, 14 and so on, and each insert shifts the later digits by one. Sixteen
    // digits become four groups of four. An unsplit number leaves this line empty.
    if (!dpOptions().IBANciurkiem) // the account part in groups of four, as the bank writes it
        for (qsizetype at = 4; at < trzecia.size(); at += 5)
            trzecia.insert(at, u' ');
    dpDataField(left, y(12.5), right, {}, line, true, font, 54, QString(), trzecia);
    QPainter *p = dpCanvas();
    p->save();
    p->setPen(Qt::black);
    // Each non-empty block is word-wrapped in the box between its two millimetre marks. Empty
    // texts are skipped.
    const auto blok = [&](double fromMm, double toMm, const QString &text, const QFont &f) {
        if (text.isEmpty())
            return;
        p->setFont(f);
        p->drawText(QRect(left, y(fromMm), right - left, y(toMm) - y(fromMm)),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    };
    blok(21.0, 38.0, z.odbiorca.Nazwa + u' ' + LiniaAdresu(z.odbiorca), font);
    blok(38.0, 46.5, KwotaNaKratkach(z.kwota, z.drukujKwote), dpOptions().fonts.CzerwoneDruki);
    // A cash payment has no payer account, so this slot shows the amount in words.
    if (!dpCashPayment)
        blok(45.6, 55.0, KontoZMyslnikami(z.platnik.Konto), font);
    else
        blok(45.6, 55.0, KwotaSlownieDlaRodzaju(z.rodzaj, z.kwota, z.drukujKwote), font);
    // The payer's name and address are followed, on a new line after an en dash, by the title, all
    // in one wrapped block.
    blok(55.0, 72.0, z.platnik.Nazwa + u' ' + LiniaAdresu(z.platnik) + QStringLiteral("\n\u2013 ") + z.tytul, font);
    p->restore();
}

QPoint przesuniete(double xMm, double yMm, FormularzKalibracji form, CzescFormularza part)
{
    // This is the position on the paper plus the calibration shift stored for that form and part.
    return odPapieru(xMm, yMm) + PrzesuniecieNaUrzadzeniu(form, part);
}

// ---- the red slip ---------------------------------------------------------------------

void czerwonyFormularz(const ZlecenieZaplaty &z, const QRect &q, const QString &nazwaCzesci)
{
    const PrintOptions &o = dpOptions();
    QPainter *p = dpCanvas();
    const QColor line = KolorZUstawien(o.CzerwoneLinie);
    const QColor tlo = KolorZUstawien(o.CzerwoneTlo);
    // The form is 130 mm wide and centred in the quarter q. A narrower quarter starts it at its
    // left edge: a 148 mm quarter gives f = left + 9 mm.
    const int width = mmX(130);
    const int f = q.left() + qMax(0, (q.width() - width) / 2);
    const int r = f + width;
    const auto y = [&](double mm) { return q.top() + mmY(mm); };

    p->save();
    p->setPen(QPen(line, 1));
    p->setBrush(tlo);
    // The background rectangle reaches 1 mm past the form on each side, from 3 mm to 85 mm. The
    // two rules span the whole quarter.
    p->drawRect(QRect(QPoint(f - mmX(1), y(3)), QPoint(r + mmX(1), y(85))));
    p->drawLine(q.left(), y(3), q.right(), y(3));
    p->drawLine(q.left(), y(85), q.right(), y(85));
    p->restore();

    // Rows are 8.5 mm apart from 5 mm: row(2) is 22 mm and row(7) is 64.5 mm.
    const auto row = [&](int n) { return y(5 + 8.5 * n); };
    const auto krotko = [](const QString &t) { return Skroc(50, t); };
    dpRedField(f, row(0), r, false, false, 27, QString(), krotko(z.odbiorca.Nazwa), QStringLiteral("Nazwa odbiorcy:"));
    dpRedField(f, row(1), r, false, false, 27, QString(), krotko(LiniaAdresu(z.odbiorca)),
               QStringLiteral("Adres odbiorcy:"));
    const auto konto = [&](int at, const QString &account, const QString &maskBanku, const QString &bankCaption,
                           const QString &kontoCaption) {
        const KontoNaDruku k = KontoDoDruku(account);
        if (k.dzieli) {
            // A split account gets three fields: check digits in 2 cells with mask "_J/", the bank
            // number in 8 cells, and the account part in 17 cells. The recipient's bank mask ticks
            // the right edge, and the payer's mask ticks both outer edges.
            dpRedField(f, at, f + mmX(10), false, true, 2, QStringLiteral("_J/"), k.kontrolne, QStringLiteral("L.k."));
            dpRedField(f + mmX(10), at, f + mmX(50), false, true, 8, maskBanku, k.bank, bankCaption);
            dpRedField(f + mmX(50), at, r, false, true, 17, QString(), k.konto, kontoCaption);
        } else {
            // A number that does not split is printed as it was typed, in one field.
            dpRedField(f, at, r, false, false, 27, QString(), k.jakWpisane, kontoCaption);
        }
    };
    konto(row(2), z.odbiorca.Konto, QStringLiteral("_______J"), QStringLiteral("Nr banku odbiorcy:"),
          QStringLiteral("Nr konta odbiorcy:"));
    {
        p->save();
        p->setPen(line);
        // The single-cell W and P boxes sit at 40–45 mm and 45–50 mm on the amount row. They are
        // drawn ahead of the PLN field at 55–70 mm and the 12-cell amount from 75 mm.
        dpRedCells(f + mmX(40), row(3), f + mmX(45), false, true, 1, QString(), QStringLiteral("W"));
        dpRedCells(f + mmX(45), row(3), f + mmX(50), false, true, 1, QString(), QStringLiteral("P"));
        p->restore();
    }
    dpRedField(f + mmX(55), row(3), f + mmX(70), false, true, 3, QString(), QStringLiteral("PLN"), QStringLiteral("Waluta"));
    dpRedField(f + mmX(75), row(3), r, false, false, 12, QString(), KwotaNaKratkach(z.kwota, z.drukujKwote),
               QStringLiteral("Kwota"));
    if (!dpCashPayment)
        konto(row(4), z.platnik.Konto, QStringLiteral("L______J"), QStringLiteral("Nr banku zleceniodawcy:"),
              QStringLiteral("Nr konta zleceniodawcy:"));
    else if (z.drukujKwote)
        dpRedField(f, row(4), r, false, false, 27, QString(), KwotaSlownieDlaRodzaju(z.rodzaj, z.kwota, true),
                   QStringLiteral("kwota słownie"));
    dpRedField(f, row(5), r, false, false, 27, QString(), krotko(z.platnik.Nazwa), QStringLiteral("nazwa zleceniodawcy"));
    dpRedField(f, row(6), r, false, false, 27, QString(), krotko(LiniaAdresu(z.platnik)),
               QStringLiteral("adres zleceniodawcy"));
    const auto [first, second] = DwieLinie(z.tytul); // two lines of the form hold up to 100 characters
    dpRedField(f, row(7), r, false, false, 27, QString(), first, QStringLiteral("tytułem"));
    // The second title line has cells at 70 mm but no caption of its own.
    dpRedCells(f, y(70), r, false, false, 27, QString(), second);

    p->save();
    p->setPen(QPen(line, 1));
    p->setBrush(Qt::white);
    // The signature box spans f to 90 mm of the quarter, 75–95 mm high. Its caption is at 81 mm,
    // and the date is bottom-aligned between 86 and 90 mm without clipping.
    p->drawRect(QRect(QPoint(f, y(75)), QPoint(q.left() + mmX(90), y(95))));
    p->setFont(o.fonts.CzerwoneDrukiOpis);
    p->drawText(QRect(f, y(81), q.left() + mmX(90) - f, mmY(4)), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                QStringLiteral("pieczęć, data i podpis zleceniodawcy"));
    const QString data = TekstDatyPrzelewu(z.data, z.drukujDate);
    if (!data.isEmpty()) {
        p->setFont(o.fonts.CzerwoneDruki);
        p->setPen(Qt::black);
        p->drawText(QRect(f, y(86), q.left() + mmX(90) - f, y(90) - y(86)),
                    Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip, data);
        // The line pen comes back so the stamp box is outlined in the form colour, not black.
        p->setPen(QPen(line, 1));
    }
    // The stamp box spans 105–125 mm, and inside it a dotted ellipse is inset 1 mm on each side.
    const QRect stempel(QPoint(q.left() + mmX(105), y(75)), QPoint(q.left() + mmX(125), y(95)));
    p->drawRect(stempel);
    p->setPen(QPen(line, 1, Qt::DotLine));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(stempel.adjusted(mmX(1), mmY(1), -mmX(1), -mmY(1)));
    p->setPen(line);
    const QFont &opis = o.fonts.CzerwoneDrukiOpis;
    // The caption font's height sets the width of the right strip, which carries the part's name.
    // The left strip is 4 mm wide and names the kind of payment.
    const int asc = QFontMetrics(opis, dpDevice()).height();
    dpVerticalText(QRect(f - mmX(4), y(3), mmX(4), y(70) - y(3)),
                   dpCashPayment ? QStringLiteral("Wpłata gotówkowa") : QStringLiteral("Polecenie przelewu"), &opis, -1);
    dpVerticalText(QRect(r + mmX(1), y(3), asc, y(70) - y(3)), nazwaCzesci, &opis, -1);
    p->restore();
}

} // namespace

bool KontoDzieliSie(const QString &account)
{
    return dzieliSie(RozbierzKontoBezPytania(account));
}

QString KontoNaDruku::tekstem() const
{
    // An unsplit number stays as typed. With either IBAN option set, FormatujKonto lays out the
    // three parts; otherwise the non-empty parts are joined by single spaces.
    if (!dzieli)
        return jakWpisane;
    if (dpOptions().IBANciurkiem || dpOptions().IBANdzielonyCo4)
        return FormatujKonto(kontrolne, bank, konto);
    QStringList parts;
    for (const QString &part : {kontrolne, bank, konto})
        if (!part.isEmpty())
            parts << part;
    return parts.join(u' ');
}

KontoNaDruku KontoDoDruku(const QString &account)
{
    przyjmijOpcjeKont();
    KontoNaDruku k;
    // The typed text is kept trimmed. The digit-only parts are filled only when the number splits
    // and stay empty otherwise.
    k.jakWpisane = account.trimmed();
    const TBankSkladnikiNumeruKonta p = RozbierzKontoBezPytania(account);
    k.dzieli = dzieliSie(p);
    if (k.dzieli) {
        k.kontrolne = TylkoCyfry(p.KontrolneCyfry);
        k.bank = TylkoCyfry(p.NumerBanku);
        k.konto = TylkoCyfry(p.NumerKonta);
    }
    return k;
}

bool DrukujNaFormularzu(const ZlecenieZaplaty &z)
{
    QString prefix;
    // The kind chooses the job-name prefix and the orientation, which must be set before DpJob is
    // built. Any other kind stops with InternalError 7401.
    switch (z.rodzaj) {
    case 26: prefix = QStringLiteral("FormPN "); dpOrientacja = DpOrientacja::Pionowa; break;
    case 27: prefix = QStringLiteral("FormWP "); dpOrientacja = DpOrientacja::Pozioma; break;
    case 28: prefix = QStringLiteral("FormWPs "); dpOrientacja = DpOrientacja::Pionowa; break;
    default: InternalError(7401);
    }
    DpJob job(prefix + z.tytul, false, false, false);
    QPainter *p = dpCanvas();
    if (p)
        p->setFont(dpOptions().fonts.CzerwoneDruki);
    if (p && z.rodzaj == 26) {
        using F = FormularzKalibracji;
        using C = CzescFormularza;
        // Kind 26 places two full parts on the right at 86 mm and 192 mm, both with markers. Two
        // 45 mm short confirmations go on the left. Any extra text is drawn as HTML in a 54 mm box
        // at the top left, shifted by the LG calibration.
        pelnaCzesc(z, przesuniete(61, 86, F::OgolneSkrocone, C::PG), true);
        pelnaCzesc(z, przesuniete(61, 192, F::OgolneSkrocone, C::PD), true);
        const QPoint lg = przesuniete(10, 86, F::OgolneSkrocone, C::LG);
        krotkiePotwierdzenie(z, lg.x(), lg.y(), lg.x() + mmX(45));
        const QPoint ld = przesuniete(10, 191, F::OgolneSkrocone, C::LD);
        krotkiePotwierdzenie(z, ld.x(), ld.y(), ld.x() + mmX(45));
        if (!z.dodatkowyTekst.trimmed().isEmpty()) {
            const QPoint a = przesuniete(10, 10, F::OgolneSkrocone, C::LG);
            const int right = dpPage().PageRect.right() - mmX(15) + PrzesuniecieNaUrzadzeniu(F::OgolneSkrocone, C::LG).x();
            dpDrawHtml(z.dodatkowyTekst, QRect(a, QPoint(right, a.y() + mmY(54))), &dpOptions().fonts.TextFont, 2);
        }
    } else if (p && z.rodzaj == 27) {
        using F = FormularzKalibracji;
        using C = CzescFormularza;
        // Kind 27 has four full parts in the quadrants at 3 or 152 mm across and 0 or 104 mm down.
        // Only the lower two get markers.
        pelnaCzesc(z, przesuniete(3, 0, F::OgolnePelne, C::LG), false);
        pelnaCzesc(z, przesuniete(3, 104, F::OgolnePelne, C::LD), true);
        pelnaCzesc(z, przesuniete(152, 0, F::OgolnePelne, C::PG), false);
        pelnaCzesc(z, przesuniete(152, 104, F::OgolnePelne, C::PD), true);
    } else if (p) {
        // Kind 28 has a single full part with the self-copying calibration for the whole sheet.
        pelnaCzesc(z, przesuniete(5, 0, FormularzKalibracji::Samokopiujace, CzescFormularza::Calosc), false);
    }
    // The result is dpPrinted as it stands after job.end(), including when no canvas was
    // available.
    job.end();
    return dpPrinted;
}

bool DrukujCzerwonyPrzelew(const ZlecenieZaplaty &z)
{
    dpOrientacja = DpOrientacja::Pozioma;
    DpJob job(QStringLiteral("Przelew ") + z.tytul, false, false, false);
    if (QPainter *p = dpCanvas()) {
        const DpPage &g = dpPage();
        // The usable area is the page rectangle less its borders, cut into four equal quarters. A
        // 280×190 mm area gives quarters of 140×95 mm.
        const QRect area = g.PageRect.adjusted(g.border.left(), g.border.top(), -g.border.right(), -g.border.bottom());
        const int w = area.width() / 2, h = area.height() / 2;
        const QRect lg(area.left(), area.top(), w, h), ld(area.left(), area.top() + h, w, h);
        const QRect pg(area.left() + w, area.top(), w, h), pd(area.left() + w, area.top() + h, w, h);
        // With Elixir only the two left quarters are printed. Otherwise all four parts are
        // printed, each with its own caption.
        if (dpOptions().Elixir) {
            czerwonyFormularz(z, lg, QStringLiteral("Odcinek dla banku zleceniodawcy"));
            czerwonyFormularz(z, ld, QStringLiteral("Odcinek dla zleceniodawcy"));
        } else {
            czerwonyFormularz(z, lg, QStringLiteral("Odcinek dla banku zleceniodawcy"));
            czerwonyFormularz(z, ld, QStringLiteral("Odcinek dla banku odbiorcy"));
            czerwonyFormularz(z, pg, QStringLiteral("Odcinek dla odbiorcy"));
            czerwonyFormularz(z, pd, QStringLiteral("Odcinek dla zleceniodawcy"));
        }
        p->save();
        p->setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The vertical dotted cut line is always drawn. The horizontal one is drawn only in the
        // Elixir layout.
        p->drawLine(area.left() + w, area.top(), area.left() + w, area.bottom());
        if (dpOptions().Elixir)
            p->drawLine(area.left(), area.top() + h, area.right(), area.top() + h);
        p->restore();
    }
    job.end();
    return dpPrinted;
}
