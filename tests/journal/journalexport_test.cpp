// Bank export lines of a payment record and their append to the chosen file.
#include "base/cp1250.h"
#include "journal/journalexport.h"
#include "journal/journaltest.h"
#include "printing/slipblock.h"
#include "rules/textutil.h"

#include <QTemporaryDir>

namespace {

TDane Party(const char *name, const char *person, const char *street, const char *code, const char *town,
            const char *account)
{
    TDane d;
    d.Nazwa = QString::fromUtf8(name);
    d.ImieNazwisko = QString::fromUtf8(person);
    d.Adres = QString::fromUtf8(street);
    d.Kod = QString::fromUtf8(code);
    d.Miasto = QString::fromUtf8(town);
    d.Konto = QString::fromUtf8(account);
    return d;
}

const char *kLongPayer = "Przedsiębiorstwo \"Żubr\" Handlowo-Usługowe Spółka Jawna Zbigniew Żółtowski";
const char *kLongTitle = "Zapłata za fakturę VAT nr 123/2026 z dnia 2 marca 2026 r.\noraz za fakturę korygującą nr "
                         "7/K/2026 - \"pilne\" - i za usługi transportowe w lutym 2026 roku wraz z odsetkami";

TDziennikItem Record(const TDane &payer, const TDane &recipient, const char *title, qint64 units, QDate date)
{
    TDziennikItem r;
    r.Wystawca = payer;
    r.Odbiorca = recipient;
    r.setTytul(QString::fromUtf8(title));
    r.setKwota(Kwota::fromUnits(units));
    r.setData(QorDateTime::fromDate(date));
    return r;
}

TDziennikItem PolishRecord()
{
    return Record(Party("Jan Kowalski", "Jan Kowalski", "ul. Długa 5", "00-950", "Łódź", "12 1020 1026 0000 0002 0000 1234"),
                  Party("Urząd Skarbowy Łódź-Bałuty", "", "ul. Wróblewskiego 1/9", "93-578", "Łódź",
                        "32 1010 1371 0055 9922 2100 0000"),
                  "PIT-4 za październik", 12345650, QDate(2026, 3, 2));
}

TDziennikItem LongRecord()
{
    return Record(Party(kLongPayer, "", "al. Jana Pawła II 120/45 lok. 7, klatka B, piętro 3",
                        "02-777", "Warszawa-Śródmieście Północne", "12102010260000000200001234"),
                  Party("Anna Nowak - Biuro Rachunkowe \"Bilans\"", "Anna Nowak", "Kwiatowa 1", "31-000", "Kraków",
                        "PL61 1090 1014 0000 0712 1981 2874"),
                  kLongTitle, 120500, QDate(2026, 1, 15));
}

} // namespace

