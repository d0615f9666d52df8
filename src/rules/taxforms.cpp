#include "rules/taxforms.h"

#include "base/qorerror.h"
#include "rules/amounts.h"
#include "rules/calendar.h"
#include "rules/identifiers.h"
#include "rules/textutil.h"

#include <QFile>

#include <algorithm>

// Built from data/tax-form-symbols.tsv (rules.qrc); outside any namespace, as Qt wants it.
static void initTaxFormSymbols()
{
    Q_INIT_RESOURCE(rules);
}

namespace {

const QLatin1String kPliktabeliSymboli(":/rules/tax-form-symbols.tsv");

// A symbol compared: capitals, without spaces and dashes.
QString kluczSymbolu(const QString &text)
{
    QString key = Pole(u':', 1, text).toUpper();
    key.remove(u'-');
    key.remove(u' ');
    return key;
}

// A character a printed symbol may hold: capitals, digits, "-", "_", ".", "/".
bool znakSymbolu(QChar c)
{
    return (c.isLetter() && c.isUpper()) || c.isDigit() || c == u'-' || c == u'_' || c == u'.' || c == u'/';
}

QDate dzienTabeli(const QString &text, bool *ok)
{
    *ok = true;
    if (text.isEmpty())
        return QDate();
    const QDate d = QDate::fromString(text, Qt::ISODate);
    *ok = d.isValid();
    return d;
}

QStringList wpisy(QDate dzien)
{
    if (!dzien.isValid())
        dzien = QDate::currentDate();
    QStringList list;
    for (const SymbolFormularza &s : TabelaSymboli())
        if (s.obowiazuje(dzien) && s.rachunek != RachunekPodatku::Gmina)
            list << s.wpis();
    return list;
}

} // namespace

bool SymbolFormularza::obowiazuje(QDate dzien) const
{
    return (!od.isValid() || dzien >= od) && (!do_.isValid() || dzien <= do_);
}

QString SymbolFormularza::wpis() const
{
    return symbol + QStringLiteral(": ") + opis;
}

QList<SymbolFormularza> OdczytajTabeleSymboli(const QByteArray &tsv)
{
    QList<SymbolFormularza> rows;
    const QStringList lines = QString::fromUtf8(tsv).split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = line.split(u'\t');
        const auto bad = [&](const char *why) {
            throw QorError(QStringLiteral("Tabela symboli formularzy: wiersz %1 jest nieprawidłowy (%2).\n%3")
                               .arg(i + 1)
                               .arg(QString::fromUtf8(why), line));
        };
        if (f.size() != 7)
            bad("liczba pól");
        SymbolFormularza s;
        s.symbol = f.at(0).trimmed();
        s.podatek = f.at(1).trimmed();
        const QString account = f.at(2).trimmed();
        if (account == QStringLiteral("mikrorachunek"))
            s.rachunek = RachunekPodatku::Mikrorachunek;
        else if (account == QStringLiteral("urząd skarbowy"))
            s.rachunek = RachunekPodatku::UrzadSkarbowy;
        else if (account == QStringLiteral("gmina"))
            s.rachunek = RachunekPodatku::Gmina;
        else
            bad("rachunek");
        bool fromOk = false, toOk = false;
        s.od = dzienTabeli(f.at(3).trimmed(), &fromOk);
        s.do_ = dzienTabeli(f.at(4).trimmed(), &toOk);
        if (!fromOk || !toOk)
            bad("data");
        const QString whole = f.at(5).trimmed();
        if (whole != QStringLiteral("yes") && whole != QStringLiteral("no"))
            bad("pełne złote");
        s.pelneZlote = whole == QStringLiteral("yes");
        s.opis = f.at(6).trimmed();
        if (kluczSymbolu(s.symbol).isEmpty() || !std::all_of(s.symbol.begin(), s.symbol.end(), znakSymbolu))
            bad("symbol");
        rows << s;
    }
    return rows;
}

const QList<SymbolFormularza> &TabelaSymboli()
{
    static const QList<SymbolFormularza> table = [] {
        initTaxFormSymbols();
        QFile file(kPliktabeliSymboli);
        if (!file.open(QIODevice::ReadOnly))
            InternalError(2201);
        return OdczytajTabeleSymboli(file.readAll());
    }();
    return table;
}

