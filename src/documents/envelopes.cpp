/*
 * Defines the envelope formats, where their windows lie, the address texts, and printing of
 * envelopes, A4 address pages and parcel labels. The format table drives OpisFormatu,
 * OkienkoDozwolone and OkienkoDlaFormatu. ProstokatOkienka gives a window in 0.1 mm, and
 * naUrzadzeniu turns it into device units using the page of the currently open job. Each print
 * function sets the global dp settings it needs, opens a DpJob, draws with the dp helpers, ends
 * the job, and reports dpPrinted && !dpPreview. So coordinates must be converted only after the
 * job exists.
 */
#include "documents/envelopes.h"

#include "base/qorerror.h"
#include "journal/journal.h"
#include "parties/partyrecord.h"
#include "printing/dprinter.h"
#include "rules/amounts.h"
#include "rules/qordatetime.h"

#include <QPainter>

#include <optional>

namespace {

// Unfolded C4/B4 pages have only top windows, half-folded C5/B5 middle or bottom ones, and DL only
// bottom ones.
const QList<int> kGorne = {LeweGorne, PraweGorne};
const QList<int> kSrodkoweIDolne = {LeweSrodek, LeweDolne, PraweSrodek, PraweDolne};
const QList<int> kDolne = {LeweDolne, PraweDolne};

// Relies on the left codes 0..2 coming before the right codes 3..5; any other value counts as
// right.
bool lewe(int kod)
{
    return kod >= LeweGorne && kod <= LeweDolne;
}

// A rectangle of 0.1 mm from the paper's corner in device units of the open job.
QRect naUrzadzeniu(const QRect &r)
{
    // Both corners are converted separately and shifted by the printer's unprintable offset, so
    // the rectangle stays fixed on the paper.
    const QPoint offset = dpPage().offset;
    const int left = dpMmX(r.left()) - offset.x();
    const int top = dpMmY(r.top()) - offset.y();
    // The right and bottom are reduced by one because QRect(QPoint, QPoint) includes its far
    // corner.
    return QRect(QPoint(left, top), QPoint(dpMmX(r.left() + r.width()) - offset.x() - 1,
                                           dpMmY(r.top() + r.height()) - offset.y() - 1));
}

QString wiersz(const QString &value)
{
    return value.toHtmlEscaped();
}

} // namespace

const QList<OpisKoperty> &FormatyKopert()
{
    // Built once on first use; each height in 0.1 mm is ten times the folded height in mm.
    static const QList<OpisKoperty> formaty = {
        {FormatKoperty::C4, QStringLiteral("<b>nie zginana</b><br>duża koperta <b>C4</b>229x324mm"),
         QStringLiteral("C4"), 2970, QSize(229, 324), 297, kGorne, QPageSize::EnvelopeC4},
        {FormatKoperty::B4, QStringLiteral("nie zginana<br>duża koperta większa <b>B4</b> 250x353mm"),
         QStringLiteral("B4"), 2970, QSize(250, 353), 297, kGorne, QPageSize::EnvelopeB4},
        {FormatKoperty::C5, QStringLiteral("<b>zginana na pół</b><br>średnia koperta <b>C5</b>162x229mm"),
         QStringLiteral("C5"), 1480, QSize(229, 162), 148, kSrodkoweIDolne, QPageSize::EnvelopeC5},
        {FormatKoperty::B5, QStringLiteral("zginana na pół<br>średnia koperta większa <b>B5</b> 176x250mm"),
         QStringLiteral("B5"), 1480, QSize(250, 176), 148, kSrodkoweIDolne, QPageSize::EnvelopeB5},
        {FormatKoperty::DL, QStringLiteral("<b>zginana na trzy</b><br>podłużna koperta <b>DL</b>110x220mm"),
         QStringLiteral("DL"), 990, QSize(220, 110), 99, kDolne, QPageSize::EnvelopeDL},
    };
    return formaty;
}

const OpisKoperty &OpisFormatu(FormatKoperty format)
{
    for (const OpisKoperty &o : FormatyKopert())
        if (o.format == format)
            return o;
    // A format missing from the table falls back to index 3, B5, the default.
    return FormatyKopert().at(3);
}

bool FormatZNazwy(const QString &nazwa, FormatKoperty *format)
{
    for (const OpisKoperty &o : FormatyKopert())
        if (o.nazwa.compare(nazwa.trimmed(), Qt::CaseInsensitive) == 0) {
            *format = o.format;
            return true;
        }
    return false;
}

bool OkienkoDozwolone(FormatKoperty format, int kod)
{
    return OpisFormatu(format).okienka.contains(kod);
}

