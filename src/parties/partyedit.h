#pragma once
// The rules behind the party editor's fields: identifier checks as the editor shows them
// (with the serving tax office for a valid NIP), the bank recognised from an account, letter
// case, address checks, the group history. The town for a postal code is `MiastoDlaKodu`
// of the postal-code directory.
#include "storage/tdane.h"

#include <QString>
#include <QStringList>


// How the editor shows a NIP: `ok` false turns the field yellow; `label` is the office's
// name and town for a valid number (when the directory knows one), "BŁĘDNY NIP" for an invalid one, empty otherwise.
struct NipWEdycji
{
    bool ok = true;
    QString label;
};
NipWEdycji SprawdzNipWEdycji(const QString &text);
// An empty REGON (PESEL) is fine; a filled one must pass its check.
bool RegonWEdycjiPoprawny(const QString &text);
bool PeselWEdycjiPoprawny(const QString &text);
// An empty account is fine; a filled one must be a whole account number (NRB or IBAN) whose
// check digits agree.
bool KontoWEdycjiPoprawne(const QString &text);
// The numbers of a party that fail their checks, one line each naming the field ("Konto
// …: nie zgadzają się cyfry kontrolne.", "NIP …: BŁĘDNY NIP."); empty when every filled
// number passes. The editor asks before it saves such a party.
QStringList BledneNumery(const TDane &party);

// The bank name for an account, or empty when the bank directory does not know it (the
// directory's markers "» nie rozpoznany bank", "» brak bazy banków" and "-" are never a
// bank's name).
QString RozpoznanyBank(const QString &account);
// The directory's explanation when it recognises no bank ("» nie rozpoznany bank"...),
// empty for an empty account or a recognised one.
QString UwagaOBanku(const QString &account);
// True for a directory marker that must never be stored as a bank's name.
bool JestZnacznikiemBanku(const QString &text);

// "Ustaw litery po ludzku": every single-line field without "@" in proper case.
void UstawLiteryPoLudzku(TDane &party);
// True when name, first name and surname, firm, address, postal code and town are empty.
bool BrakWaznychDanych(const TDane &party);
// The checks behind the e-mail and WWW buttons.
bool PoprawnyAdresEmail(const QString &text);
bool PoprawnyAdresWww(const QString &text);
// The address the WWW button opens ("http://" added when no scheme is given).
QString AdresWwwDoOtwarcia(const QString &text);

// The group history ("qor.history" in the configuration folder, section "Grupa"): the most
// recent first, at most 100 entries.
QStringList HistoriaGrup();
void DodajDoHistoriiGrup(const QString &group);
