#pragma once
// Checks of the Polish identifiers on payment slips and party records: NIP, REGON, PESEL,
// the bank sort code ("numer rozliczeniowy") and whole account numbers (NRB, IBAN), and the
// builder of an NRB from its sort code and account part.
//
// A check takes the text as the user typed it and looks at its digits only, so spaces,
// dashes and a "PL" in front do not matter. Each identifier must have exactly its own number
// of digits: a longer number is not a mistyped shorter one, it is wrong.
#include <QDate>
#include <QString>

// NIP: 10 digits, weights 6 5 7 2 3 4 5 6 7, check digit = sum mod 11. A sum that leaves
// remainder 10 is never issued, so such a number is wrong whatever its last digit.
bool SprawdzNip(const QString &text);
// REGON: 9 digits (weights 8 9 2 3 4 5 6 7, check digit = sum mod 11 mod 10), or 14 digits
// of a local unit, whose first 9 digits are the parent's REGON and whose 14th digit checks
// the whole (weights 2 4 8 5 0 9 7 3 6 1 2 4 8).
bool SprawdzRegon(const QString &text);
// PESEL: 11 digits, weights 1 3 7 9 1 3 7 9 1 3, check digit = (10 - sum mod 10) mod 10,
// and the birth date it encodes must exist.
bool SprawdzPesel(const QString &text);
// The birth date of a PESEL: YYMMDD, the month raised by 80 for the 1800s, 20 for the
// 2000s, 40, 60 for the 2100s, 2200s ("02270803624": 8 July 2002); invalid when that day
// does not exist (day 44, 29 February of a common year, month 13) or the text is not 11
// digits.
QDate DataUrodzeniaZPesel(const QString &text);
// Sort code: 8 digits, weights 7 1 3 9 7 1 3, check digit = sum mod 10.
bool SprawdzNumerRozliczeniowy(const QString &text);

// The number written in decimal digits modulo 97, for a text of any length. Worked in
// chunks of at most 8 characters; a chunk that is not a number counts as 0. Empty: 0.
int ResztaMod97(const QString &digits);
// The IBAN rearrangement: the first four characters moved to the end, then each capital
// letter A..Z replaced by its number 10..35, digits kept, every other character dropped.
QString PrzestawIban(const QString &text);
// The number of characters of an IBAN of that country (two capital letters), 0 when the
// country does not use IBAN.
int DlugoscIban(const QString &country);
// A whole account number: 26 digits of a Polish NRB (spaces, dashes allowed), "PL" and the
// same 26 digits, or a foreign IBAN of exactly its country's length; letters may be typed
// in either case. Passes when the ISO 7064 remainder (mod 97) of its rearrangement is 1.
bool SprawdzIban(const QString &text);

// The 26-digit NRB of a 24-digit account body (sort code and account part, no check digits):
// the two check digits are 98 minus the remainder of the body followed by "PL00" ("252100").
QString NrbZTresci(const QString &body24);
// An NRB of 26 digits in groups: "69 1010 0071 2222 5253 0006 6500".
QString NrbGrupami(const QString &nrb26);

// Builds an NRB from "SORTCODE-ACCOUNT" (the text after a second dash is ignored): the
// account part is left-padded with zeros to 16 digits and the two check digits are put in
// front. Plain form "80 10101140 0066662223000000", grouped form
// "PL 80 1010 1140 0066 6622 2300 0000". Raises a stop message, and builds nothing, when the
// sort code is not 8 digits with a correct check digit, or the account part is empty,
// holds anything but digits and spaces, or is longer than 16 digits.
QString ZbudujNrb(const QString &text, bool grouped);

// "NIP OK" or "Błędny NIP!".
QString OpisNip(const QString &text);
