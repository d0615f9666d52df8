#pragma once
// Checks of e-mail addresses before a message is handed to the mail program.
#include <QString>

// The mail domain no message may go to (a reserved example domain, never a real mailbox).
inline constexpr char kWykluczonaDomena[] = "example.com";

// Valid when, trimmed and in lower case, it is longer than 3 characters, holds "@" and ".",
// has no space (of any kind, nor a control character) and no comma, does not end with "."
// and is not at the excluded domain.
bool EmailPoprawny(const QString &adres);
// The weaker check of address-like fields: at least 4 characters, no space (nor a control
// character), no comma.
bool AdresPodobny(const QString &tekst);
