// The party block: its stream form against the golden file, the three field orders, the
// renderings the documents use, and the template placeholders.
#include "parties/partyrecord.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"
#include "storage/qorstream.h"
#include "storage/qortypes.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Reads a file from the source tree's storage fixtures. A missing file gives an empty array, which
// the callers assert against.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(WELORAT_SOURCE_DIR "/tests/fixtures/storage/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the party, then reads it from a new stream over the written bytes, so the result also
// passes through the changes made on reading.
TDane roundTrip(const TDane &in)
{
    tQorStream s;
    PartyStreamWrite(s, in);
    tQorStream r(s.data());
    TDane out;
    PartyStreamRead(r, out);
    return out;
}

// Every field a value of its own, named after the field.
TDane everyField()
{
    TDane d;
    d.id = "id"; d.Nazwa = "Nazwa"; d.ImieNazwisko = "ImieNazwisko"; d.Firma = "Firma"; d.Adres = "Adres";
    d.Kod = "Kod"; d.Miasto = "Miasto"; d.AdresWysylki = "AdresWysylki"; d.KodWysylki = "KodWysylki";
    d.MiastoWysylki = "MiastoWysylki"; d.Bank = "Bank"; d.Konto = "Konto"; d.NIP = "NIP"; d.Regon = "Regon";
    d.PEsel = "PEsel"; d.Paszport = "Paszport"; d.samochod = "samochod"; d.Dowod = "Dowod";
    d.dowodWystawca = "dowodWystawca"; d.dowodDataW = "dowodDataW"; d.email = "email"; d.www = "www";
    d.telefon = "telefon"; d.faks = "faks"; d.komorka = "komorka";
    return d;
}

} // namespace

// Loads the golden file's first item to check that each field, the shared shipping ones included,
// lands where expected.
TEST(PartyRecord, GoldenFileReadsIntoTheRightFieldsAndWritesBackByteForByte)
{
    RegisterStorageTypes();
    const QByteArray golden = fixture("party_written.dat");
    ASSERT_FALSE(golden.isEmpty());
    tQorGenericLIst list;
    tQorStream in(golden);
    list.Load(in);
    auto *p = list.ItemAt<tQorItem>(0);
    ASSERT_TRUE(p);
    const TDane &d = p->Party;
    EXPECT_EQ(d.Adres, "ul. Długa 5");
    EXPECT_EQ(d.AdresWysylki, "ul. Krótka 7");
    EXPECT_EQ(d.Kod, "00-950");
    EXPECT_EQ(d.KodWysylki, "00-950");
    EXPECT_EQ(d.Miasto, "Łódź");
    EXPECT_EQ(d.MiastoWysylki, "Żółkiewka");
    EXPECT_EQ(d.Paszport, "PA1234567");
    EXPECT_EQ(d.samochod, "WA 12345");
    EXPECT_EQ(d.Dowod, "ABC123456");
    EXPECT_EQ(d.dowodWystawca, "Prezydent Miasta");
    EXPECT_EQ(d.dowodDataW, "2001-01-01");
    EXPECT_EQ(d.email, "jan@example.pl");
    EXPECT_EQ(d.www, "www.example.pl");
    EXPECT_EQ(d.komorka, "600 700 800");
    EXPECT_TRUE(p->Default);
    EXPECT_EQ(p->Texts[9], "Klienci");
    EXPECT_EQ(p->PaymentDays, 14);
    // Writing the loaded list again must reproduce the golden bytes exactly.
    EXPECT_EQ(list.ToBytes(), golden);
}

