// The cash desk driven as a user drives it, offscreen: KP and KW issued in their window,
// numbered, printed (read back from the PDF) or only saved, filed in the journal and the
// cash report (read back from their files); the cash report with its opening balance,
// balance, removal, closing into an archive and reprints; the number of a document that
// survives a program killed right after issuing it.
#include "app/ui/launcherwindow.h"
#include "base/inifile.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/ui/launchercommands.h"
#include "journal/journaltest.h"
#include "parties/partyselection.h"
#include "payments/cashdocuments.h"
#include "payments/cashreport.h"
#include "payments/ui/cashdocumentwindow.h"
#include "payments/ui/cashwindow.h"
#include "payments/ui/entryfields.h"
#include "payments/ui/paymentwindows.h"
#include "printing/printoptions.h"
#include "rules/dates.h"
#include "storage/qoritem.h"
#include "support/clirun.h"
#include "support/modal.h"
#include "support/pdfjobs.h"
#include "support/typing.h"
#include "support/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

// Lets gtest print a QString in failure messages as quoted text, not as raw bytes.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The current year, evaluated once. Numbers of documents dated today end with it, e.g. "KP/1/"
// followed by the year.
const QString kRok = QString::number(QDate::currentDate().year());

class CashDesk : public JournalTest
{
protected:
    // Options are forgotten and read again from this test's profile, so numbering starts fresh.
    // The cashier is added to the users list and made the current user, and the windows offer that
    // user as cashier.
    void SetUp() override
    {
        JournalTest::SetUp();
        ZapomnijOdczytOpcji();
        dpReloadOptions();
        openAll();
        users = open(db::Uzytkownicy);
        contractors = open(db::Kontrahenci);
        auto cashier = std::make_unique<tQorItem>();
        cashier->Party.Nazwa = QStringLiteral("Biuro Rachunkowe Bilans");
        cashier->Party.ImieNazwisko = QStringLiteral("Ewa Kasjer");
        cashier->Party.Adres = QStringLiteral("ul. Kasowa 1");
        cashier->Party.Kod = QStringLiteral("00-001");
        cashier->Party.Miasto = QStringLiteral("Warszawa");
        kasjer = cashier.get();
        users->Add(std::move(cashier));
        SetCurrentUser(kasjer);
        BindPaymentWindows();
    }
    void TearDown() override
    {
        // The four payment launcher commands get an empty handler, so a later test cannot reach
        // this fixture's windows through the launcher.
        for (LauncherCommand c : {LauncherCommand::NowyPrzelewPodatkowy, LauncherCommand::NoweKP,
                                  LauncherCommand::NoweKW, LauncherCommand::RaportKasowy})
            BindLauncherCommand(c, {});
        // The current user and contractor are reset before the journal fixture tears down the
        // lists their items live in.
        SetCurrentUser(nullptr);
        SetCurrentContractor(nullptr);
        JournalTest::TearDown();
    }

