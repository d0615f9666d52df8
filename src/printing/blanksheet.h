#pragma once
#include "printing/dprinter.h"
#include "storage/tdane.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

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

// The texts a drawn document cuts to its boxes. A document makes one before it draws; each
// cut field is noted once (the parts of a document repeat the same boxes), and `powiedz`
// tells the user before the document goes to the printer.
class ObcieteTeksty
{
public:
    ObcieteTeksty();
    ~ObcieteTeksty();
    ObcieteTeksty(const ObcieteTeksty &) = delete;
    ObcieteTeksty &operator=(const ObcieteTeksty &) = delete;
    void powiedz() const;

private:
    friend void ZanotujObciete(const QString &pole, qsizetype zostalo, qsizetype bylo);
    QStringList m_pola;
    QStringList m_opisy;
    ObcieteTeksty *m_przed;
};
// Notes a cut field in the ObcieteTeksty in force (none: nothing is noted).
void ZanotujObciete(const QString &pole, qsizetype zostalo, qsizetype bylo);

// The text (trimmed) cut to what `linie` lines of the box from x1 to x2 hold in the font on
// the open job's device, wrapped as Tekst wraps it with the same format; a word longer than
// the box is cut too. A cut is noted under `pole`. `przed` is a label drawn before the text in
// the same box: it takes its room but is not returned.
QString Zmiesc(const QString &text, int x1, int x2, const QFont &font, unsigned format, int linie,
               const QString &pole, const QString &przed = QString());
// The same for a text drawn as mark-up (escaped) after the mark-up `przedHtml`, in a box of
// the width.
QString ZmiescHtml(const QString &text, const QString &przedHtml, int width, const QFont &font, int linie,
                   const QString &pole);
// How many whole lines of the font the height holds (at least one).
int LiniiWWysokosci(int wysokosc, const QFont &font);

// Name and the address line of a party, on two lines (plain text).
QString NazwaIAdres(const TDane &party);
// The same with the name and the address each cut to what `linie` lines of the box from x1 to
// x2 hold ("nazwa odbiorcy", "adres odbiorcy" with `kto` "odbiorcy").
QString NazwaIAdres(const TDane &party, int x1, int x2, const QFont &font, unsigned format, int linie,
                    const QString &kto);
// An account as the blank-sheet documents print it: split and grouped as the print options
// ask when the number splits, otherwise as typed.
QString KontoNaKartce(const QString &account);

} // namespace kartka
