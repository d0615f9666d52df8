#pragma once

class StartupSequence;

// Plugs the application shell's own start-up code into the sequence: the folders and
// private fonts (stage 3) and the application object (stage 5: single instance, global
// values, the program path, shortcuts, the maker's other programs, one-shot switches).
// Other subsystems add their modules next to these (see docs/ARCHITECTURE.md).
void RegisterShellStartup(StartupSequence &sequence);

// The first-run wizard's place in the start-up: after the working databases, when
// "Systemowe"/"Był Velmar" is not set, outside the one-shot modes and the installer's
// programs, the "/velmar" action runs (the wizard registers itself there with
// SetOneShotHandler; until then the program starts without it).
void RegisterFirstRunStartup(StartupSequence &sequence);
bool FirstRunDue();

// Every core module's start-up, in one place: the shell's and each subsystem's.
void RegisterCoreStartup(StartupSequence &sequence);
