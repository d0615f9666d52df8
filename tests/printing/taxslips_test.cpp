#include "base/qorerror.h"
#include "journal/journal.h"
#include "printing/calibration.h"
#include "printing/dprinter.h"
#include "printing/orderparties.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/reprintrecord.h"
#include "printing/slipdispatch.h"
#include "printing/slipreadback.h"
#include "printing/taxslips.h"
#include "rules/amountwords.h"
#include "support/pdfjobs.h"
#include "support/scriptedmessages.h"

#include <QDate>
#include <gtest/gtest.h>

// The tax payment slip is printed to PDF and read back: every field's text must lie in its
// cells, measured from the paper's top-left corner.

namespace {

const QString kKontoUrzedu = QStringLiteral("69101000712222525300066500");
const QString kKontoPlatnika = QStringLiteral("10101140-6666-222-3");

TDane urzad()
{
    return urzadSrodmiescie(QStringLiteral("10100071-222"));
}

TDane platnik()
{
    return platnikZGdanska(kKontoPlatnika);
}

struct Wplata
{
    int rodzaj = 36;
    QString konto = kKontoUrzedu;
    QString symbol = QStringLiteral("VAT-7K");
    QString okres = QStringLiteral("26K03");
    QString zobowiazanie = QStringLiteral("DECYZJA 1234/2026/AB");
    QChar rodzajId = u'N';
    QString id = QStringLiteral("525-300-06-65");
    bool drukujKwote = true;
};

bool drukuj(const Wplata &w)
{
    return DrukujPodatek(w.rodzaj, platnik(), urzad(), w.konto, w.symbol, w.okres, true, w.drukujKwote,
                         QorDateTime::fromDate(QDate(2026, 3, 5)), Kwota::fromUnits(12345000), w.zobowiazanie,
                         w.rodzajId, w.id);
}

// A field of the band whose top-left corner lies at (left, top) on the page.
QRectF pole(double left, double top, double x, double y, double w, double h = 6.1)
{
    return QRectF(left + x, top + y, w, h);
}

struct ResetOpcji
{
    ~ResetOpcji() { dpCashPayment = false; }
};

} // namespace

