#include "rules/taxforms.h"

#include "rules/amounts.h"
#include "rules/calendar.h"
#include "rules/identifiers.h"
#include "rules/textutil.h"

namespace {

struct Formularz
{
    const char *symbol;
    const char16_t *opis;
};

const Formularz kFormularze[] = {
    {"AKC", u"decyzja w sprawie podatku akcyzowego"},
    {"AKC2A", u"informacja o podatku akcyzowym"},
    {"CIT", u"decyzja w sprawie podatku dochodowego od osób prawnych"},
    {"CIT2", u"miesięczna zaliczka podatku dochodowego od osób prawnych"},
    {"GL", u"dezycja w sprawie podatku od gier"},
    {"INNE", u"inne należności, np. podatek od środków transportowych"},
    {"KP", u"dezycja w sprawie zryczałtowanego podatku w formie karty podatkowej"},
    {"OS", u"opłata skarbowa"},
    {"PCC", u"podatek od czynności cywilnoprawnych"},
    {"PIT", u"decyzja w sprawie podatku dochodowego"},
    {"PIT37", u"roczne zeznanie podatkowe"},
    {"PIT4", u"zaliczka miesięczna"},
    {"PIT5", u"miesięczna zaliczka podatku dochodowego"},
    {"PIT8", u"miesięczna zaliczka podatku dochodowego"},
    {"PIT8A", u"miesięczna zaliczka podatku dochodowego"},
    {"PIT8B", u"miesięczna zaliczka podatku dochodowego"},
    {"PN", u"podatek od nieruchomości"},
    {"PPE", u"ryczałt od przychodów ewidencjonowanych"},
    {"SD", u"decyzja w sprawie podatku od spadków i darowizn"},
    {"VAT", u"decyzja w sprawie VAT"},
    {"VAT7", u"miesięczna deklaracja VAT"},
};

QStringList Wpisy(bool zbiorczy)
{
    QStringList list;
    for (const Formularz &f : kFormularze) {
        if (zbiorczy && qstrcmp(f.symbol, "PIT8A") == 0)
            continue;
        list << QLatin1String(f.symbol) + QStringLiteral(": ") + QString::fromUtf16(f.opis);
    }
    return list;
}

// When the due date of a quick payment falls.
enum class MiesiacTerminu { Biezacy, Nastepny };

struct SzybkaPlatnoscOpis
{
    const char16_t *tekst;
    int kod;
    const char *symbol;
    const char *konto;
    int dzienTerminu;
    MiesiacTerminu miesiac;
};

const SzybkaPlatnoscOpis kSzybkiePlatnosci[] = {
    {u"VAT-7 za ostatni miesiąc", 50, "VAT7", "-222-2", 25, MiesiacTerminu::Biezacy},
    {u"PIT-4 za ostatni miesiąc", 60, "PIT4", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"PIT-5 za ostatni miesiąc", 70, "PIT5", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"PIT-8 za ostatni miesiąc", 90, "PIT8", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"PIT-8B za ostatni miesiąc", 91, "PIT8B", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"RYCZAŁT za ostatni miesiąc", 80, "PPE", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"VAT-7 za ten miesiąc", 150, "VAT7", "-222-2", 25, MiesiacTerminu::Nastepny},
    {u"PIT-4 za ten miesiąc", 160, "PIT4", "-222-3", 20, MiesiacTerminu::Nastepny},
    {u"PIT-5 za ten miesiąc", 170, "PIT5", "-222-3", 20, MiesiacTerminu::Nastepny},
    // 190 and 191 repeat 90 and 91 under their own codes.
    {u"PIT-8 za ostatni miesiąc", 190, "PIT8", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"PIT-8B za ostatni miesiąc", 191, "PIT8B", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"RYCZAŁT za ten miesiąc", 180, "PPE", "-222-3", 20, MiesiacTerminu::Nastepny},
};

} // namespace

const char16_t kPodpowiedzSymbolu[] =
    u"Wybierz numer formularza, np. PIT5 albo VAT7. W razie potrzeby wpisz numer formularza "
    u"spoza listy, nie dłuższy jednak niż 6 znaków. Po dwukropku możesz podać własny opis, "
    u"nie będzie drukowany.";

const char16_t kPodpowiedzZobowiazania[] =
    u"Wpisz dodatkowy opis zobowiązania. Nic nie wpisuj, jeśli płacisz podatek w ślad za "
    u"zeznaniem na standardowym formularzu. Wpisz numer decyzji albo wezwania, jeśli płacisz "
    u"na jej podstawie. ";

QStringList SymboleFormularzy()
{
    return Wpisy(false);
}

QStringList SymboleFormularzyZbiorczych()
{
    return Wpisy(true);
}

QString SymbolNaDruk(const QString &formularz)
{
    QString text = ZnakiIdentyfikatora(Pole(u':', 1, formularz));
    text.remove(u'-');
    return text.left(kDlugoscSymbolu);
}

QStringList ZobowiazaniaGotowe()
{
    return {QStringLiteral("DEC.RYCZAŁT"), QStringLiteral("TYT.WYK.POD.DOCH."),
            QStringLiteral("POD.OD POS. PSÓW")};
}

