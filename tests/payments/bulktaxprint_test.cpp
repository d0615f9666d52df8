// The series print of bulk tax transfers, from the launcher to the PDF and the journal, and
// how a series ends: a preview, a cancel between slips, a cancelled printer dialog.
#include "base/qorerror.h"
#include "base/ui/launchercommands.h"
#include "bulkfixture.h"
#include "parties/ui/multipartypicker.h"
#include "parties/ui/partylistwindow.h"
#include "parties/ui/partypicker.h"
#include "parties/ui/partywindows.h"
#include "payments/bulktaxprint.h"
#include "payments/ui/bulktaxwindow.h"
#include "printing/paymentorder.h"
#include "printing/slipreadback.h"
#include "rules/microaccount.h"
#include "rules/textutil.h"
#include "support/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Types an amount into the row's "kwota" cell as a user does: the first key opens the
// editor, Enter commits it.
void typeAmount(QTableWidget *grid, int row, const QString &text)
{
    // Focus goes to the grid before the key clicks, so they reach the grid and not another widget
    // of the window. The current cell is put on the amount column of the given row.
    grid->setFocus();
    grid->setCurrentCell(row, kkKwota);
    // Only the first character is sent to the grid, to open the cell's editor. It passes through
    // toLatin1, and the amounts typed here all begin with a digit.
    QTest::keyClick(grid, text.at(0).toLatin1());
    QLineEdit *editor = nullptr;
    // The editor is the line edit inside the viewport that is visible and whose centre lies inside
    // the current cell's rectangle. A hidden editor left over from an earlier row is skipped. If
    // several match, the last one found is used.
    for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>())
        if (e->isVisible() && grid->visualRect(grid->currentIndex()).contains(e->geometry().center()))
            editor = e;
    // An ASSERT in this void helper returns only from the helper, not from the test. The test goes
    // on after a failure here.
    ASSERT_TRUE(editor) << "the amount cell opens an editor";
    // The first character is already in the editor, so only the rest of the text is typed, e.g.
    // "234,56" of "1234,56".
    TypeText(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the commit and the grid's move to the next row take effect before the caller checks the
    // current row or the cell text.
    QApplication::processEvents();
}

// The texts of the short form's upper part (no calibration offsets): office, its address,
// the account, the payer.
struct SlipTexts
{
    QString office, address, account, payer;
};
SlipTexts readSlip(const QString &path)
{
    // Page 1 is read, in a column from x 68 (61 + 7) to x 203 (61 + 142). Each row is a rectangle
    // 5.5 high starting at 85 + y, e.g. the office row spans 89 to 94.5 and the payer row 131.5 to
    // 137.
    const PdfText pdf = ReadPdfText(path);
    const double x0 = 61 + 7, x1 = 61 + 142, top = 85;
    const auto row = [&](double y) { return TekstWPolu(pdf, 1, QRectF(x0, top + y, x1 - x0, 5.5)); };
    return {row(4), row(12.5), row(21), row(46.5)};
}

QString upperNoSpaces(const QString &s)
{
    // Upper-cases the text and passes it through BezSpacji, so an expected name or address is in
    // the same form as the text read back from the slip.
    return BezSpacji(s.toUpper());
}

// The parameters of a VAT7 series for period 26M11 with account kind "VAT: 222-2". They are shared
// by the series tests, which then change single fields.
ParametrySeriiPodatkowej vat7()
{
    ParametrySeriiPodatkowej p;
    p.formularz = QStringLiteral("VAT7: miesięczna deklaracja VAT");
    p.okres = QStringLiteral("26M11");
    p.rodzajKonta = QStringLiteral("VAT: 222-2");
    return p;
}

} // namespace

