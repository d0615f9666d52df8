#include "base/qorerror.h"
#include "rules/identifiers.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *text;
    bool valid;
};

template <size_t N>
void expectAll(bool (*check)(const QString &), const Case (&cases)[N], const char *name)
{
    for (const Case &c : cases)
        EXPECT_EQ(check(QString::fromUtf8(c.text)), c.valid) << name << " \"" << c.text << '"';
}

} // namespace

TEST(Identifiers, Nip)
{
    const Case cases[] = {
        {"1234563218", true},
        {"123-456-32-18", true},
        {"123 456 32 18", true},
        {"PL1234563218", true},             // the EU VAT form
        {"PL 525-300-06-65", true},
        {"1234563219", false},              // last digit mistyped
        {"1234563281", false},              // two digits swapped
        {"123456321", false},               // 9 digits
        {"1234563218 7", false},            // 11 digits is no NIP
        {"12345632180", false},
        {"1000000160", false},              // remainder 10: never issued, even with check digit 0
        {"", false},
        {"NIP", false},
    };
    expectAll(SprawdzNip, cases, "NIP");
    EXPECT_EQ(OpisNip(QStringLiteral("123-456-32-18")), QStringLiteral("NIP OK"));
    EXPECT_EQ(OpisNip(QStringLiteral("1234563219")), QStringLiteral("Błędny NIP!"));
}

TEST(Identifiers, RegonPeselAndSortCode)
{
    const Case regon[] = {
        {"123456785", true},   {"123-456-785", true}, {"732065814", true},
        {"123456786", false},  {"12345678", false},   {"1234567850", false},
        {"12345678500002", true},                     // local unit of 123456785
        {"12345678500003", false},                    // its own check digit wrong
        {"12345678600002", false},                    // parent's check digit wrong
        {"", false},
    };
    expectAll(SprawdzRegon, regon, "REGON");

    const Case pesel[] = {
        {"44051401359", true}, {"02070803628", true}, {"440514 01359", true},
        {"44051401358", false}, {"4405140135", false}, {"440514013590", false}, {"", false},
    };
    expectAll(SprawdzPesel, pesel, "PESEL");

    // Real sort codes of the national bank's directory, the sixth digit 0, 1, 4 and 7 (its
    // weight is 11, which counts as 1 modulo 10), and each with its last digit changed.
    const Case sortCodes[] = {
        {"10101140", true},  {"1010 1140", true},  {"10200003", true},  {"60000002", true},
        {"10301029", true},  {"12406175", true},   {"12401428", true},  {"12403767", true},
        {"87840003", true},  {"90931017", true},   {"19301406", true},
        {"10101141", false}, {"12406176", false},  {"12401427", false}, {"12403760", false},
        {"87840002", false}, {"90931018", false},  {"1010114", false},  {"101011400", false},
        {"", false},
    };
    expectAll(SprawdzNumerRozliczeniowy, sortCodes, "sort code");
}

TEST(Identifiers, PeselBirthDateMustExist)
{
    // Each number has a correct check digit; only its date decides.
    const struct { const char *pesel; const char *date; } cases[] = {
        {"44051401359", "1944-05-14"},
        {"02270803624", "2002-07-08"},   // month + 20: the 2000s
        {"00322900002", "2000-12-29"},
        {"04222901237", "2004-02-29"},   // 29 February of a leap year
        {"05222900004", ""},             // 29 February of a common year
        {"44054401356", ""},             // day 44
        {"44130101350", ""},             // month 13 of the 1900s
        {"99810100006", "1899-01-01"},   // month + 80: the 1800s
        {"44050001352", ""},             // day 0
    };
    for (const auto &c : cases) {
        const QDate born = DataUrodzeniaZPesel(QString::fromLatin1(c.pesel));
        EXPECT_EQ(born.isValid() ? born.toString(Qt::ISODate).toStdString() : std::string(), c.date) << c.pesel;
        EXPECT_EQ(SprawdzPesel(QString::fromLatin1(c.pesel)), *c.date != '\0') << c.pesel;
    }
}

