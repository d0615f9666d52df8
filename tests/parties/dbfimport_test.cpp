// The import of parties from dBase tables without windows: the column guesses, the letters
// of the DOS code pages, the rows taken, the party made of a row, and `welorat-cli
// import-dbf` writing the users or contractors file, which is read back.
#include "base/qorerror.h"
#include "parties/dbfimport.h"
#include "platform/dbftable.h"
#include "reference/banks.h"
#include "reference/shippeddata.h"
#include "support/clirun.h"
#include "support/dbffixtures.h"
#include "partyfixture.h"

#include <QFile>

namespace {

class DbfImportTest : public PartyDatabases
{
protected:
    // The table is written into the data directory. A failed write is reported but does not stop
    // the test, and the path is returned either way.
    static QString writeTable(const QString &name, const DbfFixture &table)
    {
        const QString path = QDir(DefaultDataDir()).filePath(name);
        EXPECT_TRUE(WriteDbfFixture(path, table));
        return path;
    }
    // Options that hold only the guessed column mapping, with every other option at its default.
    static DbfImportOptions guessed(const DbfTable &table)
    {
        DbfImportOptions o;
        o.columns = GuessDbfColumns(table.columnNames());
        return o;
    }
    // Registers the bank types, points the shipped reference data at the build tree, and opens the
    // bank databases. TearDown resets the directory so later tests do not see these banks.
    static void openBanks()
    {
        RegisterBankTypes();
        SetShippedReferenceDataDir(QStringLiteral(WELORAT_BINARY_DIR "/programs/"));
        OtworzBazyBankow();
    }
    void TearDown() override
    {
        PartyDatabases::TearDown();
        SetShippedReferenceDataDir(QString());
    }
    // The parties of a data file as written.
    static QList<TDane> partiesIn(const QString &path)
    {
        tQorGenericLIst list;
        EXPECT_TRUE(list.LoadFromFile(path)) << path.toStdString();
        QList<TDane> parties;
        for (int i = 0; i < list.Count(); ++i)
            parties << list.ItemAt<tQorItem>(i)->Party;
        return parties;
    }
};

// Cells come in the order of DbfImportFields, so the member's position in that list is its cell.
// The fallback text lets a wrong member fail visibly instead of matching an empty expectation.
QString field(const QStringList &cells, QString TDane::*member)
{
    const QList<DbfImportField> &fields = DbfImportFields();
    for (qsizetype f = 0; f < fields.size(); ++f)
        if (fields.at(f).field == member)
            return cells.value(f);
    return QStringLiteral("(no such field)");
}

} // namespace

