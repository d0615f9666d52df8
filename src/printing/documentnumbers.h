#pragma once
// Document numbers: a number composed of its prefix and suffix patterns and the document's
// date (`NumerDokumentu`), and the last number given out for each numbered document type,
// kept in the section "-Faktury" with the other numbering options (printoptions.h).
#include "rules/qordatetime.h"

#include <QString>

// The numbered document types, in the order of RodzajeNumeracji() and of the numbering
// window.
enum class RodzajDokumentu {
    FakturaVat,
    FakturaEksport,
    Rachunek,
    DowodDostawy,
    WZ,
    PZ,
    KP,
    KW,
    Umowa,
    KorespondencjaPrzychodzaca,
    KorespondencjaWychodzaca,
};

// The number: the prefix pattern formatted with the date, the number text, the suffix
// pattern formatted with the date, joined without separators. A pattern is a date format
// (FormatujDate of rules/dates.h) in which "/" is always a slash, whatever the program's
// date separator, and the letters c, h, t, n, s, a and p (either case) stand for
// themselves: only day, month and year codes act, so a number never carries a time of day.
// Text in double quotes is copied as it stands; an empty pattern adds nothing. A document
// without a date is numbered with today's date.
//   NumerDokumentu("\"FV/\"", "5", "/mm/yyyy", 3 March 2003) == "FV/5/03/2003"
QString NumerDokumentu(const QString &przed, const QString &numer, const QString &po, QorDateTime data);
// The same with the type's patterns from the options of the run.
QString NumerDokumentu(RodzajDokumentu rodzaj, int numer, QorDateTime data);

// The last number given out for the type. It is read from the settings each time (another
// program of the suite may have given out a number meanwhile) and kept in the options of
// the run as well.
int OstatniNumer(RodzajDokumentu rodzaj);
// The number a new document of the type is offered: the last one plus one.
int NastepnyNumer(RodzajDokumentu rodzaj);
// Records the number of a document just issued as the type's last number: in the options of
// the run and at once in the settings, so a program that ends unexpectedly afterwards never
// offers the same number again. Stops with a message when the settings do not hold the
// number afterwards.
void ZapiszOstatniNumer(RodzajDokumentu rodzaj, int numer);
