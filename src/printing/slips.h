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
// An account as the confirmations and notes write it: every "-" as an en dash and a space,
// em dashes as en dashes, no double spaces.
QString KontoZMyslnikami(const QString &account);

// Kinds 26 (O2: portrait, two full parts and two short confirmations), 27 (O4: landscape,
// four full parts) and 28 (one slip on continuous stationery).
bool DrukujNaFormularzu(const ZlecenieZaplaty &z);
// Kind 29: the simplified WP drawn whole in red on a blank landscape sheet, four parts (two
// with the option Elixir).
bool DrukujCzerwonyPrzelew(const ZlecenieZaplaty &z);
