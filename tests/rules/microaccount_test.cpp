// The tax micro-account: made from a NIP or a PESEL, with NRB check digits; which payments
// go there; the command-line form.
#include "base/qorerror.h"
#include "rules/identifiers.h"
#include "rules/microaccount.h"
#include "rules/taxforms.h"
#include "support/clirun.h"

#include <gtest/gtest.h>

namespace {

// The grouped and plain numbers come from the same call with and without the second argument, so
// the plain one must be the grouped one with its spaces removed, and both the bare 26 digits and
// the "PL" form must pass SprawdzIban. The rows show how the identifier fills the same 13
// positions after the bank part: a NIP as "2" + NIP + "00", a PESEL as "1" + PESEL + "0"; a NIP
// typed with dashes gives the same number as the bare digits.
TEST(MicroAccount, MadeFromANipOrAPeselWithValidCheckDigits)
{
    struct Case { const char *id; const char *grouped; };
    const Case cases[] = {
        {"5253000665", "69 1010 0071 2222 5253 0006 6500"},    // the Ministry's own example
        {"525-300-06-65", "69 1010 0071 2222 5253 0006 6500"},
        {"44051401359", "27 1010 0071 2221 4405 1401 3590"},   // PESEL: "1" + PESEL + "0"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QString grouped = Mikrorachunek(QString::fromUtf8(c.id), true);
        EXPECT_EQ(grouped, QString::fromUtf8(c.grouped));
        const QString plain = Mikrorachunek(QString::fromUtf8(c.id));
        EXPECT_EQ(plain, QString(grouped).remove(' '));
        EXPECT_TRUE(SprawdzIban(plain));
        EXPECT_TRUE(SprawdzIban(QStringLiteral("PL") + plain));
    }
}

// Each row breaks a different check, and only a fragment of the message is matched, so the rest of
// a message can be reworded freely. The last two PESEL rows separate the checks: one fails the
// check digit, the other has a correct check digit but day 44 and must still be refused for its
// date.
TEST(MicroAccount, RefusesWhatIsNeitherAValidNipNorPesel)
{
    struct Case { const char *id; const char *reason; };
    const Case cases[] = {
        {"5253000666", "Błędny NIP"},
        {"44051401358", "Błędny PESEL: cyfra kontrolna"},
        {"44054401356", "Błędny PESEL: nie ma takiej daty urodzenia"},   // check digit right, day 44
        {"123456789", "podano cyfr: 9"},
        {"", "podano cyfr: 0"},
        {"PL5253000665", "tylko cyfry"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // MaMikrorachunek is the question that does not throw; it must return false for every
        // identifier that makes Mikrorachunek throw just below.
        EXPECT_FALSE(MaMikrorachunek(QString::fromUtf8(c.id)));
        try {
            Mikrorachunek(QString::fromUtf8(c.id));
            // ADD_FAILURE and not FAIL, so one row that wrongly succeeds still lets the remaining
            // rows run.
            ADD_FAILURE() << "no message";
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.reason))) << e.text().toStdString();
        }
    }
}

