// Rebuilding the bank list from the clearing house's file and from the national bank's
// directory: a whole file replaces the list, a broken one changes nothing and names its line.
#include "bankfixture.h"
#include "base/codepages.h"
#include "base/cp1250.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "reference/banks.h"
#include "storage/databases.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kDirectory = QStringLiteral(WELORAT_SOURCE_DIR "/data/plewibnra-compact.txt");

class BankImportTest : public ShippedBanksTest
{
protected:
    void SetUp() override
    {
        ShippedBanksTest::SetUp();
        banks = Database(db::Banki);
        small = Database(db::MaleBanki);
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(DefaultDataDir() + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray readAll(const QString &path) { return TestProfile::readFile(path); }

    tQorList *banks = nullptr;
    tQorList *small = nullptr;
};

QByteArray kirLine(const char *utf8)
{
    return cp1250::encode(QString::fromUtf8(utf8)) + "\r\n";
}

} // namespace

TEST_F(BankImportTest, ClearingHouseFileReplacesTheListField_by_field)
{
    const QByteArray file = kirLine("NUMER\tBANK\tSKRÓT\tNAZWA\tCD\tBRIR\tULICA\tKOD\tMIASTO\t10\t11\tPRZEZ\tPZ\tIBAN\tCZEKI")
                            + kirLine("10101140,X\t101\tNBP\tNARODOWY BANK POLSKI\tODDZIAŁ OKRĘGOWY W GDAŃSKU\t17\tUL.OKOPOWA 1\t80-958\tGDAŃSK\t\t\t10100000,1\t1\t1\t0")
                            + kirLine("80080000\t8008\tBS\tBANK SPÓŁDZIELCZY\tFILIA ZAMIEJSCOWY\tx\tal.JANA PAWŁA 2\t00-001\tWARSZAWA\t\t\t123\t0\t2\t")
                            + kirLine("krótki wiersz\tbez\tpól");
    ScriptedMessages script;
    // Two branches in place of three thousand: the save asks first, as every save that shrinks a file.
    script.expect("zawiera dużo mniej danych", MessageResult::Ok).expect("Banków: 2");
    EXPECT_EQ(WczytajBazeKIR(write("kir.txt", file)), 2);
    ASSERT_EQ(banks->Count(), 2);
    const auto *b = banks->ItemAt<TBAnk>(0);
    EXPECT_EQ(b->Numer(), QStringLiteral("10101140"));
    EXPECT_EQ(b->NumerBanku(), QStringLiteral("101"));
    EXPECT_EQ(b->Skrot(), QStringLiteral("NBP"));
    EXPECT_EQ(b->Nazwa(), QStringLiteral("Narodowy Bank Polski O. Okręgowy W Gdańsku"));
    EXPECT_EQ(b->Ulica(), QStringLiteral("ul. Okopowa 1"));
    EXPECT_EQ(b->Kod(), QStringLiteral("80-958"));
    EXPECT_EQ(b->Miasto(), QStringLiteral("Gdańsk"));
    EXPECT_EQ(b->RozliczaPrzez(), QStringLiteral("10100000"));
    EXPECT_TRUE(b->PolecenieZaplaty());
    EXPECT_TRUE(b->IBAN());
    EXPECT_FALSE(b->Czeki());
    EXPECT_EQ(b->NumerBRIR(), 17);
    const auto *c = banks->ItemAt<TBAnk>(1);
    EXPECT_EQ(c->Nazwa(), QStringLiteral("BS F. Zam."));
    EXPECT_EQ(c->Ulica(), QStringLiteral("al. Jana Pawła 2"));
    EXPECT_EQ(c->RozliczaPrzez(), QString()); // shorter than a sort code
    EXPECT_EQ(c->NumerBRIR(), 0);
    // The list was saved: a fresh read gives the same two branches.
    tQorGenericLIst reread;
    ASSERT_TRUE(reread.LoadFromFile(banks->FileName));
    EXPECT_EQ(reread.Count(), 2);
}

TEST_F(BankImportTest, BrokenFilesLeaveTheOldListAndNameTheLine)
{
    const int before = banks->Count();
    ASSERT_GT(before, 3000);
    const QByteArray savedBanks = readAll(banks->FileName);
    const QByteArray good = kirLine("10101140\t101\tNBP\tNBP\tO\t1\tUL\t80-958\tGDAŃSK\t\t\t\t0\t0\t0");

    struct Case { QString file; QByteArray bytes; QString headline; const char *detail; };
    QByteArray directory = readAll(kDirectory);
    QByteArray nbpShort = directory;
    nbpShort.insert(directory.indexOf('\n') + 1, "101\tNBP\t\t\t10100000\tCentrala\n");
    QByteArray nbpBadCode = directory;
    nbpBadCode.replace("\t10101140\t", "\t10101141\t");
    const int badCodeLine = directory.left(directory.indexOf("\t10101140\t")).count('\n') + 1;
    const Case cases[] = {
        {QStringLiteral("kir1.txt"), good + kirLine("1010114\t101\tNBP\tNBP\tO\t1\tUL\t80-958\tGDAŃSK\t\t\t\t0\t0\t0"),
         QStringLiteral("%Plik KIR: wiersz 2 jest nieprawidłowy"), "nie ma 8 cyfr"},
        {QStringLiteral("kir2.txt"), good + QByteArray("10101140\t1\t2\t3\x01\t4\t5\r\n"),
         QStringLiteral("%Plik KIR: wiersz 2 jest nieprawidłowy"), "znaki sterujące"},
        {QStringLiteral("kir3.txt"), QByteArray("nic tu nie ma\r\n"), QStringLiteral("%Plik KIR nie zawiera żadnego banku"), ""},
        {QStringLiteral("nbp1.txt"), nbpShort, QStringLiteral("%Wykaz NBP: wiersz 2 jest nieprawidłowy"), "Wiersz ma 6 pól zamiast 32."},
        {QStringLiteral("nbp2.txt"), nbpBadCode,
         QStringLiteral("%Wykaz NBP: wiersz %1 jest nieprawidłowy").arg(badCodeLine), "10101141"},
        {QStringLiteral("nbp3.txt"), QByteArray(), QStringLiteral("%Wykaz NBP nie zawiera żadnego banku"), ""},
    };
    for (const Case &c : cases) {
        const QString path = write(c.file, c.bytes);
        try {
            if (c.file.startsWith(QStringLiteral("kir")))
                WczytajBazeKIR(path);
            else
                WczytajBazeNBP(path);
            ADD_FAILURE() << "read " << c.file.toStdString();
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().startsWith(c.headline)) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.detail))) << e.text().toStdString();
        }
        EXPECT_EQ(banks->Count(), before) << c.file.toStdString();
    }
    EXPECT_EQ(readAll(banks->FileName), savedBanks);
    try {
        WczytajBazeNBP(DefaultDataDir() + QStringLiteral("missing.txt"));
        ADD_FAILURE();
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("%Nie mogę otworzyć pliku"))) << e.text().toStdString();
    }
}

