#pragma once
// What the journal window shows, without the window: the kind boxes and their sets, the
// filter of records, the grid row of a record, the summary line and the preview text.
#include "rules/kwota.h"
#include "rules/qordatetime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TDziennikItem;
class tQorList;

// The kind boxes of the window, in their order.
enum class ZestawRodzajow {
    Przelewy,        // "przelewy"
    Zus,             // "przelewy i wpłaty ZUS"
    WplatyGotowkowe, // "wpłaty gotówkowe"
    Kasowe,          // "kasowe"
    Poczta,          // "poczta i korespondencja"
    Faktury,         // "faktury i rachunki"
    Inne,            // "inne druki"
};
constexpr int kZestawowRodzajow = 7;
QString NazwaZestawu(ZestawRodzajow zestaw);
bool RodzajWZestawie(int kind, ZestawRodzajow zestaw);

struct FiltrDziennika
{
    std::array<bool, kZestawowRodzajow> zestawy{}; // none checked: every kind
    QorDateTime od;       // the period by day; a record without a date always passes
    QorDateTime do_;
    QString tresc;        // the title contains it (letter case aside)
    QString nazwa;        // the payer's or recipient's short or full name contains it
};
bool PasujeDoFiltra(const TDziennikItem &record, const FiltrDziennika &filtr);

// The grid's column titles and the cells of one row ("lp" is the row number given; "data
// druku" the day and time of printing, "ponownie" before it for a reprint). With `skracaj`
// the names and the title are shortened to 50, 40 and 70 characters.
QStringList KolumnyDziennika();
QStringList WierszDziennika(const TDziennikItem &record, int lp, bool skracaj);

// The shown records of a list: indexes of the records that pass, and their sum (a reprint's
// amount is not added again).
struct WidokDziennika
{
    QList<int> indeksy;
    Kwota suma;
    int wszystkich = 0;
};
WidokDziennika FiltrujDziennik(tQorList &list, const FiltrDziennika &filtr);
// "pasuje <b>3</b> druki    na sumę: <b>…</b>,    ogółem w bazie: <b>10</b>"; with nothing
// shown "Nie znalazłem <b>żadnych</b> druków!    ogółem w bazie: <b>10</b>".
QString PodsumowanieDziennika(const WidokDziennika &widok);
// The preview pane's mark-up of a record.
QString PodgladWpisu(const TDziennikItem &record);

// ---- reprinting from the journal

// Prints a journal record again. The slip printing installs it; until then a reprint stops
// with a message saying that it is not available.
using PonownyWydruk = std::function<void(const TDziennikItem &record)>;
void UstawPonownyWydruk(PonownyWydruk printer);
// Checks whether the record's kind can be printed again ("Zaznacz jakiś druk na liście."
// without a record, the invoice and the not-available messages) and hands it to the
// installed printer.
void WydrukujPonownie(const TDziennikItem *record);

// The remembered state of the window (section "Dziennik Zetorka"): the six kind boxes other
// than the post box, both dates, both texts and the shortening box.
struct UstawieniaDziennika
{
    FiltrDziennika filtr;
    bool skracaj = true;
};
UstawieniaDziennika CzytajUstawieniaDziennika(QorDateTime dzisiaj);
void ZapiszUstawieniaDziennika(const UstawieniaDziennika &ustawienia);

// ---- saving the shown records

// The shown records with full texts, in the form the file's extension names: ".htm" or
// ".html" an HTML table, ".xls" a spreadsheet (XML Spreadsheet 2003), ".doc" an HTML
// document for a word processor, anything else tab-separated text with a title line.
// Text and HTML are Windows-1250 with CR LF; the spreadsheet is UTF-8 XML. The file is
// replaced atomically; a failure raises the error with the file's name.
QByteArray WidokDziennikaJako(const QString &fileName, tQorList &list, const WidokDziennika &widok);
void ZapiszWidokDziennika(const QString &fileName, tQorList &list, const WidokDziennika &widok);

// ---- printing the shown records

struct DpTable;
// The shown records as a ruled table (full texts, the header repeated on every page, the
// title column taking the rest of the width) with the summary under it.
DpTable TabelaDziennika(tQorList &list, const WidokDziennika &widok);
// Prints it through the print engine (printer, PDF or preview as the user chooses); true
// when it went to the printer.
bool DrukujDziennik(tQorList &list, const WidokDziennika &widok);
