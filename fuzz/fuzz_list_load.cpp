// Fuzz target: list loading from hostile bytes.
//
// The first input byte picks the list type and header form, the rest is the data file. A
// load may fail only with the storage's own errors; when it succeeds, storing the list and
// loading that again must give the same bytes. The 92-byte block of every journal record is
// read as the slip printer reads it (cash slip numbers, the bank's data).
//
// Run: build/fuzz/fuzz/fuzz_list_load -max_total_time=600 corpus tests/fixtures/storage
//      tests/fixtures/printing
#include "journal/journal.h"
#include "printing/slipblock.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// Selector bytes 0xF0..0xF5: generic, sorted or plain list, narrow (F0-F2) or wide (F3-F5).
std::unique_ptr<tQorList> makeList(int selector)
{
    std::unique_ptr<tQorList> list;
    switch (selector % 3) {
    case 0: list = std::make_unique<tQorGenericLIst>(); break;
    case 1: list = std::make_unique<tQorSortedList>(); break;
    default: list = std::make_unique<tQorList>(); break;
    }
    list->WideHeader = selector >= 3;
    return list;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static bool registered = [] {
        RegisterStorageTypes();
        RegisterJournalTypes();
        return true;
    }();
    (void)registered;
    if (size < 1)
        return 0;
    // The golden fixtures are plain data files: without a selector byte they read as a
    // narrow generic list, so the seed corpus is useful as it stands.
    const bool hasSelector = data[0] >= 0xF0 && data[0] <= 0xF5;
    const int selector = hasSelector ? data[0] - 0xF0 : 0;
    const size_t skip = hasSelector ? 1 : 0;
    auto list = makeList(selector);
    tQorStream in(QByteArray(reinterpret_cast<const char *>(data) + skip, qsizetype(size - skip)));
    in.WideHeader = list->WideHeader;
    try {
        list->Load(in);
    } catch (const QorError &) {
        return 0; // a read error: what a damaged file must give
    }
    for (int i = 0; i < list->Count(); ++i)
        if (const auto *record = dynamic_cast<const TDziennikItem *>(list->AtObject(i))) {
            (void)OdczytajBlokKasowy(record->Blok92);
            (void)OdczytajBlokZleceniaBankowego(record->Blok92);
        }
    QByteArray first;
    try {
        first = list->ToBytes();
    } catch (const QorError &) {
        return 0; // e.g. a wide file read as narrow with too many items
    }
    auto again = makeList(selector);
    tQorStream in2(first);
    in2.WideHeader = again->WideHeader;
    again->Load(in2); // must not raise: we wrote it
    if (again->ToBytes() != first) {
        std::fprintf(stderr, "round trip differs\n");
        std::abort();
    }
    return 0;
}
