#pragma once
#include "rules/kwota.h"

#include <QByteArray>
#include <QString>

// The 92-byte block a payment order carries for the layouts that need more than the order's
// own fields: the numbers of a cash slip (kinds 7 and 8; the transfer number of kind 1) and
// the bank's data of a foreign transfer or a withdrawal order (kinds 30, 31, 32). Texts are
// a length byte and Windows-1250 bytes; every length is checked against its slot, so a
// damaged block reads as shorter texts, never past its end.

inline constexpr int kBlokZalacznika = 92;

// Cash slip block:
//   0  int32  document number (0 for a quick KP)
//   4  int32  cash report number (0: not entered in a report)
//   8  int32  position in the cash report; also the transfer number of kind 1
//  12  1 + 12 formatted document number
//  25  1 + 66 name of the cash plan
struct DaneKasowe
{
    int numer = 0;
    int raport = 0;
    int pozycja = 0;
    QString numerTekst;
    QString planKasowy;
};
QByteArray BlokKasowy(const DaneKasowe &dane);
DaneKasowe OdczytajBlokKasowy(const QByteArray &blok);

// Block of the bank orders:
//   0  1 + 15 currency of the foreign transfer ("EUR"); empty: no transfer data
//  16  int64  amount in that currency, 1/10000 of its unit
//  24  byte   options (the bits below)
struct DaneZleceniaBankowego
{
    QString waluta;
    Kwota kwotaWWalucie;
    bool kosztyBeneficjenta = false; // the beneficiary bears the costs (else the payer)
    bool pilny = false;              // urgent transfer
    bool niehandlowy = false;        // a non-trade payment (else trade)
    bool calySaldo = false;          // withdrawal: the whole balance instead of an amount
    bool gotowka = false;            // withdrawal: in cash instead of to an account
};
QByteArray BlokZleceniaBankowego(const DaneZleceniaBankowego &dane);
DaneZleceniaBankowego OdczytajBlokZleceniaBankowego(const QByteArray &blok);
