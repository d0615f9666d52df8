// The tax office directory: the office for a NIP (exception file over prefixes), the account
// for a kind of tax, the recipient block, the picker lines, assigning a NIP to an office,
// and the record's bytes.
#include "base/inifile.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "officefixture.h"
#include "reference/banks.h"
#include "reference/nipexceptions.h"
#include "reference/shippeddata.h"
#include "reference/taxoffices.h"
#include "rules/identifiers.h"
#include "storage/databases.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Real valid NIPs: 5250007738 (prefix 525), 5260250995 (526); made-up valid ones with the
// prefixes the fixture uses.
const QString kNip525 = QStringLiteral("5250007738");
const QString kNip525b = QStringLiteral("5251230007");
const QString kNip526 = QStringLiteral("5260250995");
const QString kNip777 = QStringLiteral("7770000005");

std::unique_ptr<TUrzadSkarbowy> office(const char *name, const char *city, const char *p1, const char *p2 = "",
                                       const char *account = "")
{
    auto u = std::make_unique<TUrzadSkarbowy>();
    u->Nazwa = QString::fromUtf8(name);
    u->Miasto = QString::fromUtf8(city);
    u->PrefiksNip1 = QString::fromUtf8(p1);
    u->PrefiksNip2 = QString::fromUtf8(p2);
    u->Konto = QString::fromUtf8(account);
    return u;
}

