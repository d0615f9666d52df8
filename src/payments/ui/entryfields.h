#pragma once
// Small helpers of the payment entry windows: named edits, combo boxes, amount and date
// fields, and the yellow mark of a field that is not accepted.
#include "rules/ui/valuefields.h"

#include <QString>

class QComboBox;
class tQorItem;
class QLabel;
class QLineEdit;
class QWidget;

// A date field with a calendar; an `optional` one may stay empty (no date).
TqorPoleDaty *NowaData(const QString &name, bool optional);
TqorPoleKwoty *NowaKwota(const QString &name);
QLineEdit *NowePole(const QString &name, int maxLength = 0);
QComboBox *NowaLista(const QString &name, bool editable);
QLabel *NowaUwaga(const QString &text);           // a word-wrapped note

// White for an accepted field, yellow for one that is not.
void KolorPola(QWidget *w, bool ok);

// The largest amount a payment slip takes (the amount field of the bank forms).
constexpr Kwota kNajwiekszaKwotaPrzelewu = Kwota::fromZlote(2147483647);

// The party the window's typed data go to: the party chosen in its list, or, when none is
// chosen and the user agrees, a new party added to the users' or the contractors' database
// (`databaseId`); nullptr when the user declines. Stops when the database is not open.
// `added` tells whether the party is new.
tQorItem *StronaDoZapisania(int databaseId, tQorItem *chosen, bool *added);
// Tells (once, unless switched off) that a new party was saved in the shared database.
void PowiedzOZapisanejStronie(int databaseId, const QString &detail);
