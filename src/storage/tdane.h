#pragma once
// The party block `TDane`: 26 text fields (the first one unused). Only its
// stream form and export texts live here; its renderings belong to the parties subsystem.
#include <QChar>
#include <QString>
#include <QStringList>

class tQorStream;

struct TDane
{
    QString unused; // field 1 of 26: never stored, exported or shown
    QString id, Nazwa, ImieNazwisko, Firma, Adres, Kod, Miasto, AdresWysylki, KodWysylki,
        MiastoWysylki, Bank, Konto, NIP, Regon, PEsel, Paszport, samochod, Dowod, dowodWystawca,
        dowodDataW, email, www, telefon, faks, komorka;

    bool operator==(const TDane &) const = default;
};

// The storage form inside tQorItem: 18 strings (WritePChar). Pairs are written as one value
// when both sides are equal, otherwise "first|second"; Dowod, dowodWystawca, dowodDataW and
// email, www are joined by "|".
void PartyStreamWrite(tQorStream &stream, const TDane &party);
// Reads the 18 strings, splits the pairs and applies the fix-ups.
void PartyStreamRead(tQorStream &stream, TDane &party);

// The 25 fields in export order, each followed by the separator, and their titles.
QString PartyExportString(const TDane &party, QChar separator);
QString PartyExportTitles(QChar separator);
// 22 fields separated by TAB (no trailing TAB), and back (missing fields empty).
QString PartyTabText(const TDane &party);
void SetPartyFromTabText(TDane &party, const QString &text);

// The 25 values in export order (without separators).
QStringList PartyExportValues(const TDane &party);
// Sets the fields from values in export order; fields without a value become empty.
void SetPartyExportValues(TDane &party, const QStringList &values);
// Every field equal, letter case aside. Fields are compared one by one, so a separator
// inside a value never makes two different parties equal.
bool SameParty(const TDane &a, const TDane &b);