TEST(JournalExportLines, ElixirLines)
{
    struct Case
    {
        const char *what;
        TDziennikItem record;
        const char *line;
    };
    const Case cases[] = {
        {"Polish letters, grouped accounts, half a grosz rounded up", PolishRecord(),
         "110,20260302,123457,10201026,0,\"12102010260000000200001234\",\"32101013710055992221000000\","
         "\"Jan_Kowalski||ul._Dluga_5|00-950_Lodz\","
         "\"|Urzad_Skarbowy_Lodz-Baluty|ul._Wroblewskiego_1/9|93-578_Lodz\",0,10101371,"
         "\"PIT-4_za_pazdziernik|||\",\"\",\"\",\"51\""},
        {"long names and title in lines of 35, quotes removed, IBAN prefix", LongRecord(),
         "110,20260115,1205,10201026,0,\"12102010260000000200001234\",\"61109010140000071219812874\","
         "\"Przedsiebiorstwo_Zubr_Handlowo-Us|lugowe_Spolka_Jawna_Zbigniew_Zoltow|al._Jana_Pawla_II_120/45_lok._7,_kl|"
         "02-777_Warszawa-Srodmiescie_Polnocn\","
         "\"Anna_Nowak|Anna_Nowak_-_Biuro_Rachunkowe_Bila|Kwiatowa_1|31-000_Krakow\",0,10901014,"
         "\"Zaplata_za_fakture_VAT_nr_123/2026_|z_dnia_2_marca_2026_r._oraz_za_fakt|ure_korygujaca_nr_7/K/2026_-_pilne|"
         "_-_i_za_uslugi_transportowe_w_luty\",\"\",\"\",\"51\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString line = LiniaElixir(c.record);
        EXPECT_EQ(line.toStdString(), std::string(c.line));
        // Fifteen fields: every quote pair is closed, so splitting outside quotes gives 15.
        int fields = 1;
        bool quoted = false;
        for (QChar ch : line) {
            if (ch == QLatin1Char('"'))
                quoted = !quoted;
            else if (ch == QLatin1Char(',') && !quoted)
                ++fields;
        }
        EXPECT_FALSE(quoted);
        EXPECT_EQ(fields, 15);
    }
}

namespace {

// The fields of an Elixir-O line: comma-separated, a quoted field kept whole with its commas.
QStringList ElixirFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted) {
            fields << field;
            field.clear();
            continue;
        }
        field += c;
    }
    return fields << field;
}

TDziennikItem TaxRecord(int kind, const TDane &recipient, QChar idKind, const char *id, const char *period,
                        const char *symbol, const char *obligation)
{
    TDziennikItem r = Record(Party("Jan Kowalski", "", "ul. Długa 5", "00-950", "Gdańsk", "10101140-6666-222-3"),
                             recipient, "tytuł, który w pliku nie stoi", 123450000, QDate(2026, 12, 21));
    r.setRodzaj(kind);
    DanePodatkowe d;
    d.RodzajIdentyfikatora = idKind;
    d.Identyfikator = QString::fromUtf8(id);
    d.Okres = QString::fromUtf8(period);
    d.Symbol = QString::fromUtf8(symbol);
    d.Zobowiazanie = QString::fromUtf8(obligation);
    d.Konto = recipient.Konto;
    r.Blok225 = BlokPodatkowy(d);
    return r;
}

} // namespace

// A tax payment goes to the bank as one: its details in the banks' structure instead of the
// free title, and the classification of payments to a tax authority.
TEST(JournalExportLines, TaxPaymentsCarryTheStructuredDetailsOfTheirBlock)
{
    const TDane micro = Party("Urząd Skarbowy Gdańsk", "", "ul. Długa 1", "80-831", "Gdańsk",
                              "69 1010 0071 2222 5253 0006 6500");
    const TDane pesel = Party("Urząd Skarbowy Gdańsk", "", "ul. Długa 1", "80-831", "Gdańsk",
                              "27 1010 0071 2221 4405 1401 3590");
    const TDane office = Party("Urząd Skarbowy Gdańsk", "", "ul. Długa 1", "80-831", "Gdańsk",
                               "32 1010 1371 0055 9922 2100 0000");
    // The details fill the field's lines of 35 characters one after another, as every text
    // of the line does; the bank joins them again.
    const struct { const char *what; TDziennikItem record; const char *account, *details, *classification; } cases[] = {
        {"VAT to the micro-account", TaxRecord(40, micro, u'N', "5253000665", "26M11", "JPK_V7M", ""),
         "69101000712222525300066500", "/TI/N5253000665/OKR/26M11/SFP/JPK_V|7M/TXT/||", "71"},
        {"PIT of a PESEL payer, a symbol longer than six characters",
         TaxRecord(36, pesel, u'P', "44051401359", "25R", "PIT-36LS", "DEC 12/2026"),
         "27101000712221440514013590", "/TI/P44051401359/OKR/25R/SFP/PIT-36|LS/TXT/DEC_12/2026||", "71"},
        {"PCC-3 to the office, another document, no period, the obligation cut to 20",
         TaxRecord(37, office, u'3', "AKT12345", "0", "PCC-3", "W TYM ODS.1 234,56 zł"),
         "32101013710055992221000000", "/TI/3AKT12345/OKR/0/SFP/PCC-3/TXT/W|_TYM_ODS.1_234,56_z||", "71"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList f = ElixirFields(LiniaElixir(c.record));
        ASSERT_EQ(f.size(), 15);
        EXPECT_EQ(f[0], "110");
        EXPECT_EQ(f[1], "20261221");
        EXPECT_EQ(f[2], "1234500");
        EXPECT_EQ(f[6], QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.account)));
        EXPECT_EQ(f[11], QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.details)));
        EXPECT_EQ(f[14], QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.classification)));
    }
    // A record of a tax kind without a tax block (an older entry typed by hand) stays an
    // ordinary transfer with its title.
    TDziennikItem plain = TaxRecord(40, office, u'N', "", "", "", "");
    plain.Blok225 = QByteArray(TDziennikItem::kBlok225, '\0');
    const QStringList f = ElixirFields(LiniaElixir(plain));
    EXPECT_EQ(f[11], "\"tytul,_ktory_w_pliku_nie_stoi|||\"");
    EXPECT_EQ(f[14], "\"51\"");
}

