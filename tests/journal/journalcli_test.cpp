// welorat-cli journal: the grid lines of a journal file and the bank export lines of a record.
#include "journal/journaltest.h"
#include "support/clirun.h"

namespace {
// Runs in `workDir`: a damaged file's copy is kept in the current folder.
CliResult cli(const QStringList &args, const QString &workDir)
{
    CliOptions options;
    options.workDir = workDir;
    return RunCli(args, options);
}
} // namespace

TEST_F(JournalTest, CliListsRecordsAndPrintsExportLines)
{
    const QString file = JournalFixture(QStringLiteral("journal_one.dat"));

    CliResult run = cli({QStringLiteral("journal"), file}, profile.root());
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("1\tpodatki\tUrząd Skarbowy Łódź-Bałuty\t\t30-10-2002\t1\u00a0234,56 zł\t"
                                      "Jan Kowalski\tPIT-4 za październik\n"));

    // A tax payment: the details of its tax block instead of the title, classification 71.
    run = cli({QStringLiteral("journal"), file, QStringLiteral("--elixir"), QStringLiteral("1")}, profile.root());
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("110,20021030,123456,10201026,0,\"12102010260000000200001234\","
                                      "\"32101013710055992221000000\",\"Jan_Kowalski||ul._Dluga_5|00-950_Lodz\","
                                      "\"|Urzad_Skarbowy_Lodz-Baluty|ul._Wroblewskiego_1/9|93-578_Lodz\",0,10101371,"
                                      "\"/TI/N1234563218/OKR/02M10/SFP/PIT4/|TXT/ZOB/2002/LODZ||\",\"\",\"\",\"71\"\n"));

    run = cli({QStringLiteral("journal"), file, QStringLiteral("--videotel"), QStringLiteral("1"), QStringLiteral("--key"),
               QStringLiteral("k9")}, profile.root());
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral(" 9 1234.56 "))) << run.out.toStdString();

    struct Bad
    {
        QStringList args;
        int code;
        const char *message;
    };
    // A journal file cut off inside its record.
    const QByteArray whole = ReadBytes(file);
    const QString damaged = profile.writeFile(QStringLiteral("uszkodzony.dat"), whole.left(whole.size() - 100));
    const Bad bad[] = {
        {{QStringLiteral("journal"), damaged}, 1, "Nie mogę odczytać pliku."},
        {{QStringLiteral("journal"), file, QStringLiteral("--elixir"), QStringLiteral("2")}, 1,
         "Nie ma wpisu numer 2 (liczba wpisów w dzienniku: 1)."},
        {{QStringLiteral("journal"), file, QStringLiteral("--videotel"), QStringLiteral("1")}, 2, "Użycie:"},
        {{QStringLiteral("journal"), profile.root() + QStringLiteral("brak.dat")}, 1, "plik nie istnieje"},
    };
    for (const Bad &b : bad) {
        run = cli(b.args, profile.root());
        EXPECT_EQ(run.code, b.code) << b.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(b.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
