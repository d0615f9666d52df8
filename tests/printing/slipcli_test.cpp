#include "printing/pdfreadback.h"
#include "support/testprofile.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Result { int code; QString out, err; };

Result run(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(WELORAT_CLI), QStringList{QStringLiteral("print-slip")} + args);
    if (!p.waitForFinished(60000))
        return {-1, {}, {}};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(CliPrintSlip, PrintsTheOrderFromTheOptions)
{
    TestProfile profile;
    const QString pdf = profile.root() + "wplata.pdf";
    const Result r = run({"--kind", "29", "--pdf", pdf, "--payer-name", "Jan Kowalski", "--payer-address",
                          "ul. Długa 5", "--payer-postcode", "80-001", "--payer-city", "Gdańsk", "--recipient-name",
                          "Anna Nowak", "--recipient-address", "ul. Krótka 1", "--recipient-postcode", "00-001",
                          "--recipient-city", "Warszawa", "--recipient-account", "69101000712222525300066500",
                          "--amount", "1234,5", "--title", "Czynsz", "--date", "2026-03-05", "--cash"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const PdfText text = ReadPdfText(pdf);
    QStringList words;
    for (const PdfWord &w : text.onPage(1))
        words << w.text;
    const QString all = words.join(' ');
    for (const char *expected : {"ANNA NOWAK", "UL. KRÓTKA 1, 00-001 WARSZAWA", "JAN KOWALSKI", "1234,50", "CZYNSZ",
                                 "5-03-2026", "Wpłata gotówkowa"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << " in " << all.toStdString();

    const Result hidden = run({"--kind", "27", "--pdf", pdf, "--amount", "99", "--no-amount", "--no-date",
                               "--date", "2026-03-05"});
    ASSERT_EQ(hidden.code, 0) << hidden.err.toStdString();
    const PdfText none = ReadPdfText(pdf);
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
    const Case cases[] = {
        {{"--pdf", pdf}, 2, "Podaj rodzaj druku"},
        {{"--kind", "29"}, 2, "Podaj rodzaj druku"},
        {{"--kind", "29", "--pdf", pdf, "--amount", "12 zł 50 gr"}, 2, "nie jest kwotą"},
        {{"--kind", "29", "--pdf", pdf, "--date", "2026-02-30"}, 2, "nie jest datą"},
        {{"--kind", "29", "--pdf", pdf, "--colour"}, 2, "Nieznany argument: --colour"},
        {{"--kind", "22", "--pdf", pdf}, 1, "nie drukuje jeszcze polecenia przelewu / wpłaty"},
        {{"--kind", "99", "--pdf", pdf}, 1, "Nie wydrukowano"},
        {{"--kind", "28", "--pdf", pdf, "--recipient-account", "12345-ABC"}, 1, "Przerwano."},
    };
    for (const Case &c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
}
