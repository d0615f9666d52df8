#pragma once
#include <QString>

class tQorList;
// The reference lists the program ships ("skarbowe.dat", "Miasta.dat") are written by the
// build beside the programs. A data folder that lacks one of them gets it copied from there
// before the list is opened: on the first start, or after the user deleted the file. A file
// the user already has is never replaced.

// Tests may stand in another folder; empty restores the program folder.
void SetShippedReferenceDataDir(const QString &folder);
QString ShippedReferenceDataDir();

// Copies the shipped file of the database into the database's path when that path has no
// file yet. When the copy cannot be made (a full disk, a read-only folder, a folder in the
// way) the user is told once in the run, with the reason, and the list opens without it.
void KopiujDostarczonaBaze(int databaseId);
// The same for any shipped file by its name: copied to `target` when that has no file yet.
// True when `target` has a file afterwards.
bool KopiujDostarczonyPlik(const QString &fileName, const QString &target);

// Stops, before a look-up answers from it, when the list cannot be trusted: its file was
// found damaged ("Plik listy … jest uszkodzony i nie został użyty." with where its copy is)
// or there is no file at all ("Brak pliku listy …"). `opis` names the list
// ("urzędów skarbowych").
void WymagajListy(tQorList *list, const QString &opis);

// The largest shipped list accepted (the real ones are well under a megabyte).
constexpr qint64 kMaxShippedListSize = 64 * 1024 * 1024;
