/*
 * Builds the "Opcje faktur" dialog: four tabs of controls over the shared PrintOptions returned by
 * dpOptions(). Check boxes are created with BoundCheckBox, which records each box against a bool
 * member of PrintOptions in m_checks, so LoadChecks and StoreChecks can move all of them at once.
 * The other controls sit in fixed-index arrays that load() and store() read in the same order. The
 * constructor builds every control and then calls load(). store() runs only when the dialog is
 * accepted; it writes every control back and then calls OpcjeFakturZapisz. kPairFlags maps each
 * radio pair to the one flag that its first button stands for.
 */
#include "printing/ui/invoiceoptionswindow.h"

#include "printing/dprinter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The flags kept by the first button of a pair, in the order of the pairs.
bool PrintOptions::*const kPairFlags[3] = {&PrintOptions::StronaAdresowaLewa, &PrintOptions::StronaAdresowaSrodek,
                                           &PrintOptions::StronaAdresowaDL};

} // namespace

TeOpcjeFaktur::TeOpcjeFaktur(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeOpcjeFaktur"));
    setWindowTitle(QStringLiteral("Opcje faktur"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget;
    layout->addWidget(m_tabs);
    using P = PrintOptions;
    // The tooltip is set on the index that addTab returns, so it lands on the tab just added.
    auto addTab = [this](QWidget *page, const QString &caption, const QString &hint) {
        const int i = m_tabs->addTab(page, caption);
        m_tabs->setTabToolTip(i, hint);
    };

    auto *basic = new QWidget;
    auto *bl = new QVBoxLayout(basic);
    // The key becomes the box's objectName, which check() searches. If two boxes shared a key,
    // only the first would be found.
    BoundCheckBox(m_checks, bl, &P::TylkoRachunki, "TylkoRachunki",
                  QStringLiteral("nie jestem płatnikiem VAT, wystawiam rachunki\nwyłącz tę opcję, jeśli program ma "
                                 "drukować standardowo faktury VAT"));
    BoundCheckBox(m_checks, bl, &P::FakturyMP, "FakturyMP",
                  QStringLiteral("faktury MP\n- jeśli rozliczasz sprzedaż metodą kasową, opcja dostepna od 1 "
                                 "października 2002"));
    BoundCheckBox(m_checks, bl, &P::StanyMagazynowe, "StanyMagazynowe",
                  QStringLiteral("rozliczaj stany magazynowe\n- automatycznie zmniejszaj przy wystawieniu faktury, "
                                 "ostrzegaj gdy sprzedaż bez pokrycia itd."));
    BoundCheckBox(m_checks, bl, &P::Walutowe, "Walutowe",
                  QStringLiteral("rozliczenia walutowe\n- podawaj na liście towarów również cenę w EURO"));
    BoundCheckBox(m_checks, bl, &P::PytajONazwiskoOdbiorcy, "PytajONazwiskoOdbiorcy",
                  QStringLiteral("jeśli nie podano w danych kontrahenta, pytaj o imię nazwisko osoby odbierającej "
                                 "fakturę"));
    bl->addStretch();
    addTab(basic, QStringLiteral(" Podstawowe "), QStringLiteral("Najważniejsze opcje wystawiania faktur"));

    auto *prints = new QWidget;
    auto *pl = new QVBoxLayout(prints);
    auto *swwLabel = new QLabel(QStringLiteral("oznaczenie kolumny SWW:"));
    m_sww = new QComboBox;
    // The combo box is editable, so any label can be typed in. store() falls back to "SWW/PKWiU"
    // when the text is blank.
    m_sww->setEditable(true);
    m_sww->addItems({QStringLiteral("SWW/PKWiU"), QStringLiteral("SWW"), QStringLiteral("PKWiU"), QStringLiteral("KOB")});
    swwLabel->setBuddy(m_sww);
    pl->addWidget(swwLabel);
    pl->addWidget(m_sww);
    BoundCheckBox(m_checks, pl, &P::NieDrukujPlatnosciGotowkowejNatychmiast, "NieDrukujPlatnosciGotowkowejNatychmiast",
                  QStringLiteral("nie drukuj informacji o terminie i formie płatności, jeśli gotówką w dniu "
                                 "wystawienia faktury"));
    BoundCheckBox(m_checks, pl, &P::PlatnoscNaDole, "PlatnoscNaDole",
                  QStringLiteral("drukuj termin i formę płatności na dole faktury, pod podsumowaniem, zamiast na "
                                 "górze"));
    BoundCheckBox(m_checks, pl, &P::NaFakturzeWszystkieDostepneDane, "NaFakturzeWszystkieDostepneDane",
                  QStringLiteral("na fakturze drukuj wszystkie dane - telefony, faksy itp."));
    BoundCheckBox(m_checks, pl, &P::DrukujKodyTowarow, "DrukujKodyTowarow",
                  QStringLiteral("drukuj kody towarów (stosowane wewnętrznie, z reguły zbędne na fakturze)"));
    BoundCheckBox(m_checks, pl, &P::KopiaDoOdeslania, "KopiaDoOdeslania",
                  QStringLiteral("przy dwóch lub więcej kopiach jedna do odesłania przez nabywcę"));
    BoundCheckBox(m_checks, pl, &P::Pouczenia, "Pouczenia",
                  QStringLiteral("drukuj pouczenia w rodzaju \"ten egzemplarz otrzymuje nabywca\""));
    BoundCheckBox(m_checks, pl, &P::KopiaPierwsza, "KopiaPierwsza",
                  QStringLiteral("pierwsza kartka to kopia (standardowo - oryginał)"));
    BoundCheckBox(m_checks, pl, &P::NabywcaOdGory, "NabywcaOdGory",
                  QStringLiteral("nabywca pierwszy od góry (standardowo - sprzedawca)"));
    BoundCheckBox(m_checks, pl, &P::PodpisNaRachunku, "PodpisNaRachunku",
                  QStringLiteral("drukuj miejsce na podpis odbiorcy na rachunku bez VAT"));
    BoundCheckBox(m_checks, pl, &P::UpoVatKopiaDoPodpisu, "UpoVatKopiaDoPodpisu",
                  QStringLiteral("na kopii faktury drukuj upoważnienia do wystawiania kolejnych faktur VAT już bez "
                                 "podpisu odbiorcy - jeśli jest więcej kopii, to tekst drukowany jest na \"kopii do "
                                 "podpisu\""));
    m_copies = new QSpinBox;
    // The range is 0–8 copies. As the note below says, 0 prints the "oryginał/kopia" label
    // instead.
    m_copies->setRange(0, 8);
    m_copies->setPrefix(QStringLiteral("ilość kopii faktury: "));
    pl->addWidget(m_copies);
    pl->addWidget(OptionNote(QStringLiteral("0 oznacza napis \"oryginał/kopia\"")));
    BoundCheckBox(m_checks, pl, &P::BezNapisuOryginalKopia, "BezNapisuOryginalKopia",
                  QStringLiteral("bez napisu oryginał/kopia (druk na papierze samokopiującym z opisami)"));
    pl->addStretch();
    addTab(prints, QStringLiteral(" Wydruki "), QStringLiteral("Wygląd wydruków, zawartość itp."));

    auto *fonts = new QWidget;
    auto *fl = new QVBoxLayout(fonts);
    fl->addWidget(new QLabel(QStringLiteral("marginesy faktury, liczone od brzegu kartki:")));
    const QString prefixes[4] = {QStringLiteral("od góry "), QStringLiteral("od dołu "), QStringLiteral("od lewej "),
                                 QStringLiteral("od prawej ")};
    auto *marginRow = new QHBoxLayout;
    // The margin boxes go top, bottom, left, right; margin(), load() and store() all use these
    // same indices.
    for (int i = 0; i < 4; ++i) {
        m_margins[i] = MarginEdit(prefixes[i]);
        marginRow->addWidget(m_margins[i]);
    }
    fl->addLayout(marginRow);
    // The size ranges are 10–36, 8–16 and 6–12 pt. A stored size outside its range is clamped by
    // the spin box, so accepting the dialog saves the clamped size.
    m_fonts[0] = new FontChoice(QStringLiteral("Nagłówek i numer faktury:"), QStringLiteral("Faktura 3687/QOR/2002"),
                                10, 36);
    m_fonts[1] = new FontChoice(QStringLiteral("Główna treść faktury:"),
                                QStringLiteral("Formularze przelewu do nadruku - 25 szt."), 8, 16);
    m_fonts[2] = new FontChoice(QStringLiteral("Opisy i teksty dodatkowe:"),
                                QStringLiteral("Dziękujemy, polecamy się na przyszłość."), 6, 12);
    for (FontChoice *f : m_fonts)
        fl->addWidget(f);
    m_italic = new QCheckBox(QStringLiteral("opisy kursywą"));
    // Toggling the box changes only the description sample's look; the italic flag is saved from
    // m_italic itself in store().
    connect(m_italic, &QCheckBox::toggled, m_fonts[2], &FontChoice::setItalic);
    fl->addWidget(m_italic);
    // The key "DziurkiDziurkacza" differs from the member name, and check() finds the box only by
    // this key.
    BoundCheckBox(m_checks, fl, &P::invoicePunchMarks, "DziurkiDziurkacza",
                  QStringLiteral("dziurki dziurkacza na lewym marginesie każdej strony"));
    fl->addStretch();
    addTab(fonts, QStringLiteral(" Czcionki "), QStringLiteral("Wygląd faktury, czcionki opisów, rozkład na kartce"));

    auto *extras = new QWidget;
    auto *el = new QVBoxLayout(extras);
    BoundCheckBox(m_checks, el, &P::FakturyWstecz, "FakturyWstecz",
                  QStringLiteral("pokazuj na listach faktury począwszy od najświeższej"));
    // The box is kept so each radio pair below can follow its state.
    QCheckBox *addressPage =
        BoundCheckBox(m_checks, el, &P::StronaAdresowa, "StronaAdresowa",
                      QStringLiteral("drukuj dodatkowo stronę adresową do wysłania faktury w kopercie z okienkiem"));
    const QString pairCaptions[3][2] = {
        {QStringLiteral("okienko lewe"), QStringLiteral("prawe")},
        {QStringLiteral("okienko w połowie wysokości"), QStringLiteral("okienko w dolnej części koperty")},
        {QStringLiteral("koperta DL (kartka A4 złożona na 3)"), QStringLiteral("koperta B5/C5 (kartka A4 złożona na pół)")},
    };
    for (int i = 0; i < 3; ++i) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(20, 0, 0, 0);
        // A QButtonGroup is exclusive by default, so at most one button of each pair is checked.
        // The group is owned by the tab page.
        auto *group = new QButtonGroup(extras);
        for (int j = 0; j < 2; ++j) {
            m_pairs[i][j] = new QRadioButton(pairCaptions[i][j]);
            group->addButton(m_pairs[i][j]);
            row->addWidget(m_pairs[i][j]);
            // The pairs say how the address page is laid out: only with the page on.
            connect(addressPage, &QCheckBox::toggled, m_pairs[i][j], &QWidget::setEnabled);
        }
        row->addStretch();
        el->addLayout(row);
    }
    const QString footerCaptions[3] = {QStringLiteral("Treść stopki potwierdzenia przyjęcia zamówienia mailem:"),
                                       QStringLiteral("Treść stopki potwierdzenia wystawienia faktury mailem:"),
                                       QStringLiteral("Treść stopki potwierdzenia zapłaty mailem:")};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(footerCaptions[i]);
        m_footers[i] = new QPlainTextEdit;
        // Tab moves focus on to the next control instead of typing a tab character into the
        // footer.
        m_footers[i]->setTabChangesFocus(true);
        m_footers[i]->setMaximumHeight(60);
        label->setBuddy(m_footers[i]);
        el->addWidget(label);
        el->addWidget(m_footers[i]);
    }
    el->addStretch();
    addTab(extras, QStringLiteral(" Dodatki "), QStringLiteral("Dodatkowe wydruki, potwierdzenia itp."));

    AddOptionsButtons(this, layout);
    // store() is tied to accepted, so it runs only for "Ustaw opcje!", and it runs before exec()
    // returns.
    connect(this, &QDialog::accepted, this, &TeOpcjeFaktur::store);
    // load() comes after the connections, so filling the address-page box also enables or disables
    // the pairs through toggled.
    load();
}

