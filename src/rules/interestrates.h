#pragma once
// The interest-rate tables and their file "odsetki.dat": the statutory rates (interest for
// delay of the civil code), the basic rates of tax late-payment interest, and the dated
// thresholds below which tax interest is not charged. The file is an INI text: section
// "Ustawowe" keys "1", "2", ..., section "Podatkowe" likewise, each value the rate in
// hundredths of a percent, ";" and the first day it applies as yyyymmdd ("3000;20020101"
// is 30.00 % a year from 1 January 2002); section "Progi" holds the thresholds the same
// way, in grosze ("870;20250101").
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>

class IniFile;
class QorDateTime;

struct WpisStawki
{
    int od = 0;        // first day as yyyymmdd; 0 is an empty entry
    int wartosc = 0;   // hundredths of a percent a year (thresholds: grosze)
    bool operator==(const WpisStawki &) const = default;
};

struct StawkiOdsetek
{
    QList<WpisStawki> ustawowe;
    QList<WpisStawki> podatkowe;
    QList<WpisStawki> progi;
    bool operator==(const StawkiOdsetek &) const = default;
};

// The entries the tables have always been written with; a table that has more keeps them
// all (the real statutory series since 2016 alone has more than 14 changes).
inline constexpr int kWpisowUstawowych = 14;
inline constexpr int kWpisowPodatkowych = 41;
// The most entries one table is read with; keys beyond it are ignored.
inline constexpr int kMaksWpisow = 500;

// One value of the file: a missing or unreadable part reads as 0, and a date that is not a
// real calendar day makes the entry empty.
WpisStawki OdczytajWpis(const QString &value);
QString TekstWpisu(const WpisStawki &entry);

// The tables from an INI document, and back. Writing replaces the three sections and keeps
// everything else of the document as it was.
StawkiOdsetek OdczytajStawki(const IniFile &ini);
void ZapiszStawki(IniFile &ini, const StawkiOdsetek &stawki);

// The value of the last entry, in key order, whose first day is on or before the day (an
// empty entry never counts); 0 when there is none. A later key with an earlier date
// therefore overrides an earlier key.
int WartoscNaDzien(const QList<WpisStawki> &tabela, int yyyymmdd);
int DzienJakoLiczba(const QorDateTime &date);   // yyyymmdd, 0 for no date
// The earliest first day of the table's entries (yyyymmdd), 0 for a table without any.
int PierwszyDzienStawek(const QList<WpisStawki> &tabela);

// The tables of the shipped file, from the tables kept with the program: the continuous
// series of "tax_arrears_basic" (tax) and "statutory_delay" (statutory) of the rate table
// (columns rate_type, valid_from, rate_percent_per_year, series, ...), and the thresholds
// (valid_from, threshold_zl). Both are UTF-8, tab-separated, with a header line. Rows that
// cannot be read are listed in `pominiete`; isolated points are left out silently.
StawkiOdsetek StawkiZTabel(const QByteArray &stawki, const QByteArray &progi, QStringList *pominiete);
