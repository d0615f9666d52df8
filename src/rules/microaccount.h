#pragma once
// The tax micro-account ("mikrorachunek podatkowy"): since 1 January 2020 PIT, CIT and VAT,
// and the other taxes listed for it, are paid to the payer's own account at the national
// bank, made from the payer's NIP or PESEL, not to an account of the tax office.
// 26 digits: two NRB check digits, "10100071", "222", then "1" + PESEL + "0" or
// "2" + NIP + "00".
#include <QString>

// The micro-account of a NIP (10 digits) or PESEL (11 digits); spaces and dashes are
// ignored. Plain (26 digits) or grouped ("69 1010 0071 2222 5253 0006 6500"). Raises the
// user's message with the reason when the text is neither a valid NIP nor a valid PESEL.
QString Mikrorachunek(const QString &identyfikator, bool grouped = false);
// Whether a micro-account can be made of the text (no message).
bool MaMikrorachunek(const QString &identyfikator);
// The micro-account of a tax payment's payer from the slip's identifier: it must be a NIP
// (kind N) or a PESEL (kind P) with valid check digits. Any other kind raises the user's
// message asking for one, an invalid number the reason of Mikrorachunek.
QString MikrorachunekPlatnika(QChar rodzajId, const QString &identyfikator);

// Whether a payment with this form symbol (an entry of the form list or typed text, as
// SymbolNaDruk reads it) goes to the micro-account: a symbol of the table by its account; a
// symbol outside it when it begins as the PIT, CIT and VAT forms and returns do (also
// "JPK", "PPE", "PPD", "PPL", "PPW", "TWPOD") or PSD, KOP, POG, GHD, DSF, ALK, CUK, DRA,
// WRO. Other symbols (AKC, PCC-3, SD-3, ...) go to the office's account.
bool SymbolNaMikrorachunek(const QString &formularz);
// Whether an account kind of a tax office is one of those taxes: CIT (-222-1), VAT (-222-2),
// PIT (-222-3).
bool RodzajKontaNaMikrorachunek(const QString &rodzajKonta);
// The payment goes to the micro-account: by its form symbol when one is given, by the
// account kind otherwise.
bool PlatnoscNaMikrorachunek(const QString &formularz, const QString &rodzajKonta);
