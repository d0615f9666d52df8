#include "printing/zuslayout.h"

#include "base/qorerror.h"

namespace {

constexpr OpcjePolaNaWplacie kPelne{opwBialyPrzecinek, opwKwadraciki, opwSkrajneKrawedzie, opwKratkiMiedzyLiterami,
                                    opwLinieDolne, opwLinieGorne};
constexpr OpcjePolaNaWplacie kBezKwadracikow{opwBialyPrzecinek, opwSkrajneKrawedzie, opwKratkiMiedzyLiterami,
                                             opwLinieDolne, opwLinieGorne};
constexpr OpcjePolaNaWplacie kLinie{opwBialyPrzecinek, opwLinieDolne, opwLinieGorne};
constexpr OpcjePolaNaWplacie kKratki{opwBialyPrzecinek, opwKratkiMiedzyLiterami, opwLinieDolne, opwLinieGorne};

} // namespace

const QList<PoleZusUklad> &PolaZus()
{
    using P = PoleZus;
    static const QList<PoleZusUklad> pola = {
        {P::NumerKonta, "zusNumerKonta", 22.0, 20.1, 95.0, 5.6, 19, "LJL______JL", kPelne, false},
        {P::TypWplatyWP, "zusTypWplaty_", 61.0, 29.0, 10.3, 5.6, 2, "__", kBezKwadracikow, false},
        {P::Waluta, "qorQRPoleNaWplacie7", 77.0, 29.0, 15.0, 5.6, 3, "", kPelne, false},
        {P::Kwota, "zusKwota", 96.8, 29.1, 60.0, 5.6, 12, "", kPelne, false},
        {P::KontoPlatnikaLk, "zusKontoPlatnikaLk", 22.0, 37.0, 10.0, 5.6, 2, "", kPelne, false},
        {P::KontoPlatnikaBank, "zusKontoPlatnikaBank", 31.5, 37.0, 40.5, 5.6, 8, "L______J", kPelne, false},
        {P::KontoPlatnikaNumer, "zusKontoPlatnikaNumer", 71.7, 37.0, 85.2, 5.6, 17, "L", kPelne, true},
        {P::Slownie, "zusSlownie", 32.0, 37.0, 124.9, 5.6, 25, "", kPelne, true},
        {P::NazwaPlatnika, "zusNazwaPlatnika", 22.0, 46.0, 135.0, 5.6, 27, "", kPelne, true},
        {P::NazwaPlatnika2, "zusNazwaPlatnika2", 22.0, 54.0, 135.0, 5.6, 27, "", kPelne, true},
        {P::NIP, "zusNIP", 22.0, 62.4, 50.5, 5.6, 10, "", kPelne, false},
        {P::TypIdUzup, "zusTypIdUzup", 76.7, 62.4, 5.6, 5.6, 1, "U", kLinie, false},
        {P::IdUzup, "zusIdUzup", 86.8, 62.4, 70.0, 5.6, 14, "", kPelne, false},
        {P::TypWpl, "zusTypWpl", 22.0, 70.9, 5.0, 5.5, 1, "U", kLinie, false},
        {P::Deklaracja, "zusDeklaracja", 37.3, 70.9, 30.2, 5.6, 6, "RRRRMM", kPelne, false},
        {P::NrDeklaracji, "zusNrDeklaracji", 72.0, 70.9, 10.1, 5.6, 2, "LJ", kKratki, false},
    };
    return pola;
}

const PoleZusUklad &PoleZusWgId(PoleZus pole)
{
    for (const PoleZusUklad &p : PolaZus())
        if (p.pole == pole)
            return p;
    InternalError(7501);
}

