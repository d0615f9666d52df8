#include "parties/usercontact.h"

#include "base/settings.h"

QStringList UserContactNames()
{
    return {QStringLiteral("Imię"),    QStringLiteral("Nazwisko"), QStringLiteral("Firma"),
            QStringLiteral("Adres"),   QStringLiteral("Kod"),      QStringLiteral("Miasto"),
            QStringLiteral("E-mail"),  QStringLiteral("WWW"),      QStringLiteral("Telefon"),
            QStringLiteral("Faks"),    QStringLiteral("Bank"),     QStringLiteral("Numer konta"),
            QStringLiteral("NIP"),     QStringLiteral("Regon")};
}

QString UserContactSection()
{
    return QStringLiteral("Dane użytkownika");
}

QStringList ReadUserContact()
{
    QStringList values;
    for (const QString &name : UserContactNames())
        values << RegReadString(UserContactSection(), name, QString());
    return values;
}

QString UserContactValue(const QString &name)
{
    if (!UserContactNames().contains(name))
        return QString();
    return RegReadString(UserContactSection(), name, QString());
}

bool WriteUserContact(const QStringList &values)
{
    const QStringList names = UserContactNames();
    bool ok = true;
    for (int i = 0; i < names.size(); ++i)
        ok = RegWriteString(UserContactSection(), names.at(i), i < values.size() ? values.at(i) : QString()) && ok;
    return ok;
}