    // Clicks 8 pixels from the left edge at half height, not at QTest's default point in the
    // middle of the button.
    static void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    static void retype(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        // All text is selected and deleted first, so the new text replaces any preset or
        // remembered value instead of being appended to it.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        TypeText(e, text);
    }
    // Fills the second page of an open window and ends with "Zakończ" (print) or "Zapisz,
    // nie drukuj".
    static void fillAndIssue(TeNoweKasowe *w, const QString &client, const QString &title, const QString &amount,
                             bool print)
    {
        // A window still on its first page is moved on to the second, where these fields are.
        if (w->currentPage() == 0)
            click(w->nextButton());
        ASSERT_EQ(w->currentPage(), 1);
        retype(w->cbKlient->lineEdit(), client);
        retype(w->eAdres, QStringLiteral("ul. Polna 3"));
        retype(w->cbTytul->lineEdit(), title);
        retype(w->ceKwota, amount);
        // nextButton on the second page is "Zakończ" and prints. bZapiszNieDrukuj only saves.
        click(print ? static_cast<QAbstractButton *>(w->nextButton()) : w->bZapiszNieDrukuj);
    }
    // A document issued in its own window.
    void issue(bool kp, const QString &client, const QString &title, const QString &amount, bool print = false)
    {
        TeNoweKasowe w;
        w.setKP(kp);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        fillAndIssue(&w, client, title, amount, print);
        // Accepted means the window issued the document and closed.
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // A document issued without a window, dated `data`.
    DokumentKasowy document(bool kp, const QString &client, Kwota amount, QorDateTime data = QorDateTime::today())
    {
        // The number, the report and the position are read from the current state when the
        // document is built, not when it is issued. So each document must be issued before the
        // next is built, as the tests below do.
        DokumentKasowy d;
        d.kp = kp;
        d.kasjer = kasjer->Party;
        d.klient.Nazwa = client;
        d.tytul = QStringLiteral("zapłata");
        d.kwota = amount;
        d.data = data;
        d.numer = NastepnyNumer(NumeracjaDokumentuKasowego(kp));
        d.raport = NumerRaportuKasowego();
        d.pozycja = NastepnaPozycjaWRaporcie();
        return d;
    }
    // Returns null when the entry at i is not a TDziennikItem.
    static TDziennikItem *at(tQorList *list, int i) { return dynamic_cast<TDziennikItem *>(list->AtObject(i)); }
    // The records of a list as read back from its file.
    static std::unique_ptr<tQorGenericLIst> fromFile(const QString &path)
    {
        // A new list loaded from disk, independent of the open one. A load failure is recorded,
        // but the empty list is still returned.
        auto list = std::make_unique<tQorGenericLIst>();
        EXPECT_TRUE(list->LoadFromFile(path)) << path.toStdString();
        return list;
    }
    static QString iniValue(const QString &key)
    {
        // The ini file is loaded from disk on each call, so the value checked is the one written,
        // not one cached in memory.
        IniFile ini(IniFilePath());
        ini.load();
        return DecodeIniValue(ini.value(kSekcjaFaktury, key));
    }
    static QStringList gridRow(QTableWidget *grid, int row)
    {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
        return cells;
    }
    // The words of page 1 of the PDF the print jobs wrote to jobs.path.
    QString pdfWords() const { return words(jobs.text(), 1); }

    PdfJobs jobs;
    tQorList *users = nullptr;
    tQorList *contractors = nullptr;
    tQorItem *kasjer = nullptr;
};

QString zl(const char *amount)
{
    return QString::fromUtf8(amount).replace(u' ', QChar(0x00A0)) + QStringLiteral(" zł");
}

} // namespace

