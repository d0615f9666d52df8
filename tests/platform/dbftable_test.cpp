// The dBase reader: tables written by the DBF library's own writer read back column by
// column; tables whose header lies about their bytes are refused with the file's name and
// the reason; and no change to a header byte or length of the file makes it read past
// what the file holds.
#include "base/qorerror.h"
#include "platform/dbftable.h"
#include "support/dbffixtures.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray fixtureBytes(const DbfFixture &table)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabela.dbf"));
    EXPECT_TRUE(WriteDbfFixture(path, table));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

QString refusal(const QByteArray &bytes)
{
    try {
        DbfTable table(bytes, QStringLiteral("zly.dbf"));
    } catch (const QorError &e) {
        return e.text();
    }
    return QString();
}

void setWord(QByteArray &b, int at, unsigned value)
{
    b[at] = char(value & 0xFF);
    b[at + 1] = char(value >> 8 & 0xFF);
}

} // namespace

TEST(DbfTable, ReadsEveryColumnTypeAsText)
{
    const QByteArray bytes = fixtureBytes(FirmsFixture(cp852::encode));
    const DbfTable table(bytes, QStringLiteral("firmy.dbf"));
    EXPECT_EQ(table.columnNames(), QStringList({"NAZWA", "ULICA", "KOD", "MIASTO", "NIP", "SALDO", "OD_DNIA", "AKTYWNY"}));
    EXPECT_EQ(table.columns().at(5).type, 'N');
    EXPECT_EQ(table.columns().at(5).width, 12);
    EXPECT_EQ(table.columns().at(5).decimals, 2);
    ASSERT_EQ(table.recordCount(), 5);

    // Characters as stored (the code page is the caller's business), without the padding.
    EXPECT_EQ(table.value(0, 0), cp852::encode(QStringLiteral("ZAKŁAD ŚLUSARSKI ŻÓŁW SP. Z O.O.")));
    EXPECT_EQ(table.value(0, 3), cp852::encode(QStringLiteral("Łódź")));
    EXPECT_EQ(table.value(0, 5), "1234.50");
    EXPECT_EQ(table.value(2, 5), "-12.00");
    EXPECT_EQ(table.value(0, 6), "31.01.2024");
    EXPECT_EQ(table.value(1, 6), ""); // a blank date
    EXPECT_EQ(table.value(0, 7), "T");
    EXPECT_EQ(table.value(1, 7), "F");
    EXPECT_EQ(table.value(2, 7), ""); // "?": not known
    EXPECT_EQ(table.value(4, 7), "F"); // "N"
    EXPECT_EQ(table.value(3, 0), "");

    EXPECT_FALSE(table.isDeleted(0));
    EXPECT_TRUE(table.isDeleted(1));
    // Outside the table there is nothing, and no error.
    EXPECT_EQ(table.value(5, 0), "");
    EXPECT_EQ(table.value(0, 8), "");
    EXPECT_EQ(table.value(-1, 0), "");
}

TEST(DbfTable, ReadsTheFileOnDiskAndNamesAMissingOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ludzie.dbf"));
    ASSERT_TRUE(WriteDbfFixture(path, PeopleFixture()));
    const DbfTable table(path);
    EXPECT_EQ(table.fileName(), path);
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_EQ(table.value(0, 4), "61 1090 1014 0000 0712 1981 2874");

    const QString missing = dir.filePath(QStringLiteral("brak.dbf"));
    try {
        DbfTable none(missing);
        FAIL() << "a missing file was opened";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains(missing)) << e.text().toStdString();
    }
}

