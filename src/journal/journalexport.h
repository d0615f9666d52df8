#pragma once
// Bank export lines of a payment record: the Elixir-O line and the VideoTel line, and
// their export by appending one line to a file the user chooses.
#include <QByteArray>
#include <QString>

#include <functional>

class TDziennikItem;

// The Elixir-O line (without the line end): fifteen comma-separated fields, quoted text
// fields, plain letters, "_" for spaces in text fields; a double quote inside a text is
// removed and a "|" inside one of its parts becomes a space, so the fields keep their form. Accounts are written as their
// digits and the sort-code fields hold the sort code of the account (digits 3 to 10 of an
// NRB). Raises "Brak numeru rachunku zleceniodawcy!" or "Brak numeru rachunku odbiorcy!"
// for a missing account. A tax payment (kinds 36, 37, 40 with a tax block) carries the
// structured details of its block as its title ("/TI/N…/OKR/…/SFP/…/TXT/…") and the
// classification 71 instead of 51.
QString LiniaElixir(const TDziennikItem &record);

// The VideoTel line (without the line end) with the key the user gave (only its digits
// are used).
QString LiniaVideoTel(const TDziennikItem &record, const QString &klucz);

// Appends the line and CR LF, in Windows-1250, to the file (created when missing). The
// file's earlier bytes are never rewritten: when the append fails, or the bytes read back
// are not the old contents followed by the line, the error is raised with the file's name
// and the file is left as it was (a partly written line is cut off again).
void DopiszLinie(const QString &fileName, const QString &line);

// Chooses the file of an export: the dialog title, the filter and the initial name; an
// empty result means the user cancelled. The desktop installs its save dialog; without one
// every export is cancelled.
using WyborPlikuEksportu = std::function<QString(const QString &title, const QString &filter, const QString &initial)>;
void UstawWyborPlikuEksportu(WyborPlikuEksportu chooser);

// Builds the line (account errors are raised first), lets the user choose the file
// ("Plik Elixir-O" / "Plik VideoTel"; cancelling raises "<title>: Nie wybrano
// lokalizacji.") and appends the line. True when the line was written.
bool EksportujElixir(const TDziennikItem &record);
// Asks for the key first ("Podaj klucz (liczba całkowita)", the record's title shown).
bool EksportujVideoTel(const TDziennikItem &record);
