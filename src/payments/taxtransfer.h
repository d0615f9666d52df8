#pragma once
// The logic of the tax transfer window: the slip layouts and their payment kinds, the
// identifier and account previews (with the tax micro-account), the office found for a
// NIP, late-payment interest in the obligation and the amount, the quick payments, the
// page checks, and the journal record of a printed payment.
#include "journal/journal.h"
#include "printing/taxslips.h"
#include "rules/interest.h"
#include "rules/kwota.h"
#include "rules/qordatetime.h"
#include "storage/tdane.h"

#include <QChar>
#include <QString>
#include <QStringList>

class TUrzadSkarbowy;

// ---- layouts

// The three layouts in the order offered: P2 short pre-printed form (kind 40), P4 full
// pre-printed form (37), a blank A4 sheet (36).
int RodzajDlaUkladu(int uklad);
int UkladDlaRodzaju(int rodzaj);

// ---- payer's identifier

// (The identifier as the slip prints it is IdentyfikatorNaDruk of printing/taxslips.h.)
// The first character of an identifier-kind entry ("N: NIP" gives 'N').
QChar LiteraRodzaju(const QString &wpis);
// The identifier a payer block gives for a kind: NIP, REGON, PESEL, identity card or
// passport number.
QString IdentyfikatorPlatnika(const TDane &platnik, QChar rodzaj);

// The label beside the NIP: "Nazwa, Miasto" of the office that serves it, "Nie rozpoznałem
// urzędu skarbowego." when none does, "Podaj NIP!..." for two characters or fewer, or the
// text of an error raised by the look-up. `urzad` receives the office (or nullptr).
QString OpisUrzeduDlaNipu(const QString &nip, TUrzadSkarbowy **urzad);

// ---- recipient's account

struct KontoPrzelewu
{
    QString konto;            // what the slip prints; empty when there is none
    bool mikrorachunek = false;
    QString opis;             // the explanation shown under the account
};
// The account of an office payment. A payment that goes to the micro-account (by its form
// symbol, or by the account kind without one) goes there always: to the payer's
// micro-account when the identifier is a valid NIP or PESEL (kind N or P), to no account
// otherwise, `opis` asking for one. Other payments go to the office's account for the kind
// ("- (wybierz urząd skarbowy)" without an office; an office without a usable account gives
// an empty account and the reason in `opis`).
KontoPrzelewu KontoDlaUrzedu(const TUrzadSkarbowy *urzad, const QString &rodzajKonta, const QString &formularz,
                             QChar rodzajId, const QString &identyfikator);
extern const char16_t kBrakUrzedu[];       // "- (wybierz urząd skarbowy)"
extern const char16_t kBrakKontrahenta[];  // "wybierz kontrahenta"

// ---- interest

// What a recalculation of interest leaves in the window.
struct PrzeliczoneOdsetki
{
    OdsetkiPodatkowe odsetki;
    Kwota doliczone;            // interest added to the amount (0 when none is charged)
    QString zobowiazanie;       // the obligation field afterwards
    QString nota;               // the interest note
    bool notaWidoczna = false;  // only when the computed interest is above zero
    bool zmienKwote = false;    // the amount becomes `kwota`
    Kwota kwota;
    QString blad;               // why the interest cannot be counted (then nothing else changes)
};
// Interest on the obligation amount from the due date to the payment date (none with the
// box off). Charged interest puts "W TYM ODS." and the amount into the obligation field;
// otherwise the field is cleared only when it holds that text of the program, so a text
// the user typed stays. The amount becomes the obligation amount plus the interest only
// when an obligation amount was given. Interest that cannot be counted (a day before the
// first known rate) leaves its message in `blad` and its headline in the note.
PrzeliczoneOdsetki PrzeliczOdsetki(Kwota kwotaZobowiazania, QorDateTime termin, QorDateTime data, bool dolicz,
                                   StawkaPodatkowa stawka, const QString &zobowiazanie,
                                   const StawkiOdsetek &stawki);
// The text interest leaves in the obligation field (so that it can be recognised again).
bool ZobowiazanieOdsetekProgramu(const QString &zobowiazanie);

// ---- quick payment

struct WyborSzybkiejPlatnosci
{
    bool wypelniony = false;   // the preset gave a due date, a symbol and an account kind
    QorDateTime termin;
    QString symbol;
    int rodzajKonta = -1;      // index into RodzajeKont(), -1 to leave it
    bool zmienDate = false;
    QorDateTime data;
    bool zmienOkres = false;   // with no due date the year and period stay
    QString rok;
    QString okres;             // the period code, e.g. "M04"
};
// What choosing a quick payment changes, given the due date and payment date in the window.
WyborSzybkiejPlatnosci WybierzSzybkaPlatnosc(int kod, QorDateTime dzisiaj, QorDateTime termin, QorDateTime data);

// ---- checks of the pages (each raises the user's message)

void SprawdzPlatnika(const QString &nazwa, bool identyfikatorPrzyjety);
void SprawdzOdbiorce(bool wybrany); // an office, or a contractor, chosen as the payment says
void SprawdzPrzelew(const QString &formularz, const QString &okres, const QString &rok);

// ---- printing and the journal

// "symbol okres zobowiązanie".
QString TytulPrzelewu(const PlatnoscPodatku &p);
// The 225-byte tax block of the payment, with the account printed (`konto`).
QByteArray BlokPrzelewu(const PlatnoscPodatku &p);
// Files the printed payment at the head of the journal: the recipient carries the printed
// account (`konto`) and its bank. Nothing after a preview.
TDziennikItem *ZapiszPrzelewWDzienniku(const PlatnoscPodatku &p);

extern const char16_t kWydrukowanoPoprawnie[];
extern const char16_t kNieUdaloSieWydrukowac[];
