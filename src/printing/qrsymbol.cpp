#include "printing/qrsymbol.h"

#include "base/qorerror.h"

#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>

#include <memory>

SymbolQr::SymbolQr(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(utf8.size()), reinterpret_cast<const unsigned char *>(utf8.constData()), 0,
                          QR_ECLEVEL_L),
        &QRcode_free);
    if (!code)
        StopWith(QStringLiteral("%Nie można utworzyć kodu QR!\nTekst kodu jest za długi lub niepoprawny."));
    m_size = code->width;
    m_modules.resize(qsizetype(m_size) * m_size);
    for (int i = 0; i < m_size * m_size; ++i)
        m_modules[i] = char(code->data[i] & 1);
}

void SymbolQr::draw(QPainter &painter, const QRectF &rect) const
{
    const double side = qMin(rect.width(), rect.height());
    const double module = side / modulesWithQuietZone();
    const QPointF origin = rect.topLeft() + QPointF(4 * module, 4 * module);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int y = 0; y < m_size; ++y)
        for (int x = 0; x < m_size;) {
            if (!dark(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < m_size && dark(end, y))
                ++end;
            path.addRect(QRectF(origin.x() + x * module, origin.y() + y * module, (end - x) * module, module));
            x = end;
        }
    painter.save();
    painter.fillRect(QRectF(rect.topLeft(), QSizeF(side, side)), Qt::white);
    painter.fillPath(path, Qt::black);
    painter.restore();
}

QImage SymbolQr::image(int pixelsPerModule) const
{
    const int side = modulesWithQuietZone() * pixelsPerModule;
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    draw(p, QRectF(0, 0, side, side));
    return img;
}
