// Crash safety of the save procedure: a child process saves versions of a list in a loop and
// is killed at random moments; after every kill the data file must read back whole and be
// byte for byte one of the versions written.
#include "storage/backup.h"
#include "storage/storagetest.h"
#include "support/scriptedmessages.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <optional>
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

// The versions a child saves in turn, their bytes, and how long (µs) the first three saves
// with the small backup take here: kills land anywhere within that window, however fast or
// slow the machine (sanitizers, parallel tests) is.
struct Saves
{
    std::vector<std::unique_ptr<tQorList>> versions;
    std::vector<QByteArray> images;
    qint64 window = 0;

    // Saves version 0 and then versions 1 to 3, timing the last three. False when one fails.
    bool begin(const QString &file)
    {
        for (int v = 0; v < kVersions; ++v) {
            versions.push_back(version(v));
            images.push_back(versions.back()->ToBytes());
        }
        if (!versions[0]->SaveToFile(file, false))
            return false;
        QElapsedTimer timer;
        timer.start();
        for (int v = 1; v <= 3; ++v)
            if (!versions[size_t(v)]->SaveToFile(file, true))
                return false;
        window = std::max<qint64>(2000, timer.nsecsElapsed() / 1000);
        return true;
    }

    // Starts a child that saves the versions in a loop and kills it at a random moment of the
    // window. The child's wait status, none when it could not be started or waited for.
    std::optional<int> killASaver(const QString &file, QRandomGenerator &random)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return std::nullopt;
        const pid_t pid = fork();
        if (pid < 0)
            return std::nullopt;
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
        if (::waitpid(pid, &status, 0) != pid)
            return std::nullopt;
        return status;
    }
};
} // namespace

TEST_F(StorageTest, SaveSurvivesKillAtRandomMoments)
{
    Saves saves;
    const QString file = path(QStringLiteral("Dziennik Zetorka.dat"));
    ASSERT_TRUE(saves.begin(file));
    const std::vector<QByteArray> &images = saves.images;

    std::set<int> seen;
    QRandomGenerator random(20261212);
    for (int kill = 0; kill < kKills; ++kill) {
        const std::optional<int> status = saves.killASaver(file, random);
        ASSERT_TRUE(status);
        ASSERT_TRUE(WIFSIGNALED(*status)) << "the child ended by itself";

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
    CurrentBackupOptions().smallBackups = true;
    Saves saves;
    const QString file = path(QStringLiteral("Kontrahenci.dat"));
    const QString copy = SmallBackupName(file, QDate::currentDate());
    ASSERT_TRUE(saves.begin(file));
    ASSERT_TRUE(QFileInfo::exists(copy));
    const std::vector<QByteArray> &images = saves.images;

    QRandomGenerator random(20260323);
    int strays = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const std::optional<int> status = saves.killASaver(file, random);
        ASSERT_TRUE(status);
        ASSERT_TRUE(WIFSIGNALED(*status)) << "the child ended by itself";

        const QByteArray backup = ReadAll(copy);
        ASSERT_NE(std::find(images.begin(), images.end(), backup), images.end())
            << "after kill " << kill << " the small backup is missing or none of the versions (" << backup.size()
            << " bytes)";
        if (!filesMatching(QStringLiteral("*.tmp~")).isEmpty()) {
            ++strays;
            // The next save of this program, which knows nothing of the killed child's file.
            tQorList &next = *saves.versions[size_t(kill % kVersions)];
            next.FileDate = QorDateTime();
            next.FileSize = 0;
            ScriptedMessages quiet;
            ASSERT_TRUE(next.SaveToFile(file, true));
            ASSERT_TRUE(filesMatching(QStringLiteral("*.tmp~")).isEmpty()) << "after kill " << kill;
        }
    }
    RecordProperty("stray temporary copies removed", strays);
}
#endif
