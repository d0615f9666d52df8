/*
 * These tests check how the slip printer builds its texts and where it places them. Each print
 * goes through DrukujPrzelew or DrukujZDziennika under PdfJobs, which captures the output as a
 * PDF. The test reads the words back with their positions in millimetres and compares either a
 * field's text or each character's cell. Some tests render the page at 254 dpi (10 pixels per mm)
 * to check colours and marker lines. Global settings such as dpOptions() and dpCashPayment are set
 * before a print, and ScriptedMessages states which message boxes must appear and how each is
 * answered.
 */
#include "base/qorerror.h"
#include "printing/calibration.h"
#include "printing/dprinter.h"
#include "printing/orderparties.h"
#include "printing/reprintrecord.h"
#include "printing/slipdispatch.h"
#include "printing/slips.h"
#include "rules/amountwords.h"
#include "support/pdfjobs.h"
#include "support/scriptedmessages.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>

// Every slip is printed to PDF and read back: each field's text must lie in its cells, to
// half a millimetre, measured from the paper's top-left corner.

namespace {

// These are the three account shapes the split handles. The 26-digit one splits into check digits,
// sort code and account. The dashed one splits with no check digits. The last one does not split
// and is printed as typed.
const QString kNrb = QStringLiteral("69101000712222525300066500");
const QString kStare = QStringLiteral("10101140-6666-222-3");
const QString kNieDzieli = QStringLiteral("12345-ABC");

// The amount is in units of which 12345000 make 1234,50 zł, so one grosz is 100 units.
ZlecenieZaplaty zlecenie(int rodzaj, const QString &kontoOdbiorcy = kNrb, const QString &kontoPlatnika = kStare)
{
    ZlecenieZaplaty z;
    z.rodzaj = rodzaj;
    z.odbiorca = urzadSrodmiescie(kontoOdbiorcy);
    z.platnik = platnikZGdanska(kontoPlatnika);
    z.tytul = QStringLiteral("Podatek VAT za listopad");
    z.kwota = Kwota::fromUnits(12345000); // 1234,50 zł
    z.data = QorDateTime::fromDate(QDate(2026, 3, 5));
    return z;
}

QString bezSpacji(QString t)
{
    t.remove(u' ');
    return t;
}

// The words lying wholly in the field from x1 to x2, 5.5 mm tall from y, left to right.
QList<PdfWord> wPolu(const PdfText &pdf, int page, double x1, double y, double x2)
{
    // Each edge gets half a millimetre of play, and the field is 5.5 mm tall. Words are sorted by
    // their left edge only, so this suits single-line fields.
    QList<PdfWord> out;
    for (const PdfWord &w : pdf.onPage(page))
        if (w.left >= x1 - 0.5 && w.right <= x2 + 0.5 && w.top >= y - 0.5 && w.bottom <= y + 5.5 + 0.5)
            out << w;
    std::sort(out.begin(), out.end(), [](const PdfWord &a, const PdfWord &b) { return a.left < b.left; });
    return out;
}

QString tekstPola(const PdfText &pdf, int page, double x1, double y, double x2)
{
    // The words are concatenated with no spaces, so expected texts go through bezSpacji. An empty
    // field yields an empty QString.
    QString t;
    for (const PdfWord &w : wPolu(pdf, page, x1, y, x2))
        t += w.text;
    return t;
}

// A field with a character per cell: every character centred in its own cell.
void komorki(const PdfText &pdf, int page, const QString &text, double x1, double y, double x2, int n,
             const std::string &what)
{
    // The word count must equal the text length, so the text passed here must not contain spaces.
    // Cells are equal, for example 40 mm over 8 cells gives 5 mm cells centred at x1 + 2.5, x1 +
    // 7.5, and so on.
    const QList<PdfWord> words = wPolu(pdf, page, x1, y, x2);
    ASSERT_EQ(words.size(), text.size()) << what;
    const double w = (x2 - x1) / n;
    for (int i = 0; i < text.size(); ++i) {
        EXPECT_EQ(words.at(i).text, text.mid(i, 1)) << what;
        EXPECT_NEAR((words.at(i).left + words.at(i).right) / 2, x1 + (i + 0.5) * w, 0.5) << what << " cell " << i;
    }
}

// The fields of one full part of a pre-printed slip with its origin (mm).
void pelnaCzesc(const PdfText &pdf, int page, double left, double top, const ZlecenieZaplaty &z, bool cash,
                const QString &kontoOdbiorcy, const QString &kontoPlatnika, const std::string &what)
{
    // Fields run from 7 to 143 mm across the part. Rows start 4 mm down and are 8.5 mm apart (4,
    // 12.5, 21, … 63.5), and the amount starts 75 mm in. The fifth row holds the amount in words
    // for a cash payment and the payer's account otherwise.
    const double x0 = left + 7, x1 = left + 143;
    EXPECT_EQ(tekstPola(pdf, page, x0, top + 4, x1), bezSpacji(z.odbiorca.Nazwa.toUpper())) << what;
    EXPECT_EQ(tekstPola(pdf, page, x0, top + 12.5, x1), bezSpacji(QStringLiteral("UL. LINDLEYA 14, 02-013 WARSZAWA")))
        << what;
    EXPECT_EQ(tekstPola(pdf, page, x0, top + 21, x1), bezSpacji(kontoOdbiorcy)) << what;
    EXPECT_EQ(tekstPola(pdf, page, x0 + 75, top + 29.5, x1), "1234,50") << what;
    EXPECT_EQ(tekstPola(pdf, page, x0, top + 38, x1),
              bezSpacji(cash ? KwotaCyframiSlownie(z.kwota, false).toUpper() : kontoPlatnika))
        << what;
    EXPECT_EQ(tekstPola(pdf, page, x0, top + 46.5, x1), "JANKOWALSKI") << what;
    EXPECT_EQ(tekstPola(pdf, page, x0, top + 55, x1), bezSpacji(QStringLiteral("UL. DŁUGA 5/7, 00-950 GDAŃSK"))) << what;
    EXPECT_EQ(tekstPola(pdf, page, x0, top + 63.5, x1), "PODATEKVATZALISTOPAD") << what;
    // The date is plain text standing on its point.
    const QList<PdfWord> words = pdf.onPage(page);
    // The date is looked for by position, not in a cell box: its left edge within 1 mm of 11.2 mm
    // in and its bottom within 1.5 mm of 84 mm down.
    const auto date = std::find_if(words.begin(), words.end(), [&](const PdfWord &w) {
        return w.text == "5-03-2026" && std::abs(w.left - (left + 11.2)) < 1.0 && std::abs(w.bottom - (top + 84)) < 1.5;
    });
    EXPECT_NE(date, words.end()) << what << ": the date at " << left + 11.2 << ", " << top + 84;
}

} // namespace

