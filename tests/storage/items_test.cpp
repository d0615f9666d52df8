// The item model: registry, typed stream, CopyFrom, SameAs, single-item files.
#include "rules/amounts.h"
#include "storage/qoritem.h"
#include "storage/storagetest.h"
#include "support/scriptedmessages.h"

TEST_F(StorageTest, RegistryKnowsEveryIdentifierOfTheTable)
{
    const QList<quint16> ids = KnownTypeIds();
    EXPECT_EQ(ids.size(), 38);
    EXPECT_EQ(KnownTypeName(2503), "TUrzadSkarbowy");
    EXPECT_EQ(KnownTypeName(41691), "TRemanent");
    EXPECT_EQ(KnownTypeName(4020), "TqorSortedDataList");
    EXPECT_TRUE(KnownTypeName(1).isEmpty());
    for (quint16 id : {50, 100, 101, 700, 711, 712, 713, 714, 4021})
        EXPECT_TRUE(IsTypeRegistered(id)) << id;
    EXPECT_FALSE(IsTypeRegistered(4029)); // TDziennikItem lands with the print journal
    EXPECT_EQ(RegisteredTypeId("tQorList"), 50); // both read, 50 written

    try {
        RegisterType<TqorGenericItem>(711);
        FAIL() << "a taken identifier must raise";
    } catch (const EqorException &e) {
        EXPECT_EQ(e.text(), "201: Identyfikator \"TqorGenericItem\" jest już w użyciu.");
    }
}

TEST_F(StorageTest, StreamTypeErrors)
{
    tQorStream in(QByteArray("\xc7\x09", 2)); // 2503, not registered yet
    try {
        in.Get();
        FAIL();
    } catch (const EqorException &e) {
        EXPECT_EQ(e.text(), "202: Próba obsługi niezarejestrowanego typu numer 2503.");
    }
    tQorStream zero(QByteArray(2, '\0'));
    EXPECT_EQ(zero.Get(), nullptr);

    // A list with id 100 reads as tQorList too.
    tQorStream hundred(QByteArray("\x64\x00\x00\x00\x00\x00\x00\x00", 8));
    auto object = hundred.Get();
    EXPECT_NE(dynamic_cast<tQorList *>(object.get()), nullptr);

    class Unregistered : public TqorGenericItem
    {
        QOR_CLASS(TUrzadSkarbowy)
    };
    ScriptedMessages script;
    script.expect("202: Próba obsługi niezarejestrowanego typu numer 2503.");
    Unregistered u;
    tQorStream out;
    EXPECT_THROW(out.Put(&u), EqorException);
}

TEST_F(StorageTest, TransientItemsAreNeverWritten)
{
    auto list = MakeList(ListKind::List);
    list->Add(std::make_unique<tQorObject>());
    auto transient = std::make_unique<TqorGenericItem>();
    transient->Transient = true;
    list->Add(std::move(transient));
    const QByteArray bytes = list->ToBytes();
    EXPECT_EQ(bytes, QByteArray("\x01\x00\x01\x00\x00\x00\x65\x00", 8));
    auto again = MakeList(ListKind::List);
    tQorStream s(bytes);
    again->Load(s);
    EXPECT_EQ(again->Count(), 1);
}

TEST_F(StorageTest, CopyFromAndSameAs)
{
    tQorItem a;
    a.Party.Nazwa = QStringLiteral("JAN KOWALSKI");
    a.Texts[3] = QStringLiteral("ŁÓDŹ");
    a.Amounts[0] = Kwota::fromGrosze(1234);
    a.ConstMargin = 3;
    a.Reserved[5] = 9;
    a.Default = true;
    a.Trailing = 77;

    tQorItem b;
    b.CopyFrom(&a);
    EXPECT_EQ(b.Reserved, a.Reserved);
    EXPECT_EQ(b.Trailing, 77);
    EXPECT_TRUE(b.Default);
    EXPECT_TRUE(b.SameAs(&a));

    b.Party.Nazwa = QStringLiteral("Jan Kowalski");
    b.Texts[3] = QStringLiteral("łódź");
    b.Default = false;        // takes no part
    b.Reserved[0] = 1;        // takes no part
    EXPECT_TRUE(b.SameAs(&a));
    b.Amounts[0] = Kwota::fromGrosze(1235);
    EXPECT_FALSE(b.SameAs(&a));
    EXPECT_FALSE(b.SameAs(nullptr));

    b.CopyFrom(nullptr);
    EXPECT_TRUE(b.Texts[3].isEmpty());
    EXPECT_TRUE(b.Amounts[0].isZero());
    EXPECT_TRUE(b.Party.Nazwa.isEmpty());

    // A generic item copies only the generic slots of a party item.
    TqorGenericItem g;
    g.CopyFrom(&a);
    EXPECT_EQ(g.Texts[3], "ŁÓDŹ");

    tQorMegaItem m1, m2;
    m1.MegaTexts[250] = QStringLiteral("koniec");
    m1.MegaFlags[3] = true;
    m2.CopyFrom(&m1);
    EXPECT_TRUE(m2.SameAs(&m1));
    tQorStream s;
    m1.Store(s);
    EXPECT_EQ(s.size(), 253 + 251 * 2 + 6 + 1004 + 2008 + 251 + 2008);
}

