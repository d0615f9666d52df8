#pragma once
// Late-payment interest of three kinds: linear at a fixed yearly rate, tax late-payment
// interest ("odsetki za zwłokę od zaległości podatkowych") and statutory interest for delay.
// All arithmetic is on integers: amounts in 1/10000 zł, rates in hundredths of a percent.
#include "rules/interestrates.h"
#include "rules/kwota.h"
#include "rules/qordatetime.h"

#include <QString>

enum class RodzajOdsetek { Liniowe = 0, Podatkowe = 1, Ustawowe = 2 };

// The rate of tax interest the user chose: the basic one, or the reduced (50 %) or the
// increased (150 %) rate, which apply only under their own conditions and are never picked
// by the program.
enum class StawkaPodatkowa { Podstawowa, Obnizona, Podwyzszona };

// Tax late-payment interest as the tax code counts it.
struct OdsetkiPodatkowe
{
    QorDateTime termin;     // the due date after moving it off a Saturday, Sunday or holiday
    int dni = 0;            // days from the day after `termin` to the payment day inclusive
    Kwota wyliczone;        // the exact sum of the periods, rounded to grosze
    Kwota prog;             // the threshold in force on the payment day (0 when none)
    bool ponizejProgu = false;
    Kwota naleznie;         // what is charged: whole złoty, 0 under the threshold
};

// For each period of one rate: amount × days × rate / 365 (365 also in leap years), the
// periods summed exactly and the sum rounded once, half up, to whole złoty. The days run
// from the day after the due date to the payment day inclusive; a due date on a Saturday,
// Sunday or public holiday moves to the next day that is none of them. Nothing is charged
// when the sum (to the grosz) does not exceed the threshold of the payment day. No
// interest for a non-positive amount, no dates, or a payment not after the due date. A day
// before the first rate of the table stops the count with a message naming that first day.
OdsetkiPodatkowe ObliczOdsetkiPodatkowe(Kwota kwota, QorDateTime termin, QorDateTime zaplata,
                                        const StawkiOdsetek &stawki,
                                        StawkaPodatkowa stawka = StawkaPodatkowa::Podstawowa);

// "- odsetek do 8,70 zł nie płaci się." with the threshold (the whole text empty without one).
QString NotaOProgu(Kwota prog);

// Linear interest: (end − due date in whole days) × rate / 100 / Y × base, rounded to
// grosze, where Y is 366 when the year of the day one month before the due date is
// divisible by 4, else 365. `stawkaSetne` is in hundredths of a percent a year.
Kwota OdsetkiLiniowe(Kwota podstawa, int stawkaSetne, QorDateTime termin, QorDateTime koniec);

// Statutory interest, day by day from the day after the due date to the end day inclusive:
// base × the day's statutory rate / 100 / Y(day), Y by the same divisible-by-4 rule applied
// to that day's year; the running sum is kept to 1/10000 zł and the result rounded to grosze.
Kwota OdsetkiUstawowe(Kwota podstawa, QorDateTime termin, QorDateTime koniec, const StawkiOdsetek &stawki);

// The interest of a demand: 0 unless `dolicz`, the end day is after the due date and the
// base is above 0; never negative. The tax kind gives what is charged (whole złoty, 0 under
// the threshold) at the basic rate.
Kwota ObliczOdsetki(RodzajOdsetek rodzaj, bool dolicz, Kwota podstawa, int stawkaSetne, QorDateTime koniec,
                    QorDateTime termin, const StawkiOdsetek &stawki);