TEST_F(CashDesk, TwoKpAndOneKwSavedMakeTheReportsBalance)
{
    // The first KP from the launcher's menu, with a new contractor added to the database on
    // the way, and a preview shown earlier that must not keep the record out.
    TeMain launcher;
    QAction *entry = nullptr;
    // The action is found by its text, including the "&" of its accelerator.
    for (QAction *a : launcher.popupMenu()->findChildren<QAction *>())
        if (a->text() == QStringLiteral("nowe K&P... >"))
            entry = a;
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->isEnabled());
    dpPreview = true;
    bool ran = false;
    // The callback runs when the launcher's KP window opens modally. trigger() below returns only
    // after that window has closed.
    WhenModalOpens([&](QWidget *modal) {
        auto *w = qobject_cast<TeNoweKasowe *>(modal);
        ASSERT_TRUE(w);
        ran = true;
        EXPECT_EQ(w->windowTitle(), "Nowy dokument kasowy");
        EXPECT_TRUE(w->rbKP->isChecked());
        EXPECT_EQ(w->cbKasjer->currentText(), "Biuro Rachunkowe Bilans");
        EXPECT_EQ(w->eNumer->value(), 1);
        EXPECT_EQ(w->lbnumer->text(), "KP/1/" + kRok);
        EXPECT_EQ(w->eRaport->value(), 1);
        EXPECT_EQ(w->ePozycja->value(), 1);
        click(w->nextButton());
        retype(w->cbKlient->lineEdit(), QStringLiteral("Anna Nowak"));
        retype(w->eNIP, QStringLiteral("5253000665"));
        EXPECT_EQ(w->lbNIP->text(), "NIP OK");
        // The NIP is not yet in the database, so the button offers to add the client.
        EXPECT_EQ(w->bKlientZastosuj->text(), "Dodaj do bazy");
        ScriptedMessages script;
        // Both messages must appear, in this order. pending() == 0 afterwards shows they did.
        script.expect(QStringLiteral("Czy chcesz zatem dodać nowego kontrahenta do bazy?"))
            .expect(QStringLiteral("Zapisałem dane w bazie kontrahentów."));
        click(w->bKlientZastosuj);
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(w->bKlientZastosuj->text(), "Zastosuj zmiany");
        fillAndIssue(w, QStringLiteral("Anna Nowak"), QStringLiteral("zaliczka na poczet usług"),
                     QStringLiteral("100"), false);
    });
    entry->trigger();
    ASSERT_TRUE(ran);
    ASSERT_EQ(contractors->Count(), 1);
    EXPECT_EQ(contractors->ItemAt<tQorItem>(0)->Party.NIP, "5253000665");

    // Issued with the default print = false, so it is only saved. It becomes KP/2.
    issue(true, QStringLiteral("Jan Zieliński"), QStringLiteral("zwrot zaliczki"), QStringLiteral("50,50"));
    {
        // A KW kept out of the report's numbering: its block carries no report number or position.
        TeNoweKasowe w;
        w.setKP(false);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.lbnumer->text(), "KW/1/" + kRok);
        EXPECT_EQ(w.ePozycja->value(), 3);
        // After this click the position field is disabled, so this KW takes no place in the
        // report.
        click(w.cbWRaporcie);
        EXPECT_FALSE(w.ePozycja->isEnabled());
        fillAndIssue(&w, QStringLiteral("Hurtownia Papieru"), QStringLiteral("papier do drukarki"),
                     QStringLiteral("30,25"), false);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // No print job file exists, so all three documents were only saved.
    EXPECT_FALSE(QFile::exists(jobs.path)) << "nothing was printed";

    // The journal (newest first) and the cash report (in order of entry) from their files,
    // each holding records of its own.
    const auto inJournal = fromFile(journal->FileName);
    const auto inReport = fromFile(cash->FileName);
    ASSERT_EQ(inJournal->Count(), 3);
    ASSERT_EQ(inReport->Count(), 3);
    // kind 7 is expected for each KP and 8 for the KW. Amounts are in grosze, e.g. 5050 is 50,50
    // zł. The KW kept out of the report expects report 0 and position 0.
    struct Expected { int kind; const char *number; qint64 grosze; int report, position; } expected[] = {
        {7, "KP/1/", 10000, 1, 1}, {7, "KP/2/", 5050, 1, 2}, {8, "KW/1/", 3025, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const TDziennikItem *r = inReport->ItemAt<TDziennikItem>(i);
        // The journal is newest first, so report entry i matches journal entry 2 - i.
        const TDziennikItem *j = inJournal->ItemAt<TDziennikItem>(2 - i);
        ASSERT_TRUE(r && j);
        EXPECT_EQ(r->Rodzaj(), expected[i].kind) << i;
        EXPECT_EQ(r->Numer(), expected[i].number + kRok) << i;
        EXPECT_EQ(r->KwotaWpisu(), Kwota::fromGrosze(expected[i].grosze)) << i;
        EXPECT_EQ(r->Wystawca.Nazwa, "Biuro Rachunkowe Bilans");
        EXPECT_EQ(r->Odbiorca.Adres, "ul. Polna 3");
        EXPECT_TRUE(r->Gotowkowy());
        const DaneKasowe b = OdczytajBlokKasowy(r->Blok92);
        // KP and KW are numbered separately, so the numbers are 1, 2 and 1.
        EXPECT_EQ(b.numer, i == 1 ? 2 : 1) << i;
        EXPECT_EQ(b.raport, expected[i].report) << i;
        EXPECT_EQ(b.pozycja, expected[i].position) << i;
        EXPECT_EQ(b.numerTekst, r->Numer()) << i;
        EXPECT_TRUE(r->SameAs(j)) << i;
    }
    // The report and the journal hold equal records, but each holds its own object.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(static_cast<QorPersistent *>(at(cash, i)), static_cast<QorPersistent *>(at(journal, 2 - i)));
    EXPECT_EQ(iniValue("OstatniNumerKP"), "2");
    EXPECT_EQ(iniValue("OstatniNumerKW"), "1");

    // The report: 100,00 + 50,50 in, 30,25 out, 120,25 left.
    const QStringList obroty = {"", "- obroty:", "", zl("150,50"), zl("30,25"), "", ""};
    const QStringList saldo = {"", "- saldo:", "", zl("120,25"), "", "", ""};
    TeModulKasa w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Three document rows followed by the turnover row and the balance row.
    ASSERT_EQ(w.Grid()->rowCount(), 5);
    EXPECT_EQ(gridRow(w.Grid(), 0), QStringList({"1", "KP KP/1/" + kRok, DataTekstem(QorDateTime::today()),
                                                 zl("100,00"), "-", "Anna Nowak", "zaliczka na poczet usług"}));
    EXPECT_EQ(gridRow(w.Grid(), 2).mid(3, 3), QStringList({"-", zl("30,25"), "Hurtownia Papieru"}));
    EXPECT_EQ(gridRow(w.Grid(), 3), obroty);
    EXPECT_EQ(gridRow(w.Grid(), 4), saldo);
    EXPECT_EQ(w.lbPozycja()->text(), "1 z 3");
    w.Grid()->selectRow(4); // a sum row holds no record
    EXPECT_EQ(w.Zaznaczony(), nullptr);

    // welorat-cli lists the same report from its file.
    const CliResult cli = RunCli({"cash-report", cash->FileName});
    ASSERT_EQ(cli.code, 0) << cli.err.toStdString();
    const QStringList lines = cli.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first(), "lp\tdokument\tdata\twpłaty\twypłaty\tkto\ttreść");
    EXPECT_EQ(lines.at(4), obroty.join('\t'));
    EXPECT_EQ(lines.at(5), saldo.join('\t'));
}

