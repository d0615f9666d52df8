#include "base/qorerror.h"
#include "rules/amounts.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

Kwota units(qint64 u) { return Kwota::fromUnits(u); }

// The display form with its non-breaking thousands separator written as "_".
QString shown(const QString &text)
{
    QString t = text;
    return t.replace(QChar(0x00A0), u'_');
}

} // namespace

TEST(Rounding, GroszeHalvesAwayFromZeroAtAnySize)
{
    struct Case { qint64 in, out; };
    const Case cases[] = {
        {123450, 123500},            // 12,345 zł -> 12,35
        {-123450, -123500},          // a negative correction mirrors its original
        {123449, 123400},
        {-123449, -123400},
        {1250, 1300},                // 0,125 zł -> 0,13
        {1240, 1200},
        {10000000050, 10000000100},  // 1 000 000,005 zł rounds too
        {-10000000050, -10000000100},
        {120000, 120000},            // whole złote and whole grosze unchanged
        {-99, -100}, {-49, 0}, {49, 0}, {50, 100},
        {kMax, kMax - 7},            // the extremes neither overflow nor change sign
        {kMin, kMin + 8},
        {kMax - 7 - 50, kMax - 7},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZaokraglijKwote(units(c.in)).units(), c.out) << c.in;
}

TEST(Rounding, RealNumbersHalvesUpwards)
{
    struct Case { double in; qint64 out; };
    const Case cases[] = {
        {2.5, 3}, {3.5, 4}, {-2.5, -2}, {-3.5, -3}, {2.49, 2}, {-2.51, -3},
        {0.49999999999999994, 0}, {1e15 + 0.5, qint64(1e15) + 1},
        {1e300, kMax}, {-1e300, kMin}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZaokraglijPolowkiWGore(c.in), c.out) << c.in;
}

TEST(Display, PolishFormWithNonBreakingThousands)
{
    struct Case { qint64 in; const char *tekstem, *dokladna, *dwaMiejsca; };
    const Case cases[] = {
        {500, "0,05 zł", "0,05 zł", "0,05"},
        {0, "0,00 zł", "0,00 zł", "0,00"},
        {35531100, "3_553,11 zł", "3_553,11 zł", "3553,11"},
        {12345600000, "1_234_560,00 zł", "1_234_560,00 zł", "1234560,00"},
        {-123450, "-12,35 zł", "-12,345 zł", "-12,35"},
        {1234, "0,12 zł", "0,1234 zł", "0,12"},
        {1250, "0,13 zł", "0,125 zł", "0,13"},
        {-5, "0,00 zł", "-0,0005 zł", "0,00"},
        {kMax, "922_337_203_685_477,58 zł", "922_337_203_685_477,5807 zł", "922337203685477,58"},
        {kMin, "-922_337_203_685_477,58 zł", "-922_337_203_685_477,5808 zł", "-922337203685477,58"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(shown(KwotaTekstem(units(c.in))), QString::fromUtf8(c.tekstem)) << c.in;
        EXPECT_EQ(shown(KwotaDokladna(units(c.in))), QString::fromUtf8(c.dokladna)) << c.in;
        EXPECT_EQ(KwotaDwaMiejsca(units(c.in)), QString::fromUtf8(c.dwaMiejsca)) << c.in;
    }
    EXPECT_EQ(KwotaLubPusto(Kwota()), "");
    EXPECT_EQ(KwotaLubPusto(units(500)), "0,05 zł");
    EXPECT_EQ(KwotaZKolorem(Kwota()), "");
    EXPECT_EQ(KwotaZKolorem(units(500)), "0,05 zł");
    EXPECT_EQ(KwotaZKolorem(units(-500)), "<font color=\"clRed\">-0,05 zł</font>");
}

TEST(Parsing, TypedTextsAndTheirAmounts)
{
    struct Case { const char *text; qint64 units; };
    const Case cases[] = {
        {"1.234,56", 12345600},
        {"1234,56 zł", 12345600},
        {"1234.56", 12345600},
        {"1 234,56 zł", 12345600},
        {"1\u00A0234,56\u00A0zł", 12345600},   // the display form reads back
        {"3\u00A0553,11 zł", 35531100},
        {"-12,35 zł", -123500},
        {"- 12", -120000},
        {"kwota: 7", 70000},
        {",5", 5000},
        {"12,", 120000},
        {"0,12345", 1235},                       // a fifth decimal rounds half away from zero
        {"-0,12345", -1235},
        {"0,12344", 1234},
        {"5 gr", 500},                           // "gr" alone counts grosze
        {"50 gr", 5000},
        {"150 gr", 15000},
        {"150 GR", 15000},
        {"0,5 gr", 50},
        {"2 zł", 20000},
        {"922337203685477,5807", kMax},
        {"-922337203685477,5807", -kMax},
        {"000000000000000000000000012", 120000}, // leading zeros are not an overflow
    };
    for (const Case &c : cases) {
        const auto value = OdczytajKwote(QString::fromUtf8(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->units(), c.units) << c.text;
    }

    const char *refused[] = {
        "", "zł", "-", ",", "abc",
        "12 zł 50 gr",              // not 1250 zł
        "1,234.56",                 // not 1,23456 zł
        "1.234.567",                // two decimal separators
        "12-34", "12-", "--5", "1e5", "12,5,0",
        "922337203685477,5808",     // one unit beyond the range
        "99999999999999999999",
        "9223372036854775807 gr",
    };
    for (const char *text : refused)
        EXPECT_FALSE(OdczytajKwote(QString::fromUtf8(text)).has_value()) << text;
}

TEST(Parsing, DefaultsAndTheConversionError)
{
    const Kwota fallback = units(-1);
    EXPECT_EQ(KwotaZTekstu("brak", fallback), fallback);
    EXPECT_EQ(KwotaZTekstu("", fallback), fallback);
    EXPECT_EQ(KwotaZTekstu("99999999999999999999", fallback), fallback);
    EXPECT_EQ(KwotaZTekstu("1,5", fallback), units(15000));

    EXPECT_EQ(KwotaZTekstuLubBlad(""), Kwota());
    EXPECT_EQ(KwotaZTekstuLubBlad("  "), Kwota());
    EXPECT_EQ(KwotaZTekstuLubBlad("7 gr"), units(700));
    // The most negative amounts are ordinary values, not a hidden "failed" marker.
    EXPECT_EQ(KwotaZTekstuLubBlad("-922337203685477,5807"), units(-kMax));
    try {
        KwotaZTekstuLubBlad("dwanaście");
        FAIL() << "no error";
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), "dwanaście nie jest liczbą!");
    }
}

