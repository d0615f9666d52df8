// The tax transfer window driven as a user drives it, offscreen: from the launcher to the
// printed slip (read back from the PDF) and the journal record (read back from its file).
#include "app/ui/launcherwindow.h"
#include "base/ui/clickablelabel.h"
#include "base/ui/launchercommands.h"
#include "journal/journalreprint.h"
#include "journal/journaltest.h"
#include "parties/partyselection.h"
#include "payments/ui/paymentwindows.h"
#include "payments/ui/slipfieldpreview.h"
#include "payments/ui/taxtransferwindow.h"
#include "rules/ui/valuefields.h"
#include "printing/slipdispatch.h"
#include "reference/interestratesfile.h"
#include "reference/postalcodes.h"
#include "reference/shippeddata.h"
#include "reference/taxoffices.h"
#include "reference/ui/taxofficewindow.h"
#include "rules/amountwords.h"
#include "rules/microaccount.h"
#include "rules/periods.h"
#include "storage/qoritem.h"
#include "support/modal.h"
#include "support/pdfjobs.h"
#include "support/typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kShipped = QStringLiteral(WELORAT_BINARY_DIR "/programs/");
const QString kNip = QStringLiteral("5253000665");

class TaxTransferWindow : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        RegisterTaxOfficeTypes();
        RegisterPostalCodeTypes();
        ResetPathCache();
        SetShippedReferenceDataDir(kShipped);
        openAll();
        users = open(db::Uzytkownicy);
        contractors = open(db::Kontrahenci);
        OtworzBazeUrzedow();
        OtworzBazyKodow();
        WczytajStawkiOdsetek();
        BindPaymentWindows();
    }
    void TearDown() override
    {
        BindLauncherCommand(LauncherCommand::NowyPrzelewPodatkowy, {});
        SetCurrentUser(nullptr);
        SetShippedReferenceDataDir(QString());
        JournalTest::TearDown();
    }

    // Clicks near the left edge, where a radio button or check box takes a click.
    static void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    static void retype(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        TypeText(e, text);
    }
    // Fills the payer page with a typed payer and NIP.
    static void typePayer(TeNowyPrzelewPodatki *w)
    {
        retype(w->eNazwaDluznika->lineEdit(), QStringLiteral("Jan Kowalski Usługi Remontowe"));
        retype(w->eDluznikAdres, QStringLiteral("ul. Długa 5"));
        retype(w->eDluznikKod, QStringLiteral("00-950"));
        retype(w->eDluznikMiasto, QStringLiteral("Warszawa"));
        retype(w->eDluznikKonto, QStringLiteral("PL61109010140000071219812874"));
        retype(w->eNIP, kNip);
    }
    // The slip fields of a VAT payment in whole złoty (a tax declared in złoty with grosze is
    // questioned, see GroszeOnATaxDeclaredInWholeZlotyAreQuestioned).
    static void typePayment(TeNowyPrzelewPodatki *w)
    {
        retype(w->cbFormularz->lineEdit(), QStringLiteral("VAT7"));
        retype(w->cbOkres->lineEdit(), QStringLiteral("M04: 4. miesiąc roku - kwiecień"));
        retype(w->cbRok->lineEdit(), QStringLiteral("2026"));
        retype(w->ceKwotaZobow, QString());
        retype(w->deTermin, QString());
        retype(w->ceKwota, QStringLiteral("1234,00"));
    }

    // Every page filled through the wizard, for a blank A4 sheet, the last page shown.
    static void fillOnABlankSheet(TeNowyPrzelewPodatki *w)
    {
        click(w->rbCzystaKartka);
        click(w->nextButton());
        typePayer(w);
        click(w->nextButton());
        click(w->nextButton());
        typePayment(w);
    }

    // The PDF's text line by line (words of one line joined without spaces).
    QStringList pdfLines() const
    {
        const PdfText pdf = jobs.text();
        QMap<int, QString> lines;
        for (const PdfWord &word : pdf.words)
            lines[word.page * 100000 + int(word.top * 2)] += word.text;
        return lines.values();
    }
    bool pdfHas(const QString &text) const
    {
        const QString needle = QString(text).remove(' ');
        for (const QString &line : pdfLines())
            if (line.contains(needle, Qt::CaseInsensitive))
                return true;
        return false;
    }

    // WELORAT_KEEP_PRINTS=<folder> keeps pictures of the pages too, to look at.
    static void keepPicture(QWidget *w, const QString &name)
    {
        const QString keep = qEnvironmentVariable("WELORAT_KEEP_PRINTS");
        if (!keep.isEmpty())
            w->grab().save(keep + "/" + name + ".png");
    }

    PdfJobs jobs;
    tQorList *users = nullptr;
    tQorList *contractors = nullptr;
};

