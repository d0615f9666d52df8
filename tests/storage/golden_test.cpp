// Golden byte fixtures (tests/fixtures/storage/make_fixtures.py writes them from the
// documented layouts): read each with the program's code, write it back, compare bytes.
#include "storage/qoritem.h"
#include "storage/storagetest.h"
#include "support/scriptedmessages.h"

#include <QLocale>

struct GoldenCase
{
    const char *input;
    ListKind kind;
    bool wide;
    const char *expected; // the same file unless the format says otherwise
    int count;
};

void PrintTo(const GoldenCase &c, std::ostream *os)
{
    *os << c.input;
}

class Golden : public StorageTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(Golden, ReadsAndWritesBackByteForByte)
{
    const GoldenCase c = GetParam();
    const QByteArray input = ReadAll(FixturePath(QString::fromLatin1(c.input)));
    const QByteArray expected = ReadAll(FixturePath(QString::fromLatin1(c.expected)));
    ASSERT_FALSE(input.isEmpty());

    auto list = MakeList(c.kind, c.wide);
    ASSERT_TRUE(list->LoadFromFile(FixturePath(QString::fromLatin1(c.input)))) << LastStorageError().toStdString();
    EXPECT_EQ(list->Count(), c.count);
    EXPECT_EQ(list->FileSize, input.size());
    EXPECT_EQ(list->ToBytes(), expected);

    // And through the save procedure, into a file of its own.
    const QString out = path(QStringLiteral("out.dat"));
    ASSERT_TRUE(list->SaveToFile(out, true));
    EXPECT_EQ(ReadAll(out), expected);
    EXPECT_EQ(list->FileName, out);
    EXPECT_EQ(list->FileSize, expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, Golden,
    ::testing::Values(GoldenCase{"empty_list.dat", ListKind::List, false, "empty_list.dat", 0},
                      GoldenCase{"empty_sorted_list.dat", ListKind::Sorted, false, "empty_sorted_list.dat", 0},
                      GoldenCase{"empty_sorted_list.dat", ListKind::Generic, false, "empty_sorted_list.dat", 0},
                      GoldenCase{"one_empty_generic.dat", ListKind::Generic, false, "one_empty_generic.dat", 1},
                      GoldenCase{"text_30000.dat", ListKind::Generic, false, "text_30000.dat", 1},
                      GoldenCase{"text_30001.dat", ListKind::Generic, false, "text_30001.dat", 1},
                      GoldenCase{"party_legacy_tax.dat", ListKind::Generic, false, "party_written.dat", 1},
                      GoldenCase{"party_written.dat", ListKind::Generic, false, "party_written.dat", 1},
                      GoldenCase{"wide_list.dat", ListKind::List, true, "wide_list.dat", 4}),
    [](const ::testing::TestParamInfo<GoldenCase> &info) { return FixtureTestName(info.param.input, info.index); });

TEST_F(StorageTest, NewListsWriteTheDocumentedBytes)
{
    EXPECT_EQ(MakeList(ListKind::List)->ToBytes(), ReadAll(FixturePath("empty_list.dat")));
    EXPECT_EQ(MakeList(ListKind::Generic)->ToBytes(), ReadAll(FixturePath("empty_sorted_list.dat")));

    auto list = MakeList(ListKind::Generic);
    list->Add(std::make_unique<TqorGenericItem>());
    EXPECT_EQ(list->ToBytes(), ReadAll(FixturePath("one_empty_generic.dat")));

    tQorStream s;
    TqorGenericItem().Store(s);
    EXPECT_EQ(s.data(), ReadAll(FixturePath("empty_generic_item.bin")));
    EXPECT_EQ(s.size(), 253);
}

TEST_F(StorageTest, TextLengthFormsAtTheBoundary)
{
    for (int length : {30000, 30001}) {
        auto list = MakeList(ListKind::Generic);
        ASSERT_TRUE(list->LoadFromFile(FixturePath(QStringLiteral("text_%1.dat").arg(length))));
        auto *item = list->ItemAt<TqorGenericItem>(0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Texts[0].size(), length);
        EXPECT_EQ(item->Texts[0].at(0x7f), QChar(0x20AC)); // byte 0x80 is the euro sign
    }
    tQorStream s;
    s.WritePChar(QString());
    s.WritePChar(QStringLiteral(""));
    EXPECT_EQ(s.data(), QByteArray(4, '\0'));
}

TEST_F(StorageTest, PartyItemFromLegacyFile)
{
    auto list = MakeList(ListKind::Generic);
    ASSERT_TRUE(list->LoadFromFile(FixturePath("party_legacy_tax.dat")));
    auto *p = list->ItemAt<tQorItem>(0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Default);
    EXPECT_EQ(p->Party.Adres, "ul. Długa 5");
    EXPECT_EQ(p->Party.AdresWysylki, "ul. Krótka 7");
    EXPECT_EQ(p->Party.Kod, "00-950");
    EXPECT_EQ(p->Party.KodWysylki, "00-950");
    EXPECT_EQ(p->Party.MiastoWysylki, "Żółkiewka");
    EXPECT_EQ(p->Party.dowodWystawca, "Prezydent Miasta");
    EXPECT_EQ(p->Party.www, "www.example.pl");
    EXPECT_EQ(p->Party.samochod, "WA 12345");
    EXPECT_EQ(p->ConstDiscount, 5);
    EXPECT_EQ(p->ConstMargin, 12);
    EXPECT_EQ(p->PaymentDays, 14);
    EXPECT_EQ(p->TaxBlock.texts.size(), 41);
    EXPECT_EQ(p->TaxBlock.texts.at(1), "podatek 1");
    EXPECT_EQ(p->Ints[1], -7);
    EXPECT_EQ(p->Amounts[1].units(), 123456);
    EXPECT_EQ(p->Dates[0].date(), QDate(2002, 10, 31));
}

TEST_F(StorageTest, ExportLinesOfPartyItem)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto list = MakeList(ListKind::Generic);
    ASSERT_TRUE(list->LoadFromFile(FixturePath("party_written.dat")));
    const QStringList lines = list->ExportLines(QLatin1Char('\t'));
    ASSERT_EQ(lines.size(), 2);
    const QStringList titles = lines[0].split(QLatin1Char('\t'));
    const QStringList values = lines[1].split(QLatin1Char('\t'));
    ASSERT_EQ(titles.size(), 55 + 25 + 1);
    ASSERT_EQ(values.size(), titles.size());
    auto value = [&](const char *title) { return values.at(titles.indexOf(QLatin1String(title))); };
    EXPECT_EQ(value("s10"), "pierwsza linia|druga linia"); // CR LF normalised for TAB
    EXPECT_EQ(value("i0"), "42");
    EXPECT_EQ(value("i2"), "");
    EXPECT_EQ(value("c1"), "12,35"); // 12.3456 zł rounded to grosze, system separator
    EXPECT_EQ(value("c2"), "-0,5");
    EXPECT_EQ(value("b1"), "tak");
    EXPECT_EQ(value("b0"), "");
    EXPECT_EQ(value("d0"), "2002-10-31");
    EXPECT_EQ(value("d2"), "2002-11-01");
    EXPECT_EQ(value("Nazwa"), "Jan Kowalski");
    EXPECT_EQ(value("MiastoWysylki"), "Żółkiewka");
    EXPECT_EQ(value("dowodDataW"), "2001-01-01");
    QLocale::setDefault(QLocale::c());
}