TEST_F(StorageTest, PartyFixUpsOnReading)
{
    auto roundTrip = [](const TDane &in) {
        tQorStream s;
        PartyStreamWrite(s, in);
        tQorStream r(s.data());
        TDane out;
        PartyStreamRead(r, out);
        return out;
    };
    TDane d;
    d.Nazwa = QStringLiteral("  Anna Nowak Spółka Jawna z o.o.");
    TDane out = roundTrip(d);
    EXPECT_EQ(out.id, QStringLiteral("Anna Nowak …")); // trimmed, shortened to 12 characters at a word
    EXPECT_EQ(out.Firma, d.Nazwa);     // not exactly one blank
    d = TDane();
    d.Nazwa = QStringLiteral("Anna Nowak");
    out = roundTrip(d);
    EXPECT_EQ(out.ImieNazwisko, "Anna Nowak");
    d = TDane();
    d.Firma = QStringLiteral("Firma");
    out = roundTrip(d);
    EXPECT_EQ(out.Nazwa, "Firma");
    // An empty side of a pair takes the other side.
    d = TDane();
    d.id = QStringLiteral("x");
    d.Adres = QStringLiteral("ul. A");
    out = roundTrip(d);
    EXPECT_EQ(out.AdresWysylki, "ul. A");
    EXPECT_EQ(PartyTabText(out).count(QLatin1Char('\t')), 21);
}

TEST_F(StorageTest, SingleItemFiles)
{
    const QString file = path(QStringLiteral("opcje.bin"));
    TqorGenericItem item;
    EXPECT_FALSE(item.LoadFromFile(file)); // missing: false, and a default file is created
    EXPECT_EQ(ReadAll(file), ReadAll(FixturePath("empty_generic_item.bin")));
    item.Texts[0] = QStringLiteral("zażółć gęślą jaźń");
    item.Ints[10] = -1;
    ASSERT_TRUE(item.SaveToFile(file));
    TqorGenericItem back;
    ASSERT_TRUE(back.LoadFromFile(file));
    EXPECT_TRUE(back.SameAs(&item));
    EXPECT_EQ(back.Texts[0], item.Texts[0]);
    WriteAll(file, QByteArray("\x05\x00" "ab", 4));
    EXPECT_FALSE(back.LoadFromFile(file)); // never raises
    EXPECT_FALSE(item.SaveToFile(path(QStringLiteral("brak/opcje.bin"))));
}

TEST_F(StorageTest, AmountRoundingAndText)
{
    struct Case { qint64 units; const char *text; };
    // Exported amounts are rounded to grosze at any size, halves away from zero.
    const Case cases[] = {{1250, "0.13"}, {1240, "0.12"}, {-1250, "-0.13"}, {-1249, "-0.12"}, {123456, "12.35"},
                          {10000, "1"}, {-5000, "-0.5"}, {9999990051LL, "999999.01"}, {1, "0"}};
    for (const Case &c : cases)
        EXPECT_EQ(ZaokraglijKwote(Kwota::fromUnits(c.units)).plainText(), QString::fromLatin1(c.text)) << c.units;
}

TEST_F(StorageTest, TextsThatWindows1250CannotHoldAreWrittenAsQuestionMarks)
{
    tQorStream s;
    s.WritePChar(QStringLiteral("a→ż"));
    EXPECT_EQ(s.data(), QByteArray("\x03\x00" "a?\xbf", 5));
    tQorStream r(s.data());
    EXPECT_EQ(r.ReadPChar(), "a?ż");
    // Negative short lengths other than -1 read as empty texts.
    tQorStream neg(QByteArray("\xfe\xff", 2));
    EXPECT_TRUE(neg.ReadPChar().isEmpty());
    EXPECT_EQ(neg.remaining(), 0);
}
