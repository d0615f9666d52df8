#pragma once
// The interest-rate tables of this run and their file "odsetki.dat" in the data folder (the
// shipped copy is given to a data folder that has none).
#include "rules/interestrates.h"

class StartupSequence;

// The tables of this run: read from InterestRatesPath() on first use (a data folder
// without the file receives the shipped copy first), empty when nothing can be read.
StawkiOdsetek &StawkiProgramu();
// Reads the tables again from the file ("Odczytuję stawki odsetek...").
void WczytajStawkiOdsetek();
// Replaces the tables of this run and writes the file at once. Raises the user's message
// when the file cannot be written; the tables in memory are then already the new ones and
// are written again at exit.
void ZmienStawkiOdsetek(const StawkiOdsetek &stawki);
// Writes the file when the tables changed since they were read or written.
void ZapiszStawkiOdsetekJesliZmienione();

// The name of the shipped file beside the programs.
inline constexpr char kPlikOdsetek[] = "odsetki.dat";

// Reads the tables at the module-database stage and writes them back at exit when changed.
void RegisterInterestStartup(StartupSequence &sequence);
