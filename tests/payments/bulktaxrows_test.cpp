// Bulk tax transfers without the window: rows of payers with their offices, the cell rule,
// the account a row pays to (micro-account or the office's), the period list, and the
// address list file saved and read back.
#include "base/cp1250.h"
#include "base/qorerror.h"
#include "payments/bulktaxtransfers.h"
#include "reference/officefixture.h"
#include "rules/microaccount.h"
#include "storage/qoritem.h"

#include <gtest/gtest.h>

namespace {

// 5250007738 has prefix 525 (Warszawa, IBAN office), 1234563218 prefix 123 (Piaseczno, plain
// account), 7770000005 matches no office.
class BulkRowsTest : public OfficeListTest
{
protected:
    void SetUp() override
    {
        OfficeListTest::SetUp();
        std::vector<std::unique_ptr<TUrzadSkarbowy>> v;
        auto w = FixtureOffice("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "Warszawa", "525", "10101010-1234", true);
        w->Adres = QStringLiteral("ul. Lindleya 14");
        w->Kod = QStringLiteral("02-013");
        v.push_back(std::move(w));
        auto p = FixtureOffice("URZĄD SKARBOWY W PIASECZNIE", "Piaseczno", "123", "10101140-6666-");
        p->Adres = QStringLiteral("ul. Czajewicza 6/8");
        p->Kod = QStringLiteral("05-500");
        v.push_back(std::move(p));
        OpenOffices(std::move(v));
    }
    static TDane party(const char *name, const char *nip, const char *account = "")
    {
        TDane d;
        d.Nazwa = QString::fromUtf8(name);
        d.Adres = QStringLiteral("ul. Polna 1");
        d.Kod = QStringLiteral("00-950");
        d.Miasto = QStringLiteral("Warszawa");
        d.NIP = QString::fromUtf8(nip);
        d.Konto = QString::fromUtf8(account);
        return d;
    }
};

} // namespace

TEST_F(BulkRowsTest, RowsFindTheirOfficeAndPayToTheMicroAccountOrTheOfficesAccount)
{
    const WierszHurtowy a = WierszZeStrony(party("Kowalski, Nowak i Wspólnicy", "525-000-77-38", "10101140-1234"));
    EXPECT_EQ(a.nazwa, QStringLiteral("Kowalski, Nowak i Wspólnicy"));
    EXPECT_EQ(a.kwota, QStringLiteral("0,00"));
    ASSERT_EQ(a.urzad, ListaUrzedow()->ItemAt<TUrzadSkarbowy>(0));
    EXPECT_EQ(a.urzadNazwa, QStringLiteral("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE"));
    EXPECT_EQ(a.urzadAdres, QStringLiteral("ul. Lindleya 14, 02-013 Warszawa"));
    EXPECT_EQ(a.urzadKonto, QStringLiteral("10101010-1234"));
    const WierszHurtowy none = WierszZeStrony(party("Nikt", "7770000005"));
    EXPECT_EQ(none.urzad, nullptr);
    EXPECT_EQ(none.urzadNazwa + none.urzadAdres + none.urzadKonto, QString());

    // The account by form symbol and account kind.
    WierszHurtowy p = WierszZeStrony(party("Piaseczno sp. z o.o.", "1234563218"));
    struct Case { const WierszHurtowy *row; QString form; QString kind; QString account; bool micro; };
    const Case cases[] = {
        {&a, QStringLiteral("VAT7: miesięczna deklaracja VAT"), QStringLiteral("VAT: 222-2"), Mikrorachunek(a.nip), true},
        {&p, QStringLiteral("PIT-4R: zaliczki"), QStringLiteral("PIT: 222-3"), Mikrorachunek(p.nip), true},
        // Taxes that do not go to the micro-account: the office's account for the kind.
        {&p, QStringLiteral("PCC: podatek od czynności cywilnoprawnych"), QStringLiteral("PIT: 222-3"),
         QStringLiteral("10101140-6666-222-3"), false},
        {&a, QStringLiteral("AKC"), QStringLiteral("VAT: 222-2"), QString(), false}, // IBAN form, checked below
        // No office: the "konto" cell as it stands.
        {&none, QStringLiteral("PCC"), QStringLiteral("CIT: 222-1"), QString(), false},
    };
    for (const Case &c : cases) {
        bool micro = !c.micro;
        const QString account = KontoWiersza(*c.row, c.form, c.kind, &micro);
        EXPECT_EQ(micro, c.micro) << c.form.toStdString();
        if (!c.account.isEmpty() || c.row == &none)
            EXPECT_EQ(account, c.account) << c.form.toStdString();
        else
            EXPECT_EQ(account.mid(2), QStringLiteral("101010100012342222000000"));
    }

    // A micro-account tax never falls back to the office: a row whose NIP makes no
    // micro-account stops with the reason (the series names the row before printing).
    WierszHurtowy bad = a;
    bad.nip = QStringLiteral("5253000666");
    EXPECT_THROW(KontoWiersza(bad, QStringLiteral("JPK_V7M"), QStringLiteral("VAT: 222-2")), QorError);
    EXPECT_TRUE(StatusWiersza(1, 1, bad, kkNazwa, QStringLiteral("JPK_V7M"), QStringLiteral("VAT: 222-2"))
                    .endsWith(QStringLiteral("Nie można utworzyć mikrorachunku podatkowego!")));

    // The status line of a cell.
    EXPECT_EQ(StatusWiersza(1, 3, a, kkKwota, QStringLiteral("VAT7"), QStringLiteral("VAT: 222-2")),
              QStringLiteral("1 z 3: To pole musi być wypełnione!\nwpłata na konto: ") + Mikrorachunek(a.nip)
                  + QStringLiteral(" (mikrorachunek podatkowy)"));
    EXPECT_EQ(StatusWiersza(3, 3, none, kkNazwa, QStringLiteral("VAT7"), QStringLiteral("VAT: 222-2")),
              QStringLiteral("3 z 3: \nnie rozpoznany urząd skarbowy!"));
    // An office without an account says so instead of a broken number.
    ListaUrzedow()->ItemAt<TUrzadSkarbowy>(1)->Konto.clear();
    EXPECT_TRUE(StatusWiersza(2, 3, p, kkNazwa, QStringLiteral("PCC"), QStringLiteral("PIT: 222-3"))
                    .endsWith(QStringLiteral("Brak konta urzędu skarbowego!")));
}

TEST(BulkCells, AmountMustBePositiveAndOtherCellsFilled)
{
    struct Case { int column; const char *text; bool ok; };
    const Case cases[] = {
        {kkKwota, "0,00", false}, {kkKwota, "150", true}, {kkKwota, "-5", false}, {kkKwota, "abc", false},
        {kkKwota, "0,01", true},  {kkZKonta, "", true},   {kkNazwa, "  ", false}, {kkUrzad, "", false},
        {kkNip, "5250007738", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KomorkaPoprawna(c.column, QString::fromUtf8(c.text)), c.ok) << c.column << " " << c.text;
}

TEST(BulkPeriods, MonthsAroundTodayThenQuarters)
{
    EXPECT_EQ(OkresyHurtowe(QorDateTime::fromDate(QDate(2026, 1, 15))),
              (QStringList{"25M12", "25M11", "25M10", "25M09", "25M08", "25M07", "26M01", "26M02", "26M03", "26K01",
                           "26K02", "26K03", "26K04"}));
}

TEST_F(BulkRowsTest, AddressListKeepsCommasAndQuotesAndFindsTheOfficesAgain)
{
    QList<WierszHurtowy> rows{WierszZeStrony(party("Kowalski, Nowak i \"Wspólnicy\"", "5250007738", "10101140-1234")),
                              WierszZeStrony(party("Nikt", "7770000005"))};
    rows[0].kwota = QStringLiteral("1 234,50");
    rows[1].urzadNazwa = QStringLiteral("URZĄD GMINY");
    rows[1].urzadKonto = QStringLiteral("12 3456");
    const QByteArray bytes = ListaAdresow(rows);
    EXPECT_TRUE(bytes.startsWith(cp1250::encode(QStringLiteral("\"lp\",\"nazwa\",\"adres\","))));
    EXPECT_TRUE(bytes.contains(cp1250::encode(QStringLiteral("\"1\",\"Kowalski, Nowak i \"\"Wspólnicy\"\"\",\"ul. Polna 1\""))));

    const QList<WierszHurtowy> back = OdczytajListeAdresow(bytes);
    ASSERT_EQ(back.size(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = kkNazwa; c < kkKolumn; ++c)
            EXPECT_EQ(back[r].komorka(c), rows[r].komorka(c)) << r << "," << c;
    EXPECT_EQ(back[0].urzad, ListaUrzedow()->ItemAt<TUrzadSkarbowy>(0)) << "the office is found again";
    EXPECT_EQ(back[1].urzad, nullptr);
    EXPECT_EQ(KontoWiersza(back[1], QStringLiteral("PCC"), QStringLiteral("PIT: 222-3")), QStringLiteral("12 3456"));

    // Broken files stop with the line's number and read nothing.
    struct Bad { const char *text; const char *says; };
    const Bad bad[] = {
        {"\"lp\",\"nazwa\"\r\n\"1\",\"Kowalski, Nowak\r\n", "wiersz 2"},        // unclosed quote
        {"1,Kowalski, Nowak,ul. Polna 1,00-950,Warszawa,,5250007738,150,,,\r\n", "wiersz 1"}, // unquoted comma
        {"\"1\",\"a\"x,\"b\"\r\n", "wiersz 1"},
    };
    for (const Bad &b : bad) {
        try {
            OdczytajListeAdresow(QByteArray(b.text));
            ADD_FAILURE() << b.text;
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(b.says))) << e.text().toStdString();
        }
    }
    // A plain file without quotes and with the right number of fields still reads.
    EXPECT_EQ(OdczytajListeAdresow("1,Nowak,ul. Polna 1,00-950,Warszawa,,5250007738,150,,,\r\n").first().urzad,
              ListaUrzedow()->ItemAt<TUrzadSkarbowy>(0));
}
