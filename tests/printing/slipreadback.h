#pragma once
#include "support/pdfreadback.h"

#include <QRectF>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

// Reading a slip's fields back from the PDF: a field is a box on the page (mm from the
// paper's top-left corner) of equal cells.

// The words lying wholly in the box (half a millimetre of play), line by line, left to right.
inline QList<PdfWord> SlowaWPolu(const PdfText &pdf, int page, const QRectF &box)
{
    QList<PdfWord> out;
    for (const PdfWord &w : pdf.onPage(page))
        if (w.left >= box.left() - 0.5 && w.right <= box.right() + 0.5 && w.top >= box.top() - 0.5
            && w.bottom <= box.bottom() + 0.5)
            out << w;
    std::sort(out.begin(), out.end(), [](const PdfWord &a, const PdfWord &b) {
        return std::abs(a.top - b.top) > 1.0 ? a.top < b.top : a.left < b.left;
    });
    return out;
}

// The text of the box with the spaces between its words left out.
inline QString TekstWPolu(const PdfText &pdf, int page, const QRectF &box)
{
    QString t;
    for (const PdfWord &w : SlowaWPolu(pdf, page, box))
        t += w.text;
    return t;
}

inline QString BezSpacji(QString t)
{
    t.remove(u' ');
    return t;
}

// A field with a character per cell: the text's characters, each centred in its own cell
// from the first (a space leaves its cell empty), and nothing else in the field.
inline void ZnakiWKomorkach(const PdfText &pdf, int page, const QRectF &box, int cells, const QString &text,
                            const std::string &what)
{
    const QList<PdfWord> words = SlowaWPolu(pdf, page, box);
    ASSERT_EQ(words.size(), BezSpacji(text).size()) << what;
    const double w = box.width() / cells;
    int word = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u' ')
            continue;
        EXPECT_EQ(words.at(word).text, text.mid(i, 1)) << what;
        EXPECT_NEAR((words.at(word).left + words.at(word).right) / 2, box.left() + (i + 0.5) * w, 0.5)
            << what << " cell " << i;
        ++word;
    }
}
