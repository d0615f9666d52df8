#include "base/inifile.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/settings.h"
#include "printing/calibration.h"
#include "printing/printoptions.h"
#include "support/pdfjobs.h"
#include "support/testprofile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The options as a fresh run has them: defaults, then both sections read.
PrintOptions readFresh()
{
    PrintOptions o;
    OpcjeDrukuWczytaj(o);
    OpcjeFakturWczytaj(o);
    return o;
}

QString iniValue(const QString &section, const QString &key)
{
    IniFile ini(IniFilePath());
    ini.load();
    return DecodeIniValue(ini.value(section, key));
}

QString registryValue(const QString &section, const QString &key)
{
    return RegReadString(section, key, QStringLiteral("<brak>"));
}

} // namespace

TEST(PrintOptions, FreshInstallationWritesEveryDefaultToBothStores)
{
    TestProfile profile;
    ZapomnijOdczytOpcji();
    const PrintOptions o = readFresh();
    EXPECT_EQ(o.margins, QMargins(25, 25, 15, 15));
    EXPECT_TRUE(o.CzerwoneWielkieLitery);
    EXPECT_FALSE(o.DrukujZnaczniki);
    EXPECT_FALSE(o.DrukujX);
    OpcjeDrukuZapisz(o);
    OpcjeFakturZapisz(o);
    struct Key { const char *section, *key, *value; };
    const Key keys[] = {
        {"-Druki", "GornyMargines", "25"}, {"-Druki", "DolnyMargines", "15"},
        {"-Druki", "LewyMargines", "25"}, {"-Druki", "PrawyMargines", "15"},
        {"-Druki", "Inteligentny", "False"}, {"-Druki", "Dziurki Dziurkacza", "True"},
        {"-Druki", "KP3", "False"}, {"-Druki", "ADresPomocniczyBezPolskichLiter", "True"},
        {"-Druki", "ZusLogo", "False"}, {"-Druki", "OpisFontKursywa", "True"},
        {"-Druki", "KopertaFont.Size", "14"}, {"-Druki", "OkienkoFont.Size", "10"},
        {"-Druki", "TextFont.Size", "11"}, {"-Druki", "OpisFont.Size", "8"}, {"-Druki", "TitleFont.Size", "12"},
        {"-Druki", "CzerwoneDruki.Size", "10"}, {"-Druki", "CzerwoneDrukiOpis.Size", "7"},
        {"-Druki", "TextFont.Color", "0"}, {"-Druki", "opisfont.Color", "0"},
        {"-Druki", "CzerwoneDrukiOPis.Color", "255"},
        {"-Druki", "CzerwoneTlo", "14803455"}, {"-Druki", "Czerwonelinie", "255"},
        {"-Druki", "Elixir", "False"}, {"-Druki", "CzerwoneWielkieLitery", "True"},
        {"-Druki", "KontoPoStaremuDzielone", "False"}, {"-Druki", "PrzelewSlownieBezGroszy", "False"},
        {"-Druki", "IBANciurkiem", "False"}, {"-Druki", "IBANdzielonyCo4", "True"},
        {"-Druki", "DrukujX", "False"}, {"-Druki", "DrukujPolaNaSile", "True"},
        {"-Druki", "DrukujZnaczniki", "False"}, {"-Druki", "ZnacznikiTylkoDlaBanku", "True"},
        {"-Druki", "DrukujNIPzleceniodawcy", "False"}, {"-Druki", "DrukujNIPodbiorcy", "False"},
        {"-Druki", "FormularzeDomyslnie", "False"}, {"-Druki", "StawkaOdsetek", "2400"},
        {"-Druki", "Przesuniecie.LG.X", "0"}, {"-Druki", "Przesuniecie.PD.Y", "0"},
        {"-Druki", "PrzesunieciePN.LD.x", "0"}, {"-Druki", "PrzesuniecieZUS.PG.y", "0"},
        {"-Druki", "PrzesunieciePodSkr.PD.x", "0"}, {"-Druki", "PrzesuniecieWPpodatki.PG.y", "0"},
        {"-Druki", "PrzesuniecieSkladanka.x", "0"}, {"-Druki", "PrzesuniecieSkladanka.y", "0"},
        {"-Faktury", "2GornyMarginesFaktury", "25"}, {"-Faktury", "DolnyMarginesFaktury", "15"},
        {"-Faktury", "LewyMarginesFaktury", "25"}, {"-Faktury", "PrawyMarginesFaktury", "15"},
        {"-Faktury", "TitleFont.Size", "12"}, {"-Faktury", "TextFont.Size", "10"},
        {"-Faktury", "OpisFont.Size", "8"}, {"-Faktury", "OpisFont.color", "0"},
        {"-Faktury", "FakturyOpisFontKursywa", "True"}, {"-Faktury", "DziurkiDziurkacza", "True"},
        {"-Faktury", "NieDrukujPlatnosciGotowkowejNatychmiast", "True"},
        {"-Faktury", "NaFakturzeWszystkieDostepneDane", "False"}, {"-Faktury", "KopiaDoOdeslania", "False"},
        {"-Faktury", "PytajONazwiskoOdbiorcy", "True"}, {"-Faktury", "IleKopii", "1"},
        {"-Faktury", "BezNapisuOryginalKopia", "True"}, {"-Faktury", "ZawszeNaCalejStronie", "True"},
        {"-Faktury", "Pouczenia", "True"}, {"-Faktury", "NabywcaOdGory", "False"},
        {"-Faktury", "KopiaPierwsza", "False"}, {"-Faktury", "PodpisNaRachunku", "False"},
        {"-Faktury", "UpoVatKopiaDoPodpisu", "True"}, {"-Faktury", "PlatnoscNaDole", "False"},
        {"-Faktury", "StanyMagazynowe", "True"}, {"-Faktury", "Walutowe", "False"},
        {"-Faktury", "TylkoRachunki", "False"}, {"-Faktury", "FakturyMP", "False"},
        {"-Faktury", "DrukujKodyTowarow", "False"}, {"-Faktury", "StronaAdresowa", "False"},
        {"-Faktury", "StronaAdresowaLewa", "False"}, {"-Faktury", "StronaAdresowaDL", "True"},
        {"-Faktury", "StronaAdresowaSrodek", "False"}, {"-Faktury", "FakturyWstecz", "True"},
        {"-Faktury", "ZerujNumeracjeNaPrzelomieRoku", "True"}, {"-Faktury", "FormatNumeru", "0/mm/yyyy"},
        {"-Faktury", "NazwaSWW", "SWW/PKWiU"}, {"-Faktury", "NumerFaPrzed", "\"FV/\""},
        {"-Faktury", "NumerFaPo", "\"/\"yyyy"}, {"-Faktury", "OstatniNumerFa", "0"},
        {"-Faktury", "NumerUMPrzed", "\"UM/\""}, {"-Faktury", "NumerKorOutpo", "\"/\"yyyy"},
        {"-Faktury", "OstatniNumerKorIn", "0"},
    };
    for (const Key &k : keys) {
        EXPECT_EQ(iniValue(k.section, k.key), QString::fromUtf8(k.value)) << k.section << " " << k.key;
        EXPECT_EQ(registryValue(k.section, k.key), QString::fromUtf8(k.value)) << k.section << " " << k.key;
    }
    // Faces are written by name (the face in use or the one stored), and the time of the save.
    EXPECT_FALSE(iniValue("-Druki", "TextFont.Name").isEmpty());
    EXPECT_FALSE(OpcjeZapisano("-Druki").isEmpty());
    EXPECT_FALSE(OpcjeZapisano("-Faktury").isEmpty());
    // Written as read: a second run reads the same options.
    const PrintOptions again = readFresh();
    EXPECT_EQ(again.fonts.TextFont.family(), o.fonts.TextFont.family());
    EXPECT_EQ(again.fonts.TitleFont.bold(), true);
    EXPECT_EQ(again.fonts.CzerwoneDrukiOpis.pointSize(), 7);
}

