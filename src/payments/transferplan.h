#pragma once
// The transfer plan and the transfer browser without their windows: the plan's and the
// journal's payments shown together (the list choice, the filters by date and text, the
// grouping with member counts, the grid's cells and summary, the period presets), the
// commands on one payment (reprint, pay the same today, confirm, remove, the clone chooser),
// the printed list, and what the payment editor reads from and writes into a payment record
// (its pages, layouts, the tax and ZUS blocks).
#include "journal/journal.h"
#include "journal/journalreprint.h"
#include "printing/slipblock.h"
#include "printing/slipdispatch.h"
#include "rules/kwota.h"
#include "rules/qordatetime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class tQorList;

// ---- which records, and how

// `rbPlanowane`, `rbWszystkie`, `rbWydrukowane` (the default), `rbPotwierdzone`.
enum class ListaPrzelewow { Planowane, Wszystkie, Wydrukowane, Potwierdzone };

// The grouping keys of `cbGrupujWedlug`, in its order.
enum class KluczGrupowania {
    Brak,
    OdbiorcaNazwa, OdbiorcaMiasto, OdbiorcaNip, OdbiorcaBank,
    UzytkownikNazwa, UzytkownikMiasto, UzytkownikNip, UzytkownikBank,
    Data, Tydzien, Miesiac, Tytul, Kwota,
};
QStringList NazwyGrupowania();
// Grouping by date, week or month puts the group key into the date cell.
bool GrupowanieDatami(KluczGrupowania klucz);
// The record's key, lower-cased: the recipient's or the user's name, town, NIP or bank (the
// bank derived from the account), the date, the week's Monday, the month's first day, the
// title, or the amount right-aligned in 18 characters.
QString KluczPrzelewu(const TDziennikItem &r, KluczGrupowania klucz);

struct FiltrPrzelewow
{
    ListaPrzelewow lista = ListaPrzelewow::Wydrukowane;
    bool wgDat = false;      // the date panel is open
    QorDateTime od, do_;     // inclusive; a zero bound is ignored, a record without a date passes
    bool wgTekstu = false;   // the text panel is open
    QString tytul, wystawca, odbiorca;
    bool grupuj = false;     // the grouping panel is open
    KluczGrupowania klucz = KluczGrupowania::Brak;
    bool sortuj = false;     // "posortuj alfabetycznie" (by the group key)
};
// Whether a record passes the filter (only payments do; the confirmed choice wants the mark).
bool PasujePrzelew(const TDziennikItem &r, const FiltrPrzelewow &f);

// The period presets of "Wystawione w okresie:": "- (okres wg dat)", "dzisiaj", "ten
// tydzień", "ten miesiąc", "ten kwartał", "ten rok", "poprzedni tydzień", "poprzedni
// miesiąc", "poprzedni kwartał", "poprzedni rok".
QStringList NazwyOkresow();
struct Okres
{
    QorDateTime od, do_;
};
// The dates of preset `indeks` (1 and up) for the day; the first entry has none.
Okres OkresDat(int indeks, QorDateTime dzisiaj);

// ---- the shown rows

struct WierszPrzelewu
{
    TDziennikItem *rekord = nullptr;           // the payment; none for a group row
    bool zPlanu = false;                       // the plan holds it
    std::shared_ptr<TDziennikItem> grupa;      // a group row: a copy of its first member
    QString klucz;                             // the group key
    // The row's record as shown: the payment or the group row.
    const TDziennikItem &pokazany() const { return grupa ? *grupa : *rekord; }
};

struct WidokPrzelewow
{
    QList<WierszPrzelewu> wiersze;
    int pokazanych = 0;   // payments shown, a group counting all its members
    int wDzienniku = 0;   // records of the journal
    Kwota suma;
};
// Collects the plan's records (planned or all), then the journal's (unless only planned),
// filters them and groups them.
WidokPrzelewow FiltrujPrzelewy(const FiltrPrzelewow &f);

QStringList KolumnyPrzelewow();
// The seven mark-up cells of a row; a plan record's date is red before today, navy within
// the next three days, grey later.
QStringList KomorkiPrzelewu(const WierszPrzelewu &w, int lp, KluczGrupowania klucz, QorDateTime dzisiaj);
// "<b>%d</b> z %d elementów w Dzienniku ogółem, suma kwot: <b>%s</b>".
QString PodsumowaniePrzelewow(const WidokPrzelewow &w);

// The remembered state (registry "Moduł Przelewy").
struct UstawieniaPrzelewow
{
    FiltrPrzelewow filtr;
    int okres = 0;
};
UstawieniaPrzelewow CzytajUstawieniaPrzelewow(QorDateTime dzisiaj);
void ZapiszUstawieniaPrzelewow(const UstawieniaPrzelewow &u);

// ---- commands on one payment

