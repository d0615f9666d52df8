#include "base/cp1250.h"
#include "base/qorerror.h"
#include "journal/journal.h"
#include "printing/calibration.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/reprintrecord.h"
#include "printing/slipdispatch.h"
#include "printing/slipreadback.h"
#include "printing/zusslips.h"
#include "rules/amountwords.h"
#include "support/pdfjobs.h"
#include "support/scriptedmessages.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>

// The ZUS payment block and the ZUS slips. Every slip is printed to PDF and read back: each
// value must lie in its place on the page, measured from the paper's top-left corner.

namespace {

TDane platnik()
{
    TDane d;
    d.id = QStringLiteral("Kowalski");
    d.Nazwa = QStringLiteral("Usługi Remontowe Kowalski");
    d.ImieNazwisko = QStringLiteral("Jan Kowalski");
    d.Firma = QStringLiteral("Remonty");
    d.Adres = QStringLiteral("ul. Długa 5/7");
    d.Kod = QStringLiteral("80-001");
    d.Miasto = QStringLiteral("Gdańsk");
    d.NIP = QStringLiteral("526-000-12-46");
    d.Konto = QStringLiteral("69101000712222525300066500");
    return d;
}

// Social insurance 1234,50 zł and the Labour Fund 56,07 zł; nothing for health insurance.
DaneZus zus()
{
    DaneZus z;
    UstawKwoteZus(z, 51, Kwota::fromUnits(12345000));
    UstawKwoteZus(z, 52, Kwota(), true);
    UstawKwoteZus(z, 53, Kwota::fromUnits(560700));
    z.TypIdUzup = u'R';
    z.IdUzup = QStringLiteral("012345678");
    z.TypWplaty = u'S';
    z.NrDeklaracji = QStringLiteral("01");
    z.Okres = QStringLiteral("202602");
    return z;
}

const QorDateTime kData = QorDateTime::fromDate(QDate(2026, 3, 5));

// Fields given by their left and right edges, top and height (mm).
QList<PdfWord> wPolu(const PdfText &pdf, int page, double x1, double y, double x2, double h = 5.5)
{
    return SlowaWPolu(pdf, page, QRectF(x1, y, x2 - x1, h));
}

QString tekstPola(const PdfText &pdf, int page, double x1, double y, double x2, double h = 5.5)
{
    return TekstWPolu(pdf, page, QRectF(x1, y, x2 - x1, h));
}

void komorki(const PdfText &pdf, int page, const QString &text, double x1, double y, double x2, int n,
             const std::string &what, double h = 5.5)
{
    ZnakiWKomorkach(pdf, page, QRectF(x1, y, x2 - x1, h), n, text, what);
}

// The words in the box as lines of text, top to bottom, each line left to right.
QString tekstWRamce(const PdfText &pdf, int page, double x1, double y, double x2, double h)
{
    QList<PdfWord> words = wPolu(pdf, page, x1, y, x2, h);
    std::stable_sort(words.begin(), words.end(),
                     [](const PdfWord &a, const PdfWord &b) { return std::lround(a.top * 2) < std::lround(b.top * 2); });
    QString t;
    long line = -1;
    for (const PdfWord &w : words) {
        if (!t.isEmpty())
            t += std::lround(w.top * 2) == line ? u' ' : u'\n';
        line = std::lround(w.top * 2);
        t += w.text;
    }
    return t;
}

} // namespace

