#pragma once
#include "printing/slipblock.h"
#include "rules/kwota.h"
#include "rules/qordatetime.h"
#include "storage/tdane.h"

#include <QByteArray>
#include <QChar>
#include <QString>

// The tax payment slip ("polecenie przelewu / wpłata gotówkowa" to a tax authority): on a
// blank sheet in colour (kind 36), on the full pre-printed form (37) and on the short
// pre-printed form (40).

// Prints a tax payment. `konto` is the recipient account as the entry window shows it (a
// bare suffix is appended to the recipient's base account); `dpCashPayment` tells a cash
// payment from a transfer and is set by the caller. Returns true only when the slip really
// went to the printer (false after a preview, with dpPrinted clear). A cancelled printer
// dialog raises "Przerwano drukowanie.", a negative amount raises its message before anything
// is printed, and the payment is checked (SprawdzPodatek of paymentcheck.h) with its
// reservations settled by the run's policy. Afterwards the payment's
// tax block is remembered as the last tax payment (OstatniPodatek), for the journal record.
bool DrukujPodatek(int rodzaj, const TDane &platnik, const TDane &odbiorca,
                   const QString &konto, const QString &symbolFormularza,
                   const QString &okres, bool drukujDate, bool drukujKwote,
                   QorDateTime data, Kwota kwota, const QString &zobowiazanie,
                   QChar rodzajIdentyfikatora, const QString &identyfikator);

// One tax payment with the texts as the slip prints them.
struct PlatnoscPodatku
{
    int rodzaj = 36;
    TDane platnik;
    TDane odbiorca;        // its Konto is the account printed
    QString symbol;        // form symbol, up to 6 characters
    QString okres;         // period, up to 7
    QString zobowiazanie;  // obligation identification, up to 21
    QChar rodzajId;        // identifier kind letter: N, R, P, 1, 2
    QString identyfikator; // up to 14
    bool drukujDate = true;
    bool drukujKwote = true;
    QorDateTime data;
    Kwota kwota;
};

// The last tax payment handed to DrukujPodatek: its recipient with the printed account and
// its 225-byte tax block, ready for the journal record. Empty (`jest` clear) before the
// first one.
struct OstatniaPlatnoscPodatkowa
{
    bool jest = false;
    TDane odbiorca;
    DanePodatkowe dane;
    QByteArray blok;
};
const OstatniaPlatnoscPodatkowa &OstatniPodatek();

// The recipient account of a tax slip: the account handed in when it is a whole number
// (longer than 8 characters and split into its parts), otherwise the office's base account
// with the text appended as its suffix (unless the base already ends with it); every "--"
// becomes "-".
QString KontoPodatkuNaDruk(const QString &konto, const QString &kontoBazowe);
// The identifier as the slip's 14 cells take it: digits only for a NIP, REGON or PESEL
// (N, R, P); letters and digits of an identity card or passport number (1, 2), in capitals.
QString IdentyfikatorNaDruk(QChar rodzaj, const QString &identyfikator);

// The layouts (one print job each; true when printed, as DrukujPodatek).
bool DrukujTeQrPodatki(const PlatnoscPodatku &p);        // kind 36
bool DrukujPodatekNaFormularzu(const PlatnoscPodatku &p); // kinds 37 and 40