QCheckBox *TeOpcjeFaktur::check(const char *key) const
{
    // This is a linear search by objectName. It returns null for an unknown key.
    for (const BoundCheck &b : m_checks)
        if (b.box->objectName() == QLatin1String(key))
            return b.box;
    return nullptr;
}

void TeOpcjeFaktur::load()
{
    const PrintOptions &o = dpOptions();
    LoadChecks(m_checks, o);
    m_sww->setCurrentText(o.NazwaSWW);
    m_copies->setValue(o.IleKopii);
    m_margins[0]->setValue(o.invoiceMargins.top());
    m_margins[1]->setValue(o.invoiceMargins.bottom());
    m_margins[2]->setValue(o.invoiceMargins.left());
    m_margins[3]->setValue(o.invoiceMargins.right());
    m_fonts[0]->setChoice(o.fonts.FakturaTitleFont);
    m_fonts[1]->setChoice(o.fonts.FakturaTextFont);
    m_fonts[2]->setChoice(o.fonts.FakturaOpisFont);
    m_italic->setChecked(o.fonts.FakturaOpisFont.italic());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            // The first button is checked when the flag is true, and the second when it is false.
            // For example, StronaAdresowaLewa == true checks "okienko lewe".
            m_pairs[i][j]->setChecked((j == 0) == o.*kPairFlags[i]);
            // The pairs are enabled here as well, because setChecked emits no toggled signal when
            // the box's state does not change.
            m_pairs[i][j]->setEnabled(o.StronaAdresowa);
        }
    m_footers[0]->setPlainText(o.stopkaZamowienia);
    m_footers[1]->setPlainText(o.stopkaFaktury);
    m_footers[2]->setPlainText(o.stopkaZaplaty);
}