TEST_F(CashDesk, AnOpeningBalanceIsEnteredOnceAndANegativeOneIsAnExpense)
{
    TeModulKasa w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.lbPozycja()->text(), "(żadnych wpisów w raporcie)");
    QPushButton *button = ButtonWithText(&w, "Wprowadź &saldo otwarcia...");
    ASSERT_TRUE(button && button->isEnabled());
    {
        ScriptedMessages script;
        // The prompt is answered with "-200,00". A negative opening balance is stored as an entry
        // of kind 8 with the positive amount 200.
        script.expectInput(QStringLiteral("Wpisz saldo otwarcia"), QStringLiteral("-200,00"));
        click(button);
        EXPECT_EQ(script.pending(), 0);
    }
    ASSERT_EQ(cash->Count(), 1);
    const TDziennikItem *balance = at(cash, 0);
    EXPECT_TRUE(balance->Grupa());
    EXPECT_EQ(balance->Rodzaj(), 8);
    EXPECT_EQ(balance->KwotaWpisu(), Kwota::fromZlote(200));
    EXPECT_EQ(countInFile(cash), 1);
    // The opening balance has no number or position and shows its 200,00 in the outflow column.
    EXPECT_EQ(gridRow(w.Grid(), 0).mid(0, 5), QStringList({"-", "stan początkowy", "-", "-", zl("200,00")}));
    EXPECT_FALSE(button->isEnabled());
    // A second one is refused, whichever way it is asked for.
    try {
        // Asked again through the window's method or straight through the function, a second
        // opening balance throws and the report keeps its single entry.
        w.saldoOtwarcia();
        ADD_FAILURE() << "a second opening balance was accepted";
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), "%Już wprowadzono bilans otwarcia!");
    }
    EXPECT_THROW(WprowadzSaldoOtwarcia(*cash, Kwota::fromZlote(5), QorDateTime::today()), QorError);
    EXPECT_EQ(cash->Count(), 1);

    // A KP of 200 zł: the balance is exactly zero, shown in both columns; the KP is the
    // report's first document.
    const DokumentKasowy kp = document(true, QStringLiteral("Jan Nowak"), Kwota::fromZlote(200));
    // The opening balance takes no position, so the first KP is position 1.
    EXPECT_EQ(kp.pozycja, 1);
    WystawDokumentKasowy(kp, false);
    w.Odswiez();
    EXPECT_EQ(gridRow(w.Grid(), 1).at(0), "1");
    // Row 0 is the opening balance, 1 the KP and 2 the turnover. Row 3 is the balance row: 200 in
    // and 200 out.
    EXPECT_EQ(gridRow(w.Grid(), 3), QStringList({"", "- saldo:", "", zl("0,00"), zl("0,00"), "", ""}));
    EXPECT_EQ(w.lbPozycja()->text(), "1 z 2");

    // The report's printout: a landscape page with its title, date and rows.
    click(ButtonWithText(&w, "&Drukuj raport kasowy..."));
    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 1);
    // A page wider than it is high is landscape.
    EXPECT_GT(pdf.pages.first().width(), pdf.pages.first().height());
    const QString printed = words(pdf, 1);
    EXPECT_TRUE(printed.contains("Raport kasowy na " + DataSrednia(QorDateTime::today()))) << printed.toStdString();
    EXPECT_TRUE(printed.contains("stan początkowy")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("KP KP/1/" + kRok)) << printed.toStdString();
    // The balance line: zero in both amount columns, on the line of its caption.
    const PdfWord *saldo = pdf.find(QStringLiteral("saldo:"), 1);
    ASSERT_NE(saldo, nullptr) << printed.toStdString();
    int zeros = 0;
    // Counts the words "0,00" whose top is within 1.5 of the caption's top and that start right of
    // the caption, i.e. the amounts on the balance line.
    for (const PdfWord &word : pdf.onPage(1))
        if (word.text == "0,00" && qAbs(word.top - saldo->top) < 1.5 && word.left > saldo->right)
            ++zeros;
    EXPECT_EQ(zeros, 2) << printed.toStdString();
}

