// Fuzz target: the reader of the file of parties ("Import z pliku CSV...") on hostile bytes.
// It may fail only with its stop message; what it reads, written again and read back, gives
// the same parties.
//
// Run: build/fuzz/fuzz/fuzz_party_csv -max_total_time=600 corpus
#include "base/cp1250.h"
#include "base/qorerror.h"
#include "parties/partytable.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<TDane> parties;
    try {
        parties = ReadPartiesCsv(bytes, QStringLiteral("fuzz.csv"));
    } catch (const QorError &) {
        return 0;
    }
    QByteArray written;
    try {
        written = PartiesCsvBytes(parties);
    } catch (const QorError &) {
        return 0; // read as UTF-8 with characters Windows-1250 has not
    }
    const QList<TDane> again = ReadPartiesCsv(written, QStringLiteral("fuzz.csv"));
    QList<TDane> filled;
    for (const TDane &d : parties)
        if (!PartyCsvRecord(d).trimmed().isEmpty())
            filled << d;
    if (again != filled)
        std::abort();
    return 0;
}
