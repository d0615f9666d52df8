#pragma once
// The NIP exception file "wyjatki.nip": NIPs that do not follow the prefix rule, each tied
// to one tax office. It is an INI file of our own reader (Windows-1250, CR LF) whose path is
// NipExceptionsPath(): section "Wyjątki", one key per NIP (its digits only), the value the
// office's name, a vertical bar and the office's city. A double quote of a value is stored
// as "~" and read back as a double quote. Values are read whole, whatever their length.
#include <QString>

// An exception entry: the office's name and city as written in the file.
struct WyjatekNip
{
    QString Nazwa;
    QString Miasto;
};

// The entry for the NIP's digits, when the file has one whose name or city is not empty.
// A missing or unreadable file has no entries.
bool CzytajWyjatekNip(const QString &nip, WyjatekNip *wyjatek);
// Writes (or replaces) the entry of the NIP's digits. Raises a message when the NIP has no
// digits or the file cannot be written; the file is then left as it was.
void ZapiszWyjatekNip(const QString &nip, const QString &nazwa, const QString &miasto);
// Writes several entries in one replacement of the file (digits -> name and city); entries
// that already hold the same value are not rewritten, and an unchanged file is not touched.
struct WpisWyjatku
{
    QString nip;
    QString nazwa;
    QString miasto;
};
void ZapiszWyjatkiNip(const QList<WpisWyjatku> &wpisy);