// Every count, length and descriptor of the header checked against the bytes: each lie is
// refused with the file's name and its own reason.
TEST(DbfTable, RefusesAHeaderThatLiesAboutTheFile)
{
    const QByteArray good = fixtureBytes(FirmsFixture(cp852::encode));
    ASSERT_FALSE(good.isEmpty());
    ASSERT_EQ(refusal(good), QString());
    const int headerLength = int(uchar(good[8]) | uchar(good[9]) << 8);
    const int recordLength = int(uchar(good[10]) | uchar(good[11]) << 8);
    const int firstField = 32;       // NAZWA
    const int dateField = 32 + 6 * 32; // OD_DNIA

    struct Case
    {
        const char *what;
        std::function<void(QByteArray &)> lie;
        const char *reason;
    };
    const Case cases[] = {
        {"shorter than a header", [](QByteArray &b) { b.truncate(20); }, "ma tylko 20 bajtów"},
        {"not dBase III/IV", [](QByteArray &b) { b[0] = char(0x30); }, "znacznik wersji 0x30"},
        {"one record more than the file holds", [](QByteArray &b) { b[4] = char(uchar(b[4]) + 1); }, "zapowiada 6 rekordów"},
        {"a count near 2^32", [](QByteArray &b) { b.replace(4, 4, QByteArray(4, char(0xFF))); }, "zapowiada 4294967295 rekordów"},
        {"records cut off at the end", [&](QByteArray &b) { b.truncate(headerLength + 4 * recordLength + 3); },
         "mieści się tylko 4"},
        {"header longer than the file", [&](QByteArray &b) { b.truncate(headerLength + 10); setWord(b, 8, headerLength + 11); },
         "nagłówek ma mieć"},
        {"header too short for a column", [](QByteArray &b) { setWord(b, 8, 40); }, "za małą na opis"},
        {"record length beyond the columns", [&](QByteArray &b) { setWord(b, 10, recordLength + 1); }, "a rekord ma mieć"},
        {"a column wider than it is", [](QByteArray &b) { b[firstField + 16] = char(200); }, "kolumny zajmują razem"},
        {"no terminator after the columns", [&](QByteArray &b) { b[headerLength - 1] = 'X'; }, "brak znaku końca nagłówka"},
        {"an unknown column type", [](QByteArray &b) { b[firstField + 11] = 'X'; }, "nieznany typ „X”"},
        {"a column type of a control byte", [](QByteArray &b) { b[firstField + 11] = char(1); }, "o kodzie 1"},
        {"a name without its end", [](QByteArray &b) { b.replace(firstField, 11, QByteArray(11, 'A')); }, "nie kończy się"},
        {"a column without a name", [](QByteArray &b) { b[firstField] = 0; }, "nie ma nazwy"},
        {"a date of the wrong width", [](QByteArray &b) { b[dateField + 16] = char(9); }, "data ma szerokość 9"},
        {"a zero-width column", [](QByteArray &b) { b[firstField + 16] = 0; }, "zerową szerokość"},
        {"more decimals than digits", [](QByteArray &b) { b[32 + 5 * 32 + 17] = char(12); }, "miejsc po przecinku"},
    };
    for (const Case &c : cases) {
        QByteArray bytes = good;
        c.lie(bytes);
        const QString text = refusal(bytes);
        EXPECT_TRUE(text.contains(QStringLiteral("zly.dbf"))) << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << c.what << ": " << text.toStdString();
    }
}

// One property over hostile bytes: every single changed byte of the header and every cut
// of the file (and every input the fuzzer kept, in fixtures/platform/dbf/) is refused with
// a stop message or read whole, and a value read never holds more than its column's width.
TEST(DbfTable, HostileHeadersAreRefusedOrReadWithinTheFile)
{
    QList<QByteArray> inputs;
    const QByteArray good = fixtureBytes(FirmsFixture(cp852::encode));
    const int headerLength = int(uchar(good[8]) | uchar(good[9]) << 8);
    for (int at = 0; at < headerLength; ++at)
        for (int value : {0x00, 0x01, 0x0D, 0x20, 0x7F, 0xFF}) {
            QByteArray b = good;
            b[at] = char(value);
            inputs << b;
        }
    for (qsizetype size = 0; size < good.size(); size += 7)
        inputs << good.left(size);
    QDirIterator it(QStringLiteral(WELORAT_SOURCE_DIR "/tests/fixtures/platform/dbf"), QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        inputs << f.readAll();
    }

    int read = 0;
    for (const QByteArray &bytes : inputs) {
        try {
            const DbfTable table(bytes, QStringLiteral("wrogi.dbf"));
            for (int r = 0; r < table.recordCount(); ++r) {
                table.isDeleted(r);
                for (int c = 0; c < table.columns().size(); ++c)
                    ASSERT_LE(table.value(r, c).size(), std::max(table.columns().at(c).width, 10));
            }
            ++read;
        } catch (const QorError &e) {
            ASSERT_TRUE(e.text().contains(QStringLiteral("wrogi.dbf"))) << e.text().toStdString();
        }
    }
    EXPECT_GT(read, 100); // many changes leave a table that can still be read
}
