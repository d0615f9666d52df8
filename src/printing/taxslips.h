#pragma once
#include "printing/paymentorder.h"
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

// One tax payment: what the tax window, the bulk series, a journal reprint and the command
// line hand to the slip printer.
struct PlatnoscPodatku
{
    int rodzaj = 36;       // 36 blank sheet, 37 full pre-printed form, 40 short pre-printed form
    TDane platnik;
    TDane odbiorca;        // the office or contractor; its Konto is the base account
    QString konto;         // the recipient account as the window shows it; a bare suffix
                           // ("-222-2") is appended to the base account
    QString symbol;        // form symbol ("PIT-37", "JPK_V7M")
    QString okres;         // period, up to 7 ("26M11")
    QString zobowiazanie;  // obligation identification, up to 21
    QChar rodzajId;        // identifier kind letter: N, R, P, 1, 2, 3
    QString identyfikator; // up to 14
    Kwota kwota;
    QorDateTime data;
    bool drukujKwote = true;
    bool drukujDate = true;
    bool gotowka = false;  // a cash payment (else a transfer); sets dpCashPayment
};

// A tax payment of an order (kind, parties, amount, date and the print flags; the recipient's
// account as the account) with the slip texts of a tax block (the block's account, when it
// has one, instead). The cash flag is dpCashPayment's.
PlatnoscPodatku PlatnoscPodatkuZeZlecenia(const ZlecenieZaplaty &z, const DanePodatkowe &d);

// Prints a tax payment. Returns true only when the slip really went to the printer (false
// after a preview, with dpPrinted clear). Before anything is printed: a cancelled printer
// dialog raises "Przerwano drukowanie.", a negative amount, a form symbol longer than the
// six cells of a pre-printed form (even without its dashes) and an account the user does
// not want to print raise their messages. Texts longer than their cells are cut and the
// user is told which. Afterwards the payment's tax block is remembered as the last tax
// payment (OstatniPodatek), for the journal record.
bool DrukujPodatek(const PlatnoscPodatku &platnosc);
// The same, the payment given field by field and the cash flag taken from dpCashPayment.
bool DrukujPodatek(int rodzaj, const TDane &platnik, const TDane &odbiorca,
                   const QString &konto, const QString &symbolFormularza,
                   const QString &okres, bool drukujDate, bool drukujKwote,
                   QorDateTime data, Kwota kwota, const QString &zobowiazanie,
                   QChar rodzajIdentyfikatora, const QString &identyfikator);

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

// The layouts (one print job each; true when printed, as DrukujPodatek), given the payment
// as DrukujPodatek made it ready: odbiorca.Konto is the account printed, every text fits
// its cells.
bool DrukujTeQrPodatki(const PlatnoscPodatku &p);        // kind 36
bool DrukujPodatekNaFormularzu(const PlatnoscPodatku &p); // kinds 37 and 40