// The payment of the row; a group row (or none) stops with the grouping message.
TDziennikItem &PrzelewWiersza(const WierszPrzelewu *w);
// Whether the plan holds the record.
bool WPlanie(const TDziennikItem *r);
// Sets the confirmed mark (never cleared here) and writes the list that holds the record.
void OznaczPotwierdzony(TDziennikItem &r);
// Asks, then removes the record from the journal or the plan and saves every database.
// True when removed.
bool UsunPrzelew(TDziennikItem &r);

// A payment as the slip printer prints it; a real print files a copy at the head of the
// journal, and a record that came from the plan leaves the plan.
class PrzelewDoDruku : public RekordDziennikaDoPrzedruku
{
public:
    PrzelewDoDruku(const TDziennikItem &doDruku, const TDziennikItem *zPlanu)
        : RekordDziennikaDoPrzedruku(doDruku), m_record(doDruku), m_plan(zPlanu)
    {
    }
    void dodajKopieDoDziennika() const override;

private:
    const TDziennikItem &m_record;
    const TDziennikItem *m_plan;
};
// Prints the payment (the cash mark of the record chooses the slip's cash form). A journal
// record is reprinted as the journal does it; a plan record moves to the journal. With
// `dzisiaj` a copy dated today is printed and filed as a new payment (a plan record then
// leaves the plan too); the record itself keeps its date. True when it reached the printer.
bool WydrukujPrzelew(const TDziennikItem &r, bool dzisiaj);
// Prints a payment that is no list's (the editor's new or cloned one), or an edited copy of
// a plan record (`zPlanu`); filed at the head of the journal after a real print.
bool DrukujNowyPrzelew(const TDziennikItem &r, const TDziennikItem *zPlanu = nullptr);

// The clone chooser's payments: the journal's payment records, newest first, at most 301.
QList<TDziennikItem *> PrzelewyDoSklonowania();
// The choice "Wybierz przelew" / "Który przelew chcesz sklonować?"; stops with "Nie
// wybrałeś przelewu!" when cancelled.
TDziennikItem &WybierzPrzelewDoSklonowania();

// ---- printing the list

struct DpTable;
DpTable TabelaPrzelewow(const WidokPrzelewow &w);
// The table in landscape with the title "Wykaz przelewów"; true when it went to the printer.
bool DrukujWykazPrzelewow(const WidokPrzelewow &w);

// ---- the payment editor's pages

enum class StronaPrzelewu { Przelew, Podatkowy, Zus };
StronaPrzelewu StronaDlaRodzaju(int kind);

// `cbRodzajWP`: the nine layouts of an ordinary payment and their kinds (kind 0 and any
// other kind select the fourth entry).
QStringList UkladyWP();
int RodzajUkladuWP(int indeks);
int UkladWPDlaRodzaju(int kind);
// "podatkowy graficznie" (36), "podatkowy nadruk" (37), "podatkowy skrócony nadruk" (40).
QStringList UkladyPodatkowe();
int RodzajUkladuPodatkowego(int indeks);
int UkladPodatkowyDlaRodzaju(int kind);
// "ZUS graficznie" (3), "ZUS uproszczony" (13; also shows 9), "ZUS nadruk" (25).
QStringList UkladyZus();
int RodzajUkladuZus(int indeks);
int UkladZusDlaRodzaju(int kind);

// Writes the tax page into the record: the tax block (texts cut to their slots), the office
// as the recipient (name, address, account and the bank of the account; no postal code or
// town), the title "symbol period obligation" and the kind of the layout.
void ZapiszPodatek(TDziennikItem &r, const DanePodatkowe &podatek, int uklad);

// The entries of the ZUS page's lists: the payment types "S: składka za 1 miesiąc" … "K:
// przypisy pokontrolne" and the supplementary identifier kinds "R: Regon", "P: Pesel", "1:
// Dowód osobisty", "2: Paszport". An entry's letter is its first character.
QStringList TypyWplatZus();
QStringList RodzajeIdZus();
// The index of the entry that begins with the letter, or 0.
int WpisDlaLitery(const QStringList &wpisy, QChar litera);

// What the ZUS page edits; the amounts are amounts, their texts and words are built from them.
struct EdycjaZus
{
    QString nrDeklaracji;  // two digits
    QString okres;         // "RRRRMM"
    QChar typWplaty;
    QChar typId;
    QString id;
    std::array<Kwota, 3> kwoty{};
};
EdycjaZus OdczytajEdycjeZus(const QByteArray &blok225);
// Writes the ZUS page: the block with every amount text ("1234,50", a comma whatever the
// system's locale) and its spelled form rebuilt from the amounts (an account with no amount
// has neither), the total as the record's amount, the period and the declaration number as
// its title and number ("202401 01"), and the kind of the layout.
void ZapiszZus(TDziennikItem &r, const EdycjaZus &zus, int uklad);
