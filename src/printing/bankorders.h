#pragma once
#include "printing/paymentorder.h"

// The two order documents of a brokerage bank, printed as mark-up documents. The payer of the
// order is the bank's client, the recipient the beneficiary (or the account the money goes
// to); the bank's own data (currency, options) come from the order's block (slipblock.h).
// Each call is one whole print job; returns whether it went to the printer.

// Kinds 30 and 31: the foreign transfer order "Przelew zagraniczny", the bank's copy and the
// client's on two pages. Stops with "Brak danych KP do przelewu zagranicznego!" when the
// order carries no currency data; a negative amount in the currency is refused.
bool DrukujPrzelewZagraniczny(const ZlecenieZaplaty &z);
// Kind 32: the withdrawal order "Zlecenie wypłaty", two copies on one sheet. Without a block
// the amount is paid to the recipient's account, or in cash when that account is empty.
bool DrukujZlecenieWyplaty(const ZlecenieZaplaty &z);

// The document texts (one copy each), for the printer above and its tests.
QString TekstPrzelewuZagranicznego(const ZlecenieZaplaty &z, const QString &egzemplarz);
QString TekstZleceniaWyplaty(const ZlecenieZaplaty &z, const QString &egzemplarz);