TEST_F(TaxTransferWindow, TheRoadOfOneTaxPaymentFromTheLauncherToTheJournal)
{
    const QString micro = Mikrorachunek(kNip);
    // An older record already in the journal.
    NowyWpis older;
    older.rodzaj = 0;
    older.tytul = QStringLiteral("czynsz za marzec");
    older.kwota = Kwota::fromZlote(500);
    ASSERT_TRUE(DodajDoDziennika(older));
    TeMain launcher;
    launcher.show();
    TqorClickableLabel *command = launcher.commandLabel(QStringLiteral("Nowy przelew podatkowy..."));
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->isEnabled());
    // The pop-up menu's entry is bound too.
    QAction *entry = nullptr;
    for (QAction *a : launcher.popupMenu()->findChildren<QAction *>())
        if (a->text() == QStringLiteral("Nowy przelew dla urzędu skarbowego... >"))
            entry = a;
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isEnabled());

    ScriptedMessages script;
    script.expect(QStringLiteral("Wydrukowano poprawnie."), MessageResult::Ok);
    bool ran = false;
    WhenModalOpens([&](QWidget *modal) {
        auto *w = qobject_cast<TeNowyPrzelewPodatki *>(modal);
        ASSERT_TRUE(w);
        ran = true;
        EXPECT_EQ(w->windowTitle(), "Nowy przelew podatkowy");
        // 2. The layout (a blank A4 sheet: kind 36) and a transfer.
        click(w->rbCzystaKartka);
        click(w->rbBezgotowkowy);
        keepPicture(w, "strona-1-formularz");
        click(w->nextButton());
        ASSERT_EQ(w->currentPage(), 1);
        // 3. The payer typed with a NIP: the office that serves it is named, the NIP becomes
        // the identifier.
        typePayer(w);
        EXPECT_TRUE(w->lbNazwaurzedu->text().contains("WARSZAWA-ŚRÓDMIEŚCIE")) << w->lbNazwaurzedu->text().toStdString();
        EXPECT_EQ(w->eID->text(), kNip);
        EXPECT_EQ(w->cbRodzajID->currentText(), "N: NIP");
        EXPECT_EQ(w->pID->text(), kNip);
        EXPECT_EQ(w->pRodzajID->text(), "N");
        keepPicture(w, "strona-2-platnik");
        click(w->nextButton());
        ASSERT_EQ(w->currentPage(), 2);
        // 4. The office is preselected; VAT goes to the payer's micro-account.
        ASSERT_TRUE(w->wybranyUrzad());
        EXPECT_TRUE(w->wybranyUrzad()->Nazwa.contains("WARSZAWA-ŚRÓDMIEŚCIE"));
        EXPECT_TRUE(w->rbUrzadSkarbowy->isChecked());
        EXPECT_EQ(w->lbKonto->text(), micro);
        EXPECT_EQ(w->lbRodzajRachunku->text(), "mikrorachunek podatkowy");
        keepPicture(w, "strona-3-urzad");
        click(w->nextButton());
        ASSERT_EQ(w->currentPage(), 3);
        // 5. Form symbol, period, amount with its words.
        typePayment(w);
        EXPECT_EQ(w->pFormularz->text(), "VAT7");
        EXPECT_EQ(w->pOkres->text(), "26M04");
        EXPECT_EQ(w->lbKwotaSlownie->text(), KwotaSlownie(Kwota::fromGrosze(123400)));
        EXPECT_EQ(w->nextButton()->text(), "&Zakończ");
        keepPicture(w, "strona-4-przelew");
        // 6.–8. Print, journal, the question; OK returns to the first page.
        click(w->nextButton());
        EXPECT_EQ(w->currentPage(), 0);
        click(w->backButton()); // "Anuluj" on the first page closes the window
    });
    QTest::mouseClick(command, Qt::LeftButton);
    ASSERT_TRUE(ran);
    EXPECT_EQ(script.pending(), 0);

    // The slip as printed.
    ASSERT_TRUE(QFile::exists(jobs.path));
    for (const char *text : {"5253000665", "26M04", "VAT7", "1234,00"})
        EXPECT_TRUE(pdfHas(QString::fromUtf8(text))) << text << "\n" << pdfLines().join('\n').toStdString();
    EXPECT_TRUE(pdfHas(micro)) << pdfLines().join('\n').toStdString();
    // A transfer: the payer's account where a cash payment has the amount in words.
    EXPECT_TRUE(pdfHas(QStringLiteral("61109010140000071219812874")));
    EXPECT_FALSE(pdfHas(QStringLiteral("tysiąc dwieście trzydzieści cztery")));

    // The journal: the new record at its head, and the file rewritten with it.
    ASSERT_EQ(journal->Count(), 2);
    tQorGenericLIst again;
    ASSERT_TRUE(again.LoadFromFile(journal->FileName));
    ASSERT_EQ(again.Count(), 2);
    EXPECT_EQ(again.ItemAt<TDziennikItem>(1)->Tytul(), "czynsz za marzec");
    auto *r = again.ItemAt<TDziennikItem>(0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Rodzaj(), 36);
    EXPECT_EQ(r->KwotaWpisu(), Kwota::fromGrosze(123400));
    EXPECT_EQ(r->Wystawca.Nazwa, "Jan Kowalski Usługi Remontowe");
    EXPECT_EQ(r->Wystawca.NIP, kNip);
    EXPECT_TRUE(r->Odbiorca.Nazwa.contains("WARSZAWA-ŚRÓDMIEŚCIE"));
    EXPECT_EQ(r->Odbiorca.Konto, micro);
    EXPECT_EQ(r->Tytul(), "VAT7 26M04 ");
    EXPECT_FALSE(r->Gotowkowy());
    const QByteArray &b = r->Blok225;
    auto text = [&](int offset) { return QString::fromLatin1(b.mid(offset + 1, quint8(b.at(offset)))); };
    EXPECT_EQ(b.at(0), 'N');
    EXPECT_EQ(text(1), kNip);
    EXPECT_EQ(text(16), "VAT7");
    EXPECT_EQ(text(45), "26M04");
    EXPECT_EQ(text(155), micro);
    EXPECT_EQ(b.mid(206), QByteArray(19, '\0'));
    // The block stands in the file as it is.
    EXPECT_TRUE(ReadBytes(journal->FileName).contains(b));
}