// Four parts on two A4 pages: in each, the payment's texts in the cells of their fields, for
// a transfer and for a cash payment.
TEST(TaxSlip, EveryPartCarriesTheFieldsInTheirCells)
{
    ResetOpcji reset;
    for (const bool cash : {false, true}) {
        PdfJobs jobs;
        dpCashPayment = cash;
        ASSERT_TRUE(drukuj(Wplata{}));
        dpCashPayment = false;
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 2);
        EXPECT_NEAR(pdf.pages.first().width(), 210, 0.5);
        EXPECT_NEAR(pdf.pages.first().height(), 297, 0.5);
        for (int band = 0; band < 4; ++band) {
            const int page = band / 2 + 1;
            const double l = 10, t = 30 + 105 * (band % 2);
            const std::string what = (cash ? "cash, part " : "transfer, part ") + std::to_string(band);
            EXPECT_EQ(TekstWPolu(pdf, page, pole(l, t, 15.6, 3.7, 134.9)),
                      BezSpacji(QStringLiteral("URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE")))
                << what;
            EXPECT_EQ(TekstWPolu(pdf, page, pole(l, t, 15.5, 12.2, 135.0)),
                      BezSpacji(QStringLiteral("UL. LINDLEYA 14, 02-013 WARSZAWA")))
                << what;
            ZnakiWKomorkach(pdf, page, pole(l, t, 15.6, 20.9, 10.1), 2, "69", what + " office check digits");
            ZnakiWKomorkach(pdf, page, pole(l, t, 25.7, 20.9, 40.0), 8, "10100071", what + " office sort code");
            ZnakiWKomorkach(pdf, page, pole(l, t, 65.6, 20.9, 84.9), 17, "2222525300066500", what + " office account");
            ZnakiWKomorkach(pdf, page, pole(l, t, 90.2, 28.8, 60.3), 12, "1234,50", what + " amount");
            EXPECT_EQ(TekstWPolu(pdf, page, pole(l, t, 70.9, 28.8, 15.1)), "PLN") << what;
            if (cash) {
                EXPECT_EQ(TekstWPolu(pdf, page, pole(l, t, 15.5, 36.8, 135.0)),
                          KwotaCyframiSlownie(Kwota::fromUnits(12345000), false).toUpper())
                    << what;
            } else {
                EXPECT_EQ(TekstWPolu(pdf, page, pole(l, t, 15.6, 36.8, 10.1)), QString()) << what;
                ZnakiWKomorkach(pdf, page, pole(l, t, 25.7, 36.8, 40.0), 8, "10101140", what + " payer sort code");
                ZnakiWKomorkach(pdf, page, pole(l, t, 65.6, 36.8, 84.9), 17, "66662223", what + " payer account");
            }
            EXPECT_EQ(TekstWPolu(pdf, page, pole(l, t, 15.5, 45.2, 135.0)), "JANKOWALSKI") << what;
            EXPECT_EQ(TekstWPolu(pdf, page, pole(l, t, 15.5, 54.0, 135.0)),
                      BezSpacji(QStringLiteral("UL. DŁUGA 5/7, 00-950 GDAŃSK")))
                << what;
            ZnakiWKomorkach(pdf, page, pole(l, t, 15.5, 62.7, 70.0), 14, "5253000665", what + " identifier");
            ZnakiWKomorkach(pdf, page, pole(l, t, 90.8, 62.7, 5.0), 1, "N", what + " identifier kind");
            ZnakiWKomorkach(pdf, page, pole(l, t, 110.9, 62.7, 35.0), 7, "26K03", what + " period");
            // Eight cells for the symbol (as many as the longest one in use needs) and 21 for
            // the obligation share the row's 135 mm.
            ZnakiWKomorkach(pdf, page, pole(l, t, 15.5, 71.7, 37.241), 8, "VAT-7K", what + " form symbol");
            ZnakiWKomorkach(pdf, page, pole(l, t, 52.741, 71.7, 97.759), 21, "DECYZJA 1234/2026/AB",
                            what + " obligation");
            bool date = false;
            for (const PdfWord &w : pdf.onPage(page))
                date = date
                       || (w.text == "5-03-2026" && std::abs(w.left - (l + 17.5)) < 1 && std::abs(w.top - (t + 81)) < 1.5);
            EXPECT_TRUE(date) << what << ": the date in the signature box";
        }
        const QString all = words(pdf, 1) + ' ' + words(pdf, 2);
        for (const char *caption : {"01. Nazwa i adres organu podatkowego", "09. NIP lub identyfikator uzupełniający",
                                    "12. symbol formularza lub płatności", "14. pieczęć, data i podpis(y)"})
            EXPECT_TRUE(all.contains(QString::fromUtf8(caption))) << caption;
    }
}

// The obligation takes all of its 21 characters, an identity card keeps its letters, the
// longest symbol prints whole, and a text longer than its cells is cut with a word to the user.
TEST(TaxSlip, LongTextsAndIdentityCardNumbers)
{
    {
        PdfJobs jobs;
        Wplata w;
        w.zobowiazanie = QStringLiteral("TW 12345/2026/ABCDEFG"); // 21 characters
        w.rodzajId = u'1';
        w.id = QStringLiteral("abc 123456");
        w.symbol = QStringLiteral("PIT-36LS");
        ASSERT_TRUE(drukuj(w));
        const PdfText pdf = jobs.text();
        ZnakiWKomorkach(pdf, 1, pole(10, 30, 52.741, 71.7, 97.759), 21, "TW 12345/2026/ABCDEFG", "obligation");
        ZnakiWKomorkach(pdf, 1, pole(10, 30, 15.5, 62.7, 70.0), 14, "ABC123456", "identity card");
        ZnakiWKomorkach(pdf, 1, pole(10, 30, 90.8, 62.7, 5.0), 1, "1", "identity card kind");
        ZnakiWKomorkach(pdf, 1, pole(10, 30, 15.5, 71.7, 37.241), 8, "PIT-36LS", "form symbol");

        const DanePodatkowe d = OdczytajBlokPodatkowy(OstatniPodatek().blok);
        EXPECT_EQ(d.Zobowiazanie, "TW 12345/2026/ABCDEFG");
        EXPECT_EQ(d.Identyfikator, "ABC123456");
        EXPECT_EQ(d.RodzajIdentyfikatora, u'1');
        EXPECT_EQ(d.Symbol, "PIT-36LS"); // whole, though its first slot holds six characters
    }
    // Another document as the identifier (kind 3), a payment for no period ("0").
    PdfJobs jobs;
    Wplata w;
    w.rodzajId = u'3';
    w.id = QStringLiteral("AKT NOTARIALNY 1234");
    w.okres = QStringLiteral("0");
    ScriptedMessages messages;
    messages.expect("identyfikator (14 znaków z 17)");
    ASSERT_TRUE(drukuj(w));
    const PdfText pdf = jobs.text();
    ZnakiWKomorkach(pdf, 1, pole(10, 30, 15.5, 62.7, 70.0), 14, "AKTNOTARIALNY1", "another document");
    ZnakiWKomorkach(pdf, 1, pole(10, 30, 90.8, 62.7, 5.0), 1, "3", "another document's kind");
    // "0" in the first cell; the form's own red "R" hint stays in the empty second year cell.
    EXPECT_EQ(TekstWPolu(pdf, 1, pole(10, 30, 110.9, 62.7, 5.0)), "0");
}

