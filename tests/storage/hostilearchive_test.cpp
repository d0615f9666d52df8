// Hostile archives: every archive of the table is offered as a data set to open, as the
// source of the database browser's extraction and to the restore window. Each is refused with
// its message; afterwards no file of the profile has changed or appeared (the logs aside),
// so nothing was written outside the data folder and no existing file was touched.
#include "base/qorerror.h"
#include "storage/backuptest.h"
#include "storage/rawcabinet.h"

namespace {

struct HostileCase
{
    const char *what;
    std::function<QByteArray(QList<RawEntry> entries)> archive; // from the six good entries
    const char *message;
    CabinetLimits limits = {};
};

QList<RawEntry> withExtra(QList<RawEntry> entries, RawEntry extra)
{
    entries << std::move(extra);
    return entries;
}

// The archive with one byte sequence of a stored name replaced by another of the same length.
QByteArray patched(QByteArray cab, const QByteArray &from, const QByteArray &to)
{
    const qsizetype at = cab.indexOf(from, 36);
    EXPECT_GE(at, 0) << from.constData();
    cab.replace(at, to.size(), to);
    return cab;
}

} // namespace

class HostileArchiveTest : public BackupTest
{
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        lists = openWorkingSix(QStringLiteral("nasze"));
        // The six files of another firm, good in themselves.
        for (tQorList *list : lists) {
            tQorGenericLIst other;
            fill(&other, QStringLiteral("obce"), 2);
            good << RawEntry{QFileInfo(list->FileName).fileName().toUtf8(), other.ToBytes()};
        }
        outside = profile.root() + QStringLiteral("Obce/");
        QDir().mkpath(outside);
        SetDataSetFileChooser([](const FileChoice &) { return QString(); });
    }

    QList<tQorList *> lists;
    QList<RawEntry> good;
    QString outside;
};

