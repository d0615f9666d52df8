#pragma once
// Small helpers of the payment entry windows: named edits, combo boxes and date edits (a date
// edit may hold "no date"), the yellow mark of a field that is not accepted, and amounts
// read from a field.
#include "rules/kwota.h"
#include "rules/qordatetime.h"

#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;

// A date edit with a calendar; it starts with no date, shown as "(brak)" when `optional`.
QDateEdit *NowaData(const QString &name, bool optional);
QorDateTime DataZPola(const QDateEdit *e);        // no date gives 0
void UstawDatePola(QDateEdit *e, QorDateTime d);  // 0 gives no date
QLineEdit *NowePole(const QString &name, int maxLength = 0);
QComboBox *NowaLista(const QString &name, bool editable);
QLabel *NowaUwaga(const QString &text);           // a word-wrapped note

// White for an accepted field, yellow for one that is not.
void KolorPola(QWidget *w, bool ok);

// The amount typed in the field, 0 when it is empty or not an amount.
Kwota KwotaZPola(const QLineEdit *e);
// The amount typed in the field: none, or one from 0 to 2 147 483 647 zł; anything else
// stops with the user's message naming the field.
Kwota SprawdzonaKwotaZPola(const QLineEdit *e, const QString &pole);
