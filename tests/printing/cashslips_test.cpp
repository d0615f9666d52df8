#include "printing/cashslips.h"
#include "printing/drawnorder.h"
#include "printing/slipblock.h"
#include "printing/slipdispatch.h"
#include "support/pdfjobs.h"
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

#include <algorithm>

// The KP/KW cash slips read back from the PDF: their copies with their labels, the numbers of
// the cash slip block, the amount in figures and in words.

TEST(SlipBlock, CashAndBankDataRoundTripAndDamagedLengthsStayInTheirSlots)
{
    const DaneKasowe kasa{12, 5, 17, QStringLiteral("KP/12/2026"), QStringLiteral("Kasa główna")};
    const QByteArray blok = BlokKasowy(kasa);
    ASSERT_EQ(blok.size(), 92);
    const DaneKasowe back = OdczytajBlokKasowy(blok);
    EXPECT_EQ(back.numer, 12);
    EXPECT_EQ(back.raport, 5);
    EXPECT_EQ(back.pozycja, 17);
    EXPECT_EQ(back.numerTekst, "KP/12/2026");
    EXPECT_EQ(back.planKasowy, "Kasa główna");
    EXPECT_EQ(quint8(blok[12]), 10);
    EXPECT_EQ(blok.mid(4, 4), QByteArray("\x05\x00\x00\x00", 4)); // little-endian
    // Texts longer than their slots are cut to them.
    EXPECT_EQ(OdczytajBlokKasowy(BlokKasowy({0, 0, 0, QString(20, u'7'), QString()})).numerTekst, QString(12, u'7'));

    // A damaged length byte reads no further than its slot; a short block reads as zeros.
    QByteArray damaged = blok;
    damaged[12] = char(200);
    damaged[25] = char(255);
    const DaneKasowe d = OdczytajBlokKasowy(damaged);
    EXPECT_EQ(d.numerTekst.size(), 12);
    EXPECT_EQ(d.planKasowy.size(), 66);
    const DaneKasowe shortBlock = OdczytajBlokKasowy(blok.left(8));
    EXPECT_EQ(shortBlock.raport, 5);
    EXPECT_EQ(shortBlock.pozycja, 0);
    EXPECT_EQ(shortBlock.numerTekst, QString());

    DaneZleceniaBankowego bank;
    bank.waluta = QStringLiteral("EUR");
    bank.kwotaWWalucie = Kwota::fromUnits(3002500);
    bank.pilny = true;
    bank.gotowka = true;
    const DaneZleceniaBankowego b = OdczytajBlokZleceniaBankowego(BlokZleceniaBankowego(bank));
    EXPECT_EQ(b.waluta, "EUR");
    EXPECT_EQ(b.kwotaWWalucie, bank.kwotaWWalucie);
    EXPECT_TRUE(b.pilny && b.gotowka);
    EXPECT_FALSE(b.kosztyBeneficjenta || b.niehandlowy || b.calySaldo);
    EXPECT_EQ(OdczytajBlokZleceniaBankowego(QByteArray(92, '\0')).waluta, QString()); // an empty block: no data
}

