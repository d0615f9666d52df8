#include "rules/identifiers.h"

#include "base/qorerror.h"
#include "rules/textutil.h"

#include <array>

namespace {

int digit(const QString &d, int i)
{
    return d.at(i).unicode() - '0';
}

int weightedSum(const QString &d, std::initializer_list<int> weights)
{
    int sum = 0;
    int i = 0;
    for (int w : weights)
        sum += w * digit(d, i++);
    return sum;
}

struct IbanLength
{
    const char *country;
    int length;
};

// Lengths of the IBAN of every country that uses one (ISO 13616 registry).
constexpr IbanLength kIbanLengths[] = {
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16},
    {"BG", 22}, {"BH", 22}, {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22},
    {"CY", 28}, {"CZ", 24}, {"DE", 22}, {"DJ", 27}, {"DK", 18}, {"DO", 28}, {"EE", 20},
    {"EG", 29}, {"ES", 24}, {"FI", 18}, {"FK", 18}, {"FO", 18}, {"FR", 27}, {"GB", 22},
    {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27}, {"GT", 28}, {"HR", 21}, {"HU", 28},
    {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26}, {"IT", 27}, {"JO", 30}, {"KW", 30},
    {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21}, {"LT", 20}, {"LU", 20}, {"LV", 21},
    {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MN", 20}, {"MR", 27},
    {"MT", 31}, {"MU", 30}, {"NI", 28}, {"NL", 18}, {"NO", 15}, {"OM", 23}, {"PK", 24},
    {"PL", 28}, {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"RU", 33},
    {"SA", 24}, {"SC", 31}, {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27},
    {"SO", 23}, {"ST", 25}, {"SV", 28}, {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29},
    {"VA", 22}, {"VG", 24}, {"XK", 20}, {"YE", 30},
};

bool isAsciiUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool SprawdzNip(const QString &text)
{
    const QString d = TylkoCyfry(text);
    if (d.size() != 10)
        return false;
    const int rest = weightedSum(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    return rest != 10 && digit(d, 9) == rest;
}

bool SprawdzRegon(const QString &text)
{
    const QString d = TylkoCyfry(text);
    if (d.size() != 9 && d.size() != 14)
        return false;
    if (digit(d, 8) != weightedSum(d, {8, 9, 2, 3, 4, 5, 6, 7}) % 11 % 10)
        return false;
    if (d.size() == 14)
        return digit(d, 13) == weightedSum(d, {2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8}) % 11 % 10;
    return true;
}

QDate DataUrodzeniaZPesel(const QString &text)
{
    const QString d = TylkoCyfry(text);
    if (d.size() != 11)
        return QDate();
    // The month carries the century: +80 for the 1800s, none for the 1900s, +20, +40, +60
    // for the 2000s, 2100s and 2200s.
    const int yy = d.left(2).toInt(), mm = d.mid(2, 2).toInt(), dd = d.mid(4, 2).toInt();
    static const int centuries[] = {1900, 2000, 2100, 2200, 1800};
    const int century = centuries[(mm / 20) % 5];
    return QDate(century + yy, mm % 20, dd);
}

bool SprawdzPesel(const QString &text)
{
    const QString d = TylkoCyfry(text);
    if (d.size() != 11 || !DataUrodzeniaZPesel(d).isValid())
        return false;
    return digit(d, 10) == (10 - weightedSum(d, {1, 3, 7, 9, 1, 3, 7, 9, 1, 3}) % 10) % 10;
}

bool SprawdzNumerRozliczeniowy(const QString &text)
{
    const QString d = TylkoCyfry(text);
    if (d.size() != 8)
        return false;
    return digit(d, 7) == weightedSum(d, {7, 1, 3, 9, 7, 1, 3}) % 10;
}

int ResztaMod97(const QString &digits)
{
    QString r;
    QString s = digits;
    while (!s.isEmpty()) {
        const QString chunk = (r + s).left(8);
        s.remove(0, chunk.size() - r.size());
        bool ok = false;
        const qint64 value = chunk.toLongLong(&ok);
        r = QString::number(ok && value >= 0 ? value % 97 : 0);
    }
    return r.isEmpty() ? 0 : r.toInt();
}

QString PrzestawIban(const QString &text)
{
    const QString moved = text.mid(4) + text.left(4);
    QString out;
    out.reserve(moved.size() * 2);
    for (QChar c : moved) {
        if (isAsciiUpper(c))
            out += QString::number(c.unicode() - 'A' + 10);
        else if (isAsciiDigit(c))
            out += c;
    }
    return out;
}

int DlugoscIban(const QString &country)
{
    for (const IbanLength &l : kIbanLengths)
        if (country == QLatin1String(l.country))
            return l.length;
    return 0;
}

bool SprawdzIban(const QString &text)
{
    // Only letters and digits count; spaces and dashes are how people group the number.
    QString compact;
    for (QChar c : text) {
        if (c.isSpace() || c == u'-')
            continue;
        if (!isAsciiDigit(c) && !(c.toUpper() >= u'A' && c.toUpper() <= u'Z'))
            return false;
        compact += c.toUpper();
    }
    if (compact.size() == 26 && TylkoCyfry(compact).size() == 26)
        compact.prepend(QStringLiteral("PL"));
    if (compact.size() < 5 || !isAsciiUpper(compact.at(0)) || !isAsciiUpper(compact.at(1))
        || !isAsciiDigit(compact.at(2)) || !isAsciiDigit(compact.at(3)))
        return false;
    if (compact.size() != DlugoscIban(compact.left(2)))
        return false;
    return ResztaMod97(PrzestawIban(compact)) == 1;
}

QString ZbudujNrb(const QString &text, bool grouped)
{
    const QString sortCode = text.section(u'-', 0, 0).trimmed();
    const QString account = text.section(u'-', 1, 1).trimmed();
    const QString sortDigits = TylkoCyfry(sortCode);
    const QString accountDigits = TylkoCyfry(account);
    const auto onlyDigitsAndSpaces = [](const QString &s) {
        for (QChar c : s)
            if (!isAsciiDigit(c) && c != u' ')
                return false;
        return true;
    };
    if (sortDigits.size() != 8 || !onlyDigitsAndSpaces(sortCode))
        StopWith(QStringLiteral("%Numer rozliczeniowy banku musi mieć 8 cyfr.\n") + text);
    if (!SprawdzNumerRozliczeniowy(sortDigits))
        StopWith(QStringLiteral("%Błędny numer rozliczeniowy banku: nie zgadza się cyfra kontrolna.\n") + text);
    if (accountDigits.isEmpty() || !onlyDigitsAndSpaces(account))
        StopWith(QStringLiteral("%Po numerze rozliczeniowym i myślniku wpisz numer rachunku (same cyfry).\n") + text);
    if (accountDigits.size() > 16)
        StopWith(QStringLiteral("%Numer rachunku po numerze rozliczeniowym może mieć najwyżej 16 cyfr.\n") + text);

    const QString body = sortDigits + accountDigits.rightJustified(16, u'0');
    const QString checkText = NrbZTresci(body).left(2);
    if (!grouped)
        return checkText + u' ' + body.left(8) + u' ' + body.mid(8);
    QString out = QStringLiteral("PL ") + checkText;
    for (int i = 0; i < body.size(); i += 4)
        out += u' ' + body.mid(i, 4);
    return out;
}

QString NrbZTresci(const QString &body24)
{
    const int check = 98 - ResztaMod97(body24 + QStringLiteral("252100"));
    return QStringLiteral("%1").arg(check, 2, 10, QLatin1Char('0')) + body24;
}

QString NrbGrupami(const QString &nrb26)
{
    QString out = nrb26.left(2);
    for (int i = 2; i < nrb26.size(); i += 4)
        out += QLatin1Char(' ') + nrb26.mid(i, 4);
    return out;
}

QString OpisNip(const QString &text)
{
    return SprawdzNip(text) ? QStringLiteral("NIP OK") : QStringLiteral("Błędny NIP!");
}
