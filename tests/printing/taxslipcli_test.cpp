#include "printing/slipreadback.h"
#include "support/clirun.h"
#include "support/pdfreadback.h"
#include "support/testprofile.h"

#include <QFile>
#include <gtest/gtest.h>

// welorat-cli print-slip for the report-based slips: the tax slip's own fields as options.

namespace {

CliResult run(const QStringList &args)
{
    return RunCli(QStringList{QStringLiteral("print-slip")} + args);
}

QStringList zamowienie(const QString &kind, const QString &pdf)
{
    return {"--kind", kind, "--pdf", pdf, "--payer-name", "Jan Kowalski", "--payer-account", "10101140-6666-222-3",
            "--recipient-name", "Urząd Skarbowy Gdańsk", "--recipient-account", "69101000712222525300066500",
            "--amount", "1234,5", "--date", "2026-03-05", "--title", "Czynsz"};
}

} // namespace

TEST(CliPrintSlip, TaxKindsTakeTheTaxFields)
{
    TestProfile profile;
    const QString pdf = profile.root() + "podatek.pdf";
    // Where the identifier's first cell lies, and the form symbol below it and the period beside
    // it: the blank-sheet slip and the two pre-printed forms.
    // The blank sheet has eight cells for the symbol in 37.24 mm, the pre-printed forms six in 30 mm.
    struct Case { const char *kind; double fieldLeft, fieldTop, formDown, periodRight, formWidth; int formCells; };
    for (const Case &c : {Case{"36", 10 + 15.5, 30 + 62.7, 9.0, 95.4, 37.241, 8}, Case{"37", 3 + 7, 63.5, 8.5, 95, 30, 6},
                          Case{"40", 61 + 7, 85 + 63.5, 8.5, 95, 30, 6}}) {
        const CliResult r = run(zamowienie(c.kind, pdf)
                             + QStringList{"--id-kind", "2", "--id", "EA 1234567", "--form", "PIT-37", "--period",
                                           "26M01", "--obligation", "DECYZJA 7/2026"});
        ASSERT_EQ(r.code, 0) << c.kind << r.err.toStdString();
        const PdfText text = ReadPdfText(pdf);
        ZnakiWKomorkach(text, 1, QRectF(c.fieldLeft, c.fieldTop, 70, 6.1), 14, "EA1234567",
                        std::string("kind ") + c.kind);
        ZnakiWKomorkach(text, 1, QRectF(c.fieldLeft, c.fieldTop + c.formDown, c.formWidth, 6.1), c.formCells,
                        "PIT-37", std::string("form, kind ") + c.kind);
        EXPECT_EQ(TekstWPolu(text, 1, QRectF(c.fieldLeft + c.periodRight, c.fieldTop, 35, 6.1)), "26M01") << c.kind;
    }
}

TEST(CliPrintSlip, ReportSlipsAndBadIdentifierKinds)
{
    TestProfile profile;
    const QString pdf = profile.root() + "wplata.pdf";
    for (const char *kind : {"0", "22"}) {
        const CliResult r = run(zamowienie(QString::fromLatin1(kind), pdf));
        ASSERT_EQ(r.code, 0) << kind << r.err.toStdString();
        const PdfText text = ReadPdfText(pdf);
        QStringList all;
        for (const PdfWord &w : text.onPage(1))
            all << w.text;
        EXPECT_TRUE(all.contains("CZYNSZ")) << kind;
        EXPECT_TRUE(all.contains("KOWALSKI")) << kind;
    }
    QFile::remove(pdf);
    const CliResult bad = run(zamowienie("36", pdf) + QStringList{"--id-kind", "X"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.contains("X nie jest rodzajem identyfikatora (N, R, P, 1, 2, 3).")) << bad.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}
