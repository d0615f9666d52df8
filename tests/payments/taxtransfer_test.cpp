// The logic of the tax transfer window: identifier and account previews, interest in the
// obligation and the amount, quick payments, page checks and the tax block of the journal.
#include "base/qorerror.h"
#include "payments/taxtransfer.h"
#include "reference/taxoffices.h"
#include "rules/amounts.h"
#include "rules/microaccount.h"
#include "rules/periods.h"
#include "rules/taxforms.h"

#include <QDate>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QorDateTime d(int y, int m, int day)
{
    return QorDateTime::fromDate(QDate(y, m, day));
}

QString messageOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const QorError &e) {
        return e.text();
    }
    return QString();
}

TEST(TaxTransferLogic, IdentifierOfTheChosenKind)
{
    EXPECT_EQ(LiteraRodzaju("1: dowód osobisty"), QChar('1'));
    TDane payer;
    payer.NIP = "5253000665";
    payer.Dowod = "ABC123456";
    EXPECT_EQ(IdentyfikatorPlatnika(payer, 'N'), "5253000665");
    EXPECT_EQ(IdentyfikatorPlatnika(payer, '1'), "ABC123456");
    EXPECT_EQ(IdentyfikatorPlatnika(payer, 'R'), "");
}

TEST(TaxTransferLogic, MicroAccountTaxesGoThereAlwaysOthersToTheOffice)
{
    TUrzadSkarbowy office;
    office.Nazwa = "Urząd Skarbowy Warszawa-Śródmieście";
    office.Konto = "10101010-2260";
    TUrzadSkarbowy noAccount;
    noAccount.Nazwa = "Urząd Skarbowy bez konta";
    const QString vat = RodzajeKont().at(1).wpis;
    const QString micro = Mikrorachunek("5253000665");
    const QString officeAccount = KontoDlaPodatku(&office, vat);

    // symbol, identifier kind and identifier, office; the account printed ("" none), whether it
    // is the micro-account, the explanation under it
    const struct { const char *symbol; char16_t kind; const char *id; const TUrzadSkarbowy *office;
                   QString account; bool micro; const char *note; } cases[] = {
        {"JPK_V7M: VAT za miesiąc", u'N', "5253000665", &office, micro, true, "mikrorachunek podatkowy"},
        {"JPK_V7M", u'N', "5253000665", nullptr, micro, true, "mikrorachunek podatkowy"},   // no office needed
        {"PIT-36", u'P', "44051401359", &office, Mikrorachunek("44051401359"), true, "mikrorachunek podatkowy"},
        {"", u'N', "5253000665", &office, micro, true, "mikrorachunek podatkowy"},          // by the account kind
        // Those taxes never fall back to the office: without a NIP or PESEL there is no account.
        {"JPK_V7M", u'R', "123456785", &office, "", true,
         "Ten podatek wpłaca się na mikrorachunek podatkowy, a ten tworzy się z NIP albo PESEL."},
        {"PIT-37", u'1', "ABC123456", &office, "", true,
         "Ten podatek wpłaca się na mikrorachunek podatkowy, a ten tworzy się z NIP albo PESEL."},
        {"CIT-8", u'N', "5253000666", &office, "", true, "Nie można utworzyć mikrorachunku podatkowego!"},
        // Other taxes go to the office's account.
        {"PCC-3", u'N', "5253000665", &office, officeAccount, false, "rachunek urzędu skarbowego"},
        {"SD-3", u'3', "AKT 12/2026", &office, officeAccount, false, "rachunek urzędu skarbowego"},
        {"PCC-3", u'N', "5253000665", nullptr, "", false, "- (wybierz urząd skarbowy)"},
        {"PCC-3", u'N', "5253000665", &noAccount, "", false, "Brak konta urzędu skarbowego!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " " + c.id);
        const KontoPrzelewu k = KontoDlaUrzedu(c.office, vat, c.symbol, QChar(c.kind), c.id);
        EXPECT_EQ(k.konto, c.account);
        EXPECT_EQ(k.mikrorachunek, c.micro);
        EXPECT_EQ(k.opis, QString::fromUtf8(c.note));
    }
}

TEST(TaxTransferLogic, InterestFillsTheObligationAndTheAmount)
{
    StawkiOdsetek s;
    s.podatkowe = {{20200101, 1000}};
    s.progi = {{20250101, 870}};
    const QorDateTime due = d(2025, 1, 2), paid = d(2026, 1, 2); // 365 days at 10 %
    const QString own = ZobowiazanieZOdsetkami(Kwota::fromZlote(3));

    // Charged: the obligation names it, the amount includes it.
    PrzeliczoneOdsetki w = PrzeliczOdsetki(Kwota::fromZlote(1000), due, paid, true, StawkaPodatkowa::Podstawowa,
                                           "DEC.RYCZAŁT", s);
    EXPECT_EQ(w.doliczone, Kwota::fromZlote(100));
    EXPECT_EQ(w.zobowiazanie, ZobowiazanieZOdsetkami(Kwota::fromZlote(100)));
    EXPECT_EQ(w.nota, "odsetki za zwłokę wynoszą 100,00 zł");
    EXPECT_TRUE(w.notaWidoczna);
    EXPECT_TRUE(w.zmienKwote);
    EXPECT_EQ(w.kwota, Kwota::fromZlote(1100));

    // Under the threshold: the program's own text goes, a typed text stays; the note names
    // the threshold; the amount is the obligation amount.
    w = PrzeliczOdsetki(Kwota::fromZlote(87), due, paid, true, StawkaPodatkowa::Podstawowa, own, s);
    EXPECT_TRUE(w.doliczone.isZero());
    EXPECT_EQ(w.zobowiazanie, "");
    EXPECT_EQ(w.nota, "- odsetek do 8,70 zł nie płaci się.");
    EXPECT_TRUE(w.notaWidoczna);
    EXPECT_EQ(w.kwota, Kwota::fromZlote(87));
    w = PrzeliczOdsetki(Kwota::fromZlote(87), due, paid, true, StawkaPodatkowa::Podstawowa, "DEC. 12/2025", s);
    EXPECT_EQ(w.zobowiazanie, "DEC. 12/2025");

    // The box off: no interest, no note; a typed text stays.
    w = PrzeliczOdsetki(Kwota::fromZlote(1000), due, paid, false, StawkaPodatkowa::Podstawowa, own, s);
    EXPECT_EQ(w.zobowiazanie, "");
    EXPECT_FALSE(w.notaWidoczna);
    EXPECT_EQ(w.kwota, Kwota::fromZlote(1000));
    EXPECT_EQ(PrzeliczOdsetki(Kwota::fromZlote(1000), due, paid, false, StawkaPodatkowa::Podstawowa, "TYT.WYK", s)
                  .zobowiazanie,
              "TYT.WYK");

    // No obligation amount: the amount the user typed is left alone.
    w = PrzeliczOdsetki(Kwota(), due, paid, true, StawkaPodatkowa::Podstawowa, "", s);
    EXPECT_FALSE(w.zmienKwote);
    EXPECT_FALSE(w.notaWidoczna);

    // Days before the first known rate: the reason, and nothing counted as none.
    w = PrzeliczOdsetki(Kwota::fromZlote(1000), d(2019, 6, 30), paid, true, StawkaPodatkowa::Podstawowa, own, s);
    EXPECT_TRUE(w.blad.startsWith("%Program zna stawki odsetek za zwłokę dopiero od 01.01.2020.\n"));
    EXPECT_EQ(w.nota, "Program zna stawki odsetek za zwłokę dopiero od 01.01.2020.");
    EXPECT_TRUE(w.notaWidoczna);
    EXPECT_FALSE(w.zmienKwote);
    EXPECT_EQ(w.zobowiazanie, "");
}

TEST(TaxTransferLogic, QuickPaymentSetsDueDatePaymentDateAndPeriod)
{
    const QList<RodzajKonta> kinds = RodzajeKont();
    // "VAT-7 za ostatni miesiąc" on 10 May 2003: due Monday 26 May, for April.
    WyborSzybkiejPlatnosci w = WybierzSzybkaPlatnosc(50, d(2003, 5, 10), QorDateTime(), d(2003, 5, 10));
    EXPECT_TRUE(w.wypelniony);
    EXPECT_EQ(w.termin, d(2003, 5, 26));
    EXPECT_EQ(w.symbol, "JPK_V7M");
    EXPECT_EQ(kinds.at(w.rodzajKonta).przyrostek, "-222-2");
    EXPECT_TRUE(w.zmienDate);
    EXPECT_EQ(w.data, d(2003, 5, 26));
    EXPECT_TRUE(w.zmienOkres);
    EXPECT_EQ(w.rok, "2003");
    EXPECT_EQ(OkresNaDruk(w.rok, w.okres), "03M04");
    // Chosen after the due day: the payment date stays today.
    w = WybierzSzybkaPlatnosc(50, d(2003, 5, 30), QorDateTime(), d(2003, 5, 30));
    EXPECT_EQ(w.termin, d(2003, 5, 26));
    EXPECT_FALSE(w.zmienDate);
    // "-" with no due date leaves the year and period alone; with one it follows it.
    w = WybierzSzybkaPlatnosc(0, d(2003, 5, 30), QorDateTime(), d(2003, 5, 30));
    EXPECT_FALSE(w.wypelniony);
    EXPECT_FALSE(w.zmienOkres);
    EXPECT_FALSE(w.zmienDate);
    w = WybierzSzybkaPlatnosc(0, d(2003, 5, 30), d(2003, 1, 20), d(2003, 5, 30));
    EXPECT_TRUE(w.zmienOkres);
    EXPECT_EQ(OkresNaDruk(w.rok, w.okres), "02M12");
}

TEST(TaxTransferLogic, PageChecksStopWithTheirMessages)
{
    struct Case { std::function<void()> check; const char *message; };
    const Case cases[] = {
        {[] { SprawdzPlatnika("  ", true); }, "%Musisz podać nazwę dłużnika!\nDłużnik to ten, kto składa przelew - czyli płaci."},
        {[] { SprawdzPlatnika("Jan Kowalski", false); }, "%Wpisz prawidłowy identyfikator!"},
        {[] { SprawdzOdbiorce(false); }, "%Musisz wybrać odbiorcę przelewu!!"},
        {[] { SprawdzPrzelew("", "M01", "2026"); }, "%Wpisz identyfikator formularza!"},
        {[] { SprawdzPrzelew("VAT7", " ", "2026"); }, "%Wpisz identyfikator okresu!"},
        {[] { SprawdzPrzelew("VAT7", "M01", ""); }, "%Wpisz rok!"},
        {[] { SprawdzPrzelew("VAT7", "M01", "2026"); }, ""},
        {[] { SprawdzPlatnika("Jan Kowalski", true); }, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(messageOf(c.check), QString::fromUtf8(c.message));
}

TEST(TaxTransferLogic, TaxBlockCarriesTheSlipTextsAndThePrintedAccount)
{
    PlatnoscPodatku p;
    p.rodzajId = '1';
    p.identyfikator = "ABC123456";
    p.symbol = "VAT-7";
    p.okres = "26M04";
    p.zobowiazanie = "W TYM ODS.9,00 zł";
    p.odbiorca.Nazwa = "Urząd Skarbowy Warszawa-Śródmieście";
    p.odbiorca.Adres = "ul. Lindleya 14";
    p.odbiorca.Kod = "02-013";
    p.odbiorca.Miasto = "Warszawa";
    p.konto = Mikrorachunek("5253000665");
    const QByteArray b = BlokPrzelewu(p);
    ASSERT_EQ(b.size(), 225);
    auto text = [&](int offset) { return QString::fromLatin1(b.mid(offset + 1, quint8(b.at(offset)))); };
    EXPECT_EQ(b.at(0), '1');
    EXPECT_EQ(text(1), "ABC123456");
    EXPECT_EQ(text(16), "VAT-7");
    EXPECT_EQ(text(45), "26M04");
    EXPECT_EQ(text(104), "ul. Lindleya 14, 02-013 Warszawa");
    EXPECT_EQ(text(155), "69101000712222525300066500");
    EXPECT_EQ(TytulPrzelewu(p), "VAT-7 26M04 W TYM ODS.9,00 zł");
    // A symbol of six characters or fewer leaves the block's end empty, as every older
    // record has it.
    EXPECT_EQ(b.mid(206), QByteArray(19, '\0'));
}

} // namespace
