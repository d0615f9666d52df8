// The internal database browser driven offscreen: clearing with the typed word and its
// emergency copy, merging another data file (duplicates, foreign entries, the wrong class,
// the database's own file, a backup's file that must not replace an open database), parties
// taken from the journal, the exports read back, and the commands that wait for their
// subsystems.
#include "base/cp1250.h"
#include "journal/journaltest.h"
#include "payments/databasebrowser.h"
#include "payments/ui/databasebrowserwindow.h"
#include "storage/qoritem.h"
#include "support/clirun.h"
#include "support/widgets.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Builds a party whose shipping address copies its main address, with a fixed street and postal
// code. Only the id, name, town and optional NIP vary, so parties made here differ only in those
// fields.
TDane party(const QString &id, const QString &name, const QString &town, const QString &nip = QString())
{
    TDane d;
    d.id = id;
    d.Nazwa = d.Firma = name; // as a party read from its file has it
    d.Adres = QStringLiteral("ul. Kwiatowa 1");
    d.Kod = QStringLiteral("90-001");
    d.Miasto = town;
    d.NIP = nip;
    d.AdresWysylki = d.Adres;
    d.KodWysylki = d.Kod;
    d.MiastoWysylki = d.Miasto;
    return d;
}

// Wraps a party in a list item handed over by unique_ptr, so the list it is added to owns it.
std::unique_ptr<tQorItem> partyItem(const TDane &d)
{
    auto item = std::make_unique<tQorItem>();
    item->Party = d;
    return item;
}

// The order matters: the tests index into it. Entries 1 (Kowalski) and 3 (Biuro) are reused as
// duplicates in the merge test, and first() is the firm with the NIP that the journal test uses as
// its issuer.
QList<TDane> fourUsers()
{
    return {party(QStringLiteral("Firma"), QStringLiteral("Moja Firma sp. z o.o."), QStringLiteral("Łódź"), QStringLiteral("725-000-00-01")),
            party(QStringLiteral("Kowalski"), QStringLiteral("Jan Kowalski"), QStringLiteral("Kraków")),
            party(QStringLiteral("Żak"), QStringLiteral("Zofia Żak"), QStringLiteral("Gdańsk")),
            party(QStringLiteral("Biuro"), QStringLiteral("Biuro Rachunkowe Ćma"), QStringLiteral("Poznań"))};
}

// Each test starts with four users and one contractor already saved to disk. The file bytes read
// before an action are then the baseline that refused actions must leave unchanged.
class Browser : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        openAll();
        users = open(db::Uzytkownicy);
        contractors = open(db::Kontrahenci);
        for (const TDane &d : fourUsers())
            users->Add(partyItem(d));
        // ASSERT in SetUp stops the test at once, so no test compares against a users file that
        // failed to save.
        ASSERT_TRUE(users->Save());
        contractors->Add(partyItem(party(QStringLiteral("Sklep"), QStringLiteral("Sklep Pod Lipą"), QStringLiteral("Opole"))));
        ASSERT_TRUE(contractors->Save());
    }
    void TearDown() override
    {
        // The backup test binds a hook that captures a local list by reference; unbinding it here
        // keeps later tests from calling into a dead frame.
        BindBackupExtraction({});
        JournalTest::TearDown();
    }
    // The window with a chooser that answers from `files`, in order; empty means Cancel.
    std::unique_ptr<TeModulBazyDanych> window()
    {
        auto w = std::make_unique<TeModulBazyDanych>();
        // Each chooser call records its title in `asked` and consumes one queued path. Tests
        // therefore queue one path per dialog they expect, in order, and check `asked` to see
        // which dialogs appeared.
        w->setFileChooser([this](TeModulBazyDanych::Wybor, const QString &title, const QString &, const QString &) {
            asked << title;
            return files.isEmpty() ? QString() : files.takeFirst();
        });
        w->show();
        return w;
    }
    // A data file of parties (and whatever else is put in) written outside the databases.
    QString writeList(const QString &name, std::vector<std::unique_ptr<QorPersistent>> entries)
    {
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
        // void. The mkpath lets names such as "inni/Użytkownicy.dat" point into a subfolder.
        tQorGenericLIst list;
        for (auto &e : entries)
            list.Add(std::move(e));
        const QString path = profile.root() + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(list.SaveToFile(path, false));
        return path;
    }
    // dynamic_cast of a null entry also yields null, so both null and non-party entries show as
    // "(obcy)". A merge that let foreign items through would then show up in the id list instead
    // of crashing the test.
    static QStringList idsOf(tQorList *list)
    {
        QStringList ids;
        for (int i = 0; i < list->Count(); ++i) {
            const auto *p = dynamic_cast<const tQorItem *>(list->AtObject(i));
            ids << (p ? p->Party.id : QStringLiteral("(obcy)"));
        }
        return ids;
    }

    // Non-owning pointers to lists opened by the fixture; `files` is the chooser's answer queue
    // and `asked` its log of titles.
    tQorList *users = nullptr;
    tQorList *contractors = nullptr;
    QStringList files;
    QStringList asked;
};

