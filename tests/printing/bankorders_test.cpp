#include "base/qorerror.h"
#include "printing/bankorders.h"
#include "printing/drawnorder.h"
#include "printing/slipblock.h"
#include "printing/slipdispatch.h"
#include "support/pdfjobs.h"

#include <QFile>
#include <gtest/gtest.h>

// The foreign transfer and the withdrawal order read back from the PDF.

namespace {

QString page(const PdfText &pdf, int n) { return textIn(pdf, n, QRectF(0, 0, 210, 297)); }

} // namespace

TEST(PrzelewZagraniczny, TwoCopiesWithTheCurrencyAndTheBanksOptions)
{
    PdfJobs jobs;
    ZlecenieZaplaty z = drawnOrder(30);
    // No currency data: nothing is printed.
    for (const std::optional<QByteArray> &blok : {std::optional<QByteArray>(), std::optional(QByteArray(92, '\0'))}) {
        z.zalacznik = blok;
        try {
            DrukujPrzelew(z);
            ADD_FAILURE() << "an order without currency data must stop";
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().contains("Brak danych KP do przelewu zagranicznego!")) << e.text().toStdString();
        }
    }
    DaneZleceniaBankowego ujemna;
    ujemna.waluta = QStringLiteral("EUR");
    ujemna.kwotaWWalucie = Kwota::fromZlote(-3);
    z.zalacznik = BlokZleceniaBankowego(ujemna);
    EXPECT_THROW(DrukujPrzelew(z), QorError);
    EXPECT_FALSE(QFile::exists(jobs.path));

    struct Case { int kind; bool beneficiary; bool urgent; bool nonTrade; };
    for (const Case &c : {Case{30, false, false, false}, Case{31, true, true, true}}) {
        DaneZleceniaBankowego bank;
        bank.waluta = QStringLiteral("EUR");
        bank.kwotaWWalucie = Kwota::fromUnits(3002500); // 300,25
        bank.kosztyBeneficjenta = c.beneficiary;
        bank.pilny = c.urgent;
        bank.niehandlowy = c.nonTrade;
        z.rodzaj = c.kind;
        z.zalacznik = BlokZleceniaBankowego(bank);
        ASSERT_TRUE(DrukujPrzelew(z)) << c.kind;
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 2) << c.kind;
        for (int n : {1, 2}) {
            const QString t = page(pdf, n);
            EXPECT_TRUE(t.contains(n == 1 ? "egzemplarz dla banku" : "egzemplarz dla zleceniodawcy")) << n;
            EXPECT_TRUE(t.contains("Przelew zagraniczny")) << n;
            EXPECT_TRUE(t.contains("Kwota przekazu w walucie: EUR 300,25")) << t.toStdString();
            EXPECT_TRUE(t.contains("słownie EUR: trzysta 25/100")) << t.toStdString();
            EXPECT_TRUE(t.contains("Równowartość w złotych: PLN 1234,50")) << t.toStdString();
            EXPECT_TRUE(t.contains("Zleceniodawca: Jan Kowalski")) << n;
            EXPECT_TRUE(t.contains("Beneficjent: Urząd Skarbowy Warszawa-Śródmieście")) << n;
            EXPECT_TRUE(t.contains("Tytuł płatności: Podatek VAT za listopad")) << n;
            EXPECT_TRUE(t.contains(c.beneficiary ? "ponosi: beneficjent" : "ponosi: zleceniodawca")) << t.toStdString();
            EXPECT_TRUE(t.contains(c.urgent ? "Tryb wykonania: pilny" : "Tryb wykonania: zwykły")) << n;
            EXPECT_TRUE(t.contains(c.nonTrade ? "Charakter płatności: niehandlowa" : "Charakter płatności: handlowa")) << n;
        }
    }
}

TEST(ZlecenieWyplaty, TwoCopiesOnOneSheetAndTheTargetOfTheMoney)
{
    struct Case { const char *what; std::optional<DaneZleceniaBankowego> bank; bool recipientAccount; const char *target;
                  const char *request; };
    DaneZleceniaBankowego saldo;
    saldo.calySaldo = true;
    saldo.gotowka = true;
    const Case cases[] = {
        {"no block, recipient's account", std::nullopt, true, "na konto w Narodowy Bank", "wypłatę kwoty pieniężnej"},
        {"no block, no account", std::nullopt, false, "gotówką w kasie banku", "wypłatę kwoty pieniężnej"},
        {"whole balance in cash", saldo, true, "gotówką w kasie banku", "przekazanie salda depozytu pieniężnego"},
        {"block, to the account", DaneZleceniaBankowego(), true, "numer 1010 1140 6666 2223", "wypłatę kwoty"},
    };
    for (const Case &c : cases) {
        PdfJobs jobs;
        ZlecenieZaplaty z = drawnOrder(32);
        if (c.bank)
            z.zalacznik = BlokZleceniaBankowego(*c.bank);
        if (!c.recipientAccount)
            z.odbiorca.Konto.clear();
        ASSERT_TRUE(DrukujPrzelew(z)) << c.what;
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1) << c.what;
        const double middle = pdf.pages.first().height() / 2;
        for (const QRectF half : {QRectF(0, 0, 210, middle), QRectF(0, middle, 210, middle)}) {
            const QString t = textIn(pdf, 1, half);
            EXPECT_TRUE(t.contains("Zlecenie wypłaty")) << c.what << ": " << t.toStdString();
            EXPECT_TRUE(t.contains(c.request)) << c.what;
            EXPECT_TRUE(t.contains("w wysokości: PLN 1234,50")) << c.what;
            EXPECT_TRUE(t.contains("słownie: jeden tysiąc dwieście trzydzieści cztery 50/100")) << c.what;
            EXPECT_TRUE(t.contains(c.target)) << c.what << ": " << t.toStdString();
            EXPECT_TRUE(t.contains("Imię i nazwisko/nazwa firmy: Jan Kowalski")) << c.what;
            EXPECT_TRUE(t.contains("Adres/siedziba: 00-950 Gdańsk, ul. Długa 5/7")) << c.what;
            EXPECT_TRUE(t.contains("Numer rachunku bieżącego: 69 1010 0071 2222 5253 0006 6500")) << c.what;
            EXPECT_TRUE(t.contains("Data: 5-03-2026")) << c.what;
        }
    }
}
