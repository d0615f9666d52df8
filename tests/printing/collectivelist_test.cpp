#include "base/qorerror.h"
#include "printing/collectivelist.h"
#include "printing/drawnorder.h"
#include "printing/slipdispatch.h"
#include "support/pdfjobs.h"
#include "support/scriptedmessages.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// The collective list read back from the PDF: two equal columns, continued over pages with
// the right count of lines, the sum and the signatures at the end.

namespace {

const char *kPrinted = "Zbiorówka wydrukowała się poprawnie.";

QString lista(int lines, bool finalBreak)
{
    QStringList out;
    for (int i = 1; i <= lines; ++i)
        out << QStringLiteral("69 1010 0071 2222 5253 0006 %1|%2,00 zł").arg(6500 + i).arg(i);
    return out.join(u'\n') + (finalBreak ? QStringLiteral("\n") : QString());
}

ZlecenieZaplaty zbiorowka(const QString &list)
{
    ZlecenieZaplaty z = drawnOrder(6);
    z.tytul = QStringLiteral("Prosimy o wykonanie następujących przelewów z naszego rachunku bankowego:");
    z.dodatkowyTekst = list;
    z.kwota = Kwota::fromZlote(2485);
    return z;
}

// The continuation notes of a page: (lines so far, all lines) of every "n z m..." found.
QList<QPair<int, int>> ciagDalszy(const PdfText &pdf, int page)
{
    QList<QPair<int, int>> out;
    const QList<PdfWord> words = pdf.onPage(page);
    for (int i = 0; i + 3 < words.size(); ++i)
        if (words[i + 1].text == "z" && words[i + 2].text.endsWith("...") && words[i + 3].text == "ciąg")
            out << qMakePair(words[i].text.toInt(), words[i + 2].text.chopped(3).toInt());
    return out;
}

} // namespace

TEST(Zbiorowka, ContinuesOverPagesWithTheRightCountAndEndsWithTheSum)
{
    struct Case { const char *what; bool finalBreak; bool inTitle; };
    const Case cases[] = {
        {"list ending with a line break", true, false},
        {"list without a final line break", false, false},
        {"record with cover text and list in its title", false, true},
    };
    for (const Case &c : cases) {
        PdfJobs jobs;
        ZlecenieZaplaty z = zbiorowka(lista(70, c.finalBreak));
        if (c.inTitle) {
            z.tytul += u'\n' + z.dodatkowyTekst;
            z.dodatkowyTekst.clear();
        }
        ScriptedMessages messages;
        messages.expect(QString::fromUtf8(kPrinted));
        ASSERT_TRUE(DrukujPrzelew(z)) << c.what;
        const PdfText pdf = jobs.text();
        ASSERT_GE(pdf.pages.size(), 2) << c.what;
        EXPECT_NEAR(pdf.pages.first().width(), 210, 0.5) << c.what; // portrait
        const double middle = 105;
        // The heading in both columns on the first page only.
        EXPECT_EQ(countIn(pdf, 1, QRectF(0, 0, middle, 297), "Zbiorcze"), 1) << c.what;
        EXPECT_EQ(countIn(pdf, 1, QRectF(middle, 0, middle, 297), "Zbiorcze"), 1) << c.what;
        EXPECT_TRUE(textIn(pdf, 1, QRectF(0, 0, middle, 297)).contains("Wystawca: Jan Kowalski")) << c.what;
        EXPECT_TRUE(textIn(pdf, 1, QRectF(0, 0, middle, 297)).contains("naszego rachunku bankowego:")) << c.what;
        int previous = 0;
        for (int page = 1; page < pdf.pages.size(); ++page) {
            const auto notes = ciagDalszy(pdf, page);
            ASSERT_EQ(notes.size(), 2) << c.what << " page " << page; // one in each column
            EXPECT_EQ(notes[0], notes[1]) << c.what;
            EXPECT_EQ(notes[0].second, 70) << c.what << " page " << page;
            EXPECT_GT(notes[0].first, previous) << c.what;
            previous = notes[0].first;
            // Exactly the lines counted so far stand on the pages before.
            EXPECT_EQ(countIn(pdf, page, QRectF(0, 0, middle, 297), QStringLiteral("%1,00").arg(previous)), 1)
                << c.what;
        }
        EXPECT_TRUE(ciagDalszy(pdf, int(pdf.pages.size())).isEmpty()) << c.what;
        // Every line twice, once in each column; the sum and the signatures at the end.
        for (int i : {1, 35, 70}) {
            int left = 0, right = 0;
            for (int page = 1; page <= pdf.pages.size(); ++page) {
                left += countIn(pdf, page, QRectF(0, 0, middle, 297), QStringLiteral("%1,00").arg(i));
                right += countIn(pdf, page, QRectF(middle, 0, middle, 297), QStringLiteral("%1,00").arg(i));
            }
            EXPECT_EQ(left, 1) << c.what << " line " << i;
            EXPECT_EQ(right, 1) << c.what << " line " << i;
        }
        const int last = int(pdf.pages.size());
        EXPECT_EQ(countIn(pdf, last, QRectF(0, 0, 210, 297), "=2485,00="), 2) << c.what;
        EXPECT_EQ(countIn(pdf, last, QRectF(0, 0, 210, 297), "SUMA:"), 2) << c.what;
        EXPECT_EQ(countIn(pdf, last, QRectF(0, 0, 210, 297), "datownik"), 2) << c.what;
    }
}

TEST(Zbiorowka, LinesCountedAsPrinted)
{
    const struct { const char *text; int lines; } cases[] = {
        {"a|1,00\nb|2,00", 2}, {"a|1,00\nb|2,00\n", 2}, {"a|1,00\r\nb|2,00\r\n\r\n", 2},
        {"a|1,00\r\rb|2,00", 3}, {"", 0}, {"\n \n", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LinieZbiorowki(QString::fromUtf8(c.text)).size(), c.lines) << c.text;
}

// A short list: one page, no continuation; the note how to hand it in comes only after a
// real print, never after a preview; a "<" in a line prints as typed.
TEST(Zbiorowka, ShortListAndTheNoteAfterPrinting)
{
    PdfJobs jobs;
    ZlecenieZaplaty z = zbiorowka(QStringLiteral("11 2233|100,00 zł\n<b>33|5,00 zł"));
    {
        ScriptedMessages messages;
        messages.expect(QString::fromUtf8(kPrinted));
        ASSERT_TRUE(DrukujPrzelew(z));
    }
    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_TRUE(ciagDalszy(pdf, 1).isEmpty());
    EXPECT_EQ(countIn(pdf, 1, QRectF(0, 0, 210, 297), "<b>33"), 2);
    // The account on its line at the left, the amount under it at the right.
    const PdfWord *account = pdf.find("2233", 1);
    const PdfWord *amount = pdf.find("100,00", 1);
    ASSERT_TRUE(account && amount);
    EXPECT_GT(amount->top, account->bottom - 0.5);
    EXPECT_GT(amount->left, account->right);

    jobs.frontend.setPreview(true);
    ScriptedMessages none; // nothing to say after a preview
    EXPECT_FALSE(DrukujPrzelew(z));
}
