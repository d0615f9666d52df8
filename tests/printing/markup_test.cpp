#include "base/documentfonts.h"
#include "base/markup.h"
#include "printing/printtarget.h"
#include "support/pdfreadback.h"
#include "support/testprofile.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A device with the resolution of a printer, for measuring.
struct PrinterLikeDevice
{
    QImage image{10, 10, QImage::Format_RGB32};
    explicit PrinterLikeDevice(int dpi = 600)
    {
        image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    }
};

QFont serif(int points = 11)
{
    QFont f(FirstInstalledFace({"Times New Roman"}));
    f.setPointSize(points);
    return f;
}

int mm(double v, int dpi = 1200)
{
    return int(v * dpi / 25.4 + 0.5);
}

// Draws on an A4 PDF page at 1200 dpi (no border) and reads the words back.
PdfText drawToPdf(const TestProfile &profile, const std::function<void(QPainter *)> &draw)
{
    const QString path = profile.root() + "markup.pdf";
    PdfPrintTarget target(path);
    target.begin("test");
    draw(target.painter());
    EXPECT_TRUE(target.finish());
    return ReadPdfText(path);
}

} // namespace

TEST(Markup, ColourNamesEntitiesAndUnknownNames)
{
    struct Case { const char *name; QRgb rgb; };
    const Case cases[] = {
        {"clBlack", qRgb(0, 0, 0)},        {"clMaroon", qRgb(128, 0, 0)},    {"clGreen", qRgb(0, 128, 0)},
        {"clOlive", qRgb(128, 128, 0)},    {"clNavy", qRgb(0, 0, 128)},      {"clPurple", qRgb(128, 0, 128)},
        {"clTeal", qRgb(0, 128, 128)},     {"clGray", qRgb(128, 128, 128)},  {"clSilver", qRgb(192, 192, 192)},
        {"CLRED", qRgb(255, 0, 0)},        {"cllime", qRgb(0, 255, 0)},      {"clYellow", qRgb(255, 255, 0)},
        {"clBlue", qRgb(0, 0, 255)},       {"clFuchsia", qRgb(255, 0, 255)}, {"clAqua", qRgb(0, 255, 255)},
        {"clWhite", qRgb(255, 255, 255)},  {"#FF8000", qRgb(255, 128, 0)},   {"#0a0B0c", qRgb(10, 11, 12)},
    };
    for (const Case &c : cases) {
        const QColor col = markup::ColorFromName(c.name);
        ASSERT_TRUE(col.isValid()) << c.name;
        EXPECT_EQ(col.rgb(), QColor(c.rgb).rgb()) << c.name;
    }
    for (const char *bad : {"red", "clRedd", "#12345", "#GG0000", ""})
        EXPECT_FALSE(markup::ColorFromName(bad).isValid()) << bad;
    EXPECT_TRUE(markup::ColorFromName("clWindowText").isValid());

    EXPECT_EQ(markup::DecodeEntities("A &amp; B &lt;x&gt; &quot;q&quot; &nbsp; &AMP;"),
              QString("A & B <x> \"q\" &nbsp; &"));
}

