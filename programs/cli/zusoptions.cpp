#include "zusoptions.h"

#include "cli.h"
#include "rules/amounts.h"

#include <QDate>
#include <QRegularExpression>

bool TakeZusOptions(QStringList &args, DaneZus *zus, QTextStream &err)
{
    DaneZus d;
    for (int konto : kKontaZus) {
        const QString text = TakeOption(args, QStringLiteral("--zus%1").arg(konto));
        if (text.isEmpty())
            continue;
        const std::optional<Kwota> kwota = OdczytajKwote(text);
        if (!kwota || *kwota < Kwota()) {
            err << text << " nie jest kwotą składki na konto " << konto << ".\n";
            return false;
        }
        UstawKwoteZus(d, konto, *kwota);
    }
    const QString idKind = TakeOption(args, QStringLiteral("--zus-id-kind"), QStringLiteral("R")).toUpper();
    if (idKind.size() != 1 || !QStringLiteral("RP12").contains(idKind)) {
        err << idKind << " nie jest rodzajem identyfikatora uzupełniającego (R, P, 1, 2).\n";
        return false;
    }
    d.TypIdUzup = idKind.at(0);
    d.IdUzup = TakeOption(args, QStringLiteral("--zus-id"));
    const QString type = TakeOption(args, QStringLiteral("--zus-payment-type"), QStringLiteral("S")).toUpper();
    if (type.size() != 1 || !QStringLiteral("SMUTDEK").contains(type)) {
        err << type << " nie jest typem wpłaty (S, M, U, T, D, E, K).\n";
        return false;
    }
    d.TypWplaty = type.at(0);
    const QString number = TakeOption(args, QStringLiteral("--zus-declaration-number"), QStringLiteral("1"));
    bool ok = false;
    const int n = number.toInt(&ok);
    if (!ok || n < 0 || n > 99) {
        err << number << " nie jest numerem deklaracji (0-99).\n";
        return false;
    }
    d.NrDeklaracji = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    const QDate previous = QDate::currentDate().addMonths(-1);
    const QString period = TakeOption(args, QStringLiteral("--zus-period"),
                                      QStringLiteral("%1%2").arg(previous.year()).arg(previous.month(), 2, 10, QLatin1Char('0')));
    static const QRegularExpression yyyymm(QStringLiteral("^(\\d{4})(\\d{2})$"));
    const QRegularExpressionMatch m = yyyymm.match(period);
    if (!m.hasMatch() || m.captured(1).toInt() < 1998 || m.captured(2).toInt() < 1 || m.captured(2).toInt() > 12) {
        err << period << " nie jest okresem deklaracji (RRRRMM, np. 202601).\n";
        return false;
    }
    d.Okres = period;
    *zus = d;
    return true;
}
