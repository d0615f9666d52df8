// Kills during backups and restores: a child process saves with a data set active and makes
// full backups, or switches between two data sets and restores single files, in a loop, and
// is killed at random moments. After every kill each data file is whole and one of its
// versions, and every archive the program would offer reads back whole with such versions.
#include "storage/backuptest.h"
#include "storage/datafile.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <set>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 110;
constexpr int kVersions = 3;

// Answers every question with yes and shows nothing: the child must run on unattended.
class QuietYes : public MessageSink
{
public:
    MessageResult show(const MessageRequest &) override { return MessageResult::Ok; }
    int pick(const PickRequest &) override { return 0; }
    QString input(const InputRequest &r) override { return r.defaultText; }
};

void fillVersion(tQorList *list, int version)
{
    list->FreeAll();
    for (int i = 0; i < 40 + version; ++i) {
        auto item = std::make_unique<tQorItem>();
        item->Texts[0] = QStringLiteral("%1 wersja %2 pozycja %3 ").arg(list->DatabaseId).arg(version).arg(i)
                         + QString(30 * (version + 1), QChar(0x17c));
        list->Add(std::move(item));
    }
}

// Forks a child that runs `work` for ever and kills it after a random pause below `window`
// microseconds; returns after the child is gone.
void runAndKill(const std::function<void()> &work, QRandomGenerator &random, qint64 window)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        static QuietYes quiet;
        SetMessageSink(&quiet);
        ::close(ready[0]);
        const char c = 1;
        (void)!::write(ready[1], &c, 1);
        ::close(ready[1]);
        for (;;)
            work();
    }
    ::close(ready[1]);
    char c;
    (void)!::read(ready[0], &c, 1);
    ::close(ready[0]);
    ::usleep(useconds_t(random.bounded(quint64(window))));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
}

} // namespace

class BackupCrashTest : public BackupTest
{
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // Three databases keep a round short, so that the kills of the test fit its time;
        // the small copies beside the files are not what these tests are about.
        CurrentBackupOptions().smallBackups = false;
        for (int id : {db::Uzytkownicy, db::Kontrahenci, db::DziennikZetorka})
            lists << open(id, QStringLiteral("start"), 1);
        for (tQorList *list : lists) {
            QList<QByteArray> images;
            for (int v = 0; v < kVersions; ++v) {
                fillVersion(list, v);
                images << list->ToBytes();
            }
            versions.insert(QFileInfo(list->FileName).fileName(), images);
            fillVersion(list, 0);
            list->FileDate = QorDateTime(); // the start lists are replaced: no baseline to keep
            list->FileSize = 0;
            ASSERT_TRUE(list->Save());
        }
    }

    // Every data file is one of its versions; returns the version numbers seen.
    void expectDataFilesWhole(std::set<int> &seen, int kill)
    {
        for (tQorList *list : lists) {
            const QString name = QFileInfo(list->FileName).fileName();
            const qsizetype v = versions.value(name).indexOf(ReadFile(list->FileName));
            ASSERT_GE(v, 0) << "after kill " << kill << " " << name.toStdString() << " is none of its versions";
            seen.insert(int(v));
        }
    }
    // The archive reads back whole and each data file in it is one of its versions.
    void expectArchiveWhole(const QString &archive, int kill)
    {
        const CabinetReader reader(archive);
        QList<int> all;
        for (int i = 0; i < reader.entries().size(); ++i)
            all << i;
        const QList<QByteArray> bytes = reader.extract(all);
        for (int i = 0; i < all.size(); ++i) {
            const QString name = reader.entries().at(i).name;
            if (versions.contains(name)) {
                EXPECT_GE(versions.value(name).indexOf(bytes.at(i)), 0)
                    << "after kill " << kill << " " << name.toStdString() << " in " << archive.toStdString();
            }
        }
    }

    QList<tQorList *> lists;
    QMap<QString, QList<QByteArray>> versions;
};

TEST_F(BackupCrashTest, KillDuringSavesIntoADataSetAndFullBackups)
{
    const QString dataSet = data + QStringLiteral("Zestaw.qor");
    SetActiveDataSet(dataSet);
    ASSERT_TRUE(SaveAll());
    FullBackupRequest backup;
    int round = 0;
    const auto work = [&] {
        ++round;
        for (tQorList *list : lists)
            fillVersion(list, round % kVersions);
        SaveAll();
        MakeFullBackup(backup);
    };
    // Kills land anywhere within the first three rounds of each child, however fast or slow
    // the machine is (a child's first round may cost more than the timed one): the window is
    // three rounds, timed after a first one.
    work();
    QElapsedTimer timer;
    timer.start();
    work();
    const qint64 window = std::max<qint64>(2000, 3 * timer.nsecsElapsed() / 1000); // µs

    std::set<int> seen;
    QRandomGenerator random(20261212);
    for (int kill = 0; kill < kKills; ++kill) {
        round = kill; // each child starts at another version, so a slow first round still varies them
        runAndKill(work, random, window);
        expectDataFilesWhole(seen, kill);
        expectArchiveWhole(dataSet, kill);
        for (const FullBackupListing &b : ListFullBackups(backups)) {
            expectArchiveWhole(b.path, kill);
            QFile::remove(b.path);
        }
        if (HasFailure())
            return;
    }
    EXPECT_GE(seen.size(), 2u) << "the kills did not land between different saves";
}

TEST_F(BackupCrashTest, KillDuringDataSetSwitchesAndRestores)
{
    // Two data sets, of versions 1 and 2 of every file.
    QStringList archives;
    for (int v = 1; v <= 2; ++v) {
        QList<CabinetInput> inputs;
        for (tQorList *list : lists) {
            const QString name = QFileInfo(list->FileName).fileName();
            inputs << CabinetInput{name, versions.value(name).at(v), {}};
        }
        // A data set of fewer than six files is refused; the other three stay empty.
        for (int id : {db::PlanZetorka, db::RaportKasowy, db::Zbiorowka})
            inputs << CabinetInput{DatabaseTable(id).defaultFileName, tQorGenericLIst().ToBytes(), {}};
        archives << data + QStringLiteral("Wersja %1.qor").arg(v);
        WriteFile(archives.back(), BuildCabinet(inputs));
    }
    int round = 0;
    const auto work = [&] {
        ++round;
        OpenDataSet(archives.at(round % 2));
        const CabinetReader reader(archives.at((round + 1) % 2));
        QList<RestoreItem> items = RestoreItemsOf(reader);
        RestoreArchiveItems(reader, items.mid(round % 3, 2));
    };
    QElapsedTimer timer;
    {
        QuietYes quiet;
        SetMessageSink(&quiet);
        work();
        timer.start();
        work();
        SetMessageSink(nullptr);
    }
    // Three rounds, so that kills land in the later rounds too whatever the first one costs.
    const qint64 window = std::max<qint64>(2000, 3 * timer.nsecsElapsed() / 1000);

    std::set<int> seen;
    QRandomGenerator random(20261213);
    for (int kill = 0; kill < kKills; ++kill) {
        round = kill; // each child starts at another version, so a slow first round still varies them
        runAndKill(work, random, window);
        expectDataFilesWhole(seen, kill);
        if (HasFailure())
            return;
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2})) << "the kills did not land between different restores";
}
#endif
