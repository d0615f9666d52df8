/*
 * Tests the rules that turn what a user types for a tax payment into slip text: form symbols with
 * their printed forms, account and validity on a day, the symbol table read from tab-separated
 * text, period codes and which of them exist, the liability field with interest, account and
 * identifier kinds, and the quick-payment presets with their due dates. Most tests are tables of
 * rows run in a loop with SCOPED_TRACE or a streamed label, so a failing row names itself. D and S
 * below only build and print date-only values so that date failures read as ISO text.
 */
#include "base/qorerror.h"
#include "rules/periods.h"
#include "rules/taxforms.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Builds a date-only QorDateTime so rows can name days in one short call.
QorDateTime D(int y, int m, int d)
{
    return QorDateTime::fromDate(QDate(y, m, d));
}

// A null value prints as "0", so a missing due date shows up plainly in a failure message instead
// of an empty string.
std::string S(QorDateTime d)
{
    return d.isNull() ? std::string("0") : d.date().toString(Qt::ISODate).toStdString();
}

} // namespace

// The six-cell column follows one pattern across the rows: a symbol of up to six characters is
// kept ("PIT-37"), a longer one loses its hyphen if that makes it fit ("PIT-36L" to "PIT36L"), and
// otherwise it is refused as "" ("JPK_V7M", "PIT-36LS"). On the blank sheet a typed symbol outside
// the table loses its spaces and is cut to the eight cells: "XYZ-12 opis" becomes "XYZ-12OP".
TEST(SymbolFormularza, PrintedTextAccountAndValidityOfEachSymbol)
{
    using R = RachunekPodatku;
    // A day in the middle of the year whose offered list is checked; the validity column is judged
    // against it.
    const QDate in2026(2026, 6, 1);
    // typed, printed on a blank sheet, in the six cells of a pre-printed form ("" refused),
    // the table's symbol ("" outside it), where the payment goes, offered in 2026
    const struct { const char *typed, *blank, *six, *symbol; R account; bool current; } cases[] = {
        {"PIT-37: roczne zeznanie", "PIT-37", "PIT-37", "PIT-37", R::Mikrorachunek, true},
        {"JPK_V7M", "JPK_V7M", "", "JPK_V7M", R::Mikrorachunek, true},   // never "JPK_V7"
        {"jpk_v7k", "JPK_V7K", "", "JPK_V7K", R::Mikrorachunek, true},
        {"PIT-36LS", "PIT-36LS", "", "PIT-36LS", R::Mikrorachunek, true}, // never "PIT-36"
        {"PIT-36L", "PIT-36L", "PIT36L", "PIT-36L", R::Mikrorachunek, true},
        {"pit36", "PIT36", "PIT36", "PIT-36", R::Mikrorachunek, true},
        {"PIT-4R", "PIT-4R", "PIT-4R", "PIT-4R", R::Mikrorachunek, true},
        {"PIT-8AR", "PIT-8AR", "PIT8AR", "PIT-8AR", R::Mikrorachunek, true},
        {"CIT-8", "CIT-8", "CIT-8", "CIT-8", R::Mikrorachunek, true},
        {"VAT-9M", "VAT-9M", "VAT-9M", "VAT-9M", R::Mikrorachunek, true},
        {"P-KOP/MS", "P-KOP/MS", "", "P-KOP/MS", R::Mikrorachunek, true},
        {"PCC-3", "PCC-3", "PCC-3", "PCC-3", R::UrzadSkarbowy, true},
        {"SD-3", "SD-3", "SD-3", "SD-3", R::UrzadSkarbowy, true},
        {"PN", "PN", "PN", "PN", R::Gmina, false},                       // a municipality's tax
        {"PIT5", "PIT5", "PIT5", "PIT-5", R::UrzadSkarbowy, false},       // abolished
        {"CIT2: zaliczka", "CIT2", "CIT2", "CIT-2", R::UrzadSkarbowy, false},
        {"XYZ-12 opis", "XYZ-12OP", "", "", R::UrzadSkarbowy, false},   // typed, outside the table
    };
    // Entries are checked through wpis(), so a symbol counts as current only if its exact list
    // entry is offered.
    const QStringList offered = SymboleFormularzy(in2026);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString blank = SymbolNaDruk(QString::fromUtf8(c.typed));
        EXPECT_EQ(blank, QString::fromUtf8(c.blank));
        EXPECT_EQ(SymbolDoKomorek(blank), QString::fromUtf8(c.six));
        const SymbolFormularza *s = ZnajdzSymbol(QString::fromUtf8(c.typed));
        // An empty expected symbol marks a typed symbol outside the table, for which ZnajdzSymbol
        // must return nullptr.
        if (!*c.symbol) {
            EXPECT_EQ(s, nullptr);
            continue;
        }
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->symbol, QString::fromUtf8(c.symbol));
        EXPECT_EQ(s->rachunek, c.account);
        // The current column mixes abolished symbols with ones paid to the municipality, like PN;
        // neither kind may be offered for that day.
        EXPECT_EQ(offered.contains(s->wpis()), c.current);
    }
    // Every symbol the old lists lacked is offered; the abolished ones are not.
    for (const char *missing : {"PIT-4R", "PIT-8AR", "PIT-28", "PIT-36", "PIT-36L", "PIT-38", "PIT-39", "CIT-8",
                                "JPK_V7M", "JPK_V7K", "VAT-7K", "VAT-8", "VAT-9M", "PCC-3", "SD-3"})
        EXPECT_TRUE(offered.contains(ZnajdzSymbol(QString::fromLatin1(missing))->wpis())) << missing;
    // The prefixes end in ":" so that PIT-4 is told apart from the offered PIT-4R; PIT-8 is
    // matched without a colon, so PIT-8AR has to be excepted by name.
    for (const QString &entry : offered)
        EXPECT_FALSE(entry.startsWith(QStringLiteral("PIT-4:")) || entry.startsWith(QStringLiteral("PIT-5:"))
                     || (entry.startsWith(QStringLiteral("PIT-8")) && !entry.startsWith(QStringLiteral("PIT-8AR")))
                     || entry.startsWith(QStringLiteral("CIT-2:")))
            << entry.toStdString();
    // Bulk payments offer exactly the same symbols on that day.
    EXPECT_EQ(SymboleFormularzyZbiorczych(in2026), offered);
    // The blank sheet has a cell for every character of the longest symbol in use.
    EXPECT_EQ(KomorkiSymbolu(), 8);
}

