/*
 * Checks a payment order or a tax payment before it is printed, and settles what happens to each
 * field that fails. SprawdzZlecenie and SprawdzPodatek feed fields through the Sprawdzanie helper,
 * which appends a field-and-reason pair for each failure. The helper also tests texts against the
 * font of the slip's kind when a graphical application exists. RozstrzygnijZastrzezenia then
 * applies the run-wide policy in g_polityka to the list. While a ZastrzezeniaRozstrzygniete is
 * alive, the flag g_rozstrzygniete makes it return without acting.
 */
#include "printing/paymentcheck.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/dprinter.h"
#include "printing/printoptions.h"
#include "printing/slips.h"
#include "printing/taxslips.h"
#include "rules/identifiers.h"
#include "rules/inputcheck.h"
#include "rules/periods.h"
#include "rules/taxforms.h"
#include "rules/textutil.h"

#include <QFontMetrics>
#include <QGuiApplication>


namespace {

// The policy stays at asking until UstawPolitykeZastrzezen changes it.
PolitykaZastrzezen g_polityka = PolitykaZastrzezen::Pytaj;
// Set only while a ZastrzezeniaRozstrzygniete scope is alive.
bool g_rozstrzygniete = false;

// The slips on the red pre-printed forms and the tax slips draw with the red-forms font;
// every other layout with the text font.
const QFont &czcionkaRodzaju(int rodzaj)
{
    const DocumentFonts &f = dpOptions().fonts;
    switch (rodzaj) {
    case 26: case 27: case 28: case 29: case 36: case 37: case 40:
        return f.CzerwoneDruki;
    default:
        return f.TextFont;
    }
}

struct Sprawdzanie
{
    Zastrzezenia out;
    const QFont *czcionka = nullptr;

    // A text with an invalid character gets that reason alone. The font is tried only on a text
    // that passed, so each field adds at most one reservation.
    void tekst(const QString &text, const QString &pole, bool wieleWierszy = false)
    {
        const QString powod = PowodNiepoprawnegoTekstu(text, wieleWierszy);
        if (!powod.isEmpty()) {
            out.append({pole, powod});
            return;
        }
        const QString brak = czcionka ? ZnakiSpozaCzcionki(text, *czcionka) : QString();
        if (!brak.isEmpty())
            out.append({pole, QStringLiteral("znaki, których czcionka druku nie ma: ") + brak});
    }
    // Name and address may span lines; the other three fields must not.
    void strona(const TDane &d, const QString &kto)
    {
        tekst(d.Nazwa, QStringLiteral("nazwa ") + kto, true);
        tekst(d.ImieNazwisko, QStringLiteral("imię i nazwisko ") + kto);
        tekst(d.Adres, QStringLiteral("adres ") + kto, true);
        tekst(d.Kod, QStringLiteral("kod pocztowy ") + kto);
        tekst(d.Miasto, QStringLiteral("miejscowość ") + kto);
    }
    void konto(const QString &k, const QString &pole)
    {
        if (!KontoPoprawneDoDruku(k))
            out.append({pole, QStringLiteral("niepoprawny numer rachunku (%1)").arg(k.trimmed())});
    }
    // An amount that is not printed is not checked, whatever its decimals.
    void kwota(Kwota k, bool drukowana)
    {
        if (drukowana && !KwotaWGroszach(k))
            out.append({QStringLiteral("kwota"), QStringLiteral("więcej niż dwa miejsca po przecinku")});
    }
};

// qobject_cast yields nullptr under a plain QCoreApplication or with no application. A nullptr
// font turns off the font test in Sprawdzanie::tekst.
const QFont *czcionkaDoSprawdzenia(int rodzaj)
{
    // Without a graphical application no font can be asked (logic-only runs); the texts are
    // still checked for what they are.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? &czcionkaRodzaju(rodzaj) : nullptr;
}

} // namespace

