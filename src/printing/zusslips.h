#pragma once
#include "printing/slipblock.h"
#include "printing/zuslayout.h"
#include "rules/qordatetime.h"
#include "storage/tdane.h"

#include <QList>
#include <QString>

#include <array>
#include <initializer_list>

// The ZUS payment slips. A payment to ZUS is split over the three ZUS accounts; every slip
// prints one form (two parts: for the bank and for the payer) per account that has an
// amount. dpCashPayment chooses between a cash payment and a transfer.

// Prints the ZUS payment with the layout of its kind: 3 the report form on a blank sheet,
// 9 the graphic form drawn by the program, 13 the alternative blank-sheet form, 25 the fill
// of the pre-printed form. True only when the document really went to the printer: false
// after a preview, for any other kind, and when no account has an amount (the user is told).
bool DrukujZus(int rodzaj, const TDane &platnik, const DaneZus &zus, bool drukujDate, QorDateTime data);

// What every ZUS form writes for one account.
struct OdcinekZus
{
    int konto = 51;
    QString kwota;          // "1234,50"
    QString slownie;        // the amount spelled digit by digit
    QString kontoPlatnika;  // as the payer's record holds it
    QString nazwa;          // the payer's name in capitals
    QString nip;            // without dashes
    QString typIdUzup, idUzup, typWplaty, okres, nrDeklaracji;
    QString data;           // the date text; empty without printDate
};
// One per account with an amount, in the order 51, 52, 53.
QList<OdcinekZus> OdcinkiZus(const TDane &platnik, const DaneZus &zus, bool drukujDate, QorDateTime data);

// The ZUS account of a form: the fixed number of the institution, the separator, the
// account's own number ("1010102326-139-51" with "-").
QString KontoZus(int konto, const QString &separator);

// The parts that are not empty, trimmed and joined with the separator: a payer's box
// leaves out what the payer's record does not have.
QString ZlaczNiepuste(std::initializer_list<QString> parts, const QString &separator);

// The texts of the cell fields of the blank-sheet ZUS part (kinds 3 and 13) for one account;
// a field that does not belong to the payment (the payer's account on a cash payment, the
// amount in words on a transfer) is not shown.
struct WypelnienieZus
{
    std::array<QString, kPolaZus> teksty;
    std::array<bool, kPolaZus> widoczne{};
    QString wplacajacy;     // the payer's box: the date, and for a cash payment who pays and
                            // where from ("5-03-2026, Jan Kowalski, ul. Długa 5, 80-001 Gdańsk")
    bool gotowka = false;   // the cross strikes out "P" (cash) or "W" (transfer)
    QString &operator[](PoleZus p) { return teksty[size_t(p)]; }
    const QString &operator[](PoleZus p) const { return teksty[size_t(p)]; }
    bool pokaz(PoleZus p) const { return widoczne[size_t(p)]; }
};
// separator: the dash of the ZUS account ("—" on the report, "-" on the canvas form).
WypelnienieZus WypelnijOdcinekZus(const OdcinekZus &odcinek, const TDane &platnik, bool gotowka,
                                  const QString &separator);

// The forms, each one whole print job; true only when it reached the printer.
bool DrukujZusGraficzny(const TDane &platnik, const QList<OdcinekZus> &odcinki);      // 9
bool DrukujZusAlternatywny(const TDane &platnik, const QList<OdcinekZus> &odcinki);   // 13
bool DrukujZusNaFormularzu(const TDane &platnik, const QList<OdcinekZus> &odcinki);   // 25
bool DrukujTeQRzus(const TDane &platnik, const QList<OdcinekZus> &odcinki);           // 3 (report)
