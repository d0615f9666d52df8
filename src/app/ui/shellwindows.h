#pragma once

// Binds the application shell's own windows to the launcher and the one-shot switches
// ("&O programie...", "/about"). Each subsystem with windows has a function like this one,
// called by RunDesktop before the launcher is built.
void BindShellWindows();
