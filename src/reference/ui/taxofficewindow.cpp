#include "reference/ui/taxofficewindow.h"

#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/status.h"
#include "base/ui/clickablelabel.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/wizard.h"
#include "reference/taxoffices.h"
#include "storage/qorlist.h"

#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int kOfficeRole = Qt::UserRole + 1;

struct FieldDef
{
    const char *name;
    const char *label;
};
// The form's fields in the order Enter walks them.
constexpr FieldDef kFields[] = {
    {"eNazwa", "&Nazwa:"},           {"eAdres", "&Adres:"},
    {"eKod", "Kod i &miejscowość:"}, {"eMiasto", nullptr},
    {"eWojewodztwo", "&Województwo:"}, {"eKonto", "&Konto:"},
    {"ePrefiks1", "&Prefiks NIPu:"}, {"ePrefiks2", nullptr},
    {"eKomentarz", "Ko&mentarz:"},   {"eZasieg", "&Zasięg i właściwość miejscowa:"},
    {"eMiastaGminy", "Miasta i &gminy:"},
};

QPushButton *button(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

TUrzadSkarbowy *officeOf(const QTableWidgetItem *item)
{
    return item ? reinterpret_cast<TUrzadSkarbowy *>(item->data(kOfficeRole).value<quintptr>()) : nullptr;
}

} // namespace

TeEdycjaUrzedow::TeEdycjaUrzedow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeEdycjaUrzedow"));
    setWindowTitle(QStringLiteral("Edycja bazy urzędów skarbowych"));
    resize(1000, 640);
    m_choose = [this](const QString &title) {
        return QFileDialog::getOpenFileName(this, title, MyDocumentsDir(),
                                            QStringLiteral("Pliki tekstowe (*.txt);;Wszystkie pliki (*)"));
    };

    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(buildEditPage(), QStringLiteral("&Edycja"));
    m_tabs->addTab(buildTablePage(), QStringLiteral("&Tabela"));
    layout->addWidget(m_tabs, 1);
    connect(m_tabs, &QTabWidget::currentChanged, this, &TeEdycjaUrzedow::tabChanged);

    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), this);
    connect(shortcut, &QShortcut::activated, this, [this] { RunShowingErrors([this] { ImportClick(); }); });

    fillList(nullptr);
    Wybierz(m_shown.isEmpty() ? -1 : 0);
    m_list->setFocus();
}