TEST(PaymentOrder, AmountAndDateTextsByKind)
{
    const Kwota a = Kwota::fromUnits(12345000);
    struct Case { int kind; const char *text; };
    const Case cases[] = {
        {0, "1234,50"}, {22, "1234,50"}, {29, "1234,50"}, {1, "=1234,50="}, {5, "=1234,50="},
        {6, "PLN =1234,50="}, {7, "zł = 1234,50 ="}, {12, "zł = 1234,50 ="}, {31, "PLN 1234,50"},
        {40, "1\u00a0234,50 zł"},
    };
    // Each kind has its own amount format. With printing of the amount turned off, every kind
    // yields an empty string.
    for (const Case &c : cases) {
        EXPECT_EQ(TekstKwotyPrzelewu(c.kind, a, true), QString::fromUtf8(c.text)) << c.kind;
        EXPECT_EQ(TekstKwotyPrzelewu(c.kind, a, false), QString()) << c.kind;
    }
    // 50 units are half a grosz, which rounds up to "0,01".
    EXPECT_EQ(TekstKwotyPrzelewu(22, Kwota::fromUnits(50), true), "0,01");       // rounded to grosze
    EXPECT_EQ(TekstKwotyPrzelewu(1, Kwota::fromUnits(-12345000), true), "=-1234,50=");
    // Kind 29 spells the amount with KwotaCyframiSlownie, while kind 1 uses KwotaSlownie.
    EXPECT_EQ(KwotaSlownieDlaRodzaju(29, a, true), KwotaCyframiSlownie(a, false));
    EXPECT_EQ(KwotaSlownieDlaRodzaju(1, a, true), KwotaSlownie(a));
    EXPECT_EQ(KwotaSlownieDlaRodzaju(1, a, false), QString());
    EXPECT_EQ(KwotaNaKratkach(a, true), "1234,50");
    EXPECT_EQ(TekstDatyPrzelewu(QorDateTime::fromDate(QDate(2026, 3, 5)), true), "5-03-2026");
    EXPECT_EQ(TekstDatyPrzelewu(QorDateTime::fromDate(QDate(2026, 3, 5)), false), QString());
    // A null date yields an empty text even when the date is to be printed.
    EXPECT_EQ(TekstDatyPrzelewu(QorDateTime(), true), QString());
    TDane d;
    // The address line grows with the data: empty data gives empty, a city alone gives the city,
    // and street with postcode gives "street, postcode city".
    EXPECT_EQ(LiniaAdresu(d), QString());
    d.Miasto = "Gdańsk";
    EXPECT_EQ(LiniaAdresu(d), "Gdańsk");
    d.Adres = "ul. Długa 5";
    d.Kod = "80-001";
    EXPECT_EQ(LiniaAdresu(d), "ul. Długa 5, 80-001 Gdańsk");
}