// These rows show that lower case, a missing hyphen and a ": description" tail after a symbol are
// still recognised, while an empty symbol and the listed office or municipal ones stay off the
// micro-account.
TEST(MicroAccount, WhichPaymentsGoThere)
{
    // The symbols of the table by their account; typed ones outside it by their letters.
    for (const char *typed : {"vat-7k", "JPK_V7M", "PIT-36L", "TWPOD", "P-KOP/MS", "PSD-1", "GHD", "DRA-1",
                              "PIT-37: zeznanie", "PIT-99", "cit8"})
        EXPECT_TRUE(SymbolNaMikrorachunek(QString::fromUtf8(typed))) << typed;
    for (const char *typed : {"PCC-3", "SD-3", "AKC-4", "", "OS", "PN", "INNE"})
        EXPECT_FALSE(SymbolNaMikrorachunek(QString::fromUtf8(typed))) << typed;

    // Only the kinds whose suffix is -222-1, -222-2 or -222-3 count, and the expected list fixes
    // their order as RodzajeKont returns it.
    const QList<RodzajKonta> kinds = RodzajeKont();
    QStringList microKinds;
    for (const RodzajKonta &k : kinds)
        if (RodzajKontaNaMikrorachunek(k.wpis))
            microKinds << k.przyrostek;
    EXPECT_EQ(microKinds, (QStringList{"-222-1", "-222-2", "-222-3"}));
    // The form symbol decides when there is one; the account kind only without it.
    EXPECT_FALSE(PlatnoscNaMikrorachunek("PCC: podatek od czynności cywilnoprawnych", "-222-3: PIT"));
    // VAT-7 goes to the micro-account although its kind, -222-7, is not a micro-account kind.
    EXPECT_TRUE(PlatnoscNaMikrorachunek("VAT-7", "-222-7: inne"));
    // With no symbol the account kind alone decides, so -222-2 counts and -222-7 does not.
    EXPECT_TRUE(PlatnoscNaMikrorachunek("", "-222-2: VAT, akcyza"));
    EXPECT_FALSE(PlatnoscNaMikrorachunek("", "-222-7: inne"));
}

// The kind letter is matched regardless of case ('p' works like 'P'), and only N and P can give a
// micro-account; the other kinds are refused by kind before any digits are checked, and an
// identifier of the wrong length is reported against the declared kind's digit count.
TEST(MicroAccount, APaymentThereNeedsANipOrAPeselOnTheSlip)
{
    EXPECT_EQ(MikrorachunekPlatnika(u'N', QStringLiteral("525-300-06-65")), Mikrorachunek(QStringLiteral("5253000665")));
    EXPECT_EQ(MikrorachunekPlatnika(u'p', QStringLiteral("44051401359")), Mikrorachunek(QStringLiteral("44051401359")));
    // kind, identifier, what the message says
    const struct { char16_t kind; const char *id, *reason; } refused[] = {
        {u'R', "123456785", "tworzy się z NIP albo PESEL"},
        {u'1', "ABC123456", "tworzy się z NIP albo PESEL"},
        {u'2', "EA1234567", "tworzy się z NIP albo PESEL"},
        {u'3', "KRS0000012345", "tworzy się z NIP albo PESEL"},
        {u'N', "44051401359", "NIP powinien mieć 10 cyfr; podano cyfr: 11"},  // a PESEL typed as a NIP
        {u'P', "5253000665", "PESEL powinien mieć 11 cyfr; podano cyfr: 10"},
        {u'N', "5253000666", "Błędny NIP"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.id);
        try {
            MikrorachunekPlatnika(QChar(c.kind), QString::fromUtf8(c.id));
            ADD_FAILURE() << "made a micro-account";
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.reason))) << e.text().toStdString();
        }
    }
}

// run prepends the "micro-account" command and returns exit code, stdout and stderr as a tuple so
// later calls can reassign them through std::tie. Exit 0 prints the grouped number, 1 prints
// nothing on stdout and a two-line reason on stderr, and 2 comes from a call with no argument.
TEST(MicroAccountCli, PrintsTheGroupedNumberOrTheReason)
{
    auto run = [](const QStringList &args) {
        const CliResult r = RunCli(QStringList{"micro-account"} + args);
        return std::tuple{r.code, r.out, r.err};
    };
    auto [code, out, err] = run({"5253000665"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "69 1010 0071 2222 5253 0006 6500\n");
    std::tie(code, out, err) = run({"44051401359"});
    EXPECT_EQ(out, "27 1010 0071 2221 4405 1401 3590\n");
    std::tie(code, out, err) = run({"5253000666"});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(err, "Nie można utworzyć mikrorachunku podatkowego!\nBłędny NIP: cyfra kontrolna się nie zgadza.\n");
    std::tie(code, out, err) = run({});
    EXPECT_EQ(code, 2);
}

} // namespace
