#pragma once
// Bulk tax transfers without their window: one row per payer (its party data, the amount
// typed, the tax office found from its NIP), the cell rule, the status line, the account a
// row pays to, the period list, and the address list file that saves and reloads the rows.
#include "rules/qordatetime.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TUrzadSkarbowy;
class tQorItem;
struct TDane;

// The grid's eleven columns.
enum KolumnaHurtowa {
    kkLp, kkNazwa, kkAdres, kkKod, kkMiasto, kkZKonta, kkNip, kkKwota, kkUrzad, kkAdresUrzedu, kkKontoUrzedu,
    kkKolumn
};
QStringList KolumnyPrzelewowHurtowych(); // "lp", "nazwa", ... "konto"

struct WierszHurtowy
{
    QString nazwa, adres, kod, miasto, konto, nip;
    QString kwota = QStringLiteral("0,00");
    TUrzadSkarbowy *urzad = nullptr; // the office found for the NIP
    QString urzadNazwa, urzadAdres, urzadKonto;

    QString komorka(int kolumna) const; // the text of a column ("lp" is empty)
    void ustawKomorke(int kolumna, const QString &tekst);
};

// A row of a payer: display name, street, postal code, city, account and NIP, "0,00", and
// its office (ZnajdzUrzadWiersza).
WierszHurtowy WierszZeStrony(const TDane &strona);
// The rows of the parties, in their order; entries that are not party items are skipped.
QList<WierszHurtowy> WierszeZeStron(const QList<tQorItem *> &strony);
// Looks the row's office up from its NIP: its name, "address, code city" and base account
// go to the three office cells; without an office they are emptied.
void ZnajdzUrzadWiersza(WierszHurtowy &w);

// Whether a cell is acceptable: any "z konta"; "kwota" when it reads as more than 0 zł;
// every other cell when not empty.
bool KomorkaPoprawna(int kolumna, const QString &tekst);
bool WierszPoprawny(const WierszHurtowy &w);

// The account the row's slip carries for the form symbol entry and the account kind entry
// ("VAT: 222-2"): the payer's tax micro-account when the payment goes there (a NIP that
// makes none raises the reason); otherwise the office's account for the tax kind; for a
// row without an office the "konto" cell. `mikro` tells which it was. Raises the office's
// message when its account cannot be built.
QString KontoWiersza(const WierszHurtowy &w, const QString &formularz, const QString &rodzajKonta,
                     bool *mikro = nullptr);
// The status line of the current cell: "%d z %d: ", "To pole musi być wypełnione!" for an
// unacceptable cell, and on a new line "wpłata na konto: " with the row's account (and
// "(mikrorachunek podatkowy)"), or "nie rozpoznany urząd skarbowy!" without an office.
QString StatusWiersza(int wiersz, int wierszy, const WierszHurtowy &w, int kolumna, const QString &formularz,
                      const QString &rodzajKonta);

// The ready period texts: "YYMmm" of today's month moved by -1..-6, 0, +1, +2 months, then
// "YYK01".."YYK04" of today's year.
QStringList OkresyHurtowe(QorDateTime dzisiaj);
// The form symbol of an entry: the text before its first colon, trimmed.
QString SymbolHurtowy(const QString &formularz);

// The address list file: a title line and one line per row, every field in double quotes
// and separated by commas (a comma or quote in a name stays inside its field), CR LF,
// Windows-1250.
QByteArray ListaAdresow(const QList<WierszHurtowy> &wiersze);
// Reads such a file back. Each row looks up its office from its NIP again. A line that
// does not parse, or has too few or too many fields, stops with its number and nothing is
// read.
QList<WierszHurtowy> OdczytajListeAdresow(const QByteArray &bytes);
void ZapiszListeAdresowDoPliku(const QString &fileName, const QList<WierszHurtowy> &wiersze);
QList<WierszHurtowy> OdczytajListeAdresowZPliku(const QString &fileName);