// message runs a call and returns the first line of its QorError, or an empty string when nothing
// is thrown; refusals here start with '%'. The third field says whether the payment goes to the
// tax office, which is what makes PN a refusal in one row and accepted in the other.
TEST(SymbolFormularza, ChecksOfANewPayment)
{
    const QDate in2026(2026, 6, 1);
    const auto message = [](auto call) {
        try {
            call();
        } catch (const QorError &e) {
            return e.text().section(u'\n', 0, 0);
        }
        return QString();
    };
    const struct { const char *symbol; QDate day; bool office; const char *headline; } cases[] = {
        {"PIT-37", in2026, true, ""},
        {"PIT5", in2026, true, "%Symbol PIT-5 nie obowiązuje od 01.01.2007."},
        {"PIT5", QDate(2005, 3, 1), true, ""},   // an old payment's symbol was valid then
        {"JPK_V7M", QDate(2019, 12, 20), true, "%Symbol JPK_V7M obowiązuje dopiero od 01.04.2020."},
        {"PN", in2026, true, "%Podatek od nieruchomości (PN) nie jest płatnością dla urzędu skarbowego."},
        {"PN", in2026, false, ""},              // to the municipality, a contractor
        {"XYZ-12", in2026, true, ""},           // outside the table: the user's choice
    };
    // The symbol is streamed after the comparison so a failing row is named.
    for (const auto &c : cases)
        EXPECT_EQ(message([&] { SprawdzSymbol(QString::fromUtf8(c.symbol), c.day, c.office); }),
                  QString::fromUtf8(c.headline))
            << c.symbol;

    // Grosze on a tax declared in whole złoty are a question, never a refusal.
    EXPECT_TRUE(PytanieOGroszach(QStringLiteral("PIT-37"), Kwota::fromGrosze(123456)).startsWith(u'?'));
    // Whole złoty on a whole-złoty form asks nothing; only an amount with grosze produces the
    // question that starts with '?'.
    EXPECT_EQ(PytanieOGroszach(QStringLiteral("PIT-37"), Kwota::fromZlote(1234)), QString());
    // TWPOD and a symbol outside the table never ask, whatever the grosze.
    EXPECT_EQ(PytanieOGroszach(QStringLiteral("TWPOD"), Kwota::fromGrosze(123456)), QString());
    EXPECT_EQ(PytanieOGroszach(QStringLiteral("XYZ-12"), Kwota::fromGrosze(123456)), QString());
}

