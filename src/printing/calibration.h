#pragma once
#include <QList>
#include <QPoint>
#include <QString>

// Calibration of the pre-printed forms: every part of a form can be moved by its own offset
// in tenths of a millimetre (x to the right, y downwards; negative values move left or up),
// so the filled fields meet the printed boxes of the stationery on the user's printer.

// The pre-printed forms, in the order of the calibration tabs.
enum class FormularzKalibracji {
    OgolneSkrocone,   // O2 form with short confirmations ("PrzesunieciePN")
    OgolnePelne,      // O4 form ("Przesuniecie")
    Samokopiujace,    // slip on continuous stationery ("PrzesuniecieSkladanka")
    Zus,              // pre-printed ZUS form ("PrzesuniecieZUS")
    Podatki,          // full tax form ("PrzesuniecieWPpodatki")
    PodatkiSkrocone,  // short tax form ("PrzesunieciePodSkr")
};
inline constexpr int kFormularzeKalibracji = 6;

// The parts of a form: left upper, left lower, right upper, right lower; on two-part forms
// PG is the upper part and PD the lower. A one-part form has Calosc only.
enum class CzescFormularza { LG, LD, PG, PD, Calosc };
inline constexpr int kCzesciFormularza = 5;

struct Przesuniecie
{
    int x = 0; // 0.1 mm
    int y = 0;
    bool operator==(const Przesuniecie &) const = default;
};

struct CzescKalibracji
{
    CzescFormularza czesc;
    const char *etykieta; // the caption in the calibration window ("lewy górny:")
};

struct OpisFormularzaKalibracji
{
    FormularzKalibracji formularz;
    const char *klucz;     // the key stem in "-Druki"
    const char *zakladka;  // the calibration tab
    QList<CzescKalibracji> czesci;
    bool wielkieXY;        // the keys are written with "X"/"Y" (read in any case)
};
const QList<OpisFormularzaKalibracji> &FormularzeKalibracji();
const OpisFormularzaKalibracji &OpisFormularza(FormularzKalibracji form);

// The settings key of one coordinate: "Przesuniecie.LG.X", "PrzesuniecieZUS.PD.y",
// "PrzesuniecieSkladanka.x".
QString KluczPrzesuniecia(FormularzKalibracji form, CzescFormularza part, bool y);

// Offsets are typed in millimetres with one decimal and kept in tenths: -2.5 mm is -25.
inline constexpr double kNajwiekszePrzesuniecieMm = 150.0;
int MilimetryNaDziesiate(double mm);   // rounded, halves away from zero
double DziesiateNaMilimetry(int tenths);

// The offset of a part of a form in the options of the run, in device units of the open
// print job (ready to add to the part's origin).
QPoint PrzesuniecieNaUrzadzeniu(FormularzKalibracji form, CzescFormularza part);
