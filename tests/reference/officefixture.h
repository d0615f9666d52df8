#pragma once
// A profile with a small office list of its own ("skarbowe.dat" written and opened) and no
// shipped list, for the tests of the office window and of the payments that need offices.
#include "reference/banks.h"
#include "reference/shippeddata.h"
#include "reference/taxoffices.h"
#include "storage/databases.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline std::unique_ptr<TUrzadSkarbowy> FixtureOffice(const char *name, const char *city, const char *prefix,
                                                     const char *account = "", bool iban = false)
{
    auto u = std::make_unique<TUrzadSkarbowy>();
    u->Nazwa = QString::fromUtf8(name);
    u->Miasto = QString::fromUtf8(city);
    u->PrefiksNip1 = QString::fromUtf8(prefix);
    u->Konto = QString::fromUtf8(account);
    u->Iban = iban;
    return u;
}

class OfficeListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterStorageTypes();
        RegisterBankTypes();
        RegisterTaxOfficeTypes();
        SetShippedReferenceDataDir(QStringLiteral(WELORAT_BINARY_DIR "/programs/"));
        SetDatabasePathResolver([](int id, const QString &s) { return ResolveDatabasePath(id, s, false); });
    }
    void TearDown() override
    {
        CloseDatabases();
        SetDatabasePathResolver({});
        SetShippedReferenceDataDir(QString());
    }
    // Writes the offices as the user's "skarbowe.dat" and opens the list.
    static void OpenOffices(std::vector<std::unique_ptr<TUrzadSkarbowy>> offices)
    {
        tQorGenericLIst list;
        for (auto &u : offices)
            list.Add(std::move(u));
        const QString path = RememberedDatabasePath(db::UrzedySkarbowe);
        QDir().mkpath(QFileInfo(path).absolutePath());
        WriteFileAtomically(path, list.ToBytes());
        OtworzBazeUrzedow();
    }
    // The names of the offices as the file on disk holds them now.
    static QStringList NamesOnDisk()
    {
        tQorGenericLIst list;
        EXPECT_TRUE(list.LoadFromFile(RememberedDatabasePath(db::UrzedySkarbowe)));
        QStringList names;
        for (int i = 0; i < list.Count(); ++i)
            names << list.ItemAt<TUrzadSkarbowy>(i)->Nazwa;
        return names;
    }
    static QStringList Names()
    {
        QStringList names;
        tQorList *list = ListaUrzedow();
        for (int i = 0; i < list->Count(); ++i)
            names << list->ItemAt<TUrzadSkarbowy>(i)->Nazwa;
        return names;
    }
};