QString OpisZastrzezen(const Zastrzezenia &zastrzezenia)
{
    // An empty list gives an empty string.
    QStringList lines;
    for (const Zastrzezenie &z : zastrzezenia)
        lines << QStringLiteral("- %1: %2").arg(z.pole, z.powod);
    return lines.join(QLatin1Char('\n'));
}

bool KontoPoprawneDoDruku(const QString &konto)
{
    // A 26-digit count ignores spaces and other separators, so an NRB typed in groups still counts
    // as a whole number. Two leading letters, as in a country prefix, mark an IBAN.
    const QString t = konto.trimmed();
    if (t.isEmpty())
        return true;
    const QString digits = TylkoCyfry(t);
    const bool iban = t.size() >= 2 && t.at(0).isLetter() && t.at(1).isLetter();
    if (digits.size() == 26 || iban)
        return SprawdzIban(t);
    return KontoDzieliSie(t);
}

int KontaNaDruku(int rodzaj)
{
    // The result is a bit mask tested with & 1 and & 2: 3 means both accounts. A cash payment on
    // the deposit kinds drops the payer's.
    switch (rodzaj) {
    case 2: case 4: return 1;
    case 1: case 11: case 12: return 3;
    case 0: case 22: case 26: case 27: case 28: case 29: return dpCashPayment ? 1 : 3;
    default: return 0;
    }
}

QString ZnakiSpozaCzcionki(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        // Control characters, the space and the no-break space are never reported.
        if (c < 0x20 || c == 0x20 || c == 0xA0)
            continue;
        const QString ch = QString::fromUcs4(&c, 1);
        // Each missing character is listed once, in order of first appearance. If a font lacked
        // "x", the text "axbx" would give "x".
        if (!metrics.inFontUcs4(c) && !missing.contains(ch))
            missing += ch;
    }
    return missing;
}

Zastrzezenia SprawdzZlecenie(const ZlecenieZaplaty &z)
{
    // Reservations come out in this order: accounts, amount, the payer's fields, the recipient's
    // fields, the title and the extra text.
    Sprawdzanie s;
    s.czcionka = czcionkaDoSprawdzenia(z.rodzaj);
    if (KontaNaDruku(z.rodzaj) & 1)
        s.konto(z.odbiorca.Konto, QStringLiteral("rachunek odbiorcy"));
    if (KontaNaDruku(z.rodzaj) & 2)
        s.konto(z.platnik.Konto, QStringLiteral("rachunek zleceniodawcy"));
    s.kwota(z.kwota, z.drukujKwote);
    s.strona(z.platnik, QStringLiteral("zleceniodawcy"));
    s.strona(z.odbiorca, QStringLiteral("odbiorcy"));
    s.tekst(z.tytul, QStringLiteral("tytuł"), true);
    s.tekst(z.dodatkowyTekst, QStringLiteral("tekst dodatkowy"), true);
    return s.out;
}

