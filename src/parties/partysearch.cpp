#include "parties/partysearch.h"

#include "parties/partyrecord.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QList>

namespace {

QList<tQorItem *> partiesOf(tQorList *list)
{
    return PartiesOf(list);
}

} // namespace

QString PartyPickLine(const tQorItem &party)
{
    QStringList values;
    for (const QString &value : party.ExportString(QLatin1Char('|')).split(QLatin1Char('|'))) {
        const QString v = value.simplified();
        if (!v.isEmpty())
            values << v;
    }
    return values.join(QStringLiteral(" | ")).toHtmlEscaped();
}

tQorItem *FindParty(tQorList *list, const QString &emptyMessage, const QString &caption, const QString &pickTitle)
{
    const QList<tQorItem *> parties = partiesOf(list);
    if (parties.isEmpty())
        StopWith(emptyMessage);
    const QString text = InputText(caption, QStringLiteral("Szukany tekst"), QString());
    if (text.isEmpty())
        return nullptr;
    QList<tQorItem *> found;
    QStringList lines;
    for (tQorItem *party : parties) {
        if (Zawiera(text, party->ExportString(QLatin1Char('|')))) {
            found << party;
            lines << PartyPickLine(*party);
        }
    }
    if (found.isEmpty())
        StopWith(QStringLiteral("Niestety, nic nie znalazłem!"));
    if (found.size() == 1)
        return found.first();
    const int chosen = PickFromList(lines, QStringLiteral("Znalazłem!"), pickTitle, 0);
    return chosen >= 0 ? found.at(chosen) : nullptr;
}

tQorItem *FindUser()
{
    return FindParty(Database(db::Uzytkownicy), QStringLiteral("Baza użytkowników jest pusta!"),
                     QStringLiteral("Znajdź użytkownika"),
                     QStringLiteral("Wybierz użytkownika, którego mam zaznaczyć na liście"));
}

tQorItem *FindContractor()
{
    return FindParty(Database(db::Kontrahenci), QStringLiteral("Baza kontrahentów jest pusta!"),
                     QStringLiteral("Znajdź kontrahenta"),
                     QStringLiteral("Wybierz kontrahenta, którego mam zaznaczyć na liście"));
}

tQorItem *PickListedParty(const QString &prompt)
{
    const QList<tQorItem *> parties = partiesOf(Database(db::Kontrahenci));
    QStringList lines;
    for (tQorItem *party : parties)
        lines << PartyPickLine(*party) + QStringLiteral("<hr>");
    const int chosen = PickFromList(lines, QStringLiteral("Wybierz użytkownika"), prompt,
                                    int(parties.indexOf(CurrentContractor())));
    if (chosen < 0)
        StopWith(QStringLiteral("Nie wybrałeś użytkownika!"));
    SetCurrentContractor(parties.at(chosen));
    return parties.at(chosen);
}