TEST(PaymentOrder, AccountSplitForTheSlip)
{
    PdfJobs jobs;
    const KontoNaDruku nrb = KontoDoDruku(QStringLiteral("69 1010 0071 2222 5253 0006 6500"));
    EXPECT_TRUE(nrb.dzieli);
    EXPECT_EQ(nrb.kontrolne, "69");
    EXPECT_EQ(nrb.bank, "10100071");
    EXPECT_EQ(nrb.konto, "2222525300066500");
    EXPECT_EQ(nrb.tekstem(), "69 1010 0071 2222 5253 0006 6500");
    // With grouping in fours off, the same account prints as check digits, sort code and the rest,
    // separated by single spaces.
    dpOptions().IBANdzielonyCo4 = false;
    EXPECT_EQ(KontoDoDruku(kNrb).tekstem(), "69 10100071 2222525300066500");
    // In the dashed account "10101140-6666-222-3", the first eight digits are the sort code and
    // the remaining digits are joined as "66662223".
    const KontoNaDruku stare = KontoDoDruku(kStare);
    EXPECT_TRUE(stare.dzieli);
    EXPECT_EQ(stare.kontrolne, QString());
    EXPECT_EQ(stare.bank, "10101140");
    EXPECT_EQ(stare.tekstem(), "10101140 66662223");
    EXPECT_FALSE(KontoDoDruku(kNieDzieli).dzieli);
    EXPECT_EQ(KontoDoDruku(kNieDzieli).tekstem(), kNieDzieli);
}

