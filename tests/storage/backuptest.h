#pragma once
// Shared set-up of the backup and data-set tests: a temporary profile whose six working
// databases (users, contractors, journal, plan, cash report, collective list) are opened
// with the real path rule and filled, and a backup folder.
#include "base/paths.h"
#include "platform/cabinet.h"
#include "storage/backup.h"
#include "storage/databases.h"
#include "storage/datasets.h"
#include "storage/fullbackup.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

inline QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every file under the folder with its bytes, the logs that every attempt writes aside.
inline QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".log")) && !path.endsWith(QLatin1String("/raport.txt")))
            files.insert(path, ReadFile(path));
    }
    return files;
}

class BackupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterStorageTypes();
        data = DefaultDataDir();
        backups = profile.root() + QStringLiteral("Kopie/");
        QDir().mkpath(data);
        QDir().mkpath(backups);
        CurrentBackupOptions() = BackupOptions();
        CurrentBackupOptions().backupPath = backups;
        SetDatabasePathResolver([](int i, const QString &s) { return ResolveDatabasePath(i, s, false); });
    }
    void TearDown() override
    {
        SetActiveDataSet(QString());
        CloseDatabases();
        SetDatabasePathResolver({});
        SetSaveAllDataSetStep({});
        SetDataSetFileChooser({});
        SetDataSetChangedHook({});
        SetOtherProgramsCheck({});
        SetRestoreWindowOpener({});
        SetEndProgramHandler({});
        SetCabinetLimits({});
        StopSavingLists(false);
    }

    // Opens a working database (its file is created empty on the way) and adds `items`
    // items whose texts carry the tag.
    tQorList *open(int id, const QString &tag, int items)
    {
        tQorList *list = nullptr;
        {
            ScriptedMessages script; // created without a question
            list = OpenDatabase(id, std::make_unique<tQorGenericLIst>());
        }
        fill(list, tag, items);
        return list;
    }
    static void fill(tQorList *list, const QString &tag, int items)
    {
        list->FreeAll();
        for (int i = 0; i < items; ++i) {
            auto item = std::make_unique<tQorItem>();
            item->Texts[0] = QStringLiteral("%1 %2").arg(tag).arg(i);
            list->Add(std::move(item));
        }
    }
    // The six working databases, each saved with `items` items tagged with its name and `tag`.
    QList<tQorList *> openWorkingSix(const QString &tag, int items = 3)
    {
        QList<tQorList *> lists;
        for (int id : {db::Uzytkownicy, db::Kontrahenci, db::DziennikZetorka, db::PlanZetorka, db::RaportKasowy,
                       db::Zbiorowka}) {
            lists << open(id, QStringLiteral("%1 %2").arg(DatabaseTable(id).defaultFileName, tag), items);
            EXPECT_TRUE(lists.back()->SaveToFile(lists.back()->FileName, false));
        }
        return lists;
    }
    static QString firstText(tQorList *list)
    {
        auto *item = list->Count() > 0 ? list->ItemAt<TqorGenericItem>(0) : nullptr;
        return item ? item->Texts[0] : QString();
    }

    TestProfile profile;
    QString data;
    QString backups;
};
