// The bank directory: splitting and formatting account numbers, bank names from the shipped
// lists, the central banks table, and the item bytes of the short list.
#include "base/paths.h"
#include "base/qorerror.h"
#include "reference/banks.h"
#include "reference/shippeddata.h"
#include "rules/identifiers.h"
#include "storage/databases.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "support/scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kShipped = QStringLiteral(WELORAT_BINARY_DIR "/programs/");

class BanksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterStorageTypes();
        RegisterBankTypes();
        SetShippedReferenceDataDir(kShipped);
        SetDatabasePathResolver([](int id, const QString &s) { return ResolveDatabasePath(id, s, false); });
        UstawNumeryKont({});
        UstawDrukowanieKont(false);
    }
    void TearDown() override
    {
        CloseDatabases();
        SetDatabasePathResolver({});
        SetShippedReferenceDataDir(QString());
        UstawNumeryKont({});
        UstawDrukowanieKont(false);
    }
};

struct Split
{
    const char *account;
    const char *check, *sort, *rest;
};

void expectSplits(std::initializer_list<Split> cases)
{
    for (const Split &c : cases) {
        const TBankSkladnikiNumeruKonta p = RozbierzKonto(QString::fromUtf8(c.account));
        EXPECT_EQ(p.KontrolneCyfry, QString::fromUtf8(c.check)) << c.account;
        EXPECT_EQ(p.NumerBanku, QString::fromUtf8(c.sort)) << c.account;
        EXPECT_EQ(p.NumerKonta, QString::fromUtf8(c.rest)) << c.account;
    }
}

} // namespace

TEST_F(BanksTest, SplitsAccountsInEveryForm)
{
    expectSplits({
        // A 26-digit NRB, however it is typed, becomes check digits, sort code and four groups.
        {"80101011400066662223000000", "80", "10101140", "0066 6622 2300 0000"},
        {"80 1010 1140 0066 6622 2300 0000", "80", "10101140", "0066 6622 2300 0000"},
        {"PL80101011400066662223000000", "80", "10101140", "0066 6622 2300 0000"},
        // An older number: sort code, dash, the rest with its own dashes.
        {"10101140-6666-222-3", "", "10101140", "6666-222-3"},
        {"10101140-66662223", "", "10101140", "66662223"},
        // A valid sort code in the NRB place but a failed check: nothing usable.
        {"81101011400066662223000000", "?", "", ""},
        // No sort code anywhere.
        {"12345", "", "", ""},
        {"", "", "", ""},
    });
    UstawNumeryKont({.IBANciurkiem = true, .IBANdzielonyCo4 = true});
    expectSplits({{"80 1010 1140 0066 6622 2300 0000", "80", "10101140", "0066662223000000"}});
}

TEST_F(BanksTest, FormatsAccountsForTheSlip)
{
    const TBankSkladnikiNumeruKonta p = RozbierzKonto(QStringLiteral("80101011400066662223000000"));
    EXPECT_EQ(FormatujKonto(p.KontrolneCyfry, p.NumerBanku, p.NumerKonta),
              QStringLiteral("80 1010 1140 0066 6622 2300 0000"));
    // An older number has no check digits: no space stands in their place.
    EXPECT_EQ(FormatujKonto(QString(), QStringLiteral("10101140"), QStringLiteral("6666-222-3")),
              QStringLiteral("1010 1140 6666 2223"));
    UstawNumeryKont({.IBANciurkiem = true, .IBANdzielonyCo4 = false});
    const TBankSkladnikiNumeruKonta q = RozbierzKonto(QStringLiteral("80 1010 1140 0066 6622 2300 0000"));
    EXPECT_EQ(FormatujKonto(q.KontrolneCyfry, q.NumerBanku, q.NumerKonta),
              QStringLiteral("80101011400066662223000000"));
}

TEST_F(BanksTest, AnAccountThatDoesNotSplitAsksWhilePrinting)
{
    UstawDrukowanieKont(true);
    {
        ScriptedMessages script;
        script.expect("nie jest prawidłowy", MessageResult::Cancel);
        const TBankSkladnikiNumeruKonta p = RozbierzKonto(QStringLiteral("12345-678-9"));
        EXPECT_EQ(p.NumerBanku, QStringLiteral("12345"));
        EXPECT_EQ(p.NumerKonta, QStringLiteral("678-9"));
        EXPECT_TRUE(script.shown().first().detail.contains("12345-678-9"));
    }
    {
        ScriptedMessages script;
        script.expect("nie jest prawidłowy", MessageResult::Ok);
        try {
            RozbierzKonto(QStringLiteral("81101011400066662223000000"));
            ADD_FAILURE() << "the print was not stopped";
        } catch (const QorError &e) {
            EXPECT_EQ(e.text(), QStringLiteral("%Przerwano."));
        }
    }
    // A valid number never asks.
    EXPECT_EQ(RozbierzKonto(QStringLiteral("80101011400066662223000000")).KontrolneCyfry, QStringLiteral("80"));
}

