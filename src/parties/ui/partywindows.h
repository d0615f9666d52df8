#pragma once
// The party windows' binding to the launcher and to the selection rules, and the filling of
// a control with the parties of a list.
class QWidget;
class tQorList;

// Fills a combo box, list box or check list with the parties of a list and selects the
// party selected before, else the last default party, else the first entry.
void FillPartyControl(QWidget *control, tQorList *list, bool clearFirst);

// Installs the windows for the selection rules and binds "użytkownicy...",
// "kontrahenci..." and "import kontrahentów z .dbf..." in the launcher.
void BindPartyWindows();
