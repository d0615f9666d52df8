/*
 * Shows payment transfers in a modal dialog that filters them by list kind, issue dates, text and
 * grouping, and runs commands on the selected row. The constructor builds the filter panels, a
 * read-only table and a side panel of buttons that share their commands with a "Przelewy" menu. It
 * then restores the saved settings and connects every filter control to Odswiez. Odswiez rebuilds
 * the rows from FiltrujPrzelewy and keeps the previously selected record selected. Each command
 * refreshes the table once it has run, and closing the dialog stores the filter and saves all
 * databases.
 */
#include "payments/ui/transferbrowserwindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/ui/launchercommands.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/windowhelpers.h"
#include "journal/ui/journalwindow.h"
#include "payments/databasebrowser.h"
#include "payments/ui/entryfields.h"
#include "payments/ui/paymenteditor.h"
#include "rules/textutil.h"
#include "storage/databases.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds the tooltip text for a command that has no bound handler; what names the window that
// cannot be opened.
QString missingWindow(const char *what)
{
    return QStringLiteral("Niedostępne: w tej wersji programu nie ma %1.").arg(QString::fromUtf8(what));
}

// Wraps a launcher command as a handler; addBoundCommand treats an empty result as unbound and
// disables the command.
LauncherHandler launcher(LauncherCommand command)
{
    return LauncherCommandHandler(command);
}

} // namespace

