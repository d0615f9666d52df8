/*
 * Pins down the text helpers of rules/textutil.h by their results on small inputs: character
 * filters, case-blind searches that handle Polish letters, in-place editing, shortening and line
 * breaking, proper case, CSV and mark-up conversion, number checks, printf-like formatting and the
 * address line. Search positions count from 1, with 0 for none, while the list searches give
 * 0-based indexes, with -1 for none. Table rows stream their input on failure, so a failure names
 * its row.
 */
#include "rules/textutil.h"

#include <gtest/gtest.h>

namespace {
// A single U+2026 character, so a shortened text spends only one place of its width on it.
const QString kEllipsis = QString(QChar(0x2026));
}

TEST(TextFilters, KeepOnlyTheirCharacters)
{
    EXPECT_EQ(TylkoCyfry("PL 12-34"), "1234");
    EXPECT_EQ(TylkoLitery("Łódź 12, ul. Źródlana"), "ŁódźulŹródlana");
    EXPECT_EQ(ZnakiIdentyfikatora("a b-c.d_e/ż!9"), "ab-c.d_eż9");
    EXPECT_EQ(ZnakiIdentyfikatoraISpacje("a b-c.d_e/ż!9"), "a b-c.d_eż9");
}

TEST(TextSearch, IgnoresLetterCaseOfPolishLetters)
{
    // The needle comes first and the text second; "ł" is the 8th character of the text, so
    // positions are 1-based.
    EXPECT_EQ(PozycjaBezWielkosci("ŁÓDŹ", "miasto łódź"), 8);
    // An empty needle and an absent one both give 0.
    EXPECT_EQ(PozycjaBezWielkosci("", "abc"), 0);
    EXPECT_EQ(PozycjaBezWielkosci("x", "abc"), 0);
    EXPECT_TRUE(Zawiera("źRÓD", "Źródło"));
    EXPECT_TRUE(ZaczynaSieOd("ŚW", "św. Jana"));
    EXPECT_FALSE(ZaczynaSieOd("Jana", "św. Jana"));
    EXPECT_TRUE(KonczySieNa("JANA", "św. jana"));
    EXPECT_FALSE(KonczySieNa("abc", "ab"));
    EXPECT_TRUE(RowneBezWielkosci("Żółw", "ŻÓŁW"));
    EXPECT_FALSE(RowneBezWielkosci("Żółw", "Zolw"));

    const QStringList lines = {"Urząd Skarbowy Kraków", "US Łódź-Bałuty", "Pierwszy US Łódź"};
    EXPECT_EQ(IndeksZaczynajacego(lines, "us łódź"), 1);
    EXPECT_EQ(IndeksKonczacego(lines, "US ŁÓDŹ"), 2);
    EXPECT_EQ(IndeksZawierajacego(lines, "łódź"), 1);
    EXPECT_EQ(IndeksZawierajacego(lines, "Gdańsk"), -1);
}

