#pragma once
class StartupSequence;

// The print options at start and end of the run: read from "-Druki" and "-Faktury" once the
// folders and private fonts are ready (before the one-shot switches, which may open the
// print settings), written back at shutdown.
void RegisterPrintingStartup(StartupSequence &sequence);