// The header has seven columns; the accepted row ends in CRLF, so a trailing carriage return must
// not count as part of the last field.
TEST(SymbolFormularza, ATableRowThatCannotBeReadIsNamed)
{
    const QByteArray header = "symbol\ttax\taccount\tvalid_from\tvalid_to\twhole_zloty\tdescription\n";
    EXPECT_EQ(OdczytajTabeleSymboli(header + "PIT-37\tPIT\tmikrorachunek\t\t\tyes\tzeznanie\r\n").size(), 1);
    // Each bad row breaks one column: six fields instead of seven, an unknown account word, 30
    // February, "tak" where "yes" is expected, and a space inside the symbol.
    const struct { const char *row, *why; } bad[] = {
        {"PIT-37\tPIT\tmikrorachunek\t\tyes\tzeznanie", "liczba pól"},
        {"PIT-37\tPIT\tbank\t\t\tyes\tzeznanie", "rachunek"},
        {"PIT-37\tPIT\tgmina\t2020-02-30\t\tyes\tzeznanie", "data"},
        {"PIT-37\tPIT\tgmina\t\t\ttak\tzeznanie", "pełne złote"},
        {"PIT 37\tPIT\tgmina\t\t\tyes\tzeznanie", "symbol"},
    };
    for (const auto &b : bad) {
        try {
            // The bad row comes after the header and one good row, so the error must name it as
            // row 3 and start with the reason in parentheses.
            OdczytajTabeleSymboli(header + "PIT-38\tPIT\tmikrorachunek\t\t\tyes\tzeznanie\n" + b.row + "\n");
            ADD_FAILURE() << b.row;
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Tabela symboli formularzy: wiersz 3 jest nieprawidłowy (")
                                            + QString::fromUtf8(b.why)))
                << e.text().toStdString();
        }
    }
}

// The list has 57 entries laid out as R at 0, half-years at 1 and 2, quarters at 3 to 6, months at
// 7 to 18, 36 decades from 19, then J at 55 and 0 at 56. Decades run three per month, so index 19
// + 13 is month 13 / 3 + 1 = 5, decade 13 % 3 + 1 = 2: the second decade of May.
TEST(Okres, SlipTextOfEveryPeriodKind)
{
    const QStringList entries = OkresyPodatkowe();
    ASSERT_EQ(entries.size(), 1 + 2 + 4 + 12 + 36 + 2);
    EXPECT_EQ(entries[0], QStringLiteral("R: cały rok"));
    EXPECT_EQ(entries[2], QStringLiteral("P02: 2. półrocze roku"));
    EXPECT_EQ(entries[6], QStringLiteral("K04: 4. kwartał roku"));
    // Counted from the first month's entry, so adding 4 lands on the fifth month.
    EXPECT_EQ(entries[IndeksPierwszegoMiesiaca() + 4], QStringLiteral("M05: 5. miesiąc roku - maj"));
    EXPECT_EQ(entries[19 + 13], QStringLiteral("D0205: druga dekada maja"));
    EXPECT_EQ(entries[19 + 35], QStringLiteral("D0312: trzecia dekada grudnia"));
    EXPECT_TRUE(entries[55].startsWith(QStringLiteral("J: ")));
    EXPECT_EQ(entries[56], QStringLiteral("0: bez okresu"));
    // J is left out because its code is only complete once a day and month are typed, as in
    // "j1503" below.
    for (const QString &e : entries)
        if (!e.startsWith(u'J'))
            EXPECT_TRUE(OkresPoprawny(OkresNaDruk(QStringLiteral("2026"), e))) << e.toStdString();

    // Years as typed, and typed period codes.
    const struct { const char *year, *period, *slip; } cases[] = {
        {"2005", "K04: 4. kwartał roku", "05K04"},
        {"05", "K04: 4. kwartał roku", "05K04"},     // two digits stay two digits
        {"5", "K04", "05K04"},
        {" 2026 ", "M11", "26M11"},
        {"2026", "P01: 1. półrocze roku", "26P01"},
        {"2002", "D0207: druga dekada lipca", "02D0207"},
        {"2026", "j1503", "26J1503"},
        {"2002", " M01 : styczeń", "02M01"},
        {"2026", "J050412: za długi", "26J0504"},    // the code is cut to five characters
        {"2026", "0: bez okresu", "0"},               // no period has no year either
        {"", "R: cały rok", "R"},
        {"rok", "R", "R"},
    };
    // Years lose all but two digits, a single digit is padded and spaces are trimmed; the period
    // keeps only the code before ':', uppercased and cut to five characters. "0" drops the year,
    // and a year that is empty or not a number leaves the code alone, as "R", which OkresPoprawny
    // below does not accept.
    for (const auto &c : cases) {
        const QString text = OkresNaDruk(QString::fromUtf8(c.year), QString::fromUtf8(c.period));
        EXPECT_EQ(text, QString::fromUtf8(c.slip)) << c.year << " / " << c.period;
        // Every text produced, however it was typed, must fit the slip's period field.
        EXPECT_LE(text.size(), kDlugoscOkresu);
    }
}