void TeOpcjeFaktur::store()
{
    PrintOptions &o = dpOptions();
    StoreChecks(m_checks, o);
    // Blank or whitespace-only text falls back to the default. Any other text is stored as typed,
    // without trimming.
    o.NazwaSWW = m_sww->currentText().trimmed().isEmpty() ? QStringLiteral("SWW/PKWiU") : m_sww->currentText();
    o.IleKopii = m_copies->value();
    // QMargins takes left, top, right, bottom, so the boxes are read in the order 2, 0, 3, 1.
    o.invoiceMargins = QMargins(m_margins[2]->value(), m_margins[0]->value(), m_margins[3]->value(),
                                m_margins[1]->value());
    // choice() starts from the old font, so attributes such as boldness survive and only the
    // family and size change.
    o.fonts.FakturaTitleFont = m_fonts[0]->choice(o.fonts.FakturaTitleFont);
    o.fonts.FakturaTextFont = m_fonts[1]->choice(o.fonts.FakturaTextFont);
    o.fonts.FakturaOpisFont = m_fonts[2]->choice(o.fonts.FakturaOpisFont);
    // Italic is applied after choice(), so the check box decides it whatever the base font had.
    o.fonts.FakturaOpisFont.setItalic(m_italic->isChecked());
    for (int i = 0; i < 3; ++i)
        o.*kPairFlags[i] = m_pairs[i][0]->isChecked();
    o.stopkaZamowienia = m_footers[0]->toPlainText();
    o.stopkaFaktury = m_footers[1]->toPlainText();
    o.stopkaZaplaty = m_footers[2]->toPlainText();
    OpcjeFakturZapisz();
}

bool OpcjeFaktur()
{
    // The active window, which may be null, becomes the parent.
    TeOpcjeFaktur w(QApplication::activeWindow());
    return w.exec() == QDialog::Accepted;
}
