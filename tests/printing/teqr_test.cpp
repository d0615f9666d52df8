#include "printing/dprinter.h"
#include "printing/orderparties.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/slipdispatch.h"
#include "printing/slipreadback.h"
#include "printing/teqr.h"
#include "rules/amountwords.h"
#include "support/pdfjobs.h"
#include "support/scriptedmessages.h"

#include <QDate>
#include <gtest/gtest.h>

// The WP slips on a blank sheet (kinds 0 and 22), printed through the dispatcher to PDF and
// read back field by field.

namespace {

const QString kNrb = QStringLiteral("69101000712222525300066500");
const QString kStare = QStringLiteral("10101140-6666-222-3");

ZlecenieZaplaty zlecenie(int rodzaj)
{
    ZlecenieZaplaty z;
    z.rodzaj = rodzaj;
    z.odbiorca.Nazwa = QStringLiteral("Anna Nowak");
    z.odbiorca.Adres = QStringLiteral("ul. Krótka 1");
    z.odbiorca.Kod = QStringLiteral("00-001");
    z.odbiorca.Miasto = QStringLiteral("Warszawa");
    z.odbiorca.Konto = kNrb;
    z.platnik = platnikZGdanska(kStare);
    z.tytul = QStringLiteral("Czynsz za marzec");
    z.kwota = Kwota::fromUnits(12345000);
    z.data = QorDateTime::fromDate(QDate(2026, 3, 5));
    return z;
}

QRectF pole(QPointF band, double x, double y, double w, double h = 6.1)
{
    return QRectF(band.x() + x, band.y() + y, w, h);
}

// Whether the word stands at the point (its top-left corner, mm).
bool slowoW(const PdfText &pdf, int page, const QString &text, QPointF at, double tolerance = 1.0)
{
    for (const PdfWord &w : pdf.onPage(page))
        if (w.text == text && std::abs(w.left - at.x()) < tolerance && std::abs(w.top - at.y()) < tolerance + 0.5)
            return true;
    return false;
}

struct ResetGotowki
{
    ~ResetGotowki() { dpCashPayment = false; }
};

} // namespace

// Four parts on two pages, each with the order's texts in its cells.
TEST(TeQr, EveryPartCarriesTheOrder)
{
    ResetGotowki reset;
    for (const bool cash : {false, true}) {
        PdfJobs jobs;
        dpCashPayment = cash;
        const ZlecenieZaplaty z = zlecenie(0);
        ASSERT_TRUE(DrukujPrzelew(z));
        dpCashPayment = false;
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 2);
        for (int band = 0; band < 4; ++band) {
            const int page = band / 2 + 1;
            const QPointF b(10, 30 + 105 * (band % 2));
            const std::string what = (cash ? "cash, part " : "transfer, part ") + std::to_string(band);
            EXPECT_EQ(TekstWPolu(pdf, page, pole(b, 15.6, 3.7, 134.9)), "ANNANOWAK") << what;
            EXPECT_EQ(TekstWPolu(pdf, page, pole(b, 15.5, 12.2, 135.0)),
                      BezSpacji(QStringLiteral("UL. KRÓTKA 1, 00-001 WARSZAWA")))
                << what;
            ZnakiWKomorkach(pdf, page, pole(b, 15.6, 20.9, 10.1), 2, "69", what + " check digits");
            ZnakiWKomorkach(pdf, page, pole(b, 25.7, 20.9, 40.0), 8, "10100071", what + " sort code");
            ZnakiWKomorkach(pdf, page, pole(b, 65.6, 20.9, 84.9), 17, "2222525300066500", what + " account");
            ZnakiWKomorkach(pdf, page, pole(b, 90.2, 28.8, 60.3), 12, "1234,50", what + " amount");
            ZnakiWKomorkach(pdf, page, pole(b, 70.9, 28.8, 15.1), 3, "PLN", what + " currency");
            if (cash)
                EXPECT_EQ(TekstWPolu(pdf, page, pole(b, 15.5, 36.8, 135.0)),
                          KwotaCyframiSlownie(z.kwota, false).toUpper())
                    << what;
            else
                ZnakiWKomorkach(pdf, page, pole(b, 25.7, 36.8, 40.0), 8, "10101140", what + " payer sort code");
            EXPECT_EQ(TekstWPolu(pdf, page, pole(b, 15.5, 45.2, 135.0)), "JANKOWALSKI") << what;
            EXPECT_EQ(TekstWPolu(pdf, page, pole(b, 15.5, 62.7, 135.0)), "CZYNSZZAMARZEC") << what;
            EXPECT_TRUE(slowoW(pdf, page, "5-03-2026", b + QPointF(17.5, 81))) << what;
        }
    }
}