TEST_F(BulkTaxTest, ThreeContractorsPickedTypedPrintedAndFiled)
{
    BindPartyWindows();
    BindBulkTaxWindows();
    SeriesFrontend printer;
    bool reachedWindow = false;
    QString title;

    // The timer fires inside the modal event loop of the contractor picker that the launcher
    // command opens. An ASSERT failing here returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto *picker = qobject_cast<TeWybierzKontrahentow *>(QApplication::activeModalWidget());
        ASSERT_TRUE(picker);
        QTest::mouseClick(picker->button(1), Qt::LeftButton); // all of them
        ASSERT_EQ(picker->chosenParties().size(), 3);
        // This timer is queued before picker->accept(). It runs once the picker has closed and the
        // bulk window's own modal loop is running.
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<TeDrukowaniePrzelewowPodatkowych *>(QApplication::activeModalWidget());
            ASSERT_TRUE(w);
            reachedWindow = true;
            title = w->windowTitle();
            QTableWidget *grid = w->Grid();
            ASSERT_EQ(grid->rowCount(), 3);
            EXPECT_EQ(grid->item(0, kkNazwa)->text(), QStringLiteral("Kowalski, Nowak i Wspólnicy"));
            EXPECT_EQ(grid->item(1, kkUrzad)->text(), QStringLiteral("URZĄD SKARBOWY W PIASECZNIE"));
            EXPECT_EQ(grid->item(1, kkAdresUrzedu)->text(), QStringLiteral("ul. Czajewicza 6/8, 05-500 Piaseczno"));
            EXPECT_EQ(grid->item(2, kkKontoUrzedu)->text(), QStringLiteral("10101010-5678"));
            // The amount starts at 0,00, which is not a valid amount, so the cell is coloured
            // yellow.
            EXPECT_EQ(grid->item(0, kkKwota)->background().color(), QColor(Qt::yellow)) << "0,00 is no amount";

            // The form symbol chooses the account kind; the status line names the account.
            w->cbFormularz()->setFocus();
            TypeText(w->cbFormularz()->lineEdit(), QStringLiteral("VAT7"));
            EXPECT_EQ(w->cbKonto()->currentText(), QStringLiteral("VAT: 222-2"));
            typeAmount(grid, 0, QStringLiteral("150"));
            EXPECT_EQ(grid->currentRow(), 1) << "Enter goes on to the next amount";
            typeAmount(grid, 1, QStringLiteral("1234,56"));
            typeAmount(grid, 2, QStringLiteral("99,9"));
            EXPECT_EQ(grid->item(0, kkKwota)->background(), QBrush());
            EXPECT_EQ(grid->item(2, kkKwota)->text(), QStringLiteral("99,90")) << "shown as it will be printed";
            grid->setCurrentCell(1, kkKwota);
            // Row 2 is contractor b, whose NIP "1234563218" gives the micro-account shown here.
            EXPECT_EQ(w->lbBiezacy()->text(), QStringLiteral("2 z 3: \nwpłata na konto: ") + Mikrorachunek("1234563218")
                                                  + QStringLiteral(" (mikrorachunek podatkowy)"));
            w->cbOkres()->setEditText(QStringLiteral("26M11"));
            // With the quick mode checked, only the first slip gets the printer dialog. Later jobs
            // are asked with keepChoice true.
            w->cbSzybkieBezPodgladu()->setChecked(true);
            if (const QByteArray dir = qgetenv("WELORAT_SCREENSHOTS"); !dir.isEmpty())
                w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/tedrukowanieprzelewowpodatkowych.png"));
            w->bWydrukuj()->click();
            EXPECT_FALSE(w->isVisible()) << "a complete series closes the window";
            // If the window stayed open, reject() ends its modal loop, so the launcher command
            // returns instead of hanging the test.
            if (w->isVisible())
                w->reject();
        });
        picker->accept();
    });
    // Runs synchronously: it returns only after the picker and the bulk window have both closed,
    // so the lambdas above have run by then.
    LauncherCommandHandler(LauncherCommand::HurtowePrzelewy)();
    ASSERT_TRUE(reachedWindow);
    EXPECT_EQ(title, QStringLiteral("Drukowanie przelewów podatkowych"));

    // Three slips, only the first with the printer dialog; each with its payer's office and
    // micro-account.
    ASSERT_EQ(printer.jobs, 3);
    EXPECT_EQ(printer.keepChoices, (QList<bool>{false, true, true}));
    EXPECT_FALSE(dpKeepChoice) << "cleared when the series ends";
    // Each payer is paired with the office its NIP prefix matches: a "525-…" goes to the first
    // Warsaw office, b "123…" to Piaseczno, c "526…" to the second Warsaw office.
    const struct { tQorItem *payer; const char *office; const char *address; } expected[] = {
        {a, "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "ul. Lindleya 14, 02-013 Warszawa"},
        {b, "URZĄD SKARBOWY W PIASECZNIE", "ul. Czajewicza 6/8, 05-500 Piaseczno"},
        {c, "DRUGI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "ul. Lindleya 14, 02-013 Warszawa"},
    };
    for (int i = 0; i < 3; ++i) {
        // Slip i is job i + 1, so it is read from the file "<i+1>.pdf".
        const SlipTexts slip = readSlip(printer.pdf(i + 1));
        EXPECT_EQ(slip.office, upperNoSpaces(QString::fromUtf8(expected[i].office))) << i;
        EXPECT_EQ(slip.address, upperNoSpaces(QString::fromUtf8(expected[i].address))) << i;
        // The printed account is always the payer's micro-account, even for a and c, which have
        // accounts of their own.
        EXPECT_EQ(slip.account, Mikrorachunek(expected[i].payer->Party.NIP)) << i;
        EXPECT_EQ(slip.payer, upperNoSpaces(expected[i].payer->Party.Nazwa)) << i;
    }

    // Three records at the head of the journal, the last printed first, all on disk.
    ASSERT_EQ(journal->Count(), 3);
    EXPECT_EQ(recordsInFile(journal), 3);
    // The expected amounts, traced from the typed text: "150" is 150,00 zł, "1234,56" is 123456
    // grosze and "99,9" is 9990 grosze.
    const Kwota amounts[] = {Kwota::fromZlote(150), Kwota::fromGrosze(123456), Kwota::fromGrosze(9990)};
    for (int i = 0; i < 3; ++i) {
        // The journal is newest first, so record 2 is the first slip (a) and record 0 the third
        // (c).
        const TDziennikItem *r = record(2 - i);
        EXPECT_EQ(r->Rodzaj(), 40);
        EXPECT_EQ(r->Tytul(), QStringLiteral("VAT7 26M11"));
        EXPECT_EQ(r->KwotaWpisu(), amounts[i]) << i;
        EXPECT_EQ(r->Wystawca.Nazwa, expected[i].payer->Party.Nazwa);
        // Only b has an empty account, so only row 1 is a cash payment.
        EXPECT_EQ(r->Gotowkowy(), i == 1) << "the payer without an account pays in cash";
        EXPECT_FALSE(r->DrukujDate());
        const DanePodatkowe d = OdczytajBlokPodatkowy(r->Blok225);
        EXPECT_EQ(d.RodzajIdentyfikatora, u'N');
        // The identifier holds only the NIP's digits, e.g. "525-000-77-38" becomes "5250007738".
        EXPECT_EQ(d.Identyfikator, TylkoCyfry(expected[i].payer->Party.NIP));
        EXPECT_EQ(d.Symbol, QStringLiteral("VAT7"));
        EXPECT_EQ(d.Okres, QStringLiteral("26M11"));
        EXPECT_EQ(d.Nazwa, QString::fromUtf8(expected[i].office));
        EXPECT_EQ(d.Konto, Mikrorachunek(expected[i].payer->Party.NIP));
        EXPECT_EQ(r->Odbiorca.Konto, d.Konto) << "the record carries the printed account";
    }
}

TEST_F(BulkTaxTest, EveryEndOfASeriesSavesTheJournalAndClearsKeepChoice)
{
    // Rows are built straight from the three contractors, without the window. Each typed copy gets
    // the valid amount 10.
    const QList<WierszHurtowy> rows = WierszeZeStron({a, b, c});
    QList<WierszHurtowy> typed = rows;
    for (WierszHurtowy &w : typed)
        w.kwota = QStringLiteral("10");
    ParametrySeriiPodatkowej p = vat7();
    p.szybko = true;

    // previewAt and cancelAt are job numbers handed to the frontend. stopBefore is the done count
    // at which the progress callback returns false. filed is the number of records expected in the
    // journal afterwards.
    struct Case { const char *what; int previewAt; int cancelAt; int stopBefore; int filed; };
    // Traced: a preview at job 2 files only slip 1 and marks the series failed. Stopping at done
    // == 2 files two slips and marks it interrupted. Cancelling the dialog at job 2 throws after
    // slip 1 is filed.
    const Case cases[] = {
        {"the second slip only previewed", 2, -1, -1, 1},
        {"cancelled between slips", -1, -1, 2, 2},
        {"printer dialog cancelled", -1, 2, -1, 1},
    };
    for (const Case &c : cases) {
        // The journal keeps its records from case to case, so each case counts from the size it
        // finds.
        const int before = journal->Count();
        SeriesFrontend printer;
        printer.previewAt = c.previewAt;
        printer.cancelAt = c.cancelAt;
        p.szybko = c.previewAt < 0; // a preview is only offered with the dialog
        WynikSeriiPodatkowej result;
        bool raised = false;
        try {
            // The callback stops the series when done equals stopBefore. The value -1 never
            // matches, so those cases run to the end or to their preview or cancel.
            result = DrukujSeriePodatkowa(typed, p, [&](int done, int) { return done != c.stopBefore; });
        } catch (const QorError &e) {
            raised = true;
            EXPECT_TRUE(e.text().contains(QStringLiteral("Przerwano drukowanie."))) << c.what;
        }
        EXPECT_EQ(raised, c.cancelAt > 0) << c.what;
        EXPECT_EQ(result.nieudana, c.previewAt > 0) << c.what;
        EXPECT_EQ(result.przerwana, c.stopBefore > 0) << c.what;
        EXPECT_EQ(journal->Count(), before + c.filed) << c.what;
        // recordsInFile loads the journal file anew, so this checks that the file was written
        // after each early end, not only the list in memory.
        EXPECT_EQ(recordsInFile(journal), before + c.filed) << c.what << ": written although the series did not finish";
        EXPECT_FALSE(dpKeepChoice) << c.what;
        EXPECT_FALSE(dpCashPayment) << c.what;
    }

    // Missing form symbol or period, or an office without an account for a tax paid to
    // the office: nothing is printed.
    SeriesFrontend printer;
    // Office 1 is Piaseczno, the office of contractor b, which is row 2.
    ListaUrzedow()->ItemAt<TUrzadSkarbowy>(1)->Konto.clear();
    p = vat7();
    // PCC is paid to the office's account and not to the micro-account, so the missing account
    // stops the series. The message names row 2.
    p.formularz = QStringLiteral("PCC");
    try {
        DrukujSeriePodatkowa(typed, p);
        ADD_FAILURE() << "printed to an office without an account";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Brak konta urzędu skarbowego!\nWiersz 2: Piaseczyńska Piekarnia")))
            << e.text().toStdString();
    }
    p.formularz.clear();
    EXPECT_THROW(DrukujSeriePodatkowa(typed, p), QorError);
    p = vat7();
    // A period of only a space counts as missing.
    p.okres = QStringLiteral(" ");
    EXPECT_THROW(DrukujSeriePodatkowa(typed, p), QorError);
    // None of the three rejected calls reached the printer.
    EXPECT_EQ(printer.jobs, 0);
}

TEST_F(BulkTaxTest, WindowAsksAboutEmptyCellsAndReloadsItsSavedList)
{
    TeDrukowaniePrzelewowPodatkowych w(WierszeZeStron({a, b}));
    w.show();
    SeriesFrontend printer;
    w.cbFormularz()->setEditText(QStringLiteral("PIT-4R"));
    // The form symbol "PIT-4R" picks the account kind "PIT: 222-3".
    EXPECT_EQ(w.cbKonto()->currentText(), QStringLiteral("PIT: 222-3"));
    {
        // Both amounts are 0,00: the first question is declined and nothing is printed.
        ScriptedMessages script;
        // The first question is answered with Cancel. Its detail names the empty amount and row "1
        // z 2".
        script.expect(QStringLiteral("Wszystkie pola powinny być wypełnione."), MessageResult::Cancel);
        w.bWydrukuj()->click();
        EXPECT_TRUE(script.shown().first().detail.startsWith(QStringLiteral("kwota: 0,00\n1 z 2: ")));
    }
    EXPECT_EQ(printer.jobs, 0);
    EXPECT_EQ(w.Grid()->currentRow(), 0) << "the cell asked about is selected";

    // Delete removes the current row.
    w.Grid()->setFocus();
    w.Grid()->setCurrentCell(1, kkKwota);
    // The current row is 1 (b), so Delete leaves only a.
    QTest::keyClick(w.Grid(), Qt::Key_Delete);
    ASSERT_EQ(w.Wiersze().size(), 1);

    // Saved and read back: the comma stays in the name, the office is found again.
    const QString file = DefaultDataDir() + QStringLiteral("adresy.txt");
    // Both saving and reading get the same file path. The title check shows which way each call
    // went.
    w.setFileChooser([&](bool save, const QString &title, const QString &) {
        EXPECT_EQ(title, save ? QStringLiteral("Zachowaj bazę danych") : QStringLiteral("Odczytaj bazę danych"));
        return file;
    });
    // The first two menu actions write the one-row list to the file and read it back into the
    // grid.
    w.Menu()->actions().at(0)->trigger();
    w.Menu()->actions().at(1)->trigger();
    ASSERT_EQ(w.Grid()->rowCount(), 1);
    EXPECT_EQ(w.Grid()->item(0, kkNazwa)->text(), QStringLiteral("Kowalski, Nowak i Wspólnicy"));
    EXPECT_EQ(w.Grid()->item(0, kkAdres)->text(), QStringLiteral("ul. Polna 1"));
    // After reading, the office is looked up again and is not left empty.
    EXPECT_NE(w.Wiersze().first().urzad, nullptr);
    w.Grid()->setCurrentCell(0, kkNazwa);
    // "5250007738" is a's NIP without its dashes.
    EXPECT_TRUE(w.lbBiezacy()->text().contains(QStringLiteral("wpłata na konto: ") + Mikrorachunek("5250007738")));

    // No parties: the window does not open.
    try {
        // Opening with an empty list of parties throws instead of showing the window.
        TeDrukowaniePrzelewowPodatkowych::Otworz({});
        ADD_FAILURE() << "opened without parties";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Drukowanie przelewów podatkowych możliwe jest wyłącznie")));
    }
}

TEST_F(BulkTaxTest, CancellingThePickerOpensNothing)
{
    BindPartyWindows();
    BindBulkTaxWindows();
    bool pickerShown = false;
    // The picker is rejected inside its own modal loop. The inner timer then checks that no
    // further modal window came up.
    QTimer::singleShot(0, [&] {
        auto *picker = qobject_cast<TeWybierzKontrahentow *>(QApplication::activeModalWidget());
        pickerShown = picker != nullptr;
        if (picker)
            picker->reject();
        QTimer::singleShot(0, [] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a window opened: " << w->objectName().toStdString();
                // Closing the unexpected window ends its modal loop, so the test can finish.
                w->close();
            }
        });
    });
    LauncherCommandHandler(LauncherCommand::HurtowePrzelewy)();
    EXPECT_TRUE(pickerShown);
    QCoreApplication::processEvents(); // the check above must not outlive this test
}