// The six cells of a pre-printed form: a symbol that fits prints as written, one that fits
// only without its dashes prints so (the journal keeps it as written), and one that does not
// fit at all is refused before anything is printed, never cut into another form's symbol.
TEST(TaxSlip, PreprintedFormsTakeOnlySymbolsThatFitTheirSixCells)
{
    const struct { int kind; const char *symbol, *printed; } cases[] = {
        {40, "PIT-37", "PIT-37"}, {40, "CIT-8AB", "CIT8AB"}, {37, "PIT-36L", "PIT36L"},
        {40, "JPK_V7M", ""},      {37, "PIT-36LS", ""},     {40, "P-KOP/MS", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.symbol);
        PdfJobs jobs;
        Wplata w;
        w.rodzaj = c.kind;
        w.symbol = QString::fromUtf8(c.symbol);
        if (!*c.printed) {
            try {
                drukuj(w);
                ADD_FAILURE() << "printed";
            } catch (const QorError &e) {
                EXPECT_EQ(e.text().section(u'\n', 0, 0),
                          QStringLiteral("%Symbol %1 nie mieści się w 6 kratkach gotowego formularza.").arg(w.symbol));
            }
            EXPECT_FALSE(QFile::exists(jobs.path));
            continue;
        }
        ASSERT_TRUE(drukuj(w));
        const PdfText pdf = jobs.text();
        const double x0 = c.kind == 40 ? 61 + 7 : 3 + 7, top = c.kind == 40 ? 85 : 0;
        ZnakiWKomorkach(pdf, 1, QRectF(x0, top + 72, 30, 5.5), 6, c.printed, "form symbol");
        EXPECT_EQ(OdczytajBlokPodatkowy(OstatniPodatek().blok).Symbol, w.symbol);
    }
}

// With the option Elixir two parts, B for the payer first, then A for the bank.
TEST(TaxSlip, ElixirPrintsPartsBThenAOnOnePage)
{
    PdfJobs jobs;
    dpOptions().Elixir = true;
    ASSERT_TRUE(drukuj(Wplata{}));
    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 1);
    // The part names are written upwards beside each part.
    QList<double> b, a;
    for (const PdfWord &w : pdf.words) {
        if (w.text == "zleceniodawcy" && w.left > 160)
            b << w.top;
        if (w.text == "banku" && w.left > 160)
            a << w.top;
    }
    ASSERT_EQ(b.size(), 1);
    ASSERT_EQ(a.size(), 1);
    EXPECT_LT(b.first(), 135);
    EXPECT_GT(a.first(), 135);
}

