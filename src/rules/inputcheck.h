#pragma once
// Checks of text and amounts that come from outside the program (the command line, imports,
// files) before they may reach a slip, a document or a bank file.
#include "rules/kwota.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Why the bytes are not text in UTF-8, empty when they are: "niepoprawny zapis UTF-8
// (bajt 3)".
QString PowodNiepoprawnegoUtf8(const QByteArray &bytes);

// Why the text cannot stand in a field, empty when it can: the replacement character left
// by undecodable bytes ("niepoprawny zapis znaków (pozycja 4)") or a control character
// ("znak sterujący U+001B (pozycja 1)"). Line breaks and tabs are allowed only in a text
// of several lines; a line break is "\r\n", "\n" or "\r".
QString PowodNiepoprawnegoTekstu(const QString &text, bool wieleWierszy = false);

// An amount typed with at most two decimals: the amount, or no value for a text that is
// not an amount or has more decimals than whole grosze ("12,345", "0,001"). Nothing is
// rounded.
std::optional<Kwota> KwotaDoGrosza(const QString &text);
// Whether the amount is a whole number of grosze.
bool KwotaWGroszach(Kwota kwota);