QWidget *TeEdycjaUrzedow::buildEditPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);

    // Left: the list with its header menu and buttons.
    auto *left = new QVBoxLayout;
    m_menu = new QMenu(this);
    const auto addCommand = [this](const QString &text, std::function<void()> command) {
        QAction *a = m_menu->addAction(text, this, [this, command] { RunShowingErrors(command); });
        a->setProperty("ownHandler", true);
    };
    addCommand(QStringLiteral("Wyszukaj..."), [this] { WyszukajClick(); });
    addCommand(QStringLiteral("Nowy urząd"), [this] { NowyUrzadClick(); });
    addCommand(QStringLiteral("Usuń"), [this] { UsunClick(); });
    addCommand(QStringLiteral("Posortuj..."), [this] { SortujClick(); });
    m_menu->addSeparator();
    addCommand(QStringLiteral("Zamknij"), [this] { close(); });
    m_listHeader = new TqorClickableLabel(QStringLiteral("<b>Wykaz urzędów</b> ▾"), page);
    m_listHeader->setDropDownMenu(m_menu);
    m_listHeader->setFocusPolicy(Qt::NoFocus);
    left->addWidget(m_listHeader);
    m_list = new TqorHTMListbox(page);
    m_list->setObjectName(QStringLiteral("lbUrzedy"));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(m_list->viewport()->mapToGlobal(p)); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int) { officeChanged(); });
    m_list->installEventFilter(this);
    left->addWidget(m_list, 1);
    auto *listButtons = new QHBoxLayout;
    auto *bNowy = button(QStringLiteral("Nowy urząd"), page);
    auto *bUsun = button(QStringLiteral("Usuń"), page);
    auto *bSortuj = button(QStringLiteral("&Sortuj"), page);
    connect(bNowy, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { NowyUrzadClick(); }); });
    connect(bUsun, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { UsunClick(); }); });
    connect(bSortuj, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { SortujClick(); }); });
    for (QPushButton *b : {bNowy, bUsun, bSortuj})
        listButtons->addWidget(b);
    left->addLayout(listButtons);
    layout->addLayout(left, 5);

    // Right: the form.
    auto *form = new QGridLayout;
    int row = 0;
    QLineEdit *previous = nullptr;
    for (const FieldDef &field : kFields) {
        auto *edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(field.name));
        edit->installEventFilter(this);
        m_fields.append(edit);
        if (!field.label) { // the second field of a pair sits beside the first
            form->removeWidget(previous);
            auto *pair = new QHBoxLayout;
            pair->addWidget(previous, 1);
            pair->addWidget(edit, 2);
            form->addLayout(pair, row - 1, 1);
            continue;
        }
        QLabel *label;
        if (qstrcmp(field.name, "eNazwa") == 0) {
            // Ctrl with a click on "Nazwa:" runs the maintenance import.
            auto *clickable = new TqorClickableLabel(QString::fromUtf8(field.label), page);
            clickable->setFocusPolicy(Qt::NoFocus); // Ctrl+Shift+I is the keyboard's way
            connect(clickable, &TqorClickableLabel::clicked, this, [this] {
                if (QApplication::keyboardModifiers() & Qt::ControlModifier)
                    RunShowingErrors([this] { ImportClick(); });
            });
            label = clickable;
        } else {
            label = new QLabel(QString::fromUtf8(field.label), page);
        }
        label->setBuddy(edit);
        form->addWidget(label, row, 0);
        form->addWidget(edit, row, 1);
        if (qstrcmp(field.name, "eKonto") == 0) {
            m_infoAccount = new TQorInfoLabel(QString(), page);
            m_infoAccount->setText(QStringLiteral("<b>?</b>"));
            form->addWidget(m_infoAccount, row, 2);
            ++row;
            m_bank = new QLabel(page);
            m_bank->setObjectName(QStringLiteral("lBank"));
            form->addWidget(m_bank, row, 1);
            ++row;
            m_accounts = new QLabel(page);
            m_accounts->setObjectName(QStringLiteral("lKonta"));
            m_accounts->setTextInteractionFlags(Qt::TextSelectableByMouse);
            form->addWidget(m_accounts, row, 1);
            ++row;
            m_iban = new QCheckBox(QStringLiteral("&IBAN"), page);
            m_iban->setObjectName(QStringLiteral("cbIban"));
            m_iban->installEventFilter(this);
            connect(m_iban, &QCheckBox::clicked, this, [this] { refreshAccounts(); });
            form->addWidget(m_iban, row, 1);
            connect(edit, &QLineEdit::textChanged, this,
                    [this](const QString &text) { m_bank->setText(BankDlaKontaUrzedu(text)); });
        }
        if (qstrcmp(field.name, "ePrefiks1") == 0) {
            m_infoPrefix = new TQorInfoLabel(QString(), page);
            m_infoPrefix->setText(QStringLiteral("<b>?</b>"));
            form->addWidget(m_infoPrefix, row, 2);
        }
        previous = edit;
        ++row;
    }
    auto *formButtons = new QHBoxLayout;
    auto *bZastosuj = button(QStringLiteral("Zastosuj"), page);
    bZastosuj->setToolTip(QStringLiteral("Ctrl+Enter"));
    auto *bWyjatki = button(QStringLiteral("Lista wyjątków..."), page);
    auto *bDodajNip = button(QStringLiteral("Dodaj NIP..."), page);
    connect(bZastosuj, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { ZastosujClick(); }); });
    connect(bWyjatki, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { ListaWyjatkowClick(); }); });
    connect(bDodajNip, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { DodajNipClick(); }); });
    formButtons->addWidget(bZastosuj);
    formButtons->addStretch(1);
    formButtons->addWidget(bWyjatki);
    formButtons->addWidget(bDodajNip);
    form->addLayout(formButtons, row++, 0, 1, 3);
    form->setRowStretch(row++, 1);
    auto *bZachowaj = new QPushButton(QStringLiteral("Zachowaj zmiany"), page);
    bZachowaj->setDefault(true);
    connect(bZachowaj, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { ZachowajClick(); }); });
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(bZachowaj);
    form->addLayout(bottom, row, 0, 1, 3);
    layout->addLayout(form, 6);
    return page;
}