class TaxOfficesTest : public OfficeListTest
{
protected:
    void openOffices(std::vector<std::unique_ptr<TUrzadSkarbowy>> offices)
    {
        OpenOffices(std::move(offices));
        ASSERT_GT(ListaUrzedow()->Count(), 0);
    }
    void standardOffices()
    {
        std::vector<std::unique_ptr<TUrzadSkarbowy>> v;
        v.push_back(office("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "Warszawa", "525"));
        v.push_back(office("DRUGI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "Warszawa", "", "526"));
        v.push_back(office("URZĄD SKARBOWY W PIASECZNIE", "Piaseczno", "123", "777"));
        openOffices(std::move(v));
    }
    static QString served(const QString &nip)
    {
        const TUrzadSkarbowy *u = UrzadDlaNipu(nip);
        return u ? u->Nazwa : QStringLiteral("(brak)");
    }
};

} // namespace

TEST_F(TaxOfficesTest, FindsTheOfficeForANipByExceptionThenPrefix)
{
    standardOffices();
    // Exceptions: one naming an office in other letter case, one naming no office, and one
    // for an invalid NIP (never read).
    ZapiszWyjatekNip(kNip525b, QStringLiteral("urząd skarbowy w piasecznie"), QStringLiteral("PIASECZNO"));
    ZapiszWyjatekNip(kNip526, QStringLiteral("URZĄD SKARBOWY W ZAMKNIĘTYM"), QStringLiteral("Nigdzie"));
    ZapiszWyjatekNip(QStringLiteral("5250007739"), QStringLiteral("URZĄD SKARBOWY W PIASECZNIE"),
                     QStringLiteral("Piaseczno"));

    const QString first = QStringLiteral("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");
    const QString second = QStringLiteral("DRUGI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");
    const QString piaseczno = QStringLiteral("URZĄD SKARBOWY W PIASECZNIE");
    struct Case { QString nip; QString office; };
    const Case cases[] = {
        {kNip525, first},                              // prefix
        {QStringLiteral("525-000-77-38"), first},      // typed with dashes
        {QStringLiteral("PL 525 000 77 38"), first},   // and with letters
        {kNip525b, piaseczno},                         // the exception wins over prefix 525
        {QStringLiteral("5250007739"), first},         // invalid NIP: exceptions are not read
        {kNip777, piaseczno},                          // second prefix of an office
        {QStringLiteral("525"), first},                // three digits already find an office
        {QStringLiteral("12"), QStringLiteral("(brak)")},
        {QString(), QStringLiteral("(brak)")},
        {QStringLiteral("999"), QStringLiteral("(brak)")},
        {QStringLiteral("1234563218"), piaseczno},
    };
    for (const Case &c : cases)
        EXPECT_EQ(served(c.nip), c.office) << c.nip.toStdString();

    // The stale exception warns, then the prefix decides.
    ScriptedMessages script;
    script.expect(QStringLiteral("NIP jest na liście wyjątków, ale nie znalazłem dla niego pasującego urzędu"));
    EXPECT_EQ(served(kNip526), second);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown().first().detail, QStringLiteral("Ustaw powiązanie jeszcze raz.") + kNip526);
    EXPECT_EQ(script.shown().first().dontShowKey, QStringLiteral("BrakUrzeduDlaNIPuListaWyjatkow"));

    // Switched off, the warning stays away and the prefix still decides.
    RegWriteBool(QStringLiteral("DontShowAgain"), QStringLiteral("BrakUrzeduDlaNIPuListaWyjatkow"), true);
    EXPECT_EQ(served(kNip526), second);
}

TEST_F(TaxOfficesTest, NamesTheOfficeOfANipAndColoursTheField)
{
    standardOffices();
    struct Case { QString nip; QString text; Qt::GlobalColor colour; };
    const Case cases[] = {
        {kNip525, QStringLiteral("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE Warszawa"), Qt::white},
        {QStringLiteral("1234567890"), QStringLiteral("BŁĘDNY NIP"), Qt::yellow},
        {QStringLiteral("525"), QStringLiteral("BŁĘDNY NIP"), Qt::yellow},
        {QStringLiteral("8790000003"), QString(), Qt::white}, // valid, no office has its prefix
        {QStringLiteral("brak"), QString(), Qt::white},
    };
    for (const Case &c : cases) {
        Qt::GlobalColor colour = Qt::black;
        EXPECT_EQ(SprawdzNipWPolu(c.nip, &colour), c.text) << c.nip.toStdString();
        EXPECT_EQ(colour, c.colour) << c.nip.toStdString();
    }
    EXPECT_EQ(NazwaUrzeduDlaNipu(QString()), QStringLiteral("BŁĘDNY NIP"));
}

TEST_F(TaxOfficesTest, DerivesTheAccountForEachKindOfTax)
{
    struct Case { const char *base; bool iban; const char *kind; const char *account; };
    const Case cases[] = {
        // Old form: the suffix follows the base account, never with a doubled dash.
        {"10101140-6666-", false, "222-3", "10101140-6666-222-3"},
        {"10101140-6666", false, "-222-3", "10101140-6666-222-3"},
        {"10101140-6666--", false, "--222-3", "10101140-6666-222-3"},
        // The entry of the tax form is cut at its colon; so is the bulk form's entry.
        {"10101140-6666", false, "-222-2: VAT, akcyza", "10101140-6666-222-2"},
        {"10101140-6666-", false, "VAT: 222-2", "10101140-6666-222-2"},
        // A digits-only suffix gets its dash after the fourth digit.
        {"10101140-6666-", false, "22223", "10101140-6666-2222-3"},
        {"10101140-6666-", false, "2223", "10101140-6666-2223"},
    };
    for (const Case &c : cases) {
        TUrzadSkarbowy u;
        u.Konto = QString::fromUtf8(c.base);
        u.Iban = c.iban;
        EXPECT_EQ(KontoDlaPodatku(&u, QString::fromUtf8(c.kind)), QString::fromUtf8(c.account)) << c.base << " " << c.kind;
    }

    // NRB form: sort code, the office number padded to six digits, the suffix, six zeros,
    // with check digits that make the whole number pass.
    TUrzadSkarbowy u;
    u.Konto = QStringLiteral("10101140-6666");
    u.Iban = true;
    for (const char *kind : {"222-3", "-222-3: PIT", "PIT: 222-3"}) {
        const QString nrb = KontoDlaPodatku(&u, QString::fromUtf8(kind));
        ASSERT_EQ(nrb.size(), 26) << kind;
        EXPECT_EQ(nrb.mid(2), QStringLiteral("101011400066662223000000")) << kind;
        EXPECT_TRUE(SprawdzIban(nrb)) << kind;
    }
}

TEST_F(TaxOfficesTest, AnOfficeWithoutAUsableAccountGivesNoAccountNumber)
{
    struct Case { const char *base; bool iban; const char *message; };
    const Case cases[] = {
        {"", false, "Brak konta urzędu skarbowego!"},
        {"   ", true, "Brak konta urzędu skarbowego!"},
        {"konto nieznane", true, "Nieprawidłowe konto urzędu skarbowego!"},
        {"10101140-12345678901", true, "16"}, // too long for an NRB: the builder refuses
    };
    for (const Case &c : cases) {
        TUrzadSkarbowy u;
        u.Nazwa = QStringLiteral("URZĄD SKARBOWY W PIASECZNIE");
        u.Konto = QString::fromUtf8(c.base);
        u.Iban = c.iban;
        try {
            const QString account = KontoDlaPodatku(&u, QStringLiteral("222-3"));
            ADD_FAILURE() << c.base << " gave " << account.toStdString();
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.message))) << e.text().toStdString();
        }
    }
    EXPECT_THROW(KontoDlaPodatku(nullptr, QStringLiteral("222-3")), QorError);
}