TEST_F(Browser, ClearingNeedsTheTypedWordAndLeavesAnEmergencyCopyBesideTheFile)
{
    auto w = window();
    TeZakladkaBazy *tab = w->Zakladka(db::Uzytkownicy);
    // Taken before any click, so both the refused attempt and the copy's content can be checked
    // against the original four users.
    const QByteArray before = ReadBytes(users->FileName);
    const QString folder = QFileInfo(users->FileName).absolutePath();
    // QDir::Files lists only files, so folders named like a copy, as the next test creates, never
    // count as copies.
    const auto copies = [&] {
        return QDir(folder).entryList({QFileInfo(users->FileName).fileName() + QStringLiteral(".akz.*")}, QDir::Files);
    };

    {   // Without the Polish letters the word is not the word.
        ScriptedMessages script;
        script.expectInput(QStringLiteral("Wyczyścić bazę użytkowników?"), QStringLiteral("wyczysc"))
            .expect(QStringLiteral("Nie wpisałeś żądanego tekstu, przerwano."));
        tab->bWyczysc()->click();
    }
    // A refused word must leave both the list in memory and its file byte for byte as they were,
    // with no copy written.
    EXPECT_EQ(users->Count(), 4);
    EXPECT_EQ(ReadBytes(users->FileName), before);
    EXPECT_TRUE(copies().isEmpty());

    {   // In capitals it is; the second question and the emptied file's shrink question follow.
        ScriptedMessages script;
        script.expectInput(QStringLiteral("Wpisz słowo WYCZYŚĆ, aby wyczyścić tę bazę danych."), QStringLiteral("WYCZYŚĆ"))
            .expect(QStringLiteral("Ale czy aby na pewno? Wszystkie dane zostaną utracone!"))
            .expect(QStringLiteral("Zapisałem awaryjną kopię zapasową."))
            .expect(QStringLiteral("zawiera dużo mniej danych"));
        tab->bWyczysc()->click();
    }
    EXPECT_EQ(users->Count(), 0);
    EXPECT_EQ(ReadBytes(users->FileName), QByteArray("\0\0\0\0\0\0\x01", 7)); // the empty sorted list
    ASSERT_EQ(copies().size(), 1);
    // The suffix is an eight-digit date and a six-digit time after ".akz.", the same
    // yyyyMMdd.hhmmss shape the next test blocks.
    EXPECT_TRUE(copies().first().contains(QRegularExpression(QStringLiteral("\\.akz\\.\\d{8}\\.\\d{6}$"))));
    tQorGenericLIst copy;
    // The copy is a loadable list that still holds the four users in their original order, so it
    // can serve to restore them.
    ASSERT_TRUE(copy.LoadFromFile(folder + QLatin1Char('/') + copies().first()));
    EXPECT_EQ(idsOf(&copy), (QStringList{"Firma", "Kowalski", "Żak", "Biuro"}));
    // The size label is refreshed after clearing, not left at the old count.
    EXPECT_TRUE(tab->lRozmiar()->text().startsWith(QStringLiteral("baza zawiera 0 pozycji")));
}

