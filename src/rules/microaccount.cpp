#include "rules/microaccount.h"

#include "base/qorerror.h"
#include "rules/identifiers.h"
#include "rules/taxforms.h"

#include <QStringList>

namespace {

QString cyfry(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out;
}

// The identifier's part of the account, or an empty text with the reason.
QString czescIdentyfikatora(const QString &identyfikator, QString *powod)
{
    for (QChar c : identyfikator)
        if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('-')) {
            *powod = QStringLiteral("Identyfikator może zawierać tylko cyfry, spacje i kreski.");
            return QString();
        }
    const QString d = cyfry(identyfikator);
    if (d.size() == 10) {
        if (SprawdzNip(d))
            return QStringLiteral("2") + d + QStringLiteral("00");
        *powod = QStringLiteral("Błędny NIP: cyfra kontrolna się nie zgadza.");
    } else if (d.size() == 11) {
        if (SprawdzPesel(d))
            return QStringLiteral("1") + d + QStringLiteral("0");
        *powod = DataUrodzeniaZPesel(d).isValid() ? QStringLiteral("Błędny PESEL: cyfra kontrolna się nie zgadza.")
                                                  : QStringLiteral("Błędny PESEL: nie ma takiej daty urodzenia.");
    } else {
        *powod = QStringLiteral("Podaj NIP (10 cyfr) albo PESEL (11 cyfr); podano cyfr: %1.").arg(d.size());
    }
    return QString();
}

} // namespace

QString Mikrorachunek(const QString &identyfikator, bool grouped)
{
    QString powod;
    const QString czesc = czescIdentyfikatora(identyfikator, &powod);
    if (czesc.isEmpty())
        StopWith(QStringLiteral("Nie można utworzyć mikrorachunku podatkowego!\n") + powod);
    const QString plain = NrbZTresci(QStringLiteral("10100071222") + czesc);
    return grouped ? NrbGrupami(plain) : plain;
}

bool MaMikrorachunek(const QString &identyfikator)
{
    QString powod;
    return !czescIdentyfikatora(identyfikator, &powod).isEmpty();
}

QString MikrorachunekPlatnika(QChar rodzajId, const QString &identyfikator)
{
    const QChar kind = rodzajId.toUpper();
    if (kind != QLatin1Char('N') && kind != QLatin1Char('P'))
        StopWith(QStringLiteral("Ten podatek wpłaca się na mikrorachunek podatkowy, a ten tworzy się z NIP albo "
                                "PESEL.\nWybierz identyfikator N (NIP) albo P (PESEL) i wpisz numer płatnika; z "
                                "innym identyfikatorem nic nie zostanie wydrukowane."));
    const QString d = cyfry(identyfikator);
    if ((kind == QLatin1Char('N') && d.size() != 10) || (kind == QLatin1Char('P') && d.size() != 11))
        StopWith(QStringLiteral("Nie można utworzyć mikrorachunku podatkowego!\n%1 powinien mieć %2 cyfr; podano "
                                "cyfr: %3.")
                     .arg(kind == QLatin1Char('N') ? QStringLiteral("NIP") : QStringLiteral("PESEL"))
                     .arg(kind == QLatin1Char('N') ? 10 : 11)
                     .arg(d.size()));
    return Mikrorachunek(identyfikator);
}

bool SymbolNaMikrorachunek(const QString &formularz)
{
    static const QStringList kPrzedrostki = {
        QStringLiteral("PIT"), QStringLiteral("CIT"), QStringLiteral("VAT"), QStringLiteral("JPK"),
        QStringLiteral("PPE"), QStringLiteral("PPD"), QStringLiteral("PPL"), QStringLiteral("PPW"),
        QStringLiteral("TWPOD"), QStringLiteral("PSD"), QStringLiteral("KOP"), QStringLiteral("PKOP"),
        QStringLiteral("POG"), QStringLiteral("GHD"), QStringLiteral("DSF"), QStringLiteral("ALK"),
        QStringLiteral("CUK"), QStringLiteral("DRA"), QStringLiteral("WRO")};
    if (const SymbolFormularza *s = ZnajdzSymbol(formularz))
        return s->rachunek == RachunekPodatku::Mikrorachunek;
    // A symbol outside the table: PIT, CIT and VAT always go there (art. 61b of the tax
    // code), and so do the other taxes of the regulation's list.
    QString symbol = SymbolNaDruk(formularz);
    symbol.remove(QLatin1Char('-'));
    if (symbol.isEmpty())
        return false;
    for (const QString &p : kPrzedrostki)
        if (symbol.startsWith(p))
            return true;
    return false;
}

bool RodzajKontaNaMikrorachunek(const QString &rodzajKonta)
{
    const QString s = rodzajKonta.section(QLatin1Char(':'), 0, 0).trimmed();
    return s == QLatin1String("-222-1") || s == QLatin1String("-222-2") || s == QLatin1String("-222-3");
}

bool PlatnoscNaMikrorachunek(const QString &formularz, const QString &rodzajKonta)
{
    if (!SymbolNaDruk(formularz).isEmpty())
        return SymbolNaMikrorachunek(formularz);
    return RodzajKontaNaMikrorachunek(rodzajKonta);
}
