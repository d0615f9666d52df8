#pragma once
#include <functional>

// The commands of the launcher (its list and its pop-up menu). A subsystem binds a command to
// its window when it lands; a command without a binding is shown disabled.
enum class LauncherCommand {
    PokazWykazUrzedow,      // "Pokaż wykaz urzędów..."
    SprawdzNip,             // "Sprawdź NIP..."
    NowyPrzelewPodatkowy,   // "Nowy przelew podatkowy...", "Nowy przelew dla urzędu skarbowego... >"
    HurtowePrzelewy,        // "Hurtowe przelewy podatkowe..."
    Dziennik,               // "Dziennik..."
    UstawieniaDrukowania,   // "Ustawienia drukowania", "Opcje &drukowania..."
    EdycjaBazDanych,        // "Edycja baz danych..."
    ZestawyDanych,          // "Zestawy danych..."
    Uzytkownicy,            // "użytkownicy..."
    Kontrahenci,            // "kontrahenci..."
    BazaBankow,             // "Banki..." (until the database browser opens the bank window)
    ImportKontrahentowDbf,  // "import kontrahentów z .dbf..."
    NowyPrzelew,            // "Nowy przelew... >"
    NowaWplataZus,          // "Nowa wpłata ZUS... >"
    Zbiorowka,              // "Zbiorówka do przelewów..."
    NoweKP,                 // "nowe K&P... >"
    NoweKW,                 // "nowe K&W... >"
    RaportKasowy,           // "&raport kasowy..." (the cash desk, until the invoice module opens it)
    OpcjeKopiiZapasowych,   // "Opcje &kopii zapasowych..."
    StronaInternetowa,      // the web site entry
    AutomatycznaAktualizacja,
    KontaktTechniczny,
    OProgramie,             // "&O programie..."
    ZamowProgramy,
    ZamowFormularze,
};

using LauncherHandler = std::function<void()>;
void BindLauncherCommand(LauncherCommand command, LauncherHandler handler);
LauncherHandler LauncherCommandHandler(LauncherCommand command); // empty when unbound
