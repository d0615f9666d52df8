// TeNowaStronaADresowa — "Strona adresowa do koperty z okienkiem": an A4 page with the
// address in the window and a letter under it.
#pragma once
#include "base/ui/wizard.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TqorHTMListbox;
class TqorPodgladTekstu;
class TqorWyborKoperty;
class tQorItem;

// Pages " Wprowadzenie ", " Rodzaj koperty" (the envelope and its window, drawn), " Adresat "
// (a contractor, the note above the address, the frame) and " Dodatkowa treść " (the letter
// with placeholders, previewed as printed). "Zakończ" prints the page for the current user
// and files it in the journal (kind 39).
class TeNowaStronaADresowa : public TqorWizard
{
    Q_OBJECT
public:
    explicit TeNowaStronaADresowa(QWidget *parent = nullptr);

    TqorWyborKoperty *wyborKoperty;
    QComboBox *cbKontrahenci;
    QLineEdit *eDopisek;
    QCheckBox *cbDrukujObramowanie;
    TqorPodgladTekstu *lbPodgladAdresu;
    QPlainTextEdit *mTresc;
    TqorHTMListbox *lbPodgladTresci;

    // The chosen addressee, and the body as it will be printed.
    tQorItem *wybranyKontrahent() const;
    QString trescPoPodstawieniu() const;
    void wybierzKontrahenta(tQorItem *kontrahent);

    static QString domyslnaTresc();

protected:
    void validatePage(int index) override;
    void finish() override;
    void pageShown(int index) override;

private:
    QWidget *budujWprowadzenie();
    QWidget *budujRodzajKoperty();
    QWidget *budujAdresata();
    QWidget *budujTresc();
    void wypelnijKontrahentow();
    void odswiezAdres();
    void odswiezTresc();

    QList<tQorItem *> m_kontrahenci;
};

// Opens the wizard modally; true when the page was printed.
bool NowaStronaAdresowa(QWidget *parent = nullptr);