// The 225 bytes as the journal stores them, and back.
TEST(BlokZus, BytesAtTheirOffsetsAndBack)
{
    DaneZus d = zus();
    d.IdUzup = QStringLiteral("ABCDEFGHIJKLMNOPQ"); // 17 characters: cut to 14
    const QByteArray b = BlokZus(d);
    ASSERT_EQ(b.size(), 225);
    const auto slot = [&](int offset) { return cp1250::decode(b.mid(offset + 1, quint8(b[offset]))); };
    EXPECT_EQ(slot(0), "1234,50");
    EXPECT_EQ(quint8(b[13]), 0); // an account with nothing to pay has no amount text…
    EXPECT_EQ(slot(26), "56,07");
    EXPECT_EQ(slot(39), KwotaCyframiSlownie(Kwota::fromUnits(12345000), false));
    EXPECT_EQ(slot(75), KwotaCyframiSlownie(Kwota(), false)); // …but, being on, its words
    EXPECT_EQ(slot(111), KwotaCyframiSlownie(Kwota::fromUnits(560700), false));
    EXPECT_EQ(b[147], 'R');
    EXPECT_EQ(slot(148), "ABCDEFGHIJKLMN");
    EXPECT_EQ(b[163], 'S');
    EXPECT_EQ(slot(164), "01");
    EXPECT_EQ(slot(167), "202602");
    EXPECT_EQ(b.mid(174), QByteArray(51, '\0'));

    const DaneZus r = OdczytajBlokZus(b);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.Kwoty[i], d.Kwoty[i]) << i;
        EXPECT_EQ(r.Slownie[i], d.Slownie[i]) << i;
    }
    EXPECT_EQ(r.TypIdUzup, u'R');
    EXPECT_EQ(r.IdUzup, "ABCDEFGHIJKLMN");
    EXPECT_EQ(r.TypWplaty, u'S');
    EXPECT_EQ(r.NrDeklaracji, "01");
    EXPECT_EQ(r.Okres, "202602");

    // An account that is off has neither text; missing letters are written as spaces.
    DaneZus off;
    UstawKwoteZus(off, 52, Kwota::fromZlote(100), false);
    UstawKwoteZus(off, 50, Kwota::fromZlote(100)); // not a ZUS account: ignored
    const QByteArray o = BlokZus(off);
    EXPECT_EQ(o[147], ' ');
    EXPECT_EQ(o[163], ' ');
    EXPECT_EQ(o.left(147), QByteArray(147, '\0'));

    // A damaged block: length bytes past their slots, too short a block.
    QByteArray bad(100, '\xff');
    const DaneZus z = OdczytajBlokZus(bad);
    EXPECT_EQ(z.Kwoty[0].size(), 12);
    EXPECT_EQ(z.Slownie[1].size(), 35);
    EXPECT_EQ(z.IdUzup, QString()); // past the end of the short block: zero
}

TEST(DrukujZus, KindsWithoutALayoutAndPaymentsWithoutAmountsPrintNothing)
{
    PdfJobs jobs;
    {
        ScriptedMessages messages; // any other kind: no question, no job
        EXPECT_FALSE(DrukujZus(22, platnik(), zus(), true, kData));
        EXPECT_FALSE(DrukujZus(36, platnik(), zus(), true, kData));
    }
    {
        ScriptedMessages messages;
        messages.expect("Żadne z kont ZUS nie ma kwoty do wpłaty");
        EXPECT_FALSE(DrukujZus(25, platnik(), DaneZus(), true, kData));
    }
    EXPECT_FALSE(QFile::exists(jobs.path));
}

