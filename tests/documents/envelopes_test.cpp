// Envelopes, address pages and labels printed to PDF and read back: every text must stand
// where the envelope's window, the envelope's quarters or the label's fields are, measured
// in millimetres from the paper's top-left corner.
#include "base/qorerror.h"
#include "documents/envelopes.h"
#include "documents/templates.h"
#include "rules/dates.h"
#include "support/pdfjobs.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The text area of an A4 page without a border: half an inch all round, 0.8 inch on the
// left for the punch marks.
constexpr double kLewyMargines = 20.32;
constexpr double kGornyMargines = 12.7;
constexpr double kPrawyBrzeg = 210 - 12.7;

TDane kontrahent()
{
    TDane d;
    d.Nazwa = QStringLiteral("Kowalska");
    d.ImieNazwisko = QStringLiteral("Anna Kowalska");
    d.Firma = QStringLiteral("Pracownia Ceramiki");
    d.Adres = QStringLiteral("ul. Zielna 7");
    d.Kod = QStringLiteral("00-108");
    d.Miasto = QStringLiteral("Warszawa");
    d.NIP = QStringLiteral("525-000-12-34");
    return d;
}

TDane uzytkownik()
{
    TDane d;
    d.ImieNazwisko = QStringLiteral("Jan Nowak");
    d.Firma = QStringLiteral("Biuro Rachunkowe Nowak");
    d.Adres = QStringLiteral("ul. Długa 5");
    d.Kod = QStringLiteral("80-831");
    d.Miasto = QStringLiteral("Gdańsk");
    return d;
}

class Envelopes : public ::testing::Test
{
protected:
    PdfJobs jobs;
};

// The window of each kind of envelope, cut to the text area of the page: the address must
// start at its top-left corner and stay inside it.
TEST_F(Envelopes, TheAddressStandsInTheWindowOfEachEnvelope)
{
    struct Case
    {
        FormatKoperty format;
        int wybrane;
        int okienko;        // the window the page is printed for
        double left, top;   // the window's corner on the page, mm, cut to the text area
        double right;       // its right edge, mm
    };
    const Case cases[] = {
        {FormatKoperty::C5, LeweSrodek, LeweSrodek, kLewyMargines, 46.0, 100.0},
        {FormatKoperty::B5, LeweGorne, LeweSrodek, kLewyMargines, 46.0, 100.0}, // C5/B5 have no top window
        {FormatKoperty::C5, LeweDolne, LeweDolne, kLewyMargines, 92.0, 100.0},
        {FormatKoperty::C5, PraweSrodek, PraweSrodek, 110.0, 46.0, kPrawyBrzeg},
        {FormatKoperty::B5, PraweGorne, PraweSrodek, 110.0, 46.0, kPrawyBrzeg},
        {FormatKoperty::C5, PraweDolne, PraweDolne, 110.0, 92.0, kPrawyBrzeg},
        {FormatKoperty::DL, PraweDolne, PraweDolne, 110.0, 43.0, kPrawyBrzeg},
        {FormatKoperty::DL, LeweSrodek, LeweDolne, kLewyMargines, 43.0, 100.0},
        {FormatKoperty::C4, LeweDolne, LeweGorne, kLewyMargines, kGornyMargines, 100.0},
        {FormatKoperty::C4, PraweGorne, PraweGorne, 110.0, kGornyMargines, kPrawyBrzeg},
    };
    const TDane adresat = kontrahent();
    for (const Case &c : cases) {
        const QString name = OpisFormatu(c.format).nazwa + QStringLiteral(" okienko %1").arg(c.wybrane);
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(OkienkoDlaFormatu(c.format, c.wybrane), c.okienko);
        StronaAdresowa s;
        s.wysokosc = OpisFormatu(c.format).wysokosc;
        s.okienko = OkienkoDlaFormatu(c.format, c.wybrane);
        s.adresat = &adresat;
        ASSERT_TRUE(DrukujStroneAdresowa(s));
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1);
        const PdfWord *first = pdf.find(QStringLiteral("Anna"));
        const PdfWord *city = pdf.find(QStringLiteral("Warszawa"));
        ASSERT_TRUE(first && city);
        EXPECT_NEAR(first->left, c.left, 0.5);
        EXPECT_NEAR(first->top, c.top, 0.5);
        // The block of four lines stays in the window (46 mm high, cut by the top margin).
        for (const PdfWord &w : pdf.words) {
            EXPECT_LE(w.right, c.right + 0.01) << w.text.toStdString();
            EXPECT_LT(w.bottom, c.top + 46.0) << w.text.toStdString();
        }
        EXPECT_GT(city->top, first->top + 10); // four lines: name, company, street, town
    }
}

