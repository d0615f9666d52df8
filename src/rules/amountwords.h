#pragma once
#include "rules/kwota.h"

#include <QString>
#include <QStringList>

// Numbers and amounts in Polish words, as payment slips print them.

// The noun form for a count: `pojedyncza` for 1, `mnogaMala` when the last digit is 2, 3
// or 4 and the last two digits are not 12, 13 or 14 ("2 tysiące", "22 tysiące"), and
// `mnogaDuza` for everything else ("5 tysięcy", "12 tysięcy", "112 tysięcy", "0 złotych").
// Negative counts take the form of their magnitude.
QString FormaRzeczownika(qint64 count, const QString &pojedyncza, const QString &mnogaMala,
                         const QString &mnogaDuza);

// The format filled with the count as digits ("%d") and its noun form ("%s"):
// FormaLiczby("pasuje <b>%d</b> %s", "druk", "druki", "druków", 3) is
// "pasuje <b>3</b> druki". "--- błąd ---" when the format does not take these two values.
QString FormaLiczby(const QString &format, const QString &pojedyncza, const QString &mnogaMala,
                    const QString &mnogaDuza, qint64 count);
// The same with the count in words, the format taking two "%s": "%s %s" gives
// "dwa tysiące" for 2.
QString FormaLiczbySlownie(const QString &format, const QString &pojedyncza,
                           const QString &mnogaMala, const QString &mnogaDuza, qint64 count);

// The number in Polish words, for the whole 64-bit range: "zero", "minus jeden milion",
// "dwa tysiące", "sto dwanaście tysięcy", "jeden tysiąc jeden". A single scale unit is
// written with "jeden" ("jeden tysiąc", "jeden milion"), as slips write it. Words are
// separated by single spaces; no leading or trailing space.
QString LiczbaSlownie(qint64 n);

// The amount in words for the "słownie" field of a transfer: the amount rounded to grosze,
// the words of its złote, a space and the grosze as "NN/100"; "minus " before a negative
// amount. 105,20 zł is "sto pięć 20/100", -1,50 zł "minus jeden 50/100". Any amount.
QString KwotaSlownie(Kwota a);

// The digit-by-digit form of tax and social-insurance slips: each digit of the złote as
// its three-letter abbreviation, joined with "*", then "*zł*", then the grosze as "NN/100"
// (`ulamek` set) or as two abbreviations and "*gr": 105,20 zł is "jed*zer*pie*zł*20/100"
// or "jed*zer*pie*zł*dwa*zer*gr". A negative amount starts with "minus*" so that its sign
// is never lost.
QString KwotaCyframiSlownie(Kwota a, bool ulamek);

// The ways an amount can be written in words.
enum class StylSlownie {
    Slownie,           // KwotaSlownie
    Cyframi,           // KwotaCyframiSlownie, grosze as abbreviations
    CyframiZUlamkiem,  // KwotaCyframiSlownie, grosze as "NN/100"
};
// The amount in words in the style.
QString KwotaWStylu(Kwota a, StylSlownie styl);
// The style's name ("slownie", "cyfry", "cyfry-ulamek") and back; false for an unknown name.
QString NazwaStylu(StylSlownie styl);
bool StylZNazwy(const QString &name, StylSlownie *styl);
QStringList NazwyStylow();
