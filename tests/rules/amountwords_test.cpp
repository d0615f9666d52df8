#include "rules/amountwords.h"
#include "rules/numberwords.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
Kwota zl(qint64 zlote, qint64 grosze = 0) { return Kwota::fromUnits(zlote * Kwota::kZloty + grosze * Kwota::kGrosz); }
}

TEST(AmountWords, EveryStyleForASpreadOfAmounts)
{
    struct Case { Kwota amount; const char *slownie, *cyfry, *ulamek; };
    const Case cases[] = {
        {zl(0), "zero 00/100", "zer*zł*zer*zer*gr", "zer*zł*00/100"},
        {zl(1), "jeden 00/100", "jed*zł*zer*zer*gr", "jed*zł*00/100"},
        {zl(2), "dwa 00/100", "dwa*zł*zer*zer*gr", "dwa*zł*00/100"},
        {zl(5), "pięć 00/100", "pie*zł*zer*zer*gr", "pie*zł*00/100"},
        {zl(11), "jedenaście 00/100", "jed*jed*zł*zer*zer*gr", "jed*jed*zł*00/100"},
        {zl(19), "dziewiętnaście 00/100", "jed*dzi*zł*zer*zer*gr", "jed*dzi*zł*00/100"},
        {zl(21), "dwadzieścia jeden 00/100", "dwa*jed*zł*zer*zer*gr", "dwa*jed*zł*00/100"},
        {zl(22), "dwadzieścia dwa 00/100", "dwa*dwa*zł*zer*zer*gr", "dwa*dwa*zł*00/100"},
        {zl(25), "dwadzieścia pięć 00/100", "dwa*pie*zł*zer*zer*gr", "dwa*pie*zł*00/100"},
        {zl(100), "sto 00/100", "jed*zer*zer*zł*zer*zer*gr", "jed*zer*zer*zł*00/100"},
        {zl(101), "sto jeden 00/100", "jed*zer*jed*zł*zer*zer*gr", "jed*zer*jed*zł*00/100"},
        {zl(105, 20), "sto pięć 20/100", "jed*zer*pie*zł*dwa*zer*gr", "jed*zer*pie*zł*20/100"},
        {zl(112), "sto dwanaście 00/100", "jed*jed*dwa*zł*zer*zer*gr", "jed*jed*dwa*zł*00/100"},
        {zl(1000), "jeden tysiąc 00/100", "jed*zer*zer*zer*zł*zer*zer*gr", "jed*zer*zer*zer*zł*00/100"},
        {zl(1001), "jeden tysiąc jeden 00/100", "jed*zer*zer*jed*zł*zer*zer*gr", "jed*zer*zer*jed*zł*00/100"},
        {zl(2000), "dwa tysiące 00/100", "dwa*zer*zer*zer*zł*zer*zer*gr", "dwa*zer*zer*zer*zł*00/100"},
        {zl(5000), "pięć tysięcy 00/100", "pie*zer*zer*zer*zł*zer*zer*gr", "pie*zer*zer*zer*zł*00/100"},
        {zl(12345, 67), "dwanaście tysięcy trzysta czterdzieści pięć 67/100",
         "jed*dwa*trz*czt*pie*zł*sze*sie*gr", "jed*dwa*trz*czt*pie*zł*67/100"},
        {zl(112000), "sto dwanaście tysięcy 00/100",
         "jed*jed*dwa*zer*zer*zer*zł*zer*zer*gr", "jed*jed*dwa*zer*zer*zer*zł*00/100"},
        {zl(1000000), "jeden milion 00/100",
         "jed*zer*zer*zer*zer*zer*zer*zł*zer*zer*gr", "jed*zer*zer*zer*zer*zer*zer*zł*00/100"},
        {zl(2147483647, 99),
         "dwa miliardy sto czterdzieści siedem milionów czterysta osiemdziesiąt trzy tysiące "
         "sześćset czterdzieści siedem 99/100",
         "dwa*jed*czt*sie*czt*osi*trz*sze*czt*sie*zł*dzi*dzi*gr",
         "dwa*jed*czt*sie*czt*osi*trz*sze*czt*sie*zł*99/100"},
        // Grosze edges: rounding to grosze carries into the złote.
        {zl(0, 7), "zero 07/100", "zer*zł*zer*sie*gr", "zer*zł*07/100"},
        {zl(0, 1), "zero 01/100", "zer*zł*zer*jed*gr", "zer*zł*01/100"},
        {Kwota::fromUnits(9999950), "jeden tysiąc 00/100", "jed*zer*zer*zer*zł*zer*zer*gr",
         "jed*zer*zer*zer*zł*00/100"},                  // 999,995 zł
        {Kwota::fromUnits(9949), "zero 99/100", "zer*zł*dzi*dzi*gr", "zer*zł*99/100"},
        // Negative amounts keep their sign in every style.
        {-zl(1, 50), "minus jeden 50/100", "minus*jed*zł*pie*zer*gr", "minus*jed*zł*50/100"},
        {-zl(112000), "minus sto dwanaście tysięcy 00/100",
         "minus*jed*jed*dwa*zer*zer*zer*zł*zer*zer*gr", "minus*jed*jed*dwa*zer*zer*zer*zł*00/100"},
        {Kwota::fromUnits(-49), "zero 00/100", "zer*zł*zer*zer*gr", "zer*zł*00/100"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KwotaSlownie(c.amount), QString::fromUtf8(c.slownie)) << c.amount.units();
        EXPECT_EQ(KwotaWStylu(c.amount, StylSlownie::Cyframi), QString::fromUtf8(c.cyfry)) << c.amount.units();
        EXPECT_EQ(KwotaWStylu(c.amount, StylSlownie::CyframiZUlamkiem), QString::fromUtf8(c.ulamek))
            << c.amount.units();
    }
}