// The red slip: four parts in the quarters of a landscape sheet, each field in its cells.
TEST(CzerwonyPrzelew, FieldsInTheirCellsInEveryQuarter)
{
    struct Case { const char *what; bool cash; bool elixir; QString konto; };
    const Case cases[] = {
        {"transfer, 26-digit account", false, false, kNrb},
        {"cash payment, Elixir", true, true, kNrb},
        {"account that does not split", false, false, kNieDzieli},
        {"old-style account", false, false, kStare},
    };
    for (const Case &c : cases) {
        PdfJobs jobs;
        dpOptions().Elixir = c.elixir;
        dpCashPayment = c.cash;
        ZlecenieZaplaty z = zlecenie(29, c.konto, kNrb);
        ScriptedMessages messages;
        // Only the account that does not split fails the data checks; answering Ok prints the slip
        // anyway.
        if (c.konto == kNieDzieli)
            messages.expect("Dane nie przeszły kontroli. Drukować mimo to?", MessageResult::Ok); // print it anyway
        ASSERT_TRUE(DrukujPrzelew(z)) << c.what;
        // The cash setting is cleared right after printing, before the checks.
        dpCashPayment = false;
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1);
        EXPECT_NEAR(pdf.pages.first().width(), 297, 0.5) << c.what; // landscape
        struct Part { double left, top; const char *name; };
        // The parts are the quarters of a 297 × 210 mm sheet, with their left edges at 0 or 148.5
        // mm and their tops at 0 or 105 mm. With Elixir only the two left quarters are printed.
        QList<Part> parts = {{0, 0, "Odcinek dla banku zleceniodawcy"}, {0, 105, "Odcinek dla banku odbiorcy"},
                             {148.5, 0, "Odcinek dla odbiorcy"}, {148.5, 105, "Odcinek dla zleceniodawcy"}};
        if (c.elixir)
            parts = {{0, 0, "Odcinek dla banku zleceniodawcy"}, {0, 105, "Odcinek dla zleceniodawcy"}};
        int names = 0;
        // Counts the words "URZĄD" on the page; the count must equal the number of printed parts.
        for (const PdfWord &w : pdf.words)
            names += w.text == "ODBIORCY" ? 0 : (w.text == "URZĄD" ? 1 : 0);
        EXPECT_EQ(names, parts.size()) << c.what;
        for (const Part &part : parts) {
            const std::string what = std::string(c.what) + " / " + part.name;
            // Fields start 9.25 mm into the part and are 130 mm wide. Rows are 8.5 mm apart from 5
            // mm down, so row(3) is 30.5 mm below the part's top.
            const double f = part.left + 9.25, r = f + 130;
            const auto row = [&](int n) { return part.top + 5 + 8.5 * n; };
            EXPECT_EQ(tekstPola(pdf, 1, f, row(0), r), bezSpacji(z.odbiorca.Nazwa.toUpper())) << what;
            EXPECT_EQ(tekstPola(pdf, 1, f, row(1), r), bezSpacji(QStringLiteral("UL. LINDLEYA 14, 02-013 WARSZAWA")))
                << what;
            if (c.konto == kNrb) {
                // The account row splits into 10 mm for the check digits (2 cells), 40 mm for the
                // sort code (8 cells) and 80 mm for the rest (17 cells). The 16 remaining digits
                // fill the rest from its first cell.
                komorki(pdf, 1, "69", f, row(2), f + 10, 2, what);
                komorki(pdf, 1, "10100071", f + 10, row(2), f + 50, 8, what);
                komorki(pdf, 1, "2222525300066500", f + 50, row(2), r, 17, what);
            } else if (c.konto == kStare) {
                komorki(pdf, 1, "", f, row(2), f + 10, 2, what); // no check digits
                komorki(pdf, 1, "10101140", f + 10, row(2), f + 50, 8, what);
                komorki(pdf, 1, "66662223", f + 50, row(2), r, 17, what);
            } else {
                EXPECT_EQ(tekstPola(pdf, 1, f, row(2), r), kNieDzieli) << what;
            }
            // The currency takes three cells from 55 to 70 mm, and the amount starts at 75 mm.
            komorki(pdf, 1, "PLN", f + 55, row(3), f + 70, 3, what);
            EXPECT_EQ(tekstPola(pdf, 1, f + 75, row(3), r), "1234,50") << what;
            if (c.cash) {
                EXPECT_EQ(tekstPola(pdf, 1, f, row(4), r), bezSpacji(KwotaCyframiSlownie(z.kwota, false).toUpper())) << what;
            } else {
                // Without cash, only the payer's sort code is checked, in its 8 cells; the payer's
                // account here is the 26-digit one.
                komorki(pdf, 1, "10100071", f + 10, row(4), f + 50, 8, what);
            }
            EXPECT_EQ(tekstPola(pdf, 1, f, row(5), r), "JANKOWALSKI") << what;
            EXPECT_EQ(tekstPola(pdf, 1, f, row(6), r), bezSpacji(QStringLiteral("UL. DŁUGA 5/7, 00-950 GDAŃSK"))) << what;
            EXPECT_EQ(tekstPola(pdf, 1, f, row(7), r), "PODATEKVATZALISTOPAD") << what;
            // The date box starts 86 mm below the part's top and runs to 90 mm from the part's
            // left edge.
            EXPECT_EQ(tekstPola(pdf, 1, f, part.top + 86, part.left + 90), "5-03-2026") << what;
        }
        // The right column stays empty with Elixir.
        if (c.elixir) {
            // This looks at the 0–6 mm band across the right half of the sheet.
            EXPECT_EQ(tekstPola(pdf, 1, 150, 0, 297), QString()) << c.what;
        }
    }
}