int OkienkoDlaFormatu(FormatKoperty format, int wybrane)
{
    // The window keeps its side; only its height follows the envelope.
    const bool l = lewe(wybrane);
    switch (format) {
    case FormatKoperty::C4:
    case FormatKoperty::B4:
        return l ? LeweGorne : PraweGorne;
    case FormatKoperty::C5:
    case FormatKoperty::B5:
        // For C5/B5 only the top codes 0 and 3 fail here; they move to the middle window of the
        // same side.
        if (OkienkoDozwolone(format, wybrane))
            return wybrane;
        return wybrane == LeweGorne ? LeweSrodek : wybrane == PraweGorne ? PraweSrodek : PraweDolne;
    case FormatKoperty::DL:
        break;
    }
    // DL, and any format not handled above, takes the bottom window of the chosen side.
    return l ? LeweDolne : PraweDolne;
}

QStringList TypyKopert()
{
    return {QStringLiteral("koperta <b>DL</b>, okienko <b>lewe"),
            QStringLiteral("koperta <b>DL</b>, okienko <b>prawe"),
            QStringLiteral("koperta <b>C5/B5</b>, okienko <b>lewe górne"),
            QStringLiteral("koperta <b>C5/B5</b>, okienko <b>lewe środek"),
            QStringLiteral("koperta <b>C5/B5</b>, okienko <b>lewe dolne"),
            QStringLiteral("koperta <b>C5/B5</b>, okienko <b>prawe górne"),
            QStringLiteral("koperta <b>C5/B5</b>, okienko <b>prawe środek"),
            QStringLiteral("koperta <b>C5/B5</b>, okienko <b>prawe dolne"),
            QStringLiteral("koperta <b>C4/B4</b>, okienko <b>lewe górne"),
            QStringLiteral("koperta <b>C4/B4</b>, okienko <b>prawe górne")};
}

int WysokoscDlaTypu(int typ)
{
    // Types 0–1 are DL, 2–7 are C5/B5 and 8–9 are C4/B4, matching the order of TypyKopert.
    if (typ == 0 || typ == 1)
        return 990;
    if (typ >= 2 && typ <= 7)
        return 1480;
    if (typ == 8 || typ == 9)
        return 2970;
    StopWith(QStringLiteral("%Błąd wewnętrzny: Nieokreślony typ koperty: %1").arg(typ));
}

int OkienkoDlaTypu(int typ)
{
    // A DL envelope has its window at the bottom of the folded third, as the formats say.
    static const int okienka[] = {LeweDolne, PraweDolne, LeweGorne, LeweSrodek, LeweDolne,
                                  PraweGorne, PraweSrodek, PraweDolne, LeweGorne, PraweGorne};
    // The bounds check comes before indexing the table.
    if (typ < 0 || typ >= int(std::size(okienka)))
        StopWith(QStringLiteral("%Błąd wewnętrzny: Nieokreślony typ okienka: %1").arg(typ));
    return okienka[typ];
}

QRect ProstokatOkienka(int wysokosc, int kod)
{
    const int w = kRozmiarOkienka.width(), h = kRozmiarOkienka.height();
    // A left window starts 10 mm in; a right one starts at 2100 − 900 − 100 = 1100.
    const int x = lewe(kod) ? kOdstepOkienka : kSzerokoscStrony - w - kOdstepOkienka;
    int y = kOdstepOkienka;
    // With height 1480, the middle window gets y = (1480 − 100 − 460) / 2 = 460 and the bottom one
    // 1480 − 100 − 460 = 920; for DL (990) the bottom one is at 430.
    if (kod == LeweSrodek || kod == PraweSrodek)
        y = (wysokosc - kOdstepOkienka - h) / 2;
    else if (kod == LeweDolne || kod == PraweDolne)
        y = wysokosc - kOdstepOkienka - h;
    return QRect(x, y, w, h);
}

// ---- texts

TDane AdresPocztowy(const TDane &strona)
{
    TDane d = strona;
    // Street, postal code and city are swapped together, but only when the correspondence street
    // is filled; an empty postal code or city is still taken.
    if (!strona.AdresWysylki.trimmed().isEmpty()) {
        d.Adres = strona.AdresWysylki;
        d.Kod = strona.KodWysylki;
        d.Miasto = strona.MiastoWysylki;
    }
    return d;
}

QString BlokAdresowy(const TDane &strona)
{
    return PartyNameAndAddressHtml(AdresPocztowy(strona));
}

