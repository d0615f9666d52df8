#pragma once

// Binds the reference data windows to the launcher: "Sprawdź NIP..." and the bank database
// ("Banki..." under "Bazy danych" until the database browser opens it).
void BindReferenceWindows();
