#include "printing/ui/printoptionswindows.h"

#include "printing/dprinter.h"
#include "printing/ui/invoiceoptionswindow.h"
#include "printing/ui/numberingwindow.h"
#include "printing/ui/optionwidgets.h"

#include <QApplication>
#include <cmath>
#include <functional>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// ---- TeOpcjePrzelewow ----------------------------------------------------------------------

TeOpcjePrzelewow::TeOpcjePrzelewow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Opcje druków"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget;
    layout->addWidget(m_tabs);

    using P = PrintOptions;
    auto *przelewy = new QWidget;
    auto *pl = new QVBoxLayout(przelewy);
    pl->addWidget(TestPageButton());
    BoundCheckBox(m_checks, pl, &P::ZusLogo, "ZusLogo", QStringLiteral("na oryginalnych drukach ZUS drukuj duże logo ZUS w tle"));
    BoundCheckBox(m_checks, pl, &P::Elixir, "Elixir",
               QStringLiteral("drukuj jak do wpłat na elixir (tylko odcinki A i B) dotyczy wyłącznie wariantu "
                              "uproszczonego na czystej kartce papieru"));
    auto *fixed = new QCheckBox(QStringLiteral("druki nowego typu wypełniaj z pominięciem kratek"));
    fixed->setChecked(true);
    fixed->setEnabled(false);
    pl->addWidget(fixed);
    BoundCheckBox(m_checks, pl, &P::CzerwoneWielkieLitery, "CzerwoneWielkieLitery",
               QStringLiteral("wypełniaj kratki tylko WIELKIMI LITERAMI"));
    BoundCheckBox(m_checks, pl, &P::Inteligentny, "Inteligentny",
               QStringLiteral("dopasuj ilość kratek w wierszu do ilości danych"));
    BoundCheckBox(m_checks, pl, &P::DrukujNIPzleceniodawcy, "DrukujNIPzleceniodawcy",
               QStringLiteral("drukuj numer NIP w nazwie zleceniodawcy przelewu"));
    BoundCheckBox(m_checks, pl, &P::KontoPoStaremuDzielone, "KontoPoStaremuDzielone",
               QStringLiteral("dziel numer konta na cyfry kontrolne, numer banku i rachunek (nie zalecane)"));
    BoundCheckBox(m_checks, pl, &P::DrukujNIPodbiorcy, "DrukujNIPodbiorcy",
               QStringLiteral("drukuj numer NIP w nazwie odbiorcy przelewu"));
    BoundCheckBox(m_checks, pl, &P::FormularzeDomyslnie, "FormularzeDomyslnie",
               QStringLiteral("domyślnie drukuj na formularzach"));
    BoundCheckBox(m_checks, pl, &P::PrzelewSlownieBezGroszy, "PrzelewSlownieBezGroszy",
               QStringLiteral("na druku wpłaty kwota słownie bez groszy"));
    BoundCheckBox(m_checks, pl, &P::IBANciurkiem, "IBANciurkiem",
               QStringLiteral("numer rachunku drukuj ciurkiem, bez odstępów"));
    BoundCheckBox(m_checks, pl, &P::IBANdzielonyCo4, "IBANdzielonyCo4",
               QStringLiteral("numer IBAN dziel co 4 cyfry (PN-ISO 13616)"));
    BoundCheckBox(m_checks, pl, &P::DrukujX, "DrukujX",
               QStringLiteral("drukuj znacznik X na formularzach (nie zalecane, to pole dla banku)"));
    BoundCheckBox(m_checks, pl, &P::DrukujPolaNaSile, "DrukujPolaNaSile",
               QStringLiteral("przesuń pola do obszaru, gdzie drukarka nie może drukować\nzalecane! górna linia "
                              "formularza w poziomie z reguły nie może być drukowana"));
    QCheckBox *markers = BoundCheckBox(m_checks, pl, &P::DrukujZnaczniki, "DrukujZnaczniki",
                                    QStringLiteral("drukuj znaczniki pozycjonujące w rogach formularza (zalecane!)"));
    QCheckBox *bankOnly = BoundCheckBox(m_checks, pl, &P::ZnacznikiTylkoDlaBanku, "ZnacznikiTylkoDlaBanku",
                                     QStringLiteral("tylko na odcinkach dla banku (zalecane!)"));
    bankOnly->setContentsMargins(20, 0, 0, 0);
    connect(markers, &QCheckBox::toggled, bankOnly, &QWidget::setEnabled);
    pl->addStretch();
    m_tabs->addTab(przelewy, QStringLiteral("Przelewy"));

    auto *fonts = new QWidget;
    auto *fl = new QVBoxLayout(fonts);
    m_red = new FontChoice(QStringLiteral("Czcionka wypełniania formularzy:"), QStringLiteral("JAN KOWALSKI 123,45"), 6, 16);
    m_redCaption = new FontChoice(QStringLiteral("Czcionka opisów na formularzach:"), QStringLiteral("Nazwa wpłacającego:"), 5, 12);
    QPalette red = m_redCaption->sample()->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_redCaption->sample()->setPalette(red);
    fl->addWidget(m_red);
    fl->addWidget(m_redCaption);
    fl->addStretch();
    m_tabs->addTab(fonts, QStringLiteral("Czcionki"));

    auto *offsets = new QWidget;
    auto *ol = new QVBoxLayout(offsets);
    auto *forms = new QTabWidget;
    for (const OpisFormularzaKalibracji &f : FormularzeKalibracji()) {
        auto *page = new QWidget;
        auto *form = new QFormLayout(page);
        for (const CzescKalibracji &c : f.czesci) {
            auto *edit = new OffsetEdit;
            auto *label = new QLabel(QString::fromUtf8(c.etykieta));
            label->setBuddy(edit->x());
            form->addRow(label, edit);
            m_offsets.append({f.formularz, c.czesc, edit});
        }
        forms->addTab(page, QString::fromUtf8(f.zakladka));
    }
    ol->addWidget(forms);
    ol->addWidget(OptionNote(QStringLiteral("Wpisz wartość ujemną, jeśli w przeciwnym kierunku (w lewo/w górę')")));
    m_tabs->addTab(offsets, QStringLiteral("Przesunięcia na formularzach"));

    AddOptionsButtons(this, layout);
    connect(this, &QDialog::accepted, this, &TeOpcjePrzelewow::store);
    load();
}

