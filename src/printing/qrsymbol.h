#pragma once
// A QR symbol (libqrencode, error correction L, byte mode, the text in UTF-8) and its drawing:
// as one filled path on a painter (vector in a PDF, no seams between modules) or as an image.
// The symbol keeps its quiet zone of four light modules on every side.
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// The smallest side of a payment code on paper: 18 mm (tenths of a millimetre).
inline constexpr int kQrBokMinimalny = 180;

class SymbolQr
{
public:
    // Raises the user's message when the text cannot be encoded.
    explicit SymbolQr(const QString &text);

    int modules() const { return m_size; }                // modules on a side, without the quiet zone
    int modulesWithQuietZone() const { return m_size + 8; }
    bool dark(int x, int y) const { return m_modules.at(y * m_size + x) != 0; }

    // Paints the square of side min(width, height) at the rectangle's top left, quiet zone
    // included: white ground, black modules.
    void draw(QPainter &painter, const QRectF &rect) const;
    // The symbol as a black-and-white image, `pixelsPerModule` pixels a module.
    QImage image(int pixelsPerModule) const;

private:
    int m_size = 0;
    QByteArray m_modules; // row by row, non-zero is dark
};