// The pre-printed form: one page per account with an amount, the upper and the lower part
// each moved by its own calibration offset.
TEST(FormularzZus, FieldsInTheirBoxesPerAccountWithCalibration)
{
    using F = FormularzKalibracji;
    using C = CzescFormularza;
    struct Case { const char *what; bool cash; bool offsets; bool drukujX; };
    const Case cases[] = {
        {"transfer", false, false, false},
        {"cash, offsets, X", true, true, true},
        {"transfer, offsets, X", false, true, true},
    };
    for (const Case &c : cases) {
        PdfJobs jobs;
        dpOptions().DrukujX = c.drukujX;
        if (c.offsets) {
            dpOptions().przesuniecie(F::Zus, C::PG) = Przesuniecie{25, -15};
            dpOptions().przesuniecie(F::Zus, C::PD) = Przesuniecie{-30, 12};
        }
        dpCashPayment = c.cash;
        const bool printed = DrukujZus(25, platnik(), zus(), true, kData);
        dpCashPayment = false;
        ASSERT_TRUE(printed) << c.what;
        EXPECT_TRUE(dpPrinted);
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 2) << c.what; // 51 and 53; nothing for 52
        EXPECT_NEAR(pdf.pages.first().width(), 210, 0.5) << c.what;
        struct Konto { int page; const char *numer; const char *kwota; Kwota a; };
        for (const Konto &k : {Konto{1, "51", "1234,50", Kwota::fromUnits(12345000)},
                               Konto{2, "53", "56,07", Kwota::fromUnits(560700)}}) {
            for (C czesc : {C::PG, C::PD}) {
                const Przesuniecie o = dpOptions().przesuniecie(F::Zus, czesc);
                const double left = 61 + o.x / 10.0, top = (czesc == C::PG ? 85 : 190) + o.y / 10.0;
                const double x0 = left + 7, x1 = left + 142;
                const std::string what = std::string(c.what) + " / " + k.numer + (czesc == C::PG ? " A" : " B");
                komorki(pdf, k.page, QStringLiteral("  1010102326-139-") + k.numer, x0, top + 21, x0 + 95, 19, what);
                EXPECT_EQ(tekstPola(pdf, k.page, x0 + 74.8, top + 29.5, x1), k.kwota) << what;
                komorki(pdf, k.page, !c.drukujX ? "" : c.cash ? " X" : "X ", x0 + 39, top + 29.5, x0 + 49.3, 2, what);
                EXPECT_EQ(tekstPola(pdf, k.page, x0, top + 38, x1),
                          c.cash ? BezSpacji(KwotaCyframiSlownie(k.a, false).toUpper())
                                 : QStringLiteral("69101000712222525300066500"))
                    << what;
                EXPECT_EQ(tekstPola(pdf, k.page, x0, top + 46.5, x1), "USŁUGIREMONTOWEKOWALSKI") << what;
                komorki(pdf, k.page, "5260001246", x0, top + 63.5, x0 + 50.5, 10, what);
                komorki(pdf, k.page, "R", x0 + 54.7, top + 63.5, x0 + 60.3, 1, what);
                komorki(pdf, k.page, "012345678", x0 + 64.8, top + 63.5, x0 + 134.8, 14, what);
                komorki(pdf, k.page, "S", x0, top + 72, x0 + 5, 1, what);
                komorki(pdf, k.page, "202602", x0 + 15.3, top + 72, x0 + 45.5, 6, what);
                komorki(pdf, k.page, "01", x0 + 50, top + 72, x0 + 60.1, 2, what);
                const PdfWord *date = nullptr;
                for (const PdfWord &w : pdf.onPage(k.page))
                    if (w.text == "5-03-2026" && std::abs(w.left - (left + 11.2)) < 1 && std::abs(w.bottom - (top + 84)) < 1.5)
                        date = &w;
                EXPECT_NE(date, nullptr) << what;
            }
        }
    }
}

