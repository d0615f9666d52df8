#pragma once
// The payer's ZUS contribution account ("numer rachunku składkowego", NRS). Since 2018 all
// contributions of a payer go in one ordinary transfer to this account: 26 digits, the two
// NRB check digits, "60000002026" (ZUS's own digits), three digits of the declaration range,
// then ten digits that are usually the payer's NIP (ZUS gives a payer without a NIP a number
// of its own, so a tail that is not the NIP is worth a warning, never a refusal). A payer
// settling two declaration ranges has two accounts.
//
// The contributions themselves: each one is the base times its rate rounded half up to
// grosze, and only rounded contributions are summed, so a total always equals the sum of
// the amounts printed beside it.
#include "rules/kwota.h"

#include <QString>

inline constexpr char kZusCyfry[] = "60000002026";

// The account of a NIP (10 digits, valid check digit; spaces and dashes ignored) and a
// declaration range of three digits. Plain (26 digits) or grouped. Raises the user's message
// naming what is wrong, and builds nothing, for an invalid NIP or range.
QString RachunekSkladkowy(const QString &nip, const QString &zakres, bool grouped = false);

struct SprawdzenieRachunkuZus
{
    bool poprawny = false;  // 26 digits, correct check digits, ZUS's digits in place
    QString powod;          // why not (empty when poprawny)
    QString ostrzezenie;    // the tail is not the payer's NIP (empty when it is, or no NIP)
    QString zakres;         // the three digits of the declaration range
};
// Checks a typed account against the rules above; `nipPlatnika` (may be empty) is compared
// with the last ten digits.
SprawdzenieRachunkuZus SprawdzRachunekSkladkowy(const QString &konto, const QString &nipPlatnika);

// One contribution: base × rate, the rate in hundredths of a percent (36,59 % is 3659),
// rounded half up to grosze. A negative base or rate gives 0.
Kwota SkladkaZus(Kwota podstawa, int stawkaSetne);
