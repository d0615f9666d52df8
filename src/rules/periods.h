#pragma once
#include "rules/qordatetime.h"

#include <QString>
#include <QStringList>

// The period field of a tax slip ("okres", seven boxes): the year's two last digits and a
// period code, as the banks' format lists them. Codes: "R" the whole year, "P01", "P02" a
// half-year, "K01".."K04" a quarter, "M01".."M12" a month, "D" with the decade (01..03)
// and the month ("D0207": second decade of July), "J" with the day and the month ("J0504":
// 5 April); "0" alone, without a year, for a payment tied to no period. An entry of the
// period list is the code, a colon and a description that is never printed.

// Boxes of the period field on the slip.
inline constexpr int kDlugoscOkresu = 7;

// The period entries of the tax transfer, in the order offered: "R: cały rok", the two
// half-years ("P01: 1. półrocze roku"), the four quarters ("K01: 1. kwartał roku"), the
// twelve months ("M05: 5. miesiąc roku - maj"), the 36 decades ("D0101: pierwsza dekada
// stycznia" .. "D0312: trzecia dekada grudnia"), "J: jeden dzień (wpisz J, dzień i miesiąc,
// np. J0504)" and "0: bez okresu".
QStringList OkresyPodatkowe();
// The index of the first month entry in OkresyPodatkowe.
int IndeksPierwszegoMiesiaca();

// The period a new tax payment is most often for: the month before `dzisiaj`, as the index
// of its entry in OkresyPodatkowe and its year (December of the year before in January).
struct OkresDomyslny
{
    int indeks = 0;
    int rok = 0;
};
OkresDomyslny OkresPoprzedniegoMiesiaca(QorDateTime dzisiaj);

// The years offered for the period: `dzisiaj`'s year, the year before, the three after.
QStringList LataOkresu(QorDateTime dzisiaj);

// The slip text of the period: the year's two last digits (a year typed with two digits
// gives those two, one digit gets a leading zero; only digits count) followed by the first
// five characters of the period entry's code (the text before its first colon, spaces
// around removed, in capitals). Year "2002" and "M01: 1. miesiąc roku - styczeń" give
// "02M01"; "2002" and "D0207: …" give "02D0207"; an empty year gives the code alone; the
// code "0" gives "0" whatever the year.
QString OkresNaDruk(const QString &rok, const QString &okres);
// Whether a slip text of the period is one the banks take: "0", or two digits of the year
// and a code of the list above whose numbers exist (P01..P02, K01..K04, M01..M12, decades
// 01..03 of months 01..12, a day that exists in its month of that year).
bool OkresPoprawny(const QString &okresNaDruk);
// Raises "Nieprawidłowy okres ..." with the text and the forms it may take, unless it is
// OkresPoprawny.
void SprawdzOkres(const QString &okresNaDruk);

// The year text and the month entry of the month before a due date: a tax due on
// 20 February 2004 is for "M01" of "2004", one due on 25 January 2004 for "M12" of "2003".
struct OkresPlatnosci
{
    QString rok;
    QString okres;
};
OkresPlatnosci OkresMiesiacaPrzed(QorDateTime termin);
