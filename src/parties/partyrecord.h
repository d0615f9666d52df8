#pragma once
// What the documents and lists make of a party block: mark-up descriptions, one-line
// summaries, address lines, document headers, the template placeholders, and the fields a
// party list can be sorted by. Values are escaped where they go into mark-up, so a "<" or
// "&" in a name prints as typed.
#include "storage/tdane.h"

#include <QString>
#include <QStringList>

class tQorItem;
class tQorList;

// True when all 25 fields are empty.
bool IsEmptyParty(const TDane &party);
// True when the shipping address, code or town differs from the main one and all three
// shipping fields are filled.
bool HasOtherShippingAddress(const TDane &party);

// "address, code town"; empty when all three are empty.
QString PartyAddressLine(const TDane &party);
// The description used in every list of parties and in search results.
QString PartyHtmlDescription(const TDane &party);
// E-mail link, account and bank, phones, each on a line of its own.
QString PartyHtmlContacts(const TDane &party);
// "(short name) name • address, code town • NIP REGON", plain text.
QString PartyOneLine(const TDane &party);
// The party as a document names it; "-" for an empty party. `invoiceContacts` is the
// invoice option that prints contact data on invoices.
QString PartyDocumentHeader(const TDane &party, bool invoiceStyle, bool correspondenceAddress,
                            bool deliveryAddress, bool invoiceContacts = true);
// Name (or firm, or first name and surname), address, town and NIP in three lines.
QString PartyShortHtml(const TDane &party);
// First name and surname, firm, address, town: the address block of envelopes.
QString PartyNameAndAddressHtml(const TDane &party);
// The short name, or the name, or the first name and surname.
QString PartyDisplayName(const TDane &party);
// The name a document carries: the name for transfers, or the firm, or the first name and
// surname (never the short name, which is the user's own key).
QString PartyName(const TDane &party);

// The placeholder names ("IMIENAZWISKO", "NAZWA", ...) in their documented order.
QStringList PartyPlaceholderNames();
// Replaces "[UNAME]", "#UNAME" (user) and "[KNAME]", "#KNAME" (contractor) by the field,
// letter case aside. The text is read once from left to right and at each place the longest
// matching placeholder wins, so "#UADRESW" is the shipping address and never "#UADRES"
// followed by "W"; inserted values are never searched again. A missing party leaves its
// placeholders as they are.
QString FillPartyPlaceholders(const QString &text, const TDane *user, const TDane *contractor);
// A placeholder of a document text besides the party fields: its name without the brackets
// or the "#" ("DATA", "*f7") and the value put in as it stands (the caller escapes it).
struct PlaceholderValue
{
    QString name;
    QString value;
};
// FillPartyPlaceholders that also replaces "[NAME]" and "#NAME" of each of `more`, in the
// same single pass.
QString FillPlaceholders(const QString &text, const TDane *user, const TDane *contractor,
                         const QList<PlaceholderValue> &more);

// The fields a party list is sorted by ("Identyfikator", "Nazwa", ... "Komórka").
QStringList PartySortFieldNames();
// Asks for one of them ("Sortowanie"); -1 when the user cancels.
int PickPartySortField();
QString PartySortValue(const TDane &party, int field);
// Sorts the parties of the list by one of those fields, letter case aside and in Polish
// alphabetical order; equal values keep their order.
void SortParties(tQorList *list, int field);

// The parties of a list in list order (entries that are not parties are skipped).
QList<tQorItem *> PartiesOf(tQorList *list);
// The party's group (`Texts` 9) and the test the group filter applies.
QString PartyGroup(const tQorItem &party);
bool PartyInGroup(const tQorItem &party, const QString &group);

// The row of the party list window for a party ("-" when it has no name and address).
QString PartyListRow(const tQorItem &party);
// The line of a control that lists parties: the name (or firm, or first name and surname)
// as plain text in a look-up combo, otherwise the description, in a check list followed by
// the account when there is one.
enum class PartyControlKind { LookupCombo, List, CheckList };
QString PartyControlLine(const TDane &party, PartyControlKind kind);
