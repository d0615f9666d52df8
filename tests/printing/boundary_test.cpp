// The check between a payment and its slip, through the functions every window, series and
// reprint prints with: what fails a check is asked about before anything is printed, and
// the drawn documents cut over-long texts to their boxes and say which.
#include "base/qorerror.h"
#include "printing/drawnorder.h"
#include "printing/paymentcheck.h"
#include "printing/slipblock.h"
#include "printing/slipdispatch.h"
#include "printing/taxslips.h"
#include "support/pdfjobs.h"
#include "support/scriptedmessages.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kNrb = QStringLiteral("69101000712222525300066500");

bool podatek(const QString &identyfikator, const QString &okres = QStringLiteral("26M02"))
{
    dpCashPayment = true;
    return DrukujPodatek(36, platnikZGdanska(QString()), urzadSrodmiescie(kNrb), kNrb, QStringLiteral("VAT7"), okres,
                         true, true, QorDateTime::fromDate(QDate(2026, 3, 5)), Kwota::fromZlote(100), QString(),
                         u'N', identyfikator);
}

} // namespace

TEST(PaymentCheck, DoubtfulPaymentsAreAskedAboutBeforePrinting)
{
    // The windows print through these functions: each bad value is one question, and "no"
    // prints nothing.
    struct Case { std::function<bool()> print; const char *reason; };
    const Case cases[] = {
        {[] { return podatek(QStringLiteral("52500012331")); }, "identyfikator płatnika (NIP): niepoprawny numer"},
        {[] { return podatek(QStringLiteral("5250001233"), QStringLiteral("99Z99")); }, "okres: niepoprawny okres"},
        {[] {
             ZlecenieZaplaty z = drawnOrder(29);
             z.odbiorca.Konto = QStringLiteral("68101000712222525300066500");
             return DrukujPrzelew(z);
         },
         "rachunek odbiorcy: niepoprawny numer rachunku"},
        {[] {
             ZlecenieZaplaty z = drawnOrder(1);
             z.tytul = QString::fromUtf8("\x1b[31mCzynsz");
             return DrukujPrzelew(z);
         },
         "tytuł: znak sterujący U+001B (pozycja 1)"},
        {[] {
             ZlecenieZaplaty z = drawnOrder(2);
             z.kwota = Kwota::fromUnits(123450); // 12,345 zł
             return DrukujPrzelew(z);
         },
         "kwota: więcej niż dwa miejsca po przecinku"},
    };
    for (const Case &c : cases) {
        PdfJobs jobs;
        {
            ScriptedMessages script;
            script.expect("Dane nie przeszły kontroli. Drukować mimo to?", MessageResult::Cancel);
            try {
                c.print();
                ADD_FAILURE() << c.reason << ": printed";
            } catch (const QorError &e) {
                EXPECT_EQ(e.text(), QStringLiteral("%Przerwano."));
            }
            EXPECT_TRUE(script.shown().at(0).detail.contains(QString::fromUtf8(c.reason)))
                << script.shown().at(0).detail.toStdString();
        }
        EXPECT_FALSE(QFile::exists(jobs.path)) << c.reason;
        ScriptedMessages script;
        script.expect("Dane nie przeszły kontroli.", MessageResult::Ok);
        EXPECT_TRUE(c.print()) << c.reason;
    }
    // A good payment asks nothing.
    PdfJobs jobs;
    ScriptedMessages none;
    EXPECT_TRUE(podatek(QStringLiteral("525-000-12-33")));
}

TEST(PaymentCheck, CommandLinePoliciesRefuseOrTell)
{
    PdfJobs jobs;
    UstawPolitykeZastrzezen(PolitykaZastrzezen::Odmawiaj);
    try {
        podatek(QStringLiteral("123"));
        ADD_FAILURE() << "printed";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Nie drukuję: dane nie przeszły kontroli.\n- identyfikator")))
            << e.text().toStdString();
    }
    EXPECT_FALSE(QFile::exists(jobs.path));
    UstawPolitykeZastrzezen(PolitykaZastrzezen::Przyjmuj);
    {
        ScriptedMessages script;
        script.expect("Drukuję mimo zastrzeżeń:");
        EXPECT_TRUE(podatek(QStringLiteral("123")));
    }
    UstawPolitykeZastrzezen(PolitykaZastrzezen::Pytaj);
}

TEST(PaymentCheck, DrawnDocumentsCutLongTextsToTheirBoxes)
{
    // 800 characters of a title and names, 10,000 of a title: each drawn document stays on
    // its one page, says which texts it cut, and prints the start of the title.
    const QString word = QStringLiteral("Czynsz ");
    for (const int kind : {1, 2, 4, 7, 11, 32}) {
        for (const int length : {800, 10000}) {
            PdfJobs jobs;
            ZlecenieZaplaty z = drawnOrder(kind);
            z.tytul = word.repeated(length / word.size() + 1).left(length);
            z.odbiorca.Nazwa = QStringLiteral("Urząd ").repeated(140);
            if (kind == 7)
                z.zalacznik = BlokKasowy(DaneKasowe{0, 5, 17, QString(), QString()});
            ScriptedMessages script;
            script.expect("Nie wszystko mieści się na druku - te pola zostaną obcięte:");
            ASSERT_TRUE(DrukujPrzelew(z)) << kind;
            const QString detail = script.shown().at(0).detail;
            EXPECT_TRUE(detail.contains(QStringLiteral("- tytuł (140 znaków z %1)").arg(length))) << kind << ' '
                                                                                                 << detail.toStdString();
            EXPECT_TRUE(detail.contains(QStringLiteral("- nazwa odbiorcy (70 znaków z"))) << detail.toStdString();
            const PdfText pdf = jobs.text();
            const int pages = int(pdf.pages.size());
            // The same document with short texts has as many pages.
            PdfJobs shortJobs;
            ZlecenieZaplaty plain = drawnOrder(kind);
            plain.zalacznik = z.zalacznik;
            ASSERT_TRUE(DrukujPrzelew(plain));
            EXPECT_EQ(pages, int(shortJobs.text().pages.size())) << kind << " with " << length;
            // No more of the title reaches the paper than its box holds.
            int titleWords = 0;
            for (const PdfWord &w : pdf.words)
                titleWords += w.text == QStringLiteral("Czynsz") ? 1 : 0;
            const int copies = std::max(1, countIn(shortJobs.text(), 1, QRectF(0, 0, 1000, 1000), "listopad"));
            EXPECT_LE(titleWords, copies * 20) << kind << " with " << length;
        }
    }
}
