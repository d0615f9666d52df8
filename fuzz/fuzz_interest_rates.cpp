// Fuzz target: the interest-rate file "odsetki.dat" on hostile bytes, and interest computed
// with whatever tables it gives. Reading never fails; interest is never negative.
//
// Run: build/fuzz/fuzz/fuzz_interest_rates -max_total_time=600 corpus
#include "base/inifile.h"
#include "rules/interest.h"
#include "rules/interestrates.h"

#include <QByteArray>
#include <QDate>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFile ini;
    ini.parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const StawkiOdsetek s = OdczytajStawki(ini);
    if (s.ustawowe.size() > kMaksWpisow || s.podatkowe.size() > kMaksWpisow || s.progi.size() > kMaksWpisow)
        std::abort();
    const QorDateTime due = QorDateTime::fromDate(QDate(2024, 2, 1));
    const QorDateTime paid = QorDateTime::fromDate(QDate(2025, 3, 1));
    const Kwota amount = Kwota::fromZlote(1000000);
    if (ObliczOdsetkiPodatkowe(amount, due, paid, s).naleznie < Kwota()
        || OdsetkiUstawowe(amount, due, paid, s) < Kwota())
        std::abort();
    IniFile out;
    ZapiszStawki(out, s);
    return 0;
}
