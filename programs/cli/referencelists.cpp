#include "referencelists.h"

#include "reference/banks.h"
#include "reference/postalcodes.h"
#include "reference/taxoffices.h"
#include "storage/databases.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

ReferenceLists::ReferenceLists(Which which)
{
    RegisterStorageTypes();
    RegisterBankTypes();
    SetDatabasePathResolver([](int id, const QString &suggested) { return RememberedDatabasePath(id, suggested); });
    try {
        OtworzBazyBankow();
        if (which == BanksOnly)
            return;
        RegisterTaxOfficeTypes();
        RegisterPostalCodeTypes();
        OtworzBazeUrzedow();
        OtworzBazyKodow();
    } catch (...) {
        close(); // the destructor of an object never made does not run
        throw;
    }
}

ReferenceLists::~ReferenceLists()
{
    close();
}

void ReferenceLists::close()
{
    CloseDatabases();
    SetDatabasePathResolver({});
}