TEST(CzerwonyPrzelew, LooksLikeTheRedForm)
{
    PdfJobs jobs;
    ASSERT_TRUE(DrukujPrzelew(zlecenie(29)));
    // At 254 dpi one millimetre is 10 pixels, so a position in mm times 10 gives the pixel.
    const QImage img = RenderPdfPage(jobs.path, 1, 254); // one pixel is 0.1 mm
    ASSERT_FALSE(img.isNull());
    const auto at = [&](double x, double y) { return img.pixelColor(int(x * 10), int(y * 10)); };
    // The pink background of the form between the fields, white cells, red lines.
    const QColor tlo = KolorZUstawien(dpOptions().CzerwoneTlo);
    // The point is 61.75 mm across and 33.25 mm down, in the middle of the fourth row's height.
    // Each channel may differ from the configured background colour by 8.
    const QColor gap = at(9.25 + 52.5, 5 + 8.5 * 3 + 2.75); // between the P cell and the currency
    EXPECT_NEAR(gap.red(), tlo.red(), 8);
    EXPECT_NEAR(gap.green(), tlo.green(), 8);
    EXPECT_NEAR(gap.blue(), tlo.blue(), 8);
    EXPECT_EQ(at(9.25 + 100, 5 + 8.5 * 5 + 1).rgb(), QColor(Qt::white).rgb()); // inside a field
    const QColor line = at(9.25 + 20, 5);                                       // a field's top line
    // A red line shows as strong red with little green.
    EXPECT_GT(line.red(), 200);
    EXPECT_LT(line.green(), 120);
}

TEST(DrukujPrzelew, KindsWithoutALayoutPrintNothing)
{
    PdfJobs jobs;
    {
        // Kind 5 shows its message and returns false. Kinds 36 and 99 below return false without
        // showing anything.
        ScriptedMessages messages;
        messages.expect("Nie umiem jeszcze drukować przekazu pocztowego!");
        EXPECT_FALSE(DrukujPrzelew(zlecenie(5)));
    }
    {
        ScriptedMessages messages; // a tax kind has its own printer, not the dispatcher
        EXPECT_FALSE(DrukujPrzelew(zlecenie(36)));
    }
    {
        ScriptedMessages messages; // an unknown kind prints nothing and asks nothing
        EXPECT_FALSE(DrukujPrzelew(zlecenie(99)));
    }
    EXPECT_FALSE(QFile::exists(jobs.path));
    {
        ZlecenieZaplaty z = zlecenie(29);
        // A negative amount throws QorError, naming the amount as "-5,00", before the print job
        // opens. The same order with its amount not printed goes through.
        z.kwota = Kwota::fromZlote(-5);
        try {
            DrukujPrzelew(z);
            ADD_FAILURE() << "a negative amount must stop";
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().contains("Kwota na wpłacie nie może być ujemna.")) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains("-5,00")) << e.text().toStdString();
        }
        EXPECT_FALSE(QFile::exists(jobs.path)); // refused before the job opened
        z.drukujKwote = false; // not printed, nothing to refuse
        ScriptedMessages messages;
        EXPECT_TRUE(DrukujPrzelew(z));
    }
    // A preview is not a print; a cancelled dialog stops with its message.
    jobs.frontend.setPreview(true);
    // A preview returns false, but one page is still previewed.
    EXPECT_FALSE(DrukujPrzelew(zlecenie(29)));
    EXPECT_EQ(jobs.frontend.previewPageCount(), 1);
    jobs.frontend.setPreview(false);
    jobs.frontend.setCancel(true);
    try {
        DrukujPrzelew(zlecenie(27));
        ADD_FAILURE() << "a cancelled dialog must stop";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains("Przerwano drukowanie.")) << e.text().toStdString();
    }
    // After the refused, previewed and cancelled prints, the orientation setting is back at
    // Dowolna.
    EXPECT_EQ(dpOrientacja, DpOrientacja::Dowolna);
}