TEST(JournalExportLines, ElixirKeepsThePartsOfAFieldInPlace)
{
    TDziennikItem r = PolishRecord();
    r.Wystawca.Nazwa = QStringLiteral("A|B");
    r.setTytul(QStringLiteral("faktura 1|2"));
    const QString line = LiniaElixir(r);
    EXPECT_TRUE(line.contains(QStringLiteral(",\"A_B||ul._Dluga_5|00-950_Lodz\","))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral(",\"faktura_1_2|||\","))) << line.toStdString();
}

TEST(JournalExportLines, ElixirNeedsBothAccounts)
{
    TDziennikItem r = PolishRecord();
    r.Wystawca.Konto = QStringLiteral("  ");
    try {
        LiniaElixir(r);
        FAIL();
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("Brak numeru rachunku zleceniodawcy!"));
    }
    r = PolishRecord();
    r.Odbiorca.Konto.clear();
    try {
        LiniaElixir(r);
        FAIL();
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("Brak numeru rachunku odbiorcy!"));
    }
}

TEST(JournalExportLines, VideoTelLines)
{
    const QString noBanks = QStringLiteral("\"» brak bazy banków\"");
    struct Case
    {
        const char *what;
        TDziennikItem record;
        const char *key;
        QString line;
    };
    TDziennikItem quoted = PolishRecord();
    quoted.setTytul(QStringLiteral("Faktura \"A\"\nwrzesień"));
    quoted.setKwota(Kwota::fromUnits(-5 * 10000 - 700));
    const QString longPayer = QString::fromUtf8(kLongPayer);
    const QString payer = QString(longPayer.left(34) + QLatin1Char(' ') + longPayer.mid(34, 34) + QLatin1Char(' ') + longPayer.mid(68))
                              .replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const Case cases[] = {
        {"12,05 zł and a key with other characters", LongRecord(), "ab12-3",
         noBanks + QStringLiteral(" \"Anna Nowak - Biuro Rachunkowe \"\"Bil ans\"\"\" \"PL61109010140000071219812874\" 123 12.05 ")
             + noBanks + QStringLiteral(" \"") + payer + QStringLiteral("\" \"12102010260000000200001234\" \"")
             + QString::fromUtf8(kLongTitle).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('"'), QStringLiteral("\"\""))
             + QStringLiteral("\" \"PLN\" \"")
             + Skroc(30, QStringLiteral("Anna Nowak - Biuro Rachunkowe \"Bilans\"")).replace(QLatin1Char('"'), QStringLiteral("\"\""))
             + QStringLiteral("\" \"Anna Nowak - Biuro Rachunkowe \"\"Bil ans\"\"\" \"N\" \"\"")},
        {"Polish letters kept, quotes doubled, a negative amount", quoted, "7",
         noBanks + QStringLiteral(" \"Urząd Skarbowy Łódź-Bałuty\" \"32101013710055992221000000\" 7 -5.07 ") + noBanks
             + QStringLiteral(" \"Jan Kowalski\" \"12102010260000000200001234\" \"Faktura \"\"A\"\" wrzesień\" \"PLN\" "
                              "\"Urząd Skarbowy Łódź-Bałuty\" \"Urząd Skarbowy Łódź-Bałuty\" \"N\" \"\"")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LiniaVideoTel(c.record, QString::fromUtf8(c.key)).toStdString(), c.line.toStdString());
    }
}

