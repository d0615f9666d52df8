#pragma once
// Shared set-up of the journal tests: the stored classes registered, the journal, the
// transfer plan and the cash report opened as empty databases in the test's profile, and
// access to the golden files of tests/fixtures/printing.
#include "base/paths.h"
#include "journal/journal.h"
#include "printing/dprinter.h"
#include "storage/databases.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

inline QString JournalFixture(const QString &name)
{
    return QStringLiteral(WELORAT_SOURCE_DIR "/tests/fixtures/printing/") + name;
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class JournalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterStorageTypes();
        RegisterJournalTypes();
        dpPreview = false;
        QDir().mkpath(DefaultDataDir());
        SetDatabasePathResolver([](int i, const QString &s) { return ResolveDatabasePath(i, s, false); });
    }
    void TearDown() override
    {
        CloseDatabases();
        SetDatabasePathResolver({});
        dpPreview = false;
    }
    // Opens a database as an empty list; its file is created.
    tQorList *open(int id)
    {
        ScriptedMessages script; // created without a question
        return OpenDatabase(id, std::make_unique<tQorGenericLIst>());
    }
    void openAll()
    {
        journal = open(db::DziennikZetorka);
        plan = open(db::PlanZetorka);
        cash = open(db::RaportKasowy);
    }
    // The records of a list's file as read back from disk.
    static int countInFile(tQorList *list)
    {
        tQorGenericLIst again;
        EXPECT_TRUE(again.LoadFromFile(list->FileName));
        return again.Count();
    }

    TestProfile profile;
    tQorList *journal = nullptr;
    tQorList *plan = nullptr;
    tQorList *cash = nullptr;
};

// The parties of the golden record.
inline TDane GoldenPayer()
{
    TDane d;
    d.id = QStringLiteral("Kowalski");
    d.Nazwa = d.ImieNazwisko = QStringLiteral("Jan Kowalski");
    d.Adres = d.AdresWysylki = QStringLiteral("ul. Długa 5");
    d.Kod = d.KodWysylki = QStringLiteral("00-950");
    d.Miasto = d.MiastoWysylki = QStringLiteral("Łódź");
    d.Bank = QStringLiteral("PKO BP");
    d.Konto = QStringLiteral("05 1020 1026 0000 0002 0000 1234");
    d.NIP = QStringLiteral("123-456-32-18");
    d.PEsel = QStringLiteral("80010112345");
    d.telefon = QStringLiteral("22 123 45 67");
    return d;
}

inline TDane GoldenRecipient()
{
    TDane d;
    d.id = QStringLiteral("US Bałuty");
    d.Nazwa = d.Firma = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
    d.Adres = d.AdresWysylki = QStringLiteral("ul. Wróblewskiego 1/9");
    d.Kod = d.KodWysylki = QStringLiteral("93-578");
    d.Miasto = d.MiastoWysylki = QStringLiteral("Łódź");
    d.Konto = QStringLiteral("31 1010 1371 0055 9922 2100 0000");
    return d;
}