// A valid code is two year digits and then the period; P, K, M and D take only existing halves,
// quarters, months and decades, J takes day then month checked against that year's calendar, and
// "0" is the only code without a year.
TEST(Okres, OnlyPeriodsThatExistAreTaken)
{
    const struct { const char *slip; bool ok; } cases[] = {
        {"26R", true},     {"0", true},        {"26P01", true},   {"26P02", true},   {"26P03", false},
        {"26K04", true},   {"26K05", false},   {"26M12", true},   {"26M13", false},  {"26M00", false},
        {"26D0312", true}, {"26D0401", false}, {"26D0113", false}, {"26J3101", true}, {"26J3104", false},
        {"24J2902", true}, {"25J2902", false},                    // 29 February of a leap and a common year
        {"26J0004", false}, {"R", false},      {"26", false},      {"2026R", false},  {"26R1", false},
        {"26M1", false},   {"", false},        {"00", false},      {"26X01", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OkresPoprawny(QString::fromLatin1(c.slip)), c.ok) << c.slip;
    // SprawdzOkres is the throwing form of OkresPoprawny, and its headline repeats the code
    // exactly as given.
    try {
        SprawdzOkres(QStringLiteral("26M13"));
        ADD_FAILURE() << "26M13 taken";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("%Nieprawidłowy okres: 26M13\n")));
    }
}

TEST(Okres, DefaultPeriodYearsAndThePeriodBeforeADueDate)
{
    const QStringList entries = OkresyPodatkowe();
    // Returns an index into OkresyPodatkowe and the year of the month before the given day;
    // January rolls back to December of the previous year.
    const OkresDomyslny may = OkresPoprzedniegoMiesiaca(D(2003, 5, 10));
    EXPECT_TRUE(entries.value(may.indeks).startsWith(QStringLiteral("M04:")));
    EXPECT_EQ(may.rok, 2003);
    const OkresDomyslny january = OkresPoprzedniegoMiesiaca(D(2004, 1, 15));
    EXPECT_TRUE(entries.value(january.indeks).startsWith(QStringLiteral("M12:")));
    EXPECT_EQ(january.rok, 2003);

    // The date's own year comes first, then the year before it, then the three after.
    EXPECT_EQ(LataOkresu(D(2026, 11, 20)), QStringList({"2026", "2025", "2027", "2028", "2029"}));

    // Each due date maps to the month before the due date's month, so a January due date gives the
    // previous year's December.
    const struct { QorDateTime due; const char *slip; } cases[] = {
        {D(2004, 2, 20), "04M01"}, {D(2004, 1, 26), "03M12"}, {D(2003, 5, 26), "03M04"},
    };
    for (const auto &c : cases) {
        const OkresPlatnosci p = OkresMiesiacaPrzed(c.due);
        EXPECT_EQ(OkresNaDruk(p.rok, p.okres), QString::fromUtf8(c.slip)) << S(c.due);
        // The period is returned as a list entry, not a bare code, so it must appear in
        // OkresyPodatkowe as is.
        EXPECT_TRUE(entries.contains(p.okres)) << p.okres.toStdString();
    }
    // A null due date gives an empty period.
    EXPECT_EQ(OkresMiesiacaPrzed(QorDateTime()).okres, QString());
}

