// The load and save procedures with scripted answers.
#include "base/cp1250.h"
#include "base/log.h"
#include "base/paths.h"
#include "storage/backup.h"
#include "storage/datafile.h"
#include "storage/qoritem.h"
#include "storage/storagetest.h"
#include "support/scriptedmessages.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
// A tQorList of n empty objects: 6 + 2n bytes.
std::unique_ptr<tQorList> objects(int n)
{
    auto list = MakeList(ListKind::List);
    for (int i = 0; i < n; ++i)
        list->Add(std::make_unique<tQorObject>());
    return list;
}

std::unique_ptr<tQorList> generic(const QString &text)
{
    auto list = MakeList(ListKind::Generic);
    auto item = std::make_unique<TqorGenericItem>();
    item->Texts[0] = text;
    list->Add(std::move(item));
    return list;
}

void touchLater(const QString &file, qint64 seconds)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QFileInfo(file).lastModified().addSecs(seconds), QFileDevice::FileModificationTime));
}
} // namespace

TEST_F(StorageTest, SavedListStaysQuietUntilTheFileChangesOutside)
{
    const QString file = path(QStringLiteral("dane.dat"));
    auto list = generic(QStringLiteral("pierwsza"));
    ASSERT_TRUE(list->SaveToFile(file));
    list->ItemAt<TqorGenericItem>(0)->Texts[0] = QStringLiteral("druga...");
    ASSERT_TRUE(list->SaveToFile(file)); // no question: the file is as we left it
    EXPECT_EQ(ReadAll(file), list->ToBytes());
    // The first save had no file to back up; the second kept the first version.
    const QString backup = SmallBackupName(file, QDate::currentDate());
    EXPECT_TRUE(QFileInfo::exists(backup));
    EXPECT_EQ(ReadAll(backup), generic(QStringLiteral("pierwsza"))->ToBytes());
}

