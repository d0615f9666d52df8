#include "rules/email.h"

namespace {

// A space of any kind or a control character inside: a line break in an address would
// start a new header line in the message handed to the mail program.
bool maOdstep(const QString &tekst)
{
    for (QChar c : tekst)
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    return false;
}

} // namespace

bool EmailPoprawny(const QString &adres)
{
    const QString a = adres.trimmed().toLower();
    const QString domena = a.section(QLatin1Char('@'), -1);
    const QLatin1String wykluczona(kWykluczonaDomena);
    return a.size() > 3 && a.contains(QLatin1Char('@')) && a.contains(QLatin1Char('.'))
           && !maOdstep(a) && !a.contains(QLatin1Char(',')) && !a.endsWith(QLatin1Char('.'))
           && domena != wykluczona && !domena.endsWith(QLatin1Char('.') + wykluczona);
}

bool AdresPodobny(const QString &tekst)
{
    return tekst.size() >= 4 && !maOdstep(tekst) && !tekst.contains(QLatin1Char(','));
}