TEST_F(TaxTransferWindow, APreviewRecordsNothingAndAsksNothing)
{
    jobs.frontend.setPreview(true);
    TeNowyPrzelewPodatki w;
    w.show();
    fillOnABlankSheet(&w);
    click(w.nextButton());           // no question is expected by the strict script
    EXPECT_EQ(w.currentPage(), 3);
    EXPECT_EQ(journal->Count(), 0);
}

TEST_F(TaxTransferWindow, FinishChecksEveryPageHoweverTheLastPageWasReached)
{
    TeNowyPrzelewPodatki w;
    w.show();
    // Ctrl+Shift+Tab from the first page wraps round to the last one, skipping the checks.
    QTest::keyClick(w.rbFormularzSkrocony, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(w.currentPage(), 3);
    typePayment(&w);
    ScriptedMessages script;
    script.expect(QStringLiteral("Musisz podać nazwę dłużnika!"));
    click(w.nextButton());
    EXPECT_EQ(w.currentPage(), 1);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(QFile::exists(jobs.path));
    EXPECT_EQ(journal->Count(), 0);
}

TEST_F(TaxTransferWindow, DoubtfulDataIsAskedAboutBeforeTheSlipAndNoMeansNothingPrinted)
{
    // The inputs the command line refuses, typed into the window: the window asks once before
    // anything is printed; "no" prints nothing and files nothing, "yes" prints.
    struct Case
    {
        const char *what;
        std::function<void(TeNowyPrzelewPodatki *)> spoilPayer, spoilPayment;
        const char *recipientAccount;
        const char *reason;
    };
    const char *good = "88 1020 1042 0000 8102 0000 2345";
    const auto none = [](TeNowyPrzelewPodatki *) {};
    // The slips go to a contractor's account, so that any form symbol has an account to go to.
    auto contractor = std::make_unique<tQorItem>();
    contractor->Party.Nazwa = QStringLiteral("Gmina Piaseczno");
    tQorItem *gmina = contractor.get();
    contractors->Add(std::move(contractor));
    const Case cases[] = {
        {"the payer's account with wrong check digits",
         [](TeNowyPrzelewPodatki *w) { retype(w->eDluznikKonto, QStringLiteral("PL62109010140000071219812874")); }, none,
         good, "rachunek zleceniodawcy: niepoprawny numer rachunku (PL62109010140000071219812874)"},
        {"a control character pasted into the payer's address",
         [](TeNowyPrzelewPodatki *w) { w->eDluznikAdres->setText(QString::fromUtf8("ul. D\x1b[31mługa 5")); }, none,
         good, "adres zleceniodawcy: znak sterujący U+001B (pozycja 6)"},
        {"a form symbol of no form", none,
         [](TeNowyPrzelewPodatki *w) { retype(w->cbFormularz->lineEdit(), QStringLiteral("7VAT")); }, good,
         "symbol formularza: nieznany symbol „7VAT”"},
        {"the recipient's account with wrong check digits", none, none, "89 1020 1042 0000 8102 0000 2345",
         "rachunek odbiorcy: niepoprawny numer rachunku (89 1020 1042 0000 8102 0000 2345)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(jobs.path);
        TeNowyPrzelewPodatki w;
        w.show();
        click(w.rbCzystaKartka);
        click(w.rbBezgotowkowy);
        click(w.nextButton());
        typePayer(&w);
        c.spoilPayer(&w);
        click(w.nextButton());
        gmina->Party.Konto = QString::fromUtf8(c.recipientAccount);
        QTest::keyClick(w.cbKontrahenci, Qt::Key_Down); // the contractor, chosen in the picker
        ASSERT_TRUE(w.rbKontrahent->isChecked());
        click(w.nextButton());
        typePayment(&w);
        c.spoilPayment(&w);
        ASSERT_EQ(w.currentPage(), 3);
        {
            ScriptedMessages script;
            script.expect(QStringLiteral("Dane nie przeszły kontroli. Drukować mimo to?"), MessageResult::Cancel)
                .expect(QStringLiteral("Przerwano."));
            click(w.nextButton());
            ASSERT_FALSE(script.shown().isEmpty());
            EXPECT_TRUE(script.shown().at(0).detail.contains(QString::fromUtf8(c.reason)))
                << script.shown().at(0).detail.toStdString();
            EXPECT_EQ(script.pending(), 0);
        }
        EXPECT_FALSE(QFile::exists(jobs.path));
        EXPECT_EQ(journal->Count(), 0);
        EXPECT_EQ(w.currentPage(), 3); // the user can mend the value and print again
        {
            ScriptedMessages script;
            script.expect(QStringLiteral("Dane nie przeszły kontroli. Drukować mimo to?"), MessageResult::Ok)
                .expect(QStringLiteral("Wydrukowano poprawnie."), MessageResult::Cancel);
            click(w.nextButton());
            EXPECT_EQ(script.pending(), 0);
        }
        EXPECT_TRUE(QFile::exists(jobs.path));
        ASSERT_EQ(journal->Count(), 1);
        journal->FreeAll();
    }

    // An identifier, a period or an amount the window cannot accept never gets as far as the
    // question: its page stops with the reason.
    TeNowyPrzelewPodatki w;
    w.show();
    click(w.nextButton());
    typePayer(&w);
    retype(w.eNIP, QStringLiteral("5253000666"));
    retype(w.eID, QStringLiteral("5253000666"));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Wpisz prawidłowy identyfikator!"));
        click(w.nextButton());
        EXPECT_EQ(w.currentPage(), 1);
    }
    QFile::remove(jobs.path);
    w.setCurrentPage(3);
    typePayment(&w);
    retype(w.cbOkres->lineEdit(), QStringLiteral("M13"));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Nieprawidłowy okres: 26M13"));
        click(w.nextButton());
        EXPECT_EQ(w.currentPage(), 3);
    }
    typePayment(&w);
    retype(w.ceKwota, QStringLiteral("12,345"));
    ScriptedMessages script;
    script.expect(QStringLiteral("Kwota przelewu: „12,345” ma za dużo miejsc po przecinku"));
    click(w.nextButton());
    EXPECT_EQ(w.currentPage(), 3);
    EXPECT_FALSE(QFile::exists(jobs.path));
}

