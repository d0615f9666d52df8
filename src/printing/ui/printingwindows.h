#pragma once

// Binds the printing windows to the launcher ("Ustawienia drukowania", "Opcje &drukowania...")
// and to the one-shot switch "/ustawienia". Called by RunDesktop next to BindShellWindows.
void BindPrintingWindows();