TEST_F(Browser, ClearingStopsWithTheListUntouchedWhenTheEmergencyCopyFails)
{
    // Every name the copy could take in the next minute is taken (by a folder).
    const QDateTime now = QDateTime::currentDateTime();
    // Covers the second before now and the next sixty, 61 folders in all. Whatever second the copy
    // is stamped with, a folder already holds that name and the copy cannot be written.
    for (int s = -1; s < 60; ++s)
        QDir().mkpath(users->FileName + QStringLiteral(".akz.") + now.addSecs(s).toString(QStringLiteral("yyyyMMdd.hhmmss")));
    const QByteArray before = ReadBytes(users->FileName);
    auto w = window();
    {
        ScriptedMessages script;
        // The lower-case word with its Polish letters is accepted, so any failure here comes from
        // the copy and not from the word.
        script.expectInput(QStringLiteral("Wyczyścić bazę użytkowników?"), QStringLiteral("wyczyść"))
            .expect(QStringLiteral("Ale czy aby na pewno?"))
            .expect(QStringLiteral("Nie udało się zapisać awaryjnej kopii zapasowej."))
            .expect(QStringLiteral("Baza danych nie została wyczyszczona."));
        w->Zakladka(db::Uzytkownicy)->bWyczysc()->click();
    }
    // When the copy fails, clearing stops before touching anything: same ids in memory, same bytes
    // on disk.
    EXPECT_EQ(idsOf(users), (QStringList{"Firma", "Kowalski", "Żak", "Biuro"}));
    EXPECT_EQ(ReadBytes(users->FileName), before);
}

TEST_F(Browser, MergingAFileAddsWhatIsNewAndCountsDuplicatesAndForeignEntriesAsSkipped)
{
    const QList<TDane> mine = fourUsers();
    std::vector<std::unique_ptr<QorPersistent>> five;
    // Five entries, of which Kowalski and Biuro are already users: 4 + 3 new = 7, with 2 skipped,
    // as the final message states.
    five.push_back(partyItem(party(QStringLiteral("Nowak"), QStringLiteral("Anna Nowak"), QStringLiteral("Toruń"))));
    five.push_back(partyItem(mine.at(1)));
    five.push_back(partyItem(party(QStringLiteral("Wiśniewski"), QStringLiteral("Piotr Wiśniewski"), QStringLiteral("Kielce"))));
    five.push_back(partyItem(mine.at(3)));
    five.push_back(partyItem(party(QStringLiteral("Dąbrowska"), QStringLiteral("Ewa Dąbrowska"), QStringLiteral("Lublin"))));
    files << writeList(QStringLiteral("inni/Użytkownicy.dat"), std::move(five));
    auto w = window();
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Lista użytkowników zawiera aktualnie <b>4</b> pozycji."))
            .expect(QStringLiteral("Baza użytkowników zawierała 4 pozycji, teraz zawiera ich 7. Pominiętych duplikatów: 2."));
        w->Zakladka(db::Uzytkownicy)->bScal()->click();
    }
    // The first chooser title identifies the import dialog.
    EXPECT_EQ(asked.first(), QStringLiteral("Import z pliku"));
    const QStringList expected{"Firma", "Kowalski", "Żak", "Biuro", "Nowak", "Wiśniewski", "Dąbrowska"};
    EXPECT_EQ(idsOf(users), expected);
    // Reloading from disk proves the merge was saved, not only applied in memory.
    tQorGenericLIst saved;
    ASSERT_TRUE(saved.LoadFromFile(users->FileName));
    EXPECT_EQ(idsOf(&saved), expected);

    // A users file holding a journal record and an empty entry among its parties: only the
    // parties move; the rest is skipped, so no window ever meets a foreign item in the list.
    std::vector<std::unique_ptr<QorPersistent>> mixed;
    // Four entries are counted, as the question states, but only the two parties are added. The
    // journal record and the null entry are reported as the 2 skipped: 7 + 2 = 9.
    mixed.push_back(partyItem(party(QStringLiteral("Lis"), QStringLiteral("Adam Lis"), QStringLiteral("Radom"))));
    mixed.push_back(KopiaWpisu(TDziennikItem()));
    mixed.push_back(nullptr);
    mixed.push_back(partyItem(party(QStringLiteral("Sowa"), QStringLiteral("Ola Sowa"), QStringLiteral("Płock"))));
    files << writeList(QStringLiteral("mieszany.dat"), std::move(mixed));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy dodać do nich <b>4</b> z pliku"))
            .expect(QStringLiteral("zawierała 7 pozycji, teraz zawiera ich 9. Pominiętych duplikatów: 2."));
        w->Zakladka(db::Uzytkownicy)->bScal()->click();
    }
    // The new parties are appended after the seven existing ids, in file order.
    EXPECT_EQ(idsOf(users).mid(7), (QStringList{"Lis", "Sowa"}));
    EXPECT_TRUE(w->Zakladka(db::Uzytkownicy)->lRozmiar()->text().startsWith(QStringLiteral("baza zawiera 9 pozycji")));
}

