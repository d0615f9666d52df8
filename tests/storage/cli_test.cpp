// welorat-cli dump and copy.
#include "storage/storagetest.h"
#include "support/clirun.h"

namespace {
// Runs the command-line tool with args in workDir; the damaged-file test passes a folder of its
// own so that it can check nothing is left there.
CliResult cli(const QStringList &args, const QString &workDir)
{
    CliOptions options;
    options.workDir = workDir;
    return RunCli(args, options);
}
} // namespace

TEST_F(StorageTest, CliDumpPrintsTheExportLines)
{
    // Each fixture dumped with no options must print exactly what loading it as a generic list and
    // exporting it with tab separators gives, every line ending in a newline, the last one
    // included.
    for (const char *name : {"party_written.dat", "text_30001.dat", "one_empty_generic.dat"}) {
        const QString file = FixturePath(QString::fromLatin1(name));
        const CliResult r = cli({QStringLiteral("dump"), file}, m_dir.path());
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        auto list = MakeList(ListKind::Generic);
        ASSERT_TRUE(list->LoadFromFile(file));
        EXPECT_EQ(r.out, list->ExportLines(QLatin1Char('\t')).join(QLatin1Char('\n')) + QLatin1Char('\n'))
            << name;
    }
    // The wide fixture is read only when the list kind tQorList and --szeroki are both given.
    const CliResult wide = cli({QStringLiteral("dump"), QStringLiteral("--lista"), QStringLiteral("tQorList"),
                          QStringLiteral("--szeroki"), FixturePath("wide_list.dat")},
                         m_dir.path());
    ASSERT_EQ(wide.code, 0) << wide.err.toStdString();
    EXPECT_TRUE(wide.out.contains(QStringLiteral("\nPozycja źdźbło\t")));
    EXPECT_EQ(wide.out.count('\n'), 3); // title, the item, the big item (no object: no line)
}

TEST_F(StorageTest, CliCopyWritesTheSameBytes)
{
    struct Case { const char *in; QStringList options; const char *expected; };
    const Case cases[] = {{"text_30001.dat", {}, "text_30001.dat"},
                          {"party_legacy_tax.dat", {}, "party_written.dat"},
                          {"wide_list.dat", {QStringLiteral("--lista"), QStringLiteral("tQorList"), QStringLiteral("--szeroki")}, "wide_list.dat"},
                          {"empty_list.dat", {QStringLiteral("--lista"), QStringLiteral("tQorList")}, "empty_list.dat"}};
    for (const Case &c : cases) {
        const QString out = path(QStringLiteral("kopia.dat"));
        // Removed before each case, so that a copy left by an earlier case cannot hide a failed
        // run.
        QFile::remove(out);
        const CliResult r = cli(QStringList{QStringLiteral("copy")} + c.options + QStringList{FixturePath(QString::fromLatin1(c.in)), out},
                          m_dir.path());
        ASSERT_EQ(r.code, 0) << c.in << r.err.toStdString();
        EXPECT_EQ(ReadAll(out), ReadAll(FixturePath(QString::fromLatin1(c.expected)))) << c.in;
    }
}

TEST_F(StorageTest, CliFailsOnFilesThatCannotBeRead)
{
    const QString out = path(QStringLiteral("kopia.dat"));
    // The damaged file lies in a folder of its own; the program runs elsewhere. Its copy goes
    // beside it, once however many runs meet it.
    QDir(m_dir.path()).mkpath(QStringLiteral("dane"));
    QDir(m_dir.path()).mkpath(QStringLiteral("praca"));
    const QString damaged = path(QStringLiteral("dane/damaged_long_text.dat"));
    QFile::copy(FixturePath("damaged_long_text.dat"), damaged);
    CliResult r;
    // Three runs fail the same way each time, yet the copy of the damaged file is made once, as
    // the count below checks.
    for (int run = 0; run < 3; ++run) {
        r = cli({QStringLiteral("copy"), damaged, out}, path(QStringLiteral("praca")));
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Plik istnieje, ale nie mogę go otworzyć!")));
        // The copy is named in the error and lies in the damaged file's own folder, with the
        // prefix _akz_.
        EXPECT_TRUE(r.err.contains(QStringLiteral("kopia uszkodzonego pliku: ") + path(QStringLiteral("dane/_akz_"))))
            << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // Exactly one copy, whatever the number of runs.
    EXPECT_EQ(QDir(path(QStringLiteral("dane"))).entryList({QStringLiteral("_akz_*damaged_long_text.dat.akz")}).size(), 1);
    // The working folder stays empty, so nothing is written where the program runs.
    EXPECT_TRUE(QDir(path(QStringLiteral("praca"))).isEmpty());

    // A file that does not exist gives code 1 and no output at all.
    r = cli({QStringLiteral("dump"), path(QStringLiteral("brak.dat"))}, m_dir.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("plik nie istnieje")));
    EXPECT_TRUE(r.out.isEmpty());

    // An unknown list kind is refused with code 1.
    r = cli({QStringLiteral("dump"), QStringLiteral("--lista"), QStringLiteral("inna"), FixturePath("empty_list.dat")},
            m_dir.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Nieznany rodzaj listy")));
}

TEST_F(StorageTest, CliAnswersQuestionsSafelyUnlessToldYes)
{
    // Nobody is there to answer: a question the save asks gets "no", and the file stays as it
    // was; --yes says "yes" to it.
    const QString big = FixturePath("text_30001.dat");
    const QString small = FixturePath("one_empty_generic.dat");
    struct Case { const char *what; QString source; bool readOnly; const char *question; };
    const Case cases[] = {
        {"a read-only file", big, true, "Atrybuty pliku uniemożliwiają zapis"},
        {"a large file replaced by a much smaller one", small, false, "zawiera dużo mniej danych"},
    };
    for (const Case &c : cases) {
        const QString out = path(QStringLiteral("cel.dat"));
        // Made writable first, so that a read-only target left by the earlier case can be removed.
        QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(out);
        ASSERT_TRUE(QFile::copy(big, out));
        if (c.readOnly)
            QFile::setPermissions(out, QFile::ReadOwner);
        else
            QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = ReadAll(out);
        const QStringList args = {QStringLiteral("copy"), c.source, out};

        CliResult r = cli(args, m_dir.path());
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.question))) << c.what << r.err.toStdString();
        // Each refusal names the question and says it was answered no, pointing to --yes.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8("(odpowiedź: nie; --yes odpowiada „tak”)"))) << r.err.toStdString();
        EXPECT_EQ(ReadAll(out), before) << c.what;

        r = cli(QStringList{QStringLiteral("--yes")} + args, m_dir.path());
        EXPECT_EQ(r.code, 0) << c.what << r.err.toStdString();
        // With --yes even the read-only target is overwritten, and in both cases it then holds the
        // source's bytes.
        EXPECT_EQ(ReadAll(out), ReadAll(c.readOnly ? big : small)) << c.what;
    }
}