// The graphic form on a blank sheet: the two parts from the top of the text area, every
// value under its caption; cash and transfer differ in the mark, the account row and the
// payer's box.
TEST(GraficznyZus, ValuesUnderTheirCaptionsForCashAndTransfer)
{
    for (bool cash : {false, true}) {
        PdfJobs jobs;
        dpCashPayment = cash;
        const bool printed = DrukujZus(9, platnik(), zus(), true, kData);
        dpCashPayment = false;
        ASSERT_TRUE(printed);
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 2);
        const std::string what = cash ? "cash" : "transfer";
        for (double top : {12.7, 12.7 + 115}) {
            const double left = 12.7;
            // The first word of the text starting at (x, y) of the part.
            const auto at = [&](int page, double x, double y) -> QString {
                for (const PdfWord &w : pdf.onPage(page))
                    if (std::abs(w.left - (left + x)) < 0.6 && w.top >= top + y - 0.3 && w.top < top + y + 2.5)
                        return w.text;
                return QString();
            };
            const auto line = [&](int page, double x, double y, double to = 120) {
                return tekstWRamce(pdf, page, left + x - 0.3, top + y - 0.3, left + to, 4.5);
            };
            EXPECT_EQ(line(1, 35, 7), "ZAKŁAD UBEZPIECZEŃ SPOŁECZNYCH") << what;
            EXPECT_EQ(at(1, 1, 8), cash ? "WPŁATA" : "PRZELEW") << what;
            EXPECT_EQ(line(1, 18, 24), "1010102326 - 139 - 51") << what;
            EXPECT_EQ(line(2, 18, 24), "1010102326 - 139 - 53") << what;
            EXPECT_EQ(at(1, 50, 32), cash ? "W" : "P") << what;
            EXPECT_EQ(at(1, 83, 32), "1234,50") << what;
            EXPECT_EQ(at(2, 83, 32), "56,07") << what;
            EXPECT_EQ(line(1, 18, 36), cash ? "KWOTA SŁOWNIE" : "NR RACHUNKU ZLECENIODAWCY") << what;
            EXPECT_EQ(at(1, 18, 39), cash ? KwotaCyframiSlownie(Kwota::fromUnits(12345000), false)
                                          : QStringLiteral("69101000712222525300066500"))
                << what;
            EXPECT_EQ(line(1, 10, 49), "USŁUGI REMONTOWE KOWALSKI") << what;
            EXPECT_EQ(at(1, 61, 66), "R") << what;
            EXPECT_EQ(at(1, 72, 66), "012345678") << what;
            EXPECT_EQ(at(1, 10, 66), "5260001246") << what;
            EXPECT_EQ(at(1, 10, 75), "S") << what;
            EXPECT_EQ(at(1, 24, 75), "202602") << what;
            EXPECT_EQ(at(1, 58, 75), "01") << what;
            EXPECT_EQ(at(1, 10, 84), "5-03-2026") << what;
            EXPECT_EQ(at(1, 135, 81), "0") << what;
            const QString box = tekstWRamce(pdf, 1, left + 10, top + 80, left + 73.5, 24);
            if (cash) {
                EXPECT_TRUE(box.contains("wpłacającego:")) << box.toStdString();
                // Who pays, and the address with the city.
                EXPECT_TRUE(box.simplified().contains("5-03-2026 Jan Kowalski, Remonty • ul. Długa 5/7, 80-001 Gdańsk"))
                    << box.toStdString();
            } else {
                EXPECT_TRUE(box.contains("Pieczęć i podpis zleceniodawcy")) << box.toStdString();
                EXPECT_FALSE(box.contains("Gdańsk")) << box.toStdString();
            }
        }
        EXPECT_TRUE(pdf.find("A", 1) && pdf.find("BANKU", 1) && pdf.find("WPŁACAJĄCEGO", 1)) << what;
    }
}

// A preview is no print: false, dpPrinted clear, and the pages were shown.
TEST(DrukujZus, APreviewIsNotReportedAsPrinted)
{
    for (int kind : {3, 9, 13, 25}) {
        PdfJobs jobs;
        jobs.frontend.setPreview(true);
        EXPECT_FALSE(DrukujZus(kind, platnik(), zus(), true, kData)) << kind;
        EXPECT_FALSE(dpPrinted) << kind;
        EXPECT_TRUE(dpPreview) << kind;
        EXPECT_EQ(jobs.frontend.previewPageCount(), 2) << kind;
        EXPECT_FALSE(QFile::exists(jobs.path)) << kind;
    }
}