const QList<NapisZus> &NapisyZus()
{
    // Captions are Tahoma 6 pt unless stated; the legends and the notes on the left edge
    // are set smaller so that they fit beside the fields.
    static const QList<NapisZus> napisy = {
        {QStringLiteral("Zakład Ubezpieczeń Społecznych"), 40.2, 6.3, 11, "Tahoma"},
        {QStringLiteral("Należności z tytułu składek"), 40.2, 10.6, 11, "Verdana"},
        {QStringLiteral("L.k."), 22.2, 17.5, 6, "Tahoma"},
        {QStringLiteral("Nr rachunku ZUS:"), 32.8, 17.5, 6, "Tahoma"},
        {QStringLiteral("Waluta:"), 77.3, 26.5, 6, "Tahoma"},
        {QStringLiteral("Kwota"), 97.4, 26.5, 6, "Tahoma"},
        {QStringLiteral("L.k."), 23.3, 34.4, 6, "Tahoma"},
        {QStringLiteral("Nr rachunku zleceniodawcy (przelew) / kwota słownie (wpłata)"), 32.8, 34.4, 6, "Tahoma"},
        {QStringLiteral("Nazwa skrócona płatnika lub nazwisko i imię płatnika"), 23.3, 43.4, 6, "Tahoma"},
        {QStringLiteral("Nazwa skrócona płatnika lub nazwisko i imię płatnika cd."), 23.3, 51.3, 6, "Tahoma"},
        {QStringLiteral("NIP płatnika"), 23.3, 59.8, 6, "Tahoma"},
        {QStringLiteral("Typ id. uzup."), 73.0, 59.8, 6, "Tahoma"},
        {QStringLiteral("Identyfikator uzupełniający płatnika"), 88.9, 59.8, 6, "Tahoma"},
        {QStringLiteral("Typ wpłaty"), 23.3, 68.3, 6, "Tahoma"},
        {QStringLiteral("Deklaracja:"), 37.0, 68.3, 6, "Tahoma"},
        {QStringLiteral("Nr dekl."), 73.0, 67.7, 6, "Tahoma"},
        {QStringLiteral("Opłata:"), 92.1, 87.8, 8, "Tahoma"},
        // the accounts, upper right
        {QStringLiteral("Ubezpieczenie społeczne - 51"), 121.0, 4.0, 6, "Tahoma"},
        {QStringLiteral("Ubezpieczenie zdrowotne - 52"), 121.0, 6.8, 6, "Tahoma"},
        {QStringLiteral("FP i FGŚP - 53"), 121.0, 9.6, 6, "Tahoma"},
        // the identifier kinds right of the declaration
        {QStringLiteral("Typ identyfikatora"), 84.5, 69.0, 5, "Tahoma"},
        {QStringLiteral("uzuplełniającego:"), 84.5, 71.5, 5, "Tahoma"},
        {QStringLiteral("R - REGON"), 104.0, 69.0, 5, "Tahoma"},
        {QStringLiteral("P - PESEL"), 104.0, 71.5, 5, "Tahoma"},
        {QStringLiteral("1 - Dowód osobisty"), 122.0, 69.0, 5, "Tahoma"},
        {QStringLiteral("2 - Paszport"), 122.0, 71.5, 5, "Tahoma"},
        // the payment types right of the bank's stamp
        {QStringLiteral("Typ wpł.: "), 131.5, 87.3, 4.5, "Tahoma"},
        {QStringLiteral("S - składka za 1 m-c"), 131.5, 89.35, 4.5, "Tahoma"},
        {QStringLiteral("M - składka dłuższa niż 1 m-c"), 131.5, 91.4, 4.5, "Tahoma"},
        {QStringLiteral("U - układ ratalny"), 131.5, 93.45, 4.5, "Tahoma"},
        {QStringLiteral("T - odroczenie terminu"), 131.5, 95.5, 4.5, "Tahoma"},
        {QStringLiteral("D - oplata dodatkowa"), 131.5, 97.55, 4.5, "Tahoma"},
        {QStringLiteral("E - egzekucja"), 131.5, 99.6, 4.5, "Tahoma"},
        {QStringLiteral("K - przypisy pokontrolne"), 131.5, 101.65, 4.5, "Tahoma"},
        // the payer's box
        {QStringLiteral("Nazwisko, imię i adres wpłacającego"), 23.3, 100.0, 6, "Tahoma"},
        {QStringLiteral("lub pieczęć, podpis(y) zleceniodawcy"), 23.3, 101.9, 6, "Tahoma"},
        // written upwards on the left edge
        {QStringLiteral("Polecenie przelewu / wpłata"), kRodzajDokumentu[0], kRodzajDokumentu[1], 8, "Arial", true},
        {QStringLiteral("* niepotrzebne skreślić"), 16.6, 50.0, 5, "Arial", true},
        {QStringLiteral("wypełniać długopisem mocno dociskając"), 16.6, 72.0, 5, "Arial", true},
        // read upwards, so the first note of the column stands lowest
        {QStringLiteral("duże drukowane litery, każda w osobnej kratce"), 19.6, 2.4, 5, "Arial", true},
        {QStringLiteral("Pismo odręczne:"), 19.6, 40.2, 5, "Arial", true},
        {QStringLiteral("normalna czcionka"), 19.6, 57.5, 5, "Arial", true},
        {QStringLiteral("Pismo maszynowe:"), 19.6, 73.6, 5, "Arial", true},
    };
    return napisy;
}

const QList<KsztaltZus> &KsztaltyZus()
{
    using K = KsztaltZus;
    static const QList<KsztaltZus> ksztalty = {
        {K::LiniaKropkowana, 15.1, 0.0, 0.0, kWysokoscOdcinkaZus, false},
        {K::Linia, 14.8, 2.0, 134.7, 0.0, false},
        {K::Linia, 22.0, 78.1, 134.9, 0.0, false},
        {K::Linia, 90.0, 86.8, 66.7, 0.0, false},
        {K::Prostokat, 22.0, 79.5, 68.5, 24.5, false},
        {K::Prostokat, 106.9, 80.0, 23.5, 23.5, false},
        {K::Okrag, 111.7, 85.0, 13.0, 13.0, false},
    };
    return ksztalty;
}