TEST_F(CashDesk, ClosingTheReportArchivesItAndStartsANewOne)
{
    WystawDokumentKasowy(document(true, QStringLiteral("Anna Nowak"), Kwota::fromZlote(100)), false);
    WystawDokumentKasowy(document(false, QStringLiteral("Poczta Polska"), Kwota::fromZlote(40)), false);
    const QString folder = QFileInfo(cash->FileName).absolutePath() + "/";
    // The report's bytes are taken before closing, so the archive can be compared with them byte
    // for byte.
    const QByteArray closedReport = cash->ToBytes();

    TeModulKasa w;
    // With the clock fixed at 2026-01-05 14:30:12, the archive name is built as "raport kasowy
    // 20260105 1430.dat", without the seconds.
    w.setClock([] { return QDateTime(QDate(2026, 1, 5), QTime(14, 30, 12)); });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy zamknąć bieżący raport kasowy"))
            .expect(QStringLiteral("raport kasowy  20260105 1430.dat"))
            .expectInput(QStringLiteral("Wpisz saldo otwarcia"), QString()); // the closing balance offered
        click(ButtonWithText(&w, "Zamknij raport kasowy, przenieś do &archiwum i zacznij nowy"));
        EXPECT_EQ(script.pending(), 0);
    }
    const QString archive = folder + "raport kasowy  20260105 1430.dat";
    ASSERT_TRUE(QFile::exists(archive));
    EXPECT_EQ(ReadBytes(archive), closedReport);
    // The new report: only its opening balance, the old closing balance of 60 zł.
    ASSERT_EQ(countInFile(cash), 1);
    ASSERT_EQ(cash->Count(), 1);
    EXPECT_TRUE(at(cash, 0)->Grupa());
    EXPECT_EQ(at(cash, 0)->Rodzaj(), 7);
    // The closing balance 100 - 40 = 60 zł becomes the new report's only entry, a kind 7 entry
    // with a positive amount.
    EXPECT_EQ(at(cash, 0)->KwotaWpisu(), Kwota::fromZlote(60));
    EXPECT_EQ(journal->Count(), 2);
    // The report number goes up to 2 and positions start again at 1, while the journal keeps both
    // documents.
    EXPECT_EQ(NumerRaportuKasowego(), 2);
    EXPECT_EQ(document(true, QStringLiteral("x"), Kwota()).pozycja, 1);

    // Closed again within the same minute: a new archive beside the first, which stays.
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy zamknąć"))
            .expect(QStringLiteral("raport kasowy  20260105 1430 (2).dat"))
            .expectInput(QStringLiteral("Wpisz saldo otwarcia"), QStringLiteral(""));
        // A second close in the same minute gets the name with " (2)". The earlier archive is left
        // as it was, and the new report is empty.
        w.zamknijRaport();
    }
    EXPECT_EQ(ReadBytes(archive), closedReport);
    EXPECT_TRUE(QFile::exists(folder + "raport kasowy  20260105 1430 (2).dat"));
    EXPECT_EQ(cash->Count(), 0);

    // The first archive shown: its rows, and no command that would change it.
    QString offeredFolder, offeredFilter;
    // The chooser records the folder and filter it is offered and answers with the first archive.
    w.setFileChooser([&](const QString &, const QString &dir, const QString &filter) {
        offeredFolder = dir;
        offeredFilter = filter;
        return archive;
    });
    w.otworzArchiwum();
    EXPECT_EQ(QDir(offeredFolder), QDir(folder));
    EXPECT_EQ(offeredFilter, "raporty kasowe (raport kasowy*.dat)");
    EXPECT_TRUE(w.archiwum());
    EXPECT_EQ(w.cbRaport()->itemText(1), "raport kasowy  20260105 1430.dat");
    // The archive shows its two documents and the two sum rows. The balance row holds 60,00.
    ASSERT_EQ(w.Grid()->rowCount(), 4);
    EXPECT_EQ(gridRow(w.Grid(), 3).at(3), zl("60,00"));
    EXPECT_FALSE(ButtonWithText(&w, "&Usuń dokument...")->isEnabled());
    EXPECT_FALSE(ButtonWithText(&w, "&Nowe KP/KW...")->isEnabled());
    EXPECT_TRUE(ButtonWithText(&w, "Wydrukuj ten dokument &jeszcze raz...")->isEnabled());

    // An archive that cannot be read, or holds nothing, leaves the current report shown.
    struct Bad { const char *name; QByteArray bytes; const char *message; } bad[] = {
        {"raport kasowy uszkodzony.dat", QByteArray("\x07\x00\x00\x00garbage", 11),
         "Nie można odczytać archiwalnego raportu kasowego! "},
        {"raport kasowy pusty.dat", tQorGenericLIst().ToBytes(), "Raport kasowy jest pusty!"},
    };
    for (const Bad &b : bad) {
        // Each bad file is written into the test's profile under a name that matches the archive
        // filter.
        const QString path = profile.writeFile(QString::fromUtf8(b.name), b.bytes);
        w.setFileChooser([&](const QString &, const QString &, const QString &) { return path; });
        try {
            w.otworzArchiwum();
            ADD_FAILURE() << b.name;
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(b.message))) << e.text().toStdString();
        }
        EXPECT_FALSE(w.archiwum()) << b.name;
        // After each failed open the window stays on the current report, item 0 of the report
        // list.
        EXPECT_EQ(w.cbRaport()->currentIndex(), 0) << b.name;
    }
    EXPECT_EQ(cash->Count(), 0);
}

