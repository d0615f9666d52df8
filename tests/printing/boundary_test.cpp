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

#include <algorithm>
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

namespace {

// The order of a drawn kind with the block its layout needs.
ZlecenieZaplaty orderOfKind(int kind)
{
    ZlecenieZaplaty z = drawnOrder(kind);
    if (kind == 7 || kind == 8) {
        z.zalacznik = BlokKasowy(DaneKasowe{0, 5, 17, QString(), QString()});
        z.odbiorca.ImieNazwisko = QStringLiteral("Anna Nowak"); // who takes the cash signs
    }
    if (kind == 30 || kind == 31) {
        DaneZleceniaBankowego bank;
        bank.waluta = QStringLiteral("EUR");
        bank.kwotaWWalucie = Kwota::fromZlote(300);
        z.zalacznik = BlokZleceniaBankowego(bank);
    }
    return z;
}

// Two words drawn over each other: their boxes share more than a sliver both ways.
bool overlap(const PdfWord &a, const PdfWord &b)
{
    const double x = std::min(a.right, b.right) - std::max(a.left, b.left);
    const double y = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return x > 0.5 && y > 0.5 * std::min(a.bottom - a.top, b.bottom - b.top);
}

} // namespace

TEST(PaymentCheck, DrawnDocumentsCutLongTextsToTheirBoxes)
{
    // Names, addresses, banks and the title far longer than any box, in words and in one
    // word of the widest letter. Each document keeps its pages, says which texts it cut,
    // and no word leaves the page or its quarter of the sheet or lands on another word.
    struct Text { const char *what; QString unit; };
    const Text texts[] = {{"words", QStringLiteral("Czynsz ")}, {"one wide word", QStringLiteral("W")}};
    for (const int kind : {1, 2, 4, 7, 8, 11, 12, 30, 31, 32}) {
        PdfJobs shortJobs;
        ASSERT_TRUE(DrukujPrzelew(orderOfKind(kind)));
        const qsizetype pages = shortJobs.text().pages.size();
        for (const Text &t : texts) {
            for (const int length : {800, 10000}) {
                SCOPED_TRACE(QStringLiteral("kind %1, %2 characters of %3").arg(kind).arg(length).arg(t.what).toStdString());
                const QString text = t.unit.repeated(length / t.unit.size() + 1).left(length);
                ZlecenieZaplaty z = orderOfKind(kind);
                z.tytul = text;
                for (TDane *d : {&z.platnik, &z.odbiorca}) {
                    d->Nazwa = d->Adres = d->Miasto = d->Bank = d->ImieNazwisko = text;
                }
                PdfJobs jobs;
                ScriptedMessages script;
                script.expect("Nie wszystko mieści się na druku - te pola zostaną obcięte:");
                ASSERT_TRUE(DrukujPrzelew(z));
                const QString detail = script.shown().at(0).detail;
                // The withdrawal order has neither a title nor the recipient's name; a cash
                // slip puts each party's name and address on one line.
                const QStringList fields =
                    kind == 32 ? QStringList{"- nazwa zleceniodawcy (", "- bank odbiorcy ("}
                    : kind == 7 || kind == 8
                        ? QStringList{"- tytuł (", "- nazwa i adres wystawcy (", "- podpis wystawcy (",
                                      kind == 7 ? "- nazwa i adres wpłacającego (" : "- nazwa i adres wypłacającego ("}
                        : QStringList{"- tytuł (", "- nazwa odbiorcy (", "- nazwa zleceniodawcy ("};
                for (const QString &field : fields)
                    EXPECT_TRUE(detail.contains(field)) << field.toStdString() << '\n' << detail.toStdString();

                const PdfText pdf = jobs.text();
                ASSERT_EQ(pdf.pages.size(), pages);
                const bool quarters = kind == 1 || kind == 2 || kind == 11 || kind == 12;
                for (int page = 1; page <= pdf.pages.size(); ++page) {
                    const QSizeF size = pdf.pages.at(page - 1);
                    const QList<PdfWord> words = pdf.onPage(page);
                    for (qsizetype i = 0; i < words.size(); ++i) {
                        const PdfWord &w = words.at(i);
                        const double e = 0.1; // rounding of the read-back positions
                        ASSERT_TRUE(w.left >= -e && w.top >= -e && w.right <= size.width() + e && w.bottom <= size.height() + e)
                            << "off the page: " << w.text.toStdString() << ' ' << w.left << ' ' << w.top << ' ' << w.right
                            << ' ' << w.bottom;
                        if (quarters) {
                            const double midX = size.width() / 2, midY = size.height() / 2;
                            ASSERT_FALSE(w.left < midX - 0.5 && w.right > midX + 0.5) << "across the quarters: " << w.text.toStdString();
                            ASSERT_FALSE(w.top < midY - 0.5 && w.bottom > midY + 0.5) << "across the quarters: " << w.text.toStdString();
                        }
                        for (qsizetype j = i + 1; j < words.size(); ++j)
                            ASSERT_FALSE(overlap(w, words.at(j)))
                                << "drawn over each other: " << w.text.toStdString() << " / " << words.at(j).text.toStdString();
                    }
                }
                // What was kept is the beginning of the texts.
                EXPECT_TRUE(std::any_of(pdf.words.begin(), pdf.words.end(),
                                        [&](const PdfWord &w) { return w.text.startsWith(t.unit.trimmed()); }));
            }
        }
    }
}