QWidget *TeEdycjaUrzedow::buildTablePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_grid = new QTableWidget(page);
    m_grid->setObjectName(QStringLiteral("Tabela"));
    m_grid->setColumnCount(int(KolumnyTabeliUrzedow().size()));
    m_grid->setHorizontalHeaderLabels(KolumnyTabeliUrzedow());
    m_grid->setAlternatingRowColors(true);
    m_grid->setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
    m_grid->verticalHeader()->setSectionsMovable(true);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->installEventFilter(this);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TeEdycjaUrzedow::sortGrid);
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *) {
        if (m_filling)
            return;
        m_tableChanged = true;
        ensureEmptyLastRow();
    });
    connect(m_grid->verticalHeader(), &QHeaderView::sectionMoved, this, [this] { m_tableChanged = true; });
    layout->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    auto *bZamknij = button(QStringLiteral("Zastosuj zmiany i zamknij"), page);
    auto *bAnuluj = button(QStringLiteral("Anuluj"), page);
    auto *bZachowaj = button(QStringLiteral("Zastosuj i zachowaj"), page);
    connect(bZamknij, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { TabelaZastosujClick(true); }); });
    connect(bAnuluj, &QPushButton::clicked, this, [this] {
        m_tableChanged = false; // the table's edits are dropped on purpose
        reject();
    });
    connect(bZachowaj, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { TabelaZastosujClick(false); }); });
    // The maintenance import also hangs on a button nobody sees.
    auto *bImport = button(QStringLiteral("Import"), page);
    bImport->setObjectName(QStringLiteral("bImport"));
    bImport->setVisible(false);
    connect(bImport, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { ImportClick(); }); });
    buttons->addWidget(new QLabel(QStringLiteral("Ctrl+Delete usuwa wiersz; kliknięcie nagłówka sortuje."), page), 1);
    buttons->addWidget(bImport);
    buttons->addWidget(bZamknij);
    buttons->addWidget(bAnuluj);
    buttons->addWidget(bZachowaj);
    layout->addLayout(buttons);
    return page;
}

QLineEdit *TeEdycjaUrzedow::pole(const char *name) const
{
    for (QLineEdit *e : m_fields)
        if (e->objectName() == QLatin1String(name))
            return e;
    return nullptr;
}

QPushButton *TeEdycjaUrzedow::przycisk(const QString &text) const
{
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// ---- the list and the form

TUrzadSkarbowy *TeEdycjaUrzedow::Wybrany() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_shown.size() ? m_shown.at(row) : nullptr;
}

void TeEdycjaUrzedow::Wybierz(int row)
{
    m_list->setCurrentRow(row);
    fillForm();
}

void TeEdycjaUrzedow::fillList(const TUrzadSkarbowy *select)
{
    QList<WierszUrzedu> lines;
    WypelnijListeUrzedow(lines, false);
    m_shown.clear();
    QStringList texts;
    int selectRow = -1;
    for (const WierszUrzedu &w : lines) {
        if (w.urzad == select)
            selectRow = int(m_shown.size());
        m_shown.append(w.urzad);
        texts.append(w.tekst);
    }
    const QSignalBlocker block(m_list);
    m_list->setLines(texts);
    m_list->setCurrentRow(selectRow);
}

void TeEdycjaUrzedow::officeChanged()
{
    TUrzadSkarbowy *previous = m_formOffice;
    if (previous && previous != Wybrany() && m_shown.contains(previous) && formEdited()) {
        const auto backToPrevious = [this, previous] {
            const QSignalBlocker block(m_list);
            m_list->setCurrentRow(int(m_shown.indexOf(previous)));
        };
        switch (AskYesNoCancel(QStringLiteral("Zastosować zmiany wprowadzone w danych urzędu?\n") + previous->Nazwa)) {
        case MessageResult::Cancel:
            backToPrevious();
            return;
        case MessageResult::Ok: {
            TUrzadSkarbowy *next = Wybrany();
            const bool applied = RunShowingErrors([this, previous] { ZastosujFormularz(previous, formNow()); });
            if (!applied) {
                backToPrevious();
                return;
            }
            m_unsaved = true;
            fillList(next);
            break;
        }
        case MessageResult::No:
            break;
        }
    }
    fillForm();
}

