#pragma once
// The taxpayer data of a party ("Dane skarbowe... >"): the kind of taxpayer, the names, the
// date of birth and the address as a tax return wants them. They are kept in the party's
// tax block (`TSkarboweDane`, 41 strings), one value per string in the order of the fields
// below; the strings after them stay empty.
#include "rules/qordatetime.h"

#include <QString>
#include <QStringList>

struct TDane;
struct TSkarboweDane;

struct DaneSkarbowe
{
    bool osobaFizyczna = false; // "podatnik będący osobą fizyczną"; else "... nie będący ..."
    QString imie, nazwisko;
    QString dataUrodzenia;      // "yyyy-mm-dd", empty when not given
    QString nazwaPelna;
    QString kraj = QStringLiteral("Polska");
    QString wojewodztwo, powiat, gmina, ulica, nrDomu, nrLokalu, kod, miejscowosc, poczta;

    bool operator==(const DaneSkarbowe &) const = default;
};

// The data of the block; a block this program did not write (absent, or read from an old
// file whose layout is unknown) gives the defaults.
DaneSkarbowe DaneSkarboweZBloku(const TSkarboweDane &block);
// The block that keeps the data (marked as this program's, so it is written with the party).
TSkarboweDane BlokDanychSkarbowych(const DaneSkarbowe &data);

// Whether the block holds taxpayer data written by this program.
bool MaDaneSkarbowe(const TSkarboweDane &block);
// The taxpayer data a party's own fields give, for a party without any yet: a person (no
// firm) with the first names and the surname of "Imię i nazwisko" (the last word is the
// surname), a firm with its full name; the street, house and flat number split from the
// address ("ul. Długa 5/3" gives "Długa", "5", "3"); postal code, town (also as the post
// office) and the date of birth.
DaneSkarbowe DaneSkarboweZeStrony(const TDane &party, QorDateTime urodzony);

// True when the full name, the surname and the town are all empty.
bool BrakWaznychDanychSkarbowych(const DaneSkarbowe &data);

// The suggestions of "Województwo:" (the sixteen voivodeships) and "Powiat:".
QStringList Wojewodztwa();
QStringList Powiaty();