Zastrzezenia SprawdzPodatek(const PlatnoscPodatku &p)
{
    Sprawdzanie s;
    s.czcionka = czcionkaDoSprawdzenia(p.rodzaj);
    const RodzajIdentyfikatora *rodzaj = RodzajIdentyfikatoraDlaLitery(p.rodzajId);
    const bool cyfry = rodzaj
                       && (rodzaj->sprawdzenie == SprawdzenieIdentyfikatora::Nip
                           || rodzaj->sprawdzenie == SprawdzenieIdentyfikatora::Regon
                           || rodzaj->sprawdzenie == SprawdzenieIdentyfikatora::Pesel);
    // An unknown identifier kind is reported alone. The identifier itself is then not checked,
    // since there is no rule to check it by.
    if (!rodzaj)
        s.out.append({QStringLiteral("rodzaj identyfikatora"), QStringLiteral("nieznany rodzaj „%1”").arg(p.rodzajId)});
    else if (!IdentyfikatorPrzyjety(*rodzaj, p.identyfikator)
             // A NIP, REGON or PESEL prints its digits only: letters among them are a mistake.
             || (cyfry && !TylkoLitery(p.identyfikator).isEmpty()))
        s.out.append({QStringLiteral("identyfikator płatnika (%1)").arg(rodzaj->wpis.section(QLatin1Char(':'), 1).trimmed()),
                      QStringLiteral("niepoprawny numer „%1”").arg(p.identyfikator.trimmed())});
    else
        s.tekst(p.identyfikator, QStringLiteral("identyfikator płatnika"));

    // A symbol outside the table of forms may be one the table does not know yet: asked
    // about, never taken unseen.
    if (p.symbol.trimmed().isEmpty())
        s.out.append({QStringLiteral("symbol formularza"), QStringLiteral("brak symbolu")});
    else if (!ZnajdzSymbol(p.symbol))
        s.out.append({QStringLiteral("symbol formularza"),
                      QStringLiteral("nieznany symbol „%1”").arg(p.symbol.trimmed())});
    if (!OkresPoprawny(p.okres))
        s.out.append({QStringLiteral("okres"), QStringLiteral("niepoprawny okres „%1”").arg(p.okres.trimmed())});
    s.tekst(p.zobowiazanie, QStringLiteral("identyfikacja zobowiązania"));

    // Unlike an order, where an empty account passes, a tax slip must print a recipient account,
    // so an empty one is a reservation of its own.
    const QString konto = KontoPodatkuNaDruk(p.konto, p.odbiorca.Konto);
    s.konto(konto, QStringLiteral("rachunek odbiorcy"));
    if (konto.trimmed().isEmpty())
        s.out.append({QStringLiteral("rachunek odbiorcy"), QStringLiteral("brak numeru rachunku")});
    // A cash tax payment has no payer account to check.
    if (!p.gotowka)
        s.konto(p.platnik.Konto, QStringLiteral("rachunek zleceniodawcy"));
    s.kwota(p.kwota, p.drukujKwote);
    s.strona(p.platnik, QStringLiteral("zleceniodawcy"));
    s.strona(p.odbiorca, QStringLiteral("odbiorcy"));
    return s.out;
}

void UstawPolitykeZastrzezen(PolitykaZastrzezen polityka)
{
    g_polityka = polityka;
}

PolitykaZastrzezen BiezacaPolitykaZastrzezen()
{
    return g_polityka;
}

void RozstrzygnijZastrzezenia(const Zastrzezenia &zastrzezenia)
{
    // Outside a scope and with no reservations, nothing is said at all.
    if (zastrzezenia.isEmpty() || g_rozstrzygniete)
        return;
    const QString lista = OpisZastrzezen(zastrzezenia);
    switch (g_polityka) {
    case PolitykaZastrzezen::Przyjmuj:
        // The reservations are reported and printing goes on.
        Inform(QStringLiteral("!Drukuję mimo zastrzeżeń:\n") + lista);
        return;
    case PolitykaZastrzezen::Odmawiaj:
        StopWith(QStringLiteral("Nie drukuję: dane nie przeszły kontroli.\n") + lista);
    case PolitykaZastrzezen::Pytaj:
        // The list is shown as the details of the question; answering no stops with "Przerwano.".
        if (!AskDetailed(QStringLiteral("?Dane nie przeszły kontroli. Drukować mimo to?"), lista))
            StopWith(QStringLiteral("Przerwano."));
        return;
    }
}

// The previous value is kept so that nested scopes restore correctly. When an inner scope ends, an
// outer one still suppresses.
ZastrzezeniaRozstrzygniete::ZastrzezeniaRozstrzygniete()
    : m_before(g_rozstrzygniete)
{
    g_rozstrzygniete = true;
}

ZastrzezeniaRozstrzygniete::~ZastrzezeniaRozstrzygniete()
{
    g_rozstrzygniete = m_before;
}