TEST_F(BanksTest, NamesTheBanksOfRealAccountsFromTheShippedList)
{
    OtworzBazyBankow();
    // The shipped lists were copied into the new data folder.
    EXPECT_TRUE(QFile::exists(DefaultDataDir() + QStringLiteral("banki.dat")));
    EXPECT_TRUE(QFile::exists(DefaultDataDir() + QStringLiteral("Oddzialy.dat")));

    struct Case { QString account; const char *name; };
    const Case cases[] = {
        // ZUS's pooled contribution account until 2017 and a tax micro-account (both at NBP).
        {QStringLiteral("83 1010 1023 0000 2613 9510 0000"), "NBP O. Okręgowy w Warszawie"},
        {QStringLiteral("69 1010 0071 2222 5253 0006 6500"), "NBP Centrala - B2B-2"},
        {QStringLiteral("10101140-6666-222-3"), "NBP O. Okręgowy w Gdańsku"},
        // Accounts at head offices of several banks, built from their sort codes.
        {ZbudujNrb(QStringLiteral("11400000-1234567890"), true), "MBANK Centrala"},
        {ZbudujNrb(QStringLiteral("12400001-42"), false), "PEKAO Centrala"},
        {ZbudujNrb(QStringLiteral("10500002-7"), false), "ING Centrala - Centrum Płatności i Obsługi Klientów"},
        {ZbudujNrb(QStringLiteral("96810002-100"), false), "Powiatowy BS we Wrześni Centrala"},
        {ZbudujNrb(QStringLiteral("60000002-0261234567890"), false), "Zakład Ubezpieczeń Społecznych ZUS SKŁADKI"},
        // Unknown sort code, empty account.
        {QStringLiteral("10101127-1234"), "» nie rozpoznany bank"},
        {QString(), "-"},
        {QStringLiteral("   "), "-"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NazwaBanku(c.account), QString::fromUtf8(c.name)) << c.account.toStdString();

    EXPECT_EQ(BankCentralny(QStringLiteral("83 1010 1023 0000 2613 9510 0000")), QStringLiteral("Narodowy Bank Polski"));
    EXPECT_EQ(BankCentralny(ZbudujNrb(QStringLiteral("12400001-42"), false)), QStringLiteral("Bank Polska Kasa Opieki SA"));
    EXPECT_EQ(BankCentralny(QStringLiteral("12345")), QString());
}

TEST_F(BanksTest, WithoutBankListEveryAccountSaysSo)
{
    SetShippedReferenceDataDir(QDir::tempPath() + QStringLiteral("/no-such-folder"));
    QFile::remove(DefaultDataDir() + QStringLiteral("banki.dat"));
    QFile::remove(DefaultDataDir() + QStringLiteral("Oddzialy.dat"));
    OtworzBazyBankow();
    EXPECT_EQ(NazwaBanku(QStringLiteral("80 1010 1140 0066 6622 2300 0000")), QStringLiteral("» brak bazy banków"));
    EXPECT_EQ(NazwaBanku(QStringLiteral("12345")), QStringLiteral("» brak bazy banków"));
    EXPECT_EQ(NazwaBanku(QString()), QStringLiteral("-"));
}

TEST_F(BanksTest, AUsersOwnListIsNeverReplacedByTheShippedOne)
{
    QDir().mkpath(DefaultDataDir());
    tQorGenericLIst own;
    auto entry = std::make_unique<TMalyBAnk>();
    entry->Numer = QStringLiteral("10101140");
    entry->Nazwa = QStringLiteral("Mój oddział");
    own.Add(std::move(entry));
    QFile f(DefaultDataDir() + QStringLiteral("Oddzialy.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(own.ToBytes());
    f.close();
    OtworzBazyBankow();
    EXPECT_EQ(NazwaBanku(QStringLiteral("10101140-6666-222-3")), QStringLiteral("Mój oddział"));
}

TEST(BankItems, ShortEntryIsTwoTextsAndTheCentralTableHasItsRows)
{
    RegisterStorageTypes();
    RegisterBankTypes();
    TMalyBAnk m;
    m.Numer = QStringLiteral("10101140");
    m.Nazwa = QStringLiteral("NBP Ł");
    tQorStream s;
    m.Store(s);
    EXPECT_EQ(s.data(), QByteArray("\x08\x00" "10101140" "\x05\x00" "NBP \xA3", 17));
    tQorStream back(s.data());
    TMalyBAnk r;
    r.Load(back);
    EXPECT_EQ(r.Numer, m.Numer);
    EXPECT_EQ(r.Nazwa, m.Nazwa);

    EXPECT_EQ(RegisteredTypeId(QStringLiteral("TBAnk")), 32071);
    EXPECT_EQ(RegisteredTypeId(QStringLiteral("TMalyBAnk")), 32095);

    const auto &rows = CentraleBankow();
    ASSERT_EQ(rows.size(), 68u);
    EXPECT_STREQ(rows.front().Kod, "101");
    EXPECT_STREQ(rows[3].Kod, "182");
    EXPECT_STREQ(rows.back().Kod, "800");
    EXPECT_EQ(QString::fromUtf8(rows.back().Nazwa), QStringLiteral("Spółdzielczy Bank Rozwoju SAMOPOMOC CHŁOPSKA"));
    // Codes that one bank took over give the same name.
    EXPECT_EQ(BankCentralnyDlaNumeru(QStringLiteral("115")), BankCentralnyDlaNumeru(QStringLiteral("116")));
}
