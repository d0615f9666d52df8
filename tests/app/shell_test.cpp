#include "app/application.h"
#include "app/shellstartup.h"
#include "base/cp1250.h"
#include "base/inifile.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/startup.h"
#include "base/status.h"
#include "base/switches.h"
#include "platform/desktopentry.h"
#include "platform/singleinstance.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Log, LinesHaveTheTimeStampFormatAndAreAppended)
{
    TestProfile profile;
    EXPECT_EQ(FormatLogLine(QDateTime(QDate(2002, 10, 31), QTime(7, 5, 9)), "Zapisano bazę"),
              "31-10-2002 07:05:09 - Zapisano bazę");

    ClearInMemoryLog();
    AppendLog("Otwarto zestaw danych");
    AppendLog("Zapisano użytkowników");
    ASSERT_TRUE(AppendLogTo("exce.txt", "Plik zmniejszył się"));
    ASSERT_TRUE(AppendLogTo("exce.txt", "drugi wpis"));

    const QRegularExpression line(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d - "));
    const QByteArray log = TestProfile::readFile(ProgramLogPath());
    const QList<QByteArray> lines = log.split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines, each ended by CR LF
    EXPECT_TRUE(lines[0].endsWith(" - Otwarto zestaw danych\r"));
    EXPECT_TRUE(lines[1].endsWith(cp1250::encode(" - Zapisano użytkowników\r")));
    EXPECT_TRUE(line.match(QString::fromLatin1(lines[1])).hasMatch());
    EXPECT_TRUE(ProgramLogPath().startsWith(DefaultDataDir()));
    EXPECT_TRUE(ProgramLogPath().endsWith(".log"));

    EXPECT_EQ(InMemoryLog().size(), 2);
    EXPECT_TRUE(InMemoryLog().at(1).endsWith(" - Zapisano użytkowników"));
    EXPECT_EQ(TestProfile::readFile(LogFilePath("exce.txt")).count("\r\n"), 2);
}

TEST(Folders, DefaultDataDirectoryRule)
{
    struct Case { const char *program; const char *desktop; bool writable; const char *expected; };
    const Case cases[] = {
        {"/opt/welorat/", "/home/ala/Pulpit/", true, "/opt/welorat/"},
        {"/usr/bin", "/home/ala/Pulpit/", false, "/home/ala/Dokumenty/"},     // "CD-ROM"
        {"/home/ala/Pulpit", "/home/ala/Pulpit/", true, "/home/ala/Dokumenty/"}, // desktop
        {"/home/ala/Pulpit/welorat/", "/home/ala/Pulpit/", true, "/home/ala/Pulpit/welorat/"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DefaultDataDirFor(c.program, c.desktop, c.writable, "/home/ala/Dokumenty"), c.expected)
            << c.program;
}

TEST(Folders, ProfileRootHoldsConfigurationDataAndDesktopFolders)
{
    TestProfile profile;
    for (const QString &dir : {ConfigDir(), DefaultDataDir(), MyDocumentsDir(), DesktopDir(), StartMenuDir()}) {
        EXPECT_TRUE(dir.startsWith(profile.root())) << dir.toStdString();
        EXPECT_TRUE(dir.endsWith('/')) << dir.toStdString();
    }
    EXPECT_EQ(IniFilePath(), ConfigDir() + "qor.ini");
    EXPECT_TRUE(ProgramDir().endsWith('/'));
    EXPECT_EQ(NipExceptionsPath(), ConfigDir() + "wyjatki.nip");
    EXPECT_EQ(InterestRatesPath(), ConfigDir() + "odsetki.dat");
}

TEST(Folders, NamedFilesAreReadOnceAndTheHelpFileIsFoundOnlyInOwnFolders)
{
    TestProfile profile;
    IniWriteString(IniFilePath(), "Odsetki", "Plik", "/dane/moje odsetki.dat");
    EXPECT_EQ(InterestRatesPath(), "/dane/moje odsetki.dat");
    IniWriteString(IniFilePath(), "Odsetki", "Plik", "/inne.dat");
    EXPECT_EQ(InterestRatesPath(), "/dane/moje odsetki.dat"); // cached for the run

    EXPECT_EQ(HelpFilePath(), "");
    ResetPathCache();
    profile.writeFile("Dane/qor.hlp", "pomoc");
    EXPECT_EQ(HelpFilePath(), DefaultDataDir() + "qor.hlp");
    EXPECT_EQ(IniReadString(IniFilePath(), "Plik Pomocy", "Plik", ""), DefaultDataDir() + "qor.hlp");
}

TEST(Switches, FoundInArgumentsOnlyCaseInsensitivelyAsSubstrings)
{
    struct Case { QStringList args; OneShotAction action; bool first; bool colours; };
    const Case cases[] = {
        {{}, OneShotAction::None, false, false},
        {{"/USTAWIENIA"}, OneShotAction::Ustawienia, false, false},
        {{"x/ustawieniay"}, OneShotAction::Ustawienia, false, false},
        {{"/KopieZapasowe"}, OneShotAction::KopieZapasowe, false, false},
        {{"/usuwator", "/about"}, OneShotAction::About, false, false},   // table order decides
        {{"/instaluj /velmar"}, OneShotAction::Instaluj, false, false},
        {{"/velmar"}, OneShotAction::Velmar, false, false},
        {{"/pierwszyRaz", "/koloryStandardowe"}, OneShotAction::None, true, true},
        {{"ustawienia", "-about"}, OneShotAction::None, false, false},   // no slash, no switch
        {{"/home/ala/dane"}, OneShotAction::None, false, false},
    };
    for (const Case &c : cases) {
        const Switches s = ParseSwitches(c.args);
        EXPECT_EQ(s.oneShot, c.action) << c.args.join(' ').toStdString();
        EXPECT_EQ(s.pierwszyRaz, c.first) << c.args.join(' ').toStdString();
        EXPECT_EQ(s.koloryStandardowe, c.colours) << c.args.join(' ').toStdString();
    }
    // The program's own path is not an argument: a folder named "/usuwator" triggers nothing.
    EXPECT_FALSE(ParseSwitches(QStringList()).isOneShot());
}

TEST(SingleInstance, SecondCopyAsksAndNoLeavesTheFirstLockAlone)
{
    TestProfile profile;
    const QString program = "/opt/welorat/welorat";
    SingleInstanceGuard first(program);
    ASSERT_TRUE(CheckSingleInstance(first)); // no question for the first copy
    ASSERT_TRUE(first.holdsLock());

    {
        ScriptedMessages messages;
        messages.expect("KOLEJNĄ kopię tego samego programu", MessageResult::Cancel);
        SingleInstanceGuard second(program);
        EXPECT_FALSE(CheckSingleInstance(second));
        EXPECT_FALSE(second.holdsLock());
        EXPECT_TRUE(messages.shown().at(0).detail.endsWith(
            "Zignoruj to ostrzeżenie, jeśli poprzednia kopia programu niespodziewanie zakończyła pracę."));
    }
    EXPECT_TRUE(first.holdsLock());
    EXPECT_TRUE(QFile::exists(first.lockPath()));

    {
        ScriptedMessages messages;
        messages.expect("KOLEJNĄ", MessageResult::Ok);
        SingleInstanceGuard third(program);
        EXPECT_TRUE(CheckSingleInstance(third));
    }
    // Another program path is another instance key.
    SingleInstanceGuard other("/opt/inny/welorat");
    EXPECT_TRUE(other.tryAcquire());
    first.release();
    EXPECT_FALSE(QFile::exists(first.lockPath()));
}

TEST(StartupSequence, RunsByStageStopsOnQuitAndShutsDownInReverse)
{
    QStringList trace;
    StartupSequence seq;
    auto module = [&](StartupStage stage, const QString &name, bool quit = false) {
        seq.add({stage, name,
                 [&trace, name, quit](StartupContext &ctx) {
                     trace << "start " + name;
                     ctx.quit = quit;
                 },
                 [&trace, name] { trace << "stop " + name; }});
    };
    module(StartupStage::MainWindow, "main");
    module(StartupStage::WorkingDatabases, "users");
    module(StartupStage::ItemStorage, "classes");
    module(StartupStage::WorkingDatabases, "journal");
    module(StartupStage::ApplicationObject, "application");
    EXPECT_EQ(seq.order(), QStringList({"classes", "application", "users", "journal", "main"}));

    StartupContext ctx;
    seq.run(ctx);
    seq.shutdown();
    seq.shutdown(); // a second shutdown does nothing
    EXPECT_EQ(trace, QStringList({"start classes", "start application", "start users", "start journal",
                                  "start main", "stop main", "stop journal", "stop users",
                                  "stop application", "stop classes"}));

    trace.clear();
    StartupSequence early;
    early.add({StartupStage::ItemStorage, "a", [&](StartupContext &) { trace << "a"; }, [&] { trace << "~a"; }});
    early.add({StartupStage::ApplicationObject, "b", [&](StartupContext &c) { trace << "b"; c.quit = true; }, [&] { trace << "~b"; }});
    early.add({StartupStage::MainWindow, "c", [&](StartupContext &) { trace << "c"; }, {}});
    StartupContext ctx2;
    early.run(ctx2);
    early.shutdown();
    EXPECT_EQ(trace, QStringList({"a", "b", "~b", "~a"}));

    trace.clear();
    StartupSequence failing;
    failing.add({StartupStage::ItemStorage, "a", [&](StartupContext &) { trace << "a"; }, [&] { trace << "~a"; }});
    failing.add({StartupStage::Folders, "b", [](StartupContext &) { throw QorError("%brak folderu"); }, [&] { trace << "~b"; }});
    StartupContext ctx3;
    EXPECT_THROW(failing.run(ctx3), QorError);
    EXPECT_EQ(trace, QStringList({"a", "~a"}));
}

TEST(StatusWindow, EstimateOfTheRemainingTime)
{
    const QDateTime start(QDate(2026, 12, 12), QTime(10, 0, 0));
    const QDateTime later = start.addSecs(60);
    EXPECT_EQ(StatusEstimate(start, later, 25, 100), "jeszcze ok. 3 min. 0 sek.");
    EXPECT_EQ(StatusEstimate(start, later, 50, 100), "jeszcze ok. 1 min. 0 sek.");
    EXPECT_EQ(StatusEstimate(start, later, 3, 100), "");     // too early to tell
    EXPECT_EQ(StatusEstimate(start, later, 90, 100), "");    // nearly done
    EXPECT_EQ(StatusEstimate(start, later, 10, 0), "");
    EXPECT_EQ(StatusEstimate(start.addDays(-1), later, 50, 100), ""); // started yesterday
}

TEST(MakerPrograms, OtherProgramsOfTheSuiteAreNamedAndAsked)
{
    TestProfile profile;
    const QString own = ProgramFilePath();
    const QList<RunningProcess> processes = {
        {1, own},                                  // this program
        {2, "/usr/bin/bash"},
        {3, "/opt/welorat/welorat-cli"},
        {4, "/opt/welorat/welorat-menu"},          // the menu program does not count
        {5, "/opt/inne/Welorat-Kadry.exe"},
        {6, "/opt/welorat/welorat-cli"},
    };
    EXPECT_EQ(MakerProgramsAmong(processes, own), QStringList({"welorat-cli", "Welorat-Kadry"}));

    EXPECT_FALSE(OtherMakerProgramsRunning(true, {{1, own}, {2, "/usr/bin/bash"}}));
    {
        ScriptedMessages messages;
        messages.expect("Inny program Studio QOR", MessageResult::Ok);
        EXPECT_FALSE(OtherMakerProgramsRunning(true, processes));
        EXPECT_TRUE(messages.shown().at(0).detail.endsWith("Uruchomiony program:\nwelorat-cli\nWelorat-Kadry"));
    }
    {
        ScriptedMessages messages;
        messages.expect("Czy na pewno chcesz kontynuować?", MessageResult::Cancel);
        EXPECT_TRUE(OtherMakerProgramsRunning(true, processes));
    }
    EXPECT_TRUE(OtherMakerProgramsRunning(false, processes));
}

TEST(Shortcuts, CreatedOrFixedAfterAskingAndRemembered)
{
    TestProfile profile;
    const QString program = "/opt/welorat/welorat";
    {
        ScriptedMessages messages;
        messages.expect("Czy stworzyć automatycznie skrót do programu?\nlokalizacja: skrótu: " + DesktopDir(),
                        MessageResult::Ok);
        messages.expect("Czy stworzyć automatycznie skrót", MessageResult::Cancel); // start menu: no
        OfferShortcuts(program);
    }
    const QString desktop = DesktopDir() + "Welorat Plus.desktop";
    EXPECT_EQ(ReadShortcut(desktop).target, program);
    EXPECT_FALSE(QFile::exists(StartMenuDir() + "Welorat Plus.desktop"));
    EXPECT_EQ(RegReadString("Lnk", "Welorat Plus", ""), desktop);

    // A shortcut to another file is offered for correction; a right one asks nothing.
    ASSERT_TRUE(WriteShortcut(StartMenuDir() + "Welorat Plus.desktop", "/stary/welorat", "Welorat Plus"));
    {
        ScriptedMessages messages;
        messages.expect("wskazuje na inny plik, niż powinien. Poprawić?\nprogram: Welorat Plus\n"
                        "lokalizacja skrótu: " + StartMenuDir() + "\nplik: /stary/welorat",
                        MessageResult::Ok);
        OfferShortcuts(program);
    }
    EXPECT_EQ(ReadShortcut(StartMenuDir() + "Welorat Plus.desktop").target, program);

    // The uninstaller is offered no desktop shortcut, only the start menu's.
    QFile::remove(desktop);
    ScriptedMessages messages;
    messages.expect("lokalizacja skrótu: " + StartMenuDir(), MessageResult::Cancel);
    OfferShortcuts("/opt/welorat/usuwator");
    EXPECT_FALSE(QFile::exists(desktop));
}

TEST(OneShot, SwitchesWithoutTheirModuleSaySoAndRegisteredOnesRun)
{
    {
        ScriptedMessages messages;
        messages.expect("Instalacja i usuwanie programu nie należą do tego programu.");
        messages.expect("Instalacja i usuwanie programu nie należą do tego programu.");
        RunOneShot(OneShotAction::Instaluj);
        RunOneShot(OneShotAction::Usuwator);
    }
    int ran = 0;
    SetOneShotHandler(OneShotAction::Ustawienia, [&] { ++ran; });
    RunOneShot(OneShotAction::Ustawienia);
    EXPECT_EQ(ran, 1);
    SetOneShotHandler(OneShotAction::Ustawienia, {});
}

TEST(FirstRun, TheWizardRunsAfterTheWorkingDatabasesUntilItWasCompleted)
{
    TestProfile profile;
    ScriptedMessages messages; // no message in any case
    int ran = 0;
    const auto start = [&](OneShotAction mode) {
        StartupSequence seq;
        QStringList order;
        seq.add({StartupStage::WorkingDatabases, "databases", [&](StartupContext &) { order << "databases"; }, {}});
        RegisterFirstRunStartup(seq);
        seq.add({StartupStage::ModuleDatabases, "modules", [&](StartupContext &) { order << "modules"; }, {}});
        EXPECT_EQ(seq.order(), QStringList({"databases", "first-run wizard", "modules"}));
        StartupContext ctx;
        ctx.switches.oneShot = mode;
        seq.run(ctx);
        seq.shutdown();
    };
    // Until the wizard registers itself the program starts without it, without a word.
    start(OneShotAction::None);
    SetOneShotHandler(OneShotAction::Velmar, [&] { ++ran; });
    struct Case { bool completed; OneShotAction mode; int runs; };
    const Case cases[] = {
        {false, OneShotAction::None, 1},
        {false, OneShotAction::Ustawienia, 0}, // a one-shot mode does its own task only
        {true, OneShotAction::None, 0},
    };
    for (const Case &c : cases) {
        ran = 0;
        RegWriteBool(QStringLiteral("Systemowe"), QStringLiteral("Był Velmar"), c.completed);
        EXPECT_EQ(FirstRunDue(), !c.completed);
        start(c.mode);
        EXPECT_EQ(ran, c.runs) << c.completed << " " << int(c.mode);
    }
    SetOneShotHandler(OneShotAction::Velmar, {});
}
