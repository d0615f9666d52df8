#pragma once
// The shipped reference lists built from the public tables kept in data/: the tax offices
// ("skarbowe.dat") from the Ministry of Finance's office codes and names with the NIP
// prefixes matched to them by name, and the town directory ("Miasta.dat") from the GeoNames
// postal codes. The build runs this through welorat-officedata.
//
// The tables are UTF-8, tab-separated, one header line; a line with too few fields stops
// the build with its line number.
#include "reference/postalcodes.h"
#include "reference/taxoffices.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The rows of a table below its header, each split at tabs; raises a message naming the
// table and the line when a line has fewer than `minFields` fields.
QList<QStringList> CzytajTabele(const QByteArray &bytes, int minFields, const QString &nazwa);

// The voivodeship of an office code (its first two digits), in lower case; empty when the
// code is not one of the sixteen.
QString WojewodztwoKoduUrzedu(const QString &kod);

// The towns of each voivodeship (lower-case voivodeship -> upper-case town -> the town's
// spelling), read from the GeoNames table.
using MiejscowosciWojewodztw = QHash<QString, QHash<QString, QString>>;
MiejscowosciWojewodztw MiejscowosciZGeoNames(const QList<QStringList> &geonames);

// The city of an office read off its official name: the town written in the nominative
// ("URZĄD SKARBOWY WARSZAWA-WOLA" -> Warszawa) or in the locative after "W"/"WE" ("URZĄD
// SKARBOWY W GORZOWIE WIELKOPOLSKIM" -> Gorzów Wielkopolski). The locative is turned back
// by the regular endings, and a form counts only when exactly one of the candidates is a
// town of the office's voivodeship; otherwise the result is empty.
QString MiastoZNazwyUrzedu(const QString &nazwa, const QString &wojewodztwo, const MiejscowosciWojewodztw &miejscowosci);

struct UrzedyZbudowane
{
    std::vector<std::unique_ptr<TUrzadSkarbowy>> urzedy;
    QStringList prefiksyBezUrzedu;    // "261\tUrząd Skarbowy w Kraków-Śródmieście"
    QStringList prefiksyPonadDwa;     // prefixes of an office that already has two
    QStringList urzedyBezMiasta;      // "0607\tURZĄD SKARBOWY W KRASNYMSTAWIE"
};
// Offices in the order of the office table: name, code (Rezerwa1), voivodeship and the city
// read off the name; a prefix goes to the office whose name equals the prefix table's
// name, letter case, spacing and the dash/space difference aside. Addresses and accounts
// stay empty.
UrzedyZbudowane ZbudujUrzedy(const QByteArray &urzedy, const QByteArray &prefiksy, const QByteArray &geonames);

// The town directory in ascending postal code order (the table's order kept within one
// code), one entry per code and town; rows whose code is not "NN-NNN" are left out and
// named in `pominiete`.
std::vector<std::unique_ptr<TMiasto>> ZbudujMiasta(const QByteArray &geonames, QStringList *pominiete = nullptr);
