#include "printing/paymentorder.h"

#include "base/messages.h"

#include "rules/amounts.h"
#include "rules/amountwords.h"
#include "rules/dates.h"
#include "rules/textutil.h"

bool dpCashPayment = false;

namespace {

// Whole złote and the two grosze digits of the amount rounded to grosze, with the sign in
// front of the złote.
std::pair<QString, QString> zlIGr(Kwota kwota)
{
    const qint64 grosze = ZaokraglijKwote(kwota).units() / Kwota::kGrosz;
    const qint64 mag = grosze < 0 ? -grosze : grosze;
    QString zl = QString::number(mag / 100);
    if (grosze < 0)
        zl.prepend(u'-');
    return {zl, QStringLiteral("%1").arg(mag % 100, 2, 10, QLatin1Char('0'))};
}

bool slipWp(int rodzaj)
{
    switch (rodzaj) {
    case 0: case 22: case 26: case 27: case 28: case 29:
        return true;
    default:
        return false;
    }
}

} // namespace

QString TekstKwotyPrzelewu(int rodzaj, Kwota kwota, bool drukujKwote)
{
    if (!drukujKwote)
        return QString();
    const auto [zl, gr] = zlIGr(kwota);
    if (slipWp(rodzaj))
        return QStringLiteral("%1,%2").arg(zl, gr);
    switch (rodzaj) {
    case 1: case 2: case 4: case 5:
        return QStringLiteral("=%1,%2=").arg(zl, gr);
    case 6:
        return QStringLiteral("PLN =%1,%2=").arg(zl, gr);
    case 7: case 8: case 11: case 12:
        return QStringLiteral("zł = %1,%2 =").arg(zl, gr);
    case 30: case 31: case 32:
        return QStringLiteral("PLN %1,%2").arg(zl, gr);
    default:
        return KwotaTekstem(kwota);
    }
}

QString KwotaSlownieDlaRodzaju(int rodzaj, Kwota kwota, bool drukujKwote)
{
    if (!drukujKwote)
        return QString();
    return slipWp(rodzaj) ? KwotaCyframiSlownie(kwota, false) : KwotaSlownie(kwota);
}

QString KwotaNaKratkach(Kwota kwota, bool drukujKwote)
{
    return drukujKwote ? KwotaDwaMiejsca(kwota) : QString();
}

QString TekstDatyPrzelewu(QorDateTime data, bool drukujDate)
{
    if (!drukujDate || data.isNull())
        return QString();
    return FormatujDate(QStringLiteral("d/mm/yyyy"), data);
}

QString LiniaAdresu(const TDane &d)
{
    return LiniaAdresu(d.Adres, d.Kod, d.Miasto);
}

QString OpisObcietegoPola(const QString &pole, qsizetype zostalo, qsizetype bylo)
{
    return QStringLiteral("- %1 (%2 znaków z %3)").arg(pole).arg(zostalo).arg(bylo);
}

void PowiedzOObcietychPolach(const QStringList &opisy)
{
    if (!opisy.isEmpty())
        Inform(QStringLiteral("!Nie wszystko mieści się na druku - te pola zostaną obcięte:\n") + opisy.join(u'\n'));
}

QString NazwaKrotka(const TDane &d)
{
    if (!d.id.trimmed().isEmpty())
        return d.id;
    if (!d.Nazwa.trimmed().isEmpty())
        return d.Nazwa;
    return d.ImieNazwisko;
}
