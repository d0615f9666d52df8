#include "base/cp1250.h"
#include "base/inifile.h"
#include "base/paths.h"
#include "base/settings.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace std::literals;

TEST(SettingsText, BooleansAndIntegersParseWithDefaults)
{
    struct Case { const char *text; bool def; bool expected; };
    const Case bools[] = {
        {"True", false, true},  {"TAK", false, true}, {"tak", false, true}, {"Yes", false, true},
        {"1", false, true},     {"true", false, true}, {"nie", true, false}, {"False", true, false},
        {"0", true, false},     {"", true, true},      {"", false, false},   {"  yes ", false, true},
        {"tak!", true, false},
    };
    for (const Case &c : bools)
        EXPECT_EQ(ParseSettingBool(QString::fromUtf8(c.text), c.def), c.expected) << c.text;

    struct IntCase { const char *text; int def; int expected; };
    const IntCase ints[] = {
        {"42", 7, 42}, {"-3", 7, -3}, {"", 7, 7}, {"12a", 7, 7},
        {"99999999999", 7, 7}, {" 15 ", 0, 15},
    };
    for (const IntCase &c : ints)
        EXPECT_EQ(ParseSettingInt(QString::fromUtf8(c.text), c.def), c.expected) << c.text;

    EXPECT_EQ(SettingBoolText(true), "True");
    EXPECT_EQ(SettingBoolText(false), "False");
}

TEST(Registry, ValuesRoundTripAndKeysIgnoreLetterCase)
{
    TestProfile profile;
    EXPECT_EQ(RegReadString("Kopie zapasowe", "Folder", "domyślny"), "domyślny");
    ASSERT_TRUE(RegWriteString("Kopie zapasowe", "Folder", "/dane/kopie"));
    EXPECT_EQ(RegReadString("KOPIE ZAPASOWE", "folder", "x"), "/dane/kopie");
    // Writing under another spelling replaces the value instead of adding a second one.
    ASSERT_TRUE(RegWriteString("kopie zapasowe", "FOLDER", "/inne"));
    EXPECT_EQ(RegReadString("Kopie zapasowe", "Folder", "x"), "/inne");

    ASSERT_TRUE(RegWriteBool("Systemowe", "Był Velmar", true));
    EXPECT_EQ(RegReadString("Systemowe", "Był Velmar", ""), "True");
    EXPECT_TRUE(RegReadBool("systemowe", "był velmar", false));
    ASSERT_TRUE(RegWriteInt("Druki", "Kopie", 3));
    EXPECT_EQ(RegReadInt("Druki", "Kopie", 1), 3);
    EXPECT_EQ(RegReadInt("Druki", "Brak", 9), 9);

    // Value names may hold the characters QSettings uses as separators.
    ASSERT_TRUE(RegWriteString("ścieżki", "Dziennik/Zetorka\\plik", "a"));
    EXPECT_EQ(RegReadString("ŚCIEŻKI", "dziennik/zetorka\\PLIK", ""), "a");
    // Nested sections, as "Software\QOR\Zetorek\TeNowyPrzelew".
    ASSERT_TRUE(RegWriteString("Zetorek\\TeNowyPrzelew", "Kwota", "12,50"));
    EXPECT_EQ(RegReadString("zetorek\\tenowyprzelew", "kwota", ""), "12,50");
}