TEST_F(Browser, MergingRefusesTheWrongClassTheOwnFileAnEmptyFileAndADeclinedQuestion)
{
    std::vector<std::unique_ptr<QorPersistent>> records;
    records.push_back(KopiaWpisu(TDziennikItem()));
    const QString journalFile = writeList(QStringLiteral("Dziennik inny.dat"), std::move(records));
    std::vector<std::unique_ptr<QorPersistent>> one;
    one.push_back(partyItem(party(QStringLiteral("Lis"), QStringLiteral("Adam Lis"), QStringLiteral("Radom"))));
    const QString usersFile = writeList(QStringLiteral("jeden.dat"), std::move(one));
    const QString emptyFile = writeList(QStringLiteral("pusty.dat"), {});
    // One refusal per case: the tab's database, the file the chooser returns, the expected
    // message, and the answer given to it.
    struct Case
    {
        int database;
        QString file;
        const char *message;
        MessageResult answer;
    };
    const Case cases[] = {
        {db::Uzytkownicy, journalFile, "Ten plik nie zawiera użytkowników!", MessageResult::Ok},
        {db::Kontrahenci, journalFile, "Ten plik nie zawiera kontrahentów!", MessageResult::Ok},
        {db::DziennikZetorka, usersFile, "Ten plik nie zawiera wpisów Dziennika Zetorka!", MessageResult::Ok},
        {db::Uzytkownicy, users->FileName, "Nie możesz zassać już wczytanej bazy użytkowników!", MessageResult::Ok},
        {db::DziennikZetorka, journal->FileName, "Nie możesz zassać już wczytanej bazy Dziennika!", MessageResult::Ok},
        {db::Uzytkownicy, emptyFile, "Plik jest pusty!", MessageResult::Ok},
        {db::Uzytkownicy, usersFile, "Czy dodać do nich <b>1</b> z pliku", MessageResult::Cancel},
    };
    auto w = window();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        tQorList *list = Database(c.database);
        // Count and bytes are taken per case, because each case may target a different database.
        const int count = list->Count();
        const QByteArray bytes = ReadBytes(list->FileName);
        files << c.file;
        {
            ScriptedMessages script;
            script.expect(QString::fromUtf8(c.message), c.answer);
            w->Zakladka(c.database)->bScal()->click();
        }
        // Every refusal, including the declined question, leaves the list and its file unchanged.
        EXPECT_EQ(list->Count(), count);
        EXPECT_EQ(ReadBytes(list->FileName), bytes);
    }
}