// The fills of the pre-printed forms: every full part's fields where the form has its
// boxes, moved by the part's own calibration offset.
TEST(FormularzZNadrukiem, FullPartsLandInTheirBoxesWithCalibration)
{
    using F = FormularzKalibracji;
    using C = CzescFormularza;
    struct Part { double left, top; C czesc; };
    struct Case {
        const char *what; int kind; F form; bool cash; bool offsets; QString odbiorca; QString naDruku;
        QList<Part> parts; double width;
    };
    const QString nrbNaDruku = QStringLiteral("69 1010 0071 2222 5253 0006 6500");
    // These are the part origins in mm: O2 has two parts at 61 mm in, O4 has four quarters, and
    // the continuous form has one whole part at 5 mm.
    const QList<Part> o2 = {{61, 86, C::PG}, {61, 192, C::PD}};
    const QList<Part> o4 = {{3, 0, C::LG}, {3, 104, C::LD}, {152, 0, C::PG}, {152, 104, C::PD}};
    const QList<Part> skladanka = {{5, 0, C::Calosc}};
    const Case cases[] = {
        {"O2 transfer", 26, F::OgolneSkrocone, false, false, kNrb, nrbNaDruku, o2, 210},
        {"O2 cash, offsets", 26, F::OgolneSkrocone, true, true, kNrb, nrbNaDruku, o2, 210},
        {"O4 transfer, offsets", 27, F::OgolnePelne, false, true, kNrb, nrbNaDruku, o4, 297},
        {"O4 old-style account", 27, F::OgolnePelne, false, false, kStare, QStringLiteral("1010 1140 6666 2223"), o4, 297},
        {"continuous, cash, offsets", 28, F::Samokopiujace, true, true, kNrb, nrbNaDruku, skladanka, 210},
    };
    for (const Case &c : cases) {
        PdfJobs jobs;
        dpCashPayment = c.cash;
        int n = 0;
        if (c.offsets)
            for (const Part &p : c.parts)
                dpOptions().przesuniecie(c.form, p.czesc) = Przesuniecie{25 + 10 * n++, -15 + 7 * n};
        const ZlecenieZaplaty z = zlecenie(c.kind, c.odbiorca, kNrb);
        ASSERT_TRUE(DrukujPrzelew(z)) << c.what;
        dpCashPayment = false;
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1) << c.what;
        EXPECT_NEAR(pdf.pages.first().width(), c.width, 0.5) << c.what;
        for (const Part &p : c.parts) {
            const Przesuniecie o = dpOptions().przesuniecie(c.form, p.czesc);
            // Each part's fields are expected at its origin plus its own offset converted to mm.
            pelnaCzesc(pdf, 1, p.left + o.x / 10.0, p.top + o.y / 10.0, z, c.cash, c.naDruku, nrbNaDruku,
                       std::string(c.what) + " part at " + std::to_string(p.left) + "," + std::to_string(p.top));
        }
    }
}