const SymbolFormularza *ZnajdzSymbol(const QString &formularz)
{
    const QString key = kluczSymbolu(formularz);
    if (key.isEmpty())
        return nullptr;
    for (const SymbolFormularza &s : TabelaSymboli())
        if (kluczSymbolu(s.symbol) == key)
            return &s;
    return nullptr;
}

int KomorkiSymbolu()
{
    static const int cells = [] {
        int longest = kKomorkiSymboluNaFormularzu;
        const QDate today = QDate::currentDate();
        for (const SymbolFormularza &s : TabelaSymboli())
            if (s.obowiazuje(today))
                longest = std::max(longest, int(s.symbol.size()));
        return longest;
    }();
    return cells;
}

QString SymbolNaDruk(const QString &formularz)
{
    QString text;
    for (QChar c : Pole(u':', 1, formularz))
        if (znakSymbolu(c.toUpper()))
            text += c.toUpper();
    return text.left(KomorkiSymbolu());
}

QString SymbolDoKomorek(const QString &symbol, int komorki)
{
    const QString text = symbol.trimmed();
    if (text.size() <= komorki)
        return text;
    QString short_ = text;
    short_.remove(u'-');
    return short_.size() <= komorki ? short_ : QString();
}

void SprawdzSymbol(const QString &formularz, QDate dzien, bool doUrzeduSkarbowego)
{
    const SymbolFormularza *s = ZnajdzSymbol(formularz);
    if (!s)
        return;
    if (s->do_.isValid() && dzien.isValid() && dzien > s->do_)
        StopWith(QStringLiteral("Symbol %1 nie obowiązuje od %2.\nWybierz z listy symbol, który obowiązuje w dniu "
                                "zapłaty.")
                     .arg(s->symbol, s->do_.addDays(1).toString(QStringLiteral("dd.MM.yyyy"))));
    if (s->od.isValid() && dzien.isValid() && dzien < s->od)
        StopWith(QStringLiteral("Symbol %1 obowiązuje dopiero od %2.\nWybierz z listy symbol, który obowiązuje w dniu "
                                "zapłaty.")
                     .arg(s->symbol, s->od.toString(QStringLiteral("dd.MM.yyyy"))));
    if (doUrzeduSkarbowego && s->rachunek == RachunekPodatku::Gmina)
        StopWith(QStringLiteral("%1 (%2) nie jest płatnością dla urzędu skarbowego.\nTen podatek wpłaca się na "
                                "rachunek gminy (urzędu miasta lub gminy), zwykłym przelewem.")
                     .arg(s->podatek.left(1).toUpper() + s->podatek.mid(1), s->symbol));
}

QString PytanieOGroszach(const QString &formularz, Kwota kwota)
{
    const SymbolFormularza *s = ZnajdzSymbol(formularz);
    if (!s || !s->pelneZlote || kwota.units() % Kwota::kZloty == 0)
        return QString();
    return QStringLiteral("?Kwota %1 ma grosze, a %2 (%3) deklaruje się w pełnych złotych.\nOrdynacja podatkowa "
                          "(art. 63) każe zaokrąglać kwoty podatków do pełnych złotych. Czy mimo to drukować tę "
                          "kwotę?")
        .arg(KwotaTekstem(kwota), s->podatek, s->symbol);
}

namespace {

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

// Monthly payments in their usual order; every symbol is one of the table in use today.
const SzybkaPlatnoscOpis kSzybkiePlatnosci[] = {
    {u"VAT (JPK_V7M) za ostatni miesiąc", 50, "JPK_V7M", "-222-2", 25, MiesiacTerminu::Biezacy},
    {u"PIT-4R (zaliczki pracowników) za ostatni miesiąc", 60, "PIT-4R", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"PIT-36 (zaliczka, skala) za ostatni miesiąc", 70, "PIT-36", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"PIT-36L (zaliczka, podatek liniowy) za ostatni miesiąc", 90, "PIT-36L", "-222-3", 20,
     MiesiacTerminu::Biezacy},
    {u"PIT-8AR (podatek zryczałtowany) za ostatni miesiąc", 91, "PIT-8AR", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"RYCZAŁT (PPE) za ostatni miesiąc", 80, "PPE", "-222-3", 20, MiesiacTerminu::Biezacy},
    {u"VAT (JPK_V7M) za ten miesiąc", 150, "JPK_V7M", "-222-2", 25, MiesiacTerminu::Nastepny},
    {u"PIT-4R (zaliczki pracowników) za ten miesiąc", 160, "PIT-4R", "-222-3", 20, MiesiacTerminu::Nastepny},
    {u"PIT-36 (zaliczka, skala) za ten miesiąc", 170, "PIT-36", "-222-3", 20, MiesiacTerminu::Nastepny},
    {u"RYCZAŁT (PPE) za ten miesiąc", 180, "PPE", "-222-3", 20, MiesiacTerminu::Nastepny},
};

} // namespace