TEST_F(CashDesk, APrintedSlipReadsBackAndItsReprintKeepsItsDate)
{
    const QorDateTime day = QorDateTime::fromDate(QDate(2026, 1, 5));
    TeNoweKasowe w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The date is set to 2026-01-05, so the number ends in 2026 whatever the current year.
    UstawDatePola(w.deData, day);
    EXPECT_EQ(w.lbnumer->text(), "KP/1/2026");

    // A preview files nothing, leaves the number free and the window open.
    jobs.frontend.setPreview(true);
    fillAndIssue(&w, QStringLiteral("Anna Nowak"), QStringLiteral("wpłata za fakturę 12/2026"),
                 QStringLiteral("123,45"), true);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(journal->Count(), 0);
    EXPECT_EQ(NastepnyNumer(RodzajDokumentu::KP), 1);
    // A cancelled printer dialog: the same.
    jobs.frontend.setPreview(false);
    jobs.frontend.setCancel(true);
    {
        ScriptedMessages script;
        // The cancelled dialog ends with this message, and the window stays open.
        script.expect(QStringLiteral("Przerwano drukowanie."));
        click(w.nextButton());
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(NastepnyNumer(RodzajDokumentu::KP), 1);
    jobs.frontend.setCancel(false);
    // Printed for real this time, so the slip is filed in the journal and the report and the next
    // KP number becomes 2.
    click(w.nextButton());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    ASSERT_EQ(journal->Count(), 1);
    ASSERT_EQ(cash->Count(), 1);
    EXPECT_EQ(NastepnyNumer(RodzajDokumentu::KP), 2);

    // The slip as printed: two copies, each with the number, the date, the report's place
    // and the amount.
    const QString text = pdfWords();
    // The slip is printed twice, as a receipt and as a booking order, so each line appears twice.
    EXPECT_EQ(text.count("KP: Dowód wpłaty KP/1/2026"), 2) << text.toStdString();
    EXPECT_EQ(text.count("data wystawienia: 5-01-2026"), 2) << text.toStdString();
    EXPECT_EQ(text.count("Raport kasowy nr 1"), 2) << text.toStdString();
    EXPECT_EQ(text.count("poz. 1"), 2) << text.toStdString();
    EXPECT_TRUE(text.contains("1: Pokwitowanie")) << text.toStdString();
    EXPECT_TRUE(text.contains("2: Polecenie księgowania")) << text.toStdString();
    EXPECT_TRUE(text.contains("123,45")) << text.toStdString();
    EXPECT_TRUE(text.contains("wpłata za fakturę 12/2026")) << text.toStdString();
    EXPECT_TRUE(text.contains("Anna Nowak, ul. Polna 3")) << text.toStdString();
    EXPECT_TRUE(text.contains("Biuro Rachunkowe Bilans")) << text.toStdString();

    // Printed again from the cash report, months later: the slip keeps its own date, the
    // journal receives a copy, the report stays as it was.
    QFile::remove(jobs.path);
    TeModulKasa kasa;
    kasa.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kasa));
    kasa.Grid()->selectRow(0);
    click(ButtonWithText(&kasa, "Wydrukuj ten dokument &jeszcze raz..."));
    const QString again = pdfWords();
    EXPECT_EQ(again.count("data wystawienia: 5-01-2026"), 2) << again.toStdString();
    EXPECT_EQ(again.count("KP: Dowód wpłaty KP/1/2026"), 2) << again.toStdString();
    // The reprint adds a copy to the journal, while the report keeps its single entry.
    EXPECT_EQ(journal->Count(), 2);
    EXPECT_EQ(cash->Count(), 1);
}