TEST(PartyRecord, TheThreeFieldOrders)
{
    const TDane d = everyField();
    // The export and title strings list all 25 fields in this order, each one followed by the
    // separator, the last included.
    const QString exportOrder = "id;Nazwa;ImieNazwisko;Firma;Adres;Kod;Miasto;Bank;Konto;NIP;Regon;PEsel;Paszport;"
                                "Dowod;email;telefon;faks;komorka;AdresWysylki;KodWysylki;MiastoWysylki;www;"
                                "samochod;dowodWystawca;dowodDataW;";
    EXPECT_EQ(PartyExportString(d, QLatin1Char(';')), exportOrder);
    EXPECT_EQ(PartyExportTitles(QLatin1Char(';')), exportOrder); // the titles are the field names

    const QString tab = PartyTabText(d);
    // The tab text holds only the first 22 of those fields, ending at www, with no tab at the end.
    EXPECT_EQ(tab, QStringList(exportOrder.split(';').mid(0, 22)).join('\t'));
    TDane back;
    // A column past the 22nd is ignored, and fields the tab text lacks, such as samochod, stay
    // empty.
    SetPartyFromTabText(back, tab + "\tignored");
    EXPECT_EQ(PartyTabText(back), tab);
    EXPECT_TRUE(back.samochod.isEmpty());
    // Columns missing from a short text clear their fields. Here www was set by the call above and
    // is empty after this one, while the second column becomes Nazwa.
    SetPartyFromTabText(back, "a\tb");
    EXPECT_EQ(back.Nazwa, "b");
    EXPECT_TRUE(back.www.isEmpty());

    // Stored order: 18 strings, pairs only where the values differ.
    tQorStream s;
    PartyStreamWrite(s, d);
    tQorStream r(s.data());
    QStringList stored;
    for (int i = 0; i < 18; ++i)
        stored << r.ReadPChar();
    EXPECT_EQ(stored.join(';'), "id;Nazwa;ImieNazwisko;Firma;Adres|AdresWysylki;Kod|KodWysylki;Miasto|MiastoWysylki;"
                                "Bank;Konto;NIP;Regon;PEsel;Paszport|samochod;Dowod|dowodWystawca|dowodDataW;"
                                "email|www;telefon;faks;komorka");
    EXPECT_EQ(roundTrip(d), d);
}

TEST(PartyRecord, ValuesNeverLeakIntoOtherFields)
{
    struct Case { const char *what; TDane in; TDane expected; };
    std::vector<Case> cases;
    {   // a passport without a vehicle keeps the vehicle empty, and the other way round
        TDane d; d.id = "x"; d.Paszport = "PA1234567";
        cases.push_back({"passport only", d, d});
        d.Paszport.clear(); d.samochod = "WA 12345";
        cases.push_back({"vehicle only", d, d});
        d.Paszport = "AB1"; d.samochod = "AB1";
        // Equal values in a pair come back as they went in.
        cases.push_back({"both equal", d, d});
    }
    {   // "|" inside a value of a joined string does not move the values after it
        TDane d = everyField();
        d.Adres = "ul. A|B 5"; d.Dowod = "AB|1"; d.email = "a|b@c.pl"; d.Paszport = "P|1";
        TDane e = d;
        // On reading, a "|" inside a value comes back as U+00A6, so the bar joining the pairs
        // stays unambiguous and the later fields keep their values.
        e.Adres = QString("ul. A") + QChar(0x00A6) + "B 5"; e.Dowod = QString("AB") + QChar(0x00A6) + "1";
        e.email = QString("a") + QChar(0x00A6) + "b@c.pl"; e.Paszport = QString("P") + QChar(0x00A6) + "1";
        cases.push_back({"bar in values", d, e});
    }
    {   // an empty shipping address is the main address
        TDane d; d.id = "x"; d.Adres = "ul. A"; d.Kod = "00-001"; d.Miasto = "Gdańsk";
        // An empty shipping address comes back as a copy of the main address, code and town.
        TDane e = d; e.AdresWysylki = "ul. A"; e.KodWysylki = "00-001"; e.MiastoWysylki = "Gdańsk";
        cases.push_back({"shipping empty", d, e});
    }
    for (const Case &c : cases)
        EXPECT_EQ(roundTrip(c.in), c.expected) << c.what;

    // A TAB or line break inside a value does not shift the tab text.
    TDane t = everyField();
    t.Nazwa = "A\tB\r\nC";
    TDane back;
    SetPartyFromTabText(back, PartyTabText(t));
    // A TAB, a CR and an LF each become one space, so "A\tB\r\nC" turns into "A B  C" with two
    // spaces, and www still lands in its own column.
    EXPECT_EQ(back.Nazwa, "A B  C");
    EXPECT_EQ(back.www, "www");
}

