#include "printing/printtarget.h"

#include "base/qorerror.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

static int mmToDevice(qreal mm, int dpi)
{
    return int(std::lround(mm * dpi / 25.4));
}

static QPageLayout pageLayoutOf(const PaperSetup &paper)
{
    const QPageSize size(paper.paperMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    QPageLayout layout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter, QMarginsF());
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(paper.borderMm);
    return layout;
}

// Replaces the target file with the finished one only when the whole document was written.
static bool replaceWith(const QString &temp, const QString &path)
{
    if (QFile::exists(path) && !QFile::remove(path)) {
        QFile::remove(temp);
        return false;
    }
    return QFile::rename(temp, path);
}

PdfPrintTarget::PdfPrintTarget(const QString &path, const PaperSetup &paper, int dpi)
    : m_path(path), m_tempPath(path + QStringLiteral(".tmp")), m_paper(paper), m_dpi(dpi)
{
}

PdfPrintTarget::~PdfPrintTarget()
{
    if (m_painter)
        abort();
}

QString PdfPrintTarget::description() const
{
    return QStringLiteral("plik %1").arg(m_path);
}

void PdfPrintTarget::begin(const QString &title)
{
    m_writer = std::make_unique<QPdfWriter>(m_tempPath);
    m_writer->setResolution(m_dpi);
    m_writer->setTitle(title);
    m_writer->setCreator(QStringLiteral("Welorat Plus"));
    m_writer->setPageLayout(pageLayoutOf(m_paper));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get())) {
        m_painter.reset();
        m_writer.reset();
        QFile::remove(m_tempPath);
        StopWith(QStringLiteral("Nie można utworzyć pliku %1.\nSprawdź, czy folder istnieje i czy "
                                "wolno w nim zapisywać.").arg(m_path));
    }
    m_pages = 1;
}

QPainter *PdfPrintTarget::painter()
{
    return m_painter.get();
}

QPaintDevice *PdfPrintTarget::device()
{
    return m_writer.get();
}

void PdfPrintTarget::newPage()
{
    if (m_writer && m_writer->newPage())
        ++m_pages;
}

bool PdfPrintTarget::finish()
{
    if (!m_painter)
        return false;
    const bool ended = m_painter->end();
    m_painter.reset();
    m_writer.reset();
    if (!ended) {
        QFile::remove(m_tempPath);
        return false;
    }
    return replaceWith(m_tempPath, m_path);
}

void PdfPrintTarget::abort()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_writer.reset();
    QFile::remove(m_tempPath);
}

QSize PdfPrintTarget::paperSize() const
{
    return QSize(mmToDevice(m_paper.paperMm.width(), m_dpi), mmToDevice(m_paper.paperMm.height(), m_dpi));
}

QRect PdfPrintTarget::printableRect() const
{
    const QSize p = paperSize();
    const QMarginsF &b = m_paper.borderMm;
    const int l = mmToDevice(b.left(), m_dpi), t = mmToDevice(b.top(), m_dpi);
    return QRect(l, t, p.width() - l - mmToDevice(b.right(), m_dpi),
                 p.height() - t - mmToDevice(b.bottom(), m_dpi));
}

// ---------------------------------------------------------------------------------------

PreviewPrintTarget::PreviewPrintTarget(const PaperSetup &paper) : m_paper(paper) {}

PreviewPrintTarget::~PreviewPrintTarget()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

QString PreviewPrintTarget::description() const
{
    return QStringLiteral("podgląd wydruku");
}

int PreviewPrintTarget::dpiX() const
{
    static const int dpi = QPicture().logicalDpiX();
    return dpi > 0 ? dpi : 96;
}

int PreviewPrintTarget::dpiY() const
{
    static const int dpi = QPicture().logicalDpiY();
    return dpi > 0 ? dpi : 96;
}

QSize PreviewPrintTarget::paperSize() const
{
    return QSize(mmToDevice(m_paper.paperMm.width(), dpiX()), mmToDevice(m_paper.paperMm.height(), dpiY()));
}

QRect PreviewPrintTarget::printableRect() const
{
    const QSize p = paperSize();
    const QMarginsF &b = m_paper.borderMm;
    const int l = mmToDevice(b.left(), dpiX()), t = mmToDevice(b.top(), dpiY());
    return QRect(l, t, p.width() - l - mmToDevice(b.right(), dpiX()),
                 p.height() - t - mmToDevice(b.bottom(), dpiY()));
}

QPaintDevice *PreviewPrintTarget::device()
{
    return m_current.get();
}

void PreviewPrintTarget::begin(const QString &title)
{
    m_title = title;
    m_pages.clear();
    openPage();
}

void PreviewPrintTarget::openPage()
{
    m_current = std::make_unique<QPicture>();
    m_painter = std::make_unique<QPainter>(m_current.get());
    // Recorded in paper coordinates; the canvas origin is the printable origin.
    const QRect printable = printableRect();
    m_painter->fillRect(QRect(QPoint(0, 0), paperSize()), Qt::white);
    m_painter->translate(printable.topLeft());
    m_pages.append(QPicture()); // placeholder: filled when the page is closed
}

void PreviewPrintTarget::closePage()
{
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    m_current->setBoundingRect(QRect(QPoint(0, 0), paperSize()));
    m_pages.last() = *m_current;
    m_current.reset();
}

void PreviewPrintTarget::newPage()
{
    closePage();
    openPage();
}

bool PreviewPrintTarget::finish()
{
    closePage();
    return true;
}

void PreviewPrintTarget::abort()
{
    closePage();
    m_pages.clear();
}

void PreviewPrintTarget::playPage(int index, QPainter *painter, const QRectF &target) const
{
    if (index < 0 || index >= m_pages.size())
        return;
    const QSize paper = paperSize();
    painter->save();
    painter->translate(target.topLeft());
    painter->scale(target.width() / paper.width(), target.height() / paper.height());
    painter->setClipRect(QRect(QPoint(0, 0), paper));
    painter->drawPicture(0, 0, m_pages.at(index));
    painter->restore();
}

void PreviewPrintTarget::saveAsPdf(const QString &path) const
{
    const QString temp = path + QStringLiteral(".tmp");
    bool ok = false;
    {
        QPdfWriter writer(temp);
        writer.setResolution(dpiX());
        writer.setTitle(m_title);
        writer.setCreator(QStringLiteral("Welorat Plus"));
        PaperSetup whole = m_paper;
        whole.borderMm = QMarginsF();
        writer.setPageLayout(pageLayoutOf(whole));
        QPainter p;
        if (p.begin(&writer)) {
            for (int i = 0; i < m_pages.size(); ++i) {
                if (i > 0)
                    writer.newPage();
                playPage(i, &p, QRectF(QPointF(0, 0), QSizeF(paperSize())));
            }
            ok = p.end();
        }
    }
    if (!ok || !replaceWith(temp, path)) {
        QFile::remove(temp);
        StopWith(QStringLiteral("Nie udało się zapisać pliku %1.").arg(path));
    }
}
