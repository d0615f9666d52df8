// The payment record: golden bytes written from the documented layout, the tax block, the
// kind table, filing into the journal, the plan and the cash report, descriptions, merging.
#include "journal/journaltest.h"
#include "rules/amounts.h"
#include "rules/textutil.h"
#include "storage/qoritem.h"
#include "storage/qorstream.h"

namespace {

// The golden record built from values, as a window would fill it.
TDziennikItem GoldenRecord()
{
    TDziennikItem r;
    r.setTytul(QStringLiteral("PIT-4 za październik"));
    r.setNumer(QStringLiteral("12/2002"));
    r.setDodatkowyTekst(QStringLiteral("zapłacono w terminie"));
    r.setRodzaj(36);
    // Raw units. The read-back test finds Amounts[0] as KwotaWpisu and Amounts[2] as
    // OplataPocztowa, and merging two such records sums them.
    r.Amounts[0] = Kwota::fromUnits(12345600);
    r.Amounts[1] = Kwota::fromUnits(5000);
    r.Amounts[2] = Kwota::fromUnits(-25);
    // Flags 0, 2, 3 and 7 are the four that read back as Eliksir, DrukujKwote, DrukujDate and
    // Potwierdzony. Flag 4, left false here, is the one the merge test sets to make a group row.
    r.Flags[0] = true;
    r.Flags[2] = true;
    r.Flags[3] = true;
    r.Flags[7] = true;
    r.setData(QorDateTime::fromValue(37559.0));
    r.Wystawca = GoldenPayer();
    r.Odbiorca = GoldenRecipient();
    // The same 225 bytes that the tax block test compares against, so both fixtures agree.
    r.Blok225 = ReadBytes(JournalFixture(QStringLiteral("tax_block.bin")));
    // A pattern of i*3+1 mod 256 makes a shifted or cut read visible. For example, byte 91 holds
    // 274 mod 256 = 18, which the read-back test checks.
    QByteArray cashBlock(92, '\0');
    for (int i = 0; i < 92; ++i)
        cashBlock[i] = char((i * 3 + 1) % 256);
    r.Blok92 = cashBlock;
    return r;
}

// The office name is longer than 50 characters, so the layout test sees it cut to its slot. The
// address parts are joined and read back as street, then postcode and city.
DanePodatkowe GoldenTax()
{
    DanePodatkowe d;
    d.RodzajIdentyfikatora = QLatin1Char('N');
    d.Identyfikator = QStringLiteral("1234563218");
    d.Symbol = QStringLiteral("PIT4");
    d.Zobowiazanie = QStringLiteral("ZOB/2002/ŁÓDŹ");
    d.Okres = QStringLiteral("02M10");
    d.Nazwa = QStringLiteral("Pierwszy Urząd Skarbowy Łódź-Bałuty w Łodzi, ul. Dłuuuga");
    d.Adres = AdresPodatkowy(QStringLiteral("ul. Wróblewskiego 1/9"), QStringLiteral("93-578"), QStringLiteral("Łódź"));
    d.Konto = QStringLiteral("31101013710055992221000000");
    return d;
}

} // namespace

