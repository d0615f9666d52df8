#pragma once
// Cash documents: KP (kind 7, cash received into the issuer's cash desk) and KW (kind 8,
// cash paid out). A document is numbered with the KP or KW numbering, printed on the cash
// slip (or only saved), and filed in the print journal and, as a copy of its own, at the end
// of the cash report. Also the quick KP of the cash report window and the reprint of a
// report's record.
#include "printing/documentnumbers.h"
#include "printing/slipblock.h"
#include "rules/kwota.h"
#include "rules/qordatetime.h"
#include "storage/tdane.h"

#include <QString>

#include <optional>

class TDziennikItem;

int RodzajDokumentuKasowego(bool kp);               // 7 or 8
RodzajDokumentu NumeracjaDokumentuKasowego(bool kp); // RodzajDokumentu::KP or ::KW
// The formatted number of a KP or KW with its number and date ("KP/1/2002").
QString NumerDokumentuKasowego(bool kp, int numer, QorDateTime data);

struct DokumentKasowy
{
    bool kp = true;
    std::optional<TDane> kasjer; // the issuing user, whole; none when not chosen
    TDane klient;                // name, address, postal code, city, NIP
    QString tytul;
    Kwota kwota;
    QorDateTime data;
    bool drukujDate = true;
    bool drukujKwote = true;
    int numer = 0;
    bool wRaporcie = true;       // the report's number and position are printed
    int raport = 0;
    int pozycja = 0;
};

// The checks before a document is issued, each stopping with its message: "Musisz wybrać
// kasjera!", "Musisz podać nazwę kontrahenta!", "Musisz podać tytuł płatności!", "Musisz
// podać kwotę wpłaty/wypłaty!" (a negative amount; zero is accepted).
void SprawdzDokumentKasowy(const DokumentKasowy &d);
// The cash slip block of the document: its number, the report's number and position (0
// and 0 when not in the report), the formatted number cut to 12 characters.
DaneKasowe BlokDokumentuKasowego(const DokumentKasowy &d);

enum class WynikWystawienia {
    Wydrukowany, // printed and filed
    Zapisany,    // filed without printing
    Podglad,     // only previewed: nothing filed, the number not used
};
struct WystawionyDokument
{
    WynikWystawienia wynik = WynikWystawienia::Podglad;
    TDziennikItem *wpis = nullptr; // the journal's record (nullptr when not filed)
};

// Issues the document: checks it, records its number as the last KP (KW) number in the
// settings, prints it when `drukuj` (else prints nothing), then files it in the journal and
// the cash report. The number is recorded before the slip is printed, so a program that
// ends during printing never gives the number out again; when the print is cancelled,
// previewed or fails, the previous last number comes back. A failed print stops with "Nie
// udało się wydrukować!". A document that is only saved is filed whatever an earlier
// preview left behind.
WystawionyDokument WystawDokumentKasowy(const DokumentKasowy &d, bool drukuj);

// The quick KP of the cash report window: a KP from the cashier to the client (a
// contractor's party block, or only a typed name), with the title and the amount, dated
// today with both print flags on, without a document number: the slip's number is its
// position in the current report. Stops with "Musisz podać nazwę kontrahenta!" for an empty
// name. The result as for WystawDokumentKasowy.
WystawionyDokument SzybkieKP(const TDane &kasjer, const TDane &klient, const QString &tytul, Kwota kwota,
                             QorDateTime dzisiaj);

// Prints a record of the cash report again as it was issued (its own date included) and,
// when it really went to the printer, files a copy in the journal. True when printed. An
// opening balance, which is no document, is refused.
bool DrukujPonownieDokumentKasowy(const TDziennikItem &wpis);