TEST(PrintOptions, ChangedValuesOfEveryKindSurviveTheRoundTrip)
{
    TestProfile profile;
    ZapomnijOdczytOpcji();
    PrintOptions o = readFresh();
    o.margins = QMargins(30, 12, 7, 0);
    o.invoiceMargins = QMargins(200, 1, 2, 3);
    o.IBANciurkiem = true;
    o.CzerwoneWielkieLitery = false;
    o.invoicePunchMarks = false;
    o.StronaAdresowaDL = false;
    o.CzerwoneTlo = KolorDoUstawien(QColor(10, 20, 30));
    o.CzerwoneLinie = KolorDoUstawien(Qt::blue);
    o.fonts.TextFont.setFamily("Liberation Mono");
    o.fonts.TextFont.setPointSize(15);
    o.fonts.OpisFont.setItalic(false);
    o.fonts.FakturaTitleFont.setPointSize(30);
    o.StawkaOdsetek = StawkaOdsetekZUstawien(1150); // 11.5 %
    o.przesuniecie(FormularzKalibracji::OgolnePelne, CzescFormularza::LG) = {-25, 13};
    o.przesuniecie(FormularzKalibracji::Samokopiujace, CzescFormularza::Calosc) = {1500, -1500};
    o.przesuniecie(FormularzKalibracji::Zus, CzescFormularza::PD) = {7, -3};
    o.IleKopii = 8;
    o.NazwaSWW = QStringLiteral("PKWiU");
    o.numeracja[0] = {QStringLiteral("\"Fa-\""), QStringLiteral("/mm/yyyy"), 123};
    o.numeracja.last().ostatni = 9;
    OpcjeDrukuZapisz(o);
    OpcjeFakturZapisz(o);

    // Colours are stored blue-green-red; the calibration keys keep their spelling.
    EXPECT_EQ(iniValue("-Druki", "CzerwoneTlo"), QString::number(10 + 20 * 256 + 30 * 65536));
    EXPECT_EQ(iniValue("-Druki", "Czerwonelinie"), "16711680");
    EXPECT_EQ(iniValue("-Druki", "Przesuniecie.LG.X"), "-25");
    EXPECT_EQ(iniValue("-Druki", "PrzesuniecieZUS.PD.y"), "-3");
    EXPECT_EQ(iniValue("-Druki", "StawkaOdsetek"), "1150");
    EXPECT_EQ(iniValue("-Druki", "TextFont.Name"), "Liberation Mono");

    const PrintOptions r = readFresh();
    EXPECT_EQ(r.margins, o.margins);
    EXPECT_EQ(r.invoiceMargins, o.invoiceMargins);
    EXPECT_TRUE(r.IBANciurkiem);
    EXPECT_FALSE(r.CzerwoneWielkieLitery);
    EXPECT_FALSE(r.invoicePunchMarks);
    EXPECT_FALSE(r.StronaAdresowaDL);
    EXPECT_EQ(KolorZUstawien(r.CzerwoneTlo), QColor(10, 20, 30));
    EXPECT_EQ(KolorZUstawien(r.CzerwoneLinie), QColor(Qt::blue));
    EXPECT_EQ(r.fonts.TextFont.family(), "Liberation Mono");
    EXPECT_EQ(r.fonts.TextFont.pointSize(), 15);
    EXPECT_FALSE(r.fonts.OpisFont.italic());
    EXPECT_EQ(r.fonts.FakturaTitleFont.pointSize(), 30);
    EXPECT_EQ(r.StawkaOdsetek, 115000);
    EXPECT_EQ(r.przesuniecie(FormularzKalibracji::OgolnePelne, CzescFormularza::LG), (Przesuniecie{-25, 13}));
    EXPECT_EQ(r.przesuniecie(FormularzKalibracji::Samokopiujace, CzescFormularza::Calosc),
              (Przesuniecie{1500, -1500}));
    EXPECT_EQ(r.przesuniecie(FormularzKalibracji::Zus, CzescFormularza::PD), (Przesuniecie{7, -3}));
    EXPECT_EQ(r.IleKopii, 8);
    EXPECT_EQ(r.NazwaSWW, "PKWiU");
    EXPECT_EQ(r.numeracja[0].przed, "\"Fa-\"");
    EXPECT_EQ(r.numeracja[0].po, "/mm/yyyy");
    EXPECT_EQ(r.numeracja[0].ostatni, 123);
    EXPECT_EQ(r.numeracja.last().ostatni, 9);
}