TEST(JournalExportAppend, AppendsOneLineAndKeepsEarlierLines)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/bank.xir");
    DopiszLinie(file, QStringLiteral("pierwsza"));
    DopiszLinie(file, QStringLiteral("druga Łódź"));
    EXPECT_EQ(ReadBytes(file), QByteArray("pierwsza\r\n") + cp1250::encode(QStringLiteral("druga Łódź")) + "\r\n");
}

TEST(JournalExportAppend, FailingAppendIsReportedAndLeavesNoFile)
{
    QTemporaryDir dir;
    // A folder that does not exist: nothing is created.
    const QString missing = dir.path() + QStringLiteral("/brak/bank.xir");
    EXPECT_THROW(DopiszLinie(missing, QStringLiteral("linia")), QorError);
    EXPECT_FALSE(QFile::exists(missing));
    // A full device: the write fails on the way to the disk.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        try {
            DopiszLinie(QStringLiteral("/dev/full"), QStringLiteral("linia"));
            FAIL();
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Nie udało się dopisać linii do pliku /dev/full.")));
        }
    }
    // A folder in place of the file: the folder is left alone.
    EXPECT_THROW(DopiszLinie(dir.path(), QStringLiteral("linia")), QorError);
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST_F(JournalTest, ExportAsksForTheFileAndAppends)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/bank.imp");
    profile.writeFile(QStringLiteral("x"), {}); // the profile exists
    QFile existing(file);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("earlier\r\n");
    existing.close();

    QStringList asked;
    UstawWyborPlikuEksportu([&](const QString &title, const QString &filter, const QString &initial) {
        asked << title << filter << initial;
        return file;
    });
    {
        ScriptedMessages script;
        script.expectInput(QStringLiteral("Podaj klucz (liczba całkowita)"), QStringLiteral("42"));
        EXPECT_TRUE(EksportujVideoTel(PolishRecord()));
    }
    EXPECT_EQ(asked.value(0), QStringLiteral("Plik VideoTel"));
    EXPECT_EQ(asked.value(1), QStringLiteral("Pliki Videotel|*.imp|Pliki tekstowe|*.txt"));
    EXPECT_TRUE(asked.value(2).endsWith(QStringLiteral(".imp")));
    const QByteArray bytes = ReadBytes(file);
    EXPECT_TRUE(bytes.startsWith("earlier\r\n"));
    EXPECT_EQ(bytes.mid(9), cp1250::encode(LiniaVideoTel(PolishRecord(), QStringLiteral("42"))) + "\r\n");

    // Cancelling the dialog.
    UstawWyborPlikuEksportu([](const QString &, const QString &, const QString &) { return QString(); });
    try {
        EksportujElixir(PolishRecord());
        FAIL();
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("Plik Elixir-O: Nie wybrano lokalizacji."));
    }
    // A record without an account fails before any dialog.
    bool dialog = false;
    UstawWyborPlikuEksportu([&](const QString &, const QString &, const QString &) { dialog = true; return file; });
    TDziennikItem noAccount = PolishRecord();
    noAccount.Odbiorca.Konto.clear();
    EXPECT_THROW(EksportujElixir(noAccount), QorError);
    EXPECT_FALSE(dialog);
    UstawWyborPlikuEksportu({});
}
