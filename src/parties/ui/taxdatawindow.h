// TeEdycjaDanychSkarbowych — "Edycja danych" behind "Dane skarbowe... >": taxpayer data.
#pragma once
// "Edycja danych" behind "Dane skarbowe... >" of the party editor: the taxpayer data of a
// party (taxdata.h). Leaving without "Zastosuj i zamknij" asks about edits, then says that
// nothing was changed.
#include "base/ui/windowhelpers.h"
#include "parties/taxdata.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;
struct TSkarboweDane;

class TeEdycjaDanychSkarbowych : public QDialog
{
    Q_OBJECT
public:
    explicit TeEdycjaDanychSkarbowych(const DaneSkarbowe &data, QWidget *parent = nullptr);

    // The data as the fields hold them now.
    DaneSkarbowe data() const;
    // The edit of a field by its label ("Imię:", "Nazwisko:", ...), the two combo boxes by
    // "Województwo:" and "Powiat:".
    QLineEdit *field(const QString &label) const;
    QComboBox *combo(const QString &label) const;
    QRadioButton *naturalPerson() const { return m_person; }

    void bZastosujClick();
    void reject() override;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QRadioButton *m_person;
    QRadioButton *m_company;
    QList<QPair<QString, QWidget *>> m_fields;
    EditSnapshot m_edits{this};
};

// Edits the tax block of a party in the window; true, and the block replaced by one that is
// kept with the party, on "Zastosuj i zamknij". A block without taxpayer data yet starts
// from `fromParty` (the party's own fields). Without a block: the internal error
// "AFK41: Brak elementu.".
bool EditTaxData(TSkarboweDane *block, const DaneSkarbowe &fromParty = DaneSkarbowe(), QWidget *parent = nullptr);
