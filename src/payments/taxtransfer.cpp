/*
 * Prepares a tax transfer for printing and the journal. It maps the slip layout to its kind code,
 * picks the payer's identifier by the letter of its kind, finds the tax office for a NIP and the
 * account to pay into, and recounts late interest into the liability field. It also applies a
 * quick-payment preset and checks the fields in order. A filled PlatnoscPodatku then gives the
 * title, the tax block and the journal entry, and ZapiszPrzelewWDzienniku builds both of the other
 * two itself.
 */
#include "payments/taxtransfer.h"

#include "base/messageformat.h"
#include "base/qorerror.h"
#include "printing/taxslips.h"
#include "reference/banks.h"
#include "reference/taxoffices.h"
#include "rules/amounts.h"
#include "rules/identifiers.h"
#include "rules/microaccount.h"
#include "rules/periods.h"
#include "rules/taxforms.h"

const char16_t kBrakUrzedu[] = u"- (wybierz urząd skarbowy)";
const char16_t kBrakKontrahenta[] = u"wybierz kontrahenta";
const char16_t kWydrukowanoPoprawnie[] =
    u"?Wydrukowano poprawnie.\nNaciśnij OK, by wrócić na pierwszą stronę, lub Anuluj, by wydrukować jeszcze raz.";
const char16_t kNieUdaloSieWydrukowac[] = u"%Nie udało się wydrukować!";

namespace {
// Position i is layout i; RodzajDlaUkladu and UkladDlaRodzaju translate between the two.
const int kRodzaje[] = {40, 37, 36};
const QString kOdsetkiWZobowiazaniu = QStringLiteral("W TYM ODS.");
} // namespace

int RodzajDlaUkladu(int uklad)
{
    // A layout outside 0..2 falls back to the first kind, so layout 5 gives 40.
    return uklad >= 0 && uklad < 3 ? kRodzaje[uklad] : kRodzaje[0];
}

int UkladDlaRodzaju(int rodzaj)
{
    for (int i = 0; i < 3; ++i)
        if (kRodzaje[i] == rodzaj)
            return i;
    // An unknown kind gives layout 0, so 99 comes back from RodzajDlaUkladu as 40.
    return 0;
}

QChar LiteraRodzaju(const QString &wpis)
{
    const QString t = wpis.trimmed();
    // Only the first non-blank character counts, uppercased: " n 123" gives 'N'. A blank entry
    // gives a null QChar, for which IdentyfikatorPlatnika returns an empty string.
    return t.isEmpty() ? QChar() : t.at(0).toUpper();
}

QString IdentyfikatorPlatnika(const TDane &platnik, QChar rodzaj)
{
    switch (rodzaj.unicode()) {
    case 'N': return platnik.NIP;
    case 'R': return platnik.Regon;
    case 'P': return platnik.PEsel;
    case '1': return platnik.Dowod;
    case '2': return platnik.Paszport;
    default: return QString();
    }
}

QString OpisUrzeduDlaNipu(const QString &nip, TUrzadSkarbowy **urzad)
{
    *urzad = nullptr;
    // The out parameter is reset first, so the caller never keeps an earlier office. It is set
    // only when the lookup finds one. Two characters or fewer after trimming ask for the NIP
    // instead of searching.
    if (nip.trimmed().size() <= 2)
        return QStringLiteral("Podaj NIP!...");
    try {
        TUrzadSkarbowy *u = UrzadDlaNipu(nip);
        if (!u)
            return QStringLiteral("Nie rozpoznałem urzędu skarbowego.");
        *urzad = u;
        return QStringLiteral("%1, %2").arg(u->Nazwa, u->Miasto);
    } catch (const QorError &e) {
        // Lookup errors become the description text, without their message marks.
        return StripMessageMarks(e.text());
    }
}

KontoPrzelewu KontoDlaUrzedu(const TUrzadSkarbowy *urzad, const QString &rodzajKonta, const QString &formularz,
                             QChar rodzajId, const QString &identyfikator)
{
    KontoPrzelewu k;
    // The micro-account test comes before the office test, so such a payment needs no office. When
    // it fails, konto stays empty and opis holds the error's first line.
    if (PlatnoscNaMikrorachunek(formularz, rodzajKonta)) {
        k.mikrorachunek = true;
        try {
            k.konto = MikrorachunekPlatnika(rodzajId, identyfikator);
            k.opis = QStringLiteral("mikrorachunek podatkowy");
        } catch (const QorError &e) {
            k.opis = StripMessageMarks(e.text()).section(QLatin1Char('\n'), 0, 0);
        }
        return k;
    }
    if (!urzad) {
        k.opis = QString::fromUtf16(kBrakUrzedu);
        return k;
    }
    try {
        k.konto = KontoDlaPodatku(urzad, rodzajKonta);
        k.opis = QStringLiteral("rachunek urzędu skarbowego");
    } catch (const QorError &e) {
        k.opis = StripMessageMarks(e.text()).section(QLatin1Char('\n'), 0, 0);
    }
    return k;
}

bool ZobowiazanieOdsetekProgramu(const QString &zobowiazanie)
{
    return zobowiazanie.startsWith(kOdsetkiWZobowiazaniu);
}

