#include "rules/kwota.h"

#include <cmath>
#include <limits>

Kwota Kwota::fromDouble(double zlote)
{
    const double units = std::round(zlote * double(kZloty));
    if (!(units > double(std::numeric_limits<qint64>::min()) && units < double(std::numeric_limits<qint64>::max())))
        return Kwota();
    return Kwota(qint64(units));
}

QString Kwota::plainText(QChar decimalPoint) const
{
    const bool negative = m_units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(m_units) : quint64(m_units);
    QString text = QString::number(magnitude / quint64(kZloty));
    quint64 fraction = magnitude % quint64(kZloty);
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += decimalPoint + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}