// ZobowiazanieNaDruk trims, drops everything from ':' and cuts to 21 characters: the 26-character
// decision text keeps its first 21, ending at "/A".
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
    // The ready-made texts come in this fixed order.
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
        // Passing the built text through ZobowiazanieNaDruk must change nothing, so it is already
        // within the field.
        EXPECT_EQ(ZobowiazanieNaDruk(text), text);
    }
}

TEST(RodzajeKontIIdentyfikatorow, ListsAndTheBulkAccountForAForm)
{
    const struct { const char *form; int index; } cases[] = {
        {"VAT7: miesięczna deklaracja VAT", 1}, {"vat", 1}, {"CIT2", 0}, {"cit-8", 0},
        {"PIT5", 2}, {"AKC", 2}, {"", 2}, {"VAT CIT", 1}, {"JPK_V7M", 1}, {"TWPOD", 2},
    };
    // KontoDlaSymbolu returns an index into these three bulk kinds: 0 for CIT, 1 for VAT including
    // JPK_V7M and "VAT CIT", and 2 for anything else, empty text included.
    const QList<RodzajKonta> bulk = RodzajeKontZbiorczych();
    for (const auto &c : cases)
        EXPECT_EQ(KontoDlaSymbolu(QString::fromUtf8(c.form)), c.index) << c.form;
    ASSERT_EQ(bulk.size(), 3);
    EXPECT_EQ(bulk[1].wpis, "VAT: 222-2");
    EXPECT_EQ(bulk[1].przyrostek, "-222-2");

    const QList<RodzajKonta> single = RodzajeKont();
    // Seven single kinds, each of whose entries starts with its own suffix and a colon;
    // kDomyslnyRodzajKonta picks the -222-2 kind.
    ASSERT_EQ(single.size(), 7);
    EXPECT_EQ(single[kDomyslnyRodzajKonta].wpis, "-222-2: VAT, akcyza");
    for (const RodzajKonta &k : single)
        EXPECT_TRUE(k.wpis.startsWith(k.przyrostek + u':')) << k.wpis.toStdString();

    // The identifier kinds come in the order N, R, P, 1, 2, 3, and each entry starts with its
    // letter and ": ".
    QString letters;
    for (const RodzajIdentyfikatora &r : RodzajeIdentyfikatorow()) {
        letters += r.litera;
        EXPECT_TRUE(r.wpis.startsWith(QString(r.litera) + QStringLiteral(": ")));
    }
    EXPECT_EQ(letters, "NRP123");
    // Lookup by letter ignores case; a letter that names no kind gives nullptr.
    EXPECT_EQ(RodzajIdentyfikatoraDlaLitery(u'p')->litera, u'P');
    EXPECT_EQ(RodzajIdentyfikatoraDlaLitery(u'4'), nullptr);
    // A document number with spaces around it is not taken as it stands.
    EXPECT_TRUE(NumerDokumentuPrzyjety(QStringLiteral("ABC123456")));
    EXPECT_FALSE(NumerDokumentuPrzyjety(QStringLiteral(" ABC12345 ")));

    // Each kind accepts what its own check accepts.
    const struct { char kind; const char *id; bool accepted; } identifiers[] = {
        {'N', "123-456-32-18", true}, {'N', "1234563219", false}, {'N', "44051401359", false},
        {'R', "123456785", true},     {'R', "1234563218", false},
        {'P', "44051401359", true},   {'P', "44051401358", false},
        {'1', "ABC123456", true},     {'1', "ABC12345", false},
        {'2', "EA 1234567", true},    {'2', "EA12345", false},
        {'P', "44054401356", false},  // valid check digit, day 44
        {'3', "KRS 0000012345", true}, {'3', "  ", false}, {'3', "ABCDEFGHIJKLMNO", false}, // 15 > 14 cells
        {'1', "ABC 123 456 789 012", false},
    };
    // Each row finds its kind by letter and asks that kind's own check; kinds 2 and 3 accept inner
    // spaces, while kind 3 is limited to 14 cells, so 15 letters fail, and blank text fails too.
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
        {50, D(2003, 5, 10), D(2003, 5, 26), "JPK_V7M", "-222-2"},   // 25 May 2003 is a Sunday
        {50, D(2003, 5, 30), D(2003, 5, 26), "JPK_V7M", "-222-2"},   // may lie before today
        {160, D(2003, 1, 15), D(2003, 2, 20), "PIT-4R", "-222-3"},
        {60, D(2014, 4, 3), D(2014, 4, 22), "PIT-4R", "-222-3"},     // Easter Sunday, then Monday
        {50, D(2011, 4, 1), D(2011, 4, 26), "JPK_V7M", "-222-2"},    // Easter Monday
        {70, D(2019, 6, 5), D(2019, 6, 21), "PIT-36", "-222-3"},     // Corpus Christi
        {80, D(2030, 6, 1), D(2030, 6, 21), "PPE", "-222-3"},        // Corpus Christi
        {150, D(2025, 11, 15), D(2025, 12, 29), "JPK_V7M", "-222-2"}, // 25-26 Dec and a weekend
        {180, D(2003, 12, 10), D(2004, 1, 20), "PPE", "-222-3"},      // into the next year
        {170, D(2026, 7, 31), D(2026, 8, 20), "PIT-36", "-222-3"},
        {90, D(2026, 2, 1), D(2026, 2, 20), "PIT-36L", "-222-3"},
        {91, D(2026, 9, 30), D(2026, 9, 21), "PIT-8AR", "-222-3"},
    };
    // Each preset code and today's date give a filled payment: the due date moved past weekends
    // and holidays, the form symbol and the account suffix. The due date belongs to the preset's
    // own calendar, so it may fall before today.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " on " + S(c.today));
        const TSzybkaPlatnoscPodatki p = SzybkaPlatnosc(c.code, c.today);
        EXPECT_TRUE(p.wypelniony);
        EXPECT_EQ(S(p.termin), S(c.due));
        EXPECT_EQ(p.symbol, QString::fromUtf8(c.symbol));
        EXPECT_EQ(p.konto, QString::fromUtf8(c.account));
    }
    // Codes that are not presets, including 0 and negative ones, give an unfilled result with a
    // null due date and empty symbol and account.
    for (int code : {0, 51, 100, 190, 191, -1}) {
        const TSzybkaPlatnoscPodatki p = SzybkaPlatnosc(code, D(2003, 5, 10));
        EXPECT_FALSE(p.wypelniony) << code;
        EXPECT_TRUE(p.termin.isNull());
        EXPECT_TRUE(p.symbol.isEmpty() && p.konto.isEmpty());
    }
    // A null today also gives an unfilled result, even for a valid code.
    EXPECT_FALSE(SzybkaPlatnosc(50, QorDateTime()).wypelniony);

    QStringList texts = {"stale"};
    QList<int> codes = {7};
    // Both lists are replaced, not appended to: the stale text and code 7 must be gone. Codes
    // follow the list's own order, not numeric order, and texts line up with them by position,
    // with "-" standing for code 0.
    WypelnijSzybkiePlatnosci(texts, codes);
    EXPECT_EQ(codes, QList<int>({0, 50, 60, 70, 90, 91, 80, 150, 160, 170, 180}));
    ASSERT_EQ(texts.size(), codes.size());
    EXPECT_EQ(texts.first(), "-");
    // Position 6 holds code 80, whose text names PPE for the last month.
    EXPECT_EQ(texts[6], QStringLiteral("RYCZAŁT (PPE) za ostatni miesiąc"));
    // Every preset's symbol is one in use today.
    for (int code : codes)
        if (code != 0)
            EXPECT_TRUE(SymboleFormularzy().contains(ZnajdzSymbol(SzybkaPlatnosc(code, D(2026, 5, 4)).symbol)->wpis()))
                << code;
}