// PIT, CIT and VAT go to the micro-account whatever the identifier: with one that makes
// none the window asks for a NIP or PESEL and prints nothing. Another tax goes to the
// office's account, which the shipped offices do not have.
TEST_F(TaxTransferWindow, MicroAccountTaxesNeverFallBackToAnOfficeAccount)
{
    TeNowyPrzelewPodatki w;
    w.show();
    click(w.nextButton());
    typePayer(&w);
    w.cbRodzajID->setCurrentIndex(1); // REGON
    retype(w.eID, QStringLiteral("123456785"));
    ASSERT_TRUE(w.identyfikatorPrzyjety());
    click(w.nextButton());
    ASSERT_EQ(w.currentPage(), 2);
    EXPECT_EQ(w.lbKonto->text(), "");
    EXPECT_EQ(w.lbRodzajRachunku->text(),
              "Ten podatek wpłaca się na mikrorachunek podatkowy, a ten tworzy się z NIP albo PESEL.");
    ScriptedMessages script;
    script.expect(QStringLiteral("Ten podatek wpłaca się na mikrorachunek podatkowy"));
    click(w.nextButton());
    EXPECT_EQ(w.currentPage(), 2);
    EXPECT_EQ(script.pending(), 0);

    // The NIP as the identifier again: the micro-account.
    w.setCurrentPage(1);
    w.cbRodzajID->setCurrentIndex(0);
    retype(w.eID, kNip);
    w.setCurrentPage(2);
    EXPECT_EQ(w.lbKonto->text(), Mikrorachunek(kNip));
    // A tax paid to the office: its account, which the shipped office lacks, so leaving the
    // page says why.
    w.cbFormularz->setEditText(QStringLiteral("PCC-3: deklaracja"));
    EXPECT_EQ(w.lbKonto->text(), "");
    EXPECT_EQ(w.lbRodzajRachunku->text(), "Brak konta urzędu skarbowego!");
    script.expect(QStringLiteral("Brak konta urzędu skarbowego!"));
    click(w.nextButton());
    EXPECT_EQ(w.currentPage(), 2);
    EXPECT_EQ(script.pending(), 0);
}

// Changing the NIP on the payer page changes the identifier printed and the micro-account
// on the recipient page, and so the slip and the journal record.
TEST_F(TaxTransferWindow, ANewNipOnThePayerPageChangesTheIdentifierAndTheMicroAccount)
{
    const QString other = QStringLiteral("1234563218");
    TeNowyPrzelewPodatki w;
    w.show();
    click(w.rbCzystaKartka);
    click(w.nextButton());
    typePayer(&w);
    click(w.nextButton());
    ASSERT_EQ(w.lbKonto->text(), Mikrorachunek(kNip));
    click(w.backButton());
    ASSERT_EQ(w.currentPage(), 1);
    retype(w.eNIP, QStringLiteral("123-456-32-18"));
    EXPECT_EQ(w.eID->text(), QStringLiteral("123-456-32-18"));
    EXPECT_EQ(w.pID->text(), other);
    EXPECT_EQ(w.pRodzajID->text(), "N");
    click(w.nextButton());
    ASSERT_EQ(w.currentPage(), 2);
    EXPECT_EQ(w.lbKonto->text(), Mikrorachunek(other));
    click(w.nextButton());
    typePayment(&w);
    ScriptedMessages script;
    script.expect(QStringLiteral("Wydrukowano poprawnie."), MessageResult::Cancel);
    click(w.nextButton());
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(pdfHas(other));
    EXPECT_FALSE(pdfHas(kNip));
    EXPECT_TRUE(pdfHas(Mikrorachunek(other)));
    ASSERT_EQ(journal->Count(), 1);
    const auto *r = journal->ItemAt<TDziennikItem>(0);
    EXPECT_EQ(OdczytajBlokPodatkowy(r->Blok225).Identyfikator, other);
    EXPECT_EQ(r->Odbiorca.Konto, Mikrorachunek(other));
}