TEST_F(BankImportTest, NationalDirectoryRebuildsBothListsAsTheShippedOnes)
{
    // An emptied short list, so the import visibly rebuilds it.
    small->EnsureLoaded();
    small->FreeAll();
    ScriptedMessages script;
    script.expect("Banków: 3153");
    EXPECT_EQ(WczytajBazeNBP(kDirectory), 3153);
    EXPECT_EQ(small->Count(), 3153);
    EXPECT_EQ(NazwaBanku(QStringLiteral("10101140-6666-222-3")), QStringLiteral("NBP O. Okręgowy w Gdańsku"));
    // The very same bytes as the lists the build ships.
    EXPECT_EQ(small->ToBytes(), readAll(QStringLiteral(WELORAT_BINARY_DIR "/programs/Oddzialy.dat")));
    EXPECT_EQ(banks->ToBytes(), readAll(QStringLiteral(WELORAT_BINARY_DIR "/programs/banki.dat")));

    // The published form (space padding, code page 852) reads the same as the compact copy.
    QByteArray padded;
    for (const QByteArray &line : readAll(kDirectory).split('\n')) {
        if (line.isEmpty())
            continue;
        QList<QByteArray> fields = line.split('\t');
        for (QByteArray &f : fields)
            f = f.leftJustified(12, ' ');
        padded += fields.join('\t') + "\r\n";
    }
    const auto fromPadded = CzytajBazeNBP(padded);
    ASSERT_EQ(fromPadded.size(), 3153u);
    EXPECT_EQ(fromPadded.front()->Nazwa(), banks->ItemAt<TBAnk>(0)->Nazwa());
    EXPECT_EQ(fromPadded.back()->Miasto(), banks->ItemAt<TBAnk>(3152)->Miasto());
}