TEST_F(CashDesk, RemovingADocumentKeepsItInTheJournalAndTheQuickKpTakesTheNextPosition)
{
    WystawDokumentKasowy(document(true, QStringLiteral("Anna Nowak"), Kwota::fromZlote(10)), false);
    WystawDokumentKasowy(document(false, QStringLiteral("Jan Nowak"), Kwota::fromZlote(4)), false);
    TeModulKasa w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Grid()->selectRow(0);
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy usunąć ten wpis z raportu kasowego?"));
        w.Grid()->setFocus();
        // The confirmed Delete removes the selected KP from the report file. The KW stays, and the
        // journal still holds both records.
        QTest::keyClick(w.Grid(), Qt::Key_Delete);
        EXPECT_EQ(script.pending(), 0);
    }
    EXPECT_EQ(countInFile(cash), 1);
    EXPECT_EQ(at(cash, 0)->Rodzaj(), 8);
    EXPECT_EQ(countInFile(journal), 2);

    // The quick KP: printed at once, today, numbered by its place in the report.
    w.eSzybkiKlient()->setEditText(QStringLiteral("Klient z ulicy"));
    w.eSzybkiTytul()->setText(QStringLiteral("utarg"));
    w.eSzybkaKwota()->setText(QStringLiteral("15,00"));
    // The quick KP is printed at once, without the document window.
    click(ButtonWithText(&w, "Drukuj &KP!"));
    ASSERT_EQ(countInFile(cash), 2);
    const TDziennikItem *quick = at(cash, 1);
    EXPECT_EQ(quick->Rodzaj(), 7);
    EXPECT_EQ(quick->Odbiorca.Nazwa, "Klient z ulicy");
    EXPECT_EQ(quick->Data(), QorDateTime::today());
    const DaneKasowe b = OdczytajBlokKasowy(quick->Blok92);
    EXPECT_EQ(b.numer, 0);
    EXPECT_EQ(b.pozycja, 2);
    // After the removal one entry is left, so the quick KP takes position 2. Its number is that
    // position, "2", with block number 0.
    EXPECT_EQ(b.numerTekst, "2");
    EXPECT_EQ(NastepnyNumer(RodzajDokumentu::KP), 2); // the KP numbering is not used
    EXPECT_TRUE(pdfWords().contains("Raport kasowy nr 1")) << pdfWords().toStdString();
    EXPECT_TRUE(pdfWords().contains("poz. 2")) << pdfWords().toStdString();
    // The window shows the new entry as position 2 of 2.
    EXPECT_EQ(w.lbPozycja()->text(), "2 z 2");
}

