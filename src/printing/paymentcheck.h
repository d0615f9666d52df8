#pragma once
// The check at the boundary where a payment becomes a slip, a document or a bank file. Every
// printing path (entry windows, series, reprints, the command line) runs the same checks of
// the rules the entry windows use, through DrukujPrzelew and DrukujPodatek; the journal's
// exports run them before a line is written. What fails a check is a reservation
// (`Zastrzezenie`): the field and the reason. Whether a reservation stops the print is the
// run's policy: the desktop asks, the command line refuses unless told to go on.
#include "printing/paymentorder.h"

#include <QChar>
#include <QList>
#include <QString>

class QFont;

struct Zastrzezenie
{
    QString pole;   // "NIP płatnika", "rachunek odbiorcy", "tytuł"…
    QString powod;  // "błędna suma kontrolna", "znak sterujący U+001B (pozycja 1)"…
};
using Zastrzezenia = QList<Zastrzezenie>;

// "- pole: powód" lines, one per reservation.
QString OpisZastrzezen(const Zastrzezenia &zastrzezenia);

// Whether an account as typed may be printed for a bank: a whole number (26 digits of an
// NRB, or an IBAN) must pass its check digits; any other form must at least split into a
// sort code and an account part. An empty account passes (it is filled in by hand).
bool KontoPoprawneDoDruku(const QString &konto);

// The accounts a layout prints for the bank to act on: 1 the recipient's, 2 the payer's (on a
// transfer; a cash deposit has none of the payer's), 0 none.
int KontaNaDruku(int rodzaj);

// Characters of the text that the font cannot draw, each once, in order; empty when all can.
QString ZnakiSpozaCzcionki(const QString &text, const QFont &font);

// The reservations about a payment order before its slip is drawn: the accounts the kind
// prints for the bank, an amount that is not whole grosze, and every text of the order
// (invalid or control characters; characters the slip's font cannot print).
Zastrzezenia SprawdzZlecenie(const ZlecenieZaplaty &z);

// One tax payment as it is handed to the tax slip printer, before its texts are cut to the
// slip's cells.
struct DanePlatnosciPodatku
{
    int rodzaj = 36;
    TDane platnik;
    TDane odbiorca;           // its Konto is the account to be printed
    QString symbol;           // form symbol
    QString okres;            // the period as printed ("26M04")
    QString zobowiazanie;
    QChar rodzajId;           // N, R, P, 1, 2
    QString identyfikator;
    bool gotowka = false;     // a cash deposit: the payer's account is not printed
    bool drukujKwote = true;
    Kwota kwota;
};
// The reservations about a tax payment: the identifier by the check of its kind, the form
// symbol and the period as SymbolPoprawny and OkresPoprawny take them, both accounts and
// every text.
Zastrzezenia SprawdzPodatek(const DanePlatnosciPodatku &p);

// Whether the text is a form symbol as the slip's six cells carry it: two letters, then up to
// four letters or digits ("VAT7", "PIT36L", "CIT"). The symbols the entry windows offer are
// not the only ones: a form the list does not know yet is typed by the user.
bool SymbolPoprawny(const QString &symbol);

// Whether the period text is one a tax slip may carry: two digits of the year and "R", a
// quarter "K01".."K04", a month "M01".."M12" or a decade "D0107".."D0312".
bool OkresPoprawny(const QString &okres);

// What a reservation does in this run.
enum class PolitykaZastrzezen {
    Pytaj,    // ask "Drukować mimo to?" (the desktop)
    Odmawiaj, // stop with the reservations (the command line)
    Przyjmuj, // tell the reservations and go on (the command line with its force switch)
};
void UstawPolitykeZastrzezen(PolitykaZastrzezen polityka);
PolitykaZastrzezen BiezacaPolitykaZastrzezen();

// Nothing for no reservations; otherwise as the policy says. Asking: "Dane nie przeszły
// kontroli. Drukować mimo to?" with the list, and "Przerwano." when the answer is no.
// Refusing: "Nie drukuję: dane nie przeszły kontroli." with the list.
void RozstrzygnijZastrzezenia(const Zastrzezenia &zastrzezenia);

// Within its scope reservations pass without a word: a series whose reservations were put to
// the user once, before its first slip, does not ask again for each slip.
class ZastrzezeniaRozstrzygniete
{
public:
    ZastrzezeniaRozstrzygniete();
    ~ZastrzezeniaRozstrzygniete();
    ZastrzezeniaRozstrzygniete(const ZastrzezeniaRozstrzygniete &) = delete;
    ZastrzezeniaRozstrzygniete &operator=(const ZastrzezeniaRozstrzygniete &) = delete;

private:
    bool m_before;
};
