#pragma once
// The placeholders of document texts: the party fields of the user ("[UNIP]", "#UNIP") and
// of the addressee or contractor ("[KNIP]", "#KNIP"), and the general names "[DATA]",
// "[*DATA]", "[*DATADŁUGA]", "[*PATH]" and the font sizes "[*f7]", "[*f8]", "[*f10]",
// "[*f12]" (each also with "#" in front instead of the brackets), letter case aside.
#include "parties/partyrecord.h"
#include "rules/qordatetime.h"
#include "storage/tdane.h"

#include <QString>

// The text with every placeholder replaced: the party fields escaped for the mark-up (a "<"
// or "&" in a name prints as typed), the dates as "5 maja 2003" and "poniedziałek, 5 maja
// 2003" in lower case, the program's path escaped, the font sizes as mark-up. The text is
// read once from left to right: a replaced value is never searched for placeholders
// again, so a party named "[DATA]" keeps its name. A missing party leaves its
// placeholders as they stand. `dzisiaj` is the day of "[DATA]" (today when null);
// `dodatkowe` are further names of the caller with their values (already escaped).
QString WypelnijSzablon(const QString &text, const TDane *uzytkownik, const TDane *adresat,
                        QorDateTime dzisiaj = QorDateTime(), const QList<PlaceholderValue> &dodatkowe = {});
