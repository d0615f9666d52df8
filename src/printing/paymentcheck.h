#pragma once
// The check at the boundary where a payment becomes a slip, a document or a bank file. Every
// printing path (entry windows, series, reprints, the command line) runs the same checks of
// the rules the entry windows use, through DrukujPrzelew and DrukujPodatek; the journal's
// exports run them before a line is written. What fails a check is a reservation
// (`Zastrzezenie`): the field and the reason. Whether a reservation stops the print is the
// run's policy: the desktop asks, the command line refuses unless told to go on.
#include "printing/paymentorder.h"
#include "printing/taxslips.h"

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

// The reservations about a tax payment (before its texts are cut to the slip's cells): the
// identifier by the check of its kind, the form symbol by the table of forms, the period as
// OkresPoprawny takes it, the printed recipient account and the payer's (a transfer), the
// amount and every text.
Zastrzezenia SprawdzPodatek(const PlatnoscPodatku &p);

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