QString TekstAdresata(const QString &tytul, const QString &imieNazwisko, const QString &firma,
                      const QString &adres, const QString &kod, const QString &miasto)
{
    // The title is trimmed and joined with a space, but the name is used as given.
    QString text = wiersz(tytul.trimmed().isEmpty() ? imieNazwisko : tytul.trimmed() + QLatin1Char(' ') + imieNazwisko);
    text += QStringLiteral("<br>");
    if (!firma.trimmed().isEmpty())
        text += wiersz(firma) + QStringLiteral("<br>");
    // Postal code and city go together in bold on the last line.
    return text + QStringLiteral("%1<br><b>%2 %3</b>").arg(wiersz(adres), wiersz(kod), wiersz(miasto));
}

QStringList TytulyGrzecznosciowe()
{
    return {QStringLiteral("Dr"),   QStringLiteral("JKM"),  QStringLiteral("JWP"),
            QStringLiteral("Kol."), QStringLiteral("Pan"),  QStringLiteral("Pani"),
            QStringLiteral("Prof."), QStringLiteral("Sz.P."), QStringLiteral("WP")};
}

QString TytulDlaImienia(const QString &imieNazwisko)
{
    // The first word runs up to the first space; a one-word name is the word itself.
    const QString imie = imieNazwisko.trimmed().section(QLatin1Char(' '), 0, 0);
    if (imie.isEmpty())
        return QString();
    // For example "Anna Nowak" gives "Pani" and "Jan Kowalski" gives "Pan".
    return imie.endsWith(QLatin1Char('a'), Qt::CaseInsensitive) ? QStringLiteral("Pani") : QStringLiteral("Pan");
}

