#include "rules/periods.h"
#include "rules/taxforms.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

QorDateTime D(int y, int m, int d)
{
    return QorDateTime::fromDate(QDate(y, m, d));
}

std::string S(QorDateTime d)
{
    return d.isNull() ? std::string("0") : d.date().toString(Qt::ISODate).toStdString();
}

} // namespace

TEST(SymbolFormularza, SlipTextOfEveryListedSymbolAndOfTypedOnes)
{
    const QStringList entries = SymboleFormularzy();
    const QStringList slip = {"AKC", "AKC2A", "CIT", "CIT2", "GL", "INNE", "KP", "OS", "PCC",
                              "PIT", "PIT37", "PIT4", "PIT5", "PIT8", "PIT8A", "PIT8B", "PN",
                              "PPE", "SD", "VAT", "VAT7"};
    ASSERT_EQ(entries.size(), slip.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(SymbolNaDruk(entries[i]), slip[i]) << entries[i].toStdString();
    EXPECT_EQ(entries.last(), QStringLiteral("VAT7: miesięczna deklaracja VAT"));

    // The bulk transfer offers the same list without PIT8A.
    QStringList bulk = entries;
    bulk.removeAt(14);
    EXPECT_EQ(SymboleFormularzyZbiorczych(), bulk);

    const struct { const char *typed, *slip; } typed[] = {
        {"PIT-5: zaliczka", "PIT5"}, {"vat-7", "vat7"}, {"PIT5 kwiecień", "PIT5kw"},
        {"  CIT-8 ", "CIT8"}, {"JPK_V7M", "JPK_V7"}, {"VAT-7K:kwartalnie", "VAT7K"},
        {"PIT/37", "PIT37"}, {": opis", ""}, {"", ""},
    };
    for (const auto &c : typed)
        EXPECT_EQ(SymbolNaDruk(QString::fromUtf8(c.typed)), QString::fromUtf8(c.slip)) << c.typed;
}

TEST(Okres, SlipTextOfEveryPeriodKind)
{
    const QStringList entries = OkresyPodatkowe();
    const QStringList slip = {"02R", "02K01", "02K02", "02K03", "02K04", "02M01", "02M02",
                              "02M03", "02M04", "02M05", "02M06", "02M07", "02M08", "02M09",
                              "02M10", "02M11", "02M12", "02D0101", "02D0201"};
    ASSERT_EQ(entries.size(), slip.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(OkresNaDruk(QStringLiteral("2002"), entries[i]), slip[i]) << entries[i].toStdString();
    EXPECT_EQ(entries[0], QStringLiteral("R: cały rok"));
    EXPECT_EQ(entries[4], QStringLiteral("K04: 4. kwartał roku"));
    EXPECT_EQ(entries[9], QStringLiteral("M05: 5. miesiąc roku - maj"));
    EXPECT_EQ(entries[14], QStringLiteral("M10: 10. miesiąc roku - październik"));
    EXPECT_EQ(entries[18], QStringLiteral("D0201: druga dekada stycznia"));

    // Years as typed, and typed period codes.
    const struct { const char *year, *period, *slip; } cases[] = {
        {"2005", "K04: 4. kwartał roku", "05K04"},
        {"05", "K04: 4. kwartał roku", "05K04"},     // two digits stay two digits
        {"5", "K04", "05K04"},
        {" 2026 ", "M11", "26M11"},
        {"2002", "D0207: druga dekada lipca", "02D0207"},
        {"2002", " M01 : styczeń", "02M01"},
        {"2026", "J050412: za długi", "26J0504"},    // the code is cut to five characters
        {"", "R: cały rok", "R"},
        {"rok", "R", "R"},
    };
    for (const auto &c : cases) {
        const QString text = OkresNaDruk(QString::fromUtf8(c.year), QString::fromUtf8(c.period));
        EXPECT_EQ(text, QString::fromUtf8(c.slip)) << c.year << " / " << c.period;
        EXPECT_LE(text.size(), kDlugoscOkresu);
    }
}

TEST(Okres, DefaultPeriodYearsAndThePeriodBeforeADueDate)
{
    const QStringList entries = OkresyPodatkowe();
    const OkresDomyslny may = OkresPoprzedniegoMiesiaca(D(2003, 5, 10));
    EXPECT_TRUE(entries.value(may.indeks).startsWith(QStringLiteral("M04:")));
    EXPECT_EQ(may.rok, 2003);
    const OkresDomyslny january = OkresPoprzedniegoMiesiaca(D(2004, 1, 15));
    EXPECT_TRUE(entries.value(january.indeks).startsWith(QStringLiteral("M12:")));
    EXPECT_EQ(january.rok, 2003);

    EXPECT_EQ(LataOkresu(D(2026, 11, 20)), QStringList({"2026", "2025", "2027", "2028", "2029"}));

    const struct { QorDateTime due; const char *slip; } cases[] = {
        {D(2004, 2, 20), "04M01"}, {D(2004, 1, 26), "03M12"}, {D(2003, 5, 26), "03M04"},
    };
    for (const auto &c : cases) {
        const OkresPlatnosci p = OkresMiesiacaPrzed(c.due);
        EXPECT_EQ(OkresNaDruk(p.rok, p.okres), QString::fromUtf8(c.slip)) << S(c.due);
        EXPECT_TRUE(entries.contains(p.okres)) << p.okres.toStdString();
    }
    EXPECT_EQ(OkresMiesiacaPrzed(QorDateTime()).okres, QString());
}

TEST(Zobowiazanie, SlipTextFillsTheWholeField)
{
    const struct { const char *typed, *slip; } cases[] = {
        {"W TYM ODS.1.234,56 zł", "W TYM ODS.1.234,56 zł"},   // 21 characters, kept whole
        {"DECYZJA NR 123/2003/ABCDEF", "DECYZJA NR 123/2003/A"},
        {"DEC.RYCZAŁT", "DEC.RYCZAŁT"},
        {"DEC 12: opis dla siebie", "DEC 12"},
        {"  TYT.WYK.  ", "TYT.WYK."},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZobowiazanieNaDruk(QString::fromUtf8(c.typed)), QString::fromUtf8(c.slip)) << c.typed;
    EXPECT_EQ(ZobowiazaniaGotowe(),
              QStringList({"DEC.RYCZAŁT", "TYT.WYK.POD.DOCH.", "POD.OD POS. PSÓW"}));

    // The interest is always whole in the field: the currency and then the thousands
    // separators give way first.
    const struct { Kwota interest; const char *text; } interest[] = {
        {Kwota::fromZlote(2), "W TYM ODS.2,00 zł"},
        {Kwota::fromGrosze(123456), "W TYM ODS.1\u00A0234,56 zł"},
        {Kwota::fromGrosze(1234567), "W TYM ODS.12\u00A0345,67"},
        {Kwota::fromGrosze(1234567890), "W TYM ODS.12345678,90"},
    };
    for (const auto &c : interest) {
        const QString text = ZobowiazanieZOdsetkami(c.interest);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_LE(text.size(), kDlugoscZobowiazania);
        EXPECT_EQ(ZobowiazanieNaDruk(text), text);
    }
}

TEST(RodzajeKontIIdentyfikatorow, ListsAndTheBulkAccountForAForm)
{
    const struct { const char *form; int index; } cases[] = {
        {"VAT7: miesięczna deklaracja VAT", 1}, {"vat", 1}, {"CIT2", 0}, {"cit-8", 0},
        {"PIT5", 2}, {"AKC", 2}, {"", 2}, {"VAT CIT", 1},
    };
    const QList<RodzajKonta> bulk = RodzajeKontZbiorczych();
    for (const auto &c : cases)
        EXPECT_EQ(KontoDlaSymbolu(QString::fromUtf8(c.form)), c.index) << c.form;
    ASSERT_EQ(bulk.size(), 3);
    EXPECT_EQ(bulk[1].wpis, "VAT: 222-2");
    EXPECT_EQ(bulk[1].przyrostek, "-222-2");

    const QList<RodzajKonta> single = RodzajeKont();
    ASSERT_EQ(single.size(), 7);
    EXPECT_EQ(single[kDomyslnyRodzajKonta].wpis, "-222-2: VAT, akcyza");
    for (const RodzajKonta &k : single)
        EXPECT_TRUE(k.wpis.startsWith(k.przyrostek + u':')) << k.wpis.toStdString();

    QString letters;
    for (const RodzajIdentyfikatora &r : RodzajeIdentyfikatorow()) {
        letters += r.litera;
        EXPECT_TRUE(r.wpis.startsWith(QString(r.litera) + QStringLiteral(": ")));
    }
    EXPECT_EQ(letters, "NRP12");
    EXPECT_TRUE(NumerDokumentuPrzyjety(QStringLiteral("ABC123456")));
    EXPECT_FALSE(NumerDokumentuPrzyjety(QStringLiteral(" ABC12345 ")));

    // Each kind accepts what its own check accepts.
    const struct { char kind; const char *id; bool accepted; } identifiers[] = {
        {'N', "123-456-32-18", true}, {'N', "1234563219", false}, {'N', "44051401359", false},
        {'R', "123456785", true},     {'R', "1234563218", false},
        {'P', "44051401359", true},   {'P', "44051401358", false},
        {'1', "ABC123456", true},     {'1', "ABC12345", false},
        {'2', "EA 1234567", true},    {'2', "EA12345", false},
    };
    const QList<RodzajIdentyfikatora> kinds = RodzajeIdentyfikatorow();
    for (const auto &c : identifiers) {
        const auto it = std::find_if(kinds.begin(), kinds.end(),
                                     [&](const RodzajIdentyfikatora &r) { return r.litera == QLatin1Char(c.kind); });
        ASSERT_NE(it, kinds.end());
        EXPECT_EQ(IdentyfikatorPrzyjety(*it, QString::fromLatin1(c.id)), c.accepted) << c.kind << " " << c.id;
    }
}

TEST(SzybkaPlatnosc, DueDatesFormsAndAccounts)
{
    const struct { int code; QorDateTime today, due; const char *symbol, *account; } cases[] = {
        {50, D(2003, 5, 10), D(2003, 5, 26), "VAT7", "-222-2"},   // 25 May 2003 is a Sunday
        {50, D(2003, 5, 30), D(2003, 5, 26), "VAT7", "-222-2"},   // may lie before today
        {160, D(2003, 1, 15), D(2003, 2, 20), "PIT4", "-222-3"},
        {60, D(2014, 4, 3), D(2014, 4, 22), "PIT4", "-222-3"},    // Easter Sunday, then Monday
        {50, D(2011, 4, 1), D(2011, 4, 26), "VAT7", "-222-2"},    // Easter Monday
        {70, D(2019, 6, 5), D(2019, 6, 21), "PIT5", "-222-3"},    // Corpus Christi
        {80, D(2030, 6, 1), D(2030, 6, 21), "PPE", "-222-3"},     // Corpus Christi
        {150, D(2025, 11, 15), D(2025, 12, 29), "VAT7", "-222-2"}, // 25-26 Dec and a weekend
        {180, D(2003, 12, 10), D(2004, 1, 20), "PPE", "-222-3"},   // into the next year
        {170, D(2026, 7, 31), D(2026, 8, 20), "PIT5", "-222-3"},
        {90, D(2026, 2, 1), D(2026, 2, 20), "PIT8", "-222-3"},
        {190, D(2026, 2, 1), D(2026, 2, 20), "PIT8", "-222-3"},
        {91, D(2026, 9, 30), D(2026, 9, 21), "PIT8B", "-222-3"},
        {191, D(2026, 9, 30), D(2026, 9, 21), "PIT8B", "-222-3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " on " + S(c.today));
        const TSzybkaPlatnoscPodatki p = SzybkaPlatnosc(c.code, c.today);
        EXPECT_TRUE(p.wypelniony);
        EXPECT_EQ(S(p.termin), S(c.due));
        EXPECT_EQ(p.symbol, QString::fromUtf8(c.symbol));
        EXPECT_EQ(p.konto, QString::fromUtf8(c.account));
    }
    for (int code : {0, 51, 100, -1}) {
        const TSzybkaPlatnoscPodatki p = SzybkaPlatnosc(code, D(2003, 5, 10));
        EXPECT_FALSE(p.wypelniony) << code;
        EXPECT_TRUE(p.termin.isNull());
        EXPECT_TRUE(p.symbol.isEmpty() && p.konto.isEmpty());
    }
    EXPECT_FALSE(SzybkaPlatnosc(50, QorDateTime()).wypelniony);

    QStringList texts = {"stale"};
    QList<int> codes = {7};
    WypelnijSzybkiePlatnosci(texts, codes);
    EXPECT_EQ(codes, QList<int>({0, 50, 60, 70, 90, 91, 80, 150, 160, 170, 190, 191, 180}));
    ASSERT_EQ(texts.size(), codes.size());
    EXPECT_EQ(texts.first(), "-");
    EXPECT_EQ(texts[6], QStringLiteral("RYCZAŁT za ostatni miesiąc"));
    EXPECT_EQ(texts[10], texts[4]);
}
