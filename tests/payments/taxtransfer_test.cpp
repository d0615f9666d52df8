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

TEST(TaxTransferLogic, MicroAccountStandsForTheOfficeAccountOfThoseTaxes)
{
    TUrzadSkarbowy office;
    office.Nazwa = "Urząd Skarbowy Warszawa-Śródmieście";
    office.Konto = "10101010-2260";
    TUrzadSkarbowy noAccount;
    noAccount.Nazwa = "Urząd Skarbowy bez konta";
    const QString vat = RodzajeKont().at(1).wpis;
    const QString micro = Mikrorachunek("5253000665");

    KontoPrzelewu k = KontoDlaUrzedu(&office, vat, "VAT7: miesięczna deklaracja VAT", 'N', "5253000665", false);
    EXPECT_TRUE(k.mikrorachunek);
    EXPECT_EQ(k.konto, micro);
    EXPECT_EQ(k.opis, "mikrorachunek podatkowy");
    // Also without an office: the micro-account does not depend on it.
    EXPECT_EQ(KontoDlaUrzedu(nullptr, vat, "VAT7", 'N', "5253000665", false).konto, micro);
    // A PESEL payer.
    EXPECT_EQ(KontoDlaUrzedu(&office, vat, "PIT5", 'P', "44051401359", false).konto, Mikrorachunek("44051401359"));

    // The user's switch, another tax, or an identifier that makes no micro-account: the office.
    const QString officeAccount = KontoDlaPodatku(&office, vat);
    for (const KontoPrzelewu &o : {KontoDlaUrzedu(&office, vat, "VAT7", 'N', "5253000665", true),
                                   KontoDlaUrzedu(&office, vat, "PCC", 'N', "5253000665", false),
                                   KontoDlaUrzedu(&office, vat, "VAT7", 'N', "5253000666", false),
                                   KontoDlaUrzedu(&office, vat, "VAT7", '1', "ABC123456", false)}) {
        EXPECT_FALSE(o.mikrorachunek);
        EXPECT_EQ(o.konto, officeAccount);
    }
    EXPECT_FALSE(MikrorachunekMozliwy(vat, "PCC", 'N', "5253000665"));
    EXPECT_TRUE(MikrorachunekMozliwy(vat, "", 'N', "5253000665"));

    // No office, or an office without an account: nothing to print, and the reason.
    k = KontoDlaUrzedu(nullptr, vat, "PCC", 'N', "5253000665", false);
    EXPECT_TRUE(k.konto.isEmpty());
    EXPECT_EQ(k.opis, "- (wybierz urząd skarbowy)");
    k = KontoDlaUrzedu(&noAccount, vat, "PCC", 'N', "5253000665", false);
    EXPECT_TRUE(k.konto.isEmpty());
    EXPECT_EQ(k.opis, "Brak konta urzędu skarbowego!");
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
}

TEST(TaxTransferLogic, QuickPaymentSetsDueDatePaymentDateAndPeriod)
{
    const QList<RodzajKonta> kinds = RodzajeKont();
    // "VAT-7 za ostatni miesiąc" on 10 May 2003: due Monday 26 May, for April.
    WyborSzybkiejPlatnosci w = WybierzSzybkaPlatnosc(50, d(2003, 5, 10), QorDateTime(), d(2003, 5, 10));
    EXPECT_TRUE(w.wypelniony);
    EXPECT_EQ(w.termin, d(2003, 5, 26));
    EXPECT_EQ(w.symbol, "VAT7");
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
    PrzelewPodatkowy p;
    p.rodzajId = '1';
    p.identyfikator = "ABC123456";
    p.symbol = "VAT7";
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
    EXPECT_EQ(text(16), "VAT7");
    EXPECT_EQ(text(45), "26M04");
    EXPECT_EQ(text(104), "ul. Lindleya 14, 02-013 Warszawa");
    EXPECT_EQ(text(155), "69101000712222525300066500");
    EXPECT_EQ(TytulPrzelewu(p), "VAT7 26M04 W TYM ODS.9,00 zł");
    EXPECT_EQ(b.mid(206), QByteArray(19, '\0'));
}

} // namespace
