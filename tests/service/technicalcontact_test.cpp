// The message to the support: its kinds, the sender's checks, the information about the
// computer (and what it must never hold), the text in mark-up and as plain text.
#include "base/qorerror.h"
#include "parties/usercontact.h"
#include "service/technicalcontact.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Fills the sender fields in the order UserContactNames gives, so the test does not depend on that
// order. The e-mail field is fixed and every other field is left empty.
QStringList dane(const QString &imie, const QString &nazwisko, const QString &adres, const QString &miasto)
{
    QStringList w;
    for (const QString &name : UserContactNames())
        w << (name == "Imię" ? imie : name == "Nazwisko" ? nazwisko : name == "Adres" ? adres
              : name == "Miasto" ? miasto : name == "E-mail" ? "jan@nowak.pl" : QString());
    return w;
}

TEST(TechnicalContact, KindsAndTheirTitles)
{
    EXPECT_EQ(TytulRodzaju("kwestie techniczne"), "Kontakt techniczny");
    // This name comes back as given rather than being mapped to a title.
    EXPECT_EQ(TytulRodzaju("Vuroz Izova"), "Vuroz Izova");
    EXPECT_EQ(TytulRodzaju("inne"), "Kontakt ogólny");
    EXPECT_EQ(RodzajeWiadomosci().at(kRodzajZamowienia), "zamówienia i marketing");
}

TEST(TechnicalContact, TheSendersRequiredDetails)
{
    struct Case
    {
        const char *imie, *nazwisko, *adres, *miasto;
        bool kompletne;
    };
    // The rows sit each minimum at its edge after trimming: first name 2, surname 3, address 6 and
    // city 4 characters, with a Polish letter counting as one.
    const Case cases[] = {
        {"Jo", "Lee", "ul. A1", "Łódź", true},   // each at its shortest
        {"J", "Lee", "ul. A1", "Łódź", false},   // first name under 2
        {"Jo", "Le", "ul. A1", "Łódź", false},   // surname under 3
        {"Jo", "Lee", "ul. A", "Łódź", false},   // address under 6
        {"Jo", "Lee", "ul. A1", "Ład", false},   // city of 3
        {" Jo ", "Lee", "ul. A1", "Łódź ", true}, // spaces around do not count
    };
    for (const Case &c : cases)
        EXPECT_EQ(DaneNadawcyKompletne(dane(c.imie, c.nazwisko, c.adres, c.miasto)), c.kompletne) << c.imie << c.adres;
    try {
        SprawdzDaneNadawcy(dane("J", "", "", ""), "Musisz podać wszystkie wymagane dane!");
        ADD_FAILURE();
    } catch (const QorError &e) {
        // The thrown text is a '%', then the given message, a newline and the list of required
        // fields.
        EXPECT_EQ(e.text(), "%Musisz podać wszystkie wymagane dane!\nWymagane są: imię, nazwisko, adres i miasto!");
    }
    EXPECT_EQ(EmailNadawcy(dane("Jo", "Lee", "ul. A1", "Łódź")), "jan@nowak.pl");
}

TEST(TechnicalContact, TheInformationHoldsNoSecrets)
{
    // The variable is set before the rows are gathered, so any row that copied the environment
    // would show its value.
    qputenv("WELORAT_TEST_SECRET", "tajne-haslo-123");
    const QList<WierszInformacji> rows = InformacjeTechniczne({"Biurowa", "Nalepki"});
    // There are eleven rows, and row 9 joins the given names with ", ".
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows.at(0).wartosc, "Welorat Plus, Studio QOR");
    EXPECT_TRUE(rows.at(3).wartosc.isEmpty());
    EXPECT_EQ(rows.at(9).wartosc, "Biurowa, Nalepki");
    for (const WierszInformacji &w : rows) {
        EXPECT_FALSE(w.wartosc.contains("tajne-haslo")) << w.etykieta.toStdString();
        EXPECT_FALSE(w.wartosc.contains(QDir::homePath())) << w.etykieta.toStdString();
        EXPECT_FALSE(w.wartosc.contains("/home/")) << w.etykieta.toStdString();
    }
    // Memory from /proc/meminfo: total, total with swap, swap, and the load.
    const QByteArray meminfo = "MemTotal:        8000000 kB\nMemFree: 1 kB\nMemAvailable:    2000000 kB\n"
                               "SwapTotal:       2000000 kB\n";
    // 8000000 kB / 1024² ≈ 7.63, shown as 7.6 GB. Adding 2000000 kB of swap gives 10000000 kB ≈
    // 9.5 GB, and the swap alone is ≈ 1.9 GB. The load uses MemAvailable, not MemFree: (8000000 −
    // 2000000) / 8000000 = 75%.
    EXPECT_EQ(OpisPamieci(meminfo), "7.6 GB, wirtualnie 9.5 GB (na dysku 1.9 GB), wykorzystane 75%");
    EXPECT_EQ(OpisPamieci("nonsense"), "-");
}

TEST(TechnicalContact, TheMessageInMarkUpAndAsPlainText)
{
    WiadomoscKontaktu k;
    k.rodzaj = "Kontakt techniczny";
    k.tekst = "Program pokazuje <b>błąd</b>\n\nprzy [eTytul].";
    k.nadawca = {{"Imię", "Jan"}, {"E-mail", "jan@nowak.pl"}};
    k.informacje = {{"Wersja", "1.0.0"}};
    // The second argument fills the [eTytul] placeholder. Both the typed text and the substituted
    // value are escaped, and newlines become <br>.
    const QString markup = TekstWiadomosci(k, {{"eTytul", "druku <KP>"}});
    EXPECT_TRUE(markup.startsWith("<br><center><titlefont>Studio QOR: Kontakt techniczny<textfont><br>"));
    EXPECT_FALSE(markup.contains("[DATA]"));
    EXPECT_TRUE(markup.contains("Program pokazuje &lt;b&gt;błąd&lt;/b&gt;<br><br>przy druku &lt;KP&gt;."));
    // Each sender and information row is a label, a colon, three spaces and the value in bold,
    // ended by <br>.
    EXPECT_TRUE(markup.contains("Imię:   <b>Jan</b><br>"));
    EXPECT_TRUE(markup.contains("Wersja:   <b>1.0.0</b><br>"));
    const QString plain = TekstDoMaila(markup);
    const QStringList lines = plain.split('\n');
    EXPECT_TRUE(lines.contains("-"));                            // the rules
    // The text's empty line comes back as a lone dot, which is why the mail body below holds no
    // "\n\n".
    EXPECT_TRUE(lines.contains("."));                            // the empty line of the text
    EXPECT_TRUE(lines.contains("Program pokazuje <b>błąd</b>")); // as typed
    EXPECT_FALSE(plain.contains("<titlefont>"));
    const WiadomoscEmail w = WiadomoscDoPomocy(k, markup);
    EXPECT_EQ(w.adres, AdresPomocy());
    // The subject is a fixed prefix, then " - ", then the kind. The sender's address is taken from
    // the E-mail field.
    EXPECT_EQ(w.temat, "Welorat - Kontakt techniczny");
    EXPECT_EQ(w.adresNadawcy, "jan@nowak.pl");
    EXPECT_FALSE(w.tresc.contains("\n\n"));
}

} // namespace