TEST_F(HostileArchiveTest, EveryHostileArchiveIsRefusedWithItsMessageAndChangesNothing)
{
    const QString profileRoot = profile.root();
    const QList<HostileCase> cases = {
        {"traversal", [](auto e) { return MakeRawCabinet(withExtra(e, {"..\\Kontrahenci.dat", "x"})); },
         "niedozwolona nazwa pliku w archiwum"},
        {"traversal with slashes",
         [](auto e) { return patched(MakeRawCabinet(withExtra(e, {"..\\..\\Kontrahenci.dat", "x"})), "..\\..\\", "../../"); },
         "niedozwolona nazwa pliku w archiwum"},
        {"absolute name",
         [profileRoot](auto e) {
             const QByteArray name = (profileRoot + QStringLiteral("wlamanie.dat")).toUtf8();
             QByteArray stored = name;
             stored.replace('/', '\\');
             return patched(MakeRawCabinet(withExtra(e, {stored, "x"})), stored, name);
         },
         "niedozwolona nazwa pliku w archiwum"},
        {"drive letter", [](auto e) { return MakeRawCabinet(withExtra(e, {"C:Kontrahenci.dat", "x"})); },
         "niedozwolona nazwa pliku w archiwum"},
        {"control character", [](auto e) { return MakeRawCabinet(withExtra(e, {"Kontra\x07henci.dat", "x"})); },
         "niedozwolona nazwa pliku w archiwum"},
        {"mark-up", [](auto e) { return MakeRawCabinet(withExtra(e, {"<a href=x>Kontrahenci.dat", "x"})); },
         "„&lt;a href=x&gt;Kontrahenci.dat”"},
        {"a name that points at another database",
         [](auto e) { return MakeRawCabinet(withExtra(e, {"Kontrahenci.dat|Użytkownicy.dat", "x"})); },
         "niedozwolona nazwa pliku w archiwum"},
        {"broken UTF-8", [](auto e) { return patched(MakeRawCabinet(withExtra(e, {"zły\xc5\x82.dat", "x"})), "\xc5\x82", "\xc5\xc5"); },
         "niedozwolona nazwa pliku w archiwum"},
        {"duplicated name", [](auto e) { return MakeRawCabinet(withExtra(e, {"KONTRAHENCI.DAT", "x"})); },
         "archiwum zawiera dwa pliki o nazwie"},
        {"not an archive", [](auto) { return QByteArray(4096, 'M'); }, "nie jest archiwum CAB"},
        {"truncated header", [](auto e) { return MakeRawCabinet(e).left(30); }, "nie jest archiwum CAB"},
        {"truncated data", [](auto e) { const QByteArray c = MakeRawCabinet(e); return c.left(c.size() - 40); },
         "uszkodzone"},
        {"damaged compressed data",
         [](auto e) {
             QByteArray c = MakeRawCabinet(e);
             for (qsizetype i = c.size() - 30; i < c.size() - 10; ++i)
                 c[i] = char(c[i] ^ 0x5a);
             return c;
         },
         "uszkodzone"},
        {"declared size larger than the data",
         [](auto e) {
             QByteArray c = MakeRawCabinet(e);
             PutUInt32(c, EntryRecordOffset(c, "Kontrahenci.dat"), 5000);
             return c;
         },
         "uszkodzone"},
        {"oversized entry",
         [](auto e) {
             QByteArray c = MakeRawCabinet(e);
             PutUInt32(c, EntryRecordOffset(c, "Kontrahenci.dat"), 0xfffffff0u);
             return c;
         },
         "w archiwum jest za duży"},
        {"expands past the limit", [](auto e) { return MakeRawCabinet(withExtra(e, {"zera.dat", QByteArray(3 << 20, '\0')})); },
         "w archiwum jest za duży", CabinetLimits{qint64(1) << 20, qint64(1) << 20, qint64(8) << 20, 100}},
        {"all entries together expand past the limit",
         [](auto e) {
             for (int i = 0; i < 4; ++i)
                 e << RawEntry{QStringLiteral("zera%1.dat").arg(i).toUtf8(), QByteArray(900 << 10, '\0')};
             return MakeRawCabinet(e);
         },
         "zajęłyby za dużo miejsca", CabinetLimits{qint64(1) << 20, qint64(1) << 20, qint64(2) << 20, 100}},
        {"too many entries",
         [](auto e) {
             for (int i = 0; i < 20; ++i)
                 e << RawEntry{QStringLiteral("plik%1.dat").arg(i).toUtf8(), "x"};
             return MakeRawCabinet(e);
         },
         "za dużo plików", CabinetLimits{qint64(1) << 20, qint64(1) << 20, qint64(2) << 20, 10}},
        {"archive file too big", [](auto e) { return MakeRawCabinet(e); }, "plik jest za duży",
         CabinetLimits{200, qint64(1) << 20, qint64(2) << 20, 100}},
    };

    const QString contractors = lists.at(1)->FileName;
    for (const HostileCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = outside + QStringLiteral("obcy.qor");
        QFile::remove(archive);
        WriteFile(archive, c.archive(good));
        SetCabinetLimits(c.limits);
        const QMap<QString, QByteArray> before = Snapshot(profile.root());
        const QString expected = QString::fromUtf8(c.message);

        // A data set to open.
        try {
            OpenDataSet(archive);
            ADD_FAILURE() << "the data set was opened";
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().contains(expected)) << e.text().toStdString();
        }
        EXPECT_EQ(firstText(lists.at(1)), QStringLiteral("Kontrahenci.dat nasze 0"));
        EXPECT_TRUE(ActiveDataSet().isEmpty());

        // The database browser's extraction of one file over its database.
        {
            ScriptedMessages script;
            script.expect(QStringLiteral("Plik docelowy już istnieje."))
                .expect(QStringLiteral("Nie udało się odtworzyć pliku!"));
            EXPECT_FALSE(ExtractFileFromBackup(archive, QStringLiteral("Kontrahenci.dat"), contractors));
            ASSERT_EQ(script.shown().size(), 2);
            EXPECT_TRUE(script.shown().at(1).detail.contains(expected)) << script.shown().at(1).detail.toStdString();
            EXPECT_TRUE(LastExtractedFile().isEmpty());
        }

        // The restore window: its list comes from the table of contents, the file from the
        // data when the line is restored.
        try {
            const CabinetReader reader(archive);
            const QList<RestoreItem> items = RestoreItemsOf(reader);
            const int index = reader.indexOf(QStringLiteral("Kontrahenci.dat"));
            ASSERT_GE(index, 0);
            ScriptedMessages script;
            script.expect(QStringLiteral("Czy odtworzyć plik z kopii zapasowej?"));
            RestoreArchiveItem(reader, items.at(index), items.at(index).name);
            ADD_FAILURE() << "the file was restored";
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().contains(expected)) << e.text().toStdString();
        }

        EXPECT_EQ(Snapshot(profile.root()), before);
    }
}