// When lista is given it overrides the list kind remembered in the saved settings.
TeModulPrzelewy::TeModulPrzelewy(QWidget *parent, std::optional<ListaPrzelewow> lista) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeModulPrzelewy"));
    setWindowTitle(QStringLiteral("Przelewy"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto *root = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    // Kept as a member because addCommand appends an action for each command here, and the table's
    // context menu shows this same menu.
    mPrzelewy = menuBar->addMenu(QStringLiteral("&Przelewy"));
    root->setMenuBar(menuBar);

    // Which list, and the three filter panels.
    auto *choice = new QGroupBox(QStringLiteral("Pokaż przelewy"));
    auto *choiceLayout = new QHBoxLayout(choice);
    rbPlanowane = new QRadioButton(QStringLiteral("dopiero p&lanowane"));
    rbWszystkie = new QRadioButton(QStringLiteral("w&szystkie"));
    rbWydrukowane = new QRadioButton(QStringLiteral("już w&ydrukowane"));
    rbPotwierdzone = new QRadioButton(QStringLiteral("i potwierdzone przez &bank"));
    // The four buttons end up siblings inside choice, so Qt keeps them mutually exclusive.
    for (QRadioButton *rb : {rbPlanowane, rbWszystkie, rbWydrukowane, rbPotwierdzone})
        choiceLayout->addWidget(rb);
    choiceLayout->addStretch();

    gbDaty = new QGroupBox(QStringLiteral("Wystawione w okresie:"));
    auto *dates = new QFormLayout(gbDaty);
    // Index 0 stands for no preset: the activated handler ignores it, and typing a date puts the
    // combo back on it.
    cbOkres = NowaLista(QStringLiteral("cbOkres"), false);
    cbOkres->addItems(NazwyOkresow());
    deOd = NowaData(QStringLiteral("deOd"), true);
    deDo = NowaData(QStringLiteral("deDo"), true);
    dates->addRow(QString(), cbOkres);
    dates->addRow(QStringLiteral("od:"), deOd);
    dates->addRow(QStringLiteral("do:"), deDo);

    gbTekst = new QGroupBox(QStringLiteral("Zawierające tekst"));
    auto *texts = new QFormLayout(gbTekst);
    eTytulem = NowePole(QStringLiteral("eTytulem"));
    eWystawca = NowePole(QStringLiteral("eWystawca"));
    eOdbiorca = NowePole(QStringLiteral("eOdbiorca"));
    texts->addRow(QStringLiteral("Tytułem:"), eTytulem);
    texts->addRow(QStringLiteral("Wystawca:"), eWystawca);
    texts->addRow(QStringLiteral("Odbiorca:"), eOdbiorca);

    gbGrupowanie = new QGroupBox(QStringLiteral("Grupowanie"));
    auto *grouping = new QFormLayout(gbGrupowanie);
    cbGrupujWedlug = NowaLista(QStringLiteral("cbGrupujWedlug"), false);
    cbGrupujWedlug->addItems(NazwyGrupowania());
    cbSortuj = new QCheckBox(QStringLiteral("posortuj alfabetycznie"));
    grouping->addRow(QStringLiteral("Grupuj według:"), cbGrupujWedlug);
    grouping->addRow(QString(), cbSortuj);

    auto *filters = new QHBoxLayout;
    // A panel's checked state turns its filter on or off; filtr reads it into wgDat, wgTekstu and
    // grupuj.
    for (QGroupBox *panel : {gbDaty, gbTekst, gbGrupowanie}) {
        panel->setCheckable(true);
        filters->addWidget(panel, 1);
    }

    // Header labels are plain text, so markup is stripped and each <br> becomes a line break,
    // while the cells keep markup for MarkupItemDelegate to render.
    Grid = new QTableWidget(0, KolumnyPrzelewow().size());
    QStringList headers;
    for (QString h : KolumnyPrzelewow())
        headers << TekstBezZnacznikow(h.replace(QStringLiteral("<br>"), QStringLiteral("\n")));
    Grid->setHorizontalHeaderLabels(headers);
    Grid->setItemDelegate(new MarkupItemDelegate(Grid));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table is read-only; a double-click opens the payment editor instead.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    lPodsumowanie = new QLabel;
    lPodsumowanie->setTextFormat(Qt::RichText);

    // The side panel and the menu "Przelewy" share the commands.
    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("<b>Nowy przelew</b>")));
    // Bound commands stay visible but disabled, with a tooltip, when no handler is registered for
    // them.
    addBoundCommand(side, QStringLiteral("Nowy przelew ogólny"), QStringLiteral("Nowy przelew ogólny... >"),
                    launcher(LauncherCommand::NowyPrzelew), missingWindow("okna nowego przelewu"));
    addBoundCommand(side, QStringLiteral("Przelew podatkowy"), QStringLiteral("Nowy przelew podatkowy... >"),
                    launcher(LauncherCommand::NowyPrzelewPodatkowy), missingWindow("okna przelewu podatkowego"));
    addBoundCommand(side, QStringLiteral("Przelew ZUS"), QStringLiteral("Nowy przelew ZUS... >"),
                    launcher(LauncherCommand::NowaWplataZus), missingWindow("okna wpłaty ZUS"));
    // Separators go into the menu only; the side panel uses bold labels for its sections.
    mPrzelewy->addSeparator();
    side->addWidget(new QLabel(QStringLiteral("<b>Zaznaczony przelew</b>")));
    addCommand(side, QStringLiteral("Wydrukuj jeszcze raz"), QStringLiteral("Wydrukuj ten przelew jeszcze raz..."),
               [this] { wydrukujPonownie(false); });
    addCommand(side, QStringLiteral("Zapłać to samo z bieżącą datą"), QString(), [this] { wydrukujPonownie(true); });
    addCommand(side, QStringLiteral("Zaplanuj taki sam przelew"), QStringLiteral("Zaplanuj taki sam przelew... >"),
               [this] { zaplanujTakiSam(); });
    addCommand(side, QStringLiteral("Edytuj dane przelewu"), QStringLiteral("Edytuj dane przelewu..."), [this] { edytuj(); });
    addCommand(side, QStringLiteral("Oznacz że potwierdzony przez bank"), QStringLiteral("Oznacz jako potwierdzony"),
               [this] { oznaczPotwierdzony(); });
    addCommand(side, QStringLiteral("Usuń przelew z listy"), QStringLiteral("Usuń przelew z listy"), [this] { usun(); });
    mPrzelewy->addSeparator();
    side->addWidget(new QLabel(QStringLiteral("<b>Inne</b>")));
    addCommand(side, QStringLiteral("Sklonuj i wydrukuj"), QStringLiteral("Sklonuj przelew... >"), [this] { sklonuj(); });
    addCommand(side, QStringLiteral("Wydrukuj nowy przelew"), QStringLiteral("Wydrukuj nowy przelew..."),
               [this] { wydrukujNowy(); });
    addCommand(side, QStringLiteral("Drukuj wykaz przelewów"), QStringLiteral("Drukuj wykaz przelewów"),
               [this] { DrukujWykazPrzelewow(m_view); });
    addBoundCommand(side, QStringLiteral("Import do planu z pliku DBF... >"), QStringLiteral("Import do planu z pliku DBF... >"),
                    DatabaseBrowserCommandHandler(PolecenieBazDanych::ImportPlanuDbf),
                    BrakPolecenia(PolecenieBazDanych::ImportPlanuDbf));
    // The journal runs modally; after it closes, addCommand's wrapper refreshes the table.
    addCommand(side, QStringLiteral("Dziennik Zetorka"), QStringLiteral("Pokaż Dziennik Zetorka..."), [this] {
        TeDziennikZetorka journal(this);
        journal.exec();
    });
    addCommand(side, QStringLiteral("Pokaż wszystkie"), QString(), [this] { pokazWszystkie(); });
    side->addStretch();
    mPrzelewy->addSeparator();
    // The menu action and the button both accept, so either one goes through done and saves.
    QAction *close = mPrzelewy->addAction(QStringLiteral("Zamknij"));
    connect(close, &QAction::triggered, this, &QDialog::accept);
    CommandButton(this, side, QStringLiteral("Zamknij"), [this] { accept(); });
    // The shortcut is found by its menu text, so this string must stay identical to the menu
    // caption given for editing.
    for (QAction *a : mPrzelewy->actions())
        if (a->text() == QStringLiteral("Edytuj dane przelewu..."))
            a->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));

    auto *middle = new QHBoxLayout;
    middle->addWidget(Grid, 1);
    middle->addLayout(side);
    root->addWidget(choice);
    root->addLayout(filters);
    root->addLayout(middle, 1);
    root->addWidget(lPodsumowanie);

    // The remembered state; the panels start closed, the list given wins.
    const UstawieniaPrzelewow u = CzytajUstawieniaPrzelewow(QorDateTime::today());
    // An explicit lista beats the remembered list; for example, the plan command always opens on
    // planned transfers.
    const ListaPrzelewow shown = lista.value_or(u.filtr.lista);
    rbPlanowane->setChecked(shown == ListaPrzelewow::Planowane);
    rbWszystkie->setChecked(shown == ListaPrzelewow::Wszystkie);
    rbWydrukowane->setChecked(shown == ListaPrzelewow::Wydrukowane);
    rbPotwierdzone->setChecked(shown == ListaPrzelewow::Potwierdzone);
    deOd->setData(u.filtr.od);
    deDo->setData(u.filtr.do_);
    cbOkres->setCurrentIndex(u.okres);
    eTytulem->setText(u.filtr.tytul);
    eWystawca->setText(u.filtr.wystawca);
    eOdbiorca->setText(u.filtr.odbiorca);
    cbGrupujWedlug->setCurrentIndex(int(u.filtr.klucz));
    cbSortuj->setChecked(u.filtr.sortuj);
    // The field values are restored, but all three panels start unchecked, so no filter is on at
    // first.
    for (QGroupBox *panel : {gbDaty, gbTekst, gbGrupowanie})
        panel->setChecked(false);
    // From here on Odswiez actually rebuilds; any earlier call returns at once.
    m_loading = false;

    const auto refresh = [this] { RunShowingErrors([this] { Odswiez(); }); };
    for (QRadioButton *rb : {rbPlanowane, rbWszystkie, rbWydrukowane, rbPotwierdzone})
        connect(rb, &QRadioButton::toggled, this, [refresh](bool on) {
            if (on)
                refresh();
        });
    for (QGroupBox *panel : {gbDaty, gbTekst, gbGrupowanie})
        connect(panel, &QGroupBox::toggled, this, refresh);
    // activated fires only on a user's choice, not on the setCurrentIndex(0) in the date handlers,
    // so the two handlers do not trigger each other.
    connect(cbOkres, qOverload<int>(&QComboBox::activated), this, [this, refresh](int index) {
        if (index <= 0)
            return;
        const Okres o = OkresDat(index, QorDateTime::today());
        // Blocking the date fields stops their dataZmieniona handlers from resetting the combo to
        // 0 and refreshing a second time.
        const QSignalBlocker a(deOd), b(deDo);
        deOd->setData(o.od);
        deDo->setData(o.do_);
        refresh();
    });
    for (TqorPoleDaty *d : {deOd, deDo})
        connect(d, &TqorPoleDaty::dataZmieniona, this, [this, refresh] {
            cbOkres->setCurrentIndex(0); // a typed date is no preset
            refresh();
        });
    for (QLineEdit *e : {eTytulem, eWystawca, eOdbiorca})
        connect(e, &QLineEdit::returnPressed, this, refresh);
    connect(cbGrupujWedlug, qOverload<int>(&QComboBox::currentIndexChanged), this, refresh);
    connect(cbSortuj, &QCheckBox::toggled, this, refresh);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { RunShowingErrors([this] { edytuj(); }); });
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { mPrzelewy->exec(Grid->viewport()->mapToGlobal(at)); });

    // Fills the table once; m_loading is already clear, so this call does the work.
    RunShowingErrors([this] { Odswiez(); });
    resize(1100, 640);
    Grid->setFocus();
}