TEST(PrintOptions, ReadingToleratesOtherSpellingsBadValuesAndMissingFaces)
{
    TestProfile profile;
    ZapomnijOdczytOpcji();
    // Written by hand or by an older program: other letter case, values out of range, a
    // face this machine does not have, an empty SWW name.
    profile.writeFile("konfiguracja/qor.ini",
                      "[-Druki]\r\nprzesuniecie.lg.x=-25\r\nPRZESUNIECIEPN.PD.Y=40\r\nGornyMargines=900\r\n"
                      "LewyMargines=abc\r\nTextFont.Name=Goudy Old Style CE ATT\r\nTextFont.Size=500\r\n"
                      "TextFont.Color=255\r\nCzerwoneTlo=-5\r\nDrukujZnaczniki=True\r\nStawkaOdsetek=-1\r\n"
                      "PrzesuniecieZUS.PG.x=99999\r\n[-Faktury]\r\nNazwaSWW=\r\nIleKopii=9\r\n");
    PrintOptions o;
    o.ZnacznikiTylkoDlaBanku = false; // read with the fixed default true
    OpcjeDrukuWczytaj(o);
    OpcjeFakturWczytaj(o);
    EXPECT_EQ(o.przesuniecie(FormularzKalibracji::OgolnePelne, CzescFormularza::LG).x, -25);
    EXPECT_EQ(o.przesuniecie(FormularzKalibracji::OgolneSkrocone, CzescFormularza::PD).y, 40);
    EXPECT_EQ(o.przesuniecie(FormularzKalibracji::Zus, CzescFormularza::PG).x, 0);
    EXPECT_EQ(o.margins, QMargins(25, 25, 15, 15));
    EXPECT_EQ(o.fonts.TextFont.pointSize(), 11);
    EXPECT_EQ(o.CzerwoneTlo, 14803455);
    EXPECT_TRUE(o.DrukujZnaczniki);
    EXPECT_TRUE(o.ZnacznikiTylkoDlaBanku);
    EXPECT_EQ(o.StawkaOdsetek, 240000);
    EXPECT_EQ(o.NazwaSWW, "SWW/PKWiU");
    EXPECT_EQ(o.IleKopii, 1);
    // The missing face is drawn with its stand-in but written back as it was stored, and the
    // colour is reset to black.
    EXPECT_NE(o.fonts.TextFont.family(), "Goudy Old Style CE ATT");
    OpcjeDrukuZapisz(o);
    EXPECT_EQ(iniValue("-Druki", "TextFont.Name"), "Goudy Old Style CE ATT");
    EXPECT_EQ(iniValue("-Druki", "TextFont.Color"), "0");
    PrintOptions again;
    OpcjeDrukuWczytaj(again);
    EXPECT_EQ(again.fonts.TextFont.family(), o.fonts.TextFont.family());
}

