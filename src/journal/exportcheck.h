#pragma once
// The check a journal record passes before its line reaches a bank file (Elixir-O,
// VideoTel): the same checks the slip printer makes, and stricter ones that a bank file
// needs. Nothing that fails them is written; there is no "export anyway".
#include "printing/paymentcheck.h"

class TDziennikItem;

// The reservations about exporting the record: both accounts present and whole account
// numbers with correct check digits, an amount above zero (unless the format carries a sign,
// as VideoTel does), the texts of the order, and for a tax payment the identifier, symbol
// and period of its tax block.
Zastrzezenia SprawdzRekordDoEksportu(const TDziennikItem &record, bool kwotaZeZnakiem = false);
// Raises "Nie eksportuję: zapis nie przeszedł kontroli." with the reservations, if any.
void WymagajRekorduDoEksportu(const TDziennikItem &record, bool kwotaZeZnakiem = false);
