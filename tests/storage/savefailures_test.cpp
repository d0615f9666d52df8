// What a save says when it cannot do its work, and what it keeps: the real cause in Polish,
// the small backup before anything is replaced, one writer at a time, and damaged files
// copied once beside themselves.
#include "storage/backup.h"
#include "storage/datafile.h"
#include "storage/qoritems.h"
#include "storage/storagetest.h"
#include "support/scriptedmessages.h"

#include <QCoreApplication>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

std::unique_ptr<tQorList> listOf(const QString &text)
{
    auto list = MakeList(ListKind::Generic);
    auto item = std::make_unique<TqorGenericItem>();
    item->Texts[0] = text;
    list->Add(std::move(item));
    return list;
}

} // namespace

TEST_F(StorageTest, WriteFailuresNameTheirCauseInPolish)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.dat"));
    WriteAll(path(QStringLiteral("plik")), "x");
    struct Case { QString target; const char *reason; };
    const Case cases[] = {
        {path(QStringLiteral("folder.dat")), "w miejscu pliku jest folder o tej nazwie"},
        {path(QStringLiteral("brak/dane.dat")), "folder %1/brak nie istnieje"},
        {path(QStringLiteral("plik/dane.dat")), "w miejscu folderu %1/plik jest plik"},
    };
    for (const Case &c : cases) {
        try {
            WriteFileAtomically(c.target, "dane");
            ADD_FAILURE() << "written: " << c.target.toStdString();
        } catch (const QorError &e) {
            const QString expected = QString::fromUtf8(c.reason).replace(QStringLiteral("%1"), m_dir.path());
            EXPECT_TRUE(e.text().contains(expected)) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(c.target)) << e.text().toStdString();
        }
    }

    // A save tells the cause, without a guess about the path.
    auto list = listOf(QStringLiteral("a"));
    ScriptedMessages script;
    script.expect("Niestety, zapisanie danych nie było możliwe.");
    EXPECT_FALSE(list->SaveToFile(path(QStringLiteral("folder.dat")), true));
    const MessageRequest &shown = script.shown().at(0);
    EXPECT_FALSE((shown.headline + shown.detail).contains(QStringLiteral("ścieżkę")));
    EXPECT_TRUE(shown.detail.contains(QStringLiteral("w miejscu pliku jest folder"))) << shown.detail.toStdString();
}

TEST_F(StorageTest, SaveWithoutItsSmallBackupIsAskedAbout)
{
    const QString file = path(QStringLiteral("Kontrahenci.dat"));
    auto first = listOf(QStringLiteral("pierwsza"));
    ASSERT_TRUE(first->SaveToFile(file, false));
    const QByteArray before = ReadAll(file);
    // A folder where today's copy belongs: the copy cannot be made.
    ASSERT_TRUE(QDir().mkpath(SmallBackupName(file, QDate::currentDate())));

    auto second = listOf(QStringLiteral("druga"));
    {
        ScriptedMessages script;
        script.expect("Nie udało się wykonać małej kopii zapasowej pliku. Zapisać go mimo to", MessageResult::Cancel)
            .expect("Nie zapisałem pliku bez kopii zapasowej.");
        EXPECT_FALSE(second->SaveToFile(file, true));
    }
    EXPECT_EQ(ReadAll(file), before);
    {
        ScriptedMessages script;
        script.expect("Nie udało się wykonać małej kopii zapasowej pliku", MessageResult::Ok);
        EXPECT_TRUE(second->SaveToFile(file, true));
    }
    EXPECT_EQ(ReadAll(file), second->ToBytes());
    EXPECT_TRUE(filesMatching(QStringLiteral("*.tmp~")).isEmpty());
}