TEST(PartyRecord, FixUpsOnReading)
{
    struct Case { const char *nazwa, *firma, *imie; const char *id, *expNazwa, *expFirma, *expImie; };
    // Reading fills an empty Nazwa from Firma, or failing that from the person. A name with one
    // blank is taken as a person and copied to ImieNazwisko, while one with more blanks is taken
    // as a firm. The id follows the name and, in the last case, is shortened to "Zakład …".
    const Case cases[] = {
        {"", "Firma", "", "Firma", "Firma", "Firma", ""},                          // empty name takes the firm
        {"", "", "Jan Nowak", "Jan Nowak", "Jan Nowak", "", "Jan Nowak"},          // then the person
        {"Anna Nowak", "", "", "Anna Nowak", "Anna Nowak", "", "Anna Nowak"},      // one blank: a person
        {"Zakład Usług Leśnych", "", "", "Zakład …", "Zakład Usług Leśnych", "Zakład Usług Leśnych", ""},
    };
    for (const Case &c : cases) {
        TDane d;
        d.Nazwa = QString::fromUtf8(c.nazwa); d.Firma = QString::fromUtf8(c.firma); d.ImieNazwisko = QString::fromUtf8(c.imie);
        const TDane out = roundTrip(d);
        EXPECT_EQ(out.id, QString::fromUtf8(c.id)) << c.nazwa;
        EXPECT_EQ(out.Nazwa, QString::fromUtf8(c.expNazwa)) << c.nazwa;
        EXPECT_EQ(out.Firma, QString::fromUtf8(c.expFirma)) << c.nazwa;
        EXPECT_EQ(out.ImieNazwisko, QString::fromUtf8(c.expImie)) << c.nazwa;
    }
}

TEST(PartyRecord, DuplicatesAreComparedFieldByField)
{
    // SameAs compares each field on its own and ignores letter case, so texts that only match once
    // joined do not count as equal.
    tQorItem a, b;
    a.Party.Nazwa = "Jan\tKowalski"; a.Party.ImieNazwisko = "";
    b.Party.Nazwa = "Jan"; b.Party.ImieNazwisko = "Kowalski";
    EXPECT_FALSE(a.SameAs(&b)); // equal when joined with TAB, different fields
    b.CopyFrom(&a);
    EXPECT_TRUE(a.SameAs(&b));
    b.Party.Nazwa = "JAN\tKOWALSKI";
    EXPECT_TRUE(a.SameAs(&b)); // letter case aside
    b.Party.komorka = "1";
    EXPECT_FALSE(a.SameAs(&b));
}

