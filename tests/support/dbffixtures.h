#pragma once
// dBase tables written for the tests with the DBF library's own writer: the columns by their
// dBase type letters, the values as the bytes to store (already in the table's code page).
// The same tables seed the fuzz target of the DBF reader.
#include "base/codepages.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <shapefil.h>

#include <functional>

struct DbfFixtureColumn
{
    const char *name;
    char type; // C N F D L
    int width;
    int decimals = 0;
};

struct DbfFixture
{
    QList<DbfFixtureColumn> columns;
    QList<QList<QByteArray>> rows;
    QList<int> deleted; // records marked deleted
};

// Writes the table; false when the library could not.
inline bool WriteDbfFixture(const QString &path, const DbfFixture &table)
{
    DBFHandle h = DBFCreate(QFile::encodeName(path).constData());
    if (!h)
        return false;
    bool ok = true;
    for (const DbfFixtureColumn &c : table.columns)
        ok = ok && DBFAddNativeFieldType(h, c.name, c.type, c.width, c.decimals) >= 0;
    for (int r = 0; ok && r < table.rows.size(); ++r) {
        for (int c = 0; ok && c < table.columns.size(); ++c) {
            QByteArray value = table.rows.at(r).value(c);
            ok = DBFWriteAttributeDirectly(h, r, c, value.data()) != 0;
        }
        if (ok && table.deleted.contains(r))
            ok = DBFMarkRecordDeleted(h, r, 1) != 0;
    }
    DBFClose(h);
    return ok;
}

// Parties with Polish letters, written in one code page (cp852::encode or mazovia::encode):
// a firm table whose column names the import guesses (NAZWA, ULICA, KOD, MIASTO, NIP) with
// a number, a date and a logical column beside them, the second record marked deleted and
// the fourth without any content.
inline DbfFixture FirmsFixture(const std::function<QByteArray(const QString &)> &encode)
{
    DbfFixture t;
    t.columns = {{"NAZWA", 'C', 40}, {"ULICA", 'C', 30}, {"KOD", 'C', 6},   {"MIASTO", 'C', 20},
                 {"NIP", 'C', 13},   {"SALDO", 'N', 12, 2}, {"OD_DNIA", 'D', 8}, {"AKTYWNY", 'L', 1}};
    t.rows = {
        {encode("ZAKŁAD ŚLUSARSKI ŻÓŁW SP. Z O.O."), encode("ul. Źródlana 5"), "90-001", encode("Łódź"),
         "725-000-00-01", "1234.50", "20240131", "T"},
        {encode("Usunięta Firma"), encode("Polna 1"), "00-001", encode("Warszawa"), "", "0.00", "", "F"},
        {encode("Pracownia Ćmielów"), encode("Kościelna 12"), "27-440", encode("Ćmielów"), "", "-12.00", "", "?"},
        {"", "", "", "", "", "", "", ""},
        {encode("GĘŚLA JAŹŃ"), "", "", encode("Zielona Góra"), "", "", "19991231", "N"},
    };
    t.deleted = {1};
    return t;
}

// People with accounts, in Mazovia: ODBIORCA is the only name column, KONTO the account.
inline DbfFixture PeopleFixture()
{
    DbfFixture t;
    t.columns = {{"ODBIORCA", 'C', 30}, {"ADRES", 'C', 30}, {"MIEJSC", 'C', 20}, {"TELEFON", 'C', 15},
                 {"KONTO", 'C', 32}};
    t.rows = {
        {mazovia::encode("ŁUCJA ŻÓŁKIEWSKA"), mazovia::encode("ul. Świętej Anny 3"), mazovia::encode("Kraków"),
         "12 345 67 89", "61 1090 1014 0000 0712 1981 2874"},
        {mazovia::encode("Józef Ćwik"), "", mazovia::encode("Świdnik"), "", ""},
    };
    return t;
}

// A table of `count` firms in CP 852, each with a number and a Polish town.
inline DbfFixture ManyFirmsFixture(int count)
{
    DbfFixture t;
    t.columns = {{"FIRMA", 'C', 30}, {"MIASTO", 'C', 20}, {"NIP", 'C', 13}};
    for (int i = 0; i < count; ++i)
        t.rows.append({cp852::encode(QStringLiteral("Firma nr %1 spółka").arg(i + 1)), cp852::encode(QStringLiteral("Łańcut")),
                       QByteArray::number(1000000000 + i)});
    return t;
}