TEST(Comparison, WithinATenthIsAboutTheSame)
{
    struct Case { qint64 a, b; const char *text; };
    const Case cases[] = {
        {0, 0, "mniej więcej tyle samo"},          // equal amounts, even zero
        {-50000, -50000, "mniej więcej tyle samo"},
        {95000, 100000, "mniej więcej tyle samo"},
        {90000, 100000, "mniej"},                 // exactly a tenth is no longer "the same"
        {110000, 100000, "więcej"},
        {105000, 100000, "mniej więcej tyle samo"},
        {-95000, -100000, "mniej więcej tyle samo"}, // negative amounts mirror positive ones
        {-200000, -100000, "mniej"},
        {1, 0, "więcej"},
        {kMin, kMax, "mniej"},                    // no overflow of the difference
        {kMax, kMin, "więcej"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PorownajKwoty(units(c.a), units(c.b)), QString::fromUtf8(c.text)) << c.a << " vs " << c.b;
}

TEST(AmountField, KeepsWhatIsTypedOrRefusesWithTheReason)
{
    // units -1: no amount; the reason must contain `why`.
    struct Case { const char *typed; qint64 units; const char *why; };
    const Case cases[] = {
        {"1234,56", 12345600, ""},
        {"1 234,56 zł", 12345600, ""},          // the display form reads back
        {"1\u00a0234,56\u00a0zł", 12345600, ""},
        {"99.9", 999000, ""},                    // dots without a comma are the decimal point
        {"1.234,5", 12345000, ""},
        {"-12,30", -123000, ""},
        {"150", 1500000, ""},
        {"abc12x", -1, "a, b, c, x"},           // letters are never dropped
        {"1O00,50", -1, ": O."},                 // a letter O where a zero was meant
        {"12 zł 50 gr", -1, "g, r"},
        {"12,345", -1, "za dużo miejsc po przecinku"},
        {"1.234", -1, "za dużo miejsc po przecinku"}, // not silently 1,23 or 1234
        {"1,234.56", -1, "nie jest kwotą"},
        {"12-", -1, "nie jest kwotą"},
        {"999 999 999 999 999,99", -1, "jest za duża"},
        {"922 337 203 685 477,59", -1, "jest za duża"},
    };
    for (const Case &c : cases) {
        const KwotaPola k = OdczytajKwotePola(QString::fromUtf8(c.typed));
        EXPECT_FALSE(k.pusta) << c.typed;
        if (*c.why == '\0') {
            ASSERT_TRUE(k.kwota.has_value()) << c.typed << ": " << k.powod.toStdString();
            EXPECT_EQ(k.kwota->units(), c.units) << c.typed;
            EXPECT_TRUE(k.powod.isEmpty()) << c.typed;
        } else {
            EXPECT_FALSE(k.kwota.has_value()) << c.typed;
            EXPECT_TRUE(k.powod.contains(QString::fromUtf8(c.why))) << c.typed << ": " << k.powod.toStdString();
            EXPECT_TRUE(k.powod.contains(QString::fromUtf8(c.typed).trimmed())) << "the reason names the text";
        }
    }
    const KwotaPola empty = OdczytajKwotePola(QStringLiteral("   "));
    EXPECT_TRUE(empty.pusta);
    EXPECT_EQ(empty.kwota, Kwota());
}