TEST(PartyRecord, Renderings)
{
    TDane d;
    d.id = "KOW"; d.Nazwa = "Jan Kowalski"; d.ImieNazwisko = "Jan Kowalski"; d.Firma = "Kowalski & Syn <sp.j.>";
    d.Adres = "ul. Długa 5"; d.Kod = "00-950"; d.Miasto = "Warszawa"; d.NIP = "123-456-32-18"; d.email = "jan@x.pl";
    d.AdresWysylki = d.Adres; d.KodWysylki = d.Kod; d.MiastoWysylki = d.Miasto;
    // Text is HTML-escaped, the e-mail becomes a mailto link, and the person is shown in bold
    // after the id.
    EXPECT_EQ(PartyHtmlDescription(d),
              "<b>KOW</b>: Jan Kowalski, <b>Jan Kowalski</b> Kowalski &amp; Syn &lt;sp.j.&gt;"
              "<br>ul. Długa 5, 00-950 <b>Warszawa</b><br><b>123-456-32-18</b>"
              "<br>email: <a href=\"mailto:jan@x.pl\">jan@x.pl</a>");
    EXPECT_EQ(PartyAddressLine(d), "ul. Długa 5, 00-950 Warszawa");
    EXPECT_EQ(PartyAddressLine(TDane()), "");
    EXPECT_FALSE(HasOtherShippingAddress(d));
    d.MiastoWysylki = "Radom";
    EXPECT_TRUE(HasOtherShippingAddress(d));
    d.KodWysylki.clear();
    EXPECT_FALSE(HasOtherShippingAddress(d)); // all three shipping fields must be filled
    d.KodWysylki = "26-600";

    TDane firm;
    firm.id = "ABC"; firm.Nazwa = "ABC Sp. z o.o."; firm.Firma = "ABC Sp. z o.o."; firm.Adres = "Polna 1";
    firm.Kod = "10-100"; firm.Miasto = "Olsztyn";
    EXPECT_EQ(PartyHtmlDescription(firm), "ABC: <b>ABC Sp. z o.o.</b><br>Polna 1, 10-100 <b>Olsztyn</b>");
    // The trailing bullet and blanks remain even though the parts after the address are empty.
    EXPECT_EQ(PartyOneLine(firm), "(ABC) ABC Sp. z o.o. • Polna 1, 10-100 Olsztyn •  ");
    // The display name is the id.
    EXPECT_EQ(PartyDisplayName(firm), "ABC");

    d.Regon = "123456785"; d.PEsel = "80010112345"; d.telefon = "22 1"; d.Konto = "12 3"; d.Bank = "Bank X";
    d.samochod = "WA 1";
    // This call lists the other shipping address twice, once for correspondence and once for
    // delivery. A party with Firma set shows REGON but no PESEL.
    EXPECT_EQ(PartyDocumentHeader(d, false, true, true),
              "<textfont></i><b>Jan Kowalski</b><br>ul. Długa 5, 00-950 Warszawa<br>"
              "adres do korespondencji: ul. Długa 5, 26-600 Radom<br>"
              "<b>adres dostawy: ul. Długa 5, 26-600 Radom</b><br>"
              "NIP: 123-456-32-18  –  REGON: 123456785<br>" // a firm: no PESEL
              "<opisfont>telefon: 22 1  –  e-mail: jan@x.pl<br><textfont>konto: 12 3 (Bank X)");
    // This call uses the invoice font tags, leaves out the shipping lines and ends with the
    // vehicle number.
    EXPECT_EQ(PartyDocumentHeader(d, true, false, false, false),
              "<fakturatextfont></i><b>Jan Kowalski</b><br>ul. Długa 5, 00-950 Warszawa<br>"
              "NIP: 123-456-32-18  –  REGON: 123456785<br><fakturatextfont>konto: 12 3 (Bank X)"
              "<br><fakturaopisfont>numer rejestracyjny pojazdu: <fakturatextfont>WA 1");
    // An empty party renders as a single "-".
    EXPECT_EQ(PartyDocumentHeader(TDane(), true, true, true), "-");
    d.Firma.clear();
    // Without Firma the party counts as a person, and PESEL follows REGON.
    EXPECT_TRUE(PartyDocumentHeader(d, false, false, false).contains("REGON: 123456785  –  PESEL: 80010112345<br>"));

    // A "%1" typed into a field is printed as typed.
    TDane pct = firm;
    pct.Adres = "Rabat 50%2";
    EXPECT_EQ(PartyShortHtml(pct), "ABC Sp. z o.o.<br>Rabat 50%2, <b>10-100 Olsztyn</b>"); // no empty "NIP:"
}