TeModulPrzelewy::~TeModulPrzelewy() = default;

void TeModulPrzelewy::addCommand(QLayout *layout, const QString &caption, const QString &menuCaption,
                                 const std::function<void()> &command)
{
    // Every command and its follow-up refresh run as two separate RunShowingErrors calls, so the
    // table is rebuilt after each button or menu use.
    const auto run = [this, command] {
        RunShowingErrors(command);
        RunShowingErrors([this] { Odswiez(); });
    };
    // The button is stored by its caption, which polecenie uses to find it.
    m_commands.insert(caption, CommandButton(this, layout, caption, run));
    if (!menuCaption.isEmpty())
        mPrzelewy->addAction(menuCaption, this, run);
}

void TeModulPrzelewy::addBoundCommand(QLayout *layout, const QString &caption, const QString &menuCaption,
                                      std::function<void()> handler, const QString &missing)
{
    // Read before wrapping, because the wrapper lambda is never empty and cannot show whether a
    // handler exists.
    const bool bound = bool(handler);
    addCommand(layout, caption, menuCaption, [handler] {
        if (handler)
            handler();
    });
    m_commands.value(caption)->setEnabled(bound);
    m_commands.value(caption)->setToolTip(bound ? QString() : missing);
    // The last menu action is the one addCommand has just added; this holds only when menuCaption
    // is non-empty, as it is in every call here.
    mPrzelewy->actions().last()->setEnabled(bound);
}

