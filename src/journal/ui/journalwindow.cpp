/*
 * Runs the journal window: the filter fields and kind boxes on top, the grid of matching records
 * with a preview and command buttons beside it, and the summary below. Every filter change calls
 * Odswiez, which rebuilds the grid from FiltrujDziennik and keeps m_shown, the list index of each
 * grid row. Zaznaczony maps the current row back to a record through m_shown. Commands that change
 * a record save the whole journal list and refresh, and RunShowingErrors shows their errors as
 * messages. The filter is read from the settings when the window opens and written back in the
 * destructor.
 */
#include "journal/ui/journalwindow.h"

#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/launchercommands.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/wizard.h"
#include "journal/journal.h"
#include "journal/journalexport.h"
#include "journal/ui/journalentryeditor.h"
#include "rules/ui/valuefields.h"
#include "storage/databases.h"
#include "storage/qorlist.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The kind icons: a small coloured tile with a letter, one per icon name.
QIcon kindIcon(const QString &name)
{
    // One icon: its name, the letter drawn on it and the tile colour.
    struct Look
    {
        const char *name, *letter;
        QColor colour;
    };
    static const Look looks[] = {
        {"ZUS", "Z", QColor(0, 120, 60)},     {"PODATKI", "U", QColor(170, 20, 20)},
        {"PRZELEW", "P", QColor(20, 70, 160)}, {"POCZTA", "@", QColor(150, 90, 0)},
        {"FAKTURA", "F", QColor(90, 40, 130)}, {"MAGAZYN", "M", QColor(90, 90, 90)},
        {"KASOWE", "K", QColor(0, 120, 130)},
    };
    // Each known name is drawn once and kept for the whole run. An unknown name is never cached
    // and returns an empty icon on every call.
    static QHash<QString, QIcon> cache;
    if (name.isEmpty())
        return QIcon();
    if (cache.contains(name))
        return cache.value(name);
    for (const Look &l : looks) {
        if (name != QLatin1String(l.name))
            continue;
        // A 16 by 16 transparent pixmap. The tile is set half a pixel in so its antialiased edge
        // stays inside.
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(l.colour);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        QFont font = p.font();
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        // The letter is centred over the whole 16 by 16 square, in white, bold, 11 pixels high.
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(l.letter));
        p.end();
        cache.insert(name, QIcon(pixmap));
        return cache.value(name);
    }
    return QIcon();
}