TEST(PrintOptions, WritingBeforeReadingIsRefusedAndLogged)
{
    TestProfile profile;
    ZapomnijOdczytOpcji();
    ClearInMemoryLog();
    PrintOptions o;
    o.KP3 = true;
    OpcjeDrukuZapisz(o);
    OpcjeFakturZapisz(o);
    const QString log = InMemoryLog().join('\n');
    EXPECT_TRUE(log.contains("Opcje druku - proba zapisu bez odczytu.")) << log.toStdString();
    EXPECT_TRUE(log.contains("Opcje faktur - proba zapisu bez odczytu.")) << log.toStdString();
    EXPECT_TRUE(iniValue("-Druki", "KP3").isEmpty());
    EXPECT_TRUE(OpcjeZapisano("-Faktury").isEmpty());
}

TEST(PrintOptions, ConversionsOfColoursRatesAndOffsets)
{
    EXPECT_EQ(KolorZUstawien(255), QColor(255, 0, 0));
    EXPECT_EQ(KolorZUstawien(14803455), QColor(255, 225, 225));
    EXPECT_EQ(KolorDoUstawien(QColor(0, 0, 255)), 16711680);
    EXPECT_EQ(StawkaOdsetekZUstawien(2400), 240000);
    EXPECT_EQ(StawkaOdsetekDoUstawien(115000), 1150);
    EXPECT_EQ(StawkaOdsetekDoUstawien(StawkaOdsetekZUstawien(1)), 1);
    const struct { double mm; int tenths; } offsets[] = {{-2.5, -25}, {0.0, 0}, {150.0, 1500}, {-150.0, -1500}, {0.05, 1}};
    for (const auto &c : offsets)
        EXPECT_EQ(MilimetryNaDziesiate(c.mm), c.tenths) << c.mm;
    EXPECT_DOUBLE_EQ(DziesiateNaMilimetry(-25), -2.5);
    EXPECT_EQ(KluczPrzesuniecia(FormularzKalibracji::OgolnePelne, CzescFormularza::PD, true), "Przesuniecie.PD.Y");
    EXPECT_EQ(KluczPrzesuniecia(FormularzKalibracji::Podatki, CzescFormularza::LD, false),
              "PrzesuniecieWPpodatki.LD.x");
    EXPECT_EQ(KluczPrzesuniecia(FormularzKalibracji::Samokopiujace, CzescFormularza::Calosc, true),
              "PrzesuniecieSkladanka.y");
}

