#pragma once
// The payment record `TDziennikItem` of the print journal, the transfer plan and the cash
// report; its kind table; filing a printed document (`DodajDoDziennika`), recording a
// reprint (`DodajWydrukowany`), the one-line description and merging into a group row.
#include "printing/slipblock.h"
#include "rules/kwota.h"
#include "rules/qordatetime.h"
#include "storage/qoritems.h"
#include "storage/tdane.h"

#include <QByteArray>
#include <QString>

class StartupSequence;
class tQorItem;

class TDziennikItem : public TqorGenericItem
{
    QOR_CLASS(TDziennikItem)
public:
    static constexpr quint16 kStreamId = 4029;
    static constexpr int kBlok225 = kBlokPlatnosci;  // the tax or ZUS block
    static constexpr int kBlok92 = kBlokZalacznika;  // the block handed to the slip printer

    TDane Wystawca; // payer ("zleceniodawca")
    TDane Odbiorca; // recipient ("kontrahent")
    QByteArray Blok225 = QByteArray(kBlok225, '\0');
    QByteArray Blok92 = QByteArray(kBlok92, '\0');
    int Czlonkow = 0; // members merged into a group row; in memory only

    // The slots by meaning.
    QString Tytul() const { return Texts[2]; }
    void setTytul(const QString &t) { Texts[2] = t; }
    QString Numer() const { return Texts[5]; }
    void setNumer(const QString &t) { Texts[5] = t; }
    QString DodatkowyTekst() const { return Texts[6]; }
    void setDodatkowyTekst(const QString &t) { Texts[6] = t; }
    int Rodzaj() const { return Ints[0]; }
    void setRodzaj(int kind) { Ints[0] = kind; }
    Kwota KwotaWpisu() const { return Amounts[0]; }
    void setKwota(Kwota a) { Amounts[0] = a; }
    Kwota Pobranie() const { return Amounts[1]; }
    Kwota OplataPocztowa() const { return Amounts[2]; }
    bool Eliksir() const { return Flags[0]; }
    bool Gotowkowy() const { return Flags[1]; }
    bool DrukujKwote() const { return Flags[2]; }
    bool DrukujDate() const { return Flags[3]; }
    bool Grupa() const { return Flags[4]; }
    bool BylNaZbiorowce() const { return Flags[6]; }
    bool Potwierdzony() const { return Flags[7]; }
    QorDateTime Data() const { return Dates[0]; }
    void setData(QorDateTime d) { Dates[0] = d; }
    // When the document went to the printer ("data druku"; 0 for a record filed before the
    // program kept it, and for a planned payment).
    QorDateTime DataDruku() const { return Dates[1]; }
    // A copy filed by a reprint: one more print of a document already in the journal, whose
    // amount is not paid a second time.
    bool PonownyWydruk() const { return Flags[8]; }

    // Stored form: the generic slots, the payer, the recipient (party blocks in their
    // stream form), then the 225 and the 92 bytes as they are.
    void Load(tQorStream &stream) override;
    void Store(tQorStream &stream) const override;
    // The generic item's export texts followed by those of the payer and the recipient.
    QString ExportString(QChar separator) const override;
    QString ExportTitleString(QChar separator) const override;
    // Copies the slots, both party blocks and both byte blocks.
    void CopyFrom(const TqorGenericItem *other) override;
    // Also requires equal party blocks and equal byte blocks.
    bool SameAs(const TqorGenericItem *other) const override;
};

// A new record with the same contents (the member count starts again at 0).
std::unique_ptr<TDziennikItem> KopiaWpisu(const TDziennikItem &record);

// ---- kinds

// The name shown in the journal, the group of the transfer browser, the icon name
// ("ZUS", "PODATKI", "PRZELEW", "POCZTA", "FAKTURA", "MAGAZYN", "KASOWE" or empty) and the
// icon tag of the mark-up lists.
QString NazwaRodzaju(int kind);
QString GrupaRodzaju(int kind);
QString NazwaIkonyRodzaju(int kind);
QString IkonaRodzaju(int kind);