TEST_F(Envelopes, TheNoteStandsAboveTheAddressAndTheBodyFlowsUnderTheWindow)
{
    const TDane adresat = kontrahent();
    StronaAdresowa s;
    s.wysokosc = OpisFormatu(FormatKoperty::DL).wysokosc;
    s.okienko = PraweDolne;
    s.adresat = &adresat;
    s.dopisek = QStringLiteral("Faktura 12/2026");
    s.dodatkowyTekst = QStringLiteral("<titlefont>Wezwanie");
    // "<hr>" at a line's end is a line break, not a rule; a long body goes on to page 2.
    QString tresc = QStringLiteral("Szanowna Pani<hr>\nPierwszy akapit.\n");
    for (int i = 0; i < 80; ++i)
        tresc += QStringLiteral("Wiersz %1 listu.\n").arg(i);
    s.tresc = tresc;
    ASSERT_TRUE(DrukujStroneAdresowa(s));
    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 2);
    const PdfWord *note = pdf.find(QStringLiteral("12/2026"));
    const PdfWord *first = pdf.find(QStringLiteral("Anna"));
    ASSERT_TRUE(note && first);
    EXPECT_NEAR(note->top, 43.0, 0.5);
    EXPECT_GT(first->top, note->bottom);
    // The extra text left of the right window, bottom-aligned 3 mm above the window's bottom.
    const PdfWord *extra = pdf.find(QStringLiteral("Wezwanie"));
    ASSERT_TRUE(extra);
    EXPECT_LT(extra->right, 110.0);
    EXPECT_NEAR(extra->bottom, 43.0 + 46.0 - 3.0, 1.5);
    // The body: 5 mm under the window's bottom, one line per line of the text.
    const PdfWord *greeting = pdf.find(QStringLiteral("Szanowna"), 1);
    const PdfWord *paragraph = pdf.find(QStringLiteral("Pierwszy"), 1);
    ASSERT_TRUE(greeting && paragraph);
    EXPECT_NEAR(greeting->top, 43.0 + 46.0 + 5.0, 1.0);
    EXPECT_NEAR(greeting->left, kLewyMargines, 0.5);
    EXPECT_GT(paragraph->top, greeting->bottom - 0.1);
    EXPECT_LT(paragraph->top - greeting->top, 8.0); // no empty line where "<hr>" stood
    EXPECT_TRUE(pdf.find(QStringLiteral("79"), 2));
    // The page is portrait A4 whatever the envelope.
    EXPECT_NEAR(pdf.pages.at(0).width(), 210, 0.5);
}

TEST_F(Envelopes, TheFrameIsDrawnAroundTheWindowOnlyWhenAsked)
{
    const TDane adresat = kontrahent();
    for (bool ramka : {true, false}) {
        StronaAdresowa s;
        s.wysokosc = 1480;
        s.okienko = LeweSrodek;
        s.adresat = &adresat;
        s.ramka = ramka;
        ASSERT_TRUE(DrukujStroneAdresowa(s));
        // The frame's bottom edge runs 3 mm under the window (46 + 46 + 3 mm), where nothing
        // else is printed.
        const QImage page = RenderPdfPage(jobs.path, 1, 100);
        const int y = int(std::lround((46.0 + 46.0 + 3.0) / 25.4 * 100));
        int dark = 0;
        for (int x = int(30 / 25.4 * 100); x < int(90 / 25.4 * 100); ++x)
            for (int dy = -2; dy <= 2; ++dy)
                if (qGray(page.pixel(x, y + dy)) < 128)
                    ++dark;
        if (ramka)
            EXPECT_GT(dark, 40);
        else
            EXPECT_EQ(dark, 0);
    }
}

TEST_F(Envelopes, MarkUpAndBarsInANamePrintAsTyped)
{
    TDane adresat = kontrahent();
    adresat.ImieNazwisko = QStringLiteral("A<b>B|C");
    adresat.Firma = QStringLiteral("Kowalski & Syn <hr>");
    StronaAdresowa s;
    s.adresat = &adresat;
    s.dopisek = QStringLiteral("<b>uwaga");
    ASSERT_TRUE(DrukujStroneAdresowa(s));
    const PdfText pdf = jobs.text();
    EXPECT_TRUE(pdf.find(QStringLiteral("A<b>B|C")));
    EXPECT_TRUE(pdf.find(QStringLiteral("<hr>")));
    EXPECT_TRUE(pdf.find(QStringLiteral("<b>uwaga")));
}

