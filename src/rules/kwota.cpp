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

Kwota Kwota::roundedToGrosze() const
{
    if (m_units > 9999990000LL || m_units % kZloty == 0 || m_units % kGrosz == 0)
        return *this;
    qint64 grosze = m_units / kGrosz;   // towards zero
    const qint64 rest = m_units % kGrosz; // same sign as m_units
    if (rest >= 50)
        ++grosze;
    else if (rest < -50)
        --grosze;
    return Kwota(grosze * kGrosz);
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
