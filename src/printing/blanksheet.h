#pragma once
#include "printing/dprinter.h"
#include "storage/tdane.h"

#include <QFont>
#include <QRect>
#include <QString>

// Drawing helpers of the black-and-white documents the program draws whole on a blank sheet
// (the classic transfer and deposit slips, the postal deposit, the memorial notes): the
// quarters of a landscape sheet, text placed in a box at a running y, rules, the bank stamp
// and the imprint inside a part. Positions are device units of the open job; sizes given in
// millimetres are converted with the job's resolution.

namespace kartka {

int mmX(double mm);
int mmY(double mm);

// The four quarters of the text area, A (upper left), B (lower left), C (upper right) and
// D (lower right), kept apart by half the margins on each side of the middle, and the
// middle itself (where the separating lines run).
struct Cwiartki
{
    QRect a, b, c, d;
    int midX = 0, midY = 0;
};
Cwiartki CwiartkiKartki();
// The two lines through the middle of the text area that separate the quarters.
void LinieCwiartek(const Cwiartki &q);

// Text in the box from x1 to x2 starting at y, with DT_ flags (left, centre or right,
// word-wrapped or single line); returns its height. An empty text takes no space.
int Tekst(int x1, int y, int x2, const QString &text, const QFont &font, unsigned format);
// The same, and y grows by the height.
void TekstAt(int *y, int x1, int x2, const QString &text, const QFont &font, unsigned format);
// The height of one line of the font.
int Wiersz(const QFont &font);

// Thin rules of the forms.
void Pozioma(int x1, int x2, int y);
void Pionowa(int x, int y1, int y2);
// The bank or post-office stamp: a dotted circle of 20 mm whose top-left corner is given,
// in a dotted square of the same size when `kwadrat` is set.
void Stempel(int left, int top, bool kwadrat);
// The program's imprint at the point, in the imprint font (or at that size in points).
int Nadruk(int x, int y, const QString &suffix = QString(), int pointSize = -1);

// Name and the address line of a party, on two lines (plain text).
QString NazwaIAdres(const TDane &party);
// An account as the blank-sheet documents print it: split and grouped as the print options
// ask when the number splits, otherwise as typed.
QString KontoNaKartce(const QString &account);

} // namespace kartka
