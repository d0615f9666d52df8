#pragma once
// The rows of the bank database window: which branches pass the filters, the cells of a
// row, and the tab-separated text file of the shown rows.
#include <QString>
#include <QStringList>

class TBAnk;

struct FiltrBankow
{
    QString Miasto;   // "Pokaż tylko miejscowość..."
    QString Nazwa;    // "   nazwa...": the branch name or its central bank's name
    QString Numer;    // "    numer rozliczeniowy..."
};

// Each filter passes when empty or contained in its field, letter case aside.
bool BankPasuje(const TBAnk &bank, const FiltrBankow &filter);

// The grid's column titles: "lp", "numer", "bank", "skrót", "nazwa", "ulica", "kod",
// "miasto", "rozlicza przez".
QStringList KolumnyBankow();
// The cells of a row (the last column stays empty).
QStringList WierszBanku(int lp, const TBAnk &bank);
// "<b>%d</b> banków, %d ogółem w bazie."
QString PodsumowanieBankow(int shown, int total);
// Writes the title line and the rows, cells separated by tabs, CR LF line ends,
// Windows-1250, replacing the file atomically. Raises a stop message on failure.
void ZapiszBankiDoPliku(const QString &fileName, const QList<QStringList> &rows);