TEST_F(TaxOfficesTest, RecipientBlockPickerLinesAndDescription)
{
    std::vector<std::unique_ptr<TUrzadSkarbowy>> v;
    v.push_back(office("URZĄD SKARBOWY W PIASECZNIE", "Piaseczno", "123", "", "10101140-6666-"));
    v.back()->Adres = QStringLiteral("ul. Czajewicza 6 & 8");
    v.back()->Kod = QStringLiteral("05-500");
    v.back()->Opis = QStringLiteral("komentarz");
    v.push_back(office("URZĄD SKARBOWY W GÓRZE", "Góra", "456"));
    openOffices(std::move(v));
    OtworzBazyBankow();

    const TUrzadSkarbowy *first = ListaUrzedow()->ItemAt<TUrzadSkarbowy>(0);
    TDane expected;
    expected.Nazwa = QStringLiteral("URZĄD SKARBOWY W PIASECZNIE");
    expected.Adres = QStringLiteral("ul. Czajewicza 6 & 8");
    expected.Kod = QStringLiteral("05-500");
    expected.Miasto = QStringLiteral("Piaseczno");
    expected.Konto = QStringLiteral("10101140-6666-");
    expected.Bank = NazwaBanku(expected.Konto);
    EXPECT_FALSE(expected.Bank.startsWith(QStringLiteral("»"))) << expected.Bank.toStdString();
    EXPECT_EQ(UrzadJakoDane(first), expected);
    EXPECT_EQ(UrzadJakoDane(ListaUrzedow()->ItemAt<TUrzadSkarbowy>(1)).Bank, QString()); // no account, no bank

    QList<WierszUrzedu> lines{{QStringLiteral("stary wiersz"), nullptr}};
    WypelnijListeUrzedow(lines, true);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].tekst, QStringLiteral("URZĄD SKARBOWY W PIASECZNIE Piaseczno"));
    EXPECT_EQ(lines[0].urzad, first);
    EXPECT_EQ(lines[1].tekst, QStringLiteral("URZĄD SKARBOWY W GÓRZE Góra"));
    WypelnijListeUrzedow(lines, false);
    EXPECT_EQ(lines[0].tekst, QStringLiteral("<b>URZĄD SKARBOWY W PIASECZNIE</b><br>ul. Czajewicza 6 &amp; 8, 05-500 "
                                             "Piaseczno<br>10101140-6666-"));
    EXPECT_EQ(lines[1].tekst, OpisUrzedu(ListaUrzedow()->ItemAt<TUrzadSkarbowy>(1)));
    // An office without its street or code (as most shipped ones are) has no stray ", ".
    EXPECT_TRUE(lines[1].tekst.startsWith(QStringLiteral("<b>URZĄD SKARBOWY W GÓRZE</b><br>Góra<br>")))
        << lines[1].tekst.toStdString();
}

TEST_F(TaxOfficesTest, AssigningANipAsksAndWritesTheExceptionFile)
{
    standardOffices();
    TUrzadSkarbowy *piaseczno = ListaUrzedow()->ItemAt<TUrzadSkarbowy>(2);
    TUrzadSkarbowy *first = ListaUrzedow()->ItemAt<TUrzadSkarbowy>(0);
    struct Refusal { QString nip; const TUrzadSkarbowy *office; const char *message; };
    const Refusal refusals[] = {
        {kNip525, nullptr, "Wybierz urząd skarbowy!\nPrzypisanie NIPu nie było możliwe."},
        {QStringLiteral("5250007739"), piaseczno, "Nieprawidłowy NIP!\n5250007739\nPrzypisanie nie było możliwe."},
        {kNip525, first, "Ten NIP jest już przypisany dla tego urzędu!\nPrzypisanie nie było możliwe."},
    };
    for (const Refusal &r : refusals) {
        try {
            PrzypiszNip(r.nip, r.office);
            ADD_FAILURE() << r.message;
        } catch (const QorError &e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(r.message));
        }
    }
    EXPECT_FALSE(QFile::exists(NipExceptionsPath()));

    {
        ScriptedMessages no;
        no.expect(QStringLiteral("Czy ustawić NIP 5250007738 na stałe dla tego urzędu skarbowego?"), MessageResult::Cancel);
        PrzypiszNip(QStringLiteral("525-000-77-38"), piaseczno);
    }
    EXPECT_FALSE(QFile::exists(NipExceptionsPath()));
    EXPECT_EQ(UrzadDlaNipu(kNip525), first);

    {
        ScriptedMessages yes;
        yes.expect(QStringLiteral("URZĄD SKARBOWY W PIASECZNIE\nPiaseczno"));
        PrzypiszNip(QStringLiteral("525-000-77-38"), piaseczno);
    }
    EXPECT_EQ(UrzadDlaNipu(kNip525), piaseczno);
    IniFile ini(NipExceptionsPath());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value(QStringLiteral("Wyjątki"), kNip525), QStringLiteral("URZĄD SKARBOWY W PIASECZNIE|Piaseczno"));
}