TEST_F(Envelopes, AnUnknownEnvelopeTypeStopsAndPrintsNothing)
{
    const QStringList typy = TypyKopert();
    ASSERT_EQ(typy.size(), 10);
    struct Case
    {
        int typ, wysokosc, okienko;
    };
    const Case cases[] = {{0, 990, LeweDolne},    {1, 990, PraweDolne},   {2, 1480, LeweGorne},
                         {3, 1480, LeweSrodek},   {4, 1480, LeweDolne},   {5, 1480, PraweGorne},
                         {6, 1480, PraweSrodek},  {7, 1480, PraweDolne},  {8, 2970, LeweGorne},
                         {9, 2970, PraweGorne}};
    for (const Case &c : cases) {
        EXPECT_EQ(WysokoscDlaTypu(c.typ), c.wysokosc) << c.typ;
        EXPECT_EQ(OkienkoDlaTypu(c.typ), c.okienko) << c.typ;
    }
    for (int typ : {-1, 10}) {
        try {
            WysokoscDlaTypu(typ);
            ADD_FAILURE() << "no stop for type " << typ;
        } catch (const QorError &e) {
            EXPECT_EQ(e.text(), QStringLiteral("%Błąd wewnętrzny: Nieokreślony typ koperty: %1").arg(typ));
        }
        try {
            OkienkoDlaTypu(typ);
            ADD_FAILURE() << "no stop for type " << typ;
        } catch (const QorError &e) {
            EXPECT_EQ(e.text(), QStringLiteral("%Błąd wewnętrzny: Nieokreślony typ okienka: %1").arg(typ));
        }
    }
    StronaAdresowa s;
    s.okienko = 6;
    EXPECT_THROW(DrukujStroneAdresowa(s), QorError);
    EXPECT_FALSE(QFile::exists(jobs.path));
}

TEST_F(Envelopes, AnEnvelopeIsPrintedInItsFourQuarters)
{
    Koperta k;
    k.nadawca = BlokAdresowy(uzytkownik());
    const TDane a = kontrahent();
    k.adresat = TekstAdresata(QStringLiteral("Pani"), a.ImieNazwisko, a.Firma, a.Adres, a.Kod, a.Miasto);
    k.notaPrawa = QStringLiteral("Opłata pocztowa skredytowana\n<i>(umowa z RUP 1 z dnia 2)");
    k.notaLewa = QStringLiteral("Priorytet");
    dpPapier.rozmiar = QPageSize(QPageSize::EnvelopeDL);
    dpOrientacja = DpOrientacja::Pozioma;
    ASSERT_TRUE(DrukujKoperte(k));
    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_NEAR(pdf.pages.at(0).width(), 220, 0.5);
    EXPECT_NEAR(pdf.pages.at(0).height(), 110, 0.5);
    const double cx = 110, cy = 55;
    const PdfWord *sender = pdf.find(QStringLiteral("Nowak"));
    const PdfWord *note = pdf.find(QStringLiteral("skredytowana"));
    const PdfWord *left = pdf.find(QStringLiteral("Priorytet"));
    const PdfWord *title = pdf.find(QStringLiteral("Pani"));
    const PdfWord *city = pdf.find(QStringLiteral("Warszawa"));
    ASSERT_TRUE(sender && note && left && title && city);
    EXPECT_LT(sender->right, cx);
    EXPECT_LT(sender->bottom, cy);
    EXPECT_NEAR(sender->top, 12.7, 0.5);
    EXPECT_GT(note->left, cx);
    EXPECT_NEAR(note->right, 220 - 12.7, 0.5); // aligned right
    EXPECT_LT(left->right, cx);
    EXPECT_GT(left->top, cy);
    EXPECT_GT(title->left, cx);
    EXPECT_GT(title->top, cy);
    EXPECT_NEAR(city->bottom, 110 - 12.7, 1.5); // the address ends at the bottom
}