TEST_F(JournalTest, RecordWritesAndReadsTheDocumentedBytes)
{
    const QByteArray golden = ReadBytes(JournalFixture(QStringLiteral("journal_tax_record.bin")));
    // The stored record must match the fixture's 946 bytes exactly. Comparing hex strings makes a
    // mismatch print the differing bytes.
    ASSERT_EQ(golden.size(), 946);

    tQorStream out;
    GoldenRecord().Store(out);
    EXPECT_EQ(out.data().toHex().toStdString(), golden.toHex().toStdString());

    // Read from a journal data file, every field lands where it belongs, and the file is
    // written back byte for byte.
    tQorGenericLIst list;
    // The data file wraps the same record in the list's file layout, so the fields and the
    // written-back bytes are both checked against it.
    ASSERT_TRUE(list.LoadFromFile(JournalFixture(QStringLiteral("journal_one.dat"))));
    ASSERT_EQ(list.Count(), 1);
    auto *r = list.ItemAt<TDziennikItem>(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Rodzaj(), 36);
    EXPECT_EQ(r->Tytul(), QStringLiteral("PIT-4 za październik"));
    EXPECT_EQ(r->Numer(), QStringLiteral("12/2002"));
    EXPECT_EQ(r->KwotaWpisu(), Kwota::fromUnits(12345600));
    EXPECT_EQ(r->OplataPocztowa(), Kwota::fromUnits(-25));
    EXPECT_TRUE(r->Eliksir() && r->DrukujKwote() && r->DrukujDate() && r->Potwierdzony());
    EXPECT_FALSE(r->Gotowkowy() || r->Grupa() || r->BylNaZbiorowce());
    EXPECT_EQ(r->Data().date(), QDate(2002, 10, 30));
    EXPECT_EQ(r->Wystawca, GoldenPayer());
    EXPECT_EQ(r->Odbiorca, GoldenRecipient());
    EXPECT_EQ(r->Blok92.at(91), char((91 * 3 + 1) % 256));
    const TDziennikItem built = GoldenRecord();
    // SameAs compares the loaded record with the one built from values, field by field and block
    // by block.
    EXPECT_TRUE(r->SameAs(&built));
    EXPECT_EQ(list.ToBytes(), ReadBytes(JournalFixture(QStringLiteral("journal_one.dat"))));
}

TEST_F(JournalTest, TruncatedRecordFailsToReadInsteadOfInventingBytes)
{
    const QByteArray golden = ReadBytes(JournalFixture(QStringLiteral("journal_tax_record.bin")));
    // Cuts of 1 byte, of the 92-byte block, of that plus the 225-byte tax block, and of 20 bytes
    // more. Each must throw StreamReadError rather than fill the gap with zeros.
    for (int cut : {1, 92, 92 + 225, 92 + 225 + 20}) {
        tQorStream in(golden.left(golden.size() - cut));
        TDziennikItem r;
        EXPECT_THROW(r.Load(in), StreamReadError) << cut;
    }
}

TEST(JournalTaxBlock, LayoutCutsEachTextToItsSlot)
{
    const QByteArray golden = ReadBytes(JournalFixture(QStringLiteral("tax_block.bin")));
    ASSERT_EQ(golden.size(), 225);
    // Building the block from values must give the fixture's bytes, and reading the fixture back
    // must give the values.
    EXPECT_EQ(BlokPodatkowy(GoldenTax()).toHex().toStdString(), golden.toHex().toStdString());

    const DanePodatkowe back = OdczytajBlokPodatkowy(golden);
    EXPECT_EQ(back.RodzajIdentyfikatora, QLatin1Char('N'));
    EXPECT_EQ(back.Zobowiazanie, QStringLiteral("ZOB/2002/ŁÓDŹ"));
    // The name comes back cut to its 50-character slot.
    EXPECT_EQ(back.Nazwa, GoldenTax().Nazwa.left(50));
    EXPECT_EQ(back.Adres, QStringLiteral("ul. Wróblewskiego 1/9, 93-578 Łódź"));
    EXPECT_EQ(back.Konto, GoldenTax().Konto);

    // A damaged length byte never reads past its slot.
    QByteArray damaged = golden;
    // Byte 16 is taken here as the symbol's length byte. At 200 it claims far more than its slot
    // holds, yet the read stops at the slot's end, giving 6 characters.
    damaged[16] = char(200);
    EXPECT_EQ(OdczytajBlokPodatkowy(damaged).Symbol.size(), 6);
    // An empty block has empty texts.
    EXPECT_TRUE(OdczytajBlokPodatkowy(QByteArray(225, '\0')).Nazwa.isEmpty());
}

