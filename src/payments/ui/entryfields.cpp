/*
 * Builds the named input widgets that the payment entry windows lay out, and decides which party
 * record typed data are saved into. Each factory makes a new widget and sets only its object name
 * and a few options; the caller places it in a layout. StronaDoZapisania runs before writing: it
 * returns the chosen party or, once the user agrees, appends an empty item to the open database
 * and returns it. PowiedzOZapisanejStronie then reports the save.
 */
#include "payments/ui/entryfields.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

TqorPoleDaty *NowaData(const QString &name, bool optional)
{
    auto *e = new TqorPoleDaty(optional);
    e->setObjectName(name);
    return e;
}

TqorPoleKwoty *NowaKwota(const QString &name)
{
    auto *e = new TqorPoleKwoty;
    e->setObjectName(name);
    return e;
}

QLineEdit *NowePole(const QString &name, int maxLength)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    // Zero or a negative length leaves the line edit's own maximum in place.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QComboBox *NowaLista(const QString &name, bool editable)
{
    auto *c = new QComboBox;
    c->setObjectName(name);
    c->setEditable(editable);
    // NoInsert stops text typed into an editable list from being added as a new entry when Enter
    // is pressed.
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QLabel *NowaUwaga(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

void KolorPola(QWidget *w, bool ok)
{
    OznaczPole(w, ok);
}

namespace {

// "użytkowników" or "kontrahentów"; "użytkownika" or "kontrahenta".
QString bazaStron(int databaseId, bool plural)
{
    if (databaseId == db::Uzytkownicy)
        return plural ? QStringLiteral("użytkowników") : QStringLiteral("użytkownika");
    return plural ? QStringLiteral("kontrahentów") : QStringLiteral("kontrahenta");
}

} // namespace

tQorItem *StronaDoZapisania(int databaseId, tQorItem *chosen, bool *added)
{
    tQorList *list = Database(databaseId);
    if (!list)
        StopWith(QStringLiteral("Baza %1 nie jest otwarta!").arg(bazaStron(databaseId, true)));
    *added = !chosen;
    if (chosen)
        return chosen;
    if (!Ask(QStringLiteral("?Nie zaznaczyłeś na liście żadnego %1. Czy chcesz zatem dodać nowego %1 do bazy?")
                 .arg(bazaStron(databaseId, false))))
        return nullptr;
    auto item = std::make_unique<tQorItem>();
    // The raw pointer is taken before the move because `item` is empty afterwards.
    tQorItem *p = item.get();
    list->Add(std::move(item));
    return p;
}

void PowiedzOZapisanejStronie(int databaseId, const QString &detail)
{
    MessageRequest r;
    r.headline = QStringLiteral("*Zapisałem dane w bazie %1.").arg(bazaStron(databaseId, true));
    r.detail = detail;
    r.dontShowKey = QStringLiteral("nowyPrzelewDodalemQorItem");
    r.offerDontShow = true;
    ShowMessageDialog(r);
}