// The engine prints with what the settings hold: margins of both sections and the invoice
// punch-mark switch.
TEST(PrintOptions, EngineDrawsWithTheStoredMarginsAndPunchMarks)
{
    PdfJobs jobs;
    SetSettingInt("-Druki", "GornyMargines", 40);
    SetSettingInt("-Druki", "LewyMargines", 50);
    SetSettingInt("-Faktury", "2GornyMarginesFaktury", 60);
    SetSettingBool("-Faktury", "DziurkiDziurkacza", false);
    dpReloadOptions();
    ASSERT_TRUE(dpPrintText("Marginesy", "Pierwszy", nullptr, false));
    const PdfText first = jobs.text();
    const PdfWord *w = first.find("Pierwszy");
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->left, 50.0, 0.6);
    EXPECT_NEAR(w->top, 40.0, 1.5);

    auto dark = [](const QImage &img, double xMm, double yMm) {
        return img.pixelColor(int(xMm * 10), int(yMm * 10)).lightness() < 128;
    };
    for (bool invoice : {false, true}) {
        {
            DpJob job("Faktura", true, invoice, true);
            dpDrawHtmlAt(nullptr, "Faktura", dpPage().TextRect);
            job.end();
        }
        const PdfText pdf = jobs.text();
        const PdfWord *f = pdf.find("Faktura");
        ASSERT_TRUE(f);
        EXPECT_NEAR(f->top, invoice ? 60.0 : 40.0, 1.5) << invoice;
        const QImage img = RenderPdfPage(jobs.path, 1, 254);
        EXPECT_EQ(dark(img, 4.5, 297 / 2.0 - 0.1) || dark(img, 4.5, 297 / 2.0) || dark(img, 4.5, 297 / 2.0 + 0.1),
                  !invoice)
            << invoice;
    }
}