QCheckBox *TeOpcjePrzelewow::check(const char *key) const
{
    for (const BoundCheck &b : m_checks)
        if (b.box->objectName() == QLatin1String(key))
            return b.box;
    return nullptr;
}

OffsetEdit *TeOpcjePrzelewow::offset(FormularzKalibracji form, CzescFormularza part) const
{
    for (const BoundOffset &o : m_offsets)
        if (o.form == form && o.part == part)
            return o.edit;
    return nullptr;
}

void TeOpcjePrzelewow::load()
{
    const PrintOptions &o = dpOptions();
    LoadChecks(m_checks, o);
    for (const BoundCheck &b : m_checks)
        if (b.field == &PrintOptions::ZnacznikiTylkoDlaBanku)
            b.box->setEnabled(o.DrukujZnaczniki);
    for (const BoundOffset &b : m_offsets)
        b.edit->setOffset(o.przesuniecie(b.form, b.part));
    m_red->setChoice(o.fonts.CzerwoneDruki);
    m_redCaption->setChoice(o.fonts.CzerwoneDrukiOpis);
}

void TeOpcjePrzelewow::store()
{
    PrintOptions &o = dpOptions();
    StoreChecks(m_checks, o);
    for (const BoundOffset &b : m_offsets)
        o.przesuniecie(b.form, b.part) = b.edit->offset();
    o.fonts.CzerwoneDruki = m_red->choice(o.fonts.CzerwoneDruki);
    o.fonts.CzerwoneDrukiOpis = m_redCaption->choice(o.fonts.CzerwoneDrukiOpis);
    OpcjeDrukuZapisz();
}

// ---- TeOpcjeDruku --------------------------------------------------------------------------

