#include "payments/ui/taxtransferwindow.h"

#include "base/ui/clickablelabel.h"
#include "base/ui/launchercommands.h"
#include "base/ui/windowhelpers.h"
#include "payments/ui/entryfields.h"
#include "payments/ui/slipfieldpreview.h"
#include "rules/periods.h"
#include "rules/taxforms.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The four pages of the tax transfer window: their controls, layout and connections.

QWidget *TeNowyPrzelewPodatki::buildFormPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *uklad = new QGroupBox(QStringLiteral("Rodzaj wydruku"));
    auto *ul = new QVBoxLayout(uklad);
    rbFormularzSkrocony = new QRadioButton(QStringLiteral("P2: wydruk na gotowym na formularzu skróconym"));
    rbFormularz = new QRadioButton(QStringLiteral("P4: wydruk na gotowym formularzu pełnym"));
    rbCzystaKartka = new QRadioButton(QStringLiteral("wydruk na czystej kartce formatu A4"));
    rbFormularzSkrocony->setObjectName(QStringLiteral("rbFormularzSkrocony"));
    rbFormularz->setObjectName(QStringLiteral("rbFormularz"));
    rbCzystaKartka->setObjectName(QStringLiteral("rbCzystaKartka"));
    rbFormularzSkrocony->setChecked(true);
    ul->addWidget(rbFormularzSkrocony);
    ul->addWidget(NowaUwaga(QStringLiteral("      dwie części, płatność w systemie Elixir")));
    ul->addWidget(rbFormularz);
    ul->addWidget(rbCzystaKartka);
    ul->addWidget(NowaUwaga(QStringLiteral("      niezalecane: dwie kartki A4, potrzebna drukarka kolorowa")));
    auto *g1 = new QButtonGroup(page);
    g1->addButton(rbFormularzSkrocony);
    g1->addButton(rbFormularz);
    g1->addButton(rbCzystaKartka);

    auto *tryb = new QGroupBox(QStringLiteral("Sposób zapłaty"));
    auto *tl = new QVBoxLayout(tryb);
    rbBezgotowkowy = new QRadioButton(QStringLiteral("przelew bezgotówkowy"));
    rbGotowkowy = new QRadioButton(QStringLiteral("płatność gotówkowa"));
    rbBezgotowkowy->setObjectName(QStringLiteral("rbBezgotowkowy"));
    rbGotowkowy->setObjectName(QStringLiteral("rbGotowkowy"));
    rbBezgotowkowy->setChecked(true);
    auto *g2 = new QButtonGroup(page);
    g2->addButton(rbBezgotowkowy);
    g2->addButton(rbGotowkowy);
    tl->addWidget(rbBezgotowkowy);
    tl->addWidget(rbGotowkowy);
    // Two information marks: the mark opens the explanation, the text beside it names it.
    auto infoLine = [tl](const QString &text, const QString &information) {
        auto *row = new QHBoxLayout;
        row->addWidget(new TQorInfoLabel(information));
        row->addWidget(new QLabel(text), 1);
        tl->addLayout(row);
    };
    infoLine(QStringLiteral("podatki firmy płać z rachunku firmowego"),
             QStringLiteral("Podatki związane z działalnością gospodarczą trzeba płacić z rachunku firmowego, "
                            "zgłoszonego w urzędzie skarbowym."));
    infoLine(QStringLiteral("podatnik VAT nie może płacić VAT gotówką"),
             QStringLiteral("Podatnik VAT nie może płacić podatku VAT gotówką: tylko przelewem ze swojego "
                            "rachunku."));
    // Pre-printed forms are ordered through the launcher's command, when the program has it.
    auto *order = new TqorClickableLabel(QStringLiteral("<u>Zamów formularze przelewu</u>"));
    order->setObjectName(QStringLiteral("lZamowFormularze"));
    const LauncherHandler orderForms = LauncherCommandHandler(LauncherCommand::ZamowFormularze);
    order->setEnabled(bool(orderForms));
    order->setToolTip(orderForms ? QStringLiteral("Zamów gotowe formularze przelewu podatkowego.")
                                 : QStringLiteral("Zamawianie formularzy nie jest dostępne w tej wersji programu."));
    connect(order, &TqorClickableLabel::clicked, this, [orderForms] {
        if (orderForms)
            orderForms();
    });
    layout->addWidget(uklad);
    layout->addWidget(tryb);
    layout->addWidget(order);
    layout->addStretch();
    connect(rbBezgotowkowy, &QRadioButton::toggled, this, [this] { paymentModeChanged(); });
    return page;
}

