#pragma once
#include "printing/paymentorder.h"

#include <QStringList>
#include <QTextStream>

// The options of print-slip that fill the order's 92-byte block: the numbers of a cash slip
// (--doc-number, --report-number, --report-position, --number-text, --cash-plan) or the
// bank's data of a foreign transfer or withdrawal (--currency, --currency-amount,
// --costs-beneficiary, --urgent, --non-trade, --whole-balance, --withdraw-cash). Takes them
// out of `args`; false (with the message on `err`) when a value is wrong or both kinds of
// data are given.
bool TakeSlipBlockOptions(QStringList &args, ZlecenieZaplaty &z, QTextStream &err);