TEST_F(Browser, AFileTakenOutOfABackupNeverReplacesAnOpenDatabase)
{
    QStringList extracted;
    // Stands in for extraction: it logs "archive>entry" and writes a one-party list ("Kos") to the
    // chosen target. Whether it ran, and with what, can then be checked.
    BindBackupExtraction([&](const QString &archive, const QString &entry, const QString &target) {
        extracted << QFileInfo(archive).fileName() + QLatin1Char('>') + entry;
        tQorGenericLIst list;
        list.Add(partyItem(party(QStringLiteral("Kos"), QStringLiteral("Jan Kos"), QStringLiteral("Sopot"))));
        ASSERT_TRUE(list.SaveToFile(target, false));
    });
    // Named to match the "qorkopia*.cab" filter checked below, so the browser treats it as a
    // backup.
    const QString archive = profile.writeFile(QStringLiteral("qorkopia20240101.cab"), "MSCF");
    QDir().mkpath(profile.root() + QStringLiteral("Pulpit"));
    auto w = window();
    EXPECT_TRUE(FiltrScalania(ZakladkaBazyDanych(db::Uzytkownicy)).contains(QStringLiteral("qorkopia*.cab")));

    // The contractors' file and the journal's own file are refused as targets.
    for (const QString &target : {contractors->FileName, journal->FileName}) {
        const QByteArray bytes = ReadBytes(target);
        // Two answers per attempt: first the archive, then where to put the extracted file.
        files = QStringList{archive, target};
        ScriptedMessages script;
        script.expect(QStringLiteral("Nie wypakuję pliku w miejsce pliku otwartej bazy danych."));
        w->Zakladka(db::Uzytkownicy)->bScal()->click();
        EXPECT_EQ(ReadBytes(target), bytes);
    }
    EXPECT_TRUE(extracted.isEmpty());

    // A free place is used, and its file merged.
    files = QStringList{archive, profile.root() + QStringLiteral("Pulpit/Użytkownicy.dat")};
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy dodać do nich <b>1</b>"))
            .expect(QStringLiteral("teraz zawiera ich 5"));
        w->Zakladka(db::Uzytkownicy)->bScal()->click();
    }
    EXPECT_EQ(extracted, QStringList{QStringLiteral("qorkopia20240101.cab>Użytkownicy.dat")});
    EXPECT_EQ(asked.last(), QStringLiteral("Gdzie wypakować ten plik?"));
    EXPECT_EQ(idsOf(users).last(), QStringLiteral("Kos"));
}

TEST_F(Browser, PartiesFromTheJournalAreOfferedOnceAndADuplicateCanBeIgnored)
{
    const TDane firm = fourUsers().first();
    const TDane other = party(QStringLiteral("Zięba"), QStringLiteral("Marta Zięba"), QStringLiteral("Elbląg"));
    // Ten records issued by the firm except at i == 4, each with a distinct recipient.
    for (int i = 0; i < 10; ++i) {
        auto r = std::make_unique<TDziennikItem>();
        r->setRodzaj(0);
        r->Wystawca = i == 4 ? other : firm;
        r->Odbiorca = party(QStringLiteral("Odbiorca %1").arg(i), QStringLiteral("Odbiorca"), QStringLiteral("Łomża"));
        journal->Add(std::move(r));
    }
    const QList<StronaDoImportu> offered = StronyDoImportu(ZrodloStron::Dziennik, true);
    // Ten issuer appearances collapse to two offers: the firm once and Zięba once.
    ASSERT_EQ(offered.size(), 2);
    // The description shows id, name, address, bold town and NIP, joined by bullets.
    EXPECT_EQ(offered.at(0).opis, QStringLiteral("<b>Firma</b>: Moja Firma sp. z o.o. • ul. Kwiatowa 1, 90-001 <b>Łódź</b> • 725-000-00-01"));
    EXPECT_TRUE(offered.at(1).opis.startsWith(QStringLiteral("<b>Zięba</b>")));

    auto w = window();
    {   // Both chosen: the firm is already a user and is ignored, Marta Zięba is added.
        ScriptedMessages script;
        // Picking both offers raises the duplicate question for the firm. Ok ignores it, so only
        // Zięba is added.
        script.expectPickMany(QStringLiteral("Wybierz jednego lub kilku użytkowników"), {0, 1})
            .expect(QStringLiteral("Zignorować duplikat?"), MessageResult::Ok);
        w->Zakladka(db::Uzytkownicy)->bZrodlo(ZrodloStron::Dziennik)->click();
    }
    EXPECT_EQ(idsOf(users), (QStringList{"Firma", "Kowalski", "Żak", "Biuro", "Zięba"}));
    // The file on disk holds five entries as well, so the addition was saved.
    EXPECT_EQ(countInFile(users), 5);

    {   // The contractors take the recipients; the users' list offers the users.
        ScriptedMessages script;
        script.expectPickMany(QStringLiteral("Import kontrahentów"), {2});
        w->Zakladka(db::Kontrahenci)->bZrodlo(ZrodloStron::InnaLista)->click();
    }
    EXPECT_EQ(idsOf(contractors), (QStringList{"Sklep", "Kowalski"}));
}

