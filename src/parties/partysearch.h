#pragma once
// Finding and picking parties in the users and contractors databases. The questions go
// through the program's input box and pick dialog (messages.h), so the desktop shows its
// dialogs and tests answer from a script.
// The current user and contractor live in partyselection.h.
#include "parties/partyselection.h"

#include <QString>

class tQorItem;
class tQorList;

// The line that stands for a party in a pick list: the values of its export text, empty
// ones left out, as plain text safe inside mark-up.
QString PartyPickLine(const tQorItem &party);

// Ask for a text ("Znajdź użytkownika" / "Znajdź kontrahenta", "Szukany tekst") and return
// the party whose export text contains it (letter case aside); several finds are offered
// in a pick list. An empty text, or cancelling the choice, returns nullptr. Stops with
// "Baza użytkowników jest pusta!" / "Baza kontrahentów jest pusta!" on an empty database
// and with "Niestety, nic nie znalazłem!" when nothing matches.
tQorItem *FindUser();
tQorItem *FindContractor();
// The same over any list of parties, with the texts of the caller.
tQorItem *FindParty(tQorList *list, const QString &emptyMessage, const QString &caption, const QString &pickTitle);

// A pick list "Wybierz użytkownika" with the prompt, over the contractors database; the
// choice becomes the current contractor and is returned. Stops with "Nie wybrałeś
// użytkownika!" on Cancel.
tQorItem *PickListedParty(const QString &prompt);
