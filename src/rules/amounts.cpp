#include "rules/amounts.h"

#include "base/qorerror.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace {

constexpr char16_t kNbsp = 0x00A0;

// The magnitude of an amount as an unsigned number (the most negative amount included).
quint64 magnitude(qint64 units)
{
    return units < 0 ? quint64(0) - quint64(units) : quint64(units);
}

// Digits of the whole part with a non-breaking space between groups of three.
QString groupedDigits(quint64 whole)
{
    const QString digits = QString::number(whole);
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += kNbsp;
        out += digits.at(i);
    }
    return out;
}

// The amount with `decimals` (2..4) decimals, truncated to them (callers round first).
QString formatUnits(qint64 units, int decimals, bool thousands)
{
    const quint64 mag = magnitude(units);
    const quint64 whole = mag / quint64(Kwota::kZloty);
    const quint64 frac = mag % quint64(Kwota::kZloty);
    QString out;
    if (units < 0)
        out += u'-';
    out += thousands ? groupedDigits(whole) : QString::number(whole);
    out += u',';
    out += QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0')).left(decimals);
    return out;
}

bool isGroupSeparator(QChar ch)
{
    return ch == u' ' || ch == kNbsp || ch == QChar(0x202F) || ch == u'\'';
}

} // namespace

qint64 ZaokraglijPolowkiWGore(double x)
{
    if (std::isnan(x))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (x >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (x < -kLimit)
        return std::numeric_limits<qint64>::min();
    const double whole = std::floor(x);
    const double frac = x - whole; // exact for doubles
    qint64 result = qint64(whole);
    if (frac >= 0.5 && result < std::numeric_limits<qint64>::max())
        ++result;
    return result;
}

Kwota ZaokraglijKwote(Kwota a)
{
    // Integer division truncates towards zero, so the remainder carries the sign and the
    // half test below rounds away from zero on both sides. No step can overflow: the
    // largest magnitudes have remainders below one half.
    const qint64 units = a.units();
    qint64 grosze = units / Kwota::kGrosz;
    const qint64 rest = units % Kwota::kGrosz;
    if (rest >= Kwota::kGrosz / 2)
        ++grosze;
    else if (rest <= -Kwota::kGrosz / 2)
        --grosze;
    return Kwota::fromUnits(grosze * Kwota::kGrosz);
}

QString KwotaTekstem(Kwota a)
{
    return formatUnits(ZaokraglijKwote(a).units(), 2, true) + QStringLiteral(" zł");
}

QString KwotaLubPusto(Kwota a)
{
    return a.isZero() ? QString() : KwotaTekstem(a);
}

QString KwotaZKolorem(Kwota a)
{
    if (a.isZero())
        return QString();
    if (a.units() > 0)
        return KwotaTekstem(a);
    return QStringLiteral("<font color=\"clRed\">") + KwotaTekstem(a) + QStringLiteral("</font>");
}

QString KwotaDokladna(Kwota a)
{
    const qint64 units = a.units();
    if (units % Kwota::kGrosz == 0)
        return KwotaTekstem(a);
    const int decimals = units % 10 != 0 ? 4 : 3;
    return formatUnits(units, decimals, true) + QStringLiteral(" zł");
}

QString KwotaDwaMiejsca(Kwota a)
{
    return formatUnits(ZaokraglijKwote(a).units(), 2, false);
}

std::optional<Kwota> OdczytajKwote(const QString &text)
{
    const bool grosze = text.contains(QLatin1String("gr"), Qt::CaseInsensitive)
        && !text.contains(QStringLiteral("zł"), Qt::CaseInsensitive);
    const bool dotIsDecimal = text.contains(u'.') && !text.contains(u',');
    auto isDecimal = [&](QChar ch) { return ch == u',' || (ch == u'.' && dotIsDecimal); };
    auto isDigit = [](QChar ch) { return ch >= u'0' && ch <= u'9'; };

    // The number runs from its first to its last digit (with a decimal separator just
    // before the first: ",5"). Text around it (a label, "zł", "gr") is ignored; inside it
    // only digits, one decimal separator and group separators before that are allowed.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isDigit(text.at(i))) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return std::nullopt;
    if (first > 0 && isDecimal(text.at(first - 1)))
        --first;

    const QString before = text.left(first);
    const QString after = text.mid(last + 1);
    if (before.count(u'-') > 1 || after.contains(u'-'))
        return std::nullopt;
    const bool negative = before.contains(u'-');

    QString whole, frac;
    bool inFraction = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar ch = text.at(i);
        if (isDigit(ch))
            (inFraction ? frac : whole) += ch;
        else if (isDecimal(ch) && !inFraction)
            inFraction = true;
        else if (!inFraction && (isGroupSeparator(ch) || ch == u'.'))
            continue;
        else
            return std::nullopt;
    }

    // Złote are read with four decimals; grosze with two, which is the same unit.
    const int scale = grosze ? 2 : 4;
    qint64 value = 0;
    for (QChar d : whole) {
        if (__builtin_mul_overflow(value, qint64(10), &value)
            || __builtin_add_overflow(value, qint64(d.digitValue()), &value))
            return std::nullopt;
    }
    for (int k = 0; k < scale; ++k) {
        const qint64 digit = k < frac.size() ? frac.at(k).digitValue() : 0;
        if (__builtin_mul_overflow(value, qint64(10), &value)
            || __builtin_add_overflow(value, digit, &value))
            return std::nullopt;
    }
    if (frac.size() > scale && frac.at(scale).digitValue() >= 5) {
        if (__builtin_add_overflow(value, qint64(1), &value))
            return std::nullopt;
    }
    return Kwota::fromUnits(negative ? -value : value);
}

