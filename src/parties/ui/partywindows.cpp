#include "parties/ui/partywindows.h"

#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/launchercommands.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/wizard.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "parties/typicalcontractors.h"
#include "parties/ui/partyeditor.h"
#include "parties/ui/partytablewindow.h"
#include "parties/ui/typicalcontractorswindow.h"
#include "parties/ui/usercontactgrid.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "parties/ui/dbfimportwindow.h"
#include "parties/ui/multipartypicker.h"
#include "parties/ui/partylistwindow.h"
#include "parties/ui/partypicker.h"

void FillPartyControl(QWidget *control, tQorList *list, bool clearFirst)
{
    auto *combo = qobject_cast<QComboBox *>(control);
    auto *box = qobject_cast<QListWidget *>(control);
    if (!combo && !box)
        return;
    auto partyAt = [&](int i) -> tQorItem * {
        const QVariant v = combo ? combo->itemData(i) : box->item(i)->data(Qt::UserRole);
        return static_cast<tQorItem *>(v.value<void *>());
    };
    const int current = combo ? combo->currentIndex() : box->currentRow();
    tQorItem *previous = current >= 0 ? partyAt(current) : nullptr;
    if (clearFirst) {
        if (combo)
            combo->clear();
        else
            box->clear();
    }
    const bool checkList = box && box->property("checkList").toBool();
    const PartyControlKind kind = combo && combo->isEditable() ? PartyControlKind::LookupCombo
                                  : checkList                  ? PartyControlKind::CheckList
                                                               : PartyControlKind::List;
    tQorItem *lastDefault = nullptr;
    const QList<tQorItem *> parties = PartiesOf(list);
    for (tQorItem *p : parties) {
        const QString line = PartyControlLine(p->Party, kind);
        if (combo) {
            combo->addItem(line, QVariant::fromValue<void *>(p));
        } else {
            auto *item = new QListWidgetItem(line, box);
            item->setData(Qt::UserRole, QVariant::fromValue<void *>(p));
            if (checkList)
                item->setCheckState(Qt::Unchecked);
        }
        if (p->Default)
            lastDefault = p;
    }
    const int count = combo ? combo->count() : box->count();
    int select = -1;
    for (int i = 0; i < count; ++i) {
        if (previous && partyAt(i) == previous && parties.contains(previous))
            select = i;
    }
    for (int i = 0; select < 0 && i < count; ++i)
        if (lastDefault && partyAt(i) == lastDefault)
            select = i;
    if (select < 0 && count > 0)
        select = 0;
    if (combo)
        combo->setCurrentIndex(select);
    else
        box->setCurrentRow(select);
}

// ---------------------------------------------------------------- binding

void BindPartyWindows()
{
    SetAlwaysAskContractor(true);
    SetPartyPickerWindow([](tQorList *list, tQorItem *preselected, const QString &title) -> tQorItem * {
        TeWybierzKontrahenta window(list, preselected, title, DialogParent());
        return window.exec() == QDialog::Accepted ? window.selectedParty() : nullptr;
    });
    SetPartyListWindow([](tQorList *list, const QString &title) {
        TeDane window(list, title, DialogParent());
        return window.exec() == QDialog::Accepted;
    });
    SetPartiesPickerWindow([](QList<PickedParty> &chosen) {
        TeWybierzKontrahentow window(DialogParent());
        if (window.exec() != QDialog::Accepted)
            return false;
        for (tQorItem *p : window.chosenParties())
            chosen << PickedParty{PartyHtmlDescription(p->Party), p};
        return true;
    });
    BindLauncherCommand(LauncherCommand::Uzytkownicy,
                        [] { ShowPartyList(Database(db::Uzytkownicy), QStringLiteral("Użytkownicy")); });
    BindLauncherCommand(LauncherCommand::Kontrahenci,
                        [] { ShowPartyList(Database(db::Kontrahenci), QStringLiteral("Kontrahenci")); });
    BindLauncherCommand(LauncherCommand::ImportKontrahentowDbf,
                        [] { ImportPartiesFromDbf(QApplication::activeWindow(), DbfImportTarget::Contractors); });
}