TEST(FormularzZNadrukiem, AccountRulesTransferMarkAndMarkers)
{
    PdfJobs jobs;
    dpOptions().KontoPoStaremuDzielone = true;
    dpOptions().DrukujX = true;
    dpOptions().DrukujZnaczniki = true;
    ZlecenieZaplaty z = zlecenie(28, kNrb, kNieDzieli);
    {
        // Asked first: stopping prints nothing.
        ScriptedMessages messages;
        // The question comes before any output, and answering Cancel throws without creating the
        // file.
        messages.expect("Dane nie przeszły kontroli. Drukować mimo to?", MessageResult::Cancel);
        EXPECT_THROW(DrukujPrzelew(z), QorError);
        EXPECT_FALSE(QFile::exists(jobs.path));
    }
    ScriptedMessages messages;
    messages.expect("Dane nie przeszły kontroli. Drukować mimo to?", MessageResult::Ok);
    ASSERT_TRUE(DrukujPrzelew(z));
    PdfText pdf = jobs.text();
    // The continuous part sits 5 mm in, so its fields run from 5 + 7 to 5 + 143 mm.
    const double x0 = 12, x1 = 148;
    // Split into the three per-cell fields of the old form.
    komorki(pdf, 1, "69", x0, 21, x0 + 10, 2, "check digits");
    komorki(pdf, 1, "10100071", x0 + 10, 21, x0 + 50, 8, "sort code");
    komorki(pdf, 1, "2222525300066500", x0 + 50, 21, x1, 17, "account part");
    // A payer account that does not split: as typed, from 10 mm in.
    EXPECT_EQ(tekstPola(pdf, 1, x0 + 10, 38, x1), kNieDzieli);
    // "X " marks a transfer in the first of the two cells.
    komorki(pdf, 1, "X", x0 + 40, 29.5, x0 + 45, 1, "transfer mark");
    // Markers only on parts that carry them: none on the continuous slip.
    const QImage img = RenderPdfPage(jobs.path, 1, 254);
    // The point 13.2 mm in and 3 mm down is where a top-left marker leg would lie on this part,
    // and it must stay white.
    EXPECT_EQ(img.pixelColor(int((5 + 4.2 + 4) * 10), int(3 * 10)).rgb(), QColor(Qt::white).rgb());

    dpCashPayment = true;
    ASSERT_TRUE(DrukujPrzelew(zlecenie(26)));
    dpCashPayment = false;
    pdf = jobs.text();
    // On the O2 part (61 + 7 = 68 mm), the cash mark is in the next cell, from 45 to 50 mm.
    komorki(pdf, 1, "X", 68 + 45, 86 + 29.5, 68 + 50, 1, "cash mark in the second cell");
    // The O2 full parts carry the L-shaped markers (0.4 mm pen): the top-left one's legs.
    const QImage o2 = RenderPdfPage(jobs.path, 1, 254);
    const auto dark = [&](double x, double y) { return o2.pixelColor(int(x * 10), int(y * 10)).lightness() < 100; };
    // For each O2 part, this checks the top-left corner's two legs, 4.2 mm in and 3 mm down and
    // each 4 mm long, plus points near the right end (143.2 mm) and near the bottom (79 mm).
    for (double top : {86.0, 192.0}) {
        EXPECT_TRUE(dark(61 + 4.2 + 4, top + 3)) << top;
        EXPECT_TRUE(dark(61 + 4.2, top + 3 + 4)) << top;
        EXPECT_TRUE(dark(61 + 143.2 - 4, top + 3)) << top;
        EXPECT_TRUE(dark(61 + 4.2 + 4, top + 79)) << top;
    }
    // The short confirmations: the recipient's account in two lines, the title under the payer.
    EXPECT_EQ(tekstPola(pdf, 1, 10, 86 + 4, 55), "6910100071");
    EXPECT_EQ(tekstPola(pdf, 1, 10, 191 + 12.5, 55), "2222525300066500");
}

TEST(FormularzZNadrukiem, O4MarkersOnlyOnTheLowerParts)
{
    PdfJobs jobs;
    dpOptions().DrukujZnaczniki = true;
    ASSERT_TRUE(DrukujPrzelew(zlecenie(27)));
    const QImage img = RenderPdfPage(jobs.path, 1, 254);
    const auto dark = [&](double x, double y) { return img.pixelColor(int(x * 10), int(y * 10)).lightness() < 100; };
    // For both O4 columns, the upper part's corner stays light while the lower part's corner legs
    // are dark.
    for (double left : {3.0, 152.0}) {
        EXPECT_FALSE(dark(left + 4.2 + 4, 0 + 3)) << left;
        EXPECT_TRUE(dark(left + 4.2 + 4, 104 + 3)) << left;
        EXPECT_TRUE(dark(left + 4.2, 104 + 79 - 4)) << left;
    }
}

