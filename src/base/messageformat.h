#pragma once
#include <QString>

// How the message dialog reads a message: its marks, icon, buttons and label text.
// A headline beginning with "*" informs, one containing "!" warns, one beginning with "%"
// stops, one containing "?" asks with "&Tak" and "&Nie". The caption's marks count too.

enum class MessageIcon { Information, Exclamation, Stop, Question };

MessageIcon MessageIconFor(const QString &caption, const QString &headline);
// Leading runs of the marks "!", "*", "%" and "?" removed (a question keeps the "?" that ends
// its sentence); a text of one character keeps its mark.
QString StripMessageMarks(const QString &text);
bool IsQuestion(const QString &caption, const QString &headline);
// The label's mark-up: the headline, or with a detail "<b>" headline "</b><br>   " detail.
// Line breaks become "<br>", other control characters blanks.
QString MessageLabelText(const QString &headline, const QString &detail);
// The cancel button shows for a question or a message with a detail.
bool MessageHasCancel(const QString &caption, const QString &headline, const QString &detail);

// The line that tells which buttons end the dialog, naming the buttons it has: "Naciśnij Tak
// lub Nie, aby zakończyć.", "Naciśnij OK lub Anuluj, aby zakończyć." or "Naciśnij OK, aby
// zakończyć.".
QString PressToCloseText(const QString &caption, const QString &headline, const QString &detail);

// The countdown of a message that closes itself: 5 ticks a second.
constexpr int kMessageTicksPerSecond = 5;
QString CountdownText(int ticks, int counter);
// A question (Tak/Nie, or OK with Anuluj) waits for the user: it never closes itself.
bool MessageClosesItself(const QString &caption, const QString &headline, const QString &detail,
                         int seconds);
