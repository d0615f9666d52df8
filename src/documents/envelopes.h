#pragma once
// Addresses for mail: printed directly on an envelope, on an A4 address page folded into a
// window envelope, and on a parcel label; the envelope formats and their windows, and the
// journal record of a shipment. Positions are in tenths of a millimetre from the paper's
// top-left corner, so the address lands in the envelope's window whatever border the
// printer cannot reach.
#include "rules/kwota.h"
#include "storage/tdane.h"

#include <QList>
#include <QPageSize>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class TDziennikItem;

// ---- formats and windows

enum class FormatKoperty { C4, B4, C5, B5, DL };

// The window codes: where the window of a window envelope lies on the folded page.
enum KodOkienka { LeweGorne = 0, LeweSrodek = 1, LeweDolne = 2, PraweGorne = 3, PraweSrodek = 4, PraweDolne = 5 };

struct OpisKoperty
{
    FormatKoperty format;
    QString wpis;          // the entry of the format list (mark-up)
    QString nazwa;         // "C4", "B4", "C5", "B5", "DL"
    int wysokosc;          // the height of the page area, 0.1 mm (the width is always 2100)
    QSize kopertaMm;       // the envelope lying flat: C4 229 × 324 … DL 220 × 110
    int zlozonaMm;         // the folded page's height: 297, 148 or 99
    QList<int> okienka;    // the window codes the envelope may have
    QPageSize::PageSizeId papier; // the envelope as a paper size of a printer
};

// The five formats in the order of the list: C4, B4, C5, B5 (the default), DL.
const QList<OpisKoperty> &FormatyKopert();
const OpisKoperty &OpisFormatu(FormatKoperty format);
inline constexpr FormatKoperty kDomyslnyFormat = FormatKoperty::B5;
// The format of a name ("DL", "c5"…), letter case aside; false when there is none.
bool FormatZNazwy(const QString &nazwa, FormatKoperty *format);

bool OkienkoDozwolone(FormatKoperty format, int kod);
// The window the page is printed for when `wybrane` is chosen: a window the envelope has
// is taken as it is; otherwise the window on the same side that the envelope has, the
// nearest in height (C4/B4 top, C5/B5 middle for a top window, DL bottom). So a C5 page
// with "left top" chosen prints for the left middle window, never for one on the right.
int OkienkoDlaFormatu(FormatKoperty format, int wybrane);

// The ten envelope types other documents offer ("koperta DL, okienko lewe", …), and the
// page height and window code of a type (a DL type has the bottom window of its side, the
// only windows a DL envelope has). A type outside the list stops with "Błąd
// wewnętrzny: Nieokreślony typ koperty: " (or "… typ okienka: ") and the number.
QStringList TypyKopert();
int WysokoscDlaTypu(int typ);
int OkienkoDlaTypu(int typ);

inline constexpr int kSzerokoscStrony = 2100;
inline constexpr QSize kRozmiarOkienka{900, 460};
inline constexpr int kOdstepOkienka = 100;
// The window of an address page of that height, 0.1 mm from the paper's corner (before it
// is cut to the text area of the printer).
QRect ProstokatOkienka(int wysokosc, int kod);

// ---- texts

// First name and surname, company, and the postal address: the correspondence address
// when it is filled, else the main one (values escaped for the mark-up).
QString BlokAdresowy(const TDane &strona);
// The party with its correspondence address in place of the main one when that is filled.
TDane AdresPocztowy(const TDane &strona);
// The addressee of an envelope typed field by field: title and name (or the name alone),
// the company when there is one, then address, postal code and city (values escaped).
QString TekstAdresata(const QString &tytul, const QString &imieNazwisko, const QString &firma,
                      const QString &adres, const QString &kod, const QString &miasto);
// The courtesy titles offered, and the one for a first name and surname: "Pani" when the
// first word ends with "a", else "Pan"; empty for an empty name.
QStringList TytulyGrzecznosciowe();
QString TytulDlaImienia(const QString &imieNazwisko);
// A body text for the address page: "<br>" or "<hr>" at the end of a line and every line
// break become "<br>", and a line starting with "_" is indented.
QString PrzygotujTresc(const QString &tekst);

// ---- printing

struct StronaAdresowa
{
    int wysokosc = 1480;           // the page area's height (OpisKoperty::wysokosc)
    int okienko = LeweSrodek;      // the window code
    const TDane *adresat = nullptr;
    QString tekstAdresata;         // mark-up of an addressee typed field by field (without `adresat`)
    bool ramka = true;             // a dashed frame around the window
    QString dopisek;               // the note above the address (plain text)
    QString dodatkowyTekst;        // mark-up beside the window, bottom-aligned
    QString tresc;                 // the body (mark-up), from 5 mm under the window on
};
// Prints the address page (job "Strona adresowa " and the note); true when it reached the
// printer. The window content is the note over a rule, then the address block; the body
// flows onto further pages.
bool DrukujStroneAdresowa(const StronaAdresowa &strona);

struct Koperta
{
    QString adresat;     // mark-up, bottom right in the envelope font
    QString nadawca;     // mark-up, top left in the window font
    QString notaLewa;    // bottom left, text font
    QString notaPrawa;   // top right, aligned right, text font
};
// The envelope itself (job "Koperta"): the text area in four quarters. The caller sets the
// envelope's paper and orientation for the job (dpPapier, dpOrientacja).
bool DrukujKoperte(const Koperta &koperta);

struct Nalepka
{
    QString opis;      // one line at the top
    TDane adresat;
    QString tytul;     // the job's title and the first line of the address
    Kwota wartosc;     // declared value, printed when not 0
    Kwota pobranie;    // cash on delivery, printed when not 0
};
// The parcel label (job "Nalepka PM " and the title) on the first printer whose name
// contains "nalep", for this job only.
bool DrukujNalepke(const Nalepka &nalepka);

// Files a shipment in the journal: kind 18 (envelope) or 39 (address page), no payer, the
// recipient, the current date and time.
TDziennikItem *ZapiszPrzesylke(int rodzaj, const TDane &odbiorca);
inline constexpr int kRodzajKoperta = 18;
inline constexpr int kRodzajStronaAdresowa = 39;
