#include "rules/inputcheck.h"

#include "rules/amounts.h"


QString PowodNiepoprawnegoUtf8(const QByteArray &bytes)
{
    if (QByteArrayView(bytes).isValidUtf8())
        return QString();
    // The first byte from which the rest no longer reads as UTF-8 names the place.
    qsizetype good = 0;
    for (qsizetype end = 1; end <= bytes.size(); ++end)
        if (QByteArrayView(bytes).first(end).isValidUtf8())
            good = end;
    return QStringLiteral("niepoprawny zapis UTF-8 (bajt %1)").arg(good + 1);
}

QString PowodNiepoprawnegoTekstu(const QString &text, bool wieleWierszy)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == 0xFFFD)
            return QStringLiteral("niepoprawny zapis znaków (pozycja %1)").arg(i + 1);
        if (wieleWierszy && (c == u'\n' || c == u'\r' || c == u'\t'))
            continue;
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        // A lone surrogate is no character at all.
        const bool lone = text.at(i).isHighSurrogate()
                              ? !(i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                              : text.at(i).isLowSurrogate() && !(i > 0 && text.at(i - 1).isHighSurrogate());
        if (control || lone)
            return QStringLiteral("znak sterujący U+%1 (pozycja %2)")
                .arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')))
                .arg(i + 1);
    }
    return QString();
}

bool KwotaWGroszach(Kwota kwota)
{
    return kwota.units() % Kwota::kGrosz == 0;
}

std::optional<Kwota> KwotaDoGrosza(const QString &text)
{
    const std::optional<Kwota> k = OdczytajKwote(text);
    if (!k || !KwotaWGroszach(*k))
        return std::nullopt;
    // The reader keeps four decimals: a fifth one ("0,00001") would vanish there, so the
    // decimals typed are counted too.
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    const qsizetype sep = comma >= 0 ? comma : (text.count(QLatin1Char('.')) == 1 ? text.indexOf(QLatin1Char('.')) : -1);
    if (sep >= 0) {
        qsizetype digits = 0;
        for (qsizetype i = sep + 1; i < text.size() && text.at(i).isDigit(); ++i)
            ++digits;
        if (digits > 2)
            return std::nullopt;
    }
    return k;
}
