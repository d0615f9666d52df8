// The parties as a table: the file of parties (bytes, round trip, old and semicolon forms,
// malformed lines), the grid's file formats and the printed table's cells.
#include "base/cp1250.h"
#include "base/qorerror.h"
#include "parties/partytable.h"
#include "printing/tables.h"
#include "support/scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

TDane tricky()
{
    TDane d;
    d.id = "Kowal";
    d.Nazwa = "\"Kowal\" sp. z o.o.";          // begins with a quote
    d.ImieNazwisko = "Jan Kowalski";
    d.Firma = "Zakład \"Kowal\", Łódź";       // quote inside, comma
    d.Adres = "ul. Długa 5\r\nII piętro";     // line break
    d.Kod = "90-001";
    d.Miasto = "Łódź";
    d.Bank = "Bank | Oddział 2";               // bar
    d.Konto = "12 1050 0000";
    d.NIP = "123-456-32-18";
    d.email = "jan@example.pl";
    d.telefon = "42;123;45;67";                // semicolons
    d.faks = "a\tb";                           // TAB
    d.komorka = "\n";                          // nothing but a line break
    d.AdresWysylki = "skrytka 7";
    d.www = "www.example.pl";
    d.samochod = "EL 12345";
    d.dowodWystawca = "Prezydent Miasta Łodzi";
    d.dowodDataW = "2001-01-01";
    return d;
}

QString stopText(const std::function<void()> &f)
{
    try {
        f();
    } catch (const QorError &e) {
        return e.text();
    }
    return QString();
}

} // namespace

TEST(PartyFile, RecordBytesAndRoundTripKeepEveryField)
{
    TDane plain;
    plain.id = "Alfa";
    plain.Nazwa = "Alfa Żuraw";
    plain.Miasto = "Gdańsk";
    plain.samochod = "GD 1";
    // 25 fields in export order, TAB between them, Windows-1250, CR LF; a value with a
    // quote inside but not at its start is written as it is.
    plain.Firma = "Firma \"A\"";
    QByteArray expected = "Alfa\tAlfa \xafuraw\t\tFirma \"A\"\t\t\tGda\xf1sk" + QByteArray(15, '\t') + "\tGD 1\t\t\r\n";
    EXPECT_EQ(PartiesCsvBytes({plain}), expected);

    // Values that need quotes are quoted with their quotes doubled.
    const QString record = PartyCsvRecord(tricky());
    EXPECT_TRUE(record.startsWith("Kowal\t\"\"\"Kowal\"\" sp. z o.o.\"\tJan Kowalski\tZakład \"Kowal\", Łódź\t"
                                  "\"ul. Długa 5\r\nII piętro\"\t"));

    // A first value beginning with what the UTF-8 mark's bytes are in Windows-1250 must not
    // make the file look like UTF-8.
    TDane marked;
    marked.id = "ď»żA";
    EXPECT_EQ(ReadPartiesCsv(PartiesCsvBytes({marked}), "eksport.csv"), QList<TDane>{marked});

    const QList<TDane> back = ReadPartiesCsv(PartiesCsvBytes({tricky(), plain, TDane(), tricky()}), "eksport.csv");
    // The empty party is a blank line and is not read back.
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back.at(0), tricky());
    EXPECT_EQ(back.at(1), plain);
    EXPECT_EQ(back.at(2), tricky());
}

TEST(PartyFile, RandomValuesOfSeparatorsQuotesAndLineBreaksComeBack)
{
    // "ď»ż" are the UTF-8 mark's bytes in Windows-1250.
    const QString alphabet = QStringLiteral("a ł\"\t\r\n;|,€ď»ż");
    QRandomGenerator random(20021031);
    for (int round = 0; round < 200; ++round) {
        QList<TDane> parties;
        for (int p = 0; p < 3; ++p) {
            QStringList values;
            for (int f = 0; f < 25; ++f) {
                QString v;
                const int length = int(random.bounded(4));
                for (int i = 0; i < length; ++i)
                    v += alphabet.at(int(random.bounded(alphabet.size())));
                values << v;
            }
            TDane d;
            SetPartyExportValues(d, values);
            parties << d;
        }
        // A party whose record holds nothing but white space is a blank line: not read.
        QList<TDane> expected;
        for (const TDane &d : parties)
            if (!PartyCsvRecord(d).trimmed().isEmpty())
                expected << d;
        const QByteArray bytes = PartiesCsvBytes(parties);
        ASSERT_EQ(ReadPartiesCsv(bytes, "plik.csv"), expected) << bytes.toHex().toStdString();
    }
}

