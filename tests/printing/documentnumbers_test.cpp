// Document numbers: the patterns read against the document's date, and the last numbers
// kept in the settings.
#include "base/inifile.h"
#include "base/paths.h"
#include "base/settings.h"
#include "printing/documentnumbers.h"
#include "printing/dprinter.h"
#include "printing/printoptions.h"
#include "support/testprofile.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

TEST(NumerDokumentu, PatternsReadAgainstTheDocumentsDate)
{
    const QorDateTime mar2003 = QorDateTime::fromDate(QDate(2003, 3, 3));
    const QorDateTime jul2002 = QorDateTime::fromDate(QDate(2002, 7, 17));
    struct Case {
        const char *przed, *numer, *po;
        QorDateTime data;
        const char *expected;
    } cases[] = {
        // the defaults
        {"\"FV/\"", "17", "\"/\"yyyy", jul2002, "FV/17/2002"},
        {"\"KP/\"", "1", "\"/\"yyyy", jul2002, "KP/1/2002"},
        {"\"FV/\"", "5", "\"/\"yyyy", mar2003, "FV/5/2003"},
        // an unquoted slash is a slash, never the program's date separator "-"
        {"\"FV/\"", "5", "/mm/yyyy", mar2003, "FV/5/03/2003"},
        {"d/m/yy/", "9", "", mar2003, "3/3/03/9"},
        // c, h, t, n, s, a, p in either case stand for themselves, quoted or not
        {"Ch/", "4", "", mar2003, "Ch/4"},
        {"cHtTnNsSaApP-", "1", "", mar2003, "cHtTnNsSaApP-1"},
        {"Kasa/", "2", "/hh:nn", mar2003, "Kasa/2/hh:nn"},
        // quoted text is copied as it stands, date codes in it included
        {"\"dd.mm.yyyy \"", "3", "\" mmm\"", mar2003, "dd.mm.yyyy 3 mmm"},
        // month names and two-digit years
        {"", "12", "/mmm/yy", mar2003, "12/mar/03"},
        // empty parts add nothing
        {"", "7", "", mar2003, "7"},
        {"\"Rk/\"", "", "", mar2003, "Rk/"},
        // a Polish letter of the pattern is never taken for another character
        {"\"Ąę\"ŁŻ/", "8", "", mar2003, "ĄęŁŻ/8"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumerDokumentu(QString::fromUtf8(c.przed), QString::fromUtf8(c.numer), QString::fromUtf8(c.po), c.data),
                  QString::fromUtf8(c.expected))
            << c.przed << " " << c.numer << " " << c.po;

    // A document without a date is numbered with today's.
    EXPECT_EQ(NumerDokumentu(QStringLiteral("\"KW/\""), QStringLiteral("3"), QStringLiteral("\"/\"yyyy"), QorDateTime()),
              QStringLiteral("KW/3/%1").arg(QDate::currentDate().year()));
}

TEST(NumerDokumentu, LastNumbersComeFromTheSettingsAndGoThereAtOnce)
{
    TestProfile profile;
    ZapomnijOdczytOpcji();
    dpReloadOptions();
    EXPECT_EQ(NastepnyNumer(RodzajDokumentu::KP), 1);
    EXPECT_EQ(NumerDokumentu(RodzajDokumentu::KW, 1, QorDateTime::fromDate(QDate(2026, 2, 1))), "KW/1/2026");

    // Another program of the suite gave out KP 41 after the options were read: the next
    // number offered follows it.
    SetSettingInt(kSekcjaFaktury, QStringLiteral("OstatniNumerKP"), 41);
    EXPECT_EQ(NastepnyNumer(RodzajDokumentu::KP), 42);

    ZapiszOstatniNumer(RodzajDokumentu::KP, 42);
    IniFile ini(IniFilePath());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(DecodeIniValue(ini.value(kSekcjaFaktury, QStringLiteral("OstatniNumerKP"))), "42");
    EXPECT_EQ(RegReadString(kSekcjaFaktury, QStringLiteral("OstatniNumerKP"), QString()), "42");
    EXPECT_EQ(dpOptions().numeracja[int(RodzajDokumentu::KP)].ostatni, 42);
    // The section written at the end of the run keeps it; the KW numbering is untouched.
    OpcjeFakturZapisz();
    PrintOptions fresh;
    OpcjeFakturWczytaj(fresh);
    EXPECT_EQ(fresh.numeracja[int(RodzajDokumentu::KP)].ostatni, 42);
    EXPECT_EQ(fresh.numeracja[int(RodzajDokumentu::KW)].ostatni, 0);
}