Kwota KwotaZTekstu(const QString &text, Kwota domyslna)
{
    return OdczytajKwote(text).value_or(domyslna);
}

Kwota KwotaZTekstuLubBlad(const QString &text)
{
    if (text.trimmed().isEmpty())
        return Kwota();
    if (const auto value = OdczytajKwote(text))
        return *value;
    throw QorError(QStringLiteral("%1 nie jest liczbą!").arg(text));
}

KwotaPola OdczytajKwotePola(const QString &text, int miejsc)
{
    KwotaPola k;
    QString t = text.trimmed();
    if (t.isEmpty()) {
        k.pusta = true;
        k.kwota = Kwota();
        return k;
    }
    // "zł" may follow the number; nothing else but the number may stand in the field.
    if (t.endsWith(QStringLiteral("zł"), Qt::CaseInsensitive))
        t = t.chopped(2).trimmed();
    QString foreign;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        const bool allowed = ch.isDigit() && ch.unicode() < 128 ? true
                             : ch == u',' || ch == u'.' || isGroupSeparator(ch) ? true
                             : ch == u'-' && i == 0;
        if (!allowed && !foreign.contains(ch))
            foreign += ch;
    }
    const QString typed = text.trimmed();
    if (!foreign.isEmpty()) {
        QStringList chars;
        for (QChar ch : foreign)
            chars << QString(ch);
        k.powod = QStringLiteral("„%1” nie jest kwotą: w kwocie mogą być tylko cyfry, przecinek i odstępy, "
                                 "a jest w niej: %2.")
                      .arg(typed, chars.join(QStringLiteral(", ")));
        return k;
    }
    // No more decimals than the field keeps: another one would be rounded away.
    const qsizetype comma = t.lastIndexOf(u',');
    const qsizetype point = t.contains(u',') ? -1 : t.lastIndexOf(u'.');
    const qsizetype decimal = comma >= 0 ? comma : (t.count(u'.') == 1 ? point : -1);
    if (decimal >= 0) {
        // Only a plain fraction counts ("1,234.56" is no amount at all, said below).
        int decimals = 0;
        bool plain = true;
        for (qsizetype i = decimal + 1; i < t.size(); ++i) {
            if (t.at(i).isDigit())
                ++decimals;
            else if (t.at(i) == u',' || t.at(i) == u'.')
                plain = false;
        }
        if (plain && decimals > miejsc) {
            k.powod = miejsc == 2 ? QStringLiteral("„%1” ma za dużo miejsc po przecinku: kwota ma najwyżej dwa (grosze).")
                                        .arg(typed)
                                  : QStringLiteral("„%1” ma za dużo miejsc po przecinku: najwyżej %2.").arg(typed).arg(miejsc);
            return k;
        }
    }
    k.kwota = OdczytajKwote(t);
    if (k.kwota)
        return k;
    int wholeDigits = 0;
    for (qsizetype i = 0; i < (decimal >= 0 ? decimal : t.size()); ++i)
        if (t.at(i).isDigit())
            ++wholeDigits;
    // The largest amount has 15 digits of złote; a longer number is too big, not "no number".
    if (wholeDigits >= 15)
        k.powod = QStringLiteral("Kwota %1 jest za duża.").arg(typed);
    else
        k.powod = QStringLiteral("„%1” nie jest kwotą.").arg(typed);
    return k;
}

QString PorownajKwoty(Kwota a, Kwota b)
{
    const __int128 diff = __int128(b.units()) - __int128(a.units());
    const __int128 absDiff = diff < 0 ? -diff : diff;
    const __int128 absB = b.units() < 0 ? -__int128(b.units()) : __int128(b.units());
    if (diff == 0 || absDiff * 10 < absB)
        return QStringLiteral("mniej więcej tyle samo");
    return diff > 0 ? QStringLiteral("mniej") : QStringLiteral("więcej");
}
