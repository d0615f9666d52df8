#include "base/qorerror.h"
#include "printing/drawnorder.h"
#include "printing/memorialnotes.h"
#include "printing/slipblock.h"
#include "printing/slipdispatch.h"
#include "rules/amountwords.h"
#include "support/pdfjobs.h"
#include "support/scriptedmessages.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

// The black-and-white documents drawn whole on a landscape sheet, read back from the PDF:
// every part in its quarter (or strip) with its name, the parties on their sides, the
// amount in figures and, where the document has it, in words.

namespace {

const QRectF kA(0, 0, 148.5, 105), kB(0, 105, 148.5, 105), kC(148.5, 0, 148.5, 105), kD(148.5, 105, 148.5, 105);

} // namespace

TEST(DrawnSlips, QuarterDocumentsPrintEveryPartInItsQuarter)
{
    struct Case {
        int kind;
        QStringList parts;       // the part's mark, A B C D order
        const char *title;       // a word of the document's name, once in every quarter
        bool words;              // the amount in words is on the document
        const char *account;     // a word of the recipient's account as the document writes it
    };
    const Case cases[] = {
        {1, {"A", "B", "C", "D"}, "Polecenie", false, "2223"},
        {2, {"I", "II", "III", "IV"}, "Bankowy", true, "2223"},
        {11, {"A", "B", "C", "D"}, "UZNANIOWA", false, "10101140\u2013"},
        {12, {"A", "B", "C", "D"}, "OBCIĄŻENIOWA", false, "10101140\u2013"},
    };
    for (const Case &c : cases) {
        PdfJobs jobs;
        ZlecenieZaplaty z = drawnOrder(c.kind);
        z.zalacznik = BlokKasowy(DaneKasowe{0, 5, 17, QString(), QString()});
        ASSERT_TRUE(DrukujPrzelew(z)) << c.kind;
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1) << c.kind;
        EXPECT_NEAR(pdf.pages.first().width(), 297, 0.5) << c.kind; // landscape
        const QString amount = TekstKwotyPrzelewu(c.kind, z.kwota, true);
        const QRectF quarters[] = {kA, kB, kC, kD};
        for (int i = 0; i < 4; ++i) {
            const std::string what = std::to_string(c.kind) + " part " + c.parts[i].toStdString();
            EXPECT_EQ(countIn(pdf, 1, quarters[i], c.parts[i]), 1) << what;
            EXPECT_EQ(countIn(pdf, 1, quarters[i], QString::fromUtf8(c.title)), 1) << what;
            const QString text = textIn(pdf, 1, quarters[i]);
            for (const QString &part : amount.split(u' ')) // "zł = 1234,50 =" reads as three words
                EXPECT_TRUE(text.contains(part)) << what << ": " << text.toStdString();
            EXPECT_EQ(text.contains("trzydzieści cztery 50/100"), c.words) << what;
            EXPECT_TRUE(text.contains("Jan Kowalski")) << what;
            EXPECT_TRUE(text.contains("Lindleya 14, 02-013 Warszawa")) << what;
            EXPECT_TRUE(text.contains("Podatek VAT za listopad")) << what;
            EXPECT_EQ(countIn(pdf, 1, quarters[i], QString::fromUtf8(c.account)), 1) << what << ": " << text.toStdString();
            if (c.kind != 2)
                EXPECT_TRUE(text.contains("5-03-2026")) << what;
        }
        if (c.kind == 1)
            EXPECT_EQ(countIn(pdf, 1, QRectF(0, 0, 297, 210), "17"), 4); // the transfer number of every part
    }
}

// The debit note puts the payer on the debit side ("Winien", left), the credit note on the
// credit side ("Ma", right); the classic transfer always debits the payer.
TEST(DrawnSlips, NotesSwapTheSidesOfPayerAndRecipient)
{
    struct Case { int kind; bool payerLeft; };
    for (const Case c : {Case{12, true}, Case{11, false}, Case{1, true}}) {
        PdfJobs jobs;
        ASSERT_TRUE(DrukujPrzelew(drawnOrder(c.kind))) << c.kind;
        const PdfText pdf = jobs.text();
        // Quarter A runs from the left text edge to 12.7 mm before the sheet's middle.
        const double middle = (12.7 + 148.5 - 12.7) / 2;
        const QList<PdfWord> words = wordsIn(pdf, 1, kA);
        const auto urzadAt = std::find_if(words.begin(), words.end(), [](const PdfWord &w) { return w.text == "Urząd"; });
        ASSERT_NE(urzadAt, words.end()) << c.kind;
        const PdfWord *urzad = &*urzadAt;
        const PdfWord *jan = nullptr;
        for (const PdfWord &w : words)
            if (w.text == "Kowalski" && std::abs(w.top - urzad->top) < 1) // the name row, not "Sporządził"
                jan = &w;
        ASSERT_TRUE(jan) << c.kind;
        EXPECT_EQ(jan->right < middle, c.payerLeft) << c.kind;
        EXPECT_EQ(urzad->left > middle, c.payerLeft) << c.kind;
    }
    EXPECT_EQ(KontoNaNocie(QStringLiteral("10101140-6666 - 222")), QStringLiteral("10101140\u2013 6666\u2013 222"));
}

