#pragma once
// Small helpers of the payment entry windows: named edits, combo boxes, amount and date
// fields, and the yellow mark of a field that is not accepted.
#include "rules/ui/valuefields.h"

#include <QString>

class QComboBox;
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
