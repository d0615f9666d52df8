// The payment QR code's text: nine fields always present, digits of the NIP and the account,
// the amount in grosze on six digits, names and titles cleaned and cut at a word, and what
// was changed told to the user.
#include "base/qorerror.h"
#include "rules/amounts.h"
#include "rules/paymentqr.h"

#include <gtest/gtest.h>

namespace {

// One valid account used by every row, given grouped with spaces, so each row also checks that the
// code carries its 26 digits without spaces.
const char kKonto[] = "69 1010 0071 2222 5253 0006 6500";

// Each row pairs an input with the exact code text and the number of notes in uwagi. The amount is
// grosze on six digits: 1234,56 zł gives 123456, while 15000,00 zł needs 1500000, seven digits, so
// the field becomes 000000, which leaves the amount to the payer, and one note is added. An
// invalid NIP is dropped to an empty first field rather than refused.
TEST(PaymentQr, CodeTextsOfTypicalPayments)
{
    struct Case { const char *label, *nip, *amount, *name, *title, *text; int notes; };
    const Case cases[] = {
        {"firm", "5253000665", "1234,56", "Firma Kowalski", "Faktura 12/2026",
         "5253000665|PL|69101000712222525300066500|123456|Firma Kowalski|Faktura 12/2026|||", 0},
        {"NIP with dashes, Polish letters", "525-300-06-65", "7,05", "Zakład Usług Łódź", "Zapłata za usługę",
         "5253000665|PL|69101000712222525300066500|000705|Zakład Usług Łódź|Zapłata za usługę|||", 0},
        {"a person, the payer types the amount", "", "0", "Jan Nowak", "Czynsz",
         "|PL|69101000712222525300066500|000000|Jan Nowak|Czynsz|||", 0},
        {"largest amount that fits", "", "9999,99", "A", "B", "|PL|69101000712222525300066500|999999|A|B|||", 0},
        {"amount too large: left to the payer", "", "15000,00", "A", "B",
         "|PL|69101000712222525300066500|000000|A|B|||", 1},
        // 31 characters: cut after "Przedsiębiorstwo" (16, more than half of 20).
        {"name over 20", "", "1", "Przedsiębiorstwo Handlowe Żuraw", "B",
         "|PL|69101000712222525300066500|000100|Przedsiębiorstwo|B|||", 1},
        // The 32nd character falls inside "FV/2026/12/0034": cut after "numer".
        {"title over 32", "", "1", "A", "Zapłata za fakturę numer FV/2026/12/0034 z dnia 5 grudnia",
         "|PL|69101000712222525300066500|000100|A|Zapłata za fakturę numer|||", 1},
        {"title without spaces: cut at 32", "", "1", "A", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
         "|PL|69101000712222525300066500|000100|A|ABCDEFGHIJKLMNOPQRSTUVWXYZ012345|||", 1},
        {"bar and control characters out", "", "1", "A|B", "Czynsz | lipiec\t\x01",
         "|PL|69101000712222525300066500|000100|AB|Czynsz lipiec|||", 2},
        {"invalid NIP left out", "123-456-78-90", "1", "A", "B", "|PL|69101000712222525300066500|000100|A|B|||", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        PlatnoscQr p;
        p.nip = QString::fromUtf8(c.nip);
        p.konto = QString::fromUtf8(kKonto);
        // Amounts arrive as text with a decimal comma; "0" parses to zero and ends up as 000000.
        p.kwota = KwotaZTekstuLubBlad(QString::fromUtf8(c.amount));
        p.nazwa = QString::fromUtf8(c.name);
        p.tytul = QString::fromUtf8(c.title);
        const KodQr kod = TekstKoduQr(p);
        EXPECT_EQ(kod.tekst, QString::fromUtf8(c.text));
        // Nine fields hold even when the last three are empty, because every text ends in "|||".
        EXPECT_EQ(kod.tekst.split(QLatin1Char('|')).size(), 9);
        EXPECT_LE(kod.tekst.size(), kQrDlugosc);
        // The notes are joined into the failure message, so a wrong count shows which changes were
        // reported.
        EXPECT_EQ(kod.uwagi.size(), c.notes) << kod.uwagi.join(QLatin1Char('\n')).toStdString();
    }
}

// Refused inputs: an empty account, one with its last digit changed so the check digits no longer
// match, one of 24 digits without check digits, and a negative amount.
TEST(PaymentQr, RefusesWhatCannotBePaidFromIt)
{
    for (const char *account : {"", "69 1010 0071 2222 5253 0006 6501", "1010 0071 2222 5253 0006 6500"}) {
        PlatnoscQr p;
        p.konto = QString::fromUtf8(account);
        EXPECT_THROW(TekstKoduQr(p), QorError) << account;
    }
    PlatnoscQr p;
    p.konto = QString::fromUtf8(kKonto);
    p.kwota = -Kwota::fromZlote(1);
    EXPECT_THROW(TekstKoduQr(p), QorError);
}

// The tax title is the identifier letter with the identifier's digits (dashes removed), then the
// period and the form symbol, joined by single spaces; even a long period with an eight-character
// symbol must stay within kQrTytul.
TEST(PaymentQr, TaxTitleForTheMicroAccount)
{
    EXPECT_EQ(TytulPodatkowyQr(u'N', QStringLiteral("525-300-06-65"), QStringLiteral("26M11"), QStringLiteral("JPK_V7M")),
              QStringLiteral("N5253000665 26M11 JPK_V7M"));
    EXPECT_EQ(TytulPodatkowyQr(u'P', QStringLiteral("44051401359"), QStringLiteral("26R"), QStringLiteral("PIT-37")),
              QStringLiteral("P44051401359 26R PIT-37"));
    EXPECT_LE(TytulPodatkowyQr(u'N', QStringLiteral("5253000665"), QStringLiteral("26D1201"), QStringLiteral("PIT-36LS"))
                  .size(),
              kQrTytul);
}

} // namespace
