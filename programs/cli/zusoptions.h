#pragma once
#include "journal/journal.h"

#include <QStringList>
#include <QTextStream>

// The fields of the ZUS block for print-slip (kinds 3, 9, 13, 25), taken out of the
// arguments: --zus51, --zus52, --zus53 the amounts of the three ZUS accounts (an account
// left out is off), --zus-id-kind (R, P, 1 or 2; R when left out), --zus-id,
// --zus-payment-type (S, M, U, T, D, E or K; S when left out), --zus-declaration-number
// (0 to 99; 1 when left out) and --zus-period (YYYYMM; the month before today when left
// out). False, with the reason in Polish on err, when a value is not one of these.
bool TakeZusOptions(QStringList &args, DaneZus *zus, QTextStream &err);
