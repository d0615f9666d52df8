#pragma once
#include "base/documentfonts.h"
#include "printing/calibration.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QString>

#include <array>

// The print options: document fonts and margins, the colours and rules of the forms the
// program draws, the calibration offsets of the pre-printed forms, and the invoice and
// numbering options. One set lives for the whole run (dpOptions()); it is read from the
// settings sections "-Druki" and "-Faktury" at start and written back at the end and
// whenever an options window is confirmed.

inline const QString kSekcjaDruki = QStringLiteral("-Druki");
inline const QString kSekcjaFaktury = QStringLiteral("-Faktury");

// Colours are stored as the Windows colour value: red in the low byte, then green, then blue
// (255 is pure red, 16711680 pure blue).
QColor KolorZUstawien(int value);
int KolorDoUstawien(const QColor &colour);

// The interest rate is stored in hundredths of a percent a year (2400 is 24 %) and kept in
// memory as percent × 10000 (240000), the fixed point of amounts.
qint64 StawkaOdsetekZUstawien(int hundredths);
int StawkaOdsetekDoUstawien(qint64 percentTimes10000);

// One document type's numbering: prefix and suffix patterns and the last number used.
struct NumeracjaDokumentu
{
    QString przed;
    QString po = QStringLiteral("\"/\"yyyy");
    int ostatni = 0;
};

// The document types that are numbered, in the order of the numbering window, with the key
// stems of their settings ("NumerFaPrzed", "NumerFaPo", "OstatniNumerFa" …).
struct RodzajNumeracji
{
    const char *etykieta;     // the row's caption in the numbering window
    const char *kluczPrzed;
    const char *kluczPo;
    const char *kluczOstatni;
    const char *domyslnyPrzed;
};
const QList<RodzajNumeracji> &RodzajeNumeracji();

struct PrintOptions
{
    // ---- section "-Druki" ----
    QMargins margins{25, 25, 15, 15};        // left, top, right, bottom, whole mm
    bool punchMarks = true;                   // "Dziurki Dziurkacza": office documents
    DocumentFonts fonts = DefaultDocumentFonts(); // OpisFont's italic is OpisFontKursywa
    bool Inteligentny = false;
    bool KP3 = false;
    bool AdresPomocniczyBezPolskichLiter = true;
    bool ZusLogo = false;
    int CzerwoneTlo = 14803455;               // Windows colour value (see KolorZUstawien)
    int CzerwoneLinie = 255;
    bool Elixir = false;
    bool CzerwoneWielkieLitery = true;
    bool KontoPoStaremuDzielone = false;
    bool PrzelewSlownieBezGroszy = false;
    bool IBANciurkiem = false;
    bool IBANdzielonyCo4 = true;
    bool DrukujX = false;
    bool DrukujPolaNaSile = true;
    bool DrukujZnaczniki = false;
    bool ZnacznikiTylkoDlaBanku = true;
    bool DrukujNIPzleceniodawcy = false;
    bool DrukujNIPodbiorcy = false;
    bool FormularzeDomyslnie = false;
    qint64 StawkaOdsetek = 240000;            // percent × 10000 (24 % a year)
    // Calibration offsets of the pre-printed forms, 0.1 mm, by form and part.
    std::array<std::array<Przesuniecie, kCzesciFormularza>, kFormularzeKalibracji> przesuniecia{};

    Przesuniecie &przesuniecie(FormularzKalibracji form, CzescFormularza part)
    {
        return przesuniecia[size_t(form)][size_t(part)];
    }
    Przesuniecie przesuniecie(FormularzKalibracji form, CzescFormularza part) const
    {
        return przesuniecia[size_t(form)][size_t(part)];
    }

    // ---- section "-Faktury" ----
    QMargins invoiceMargins{25, 25, 15, 15};
    bool invoicePunchMarks = true;            // "DziurkiDziurkacza": invoices
    bool NieDrukujPlatnosciGotowkowejNatychmiast = true;
    bool NaFakturzeWszystkieDostepneDane = false;
    bool KopiaDoOdeslania = false;
    bool PytajONazwiskoOdbiorcy = true;
    int IleKopii = 1;                          // 0 … 8
    bool BezNapisuOryginalKopia = true;
    bool ZawszeNaCalejStronie = true;
    bool Pouczenia = true;
    bool NabywcaOdGory = false;
    bool KopiaPierwsza = false;
    bool PodpisNaRachunku = false;
    bool UpoVatKopiaDoPodpisu = true;
    bool PlatnoscNaDole = false;
    bool StanyMagazynowe = true;
    bool Walutowe = false;
    bool TylkoRachunki = false;
    bool FakturyMP = false;
    bool DrukujKodyTowarow = false;
    bool StronaAdresowa = false;
    bool StronaAdresowaLewa = false;
    bool StronaAdresowaDL = true;
    bool StronaAdresowaSrodek = false;
    bool FakturyWstecz = true;
    bool ZerujNumeracjeNaPrzelomieRoku = true;
    QString FormatNumeru = QStringLiteral("0/mm/yyyy");
    QString NazwaSWW = QStringLiteral("SWW/PKWiU");
    QList<NumeracjaDokumentu> numeracja = domyslnaNumeracja();
    // The closing texts of the e-mail confirmations of an order, an invoice and a payment:
    // typed in the invoice options for this run only, never stored.
    QString stopkaZamowienia;
    QString stopkaFaktury;
    QString stopkaZaplaty;

    // The face name each font had in the settings when it was read, and the face that stood
    // in for it: a face missing on this machine is written back as it was stored, so the
    // choice survives a run on a machine without it.
    QHash<QString, QPair<QString, QString>> storedFaces;

    static QList<NumeracjaDokumentu> domyslnaNumeracja();
};

// Reads or writes one section into / from the options (the current values are the defaults
// of reading). Writing a section that was never read during this run is refused and logged.
void OpcjeDrukuWczytaj(PrintOptions &options);
void OpcjeDrukuZapisz(const PrintOptions &options);
void OpcjeFakturWczytaj(PrintOptions &options);
void OpcjeFakturZapisz(const PrintOptions &options);
// The same on the options of the run (dpOptions()).
void OpcjeDrukuWczytaj();
void OpcjeDrukuZapisz();
void OpcjeFakturWczytaj();
void OpcjeFakturZapisz();
// Forgets that the sections were read (a new run; tests).
void ZapomnijOdczytOpcji();

// The time of the last save of a section ("Zapisano"), as written there; empty when none.
QString OpcjeZapisano(const QString &section);

// The font setting names of the sections and where each font lives in the options.
struct UstawienieCzcionki
{
    const char *nazwa;        // "TextFont", "CzerwoneDruki" …
    QFont DocumentFonts::*czcionka;
    int minSize, maxSize;     // sizes accepted when reading
};
const QList<UstawienieCzcionki> &CzcionkiDruki();
const QList<UstawienieCzcionki> &CzcionkiFaktury();