QString ZobowiazanieNaDruk(const QString &zobowiazanie)
{
    return Pole(u':', 1, zobowiazanie).trimmed().left(kDlugoscZobowiazania);
}

QString ZobowiazanieZOdsetkami(Kwota odsetki)
{
    const QString prefix = QStringLiteral("W TYM ODS.");
    QString amount = KwotaTekstem(odsetki);
    if (prefix.size() + amount.size() > kDlugoscZobowiazania && amount.endsWith(QStringLiteral(" zł")))
        amount.chop(3);
    if (prefix.size() + amount.size() > kDlugoscZobowiazania) {
        amount.remove(QChar(0x00A0));
        amount.remove(u' ');
    }
    return prefix + amount;
}

QList<RodzajIdentyfikatora> RodzajeIdentyfikatorow()
{
    using S = SprawdzenieIdentyfikatora;
    return {
        {QStringLiteral("N: NIP"), u'N', S::Nip},
        {QStringLiteral("R: Regon"), u'R', S::Regon},
        {QStringLiteral("P: Pesel"), u'P', S::Pesel},
        {QStringLiteral("1: dowód osobisty"), u'1', S::DluzszyNiz8Znakow},
        {QStringLiteral("2: paszport"), u'2', S::DluzszyNiz8Znakow},
    };
}

bool NumerDokumentuPrzyjety(const QString &numer)
{
    return numer.trimmed().size() > 8;
}

bool IdentyfikatorPrzyjety(const RodzajIdentyfikatora &rodzaj, const QString &identyfikator)
{
    switch (rodzaj.sprawdzenie) {
    case SprawdzenieIdentyfikatora::Nip: return SprawdzNip(identyfikator);
    case SprawdzenieIdentyfikatora::Regon: return SprawdzRegon(identyfikator);
    case SprawdzenieIdentyfikatora::Pesel: return SprawdzPesel(identyfikator);
    case SprawdzenieIdentyfikatora::DluzszyNiz8Znakow: return NumerDokumentuPrzyjety(identyfikator);
    }
    return false;
}

QList<RodzajKonta> RodzajeKont()
{
    return {
        {QStringLiteral("-222-1: CIT"), QStringLiteral("-222-1")},
        {QStringLiteral("-222-2: VAT, akcyza"), QStringLiteral("-222-2")},
        {QStringLiteral("-222-3: PIT"), QStringLiteral("-222-3")},
        {QStringLiteral("-222-5: doch. jedn. budż."), QStringLiteral("-222-5")},
        {QStringLiteral("-222-7: inne"), QStringLiteral("-222-7")},
        {QStringLiteral("-223-0: wydatki budżetu"), QStringLiteral("-223-0")},
        {QStringLiteral("-223-1: dochody budżetu"), QStringLiteral("-223-1")},
    };
}

QList<RodzajKonta> RodzajeKontZbiorczych()
{
    return {
        {QStringLiteral("CIT: 222-1"), QStringLiteral("-222-1")},
        {QStringLiteral("VAT: 222-2"), QStringLiteral("-222-2")},
        {QStringLiteral("PIT: 222-3"), QStringLiteral("-222-3")},
    };
}

int KontoDlaSymbolu(const QString &formularz)
{
    if (Zawiera(QStringLiteral("VAT"), formularz))
        return 1;
    if (Zawiera(QStringLiteral("CIT"), formularz))
        return 0;
    return 2;
}

QList<PozycjaSzybkiejPlatnosci> SzybkiePlatnosci()
{
    QList<PozycjaSzybkiejPlatnosci> list;
    list.append({QStringLiteral("-"), 0});
    for (const SzybkaPlatnoscOpis &p : kSzybkiePlatnosci)
        list.append({QString::fromUtf16(p.tekst), p.kod});
    return list;
}

void WypelnijSzybkiePlatnosci(QStringList &teksty, QList<int> &kody)
{
    teksty.clear();
    kody.clear();
    for (const PozycjaSzybkiejPlatnosci &p : SzybkiePlatnosci()) {
        teksty << p.tekst;
        kody << p.kod;
    }
}

TSzybkaPlatnoscPodatki SzybkaPlatnosc(int kod, QorDateTime dzisiaj)
{
    const QDate today = dzisiaj.date();
    if (!today.isValid())
        return {};
    for (const SzybkaPlatnoscOpis &p : kSzybkiePlatnosci) {
        if (p.kod != kod)
            continue;
        QDate month(today.year(), today.month(), 1);
        if (p.miesiac == MiesiacTerminu::Nastepny)
            month = month.addMonths(1);
        const QorDateTime base = QorDateTime::fromDate(month.addDays(p.dzienTerminu - 1));
        TSzybkaPlatnoscPodatki record;
        record.wypelniony = true;
        record.termin = NajblizszyDzienRoboczy(false, base);
        record.symbol = QLatin1String(p.symbol);
        record.konto = QLatin1String(p.konto);
        return record;
    }
    return {};
}

TSzybkaPlatnoscPodatki SzybkaPlatnosc(int kod)
{
    return SzybkaPlatnosc(kod, QorDateTime::today());
}