// The alternative blank-sheet form: the fields of the ZUS slip in their cells at whole
// millimetres of each part, the payer's account or the amount in words, and who pays.
TEST(AlternatywnyZus, FieldsInTheirCellsForCashAndTransfer)
{
    for (bool cash : {false, true}) {
        PdfJobs jobs;
        dpCashPayment = cash;
        const bool printed = DrukujZus(13, platnik(), zus(), true, kData);
        dpCashPayment = false;
        ASSERT_TRUE(printed);
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 2);
        for (double top : {26.0, 132.0}) {
            const double l = 15;
            const std::string what = std::string(cash ? "cash" : "transfer") + " part at " + std::to_string(top);
            const auto cells = [&](int page, const QString &text, double x1, double y, double x2, int n) {
                komorki(pdf, page, text, l + x1, top + y, l + x2, n, what, 6);
            };
            cells(1, QStringLiteral("  1010102326-139-51"), 22, 20, 117, 19);
            cells(2, QStringLiteral("  1010102326-139-53"), 22, 20, 117, 19);
            QString wp = tekstPola(pdf, 1, l + 61, top + 29, l + 71, 6);
            wp.remove(QChar(0xd7));
            EXPECT_EQ(wp, "WP") << what;
            cells(1, "PLN", 77, 29, 92, 3);
            cells(1, QStringLiteral("1234,50") + QString(5, QChar(0x2014)), 97, 29, 157, 12);
            cells(2, QStringLiteral("56,07") + QString(7, QChar(0x2014)), 97, 29, 157, 12);
            if (cash) {
                EXPECT_EQ(tekstPola(pdf, 1, l + 32, top + 37, l + 157, 6),
                          KwotaCyframiSlownie(Kwota::fromUnits(12345000), false).toUpper())
                    << what;
            } else {
                cells(1, "69", 22, 37, 32, 2);
                cells(1, "10100071", 32, 37, 72, 8);
                EXPECT_EQ(tekstPola(pdf, 1, l + 72, top + 37, l + 157, 6), "2222525300066500") << what;
            }
            EXPECT_EQ(tekstWRamce(pdf, 1, l + 22, top + 46, l + 157, 6), "USŁUGI REMONTOWE KOWALSKI") << what;
            cells(1, "5260001246", 22, 62, 72, 10);
            cells(1, "R", 77, 62, 82, 1);
            cells(1, "012345678", 87, 62, 157, 14);
            cells(1, "S", 22, 71, 27, 1);
            cells(1, "202602", 37, 71, 68, 6);
            cells(1, "01", 72, 71, 82, 2);
            // The cross over the letter that does not apply.
            const QList<PdfWord> nearCross = wPolu(pdf, 1, l + 60, top + 26, l + 73, 9);
            const PdfWord *cross = nullptr;
            for (const PdfWord &w : nearCross)
                if (w.text == QStringLiteral("\u00d7"))
                    cross = &w;
            ASSERT_NE(cross, nullptr) << what;
            EXPECT_NEAR((cross->left + cross->right) / 2, l + (cash ? 68.6 : 63.6), 1.2) << what;
            const QString box = tekstWRamce(pdf, 1, l + 22, top + 79, l + 91, 26).simplified();
            if (cash)
                EXPECT_EQ(box, "Nazwisko, imię i adres wpłacającego: 5-03-2026 Usługi Remontowe Kowalski • ul. "
                               "Długa 5/7, 80-001 Gdańsk")
                    << what;
            else
                EXPECT_EQ(box, "5-03-2026 Pieczęć i podpis zleceniodawcy") << what;
        }
        const QString upwards = cash ? "gotówkowa" : "przelewu";
        EXPECT_TRUE(pdf.find(upwards, 1)) << upwards.toStdString();
    }
}

