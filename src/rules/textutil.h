#pragma once
#include <QChar>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <utility>

// Text operations the other modules share: filters for identifiers, searches that ignore
// letter case, cutting texts to slip and grid widths, and plain text from the program's
// mark-up. Letters are recognised by Unicode (Polish letters are letters); comparing
// without regard to letter case uses Unicode case folding, which treats Polish letters as
// their upper-case forms do. Positions and widths count characters.
//
// Line breaks: a line break in a text that these functions receive may be "\r\n", "\n" or
// "\r"; the line breaks they produce are "\n".

// Filters: a copy with every other character removed.
QString TylkoCyfry(const QString &text);                   // the digits 0-9
QString TylkoLitery(const QString &text);                  // the letters
QString ZnakiIdentyfikatora(const QString &text);          // letters, digits, "-", "." and "_"
QString ZnakiIdentyfikatoraISpacje(const QString &text);   // the same and the space

// Searches and comparisons ignoring letter case.
// The 1-based position of `part` in `text`; 0 when absent or when `part` is empty.
qsizetype PozycjaBezWielkosci(const QString &part, const QString &text);
bool Zawiera(const QString &part, const QString &text);
bool ZaczynaSieOd(const QString &prefix, const QString &text);
// True when the text is at least as long as the suffix and ends with it.
bool KonczySieNa(const QString &suffix, const QString &text);
bool RowneBezWielkosci(const QString &a, const QString &b);
// The index of the first line that starts with / ends with / contains the text; -1 when none.
qsizetype IndeksZaczynajacego(const QStringList &lines, const QString &text);
qsizetype IndeksKonczacego(const QStringList &lines, const QString &text);
qsizetype IndeksZawierajacego(const QStringList &lines, const QString &text);

// Replaces every occurrence of `find` (found ignoring letter case) by `replacement`. The
// search continues after the text just inserted, so a replacement that contains `find`
// neither loops nor is replaced again: "-" by "--" in "a-b-c" gives "a--b--c". An empty
// `find` changes nothing.
void ZamienWszystko(const QString &find, const QString &replacement, QString &text);
// How many times the character occurs in the text.
qsizetype LiczZnak(QChar ch, const QString &text);
// The n-th field (1-based) of the text split at the separator; empty when n < 1 or the text
// has fewer fields.
QString Pole(QChar separator, int n, const QString &text);
// Adds `ch` at the left (or right) until the text is `width` long; never cuts.
QString Dopelnij(QChar ch, bool left, int width, const QString &text);
QString DopelnijSpacjamiZLewej(int width, const QString &text);
// Pads with spaces at the right; an empty text becomes a row of "_" of the width (a blank
// line to fill in by hand).
QString DopelnijSpacjamiZPrawej(int width, const QString &text);
// Shortens a text longer than `width` (> 0) to at most `width` characters ending in "…"
// (byte 133 of Windows-1250): a cut at the end of a word keeps the word, otherwise the text
// goes back to its last space, but not below half the width. Shorter texts are unchanged.
QString Skroc(int width, const QString &text);
// Removes `ch` from both ends of the text; PrzytnijSpacje removes spaces.
void Przytnij(QChar ch, QString &text);
void PrzytnijSpacje(QString &text);
// Names and addresses in proper case: "JAN KOWALSKI" becomes "Jan Kowalski". A word starts
// after any character that is not a letter or digit ("Bielsko-Biała", "(Kraków)"). A
// street abbreviation at the start stays lower-case ("ul. Długa", "al.", "pl.", "os.",
// "oś.", "sp.", "s.", "św."), and an "o" between "." or "/" and "." or "/" is not a word
// start ("sp. z o.o." becomes "Sp. Z O.o.").
QString WielkieLiteryNazw(const QString &text);
// Line breaks become "<br>", other control characters spaces.
QString NaWiersze(const QString &text);
// One field of a CSV line: line breaks become spaces, double quotes are doubled, and the
// text is enclosed in double quotes.
QString PoleCsv(const QString &text);
// Up to three lines of `width` for a narrow print area: the mark-up is removed, line
// breaks become spaces, the text is shortened to three widths (Skroc) and cut into lines
// of `width` characters.
QString PodzielNaWiersze(int width, const QString &text);
// Two lines of at most 50 characters. A text of up to 100 characters breaks at its last
// space within the first 51 characters when that leaves a second line of at most 50;
// otherwise both lines are cut hard at 50 (a longer text loses its end).
std::pair<QString, QString> DwieLinie(const QString &text);
// Cuts the text to `width`, then replaces the last space at or before the 1-based
// position `breakAt` by a line break ("<br>" with `markup`, else "\n"); with `markup`
// "</b>" is appended.
QString ZawinWPozycji(int width, int breakAt, const QString &text, bool markup);
// A two-line grid cell: "<b>%s</b><br>%s</b>" (bold) or "%s<br>%s</b>", both texts
// shortened to the width.
QString DwaWierszeKomorki(int width, const QString &first, const QString &second, bool bold);
// A text starting with "-" in red mark-up followed by "</font></b>"; any other text
// followed by "</b>".
QString UjemneNaCzerwono(const QString &text);
// "#RRGGBB" of a colour, in upper-case hexadecimal.
QString KolorHtml(const QColor &colour);
QString TakNie(bool flag);
// True when the text (spaces around it aside) is a number: an optional sign, digits and
// at most one decimal comma or dot, no letters.
bool CzyLiczba(const QString &text);

// printf-like formatting with the program's Polish conventions. Conversions:
// "%d" (integer; precision = minimum digits), "%u", "%x" (upper-case hexadecimal),
// "%s" (text; precision = maximum characters), "%f" (number, comma decimal, precision
// default 2), "%n" (the same with non-breaking-space thousands separators), "%%".
// Flags: "-" (left-justify) and a width. Each conversion takes the next argument, which
// must be of its kind; extra arguments are ignored.
// FormatujLubBlad reports failure through `ok` and returns the error text then;
// Formatuj returns the error text, a line break and the format.
QString FormatujLubBlad(const QString &format, const QVariantList &args, bool *ok);
QString Formatuj(const QString &format, const QVariantList &args);

// Plain text from the program's mark-up: breaks and rules become line breaks, the head,
// forms and scripts are dropped, every tag is removed, the entities "&nbsp;", "&lt;",
// "&gt;", "&pound;" (written "&"), "&copy;", "&para;" are replaced, runs of spaces become
// one space, a line starting with "." or "_" is indented by three spaces, and no more than
// one empty line stands between paragraphs. With `keepFormatting` the tags <b>, <i>, <u>,
// <hr> and their closing tags stay, and so does <br> (removing it would join two lines'
// words).
QString TekstBezZnacznikow(const QString &text, bool keepFormatting = false);

// "Adres, Kod Miasto", leaving out the parts that are empty, so a line never starts with a
// stray ", " (most shipped tax offices have no street yet).
QString LiniaAdresu(const QString &adres, const QString &kod, const QString &miasto);