TEST(Markup, MeasureLinesBreaksRulesAndUnknownTags)
{
    PrinterLikeDevice dev;
    const QFont f = serif();
    const QRect wide(0, 0, mm(160, 600), 0);
    auto size = [&](const QString &t) { return markup::MeasureOn(&dev.image, wide, t, f); };
    const QSize one = size("Zażółć gęślą jaźń");
    ASSERT_GT(one.height(), 0);
    ASSERT_GT(one.width(), 0);

    // Line counts: breaks, line breaks, a trailing break, an empty text, a line of unknown tags.
    struct Case { const char *text; int lines; };
    const Case cases[] = {
        {"a<br>b", 2}, {"a<BR>b<br>c", 3}, {"a\r\nb", 2}, {"a<br>", 1}, {"", 1},
        {"<nieznany>", 1}, {"a<br><nieznany>", 2}, {"a<br><br>b", 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(size(c.text).height(), c.lines * one.height()) << c.text;

    // Unknown tags print nothing and take no width; entities are one character each.
    EXPECT_EQ(size("ab<xyz a=1>cd").width(), size("abcd").width());
    EXPECT_EQ(size("a&amp;b").width(), size("a&b").width());
    // Styles and sizes.
    EXPECT_GT(size("<b>Wwwww</b>").width(), size("Wwwww").width());
    EXPECT_GT(size("<font size=\"22\">A</font>").height(), 1.5 * one.height());
    EXPECT_EQ(size("<font size=\"22\">A</font><br>a").height() - size("<font size=\"22\">A</font>").height(),
              one.height());
    // A rule is a line of its own, shorter than a text line, and adds to the text around it.
    const int rule = size("<hr>").height();
    EXPECT_GT(rule, 0);
    EXPECT_LT(rule, one.height());
    EXPECT_EQ(size("a<hr>b").height(), 2 * one.height() + rule);
    // <ind> moves on from the left edge: the width is the position plus the text.
    EXPECT_EQ(size("<ind x=\"1000\">ab").width(), 1000 + size("ab").width());
    // Alignment changes where lines stand, not what they need.
    EXPECT_EQ(size("<p align=\"alRight\">abc").width(), size("abc").width());
}

TEST(Markup, WrapsAtWordsAndBreaksLongWords)
{
    PrinterLikeDevice dev;
    const QFont f = serif();
    auto size = [&](const QString &t, int w) { return markup::MeasureOn(&dev.image, QRect(0, 0, w, 0), t, f); };
    const int line = size("x", 1000).height();
    const int word = size("słowo", 5000).width();
    const int space = size("słowo słowo", 5000).width() - 2 * word;
    // Three words where two fit on a line: two lines; every line stays within the width.
    const int w = 2 * word + space + 2;
    EXPECT_EQ(size("słowo słowo słowo", w).height(), 2 * line);
    EXPECT_LE(size("słowo słowo słowo", w).width(), w);
    // Exactly fitting does not wrap.
    EXPECT_EQ(size("słowo słowo", 2 * word + space + 1).height(), line);
    // A word wider than the rectangle is broken over lines, none wider than the rectangle.
    const QSize broken = size("Konstantynopolitańczykowianeczka", word);
    EXPECT_GE(broken.height(), 3 * line);
    EXPECT_LE(broken.width(), word);
}

TEST(Markup, DrawnPositionsAlignmentIndentAndEntities)
{
    TestProfile profile;
    const QFont f = serif(12);
    const PdfText pdf = drawToPdf(profile, [&](QPainter *p) {
        const QRect r(mm(20), mm(20), mm(160), 0);
        markup::Render(p, nullptr, r, "Lewo<br><p align=\"alRight\">Prawo<br>Dalej", f);
        markup::Render(p, nullptr, r.translated(0, mm(30)), "Xa <p align=\"alCenter\">Srodek", f);
        markup::Render(p, nullptr, r.translated(0, mm(50)), "Start<ind x=\"" + QString::number(mm(80)) + "\">Osiemdziesiat", f);
        markup::Render(p, nullptr, r.translated(0, mm(70)), "A&amp;B &lt;b&gt; <b>gruby</b> <u>kreska</u> <nic>Koniec", f);
        markup::Render(p, nullptr, r.translated(0, mm(90)), "Prawo</p>Lewo2<br>Lewo3", f);
    });
    auto word = [&](const char *t) {
        const PdfWord *w = pdf.find(t);
        EXPECT_NE(w, nullptr) << t;
        return w ? *w : PdfWord{};
    };
    EXPECT_NEAR(word("Lewo").left, 20, 0.5);
    EXPECT_NEAR(word("Lewo").top, 20, 1.0);
    // The alignment holds for the line with the tag and the lines after it.
    EXPECT_NEAR(word("Prawo").right, 180, 0.5);
    EXPECT_NEAR(word("Dalej").right, 180, 0.5);
    EXPECT_GT(word("Dalej").top, word("Prawo").top + 3);
    // Centre applies to the whole line, though the tag stands in its middle.
    const PdfWord xa = word("Xa"), mid = word("Srodek");
    EXPECT_NEAR((xa.left + mid.right) / 2, 100, 0.6);
    EXPECT_NEAR(word("Osiemdziesiat").left, 100, 0.5); // 20 mm + 80 mm
    EXPECT_NEAR(word("Start").left, 20, 0.5);
    EXPECT_TRUE(pdf.find("A&B"));
    EXPECT_TRUE(pdf.find("<b>"));
    EXPECT_TRUE(pdf.find("gruby"));
    EXPECT_TRUE(pdf.find("Koniec"));
    // </p> returns the following lines to the left; the line with the tag keeps its alignment.
    EXPECT_NEAR(word("Lewo3").left, 20, 0.5);
    for (const PdfWord &w : pdf.words)
        EXPECT_FALSE(w.text.contains('<') && w.text != "<b>") << w.text.toStdString();
}

TEST(Markup, FontColourAndFaceAreDrawn)
{
    TestProfile profile;
    const QString path = profile.root() + "colour.pdf";
    {
        PdfPrintTarget target(path);
        target.begin("test");
        markup::Render(target.painter(), nullptr, QRect(mm(20), mm(20), mm(160), 0),
                       "<font face=\"Tahoma\" size=\"40\" color=\"clRed\">MMM</font>"
                       "<font size=\"40\" color=\"#0000FF\">MMM</font><font size=\"40\">MMM</font>",
                       serif());
        ASSERT_TRUE(target.finish());
    }
    const QImage page = RenderPdfPage(path, 1, 100);
    ASSERT_FALSE(page.isNull());
    int red = 0, blue = 0, black = 0;
    for (int y = 0; y < page.height() / 4; ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
            black += c.red() < 50 && c.green() < 50 && c.blue() < 50;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    EXPECT_GT(black, 100); // </font> returned to the base colour
}

TEST(DocumentFonts, ListsFallBackToMetricCompatibleFreeFaces)
{
    // The first installed face wins.
    EXPECT_EQ(FirstInstalledFace({"Nie ma takiej", "DejaVu Sans"}), "DejaVu Sans");
    // None installed: the free face with the widths of the list's core face.
    if (FaceInstalled("Liberation Sans") && !FaceInstalled("Tahoma") && !FaceInstalled("Arial")) {
        EXPECT_EQ(FirstInstalledFace({"Tahoma", "Verdana", "Arial CE", "Arial"}), "Liberation Sans");
        EXPECT_EQ(SubstituteFace("Verdana"), "Liberation Sans");
    }
    if (FaceInstalled("Liberation Serif") && !FaceInstalled("Times New Roman")) {
        EXPECT_EQ(FirstInstalledFace({"Goudy Old Style CE ATT", "Times New Roman CE", "Times New Roman", "Arial"}),
                  "Liberation Serif");
        EXPECT_EQ(SubstituteFace("Georgia"), "Liberation Serif");
    }
    // Every default document font resolves to an installed face with the Polish letters.
    const DocumentFonts d = DefaultDocumentFonts();
    for (const QFont &f : {d.TitleFont, d.TextFont, d.OpisFont, d.KopertaFont, d.OkienkoFont, d.FakturaTextFont}) {
        EXPECT_TRUE(FaceInstalled(f.family())) << f.family().toStdString();
        EXPECT_TRUE(QFontMetrics(f).inFontUcs4(U'ż')) << f.family().toStdString();
    }
    EXPECT_EQ(d.TitleFont.pointSize(), 12);
    EXPECT_TRUE(d.TitleFont.bold());
    EXPECT_EQ(d.TextFont.pointSize(), 11);
    EXPECT_TRUE(d.OpisFont.italic());
    EXPECT_EQ(d.OpisFont.pointSize(), 8);
}
