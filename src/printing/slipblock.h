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

// The bytes cut, or padded with zero bytes, to `size`.
QByteArray BlokDlugosci(const QByteArray &bytes, int size);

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

inline constexpr int kBlokPlatnosci = 225;

// ---- the 225-byte tax block (kinds 36, 37 and 40) of a payment record

struct DanePodatkowe
{
    QChar RodzajIdentyfikatora; // N, R, P, 1, 2 or 3
    QString Identyfikator;      // up to 14 characters
    QString Symbol;             // form symbol, 6; a longer one (up to 18) also at 206
    QString Zobowiazanie;       // obligation identification, 21
    QString Okres;              // period, 7
    QString Nazwa;              // recipient name, 50
    QString Adres;              // recipient address, 50 (see AdresPodatkowy)
    QString Konto;              // account, 50
};

// "street, code town": the address as the tax block holds it.
QString AdresPodatkowy(const QString &ulica, const QString &kod, const QString &miasto);
// The 225 bytes: each text a length byte and its Windows-1250 bytes, cut to its slot; what
// the texts leave is zero.
QByteArray BlokPodatkowy(const DanePodatkowe &dane);
// The texts back from 225 bytes; a length byte larger than its slot is read as the slot.
DanePodatkowe OdczytajBlokPodatkowy(const QByteArray &blok);

// ---- the 225-byte ZUS payment block (kinds 3, 9, 13, 25) of a payment record

// The three ZUS accounts, in the order of the block and of the printed slips: social
// insurance (51), health insurance (52), Labour Fund with FGŚP (53).
inline constexpr int kKontaZus[3] = {51, 52, 53};

struct DaneZus
{
    QString Kwoty[3];      // amount per account ("1234,50"); empty: nothing is paid to it
    QString Slownie[3];    // the amount spelled digit by digit ("jed*dwa*zł*pię*zer*gr")
    QChar TypIdUzup;       // supplementary identifier kind: R, P, 1 or 2
    QString IdUzup;        // supplementary identifier, up to 14
    QChar TypWplaty;       // payment type: S, M, U, T, D, E or K
    QString NrDeklaracji;  // two digits ("01")
    QString Okres;         // year and month ("200101")
};

// The amount of one account as the block holds it: "1234,50" when the account is on and
// the amount is not zero, else empty; the digit-by-digit words whenever the account is on.
void UstawKwoteZus(DaneZus &dane, int konto, Kwota kwota, bool wlaczone = true);
// The 225 bytes: three amounts (13 each), three spelled amounts (36 each), the identifier
// kind, the identifier (15), the payment type, the declaration number (3) and the period
// (7); each text a length byte and its Windows-1250 bytes cut to its slot, a letter that is
// missing written as a space, the rest zero.
QByteArray BlokZus(const DaneZus &dane);
// The texts back from 225 bytes; a length byte larger than its slot is read as the slot.
DaneZus OdczytajBlokZus(const QByteArray &blok);