TEST(Registry, RawBytesAndExpandableStringsReadByTheRules)
{
    TestProfile profile;
    ASSERT_TRUE(RegWriteBytesAt(RegRoot::CurrentUser, "-", "Liczba", QByteArray::fromHex("2a000000ff")));
    EXPECT_EQ(RegReadString("-", "Liczba", "d"), "42");
    EXPECT_EQ(RegReadInt("-", "Liczba", 0), 42);
    ASSERT_TRUE(RegWriteBytesAt(RegRoot::CurrentUser, "-", "Krotka", QByteArray::fromHex("01")));
    EXPECT_EQ(RegReadString("-", "Krotka", "d"), "d");

    // An expandable-string value left by another program.
    QFile f(RegistryLocation(RegRoot::CurrentUser));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\n[Inne]\nSciezka=REG_EXPAND_SZ, %SystemRoot%\n");
    f.close();
    EXPECT_EQ(RegReadString("Inne", "Sciezka", "d"), "*** ext string ***");
    // A text of ours that looks like the marker is an ordinary string.
    ASSERT_TRUE(RegWriteString("Inne", "Tekst", "REG_EXPAND_SZ, x"));
    EXPECT_EQ(RegReadString("Inne", "Tekst", "d"), "REG_EXPAND_SZ, x");
}

TEST(Registry, MachineRootComesBeforeUserRoot)
{
    TestProfile profile;
    EXPECT_EQ(RegReadStringMachineThenUser("ścieżki", "Użytkownicy", "dom"), "dom");
    ASSERT_TRUE(RegWriteStringAt(RegRoot::CurrentUser, "ścieżki", "Użytkownicy", "/u/uzytkownicy.dat"));
    EXPECT_EQ(RegReadStringMachineThenUser("ścieżki", "Użytkownicy", "dom"), "/u/uzytkownicy.dat");
    ASSERT_TRUE(RegWriteStringAt(RegRoot::LocalMachine, "ścieżki", "Użytkownicy", "/m/uzytkownicy.dat"));
    EXPECT_EQ(RegReadStringMachineThenUser("ścieżki", "Użytkownicy", "dom"), "/m/uzytkownicy.dat");
    // The roots are separate stores.
    EXPECT_EQ(RegReadString("ścieżki", "Użytkownicy", ""), "/u/uzytkownicy.dat");
    EXPECT_NE(RegistryLocation(RegRoot::CurrentUser), RegistryLocation(RegRoot::LocalMachine));
}

TEST(Registry, FailedWriteIsReportedOncePerDay)
{
    TestProfile profile;
    // A folder where the registry file should be makes every write fail.
    QDir().mkpath(RegistryLocation(RegRoot::CurrentUser));
    ScriptedMessages messages;
    messages.expect("Nie udała się wymiana danych z Rejestrem Windows! Can't open key.");
    EXPECT_FALSE(RegWriteString("Druki", "A", "1"));
    EXPECT_FALSE(RegWriteString("Druki", "B", "2"));
    EXPECT_EQ(messages.shown().size(), 1);
}

TEST(IniFile, QuotesTildesAndLongValuesSurvive)
{
    TestProfile profile;
    const QString ini = IniFilePath();
    const struct { const char *name; QString value; } cases[] = {
        {"Cytat", QStringLiteral("Firma \"Zefir\" sp. z o.o.")},
        {"Długi", QString(600, QLatin1Char('x')) + QStringLiteral("ąę")},
        {"Cudzysłowy", QStringLiteral("\"całość\"")},
        {"Pusty", QString()},
    };
    for (const auto &c : cases)
        ASSERT_TRUE(IniWriteString(ini, "Sekcja", QString::fromUtf8(c.name), c.value));
    for (const auto &c : cases)
        EXPECT_EQ(IniReadString(ini, "Sekcja", QString::fromUtf8(c.name), "brak"), c.value) << c.name;
    // The stored form: a double quote is "~", the file is Windows-1250 with CR LF.
    const QByteArray bytes = TestProfile::readFile(ini);
    EXPECT_TRUE(bytes.contains("Cytat=Firma ~Zefir~ sp. z o.o.\r\n"));
    EXPECT_TRUE(bytes.contains(cp1250::encode("Długi=")));
    EXPECT_TRUE(bytes.contains("\xb9\xea\r\n")); // "ąę" in Windows-1250
}