PrzeliczoneOdsetki PrzeliczOdsetki(Kwota kwotaZobowiazania, QorDateTime termin, QorDateTime data, bool dolicz,
                                   StawkaPodatkowa stawka, const QString &zobowiazanie,
                                   const StawkiOdsetek &stawki)
{
    PrzeliczoneOdsetki w;
    if (dolicz) {
        try {
            w.odsetki = ObliczOdsetkiPodatkowe(kwotaZobowiazania, termin, data, stawki, stawka);
        } catch (const QorError &e) {
            // Interest that cannot be counted is shown and stops the printing; it is never
            // taken as none.
            w.blad = e.text();
            w.zobowiazanie = ZobowiazanieOdsetekProgramu(zobowiazanie) ? QString() : zobowiazanie;
            w.nota = StripMessageMarks(e.text()).section(QLatin1Char('\n'), 0, 0);
            w.notaWidoczna = true;
            return w;
        }
    }
    // naleznie is what is added. When it is positive, the liability text is rewritten to carry it.
    // Otherwise the program's own "W TYM ODS." text is cleared, and a text the user typed is kept.
    w.doliczone = w.odsetki.naleznie;
    if (w.doliczone.units() > 0) {
        w.zobowiazanie = ZobowiazanieZOdsetkami(w.doliczone);
        w.nota = QStringLiteral("odsetki za zwłokę wynoszą ") + KwotaTekstem(w.doliczone);
    } else {
        w.zobowiazanie = ZobowiazanieOdsetekProgramu(zobowiazanie) ? QString() : zobowiazanie;
        w.nota = NotaOProgu(w.odsetki.prog);
    }
    // The note is shown whenever interest was computed, even when nothing is added, as when it
    // stays under the threshold.
    w.notaWidoczna = w.odsetki.wyliczone.units() > 0;
    w.zmienKwote = kwotaZobowiazania.units() != 0;
    // With a liability of 100 and added interest of 7, the amount becomes 107. zmienKwote is set
    // only when the liability was non-zero.
    w.kwota = kwotaZobowiazania + w.doliczone;
    return w;
}

WyborSzybkiejPlatnosci WybierzSzybkaPlatnosc(int kod, QorDateTime dzisiaj, QorDateTime termin, QorDateTime data)
{
    WyborSzybkiejPlatnosci w;
    w.termin = termin;
    const TSzybkaPlatnoscPodatki preset = SzybkaPlatnosc(kod, dzisiaj);
    if (preset.wypelniony) {
        w.wypelniony = true;
        w.termin = preset.termin;
        w.symbol = preset.symbol;
        const QList<RodzajKonta> kinds = RodzajeKont();
        for (int i = 0; i < kinds.size(); ++i)
            if (kinds.at(i).wpis.startsWith(preset.konto)) {
                w.rodzajKonta = i;
                break;
            }
    }
    // Without a due date, neither the date nor the period is touched.
    if (w.termin.isNull())
        return w;
    // A payment date before the due date is moved up to it; a later date is kept.
    if (data < w.termin) {
        w.zmienDate = true;
        w.data = w.termin;
    }
    // The period always becomes the month before the due date.
    const OkresPlatnosci okres = OkresMiesiacaPrzed(w.termin);
    w.zmienOkres = true;
    w.rok = okres.rok;
    w.okres = okres.okres;
    return w;
}

void SprawdzPlatnika(const QString &nazwa, bool identyfikatorPrzyjety)
{
    // StopWith raises, so only the first failing check is reported.
    if (nazwa.trimmed().isEmpty())
        StopWith(QStringLiteral("Musisz podać nazwę dłużnika!\nDłużnik to ten, kto składa przelew - czyli płaci."));
    if (!identyfikatorPrzyjety)
        StopWith(QStringLiteral("Wpisz prawidłowy identyfikator!"));
}

void SprawdzOdbiorce(bool wybrany)
{
    if (!wybrany)
        StopWith(QStringLiteral("Musisz wybrać odbiorcę przelewu!!"));
}

void SprawdzPrzelew(const QString &formularz, const QString &okres, const QString &rok)
{
    if (formularz.trimmed().isEmpty())
        StopWith(QStringLiteral("Wpisz identyfikator formularza!"));
    if (okres.trimmed().isEmpty())
        StopWith(QStringLiteral("Wpisz identyfikator okresu!"));
    if (rok.trimmed().isEmpty())
        StopWith(QStringLiteral("Wpisz rok!"));
}

QString TytulPrzelewu(const PlatnoscPodatku &p)
{
    // Symbol, period and liability, joined by single spaces.
    return p.symbol + QLatin1Char(' ') + p.okres + QLatin1Char(' ') + p.zobowiazanie;
}

QByteArray BlokPrzelewu(const PlatnoscPodatku &p)
{
    DanePodatkowe d;
    d.RodzajIdentyfikatora = p.rodzajId;
    d.Identyfikator = p.identyfikator;
    d.Symbol = p.symbol;
    d.Zobowiazanie = p.zobowiazanie;
    d.Okres = p.okres;
    d.Nazwa = p.odbiorca.Nazwa;
    d.Adres = AdresPodatkowy(p.odbiorca.Adres, p.odbiorca.Kod, p.odbiorca.Miasto);
    d.Konto = p.konto;
    return BlokPodatkowy(d);
}

TDziennikItem *ZapiszPrzelewWDzienniku(const PlatnoscPodatku &p)
{
    // The journal gets a copy of the recipient carrying the account paid into and that account's
    // bank. The copy and the block are locals whose addresses go into the entry, so they must
    // outlive the call.
    TDane odbiorca = p.odbiorca;
    odbiorca.Konto = p.konto;
    odbiorca.Bank = NazwaBanku(p.konto);
    const QByteArray blok = BlokPrzelewu(p);
    NowyWpis w;
    w.rodzaj = p.rodzaj;
    w.wystawca = &p.platnik;
    w.odbiorca = &odbiorca;
    w.tytul = TytulPrzelewu(p);
    w.kwota = p.kwota;
    w.data = p.data;
    w.gotowka = p.gotowka;
    // The amount is printed only when non-zero, and the date only when set.
    w.drukujKwote = !p.kwota.isZero();
    w.drukujDate = !p.data.isNull();
    w.blok225 = &blok;
    return DodajDoDziennika(w);
}
