#pragma once
// The program user's own contact data: 14 values in the registry section "Dane
// użytkownika" (value name = label). The technical contact and the update read them from
// here; the grid TqorUserData edits them.
#include <QString>
#include <QStringList>

// "Imię", "Nazwisko", "Firma", "Adres", "Kod", "Miasto", "E-mail", "WWW", "Telefon", "Faks",
// "Bank", "Numer konta", "NIP", "Regon".
QStringList UserContactNames();
QString UserContactSection();
// The 14 values in the order of the names (empty when not set).
QStringList ReadUserContact();
// One value by its name; empty for an unknown name.
QString UserContactValue(const QString &name);
// Writes the values in the order of the names (missing ones as empty); false when the
// registry refused a value.
bool WriteUserContact(const QStringList &values);
