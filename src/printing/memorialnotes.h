#pragma once
#include "printing/paymentorder.h"

// Kinds 11 and 12: four bank memorial notes on a blank landscape sheet, parts A to D in the
// quarters. A debit note (12, "OBCIĄŻENIOWA") puts the payer on the debit side ("Winien") and
// the recipient on the credit side ("Ma"); a credit note (11, "UZNANIOWA") the other way
// round. The job is named after the numbers of the order's block. One whole print job;
// returns whether it went to the printer.
bool DrukujNoteMemorialowa(const ZlecenieZaplaty &z);

// An account as a note writes it: no spaces, every "-" as an en dash and a space.
QString KontoNaNocie(const QString &account);