QWidget *TeNowyPrzelewPodatki::buildPayerPage()
{
    auto *page = new QWidget;
    auto *form = new QGridLayout(page);
    eNazwaDluznika = NowaLista(QStringLiteral("eNazwaDluznika"), true);
    eDluznikAdres = NowePole(QStringLiteral("eDluznikAdres"));
    eDluznikKod = NowePole(QStringLiteral("eDluznikKod"), 10);
    eDluznikMiasto = NowePole(QStringLiteral("eDluznikMiasto"));
    eDluznikKonto = NowePole(QStringLiteral("eDluznikKonto"));
    lbDluznikBank = new QLabel(QStringLiteral("(bank)"));
    lbDluznikBank->setObjectName(QStringLiteral("lbDluznikBank"));
    bDluznikZastosuj = new QPushButton(QStringLiteral("Dodaj do bazy"));
    bDluznikZastosuj->setObjectName(QStringLiteral("bDluznikZastosuj"));
    bEdycjaBazyDluznikow = new QPushButton(QStringLiteral("Edycja bazy..."));
    bEdycjaBazyDluznikow->setObjectName(QStringLiteral("bEdycjaBazyDluznikow"));
    bSzukajDluznika = new QPushButton(QStringLiteral("Szukaj..."));
    bSzukajDluznika->setObjectName(QStringLiteral("bSzukajDluznika"));
    eNIP = NowePole(QStringLiteral("eNIP"), 20);
    lbNazwaurzedu = new QLabel(QStringLiteral("nie rozpoznany NIP"));
    lbNazwaurzedu->setObjectName(QStringLiteral("lbNazwaurzedu"));
    lbNazwaurzedu->setWordWrap(true);
    cbRodzajID = NowaLista(QStringLiteral("cbRodzajID"), false);
    for (const RodzajIdentyfikatora &r : RodzajeIdentyfikatorow())
        cbRodzajID->addItem(r.wpis);
    eID = NowePole(QStringLiteral("eID"), 20);
    pRodzajID = new TqorPodgladPola(1);
    pID = new TqorPodgladPola(14);

    int row = 0;
    auto label = [&](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text);
        l->setBuddy(buddy);
        form->addWidget(l, row, 0);
    };
    label(QStringLiteral("&Dłużnik (płatnik):"), eNazwaDluznika);
    form->addWidget(eNazwaDluznika, row, 1, 1, 2);
    form->addWidget(bSzukajDluznika, row++, 3);
    label(QStringLiteral("&Adres:"), eDluznikAdres);
    form->addWidget(eDluznikAdres, row++, 1, 1, 3);
    label(QStringLiteral("&Kod, miasto:"), eDluznikKod);
    form->addWidget(eDluznikKod, row, 1);
    form->addWidget(eDluznikMiasto, row++, 2, 1, 2);
    eDluznikKod->setMaximumWidth(90);
    label(QStringLiteral("&Rachunek:"), eDluznikKonto);
    lbDluznikKonto = static_cast<QLabel *>(form->itemAtPosition(row, 0)->widget());
    form->addWidget(eDluznikKonto, row++, 1, 1, 3);
    form->addWidget(lbDluznikBank, row++, 1, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(bDluznikZastosuj);
    buttons->addWidget(bEdycjaBazyDluznikow);
    buttons->addStretch();
    form->addLayout(buttons, row++, 1, 1, 3);
    label(QStringLiteral("&NIP:"), eNIP);
    form->addWidget(eNIP, row, 1);
    form->addWidget(lbNazwaurzedu, row++, 2, 1, 2);
    eNIP->setMaximumWidth(170);
    form->addWidget(new QLabel(QStringLiteral("Identyfikator zobowiązanego na wydruku:")), row++, 0, 1, 4);
    label(QStringLiteral("&Identyfikator:"), cbRodzajID);
    form->addWidget(cbRodzajID, row, 1);
    form->addWidget(eID, row++, 2);
    cbRodzajID->setMaximumWidth(170);
    auto *previews = new QHBoxLayout;
    previews->addWidget(pRodzajID);
    previews->addWidget(pID);
    previews->addStretch();
    form->addLayout(previews, row++, 1, 1, 3);
    form->setRowStretch(row, 1);
    form->setColumnStretch(2, 1);

    connect(eNazwaDluznika, &QComboBox::activated, this, [this] { RunShowingErrors([this] { payerChosen(); }); });
    connect(eNazwaDluznika, &QComboBox::editTextChanged, this, [this] { payerTextChanged(); });
    connect(eDluznikKod, &QLineEdit::textEdited, this, [this] { postalCodeTyped(); });
    connect(eDluznikKonto, &QLineEdit::textChanged, this, [this] { payerAccountChanged(); });
    connect(bDluznikZastosuj, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { applyPayer(); }); });
    connect(bEdycjaBazyDluznikow, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { editPayers(); }); });
    connect(bSzukajDluznika, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { findPayer(); }); });
    connect(eNIP, &QLineEdit::textChanged, this, [this] { nipChanged(Zrodlo::Nip); });
    connect(cbRodzajID, &QComboBox::currentIndexChanged, this, [this] { nipChanged(Zrodlo::Rodzaj); });
    connect(eID, &QLineEdit::textChanged, this, [this] { nipChanged(Zrodlo::Id); });
    return page;
}