TeOpcjeDruku::TeOpcjeDruku(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Opcje druków"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget;
    layout->addWidget(m_tabs);

    auto *general = new QWidget;
    auto *gl = new QVBoxLayout(general);
    auto *rateLabel = new QLabel(QStringLiteral("Stawka odsetek do wezwania do zapłaty:"));
    m_rate = new QDoubleSpinBox;
    m_rate->setDecimals(2);
    m_rate->setRange(0, 1000);
    m_rate->setSuffix(QStringLiteral("% rocznie"));
    m_rate->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    rateLabel->setBuddy(m_rate);
    gl->addWidget(rateLabel);
    gl->addWidget(m_rate);
    m_kp3 = new QCheckBox(QStringLiteral("drukuj KP w 3 egzemplarzach"));
    gl->addWidget(m_kp3);
    gl->addWidget(TestPageButton());
    gl->addStretch();
    m_tabs->addTab(general, QStringLiteral("Ogólne"));

    auto *margins = new QWidget;
    auto *ml = new QVBoxLayout(margins);
    const QString prefixes[4] = {QStringLiteral("od góry "), QStringLiteral("od lewej "), QStringLiteral("od prawej "),
                                 QStringLiteral("od dołu ")};
    for (int i = 0; i < 4; ++i) {
        m_margins[i] = MarginEdit(prefixes[i]);
        ml->addWidget(m_margins[i]);
    }
    m_punch = new QCheckBox(
        QStringLiteral("na drukach biurowych dziurki dla dziurkacza na lewym marginesie każdej strony"));
    ml->addWidget(m_punch);
    ml->addWidget(OptionNote(QStringLiteral("Marginesy w razie potrzeby zostaną zwiększone tak, by żadna część wydruku "
                                      "nie została obcięta. Drukarka nie sięga zwykle samego brzegu kartki, a "
                                      "dziurki dla dziurkacza wymagają co najmniej 2 cm lewego marginesu.")));
    ml->addStretch();
    m_tabs->addTab(margins, QStringLiteral("Marginesy"));

    auto *fonts = new QWidget;
    auto *fl = new QVBoxLayout(fonts);
    m_fonts[0] = new FontChoice(QStringLiteral("Tytuł druków:"), QStringLiteral("Wezwanie do zapłaty"), 10, 36);
    m_fonts[1] = new FontChoice(QStringLiteral("Główna treść druku:"), QStringLiteral("Wzywamy do dobrowolnego uiszczenia"), 8, 16);
    m_fonts[2] = new FontChoice(QStringLiteral("Opisy i teksty dodatkowe:"),
                                QStringLiteral("Jeśli należność została uiszczona, prosimy traktować to wezwanie jako niebyłe."), 6, 12);
    m_italic = new QCheckBox(QStringLiteral("opisy kursywą"));
    connect(m_italic, &QCheckBox::toggled, m_fonts[2], &FontChoice::setItalic);
    for (int i = 0; i < 3; ++i)
        fl->addWidget(m_fonts[i]);
    fl->addWidget(m_italic);
    fl->addStretch();
    m_tabs->addTab(fonts, QStringLiteral("Czcionki"));

    auto *envelopes = new QWidget;
    auto *el = new QVBoxLayout(envelopes);
    m_fonts[3] = new FontChoice(QStringLiteral("Adres na kopercie:"), QStringLiteral("Jan Kowalski, ul. Łąkowa 5"), 8, 16);
    m_fonts[4] = new FontChoice(QStringLiteral("w okienku adresowym, na adresie pomocniczym:"),
                                QStringLiteral("Jan Kowalski, ul. Łąkowa 5"), 8, 16);
    m_plainAddress = new QCheckBox(QStringLiteral("adres pomocniczy na kopercie bez polskich liter"));
    el->addWidget(m_fonts[3]);
    el->addWidget(m_fonts[4]);
    el->addWidget(m_plainAddress);
    el->addStretch();
    m_tabs->addTab(envelopes, QStringLiteral("Koperty"));

    AddOptionsButtons(this, layout);
    connect(this, &QDialog::accepted, this, &TeOpcjeDruku::store);
    load();
}

void TeOpcjeDruku::load()
{
    const PrintOptions &o = dpOptions();
    m_rate->setValue(double(o.StawkaOdsetek) / 10000.0);
    m_kp3->setChecked(o.KP3);
    m_margins[0]->setValue(o.margins.top());
    m_margins[1]->setValue(o.margins.left());
    m_margins[2]->setValue(o.margins.right());
    m_margins[3]->setValue(o.margins.bottom());
    m_punch->setChecked(o.punchMarks);
    m_fonts[0]->setChoice(o.fonts.TitleFont);
    m_fonts[1]->setChoice(o.fonts.TextFont);
    m_fonts[2]->setChoice(o.fonts.OpisFont);
    m_fonts[3]->setChoice(o.fonts.KopertaFont);
    m_fonts[4]->setChoice(o.fonts.OkienkoFont);
    m_italic->setChecked(o.fonts.OpisFont.italic());
    m_plainAddress->setChecked(o.AdresPomocniczyBezPolskichLiter);
}

