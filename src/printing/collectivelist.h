#pragma once
#include "printing/paymentorder.h"

#include <QStringList>

// Kind 6: the collective transfer list ("zbiorówka"), one order to the payer's bank to make
// many transfers. The order's extra text is the list, one plain-text line per transfer
// ("account|amount" or only the amount); its title is the cover text; its amount the total.
// A journal record that holds the cover text and the list together in its title (cover on
// the first line) prints the same. The list is printed twice side by side (the bank keeps
// one half), continued on further pages with "n z m... ciąg dalszy >>", and ends with the
// sum and room for stamps and signatures. After a real print (not a preview) the user is
// told once how to hand it in. One whole print job; returns whether it went to the printer.
bool DrukujZbiorowke(const ZlecenieZaplaty &z);

// The lines of a list text as they are printed and counted: "\r\n", "\r" and "\n" break
// lines, and empty lines at the end (a final line break among them) are no lines.
QStringList LinieZbiorowki(const QString &text);
