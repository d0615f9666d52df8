#include "rules/interest.h"

#include "base/qorerror.h"
#include "rules/amounts.h"
#include "rules/calendar.h"

#include <QDate>

#include <limits>

namespace {

using Wide = __int128;

// n / d rounded half up to a multiple of `krok`, for n >= 0 and d > 0.
Wide zaokraglijSzeroko(Wide n, Wide d, qint64 krok)
{
    return (n + d * krok / 2) / (d * krok) * krok;
}

// The same as an amount; a result beyond any amount (only from absurd rates in a damaged
// file) stays at the largest one instead of wrapping round.
qint64 zaokraglij(Wide n, Wide d, qint64 krok)
{
    const Wide w = zaokraglijSzeroko(n, d, krok);
    return w > Wide(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(w);
}

int rokRoku(int year)
{
    return year % 4 == 0 ? 366 : 365;
}

int stawkaPodatkowa(const StawkiOdsetek &stawki, int dzien, StawkaPodatkowa rodzaj)
{
    // Twice the rate, so that half of it stays exact.
    const int podstawowa = WartoscNaDzien(stawki.podatkowe, dzien);
    switch (rodzaj) {
    case StawkaPodatkowa::Obnizona:
        return podstawowa;
    case StawkaPodatkowa::Podwyzszona:
        return podstawowa * 3;
    case StawkaPodatkowa::Podstawowa:
        break;
    }
    return podstawowa * 2;
}

// "dd.MM.yyyy" of a day, or of a yyyymmdd number.
QString DataZLiczby(int yyyymmdd)
{
    return QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

OdsetkiPodatkowe ObliczOdsetkiPodatkowe(Kwota kwota, QorDateTime termin, QorDateTime zaplata,
                                        const StawkiOdsetek &stawki, StawkaPodatkowa stawka)
{
    OdsetkiPodatkowe w;
    if (termin.isNull() || zaplata.isNull())
        return w;
    w.termin = NajblizszyDzienRoboczy(false, QorDateTime::fromDay(termin.day()));
    w.prog = Kwota::fromGrosze(WartoscNaDzien(stawki.progi, DzienJakoLiczba(zaplata)));
    const int od = w.termin.day() + 1;
    const int doDnia = zaplata.day();
    if (kwota.units() <= 0 || doDnia < od) {
        w.ponizejProgu = true;
        return w;
    }
    w.dni = doDnia - od + 1;
    // A day before the first rate of the table has no rate: it is never counted as 0 %.
    const int first = PierwszyDzienStawek(stawki.podatkowe);
    if (first == 0 || DzienJakoLiczba(QorDateTime::fromDay(od)) < first)
        StopWith(first == 0 ? QStringLiteral("Brak stawek odsetek za zwłokę od zaległości podatkowych.\nDopisz je "
                                             "w pliku odsetki.dat.")
                            : QStringLiteral("Program zna stawki odsetek za zwłokę dopiero od %1.\nOdsetki należą "
                                             "się od %2: dopisz wcześniejsze stawki w pliku odsetki.dat albo policz "
                                             "odsetki za dni przed %1 inaczej.")
                                  .arg(DataZLiczby(first), DataZLiczby(DzienJakoLiczba(QorDateTime::fromDay(od)))));
    // The sum of rate × days over the periods, in hundredths of a percent, doubled.
    qint64 stawkiDni = 0;
    for (int day = od; day <= doDnia; ++day)
        stawkiDni += stawkaPodatkowa(stawki, DzienJakoLiczba(QorDateTime::fromDay(day)), stawka);
    const Wide licznik = Wide(kwota.units()) * stawkiDni;
    const Wide mianownik = Wide(10000) * 365 * 2;
    w.wyliczone = Kwota::fromUnits(zaokraglij(licznik, mianownik, Kwota::kGrosz));
    w.ponizejProgu = w.wyliczone <= w.prog;
    if (!w.ponizejProgu)
        w.naleznie = Kwota::fromUnits(zaokraglij(licznik, mianownik, Kwota::kZloty));
    return w;
}

QString NotaOProgu(Kwota prog)
{
    if (prog.isZero())
        return QString();
    return QStringLiteral("- odsetek do ") + KwotaTekstem(prog) + QStringLiteral(" nie płaci się.");
}

Kwota OdsetkiLiniowe(Kwota podstawa, int stawkaSetne, QorDateTime termin, QorDateTime koniec)
{
    if (podstawa.units() <= 0 || stawkaSetne <= 0 || termin.isNull() || koniec.isNull())
        return Kwota();
    const int dni = koniec.day() - termin.day();
    if (dni <= 0)
        return Kwota();
    const int rok = rokRoku(DodajMiesiace(-1, termin).date().year());
    return Kwota::fromUnits(
        zaokraglij(Wide(podstawa.units()) * dni * stawkaSetne, Wide(10000) * rok, Kwota::kGrosz));
}

Kwota OdsetkiUstawowe(Kwota podstawa, QorDateTime termin, QorDateTime koniec, const StawkiOdsetek &stawki)
{
    if (podstawa.units() <= 0 || termin.isNull() || koniec.isNull())
        return Kwota();
    Wide suma = 0;
    for (int day = termin.day() + 1; day <= koniec.day(); ++day) {
        const QorDateTime d = QorDateTime::fromDay(day);
        const int stawka = WartoscNaDzien(stawki.ustawowe, DzienJakoLiczba(d));
        suma += zaokraglijSzeroko(Wide(podstawa.units()) * stawka, Wide(10000) * rokRoku(d.date().year()), 1);
    }
    return Kwota::fromUnits(zaokraglij(suma, 1, Kwota::kGrosz));
}

Kwota ObliczOdsetki(RodzajOdsetek rodzaj, bool dolicz, Kwota podstawa, int stawkaSetne, QorDateTime koniec,
                    QorDateTime termin, const StawkiOdsetek &stawki)
{
    if (!dolicz || podstawa.units() <= 0 || termin.isNull() || koniec.isNull() || koniec.day() <= termin.day())
        return Kwota();
    switch (rodzaj) {
    case RodzajOdsetek::Liniowe:
        return OdsetkiLiniowe(podstawa, stawkaSetne, termin, koniec);
    case RodzajOdsetek::Podatkowe:
        return ObliczOdsetkiPodatkowe(podstawa, termin, koniec, stawki).naleznie;
    case RodzajOdsetek::Ustawowe:
        return OdsetkiUstawowe(podstawa, termin, koniec, stawki);
    }
    return Kwota();
}
