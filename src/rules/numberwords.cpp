#include "rules/numberwords.h"

#include <QStringList>

namespace slowa {

const char16_t *const kJednosci[20] = {
    u"zero", u"jeden", u"dwa", u"trzy", u"cztery", u"pięć", u"sześć", u"siedem", u"osiem",
    u"dziewięć", u"dziesięć", u"jedenaście", u"dwanaście", u"trzynaście", u"czternaście",
    u"piętnaście", u"szesnaście", u"siedemnaście", u"osiemnaście", u"dziewiętnaście",
};

const char16_t *const kDziesiatki[10] = {
    u"", u"", u"dwadzieścia", u"trzydzieści", u"czterdzieści", u"pięćdziesiąt",
    u"sześćdziesiąt", u"siedemdziesiąt", u"osiemdziesiąt", u"dziewięćdziesiąt",
};

const char16_t *const kSetki[10] = {
    u"", u"sto", u"dwieście", u"trzysta", u"czterysta", u"pięćset", u"sześćset",
    u"siedemset", u"osiemset", u"dziewięćset",
};

const FormyRzeczownika kSkale[6] = {
    {u"tysiąc", u"tysiące", u"tysięcy"},
    {u"milion", u"miliony", u"milionów"},
    {u"miliard", u"miliardy", u"miliardów"},
    {u"bilion", u"biliony", u"bilionów"},
    {u"biliard", u"biliardy", u"biliardów"},
    {u"trylion", u"tryliony", u"trylionów"},
};

const char16_t *const kPorzadkoweJednosci[20] = {
    u"", u"pierwszy", u"drugi", u"trzeci", u"czwarty", u"piąty", u"szósty", u"siódmy",
    u"ósmy", u"dziewiąty", u"dziesiąty", u"jedenasty", u"dwunasty", u"trzynasty",
    u"czternasty", u"piętnasty", u"szesnasty", u"siedemnasty", u"osiemnasty",
    u"dziewiętnasty",
};

const char16_t *const kPorzadkoweDziesiatki[10] = {
    u"", u"", u"dwudziesty", u"trzydziesty", u"czterdziesty", u"pięćdziesiąty",
    u"sześćdziesiąty", u"siedemdziesiąty", u"osiemdziesiąty", u"dziewięćdziesiąty",
};

const char16_t *const kPorzadkoweSetki[10] = {
    u"", u"setny", u"dwusetny", u"trzechsetny", u"czterechsetny", u"pięćsetny",
    u"sześćsetny", u"siedemsetny", u"osiemsetny", u"dziewięćsetny",
};

const char16_t *const kDniTygodniaDopelniacz[7] = {
    u"niedzieli", u"poniedziałku", u"wtorku", u"środy", u"czwartku", u"piątku", u"soboty",
};

const char16_t *const kMiesiaceDopelniacz[12] = {
    u"stycznia", u"lutego", u"marca", u"kwietnia", u"maja", u"czerwca", u"lipca",
    u"sierpnia", u"września", u"października", u"listopada", u"grudnia",
};

const char16_t *const kDniTygodnia[7] = {
    u"niedziela", u"poniedziałek", u"wtorek", u"środa", u"czwartek", u"piątek", u"sobota",
};

const char16_t *const kDniTygodniaSkrot[7] = {
    u"niedz.", u"pon.", u"wt.", u"śr.", u"czw.", u"pt.", u"sob.",
};

const char16_t *const kMiesiace[12] = {
    u"styczeń", u"luty", u"marzec", u"kwiecień", u"maj", u"czerwiec", u"lipiec",
    u"sierpień", u"wrzesień", u"październik", u"listopad", u"grudzień",
};

const char16_t *const kMiesiaceSkrot[12] = {
    u"sty", u"lut", u"mar", u"kwi", u"maj", u"cze", u"lip", u"sie", u"wrz", u"paź", u"lis", u"gru",
};

const char *const kSkrotyCyfr[10] = {
    "zer", "jed", "dwa", "trz", "czt", "pie", "sze", "sie", "osi", "dzi",
};

QString LiczebnikPorzadkowy(int n)
{
    if (n < 1 || n > 999)
        return QString();
    const int hundreds = n / 100;
    const int rest = n % 100;
    if (rest == 0)
        return QString::fromUtf16(kPorzadkoweSetki[hundreds]);
    QStringList words;
    if (hundreds > 0)
        words << QString::fromUtf16(kSetki[hundreds]);
    if (rest < 20) {
        words << QString::fromUtf16(kPorzadkoweJednosci[rest]);
    } else {
        words << QString::fromUtf16(kPorzadkoweDziesiatki[rest / 10]);
        if (rest % 10)
            words << QString::fromUtf16(kPorzadkoweJednosci[rest % 10]);
    }
    return words.join(u' ');
}

} // namespace slowa
