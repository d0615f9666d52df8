#pragma once
#include "storage/tdane.h"

#include <QString>

// The WP slip ("polecenie przelewu / wpłata gotówkowa") on a blank A4 sheet in the colours of
// the print options: four parts on two pages (kind 0; two parts with the option Elixir), or
// two parts as wide as the sheet, each with a short confirmation (kind 22). The dispatcher
// hands over its amount, date and amount-in-words texts; `dpCashPayment` tells a cash
// payment from a transfer. True only when the slip went to the printer (false after a
// preview). Texts longer than the slip's fields are cut and the user is told.
bool DrukujTeQr(const TDane &platnik, const TDane &odbiorca, const QString &kwota, const QString &tytul,
                const QString &data, const QString &slownie);
bool DrukujTeQrPN(const TDane &platnik, const TDane &odbiorca, const QString &kwota, const QString &tytul,
                  const QString &data, const QString &slownie);

// Program-wide, not stored: the slip with short confirmations for a black-and-white printer
// (white background, white cell lines). Off at start.
extern bool TeQrPNBialeTlo;