TEST(DowodKasowy, CopiesWithTheirLabelsNumbersAndAmount)
{
    struct Case {
        const char *what; int kind; bool kp3; bool block;
        QStringList labels; // the copy labels, top to bottom
    };
    const Case cases[] = {
        {"KW without a block", 8, false, false, {"1: Dowód wypłaty", "2: Polecenie księgowania"}},
        {"KP, two copies", 7, false, true, {"1: Pokwitowanie", "2: Polecenie księgowania"}},
        {"KP, three copies", 7, true, true, {"1: Pokwitowanie", "2: Polecenie księgowania", "3: Pokwitowanie dodatkowe"}},
    };
    for (const Case &c : cases) {
        PdfJobs jobs;
        dpOptions().KP3 = c.kp3;
        ZlecenieZaplaty z = drawnOrder(c.kind);
        z.odbiorca.NIP = QStringLiteral("5253000665");
        z.tytul = QStringLiteral("Faktura 1|2026"); // a "|" must not move the cells
        if (c.block)
            z.zalacznik = BlokKasowy({12, 5, 17, QStringLiteral("KP/12/2026"), QStringLiteral("Kasa główna")});
        ScriptedMessages messages;
        if (c.kind == 8) // the office's long name under the last signature, in its quarter
            messages.expect("- podpis wypłacającego (22 znaków z 35)");
        ASSERT_TRUE(DrukujPrzelew(z)) << c.what;
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1) << c.what;
        const double pageHeight = pdf.pages.first().height();
        const int copies = int(c.labels.size());
        // Each copy begins with its issuer, in its own half (third) of the sheet.
        QList<double> starts;
        for (const PdfWord &w : pdf.onPage(1))
            if (w.text == "wystawcy:")
                starts << w.top - 1;
        ASSERT_EQ(starts.size(), copies) << c.what;
        std::sort(starts.begin(), starts.end());
        starts << pageHeight;
        for (int k = 0; k < copies; ++k) {
            EXPECT_GE(starts[k], 25 + k * (pageHeight - 40) / copies - 3) << c.what << " copy " << k + 1;
            const QRectF part(0, starts[k], 210, starts[k + 1] - starts[k]);
            const QString text = textIn(pdf, 1, part);
            const std::string what = std::string(c.what) + " copy " + std::to_string(k + 1);
            EXPECT_TRUE(text.contains(c.labels[k])) << what << ": " << text.toStdString();
            EXPECT_TRUE(text.contains(c.kind == 7 ? "KP: Dowód wpłaty" : "KW: Zlecenie wypłaty")) << what;
            EXPECT_TRUE(text.contains("data wystawienia: 5-03-2026")) << what;
            EXPECT_TRUE(text.contains(c.kind == 7 ? "wpłacający:" : "wypłacający:")) << what;
            // (a long line wraps, and the read-back takes the columns in turn)
            EXPECT_TRUE(text.contains("Urząd Skarbowy Warszawa-Śródmieście, ul. Lindleya 14, 02-013")) << what;
            EXPECT_TRUE(text.contains("Warszawa, NIP: 5253000665")) << what;
            EXPECT_TRUE(text.contains("nazwa i adres wystawcy: Jan Kowalski, ul. Długa 5/7, 00-950 Gdańsk")) << what;
            EXPECT_TRUE(text.contains("Faktura 1\u00a62026")) << what;
            EXPECT_EQ(countIn(pdf, 1, part, "234,50"), 2) << what << ": " << text.toStdString(); // the line and the total
            EXPECT_TRUE(text.contains("słownie zł:")) << what;
            EXPECT_TRUE(text.contains("jeden tysiąc dwieście trzydzieści cztery 50/100")) << what;
            EXPECT_EQ(text.contains("Numer i cechy dowodu tożsamości"), c.kind == 8) << what;
            if (c.block) {
                EXPECT_TRUE(text.contains("KP/12/2026")) << what;
                EXPECT_TRUE(text.contains("Plan kasowy: Kasa główna")) << what;
                EXPECT_TRUE(text.contains("Raport kasowy nr 5")) << what;
                EXPECT_TRUE(text.contains("poz. 17")) << what;
            } else {
                EXPECT_TRUE(text.contains("Plan kasowy: ___")) << what;
                EXPECT_TRUE(text.contains("Raport kasowy nr ___, poz. ___")) << what;
            }
        }
        // The amount stands in the column of its kind: "Wpłata" for KP, "Wypłata" for KW.
        const PdfWord *wplata = pdf.find("Wpłata", 1), *wyplata = pdf.find("Wypłata", 1);
        ASSERT_TRUE(wplata && wyplata) << c.what;
        const PdfWord *amount = pdf.find("zł", 1);
        const QList<PdfWord> page = pdf.onPage(1);
        for (const PdfWord &w : page)
            if (w.text.endsWith("234,50") && w.top > wplata->top) {
                amount = &w;
                break;
            }
        ASSERT_TRUE(amount) << c.what;
        const PdfWord *column = c.kind == 7 ? wplata : wyplata;
        const PdfWord *other = c.kind == 7 ? wyplata : wplata;
        EXPECT_LT(std::abs(amount->right - column->right), std::abs(amount->right - other->right)) << c.what;
    }
}