// The report form: two bands per account with an amount (for the payer, then for the bank),
// flowed from the top margin; every field in its cells at the band's own millimetres.
TEST(TeQRzus, BandsPerAccountWithAnAmountAndEveryField)
{
    struct Case { const char *what; bool cash; bool logo; bool only52; };
    const Case cases[] = {
        {"transfer, 51 and 53", false, false, false},
        {"cash, only 52, logo", true, true, true},
    };
    for (const Case &c : cases) {
        PdfJobs jobs;
        dpOptions().ZusLogo = c.logo;
        DaneZus dane = zus();
        if (c.only52) {
            dane = DaneZus();
            UstawKwoteZus(dane, 52, Kwota::fromUnits(3215000));
            dane.TypIdUzup = u'P';
            dane.IdUzup = QStringLiteral("80010112345");
            dane.TypWplaty = u'M';
            dane.NrDeklaracji = QStringLiteral("70");
            dane.Okres = QStringLiteral("202512");
        }
        dpCashPayment = c.cash;
        const bool printed = DrukujZus(3, platnik(), dane, true, kData);
        dpCashPayment = false;
        ASSERT_TRUE(printed) << c.what;
        EXPECT_TRUE(dpPrinted);
        const PdfText pdf = jobs.text();
        struct Konto { const char *n; QString kwota; Kwota a; };
        const QList<Konto> konta = c.only52 ? QList<Konto>{{"52", "321,50", Kwota::fromUnits(3215000)}}
                                            : QList<Konto>{{"51", "1234,50", Kwota::fromUnits(12345000)},
                                                           {"53", "56,07", Kwota::fromUnits(560700)}};
        ASSERT_EQ(pdf.pages.size(), konta.size()) << c.what; // two bands fill a page
        for (int page = 1; page <= konta.size(); ++page) {
            const Konto &k = konta.at(page - 1);
            for (int band = 0; band < 2; ++band) {
                const double l = 15, t = 26 + 106.4 * band;
                const std::string what = std::string(c.what) + " / " + k.n + (band ? " A" : " B");
                const auto box = [&](double x, double y, double w, double h = 5.6) {
                    return QRectF(l + x, t + y, w, h);
                };
                ZnakiWKomorkach(pdf, page, box(22.0, 20.1, 95.0), 19,
                                QStringLiteral("  1010102326\u2014139\u2014") + k.n, what);
                ZnakiWKomorkach(pdf, page, box(77.0, 29.0, 15.0), 3, "PLN", what);
                ZnakiWKomorkach(pdf, page, box(96.8, 29.1, 60.0), 12,
                                k.kwota + QString(12 - k.kwota.size(), QChar(0x2014)), what);
                if (c.cash) {
                    EXPECT_EQ(TekstWPolu(pdf, page, box(22.0, 37.0, 10.0)), QString()) << what;
                    EXPECT_EQ(TekstWPolu(pdf, page, box(32.0, 37.0, 124.9)),
                              KwotaCyframiSlownie(k.a, false).toUpper())
                        << what;
                } else {
                    ZnakiWKomorkach(pdf, page, box(22.0, 37.0, 10.0), 2, "69", what);
                    ZnakiWKomorkach(pdf, page, box(31.5, 37.0, 40.5), 8, "10100071", what);
                    EXPECT_EQ(TekstWPolu(pdf, page, box(71.7, 37.0, 85.2)), "2222525300066500") << what;
                }
                EXPECT_EQ(TekstWPolu(pdf, page, box(22.0, 46.0, 135.0)), "USŁUGIREMONTOWEKOWALSKI") << what;
                EXPECT_EQ(TekstWPolu(pdf, page, box(22.0, 54.0, 135.0)), QString()) << what;
                ZnakiWKomorkach(pdf, page, box(22.0, 62.4, 50.5), 10, "5260001246", what);
                ZnakiWKomorkach(pdf, page, box(76.7, 62.4, 5.6), 1, c.only52 ? "P" : "R", what);
                ZnakiWKomorkach(pdf, page, box(86.8, 62.4, 70.0), 14, c.only52 ? "80010112345" : "012345678", what);
                ZnakiWKomorkach(pdf, page, box(22.0, 70.9, 5.0, 5.5), 1, c.only52 ? "M" : "S", what);
                ZnakiWKomorkach(pdf, page, box(37.3, 70.9, 30.2), 6, c.only52 ? "202512" : "202602", what);
                ZnakiWKomorkach(pdf, page, box(72.0, 70.9, 10.1), 2, c.only52 ? "70" : "01", what);
                // The cross strikes out "P" on a cash payment, "W" on a transfer.
                const QList<PdfWord> x = SlowaWPolu(pdf, page, box(60, 27, 14, 9));
                const auto cross = std::find_if(x.begin(), x.end(), [](const PdfWord &w) { return w.text == "\u00d7"; });
                ASSERT_NE(cross, x.end()) << what;
                EXPECT_NEAR((cross->left + cross->right) / 2, l + (c.cash ? 68.7 : 63.6), 1.5) << what;
                const QString payer = tekstWRamce(pdf, page, l + 22.5, t + 80.7, l + 90.2, 18).simplified();
                EXPECT_EQ(payer, c.cash ? "5-03-2026, Usługi Remontowe Kowalski, ul. Długa 5/7, 80-001 Gdańsk"
                                        : "5-03-2026")
                    << what << ": " << payer.toStdString();
                // The part's name runs upwards on the right edge.
                const QString name = tekstWRamce(pdf, page, l + 157.5, t + 20, l + 164, 80);
                EXPECT_TRUE(name.contains(band ? "banku" : "zleceniodawcy")) << what << name.toStdString();
            }
        }
        EXPECT_EQ(pdf.find("ZUS", 1) != nullptr, c.logo) << c.what;
    }
}