TEST(AmountWords, LargestAmountsAreNeverEmpty)
{
    const Kwota max = Kwota::fromUnits(std::numeric_limits<qint64>::max());
    EXPECT_EQ(KwotaSlownie(max),
              "dziewięćset dwadzieścia dwa biliony trzysta trzydzieści siedem miliardów dwieście "
              "trzy miliony sześćset osiemdziesiąt pięć tysięcy czterysta siedemdziesiąt siedem 58/100");
    EXPECT_TRUE(KwotaSlownie(Kwota::fromUnits(std::numeric_limits<qint64>::min())).startsWith("minus dziewięćset"));
    // 21 474 836,48 zł, one grosz beyond a 32-bit count of grosze.
    EXPECT_EQ(KwotaSlownie(zl(21474836, 48)),
              "dwadzieścia jeden milionów czterysta siedemdziesiąt cztery tysiące osiemset "
              "trzydzieści sześć 48/100");
}

TEST(NumberWords, ScalesFormsAndSigns)
{
    struct Case { qint64 n; const char *words; };
    const Case cases[] = {
        {0, "zero"},
        {13, "trzynaście"},
        {90, "dziewięćdziesiąt"},
        {999, "dziewięćset dziewięćdziesiąt dziewięć"},
        {1000, "jeden tysiąc"},
        {1001, "jeden tysiąc jeden"},
        {12000, "dwanaście tysięcy"},
        {21000, "dwadzieścia jeden tysięcy"},
        {22000, "dwadzieścia dwa tysiące"},
        {101000, "sto jeden tysięcy"},
        {112000, "sto dwanaście tysięcy"},
        {113000, "sto trzynaście tysięcy"},
        {114000, "sto czternaście tysięcy"},
        {122000, "sto dwadzieścia dwa tysiące"},
        {1001000, "jeden milion jeden tysiąc"},
        {1000001, "jeden milion jeden"},
        {2000000, "dwa miliony"},
        {5000000, "pięć milionów"},
        {-1000000, "minus jeden milion"},
        {-7, "minus siedem"},
        {1000000000, "jeden miliard"},
        {3000000000000, "trzy biliony"},
        {1000000000000000, "jeden biliard"},
        {std::numeric_limits<qint64>::min(),
         "minus dziewięć trylionów dwieście dwadzieścia trzy biliardy trzysta siedemdziesiąt dwa "
         "biliony trzydzieści sześć miliardów osiemset pięćdziesiąt cztery miliony siedemset "
         "siedemdziesiąt pięć tysięcy osiemset osiem"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LiczbaSlownie(c.n), QString::fromUtf8(c.words)) << c.n;
}

TEST(NumberWords, NounFormsWithDigitsAndWords)
{
    struct Case { qint64 count; const char *form; };
    const Case cases[] = {
        {1, "druk"}, {2, "druki"}, {4, "druki"}, {5, "druków"}, {11, "druków"}, {12, "druków"},
        {14, "druków"}, {21, "druków"}, {22, "druki"}, {102, "druki"}, {112, "druków"},
        {113, "druków"}, {1012, "druków"}, {1022, "druki"}, {0, "druków"}, {-2, "druki"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormaRzeczownika(c.count, "druk", "druki", "druków"), QString::fromUtf8(c.form)) << c.count;

    EXPECT_EQ(FormaLiczby("pasuje <b>%d</b> %s    ", "druk", "druki", "druków", 3),
              "pasuje <b>3</b> druki    ");
    EXPECT_EQ(FormaLiczby("%d %s", "druk", "druki", "druków", 112), "112 druków");
    EXPECT_EQ(FormaLiczbySlownie("%s %s", "tysiąc", "tysiące", "tysięcy", 22), "dwadzieścia dwa tysiące");
    // A format that does not take a count and a form is an error text, not a crash.
    EXPECT_EQ(FormaLiczby("%s %s", "druk", "druki", "druków", 3), "--- błąd ---");
    EXPECT_EQ(FormaLiczby("%d %s %s", "druk", "druki", "druków", 3), "--- błąd ---");
    EXPECT_EQ(FormaLiczbySlownie("%d %s", "druk", "druki", "druków", 3), "--- błąd ---");
}

TEST(NumberWords, OrdinalsWeekdaysAndMonths)
{
    struct Case { int n; const char *words; };
    const Case cases[] = {
        {1, "pierwszy"}, {3, "trzeci"}, {12, "dwunasty"}, {20, "dwudziesty"},
        {21, "dwudziesty pierwszy"}, {31, "trzydziesty pierwszy"}, {100, "setny"},
        {300, "trzechsetny"}, {121, "sto dwudziesty pierwszy"}, {999, "dziewięćset dziewięćdziesiąty dziewiąty"},
        {0, ""}, {1000, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(slowa::LiczebnikPorzadkowy(c.n), QString::fromUtf8(c.words)) << c.n;
    EXPECT_EQ(QString::fromUtf16(slowa::kDniTygodniaDopelniacz[0]), "niedzieli");
    EXPECT_EQ(QString::fromUtf16(slowa::kDniTygodniaDopelniacz[6]), "soboty");
    EXPECT_EQ(QString::fromUtf16(slowa::kMiesiaceDopelniacz[0]), "stycznia");
    EXPECT_EQ(QString::fromUtf16(slowa::kMiesiaceDopelniacz[9]), "października");
    EXPECT_EQ(QString::fromUtf16(slowa::kMiesiaceDopelniacz[11]), "grudnia");
}

TEST(AmountWords, StyleNames)
{
    StylSlownie styl = StylSlownie::Slownie;
    for (const QString &name : NazwyStylow()) {
        ASSERT_TRUE(StylZNazwy(name, &styl)) << name.toStdString();
        EXPECT_EQ(NazwaStylu(styl), name);
    }
    EXPECT_FALSE(StylZNazwy("rzymskie", &styl));
}
