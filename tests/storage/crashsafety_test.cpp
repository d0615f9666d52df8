// Crash safety of the save procedure: a child process saves versions of a list in a loop and
// is killed at random moments; after every kill the data file must read back whole and be
// byte for byte one of the versions written.
#include "storage/backup.h"
#include "storage/storagetest.h"
#include "support/scriptedmessages.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <set>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int kVersions = 6;
constexpr int kKills = 220;

std::unique_ptr<tQorList> version(int v)
{
    auto list = MakeList(ListKind::Generic);
    for (int i = 0; i < 150; ++i) {
        auto item = std::make_unique<TqorGenericItem>();
        item->Texts[0] = QStringLiteral("wersja %1, pozycja %2 ").arg(v).arg(i) + QString(40 * v, QChar(0x17c)); // ż
        item->Ints[0] = v;
        item->Amounts[1] = Kwota::fromGrosze(i * 100 + v);
        list->Add(std::move(item));
    }
    return list;
}

[[noreturn]] void saveForever(std::vector<std::unique_ptr<tQorList>> &versions, const QString &file, int start)
{
    for (int k = start;; ++k) {
        tQorList &list = *versions[size_t(k % kVersions)];
        list.FileDate = QorDateTime(); // each version is a list of its own; no baseline
        list.FileSize = 0;
        list.SaveToFile(file, true);
    }
}
} // namespace

TEST_F(StorageTest, SaveSurvivesKillAtRandomMoments)
{
    std::vector<std::unique_ptr<tQorList>> versions;
    std::vector<QByteArray> images;
    for (int v = 0; v < kVersions; ++v) {
        versions.push_back(version(v));
        images.push_back(versions.back()->ToBytes());
    }
    const QString file = path(QStringLiteral("Dziennik Zetorka.dat"));
    ASSERT_TRUE(versions[0]->SaveToFile(file, false));

    // Kills land anywhere within the first three saves of each child, however fast or slow
    // the machine (sanitizers, parallel tests) is.
    QElapsedTimer timer;
    timer.start();
    for (int v = 1; v <= 3; ++v)
        ASSERT_TRUE(versions[size_t(v)]->SaveToFile(file, true));
    const qint64 window = std::max<qint64>(2000, timer.nsecsElapsed() / 1000); // µs, three saves

    std::set<int> seen;
    QRandomGenerator random(20261212);
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SetMessageSink(nullptr); // a child that would ask anything writes it to stderr
            ::close(ready[0]);
            const char c = 1;
            (void)!::write(ready[1], &c, 1);
            ::close(ready[1]);
            saveForever(versions, file, int(random.bounded(kVersions)));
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

        const QByteArray bytes = ReadAll(file);
        const auto match = std::find(images.begin(), images.end(), bytes);
        ASSERT_NE(match, images.end()) << "after kill " << kill << " the file is none of the versions (" << bytes.size()
                                       << " bytes)";
        seen.insert(int(match - images.begin()));
        auto back = MakeList(ListKind::Generic);
        ASSERT_TRUE(back->LoadFromFile(file)) << LastStorageError().toStdString();
        ASSERT_EQ(back->ToBytes(), bytes);
    }
    EXPECT_GE(seen.size(), 3u) << "the kills did not land between different saves";
}

TEST_F(StorageTest, SmallBackupSurvivesKillAtRandomMoments)
{
    // Kills land while a child saves with its small backup: once a "Kopia" exists, one always
    // does afterwards, whole and one of the versions written; a temporary copy the kill left
    // is gone after the next save.
    std::vector<std::unique_ptr<tQorList>> versions;
    std::vector<QByteArray> images;
    for (int v = 0; v < kVersions; ++v) {
        versions.push_back(version(v));
        images.push_back(versions.back()->ToBytes());
    }
    CurrentBackupOptions().smallBackups = true;
    const QString file = path(QStringLiteral("Kontrahenci.dat"));
    const QString copy = SmallBackupName(file, QDate::currentDate());
    ASSERT_TRUE(versions[0]->SaveToFile(file, false));
    QElapsedTimer timer;
    timer.start();
    for (int v = 1; v <= 3; ++v)
        ASSERT_TRUE(versions[size_t(v)]->SaveToFile(file, true));
    const qint64 window = std::max<qint64>(2000, timer.nsecsElapsed() / 1000);
    ASSERT_TRUE(QFileInfo::exists(copy));

    QRandomGenerator random(20260323);
    int strays = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SetMessageSink(nullptr);
            ::close(ready[0]);
            const char c = 1;
            (void)!::write(ready[1], &c, 1);
            ::close(ready[1]);
            saveForever(versions, file, int(random.bounded(kVersions)));
        }
        ::close(ready[1]);
        char c;
        (void)!::read(ready[0], &c, 1);
        ::close(ready[0]);
        ::usleep(useconds_t(random.bounded(quint64(window))));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);

        const QByteArray backup = ReadAll(copy);
        ASSERT_NE(std::find(images.begin(), images.end(), backup), images.end())
            << "after kill " << kill << " the small backup is missing or none of the versions (" << backup.size()
            << " bytes)";
        if (!filesMatching(QStringLiteral("*.tmp~")).isEmpty()) {
            ++strays;
            ScriptedMessages quiet;
            ASSERT_TRUE(versions[size_t(kill % kVersions)]->SaveToFile(file, true));
            ASSERT_TRUE(filesMatching(QStringLiteral("*.tmp~")).isEmpty()) << "after kill " << kill;
        }
    }
    RecordProperty("stray temporary copies removed", strays);
}
#endif