// The slip says "printed" only when it went to the printer; the journal gets the tax block.
TEST(TaxSlip, PreviewIsNotAPrintAndTheTaxBlockIsRemembered)
{
    PdfJobs jobs;
    jobs.frontend.setPreview(true);
    EXPECT_FALSE(drukuj(Wplata{}));
    EXPECT_FALSE(dpPrinted);
    EXPECT_EQ(jobs.frontend.previewPageCount(), 2);

    ASSERT_TRUE(OstatniPodatek().jest);
    const DanePodatkowe d = OdczytajBlokPodatkowy(OstatniPodatek().blok);
    EXPECT_EQ(d.RodzajIdentyfikatora, u'N');
    EXPECT_EQ(d.Identyfikator, "5253000665");
    EXPECT_EQ(d.Symbol, "VAT-7K");
    EXPECT_EQ(d.Okres, "26K03");
    EXPECT_EQ(d.Zobowiazanie, "DECYZJA 1234/2026/AB");
    EXPECT_EQ(d.Nazwa, urzad().Nazwa);
    EXPECT_EQ(d.Adres, "ul. Lindleya 14, 02-013 Warszawa");
    EXPECT_EQ(d.Konto, kKontoUrzedu);
    EXPECT_EQ(OstatniPodatek().odbiorca.Konto, kKontoUrzedu);

    // A preview that cannot be shown is a failure too.
    struct FailingPreview : PdfFileFrontend
    {
        using PdfFileFrontend::PdfFileFrontend;
        bool showPreview(PreviewPrintTarget &) override { StopWith(QStringLiteral("Brak pamięci na podgląd.")); }
    } failing(jobs.path);
    failing.setPreview(true);
    ScriptedMessages messages;
    messages.expect("Brak pamięci na podgląd.");
    EXPECT_FALSE(drukuj(Wplata{}));
    EXPECT_FALSE(dpPrinted);
}

TEST(TaxSlip, RefusedBeforeAnythingIsPrinted)
{
    PdfJobs jobs;
    jobs.frontend.setCancel(true);
    EXPECT_THROW(drukuj(Wplata{}), QorError); // "Przerwano drukowanie."
    jobs.frontend.setCancel(false);
    try {
        DrukujPodatek(36, platnik(), urzad(), kKontoUrzedu, "VAT7", "26M01", true, true, QorDateTime(),
                      Kwota::fromZlote(-1), QString(), u'N', "5253000665");
        ADD_FAILURE() << "a negative amount must stop";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains("nie może być ujemna")) << e.text().toStdString();
    }
    EXPECT_FALSE(QFile::exists(jobs.path));
}

TEST(TaxSlip, RecipientAccountAndIdentifierForTheSlip)
{
    struct Case { const char *konto, *baza, *wynik; };
    const Case konta[] = {
        {"69101000712222525300066500", "10100071-222", "69101000712222525300066500"}, // a whole number as is
        {"-2", "10100071-222", "10100071-222-2"},                                      // a suffix appended
        {"222-2", "10100071-222-2", "10100071-222-2"},                                 // already there
        {"-222-2", "10100071-", "10100071-222-2"},                                     // no doubled dash
    };
    for (const Case &c : konta)
        EXPECT_EQ(KontoPodatkuNaDruk(c.konto, c.baza), c.wynik) << c.konto;

    struct Id { QChar rodzaj; const char *tekst, *wynik; };
    const Id ids[] = {
        {u'N', "525-300-06-65", "5253000665"}, {u'R', "REGON 012345678", "012345678"},
        {u'P', "44051401359", "44051401359"},  {u'1', "abc 123456", "ABC123456"},
        {u'2', "EA-1234567", "EA1234567"},
    };
    for (const Id &c : ids)
        EXPECT_EQ(IdentyfikatorNaDruk(c.rodzaj, c.tekst), c.wynik) << c.tekst;
}