TEST_F(Browser, ExportsWriteTheDatabaseAsTextAndAsAPageWithPolishLetters)
{
    // A sixth user whose name and town use Polish letters, to check each export's encoding.
    users->Add(partyItem(party(QStringLiteral("Gęś"), QStringLiteral("Zażółć Gęślą Jaźń"), QStringLiteral("Łódź"))));
    ASSERT_TRUE(users->Save());
    const QString text = profile.root() + QStringLiteral("Dokumenty/użytkownicy.txt");
    const QString html = profile.root() + QStringLiteral("Dokumenty/użytkownicy.htm");
    QDir().mkpath(profile.root() + QStringLiteral("Dokumenty"));
    // Two chooser answers are queued: the text path first, then the page.
    files << text << html;
    auto w = window();
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Wyeksportowałem bazę danych do pliku:")).expect(QStringLiteral("Wyeksportowałem"));
        w->Zakladka(db::Uzytkownicy)->bEksportTekstu()->click();
        w->Zakladka(db::Uzytkownicy)->bEksportHtml()->click();
    }
    EXPECT_EQ(asked, (QStringList{"Gdzie zapisać tę bazę danych?", "Gdzie zapisać tę stronę?"}));

    // The text: Windows-1250, CR LF, the title line and one line per user, TAB-separated.
    const QByteArray bytes = ReadBytes(text);
    // Title line, five users and the empty piece after the final CR LF make 7.
    const QStringList lines = cp1250::decode(bytes.constData(), bytes.size()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines.at(6).isEmpty());
    const QStringList titles = lines.at(0).split(QLatin1Char('\t'));
    const QStringList values = lines.at(5).split(QLatin1Char('\t'));
    ASSERT_EQ(titles.size(), values.size());
    const qsizetype name = values.indexOf(QStringLiteral("Zażółć Gęślą Jaźń"));
    ASSERT_GE(name, 0);
    EXPECT_EQ(titles.at(name), QStringLiteral("Nazwa"));
    EXPECT_EQ(titles.at(values.indexOf(QStringLiteral("Łódź"))), QStringLiteral("Miasto"));

    // The page: UTF-8, the same columns in a table, the caption as its heading.
    const QString page = QString::fromUtf8(ReadBytes(html));
    EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h1>Użytkownicy</h1>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<th>") + titles.at(name) + QStringLiteral("</th>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<td>Zażółć Gęślą Jaźń</td>")));
    // One header row plus five user rows.
    EXPECT_EQ(page.count(QStringLiteral("<tr>")), 6);

    // The command line writes the same page.
    const CliResult cli = RunCli({QStringLiteral("export-db"), QStringLiteral("Użytkownicy"), QStringLiteral("--format"),
                                  QStringLiteral("html")});
    ASSERT_EQ(cli.code, 0) << cli.err.toStdString();
    // The CLI page equals the window's page once CR LF becomes LF.
    EXPECT_EQ(cli.out, QString(page).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // An unaccented lower-case database name is accepted. The failure comes from the existing
    // output file, which is refused with exit code 1.
    const CliResult toFile = RunCli({QStringLiteral("export-db"), QStringLiteral("uzytkownicy"), QStringLiteral("--format"),
                                     QStringLiteral("text"), QStringLiteral("--output"), text});
    EXPECT_EQ(toFile.code, 1);
    EXPECT_TRUE(toFile.err.contains(QStringLiteral("Plik już istnieje")));
    QFile::remove(text);
    // With no --format, "3" writes bytes equal to the window's text export. So that argument
    // selects the users database, and the default format is text.
    ASSERT_EQ(RunCli({QStringLiteral("export-db"), QStringLiteral("3"), QStringLiteral("--output"), text}).code, 0);
    EXPECT_EQ(ReadBytes(text), bytes);
}

