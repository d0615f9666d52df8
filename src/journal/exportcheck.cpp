#include "journal/exportcheck.h"

#include "base/qorerror.h"
#include "journal/journal.h"
#include "journal/journalreprint.h"
#include "printing/slipblock.h"
#include "printing/taxslips.h"
#include "rules/identifiers.h"
#include "rules/inputcheck.h"

#include <algorithm>

namespace {

bool podatkowy(int rodzaj)
{
    return rodzaj == 36 || rodzaj == 37 || rodzaj == 40;
}

} // namespace

Zastrzezenia SprawdzRekordDoEksportu(const TDziennikItem &record, bool kwotaZeZnakiem)
{
    const ZlecenieZaplaty z = RekordDziennikaDoPrzedruku(record).zlecenie();
    Zastrzezenia out;
    const auto account = [&](const QString &konto, const QString &pole) {
        if (konto.trimmed().isEmpty())
            out.append({pole, QStringLiteral("brak numeru rachunku")});
        else if (!SprawdzIban(konto))
            out.append({pole, QStringLiteral("niepoprawny numer rachunku (%1)").arg(konto.trimmed())});
    };
    account(z.platnik.Konto, QStringLiteral("rachunek zleceniodawcy"));
    account(z.odbiorca.Konto, QStringLiteral("rachunek odbiorcy"));
    if (!kwotaZeZnakiem && z.kwota <= Kwota())
        out.append({QStringLiteral("kwota"), QStringLiteral("kwota przelewu musi być większa od zera")});

    // A tax kind without a tax block (an older record typed by hand) goes out as an ordinary
    // transfer with its title, and is checked as one.
    const bool blokPodatkowy = record.Blok225.count('\0') != record.Blok225.size();
    if (podatkowy(z.rodzaj) && blokPodatkowy) {
        const DanePodatkowe d = OdczytajBlokPodatkowy(record.Blok225);
        PlatnoscPodatku p = PlatnoscPodatkuZeZlecenia(z, d);
        p.drukujKwote = false;
        out += SprawdzPodatek(p);
    } else {
        // The accounts were checked above, more strictly than a slip checks them.
        // The amount is rounded to grosze by the line itself (older records hold more decimals).
        ZlecenieZaplaty bezKont = z;
        bezKont.platnik.Konto.clear();
        bezKont.odbiorca.Konto.clear();
        bezKont.drukujKwote = false;
        out += SprawdzZlecenie(bezKont);
    }
    // One reason per field is enough.
    Zastrzezenia unique;
    for (const Zastrzezenie &r : out)
        if (std::none_of(unique.begin(), unique.end(), [&](const Zastrzezenie &u) { return u.pole == r.pole; }))
            unique.append(r);
    return unique;
}

void WymagajRekorduDoEksportu(const TDziennikItem &record, bool kwotaZeZnakiem)
{
    const Zastrzezenia reservations = SprawdzRekordDoEksportu(record, kwotaZeZnakiem);
    if (!reservations.isEmpty())
        throw QorError(QStringLiteral("Nie eksportuję: zapis nie przeszedł kontroli.\n") + OpisZastrzezen(reservations));
}