// The preview's mark-up for a label: the icon tags go (the grid shows the icon).
QString withoutIconTags(QString text)
{
    static const QRegularExpression img(QStringLiteral("<IMG[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    return text.remove(img);
}

EdytorPrzelewu &paymentEditor()
{
    // One payment editor for the whole program; UstawEdytorPrzelewu replaces it.
    static EdytorPrzelewu editor;
    return editor;
}

// A payment goes to the payment editor when there is one; anything else (and a payment
// without it) to the entry editor.
bool editRecord(TDziennikItem &r, QWidget *parent)
{
    // A non-payment kind, or no payment editor set, goes to the entry editor. The result tells the
    // caller whether to save and refresh.
    if (RodzajPlatnosc(r.Rodzaj()) && paymentEditor())
        return paymentEditor()(r, parent);
    return EdytujWpis(r, parent);
}

tQorList *journalList()
{
    // When the journal is not open the command stops with a message, so callers use the pointer
    // without testing it.
    tQorList *list = Database(db::DziennikZetorka);
    if (!list)
        StopWith(QStringLiteral("Dziennik Zetorka nie jest otwarty."));
    return list;
}

} // namespace

TeDziennikZetorka::TeDziennikZetorka(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dziennik Zetorka"));
    // Maximized and modal, but not kept on top: the dialogs it opens (the save dialog, the
    // export files, questions) must come in front of it.
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto *filters = new QGroupBox(QStringLiteral("Pokaż druki"));
    auto *fl = new QGridLayout(filters);
    m_from = new TqorPoleDaty;
    m_to = new TqorPoleDaty;
    auto *fromLabel = new QLabel(QStringLiteral("drukowane &od"));
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(QStringLiteral("do"));
    toLabel->setBuddy(m_to);
    m_title = new QLineEdit;
    auto *titleLabel = new QLabel(QStringLiteral("zawierające w &treści:"));
    titleLabel->setBuddy(m_title);
    m_name = new QLineEdit;
    auto *nameLabel = new QLabel(QStringLiteral("w &nazwie kontrahenta lub użytkownika:"));
    nameLabel->setBuddy(m_name);
    m_shorten = new QCheckBox(QStringLiteral("&skracaj za długie teksty"));
    fl->addWidget(fromLabel, 0, 0);
    fl->addWidget(m_from, 0, 1);
    fl->addWidget(toLabel, 0, 2);
    fl->addWidget(m_to, 0, 3);
    fl->addWidget(titleLabel, 1, 0);
    fl->addWidget(m_title, 1, 1, 1, 3);
    fl->addWidget(nameLabel, 2, 0);
    fl->addWidget(m_name, 2, 1, 1, 3);
    fl->addWidget(m_shorten, 3, 0, 1, 4);
    auto *boxes = new QVBoxLayout;
    // Box i stands for ZestawRodzajow(i) and matches filtr.zestawy[i] when reading and saving the
    // filter.
    for (int i = 0; i < kZestawowRodzajow; ++i) {
        m_boxes[i] = new QCheckBox(NazwaZestawu(ZestawRodzajow(i)));
        boxes->addWidget(m_boxes[i]);
    }
    fl->addLayout(boxes, 0, 4, 4, 1);

    // The column count comes from KolumnyDziennika, so every cell that WierszDziennika returns has
    // a column.
    m_grid = new QTableWidget(0, KolumnyDziennika().size());
    m_grid->setHorizontalHeaderLabels(KolumnyDziennika());
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setAlternatingRowColors(true);
    // Lets eventFilter catch the Delete key on the grid.
    m_grid->installEventFilter(this);

    m_summary = new QLabel;
    m_summary->setTextFormat(Qt::RichText);
    m_preview = new QLabel;
    m_preview->setTextFormat(Qt::RichText);
    m_preview->setWordWrap(true);
    m_preview->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_preview->setMinimumWidth(260);

    m_reprint = new QPushButton(QStringLiteral("&Wydrukuj jeszcze raz..."));
    m_reprint->setDefault(true);
    m_delete = new QPushButton(QStringLiteral("&Usuń ten wpis"));
    m_edit = new QPushButton(QStringLiteral("&Edytuj..."));
    m_editPayment = new QPushButton(QStringLiteral("Edytuj dane p&rzelewu..."));
    m_collective = new QPushButton(QStringLiteral("&Zaznacz, że ten przelew już był na zbiorówce"));
    m_print = new QPushButton(QStringLiteral("&Drukuj Dziennik Zetorka"));
    m_save = new QPushButton(QStringLiteral("Zachowaj do &pliku..."));
    m_elixir = new QPushButton(QStringLiteral("Eksport do pliku E&lixir-O..."));
    m_videotel = new QPushButton(QStringLiteral("Eksport do pliku &VideoTel..."));
    // The save chooser passes append as false, so it asks before overwriting. The export chooser
    // set in BindJournalWindows passes true.
    m_choose = [this](const QString &title, const QString &filter, const QString &initial) {
        return ChooseSaveFile(this, title, filter, initial, false);
    };
    // The import into the accounting program needs an account, which this program never
    // has; the button says so.
    auto *importer = new QPushButton(QStringLiteral("Importuj do Dazazu Vadev"));
    importer->setObjectName(QStringLiteral("bImportuj"));
    connect(importer, &QPushButton::clicked, this, [] { Inform(QStringLiteral("!Nie wskazano konta!")); });
    auto *close = new QPushButton(QStringLiteral("Zamknij"));

    auto *right = new QVBoxLayout;
    right->addWidget(m_preview, 1);
    right->addWidget(m_reprint);
    right->addWidget(m_delete);
    right->addWidget(m_edit);
    right->addWidget(m_editPayment);
    right->addWidget(m_collective);
    right->addWidget(m_elixir);
    right->addWidget(m_videotel);
    right->addWidget(m_print);
    right->addWidget(m_save);
    right->addWidget(importer);
    right->addWidget(close);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_grid, 1);
    middle->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addLayout(middle, 1);
    layout->addWidget(m_summary);

    // The remembered state, then every change refreshes.
    const UstawieniaDziennika u = CzytajUstawieniaDziennika(QorDateTime::today());
    m_from->setData(u.filtr.od);
    m_to->setData(u.filtr.do_);
    m_title->setText(u.filtr.tresc);
    m_name->setText(u.filtr.nazwa);
    m_shorten->setChecked(u.skracaj);
    for (int i = 0; i < kZestawowRodzajow; ++i)
        m_boxes[i]->setChecked(u.filtr.zestawy[i]);
    // Odswiez returns at once while m_loading is set, so the grid is first built below, once every
    // field holds its remembered value.
    m_loading = false;

    // Errors while refreshing, such as a closed journal, become messages instead of escaping the
    // slot.
    auto refresh = [this] { RunShowingErrors([this] { Odswiez(); }); };
    connect(m_from, &TqorPoleDaty::dataZmieniona, this, refresh);
    connect(m_to, &TqorPoleDaty::dataZmieniona, this, refresh);
    connect(m_title, &QLineEdit::textChanged, this, refresh);
    connect(m_name, &QLineEdit::textChanged, this, refresh);
    connect(m_shorten, &QCheckBox::toggled, this, refresh);
    for (QCheckBox *b : m_boxes)
        connect(b, &QCheckBox::toggled, this, refresh);
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, [this] { GridSelectionChange(); });
    connect(m_reprint, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { bWydrukujClick(); }); });
    connect(m_delete, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { bUsunClick(); }); });
    connect(m_edit, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { bEdytujClick(); }); });
    connect(m_editPayment, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { bEdytujPrzelewClick(); }); });
    // A double click on a row does the same as the Edytuj button.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunShowingErrors([this] { bEdytujClick(); }); });
    connect(m_collective, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { bZbiorowkaClick(); }); });
    connect(m_print, &QPushButton::clicked, this, [this] {
        RunShowingErrors([this] {
            tQorList *list = journalList();
            // Printing filters the list again from the current fields instead of using m_shown,
            // and prints full texts whatever the shortening box says.
            DrukujDziennik(*list, FiltrujDziennik(*list, filter()));
        });
    });
    connect(m_save, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { bZachowajClick(); }); });
    connect(m_elixir, &QPushButton::clicked, this, [this] {
        RunShowingErrors([this] {
            const TDziennikItem *r = Zaznaczony();
            if (!r)
                StopWith(QStringLiteral("Zaznacz jakiś druk na liście."));
            // The message appears only when the export returns true; a false return shows nothing
            // here.
            if (EksportujElixir(*r))
                Inform(QStringLiteral("*Dopisałem przelew do pliku Elixir-O."));
        });
    });
    connect(m_videotel, &QPushButton::clicked, this, [this] {
        RunShowingErrors([this] {
            const TDziennikItem *r = Zaznaczony();
            if (!r)
                StopWith(QStringLiteral("Zaznacz jakiś druk na liście."));
            if (EksportujVideoTel(*r))
                Inform(QStringLiteral("*Dopisałem przelew do pliku VideoTel."));
        });
    });
    // Closing accepts the dialog; the settings are saved by the destructor either way.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The first fill, after the settings are loaded and every signal is connected.
    RunShowingErrors([this] { Odswiez(); });
    m_grid->setFocus();
}

