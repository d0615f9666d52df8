#include "rules/amountwords.h"

#include "rules/amounts.h"
#include "rules/numberwords.h"
#include "rules/textutil.h"

#include <QVariantList>

namespace {

quint64 magnitude(qint64 n)
{
    return n < 0 ? quint64(0) - quint64(n) : quint64(n);
}

// The words of 1..999, appended to `words`.
void wordsBelowThousand(unsigned n, QStringList &words)
{
    if (n >= 100) {
        words << QString::fromUtf16(slowa::kSetki[n / 100]);
        n %= 100;
    }
    if (n >= 20) {
        words << QString::fromUtf16(slowa::kDziesiatki[n / 10]);
        n %= 10;
    }
    if (n > 0)
        words << QString::fromUtf16(slowa::kJednosci[n]);
}

QString fillCount(const QString &format, const QVariant &count, const QString &form)
{
    bool ok = false;
    const QString out = FormatujLubBlad(format, QVariantList{count, form}, &ok);
    return ok ? out : QStringLiteral("--- błąd ---");
}

} // namespace

QString FormaRzeczownika(qint64 count, const QString &pojedyncza, const QString &mnogaMala,
                         const QString &mnogaDuza)
{
    const quint64 c = magnitude(count);
    if (c == 1)
        return pojedyncza;
    const quint64 lastTwo = c % 100;
    const quint64 last = c % 10;
    if (last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14))
        return mnogaMala;
    return mnogaDuza;
}

QString FormaLiczby(const QString &format, const QString &pojedyncza, const QString &mnogaMala,
                    const QString &mnogaDuza, qint64 count)
{
    return fillCount(format, QVariant::fromValue(count),
                     FormaRzeczownika(count, pojedyncza, mnogaMala, mnogaDuza));
}

QString FormaLiczbySlownie(const QString &format, const QString &pojedyncza,
                           const QString &mnogaMala, const QString &mnogaDuza, qint64 count)
{
    return fillCount(format, LiczbaSlownie(count),
                     FormaRzeczownika(count, pojedyncza, mnogaMala, mnogaDuza));
}

QString LiczbaSlownie(qint64 n)
{
    if (n == 0)
        return QString::fromUtf16(slowa::kJednosci[0]);
    QStringList words;
    if (n < 0)
        words << QString::fromUtf16(slowa::kMinus);
    quint64 rest = magnitude(n);

    // Groups of three digits from the highest scale (10^18) down.
    quint64 scale = 1000000000000000000ULL;
    for (int s = 5; s >= 0; --s, scale /= 1000) {
        const unsigned group = unsigned(rest / scale);
        rest %= scale;
        if (group == 0)
            continue;
        const slowa::FormyRzeczownika &forms = slowa::kSkale[s];
        if (group == 1) {
            words << QString::fromUtf16(slowa::kJednosci[1]) << QString::fromUtf16(forms.pojedyncza);
        } else {
            wordsBelowThousand(group, words);
            words << FormaRzeczownika(group, QString::fromUtf16(forms.pojedyncza),
                                      QString::fromUtf16(forms.mnogaMala),
                                      QString::fromUtf16(forms.mnogaDuza));
        }
    }
    if (rest > 0)
        wordsBelowThousand(unsigned(rest), words);
    return words.join(u' ');
}

QString KwotaSlownie(Kwota a)
{
    const qint64 rounded = ZaokraglijKwote(a).units();
    const quint64 mag = magnitude(rounded);
    const quint64 zlote = mag / quint64(Kwota::kZloty);
    const quint64 grosze = mag % quint64(Kwota::kZloty) / quint64(Kwota::kGrosz);
    QString out = rounded < 0 ? QStringLiteral("minus ") : QString();
    out += LiczbaSlownie(qint64(zlote));
    out += QStringLiteral(" %1/100").arg(grosze, 2, 10, QLatin1Char('0'));
    return out;
}

QString KwotaCyframiSlownie(Kwota a, bool ulamek)
{
    const qint64 rounded = ZaokraglijKwote(a).units();
    const quint64 mag = magnitude(rounded);
    const QString zlote = QString::number(mag / quint64(Kwota::kZloty));
    const QString grosze = QStringLiteral("%1").arg(mag % quint64(Kwota::kZloty) / quint64(Kwota::kGrosz),
                                                    2, 10, QLatin1Char('0'));
    auto abbreviations = [](const QString &digits) {
        QStringList parts;
        for (QChar d : digits)
            parts << QLatin1String(slowa::kSkrotyCyfr[d.digitValue()]);
        return parts.join(u'*');
    };
    QString out = rounded < 0 ? QStringLiteral("minus*") : QString();
    out += abbreviations(zlote) + QStringLiteral("*zł*");
    out += ulamek ? grosze + QStringLiteral("/100") : abbreviations(grosze) + QStringLiteral("*gr");
    return out;
}

QString KwotaWStylu(Kwota a, StylSlownie styl)
{
    switch (styl) {
    case StylSlownie::Slownie: return KwotaSlownie(a);
    case StylSlownie::Cyframi: return KwotaCyframiSlownie(a, false);
    case StylSlownie::CyframiZUlamkiem: return KwotaCyframiSlownie(a, true);
    }
    return KwotaSlownie(a);
}

QString NazwaStylu(StylSlownie styl)
{
    switch (styl) {
    case StylSlownie::Slownie: return QStringLiteral("slownie");
    case StylSlownie::Cyframi: return QStringLiteral("cyfry");
    case StylSlownie::CyframiZUlamkiem: return QStringLiteral("cyfry-ulamek");
    }
    return QString();
}

bool StylZNazwy(const QString &name, StylSlownie *styl)
{
    for (StylSlownie s : {StylSlownie::Slownie, StylSlownie::Cyframi, StylSlownie::CyframiZUlamkiem}) {
        if (name.compare(NazwaStylu(s), Qt::CaseInsensitive) == 0) {
            *styl = s;
            return true;
        }
    }
    return false;
}

QStringList NazwyStylow()
{
    return {NazwaStylu(StylSlownie::Slownie), NazwaStylu(StylSlownie::Cyframi),
            NazwaStylu(StylSlownie::CyframiZUlamkiem)};
}
