// "Wydrukuj jeszcze raz..." of the journal prints through the slip printer and files a copy.
#include "journal/journalreprint.h"
#include "journal/journalview.h"
#include "journaltest.h"
#include "printing/paymentorder.h"
#include "support/pdfjobs.h"
#include "support/scriptedmessages.h"

TEST_F(JournalTest, ReprintOfARecordPrintsItsSlipAndFilesACopy)
{
    openAll();
    const QString pdf = profile.root() + "przedruk.pdf";
    PdfFileFrontend frontend{pdf};
    dpReloadOptions();
    dpKeepChoice = false;

    const TDane payer = GoldenPayer();
    const TDane recipient = GoldenRecipient();
    NowyWpis w;
    w.rodzaj = 29;
    w.wystawca = &payer;
    w.odbiorca = &recipient;
    w.drukujKwote = true;
    w.drukujDate = true;
    w.data = QorDateTime::fromDate(QDate(2026, 12, 11));
    w.kwota = Kwota::fromGrosze(123456);
    w.tytul = QStringLiteral("Czynsz grudzień");
    TDziennikItem *record = DodajDoDziennika(w);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(journal->Count(), 1);

    const ZlecenieZaplaty order = RekordDziennikaDoPrzedruku(*record).zlecenie();
    EXPECT_EQ(order.rodzaj, 29);
    EXPECT_EQ(order.kwota, Kwota::fromGrosze(123456));
    EXPECT_EQ(order.tytul, QStringLiteral("Czynsz grudzień"));

    InstallJournalReprint();
    {
        // The golden parties' accounts pass their check: nothing is asked.
        ScriptedMessages script;
        WydrukujPonownie(record);
    }

    // The slip really went out: its title is on the page, and a copy heads the journal.
    const PdfText text = ReadPdfText(pdf);
    EXPECT_TRUE(text.find(QStringLiteral("CZYNSZ")) || text.find(QStringLiteral("Czynsz"))) << words(text, 1).toStdString();
    EXPECT_EQ(journal->Count(), 2);
    EXPECT_NE(journal->At(0), journal->At(1));
    EXPECT_EQ(countInFile(journal), 2);
}