QPushButton *TeModulPrzelewy::polecenie(const QString &caption) const
{
    // Yields a null pointer for a caption that no command was registered under.
    return m_commands.value(caption);
}

FiltrPrzelewow TeModulPrzelewy::filtr() const
{
    FiltrPrzelewow f;
    // If no radio button is checked, the chain falls through to Wydrukowane.
    f.lista = rbPlanowane->isChecked()   ? ListaPrzelewow::Planowane
              : rbWszystkie->isChecked() ? ListaPrzelewow::Wszystkie
              : rbPotwierdzone->isChecked() ? ListaPrzelewow::Potwierdzone
                                            : ListaPrzelewow::Wydrukowane;
    f.wgDat = gbDaty->isChecked();
    f.od = deOd->data();
    f.do_ = deDo->data();
    f.wgTekstu = gbTekst->isChecked();
    f.tytul = eTytulem->text();
    f.wystawca = eWystawca->text();
    f.odbiorca = eOdbiorca->text();
    f.grupuj = gbGrupowanie->isChecked();
    // Casts the combo index to the enum, so the order of NazwyGrupowania must match
    // KluczGrupowania.
    f.klucz = KluczGrupowania(cbGrupujWedlug->currentIndex());
    f.sortuj = cbSortuj->isChecked();
    return f;
}

const WierszPrzelewu *TeModulPrzelewy::Zaznaczony() const
{
    // Returns null when there is no current row, when the row lies outside m_view, or when nothing
    // is selected; the pointer points into m_view and becomes invalid after the next Odswiez.
    const int row = Grid->currentRow();
    if (row < 0 || row >= m_view.wiersze.size() || Grid->selectedItems().isEmpty())
        return nullptr;
    return &m_view.wiersze.at(row);
}

void TeModulPrzelewy::select(const TDziennikItem *record)
{
    // Rows are matched by record pointer; a null record or no match falls back to the first row,
    // and an empty list leaves nothing selected.
    for (int row = 0; record && row < m_view.wiersze.size(); ++row)
        if (m_view.wiersze.at(row).rekord == record) {
            Grid->selectRow(row);
            return;
        }
    if (!m_view.wiersze.isEmpty())
        Grid->selectRow(0);
}

