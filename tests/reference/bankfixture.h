#pragma once
// The bank lists as a new data folder gets them: the shipped files copied in and opened.
#include "base/paths.h"
#include "reference/banks.h"
#include "reference/shippeddata.h"
#include "storage/databases.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QFile>
#include <gtest/gtest.h>

class ShippedBanksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterStorageTypes();
        RegisterBankTypes();
        SetShippedReferenceDataDir(QStringLiteral(WELORAT_BINARY_DIR "/programs/"));
        SetDatabasePathResolver([](int id, const QString &s) { return ResolveDatabasePath(id, s, false); });
        // Every test starts from the shipped lists.
        QFile::remove(DefaultDataDir() + QStringLiteral("banki.dat"));
        QFile::remove(DefaultDataDir() + QStringLiteral("Oddzialy.dat"));
        OtworzBazyBankow();
    }
    void TearDown() override
    {
        CloseDatabases();
        SetDatabasePathResolver({});
        SetShippedReferenceDataDir(QString());
    }
};
