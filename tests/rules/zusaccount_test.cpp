// The ZUS contribution account (NRS): built from the NIP and the declaration range with NRB
// check digits; a typed account checked, with a warning (never a refusal) for a tail that is
// not the payer's NIP; contributions rounded one by one; the command-line form.
#include "base/qorerror.h"
#include "rules/amounts.h"
#include "rules/identifiers.h"
#include "rules/zusaccount.h"
#include "support/clirun.h"

#include <gtest/gtest.h>

namespace {

TEST(ZusAccount, BuiltFromTheNipAndTheRangeWithNrbCheckDigits)
{
    // Check digits worked out by hand: 98 − (body followed by 252100) mod 97.
    struct Case { const char *nip; const char *range; const char *account; };
    // The expected accounts share one layout: two check digits, a fixed 11-digit prefix, the
    // three-digit range and the ten NIP digits. A hyphenated NIP loses its hyphens.
    const Case cases[] = {
        {"5253000665", "000", "59600000020260005253000665"},
        {"525-300-06-65", "110", "29600000020261105253000665"},
        {"1234563218", "000", "33600000020260001234563218"},
        {"7811767696", "110", "26600000020261107811767696"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nip);
        const QString plain = RachunekSkladkowy(QString::fromUtf8(c.nip), QString::fromUtf8(c.range));
        EXPECT_EQ(plain, QString::fromUtf8(c.account));
        EXPECT_TRUE(SprawdzIban(plain));
        // Passing true gives the same account in the grouped form that NrbGrupami produces.
        EXPECT_EQ(RachunekSkladkowy(QString::fromUtf8(c.nip), QString::fromUtf8(c.range), true), NrbGrupami(plain));
        EXPECT_TRUE(SprawdzRachunekSkladkowy(plain, QString::fromUtf8(c.nip)).poprawny);
    }
    // Two check digits come first, then groups of four, separated by spaces.
    EXPECT_EQ(NrbGrupami(QStringLiteral("59600000020260005253000665")), QStringLiteral("59 6000 0002 0260 0052 5300 0665"));
}

TEST(ZusAccount, RefusesAnInvalidNipOrRange)
{
    struct Case { const char *nip; const char *range; const char *reason; };
    // For the NIP, a wrong check digit, nine digits and a "PL" prefix are refused, although
    // hyphens are accepted above. The range must be exactly three digits.
    const Case cases[] = {
        {"9512331217", "000", "poprawny NIP"},  // wrong check digit
        {"525300066", "000", "poprawny NIP"},   // nine digits
        {"PL5253000665", "000", "poprawny NIP"},
        {"5253000665", "00", "trzy cyfry"},
        {"5253000665", "0a0", "trzy cyfry"},
        {"5253000665", "", "trzy cyfry"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.nip) + " " + c.range);
        try {
            RachunekSkladkowy(QString::fromUtf8(c.nip), QString::fromUtf8(c.range));
            // Reached only when no QorError was thrown.
            ADD_FAILURE() << "no message";
        } catch (const QorError &e) {
            // Only a fragment of the message is compared, so the rest of its wording is not
            // pinned.
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.reason))) << e.text().toStdString();
        }
    }
}

TEST(ZusAccount, ATypedAccountIsCheckedAndAForeignTailOnlyWarned)
{
    struct Case { const char *account; const char *nip; bool valid; const char *reason; bool warned; };
    // Spaces and a "PL" prefix are accepted, and an empty NIP skips the tail comparison, so no
    // warning is given. A tail other than the NIP only warns, while a changed check digit (58
    // instead of 59) or 22 digits make the account invalid.
    const Case cases[] = {
        {"59 6000 0002 0260 0052 5300 0665", "5253000665", true, "", false},
        {"PL59600000020260005253000665", "", true, "", false},
        // ZUS's own number for a payer without a NIP: valid, with a warning.
        {"33600000020260001234563218", "5253000665", true, "", true},
        {"58600000020260005253000665", "5253000665", false, "cyfry kontrolne", false},
        {"6000000202600052530006", "5253000665", false, "26 cyfr", false},
        // A valid NRB of another bank (the micro-account) is not a ZUS account.
        {"69101000712222525300066500", "5253000665", false, "rachunek składkowy", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.account);
        const SprawdzenieRachunkuZus w = SprawdzRachunekSkladkowy(QString::fromUtf8(c.account), QString::fromUtf8(c.nip));
        EXPECT_EQ(w.poprawny, c.valid);
        // QString::contains with an empty string is true, so rows with an empty reason pass this
        // line whatever the reason text holds.
        EXPECT_TRUE(w.powod.contains(QString::fromUtf8(c.reason))) << w.powod.toStdString();
        EXPECT_EQ(!w.ostrzezenie.isEmpty(), c.warned) << w.ostrzezenie.toStdString();
    }
    // The range is read back from the account itself, from digits 14 to 16, even without a NIP.
    EXPECT_EQ(SprawdzRachunekSkladkowy(QStringLiteral("29600000020261105253000665"), {}).zakres, QStringLiteral("110"));
}

TEST(ZusAccount, EachContributionIsRoundedToGroszeBeforeAnyTotal)
{
    // base × rate/100, half a grosz and more rounds up:
    //   1000,00 × 36,59 % = 365,90; 100,00 × 36,59 % = 36,59;
    //   3555,55 × 9,76 % = 347,021680 → 347,02; 1001,00 × 0,50 % = 5,005 → 5,01;
    //   1000,50 × 0,50 % = 5,0025 → 5,00; 4242,38 × 1,67 % = 70,847746 → 70,85.
    struct Case { const char *base; int rate; const char *contribution; };
    // The rate is in hundredths of a percent: 3659 is 36,59 % and 50 is 0,50 %. A base of zero or
    // below gives 0,00, never a negative contribution.
    const Case cases[] = {
        {"1000,00", 3659, "365,90"}, {"100,00", 3659, "36,59"}, {"3555,55", 976, "347,02"},
        {"1001,00", 50, "5,01"},     {"1000,50", 50, "5,00"},   {"4242,38", 167, "70,85"},
        {"0", 3659, "0,00"},         {"-10,00", 3659, "0,00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(KwotaDwaMiejsca(SkladkaZus(KwotaZTekstuLubBlad(QString::fromUtf8(c.base)), c.rate)),
                  QString::fromUtf8(c.contribution));
    }
}

TEST(ZusAccount, CommandLine)
{
    // The command-line form prints the grouped account and a newline on standard output and exits
    // with code 0.
    const CliResult ok = RunCli({QStringLiteral("zus-account"), QStringLiteral("5253000665"), QStringLiteral("--range"),
                                 QStringLiteral("000")});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.out, QStringLiteral("59 6000 0002 0260 0052 5300 0665\n"));
    // A NIP with a changed last digit and a four-digit range both give exit code 1, a message
    // containing "rachunku składkowego" on standard error and nothing on standard output.
    for (const QStringList &bad : {QStringList{QStringLiteral("zus-account"), QStringLiteral("5253000666"),
                                               QStringLiteral("--range"), QStringLiteral("000")},
                                   QStringList{QStringLiteral("zus-account"), QStringLiteral("5253000665"),
                                               QStringLiteral("--range"), QStringLiteral("0000")}}) {
        const CliResult r = RunCli(bad);
        EXPECT_EQ(r.code, 1) << bad.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("rachunku składkowego"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

} // namespace