TEST(DbfImportGuess, EachFieldTakesTheColumnOfItsFirstMatchingPrefix)
{
    // Per field (name, firm, address, postal code, town, NIP, telephone, fax, account) the
    // column index, -1 for none.
    struct Case
    {
        QStringList columns;
        QList<int> expected;
    };
    // NAZWA goes to the firm, not the name, and ULICA to the address.
    const Case cases[] = {
        {{"NAZWA", "ULICA", "KOD", "MIASTO", "NIP"}, {-1, 0, 1, 2, 3, 4, -1, -1, -1}},
        // "imi" is tried before "odb", whatever the column order.
        {{"ODBIORCA", "IMIE_NAZW", "ADRES"}, {1, -1, 2, -1, -1, -1, -1, -1, -1}},
        {{"ODBIORCA", "ADRES", "Miejscowosc"}, {0, -1, 1, -1, 2, -1, -1, -1, -1}},
        {{"Fax", "faks_2", "KONTO_BANK", "numer", "TEL1"}, {-1, -1, -1, -1, -1, -1, 4, 1, 2}},
        {{"NAZWISKO", "NAZWA_FIRMY"}, {0, 1, -1, -1, -1, -1, -1, -1, -1}},
        // A surname column is the only firm column there is: both take it.
        {{"NAZWISKO", "KOD_POCZT"}, {0, 0, -1, 1, -1, -1, -1, -1, -1}},
        {{}, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GuessDbfColumns(c.columns), c.expected) << c.columns.join(' ').toStdString();
}

TEST_F(DbfImportTest, RowsComeInTheChosenCodePageWithoutDeletedOrEmptyRecords)
{
    // The firms fixture is encoded in CP 852, and the people table is read with the Mazovia
    // option.
    const DbfTable cp852Table(writeTable("firmy852.dbf", FirmsFixture(cp852::encode)));
    const DbfTable mazoviaTable(writeTable("ludzie.dbf", PeopleFixture()));
    const DbfImportOptions firms = guessed(cp852Table);
    const DbfImportOptions people = guessed(mazoviaTable);

    struct Case
    {
        const char *what;
        const DbfTable &table;
        DbfImportOptions options;
        int row;
        QString TDane::*field;
        QString expected;
    };
    // Copies the guessed options and sets the two code-page flags and the proper-case flag, so
    // each case names its conversion in one call.
    auto with = [](DbfImportOptions o, bool cp852, bool mazovia, bool properCase) {
        o.cp852 = cp852;
        o.mazovia = mazovia;
        o.properCase = properCase;
        return o;
    };
    const Case cases[] = {
        {"CP 852", cp852Table, with(firms, true, false, false), 0, &TDane::Firma, "ZAKŁAD ŚLUSARSKI ŻÓŁW SP. Z O.O."},
        {"CP 852", cp852Table, with(firms, true, false, false), 0, &TDane::Miasto, "Łódź"},
        {"CP 852", cp852Table, with(firms, true, false, false), 1, &TDane::Adres, "Kościelna 12"},
        {"proper case", cp852Table, with(firms, true, false, true), 0, &TDane::Firma, "Zakład Ślusarski Żółw Sp. Z O.o."},
        {"proper case", cp852Table, with(firms, true, false, true), 0, &TDane::Adres, "ul. Źródlana 5"},
        {"proper case", cp852Table, with(firms, true, false, true), 2, &TDane::Firma, "Gęśla Jaźń"},
        {"unmapped", cp852Table, with(firms, true, false, false), 0, &TDane::telefon, ""},
        {"Mazovia", mazoviaTable, with(people, false, true, false), 0, &TDane::ImieNazwisko, "ŁUCJA ŻÓŁKIEWSKA"},
        {"Mazovia wins over CP 852", mazoviaTable, with(people, true, true, false), 0, &TDane::Adres, "ul. Świętej Anny 3"},
        {"Mazovia", mazoviaTable, with(people, false, true, false), 1, &TDane::Miasto, "Świdnik"},
    };
    for (const Case &c : cases) {
        const QList<QStringList> rows = ReadDbfImportRows(c.table, c.options);
        ASSERT_GT(rows.size(), c.row) << c.what;
        EXPECT_EQ(field(rows.at(c.row), c.field), c.expected) << c.what;
    }

    // The deleted second record and the empty fourth are left out: three of five remain.
    EXPECT_EQ(ReadDbfImportRows(cp852Table, firms).size(), 3);
    // Read without a conversion the DOS letters are other characters.
    EXPECT_NE(field(ReadDbfImportRows(cp852Table, firms).at(0), &TDane::Miasto), "Łódź");
    // A mapping of columns that are empty in every record leaves nothing to import.
    DbfImportOptions phoneOnly;
    phoneOnly.columns = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    phoneOnly.columns[6] = 4; // the telephone from NIP, filled only in the first record
    EXPECT_EQ(ReadDbfImportRows(cp852Table, phoneOnly).size(), 1);
}

TEST_F(DbfImportTest, APartyIsNamedByItsFirmOrPersonAndGetsOnlyARecognisedBank)
{
    // Nine empty cells in field order: 0 is the person, 1 the firm, 8 the account.
    QStringList cells(9);
    cells[0] = "Jan Kowalski";
    cells[8] = "83 1010 1023 0000 2613 9510 0000";
    // Without the bank directory the directory's marker is not a bank.
    EXPECT_EQ(PartyFromDbfRow(cells).Bank, "");

    openBanks();
    struct Case
    {
        QString firm, account, name, bank;
    };
    const Case cases[] = {
        {"", "83 1010 1023 0000 2613 9510 0000", "Jan Kowalski", "NBP O. Okręgowy w Warszawie"},
        {"Kowalski i Syn", "", "Kowalski i Syn", ""},
        {"Kowalski i Syn", "10101127-1234", "Kowalski i Syn", ""}, // "» nie rozpoznany bank"
    };
    for (const Case &c : cases) {
        cells[1] = c.firm;
        cells[8] = c.account;
        const TDane d = PartyFromDbfRow(cells);
        EXPECT_EQ(d.Nazwa, c.name);
        EXPECT_EQ(d.ImieNazwisko, "Jan Kowalski");
        EXPECT_EQ(d.Konto, c.account);
        EXPECT_EQ(d.Bank, c.bank) << c.account.toStdString();
    }
}

TEST_F(DbfImportTest, ImportAppendsRowsWithContentAndTwiceMeansTwice)
{
    add(contractors, "A", "Stary", "Gdańsk");
    QStringList firm(9), empty(9), dashOnly(9);
    firm[1] = "Nowa Firma";
    // A cell of spaces alone counts as empty, so this row is skipped. The row with just "-" as NIP
    // counts as content and is imported.
    empty[2] = "   ";
    dashOnly[5] = "-";
    const QList<QStringList> rows{firm, empty, dashOnly};
    EXPECT_EQ(ImportDbfRows(contractors, rows), 2);
    EXPECT_EQ(ImportDbfRows(contractors, rows), 2); // no check for duplicates
    // One existing contractor plus two imports of two rows each gives 5; new rows are appended
    // after the existing ones.
    ASSERT_EQ(contractors->Count(), 5);
    EXPECT_EQ(contractors->ItemAt<tQorItem>(0)->Party.Nazwa, "Stary");
    EXPECT_EQ(contractors->ItemAt<tQorItem>(1)->Party.Nazwa, "Nowa Firma");
    EXPECT_EQ(contractors->ItemAt<tQorItem>(2)->Party.NIP, "-");
}

// ---------------------------------------------------------------- welorat-cli import-dbf

TEST_F(DbfImportTest, CommandLineImportWritesTheDataFile)
{
    const QString firms = writeTable("firmy852.dbf", FirmsFixture(cp852::encode));
    // The CP 852 and proper-case options are set by flags; with no --map given, the columns are
    // guessed from the table.
    const CliResult r = RunCli({"import-dbf", firms, "--into", "contractors", "--cp852", "--proper-case"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The command prints the guessed mapping, one line per mapped field, before the number of
    // imported rows.
    EXPECT_TRUE(r.out.contains("Firma = NAZWA\nAdres = ULICA\nKod = KOD\nMiasto = MIASTO\nNIP = NIP\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Ilość zaimportowanych danych: 3")) << r.out.toStdString();
    const QList<TDane> parties = partiesIn(RememberedDatabasePath(db::Kontrahenci));
    ASSERT_EQ(parties.size(), 3);
    // With no person column mapped, the party is named after the firm, in proper case.
    EXPECT_EQ(parties.at(0).Nazwa, "Zakład Ślusarski Żółw Sp. Z O.o.");
    EXPECT_EQ(parties.at(0).Miasto, "Łódź");
    EXPECT_EQ(parties.at(0).Kod, "90-001");
    EXPECT_EQ(parties.at(0).NIP, "725-000-00-01");
    EXPECT_EQ(parties.at(2).Miasto, "Zielona Góra");

    // The mapping named on the command line wins over the guess; the users get the rows.
    const QString people = writeTable("ludzie.dbf", PeopleFixture());
    // "-" turns a field off, and the column name "odbiorca" matches ODBIORCA regardless of letter
    // case.
    const CliResult u = RunCli({"import-dbf", people, "--into", "users", "--mazovia", "--map", "imienazwisko=-", "--map",
                                "Firma=odbiorca"});
    ASSERT_EQ(u.code, 0) << u.err.toStdString();
    const QList<TDane> users = partiesIn(RememberedDatabasePath(db::Uzytkownicy));
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users.at(0).Firma, "ŁUCJA ŻÓŁKIEWSKA");
    // With the person turned off, the name falls back to the firm.
    EXPECT_EQ(users.at(0).Nazwa, "ŁUCJA ŻÓŁKIEWSKA");
    EXPECT_EQ(users.at(0).ImieNazwisko, "");
    EXPECT_EQ(users.at(0).telefon, "12 345 67 89");
    EXPECT_EQ(users.at(0).Konto, "61 1090 1014 0000 0712 1981 2874");
}

TEST_F(DbfImportTest, CommandLineRefusesBadInputAndImportsNothing)
{
    const QString firms = writeTable("firmy852.dbf", FirmsFixture(cp852::encode));
    QFile f(firms);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // Bytes 4 to 7 of a dBase header hold the record count, little-endian; raising the low byte by
    // one makes the header claim one record more than the file holds.
    bytes[4] = char(uchar(bytes[4]) + 1); // one record more than the file holds
    const QString lying = QDir(DefaultDataDir()).filePath("klamie.dbf");
    QFile out(lying);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    // The contractors' file as it stands (the fixture opened the list): no case may change it.
    const QString contractorsFile = RememberedDatabasePath(db::Kontrahenci);
    // A missing file reads as "(none)", so the final comparison also holds when no file existed
    // before.
    const auto bytesOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    const QByteArray before = bytesOf(contractorsFile);

    struct Case
    {
        QStringList args;
        int code;
        const char *message;
    };
    const Case cases[] = {
        {{"import-dbf", lying, "--into", "contractors"}, 1, "zapowiada 6 rekordów"},
        {{"import-dbf", QDir(DefaultDataDir()).filePath("brak.dbf"), "--into", "contractors"}, 1, "brak.dbf"},
        {{"import-dbf", firms, "--into", "contractors", "--map", "Pesel=NIP"}, 1, "Nieznane pole „Pesel”"},
        {{"import-dbf", firms, "--into", "contractors", "--map", "NIP=REGON"}, 1, "Tabela nie ma kolumny „REGON”"},
        {{"import-dbf", firms, "--into", "contractors", "--map", "Firma=-", "--map", "Adres=", "--map", "Kod=-",
          "--map", "Miasto=-", "--map", "NIP=-"},
         1, "Wybierz przynajmniej jedno pole do importu!"},
        {{"import-dbf", firms, "--into", "contractors", "--cp852", "--mazovia"}, 2, "Użycie"},
        {{"import-dbf", firms, "--into", "kontrahenci"}, 2, "Użycie"},
        {{"import-dbf", firms}, 2, "Użycie"},
    };
    for (const Case &c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        // For the table with the false record count, the error must also name the file it came
        // from.
        if (c.code == 1 && c.args.at(1) == lying) {
            EXPECT_TRUE(r.err.contains(lying)) << r.err.toStdString();
        }
    }
    // None of the refused runs wrote anything: the contractors file is byte for byte as it was
    // before.
    EXPECT_EQ(bytesOf(contractorsFile), before);
}
