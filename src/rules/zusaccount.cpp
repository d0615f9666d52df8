/*
 * Builds and checks ZUS contribution account numbers from their fixed parts, and computes single
 * contributions in integer arithmetic. Two local helpers keep only the digits of a text and test
 * that it holds nothing but digits, spaces and dashes, so these separators are allowed and any
 * other character refuses the input.
 */
#include "rules/zusaccount.h"

#include "base/qorerror.h"
#include "rules/identifiers.h"

namespace {

QString cyfry(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out;
}

bool tylkoCyfrySpacjeKreski(const QString &text)
{
    for (QChar c : text)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char(' ') && c != QLatin1Char('-'))
            return false;
    return true;
}

} // namespace

QString RachunekSkladkowy(const QString &nip, const QString &zakres, bool grouped)
{
    const QString n = cyfry(nip);
    // A NIP with spaces or dashes is accepted once its ten digits pass SprawdzNip; any other
    // character refuses it.
    if (!tylkoCyfrySpacjeKreski(nip) || n.size() != 10 || !SprawdzNip(n))
        StopWith(QStringLiteral("%Nie można utworzyć numeru rachunku składkowego!\n"
                                "Podaj poprawny NIP płatnika (10 cyfr): ")
                 + nip);
    const QString z = zakres.trimmed();
    if (z.size() != 3 || cyfry(z) != z)
        StopWith(QStringLiteral("%Nie można utworzyć numeru rachunku składkowego!\n"
                                "Zakres deklaracji to trzy cyfry z pisma ZUS (na przykład 000): ")
                 + zakres);
    // The 11 ZUS digits, 3 range digits and 10 NIP digits make the 24 digits that NrbZTresci turns
    // into the plain number.
    const QString plain = NrbZTresci(QString::fromLatin1(kZusCyfry) + z + n);
    return grouped ? NrbGrupami(plain) : plain;
}

SprawdzenieRachunkuZus SprawdzRachunekSkladkowy(const QString &konto, const QString &nipPlatnika)
{
    SprawdzenieRachunkuZus w;
    QString t = konto.trimmed();
    // A leading "PL", in any letter case, is dropped before the digits are counted.
    if (t.startsWith(QLatin1String("PL"), Qt::CaseInsensitive))
        t = t.mid(2);
    const QString d = cyfry(t);
    if (!tylkoCyfrySpacjeKreski(t) || d.size() != 26) {
        w.powod = QStringLiteral("Numer rachunku składkowego ma 26 cyfr; podano cyfr: %1.").arg(d.size());
        return w;
    }
    if (!SprawdzIban(d)) {
        w.powod = QStringLiteral("Błędny numer rachunku: nie zgadzają się cyfry kontrolne.");
        return w;
    }
    // Counting from 0, positions 2–12 after the two check digits must be ZUS's digits; the range
    // follows at 13–15 and the NIP tail at 16–25.
    if (d.mid(2, 11) != QLatin1String(kZusCyfry)) {
        w.powod = QStringLiteral("To nie jest rachunek składkowy ZUS: po cyfrach kontrolnych powinno być %1.")
                      .arg(QLatin1String(kZusCyfry));
        return w;
    }
    w.poprawny = true;
    w.zakres = d.mid(13, 3);
    const QString nip = cyfry(nipPlatnika);
    // No warning is given when the payer's NIP is blank; spaces and dashes in it are ignored.
    if (!nip.isEmpty() && d.right(10) != nip)
        w.ostrzezenie = QStringLiteral("Końcówka rachunku (%1) nie jest NIP-em płatnika (%2). ZUS nadaje taki "
                                       "numer płatnikom bez NIP: sprawdź go z pismem z ZUS.")
                            .arg(d.right(10), nip);
    return w;
}

Kwota SkladkaZus(Kwota podstawa, int stawkaSetne)
{
    // A zero base or rate also gives 0.
    if (podstawa.units() <= 0 || stawkaSetne <= 0)
        return Kwota();
    // units × rate / 10000 (hundredths of a percent), rounded half up to whole grosze (100 units).
    const __int128 exact = __int128(podstawa.units()) * stawkaSetne; // in 1/10000 of a unit
    const __int128 grosz = __int128(Kwota::kGrosz) * 10000;
    // Adding half a grosz before the truncating division rounds half up. Both the numerator and
    // the divisor carry kGrosz, so the result is in grosze: 1234,56 zł at 976 is 123456 × 976 /
    // 10000 = 12049.3056 grosze, which gives 120,49 zł.
    const __int128 rounded = (exact + grosz / 2) / grosz;
    return Kwota::fromGrosze(qint64(rounded));
}