TEST(IniFile, SectionsAndKeysIgnoreCaseAndHandEditsAreKept)
{
    TestProfile profile;
    const QByteArray original = "; plik ustawień\r\n[Plik Pomocy]\r\nPlik = \"/opt/qor.hlp\"\r\n\r\n"
                                "[Odsetki]\r\nplik=/dane/odsetki.dat\r\n";
    const QString path = profile.writeFile("ustawienia.ini", original);
    EXPECT_EQ(IniReadString(path, "plik pomocy", "PLIK", ""), "/opt/qor.hlp");
    EXPECT_EQ(IniReadString(path, "ODSETKI", "Plik", ""), "/dane/odsetki.dat");
    EXPECT_EQ(IniReadString(path, "Brak", "Plik", "d"), "d");
    // Old files keep single tildes for quotes.
    profile.writeFile("stary.ini", "[A]\r\nNazwa=~Zefir~\r\n");
    EXPECT_EQ(IniReadString(profile.root() + "stary.ini", "a", "nazwa", ""), "\"Zefir\"");

    ASSERT_TRUE(IniWriteString(path, "ODSETKI", "PLIK", "/nowe.dat"));
    ASSERT_TRUE(IniWriteInt(path, "Plik pomocy", "Rozmiar", 12));
    EXPECT_EQ(TestProfile::readFile(path).toStdString(),
              "; plik ustawień\r\n[Plik Pomocy]\r\nPlik = \"/opt/qor.hlp\"\r\nRozmiar=12\r\n\r\n"
              "[Odsetki]\r\nplik=/nowe.dat\r\n"sv);
    EXPECT_EQ(IniReadInt(path, "plik pomocy", "rozmiar", 0), 12);
}

TEST(CombinedSettings, IniStringFirstRegistryBooleanAsIniDefault)
{
    TestProfile profile;
    const QString ini = IniFilePath();
    // Strings: the INI value wins; an empty INI value falls back to the registry.
    EXPECT_EQ(SettingString("-Druki", "Czcionka", "Arial"), "Arial");
    RegWriteString("-Druki", "Czcionka", "Tahoma");
    EXPECT_EQ(SettingString("-Druki", "Czcionka", "Arial"), "Tahoma");
    IniWriteString(ini, "-Druki", "Czcionka", "Georgia");
    EXPECT_EQ(SettingString("-Druki", "Czcionka", "Arial"), "Georgia");
    IniWriteString(ini, "-Druki", "Czcionka", "");
    EXPECT_EQ(SettingString("-Druki", "Czcionka", "Arial"), "Tahoma");

    // Booleans and integers: the registry (with the caller's default) is the INI default.
    EXPECT_TRUE(SettingBool("-Druki", "Kolor", true));
    RegWriteBool("-Druki", "Kolor", false);
    EXPECT_FALSE(SettingBool("-Druki", "Kolor", true));
    IniWriteString(ini, "-Druki", "Kolor", "tak");
    EXPECT_TRUE(SettingBool("-Druki", "Kolor", false));
    RegWriteInt("-Druki", "Marginesy", 5);
    EXPECT_EQ(SettingInt("-Druki", "Marginesy", 0), 5);
    IniWriteString(ini, "-Druki", "Marginesy", "abc");
    EXPECT_EQ(SettingInt("-Druki", "Marginesy", 0), 5);

    // Writing writes both stores.
    SetSettingInt("-Faktury", "Kopie", 2);
    EXPECT_EQ(RegReadInt("-Faktury", "Kopie", 0), 2);
    EXPECT_EQ(IniReadInt(ini, "-Faktury", "Kopie", 0), 2);
    SetSettingString("-Faktury", "Miejsce", "Łódź \"Centrum\"");
    EXPECT_EQ(RegReadString("-Faktury", "Miejsce", ""), "Łódź \"Centrum\"");
    EXPECT_EQ(IniReadString(ini, "-Faktury", "Miejsce", ""), "Łódź \"Centrum\"");
}