void TeModulPrzelewy::Odswiez()
{
    // Set until the constructor has restored the saved state, so that signals fired while it fills
    // the controls do not rebuild the table.
    if (m_loading)
        return;
    const WierszPrzelewu *before = Zaznaczony();
    // Taken before m_view is replaced, because before points into the old view.
    const TDziennikItem *previous = before ? before->rekord : nullptr;
    const FiltrPrzelewow f = filtr();
    m_view = FiltrujPrzelewy(f);
    const QorDateTime today = QorDateTime::today();
    // Grid signals stay blocked while its rows are rebuilt.
    const QSignalBlocker block(Grid);
    // Clearing to zero first discards every old item before the new row count is set.
    Grid->setRowCount(0);
    Grid->setRowCount(m_view.wiersze.size());
    for (int row = 0; row < m_view.wiersze.size(); ++row) {
        // row + 1 is the ordinal shown in the table; for example, the third row gets 3.
        const QStringList cells = KomorkiPrzelewu(m_view.wiersze.at(row), row + 1, f.klucz, today);
        for (int column = 0; column < cells.size(); ++column)
            Grid->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    Grid->resizeColumnsToContents();
    Grid->resizeRowsToContents();
    lPodsumowanie->setText(PodsumowaniePrzelewow(m_view));
    select(previous);
}

// ---------------------------------------------------------------- commands

void TeModulPrzelewy::wydrukujPonownie(bool dzisiaj)
{
    // Zaznaczony may be null here; the commands pass it to PrzelewWiersza unchanged.
    WydrukujPrzelew(PrzelewWiersza(Zaznaczony()), dzisiaj);
}

void TeModulPrzelewy::zaplanujTakiSam()
{
    ZaplanujTakiSam(PrzelewWiersza(Zaznaczony()), this);
}

void TeModulPrzelewy::sklonuj()
{
    // Clones a payment chosen by the user as the template for a new print.
    WydrukujNowy(&WybierzPrzelewDoSklonowania(), this);
}

void TeModulPrzelewy::wydrukujNowy()
{
    // A null template starts the new payment empty.
    WydrukujNowy(nullptr, this);
}

void TeModulPrzelewy::edytuj()
{
    // A payment edited in place is written with every database; one printed from the plan
    // has already moved to the journal, and both files were written then.
    if (EdytujPrzelew(PrzelewWiersza(Zaznaczony()), this))
        SaveAll();
}

void TeModulPrzelewy::oznaczPotwierdzony()
{
    OznaczPotwierdzony(PrzelewWiersza(Zaznaczony()));
}

void TeModulPrzelewy::usun()
{
    UsunPrzelew(PrzelewWiersza(Zaznaczony()));
}

void TeModulPrzelewy::pokazWszystkie()
{
    // Signals are blocked so that unchecking three panels does not cause three refreshes;
    // addCommand refreshes once afterwards.
    for (QGroupBox *panel : {gbDaty, gbTekst, gbGrupowanie}) {
        const QSignalBlocker block(panel);
        panel->setChecked(false);
    }
}

void TeModulPrzelewy::done(int result)
{
    // Runs however the dialog ends, so the filter and the period preset are stored and the
    // databases saved before closing.
    UstawieniaPrzelewow u;
    u.filtr = filtr();
    u.okres = cbOkres->currentIndex();
    ZapiszUstawieniaPrzelewow(u);
    SaveAll();
    QDialog::done(result);
}

void ShowTransferBrowser(QWidget *parent, std::optional<ListaPrzelewow> lista)
{
    // Modal: this returns only after the window's done has saved the settings.
    TeModulPrzelewy window(parent, lista);
    window.exec();
}

void BindTransferWindows()
{
    // Registers the launcher entry, the database browser's plan command, which opens on planned
    // transfers, and the editor other code uses to edit a single payment record.
    BindLauncherCommand(LauncherCommand::Przelewy, [] { ShowTransferBrowser(QApplication::activeWindow()); });
    BindDatabaseBrowserCommand(PolecenieBazDanych::PlanPrzelewow,
                               [] { ShowTransferBrowser(QApplication::activeWindow(), ListaPrzelewow::Planowane); });
    UstawEdytorPrzelewu([](TDziennikItem &record, QWidget *parent) { return EdytujPrzelew(record, parent); });
}
