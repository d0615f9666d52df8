#include "storage/databasestartup.h"

#include "base/startup.h"
#include "base/status.h"
#include "storage/databases.h"
#include "storage/qorlist.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

struct Opener
{
    DatabaseGroup group;
    QString name;
    std::function<void()> open;
};

std::vector<Opener> &openers()
{
    static std::vector<Opener> o;
    return o;
}

void runGroups(DatabaseGroup first, DatabaseGroup last)
{
    std::vector<Opener> due;
    for (const Opener &o : openers())
        if (o.group >= first && o.group <= last)
            due.push_back(o);
    std::stable_sort(due.begin(), due.end(), [](const Opener &a, const Opener &b) { return a.group < b.group; });
    for (const Opener &o : due)
        o.open();
    HideStatus();
}

void open(int id)
{
    OpenDatabase(id, std::make_unique<tQorGenericLIst>());
}

} // namespace

void AddDatabaseOpener(DatabaseGroup group, const QString &name, std::function<void()> openFn)
{
    for (const Opener &o : openers())
        if (o.name == name)
            return;
    openers().push_back({group, name, std::move(openFn)});
}

QStringList DatabaseOpenerOrder()
{
    std::vector<Opener> all = openers();
    std::stable_sort(all.begin(), all.end(), [](const Opener &a, const Opener &b) { return a.group < b.group; });
    QStringList names;
    for (const Opener &o : all)
        names << o.name;
    return names;
}

void RegisterDatabaseStartup(StartupSequence &sequence)
{
    AddDatabaseOpener(DatabaseGroup::UsersAndContractors, QStringLiteral("users and contractors"), [] {
        ShowStatus(QStringLiteral("Odczytuję bazy użytkowników i kontrahentów..."));
        open(db::Uzytkownicy);
        open(db::Kontrahenci);
    });
    AddDatabaseOpener(DatabaseGroup::JournalsAndReports, QStringLiteral("journal, plan and cash report"), [] {
        ShowStatus(QStringLiteral("Odczytuję dzienniki i raporty..."));
        open(db::DziennikZetorka);
        open(db::PlanZetorka);
        open(db::RaportKasowy);
    });
    AddDatabaseOpener(DatabaseGroup::CollectiveList, QStringLiteral("collective list"), [] {
        ShowStatus(QStringLiteral("Odczytuję zbiorówkę..."));
        open(db::Zbiorowka);
    });
    AddDatabaseOpener(DatabaseGroup::TypicalContractors, QStringLiteral("typical contractors"), [] {
        ShowStatus(QStringLiteral("Odczytuję typowych kontrahentów..."));
        open(db::TypowiKontrahenci);
    });

    sequence.add({StartupStage::ReferenceDatabases, QStringLiteral("reference databases"),
                  [](StartupContext &) {
                      SetDatabasePathResolver(
                          [](int id, const QString &suggested) { return ResolveDatabasePath(id, suggested, true); });
                      runGroups(DatabaseGroup::Banks, DatabaseGroup::PostalCodes);
                  },
                  [] {
                      CloseDatabases();
                      SetDatabasePathResolver({});
                  }});
    sequence.add({StartupStage::WorkingDatabases, QStringLiteral("working databases"),
                  [](StartupContext &) { runGroups(DatabaseGroup::InvoicesAndWarehouse, DatabaseGroup::TypicalContractors); },
                  {}});
    sequence.add({StartupStage::ModuleDatabases, QStringLiteral("module databases"),
                  [](StartupContext &) { runGroups(DatabaseGroup::ModuleLists, DatabaseGroup::ModuleLists); }, {}});
}
