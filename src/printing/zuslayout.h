#pragma once
#include "printing/slipcells.h"

#include <QList>
#include <QString>

// The ZUS payment slip on a blank sheet: one part ("odcinek") of the form, 164.0 × 106.4 mm,
// described as data (millimetres from the part's top-left corner). The report form prints
// it at these positions; the alternative canvas form draws the same items rounded to whole
// millimetres.

inline constexpr double kSzerokoscOdcinkaZus = 164.0;
inline constexpr double kWysokoscOdcinkaZus = 106.4;

// The character-cell fields of the part.
enum class PoleZus {
    NumerKonta,          // the ZUS account
    TypWplatyWP,         // the "W" / "P" cells the cross strikes out
    Waluta,
    Kwota,
    KontoPlatnikaLk,     // payer's account: check digits
    KontoPlatnikaBank,   // sort code
    KontoPlatnikaNumer,  // account part
    Slownie,             // the amount in words (cash payment)
    NazwaPlatnika,
    NazwaPlatnika2,
    NIP,
    TypIdUzup,
    IdUzup,
    TypWpl,
    Deklaracja,          // period YYYYMM
    NrDeklaracji,
};
inline constexpr int kPolaZus = 16;

struct PoleZusUklad
{
    PoleZus pole;
    const char *nazwa; // the field's name in the form
    double x, y, w, h;
    int komorki;
    const char *maska;
    OpcjePolaNaWplacie opcje;
    bool zwyczajne; // the text in one piece instead of a character per cell
};
const QList<PoleZusUklad> &PolaZus();
const PoleZusUklad &PoleZusWgId(PoleZus pole);

// A caption: one line from its top-left point, or written upwards from its bottom-left
// point (pionowy), in the caption colour.
struct NapisZus
{
    QString tekst;
    double x, y;
    double punkty;
    const char *krój;   // the designed face; empty: the form's caption font
    bool pionowy = false;
};
const QList<NapisZus> &NapisyZus();

// Lines, frames and circles of the part (all in the line colour).
struct KsztaltZus
{
    enum Rodzaj { Linia, LiniaKropkowana, Prostokat, Okrag } rodzaj;
    double x, y, w, h; // a horizontal line has h 0, a vertical one w 0
    bool wypelniony;    // filled with the form's background colour (else white / none)
};
const QList<KsztaltZus> &KsztaltyZus();

// The background rectangle in the form's colour, the two crosses over "W" and "P", the
// box "00", the payer's box label and the large logo behind the form.
inline constexpr double kTloZus[4] = {22.0, 2.4, 135.0, 84.9};
inline constexpr double kKrzyzykW[2] = {61.4, 28.6};
inline constexpr double kKrzyzykP[2] = {66.7, 28.6};
inline constexpr double kRamka00[4] = {146.6, 80.4, 9.0, 5.8};
inline constexpr double kNazwiskoImieAdres[4] = {22.5, 80.7, 67.7, 21.4};
inline constexpr double kLogoZus[2] = {23.3, 12.7};
inline constexpr double kNazwaOdcinka[2] = {158.2, 28.0};   // written upwards, 8 pt
inline constexpr double kRodzajDokumentu[2] = {16.1, 7.4};  // "Polecenie przelewu / wpłata", upwards
