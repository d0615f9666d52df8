#pragma once
#include "printing/orderparties.h"
#include "printing/paymentorder.h"
#include "support/pdfreadback.h"

#include <QDate>
#include <QRectF>
#include <QStringList>

// The payment order the tests of the drawn documents print, and ways to find its words in
// the PDF read back.

inline ZlecenieZaplaty drawnOrder(int rodzaj)
{
    ZlecenieZaplaty z;
    z.rodzaj = rodzaj;
    z.platnik = platnikZGdanska(QStringLiteral("69101000712222525300066500"));
    z.platnik.ImieNazwisko = QStringLiteral("Jan Kowalski");
    z.platnik.Bank = QStringLiteral("Bank Bałtycki");
    z.odbiorca = urzadSrodmiescie(QStringLiteral("10101140-6666-222-3"));
    z.odbiorca.Bank = QStringLiteral("Narodowy Bank");
    z.tytul = QStringLiteral("Podatek VAT za listopad");
    z.kwota = Kwota::fromUnits(12345000); // 1234,50 zł
    z.data = QorDateTime::fromDate(QDate(2026, 3, 5));
    return z;
}

// The words of a page lying (by their centre) in the region, millimetres from the top-left.
inline QList<PdfWord> wordsIn(const PdfText &pdf, int page, const QRectF &region)
{
    QList<PdfWord> out;
    for (const PdfWord &w : pdf.onPage(page))
        if (region.contains(QPointF((w.left + w.right) / 2, (w.top + w.bottom) / 2)))
            out << w;
    return out;
}

// How many times the word stands in the region.
inline int countIn(const PdfText &pdf, int page, const QRectF &region, const QString &word)
{
    int n = 0;
    for (const PdfWord &w : wordsIn(pdf, page, region))
        n += w.text == word;
    return n;
}

// The words of the region joined by single spaces, in reading order of the PDF.
inline QString textIn(const PdfText &pdf, int page, const QRectF &region)
{
    QStringList out;
    for (const PdfWord &w : wordsIn(pdf, page, region))
        out << w.text;
    return out.join(u' ');
}