FormularzUrzedu TeEdycjaUrzedow::formNow() const
{
    FormularzUrzedu f;
    QString *targets[] = {&f.Nazwa,       &f.Adres,       &f.Kod,  &f.Miasto, &f.Wojewodztwo, &f.Konto,
                          &f.PrefiksNip1, &f.PrefiksNip2, &f.Opis, &f.Zasieg, &f.MiastaGminy};
    for (int i = 0; i < m_fields.size(); ++i)
        *targets[i] = m_fields.at(i)->text().trimmed();
    f.Iban = m_iban->isChecked();
    return f;
}

bool TeEdycjaUrzedow::formEdited() const
{
    const FormularzUrzedu now = formNow();
    const FormularzUrzedu shown = FormularzZUrzedu(m_formOffice);
    const QString a[] = {now.Nazwa, now.Adres, now.Kod, now.Miasto, now.Wojewodztwo, now.Konto,
                         now.PrefiksNip1, now.PrefiksNip2, now.Opis, now.Zasieg, now.MiastaGminy};
    const QString b[] = {shown.Nazwa, shown.Adres, shown.Kod, shown.Miasto, shown.Wojewodztwo, shown.Konto,
                         shown.PrefiksNip1, shown.PrefiksNip2, shown.Opis, shown.Zasieg, shown.MiastaGminy};
    for (int i = 0; i < 11; ++i)
        if (a[i] != b[i].trimmed())
            return true;
    return now.Iban != shown.Iban;
}

void TeEdycjaUrzedow::fillForm()
{
    m_formOffice = Wybrany();
    const FormularzUrzedu f = FormularzZUrzedu(m_formOffice);
    const QString values[] = {f.Nazwa,       f.Adres,       f.Kod,  f.Miasto, f.Wojewodztwo, f.Konto,
                              f.PrefiksNip1, f.PrefiksNip2, f.Opis, f.Zasieg, f.MiastaGminy};
    for (int i = 0; i < m_fields.size(); ++i)
        m_fields.at(i)->setText(values[i]);
    m_iban->setChecked(f.Iban);
    refreshAccounts();
}

void TeEdycjaUrzedow::refreshAccounts()
{
    const TUrzadSkarbowy *u = Wybrany();
    m_accounts->setText(EtykietaKontUrzedu(u));
    m_infoAccount->setInformation(InformacjaOKoncie(u));
    m_infoPrefix->setInformation(InformacjaOPrefiksach(u));
}

void TeEdycjaUrzedow::ZastosujClick()
{
    TUrzadSkarbowy *u = Wybrany();
    ZastosujFormularz(u, formNow());
    m_unsaved = true;
    fillList(u);
    fillForm();
}

void TeEdycjaUrzedow::NowyUrzadClick()
{
    TUrzadSkarbowy *u = NowyUrzad(Wybrany());
    m_unsaved = true;
    fillList(u);
    fillForm();
    m_fields.first()->setFocus();
    m_fields.first()->selectAll();
}

void TeEdycjaUrzedow::UsunClick()
{
    const int row = m_list->currentRow();
    if (!UsunUrzad(Wybrany()))
        return;
    m_unsaved = true;
    fillList(nullptr);
    Wybierz(std::min(row, int(m_shown.size()) - 1));
}

void TeEdycjaUrzedow::SortujClick()
{
    Inform(InformacjaOSortowaniu());
}

void TeEdycjaUrzedow::ZachowajClick()
{
    ZachowajUrzedy();
    m_unsaved = false;
}

void TeEdycjaUrzedow::WyszukajClick()
{
    m_list->search();
}

void TeEdycjaUrzedow::ListaWyjatkowClick()
{
    QStringList lines;
    for (const QString &line : LiniePlikuWyjatkow())
        lines.append(line.toHtmlEscaped());
    ShowListInfo(lines, QStringLiteral("Lista wyjątków"), QStringLiteral("Lista wyjątków NIPów"));
}

void TeEdycjaUrzedow::DodajNipClick()
{
    const QString nip = InputText(QStringLiteral("Przypisz NIP"),
                                  QStringLiteral("Podaj NIP, który mam na stałe przypisać dla tego urzędu"), QString());
    if (nip.trimmed().isEmpty())
        return;
    PrzypiszNip(nip.trimmed(), Wybrany());
}

