#include "reference/ui/bankwindow.h"

#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/wizard.h"
#include "reference/bankbrowse.h"
#include "reference/banks.h"
#include "storage/databases.h"
#include "storage/qorlist.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLineEdit *filterEdit(QGridLayout *grid, int column, const QString &label, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(label, parent);
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    l->setBuddy(e);
    grid->addWidget(l, 0, column);
    grid->addWidget(e, 1, column);
    return e;
}

// A menu command's failure is shown in the message dialog and the window stays as it was.
template <class F>
void runCommand(F &&command)
{
    try {
        command();
    } catch (const QorError &e) {
        ShowErrorMessage(e.text());
    }
}

} // namespace

TeModulBazaBankow::TeModulBazaBankow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeModulBazaBankow"));
    setWindowTitle(QStringLiteral("Baza banków"));
    resize(980, 560);
    m_choose = [this](bool save, const QString &title, const QString &initial, const QString &filter) {
        return save ? QFileDialog::getSaveFileName(this, title, initial, filter)
                    : QFileDialog::getOpenFileName(this, title, initial, filter);
    };

    auto *layout = new QVBoxLayout(this);
    auto *filters = new QGridLayout;
    m_city = filterEdit(filters, 0, QStringLiteral("Pokaż tylko &miejscowość..."), QStringLiteral("eMiasto"), this);
    m_name = filterEdit(filters, 1, QStringLiteral("   &nazwa..."), QStringLiteral("eNazwa"), this);
    m_number = filterEdit(filters, 2, QStringLiteral("    numer &rozliczeniowy..."), QStringLiteral("eNumer"), this);
    // The list follows the filters as they are typed (Enter shows it at once).
    m_filterTimer.setSingleShot(true);
    m_filterTimer.setInterval(150);
    connect(&m_filterTimer, &QTimer::timeout, this, &TeModulBazaBankow::Odswiez);
    for (QLineEdit *e : {m_city, m_name, m_number}) {
        connect(e, &QLineEdit::textChanged, &m_filterTimer, qOverload<>(&QTimer::start));
        connect(e, &QLineEdit::returnPressed, this, [this] {
            m_filterTimer.stop();
            Odswiez();
        });
    }
    layout->addLayout(filters);

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setColumnCount(int(KolumnyBankow().size()));
    m_grid->setHorizontalHeaderLabels(KolumnyBankow());
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setAlternatingRowColors(true);
    layout->addWidget(m_grid, 1);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lPodsumowanie"));
    m_summary->setTextFormat(Qt::RichText);

    m_menu = new QMenu(this);
    m_menu->addAction(QStringLiteral("Zapisz do pliku tekstowego..."), this, [this] { runCommand([this] { ZapiszDoPlikuClick(); }); });
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Wczytaj z bazy KIR..."), this, [this] { runCommand([this] { WczytajKIRClick(); }); });
    m_menu->addAction(QStringLiteral("Wczytaj wykaz banków NBP (plewibnra.txt)..."), this,
                      [this] { runCommand([this] { WczytajNBPClick(); }); });
    m_menu->addAction(QStringLiteral("Zapisz plik oddzialy.dat"), this, [this] { runCommand([this] { ZapiszOddzialyClick(); }); });

    auto *bottom = new QHBoxLayout;
    m_menuButton = new QPushButton(QStringLiteral("&Menu"), this);
    m_menuButton->setMenu(m_menu);
    m_menuButton->setAutoDefault(false);
    auto *close = new QPushButton(QStringLiteral("&Zamknij"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(m_menuButton);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    Odswiez();
    m_city->setFocus();
}

void TeModulBazaBankow::Odswiez()
{
    QString selected;
    if (const int row = m_grid->currentRow(); row >= 0 && m_grid->item(row, 1))
        selected = m_grid->item(row, 1)->text();
    const FiltrBankow filter{m_city->text().trimmed(), m_name->text().trimmed(), m_number->text().trimmed()};

    tQorList *banks = Database(db::Banki);
    const int total = banks ? banks->Count() : 0;
    m_grid->setUpdatesEnabled(false);
    m_grid->clearContents();
    m_grid->setRowCount(0);
    int shown = 0;
    int reselect = -1;
    for (int i = 0; i < total; ++i) {
        const auto *b = banks->ItemAt<TBAnk>(i);
        if (!b || !BankPasuje(*b, filter))
            continue;
        const QStringList cells = WierszBanku(shown + 1, *b);
        m_grid->insertRow(shown);
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setItem(shown, c, new QTableWidgetItem(cells.at(c)));
        if (b->Numer() == selected && reselect < 0)
            reselect = shown;
        ++shown;
    }
    m_grid->resizeColumnsToContents();
    m_grid->setUpdatesEnabled(true);
    if (shown > 0)
        m_grid->setCurrentCell(reselect >= 0 ? reselect : 0, 0);
    m_summary->setText(PodsumowanieBankow(shown, total));
}

void TeModulBazaBankow::ZapiszDoPlikuClick()
{
    const QString file = m_choose(true, QStringLiteral("Baza banków"), MyDocumentsDir() + QStringLiteral("banki.txt"),
                                  QStringLiteral("Pliki tekstowe (*.txt)"));
    if (file.isEmpty())
        return;
    QList<QStringList> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m_grid->columnCount(); ++c)
            cells << (m_grid->item(r, c) ? m_grid->item(r, c)->text() : QString());
        rows << cells;
    }
    ZapiszBankiDoPliku(file, rows);
    Inform(QStringLiteral("Zapisałem do pliku ") + QFileInfo(file).fileName());
}

void TeModulBazaBankow::WczytajKIRClick()
{
    const QString file = m_choose(false, QStringLiteral("KIR"), MyDocumentsDir(), QStringLiteral("KIR (*.txt)"));
    if (file.isEmpty())
        return;
    WczytajBazeKIR(file);
    Odswiez();
}

void TeModulBazaBankow::WczytajNBPClick()
{
    const QString file = m_choose(false, QStringLiteral("Wykaz banków NBP"), MyDocumentsDir(),
                                  QStringLiteral("Wykaz NBP (*.txt)"));
    if (file.isEmpty())
        return;
    WczytajBazeNBP(file);
    Odswiez();
}

void TeModulBazaBankow::ZapiszOddzialyClick()
{
    const int count = ZapiszMaleBanki();
    Inform(QStringLiteral("Zapisałem plik Oddzialy.dat: %1 oddziałów.").arg(count));
}
