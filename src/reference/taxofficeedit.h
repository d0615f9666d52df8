#pragma once
// The editing of the tax office directory without its window: the texts the editor shows
// for an office, the form written into an office, new and removed offices, the table applied
// to the list, and the maintenance import of an office list from a tab-separated file.
// Everything works on the opened office list (database 25) directly.
#include <QList>
#include <QString>
#include <QStringList>

class TUrzadSkarbowy;

// ---- texts

// "PIT: <account>\nCIT: <account>\nVAT: <account>" for suffixes 222-3, 222-1 and 222-2, from
// the office as stored; "-" for no office. An office whose account cannot be built shows
// the headline of the reason once instead of three broken numbers.
QString EtykietaKontUrzedu(const TUrzadSkarbowy *urzad);
// The information of the "?" mark beside "Konto:" (with the three accounts when an office
// is given) and of the one beside "Prefiks NIPu:".
QString InformacjaOKoncie(const TUrzadSkarbowy *urzad);
QString InformacjaOPrefiksach(const TUrzadSkarbowy *urzad);
// The bank below "Konto:": the bank's name of the typed account followed by "222-2323-232".
QString BankDlaKontaUrzedu(const QString &konto);
// "Aby posortować urzędy, przejdź na zakładkę Tabela, ..." shown by "&Sortuj".
QString InformacjaOSortowaniu();

// ---- the form

struct FormularzUrzedu
{
    QString Nazwa, Adres, Kod, Miasto, Wojewodztwo, Konto, PrefiksNip1, PrefiksNip2, Opis, Zasieg, MiastaGminy;
    bool Iban = true;
};
FormularzUrzedu FormularzZUrzedu(const TUrzadSkarbowy *urzad); // empty with "IBAN" set for none
// Writes the form into the office; stops with "Zaznacz jakiś urząd!" for none.
void ZastosujFormularz(TUrzadSkarbowy *urzad, const FormularzUrzedu &formularz);
// An office's account as the editor takes it: empty (an office without an account), or a
// sort code with a correct check digit and the account's digits ("10101140-66662223", also
// a whole NRB); anything else ("12345") stops with "Nieprawidłowe konto urzędu skarbowego".
// The form and the table check an account the user typed or changed before anything of the
// office changes.
void SprawdzKontoUrzedu(const QString &konto);

// ---- the list

// Appends a new office (a copy of the twelve texts and Iban of `wzor` when given) and
// returns it.
TUrzadSkarbowy *NowyUrzad(const TUrzadSkarbowy *wzor);
// Asks "Czy usunąć ten urząd?" and takes the office out of the list on yes; stops with
// "Zaznacz jakiś urząd!" for none. True when it was removed.
bool UsunUrzad(TUrzadSkarbowy *urzad);
// Saves the office list to its file; stops with the reason when it cannot be written.
void ZachowajUrzedy();

// ---- the table

// The titles of the table's ten columns and an office's cells in that order.
QStringList KolumnyTabeliUrzedow();
QStringList KomorkiUrzedu(const TUrzadSkarbowy &urzad);
struct WierszTabeliUrzedow
{
    TUrzadSkarbowy *urzad = nullptr; // the office the row was filled from; none for a new row
    QStringList komorki;             // the ten cells
};
// Makes the list what the table shows: offices of no row are removed, every row writes its
// cells into its office (a new one for a row without), and the list takes the order of the
// rows, so a sort made in the table is kept. A new row whose cells are all blank adds
// nothing. The list is then saved (which also registers the offices' other NIPs).
void ZastosujTabeleUrzedow(const QList<WierszTabeliUrzedow> &wiersze);

// ---- the maintenance import

struct WynikImportuUrzedow
{
    int nowe = 0;
    int zaktualizowane = 0;
};
// Reads an office list: every line with more than five tabs is one office (columns from 1:
// 2 postal code, 3 name, 4 city, 6 address, 8 account with "-222" and "-223" made "-",
// 10 jurisdiction with "<br>" made a space, 14 voivodeship, 18 towns and communes). Blank
// lines are skipped. The whole file is checked before anything changes: a line with some
// tabs but too few, with a control character, or without a name or city stops with its
// number and the list stays as it was. An office of the same city and the same account (or,
// when either has no account, of the same city and name) is updated, otherwise a new one is
// added; both are marked imported. The list is not saved.
WynikImportuUrzedow ImportujUrzedy(const QByteArray &bytes);
// The reading part alone: the offices of the file as read (every one with a name and a
// city), or the stop message naming the first bad line.
struct UrzadZWykazu
{
    QString kod, nazwa, miasto, adres, konto, zasieg, wojewodztwo, miastaGminy;
};
QList<UrzadZWykazu> CzytajWykazUrzedow(const QByteArray &bytes);
// The same from a file (Windows-1250 text).
WynikImportuUrzedow ImportujUrzedyZPliku(const QString &fileName);

// The exception file's lines for "Lista wyjątków..."; stops with "Lista wyjątków jest
// pusta!" when there is nothing to show or it cannot be read.
QStringList LiniePlikuWyjatkow();