TEST(PartyFile, ReadsOldTabLinesSemicolonLinesAndEitherEncoding)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        int parties;
        QString id, nazwa, www;
    };
    const Case cases[] = {
        // An old tab text of 22 fields; a quote inside a value is kept.
        {"tab text", cp1250::encode("A1\tFirma \"X\"\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\twww.a.pl\r\n"), 1, "A1",
         "Firma \"X\"", "www.a.pl"},
        // 11 semicolons and no TAB: 12 fields.
        {"11 semicolons", "B1;Beta;;;;;;;;;;\r\n", 1, "B1", "Beta", ""},
        // 10 semicolons: one field.
        {"10 semicolons", "C1;Gamma;;;;;;;;;\r\n", 1, "C1;Gamma;;;;;;;;;", "", ""},
        // Blank lines, lines of TABs only and a missing last line end.
        {"blank lines", "\r\n   \r\n\t\t\t\nD1\tDelta", 1, "D1", "Delta", ""},
        {"Windows-1250", "\xa3\xf3\x64\x9f\tZ\xb3oty\n", 1, "Łódź", "Złoty", ""},
        {"UTF-8", "\xEF\xBB\xBF\xC5\x81\xC3\xB3\x64\xC5\xBA\tZ\xC5\x82oty\n", 1, "Łódź", "Złoty", ""},
        // Windows-1250 that would also pass for UTF-8 ("Ăł" is UTF-8 "ó") stays Windows-1250.
        {"Windows-1250 like UTF-8", "\xc3\xb3\tZ\xb3oty\n", 1, "Ăł", "Złoty", ""},
        // A quoted semicolon stays inside its value.
        {"quoted semicolon", "E1;\"Epsilon; i syn\";;;;;;;;;;\r\n", 1, "E1", "Epsilon; i syn", ""},
    };
    for (const Case &c : cases) {
        const QList<TDane> parties = ReadPartiesCsv(c.bytes, "plik.csv");
        ASSERT_EQ(parties.size(), c.parties) << c.name;
        EXPECT_EQ(parties.at(0).id, c.id) << c.name;
        EXPECT_EQ(parties.at(0).Nazwa, c.nazwa) << c.name;
        EXPECT_EQ(parties.at(0).www, c.www) << c.name;
    }
}

TEST(PartyFile, MalformedRecordStopsWithItsLineAndReadsNothing)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString expected;
    };
    const QByteArray good = "A\tAlfa\r\n";
    const Case cases[] = {
        {"quote never closed", good + good + "B\t\"Beta\r\nC\tGamma\r\n", "Błędny wiersz 3 pliku plik.csv:\r\ncudzysłów"},
        {"text after closing quote", good + "B\t\"Beta\"x\tcoś\r\n", "Błędny wiersz 2 pliku plik.csv:\r\npo cudzysłowie"},
        // A record spanning lines is counted from its first line; the next one after it.
        {"after a multi-line value", good + "B\t\"Be\r\nta\"\r\nC\t\"x\"y\r\n", "Błędny wiersz 4 pliku"},
        {"too many fields", good + "B" + QByteArray(25, '\t') + "nadmiar\r\n", "Błędny wiersz 2 pliku plik.csv:\r\nwiersz ma 26 pól"},
    };
    for (const Case &c : cases) {
        QList<TDane> read{TDane()};
        const QString text = stopText([&] { read = ReadPartiesCsv(c.bytes, "plik.csv"); });
        EXPECT_TRUE(text.startsWith("%" + c.expected)) << c.name << ": " << text.toStdString();
        EXPECT_TRUE(text.endsWith("Nie zaimportowałem niczego z tego pliku.")) << c.name;
        EXPECT_EQ(read.size(), 1) << c.name; // nothing returned
    }
    // Extra fields that are empty (a spreadsheet's trailing separators) are fine.
    EXPECT_EQ(ReadPartiesCsv("B" + QByteArray(30, '\t') + "\r\n", "plik.csv").size(), 1);
}

