#pragma once
// The tax office directory: the office record TUrzadSkarbowy (database 25 "skarbowe.dat"),
// the office that serves a NIP (prefix rule and the exception file "wyjatki.nip"), the
// office's account for a kind of tax, and the texts the entry forms show for an office.
#include "storage/qoritems.h"
#include "storage/tdane.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <Qt>

class StartupSequence;
class tQorList;

class TUrzadSkarbowy : public tQorObject
{
    QOR_CLASS(TUrzadSkarbowy)
public:
    static constexpr int kRezerwaBajty = 234;

    QString Nazwa;        // the office's full official name
    QString Adres;        // street address
    QString Kod;          // postal code
    QString Miasto;       // city
    QString Konto;        // base account "SORTCODE-NUMBER"; the account of each tax kind derives from it
    QString PrefiksNip1;  // first NIP prefix served by the office
    QString PrefiksNip2;  // second NIP prefix
    QString InneNipy;     // further NIPs served, separated by spaces
    QString Opis;         // comment
    QString Zasieg;       // jurisdiction ("zasięg i właściwość miejscowa")
    QString Wojewodztwo;  // voivodeship
    QString MiastaGminy;  // towns and communes served
    QorFlag Zaimportowany;
    // Spare texts, kept and stored. The shipped list keeps the office's four-digit code
    // ("kod urzędu skarbowego" of the tax forms) in Rezerwa1.
    QString Rezerwa1, Rezerwa2, Rezerwa3, Rezerwa4, Rezerwa5;
    QorFlag Iban;         // accounts of this office are produced as 26-digit NRB numbers
    QByteArray RezerwaBajty = QByteArray(kRezerwaBajty, '\0'); // kept as read

    const QString &KodUrzedu() const { return Rezerwa1; }

    // Texts 1-12, byte, texts 14-18, byte, 234 raw bytes. Storing also registers InneNipy
    // in the exception file (see RejestrujInneNipy).
    void Load(tQorStream &stream) override;
    void Store(tQorStream &stream) const override;
    QString ExportString(QChar separator) const override;
    QString ExportTitleString(QChar separator) const override;
};

// Writes every NIP of InneNipy (split at spaces, empty pieces skipped) into the exception
// file as belonging to this office, without asking. Raises a message when the file cannot
// be written.
void RejestrujInneNipy(const TUrzadSkarbowy &urzad);

// The opened office list (database 25), or nullptr.
tQorList *ListaUrzedow();

// The office that serves the NIP, or nullptr: a valid NIP listed in the exception file
// gives the office named there (name and city, letter case aside); an entry naming no
// office of the list warns ("BrakUrzeduDlaNIPuListaWyjatkow") and falls back to the prefix
// rule: the first office whose PrefiksNip1 or PrefiksNip2 begins the NIP's digits. Two
// digits or fewer find nothing.
TUrzadSkarbowy *UrzadDlaNipu(const QString &nip);
// "BŁĘDNY NIP" for a NIP that fails its check; otherwise the serving office's name and
// city, or empty text when none serves it.
QString NazwaUrzeduDlaNipu(const QString &nip);
// The description of a NIP typed in a field: empty for no digits, the office name of a
// valid NIP, "BŁĘDNY NIP" otherwise. The field's colour goes to `kolor` (white or yellow).
QString SprawdzNipWPolu(const QString &nip, Qt::GlobalColor *kolor = nullptr);

// The account suffix of a tax-kind entry: the entry is cut at its colon ("-222-2: VAT,
// akcyza" gives "-222-2", "VAT: 222-2" gives "222-2") and trimmed.
QString PrzyrostekRodzajuKonta(const QString &rodzaj);
// The office's account for a kind of tax (suffix "222-3" or the whole entry of the form).
// With Iban set: the 26-digit NRB without spaces, built from the sort code, the office's
// number left-padded to six digits, the suffix's digits and "000000". Otherwise the base
// account followed by the suffix (a digits-only suffix longer than four gets a dash after
// its fourth digit), with no doubled dash left. An office without an account, or with one
// that cannot be split, raises a message: a slip never carries an incomplete number.
QString KontoDlaPodatku(const TUrzadSkarbowy *urzad, const QString &rodzaj);
// The recipient block of a slip: name, address, postal code, city, the base account and
// its bank's name; everything else empty.
TDane UrzadJakoDane(const TUrzadSkarbowy *urzad);

// One line of an office picker, carrying its office.
struct WierszUrzedu
{
    QString tekst;
    TUrzadSkarbowy *urzad = nullptr;
};
// Replaces the lines with one per office, in list order: "Nazwa Miasto" in the short form,
// OpisUrzedu in the long form.
void WypelnijListeUrzedow(QList<WierszUrzedu> &lista, bool krotko);
// "<b>Nazwa</b><br>Adres, Kod Miasto<br>Konto" (values escaped for the mark-up).
QString OpisUrzedu(const TUrzadSkarbowy *urzad);
// Ties the NIP to the office in the exception file after the user confirms. Raises the
// user's message when no office is given, the NIP is not valid or already served by it.
void PrzypiszNip(const QString &nip, const TUrzadSkarbowy *urzad);

// The office with this four-digit code, else the one whose name is the text (letter case
// aside), else the only one whose name contains it. Raises a message when none or several
// match.
TUrzadSkarbowy *ZnajdzUrzad(const QString &kodLubNazwa);

// Copies the shipped "skarbowe.dat" when the data folder has none, then opens database 25
// for reading on first use. Used by start-up and by welorat-cli.
void OtworzBazeUrzedow();
void RegisterTaxOfficeTypes();
// Registers TUrzadSkarbowy (stage ItemStorage), adds the opener of group 2 ("Odczytuję bazę
// urzędów skarbowych...") and lends the NIP tester the office look-up.
void RegisterTaxOfficeStartup(StartupSequence &sequence);
