// welorat-cli print-slip with the ZUS kinds: the fields of the ZUS block as options.
#include "printing/slipreadback.h"
#include "support/clirun.h"
#include "support/pdfreadback.h"
#include "support/testprofile.h"

#include <gtest/gtest.h>

namespace {

CliResult run(const QStringList &args)
{
    return RunCli(QStringList{QStringLiteral("print-slip")} + args);
}

} // namespace

TEST(CliPrintSlipZus, PrintsTheZusBlockFromItsOptions)
{
    TestProfile profile;
    const QString pdf = profile.root() + "zus.pdf";
    const CliResult r = run({"--kind", "3", "--pdf", pdf, "--payer-name", "Jan Kowalski", "--payer-nip", "526-000-12-46",
                          "--payer-account", "69101000712222525300066500", "--zus52", "321,5", "--zus-id-kind", "p",
                          "--zus-id", "80010112345", "--zus-payment-type", "m", "--zus-declaration-number", "7",
                          "--zus-period", "202512", "--date", "2026-03-05"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const PdfText text = ReadPdfText(pdf);
    ASSERT_EQ(text.pages.size(), 1); // only account 52 has an amount: its two bands
    for (double top : {26.0, 132.4}) {
        const auto box = [&](double x, double y, double w) { return QRectF(15 + x, top + y, w, 5.6); };
        ZnakiWKomorkach(text, 1, box(22.0, 20.1, 95.0), 19, QStringLiteral("  1010102326\u2014139\u201452"), "account");
        ZnakiWKomorkach(text, 1, box(96.8, 29.1, 60.0), 12, QStringLiteral("321,50") + QString(6, QChar(0x2014)),
                        "amount");
        EXPECT_EQ(TekstWPolu(text, 1, box(22.0, 46.0, 135.0)), "JANKOWALSKI");
        ZnakiWKomorkach(text, 1, box(22.0, 62.4, 50.5), 10, "5260001246", "NIP");
        ZnakiWKomorkach(text, 1, box(76.7, 62.4, 5.6), 1, "P", "id kind");
        ZnakiWKomorkach(text, 1, box(86.8, 62.4, 70.0), 14, "80010112345", "id");
        ZnakiWKomorkach(text, 1, box(22.0, 70.9, 5.0), 1, "M", "payment type");
        ZnakiWKomorkach(text, 1, box(37.3, 70.9, 30.2), 6, "202512", "period");
        ZnakiWKomorkach(text, 1, box(72.0, 70.9, 10.1), 2, "07", "declaration number");
    }
}

TEST(CliPrintSlipZus, BadZusFieldsAreRefusedWithAPolishMessage)
{
    TestProfile profile;
    const QString pdf = profile.root() + "x.pdf";
    struct Case { QStringList args; int code; const char *err; };
    const Case cases[] = {
        {{"--zus51", "dużo"}, 2, "nie jest kwotą składki na konto 51"},
        {{"--zus53", "-5"}, 2, "nie jest kwotą składki na konto 53"},
        {{"--zus51", "10", "--zus-id-kind", "N"}, 2, "nie jest rodzajem identyfikatora uzupełniającego"},
        {{"--zus51", "10", "--zus-payment-type", "X"}, 2, "nie jest typem wpłaty"},
        {{"--zus51", "10", "--zus-declaration-number", "100"}, 2, "nie jest numerem deklaracji"},
        {{"--zus51", "10", "--zus-period", "202613"}, 2, "nie jest okresem deklaracji"},
        {{"--zus51", "10", "--zus-period", "2026-01"}, 2, "nie jest okresem deklaracji"},
        {{}, 1, "Żadne z kont ZUS nie ma kwoty do wpłaty"},
    };
    for (const Case &c : cases) {
        const CliResult r = run(QStringList{"--kind", "25", "--pdf", pdf} + c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf)) << c.args.join(' ').toStdString();
    }
}