TEST_F(Envelopes, TheLabelGoesToTheLabelPrinterWithItsFieldsInPlace)
{
    TDane a = kontrahent();
    a.AdresWysylki = QStringLiteral("skr. poczt. 12");
    a.KodWysylki = QStringLiteral("00-950");
    a.MiastoWysylki = QStringLiteral("Kraków");
    Nalepka n;
    n.opis = QStringLiteral("Paczka");
    n.adresat = a;
    n.tytul = QStringLiteral("Sz.P.");
    n.wartosc = Kwota::fromZlote(250);
    n.pobranie = Kwota::fromGrosze(12345);
    ASSERT_TRUE(DrukujNalepke(n));
    EXPECT_EQ(jobs.frontend.lastRequest().title, QStringLiteral("Nalepka PM Sz.P."));
    EXPECT_EQ(jobs.frontend.lastRequest().papier.drukarka, QStringLiteral("nalep"));
    EXPECT_TRUE(dpPapier.drukarka.isEmpty()); // for that job only
    const PdfText pdf = jobs.text();
    struct Field
    {
        const char *word;
        double left, top;
    };
    const Field fields[] = {{"Paczka", 25, 20}, {"250,00", 55, 52}, {"123,45", 125, 40}, {"Sz.P.", 90, 50}};
    for (const Field &f : fields) {
        const PdfWord *w = pdf.find(QString::fromUtf8(f.word));
        ASSERT_TRUE(w) << f.word;
        EXPECT_NEAR(w->left, f.left, 0.5) << f.word;
        EXPECT_NEAR(w->top, f.top, 1.0) << f.word;
    }
    // The correspondence address, not the main one.
    EXPECT_TRUE(pdf.find(QStringLiteral("Kraków")));
    EXPECT_FALSE(pdf.find(QStringLiteral("Zielna")));
}

TEST(EnvelopeTexts, PlaceholdersInBothFormsAndWithAMissingParty)
{
    const TDane u = uzytkownik();
    TDane k = kontrahent();
    k.Firma = QStringLiteral("Kowalski & <Syn>");
    const QorDateTime dzien = QorDateTime::fromDate(QDate(2003, 5, 5));
    struct Case
    {
        const char *text;
        bool zKontrahentem;
        const char *expected;
    };
    const Case cases[] = {
        {"NIP: [KNIP] #KNIP #knip [kNiP]", true, "NIP: 525-000-12-34 525-000-12-34 525-000-12-34 525-000-12-34"},
        {"NIP: [KNIP] #KNIP", false, "NIP: [KNIP] #KNIP"},
        {"[UIMIENAZWISKO] do #KIMIENAZWISKO", false, "Jan Nowak do #KIMIENAZWISKO"},
        {"[KFIRMA]", true, "Kowalski &amp; &lt;Syn&gt;"},
        {"[DATA] #DATA [*data]", true, "5 maja 2003 5 maja 2003 5 maja 2003"},
        {"#*DATADŁUGA", true, "poniedziałek, 5 maja 2003"},
        {"[*f8]mały[*F12]", true, "<font size=\"8\">mały<font size=\"12\">"},
        {"[KADRESW] [KMIASTOW]", true, " "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WypelnijSzablon(QString::fromUtf8(c.text), &u, c.zKontrahentem ? &k : nullptr, dzien),
                  QString::fromUtf8(c.expected))
            << c.text;
    // A value is never searched again: a party named "[DATA]" keeps its name.
    TDane dziwny = k;
    dziwny.ImieNazwisko = QStringLiteral("[DATA] #UNIP");
    EXPECT_EQ(WypelnijSzablon(QStringLiteral("[KIMIENAZWISKO]"), &u, &dziwny, dzien), QStringLiteral("[DATA] #UNIP"));
}

TEST(EnvelopeTexts, WindowsTitlesAndBodies)
{
    // The windows a format offers.
    EXPECT_EQ(OpisFormatu(FormatKoperty::DL).okienka, (QList<int>{LeweDolne, PraweDolne}));
    EXPECT_FALSE(OkienkoDozwolone(FormatKoperty::C5, LeweGorne));
    EXPECT_TRUE(OkienkoDozwolone(FormatKoperty::B4, PraweGorne));
    // The courtesy title from the first word of the name.
    EXPECT_EQ(TytulDlaImienia(QStringLiteral("Anna Kowalska")), QStringLiteral("Pani"));
    EXPECT_EQ(TytulDlaImienia(QStringLiteral("  Jan Kowalski")), QStringLiteral("Pan"));
    EXPECT_EQ(TytulDlaImienia(QString()), QString());
    // The body: breaks and rules at a line's end are one break.
    EXPECT_EQ(PrzygotujTresc(QStringLiteral("a<br>\nb<HR>\r\nc\n_d")), QStringLiteral("a<br>b<br>c<br>   d"));
    // The correspondence address when it is filled, else the main one.
    TDane k = kontrahent();
    EXPECT_TRUE(BlokAdresowy(k).contains(QStringLiteral("ul. Zielna 7")));
    k.AdresWysylki = QStringLiteral("ul. Polna 1");
    k.KodWysylki = QStringLiteral("30-001");
    k.MiastoWysylki = QStringLiteral("Kraków");
    EXPECT_EQ(BlokAdresowy(k),
              QStringLiteral("Anna Kowalska<br>Pracownia Ceramiki<br>ul. Polna 1<br><b>30-001 Kraków</b>"));
}

} // namespace
