#include "storage/databasestartup.h"

#include "base/messages.h"
#include "base/startup.h"
#include "base/status.h"
#include "storage/databases.h"
#include "storage/qorlist.h"

#include <QFileInfo>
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

// After the working and module databases are open: a new data folder got its empty files
// without a word; files missing from a folder that holds others are named once, calmly.
void reportNewFiles()
{
    const DatabaseFilesAtStart seen = DatabaseFilesSeen();
    DatabaseFilesSeen() = DatabaseFilesAtStart();
    const auto names = [](const QStringList &paths) {
        QStringList out;
        for (const QString &p : paths)
            out << QFileInfo(p).fileName();
        return out.join(QStringLiteral(", "));
    };
    if (!seen.failed.isEmpty())
        Inform(QStringLiteral("!Nie udało się utworzyć plików danych: %1.\nSprawdź, czy w folderze %2 można "
                              "zapisywać pliki; do tego czasu zmiany w tych bazach nie zostaną zachowane.")
                   .arg(names(seen.failed), QFileInfo(seen.failed.first()).absolutePath()));
    if (!seen.created.isEmpty() && seen.found > 0)
        Inform(QStringLiteral("*Utworzyłem puste pliki danych, których nie było w folderze danych: %1.\nFolder danych: "
                              "%2")
                   .arg(names(seen.created), QFileInfo(seen.created.first()).absolutePath()));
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
                  [](StartupContext &) {
                      DatabaseFilesSeen() = DatabaseFilesAtStart();
                      runGroups(DatabaseGroup::InvoicesAndWarehouse, DatabaseGroup::TypicalContractors);
                  },
                  {}});
    sequence.add({StartupStage::ModuleDatabases, QStringLiteral("module databases"),
                  [](StartupContext &) {
                      runGroups(DatabaseGroup::ModuleLists, DatabaseGroup::ModuleLists);
                      reportNewFiles();
                  },
                  {}});
}
