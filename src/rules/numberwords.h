#pragma once
#include <QString>

// The Polish words the program writes numbers, amounts and dates with. Plain data: the
// amount in words and the date phrases compose them. Every entry is a bare word (or two
// words for compound ordinals), without surrounding spaces.
namespace slowa {

// Cardinal numerals 0..19 ("zero" .. "dziewiętnaście").
extern const char16_t *const kJednosci[20];
// Tens 20..90, indexed by the tens digit (entries 0 and 1 are empty).
extern const char16_t *const kDziesiatki[10];
// Hundreds 100..900, indexed by the hundreds digit (entry 0 is empty).
extern const char16_t *const kSetki[10];

// A scale word in its three noun forms: for one ("tysiąc"), for counts ending in 2..4
// except 12..14 ("tysiące"), for the rest ("tysięcy").
struct FormyRzeczownika
{
    const char16_t *pojedyncza;
    const char16_t *mnogaMala;
    const char16_t *mnogaDuza;
};
// Scale words from 10^3 up to 10^18, indexed by the power of a thousand minus one
// (0: tysiąc, 1: milion, 2: miliard, 3: bilion, 4: biliard, 5: trylion). Polish uses the
// long scale: a bilion is 10^12.
extern const FormyRzeczownika kSkale[6];
// The sign word of negative numbers.
inline constexpr char16_t kMinus[] = u"minus";

// Ordinal numerals in the masculine nominative: 1..19 ("pierwszy" .. "dziewiętnasty"),
// tens 20..90 by the tens digit ("dwudziesty" .. "dziewięćdziesiąty"), hundreds 100..900 by
// the hundreds digit ("setny" .. "dziewięćsetny"). Unused entries are empty.
extern const char16_t *const kPorzadkoweJednosci[20];
extern const char16_t *const kPorzadkoweDziesiatki[10];
extern const char16_t *const kPorzadkoweSetki[10];

// Weekday names in the genitive, Sunday first ("niedzieli" .. "soboty"): index 0 is Sunday,
// as the day numbers of the calendar helpers count from Sunday = 1.
extern const char16_t *const kDniTygodniaDopelniacz[7];
// Month names in the genitive, January first ("stycznia" .. "grudnia").
extern const char16_t *const kMiesiaceDopelniacz[12];
// Weekday names in the nominative, Sunday first ("niedziela" .. "sobota"), and their usual
// abbreviations ("niedz.", "pon.", "wt.", "śr.", "czw.", "pt.", "sob.").
extern const char16_t *const kDniTygodnia[7];
extern const char16_t *const kDniTygodniaSkrot[7];
// Month names in the nominative, January first ("styczeń" .. "grudzień"), and their
// three-letter abbreviations ("sty" .. "gru").
extern const char16_t *const kMiesiace[12];
extern const char16_t *const kMiesiaceSkrot[12];

// Three-letter abbreviations of the digits 0..9, without diacritics ("zer" .. "dzi"), for
// the digit-by-digit amount on tax and social-insurance slips.
extern const char *const kSkrotyCyfr[10];

// The ordinal numeral of 1..999 in the masculine nominative. Whole hundreds take the
// hundreds' ordinal ("dwusetny"); otherwise the hundreds stay cardinal and the rest is
// ordinal, as Polish compounds them: 121 is "sto dwudziesty pierwszy", 12 "dwunasty".
// Empty outside 1..999.
QString LiczebnikPorzadkowy(int n);

} // namespace slowa
