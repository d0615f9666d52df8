#pragma once
// File helpers shared by the item and list procedures: the safe replacement of a data file,
// the attribute check before a write, and the size and description texts of the Overview.
#include "rules/qordatetime.h"

#include <QByteArray>
#include <QString>

// Replaces the file atomically: a temporary file beside it, flushed to disk, renamed over
// the target, then the directory flushed. A crash or a full disk at any moment leaves the
// old file or the new one. Raises QorError with the reason on failure (WriteFailureReason)
// and the path.
void WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Why a file of that size cannot be written at the path, in Polish, found by looking at the
// place: "w miejscu pliku jest folder", "folder … nie istnieje", "dysk jest tylko do
// odczytu", "brak uprawnień do zapisu…", "brak miejsca na dysku…"; when none of these
// holds, the system's own words after "nieznana przyczyna".
QString WriteFailureReason(const QString &path, qint64 bytes, const QString &systemText = QString());

// The attribute check of the save procedure: when the file exists and is read-only (or hidden or
// system, where the platform has those), asks to clear the attributes. True when the file
// may be written. On Linux only "read-only" (no write permission) and "folder" apply.
bool CheckWriteAttributes(const QString &path);
// The attribute words of an existing file, in the documented order.
QString FileAttributeWords(const QString &path);

// Modification time of a file as the program's date-time value (0 when missing).
QorDateTime FileModificationDate(const QString &path);

// "%d B", "%.1f kB"... (long form "%d bajtów", "%.1f kilobajtów"...), and the precise form
// with two decimals that Info and FileDescription use.
QString FileSizeText(qint64 size, bool longForm = false);
QString FileSizePreciseText(qint64 size);
// "plik %s\r\nzajmuje %s\r\nostatnio zapisany: %s".
QString FileDescription(const QString &path);
// "dddd, d mmmm yyyy h:mm:ss" in Polish.
QString LongDateTimeText(const QDateTime &when);
