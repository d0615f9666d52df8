#pragma once
// The bank directory: bank branches (TBAnk, database 24 "banki.dat"), the short list used to
// name the bank of an account (TMalyBAnk, database 42 "Oddzialy.dat"), the table of central
// banks by the first three digits of a sort code, the splitting and formatting of account
// numbers, and the rebuilding of the bank list from the clearing house's file or from the
// national bank's published directory ("plewibnra.txt").
#include "storage/qoritems.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class StartupSequence;
class tQorList;

// One bank branch. Slots: Texts[0] Numer (sort code), [1] NumerBanku, [2] Skrot (short
// name), [3] Nazwa (branch name), [4] Ulica, [5] Kod, [6] Miasto, [7] RozliczaPrzez (the
// sort code of the branch that clears for it); Flags[0] PolecenieZaplaty, [1] IBAN,
// [2] Czeki; Ints[0] NumerBRIR.
class TBAnk : public TqorGenericItem
{
    QOR_CLASS(TBAnk)
public:
    const QString &Numer() const { return Texts[0]; }
    const QString &NumerBanku() const { return Texts[1]; }
    const QString &Skrot() const { return Texts[2]; }
    const QString &Nazwa() const { return Texts[3]; }
    const QString &Ulica() const { return Texts[4]; }
    const QString &Kod() const { return Texts[5]; }
    const QString &Miasto() const { return Texts[6]; }
    const QString &RozliczaPrzez() const { return Texts[7]; }
    bool PolecenieZaplaty() const { return Flags[0]; }
    bool IBAN() const { return Flags[1]; }
    bool Czeki() const { return Flags[2]; }
    qint32 NumerBRIR() const { return Ints[0]; }
};

// The short form of a branch: sort code and display name, stored as two texts.
class TMalyBAnk : public tQorObject
{
    QOR_CLASS(TMalyBAnk)
public:
    QString Numer;
    QString Nazwa;

    void Load(tQorStream &stream) override;
    void Store(tQorStream &stream) const override;
    QString ExportString(QChar separator) const override;
    QString ExportTitleString(QChar separator) const override;
};

// A row of the central banks table: the first three digits of a sort code, a short symbol
// and the full name of the bank.
struct TCentralaBanku
{
    const char *Kod;
    const char *Symbol;
    const char *Nazwa;
};
// The 68 rows in table order.
const std::vector<TCentralaBanku> &CentraleBankow();

// The parts of an account number: check digits (two digits of an NRB, empty for an older
// number without them, "?" when a number with a bank's sort code in the NRB place fails
// its check), sort code and account part.
struct TBankSkladnikiNumeruKonta
{
    QString KontrolneCyfry;
    QString NumerBanku;
    QString NumerKonta;
};

// The print options that shape account numbers. The print settings set them; until then
// they have their defaults.
struct OpcjeNumerowKont
{
    bool IBANciurkiem = false;     // "numery kont drukuj ciurkiem": one unbroken string
    bool IBANdzielonyCo4 = true;   // "numery IBAN dziel co 4 cyfry"
};
const OpcjeNumerowKont &NumeryKont();
void UstawNumeryKont(const OpcjeNumerowKont &options);

// The print engine sets this while it prints with its dialog: an account that cannot be
// split then asks whether to stop.
void UstawDrukowanieKont(bool printing);

// Splits an account number. While a print is in progress (see UstawDrukowanieKont) an
// account that does not split asks "Podany numer konta nie jest prawidłowy, nie może zostać
// użyty. Przerwać?": yes raises "Przerwano.", no prints it as typed (the text before the
// first "-" as the sort code, the rest after it as the account part).
TBankSkladnikiNumeruKonta RozbierzKonto(const QString &account);
// The same split without the question, for display.
TBankSkladnikiNumeruKonta RozbierzKontoBezPytania(const QString &account);

// The name of the branch that keeps the account: "-" for an empty text, "» brak bazy
// banków" when the short list is empty (or not open), "» nie rozpoznany bank" when no
// branch has the sort code.
QString NazwaBanku(const QString &account);
// The full name of the central bank of the account's sort code, or empty.
QString BankCentralny(const QString &account);
// The central bank's name for the first three digits of a sort code, or empty.
QString BankCentralnyDlaNumeru(const QString &sortCode);
// The account text for a slip. With "numery IBAN dziel co 4 cyfry" the sort code and the
// account part are grouped in fours and the parts are joined with single spaces (an empty
// part adds no space); otherwise the three texts are joined as they are.
QString FormatujKonto(const QString &checkDigits, const QString &sortCode, const QString &accountPart);

// ---- the bank list from outside files
//
// Both readers take the file's bytes, read every line first and return the branches; a
// line they cannot read raises a stop message naming the line, and nothing is changed.

// The clearing house's tab-separated file (Windows-1250): every line with more than four
// tabs is one branch (a first line without a digit in its first column is a header).
std::vector<std::unique_ptr<TBAnk>> CzytajBazeKIR(const QByteArray &bytes);
// The national bank's directory "plewibnra.txt" (code page 852, 32 tab-separated fields
// padded with spaces, no header line).
std::vector<std::unique_ptr<TBAnk>> CzytajBazeNBP(const QByteArray &bytes);
// The short list entry of a branch: sort code and "Skrot Nazwa".
std::unique_ptr<TMalyBAnk> MalyBankZ(const TBAnk &bank);

// The largest bank file accepted (the real ones are a few megabytes).
constexpr qint64 kMaxBankFileSize = 64 * 1024 * 1024;

// Rebuilds the bank list (database 24) from the clearing house's file, saves it and says
// "Banków: %d". The old list stays when the file cannot be read. Returns the count.
int WczytajBazeKIR(const QString &fileName);
// Rebuilds the bank list and the short list (databases 24 and 42) from the national bank's
// directory, saves both and says "Banków: %d". Returns the count.
int WczytajBazeNBP(const QString &fileName);
// Rebuilds the short list from the bank list and saves it ("Zapisz plik oddzialy.dat").
// Returns the count.
int ZapiszMaleBanki();

// ---- shipped data and start-up

// The shipped copies of "banki.dat" and "Oddzialy.dat" live beside the program with the
// other shipped lists (shippeddata.h): a data folder that lacks its bank files gets them
// before the lists are opened.
// Copies the shipped files that are missing in their database paths, then opens
// databases 24 and 42 for reading on first use. Used by start-up and by welorat-cli.
void OtworzBazyBankow();

// The bank subsystem's start-up: registers TBAnk and TMalyBAnk (stage ItemStorage) and adds
// the opener of group 1 ("Odczytuję bazę banków...").
void RegisterBankStartup(StartupSequence &sequence);
void RegisterBankTypes();
