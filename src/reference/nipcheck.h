#pragma once
// What the NIP tester window says about a typed NIP, and the hook through which the tax
// office directory tells it which office issued a number.
#include <QString>

#include <functional>
#include <optional>

// The office that issued a NIP, as the tester shows it.
struct UrzadNipu
{
    QString Nazwa;
    QString Adres;
    QString Kod;
    QString Miasto;
    QString Konto;
    QString Wlasciwosc;        // jurisdiction
    QString MiastaIGminy;      // towns and communes served
};

// Installed by the tax office directory; empty until then.
using WyszukiwanieUrzeduNipu = std::function<std::optional<UrzadNipu>(const QString &nip)>;
void UstawWyszukiwanieUrzeduNipu(WyszukiwanieUrzeduNipu lookup);
bool JestWyszukiwanieUrzeduNipu();

// The link in the answer for an unknown office; the window opens the tax office editor.
inline const char kLinkDodajUrzad[] = "DODAJ_US";

// The mark-up answer for the typed text: too few digits, a failed check, a valid number with
// the office that issued it, or a valid number whose office is unknown.
QString OpisTestuNip(const QString &text);
// The fixed hint shown above the answer.
QString PodpowiedzTestuNip();

// Installed by the tax office editor: opens it for the NIP (the link "DODAJ_US").
void UstawDodawanieUrzedu(std::function<void(const QString &nip)> add);
// Runs the installed editor; false when there is none.
bool DodajUrzadDlaNipu(const QString &nip);
