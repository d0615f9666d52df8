#include "base/codepages.h"
#include "base/cp1250.h"
#include "base/qorerror.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

QByteArray allBytes()
{
    QByteArray bytes(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    return bytes;
}

const QString kPolish = QString::fromUtf8("ĄąĆćĘęŁłŃńÓóŚśŹźŻż");

} // namespace

TEST(CodePages, DosPagesRoundTripEveryByte)
{
    const QByteArray bytes = allBytes();
    struct Page {
        const char *name;
        QString (*decode)(const QByteArray &);
        QByteArray (*encode)(const QString &);
        bool (*canEncode)(const QString &);
    };
    const Page pages[] = {
        {"852", cp852::decode, cp852::encode, cp852::canEncode},
        {"Mazovia", mazovia::decode, mazovia::encode, mazovia::canEncode},
    };
    for (const Page &p : pages) {
        const QString text = p.decode(bytes);
        ASSERT_EQ(text.size(), 256) << p.name;
        EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256) << p.name << ": two bytes share a character";
        EXPECT_EQ(p.encode(text), bytes) << p.name;
        EXPECT_TRUE(p.canEncode(kPolish)) << p.name;
        EXPECT_EQ(p.decode(p.encode(kPolish)), kPolish) << p.name;
        EXPECT_FALSE(p.canEncode(QString::fromUtf8("€"))) << p.name;
        EXPECT_EQ(p.encode(QString::fromUtf8("a€")), "a?") << p.name;
    }
}

TEST(CodePages, KnownPositionsOfThePolishLetters)
{
    // Ą ą Ć ć Ę ę Ł ł Ń ń Ó ó Ś ś Ź ź Ż ż
    EXPECT_EQ(cp852::encode(kPolish),
              QByteArray("\xA4\xA5\x8F\x86\xA8\xA9\x9D\x88\xE3\xE4\xE0\xA2\x97\x98\x8D\xAB\xBD\xBE"));
    EXPECT_EQ(mazovia::encode(kPolish),
              QByteArray("\x8F\x86\x95\x8D\x90\x91\x9C\x92\xA5\xA4\xA3\xA2\x98\x9E\xA0\xA6\xA1\xA7"));
    // Mazovia keeps the box-drawing characters of the US page; 852 does not at 0xB5.
    EXPECT_EQ(mazovia::toUnicode(0xB5), u'\u2561');
    EXPECT_EQ(cp852::toUnicode(0xB5), u'\u00C1');
    EXPECT_EQ(mazovia::toUnicode(0x41), u'A');
    EXPECT_EQ(BezPolskichLiter(QString::fromUtf8("Zażółć gęślą jaźń, ŁÓDŹ")), "Zazolc gesla jazn, LODZ");
}

TEST(CodePages, PolishLettersConvertBetweenEveryPairOfPages)
{
    // The 18 letters with some bytes around them that no page treats as a letter.
    const QString sample = "Ab1 " + kPolish + " !~";
    const int pages[] = {2, 3, 4, 7};
    QByteArray iso = QByteArray("Ab1 ")
        + QByteArray("\xA1\xB1\xC6\xE6\xCA\xEA\xA3\xB3\xD1\xF1\xD3\xF3\xA6\xB6\xAC\xBC\xAF\xBF") + " !~";
    QHash<int, QByteArray> inPage = {
        {2, cp852::encode(sample)}, {3, mazovia::encode(sample)}, {4, cp1250::encode(sample)}, {7, iso},
    };
    for (int from : pages) {
        for (int to : pages)
            EXPECT_EQ(ZamienZnakiPolskie(from, to, inPage[from]), inPage[to]) << from << " -> " << to;
        EXPECT_EQ(ZamienZnakiPolskie(from, 1, inPage[from]), cp1250::encode(BezPolskichLiter(sample))) << from;
    }
    EXPECT_EQ(ZamienZnakiPolskie(4, 1, cp1250::encode(QString::fromUtf8("Łódź"))), "Lodz");
}

TEST(CodePages, EachByteIsConvertedOnceAndPlainTextIsLeftAlone)
{
    // Mazovia 0x86 (ą) becomes 852 0xA5, which is Mazovia's Ń; converting letter by letter
    // over the whole text would turn it into 852's Ń as well.
    EXPECT_EQ(ZamienZnakiPolskie(3, 2, QByteArray("\x86\xA5")), QByteArray("\xA5\xE3"));
    // Every byte that is not one of the letters passes through unchanged.
    const QByteArray letters = cp1250::encode(kPolish);
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        if (!letters.contains(char(b))) {
            EXPECT_EQ(ZamienZnakiPolskie(4, 3, one), one) << b;
        }
    }
    EXPECT_EQ(ZamienZnakiPolskie(4, 4, allBytes()), allBytes());
    // Plain letters cannot tell "A" from "Ą": text in plain letters stays as it is.
    EXPECT_EQ(ZamienZnakiPolskie(1, 4, "Ala ma kota, Zosia"), "Ala ma kota, Zosia");
    for (int bad : {0, 5, 6, 8, -1}) {
        EXPECT_THROW(ZamienZnakiPolskie(bad, 4, "a"), QorError) << bad;
        EXPECT_THROW(ZamienZnakiPolskie(4, bad, "a"), QorError) << bad;
    }
}
