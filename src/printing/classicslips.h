#pragma once
#include "printing/paymentorder.h"

// The black-and-white slips the program draws whole on a blank landscape sheet. Each call is
// one whole print job and returns whether it went to the printer (false after a preview).

// Kind 1: the classic transfer order "Polecenie przelewu", four parts A to D in the quarters
// of the sheet. The transfer number comes from the order's block (position field).
bool DrukujKlasycznyPrzelew(const ZlecenieZaplaty &z);
// Kind 2: the bank deposit slip "Bankowy dowód wpłaty", parts I to IV in the quarters.
bool DrukujBankowyDowodWplaty(const ZlecenieZaplaty &z);
// Kind 4: the postal deposit "WPŁATA", parts A to D in four strips side by side.
bool DrukujPocztowyDowodWplaty(const ZlecenieZaplaty &z);
