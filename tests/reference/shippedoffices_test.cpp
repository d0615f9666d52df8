// The shipped tax office list and town directory, as the build writes them from data/ and a
// new data folder receives them: they answer real questions.
#include "base/paths.h"
#include "reference/banks.h"
#include "reference/postalcodes.h"
#include "reference/shippeddata.h"
#include "reference/taxoffices.h"
#include "storage/databases.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "support/clirun.h"
#include "support/testprofile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kShipped = QStringLiteral(WELORAT_BINARY_DIR "/programs/");

class ShippedOfficesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterStorageTypes();
        RegisterTaxOfficeTypes();
        RegisterPostalCodeTypes();
        SetShippedReferenceDataDir(kShipped);
        SetDatabasePathResolver([](int id, const QString &s) { return ResolveDatabasePath(id, s, false); });
    }
    void TearDown() override
    {
        CloseDatabases();
        SetDatabasePathResolver({});
        SetShippedReferenceDataDir(QString());
    }
};

} // namespace

TEST_F(ShippedOfficesTest, ANewDataFolderAnswersWithTheShippedLists)
{
    ASSERT_FALSE(QFile::exists(RememberedDatabasePath(db::UrzedySkarbowe)));
    OtworzBazeUrzedow();
    OtworzBazyKodow();
    EXPECT_TRUE(QFile::exists(RememberedDatabasePath(db::UrzedySkarbowe)));
    EXPECT_TRUE(QFile::exists(RememberedDatabasePath(db::Miasta)));
    ASSERT_EQ(ListaUrzedow()->Count(), 400);

    // NIPs of real Warsaw companies (PKO Bank Polski, Orange Polska).
    for (const char *nip : {"5250007738", "526-025-09-95"}) {
        const TUrzadSkarbowy *u = UrzadDlaNipu(QString::fromUtf8(nip));
        ASSERT_NE(u, nullptr) << nip;
        EXPECT_EQ(u->Miasto, QStringLiteral("Warszawa")) << nip;
        EXPECT_TRUE(u->Nazwa.contains(QStringLiteral("WARSZAWA-ŚRÓDMIEŚCIE"))) << u->Nazwa.toStdString();
        EXPECT_EQ(u->Wojewodztwo, QStringLiteral("mazowieckie"));
        EXPECT_TRUE(u->Konto.isEmpty()); // the public data has no accounts
    }
    EXPECT_EQ(UrzadDlaNipu(QStringLiteral("7740001454"))->Miasto, QStringLiteral("Płock")); // PKN Orlen
    EXPECT_EQ(ZnajdzUrzad(QStringLiteral("1435"))->Nazwa, QStringLiteral("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE"));

    struct Case { const char *code; const char *town; };
    for (const Case &c : {Case{"00-950", "Warszawa"}, Case{"31-002", "Kraków"}, Case{"80-001", "Gdańsk"},
                          Case{"05-500", "Piaseczno"}})
        EXPECT_EQ(MiastoDlaKodu(QString::fromUtf8(c.code)), QString::fromUtf8(c.town)) << c.code;
}

TEST_F(ShippedOfficesTest, AUsersOwnOfficeListIsNeverReplaced)
{
    tQorGenericLIst own;
    auto u = std::make_unique<TUrzadSkarbowy>();
    u->Nazwa = QStringLiteral("MÓJ URZĄD");
    u->PrefiksNip1 = QStringLiteral("525");
    own.Add(std::move(u));
    const QString path = RememberedDatabasePath(db::UrzedySkarbowe);
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteFileAtomically(path, own.ToBytes());
    OtworzBazeUrzedow();
    ASSERT_EQ(ListaUrzedow()->Count(), 1);
    EXPECT_EQ(UrzadDlaNipu(QStringLiteral("5250007738"))->Nazwa, QStringLiteral("MÓJ URZĄD"));
}

TEST(CliOffices, AnswersFromTheShippedListsInANewProfile)
{
    struct Case { QStringList args; int code; const char *out; const char *err; };
    const Case cases[] = {
        {{"office", "5250007738"}, 0, "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE Warszawa\n", ""},
        {{"office", "1234567890"}, 1, "", "Błędny NIP"},
        {{"office", "0010000007"}, 1, "", "Nie znalazłem urzędu skarbowego dla NIP 0010000007"},
        {{"city", "00-950"}, 0, "Warszawa\n", ""},
        {{"city", "00950"}, 1, "", "NN-NNN"},
        {{"tax-account", "1435", "222-3"}, 1, "", "Brak konta urzędu skarbowego!"},
        {{"tax-account", "URZĄD SKARBOWY", "222-3"}, 1, "", "kilka urzędów"},
        {{"tax-account", "nie ma takiego", "222-3"}, 1, "", "Nie znalazłem urzędu skarbowego!"},
        {{"office"}, 2, "", "Użycie"},
    };
    for (const Case &c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << r.err.toStdString();
        if (c.code == 0) {
            EXPECT_TRUE(r.out.startsWith(QString::fromUtf8(c.out))) << r.out.toStdString();
        }
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
    }
    EXPECT_TRUE(QFile::exists(DefaultDataDir() + QStringLiteral("skarbowe.dat")));
    EXPECT_TRUE(QFile::exists(DefaultDataDir() + QStringLiteral("Miasta.dat")));
}

TEST(CliOffices, ADamagedListIsNeverUsedHalfRead)
{
    const QByteArray shipped = TestProfile::readFile(kShipped + QStringLiteral("skarbowe.dat"));
    ASSERT_GT(shipped.size(), 1000);
    const QString list = DefaultDataDir() + QStringLiteral("skarbowe.dat");
    QDir().mkpath(DefaultDataDir());
    // A long cut leaves many offices readable, a short one none: the answer is the same.
    for (const qsizetype keep : {shipped.size() * 3 / 5, qsizetype(5)}) {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(shipped.left(keep));
        f.close();
        for (int run = 0; run < 2; ++run) {
            const CliResult r = RunCli({"office", "5250007738"});
            EXPECT_EQ(r.code, 1) << keep << r.out.toStdString();
            EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
            EXPECT_TRUE(r.err.contains(QString::fromUtf8("Plik listy urzędów skarbowych jest uszkodzony i nie został "
                                                         "użyty.\n")
                                       + QFileInfo(list).absoluteFilePath()))
                << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("Kopia uszkodzonego pliku: ") + QFileInfo(list).absolutePath()
                                       + QStringLiteral("/_akz_")))
                << r.err.toStdString();
            EXPECT_FALSE(r.err.contains(QString::fromUtf8("żaden urząd nie ma takiego prefiksu")));
        }
    }
    // One copy per distinct damaged content, beside the file.
    EXPECT_EQ(QDir(DefaultDataDir()).entryList({QStringLiteral("_akz_*skarbowe.dat.akz")}).size(), 2);
}

TEST(CliOffices, AShippedListThatCannotBeCopiedIsReportedOnceWithTheReason)
{
    // A folder stands where the list belongs.
    ASSERT_TRUE(QDir().mkpath(DefaultDataDir() + QStringLiteral("skarbowe.dat")));
    const CliResult r = RunCli({"office", "5250007738"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.count(QString::fromUtf8("Nie udało się skopiować listy „skarbowe.dat”")), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("w miejscu pliku jest folder"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Brak pliku listy urzędów skarbowych."))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QString::fromUtf8("Nie znalazłem urzędu")));
}
