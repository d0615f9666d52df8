#pragma once
// The series print of bulk tax transfers: one tax slip per row, each filed in the print
// journal, the journal written once when the series ends.
#include "payments/bulktaxtransfers.h"

#include <QPair>

#include <functional>

struct ParametrySeriiPodatkowej
{
    QString formularz;   // the form symbol entry ("VAT7: miesięczna deklaracja VAT" or typed)
    QString okres;       // the period text as printed ("26M11")
    QString rodzajKonta; // "CIT: 222-1", "VAT: 222-2" or "PIT: 222-3"
    bool pelny = false;  // the full pre-printed form (kind 37) instead of the short one (40)
    bool szybko = false; // from the second slip on, no printer dialog
    QorDateTime data;    // the payment date of the records (today when empty)
};

// Stops with "Wybierz rodzaj formularza!" for an empty form symbol and "Wybierz okres, za
// który ma być dokonana wpłata!" for an empty period.
void SprawdzParametrySerii(const ParametrySeriiPodatkowej &p);

// The cells the series would print as they are although they should not (row, column), in
// row order, and the question asked for each: cells a row's slip needs (KomorkaPotrzebna for
// the form symbol and account kind entries) that are empty, and amounts of 0.
QList<QPair<int, int>> NiepoprawneKomorki(const QList<WierszHurtowy> &wiersze, const QString &formularz,
                                          const QString &rodzajKonta);
QString PytanieONiepoprawnejKomorce(int kolumna, const QString &tekst, const QString &status);

struct WynikSeriiPodatkowej
{
    int wydrukowane = 0;   // slips printed for real and filed
    bool przerwana = false; // the user stopped the series between two slips
    bool nieudana = false;  // a slip was not printed for real (preview, failure)
};
// Called before each slip with the slips done and the total, and once at the end; false
// stops the series.
using PostepSerii = std::function<bool(int zrobione, int wszystkie)>;

// Prints the rows in order (an office whose account cannot be built stops the series, with
// the row named, before the first slip), each through the tax slip printer with its payer, its office
// (recipient) and the account KontoWiersza gives, and files each slip that really went to
// the printer at the head of the journal. The series ends after the last row, at the first
// slip not printed for real, when `postep` says stop, or with an error (a cancelled
// printer dialog raises "Przerwano drukowanie."). However it ends, the journal is written
// once with every record filed so far, and the printer's keep-choice switch is cleared.
WynikSeriiPodatkowej DrukujSeriePodatkowa(const QList<WierszHurtowy> &wiersze, const ParametrySeriiPodatkowej &p,
                                          const PostepSerii &postep = {});