// The pre-printed tax forms: the data of every part where the form has its boxes, each part
// moved by its own calibration offset.
TEST(TaxSlip, PreprintedFormsFillEveryPartWithCalibration)
{
    using F = FormularzKalibracji;
    using C = CzescFormularza;
    struct Part { double left, top; C czesc; Przesuniecie offset; };
    struct Case { const char *what; int kind; F form; bool cash; double width; QList<Part> parts; };
    const Case cases[] = {
        {"full form, transfer", 37, F::Podatki, false, 297,
         {{3, 0, C::LG, {20, 30}}, {3, 104, C::LD, {-15, 0}}, {152, 0, C::PG, {0, 12}}, {152, 104, C::PD, {5, -20}}}},
        {"short form, cash", 40, F::PodatkiSkrocone, true, 210,
         {{61, 85, C::PG, {-10, 15}}, {61, 190, C::PD, {25, -5}}}},
    };
    ResetOpcji reset;
    for (const Case &c : cases) {
        PdfJobs jobs;
        for (const Part &p : c.parts)
            dpOptions().przesuniecie(c.form, p.czesc) = p.offset;
        dpCashPayment = c.cash;
        Wplata w;
        w.rodzaj = c.kind;
        ASSERT_TRUE(drukuj(w)) << c.what;
        dpCashPayment = false;
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1) << c.what;
        EXPECT_NEAR(pdf.pages.first().width(), c.width, 0.5) << c.what;
        for (const Part &p : c.parts) {
            const double left = p.left + p.offset.x / 10.0, top = p.top + p.offset.y / 10.0;
            const double x0 = left + 7, x1 = left + 142;
            const std::string what = std::string(c.what) + " part at " + std::to_string(p.left) + "/"
                                     + std::to_string(p.top);
            const auto row = [&](double from, double y, double to) { return QRectF(from, top + y, to - from, 5.5); };
            EXPECT_EQ(TekstWPolu(pdf, 1, row(x0, 4, x1)), BezSpacji(QStringLiteral("URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE")))
                << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, row(x0, 12.5, x1)), BezSpacji(QStringLiteral("UL. LINDLEYA 14, 02-013 WARSZAWA")))
                << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, row(x0, 21, x1)), "69101000712222525300066500") << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, row(x0 + 75, 29.5, x1)), "1234,50") << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, row(x0, 38, x1)),
                      c.cash ? KwotaCyframiSlownie(Kwota::fromUnits(12345000), false).toUpper()
                             : QStringLiteral("1010114066662223"))
                << what;
            EXPECT_EQ(TekstWPolu(pdf, 1, row(x0, 46.5, x1)), "JANKOWALSKI") << what;
            ZnakiWKomorkach(pdf, 1, row(x0, 63.5, x0 + 70), 14, "5253000665", what + " identifier");
            ZnakiWKomorkach(pdf, 1, row(x0 + 75, 63.5, x0 + 80), 1, "N", what + " identifier kind");
            ZnakiWKomorkach(pdf, 1, row(x0 + 95, 63.5, x0 + 130), 7, "26K03", what + " period");
            ZnakiWKomorkach(pdf, 1, row(x0, 72, x0 + 30), 6, "VAT-7K", what + " form symbol");
            ZnakiWKomorkach(pdf, 1, row(x0 + 30, 72, x1), 21, "DECYZJA 1234/2026/AB", what + " obligation");
        }
    }
}

// The top edge of the paper is out of the printer's reach: with DrukujPolaNaSile the first row
// of an upper part moved above it is printed at the edge instead.
TEST(TaxSlip, FirstRowIsKeptOnThePaper)
{
    for (const bool naSile : {true, false}) {
        PdfJobs jobs;
        dpOptions().DrukujPolaNaSile = naSile;
        dpOptions().przesuniecie(FormularzKalibracji::Podatki, CzescFormularza::LG) = Przesuniecie{0, -60};
        Wplata w;
        w.rodzaj = 37;
        ASSERT_TRUE(drukuj(w));
        const PdfText pdf = jobs.text();
        const QRectF edge(10, 0, 138, 5.5);
        EXPECT_EQ(TekstWPolu(pdf, 1, edge), naSile ? BezSpacji(QStringLiteral("URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE"))
                                                    : QString())
            << naSile;
        // The rows below stay where the calibration puts them.
        EXPECT_EQ(TekstWPolu(pdf, 1, QRectF(10, 12.5 - 6, 138, 5.5)),
                  BezSpacji(QStringLiteral("UL. LINDLEYA 14, 02-013 WARSZAWA")));
    }
}