// The ZUS payment slip as a picture: the coloured form with white cells and red lines.
TEST(TeQRzus, LooksLikeTheColouredForm)
{
    PdfJobs jobs;
    ASSERT_TRUE(DrukujZus(3, platnik(), zus(), true, kData));
    const QImage img = RenderPdfPage(jobs.path, 1, 254); // one pixel is 0.1 mm
    ASSERT_FALSE(img.isNull());
    const auto at = [&](double x, double y) { return img.pixelColor(int((15 + x) * 10), int((26 + y) * 10)); };
    const QColor tlo = KolorZUstawien(dpOptions().CzerwoneTlo);
    const QColor gap = at(40, 33); // between the rows of fields
    EXPECT_NEAR(gap.red(), tlo.red(), 8);
    EXPECT_NEAR(gap.green(), tlo.green(), 8);
    EXPECT_NEAR(gap.blue(), tlo.blue(), 8);
    EXPECT_EQ(at(140, 56).rgb(), QColor(Qt::white).rgb()); // inside an empty cell
    const QColor line = at(100, 46.0);                      // the top line of the payer's name
    EXPECT_GT(line.red(), 200);
    EXPECT_LT(line.green(), 120);
}

// A ZUS payment of the journal prints again from the record's ZUS block, on the form of its
// kind; only a real print files a copy.
TEST(DrukujZus, ReprintFromTheJournalUsesTheZusBlock)
{
    RekordZDziennika r;
    r.z.rodzaj = 25;
    r.z.platnik = platnik();
    r.z.drukujDate = false;
    r.z.data = kData;
    r.blok = BlokZus(zus());

    PdfJobs jobs;
    ASSERT_NO_FATAL_FAILURE(PrzedrukujNaPodgladzieIDoPdf(jobs, r));
    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 2);
    const double x0 = 61 + 7, top = 85;
    komorki(pdf, 2, QStringLiteral("  1010102326-139-53"), x0, top + 21, x0 + 95, 19, "account");
    EXPECT_EQ(tekstPola(pdf, 2, x0 + 74.8, top + 29.5, 61 + 142), "56,07");
    komorki(pdf, 1, "5260001246", x0, top + 63.5, x0 + 50.5, 10, "NIP");
    komorki(pdf, 1, "202602", x0 + 15.3, top + 72, x0 + 45.5, 6, "period");
    EXPECT_EQ(pdf.find("5-03-2026"), nullptr); // the record was printed without the date
}

// A payer's account that does not split is written as it was typed, past the check digits,
// and no bank or account cells are filled.
TEST(AlternatywnyZus, AccountThatDoesNotSplitIsWrittenAsTyped)
{
    PdfJobs jobs;
    TDane p = platnik();
    p.Konto = QStringLiteral("12345-ABC");
    ASSERT_TRUE(DrukujZus(13, p, zus(), false, kData));
    const PdfText pdf = jobs.text();
    EXPECT_EQ(tekstPola(pdf, 1, 15 + 32, 26 + 37, 15 + 157, 6), "12345-ABC");
    EXPECT_EQ(tekstPola(pdf, 1, 15 + 22, 26 + 37, 15 + 32, 6), QString());
    EXPECT_EQ(pdf.find("5-03-2026"), nullptr); // no date without printDate
}

// A report that cannot be printed says so and is no print; a cancelled dialog stops like
// every document.
TEST(TeQRzus, AFailedPrintIsReportedAndACancelStops)
{
    PdfJobs jobs;
    jobs.frontend.setPath(jobs.profile.root() + "brak/katalogu/zus.pdf");
    {
        ScriptedMessages messages;
        messages.expect("Nie udało sie wydrukować!");
        EXPECT_FALSE(DrukujZus(3, platnik(), zus(), true, kData));
        EXPECT_FALSE(dpPrinted);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_FALSE(messages.shown().first().detail.isEmpty()); // and why
        EXPECT_FALSE(messages.shown().first().detail.startsWith(u'%'));
    }
    jobs.frontend.setCancel(true);
    EXPECT_THROW(DrukujZus(3, platnik(), zus(), true, kData), QorError);
    EXPECT_EQ(dpCanvas(), nullptr); // no job left open
}