TEST(DrawnSlips, PostalDepositHasFourStripsAndBlanksWithoutAnAmount)
{
    PdfJobs jobs;
    ZlecenieZaplaty z = drawnOrder(4);
    ASSERT_TRUE(DrukujPrzelew(z));
    PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_NEAR(pdf.pages.first().width(), 297, 0.5);
    const QString names[] = {"pokwitowanie", "poczty", "banku", "posiadacza"};
    const double strip = (297 - 2 * 12.7) / 4;
    for (int i = 0; i < 4; ++i) {
        const QRectF region(12.7 + i * strip, 0, strip, 210);
        const QString text = textIn(pdf, 1, region);
        EXPECT_TRUE(text.contains(names[i])) << i << ": " << text.toStdString();
        EXPECT_EQ(countIn(pdf, 1, region, "=1234,50="), 1) << i;
        EXPECT_TRUE(text.contains("jeden tysiąc dwieście trzydzieści cztery 50/100")) << i;
        EXPECT_TRUE(text.contains("1010 1140 6666 2223")) << i;
        EXPECT_TRUE(text.contains("Narodowy Bank")) << i;
    }
    EXPECT_TRUE(pdf.find("(BUF/DB/471/97)"));

    // Without the amount: blanks to fill in by hand.
    z.drukujKwote = false;
    ASSERT_TRUE(DrukujPrzelew(z));
    pdf = jobs.text();
    EXPECT_EQ(countIn(pdf, 1, QRectF(0, 0, 297, 210), "_____,"), 4);
    EXPECT_EQ(countIn(pdf, 1, QRectF(0, 0, 297, 210), QString(31, u'.')), 4);
    EXPECT_EQ(countIn(pdf, 1, QRectF(0, 0, 297, 210), "=1234,50="), 0);
}

// Every drawn kind refuses a negative amount before anything is printed, and asks about an
// account the bank cannot use when the document prints it.
TEST(DrawnSlips, DispatcherChecksAmountAndAccountsFirst)
{
    PdfJobs jobs;
    for (int kind : {1, 2, 4, 6, 7, 8, 11, 12, 30, 32}) {
        ZlecenieZaplaty z = drawnOrder(kind);
        z.kwota = Kwota::fromZlote(-5);
        EXPECT_THROW(DrukujPrzelew(z), QorError) << kind;
        EXPECT_TRUE(RodzajDrukowany(kind)) << kind;
    }
    EXPECT_FALSE(QFile::exists(jobs.path));
    struct Case { int kind; bool recipient; bool payer; };
    const Case cases[] = {{1, true, true}, {2, true, false}, {4, true, false}, {12, true, true}, {7, false, false}};
    for (const Case &c : cases) {
        for (bool payerSide : {false, true}) {
            ZlecenieZaplaty z = drawnOrder(c.kind);
            (payerSide ? z.platnik : z.odbiorca).Konto = QStringLiteral("12345-ABC");
            const bool asks = payerSide ? c.payer : c.recipient;
            ScriptedMessages messages;
            if (asks)
                messages.expect("Dane nie przeszły kontroli. Drukować mimo to?", MessageResult::Cancel); // stop
            if (asks)
                EXPECT_THROW(DrukujPrzelew(z), QorError) << c.kind << " payer " << payerSide;
            else
                EXPECT_TRUE(DrukujPrzelew(z)) << c.kind << " payer " << payerSide;
        }
    }
}

// An order with nothing filled in (no parties, no title, neither amount nor date printed)
// still prints every document, with blanks where the values would stand.
TEST(DrawnSlips, EmptyOrdersPrintWithBlanks)
{
    for (int kind : {1, 2, 4, 6, 7, 8, 11, 12, 31, 32}) {
        PdfJobs jobs;
        ZlecenieZaplaty z;
        z.rodzaj = kind;
        z.kwota = Kwota::fromZlote(77);
        z.drukujKwote = false;
        z.drukujDate = false;
        if (kind == 31) {
            DaneZleceniaBankowego bank;
            bank.waluta = QStringLiteral("EUR");
            z.zalacznik = BlokZleceniaBankowego(bank);
        }
        ScriptedMessages messages;
        if (kind == 6)
            messages.expect("Zbiorówka wydrukowała się poprawnie.");
        ASSERT_TRUE(DrukujPrzelew(z)) << kind;
        const PdfText pdf = jobs.text();
        ASSERT_GE(pdf.pages.size(), 1) << kind;
        EXPECT_FALSE(pdf.words.isEmpty()) << kind;
        for (const PdfWord &w : pdf.words)
            EXPECT_FALSE(w.text.contains("77")) << kind << ": " << w.text.toStdString();
    }
}