// The symbol, the period and the amount are checked against the rules of the payment day
// before anything is printed; grosze on a tax declared in whole złoty are a question only.
TEST_F(TaxTransferWindow, SymbolPeriodAndAmountAreCheckedBeforePrinting)
{
    TeNowyPrzelewPodatki w;
    w.show();
    fillOnABlankSheet(&w);
    // typed symbol or period, the headline that stops the printing
    const struct { const char *symbol, *period, *headline; } refused[] = {
        {"PIT5: zaliczka", "M04", "Symbol PIT-5 nie obowiązuje od 01.01.2007."},
        {"PN: podatek od nieruchomości", "M04",
         "Podatek od nieruchomości (PN) nie jest płatnością dla urzędu skarbowego."},
        {"PIT-37", "M13", "Nieprawidłowy okres: 26M13"},
        {"PIT-37", "J3002", "Nieprawidłowy okres: 26J3002"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.symbol);
        w.setCurrentPage(3);
        retype(w.cbFormularz->lineEdit(), QString::fromUtf8(c.symbol));
        retype(w.cbOkres->lineEdit(), QString::fromUtf8(c.period));
        ScriptedMessages script;
        script.expect(QString::fromUtf8(c.headline));
        click(w.nextButton());
        EXPECT_EQ(script.pending(), 0);
    }
    EXPECT_FALSE(QFile::exists(jobs.path));

    // Grosze on PIT-37: "No" prints nothing, "Yes" prints the amount as typed.
    w.setCurrentPage(3);
    retype(w.cbFormularz->lineEdit(), QStringLiteral("PIT-37"));
    retype(w.cbOkres->lineEdit(), QStringLiteral("R"));
    retype(w.ceKwota, QStringLiteral("1234,56"));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("ma grosze"), MessageResult::Cancel);
        click(w.nextButton());
        EXPECT_EQ(script.pending(), 0);
        EXPECT_FALSE(QFile::exists(jobs.path));
    }
    ScriptedMessages script;
    script.expect(QStringLiteral("ma grosze"), MessageResult::Ok)
        .expect(QStringLiteral("Wydrukowano poprawnie."), MessageResult::Cancel);
    click(w.nextButton());
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(pdfHas(QStringLiteral("1234,56")));
    EXPECT_TRUE(pdfHas(QStringLiteral("PIT-37")));
    EXPECT_TRUE(pdfHas(QStringLiteral("26R")));
}

TEST_F(TaxTransferWindow, AContractorRecipientAndACashPayment)
{
    auto contractor = std::make_unique<tQorItem>();
    contractor->Party.Nazwa = QStringLiteral("Gmina Piaseczno");
    contractor->Party.Adres = QStringLiteral("ul. Kościuszki 5");
    contractor->Party.Kod = QStringLiteral("05-500");
    contractor->Party.Miasto = QStringLiteral("Piaseczno");
    contractor->Party.Konto = QStringLiteral("88 1020 1042 0000 8102 0000 2345");
    contractors->Add(std::move(contractor));

    TeNowyPrzelewPodatki w;
    w.show();
    click(w.rbCzystaKartka);
    click(w.rbGotowkowy);
    click(w.nextButton());
    typePayer(&w);
    EXPECT_FALSE(w.eDluznikKonto->isVisible()); // hidden for cash, yet still handed on
    // An identity card number keeps its letters on the slip.
    w.cbRodzajID->setCurrentIndex(3);
    retype(w.eID, QStringLiteral("abc 123456"));
    EXPECT_EQ(w.pRodzajID->text(), "1");
    EXPECT_EQ(w.pID->text(), "ABC123456");
    click(w.nextButton());
    QTest::keyClick(w.cbKontrahenci, Qt::Key_Down); // the first contractor, chosen in the picker
    EXPECT_TRUE(w.rbKontrahent->isChecked());
    EXPECT_EQ(w.lbKonto->text(), "88 1020 1042 0000 8102 0000 2345");
    EXPECT_EQ(w.lbKontrahent->text(), "ul. Kościuszki 5, 05-500 Piaseczno");
    click(w.nextButton());
    typePayment(&w);
    // A municipality's tax, paid to the municipality as a contractor.
    w.cbFormularz->setEditText(QStringLiteral("PN: podatek od nieruchomości"));
    ScriptedMessages script;
    script.expect(QStringLiteral("Wydrukowano poprawnie."), MessageResult::Cancel);
    click(w.nextButton());
    EXPECT_EQ(w.currentPage(), 3); // Cancel stays to print the same again
    ASSERT_EQ(journal->Count(), 1);
    auto *r = journal->ItemAt<TDziennikItem>(0);
    EXPECT_TRUE(r->Gotowkowy());
    EXPECT_EQ(r->Odbiorca.Nazwa, "Gmina Piaseczno");
    EXPECT_EQ(r->Odbiorca.Konto, "88 1020 1042 0000 8102 0000 2345");
    EXPECT_EQ(r->Wystawca.Konto, "PL61109010140000071219812874");
    EXPECT_EQ(OdczytajBlokPodatkowy(r->Blok225).Identyfikator, "ABC123456");
    EXPECT_EQ(OdczytajBlokPodatkowy(r->Blok225).RodzajIdentyfikatora, QChar('1'));
    EXPECT_TRUE(pdfHas(QStringLiteral("ABC123456")));
    EXPECT_TRUE(pdfHas(QStringLiteral("Gmina Piaseczno")));
    EXPECT_TRUE(pdfHas(QStringLiteral("88102010420000810200002345")));
    // Cash: the amount in words (digit by digit, the default style of the print options)
    // where a transfer has the payer's account.
    EXPECT_TRUE(pdfHas(KwotaCyframiSlownie(Kwota::fromGrosze(123400), false))) << pdfLines().join('\n').toStdString();
    EXPECT_FALSE(pdfHas(QStringLiteral("61109010140000071219812874")));
}

