#pragma once

// Runs the desktop program: the start-up sequence with the windows, the message loop and
// the shutdown in reverse order. Returns the exit code.
int RunDesktop(int argc, char **argv);
