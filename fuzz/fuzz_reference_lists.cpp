// Fuzz target: the shipped reference lists (tax offices, banks, bank branches, towns) read
// from hostile bytes, then looked things up in. The first byte picks the list. A read may
// fail only with the storage's own errors; what reads must write and read back the same, and
// the look-ups over whatever was read answer without crashing.
//
// Run: build/fuzz/fuzz/fuzz_reference_lists -max_total_time=600 corpus build/fuzz/skarbowe.dat …
#include "reference/banks.h"
#include "reference/postalcodes.h"
#include "reference/taxoffices.h"
#include "storage/databases.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static const bool registered = [] {
        RegisterStorageTypes();
        RegisterBankTypes();
        RegisterTaxOfficeTypes();
        RegisterPostalCodeTypes();
        // No list has a file: the lists hold only what this input gave them.
        SetDatabasePathResolver([](int, const QString &) { return QStringLiteral("/nonexistent/lista.dat"); });
        return true;
    }();
    (void)registered;
    if (size < 1)
        return 0;
    static const int kLists[] = {db::UrzedySkarbowe, db::Banki, db::MaleBanki, db::Miasta};
    const int id = kLists[data[0] % 4];
    auto list = std::make_unique<tQorGenericLIst>();
    tQorStream in(QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)));
    try {
        list->Load(in);
    } catch (const QorError &) {
        return 0;
    }
    QByteArray first;
    try {
        first = list->ToBytes();
    } catch (const QorError &) {
        return 0;
    }
    tQorGenericLIst again;
    tQorStream in2(first);
    again.Load(in2);
    if (again.ToBytes() != first)
        std::abort();

    OpenDatabase(id, std::move(list));
    try {
        (void)UrzadDlaNipu(QStringLiteral("5250001233"));
        (void)NazwaBanku(QStringLiteral("69101000712222525300066500"));
        (void)MiastoDlaKodu(QStringLiteral("80-001"));
    } catch (const QorError &) {
        // a look-up may stop with its message (e.g. several offices of one name)
    }
    CloseDatabases();
    return 0;
}