void TeEdycjaUrzedow::ImportClick()
{
    // The import refills the table: edits typed there are applied first or dropped.
    if (m_tabs->currentIndex() == 1 && !applyTableFirst())
        return;
    const QString file = m_choose(QStringLiteral("Wykaz urzędów skarbowych"));
    if (file.isEmpty())
        return;
    const WynikImportuUrzedow result = ImportujUrzedyZPliku(file);
    m_unsaved = true;
    const TUrzadSkarbowy *selected = Wybrany();
    if (m_tabs->currentIndex() == 1)
        fillGrid();
    fillList(selected);
    fillForm();
    Inform(QStringLiteral("*Zaimportowano wykaz urzędów skarbowych.\nNowych urzędów: %1, uaktualnionych: %2.\n"
                          "Naciśnij \"Zachowaj zmiany\", by zapisać bazę.")
               .arg(result.nowe)
               .arg(result.zaktualizowane));
}

// ---- the table

bool TeEdycjaUrzedow::applyTableFirst()
{
    if (!m_tableChanged)
        return true;
    if (!Ask(QStringLiteral("Zastosować zmiany wprowadzone w tabeli?\nInaczej zostaną pominięte.")))
        return true;
    try {
        TabelaZastosujClick(false);
    } catch (const QorError &e) {
        ShowErrorMessage(e.text());
        return false;
    }
    return true;
}

void TeEdycjaUrzedow::tabChanged(int index)
{
    if (index == 0) {
        applyTableFirst();
        m_tableChanged = false;
        const TUrzadSkarbowy *selected = Wybrany();
        fillList(selected);
        fillForm();
    } else {
        fillGrid();
    }
}

void TeEdycjaUrzedow::fillGrid()
{
    m_filling = true;
    tQorList *list = ListaUrzedow();
    const int n = list ? list->Count() : 0;
    m_grid->setRowCount(0); // also forgets rows moved by hand
    m_grid->setRowCount(n);
    int row = 0;
    for (int i = 0; i < n; ++i) {
        auto *u = list->ItemAt<TUrzadSkarbowy>(i);
        if (!u)
            continue;
        const QStringList cells = KomorkiUrzedu(*u);
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setItem(row, c, new QTableWidgetItem(cells.at(c)));
        m_grid->item(row, 0)->setData(kOfficeRole, QVariant::fromValue(quintptr(u)));
        ++row;
    }
    m_grid->setRowCount(row);
    m_filling = false;
    m_tableChanged = false;
    ensureEmptyLastRow();
    m_grid->resizeColumnsToContents();
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnWidth(c, std::clamp(m_grid->columnWidth(c), 110, 320)); // room to type into empty columns
    m_sortColumn = -1;
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    if (row > 0)
        m_grid->setCurrentCell(0, 0);
}

void TeEdycjaUrzedow::ensureEmptyLastRow()
{
    const int rows = m_grid->rowCount();
    if (rows > 0) {
        const int last = m_grid->verticalHeader()->logicalIndex(rows - 1);
        bool blank = !officeOf(m_grid->item(last, 0));
        for (int c = 0; blank && c < m_grid->columnCount(); ++c)
            blank = !m_grid->item(last, c) || m_grid->item(last, c)->text().trimmed().isEmpty();
        if (blank)
            return;
    }
    const bool filling = m_filling;
    m_filling = true;
    m_grid->insertRow(rows);
    m_filling = filling;
}

QList<WierszTabeliUrzedow> TeEdycjaUrzedow::gridRows() const
{
    QList<WierszTabeliUrzedow> rows;
    const int columns = m_grid->columnCount();
    for (int visual = 0; visual < m_grid->rowCount(); ++visual) {
        const int r = m_grid->verticalHeader()->logicalIndex(visual);
        WierszTabeliUrzedow w;
        w.urzad = officeOf(m_grid->item(r, 0));
        for (int c = 0; c < columns; ++c)
            w.komorki.append(m_grid->item(r, c) ? m_grid->item(r, c)->text().trimmed() : QString());
        rows.append(w);
    }
    return rows;
}