TEST_F(TaxTransferWindow, LateInterestGoesIntoTheObligationAndTheAmount)
{
    StawkiOdsetek s;
    s.podatkowe = {{20200101, 1000}};
    s.progi = {{20250101, 870}};
    ZmienStawkiOdsetek(s);
    TeNowyPrzelewPodatki w;
    w.show();
    w.setCurrentPage(3);
    w.deData->setDate(QDate(2026, 1, 2));
    retype(w.ceKwotaZobow, QStringLiteral("1000"));
    w.deTermin->setDate(QDate(2025, 1, 2)); // 365 days at 10 %
    EXPECT_EQ(w.cbZobow->currentText(), "W TYM ODS.100,00 zł");
    EXPECT_EQ(w.kwota(), Kwota::fromZlote(1100));
    EXPECT_EQ(w.lbMaleOdsetki->text(), "odsetki za zwłokę wynoszą 100,00 zł");
    EXPECT_TRUE(w.lbMaleOdsetki->isVisible());
    keepPicture(&w, "strona-4-odsetki");
    // Under the threshold the note names it and the obligation is the program's no more.
    retype(w.ceKwotaZobow, QStringLiteral("87"));
    EXPECT_EQ(w.cbZobow->currentText(), "");
    EXPECT_EQ(w.lbMaleOdsetki->text(), "- odsetek do 8,70 zł nie płaci się.");
    EXPECT_EQ(w.kwota(), Kwota::fromZlote(87));
    // A text the user typed survives a recalculation.
    retype(w.cbZobow->lineEdit(), QStringLiteral("DEC. 12/2025"));
    click(w.cbOdsetki);
    EXPECT_EQ(w.cbZobow->currentText(), "DEC. 12/2025");
    EXPECT_FALSE(w.lbMaleOdsetki->isVisible());
}

