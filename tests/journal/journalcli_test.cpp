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

    // The golden record's accounts have wrong check digits: no line is made of it.
    for (const QStringList &format : {QStringList{QStringLiteral("--elixir"), QStringLiteral("1")},
                                      QStringList{QStringLiteral("--videotel"), QStringLiteral("1"),
                                                  QStringLiteral("--key"), QStringLiteral("k9")}}) {
        run = cli(QStringList{QStringLiteral("journal"), file} + format, profile.root());
        EXPECT_EQ(run.code, 1) << run.out.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8("Nie eksportuję: zapis nie przeszedł kontroli.\n"
                                                       "- rachunek zleceniodawcy: niepoprawny numer rachunku "
                                                       "(12 1020 1026 0000 0002 0000 1234)")))
            << run.err.toStdString();
    }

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
