// welorat-cli envelope prints through the same layouts as the windows.
#include "support/clirun.h"
#include "support/pdfreadback.h"
#include "support/testprofile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QStringList kAdresat = {"--to-title", "Pani", "--to-person", "Anna Kowalska", "--to-company",
                              "Pracownia <Ceramiki>", "--to-address", "ul. Zielna 7", "--to-postcode",
                              "00-108", "--to-city", "Warszawa"};

TEST(EnvelopeCli, AnAddressPageForADlWindowEnvelope)
{
    TestProfile profile;
    const QString pdf = profile.root() + "strona.pdf";
    const CliResult r = RunCli(QStringList{"envelope", "--kind", "page", "--format", "DL", "--window", "left",
                                           "--from-person", "Jan Nowak", "--body", "Dzień dobry [KIMIENAZWISKO],",
                                           "--pdf", pdf}
                               + kAdresat);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const PdfText text = ReadPdfText(pdf);
    const PdfWord *title = text.find("Pani");
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->left, 20.32, 0.5);
    EXPECT_NEAR(title->top, 43.0, 0.5);
    EXPECT_TRUE(text.find("<Ceramiki>"));
    const PdfWord *body = text.find("Dzień");
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->top, 43.0 + 46.0 + 5.0, 1.0);
    // [KIMIENAZWISKO] filled from the addressee.
    int kowalska = 0;
    for (const PdfWord &w : text.words)
        kowalska += w.text.startsWith("Kowalska");
    EXPECT_EQ(kowalska, 2);
}

TEST(EnvelopeCli, AnEnvelopeOnItsOwnPaperAndTheMistakesTheCommandRefuses)
{
    TestProfile profile;
    const QString pdf = profile.root() + "koperta.pdf";
    const CliResult ok = RunCli(QStringList{"envelope", "--format", "C5", "--pdf", pdf} + kAdresat);
    ASSERT_EQ(ok.code, 0) << ok.err.toStdString();
    const PdfText text = ReadPdfText(pdf);
    ASSERT_EQ(text.pages.size(), 1);
    EXPECT_NEAR(text.pages.at(0).width(), 229, 0.5);
    EXPECT_NEAR(text.pages.at(0).height(), 162, 0.5);

    struct Case
    {
        QStringList args;
        const char *message;
    };
    const Case cases[] = {
        {{"envelope", "--format", "A7", "--pdf", pdf}, "A7 nie jest formatem koperty"},
        {{"envelope", "--window", "middle", "--pdf", pdf}, "middle nie jest okienkiem"},
        {{"envelope", "--kind", "poster", "--pdf", pdf}, "poster nie jest rodzajem wydruku"},
        {{"envelope", "--format", "DL"}, "Podaj plik wynikowy"},
        {{"envelope", "--kind", "label", "--value", "abc", "--pdf", pdf}, "abc nie jest kwotą"},
    };
    for (const Case &c : cases) {
        QFile::remove(pdf);
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf)) << c.message;
    }
}

} // namespace