TEST(PartyRecord, EmptyPartsLeaveNoStraySeparators)
{
    TDane town; // only a name, a postal code and a town
    town.Nazwa = "Gmina Piaseczno"; town.Firma = "Gmina Piaseczno"; town.Kod = "05-500"; town.Miasto = "Piaseczno";
    TDane person; // a short name and a person, nothing else
    person.id = "JK"; person.ImieNazwisko = "Jan Kowalski"; person.Nazwa = "Jan";
    struct Case { const TDane *party; QString (*render)(const TDane &); const char *expected; };
    // Each case renders only the parts present, with no comma or line break left for a missing
    // address or NIP.
    const Case cases[] = {
        {&town, PartyHtmlDescription, "<b>Gmina Piaseczno</b><br>05-500 <b>Piaseczno</b>"},
        {&town, PartyAddressLine, "05-500 Piaseczno"},
        {&town, PartyShortHtml, "Gmina Piaseczno<br><b>05-500 Piaseczno</b>"},
        {&person, PartyHtmlDescription, "<b>JK</b>: Jan Kowalski, <b>Jan</b>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.render(*c.party), QString::fromUtf8(c.expected));
    tQorItem item;
    item.Party = town;
    EXPECT_EQ(PartyListRow(item), "Gmina Piaseczno<br>05-500 <b>Piaseczno</b></b>");
}

TEST(PartyRecord, PlaceholdersLongestNameFirstForEveryPrefixPair)
{
    TDane user = everyField(), contractor = everyField();
    // User fields get "u:" and contractor fields get "k:", so each output shows which party and
    // which field a value came from.
    for (QString *f : {&user.ImieNazwisko, &user.Nazwa, &user.Firma, &user.Adres, &user.Kod, &user.Miasto,
                       &user.MiastoWysylki, &user.AdresWysylki, &user.KodWysylki, &user.Dowod,
                       &user.dowodWystawca, &user.dowodDataW, &user.NIP, &user.email})
        *f = "u:" + *f;
    for (QString *f : {&contractor.ImieNazwisko, &contractor.Adres, &contractor.AdresWysylki, &contractor.Kod,
                       &contractor.KodWysylki, &contractor.Miasto, &contractor.MiastoWysylki, &contractor.Dowod,
                       &contractor.dowodWystawca, &contractor.dowodDataW, &contractor.NIP})
        *f = "k:" + *f;

    // Every pair of names where one begins with the other, both prefixes, both forms, with
    // the longer name written after the shorter one and before it.
    const QStringList names = PartyPlaceholderNames();
    int pairs = 0;
    for (const QString &shorter : names) {
        for (const QString &longer : names) {
            if (longer == shorter || !longer.startsWith(shorter))
                continue;
            ++pairs;
            for (const QString &prefix : {QStringLiteral("U"), QStringLiteral("K")}) {
                // Only the party of the current prefix is passed, so matching against the wrong
                // party would leave the placeholder unfilled.
                const TDane *u = prefix == "U" ? &user : nullptr;
                const TDane *k = prefix == "K" ? &contractor : nullptr;
                // The bracket form cannot be mistaken: it gives the value each name stands for.
                const QString a = FillPartyPlaceholders("[" + prefix + shorter + "]", u, k);
                const QString b = FillPartyPlaceholders("[" + prefix + longer + "]", u, k);
                ASSERT_NE(a, b);
                struct Form { QString text, expected; };
                // There are four forms: the shorter name then the longer with a blank between, the
                // reverse, the two names touching, and a lower-case name. In none of them may the
                // longer name be read as the shorter one followed by text.
                const Form forms[] = {
                    {"#" + prefix + shorter + " #" + prefix + longer + ".", a + " " + b + "."},
                    {"#" + prefix + longer + " #" + prefix + shorter + ".", b + " " + a + "."},
                    {"#" + prefix + longer + "#" + prefix + shorter, b + a},
                    {("#" + prefix + longer).toLower(), b},
                };
                for (const Form &f : forms)
                    EXPECT_EQ(FillPartyPlaceholders(f.text, u, k), f.expected) << f.text.toStdString();
            }
        }
    }
    EXPECT_EQ(pairs, 5); // ADRES/ADRESW, KOD/KODW, MIASTO/MIASTOW, DOWOD/DOWODWYSTAWCA, DOWOD/DOWODDATAW

    struct Case { const char *text; const char *expected; };
    // ULICA and E-MAIL act as other names for ADRES and EMAIL, and two hash placeholders may
    // touch. Unknown or incomplete placeholders stay as typed, and after "#UNIP" the trailing X is
    // kept as plain text.
    const Case cases[] = {
        {"[UIMIENAZWISKO] / [KIMIENAZWISKO]", "u:ImieNazwisko / k:ImieNazwisko"},
        {"#unip, [knip], #KNIP", "u:NIP, k:NIP, k:NIP"},                   // letter case aside
        {"[UADRES] [UULICA] #UE-MAIL [UEMAIL]", "u:Adres u:Adres u:email u:email"},
        {"#UNAZWA#UFIRMA", "u:Nazwau:Firma"},
        {"[KKODW]#KKODW#KKOD", "k:KodWysylkik:KodWysylkik:Kod"},
        {"#X [DATA] #U [U] #UNIPX", "#X [DATA] #U [U] u:NIPX"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FillPartyPlaceholders(QString::fromUtf8(c.text), &user, &contractor), QString::fromUtf8(c.expected))
            << c.text;

    // A missing party leaves its placeholders; an inserted value is never searched again.
    TDane tricky;
    tricky.Nazwa = "#KNIP & [KNIP]";
    // The inserted name is HTML-escaped and never searched again. [KNIP] stays because no
    // contractor was given.
    EXPECT_EQ(FillPartyPlaceholders("[UNAZWA] [KNIP]", &tricky, nullptr), "#KNIP &amp; [KNIP] [KNIP]");
}
