#pragma once
#include "printing/report.h"
#include "printing/reportfield.h"

#include <QList>

#include <initializer_list>

// Pieces shared by the WP report forms on a blank sheet (the ordinary slip, the slip with
// short confirmations and the tax slip): fields and captions from tables, the frame of the
// slip (background, cut lines, signature and stamp boxes, the transfer/cash marks, the part
// names, the markers) and the colours of the print options.

// One character-cell field: name, box (mm), cells, mask and the options as abbreviations
// separated by spaces (BP white comma, KW small ticks, SK outer edges, KL lines between the
// letters, LD lines under, LG lines over, WL capitals).
struct OpisPolaWzoru
{
    const char *nazwa;
    double x, y, w, h;
    int pola;
    const char *maska;
    const char *opcje;
    bool zwyczajne;
};
OpcjePolaNaWplacie OpcjeZeSkrotow(const char *skroty);
// Adds the fields with white cells (no tag: they take the data font of the print options).
void DodajPola(ReportBand &band, const QList<OpisPolaWzoru> &pola);

// An unfilled shape (a line's length is its width, or its height when vertical).
ReportShape *DodajKsztalt(ReportBand &band, const QString &name, ReportShape::Kind kind, double x, double y, double w,
                          double h);
// The faces of the forms' design.
QFont KrojArial(double punkty);
QFont KrojVerdana(double punkty);

// A caption of the form at its point, in the caption face at the size (tag 11).
struct OpisEtykiety
{
    const char *tekst;
    double x, y;
    double punkty;
};
void DodajOpisy(ReportBand &band, const QList<OpisEtykiety> &opisy);

// The tags the colour theming reads.
inline constexpr int kTagOpisu = 11;        // a caption: takes the caption face (on a cell
                                            // field: keeps its font, text in the line colour)
inline constexpr int kTagZnacznika = 222;   // a marker: always black
inline constexpr int kTagWlasnyKolor = 444; // a label or field that keeps its font and colour
inline constexpr int kTagDanychPN = 555;    // a data label of the short confirmation
inline constexpr int kTagMemoWlasne = 995;  // a memo that keeps its font
inline constexpr int kTagMemoLinii = 997;   // a memo in the line colour

// A positioning marker: a line of the length from its point, across or down.
struct ZnacznikWzoru
{
    double x, y, dlugosc;
    bool pionowy;
};

// The positioning markers (hidden until a part shows them, see UstawCzescWP). Added last, so
// that they lie over everything else.
void DodajZnaczniki(ReportBand &band, const QList<ZnacznikWzoru> &znaczniki);

// The frame of the four-part WP slip on a blank sheet.
struct UkladWP
{
    double tloX = 15.9;              // the background rectangle's left edge
    QString rog;                      // the number in the lower right box
    double rogX = 141.0;
    QString memo;                     // the caption of the signature box
    bool memoTylkoElixir = true;      // printed only with the option Elixir
    QString oplata = QStringLiteral("Opłata:");
};
void DodajRamkeWP(Report &report, const UkladWP &uklad);

// The part of a band: its name (written upwards beside the slip) and letter, and whether
// it goes to a bank (markers are printed on those only with ZnacznikiTylkoDlaBanku).
struct CzescWP
{
    QString nazwa;
    QString litera;
    bool dlaBanku = false;
};
// The parts of the four-part slip, or of the two-part slip with the option Elixir.
QList<CzescWP> CzesciWP(bool elixir);

// Sets a band of the frame for one part: name, letter, the "×" over W (transfer) or P
// (cash payment) with the option DrukujX, markers with DrukujZnaczniki, the date text and
// the Elixir-only caption.
void UstawCzescWP(ReportBand &band, const CzescWP &czesc, const QString &data);
// Prints the report as the four-part slip (two parts with the option Elixir): each band set
// for its part with the date text, in the colours of the print options. True when printed.
bool DrukujCzesciWP(Report &report, const QString &data);

// The colours and fonts of the print options on every item of the band (the WP forms).
// With `pn` the data labels of the short confirmation keep their colour too, and with
// `bialeTlo` the form is drawn for a black-and-white printer: white background, white cell
// lines.
void KolorujWzorWP(ReportBand &band, bool pn, bool bialeTlo);

// "PLN" in bold in the currency field "przWaluta", which keeps its font and colour.
void UstawWalute(const ReportBand &band);
// The text of the named cell field.
void UstawPole(const ReportBand &band, const char *nazwa, const QString &tekst);
// Shows or hides the named cell fields.
void PokazPola(const ReportBand &band, std::initializer_list<const char *> nazwy, bool widoczne);
// An account in three named fields: check digits, sort code and the account part, the last
// written as one string when it is longer than its 17 cells. A number that does not split is
// written as typed across the account field.
void KontoWPolach(const ReportBand &band, const char *lk, const char *bank, const char *konto, const QString &numer);
// The accounts of the four-part slip: the recipient's in its row ("przOdbiorca…"), and below
// it the payer's for a transfer ("przKonto…") or, for a cash payment (`dpCashPayment`), the
// amount in words in "przSlownie" in its place.
void KontaLubSlownieWP(const ReportBand &band, const QString &kontoOdbiorcy, const QString &kontoPlatnika,
                       const QString &slownie);

// A name and an address line on the two name rows of a slip: each in its own row when both
// are shorter than 50 characters, otherwise "name, address" cut into two rows of 50 (hard,
// or with the two-line title rule when `dwieLinie`). `cut` tells whether anything was left
// out.
std::pair<QString, QString> NazwaIAdresWDwochWierszach(const QString &nazwa, const QString &adres, bool dwieLinie,
                                                       bool *cut);
// "Treść pola %s została obcięta do %d znaków - taki jest limit długości pola na tzw.
// nowych drukach." (100 for the two rows of a name, a title; 50 for one row).
void PowiedzObcieto(const QString &pole, int limit = 100);

// The point size of the forms' fonts in a print: the designed size of a caption wins over
// the size of the print option's face.
QFont KrojZRozmiarem(const QFont &kroj, double punkty);