TEST(TextEditing, ReplaceAllContinuesAfterTheInsertedText)
{
    struct Case { const char *find, *replacement, *text, *expected; };
    // ZamienWszystko edits its third argument in place and resumes after each inserted
    // replacement, so "-" → "--" gives "a--b--c" rather than looping. Removing "ab" from "aabb"
    // leaves "ab", because the scan goes on from index 1 and never sees the newly joined pair. An
    // empty search text changes nothing.
    const Case cases[] = {
        {"-", "--", "a-b-c", "a--b--c"},     // every occurrence, none replaced twice
        {"-", "--", "a-b", "a--b"},
        {"ab", "xaby", "abab", "xabyxaby"},
        {"A", "b", "aAa", "bbb"},              // found ignoring case
        {"ó", "o", "Łódź", "Łodź"},
        {"x", "x", "xx", "xx"},
        {"", "y", "abc", "abc"},
        {"ab", "", "aabb", "ab"},              // no rescan from the start
    };
    for (const Case &c : cases) {
        QString text = QString::fromUtf8(c.text);
        ZamienWszystko(QString::fromUtf8(c.find), QString::fromUtf8(c.replacement), text);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(TextEditing, FieldsPaddingAndTrimming)
{
    // Fields count from 1. Field 0, or a field past the last one, gives "", and an empty field
    // between two separators still counts.
    EXPECT_EQ(Pole(',', 2, "a,b"), "b");
    EXPECT_EQ(Pole(',', 3, "a,b"), "");
    EXPECT_EQ(Pole(',', 0, "a,b"), "");
    EXPECT_EQ(Pole(',', 2, "a,,c"), "");
    EXPECT_EQ(LiczZnak('-', "a-b--c"), 3);

    EXPECT_EQ(Dopelnij('0', true, 5, "12"), "00012");
    EXPECT_EQ(Dopelnij('.', false, 5, "12"), "12...");
    EXPECT_EQ(Dopelnij('0', true, 2, "12345"), "12345"); // never cuts
    EXPECT_EQ(DopelnijSpacjamiZLewej(4, "ab"), "  ab");
    EXPECT_EQ(DopelnijSpacjamiZPrawej(4, "ab"), "ab  ");
    // An empty text is filled with underscores, not spaces.
    EXPECT_EQ(DopelnijSpacjamiZPrawej(4, ""), "____");

    QString t = "--a-b--";
    Przytnij('-', t);
    EXPECT_EQ(t, "a-b");
    t = "   ";
    PrzytnijSpacje(t);
    EXPECT_EQ(t, "");
}

TEST(TextShaping, ShortenFitsTheWidthAndEndsAtAWord)
{
    struct Case { int width; const char *text, *expected; };
    // Here a text over the width keeps at most width − 1 characters before the one-character
    // ellipsis. For width 10, the first 9 characters of the first text are "Jasna uli", and these
    // are cut back to the last space.
    const Case cases[] = {
        {10, "Jasna ulica Długa nr 123", "Jasna …"},    // 24 characters, first word of 5
        {10, "Krótki", "Krótki"},
        {10, "0123456789", "0123456789"},
        {10, "Bardzodługiesłowo", "Bardz…"},           // no space: back to half the width
        {10, "abcdefghi jklmn", "abcdefghi…"},         // the cut falls at a word end
        {1, "abc", "…"},
        {0, "abc", "abc"},
    };
    for (const Case &c : cases) {
        const QString out = Skroc(c.width, QString::fromUtf8(c.text));
        EXPECT_EQ(out, QString::fromUtf8(c.expected)) << c.text;
        if (c.width > 0) {
            EXPECT_LE(out.size(), c.width) << c.text;
        }
    }
}

TEST(TextShaping, ProperCaseOfNamesAndAddresses)
{
    struct Case { const char *text, *expected; };
    // Each word gets one capital with lower case after it, also after '-' and '('. "ul." and "os."
    // are forced to lower case, and in "O.O." only the first letter is raised.
    const Case cases[] = {
        {"JAN KOWALSKI", "Jan Kowalski"},
        {"ul. ŚWIĘTOKRZYSKA 12", "ul. Świętokrzyska 12"},
        {"UL. długa 5", "ul. Długa 5"},
        {"os. ZŁOTE 3/4", "os. Złote 3/4"},
        {"BIELSKO-BIAŁA (ŚLĄSKIE)", "Bielsko-Biała (Śląskie)"},
        {"FIRMA SP. Z O.O.", "Firma Sp. Z O.o."},
        {"ŁÓDŹ", "Łódź"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WielkieLiteryNazw(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(TextShaping, LinesCellsAndCsv)
{
    EXPECT_EQ(NaWiersze("a\r\nb\nc\rd\te"), "a<br>b<br>c<br>d e");
    EXPECT_EQ(PoleCsv("Firma \"Ala\"\r\nul. Długa"), "\"Firma \"\"Ala\"\" ul. Długa\"");

    EXPECT_EQ(PodzielNaWiersze(5, "<b>abcdefghijkl</b>"), "abcde\nfghij\nkl");
    EXPECT_EQ(PodzielNaWiersze(5, "abc"), "abc");
    const QString cut = PodzielNaWiersze(4, "aaaa bbbb cccc dddd");
    // The cut ignores words, so the space after "aaaa" opens line two. The 19 characters would
    // need five lines, but the output stops after three, and the third line ends in the ellipsis.
    EXPECT_EQ(cut, "aaaa\n bbb\nb " + kEllipsis);

    // The last space that keeps the first line within 50 comes right after character 49, so the
    // text splits into 49 and 9 characters.
    const QString name = "Przedsiębiorstwo Handlowo-Usługowe Jan Kowalski i Wspólnicy"; // 59
    auto [first, second] = DwieLinie(name);
    EXPECT_EQ(first, "Przedsiębiorstwo Handlowo-Usługowe Jan Kowalski i");
    EXPECT_EQ(second, "Wspólnicy");
    std::tie(first, second) = DwieLinie(QString(120, 'x'));
    EXPECT_EQ(first, QString(50, 'x'));
    EXPECT_EQ(second, QString(50, 'x'));
    // A break that would leave a second line over 50 characters is not taken.
    std::tie(first, second) = DwieLinie("ab " + QString(60, 'y'));
    EXPECT_EQ(first.size(), 50);
    EXPECT_EQ(second.size(), 13);
    std::tie(first, second) = DwieLinie("krótka");
    EXPECT_EQ(first, "krótka");
    EXPECT_EQ(second, "");

    // The text is limited to the first number, 12, which drops the last word, and is broken once,
    // here after the first word. With mark-up the parts are joined by <br> and followed by </b>.
    EXPECT_EQ(ZawinWPozycji(12, 6, "Jan Kowalski Nowak", true), "Jan<br>Kowalski</b>");
    EXPECT_EQ(ZawinWPozycji(20, 10, "Jan Kowalski Nowak", false), "Jan\nKowalski Nowak");
    EXPECT_EQ(DwaWierszeKomorki(10, "Nagłówek", "Opis", true), "<b>Nagłówek</b><br>Opis</b>");
    // Width 5 keeps "ab" plus the ellipsis, the same half-width fallback that Skroc shows: 5 / 2 =
    // 2.
    EXPECT_EQ(DwaWierszeKomorki(5, "abcdefgh", "x", false), "ab" + kEllipsis + "<br>x</b>");

    EXPECT_EQ(UjemneNaCzerwono("-12,00"), "<font color=\"#FF0000\">-12,00</font></b>");
    EXPECT_EQ(UjemneNaCzerwono("12,00"), "12,00</b>");
    EXPECT_EQ(KolorHtml(QColor(0x12, 0xAB, 0x05)), "#12AB05");
    EXPECT_EQ(TakNie(true), "tak");
    EXPECT_EQ(TakNie(false), "nie");
}

TEST(TextChecks, NumbersAndFormatting)
{
    for (const char *yes : {"12", "-12", "+3,5", "3.25", " 7 ", ",5"})
        EXPECT_TRUE(CzyLiczba(yes)) << yes;
    for (const char *no : {"", "abc", "12a", "1 234", "1,2,3", "-", "1e5"})
        EXPECT_FALSE(CzyLiczba(no)) << no;

    EXPECT_EQ(Formatuj("%d zł i %s", {12, QString("grosze")}), "12 zł i grosze");
    EXPECT_EQ(Formatuj("[%5d|%-4s|%.3d|%x|%%]", {42, QString("ab"), 7, 255}), "[   42|ab  |007|FF|%]");
    // %.2f writes a decimal comma. %n also groups thousands with U+00A0, so 1234567,891 gives 1
    // 234 567,89 with no-break spaces.
    EXPECT_EQ(Formatuj("%.2f / %n", {1234.5, 1234567.891}), QString("1234,50 / 1\u00A0234\u00A0567,89"));
    EXPECT_EQ(Formatuj("%s", {QString("a"), 1}), "a"); // extra arguments are ignored
    // Failures give the error text, a line break and the format.
    EXPECT_EQ(Formatuj("%d %d", {1}), "Błędny format lub argument\n%d %d");
    EXPECT_EQ(Formatuj("%d", {QString("x")}), "Błędny format lub argument\n%d");
    EXPECT_EQ(Formatuj("%q", {1}), "Błędny format lub argument\n%q");
    EXPECT_EQ(Formatuj("50%", {}), "Błędny format lub argument\n50%");
}

TEST(MarkupToText, TagsBreaksEntitiesAndSpaces)
{
    EXPECT_EQ(TekstBezZnacznikow("<b>Wezwanie</b><br>do zapłaty<hr>koniec"),
              "Wezwanie\ndo zapłaty\n-\nkoniec");
    EXPECT_EQ(TekstBezZnacznikow("a<BR>b"), "a\nb");
    // A paragraph break becomes an empty, indented line; more empty lines collapse.
    EXPECT_EQ(TekstBezZnacznikow("akapit<br><br>drugi"), "akapit\n   \ndrugi");
    EXPECT_EQ(TekstBezZnacznikow("a\n\n\n\nb"), "a\n\nb");
    EXPECT_EQ(TekstBezZnacznikow("<ind x=300>kwota"), "\tkwota");
    EXPECT_EQ(TekstBezZnacznikow("<html><head><title>t</title></head>treść<script>x()</script></html>"),
              "treść");
    EXPECT_EQ(TekstBezZnacznikow("<form action=x>pole</form>dalej"), "dalej");
    // The decoded "<b>" stays as text rather than being read as a tag. &copy; becomes "(c)" and
    // &para; becomes a line break.
    EXPECT_EQ(TekstBezZnacznikow("a&nbsp;&lt;b&gt; &pound; &copy;&para;z"), "a <b> & (c)\nz");
    EXPECT_EQ(TekstBezZnacznikow("a  b     c           d"), "a b c d");
    EXPECT_EQ(TekstBezZnacznikow("a\n_b"), "a\n   b");
    EXPECT_EQ(TekstBezZnacznikow("2 < 3 bez zamknięcia"), "2 < 3 bez zamknięcia");
    EXPECT_EQ(TekstBezZnacznikow("<head>bez końca"), "bez końca");

    // With true, <b>, <I>, <br> and <hr> survive, while <font> is stripped and its text kept.
    EXPECT_EQ(TekstBezZnacznikow("<b>Gruby</b> <font color=red>i</font> <I>kursywa</I><br>dalej<hr>", true),
              "<b>Gruby</b> i <I>kursywa</I><br>dalej<hr>");
}

TEST(AddressLine, LeavesOutEmptyParts)
{
    struct Case { const char *adres, *kod, *miasto, *expected; };
    // A blank part, including one of spaces only, drops out together with its separator; when
    // every part is blank the line is empty.
    const Case cases[] = {
        {"ul. Długa 5", "80-001", "Gdańsk", "ul. Długa 5, 80-001 Gdańsk"},
        {"", "", "Warszawa", "Warszawa"},
        {"  ", "00-950", "Warszawa", "00-950 Warszawa"},
        {"ul. Długa 5", "", "", "ul. Długa 5"},
        {"", "", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LiniaAdresu(QString::fromUtf8(c.adres), QString::fromUtf8(c.kod), QString::fromUtf8(c.miasto)),
                  QString::fromUtf8(c.expected))
            << c.expected;
}