void TeEdycjaUrzedow::sortGrid(int column)
{
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    QList<WierszTabeliUrzedow> rows = gridRows();
    // Blank new rows stay at the end, whatever the order.
    const auto blank = [](const WierszTabeliUrzedow &w) {
        return !w.urzad && std::all_of(w.komorki.begin(), w.komorki.end(), [](const QString &c) { return c.isEmpty(); });
    };
    const auto firstBlank = std::stable_partition(rows.begin(), rows.end(), [&](const auto &w) { return !blank(w); });
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rows.begin(), firstBlank, [&](const WierszTabeliUrzedow &a, const WierszTabeliUrzedow &b) {
        const int cmp = collator.compare(a.komorki.value(column), b.komorki.value(column));
        return m_sortAscending ? cmp < 0 : cmp > 0;
    });
    m_filling = true;
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).komorki.size(); ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(rows.at(r).komorki.at(c)));
        if (!m_grid->item(r, 0))
            m_grid->setItem(r, 0, new QTableWidgetItem);
        m_grid->item(r, 0)->setData(kOfficeRole, QVariant::fromValue(quintptr(rows.at(r).urzad)));
    }
    m_filling = false;
    m_tableChanged = true; // the new order is kept only when applied
    ensureEmptyLastRow();
    m_grid->horizontalHeader()->setSortIndicator(column, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TeEdycjaUrzedow::TabelaUsunWierszClick()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    m_grid->removeRow(row);
    m_tableChanged = true;
    ensureEmptyLastRow();
}

void TeEdycjaUrzedow::TabelaZastosujClick(bool zamknij)
{
    m_unsaved = true; // until the list is written
    const QList<WierszTabeliUrzedow> rows = gridRows();
    m_shown.clear(); // offices of no row are freed: the list's lines are rebuilt below
    m_formOffice = nullptr;
    try {
        ZastosujTabeleUrzedow(rows);
    } catch (const QorError &) {
        // The list took the table's rows but was not written: show it as it is now.
        fillList(nullptr);
        fillGrid();
        throw;
    }
    m_unsaved = false;
    fillList(nullptr);
    if (zamknij) {
        accept();
        return;
    }
    fillGrid();
}

void TeEdycjaUrzedow::done(int result)
{
    if (result != QDialog::Accepted) {
        // Edits of the table or of the form, or a list changed in memory and not written:
        // one question, "Tak" applies and writes them all.
        const bool table = m_tabs->currentIndex() == 1 && m_tableChanged;
        const bool form = m_tabs->currentIndex() == 0 && formEdited();
        const bool close = CloseWithoutEdits(
            table || form || m_unsaved,
            table ? QStringLiteral("?Zastosować zmiany wprowadzone w tabeli?\nTak: zostaną zapisane. Nie: zostaną "
                                   "pominięte.")
                  : QStringLiteral("?Zachować zmiany w bazie urzędów skarbowych?\nZmiany wprowadzone w tym oknie nie "
                                   "zostały jeszcze zapisane."),
            [this, table, form] {
                if (table) {
                    TabelaZastosujClick(false);
                } else {
                    if (form)
                        ZastosujClick();
                    ZachowajClick();
                }
                m_tableChanged = false;
                m_unsaved = false;
                QDialog::done(QDialog::Accepted);
            });
        if (!close)
            return; // the window stays open so the changes are not lost
    }
    m_tableChanged = false;
    m_unsaved = false;
    QDialog::done(result);
}

bool TeEdycjaUrzedow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (watched == m_list) {
        if (enter && mods == Qt::NoModifier && Wybrany()) {
            m_fields.first()->setFocus();
            m_fields.first()->selectAll();
            return true;
        }
        if (key->key() == Qt::Key_Insert) {
            RunShowingErrors([this] { NowyUrzadClick(); });
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            RunShowingErrors([this] { UsunClick(); });
            return true;
        }
        if (key->matches(QKeySequence::Find) || key->key() == Qt::Key_F3) {
            RunShowingErrors([this] { WyszukajClick(); });
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (watched == m_grid) {
        if (key->key() == Qt::Key_Delete && mods == Qt::ControlModifier) {
            TabelaUsunWierszClick();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    // The form: Ctrl+Enter applies, Enter moves on.
    if (enter && mods == Qt::ControlModifier) {
        RunShowingErrors([this] { ZastosujClick(); });
        return true;
    }
    if (enter && mods == Qt::NoModifier) {
        focusNextChild();
        return true;
    }
    if (key->key() == Qt::Key_Escape && watched != m_list) {
        // Escape in the form goes back to the list rather than closing the window.
        m_list->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowTaxOfficeWindow(QWidget *parent)
{
    if (!ListaUrzedow())
        OtworzBazeUrzedow();
    std::unique_ptr<TeEdycjaUrzedow> window;
    {
        struct Hide { ~Hide() { HideStatus(); } } hide;
        ShowStatus(QStringLiteral("Ustawiam listę urzędów..."));
        window = std::make_unique<TeEdycjaUrzedow>(parent);
    }
    window->exec();
}
