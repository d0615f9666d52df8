/*
 * Builds the list of general placeholders and hands it, with the user and the addressee, to
 * FillPlaceholders. The caller's extra names go first, followed by the font tags, the two date
 * forms and the escaped path of the program.
 */
#include "documents/templates.h"

#include "rules/dates.h"

#include <QCoreApplication>

QString WypelnijSzablon(const QString &text, const TDane *uzytkownik, const TDane *adresat, QorDateTime dzisiaj,
                        const QList<PlaceholderValue> &dodatkowe)
{
    // A null day falls back to today, so the default argument prints the current date.
    if (dzisiaj.isNull())
        dzisiaj = QorDateTime::today();
    const QString data = FormatujDate(QStringLiteral("d mmmmm yyyy"), dzisiaj).toLower();
    const QString font = QStringLiteral("<font size=\"%1\">");
    QList<PlaceholderValue> ogolne = dodatkowe;
    // DATA is listed both with and without the asterisk, so both spellings get the same short
    // date.
    ogolne << QList<PlaceholderValue>{
        {QStringLiteral("*f7"), font.arg(7)},
        {QStringLiteral("*f8"), font.arg(8)},
        {QStringLiteral("*f10"), font.arg(10)},
        {QStringLiteral("*f12"), font.arg(12)},
        {QStringLiteral("*DATA"), data},
        {QStringLiteral("DATA"), data},
        {QStringLiteral("*DATADŁUGA"), FormatujDate(QStringLiteral("dddd, d mmmmm yyyy"), dzisiaj).toLower()},
        {QStringLiteral("*PATH"), QCoreApplication::applicationFilePath().toHtmlEscaped()},
    };
    return FillPlaceholders(text, uzytkownik, adresat, ogolne);
}