TEST_F(TaxOfficesTest, ExceptionValuesKeepQuotesAndTheirFullLength)
{
    const QString quoted = QStringLiteral("URZĄD SKARBOWY \"CENTRUM\"");
    const QString longName = QStringLiteral("URZĄD SKARBOWY ") + QString(240, QLatin1Char('X'));
    std::vector<std::unique_ptr<TUrzadSkarbowy>> v;
    v.push_back(office("URZĄD SKARBOWY W PIASECZNIE", "Piaseczno", "525"));
    v.push_back(office("", "Gdańsk", ""));
    v.back()->Nazwa = quoted;
    v.push_back(office("", "Gdańsk", ""));
    v.back()->Nazwa = longName;
    openOffices(std::move(v));
    ZapiszWyjatekNip(kNip525, quoted, QStringLiteral("Gdańsk"));
    ZapiszWyjatekNip(kNip525b, longName, QStringLiteral("Gdańsk"));

    const QByteArray file = TestProfile::readFile(NipExceptionsPath());
    EXPECT_TRUE(file.contains("URZ\xA5" "D SKARBOWY ~CENTRUM~|Gda\xF1sk\r\n")) << file.toStdString();
    EXPECT_EQ(UrzadDlaNipu(kNip525)->Nazwa, quoted);
    EXPECT_EQ(UrzadDlaNipu(kNip525b)->Nazwa, longName); // a value over 200 characters is read whole
}

TEST_F(TaxOfficesTest, StoringAnOfficeRegistersItsOtherNips)
{
    standardOffices();
    TUrzadSkarbowy u;
    u.Nazwa = QStringLiteral("URZĄD SKARBOWY W PIASECZNIE");
    u.Miasto = QStringLiteral("Piaseczno");
    u.InneNipy = kNip525 + QStringLiteral("  ") + kNip526 + QLatin1Char(' ');
    tQorStream s;
    u.Store(s);
    IniFile ini(NipExceptionsPath());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.keys(QStringLiteral("Wyjątki")), QStringList({kNip525, kNip526}));
    EXPECT_EQ(UrzadDlaNipu(kNip526)->Nazwa, u.Nazwa);

    TUrzadSkarbowy single;
    single.Nazwa = QStringLiteral("URZĄD SKARBOWY W GÓRZE");
    single.Miasto = QStringLiteral("Góra");
    single.InneNipy = kNip777;
    tQorStream s2;
    single.Store(s2);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value(QStringLiteral("Wyjątki"), kNip777), QStringLiteral("URZĄD SKARBOWY W GÓRZE|Góra"));
}

TEST(TaxOfficeRecord, BytesFollowTheRecordLayoutAndReadBack)
{
    RegisterStorageTypes();
    RegisterTaxOfficeTypes();
    TUrzadSkarbowy u;
    u.Nazwa = QStringLiteral("US");
    u.Konto = QStringLiteral("1-2");
    u.Zaimportowany = true;
    u.Rezerwa1 = QStringLiteral("1435");
    u.Iban = true;
    u.RezerwaBajty[0] = 'R';
    u.RezerwaBajty[233] = 'Z';
    tQorStream out;
    u.Store(out);

    QByteArray expected;
    const auto text = [&](const char *t) {
        const int n = int(qstrlen(t));
        expected.append(char(n & 0xFF)).append(char(n >> 8)).append(t, n);
    };
    text("US");
    expected.append(QByteArray(2 * 3, '\0')); // Adres, Kod, Miasto
    text("1-2");
    expected.append(QByteArray(2 * 7, '\0')); // PrefiksNip1 .. MiastaGminy
    expected.append('\1');
    text("1435");
    expected.append(QByteArray(2 * 4, '\0')); // Rezerwa2 .. Rezerwa5
    expected.append('\1');
    QByteArray spare(234, '\0');
    spare[0] = 'R';
    spare[233] = 'Z';
    expected.append(spare);
    EXPECT_EQ(out.data().toHex().toStdString(), expected.toHex().toStdString());

    tQorStream in(out.data());
    TUrzadSkarbowy back;
    back.Load(in);
    EXPECT_EQ(in.remaining(), 0);
    EXPECT_EQ(back.Nazwa, u.Nazwa);
    EXPECT_EQ(back.KodUrzedu(), QStringLiteral("1435"));
    EXPECT_TRUE(back.Iban);
    EXPECT_EQ(back.RezerwaBajty, u.RezerwaBajty);

    // A record cut short fails to read instead of inventing the rest.
    tQorStream cut(out.data().left(out.data().size() - 1));
    TUrzadSkarbowy broken;
    EXPECT_THROW(broken.Load(cut), StreamReadError);
}
