// Postal codes: the town for a typed code from the town directory, and the records' bytes.
#include "reference/postalcodes.h"
#include "reference/shippeddata.h"
#include "storage/databases.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class PostalCodesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterStorageTypes();
        RegisterPostalCodeTypes();
        SetShippedReferenceDataDir(QDir::tempPath() + QStringLiteral("/no-such-folder"));
        SetDatabasePathResolver([](int id, const QString &s) { return ResolveDatabasePath(id, s, false); });
    }
    void TearDown() override
    {
        CloseDatabases();
        SetDatabasePathResolver({});
        SetShippedReferenceDataDir(QString());
    }
    // Writes the towns as the user's "Miasta.dat" (in the order given) and opens it.
    static void openTowns(std::initializer_list<std::pair<const char *, const char *>> towns)
    {
        tQorGenericLIst list;
        for (const auto &[code, town] : towns) {
            auto m = std::make_unique<TMiasto>();
            m->Kod = QString::fromUtf8(code);
            m->Miasto = QString::fromUtf8(town);
            list.Add(std::move(m));
        }
        const QString path = RememberedDatabasePath(db::Miasta);
        QDir().mkpath(QFileInfo(path).absolutePath());
        WriteFileAtomically(path, list.ToBytes());
        OtworzBazyKodow();
    }
};

} // namespace

TEST_F(PostalCodesTest, FindsTheTownOfACode)
{
    EXPECT_EQ(MiastoDlaKodu(QStringLiteral("05-500")), QString()); // no directory open yet
    openTowns({{"00-001", "Warszawa"},
               {"05-500", "Piaseczno"},
               {"05-500", "PIASECZNO"},          // the same name in capitals is not repeated
               {"05-501", "Józefosław"},
               {"05-501", "Julianów"},
               {"05-501", "Stary Julianów"},     // contains a name already given
               {"30-001", "Kraków"}});
    struct Case { const char *code; const char *town; };
    const Case cases[] = {
        {"05-501", "Józefosław, Julianów"},  // a shared code names every place
        {"05-500", "Piaseczno"},
        {"00-001", "Warszawa"},
        {"05-502", "Stary Julianów"},        // not listed: the nearest lower listed code
        {"99-999", "Kraków"},
        {"00-000", ""},                      // below every listed code
        {"05500", ""},                       // malformed codes are not looked up
        {"05-5OO", ""},
        {"AB-CDE", ""},
        {"055-00", ""},
        {" 05-500", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MiastoDlaKodu(QString::fromUtf8(c.code)), QString::fromUtf8(c.town)) << c.code;
}

TEST(PostalCodeRecords, BytesReadBackAsWritten)
{
    RegisterStorageTypes();
    RegisterPostalCodeTypes();
    TMiasto m;
    m.Kod = QStringLiteral("00-950");
    m.Miasto = QStringLiteral("Łódź");
    tQorStream s;
    m.Store(s);
    EXPECT_EQ(s.data(), QByteArray("\x06\x00" "00-950" "\x04\x00" "\xA3\xF3" "d\x9F", 14));

    TKodPocztowy k;
    k.Teksty[0] = QStringLiteral("00-950");
    k.Teksty[7] = QStringLiteral("ósmy");
    k.Bajty[15] = '\x7F';
    tQorStream out;
    out.Put(&k);
    tQorStream in(out.data());
    const auto back = in.Get();
    auto *read = dynamic_cast<TKodPocztowy *>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Teksty, k.Teksty);
    EXPECT_EQ(read->Bajty, k.Bajty);
    EXPECT_EQ(in.remaining(), 0);
    // 16 raw bytes are required after the texts.
    tQorStream cut(out.data().left(out.data().size() - 1));
    EXPECT_THROW(cut.Get(), StreamReadError);
}
