#pragma once
#include <QChar>
#include <QString>
#include <QtGlobal>
#include <compare>

// A money amount: a signed 64-bit count of 1/10000 złoty (1 zł is 10000, 1 grosz is 100).
// Never a floating-point number; conversions from an edit control's double take the
// nearest integer of value × 10000.
class Kwota
{
public:
    static constexpr qint64 kZloty = 10000;
    static constexpr qint64 kGrosz = 100;

    constexpr Kwota() = default;
    static constexpr Kwota fromUnits(qint64 units) { return Kwota(units); }
    static constexpr Kwota fromGrosze(qint64 grosze) { return Kwota(grosze * kGrosz); }
    static constexpr Kwota fromZlote(qint64 zlote) { return Kwota(zlote * kZloty); }
    // Nearest amount of a floating-point złoty value (halves away from zero).
    static Kwota fromDouble(double zlote);

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / double(kZloty); }
    constexpr bool isZero() const { return m_units == 0; }

    constexpr Kwota operator-() const { return Kwota(-m_units); }
    constexpr Kwota operator+(Kwota o) const { return Kwota(m_units + o.m_units); }
    constexpr Kwota operator-(Kwota o) const { return Kwota(m_units - o.m_units); }
    constexpr Kwota &operator+=(Kwota o) { m_units += o.m_units; return *this; }
    constexpr Kwota &operator-=(Kwota o) { m_units -= o.m_units; return *this; }
    constexpr auto operator<=>(const Kwota &) const = default;

    // Plain decimal text: no thousands separators, no trailing zeros ("12.5", "-3", "0.0001").
    QString plainText(QChar decimalPoint = QLatin1Char('.')) const;

private:
    constexpr explicit Kwota(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};
