#pragma once
// The collective transfer list ("zbiorówka") made from recent payments: which payments of the
// print journal and the transfer plan are offered, the list line of each, the list's total,
// and issuing the list (its print, its kind-6 record in the journal and the marks "było na
// zbiorówce" on the listed payments, written to disk at once).
//
// Raises QorError with the user's text when the list cannot be printed; a preview is no
// failure and changes nothing. Amounts are summed exactly (Kwota, four decimals).
#include "rules/kwota.h"
#include "rules/qordatetime.h"
#include "storage/tdane.h"

#include <QList>
#include <QString>

class TDziennikItem;

// At most this many payments are offered from the journal, and as many from the plan.
constexpr int kNajwiecejNaZbiorowce = 350;

struct OpcjeZbiorowki
{
    QorDateTime data;            // the list's date
    bool numeryRachunkow = true; // "podawaj na zbiorówce numery rachunków"
    bool tylkoNowe = true;       // "pokaż tylko te przelewy, których jeszcze nie było na zbiorówce"
    bool ostatniTydzien = true;  // "pokaż tylko przelewy z ostatniego tygodnia"
};

struct KandydatZbiorowki
{
    TDziennikItem *wpis = nullptr; // a record of the journal or of the plan
    QString linia;                 // its list line
};

struct KandydaciZbiorowki
{
    QList<KandydatZbiorowki> pozycje; // the journal's oldest first, then the plan's
    bool przycieto = false;           // a list had more than kNajwiecejNaZbiorowce
};

// A transfer, tax or ZUS payment that is not a cash payment and has an amount.
bool KandydatNaZbiorowke(const TDziennikItem &r);

// The list line of a payment: "account|amount" with account numbers on (and an account to
// give), otherwise the amount alone, as money text ("1 234,56 zł").
QString LiniaZbiorowkiDla(const TDziennikItem &r, bool numeryRachunkow);

// The payments offered for a list, from the open journal and plan (a list that is not open
// offers nothing). Each list is walked from its oldest record; when more than
// kNajwiecejNaZbiorowce qualify, the newest kNajwiecejNaZbiorowce are kept, oldest first.
KandydaciZbiorowki ZbierzKandydatow(const OpcjeZbiorowki &opcje);

// "Za dużo przelewów!..." as shown when a list was cut.
QString KomunikatZaDuzo();

struct SumaZbiorowki
{
    Kwota suma;
    bool bledneLinie = false; // some line is no amount (it adds nothing)
};

// The total of a list text: every line's part after the first "|" (the whole line without
// one) read as an amount; empty lines count nothing.
SumaZbiorowki PoliczSumeZbiorowki(const QString &lista);
// "Suma zbiorówki: <b>1 234,56 zł" with the warning about a wrong line when there is one.
QString OpisSumyZbiorowki(const SumaZbiorowki &s);

struct ZbiorowkaDoDruku
{
    TDane zleceniodawca;              // the ordering user
    QorDateTime data;                 // the list's date
    bool drukujDate = true;
    QString przewodni;                // the cover text
    QString lista;                    // one line per transfer
    bool zapamietaj = true;           // mark the listed payments
    QList<TDziennikItem *> zaznaczone; // the listed payments of the journal or the plan
};

enum class WynikZbiorowki { Wydrukowana, Podglad };

// Prints the list (kind 6). After a real print: the listed payments still in the journal or
// the plan get their mark and those lists are saved at once, and the kind-6 record (the user
// as payer, no recipient, the total, today's date, cover text and list in its title) is filed.
// A preview files and marks nothing. A print that fails raises "Nie udało się wydrukować!".
WynikZbiorowki WystawZbiorowke(const ZbiorowkaDoDruku &z);
