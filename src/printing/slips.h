#pragma once
#include "printing/paymentorder.h"

#include <QString>

// The WP slip layouts the program draws itself: fills of the pre-printed forms and the
// simplified red slip on a blank sheet. Each call is one whole print job and returns
// dpPrinted (false after a preview).

// The account of a slip field split as the forms want it: check digits, sort code and
// account part in digits only; `dzieli` is false when the number does not split (it is
// then printed as it was typed).
struct KontoNaDruku
{
    bool dzieli = false;
    QString kontrolne, bank, konto;
    QString jakWpisane;
    // One text of the three parts: the IBAN form of the print options when they ask for
    // it, else the parts joined by single spaces; the number as typed when it does not split.
    QString tekstem() const;
};
KontoNaDruku KontoDoDruku(const QString &account);
// Whether the account splits into its parts (as KontoDoDruku splits it), without the print
// options.
bool KontoDzieliSie(const QString &account);

// Pieces of a full part of the pre-printed forms (parts of other kinds use them too),
// positions in canvas units. The account at one row of the part from x0 to x1 by the
// account options; the date at 11.2 mm / 84 mm of the part; the positioning markers of the
// part's corners (with the option DrukujZnaczniki).
void KontoWCzesciFormularza(const QString &account, int y, int x0, int x1);
void DataWCzesciFormularza(const QString &data, int left, int top);
void ZnacznikiCzesciFormularza(int left, int top);
// The payer's account as the short confirmations write it: dashes as "– ", em dashes as en
// dashes, no double spaces.
QString KontoZMyslnikami(const QString &account);

// Kinds 26 (O2: portrait, two full parts and two short confirmations), 27 (O4: landscape,
// four full parts) and 28 (one slip on continuous stationery).
bool DrukujNaFormularzu(const ZlecenieZaplaty &z);
// Kind 29: the simplified WP drawn whole in red on a blank landscape sheet, four parts (two
// with the option Elixir).
bool DrukujCzerwonyPrzelew(const ZlecenieZaplaty &z);