TEST(PartyGrid, FileFormatsKeepValuesApart)
{
    const QStringList titles = {"identyfikator", "nazwa"};
    const QList<QStringList> rows = {{"A;1", "Zakład \"X\""}, {"<b>", "dwa\nwiersze"}};
    EXPECT_EQ(PartyGridBytes(PartyGridFormat::Csv, titles, rows),
              "identyfikator;nazwa\r\n\"A;1\";Zak\xb3\x61\x64 \"X\"\r\n<b>;\"dwa\nwiersze\"\r\n");
    EXPECT_EQ(PartyGridBytes(PartyGridFormat::Text, titles, rows),
              "identyfikator\tnazwa\r\nA;1\tZak\xb3\x61\x64 \"X\"\r\n<b>\t\"dwa\nwiersze\"\r\n");
    const QString html = QString::fromUtf8(PartyGridBytes(PartyGridFormat::Html, titles, rows));
    EXPECT_TRUE(html.contains("<tr><th>identyfikator</th><th>nazwa</th></tr>"));
    EXPECT_TRUE(html.contains("<tr><td>&lt;b&gt;</td><td>dwa<br>wiersze</td></tr>"));
    EXPECT_TRUE(html.contains("Zakład &quot;X&quot;"));
    for (PartyGridFormat f : {PartyGridFormat::Word, PartyGridFormat::Excel})
        EXPECT_TRUE(stopText([&] { PartyGridBytes(f, titles, rows); }).contains("Ten program nie zapisuje dokumentów"));
    // A character that Windows-1250 cannot hold stops before anything is written.
    EXPECT_TRUE(stopText([&] { PartyGridBytes(PartyGridFormat::Csv, titles, {{"\u4e2d", ""}}); })
                    .contains("Windows-1250"));
}

TEST(PartyGrid, PrintedCellsShowBarsAndTagsAsTextAndSkipEmptyRows)
{
    const DpTable table = PartyPrintTable({"identyfikator", "nazwa"}, {{"A|B", "<b>x</b> & y"}, {"", ""}});
    ASSERT_TRUE(table.rows.has_value());
    ASSERT_EQ(table.rows->size(), 2); // header and one row
    EXPECT_EQ(table.rows->at(1), "<opisfont>A\u00a6B|<opisfont>&lt;b&gt;x&lt;/b&gt; &amp; y");
    EXPECT_TRUE(table.repeatHeader);
}

// Every input the fuzz target keeps (its seeds and its findings): what the reader takes,
// the writer writes so that it reads back the same.
TEST(PartyFile, WhatIsWrittenReadsBackForTheFuzzCorpus)
{
    const QDir corpus(QStringLiteral(WELORAT_SOURCE_DIR "/fuzz/corpus/party_csv"));
    const QStringList inputs = corpus.entryList(QDir::Files);
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString &name : inputs) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QList<TDane> parties;
        try {
            parties = ReadPartiesCsv(f.readAll(), name);
        } catch (const QorError &) {
            continue; // refused with its message: nothing to write
        }
        QList<TDane> filled;
        for (const TDane &d : parties)
            if (!PartyCsvRecord(d).trimmed().isEmpty())
                filled << d;
        const QByteArray written = PartiesCsvBytes(parties);
        try {
            EXPECT_EQ(ReadPartiesCsv(written, name), filled) << name.toStdString() << ' ' << written.toHex().toStdString();
        } catch (const QorError &e) {
            ADD_FAILURE() << name.toStdString() << ": the reader refuses what the writer wrote: "
                          << e.text().toStdString();
        }
    }
}
