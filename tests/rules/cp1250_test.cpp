#include "base/cp1250.h"
#include "base/duration.h"

#include <gtest/gtest.h>

TEST(Cp1250, EveryByteRoundTripsAndPolishLettersMapExactly)
{
    QByteArray all(256, 0);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString text = cp1250::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1250::encode(text), all);
    EXPECT_TRUE(cp1250::canEncode(text));

    EXPECT_EQ(cp1250::encode(QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")),
              QByteArray("\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf"));
    EXPECT_EQ(cp1250::decode(QByteArray("\x80\x84\xa7")), QStringLiteral("€„§"));
    // A character the code page has no byte for becomes "?".
    EXPECT_EQ(cp1250::encode(QStringLiteral("a\u0416b")), QByteArray("a?b"));
    EXPECT_FALSE(cp1250::canEncode(QStringLiteral("\u0416")));
}

TEST(CzasTrwania, SpansInWords)
{
    const struct { qint64 ms; const char *text; } cases[] = {
        {0, "0 sek."},
        {250, "0,25 sek."},
        {1005, "1,01 sek."},
        {1995, "2,00 sek."},
        {1000, "1 sek."},
        {2000, "2 sek."},
        {59000, "59 sek."},
        {60000, "1 min. 0 sek."},
        {3 * 60000 + 7000, "3 min. 7 sek."},
        {3600000 + 5 * 60000 + 3000, "1 godz. 5 min. 3 sek."},
        {-5, "0 sek."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CzasTrwania(c.ms), QString::fromUtf8(c.text)) << c.ms;
}
