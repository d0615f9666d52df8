#pragma once
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

// What a PDF really holds, read back with the poppler tools: every word with its box in
// millimetres from the page's top-left corner, and pages as pictures.
struct PdfWord
{
    int page = 0; // from 1
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct PdfText
{
    QList<QSizeF> pages; // page sizes in millimetres
    QList<PdfWord> words;
    // The first word equal to the text (on the page, or on any page when 0); nullptr when none.
    const PdfWord *find(const QString &text, int page = 0) const;
    QList<PdfWord> onPage(int page) const;
};

PdfText ReadPdfText(const QString &pdfPath);
// One page rendered at the resolution (pixels per inch) in colour.
QImage RenderPdfPage(const QString &pdfPath, int page, int dpi);
