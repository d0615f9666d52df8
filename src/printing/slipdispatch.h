#pragma once
#include "printing/paymentorder.h"

// The slip dispatcher: prints a payment order with the layout of its kind code. True when
// the document really went to the printer (false after a preview, for a kind that is not
// printed, or when the layout could not be drawn). A cancelled printer dialog raises
// "Przerwano drukowanie.".
bool DrukujPrzelew(const ZlecenieZaplaty &z);

// Whether the kind code has a layout in this version of the program.
bool RodzajDrukowany(int rodzaj);