const char16_t kPodpowiedzSymbolu[] =
    u"Wybierz symbol formularza lub płatności, np. PIT-37 albo JPK_V7M. W razie potrzeby wpisz "
    u"symbol spoza listy. Po dwukropku możesz podać własny opis, nie będzie drukowany.";

const char16_t kPodpowiedzZobowiazania[] =
    u"Wpisz dodatkowy opis zobowiązania. Nic nie wpisuj, jeśli płacisz podatek w ślad za "
    u"zeznaniem na standardowym formularzu. Wpisz numer decyzji albo wezwania, jeśli płacisz "
    u"na jej podstawie. ";

QStringList SymboleFormularzy(QDate dzien)
{
    return wpisy(dzien);
}

QStringList SymboleFormularzyZbiorczych(QDate dzien)
{
    return wpisy(dzien);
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
        {QStringLiteral("3: inny dokument"), u'3', S::Niepusty},
    };
}

const RodzajIdentyfikatora *RodzajIdentyfikatoraDlaLitery(QChar litera)
{
    static const QList<RodzajIdentyfikatora> kinds = RodzajeIdentyfikatorow();
    for (const RodzajIdentyfikatora &k : kinds)
        if (k.litera == litera.toUpper())
            return &k;
    return nullptr;
}

bool NumerDokumentuPrzyjety(const QString &numer)
{
    return numer.trimmed().size() > 8;
}

bool IdentyfikatorPrzyjety(const RodzajIdentyfikatora &rodzaj, const QString &identyfikator)
{
    // A document number prints as its letters and digits; the field has 14 cells.
    qsizetype printed = 0;
    for (QChar c : identyfikator)
        printed += c.isLetterOrNumber() ? 1 : 0;
    switch (rodzaj.sprawdzenie) {
    case SprawdzenieIdentyfikatora::Nip: return SprawdzNip(identyfikator);
    case SprawdzenieIdentyfikatora::Regon: return SprawdzRegon(identyfikator);
    case SprawdzenieIdentyfikatora::Pesel: return SprawdzPesel(identyfikator);
    case SprawdzenieIdentyfikatora::DluzszyNiz8Znakow:
        return NumerDokumentuPrzyjety(identyfikator) && printed <= kDlugoscIdentyfikatora;
    case SprawdzenieIdentyfikatora::Niepusty: return printed > 0 && printed <= kDlugoscIdentyfikatora;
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
    // A symbol of the table by its tax ("JPK_V7M" is VAT), a typed one by its letters.
    const SymbolFormularza *s = ZnajdzSymbol(formularz);
    const QString text = s && s->podatek.size() == 3 ? s->podatek : formularz;
    if (Zawiera(QStringLiteral("VAT"), text))
        return 1;
    if (Zawiera(QStringLiteral("CIT"), text))
        return 0;
    return 2;
}

QString SzczegolyPlatnosciPodatkowej(QChar rodzajId, const QString &identyfikator, const QString &okres,
                                     const QString &symbol, const QString &zobowiazanie)
{
    return QStringLiteral("/TI/") + rodzajId.toUpper() + identyfikator.trimmed().left(kDlugoscIdentyfikatora)
           + QStringLiteral("/OKR/") + okres.trimmed() + QStringLiteral("/SFP/") + symbol.trimmed()
           + QStringLiteral("/TXT/") + zobowiazanie.trimmed().left(kDlugoscZobowiazaniaWPliku);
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
