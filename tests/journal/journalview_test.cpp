// What the journal window shows: kind sets, the filter, grid rows, the summary, the preview.
#include "base/qorerror.h"
#include "journal/journaltest.h"
#include "journal/journalview.h"
#include "printing/slipblock.h"

namespace {

// Builds one record and hands it to the list, which then owns it. The returned pointer stays valid
// only while the list holds the record. The payer is always "MOJA FIRMA", so a payer-name filter
// matches every record made here.
TDziennikItem *add(tQorList *list, int kind, QDate date, qint64 zlote, const char *title, const char *recipient)
{
    auto r = std::make_unique<TDziennikItem>();
    r->setRodzaj(kind);
    // A default QDate is invalid, so passing {} leaves the record with no date at all; this is how
    // the undated case is made.
    if (date.isValid())
        r->setData(QorDateTime::fromDate(date));
    r->setKwota(Kwota::fromZlote(zlote));
    r->setTytul(QString::fromUtf8(title));
    r->Odbiorca.Nazwa = QString::fromUtf8(recipient);
    r->Wystawca.Nazwa = QStringLiteral("MOJA FIRMA");
    TDziennikItem *raw = r.get();
    list->Add(std::move(r));
    return raw;
}

} // namespace

TEST_F(JournalTest, FilterByKindSetsPeriodAndTexts)
{
    openAll();
    // Records land at indices 0 to 4 in this order, and the expected index lists below refer to
    // these positions. Index 2 is dated in February, so the March period drops it; index 3 has no
    // date; index 4 has a kind outside every set.
    add(journal, 0, QDate(2026, 3, 1), 100, "czynsz marzec", "Spółdzielnia Mieszkaniowa");
    add(journal, 7, QDate(2026, 3, 5), 50, "wpłata utargu", "Kasa");
    add(journal, 8, QDate(2026, 2, 27), 20, "zaliczka", "Jan Nowak");
    add(journal, 18, {}, 0, "koperta bez daty", "Urząd Gminy");
    add(journal, 60, QDate(2026, 3, 2), 1, "nieznany rodzaj", "X");

    // The kind sets are left empty and the period runs from 1 to 31 March; both text filters are
    // empty.
    const FiltrDziennika march{{}, QorDateTime::fromDate(QDate(2026, 3, 1)), QorDateTime::fromDate(QDate(2026, 3, 31)), {}, {}};
    struct Case
    {
        const char *what;
        FiltrDziennika filter;
        QList<int> shown;
    };
    FiltrDziennika cashOnly = march;
    // The sets are an array of flags indexed by the enum value, so ticking one box is a single
    // assignment.
    cashOnly.zestawy[int(ZestawRodzajow::Kasowe)] = true;
    FiltrDziennika cashAndOther = cashOnly;
    cashAndOther.zestawy[int(ZestawRodzajow::Inne)] = true;
    FiltrDziennika title = march;
    title.tresc = QStringLiteral("MARZEC");
    FiltrDziennika name = march;
    name.nazwa = QStringLiteral("spółdzielnia");
    FiltrDziennika payer = march;
    payer.nazwa = QStringLiteral("moja firma");
    const Case cases[] = {
        {"no box: every kind, the undated record in every period", march, {0, 1, 3, 4}},
        {"only the cash box: kinds 7 and 8", cashOnly, {1}},
        {"a kind above 55 is in no set (18 is also among the other prints)", cashAndOther, {1, 3}},
        {"title, letter case aside", title, {0}},
        {"recipient's name", name, {0}},
        {"payer's name", payer, {0, 1, 3, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The indices are list positions of the records that pass, kept in list order.
        EXPECT_EQ(FiltrujDziennik(*journal, c.filter).indeksy, c.shown);
    }
    const WidokDziennika all = FiltrujDziennik(*journal, march);
    // The sum covers only the passing records: 100 + 50 + 0 + 1 = 151. The February 20 zł is left
    // out.
    EXPECT_EQ(all.suma, Kwota::fromZlote(151));
    // The total counts every record in the journal, whatever the filter lets through.
    EXPECT_EQ(all.wszystkich, 5);
}

TEST(JournalView, SummaryNounForms)
{
    struct Case
    {
        int count;
        const char *text;
    };
    // The noun follows the Polish count forms: 1 takes "druk", 3 and 22 take "druki", 5 takes
    // "druków". Zero switches to a separate sentence that has no sum.
    const Case cases[] = {
        {1, "pasuje <b>1</b> druk    na sumę: <b>0,00 zł</b>,    ogółem w bazie: <b>30</b>"},
        {3, "pasuje <b>3</b> druki    na sumę: <b>0,00 zł</b>,    ogółem w bazie: <b>30</b>"},
        {5, "pasuje <b>5</b> druków    na sumę: <b>0,00 zł</b>,    ogółem w bazie: <b>30</b>"},
        {22, "pasuje <b>22</b> druki    na sumę: <b>0,00 zł</b>,    ogółem w bazie: <b>30</b>"},
        {0, "Nie znalazłem <b>żadnych</b> druków!    ogółem w bazie: <b>30</b>"},
    };
    for (const Case &c : cases) {
        // A default view has a zero sum, hence "0,00 zł" in every line. Only the number of indices
        // matters to the text, not their values.
        WidokDziennika w;
        for (int i = 0; i < c.count; ++i)
            w.indeksy << i;
        w.wszystkich = 30;
        EXPECT_EQ(PodsumowanieDziennika(w), QString::fromUtf8(c.text));
    }
}

TEST(JournalView, GridRowAndPreview)
{
    TDziennikItem r;
    r.setRodzaj(0);
    r.Odbiorca.Nazwa = QStringLiteral("PRZEDSIĘBIORSTWO WIELOBRANŻOWE ŁUKASZ ŻUK I WSPÓLNICY SPÓŁKA KOMANDYTOWA");
    r.Wystawca.Nazwa = QStringLiteral("jan kowalski");
    r.setTytul(QStringLiteral("faktura 1\nfaktura 2"));
    // With this flag set, the preview further down ends with the "już był na zbiorówce" line.
    r.Flags[6] = true;
    r.setDodatkowyTekst(QStringLiteral("uwaga"));

    // Column 0 shows the ordinal passed in (7). The last argument asks for shortened names; at 113
    // the same call with false keeps the recipient's full length.
    QStringList row = WierszDziennika(r, 7, true);
    EXPECT_EQ(row.value(0), QStringLiteral("7"));
    EXPECT_EQ(row.value(1), IkonaRodzaju(0) + QStringLiteral(" przelew"));
    EXPECT_LE(row.value(2).size(), 50);
    // Names are recased word by word, so the all-capitals recipient is shown in title case and
    // then cut to at most 50 characters.
    EXPECT_TRUE(row.value(2).startsWith(QStringLiteral("Przedsiębiorstwo Wielobranżowe Łukasz")));
    // No print time is set, so the print-date column is empty. With no date and the amount not
    // printed, columns 4 and 5 show "-".
    EXPECT_EQ(row.value(3), QString());
    EXPECT_EQ(row.value(4), QStringLiteral("-"));
    EXPECT_EQ(row.value(5), QStringLiteral("-"));
    EXPECT_EQ(row.value(6), QStringLiteral("Jan Kowalski"));
    // In the grid, the lines of a multi-line title are joined with spaces; the preview at 119
    // joins them with ", " instead.
    EXPECT_EQ(row.value(7), QStringLiteral("faktura 1 faktura 2"));
    EXPECT_EQ(WierszDziennika(r, 7, false).value(2).size(), r.Odbiorca.Nazwa.size());

    r.Flags[2] = true; // print the amount: a zero amount is shown
    EXPECT_EQ(WierszDziennika(r, 1, true).value(5), QStringLiteral("0,00 zł"));

    const QString preview = PodgladWpisu(r);
    EXPECT_TRUE(preview.contains(QStringLiteral("tytułem:<br>faktura 1, faktura 2")));
    EXPECT_TRUE(preview.contains(QStringLiteral("odbiorca:   ")));
    EXPECT_TRUE(preview.endsWith(QStringLiteral("<hr><br>już był na zbiorówce<br>uwaga")));
    // Clearing the recipient's data removes the whole "odbiorca:" line from the preview, not just
    // its value.
    r.Odbiorca = TDane();
    EXPECT_FALSE(PodgladWpisu(r).contains(QStringLiteral("odbiorca:")));
}

// A tax payment filed years ago with a symbol abolished since lists as it was written (it is
// reprinted so too, see TaxSlip.ReprintFromTheJournalUsesTheTaxBlock).
TEST(JournalView, AnOldTaxRecordWithAnAbolishedSymbolListsAsWritten)
{
    TDziennikItem r;
    r.setRodzaj(40);
    r.setData(QorDateTime::fromDate(QDate(2005, 4, 20)));
    r.setKwota(Kwota::fromZlote(350));
    r.setTytul(QStringLiteral("PIT5 05M03 "));
    r.Odbiorca.Nazwa = QStringLiteral("URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");
    DanePodatkowe d;
    d.RodzajIdentyfikatora = u'N';
    d.Identyfikator = QStringLiteral("5253000665");
    d.Symbol = QStringLiteral("PIT5");
    d.Okres = QStringLiteral("05M03");
    r.Blok225 = BlokPodatkowy(d);
    const QStringList row = WierszDziennika(r, 1, true);
    // Kind 40 is listed as taxes. The title, with its trailing space, is shown exactly as stored,
    // with nothing rebuilt from the tax block.
    EXPECT_EQ(row.value(1), IkonaRodzaju(40) + QStringLiteral(" podatki"));
    EXPECT_EQ(row.value(7), QStringLiteral("PIT5 05M03 "));
    EXPECT_TRUE(PodgladWpisu(r).contains(QStringLiteral("tytułem:<br>PIT5 05M03")));
    // The tax block built from the data gives back the same symbol when read, even though that
    // symbol is no longer in use.
    EXPECT_EQ(OdczytajBlokPodatkowy(r.Blok225).Symbol, QStringLiteral("PIT5"));
}

TEST(JournalView, ReprintRulesByKind)
{
    struct Case
    {
        int kind;
        const char *message; // empty: handed to the installed printer
    };
    const Case cases[] = {
        {0, ""}, {3, ""}, {37, ""}, {6, ""}, {7, ""}, {8, ""}, {11, ""}, {22, ""}, {32, ""},
        {10, "Powtórne drukowanie faktury"}, {5, "nie jest dostępna"}, {14, "nie jest dostępna"},
        {24, "nie jest dostępna"}, {33, "nie jest dostępna"}, {53, "nie jest dostępna"},
    };
    QList<int> printed;
    // The installed printer only records the kind it receives. That lets each case check whether
    // the record reached the printer or was turned away.
    UstawPonownyWydruk([&](const TDziennikItem &r) { printed << r.Rodzaj(); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        TDziennikItem r;
        r.setRodzaj(c.kind);
        // The count taken before each call shows that a printable kind reaches the printer exactly
        // once, and that a refused kind never reaches it.
        const qsizetype before = printed.size();
        try {
            WydrukujPonownie(&r);
            EXPECT_STREQ(c.message, "");
            EXPECT_EQ(printed.size(), before + 1);
        } catch (const QorError &e) {
            // The check on `*c.message` makes a kind that should have printed fail here if it
            // threw instead.
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.message)) && *c.message) << e.text().toStdString();
            EXPECT_EQ(printed.size(), before);
        }
    }
    EXPECT_THROW(WydrukujPonownie(nullptr), QorError);
    // With no printer installed, even a default-constructed record is refused, and the message
    // says reprinting is not yet available.
    UstawPonownyWydruk({});
    TDziennikItem transfer;
    try {
        WydrukujPonownie(&transfer);
        FAIL();
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("nie jest jeszcze dostępne")));
    }
}