TeDziennikZetorka::~TeDziennikZetorka()
{
    // Runs on every close, accepted or rejected, so the filter last shown is what opens next time.
    UstawieniaDziennika u;
    u.filtr = filter();
    u.skracaj = m_shorten->isChecked();
    ZapiszUstawieniaDziennika(u);
}

FiltrDziennika TeDziennikZetorka::filter() const
{
    FiltrDziennika f;
    for (int i = 0; i < kZestawowRodzajow; ++i)
        f.zestawy[i] = m_boxes[i]->isChecked();
    f.od = m_from->data();
    f.do_ = m_to->data();
    f.tresc = m_title->text();
    f.nazwa = m_name->text();
    return f;
}

void TeDziennikZetorka::Odswiez()
{
    // While a date of the period is being typed (or is not a date), the list stays as it
    // was; the field says why.
    if (m_loading || !m_from->powod().isEmpty() || !m_to->powod().isEmpty())
        return;
    tQorList *list = journalList();
    // Kept so the same row number stays selected after the rebuild, clamped to the new rows. With
    // 5 rows and row 7 before, row 4 is selected; with no current row (-1), row 0.
    const int previousRow = m_grid->currentRow();
    const WidokDziennika view = FiltrujDziennik(*list, filter());
    m_shown = view.indeksy;
    const bool shorten = m_shorten->isChecked();
    // Stops itemSelectionChanged from firing while the rows are cleared, filled and selected.
    // GridSelectionChange is called once at the end instead.
    const QSignalBlocker block(m_grid);
    // Clearing to zero rows first drops the old items before the new count is set.
    m_grid->setRowCount(0);
    m_grid->setRowCount(m_shown.size());
    for (int row = 0; row < m_shown.size(); ++row) {
        const auto *r = dynamic_cast<const TDziennikItem *>(list->AtObject(m_shown.at(row)));
        const QStringList cells = WierszDziennika(*r, row + 1, shorten);
        for (int column = 0; column < cells.size(); ++column) {
            // Column 1 shows the kind's name with its icon instead of WierszDziennika's text for
            // that cell.
            auto *item = new QTableWidgetItem(column == 1 ? NazwaRodzaju(r->Rodzaj()) : cells.at(column));
            if (column == 1)
                item->setIcon(kindIcon(NazwaIkonyRodzaju(r->Rodzaj())));
            // Column 0 (the row number) and columns 3 to 5 are right-aligned.
            if (column == 0 || column == 3 || column == 4 || column == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(row, column, item);
        }
    }
    m_grid->resizeColumnsToContents();
    m_summary->setText(PodsumowanieDziennika(view));
    // With nothing shown, no row is selected, and GridSelectionChange clears the preview and
    // disables the buttons.
    if (!m_shown.isEmpty())
        m_grid->selectRow(qBound(0, previousRow, int(m_shown.size()) - 1));
    GridSelectionChange();
}

TDziennikItem *TeDziennikZetorka::Zaznaczony() const
{
    const int row = m_grid->currentRow();
    // A current row can remain with no selection, and after a rebuild it can lie past m_shown;
    // both cases give no record.
    if (row < 0 || row >= m_shown.size() || m_grid->selectedItems().isEmpty())
        return nullptr;
    // Unlike journalList, a closed journal gives null here instead of stopping, because
    // GridSelectionChange calls this too.
    tQorList *list = Database(db::DziennikZetorka);
    return list ? dynamic_cast<TDziennikItem *>(list->AtObject(m_shown.at(row))) : nullptr;
}

void TeDziennikZetorka::GridSelectionChange()
{
    const TDziennikItem *r = Zaznaczony();
    m_preview->setText(r ? withoutIconTags(PodgladWpisu(*r)) : QString());
    m_delete->setEnabled(r != nullptr);
    // The exports and the collective button apply only to payments. The collective button is
    // hidden once the record's collective flag is set.
    m_elixir->setEnabled(r && RodzajPlatnosc(r->Rodzaj()));
    m_videotel->setEnabled(r && RodzajPlatnosc(r->Rodzaj()));
    m_collective->setVisible(r && RodzajPlatnosc(r->Rodzaj()) && !r->BylNaZbiorowce());
}

void TeDziennikZetorka::bWydrukujClick()
{
    // WydrukujPonownie handles a null record itself, with its own message.
    WydrukujPonownie(Zaznaczony());
}

void TeDziennikZetorka::bUsunClick()
{
    const TDziennikItem *r = Zaznaczony();
    if (!r)
        StopWith(QStringLiteral("Zaznacz jakiś druk na liście."));
    if (!Ask(QStringLiteral("Czy usunąć ten wpis z Dziennika Zetorka?\n") + withoutIconTags(OpisWpisu(*r))))
        return;
    // The list index is taken through m_shown at the current row, the same row Zaznaczony used for
    // the question.
    UsunWpis(m_shown.at(m_grid->currentRow()));
    Odswiez();
}

void TeDziennikZetorka::bEdytujClick()
{
    TDziennikItem *r = Zaznaczony();
    if (!r)
        StopWith(QStringLiteral("Brak elementu do edycji"));
    // The journal is saved and the grid rebuilt only when the editor ends with OK; a cancelled
    // edit leaves both as they were.
    if (editRecord(*r, this)) {
        saveJournal();
        Odswiez();
    }
}

void TeDziennikZetorka::bZachowajClick()
{
    const QString title = QStringLiteral("Wybierz format zapisu...");
    // The filter is written as description|pattern pairs separated by bars, which FileDialogFilter
    // turns into the dialog's form.
    const QString file = m_choose(title,
                                  QStringLiteral("TXT: plik tekstowy|*.txt|HTM: pliki HTML|*.htm|DOC: plik Worda "
                                                 "97/2000|*.doc|XLS: plik Excela 97/2000|*.xls"),
                                  MyDocumentsDir() + QStringLiteral("/Dziennik Zetorka.txt"));
    if (file.isEmpty())
        return;
    // Full texts whatever the shortening box says.
    tQorList *list = journalList();
    // The format follows the chosen file's extension inside ZapiszWidokDziennika, not the filter
    // picked in the dialog.
    ZapiszWidokDziennika(file, *list, FiltrujDziennik(*list, filter()));
}

void TeDziennikZetorka::bEdytujPrzelewClick()
{
    TDziennikItem *r = Zaznaczony();
    if (!r)
        StopWith(QStringLiteral("Brak elementu do zaznaczenia"));
    if (!RodzajPlatnosc(r->Rodzaj()))
        StopWith(QStringLiteral("To nie jest przelew"));
    // Uses the same editRecord as Edytuj, so the editor is chosen in the same way once the kind is
    // confirmed as a payment.
    if (editRecord(*r, this)) {
        saveJournal();
        Odswiez();
    }
}

void TeDziennikZetorka::saveJournal()
{
    tQorList *list = journalList();
    // A failed save becomes a message, while the change stays in the record in memory.
    if (!list->Save())
        StopWith(QStringLiteral("Nie udało się zapisać Dziennika Zetorka."));
}

void TeDziennikZetorka::bZbiorowkaClick()
{
    TDziennikItem *r = Zaznaczony();
    // Returns silently, because the button is visible only for a payment not yet marked as
    // collective.
    if (!r || !RodzajPlatnosc(r->Rodzaj()))
        return;
    // Index 6 is the flag written by the entry editor's "było na zbiorówce" box.
    r->Flags[6] = true;
    saveJournal();
    const QString text = QStringLiteral("*Zaznaczyłem, że przelew był na zbiorówce.\r\n") + OpisWpisu(*r);
    AskOnce(text, text);
    // The refresh hides the collective button for this record, because its flag is now set.
    Odswiez();
}

bool TeDziennikZetorka::eventFilter(QObject *watched, QEvent *event)
{
    // Delete on the grid removes the selected record.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only Delete without modifiers is caught; other keys, and Delete with a modifier, go to
        // the grid's usual handling.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            RunShowingErrors([this] { bUsunClick(); });
            // Returning true keeps the key from reaching the grid.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString ChooseSaveFile(QWidget *parent, const QString &title, const QString &filter, const QString &initial,
                       bool append)
{
    // A file that a line is appended to is not overwritten: no question about it.
    return QFileDialog::getSaveFileName(parent, title, initial, FileDialogFilter(filter), nullptr,
                                        append ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options());
}

void UstawEdytorPrzelewu(EdytorPrzelewu editor)
{
    // Replaces any editor set before; editRecord uses the new one from then on.
    paymentEditor() = std::move(editor);
}

void BindJournalWindows()
{
    // Export files are chosen in append mode, parented to the current dialog parent.
    UstawWyborPlikuEksportu([](const QString &title, const QString &filter, const QString &initial) {
        return ChooseSaveFile(DialogParent(), title, filter, initial, true);
    });
    BindLauncherCommand(LauncherCommand::Dziennik, [] {
        TeDziennikZetorka window(DialogParent());
        // The window is maximized and run modally; it is destroyed when the command returns, which
        // saves its settings.
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        window.exec();
    });
}