TEST_F(StorageTest, ConcurrentChangeCancelKeepsTheFileAndWritesEmergencyCopy)
{
    const QString file = path(QStringLiteral("dane.dat"));
    auto list = generic(QStringLiteral("nasze"));
    ASSERT_TRUE(list->SaveToFile(file));
    const QByteArray other = generic(QStringLiteral("obce"))->ToBytes();
    WriteAll(file, other);
    touchLater(file, 5);

    list->ItemAt<TqorGenericItem>(0)->Texts[0] = QStringLiteral("nasze nowe");
    {
        ScriptedMessages script;
        script.expect("Wykryłem próbę zapisu danych do pliku", MessageResult::Cancel)
            .expect("Zapisałem awaryjną kopię zapasową.")
            .expect("Niestety, zapisanie danych nie było możliwe.");
        EXPECT_FALSE(list->SaveToFile(file));
        EXPECT_EQ(script.shown().at(0).dontShowKey, "próbazapisu");
    }
    EXPECT_EQ(ReadAll(file), other); // byte for byte
    const QStringList copies = filesMatching(QStringLiteral("dane.dat.akz.*"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^dane\\.dat\\.akz\\.\\d{8}\\.\\d{6}$")).match(copies[0]).hasMatch());
    EXPECT_EQ(ReadAll(path(copies[0])), list->ToBytes());
    EXPECT_FALSE(LastStorageError().isEmpty());
}

TEST_F(StorageTest, ConcurrentChangeOkOverwrites)
{
    const QString file = path(QStringLiteral("dane.dat"));
    auto list = generic(QStringLiteral("nasze"));
    ASSERT_TRUE(list->SaveToFile(file));
    WriteAll(file, generic(QStringLiteral("obce, dłuższe"))->ToBytes()); // the size differs
    {
        ScriptedMessages script;
        script.expect("Wykryłem próbę zapisu", MessageResult::Ok);
        EXPECT_TRUE(list->SaveToFile(file));
    }
    EXPECT_EQ(ReadAll(file), list->ToBytes());
    EXPECT_TRUE(filesMatching(QStringLiteral("*.akz.*")).isEmpty());
}

TEST_F(StorageTest, ShrinkCheckAsksBelowHalf)
{
    const QString file = path(QStringLiteral("maly.dat"));
    const QByteArray hundred(100, 'x');
    struct Case { int objects; bool asks; MessageResult answer; bool written; };
    const Case cases[] = {{17, true, MessageResult::Cancel, false}, // 40 bytes over 100: asks
                          {17, true, MessageResult::Ok, true},
                          {22, false, MessageResult::Ok, true}};   // 50 bytes: no question
    for (const Case &c : cases) {
        WriteAll(file, hundred);
        QFile::remove(LogFilePath(QStringLiteral("exce.txt")));
        auto list = objects(c.objects);
        ScriptedMessages script;
        if (c.asks) {
            script.expect(QStringLiteral("%1: plik ma 100, zapisywane dane %2 bajtów.").arg(file).arg(6 + 2 * c.objects),
                          c.answer);
            if (!c.written)
                script.expect("Nie zapisuję nowego pliku!");
        }
        EXPECT_EQ(list->SaveToFile(file, false), c.written);
        EXPECT_EQ(ReadAll(file), c.written ? list->ToBytes() : hundred);
        const QByteArray log = ReadAll(LogFilePath(QStringLiteral("exce.txt")));
        EXPECT_EQ(cp1250::decode(log).contains("zawiera dużo mniej danych"), c.asks);
    }
}

TEST_F(StorageTest, ReadOnlyAttribute)
{
    const QString file = path(QStringLiteral("ro.dat"));
    for (bool agree : {false, true}) {
        WriteAll(file, MakeList(ListKind::List)->ToBytes());
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        auto list = objects(3);
        ScriptedMessages script;
        script.expect("Plik tylko do odczytu. " + file, agree ? MessageResult::Ok : MessageResult::Cancel);
        if (agree) {
            script.expect("Atrybuty pliku zostały pomyślnie zmienione.");
        } else {
            script.expect("Niestety, nie udało się zmienić atrybutów pliku.").expect("Niestety, zapisanie danych");
        }
        EXPECT_EQ(list->SaveToFile(file, false), agree);
        EXPECT_EQ(ReadAll(file), agree ? list->ToBytes() : MakeList(ListKind::List)->ToBytes());
        EXPECT_EQ(bool(QFile(file).permissions() & QFileDevice::WriteOwner), agree);
    }
}

TEST_F(StorageTest, MissingDirectory)
{
    auto list = objects(1);
    {
        const QString file = path(QStringLiteral("nowy/katalog/a.dat"));
        ScriptedMessages script;
        script.expect("taka ścieżka nie istnieje", MessageResult::Ok).expect("Ścieżka została utworzona pomyślnie.");
        EXPECT_TRUE(list->SaveToFile(file));
        EXPECT_EQ(ReadAll(file), list->ToBytes());
    }
    {
        const QString file = path(QStringLiteral("brak/b.dat"));
        ScriptedMessages script;
        script.expect("Czy mam spróbować utworzyć taką ścieżkę?", MessageResult::Cancel)
            .expect("Czy mam spróbować zapisać plik w bieżącym katalogu programu?", MessageResult::Cancel)
            .expect("Niestety, zapisanie danych nie było możliwe.");
        EXPECT_FALSE(list->SaveToFile(file));
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    {
        SetProgramDirOverride(path(QStringLiteral("program")));
        QDir().mkpath(path(QStringLiteral("program")));
        ScriptedMessages script;
        script.expect("utworzyć taką ścieżkę?", MessageResult::Cancel)
            .expect("w bieżącym katalogu programu?", MessageResult::Ok);
        EXPECT_TRUE(list->SaveToFile(path(QStringLiteral("brak/c.dat"))));
        EXPECT_EQ(ReadAll(path(QStringLiteral("program/c.dat"))), list->ToBytes());
        EXPECT_EQ(list->FileName, ProgramDir() + "c.dat");
        SetProgramDirOverride(QString());
    }
}

TEST_F(StorageTest, NarrowHeaderRefusesMoreThan32767Items)
{
    auto list = objects(32768);
    ScriptedMessages script;
    script.expect("Niestety, zapisanie danych nie było możliwe.");
    EXPECT_FALSE(list->SaveToFile(path(QStringLiteral("duzo.dat"))));
    EXPECT_TRUE(LastStorageError().contains("32767"));
    list->WideHeader = true;
    script.shown();
    EXPECT_TRUE(list->SaveToFile(path(QStringLiteral("duzo.dat"))));
}

struct DamagedCase
{
    const char *fixture;
    int itemsKept;
    const char *error;
};

void PrintTo(const DamagedCase &c, std::ostream *os)
{
    *os << c.fixture;
}

class Damaged : public StorageTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(Damaged, FailsWithReadErrorKeepsNameAndCopiesTheFile)
{
    const DamagedCase c = GetParam();
    const QString file = path(QStringLiteral("uszkodzony.dat"));
    const QByteArray bytes = ReadAll(FixturePath(QString::fromLatin1(c.fixture)));
    WriteAll(file, bytes);
    auto list = MakeList(ListKind::Generic);
    {
        ScriptedMessages script;
        script.expect(QString::fromUtf8(c.error));
        EXPECT_FALSE(list->LoadFromFile(file));
        EXPECT_TRUE(script.shown().at(0).headline.startsWith("Plik istnieje, ale nie mogę go otworzyć!"));
    }
    EXPECT_EQ(list->Count(), c.itemsKept);
    EXPECT_EQ(list->FileName, file); // a later save goes to the same file
    const QStringList copies = filesMatching(QStringLiteral("_akz_*uszkodzony.dat.akz"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(ReadAll(path(copies[0])), bytes);
    EXPECT_EQ(ReadAll(file), bytes);

    // Saving the part that was read asks before it shrinks the file (when it does).
    if (list->ToBytes().size() * 2 < bytes.size()) {
        ScriptedMessages script;
        script.expect("zawiera dużo mniej danych", MessageResult::Cancel).expect("Nie zapisuję nowego pliku!");
        EXPECT_FALSE(list->Save());
        EXPECT_EQ(ReadAll(file), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, Damaged,
    ::testing::Values(DamagedCase{"damaged_count.dat", 1, "dane kończą się przed końcem obiektu"},
                      DamagedCase{"damaged_long_text.dat", 0, "długość tekstu przekracza dane"},
                      DamagedCase{"damaged_huge_count.dat", 0, "liczba pozycji listy przekracza dane"},
                      DamagedCase{"damaged_nested.dat", 0, "zbyt głęboko zagnieżdżone listy"},
                      DamagedCase{"damaged_unregistered.dat", 0, "202: Próba obsługi niezarejestrowanego typu numer 2503."}),
    [](const ::testing::TestParamInfo<DamagedCase> &info) { return FixtureTestName(info.param.fixture, info.index); });

TEST_F(StorageTest, HeaderCountLargerThanObjectsKeepsItemsRead)
{
    // Three counted, two present with room for the count check: the read fails at the third.
    QByteArray bytes = ReadAll(FixturePath("one_empty_generic.dat"));
    bytes.chop(1); // the flag
    QByteArray item = bytes.mid(6);
    QByteArray file = QByteArray("\x03\x00\x03\x00\x00\x00", 6) + item + item + "\x01";
    WriteAll(path(QStringLiteral("d.dat")), file);
    auto list = MakeList(ListKind::Generic);
    ScriptedMessages script;
    script.expect("Błąd odczytu strumienia");
    EXPECT_FALSE(list->LoadFromFile(path(QStringLiteral("d.dat"))));
    EXPECT_EQ(list->Count(), 2);
}

TEST_F(StorageTest, DeferredLoadingAndReset)
{
    const QString file = path(QStringLiteral("banki.dat"));
    ASSERT_TRUE(generic(QStringLiteral("bank"))->SaveToFile(file));
    SetDatabasePathResolver([&](int, const QString &name) { return path(name); });
    {
        tQorGenericLIst list;
        QString name = QStringLiteral("banki.dat");
        list.Create(24, name); // a reference database: read on first use
        EXPECT_EQ(name, file);
        EXPECT_TRUE(list.NeedsLoad);
        EXPECT_TRUE(ReferenceDatabases().contains(&list));
        EXPECT_EQ(list.Count(), 1);
        EXPECT_FALSE(list.NeedsLoad);
        list.Reset();
        EXPECT_TRUE(list.NeedsLoad);
        EXPECT_EQ(list.ItemAt<TqorGenericItem>(0)->Texts[0], "bank");
        EXPECT_TRUE(list.Info().startsWith("baza zawiera 1 pozycji\r\nzajmuje "));
    }
    EXPECT_TRUE(ReferenceDatabases().isEmpty());
    {
        tQorGenericLIst list;
        QString name = QStringLiteral("Dziennik Zetorka.dat");
        ScriptedMessages script; // the missing file is created without a question
        list.Create(1, name);
        EXPECT_EQ(ReadAll(path(name.section('/', -1))), MakeList(ListKind::Generic)->ToBytes());
        EXPECT_TRUE(MainDatabases().contains(&list));
        list.Create(1, name); // a second call does nothing
        EXPECT_EQ(MainDatabases().count(&list), 1);
    }
    SetDatabasePathResolver({});
}

TEST_F(StorageTest, IterationAndDuplicates)
{
    auto list = MakeList(ListKind::Generic);
    for (const char *t : {"a", "b", "A"}) {
        auto item = std::make_unique<TqorGenericItem>();
        item->Texts[0] = QString::fromLatin1(t);
        list->Add(std::move(item));
    }
    QString order;
    list->ForEach(1, [&](QorPersistent *p) { order += static_cast<TqorGenericItem *>(p)->Texts[0]; });
    EXPECT_EQ(order, "Aba");
    auto *found = list->FirstThat(0, [](QorPersistent *p) { return static_cast<TqorGenericItem *>(p)->Texts[0] == "b"; });
    EXPECT_EQ(found, list->At(1));
    EXPECT_TRUE(list->HasDuplicateOf(list->ItemAt<TqorGenericItem>(0)));
    EXPECT_FALSE(list->HasDuplicateOf(list->ItemAt<TqorGenericItem>(1)));
}

TEST_F(StorageTest, ExportTextWritesWindows1250WithCrLf)
{
    auto list = generic(QStringLiteral("zażółć\r\ngęślą"));
    const QString file = path(QStringLiteral("eksport.txt"));
    ScriptedMessages script;
    script.expect("Wyeksportowałem bazę danych do pliku:");
    ASSERT_TRUE(list->ExportText(file, QLatin1Char(';')));
    const QByteArray bytes = ReadAll(file);
    EXPECT_TRUE(bytes.startsWith("s0;s1;"));
    EXPECT_TRUE(bytes.contains(QByteArray("\r\nza\xbf\xf3\xb3\xe6\tg\xea\x9cl\xb9;")));
    EXPECT_TRUE(bytes.endsWith(";\r\n"));
}

TEST_F(StorageTest, SmallBackupCleanUp)
{
    const QString file = path(QStringLiteral("Kontrahenci.dat"));
    WriteAll(file, QByteArray(10, 'a'));
    const QString old = path(QStringLiteral("Kopia 2612 Kontrahenci.dat"));
    WriteAll(old, QByteArray(3000, 'b'));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime);
    }
    EXPECT_EQ(SmallBackupName(file, QDate(2026, 12, 9)), path(QStringLiteral("Kopia 2685 Kontrahenci.dat")));
    CurrentBackupOptions().deleteSmallAutomatically = true;
    ScriptedMessages script;
    script.expect("Liczba usuniętych plików: 1\nZaoszczędziłem ogółem: 3 kB");
    EXPECT_TRUE(MakeSmallBackup(file, true));
    CurrentBackupOptions().deleteSmallAutomatically = false;
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_EQ(ReadAll(SmallBackupName(file, QDate::currentDate())), QByteArray(10, 'a'));
}