QWidget *TeNowyPrzelewPodatki::buildOfficePage()
{
    auto *page = new QWidget;
    auto *form = new QGridLayout(page);
    rbUrzadSkarbowy = new QRadioButton(QStringLiteral("płatność dla &urzędu skarbowego"));
    rbUrzadSkarbowy->setObjectName(QStringLiteral("rbUrzadSkarbowy"));
    rbUrzadSkarbowy->setChecked(true);
    rbKontrahent = new QRadioButton(QStringLiteral("płatność dla jednego z &kontrahentów"));
    rbKontrahent->setObjectName(QStringLiteral("rbKontrahent"));
    auto *group = new QButtonGroup(page);
    group->addButton(rbUrzadSkarbowy);
    group->addButton(rbKontrahent);
    cbUrzedy = NowaLista(QStringLiteral("cbUrzedy"), false);
    cbUrzedy->setAccessibleName(QStringLiteral("urząd skarbowy"));
    lbUrzad = new QLabel;
    lbUrzad->setObjectName(QStringLiteral("lbUrzad"));
    lbUrzad->setTextFormat(Qt::RichText);
    cbKonto = NowaLista(QStringLiteral("cbKonto"), false);
    for (const RodzajKonta &k : RodzajeKont())
        cbKonto->addItem(k.wpis);
    cbKonto->setCurrentIndex(kDomyslnyRodzajKonta);
    cbKontrahenci = NowaLista(QStringLiteral("cbKontrahenci"), false);
    cbKontrahenci->setAccessibleName(QStringLiteral("kontrahent"));
    lbKontrahent = new QLabel;
    lbKontrahent->setObjectName(QStringLiteral("lbKontrahent"));
    lbKonto = NowePole(QStringLiteral("lbKonto"));
    lbKonto->setText(QStringLiteral("Tak wyglądać będzie to pole na wydruku."));
    lbRodzajRachunku = new QLabel;
    lbRodzajRachunku->setObjectName(QStringLiteral("lbRodzajRachunku"));
    lbRodzajRachunku->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lbBank = new QLabel;
    lbBank->setObjectName(QStringLiteral("lbBank"));
    bSzukajUrzedu = new QPushButton(QStringLiteral("Szukaj..."));
    bSzukajUrzedu->setObjectName(QStringLiteral("bSzukajUrzedu"));
    bSzukajKontrahenta = new QPushButton(QStringLiteral("Szukaj..."));
    bSzukajKontrahenta->setObjectName(QStringLiteral("bSzukajKontrahenta"));
    bUstawNaStale = new QPushButton(QStringLiteral("Ustaw ten urząd na stałe dla tego NIPu"));
    bUstawNaStale->setObjectName(QStringLiteral("bUstawNaStale"));
    bEdycjaUrzedow = new QPushButton(QStringLiteral("[ edycja danych ]"));
    bEdycjaUrzedow->setObjectName(QStringLiteral("bEdycjaUrzedow"));
    bEdycjaUrzedow->setFlat(true);
    bEdycjaUrzedow->setToolTip(QStringLiteral("Edycja danych urzędów skarbowych"));

    int row = 0;
    form->addWidget(rbUrzadSkarbowy, row++, 0, 1, 3);
    form->addWidget(cbUrzedy, row, 0, 1, 2);
    form->addWidget(bSzukajUrzedu, row++, 2);
    form->addWidget(lbUrzad, row++, 0, 1, 3);
    auto *kontoLabel = new QLabel(QStringLiteral("Rodzaj &rachunku:"));
    kontoLabel->setBuddy(cbKonto);
    form->addWidget(kontoLabel, row, 0);
    form->addWidget(cbKonto, row++, 1, 1, 2);
    auto *officeButtons = new QHBoxLayout;
    officeButtons->addWidget(bUstawNaStale);
    officeButtons->addWidget(bEdycjaUrzedow);
    officeButtons->addStretch();
    form->addLayout(officeButtons, row++, 0, 1, 3);
    form->addWidget(rbKontrahent, row++, 0, 1, 3);
    form->addWidget(cbKontrahenci, row, 0, 1, 2);
    form->addWidget(bSzukajKontrahenta, row++, 2);
    form->addWidget(lbKontrahent, row++, 0, 1, 3);
    auto *accountLabel = new QLabel(QStringLiteral("Rachunek &odbiorcy:"));
    accountLabel->setBuddy(lbKonto);
    form->addWidget(accountLabel, row, 0);
    form->addWidget(lbKonto, row++, 1, 1, 2);
    form->addWidget(lbRodzajRachunku, row, 1);
    form->addWidget(lbBank, row++, 2);
    form->setRowStretch(row, 1);
    form->setColumnStretch(1, 1);

    for (QComboBox *c : {cbUrzedy, cbKontrahenci, cbKonto})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { recipientChanged(c); });
    // Choosing in a picker chooses its kind of recipient too.
    connect(cbUrzedy, &QComboBox::activated, this, [this] { rbUrzadSkarbowy->setChecked(true); });
    connect(cbKontrahenci, &QComboBox::activated, this, [this] { rbKontrahent->setChecked(true); });
    for (QRadioButton *r : {rbUrzadSkarbowy, rbKontrahent})
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on)
                recipientChanged(r);
        });
    connect(lbKonto, &QLineEdit::textChanged, this, [this] { accountChanged(); });
    connect(bUstawNaStale, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { assignNip(); }); });
    connect(bSzukajUrzedu, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { findOffice(); }); });
    connect(bSzukajKontrahenta, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { findContractor(); }); });
    connect(bEdycjaUrzedow, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { editOffices(); }); });
    return page;
}