TEST_F(Browser, CommandsOfMissingSubsystemsWaitDisabledAndWorkOnceBound)
{
    auto w = window();
    // Without a bound backup command, the button stays disabled and its tooltip gives the reason.
    EXPECT_FALSE(w->bZrobKopie()->isEnabled());
    EXPECT_EQ(w->bZrobKopie()->toolTip(), QStringLiteral("Niedostępne: w tej wersji programu nie ma kopii zapasowych."));
    TeZakladkaBazy *invoices = w->Zakladka(db::Faktury);
    EXPECT_FALSE(invoices->bEdycja()->isEnabled());
    EXPECT_EQ(invoices->bEdycja()->toolTip(), QStringLiteral("Niedostępne: w tej wersji programu nie ma modułu faktur."));
    EXPECT_FALSE(invoices->bEksportTekstu()->isEnabled());
    // The invoices tab has no open database, and its size label says so together with the same
    // reason.
    EXPECT_EQ(invoices->lRozmiar()->text(),
              QStringLiteral("Baza nie jest otwarta. Niedostępne: w tej wersji programu nie ma modułu faktur."));
    EXPECT_FALSE(w->Zakladka(db::Uzytkownicy)->bDbf()->isEnabled());
    EXPECT_FALSE(w->Zakladka(db::Uzytkownicy)->bZrodlo(ZrodloStron::Faktury)->isEnabled());
    EXPECT_TRUE(w->Zakladka(db::Uzytkownicy)->bZrodlo(ZrodloStron::Dziennik)->isEnabled());
    EXPECT_FALSE(w->Zakladka(db::Kontrahenci)->bZrodlo(ZrodloStron::Umowy)->isEnabled());
    EXPECT_FALSE(w->mInneNarzedzia()->actions().last()->isEnabled());
    // Tabs whose database has no clearing or no editor do not offer them.
    EXPECT_EQ(w->Zakladka(db::KodyPocztowe)->bEdycja(), nullptr);
    EXPECT_EQ(w->Zakladka(db::Banki)->bWyczysc(), nullptr);
    EXPECT_EQ(w->Zakladki()->count(), 13);

    int backups = 0;
    // Binding takes effect for windows created afterwards: `bound` is new, and one click runs the
    // handler once.
    BindDatabaseBrowserCommand(PolecenieBazDanych::ZrobKopieZapasowa, [&backups] { ++backups; });
    auto bound = window();
    ASSERT_TRUE(bound->bZrobKopie()->isEnabled());
    bound->bZrobKopie()->click();
    EXPECT_EQ(backups, 1);
    // Unbound again so later tests see the default disabled state.
    BindDatabaseBrowserCommand(PolecenieBazDanych::ZrobKopieZapasowa, {});
    // The desktop binds the dBase import of parties, for the party tabs and the transfer browser.
    BindDatabaseBrowserWindows();
    EXPECT_TRUE(window()->Zakladka(db::Uzytkownicy)->bDbf()->isEnabled());
    EXPECT_TRUE(DatabaseBrowserCommandHandler(PolecenieBazDanych::ImportPlanuDbf));
    // Both dBase commands are unbound so the desktop binding does not outlive this test.
    for (PolecenieBazDanych c : {PolecenieBazDanych::ImportDbf, PolecenieBazDanych::ImportPlanuDbf})
        BindDatabaseBrowserCommand(c, {});

    // WELORAT_KEEP_PRINTS=<folder> keeps a picture of the window there, to look at.
    const QString keep = qEnvironmentVariable("WELORAT_KEEP_PRINTS");
    // Runs only when the variable is set, so ordinary test runs write no pictures.
    if (!keep.isEmpty()) {
        w->grab().save(keep + QStringLiteral("/TeModulBazyDanych.png"));
        w->Zakladki()->setCurrentWidget(invoices);
        w->grab().save(keep + QStringLiteral("/TeModulBazyDanych-faktury.png"));
    }
}

} // namespace