// A tax payment of the journal is printed again from its record: the slip's tax texts come
// from the record's tax block, and only a real print files a copy. A symbol abolished long
// ago prints as the record has it.
TEST(TaxSlip, ReprintFromTheJournalUsesTheTaxBlock)
{
    RekordZDziennika r;
    r.z.rodzaj = 40;
    r.z.platnik = platnik();
    r.z.odbiorca = urzad();
    r.z.odbiorca.Konto = kKontoUrzedu;
    r.z.kwota = Kwota::fromUnits(12345000);
    r.z.data = QorDateTime::fromDate(QDate(2026, 3, 5));
    DanePodatkowe d;
    d.RodzajIdentyfikatora = u'P';
    d.Identyfikator = QStringLiteral("44051401359");
    d.Symbol = QStringLiteral("PIT5");
    d.Okres = QStringLiteral("05M03");
    d.Zobowiazanie = QStringLiteral("ZALEGLOSC");
    d.Konto = kKontoUrzedu;
    r.blok = BlokPodatkowy(d);

    PdfJobs jobs;
    ASSERT_NO_FATAL_FAILURE(PrzedrukujNaPodgladzieIDoPdf(jobs, r));
    const PdfText pdf = jobs.text();
    const double x0 = 61 + 7, top = 85;
    ZnakiWKomorkach(pdf, 1, QRectF(x0, top + 63.5, 70, 5.5), 14, "44051401359", "identifier");
    ZnakiWKomorkach(pdf, 1, QRectF(x0 + 75, top + 63.5, 5, 5.5), 1, "P", "identifier kind");
    ZnakiWKomorkach(pdf, 1, QRectF(x0 + 95, top + 63.5, 35, 5.5), 7, "05M03", "period");
    ZnakiWKomorkach(pdf, 1, QRectF(x0, top + 72, 30, 5.5), 6, "PIT5", "form symbol");
    ZnakiWKomorkach(pdf, 1, QRectF(x0 + 30, top + 72, 105, 5.5), 21, "ZALEGLOSC", "obligation");
}

// The slip looks like the form: the background and line colours of the print options, white
// cells, black markers; the "×" crosses out W on a transfer and P on a cash payment.
TEST(TaxSlip, ColoursMarksAndMarkersOfTheForm)
{
    ResetOpcji reset;
    PdfJobs jobs;
    const QColor tlo(200, 230, 255), linie(0, 0, 200);
    dpOptions().CzerwoneTlo = KolorDoUstawien(tlo);
    dpOptions().CzerwoneLinie = KolorDoUstawien(linie);
    dpOptions().DrukujZnaczniki = true;
    ASSERT_TRUE(drukuj(Wplata{}));
    const QImage img = RenderPdfPage(jobs.path, 1, 254); // one pixel is 0.1 mm
    ASSERT_FALSE(img.isNull());
    const auto at = [&](double x, double y) { return img.pixelColor(int(x * 10), int(y * 10)); };
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12
               && std::abs(a.blue() - b.blue()) < 12;
    };
    // Part A (from 10/30): between the rows of fields, inside a field, the signature box's
    // left edge, the marker in the upper left corner.
    EXPECT_TRUE(near(at(10 + 40, 30 + 27.5), tlo)) << at(10 + 40, 30 + 27.5).name().toStdString();
    EXPECT_TRUE(near(at(10 + 120, 30 + 47), Qt::white)) << at(10 + 120, 30 + 47).name().toStdString();
    bool edge = false;
    for (double dx = -0.3; dx <= 0.3; dx += 0.1)
        edge = edge || near(at(10 + 15.9 + dx, 30 + 95), linie);
    EXPECT_TRUE(edge) << "the signature box in the line colour";
    EXPECT_TRUE(near(at(10 + 13.8 + 4, 30 + 2.1 + 0.2), Qt::black)) << at(27.8, 32.3).name().toStdString();

    struct Case { bool x, cash; double over; };
    for (const Case &c : {Case{true, false, 55.0}, Case{true, true, 60.3}, Case{false, false, 0}}) {
        PdfJobs marks;
        dpOptions().DrukujX = c.x;
        dpCashPayment = c.cash;
        ASSERT_TRUE(drukuj(Wplata{}));
        dpCashPayment = false;
        QList<double> crosses;
        for (const PdfWord &w : marks.text().onPage(1))
            if (w.text == QStringLiteral("\u00d7"))
                crosses << w.left;
        ASSERT_EQ(crosses.size(), c.x ? 2 : 0) << c.cash;
        for (double left : crosses)
            EXPECT_NEAR(left, 10 + c.over, 1.5) << c.cash;
    }
}
