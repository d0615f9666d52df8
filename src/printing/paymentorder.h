#pragma once
#include "rules/kwota.h"
#include "rules/qordatetime.h"
#include "storage/tdane.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The payment order that an entry window, the transfer plan or the print journal hands to
// the slip dispatcher (DrukujPrzelew), and the slip texts made from it.

// Set by the entry windows when the payment is a cash deposit rather than a transfer: the
// slip then marks "wpłata gotówkowa" and prints the amount in words where a transfer has the
// payer's account.
extern bool dpCashPayment;

struct ZlecenieZaplaty
{
    int rodzaj = 22;             // payment kind code: selects the layout
    TDane platnik;               // payer / issuer
    TDane odbiorca;              // recipient
    QString dodatkowyTekst;      // extra text (address block above the O2 form, list lines)
    QString tytul;               // "tytułem"
    bool drukujDate = true;
    bool drukujKwote = true;
    QorDateTime data;
    Kwota kwota;
    std::optional<QByteArray> zalacznik; // the kind's 92-byte block, when it has one
};

// The amount as the kind's layout prints it ("1234,50", "=1234,50=", "PLN =1234,50=",
// "zł = 1234,50 =", "PLN 1234,50", otherwise "1 234,50 zł"); empty without printAmount.
QString TekstKwotyPrzelewu(int rodzaj, Kwota kwota, bool drukujKwote);
// The amount in words for the kind: the digit-word style (grosze as words) on the WP
// slips (kinds 0, 22, 26, 27, 28, 29), full words on the others; empty without printAmount.
QString KwotaSlownieDlaRodzaju(int rodzaj, Kwota kwota, bool drukujKwote);
// The amount on the character cells of the WP slips: "1234,50" (comma, two decimals, no
// thousands separator); empty without printAmount.
QString KwotaNaKratkach(Kwota kwota, bool drukujKwote);
// The date on the slip ("5-03-2026"); empty without printDate or without a date.
QString TekstDatyPrzelewu(QorDateTime data, bool drukujDate);
// "Adres, Kod Miasto" of a party, leaving out the parts that are empty.
QString LiniaAdresu(const TDane &d);
// One line of the notice about cut texts: "- tytuł (140 znaków z 800)".
QString OpisObcietegoPola(const QString &pole, qsizetype zostalo, qsizetype bylo);
// Tells the user which texts the document cuts to its fields ("Nie wszystko mieści się na
// druku - te pola zostaną obcięte:" with the lines of OpisObcietegoPola); nothing when none.
void PowiedzOObcietychPolach(const QStringList &opisy);
// The name used in descriptions and job titles: the short name, else the name, else the
// first name and surname.
QString NazwaKrotka(const TDane &party);
