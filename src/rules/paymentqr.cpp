#include "rules/paymentqr.h"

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

// "|" and control characters out, every run of white space one space, no space at the ends.
QString oczysc(const QString &text)
{
    QString out;
    bool space = false;
    for (QChar c : text) {
        if (c == QLatin1Char('|'))
            continue;
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            space = !out.isEmpty();
            continue;
        }
        if (space)
            out += QLatin1Char(' ');
        space = false;
        out += c;
    }
    return out;
}

// At most `limit` characters: cut after the last whole word when that keeps at least half of
// the limit, else at the limit.
QString przytnij(const QString &text, int limit)
{
    if (text.size() <= limit)
        return text;
    if (text.at(limit) == QLatin1Char(' '))
        return text.left(limit);
    const qsizetype space = text.left(limit).lastIndexOf(QLatin1Char(' '));
    if (space >= limit / 2)
        return text.left(space);
    return text.left(limit);
}

QString pole(const QString &typed, int limit, const QString &name, QStringList *uwagi)
{
    const QString clean = oczysc(typed);
    if (clean.size() > limit) {
        const QString cut = przytnij(clean, limit);
        *uwagi << QStringLiteral("%1 w kodzie QR skrócono do %2 znaków: „%3”.").arg(name).arg(limit).arg(cut);
        return cut;
    }
    for (QChar c : typed)
        if (c == QLatin1Char('|') || (!c.isSpace() && (c.category() == QChar::Other_Control
                                                       || c.category() == QChar::Other_Format))) {
            *uwagi << QStringLiteral("%1 w kodzie QR: pominięto znaki, których kod nie przyjmuje.").arg(name);
            break;
        }
    return clean;
}

} // namespace

KodQr TekstKoduQr(const PlatnoscQr &p)
{
    KodQr kod;
    QString konto = p.konto.trimmed();
    if (konto.startsWith(QLatin1String("PL"), Qt::CaseInsensitive))
        konto = konto.mid(2);
    const QString nrb = cyfry(konto);
    if (nrb.size() != 26 || !SprawdzIban(nrb))
        StopWith(QStringLiteral("%Nie można utworzyć kodu QR do zapłaty!\n"
                                "Kod wymaga poprawnego, 26-cyfrowego numeru rachunku odbiorcy: ")
                 + p.konto);
    if (p.kwota.units() < 0)
        StopWith(QStringLiteral("%Nie można utworzyć kodu QR do zapłaty!\nKwota nie może być ujemna."));

    QString nip = cyfry(p.nip);
    if (!nip.isEmpty() && (nip.size() != 10 || !SprawdzNip(nip))) {
        kod.uwagi << QStringLiteral("NIP odbiorcy (%1) jest błędny i nie trafił do kodu QR.").arg(p.nip.trimmed());
        nip.clear();
    }

    // Half a grosz and more rounds up, as every printed amount does.
    qint64 grosze = (p.kwota.units() + Kwota::kGrosz / 2) / Kwota::kGrosz;
    if (grosze > kQrNajwiekszaKwotaGrosze) {
        kod.uwagi << QStringLiteral("Kwota powyżej 9 999,99 zł nie mieści się w kodzie QR: płacący wpisze ją sam.");
        grosze = 0;
    }

    const QString nazwa = pole(p.nazwa, kQrNazwa, QStringLiteral("Nazwę odbiorcy"), &kod.uwagi);
    const QString tytul = pole(p.tytul, kQrTytul, QStringLiteral("Tytuł"), &kod.uwagi);
    kod.tekst = QStringList{nip, QStringLiteral("PL"), nrb, QStringLiteral("%1").arg(grosze, 6, 10, QLatin1Char('0')),
                            nazwa, tytul, QString(), QString(), QString()}
                    .join(QLatin1Char('|'));
    Q_ASSERT(kod.tekst.size() <= kQrDlugosc);
    return kod;
}

QString TytulPodatkowyQr(QChar rodzaj, const QString &identyfikator, const QString &okres, const QString &symbol)
{
    auto bezSpacji = [](QString s) { return oczysc(s).remove(QLatin1Char(' ')); };
    QStringList parts;
    if (!rodzaj.isNull() && !identyfikator.trimmed().isEmpty())
        parts << QString(rodzaj) + bezSpacji(identyfikator).remove(QLatin1Char('-'));
    if (!okres.trimmed().isEmpty())
        parts << bezSpacji(okres);
    if (!symbol.trimmed().isEmpty())
        parts << bezSpacji(symbol);
    return parts.join(QLatin1Char(' '));
}
