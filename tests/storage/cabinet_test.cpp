// The cabinet archives: what the program writes is a standard cabinet that the cabinet tool
// lists, read back byte for byte; names of the older program's archives (Windows-1250)
// read as they were meant; what counts as a plain file name.
#include "base/qorerror.h"
#include "platform/cabinet.h"
#include "storage/backuptest.h"
#include "storage/rawcabinet.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs gcab -t on the archive and returns its output lines, one entry name per line; a timeout or
// a non-zero exit marks the test failed, with gcab's error text.
QStringList cabinetToolListing(const QString &archive)
{
    QProcess gcab;
    gcab.start(QStringLiteral("gcab"), {QStringLiteral("-t"), archive});
    EXPECT_TRUE(gcab.waitForFinished(30000));
    EXPECT_EQ(gcab.exitCode(), 0) << gcab.readAllStandardError().constData();
    return QString::fromUtf8(gcab.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(Cabinet, WrittenArchiveIsListedByTheCabinetToolAndReadsBackByteForByte)
{
    QTemporaryDir dir;
    QByteArray binary;
    // 200000 bytes of a pattern that repeats every 251 bytes, larger than a cabinet data block of
    // at most 32768 bytes, so the entry spans several blocks; the 70000-byte entry does the same.
    for (int i = 0; i < 200000; ++i)
        binary += char((i * 7919) % 251);
    const QDateTime when(QDate(2026, 3, 7), QTime(10, 11, 12));
    // Non-ASCII names, a name with a space and an ampersand, and an empty entry test the names and
    // sizes at their edges.
    const QList<CabinetInput> inputs = {{QStringLiteral("Użytkownicy.dat"), QByteArray("\x02\x00\x02\x00\x00\x00", 6), when},
                                        {QStringLiteral("zbiorówka.dat"), binary, when},
                                        {QStringLiteral("pusty.dat"), QByteArray(), when},
                                        {QStringLiteral("Faktury & rachunki.dat"), QByteArray(70000, 'x'), when}};
    const QString archive = dir.filePath(QStringLiteral("kopia.qor"));
    WriteFile(archive, BuildCabinet(inputs));

    EXPECT_EQ(cabinetToolListing(archive),
              QStringList({"Użytkownicy.dat", "zbiorówka.dat", "pusty.dat", "Faktury & rachunki.dat"}));
    const CabinetReader reader(archive);
    ASSERT_EQ(reader.entries().size(), inputs.size());
    QList<int> all;
    for (int i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(reader.entries().at(i).name, inputs.at(i).name);
        EXPECT_EQ(reader.entries().at(i).size, inputs.at(i).bytes.size());
        EXPECT_LE(qAbs(reader.entries().at(i).modified.secsTo(when)), 2); // the format keeps even seconds
        all << i;
    }
    const QList<QByteArray> read = reader.extract(all);
    for (int i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(read.at(i), inputs.at(i).bytes) << i;
    // One entry alone, and a name looked up without regard to letter case.
    EXPECT_EQ(reader.extract(reader.indexOf(QStringLiteral("ZBIORÓWKA.DAT"))), binary);
    // An absent name gives -1.
    EXPECT_EQ(reader.indexOf(QStringLiteral("brak.dat")), -1);
}

TEST(Cabinet, NamesWithoutTheUtf8MarkAreWindows1250)
{
    // The older program stored its names in the code page; "ż" is byte 0xBF there.
    QByteArray cab = MakeRawCabinet({{"Uxytkownicy.dat", "dane"}});
    const qsizetype at = cab.indexOf("Uxytkownicy.dat");
    // The x becomes the single code-page byte, so the stored name is not UTF-8; the archive
    // carries no UTF-8 mark, and the reader has to decode the name as Windows-1250.
    cab[at + 1] = char(0xBF);
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("stara.cab"));
    WriteFile(archive, cab);
    const CabinetReader reader(archive);
    ASSERT_EQ(reader.entries().size(), 1);
    EXPECT_EQ(reader.entries().at(0).name, QStringLiteral("Użytkownicy.dat"));
    EXPECT_EQ(reader.extract(0), QByteArray("dane"));
}

TEST(Cabinet, PlainFileNames)
{
    const struct
    {
        const char *name;
        bool plain;
    } cases[] = {
        {"Użytkownicy.dat", true},     {"Faktury & rachunki.dat", true}, {"qor.ini", true},
        {"", false},                   {"../Kontrahenci.dat", false},    {"..\\Kontrahenci.dat", false},
        {"..", false},                 {"a..b.dat", false},              {"/etc/passwd", false},
        {"C:Kontrahenci.dat", false},  {"dane\\Kontrahenci.dat", false}, {"Kontra\x01henci.dat", false},
        {"<b>Kontrahenci.dat", false}, {"a|b.dat", false},               {"Kontrahenci.dat.", false},
        {"Kontrahenci.dat ", false},   {"a?.dat", false},                {"a*.dat", false},
    };
    // Each name is checked against its expected verdict; names that climb folders, carry a drive
    // or folder separator, control or wildcard characters, angle brackets, a pipe, or end in a dot
    // or a space are all refused.
    for (const auto &c : cases)
        EXPECT_EQ(IsPlainFileName(QString::fromUtf8(c.name)), c.plain) << c.name;
    // A name of 256 characters is refused for its length.
    EXPECT_FALSE(IsPlainFileName(QString(256, QLatin1Char('a'))));
    EXPECT_FALSE(IsPlainFileName(QStringLiteral("a\u0085b.dat"))); // a C1 control character

    // For showing, angle brackets are escaped, the control character becomes ?, and the name is
    // wrapped in Polish quotes.
    EXPECT_EQ(ShownArchiveName(QStringLiteral("<b>x\x01.dat")), QStringLiteral("„&lt;b&gt;x?.dat”"));
}

TEST(Cabinet, BuildingRefusesNamesItCouldNotReadBack)
{
    // BuildCabinet throws QorError both for a name that climbs out of the folder and for two names
    // that differ only in case, which lookups that ignore case could not tell apart.
    EXPECT_THROW(BuildCabinet({{QStringLiteral("../x.dat"), "a", {}}}), QorError);
    EXPECT_THROW(BuildCabinet({{QStringLiteral("x.dat"), "a", {}}, {QStringLiteral("X.DAT"), "b", {}}}), QorError);
}
