#pragma once
#include <QString>
// The reference lists the program ships ("skarbowe.dat", "Miasta.dat") are written by the
// build beside the programs. A data folder that lacks one of them gets it copied from there
// before the list is opened: on the first start, or after the user deleted the file. A file
// the user already has is never replaced.

// Tests may stand in another folder; empty restores the program folder.
void SetShippedReferenceDataDir(const QString &folder);
QString ShippedReferenceDataDir();

// Copies the shipped file of the database into the database's path when that path has no
// file yet. A folder that cannot take the file leaves the list to open without it.
void KopiujDostarczonaBaze(int databaseId);
// The same for any shipped file by its name: copied to `target` when that has no file yet.
void KopiujDostarczonyPlik(const QString &fileName, const QString &target);

// The largest shipped list accepted (the real ones are well under a megabyte).
constexpr qint64 kMaxShippedListSize = 64 * 1024 * 1024;