TEST_F(StorageTest, AFileHeldByAnotherWriterIsNotWritten)
{
    const QString file = path(QStringLiteral("Dziennik.dat"));
    auto list = listOf(QStringLiteral("a"));
    ASSERT_TRUE(list->SaveToFile(file, false));
    QLockFile other(file + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    auto changed = listOf(QStringLiteral("b"));
    {
        ScriptedMessages script;
        script.expect("Niestety, zapisanie danych nie było możliwe.");
        EXPECT_FALSE(changed->SaveToFile(file, false));
    }
    EXPECT_TRUE(LastStorageError().startsWith(QStringLiteral("Plik zapisuje właśnie inny program")))
        << LastStorageError().toStdString();
    EXPECT_TRUE(LastStorageError().contains(QStringLiteral("proces %1").arg(QCoreApplication::applicationPid())))
        << LastStorageError().toStdString();
    EXPECT_EQ(ReadAll(file), list->ToBytes());
    // Once the other writer is done, the save goes through.
    other.unlock();
    EXPECT_TRUE(changed->SaveToFile(file, false));
    EXPECT_EQ(ReadAll(file), changed->ToBytes());
}

#ifdef Q_OS_UNIX
namespace {
// Answers every question with the safe answer, as the command line does.
class SafeAnswers : public MessageSink
{
public:
    MessageResult show(const MessageRequest &) override { return MessageResult::Cancel; }
    int pick(const PickRequest &r) override { return r.startIndex; }
    QString input(const InputRequest &r) override { return r.defaultText; }
};
} // namespace

TEST_F(StorageTest, TwoWritersOfOneFileNeverBothWinSilently)
{
    // Two programs read the same file, each adds its own record, and both save at once. The
    // first to write wins; the other finds the file changed, keeps its data in an emergency
    // copy and reports failure. Never do both report success.
    const QString file = path(QStringLiteral("Kontrahenci.dat"));
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(listOf(QStringLiteral("wspólna"))->SaveToFile(file, false));
        for (const QString &f : filesMatching(QStringLiteral("*.akz.*")))
            QFile::remove(path(f));
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t children[2];
        for (int w = 0; w < 2; ++w) {
            children[w] = fork();
            ASSERT_GE(children[w], 0);
            if (children[w] == 0) {
                SafeAnswers answers;
                SetMessageSink(&answers);
                auto list = MakeList(ListKind::Generic);
                const bool read = list->LoadFromFile(file);
                auto item = std::make_unique<TqorGenericItem>();
                item->Texts[0] = QStringLiteral("pisarz %1").arg(w);
                list->Add(std::move(item));
                ::close(go[1]);
                char c;
                (void)!::read(go[0], &c, 1); // both start saving when the pipe closes
                ::_exit(read && list->SaveToFile(file, false) ? 0 : 1);
            }
        }
        ::close(go[0]);
        ::close(go[1]);
        int won = 0;
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            won += WEXITSTATUS(status) == 0 ? 1 : 0;
        }
        EXPECT_EQ(won, 1) << "round " << round;
        auto back = MakeList(ListKind::Generic);
        ASSERT_TRUE(back->LoadFromFile(file));
        EXPECT_EQ(back->Count(), 2) << "round " << round;
        // The loser's record is in its emergency copy.
        EXPECT_EQ(filesMatching(QStringLiteral("Kontrahenci.dat.akz.*")).size(), 1u) << "round " << round;
    }
}
#endif

TEST_F(StorageTest, DamagedFileIsCopiedOnceBesideItself)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("dane"));
    QDir(m_dir.path()).mkdir(QStringLiteral("gdzie-indziej"));
    QDir::setCurrent(path(QStringLiteral("gdzie-indziej")));
    const QString file = path(QStringLiteral("dane/uszkodzony.dat"));
    WriteAll(file, ReadAll(FixturePath(QStringLiteral("damaged_long_text.dat"))));
    QString copy;
    for (int run = 0; run < 3; ++run) {
        auto list = MakeList(ListKind::Generic);
        ScriptedMessages script;
        script.expect("Plik istnieje, ale nie mogę go otworzyć!");
        EXPECT_FALSE(list->LoadFromFile(file));
        const QString detail = script.shown().at(0).detail;
        EXPECT_TRUE(detail.contains(QFileInfo(file).absoluteFilePath())) << detail.toStdString();
        EXPECT_TRUE(detail.contains(QStringLiteral("kopia uszkodzonego pliku: "))) << detail.toStdString();
        ASSERT_TRUE(FoundDamaged(file, &copy));
        EXPECT_TRUE(detail.contains(copy));
    }
    EXPECT_TRUE(QDir(path(QStringLiteral("gdzie-indziej"))).isEmpty());
    const QStringList copies = QDir(path(QStringLiteral("dane"))).entryList({QStringLiteral("_akz_*.akz")});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(ReadAll(copy), ReadAll(file));

    // Other damage is another copy.
    WriteAll(file, ReadAll(FixturePath(QStringLiteral("damaged_nested.dat"))));
    ScriptedMessages script;
    script.expect("Plik istnieje, ale nie mogę go otworzyć!");
    EXPECT_FALSE(MakeList(ListKind::Generic)->LoadFromFile(file));
    EXPECT_EQ(QDir(path(QStringLiteral("dane"))).entryList({QStringLiteral("_akz_*.akz")}).size(), 2);
}