// A name too long for its row runs on into the address row; longer than both, it is cut and
// the user is told.
TEST(TeQr, LongNamesShareTheTwoRows)
{
    PdfJobs jobs;
    ZlecenieZaplaty z = zlecenie(0);
    z.odbiorca.Nazwa = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Kowalski i Wspólnicy"); // 56
    z.odbiorca.Adres = QStringLiteral("ul. Krótka 1");
    z.odbiorca.Kod.clear();
    z.odbiorca.Miasto.clear();
    z.platnik.Nazwa = QString(70, u'X');
    z.platnik.Adres = QString(40, u'Y');
    ScriptedMessages messages;
    messages.expect("Treść pola ZLECENIODAWCA została obcięta do 100 znaków");
    ASSERT_TRUE(DrukujPrzelew(z));
    const PdfText pdf = jobs.text();
    const QString joined = z.odbiorca.Nazwa + QStringLiteral(", ") + z.odbiorca.Adres;
    const QPointF b(10, 30);
    EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 15.6, 3.7, 134.9)), BezSpacji(joined.left(50).toUpper()));
    EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 15.5, 12.2, 135.0)), BezSpacji(joined.mid(50).toUpper()));
    EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 15.5, 54.0, 135.0)), QString(20, u'X') + ',' + QString(28, u'Y'));

    // The slip with short confirmations keeps the name and the address in rows of their own.
    z.rodzaj = 22;
    z.platnik = zlecenie(22).platnik;
    ScriptedMessages pn;
    pn.expect("Treść pola ODBIORCA została obcięta do 50 znaków");
    ASSERT_TRUE(DrukujPrzelew(z));
    const PdfText text = jobs.text();
    EXPECT_EQ(TekstWPolu(text, 1, pole({0, 15}, 67.5, 4.5, 134.9, 5.6)), BezSpacji(z.odbiorca.Nazwa.left(50).toUpper()));
    EXPECT_EQ(TekstWPolu(text, 1, pole({0, 15}, 67.5, 11.9, 134.9, 5.6)), BezSpacji(z.odbiorca.Adres.toUpper()));
}

// Two parts as wide as the sheet, from its left edge, each with its short confirmation.
TEST(TeQrPN, TwoPartsFromTheSheetsLeftEdge)
{
    ResetGotowki reset;
    for (const bool cash : {false, true}) {
        PdfJobs jobs;
        dpCashPayment = cash;
        const ZlecenieZaplaty z = zlecenie(22);
        ASSERT_TRUE(DrukujPrzelew(z));
        dpCashPayment = false;
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1);
        for (const PdfWord &w : pdf.words)
            EXPECT_LE(w.right, 210.5) << w.text.toStdString() << ": everything on the paper";
        for (int band = 0; band < 2; ++band) {
            const QPointF b(0, 15 + 105 * band);
            const std::string what = (cash ? "cash, part " : "transfer, part ") + std::to_string(band);
            EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 67.5, 4.5, 134.9, 5.6)), "ANNANOWAK") << what;
            ZnakiWKomorkach(pdf, 1, pole(b, 67.5, 20.4, 10.1, 5.6), 2, "69", what + " check digits");
            ZnakiWKomorkach(pdf, 1, pole(b, 77.5, 20.4, 40.0, 5.6), 8, "10100071", what + " sort code");
            EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 142.1, 28.8, 60.3, 5.6)), "1234,50") << what;
            // The payer's account as IBAN in the words row (the default print options), or the
            // amount in words for a cash payment.
            EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 67.5, 36.8, 134.9)),
                      cash ? KwotaCyframiSlownie(z.kwota, false).toUpper() : QStringLiteral("1010114066662223"))
                << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 67.5, 63.8, 134.9, 5.6)), "CZYNSZZAMARZEC") << what;
            // The short confirmation.
            EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 6.6, 3.4, 51.1, 7.7)), "6910100071") << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 6.6, 10.8, 51.1, 7.7)), "2222525300066500") << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 6.6, 36.2, 51.1, 6.6)), "PLN1234,50") << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 7.9, 21.4, 48.9, 14.0)),
                      BezSpacji(QStringLiteral("Anna Nowak ul. Krótka 1, 00-001 Warszawa")))
                << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 7.9, 42.9, 48.9, 7.7)),
                      cash ? KwotaCyframiSlownie(z.kwota, false) : QStringLiteral("10101140–6666–222–3"))
                << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, pole(b, 7.9, 66.1, 48.9, 14.6)), "Czynszzamarzec") << what;
        }
        const QString all = words(pdf, 1);
        EXPECT_TRUE(all.contains("dowód/pokwitowanie dla odbiorcy"));
        EXPECT_TRUE(all.contains("dowód/pokwitowanie dla zleceniodawcy"));
    }
}

// A preview is no print: false, dpPrinted clear, the pages shown.
TEST(TeQr, PreviewIsNotAPrint)
{
    struct Case { int kind; int pages; };
    for (const Case c : {Case{0, 2}, Case{22, 1}}) {
        PdfJobs jobs;
        jobs.frontend.setPreview(true);
        EXPECT_FALSE(DrukujPrzelew(zlecenie(c.kind))) << c.kind;
        EXPECT_FALSE(dpPrinted) << c.kind;
        EXPECT_EQ(jobs.frontend.previewPageCount(), c.pages) << c.kind;
    }
}

// For a black-and-white printer the slip with short confirmations has no coloured background.
TEST(TeQrPN, BlackAndWhiteFormHasAWhiteBackground)
{
    for (const bool bialeTlo : {false, true}) {
        PdfJobs jobs;
        TeQrPNBialeTlo = bialeTlo;
        ASSERT_TRUE(DrukujPrzelew(zlecenie(22)));
        TeQrPNBialeTlo = false;
        const QImage img = RenderPdfPage(jobs.path, 1, 254);
        ASSERT_FALSE(img.isNull());
        // Between the currency and the amount of the upper part's full slip.
        const QColor gap = img.pixelColor(int((139.5) * 10), int((15 + 31.5) * 10));
        const QColor expected = bialeTlo ? QColor(Qt::white) : KolorZUstawien(dpOptions().CzerwoneTlo);
        EXPECT_NEAR(gap.red(), expected.red(), 8) << bialeTlo;
        EXPECT_NEAR(gap.green(), expected.green(), 8) << bialeTlo;
        EXPECT_NEAR(gap.blue(), expected.blue(), 8) << bialeTlo;
    }
}
