#include "parties/ui/partypicker.h"

#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/launchercommands.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/wizard.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "parties/typicalcontractors.h"
#include "parties/ui/partyeditor.h"
#include "parties/ui/partylistwindow.h"
#include "parties/ui/partytablewindow.h"
#include "parties/ui/typicalcontractorswindow.h"
#include "parties/ui/usercontactgrid.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TeWybierzKontrahenta::TeWybierzKontrahenta(tQorList *list, tQorItem *preselected, const QString &title, QWidget *parent)
    : QDialog(parent), m_list(list), m_title(title)
{
    setWindowTitle(QStringLiteral("Wybierz:  ") + title + QStringLiteral("..."));
    auto *root = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    auto *filterLabel = new QLabel(QStringLiteral("&Filtruj:"));
    m_filter = new QLineEdit;
    filterLabel->setBuddy(m_filter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    root->addLayout(filterRow);
    m_table = new QTableWidget(0, 4);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setItemDelegate(new MarkupItemDelegate(m_table));
    m_table->setHorizontalHeaderLabels({QStringLiteral("lp / skrót"), QStringLiteral("NIP / REGON"),
                                        QStringLiteral("imię i nazwisko / firma"),
                                        QStringLiteral("adres / kod i miejscowość")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    root->addWidget(m_table, 1);
    m_details = new QLabel;
    m_details->setWordWrap(true);
    m_position = new QLabel;
    root->addWidget(m_details);
    root->addWidget(m_position);
    auto *buttons = new QHBoxLayout;
    CommandButton(this, buttons, QStringLiteral("&Sortuj"), [this] {
        const int field = PickPartySortField();
        if (field >= 0) {
            tQorItem *party = selectedParty();
            SortParties(m_list, field);
            rebuild(party);
        }
    });
    CommandButton(this, buttons, QStringLiteral("&Edycja bazy danych..."), [this] {
        tQorItem *party = selectedParty();
        const bool stillThere = true;
        Q_UNUSED(stillThere);
        {
            TeDane window(m_list, m_title, this);
            window.exec();
        }
        // The party may have been removed meanwhile: reselect only what is still listed.
        rebuild(m_list->IndexOf(party) >= 0 ? party : PreselectedParty(m_list));
    });
    buttons->addStretch();
    buttons->addWidget(OkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Anuluj"), [this] {
        if (selectedParty())
            accept();
    }));
    root->addLayout(buttons);
    connect(m_filter, &QLineEdit::textChanged, this, [this] { rebuild(selectedParty()); });
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &TeWybierzKontrahenta::rowChanged);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    rebuild(preselected ? preselected : PreselectedParty(list));
    resize(820, 520);
    m_table->setFocus();
}

tQorItem *TeWybierzKontrahenta::selectedParty() const
{
    const int row = m_table->currentRow();
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

void TeWybierzKontrahenta::rebuild(const tQorItem *select)
{
    const QString filter = m_filter->text();
    m_rows.clear();
    for (tQorItem *party : PartiesOf(m_list))
        if (filter.isEmpty() || Zawiera(filter, PartyHtmlDescription(party->Party)))
            m_rows << party;
    const QSignalBlocker block(m_table);
    m_table->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const TDane &d = m_rows.at(r)->Party;
        auto e = [](const QString &v) { return v.toHtmlEscaped(); };
        const QString cells[] = {
            QStringLiteral("%1<br>%2</b>").arg(r + 1).arg(e(d.id)),
            QStringLiteral("%1<br>%2</b>").arg(e(d.NIP), e(d.Regon)),
            e(Skroc(50, QStringLiteral("%1: %2, %3").arg(d.id, d.ImieNazwisko, d.Firma))) + QStringLiteral("</b>"),
            QStringLiteral("%1<br>%2 <b>%3</b>").arg(e(d.Adres), e(d.Kod), e(d.Miasto)),
        };
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (m_rows.at(r)->Default)
                item->setBackground(QColor(Qt::yellow));
            m_table->setItem(r, c, item);
        }
    }
    m_table->resizeRowsToContents();
    const int row = int(m_rows.indexOf(const_cast<tQorItem *>(select)));
    m_table->setCurrentCell(row >= 0 ? row : (m_rows.isEmpty() ? -1 : 0), 0);
    rowChanged();
}

void TeWybierzKontrahenta::rowChanged()
{
    tQorItem *party = selectedParty();
    m_details->setText(party ? PartyDocumentHeader(party->Party, false, true, true) : QString());
    m_position->setText(QStringLiteral("element %1 z %2 (w bazie: %3 z %4)")
                            .arg(m_table->currentRow() + 1)
                            .arg(m_rows.size())
                            .arg(party ? m_list->IndexOf(party) + 1 : 0)
                            .arg(m_list->Count()));
}

void TeWybierzKontrahenta::removeSelected()
{
    tQorItem *party = selectedParty();
    if (!party)
        StopWith(QStringLiteral("Nie zaznaczyłeś żadnego elementu!"));
    if (!AskDetailed(QStringLiteral("Czy chcesz usunąć ten element z bazy?"), PartyOneLine(party->Party)))
        return;
    const int row = m_table->currentRow();
    RemoveParty(m_list, m_list->IndexOf(party));
    m_rows.removeAt(row);
    rebuild(row < m_rows.size() ? m_rows.at(row) : nullptr);
}

void TeWybierzKontrahenta::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && m_table->hasFocus()) {
        try {
            removeSelected();
        } catch (const QorError &e) {
            ShowErrorMessage(e.text());
        }
        return;
    }
    if (event->key() == Qt::Key_Down && m_filter->hasFocus()) {
        m_table->setFocus();
        return;
    }
    QDialog::keyPressEvent(event);
}
