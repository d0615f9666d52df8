#pragma once
#include "printing/paymentorder.h"

// The slip dispatcher: prints a payment order with the layout of its kind code. True when
// the document really went to the printer (false after a preview, for a kind that is not
// printed, or when the layout could not be drawn). A cancelled printer dialog raises
// "Przerwano drukowanie.". Before any layout the order is checked (SprawdzZlecenie of
// paymentcheck.h: the accounts the slip prints for the bank, the amount, the texts) and its
// reservations settled by the run's policy. Texts longer than the fields of a WP slip are
// named to the user before printing; a negative amount is refused on every slip and document.
bool DrukujPrzelew(const ZlecenieZaplaty &z);

// Whether the kind code has a layout in this version of the program.
bool RodzajDrukowany(int rodzaj);

// What a reprint needs from a print-journal record. The journal's record type implements it
// when the journal lands; the reprint never touches the record's bytes itself.
class RekordDoPrzedruku
{
public:
    virtual ~RekordDoPrzedruku() = default;
    // The payment order of the record: kind, parties, title, flags, date, amount and block.
    virtual ZlecenieZaplaty zlecenie() const = 0;
    // The record's 225-byte block (the tax or ZUS block of those kinds); none by default.
    virtual QByteArray blok225() const { return {}; }
    // Files a new copy of the record (never the record itself a second time) at the head of
    // the journal and saves the journal at once.
    virtual void dodajKopieDoDziennika() const = 0;
};

// Reprints a journal record: tax payments (36, 37, 40) and ZUS payments (3, 9, 13, 25) on
// their report forms, every other kind through DrukujPrzelew. Only when the slip really went
// to the printer (not a preview) is a copy of the record filed in the journal. True when
// printed.
bool DrukujZDziennika(const RekordDoPrzedruku &rekord);
