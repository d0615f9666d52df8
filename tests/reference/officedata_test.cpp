// Building the shipped lists from the public tables: the city read off an office's name,
// NIP prefixes matched to offices by name (and what cannot be matched), the town directory.
#include "base/qorerror.h"
#include "reference/officedata.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray table(const QString &name)
{
    QFile f(QStringLiteral(WELORAT_SOURCE_DIR "/data/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

} // namespace

TEST(OfficeData, ReadsTheCityOffTheOfficeNameOnlyWhenItIsCertain)
{
    const MiejscowosciWojewodztw towns =
        MiejscowosciZGeoNames(CzytajTabele(table(QStringLiteral("postal-codes-geonames.tsv")), 4, QStringLiteral("g")));
    struct Case { const char *code; const char *name; const char *city; };
    const Case cases[] = {
        {"1431", "URZĄD SKARBOWY WARSZAWA-BEMOWO", "Warszawa"},
        {"1201", "PIERWSZY URZĄD SKARBOWY KRAKÓW", "Kraków"},
        {"0202", "URZĄD SKARBOWY W BOLESŁAWCU", "Bolesławiec"},
        {"0803", "URZĄD SKARBOWY W GORZOWIE WIELKOPOLSKIM", "Gorzów Wielkopolski"},
        {"0222", "URZĄD SKARBOWY WE WROCŁAWIU", "Wrocław"},
        {"2604", "URZĄD SKARBOWY W SKARŻYSKU-KAMIENNEJ", "Skarżysko-Kamienna"},
        {"1226", "URZĄD SKARBOWY W WIELICZCE", "Wieliczka"},
        {"3212", "URZĄD SKARBOWY W MYŚLIBORZU", "Myślibórz"},
        {"2433", "URZĄD SKARBOWY W ZABRZU", "Zabrze"},
        {"1447", "URZĄD SKARBOWY W LIPSKU", "Lipsko"},          // Lipsk is a town of another voivodeship
        {"0613", "URZĄD SKARBOWY W ŁUKOWIE", ""},              // two towns of the voivodeship fit
        {"2003", "PIERWSZY URZĄD SKARBOWY W BIAŁYMSTOKU", ""}, // irregular form: not guessed
        {"0202", "URZĄD SKARBOWY WARSZAWA-BEMOWO", ""},        // no such town in that voivodeship
        {"9999", "URZĄD SKARBOWY W BOLESŁAWCU", ""},           // unknown voivodeship
        {"1431", "IZBA ADMINISTRACJI", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MiastoZNazwyUrzedu(QString::fromUtf8(c.name), WojewodztwoKoduUrzedu(QString::fromUtf8(c.code)), towns),
                  QString::fromUtf8(c.city))
            << c.name;
}

TEST(OfficeData, MatchesPrefixesByNameAndListsWhatItCannotPlace)
{
    const QByteArray offices = "office_code\toffice_name\n"
                               "0206\tURZĄD SKARBOWY W JELENIEJ GÓRZE\n"
                               "1435\tPIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE\n";
    const QByteArray prefixes = "nip_prefix\toffice_name\n"
                                "611\tUrząd Skarbowy w Jeleniej-Górze\n"   // dash for a space
                                "525\tPierwszy  Urząd Skarbowy Warszawa-Śródmieście\n"
                                "526\tPierwszy Urząd Skarbowy Warszawa-Śródmieście\n"
                                "527\tPIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE\n" // a third one
                                "261\tUrząd Skarbowy w Kraków-Śródmieście\n";       // no such office
    const QByteArray geonames = "country_code\tpostal_code\tplace_name\tadmin_name1\n"
                                "PL\t00-001\tWarszawa\tMazowieckie\n"
                                "PL\t58-500\tJelenia Góra\tDolnośląskie\n";
    const UrzedyZbudowane built = ZbudujUrzedy(offices, prefixes, geonames);
    ASSERT_EQ(built.urzedy.size(), 2u);
    const TUrzadSkarbowy &jelenia = *built.urzedy[0];
    EXPECT_EQ(jelenia.Nazwa, QStringLiteral("URZĄD SKARBOWY W JELENIEJ GÓRZE"));
    EXPECT_EQ(jelenia.KodUrzedu(), QStringLiteral("0206"));
    EXPECT_EQ(jelenia.Miasto, QStringLiteral("Jelenia Góra"));
    EXPECT_EQ(jelenia.Wojewodztwo, QStringLiteral("dolnośląskie"));
    EXPECT_EQ(jelenia.PrefiksNip1, QStringLiteral("611"));
    EXPECT_TRUE(jelenia.Konto.isEmpty() && jelenia.Adres.isEmpty() && jelenia.Kod.isEmpty());
    const TUrzadSkarbowy &warszawa = *built.urzedy[1];
    EXPECT_EQ(warszawa.PrefiksNip1, QStringLiteral("525"));
    EXPECT_EQ(warszawa.PrefiksNip2, QStringLiteral("526"));
    EXPECT_EQ(built.prefiksyPonadDwa, QStringList({QStringLiteral("527\tPIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE")}));
    EXPECT_EQ(built.prefiksyBezUrzedu, QStringList({QStringLiteral("261\tUrząd Skarbowy w Kraków-Śródmieście")}));
    EXPECT_TRUE(built.urzedyBezMiasta.isEmpty());

    // A damaged table stops the build, naming the line.
    try {
        ZbudujUrzedy("office_code\toffice_name\n0206\n", prefixes, geonames);
        ADD_FAILURE();
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("tax-offices.tsv: wiersz 2"))) << e.text().toStdString();
    }
}

TEST(OfficeData, TownDirectoryIsInCodeOrderWithoutBadRows)
{
    const QByteArray geonames = "country_code\tpostal_code\tplace_name\n"
                                "PL\t05-501\tJulianów\n"
                                "PL\t00-001\tWarszawa\n"
                                "PL\t05-501\tJózefosław\n"
                                "PL\t05-501\tJulianów\n"   // exact duplicate
                                "PL\t5-501\tZły kod\n"
                                "PL\t05-500\t\n";
    QStringList skipped;
    const auto towns = ZbudujMiasta(geonames, &skipped);
    QStringList got;
    for (const auto &m : towns)
        got.append(m->Kod + QLatin1Char(' ') + m->Miasto);
    EXPECT_EQ(got, QStringList({"00-001 Warszawa", "05-501 Julianów", "05-501 Józefosław"}));
    EXPECT_EQ(skipped.size(), 2);
}
