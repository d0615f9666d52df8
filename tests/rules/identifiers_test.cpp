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

    const Case sortCodes[] = {
        {"10101140", true}, {"1010 1140", true}, {"10200003", true}, {"60000002", true},
        {"10101141", false}, {"1010114", false}, {"101011400", false}, {"", false},
    };
    expectAll(SprawdzNumerRozliczeniowy, sortCodes, "sort code");
}

TEST(Identifiers, SortCodeSixthWeightElevenOrOneAgree)
{
    // 11 and 1 leave the same remainder mod 10, so every 7-digit prefix gets the same
    // check digit either way; try a spread of prefixes with each digit in position 6.
    for (int prefix = 0; prefix < 10000000; prefix += 99991) {
        const QString p = QStringLiteral("%1").arg(prefix, 7, 10, QLatin1Char('0'));
        const int w1[] = {7, 1, 3, 9, 7, 1, 3};
        int sum = 0;
        int sumWithEleven = 0;
        for (int i = 0; i < 7; ++i) {
            sum += w1[i] * (p.at(i).unicode() - '0');
            sumWithEleven += (i == 5 ? 11 : w1[i]) * (p.at(i).unicode() - '0');
        }
        EXPECT_EQ(sum % 10, sumWithEleven % 10);
        const QString code = p + QString::number(sum % 10);
        EXPECT_TRUE(SprawdzNumerRozliczeniowy(code)) << code.toStdString();
        const QString wrong = p + QString::number((sum + 1) % 10);
        EXPECT_FALSE(SprawdzNumerRozliczeniowy(wrong)) << wrong.toStdString();
    }
}

TEST(Identifiers, Mod97AndRearrangement)
{
    EXPECT_EQ(ResztaMod97(QString()), 0);
    EXPECT_EQ(ResztaMod97(QStringLiteral("97")), 0);
    EXPECT_EQ(ResztaMod97(QStringLiteral("98")), 1);
    EXPECT_EQ(ResztaMod97(QStringLiteral("12345678")), 12345678 % 97);
    // 26 digits: 10101140006666222300000080 mod 97 worked out by long division.
    const QString big = QStringLiteral("10101140006666222300000080");
    int expected = 0;
    for (QChar c : big)
        expected = (expected * 10 + (c.unicode() - '0')) % 97;
    EXPECT_EQ(ResztaMod97(big), expected);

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