TEST_F(CashDesk, PresetsOfAPaymentFillTheWindowAndAreNotRemembered)
{
    TDane buyer;
    buyer.Nazwa = QStringLiteral("Sklep Pod Lipami");
    buyer.Adres = QStringLiteral("ul. Lipowa 2");
    buyer.Kod = QStringLiteral("30-001");
    buyer.Miasto = QStringLiteral("Kraków");
    buyer.NIP = QStringLiteral("5253000665");
    {
        TeNoweKasowe w;
        // 24600 grosze is shown as 246,00. The date in 2026 makes the number KP/1/2026.
        w.ustaw(&kasjer->Party, &buyer, QStringLiteral("FV/12/2026"), Kwota::fromGrosze(24600),
                QorDateTime::fromDate(QDate(2026, 2, 3)));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.cbKasjer->currentText(), "Biuro Rachunkowe Bilans");
        EXPECT_EQ(w.cbKlient->currentText(), "Sklep Pod Lipami"); // not in the database, still the client
        EXPECT_EQ(w.eMiasto->text(), "Kraków");
        EXPECT_EQ(w.cbTytul->currentText(), "FV/12/2026");
        EXPECT_EQ(w.ceKwota->text(), "246,00");
        EXPECT_EQ(w.lbnumer->text(), "KP/1/2026");
        // The document built from the window carries the preset amount and the buyer's NIP.
        const DokumentKasowy d = w.dokument();
        EXPECT_EQ(d.kwota, Kwota::fromGrosze(24600));
        EXPECT_EQ(d.klient.NIP, "5253000665");
        click(w.backButton()); // "Anuluj"
    }
    // The default "-" comes back, so the cancelled window stored no title under its settings key.
    EXPECT_EQ(RegReadString(QStringLiteral("Zetorek\\NoweKasowe"), QStringLiteral("cbTytul"), QStringLiteral("-")),
              "-");
}

#ifdef Q_OS_UNIX
TEST_F(CashDesk, AnIssuedNumberSurvivesAProgramKilledRightAfterIt)
{
    // Built in the parent before the fork, so the child issues number 1 and the parent can expect
    // 2 afterwards.
    const DokumentKasowy d = document(true, QStringLiteral("Anna Nowak"), Kwota::fromZlote(10));
    ASSERT_EQ(d.numer, 1);
    int ready[2];
    // A pipe over which the child reports, with one byte, that issuing has returned.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child issues the KP and stops there, never reaching the end of a run where the
        // options are written back.
        SetMessageSink(nullptr);
        ::close(ready[0]);
        // c stays 0 if issuing throws, so the parent can tell a failed issue from a finished one.
        char c = 0;
        try {
            WystawDokumentKasowy(d, false);
            c = 1;
        } catch (...) {
        }
        (void)!::write(ready[1], &c, 1);
        // The child waits here until it is killed, so it never returns into gtest or runs its exit
        // code.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char c = 0;
    // Blocks until the child has written, i.e. until WystawDokumentKasowy has returned or thrown
    // in the child.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The child was reaped and ended by the signal, not by a normal exit, so nothing at program
    // end wrote anything for it.
    ASSERT_TRUE(WIFSIGNALED(status));
    // Checked only after the child is reaped, so a failure here leaves no process running.
    ASSERT_EQ(c, 1) << "the child did not issue the document";

    // Started again: the settings and the journal as the killed program left them.
    ZapomnijOdczytOpcji();
    // The options are read again from disk, as a fresh start of the program would read them.
    dpReloadOptions();
    // Number 2 means number 1 was stored on disk at the time of issuing.
    EXPECT_EQ(NastepnyNumer(RodzajDokumentu::KP), 2);
    const auto inJournal = fromFile(journal->FileName);
    ASSERT_EQ(inJournal->Count(), 1);
    EXPECT_EQ(inJournal->ItemAt<TDziennikItem>(0)->Numer(), "KP/1/" + kRok);
    TeNoweKasowe w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.lbnumer->text(), "KP/2/" + kRok);
}
#endif
