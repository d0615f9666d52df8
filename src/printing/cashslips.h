#pragma once
#include "printing/paymentorder.h"

#include <QString>

// Kinds 7 (KP, cash receipt) and 8 (KW, cash payment): a small ruled table document printed
// in two copies on one sheet, or three with the option KP3. The payer of the order is the
// issuer (the cashier), the recipient the client; the numbers come from the cash slip block
// (slipblock.h). One whole print job; returns whether it went to the printer.
bool DrukujDowodKasowy(const ZlecenieZaplaty &z);

// The text of a cash slip's copy above its table: the issuer's line (plain text), document
// name and number, the copy's label (1, 2 or 3) and the date.
QString NaglowekDowoduKasowego(const ZlecenieZaplaty &z, int kopia, const QString &wystawca);