bool RodzajZus(int kind);       // 3, 9, 13, 25
bool RodzajPodatki(int kind);   // 36, 37, 40
bool RodzajPrzelew(int kind);   // 0, 1, 2, 4, 22, 26..29
bool RodzajPoczta(int kind);    // 18, 38, 39, 44
bool RodzajFaktura(int kind);   // 10
bool RodzajMagazyn(int kind);   // 19, 42, 43, 46
bool RodzajKasowy(int kind);    // 5, 7, 8, 32
// A payment: ZUS, tax or transfer.
bool RodzajPlatnosc(int kind);
// A payment or kind 4, 5, 7, 8, 11 or 12.
bool RodzajPieniezny(int kind);

// ---- filing

struct NowyWpis
{
    int rodzaj = 0;
    const TDane *wystawca = nullptr;
    const TDane *odbiorca = nullptr;
    bool drukujDate = false;
    bool drukujKwote = false;
    bool plan = false;      // file into the transfer plan instead of the journal
    bool gotowka = false;
    bool eliksir = false;
    QorDateTime data;
    Kwota kwota;
    QString numer;
    QString tytul;
    const QByteArray *blok92 = nullptr;
    const QByteArray *blok225 = nullptr;
};

// Files a printed (or planned) document: a new record, with the time of printing, at the
// head of the journal (or of the plan), kinds 7 and 8 also at the end of the cash report; every list that received
// it is saved at once. Nothing happens after a preview. When the record cannot be built
// (a list is not open) the user is told that the document was not recorded, no list
// changes and the result is nullptr. When a file cannot be written the user is told too,
// and the record stays filed in memory for the next save.
TDziennikItem *DodajDoDziennika(const NowyWpis &wpis);
TDziennikItem *DodajDoDziennika(int rodzaj, const TDane *wystawca, const TDane *odbiorca, bool drukujDate,
                                bool drukujKwote, bool plan, bool gotowka, bool eliksir, QorDateTime data,
                                Kwota kwota, const QString &numer, const QString &tytul,
                                const QByteArray *blok92 = nullptr, const QByteArray *blok225 = nullptr);
// The same with the party items (either may be none).
TDziennikItem *DodajDoDziennikaStron(const NowyWpis &wpis, const tQorItem *uzytkownik, const tQorItem *kontrahent);
// A series of filings (a bulk print): while one is alive, DodajDoDziennika files records
// without writing the lists after each one; the lists that received records are written once
// when the outermost series ends, however it ends (an error or a cancel included), and a
// file that cannot be written is reported as after a single filing.
class SeriaWpisowDziennika
{
public:
    SeriaWpisowDziennika();
    ~SeriaWpisowDziennika();
    SeriaWpisowDziennika(const SeriaWpisowDziennika &) = delete;
    SeriaWpisowDziennika &operator=(const SeriaWpisowDziennika &) = delete;
};
// The record most recently filed into the journal by DodajDoDziennika, while it is still
// there (none at start, after it was deleted, or after the journal was read again).
TDziennikItem *OstatnioDodany();

// Records a print of a stored record: a copy with the time of this print is appended at the
// end of the journal and the journal is saved. The copy is marked as a reprint when the
// record is a journal record or was printed before (a planned payment's first print is not). The record itself stays where it is (the journal, the plan or a
// caller's own copy), so no record is ever held by two lists.
TDziennikItem *DodajWydrukowany(const TDziennikItem &record);

// Files a payment printed from the transfer plan's windows: a copy of `printed` at the head
// of the journal. When `fromPlan` is a record of the plan, it leaves the plan and is freed,
// so the payment is held by the journal alone (`printed` may be that record itself, or an
// edited copy of it). Both files are written at once, the journal first: when it cannot be
// written the user is told and the plan's file is left as it was. Nothing after a preview; the
// journal's new record, or nullptr when nothing was filed (the user is told).
TDziennikItem *DodajWydrukowanyPrzelew(const TDziennikItem &printed, const TDziennikItem *fromPlan = nullptr);

// Removes the record at `index` of the journal and saves the journal at once. False when
// the index is outside the list.
bool UsunWpis(int index);

// ---- descriptions

// "icon date -- kind -- <b>amount</b><br>payer dla <b>recipient</b>, title".
QString OpisWpisu(const TDziennikItem &record);
// Merges R into the group row G (nothing unless G is a group row).
void ScalWpis(TDziennikItem &group, const TDziennikItem &record);

// Registers TDziennikItem (stage ItemStorage).
void RegisterJournalStartup(StartupSequence &sequence);
void RegisterJournalTypes();
