#include "support/pdfreadback.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

static double ptToMm(double pt)
{
    return pt * 25.4 / 72.0;
}

const PdfWord *PdfText::find(const QString &text, int page) const
{
    for (const PdfWord &w : words)
        if (w.text == text && (page == 0 || w.page == page))
            return &w;
    return nullptr;
}

QList<PdfWord> PdfText::onPage(int page) const
{
    QList<PdfWord> out;
    for (const PdfWord &w : words)
        if (w.page == page)
            out.append(w);
    return out;
}

PdfText ReadPdfText(const QString &pdfPath)
{
    PdfText out;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdfPath.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return out;
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // A word that starts on the paper's very edge can have a coordinate of -0.0001.
    static const QRegularExpression re(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"(-?[\\d.]+)\" yMin=\"(-?[\\d.]+)\" "
                       "xMax=\"(-?[\\d.]+)\" yMax=\"(-?[\\d.]+)\">([^<]*)</word>"));
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            out.pages.append(QSizeF(ptToMm(m.captured(1).toDouble()), ptToMm(m.captured(2).toDouble())));
            continue;
        }
        PdfWord w;
        w.page = int(out.pages.size());
        w.left = ptToMm(m.captured(3).toDouble());
        w.top = ptToMm(m.captured(4).toDouble());
        w.right = ptToMm(m.captured(5).toDouble());
        w.bottom = ptToMm(m.captured(6).toDouble());
        w.text = m.captured(7)
                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        out.words.append(w);
    }
    return out;
}

QImage RenderPdfPage(const QString &pdfPath, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdfPath, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QImage(prefix + QStringLiteral(".png"));
}