TEST_F(TaxTransferWindow, ThePayerComesFromTheUsersDatabaseAndGoesBackToIt)
{
    auto user = std::make_unique<tQorItem>();
    user->Party.Nazwa = QStringLiteral("Anna Nowak");
    user->Party.Adres = QStringLiteral("ul. Polna 2");
    user->Party.Kod = QStringLiteral("05-500");
    user->Party.Miasto = QStringLiteral("Piaseczno");
    user->Party.NIP = kNip;
    user->Party.Dowod = QStringLiteral("ABC123456");
    user->Party.Konto = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    tQorItem *anna = user.get();
    users->Add(std::move(user));
    SetCurrentUser(anna);

    TeNowyPrzelewPodatki w;
    w.show();
    // The current user is the payer, with her data and her NIP as the identifier.
    EXPECT_EQ(w.wybranyPlatnik(), anna);
    EXPECT_EQ(w.eDluznikAdres->text(), "ul. Polna 2");
    EXPECT_EQ(w.eDluznikKonto->text(), "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(w.eID->text(), kNip);
    EXPECT_EQ(w.bDluznikZastosuj->text(), "Zastosuj zmiany");
    // Another kind of identifier takes her number of that kind.
    w.cbRodzajID->setCurrentIndex(3);
    EXPECT_EQ(w.eID->text(), "ABC123456");
    EXPECT_TRUE(w.identyfikatorPrzyjety());
    w.cbRodzajID->setCurrentIndex(1); // REGON: she has none
    EXPECT_EQ(w.eID->text(), "");
    EXPECT_FALSE(w.identyfikatorPrzyjety());

    // A payer typed anew is added to the database and becomes the current user.
    retype(w.eNazwaDluznika->lineEdit(), QStringLiteral("Nowa Firma"));
    EXPECT_EQ(w.bDluznikZastosuj->text(), "Dodaj do bazy");
    retype(w.eDluznikMiasto, QString());
    retype(w.eDluznikKod, QStringLiteral("00-950"));
    EXPECT_FALSE(w.eDluznikMiasto->text().isEmpty()); // the city of the postal code
    ScriptedMessages script;
    script.expect(QStringLiteral("Nie zaznaczyłeś na liście żadnego użytkownika"), MessageResult::Ok)
        .expect(QStringLiteral("Zapisałem dane w bazie użytkowników."));
    click(w.bDluznikZastosuj);
    EXPECT_EQ(script.pending(), 0);
    ASSERT_EQ(users->Count(), 2);
    ASSERT_TRUE(CurrentUser());
    EXPECT_EQ(CurrentUser()->Party.Nazwa, "Nowa Firma");
    EXPECT_EQ(CurrentUser()->Party.Kod, "00-950");
    EXPECT_EQ(w.wybranyPlatnik(), CurrentUser());
    EXPECT_EQ(w.bDluznikZastosuj->text(), "Zastosuj zmiany");
    tQorGenericLIst again;
    ASSERT_TRUE(again.LoadFromFile(users->FileName));
    EXPECT_EQ(again.Count(), 2);
}

TEST_F(TaxTransferWindow, ValuesAreRememberedForTheNextOpeningUnlessSwitchedOff)
{
    {
        TeNowyPrzelewPodatki w;
        w.show();
        // A first opening: the month before today, no due date, the payment today.
        const OkresDomyslny okres = OkresPoprzedniegoMiesiaca(QorDateTime::today());
        EXPECT_EQ(w.pOkres->text(), OkresNaDruk(QString::number(okres.rok), OkresyPodatkowe().at(okres.indeks)));
        EXPECT_EQ(w.deTermin->text(), "");
        EXPECT_EQ(w.deData->date(), QDate::currentDate());
        click(w.rbFormularz);
        click(w.rbGotowkowy);
        retype(w.eNIP, kNip);
        w.cbFormularz->setEditText(QStringLiteral("PIT-36L"));
        w.cbZobow->setEditText(QStringLiteral("DEC.RYCZAŁT"));
        click(w.cbOdsetki);
        ScriptedMessages script; // "Nie": closed without printing, the values remembered
        script.expect(QStringLiteral("nie został wydrukowany"), MessageResult::No);
        w.reject();
        EXPECT_FALSE(w.isVisible());
    }
    {
        TeNowyPrzelewPodatki w;
        w.setRemember(false);
        w.show();
        EXPECT_TRUE(w.rbFormularz->isChecked());
        EXPECT_TRUE(w.rbGotowkowy->isChecked());
        EXPECT_EQ(w.rodzaj(), 37);
        EXPECT_EQ(w.eNIP->text(), kNip);
        EXPECT_EQ(w.cbFormularz->currentText(), "PIT-36L");
        EXPECT_EQ(w.cbZobow->currentText(), "DEC.RYCZAŁT");
        EXPECT_FALSE(w.cbOdsetki->isChecked());
        click(w.rbCzystaKartka);
        ScriptedMessages script;
        script.expect(QStringLiteral("nie został wydrukowany"), MessageResult::No);
        w.reject();
    }
    TeNowyPrzelewPodatki w;
    EXPECT_TRUE(w.rbFormularz->isChecked());
}

TEST_F(TaxTransferWindow, TheOfficeEditorOpensFromTheRecipientPage)
{
    TeNowyPrzelewPodatki w;
    w.show();
    click(w.nextButton());
    typePayer(&w);
    click(w.nextButton());
    const QString office = w.cbUrzedy->currentText();
    ASSERT_FALSE(office.isEmpty());
    EXPECT_TRUE(w.bEdycjaUrzedow->isEnabled());
    bool opened = false;
    WhenModalOpens([&](QWidget *modal) {
        opened = qobject_cast<TeEdycjaUrzedow *>(modal) != nullptr;
        modal->close();
    });
    click(w.bEdycjaUrzedow);
    EXPECT_TRUE(opened);
    EXPECT_EQ(w.cbUrzedy->currentText(), office);
    EXPECT_EQ(w.lbKonto->text(), Mikrorachunek(kNip));
}

TEST_F(TaxTransferWindow, ANipSetForGoodOnAnotherOfficeFindsThatOfficeFromThenOn)
{
    TeNowyPrzelewPodatki w;
    w.show();
    click(w.nextButton());
    typePayer(&w);
    click(w.nextButton());
    const int prefixOffice = w.cbUrzedy->currentIndex();
    const int other = w.cbUrzedy->findText(QStringLiteral("PIASECZN"), Qt::MatchContains);
    ASSERT_GE(other, 0);
    ASSERT_NE(other, prefixOffice);
    w.cbUrzedy->setCurrentIndex(other);
    const QString otherName = w.wybranyUrzad()->Nazwa;
    ScriptedMessages script;
    script.expect(QStringLiteral("Czy ustawić NIP 5253000665 na stałe dla tego urzędu skarbowego?"), MessageResult::Ok);
    click(w.bUstawNaStale);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(w.lbNazwaurzedu->text().startsWith(otherName)) << w.lbNazwaurzedu->text().toStdString();

    // A new window finds the office of the exception file, not the one of the prefix.
    TeNowyPrzelewPodatki again;
    again.show();
    retype(again.eNIP, kNip);
    EXPECT_EQ(again.cbUrzedy->currentIndex(), other);
}

TEST_F(TaxTransferWindow, AReprintFromTheJournalPrintsTheSameSlipTexts)
{
    {
        TeNowyPrzelewPodatki w;
        w.show();
        fillOnABlankSheet(&w);
        w.cbZobow->setEditText(QStringLiteral("DEC.RYCZAŁT"));
        ScriptedMessages script;
        script.expect(QStringLiteral("Wydrukowano poprawnie."), MessageResult::Ok);
        click(w.nextButton());
    }
    ASSERT_EQ(journal->Count(), 1);
    const QStringList first = pdfLines();
    const TDziennikItem record = *journal->ItemAt<TDziennikItem>(0);

    QFile::remove(jobs.path);
    ASSERT_TRUE(DrukujZDziennika(RekordDziennikaDoPrzedruku(record)));
    const QStringList second = pdfLines();
    for (const QString &text : {kNip, QStringLiteral("VAT7"), QStringLiteral("26M04"), QStringLiteral("DEC.RYCZAŁT"),
                                Mikrorachunek(kNip), QStringLiteral("1234,00")}) {
        EXPECT_TRUE(pdfHas(text)) << text.toStdString();
        EXPECT_EQ(first.filter(text, Qt::CaseInsensitive).size(), second.filter(text, Qt::CaseInsensitive).size())
            << text.toStdString();
    }
}

TEST_F(TaxTransferWindow, ClosingWithTypedDataAsksToPrintDropOrStay)
{
    // Nothing typed: Esc closes at once (the strict script allows no question).
    {
        TeNowyPrzelewPodatki w;
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    }
    struct Case { MessageResult answer; bool visibleAfter; int printed; };
    const Case cases[] = {
        {MessageResult::Cancel, true, 0}, // "Anuluj": the window and what was typed stay
        {MessageResult::No, false, 0},    // "Nie": closed without printing
        {MessageResult::Ok, false, 1},    // "Tak": printed, filed, then closed
    };
    for (const Case &c : cases) {
        TeNowyPrzelewPodatki w;
        w.show();
        fillOnABlankSheet(&w);
        ScriptedMessages script;
        script.expect(QStringLiteral("Wpisany przelew nie został wydrukowany. Wydrukować go przed zamknięciem okna?"),
                      c.answer);
        QTest::keyClick(w.ceKwota, Qt::Key_Escape);
        EXPECT_EQ(w.isVisible(), c.visibleAfter) << int(c.answer);
        EXPECT_EQ(w.ceKwota->text(), "1234,00");
        EXPECT_EQ(journal->Count(), c.printed) << int(c.answer);
        while (journal->Count() > 0)
            journal->Remove(0);
    }
}

TEST_F(TaxTransferWindow, AnAmountThatIsNotOneIsNeverPrintedAsAnotherAmount)
{
    TeNowyPrzelewPodatki w;
    w.show();
    fillOnABlankSheet(&w);
    // The words say why instead of a number (never "zero" or "dwanaście").
    struct Case { const char *typed; const char *words; const char *stop; };
    const Case cases[] = {
        {"abc12x", "„abc12x” nie jest kwotą", "Kwota przelewu: „abc12x” nie jest kwotą"},
        {"1O00,50", "jest w niej: O.", "Kwota przelewu: „1O00,50” nie jest kwotą"},
        {"999 999 999 999 999,99", "jest za duża", "jest za duża"},
        {"3 000 000 000", "", "Kwota przelewu musi być liczbą od 0,00 zł do 2"},
        {"-5", "nie może być ujemna", "Kwota przelewu musi być liczbą od 0,00 zł"},
    };
    for (const Case &c : cases) {
        retype(w.ceKwota, QString::fromUtf8(c.typed));
        EXPECT_TRUE(w.lbKwotaSlownie->text().contains(QString::fromUtf8(c.words)))
            << c.typed << ": " << w.lbKwotaSlownie->text().toStdString();
        ScriptedMessages script;
        script.expect(QString::fromUtf8(c.stop));
        click(w.nextButton());
        EXPECT_EQ(script.pending(), 0) << c.typed;
        EXPECT_EQ(w.ceKwota->text(), QString::fromUtf8(c.typed)); // kept as typed
    }
    EXPECT_FALSE(QFile::exists(jobs.path));
    EXPECT_EQ(journal->Count(), 0);
}

TEST_F(TaxTransferWindow, AZeroAmountAndADateBeforeThePeriodAreConfirmedFirst)
{
    TeNowyPrzelewPodatki w;
    w.show();
    fillOnABlankSheet(&w);
    retype(w.ceKwota, QStringLiteral("0"));
    retype(w.deData, QStringLiteral("15.01.2020")); // the period is April 2026
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Kwota przelewu wynosi 0,00 zł."), MessageResult::Ok)
            .expect(QStringLiteral("Data zapłaty 15-01-2020 jest wcześniejsza niż początek okresu 26M04 (1-04-2026)"),
                    MessageResult::Cancel);
        click(w.nextButton());
    }
    EXPECT_FALSE(QFile::exists(jobs.path));
    // Without the printed amount a 0 is a slip to fill in by hand: no question for it.
    click(w.cbDrukujKwote);
    retype(w.deData, QStringLiteral("15.05.2026"));
    ScriptedMessages script;
    script.expect(QStringLiteral("Wydrukowano poprawnie."), MessageResult::Ok);
    click(w.nextButton());
    EXPECT_EQ(journal->Count(), 1);
}

TEST_F(TaxTransferWindow, TheWizardButtonsOwnTheirKeys)
{
    TeNowyPrzelewPodatki w;
    w.show();
    // Enter on the first page (radio buttons only) presses "Start >".
    w.rbCzystaKartka->setFocus();
    QTest::keyClick(w.rbCzystaKartka, Qt::Key_Return);
    ASSERT_EQ(w.currentPage(), 1);
    // Alt+D is "Dalej >", not the payer's label.
    typePayer(&w);
    QTest::keyClick(w.eDluznikAdres, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(w.currentPage(), 2);
    // Alt+Z on the last page is "Zakończ"; the obligation's amount has another letter.
    click(w.nextButton());
    ASSERT_EQ(w.currentPage(), 3);
    typePayment(&w);
    ScriptedMessages script;
    script.expect(QStringLiteral("Wydrukowano poprawnie."), MessageResult::Cancel);
    QTest::keyClick(w.ceKwota, Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(journal->Count(), 1);
}

} // namespace