TEST(DrukujZDziennika, FilesACopyOnlyWhenReallyPrinted)
{
    PdfJobs jobs;
    RekordZDziennika r;
    r.z = zlecenie(29);
    // Only a real print increments kopie. A preview returns false and a cancel throws, and neither
    // changes the count.
    EXPECT_TRUE(DrukujZDziennika(r));
    EXPECT_EQ(r.kopie, 1);
    EXPECT_EQ(tekstPola(jobs.text(), 1, 9.25, 5, 139.25), bezSpacji(r.z.odbiorca.Nazwa.toUpper()));

    jobs.frontend.setPreview(true);
    EXPECT_FALSE(DrukujZDziennika(r));
    EXPECT_EQ(r.kopie, 1);
    jobs.frontend.setPreview(false);

    jobs.frontend.setCancel(true);
    EXPECT_THROW(DrukujZDziennika(r), QorError);
    EXPECT_EQ(r.kopie, 1);
    jobs.frontend.setCancel(false);

    ScriptedMessages messages; // a ZUS record goes to the ZUS slips: without amounts, nothing
    messages.expect("Żadne z kont ZUS nie ma kwoty");
    // Kind 3 is sent to the ZUS printing, which shows its message and returns false without
    // incrementing kopie.
    r.z.rodzaj = 3;
    EXPECT_FALSE(DrukujZDziennika(r));
    EXPECT_EQ(r.kopie, 1);
}

TEST(FormularzZNadrukiem, O2ExtraTextAboveTheSlipsBottomAligned)
{
    PdfJobs jobs;
    // {20, 30} in tenths of a millimetre moves the box by 2 mm and 3 mm, so the expected box runs
    // from 13 to 67 mm down.
    dpOptions().przesuniecie(FormularzKalibracji::OgolneSkrocone, CzescFormularza::LG) = Przesuniecie{20, 30};
    ZlecenieZaplaty z = zlecenie(26);
    // The <br> splits the extra text into two lines, and the second must stand below the first.
    z.dodatkowyTekst = QStringLiteral("Pan<br>Adresat Dodatkowy");
    ASSERT_TRUE(DrukujPrzelew(z));
    const PdfText pdf = jobs.text();
    const PdfWord *last = pdf.find("Dodatkowy");
    const PdfWord *first = pdf.find("Pan");
    ASSERT_TRUE(last && first);
    // The box runs from 10 mm to 64 mm down, moved by the left upper offset (2 mm, 3 mm).
    EXPECT_NEAR(first->left, 12, 1.0);
    EXPECT_GT(first->top, 13 - 0.5);
    EXPECT_LE(last->bottom, 67 + 0.5);
    EXPECT_GT(last->bottom, 67 - 3.0); // aligned to the bottom of the box
    EXPECT_LT(first->top, last->top);
}

TEST(DrukujPrzelew, TellsWhichTextsTheSlipCuts)
{
    PdfJobs jobs;
    ZlecenieZaplaty z = zlecenie(29);
    // The title has 60 + 1 + 60 = 121 characters, but the slip holds two lines of 50. The message
    // must name only the title, reporting 100 of 121.
    z.tytul = QString(60, u'a') + u' ' + QString(60, u'b');
    ScriptedMessages messages;
    messages.expect("tytuł (100 znaków z 121)");
    ASSERT_TRUE(DrukujPrzelew(z));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_FALSE(messages.shown().first().detail.contains("nazwa"));
    // Both title lines are printed, cut hard at 50 characters each.
    EXPECT_EQ(tekstPola(jobs.text(), 1, 9.25, 5 + 8.5 * 7, 139.25), QString(50, u'A'));
    // The second line takes characters 50–99: ten 'a', a space, then 39 'b'. With spaces removed
    // and upper-cased, that gives 10 A followed by 39 B.
    EXPECT_EQ(tekstPola(jobs.text(), 1, 9.25, 70, 139.25), QString(10, u'A') + QString(39, u'B'));
}
