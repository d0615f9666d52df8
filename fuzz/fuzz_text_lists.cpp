// Fuzz target: the text lists users bring in, on hostile bytes. The first byte picks the
// reader: the tax office list of the maintenance import, or the address list of the bulk
// tax transfers. A reader may fail only with its stop message; what it returns is whole:
// every office has a name and a city and no control character, every address row
// reads back the same after it is written.
//
// Run: build/fuzz/fuzz/fuzz_text_lists -max_total_time=600 corpus
#include "base/qorerror.h"
#include "payments/bulktaxtransfers.h"
#include "reference/taxofficeedit.h"

#include <QByteArray>

#include <cstdlib>

namespace {
bool hasControl(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20)
            return true;
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    try {
        if (data[0] & 1) {
            // What was read is written and read again to the same cells.
            const QList<WierszHurtowy> rows = OdczytajListeAdresow(bytes);
            const QList<WierszHurtowy> again = OdczytajListeAdresow(ListaAdresow(rows));
            if (again.size() != rows.size())
                std::abort();
            for (int r = 0; r < rows.size(); ++r)
                for (int c = kkNazwa; c < kkKolumn; ++c)
                    if (!rows[r].komorka(c).contains(QLatin1Char('\r')) && again[r].komorka(c) != rows[r].komorka(c))
                        std::abort();
        } else {
            for (const UrzadZWykazu &u : CzytajWykazUrzedow(bytes))
                if (u.nazwa.isEmpty() || u.miasto.isEmpty() || hasControl(u.nazwa + u.miasto + u.adres + u.konto))
                    std::abort();
        }
    } catch (const QorError &) {
    }
    return 0;
}
