/*
 * These tests run the command-line tool's print-slip subcommand and judge it only by its exit
 * code, its error text and the PDF it writes. Each test makes a TestProfile and points --pdf at a
 * file under the profile root. After a successful run, ReadPdfText reads that file back and the
 * test looks for the expected field texts among the words joined by spaces. In the refusal cases
 * the test checks for a message fragment in stderr and that no PDF file was left behind.
 */
#include "support/clirun.h"
#include "support/pdfreadback.h"
#include "support/testprofile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Puts the subcommand in front of the given options, so each case lists only the options for
// print-slip.
CliResult run(const QStringList &args)
{
    return RunCli(QStringList{QStringLiteral("print-slip")} + args);
}

} // namespace

TEST(CliPrintSlip, PrintsTheOrderFromTheOptions)
{
    TestProfile profile;
    const QString pdf = profile.root() + "wplata.pdf";
    // The amount is given with a comma decimal and one place ("1234,5"), and the date in ISO form.
    // The checks below expect the names and address upper-cased, the address joined as "street,
    // postcode city", the amount as "1234,50" and the date as "5-03-2026".
    const CliResult r = run({"--kind", "29", "--pdf", pdf, "--payer-name", "Jan Kowalski", "--payer-address",
                          "ul. Długa 5", "--payer-postcode", "80-001", "--payer-city", "Gdańsk", "--recipient-name",
                          "Anna Nowak", "--recipient-address", "ul. Krótka 1", "--recipient-postcode", "00-001",
                          "--recipient-city", "Warszawa", "--recipient-account", "69101000712222525300066500",
                          "--amount", "1234,5", "--title", "Czynsz", "--date", "2026-03-05", "--cash"});
    // Stops here and shows stderr, because reading back a PDF that was never written would only
    // produce confusing failures.
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const PdfText text = ReadPdfText(pdf);
    QStringList words;
    for (const PdfWord &w : text.onPage(1))
        words << w.text;
    // The page's words are joined with single spaces, so a multi-word field such as a name can be
    // found as a substring.
    const QString all = words.join(' ');
    for (const char *expected : {"ANNA NOWAK", "UL. KRÓTKA 1, 00-001 WARSZAWA", "JAN KOWALSKI", "1234,50", "CZYNSZ",
                                 "5-03-2026", "Wpłata gotówkowa"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << " in " << all.toStdString();

    // This run overwrites the same PDF. --no-amount and --no-date must keep the amount ("99,00")
    // and the date off the slip even though both options are also given.
    const CliResult hidden = run({"--kind", "27", "--pdf", pdf, "--amount", "99", "--no-amount", "--no-date",
                               "--date", "2026-03-05"});
    ASSERT_EQ(hidden.code, 0) << hidden.err.toStdString();
    const PdfText none = ReadPdfText(pdf);
    // Every word on every page is checked here, not only the words on page 1.
    for (const PdfWord &w : none.words) {
        EXPECT_NE(w.text, "99,00");
        EXPECT_NE(w.text, "5-03-2026");
    }
}

TEST(CliPrintSlip, BadInputIsRefusedWithAPolishMessage)
{
    TestProfile profile;
    const QString pdf = profile.root() + "x.pdf";
    struct Case { QStringList args; int code; const char *err; };
    // Exit code 2 marks options that cannot be parsed: a missing --kind or --pdf, an amount in
    // words, 30 February, or an unknown option. Exit code 1 marks orders that parse but are not
    // printed: kind 5, the unknown kind 99, and an account that fails the data checks.
    const Case cases[] = {
        {{"--pdf", pdf}, 2, "Podaj rodzaj druku"},
        {{"--kind", "29"}, 2, "Podaj rodzaj druku"},
        {{"--kind", "29", "--pdf", pdf, "--amount", "12 zł 50 gr"}, 2, "nie jest kwotą"},
        {{"--kind", "29", "--pdf", pdf, "--date", "2026-02-30"}, 2, "nie jest datą"},
        {{"--kind", "29", "--pdf", pdf, "--colour"}, 2, "Nieznany argument: --colour"},
        {{"--kind", "5", "--pdf", pdf}, 1, "Nie umiem jeszcze drukować przekazu pocztowego!"},
        {{"--kind", "99", "--pdf", pdf}, 1, "Nie wydrukowano"},
        {{"--kind", "28", "--pdf", pdf, "--recipient-account", "12345-ABC"}, 1,
         "Nie drukuję: dane nie przeszły kontroli.\n- rachunek odbiorcy: niepoprawny numer rachunku (12345-ABC)"},
    };
    for (const Case &c : cases) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
    }
    // All of these cases write no file at all, not even an empty one.
    EXPECT_FALSE(QFile::exists(pdf));
}

// The drawn documents get their block (cash slip numbers, the bank's data) and the
// collective list its lines from the options.
TEST(CliPrintSlip, DrawnDocumentsTakeTheirBlockAndListFromTheOptions)
{
    TestProfile profile;
    const QString pdf = profile.root() + "dokument.pdf";
    // Both parties, the amount, the title and the date are shared by every case and are appended
    // after the case's own options.
    const QStringList parties = {"--payer-name", "Jan Kowalski", "--payer-account", "69101000712222525300066500",
                                 "--recipient-name", "Anna Nowak", "--recipient-account", "10101140-6666-222-3",
                                 "--amount", "1234,5", "--title", "Czynsz", "--date", "2026-03-05"};
    struct Case { QStringList args; QStringList expected; };
    const Case cases[] = {
        {{"--kind", "7", "--number-text", "KP/12/2026", "--report-number", "5", "--report-position", "17",
          "--cash-plan", "Kasa główna"},
         {"KP: Dowód wpłaty KP/12/2026", "Plan kasowy: Kasa główna", "Raport kasowy nr 5", "poz. 17"}},
        {{"--kind", "1", "--report-position", "42", "--payer-bank", "Bank Bałtycki"}, {"nr 42", "Bank Bałtycki"}},
        {{"--kind", "6", "--extra", "11 2233|100,00 zł\n5,00 zł"}, {"Zbiorcze polecenie przelewu", "100,00 zł", "SUMA:"}},
        {{"--kind", "31", "--currency", "USD", "--currency-amount", "10", "--costs-beneficiary"},
         {"Kwota przekazu w walucie: USD 10,00", "ponosi: beneficjent"}},
        {{"--kind", "32", "--withdraw-cash"}, {"gotówką w kasie banku"}},
    };
    for (const Case &c : cases) {
        // The same PDF path is overwritten by each case, so every read-back sees only that case's
        // document.
        const CliResult r = run(c.args + parties + QStringList{"--pdf", pdf});
        ASSERT_EQ(r.code, 0) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
        QStringList words;
        for (const PdfWord &w : ReadPdfText(pdf).words)
            words << w.text;
        const QString all = words.join(' ');
        for (const QString &e : c.expected)
            EXPECT_TRUE(all.contains(e)) << e.toStdString() << " in " << all.toStdString();
    }
    struct Bad { QStringList args; int code; const char *err; };
    // Option errors exit with 2: text where a number or an amount is expected, and kind 30 given
    // both --currency and --doc-number. Kind 30 with neither gets past parsing and fails with 1.
    const Bad bad[] = {
        {{"--kind", "7", "--report-number", "pięć"}, 2, "pięć nie jest numerem (--report-number)"},
        {{"--kind", "30", "--currency-amount", "dużo"}, 2, "dużo nie jest kwotą"},
        {{"--kind", "30", "--currency", "EUR", "--doc-number", "1"}, 2, "albo dowodu kasowego, albo zlecenia bankowego"},
        {{"--kind", "30"}, 1, "Brak danych KP do przelewu zagranicznego!"},
    };
    // The good cases above left a PDF at this path, so it is removed first; otherwise the final
    // check could not show that the bad cases write nothing.
    QFile::remove(pdf);
    for (const Bad &b : bad) {
        const CliResult r = run(b.args + QStringList{"--pdf", pdf});
        EXPECT_EQ(r.code, b.code) << b.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(b.err))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
}