TEST(Identifiers, Mod97AndRearrangement)
{
    EXPECT_EQ(ResztaMod97(QString()), 0);
    EXPECT_EQ(ResztaMod97(QStringLiteral("97")), 0);
    EXPECT_EQ(ResztaMod97(QStringLiteral("98")), 1);
    EXPECT_EQ(ResztaMod97(QStringLiteral("12345678")), 3);        // 97 × 127275 = 12345675
    // 26 digits, more than one chunk: 10101140006666222300000080 = 97 × 104135463986249714432990 + 50.
    EXPECT_EQ(ResztaMod97(QStringLiteral("10101140006666222300000080")), 50);
    // A valid account's rearrangement leaves 1.
    EXPECT_EQ(ResztaMod97(QStringLiteral("101011400066662223000000252180")), 1);

    EXPECT_EQ(PrzestawIban(QStringLiteral("PL80101011400066662223000000")),
              QStringLiteral("101011400066662223000000252180"));
    EXPECT_EQ(PrzestawIban(QStringLiteral("GB29NWBK60161331926819")),
              QStringLiteral("2332112060161331926819161129"));
    EXPECT_EQ(PrzestawIban(QStringLiteral("PL80 1010-x")), QStringLiteral("1010252180"));
}

TEST(Identifiers, Iban)
{
    const Case cases[] = {
        {"PL80101011400066662223000000", true},
        {"80101011400066662223000000", true},
        {"80 1010 1140 0066 6622 2300 0000", true},
        {"PL 80 1010 1140 0066 6622 2300 0000", true},
        {"pl80101011400066662223000000", true},
        {"80-1010-1140-0066-6622-2300-0000", true},
        {"69 1010 0071 2222 5253 0006 6500", true},     // tax micro-account of NIP 5253000665
        {"DE89370400440532013000", true},
        {"GB29 NWBK 6016 1331 9268 19", true},
        {"81101011400066662223000000", false},          // check digits wrong
        {"80101011400066662223000001", false},          // one digit mistyped
        {"80101011400066626223000000", false},          // two digits swapped
        {"8010101140006666222300000", false},           // 25 digits
        {"801010114000666622230000000", false},         // 27 digits
        {"PL8010101140006666222300000", false},         // "PL" and 25 digits
        {"DE8937040044053201300", false},               // foreign IBAN one short
        {"XX80101011400066662223000000", false},        // no such country
        {"PL80101011400066662223000000/1", false},
        {"", false},
    };
    expectAll(SprawdzIban, cases, "IBAN");
    // A short number whose remainder happens to be 1 is still not an account number.
    EXPECT_EQ(ResztaMod97(PrzestawIban(QStringLiteral("PL04"))), 1);
    EXPECT_FALSE(SprawdzIban(QStringLiteral("PL04")));
    EXPECT_FALSE(SprawdzIban(QStringLiteral("04")));
}

TEST(Identifiers, NrbBuilder)
{
    EXPECT_EQ(ZbudujNrb(QStringLiteral("10101140-0066662223000000"), false),
              QStringLiteral("80 10101140 0066662223000000"));
    EXPECT_EQ(ZbudujNrb(QStringLiteral("10101140-0066662223000000"), true),
              QStringLiteral("PL 80 1010 1140 0066 6622 2300 0000"));
    // A short account part is padded with zeros; text after a second dash is ignored.
    EXPECT_EQ(ZbudujNrb(QStringLiteral("10101140-66662223000000-9"), false),
              QStringLiteral("80 10101140 0066662223000000"));
    // Check digits below 10 keep their leading zero; every built number passes the check.
    const QString built = ZbudujNrb(QStringLiteral("10200003-1"), false);
    EXPECT_EQ(built.size(), 28);
    EXPECT_TRUE(SprawdzIban(built)) << built.toStdString();
    EXPECT_TRUE(SprawdzIban(ZbudujNrb(QStringLiteral("1010 1140-6666 2223"), true)));

    struct Bad { const char *text; const char *headline; };
    const Bad bad[] = {
        {"1010114-0066662223000000", "Numer rozliczeniowy banku musi mieć 8 cyfr."},
        {"101011400-0066662223000000", "Numer rozliczeniowy banku musi mieć 8 cyfr."},
        {"1010114X-0066662223000000", "Numer rozliczeniowy banku musi mieć 8 cyfr."},
        {"10101141-0066662223000000", "Błędny numer rozliczeniowy banku: nie zgadza się cyfra kontrolna."},
        {"10101140-00666622230000001234", "Numer rachunku po numerze rozliczeniowym może mieć najwyżej 16 cyfr."},
        {"10101140", "Po numerze rozliczeniowym i myślniku wpisz numer rachunku (same cyfry)."},
        {"10101140-12AB", "Po numerze rozliczeniowym i myślniku wpisz numer rachunku (same cyfry)."},
    };
    for (const Bad &b : bad) {
        try {
            ZbudujNrb(QString::fromUtf8(b.text), false);
            ADD_FAILURE() << "built a number from " << b.text;
        } catch (const QorError &e) {
            EXPECT_EQ(e.text().section(u'\n', 0, 0), QStringLiteral("%") + QString::fromUtf8(b.headline)) << b.text;
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(b.text))) << "the message names the typed text";
        }
    }
}