QString PrzygotujTresc(const QString &tekst)
{
    QString t = tekst;
    // CR LF is folded before a lone CR, so each line break becomes exactly one "\n".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Tags at a line end swallow their newline before newlines become "<br>", so no double break
    // is left; "<hr>" is turned into a plain break.
    t.replace(QStringLiteral("<br>\n"), QStringLiteral("<br>"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("<hr>\n"), QStringLiteral("<br>"), Qt::CaseInsensitive);
    t.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    // The underscore marker only works after a break, so the first line is never indented.
    t.replace(QStringLiteral("<br>_"), QStringLiteral("<br>   "), Qt::CaseInsensitive);
    return t;
}

// ---- printing

bool DrukujStroneAdresowa(const StronaAdresowa &strona)
{
    // Checked before the job, so an unknown window prints nothing.
    if (strona.okienko < LeweGorne || strona.okienko > PraweDolne)
        StopWith(QStringLiteral("%Błąd wewnętrzny: Nieokreślony typ okienka: %1").arg(strona.okienko));
    const DocumentFonts &fonts = dpOptions().fonts;
    QString okienko;
    // The note is escaped as plain text, while tekstAdresata goes in as mark-up; a given adresat
    // takes precedence over the typed text.
    if (!strona.dopisek.isEmpty())
        okienko = QStringLiteral("<opisfont>") + strona.dopisek.toHtmlEscaped() + QStringLiteral("</font><hr>");
    okienko += QStringLiteral("<okienkofont>");
    okienko += strona.adresat ? BlokAdresowy(*strona.adresat) : strona.tekstAdresata;

    // The orientation must be set before the job opens for the job to use portrait.
    dpOrientacja = DpOrientacja::Pionowa;
    DpJob job(QStringLiteral("Strona adresowa ") + strona.dopisek, true, false, false);
    const QRect tekst = dpPage().TextRect;
    // The page area is clipped to the printable text rectangle, and the window is clipped to that
    // area.
    const QRect obszar = naUrzadzeniu(QRect(0, 0, kSzerokoscStrony, strona.wysokosc)).intersected(tekst);
    const QRect okno = naUrzadzeniu(ProstokatOkienka(strona.wysokosc, strona.okienko)).intersected(obszar);
    if (strona.ramka && dpCanvas()) {
        QPainter *p = dpCanvas();
        p->save();
        // The pen is 0.3 mm wide, at least one device unit; the frame sits 3 mm outside the window
        // with 1 mm corner radii.
        p->setPen(QPen(Qt::black, qMax(1, dpMmX(3)), Qt::DashLine));
        p->setBrush(Qt::NoBrush);
        const int odstep = dpMmX(30);
        p->drawRoundedRect(okno.adjusted(-odstep, -odstep, odstep, odstep), dpMmX(10), dpMmY(10));
        p->restore();
    }
    dpDrawHtml(okienko, okno, &fonts.OkienkoFont, 0);
    if (!strona.dodatkowyTekst.isEmpty()) {
        const int dol = okno.bottom() - dpMmY(30);
        // The extra text goes on the side opposite a left window, or to the left of a right one,
        // and ends 3 mm above the window's bottom.
        QRect obok = lewe(strona.okienko) ? QRect(QPoint(okno.right() + 1, tekst.top()), QPoint(tekst.right(), dol))
                                          : QRect(QPoint(tekst.left(), tekst.top()), QPoint(okno.left() - 1, dol));
        obok = obok.intersected(obszar);
        // It is skipped when no room is left beside the window, for example when the window
        // touches the text edge.
        if (obok.isValid())
            dpDrawHtml(strona.dodatkowyTekst, obok, &fonts.TextFont, 2);
    }
    if (!strona.tresc.isEmpty())
        dpPrintText(QStringLiteral("Strona adresowa cd."), PrzygotujTresc(strona.tresc), &fonts.TextFont, true,
                    okno.bottom() + 1 + dpMmY(50));
    job.end();
    return dpPrinted && !dpPreview;
}

bool DrukujKoperte(const Koperta &koperta)
{
    const DocumentFonts &fonts = dpOptions().fonts;
    DpJob job(QStringLiteral("Koperta"), false, false, false);
    const QRect t = dpPage().TextRect;
    const QPoint c = t.center();
    // The quarters meet at the centre; the +1 offsets keep neighbouring quarters from sharing the
    // centre row or column.
    const QRect lewaGora(t.topLeft(), QPoint(c.x(), c.y()));
    const QRect prawaGora(QPoint(c.x() + 1, t.top()), QPoint(t.right(), c.y()));
    const QRect lewyDol(QPoint(t.left(), c.y() + 1), QPoint(c.x(), t.bottom()));
    const QRect prawyDol(QPoint(c.x() + 1, c.y() + 1), t.bottomRight());
    dpDrawHtml(koperta.nadawca, lewaGora, &fonts.OkienkoFont, 0);
    dpDrawHtml(QStringLiteral("<p align=\"alRight\">") + koperta.notaPrawa, prawaGora, &fonts.TextFont, 0);
    dpDrawHtml(koperta.notaLewa, lewyDol, &fonts.TextFont, 0);
    dpDrawHtml(koperta.adresat, prawyDol, &fonts.KopertaFont, 2);
    job.end();
    return dpPrinted && !dpPreview;
}

bool DrukujNalepke(const Nalepka &nalepka)
{
    const QFont font = dpOptions().fonts.OkienkoFont;
    QStringList adres;
    const TDane d = AdresPocztowy(nalepka.adresat);
    // A code and city that are both empty join to a single space, which trimming drops like any
    // other blank line.
    for (const QString &line : {nalepka.tytul, d.ImieNazwisko, d.Firma, d.Adres,
                                QStringList{d.Kod.trimmed(), d.Miasto.trimmed()}.join(QLatin1Char(' '))})
        if (!line.trimmed().isEmpty())
            adres << line.trimmed();

    // The printer is set before the job opens so that the job picks it up.
    dpPapier.drukarka = QStringLiteral("nalep");
    DpJob job(QStringLiteral("Nalepka PM ") + nalepka.tytul, false, false, false);
    // Each text by its left, top and right edge on the paper.
    const auto pole = [&](int left, int top, int right, unsigned format, const QString &text) {
        // Only the left, top and right edges count; right − 1 and then +1 turn the exclusive right
        // edge into an inclusive one and back.
        const QRect r = naUrzadzeniu(QRect(QPoint(left, top), QPoint(right - 1, top)));
        dpTextBox(nullptr, r.left(), r.top(), nullptr, &font, format, text, r.right() + 1);
    };
    pole(250, 200, 800, DT_SINGLELINE | DT_NOCLIP, nalepka.opis);
    // Declared value and cash on delivery are printed only when they are non-zero.
    if (!nalepka.wartosc.isZero())
        pole(550, 520, 800, DT_WORDBREAK, KwotaTekstem(nalepka.wartosc));
    if (!nalepka.pobranie.isZero())
        pole(1250, 400, 1600, DT_SINGLELINE | DT_NOCLIP, KwotaTekstem(nalepka.pobranie));
    pole(900, 500, 1600, DT_WORDBREAK, adres.join(QLatin1Char('\n')));
    job.end();
    return dpPrinted && !dpPreview;
}

TDziennikItem *ZapiszPrzesylke(int rodzaj, const TDane &odbiorca)
{
    NowyWpis wpis;
    wpis.rodzaj = rodzaj;
    // The entry holds a pointer to the caller's record, not a copy of it.
    wpis.odbiorca = &odbiorca;
    wpis.data = QorDateTime::now();
    return DodajDoDziennika(wpis);
}