TEST(JournalKinds, NamesGroupsIconsAndSets)
{
    struct Case
    {
        int kind;
        const char *name, *group, *icon;
        bool payment, money;
    };
    // Kinds 45, 53 and -1 lie outside the named kinds, and all three give "-" and no icon. 53 is
    // also what merging gives when members' kinds differ.
    const Case cases[] = {
        {0, "przelew", "przelew", "PRZELEW", true, true},
        {2, "BDW", "wpłata", "PRZELEW", true, true},
        {4, "wpłata", "wpłata", "PRZELEW", true, true},
        {5, "przekaz", "przekaz", "KASOWE", false, true},
        {6, "zbiorówka", "inne", "", false, false},
        {7, "KP", "wpłata", "KASOWE", false, true},
        {8, "KW", "wypłata", "KASOWE", false, true},
        {9, "ZUS", "ZUS", "ZUS", true, true},
        {10, "faktura", "faktura", "FAKTURA", false, false},
        {11, "nota", "inne", "", false, true},
        {19, "zam.", "inne", "MAGAZYN", false, false},
        {24, "faktura RR", "faktura", "", false, false},
        {29, "przelew", "przelew", "PRZELEW", true, true},
        {31, "przelew zagr.", "przelew", "", false, false},
        {32, "zlec. wypłaty", "wypłata", "KASOWE", false, false},
        {37, "podatki", "-", "PODATKI", true, true},
        {39, "str. adresowa", "poczta", "POCZTA", false, false},
        {44, "korespondencja", "poczta", "POCZTA", false, false},
        {45, "-", "-", "", false, false},
        {46, "Remanent", "RM", "MAGAZYN", false, false},
        {53, "-", "-", "", false, false},
        {-1, "-", "-", "", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(NazwaRodzaju(c.kind), QString::fromUtf8(c.name));
        EXPECT_EQ(GrupaRodzaju(c.kind), QString::fromUtf8(c.group));
        EXPECT_EQ(NazwaIkonyRodzaju(c.kind), QString::fromUtf8(c.icon));
        EXPECT_EQ(RodzajPlatnosc(c.kind), c.payment);
        EXPECT_EQ(RodzajPieniezny(c.kind), c.money);
    }
    EXPECT_EQ(IkonaRodzaju(3), QStringLiteral("<IMG src=\"res://TDI_ZUS\" align=\"bottom\">"));
    // The icon markup is built from the icon name even when that name is empty, as kind 6 shows.
    EXPECT_EQ(IkonaRodzaju(6), QStringLiteral("<IMG src=\"res://TDI_\" align=\"bottom\">"));
}

TEST(JournalRecord, CopyAndComparisonCoverPartiesAndBlocks)
{
    const TDziennikItem a = GoldenRecord();
    // KopiaWpisu returns an owning pointer to a copy that includes both blocks.
    auto copy = KopiaWpisu(a);
    EXPECT_TRUE(copy->SameAs(&a));
    EXPECT_EQ(copy->Blok225, a.Blok225);

    // CopyFrom restores the copy after each change, so each failed SameAs comes from one field
    // alone: a bit of Blok92, the recipient's NIP or a byte of Blok225.
    copy->Blok92[50] = char(copy->Blok92[50] ^ 1);
    EXPECT_FALSE(copy->SameAs(&a));
    copy->CopyFrom(&a);
    copy->Odbiorca.NIP = QStringLiteral("111");
    EXPECT_FALSE(copy->SameAs(&a));
    copy->CopyFrom(&a);
    copy->Blok225[220] = 'x';
    EXPECT_FALSE(copy->SameAs(&a));

    // The export line carries both parties after the slots.
    const QString line = a.ExportString(QLatin1Char('\t'));
    EXPECT_TRUE(line.contains(QStringLiteral("Jan Kowalski")));
    EXPECT_TRUE(line.contains(QStringLiteral("Urząd Skarbowy Łódź-Bałuty")));
    // The export line has as many tab separators as the title line, so its columns line up under
    // the titles.
    EXPECT_EQ(line.count(QLatin1Char('\t')), a.ExportTitleString(QLatin1Char('\t')).count(QLatin1Char('\t')));
}

TEST_F(JournalTest, FilingPutsRecordsAtTheHeadAndSavesAtOnce)
{
    openAll();
    const TDane payer = GoldenPayer();
    const TDane recipient = GoldenRecipient();

    // The positional flags follow the parameter order; the first record sets Eliksir, DrukujKwote
    // and DrukujDate.
    TDziennikItem *first = DodajDoDziennika(0, &payer, &recipient, true, true, false, false, true,
                                            QorDateTime::fromDate(QDate(2026, 3, 2)), Kwota::fromZlote(100),
                                            QStringLiteral("1"), QStringLiteral("za fakturę"));
    ASSERT_NE(first, nullptr);
    TDziennikItem *second = DodajDoDziennika(1, &payer, &recipient, false, false, false, false, false, {},
                                             Kwota::fromZlote(5), {}, QStringLiteral("drugi"));
    ASSERT_NE(second, nullptr);
    // New records go in at index 0, so the record filed second comes first, and OstatnioDodany
    // returns it.
    EXPECT_EQ(journal->At(0), second);
    EXPECT_EQ(journal->At(1), first);
    EXPECT_EQ(OstatnioDodany(), second);
    EXPECT_TRUE(first->Eliksir() && first->DrukujDate() && first->DrukujKwote());
    EXPECT_EQ(first->Odbiorca, recipient);
    // countInFile reads the records on disk: each filing saves the journal at once, and the plan
    // file is untouched.
    EXPECT_EQ(countInFile(journal), 2);
    EXPECT_EQ(countInFile(plan), 0);

    // A KP goes to the journal and to the end of the cash report, each with its own record.
    TDziennikItem *kp = DodajDoDziennika(7, &payer, nullptr, true, true, false, true, false, {},
                                         Kwota::fromZlote(50), QStringLiteral("KP/1/2026"), QStringLiteral("wpłata"));
    ASSERT_NE(kp, nullptr);
    EXPECT_EQ(journal->At(0), kp);
    ASSERT_EQ(cash->Count(), 1);
    EXPECT_NE(cash->At(0), kp);
    EXPECT_TRUE(cash->ItemAt<TDziennikItem>(0)->SameAs(kp));
    EXPECT_EQ(countInFile(cash), 1);
    EXPECT_EQ(countInFile(journal), 3);

    // A planned transfer goes to the plan only.
    NowyWpis planned;
    // With plan set, the record goes to the plan file only; the journal keeps its 3 records.
    planned.rodzaj = 0;
    planned.plan = true;
    planned.tytul = QStringLiteral("na później");
    ASSERT_NE(DodajDoDziennika(planned), nullptr);
    EXPECT_EQ(countInFile(plan), 1);
    EXPECT_EQ(journal->Count(), 3);
}

TEST_F(JournalTest, PreviewFilesNothingAndZusBlockNamesTheRecipient)
{
    openAll();
    const QByteArray zus(225, 'z');
    // In preview nothing is filed and null is returned, even with a valid kind.
    dpPreview = true;
    EXPECT_EQ(DodajDoDziennika(3, nullptr, nullptr, true, true, false, false, false, {}, {}, {}, {}, nullptr, &zus),
              nullptr);
    EXPECT_EQ(journal->Count(), 0);

    dpPreview = false;
    // With a ZUS block the recipient's id is set to "ZUS", the given bytes become Blok225, and
    // Blok92 is 92 zero bytes.
    TDziennikItem *r = DodajDoDziennika(3, nullptr, nullptr, true, true, false, false, false, {}, {}, {}, {}, nullptr, &zus);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Odbiorca.id, QStringLiteral("ZUS"));
    EXPECT_EQ(r->Blok225, zus);
    EXPECT_EQ(r->Blok92, QByteArray(92, '\0'));
}

