// Fuzz target: the bank list readers (the clearing house's file and the national bank's
// directory) on hostile bytes. The first byte picks the reader. A reader may fail only with
// its stop message; a branch it returns always has an 8-digit sort code.
//
// Run: build/fuzz/fuzz/fuzz_bank_import -max_total_time=600 corpus data
#include "base/qorerror.h"
#include "reference/banks.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    try {
        const auto banks = (data[0] & 1) ? CzytajBazeNBP(bytes) : CzytajBazeKIR(bytes);
        for (const auto &b : banks)
            if (b->Numer().size() != 8)
                std::abort();
    } catch (const QorError &) {
    }
    return 0;
}