void TeOpcjeDruku::store()
{
    PrintOptions &o = dpOptions();
    o.StawkaOdsetek = qint64(std::llround(m_rate->value() * 10000.0));
    o.KP3 = m_kp3->isChecked();
    o.margins = QMargins(m_margins[1]->value(), m_margins[0]->value(), m_margins[2]->value(), m_margins[3]->value());
    o.punchMarks = m_punch->isChecked();
    o.fonts.TitleFont = m_fonts[0]->choice(o.fonts.TitleFont);
    o.fonts.TextFont = m_fonts[1]->choice(o.fonts.TextFont);
    o.fonts.OpisFont = m_fonts[2]->choice(o.fonts.OpisFont);
    o.fonts.OpisFont.setItalic(m_italic->isChecked());
    o.fonts.KopertaFont = m_fonts[3]->choice(o.fonts.KopertaFont);
    o.fonts.OkienkoFont = m_fonts[4]->choice(o.fonts.OkienkoFont);
    o.AdresPomocniczyBezPolskichLiter = m_plainAddress->isChecked();
    OpcjeDrukuZapisz();
}

// ---- TeUstawieniaDrukowania ----------------------------------------------------------------

TeUstawieniaDrukowania::TeUstawieniaDrukowania(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ustawienia drukowania"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    struct Entry { QString caption, text; std::function<bool()> open; };
    const Entry entries[] = {
        {QStringLiteral("Opcje &przelewów... >"),
         QStringLiteral("Ustaw parametry drukowania przelewów, przesunięcia na formularzach, czcionki wypełniania "
                        "formularzy itd."),
         [this] { TeOpcjePrzelewow w(this); return w.exec() == QDialog::Accepted; }},
        {QStringLiteral("Opcje &faktur... >"),
         QStringLiteral("Ustaw czcionki drukowania faktur, teksty potwierdzeń, ilość kopii faktury, układ wydruku "
                        "itd."),
         [this] { TeOpcjeFaktur w(this); return w.exec() == QDialog::Accepted; }},
        {QStringLiteral("Opcje &innych druków... >"),
         QStringLiteral("Ustaw czcionki drukowania różnych druków, opcje drukowania kopert i stron adresowych..."),
         [this] { TeOpcjeDruku w(this); return w.exec() == QDialog::Accepted; }},
        {QStringLiteral("&Numeracja dokumentów... >"),
         QStringLiteral("Formaty numerów różnych dokumentów - faktur, rachunków, dokumentów kasowych, magazynowych "
                        "itd."),
         [this] { TeOpcjeNumeracji w(this); return w.exec() == QDialog::Accepted; }},
    };
    int row = 0;
    for (const Entry &e : entries) {
        auto *button = new QPushButton(e.caption);
        auto *text = OptionNote(e.text);
        grid->addWidget(button, row, 0, Qt::AlignTop);
        grid->addWidget(text, row, 1);
        connect(button, &QPushButton::clicked, this, [this, open = e.open] {
            if (open())
                m_confirmed = true;
        });
        ++row;
    }
    layout->addLayout(grid);
    auto *bottom = new QHBoxLayout;
    auto *saveAll = new QPushButton(QStringLiteral("&Zapisz wszystkie opcje"));
    auto *close = new QPushButton(QStringLiteral("Zam&knij"));
    close->setDefault(true);
    bottom->addWidget(saveAll);
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(saveAll, &QPushButton::clicked, this, [this] {
        OpcjeDrukuZapisz();
        OpcjeFakturZapisz();
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

bool UstawieniaDrukowania()
{
    TeUstawieniaDrukowania hub(QApplication::activeWindow());
    hub.exec();
    return hub.confirmed();
}

bool OpcjePrzelewow()
{
    TeOpcjePrzelewow w(QApplication::activeWindow());
    return w.exec() == QDialog::Accepted;
}

bool OpcjeDruku()
{
    TeOpcjeDruku w(QApplication::activeWindow());
    return w.exec() == QDialog::Accepted;
}