TEST_F(JournalTest, RecordThatCannotBeFiledIsReportedAndNothingChanges)
{
    // The cash report is not open: a KP cannot be filed in both places, so it is filed
    // nowhere and the user hears about it.
    journal = open(db::DziennikZetorka);
    ScriptedMessages script;
    script.expect(QStringLiteral("Wydrukowany dokument nie został zapisany w Dzienniku Zetorka."));
    EXPECT_EQ(DodajDoDziennika(8, nullptr, nullptr, true, true, false, true, false, {}, Kwota::fromZlote(1), {}, {}),
              nullptr);
    EXPECT_EQ(journal->Count(), 0);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(JournalTest, ReprintFilesACopyAndDeleteSavesAtOnce)
{
    openAll();
    NowyWpis w;
    w.rodzaj = 0;
    w.plan = true;
    w.tytul = QStringLiteral("z planu");
    TDziennikItem *planned = DodajDoDziennika(w);
    ASSERT_NE(planned, nullptr);

    // Printing the planned transfer files a copy at the end of the journal; the plan keeps
    // its own record.
    TDziennikItem *printed = DodajWydrukowany(*planned);
    ASSERT_NE(printed, nullptr);
    EXPECT_NE(printed, planned);
    EXPECT_EQ(plan->At(0), planned);
    // A printed copy goes to the end of the journal, not to the head where DodajDoDziennika puts
    // records.
    EXPECT_EQ(journal->At(journal->Count() - 1), printed);
    EXPECT_EQ(countInFile(journal), 1);
    // The planned payment's first print is no reprint; it knows when it was printed.
    EXPECT_FALSE(planned->PonownyWydruk());
    EXPECT_TRUE(planned->DataDruku().isNull());
    EXPECT_FALSE(printed->PonownyWydruk());
    EXPECT_FALSE(printed->DataDruku().isNull());

    // Reprinting a journal record appends another copy, marked as a reprint.
    TDziennikItem *again = DodajWydrukowany(*printed);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(journal->Count(), 2);
    EXPECT_NE(journal->At(0), journal->At(1));
    EXPECT_TRUE(again->PonownyWydruk());

    // With 2 records index 5 is out of range and returns false. The deletion that succeeds is
    // saved at once, leaving 1 record in the file.
    EXPECT_TRUE(UsunWpis(0));
    EXPECT_FALSE(UsunWpis(5));
    EXPECT_EQ(countInFile(journal), 1);
}

TEST(JournalDescription, OneLineMarkup)
{
    TDziennikItem r = GoldenRecord();
    // With the payer's id cleared, the description uses the payer's name, recased and cut by Skroc
    // to 24. The amount of 12345600 units is shown as 1 234,56 zł, with a no-break space.
    r.Wystawca.id.clear();
    r.Wystawca.Nazwa = QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE KOWALSKI");
    r.setTytul(QStringLiteral("PIT-4"));
    EXPECT_EQ(OpisWpisu(r), IkonaRodzaju(36) + QStringLiteral(" 30-10-2002 -- podatki -- <b>1\u00a0234,56 zł</b><br>")
                                + Skroc(24, QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Kowalski"))
                                + QStringLiteral(" dla <b>Us Bałuty</b>, PIT-4"));
}

TEST(JournalMerge, GroupRowKeepsOnlyWhatAllMembersShare)
{
    TDziennikItem group = GoldenRecord();
    // Flag 4 marks the group row that members are merged into; Czlonkow counts the members merged
    // so far.
    group.Flags[4] = true;
    TDziennikItem same = GoldenRecord();
    ScalWpis(group, same);
    EXPECT_EQ(group.Czlonkow, 1);
    // The amounts are summed: twice 12345600 units, and -25 twice gives -50.
    EXPECT_EQ(group.KwotaWpisu(), Kwota::fromUnits(2 * 12345600));
    EXPECT_EQ(group.OplataPocztowa(), Kwota::fromUnits(-50));
    EXPECT_EQ(group.Rodzaj(), 36);
    EXPECT_EQ(group.Wystawca, GoldenPayer());

    TDziennikItem other = GoldenRecord();
    other.setRodzaj(0);
    other.setData({});
    other.Odbiorca.Nazwa = QStringLiteral("Inny");
    // A member that differs in kind, date and recipient turns the row's kind to 53, clears its
    // date and resets the recipient. The payer and title are kept because every member shares
    // them.
    ScalWpis(group, other);
    EXPECT_EQ(group.Czlonkow, 2);
    EXPECT_EQ(group.Rodzaj(), 53);
    EXPECT_EQ(NazwaRodzaju(group.Rodzaj()), QStringLiteral("-"));
    EXPECT_TRUE(group.Data().isNull());
    EXPECT_EQ(group.Odbiorca, TDane());
    EXPECT_EQ(group.Wystawca, GoldenPayer());
    EXPECT_EQ(group.Tytul(), GoldenRecord().Tytul());

    // A record that is not a group row is left alone.
    TDziennikItem plain = GoldenRecord();
    // Without flag 4 the record is not a group row, so nothing is merged and Czlonkow stays 0.
    ScalWpis(plain, other);
    EXPECT_EQ(plain.Czlonkow, 0);
    EXPECT_EQ(plain.Rodzaj(), 36);
}

TEST_F(JournalTest, FilingWithPartyItemsCopiesTheirBlocks)
{
    openAll();
    tQorItem user, contractor;
    user.Party = GoldenPayer();
    contractor.Party = GoldenRecipient();
    NowyWpis w;
    w.rodzaj = 22;
    w.tytul = QStringLiteral("abonament");
    // The parties are copied out of the items, so the later change to the user item leaves the
    // record's issuer as it was.
    TDziennikItem *r = DodajDoDziennikaStron(w, &user, &contractor);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Wystawca, GoldenPayer());
    EXPECT_EQ(r->Odbiorca, GoldenRecipient());
    // Copies: a later change of the party does not reach the record.
    user.Party.Nazwa = QStringLiteral("Ktoś Inny");
    EXPECT_EQ(r->Wystawca.Nazwa, QStringLiteral("Jan Kowalski"));

    // Null items give empty parties, and this record is saved too, making 2 in the file.
    TDziennikItem *none = DodajDoDziennikaStron(w, nullptr, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Wystawca, TDane());
    EXPECT_EQ(countInFile(journal), 2);
}

TEST_F(JournalTest, JournalThatCannotBeWrittenIsReportedAndTheRecordStaysFiled)
{
    openAll();
    // The path points into a directory that does not exist. The script cancels both offers to
    // create it or save elsewhere, then expects the two error messages.
    journal->FileName = profile.root() + QStringLiteral("brak/Dziennik Zetorka.dat");
    ScriptedMessages script;
    script.expect(QStringLiteral("Czy mam spróbować utworzyć taką ścieżkę?"), MessageResult::Cancel)
        .expect(QStringLiteral("Czy mam spróbować zapisać plik w bieżącym katalogu programu?"), MessageResult::Cancel)
        .expect(QStringLiteral("Katalog nie istnieje"))
        .expect(QStringLiteral("Nie udało się zapisać Dziennika Zetorka na dysku."));
    TDziennikItem *r = DodajDoDziennika(0, nullptr, nullptr, true, true, false, false, false, {}, Kwota::fromZlote(1),
                                        {}, QStringLiteral("bez zapisu"));
    // Although saving failed, the record stays at the head of the journal in memory.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(journal->At(0), r);
    EXPECT_EQ(script.pending(), 0);
}