QWidget *TeNowyPrzelewPodatki::buildPaymentPage()
{
    auto *page = new QWidget;
    auto *form = new QGridLayout(page);
    cbFormularz = NowaLista(QStringLiteral("cbFormularz"), true);
    cbFormularz->addItems(SymboleFormularzy());
    cbFormularz->setToolTip(QString::fromUtf16(kPodpowiedzSymbolu));
    cbOkres = NowaLista(QStringLiteral("cbOkres"), true);
    cbRok = NowaLista(QStringLiteral("cbRok"), true);
    cbZobow = NowaLista(QStringLiteral("cbZobow"), true);
    cbZobow->addItem(QString());
    cbZobow->addItems(ZobowiazaniaGotowe());
    cbZobow->setToolTip(QString::fromUtf16(kPodpowiedzZobowiazania));
    cbZobow->lineEdit()->setMaxLength(kDlugoscZobowiazania);
    pFormularz = new TqorPodgladPola(KomorkiSymbolu());
    pOkres = new TqorPodgladPola(kDlugoscOkresu);
    pZobow = new TqorPodgladPola(kDlugoscZobowiazania);
    cbSzybkaPlatnosc = NowaLista(QStringLiteral("cbSzybkaPlatnosc"), false);
    ceKwotaZobow = NowePole(QStringLiteral("ceKwotaZobow"));
    deTermin = NowaData(QStringLiteral("deTermin"), true);
    cbOdsetki = new QCheckBox(QStringLiteral("dolicz odsetki za przeterminowaną płatność"));
    cbOdsetki->setObjectName(QStringLiteral("cbOdsetki"));
    cbOdsetki->setChecked(true);
    cbStawkaOdsetek = NowaLista(QStringLiteral("cbStawkaOdsetek"), false);
    cbStawkaOdsetek->addItems({QStringLiteral("stawka podstawowa"), QStringLiteral("stawka obniżona (50%)"),
                               QStringLiteral("stawka podwyższona (150%)")});
    cbStawkaOdsetek->setToolTip(QStringLiteral(
        "Obniżona i podwyższona stawka obowiązują tylko w warunkach, które określa Ordynacja podatkowa; "
        "wybierz je tylko wtedy, gdy Cię dotyczą."));
    lbMaleOdsetki = new QLabel;
    lbMaleOdsetki->setObjectName(QStringLiteral("lbMaleOdsetki"));
    lbMaleOdsetki->setVisible(false);
    ceKwota = NowePole(QStringLiteral("ceKwota"));
    lbKwotaSlownie = new QLabel(QStringLiteral("-"));
    lbKwotaSlownie->setObjectName(QStringLiteral("lbKwotaSlownie"));
    lbKwotaSlownie->setWordWrap(true);
    cbDrukujKwote = new QCheckBox(QStringLiteral("Drukuj kwotę..."));
    cbDrukujKwote->setObjectName(QStringLiteral("cbDrukujKwote"));
    cbDrukujKwote->setChecked(true);
    cbDrukujDate = new QCheckBox(QStringLiteral("Drukuj datę na dokumencie..."));
    cbDrukujDate->setObjectName(QStringLiteral("cbDrukujDate"));
    cbDrukujDate->setChecked(true);
    deData = NowaData(QStringLiteral("deData"), false);
    bUstawieniaWydruku = new QPushButton(QStringLiteral("Dodatkowe opcje wydruków..."));
    bUstawieniaWydruku->setObjectName(QStringLiteral("bUstawieniaWydruku"));

    int row = 0;
    auto line = [&](const QString &text, QWidget *field, QWidget *extra = nullptr) {
        auto *l = new QLabel(text);
        l->setBuddy(field);
        form->addWidget(l, row, 0);
        form->addWidget(field, row, 1);
        if (extra)
            form->addWidget(extra, row, 2);
        ++row;
    };
    line(QStringLiteral("&Symbol formularza:"), cbFormularz, pFormularz);
    auto *okres = new QHBoxLayout;
    okres->addWidget(cbOkres, 1);
    okres->addWidget(cbRok);
    auto *okresLabel = new QLabel(QStringLiteral("&Okres, rok:"));
    okresLabel->setBuddy(cbOkres);
    form->addWidget(okresLabel, row, 0);
    form->addLayout(okres, row, 1);
    form->addWidget(pOkres, row++, 2);
    line(QStringLiteral("&Identyfikacja zobowiązania:"), cbZobow);
    form->addWidget(pZobow, row++, 1, 1, 2);
    line(QStringLiteral("Szybka &płatność:"), cbSzybkaPlatnosc);
    line(QStringLiteral("Kwota &zobowiązania:"), ceKwotaZobow);
    line(QStringLiteral("&Termin płatności:"), deTermin);
    form->addWidget(cbOdsetki, row, 1);
    form->addWidget(cbStawkaOdsetek, row++, 2);
    form->addWidget(lbMaleOdsetki, row++, 1, 1, 2);
    line(QStringLiteral("&Kwota:"), ceKwota, cbDrukujKwote);
    form->addWidget(lbKwotaSlownie, row++, 1, 1, 2);
    line(QStringLiteral("&Data zapłaty:"), deData, cbDrukujDate);
    form->addWidget(bUstawieniaWydruku, row++, 1);
    form->setRowStretch(row, 1);
    form->setColumnStretch(1, 1);

    for (QComboBox *c : {cbFormularz, cbOkres, cbRok, cbZobow})
        connect(c, &QComboBox::editTextChanged, this, [this] { previewsChanged(); });
    connect(cbFormularz, &QComboBox::editTextChanged, this, [this] { recipientChanged(cbFormularz); });
    connect(cbSzybkaPlatnosc, &QComboBox::activated, this, [this] { RunShowingErrors([this] { quickPaymentChosen(); }); });
    connect(ceKwotaZobow, &QLineEdit::textChanged, this, [this] { recalculateInterest(); });
    connect(deTermin, &QDateEdit::dateChanged, this, [this] { recalculateInterest(); });
    connect(deData, &QDateEdit::dateChanged, this, [this] { recalculateInterest(); });
    connect(cbOdsetki, &QCheckBox::toggled, this, [this] { recalculateInterest(); });
    connect(cbStawkaOdsetek, &QComboBox::currentIndexChanged, this, [this] { recalculateInterest(); });
    connect(ceKwota, &QLineEdit::textChanged, this, [this] { amountChanged(); });
    connect(cbDrukujKwote, &QCheckBox::toggled, this, [this] { amountChanged(); });
    connect(bUstawieniaWydruku, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { printSettings(); }); });
    return page;
}

