/*
 * Runs a six-page wizard that collects the kind of message, the sender's contact data, editable
 * facts about the program and computer, and the user's text, then prints the message or hands it
 * to the mail program. The page builders create the widgets that rodzaj, tekstWiadomosci and
 * podglad later read, so the constructor must build every page before it restores the stored
 * choices. validatePage checks a page as it is left, and finish runs every check again before
 * sending. The message text is rebuilt from the widgets on each use, and done stores the chosen
 * kind and delivery form for the next run.
 */
#include "service/ui/technicalcontactwindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/ui/launchercommands.h"
#include "parties/ui/usercontactgrid.h"
#include "parties/usercontact.h"
#include "platform/mailhandover.h"
#include "rules/email.h"
#include "service/technicalcontact.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Settings section where done saves the chosen kind of message and whether printing was picked,
// and where the constructor reads them back.
const QString kSekcja = QStringLiteral("Kontakt Techniczny");

// Builds a word-wrapped explanatory label; it gets its parent when a page layout adds it.
QLabel *opis(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

} // namespace

TeKontaktTechniczny::TeKontaktTechniczny(QWidget *parent) : TqorWizard(parent)
{
    setObjectName(QStringLiteral("TeKontaktTechniczny"));
    setWindowTitle(QStringLiteral("Kontakt techniczny"));
    // Pages are added in the order whose indexes validatePage and pageShown test: 0 is the kind, 1
    // the contact data, 3 the text and 5 the sending page.
    addPage(budujWitamy(), QStringLiteral(" Witamy |Czego dotyczy wiadomość?"));
    addPage(budujDane(), QStringLiteral(" Twoje dane |Twoje dane kontaktowe"));
    addPage(budujInformacje(), QStringLiteral(" Informacje |Informacje o programie i komputerze"));
    addPage(budujMeritum(), QStringLiteral(" Meritum |Treść wiadomości"));
    addPage(budujOdpowiedz(), QStringLiteral(" Odpowiedź |Jak odpowiemy"));
    addPage(budujWyslij(), QStringLiteral(" Wyślij |Wysyłanie wiadomości"));
    stepList()->setSteps({QStringLiteral("Czego dotyczy wiadomość?"), QStringLiteral("Twoje dane kontaktowe"),
                          QStringLiteral("Informacje o programie i komputerze"), QStringLiteral("Treść wiadomości"),
                          QStringLiteral("Jak odpowiemy"), QStringLiteral("Wysyłanie wiadomości")});
    backButton()->setText(QStringLiteral("Anuluj"));
    // The default chooser is a save dialog filtered to .eml files; the member is public, so it can
    // be replaced before finish runs.
    wybierzPlikEml = [this](const QString &proponowana) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz wiadomość"), proponowana,
                                            QStringLiteral("Wiadomość e-mail (*.eml)"));
    };
    // The stored kind is matched against the texts of the radio buttons; when nothing matches, no
    // kind is checked and page 0 asks for one.
    const QString wybrany = RegReadString(kSekcja, QStringLiteral("Rodzaj"), QString());
    for (int i = 0; i < 4; ++i)
        if (rbRodzaj[i]->text() == wybrany)
            rbRodzaj[i]->setChecked(true);
    (RegReadBool(kSekcja, QStringLiteral("Drukuj"), false) ? rbDrukuj : rbMail)->setChecked(true);
    setCurrentPage(0);
}

// ---------------------------------------------------------------- pages

QWidget *TeKontaktTechniczny::budujWitamy()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    l->addWidget(opis(QStringLiteral("Tu napiszesz do nas w sprawie programu. Wiadomość zawiera Twoje dane "
                                     "kontaktowe, informacje o programie i komputerze (zobaczysz je i możesz je "
                                     "poprawić) oraz Twój tekst. Przed wysłaniem pokażemy wszystko, co zostanie "
                                     "wysłane.<br><br><b>Czego dotyczy wiadomość?</b>")));
    // RodzajeWiadomosci must return at least four entries; each becomes one radio button, and its
    // text is what rodzaj returns and what the settings store.
    const QStringList rodzaje = RodzajeWiadomosci();
    for (int i = 0; i < 4; ++i) {
        rbRodzaj[i] = new QRadioButton(rodzaje.at(i));
        l->addWidget(rbRodzaj[i]);
    }
    l->addStretch();
    return page;
}

QWidget *TeKontaktTechniczny::budujDane()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    l->addWidget(opis(QStringLiteral("Podaj swoje dane, abyśmy mogli odpowiedzieć. Wymagane są: imię, nazwisko, "
                                     "adres, miasto i adres e-mail.")));
    // tekstWiadomosci pairs this control's values with UserContactNames by position, so both must
    // keep the same order.
    gDane = new TqorUserData(page);
    gDane->setObjectName(QStringLiteral("gDane"));
    l->addWidget(gDane, 1);
    return page;
}

QWidget *TeKontaktTechniczny::budujInformacje()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    l->addWidget(opis(QStringLiteral("Te informacje pomogą nam znaleźć przyczynę problemu. Możesz je poprawić "
                                     "lub usunąć.")));
    gInformacje = new QTableWidget(page);
    gInformacje->setObjectName(QStringLiteral("gInformacje"));
    gInformacje->setColumnCount(2);
    gInformacje->setHorizontalHeaderLabels({QStringLiteral("Informacja"), QStringLiteral("Wartość")});
    gInformacje->verticalHeader()->hide();
    gInformacje->horizontalHeader()->setStretchLastSection(true);
    // The printer names available at this moment are passed to InformacjeTechniczne, and each
    // returned row becomes one table row.
    const QList<WierszInformacji> wiersze = InformacjeTechniczne(QPrinterInfo::availablePrinterNames());
    gInformacje->setRowCount(int(wiersze.size()));
    for (int r = 0; r < wiersze.size(); ++r) {
        auto *label = new QTableWidgetItem(wiersze.at(r).etykieta);
        // With only ItemIsEnabled set, a label cell is neither selectable nor editable, so the
        // user can correct or clear only the values.
        label->setFlags(Qt::ItemIsEnabled);
        gInformacje->setItem(r, 0, label);
        gInformacje->setItem(r, 1, new QTableWidgetItem(wiersze.at(r).wartosc));
    }
    gInformacje->resizeColumnToContents(0);
    l->addWidget(gInformacje, 1);
    return page;
}

QWidget *TeKontaktTechniczny::budujMeritum()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    // The ampersand gives the label an Alt+N mnemonic, and the buddy link sends that shortcut to
    // the text editor.
    auto *label = opis(QStringLiteral("&Napisz, w czym możemy pomóc. Jeśli program pokazał komunikat, przepisz go."));
    mTresc = new QPlainTextEdit(page);
    mTresc->setObjectName(QStringLiteral("mTresc"));
    // Tab moves the focus on instead of inserting a tab character; the preview editor behaves the
    // same way.
    mTresc->setTabChangesFocus(true);
    label->setBuddy(mTresc);
    l->addWidget(label);
    l->addWidget(mTresc, 1);
    return page;
}

QWidget *TeKontaktTechniczny::budujOdpowiedz()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    l->addWidget(opis(QStringLiteral("Odpowiemy na adres e-mail z Twoich danych, a na wiadomość wysłaną pocztą "
                                     "lub faksem – tą samą drogą. Zwykle trwa to od kilku do kilkunastu dni.")));
    l->addStretch();
    return page;
}

QWidget *TeKontaktTechniczny::budujWyslij()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    // rbDrukuj and rbMail share this page as their parent, so Qt's auto-exclusive radio buttons
    // make them one group, separate from the kind buttons on page 0.
    rbDrukuj = new QRadioButton(QStringLiteral("wydrukuj, wyślę pocztą lub faksem..."));
    rbMail = new QRadioButton(QStringLiteral("mailem... (przez Twój program pocztowy)"));
    cbZalacz = new QCheckBox(QStringLiteral("dołącz kopię danych wprowadzonych do programu (użytkownicy, "
                                            "kontrahenci, dziennik, plan, raport kasowy)"));
    l->addWidget(rbDrukuj);
    l->addWidget(rbMail);
    l->addWidget(cbZalacz);
    l->addWidget(new QLabel(QStringLiteral("Zostanie wysłane:")));
    mPodglad = new QPlainTextEdit(page);
    mPodglad->setObjectName(QStringLiteral("mPodglad"));
    mPodglad->setReadOnly(true);
    mPodglad->setTabChangesFocus(true);
    l->addWidget(mPodglad, 1);
    // Switching between print and mail always toggles rbMail, so this one connection covers both
    // choices; the attachment box changes only the attachment line of the mail preview.
    connect(rbMail, &QRadioButton::toggled, this, [this] { odswiezPodglad(); });
    connect(cbZalacz, &QCheckBox::toggled, this, [this] { odswiezPodglad(); });
    return page;
}

// ---------------------------------------------------------------- the message

QString TeKontaktTechniczny::rodzaj() const
{
    // Returns the text of the first checked kind button, or an empty string when none is checked,
    // which page 0 refuses.
    for (QRadioButton *rb : rbRodzaj)
        if (rb->isChecked())
            return rb->text();
    return QString();
}

QString TeKontaktTechniczny::tekstWiadomosci() const
{
    // The message is assembled from the widgets on each call, so the preview and the sent text
    // both include every edit made up to that point.
    WiadomoscKontaktu k;
    k.rodzaj = TytulRodzaju(rodzaj());
    k.tekst = mTresc->toPlainText();
    const QStringList nazwy = UserContactNames();
    const QStringList wartosci = gDane->values();
    // Names and values are paired by position; value(i) yields an empty string when the control
    // returns fewer values than there are names.
    for (int i = 0; i < nazwy.size(); ++i)
        k.nadawca << qMakePair(nazwy.at(i), wartosci.value(i));
    // budujInformacje creates every label cell; a value cell can be missing, and then an empty
    // value is sent.
    for (int r = 0; r < gInformacje->rowCount(); ++r)
        k.informacje << WierszInformacji{gInformacje->item(r, 0)->text(),
                                         gInformacje->item(r, 1) ? gInformacje->item(r, 1)->text() : QString()};
    // Every named line edit and text edit in the window is also passed under its object name,
    // mTresc with the user's text among them; the preview is left out so that its shown text never
    // feeds back into the message.
    QMap<QString, QString> kontrolki;
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty())
            kontrolki.insert(e->objectName(), e->text());
    for (QPlainTextEdit *e : findChildren<QPlainTextEdit *>())
        if (!e->objectName().isEmpty() && e != mPodglad)
            kontrolki.insert(e->objectName(), e->toPlainText());
    return TekstWiadomosci(k, kontrolki);
}

QString TeKontaktTechniczny::podglad() const
{
    const QString markup = tekstWiadomosci();
    // For printing, the preview is the producer's postal address followed by the mark-up converted
    // by TekstDoMaila.
    if (rbDrukuj->isChecked())
        return QStringLiteral("Wydruk dla: %1\n\n").arg(AdresPocztowyProducenta()) + TekstDoMaila(markup);
    // For mail, only the kind is set in k; WiadomoscDoPomocy receives the finished mark-up and
    // supplies the address, subject and body. The attachment line only announces the files, which
    // finish gathers.
    WiadomoscKontaktu k;
    k.rodzaj = TytulRodzaju(rodzaj());
    const WiadomoscEmail w = WiadomoscDoPomocy(k, markup);
    QString t = QStringLiteral("Do: %1\nTemat: %2\n").arg(w.adres, w.temat);
    if (cbZalacz->isChecked())
        t += QStringLiteral("Załączniki: kopie plików danych (użytkownicy, kontrahenci, dziennik, plan, raport "
                            "kasowy)\n");
    return t + QLatin1Char('\n') + w.tresc;
}

void TeKontaktTechniczny::odswiezPodglad()
{
    mPodglad->setPlainText(podglad());
}

// ---------------------------------------------------------------- wizard

void TeKontaktTechniczny::pageShown(int index)
{
    // Index 5 is the sending page; refreshing on arrival shows the edits made on earlier pages,
    // which have no signal connected to the preview.
    if (index == 5)
        odswiezPodglad();
}

void TeKontaktTechniczny::validatePage(int index)
{
    // Pages 2 and 4 hold no input, so they pass without a check.
    switch (index) {
    case 0:
        if (rodzaj().isEmpty())
            StopWith(QStringLiteral("Wybierz rodzaj wiadomości!\nJeśli nie wiesz, na co się zdecydować, wybierz INNE."));
        // Choosing the order kind sends no message: the bound order command runs when one exists,
        // otherwise the help address is shown, and the wizard is rejected either way.
        if (rbRodzaj[kRodzajZamowienia]->isChecked()) {
            // Orders go to the order form; this wizard is for messages only.
            if (const LauncherHandler order = LauncherCommandHandler(LauncherCommand::ZamowProgramy))
                order();
            else
                Inform(QStringLiteral("*Zamówienia przyjmujemy pod adresem %1.").arg(AdresPomocy()));
            reject();
        }
        break;
    case 1: {
        // The contact data are saved before they are checked, so what the user typed is kept even
        // when the page then refuses to go on.
        gDane->save();
        const QStringList wartosci = gDane->values();
        // The e-mail address is checked first with its own message, then all the required fields
        // together.
        if (!EmailPoprawny(EmailNadawcy(wartosci)))
            StopWith(QStringLiteral("Musisz podać poprawny adres e-mail!"));
        SprawdzDaneNadawcy(wartosci, QStringLiteral("Musisz podać wszystkie wymagane dane!"));
        break;
    }
    case 3:
        // Fewer than five characters after trimming count as no text: "ok" is refused and "pomoc"
        // is accepted.
        if (mTresc->toPlainText().trimmed().size() < 5)
            StopWith(QStringLiteral("Nie wpisałeś żadnego tekstu!"));
        break;
    case 5:
        if (!rbDrukuj->isChecked() && !rbMail->isChecked())
            StopWith(QStringLiteral("Wybierz formę przesłania informacji do QOR!\nMasz do wyboru kilka opcji, "
                                    "najszybciej będzie internetem."));
        break;
    default:
        break;
    }
}

void TeKontaktTechniczny::wydrukuj()
{
    // When printing fails, the wizard stays open so the user can choose another way.
    if (!DrukujWiadomosc(tekstWiadomosci()))
        return;
    Inform(QStringLiteral("*Wyślij wydruk do QOR faksem lub pocztą. Adres i numer faksu znajdziesz na górze "
                          "wydruku.\nOdpowiedź prześlemy tą samą drogą w ciągu kilkunastu dni."));
    // accept makes KontaktTechniczny return true.
    accept();
}

void TeKontaktTechniczny::finish()
{
    // Every page's check is repeated here, so a page changed after it was left is still checked
    // before anything is sent.
    for (int page = 0; page < pageCount(); ++page)
        validatePage(page);
    if (rbDrukuj->isChecked()) {
        wydrukuj();
        return;
    }
    // The help address comes from the settings; an invalid one is reported together with the
    // setting to correct, and printing remains the alternative.
    if (!EmailPoprawny(AdresPomocy()))
        StopWith(QStringLiteral("Adres e-mail pomocy w ustawieniach jest niepoprawny!\n\"%1\"\nWybierz wydruk albo "
                                "popraw ustawienie \"AdresPomocy\" w sekcji \"Kontakt\".")
                     .arg(AdresPomocy()));
    WiadomoscKontaktu k;
    k.rodzaj = TytulRodzaju(rodzaj());
    // Copies of the data files are gathered only here and only when the box is checked; the
    // preview merely announces them.
    const QStringList zalaczniki = cbZalacz->isChecked() ? KopieDanychDoZalaczenia() : QStringList();
    const WiadomoscEmail w = WiadomoscDoPomocy(k, tekstWiadomosci(), zalaczniki);
    // WyslijEmail reports one of four outcomes: handed to the mail program, saved to an .eml file
    // named through wybierzPlikEml, passed on to printing, or cancelled, which ends with the
    // failure message below.
    switch (WyslijEmail(w, wybierzPlikEml)) {
    case WynikWysylki::Przekazano:
        Inform(QStringLiteral("*Wiadomość została przekazana do Twojego programu pocztowego. Zostanie wysłana przy "
                              "okazji.\nJeśli wszystko pójdzie OK i wiadomość do nas dotrze, spodziewaj się "
                              "odpowiedzi w ciągu kilku lub kilkunastu dni."));
        accept();
        return;
    case WynikWysylki::Zapisano:
        Inform(QStringLiteral("*Zapisałem wiadomość w pliku.\nOtwórz go swoim programem pocztowym i wyślij na "
                              "adres %1.").arg(AdresPomocy()));
        accept();
        return;
    case WynikWysylki::DoWydruku:
        wydrukuj();
        return;
    case WynikWysylki::Anulowano:
        break;
    }
    StopWith(QStringLiteral("Nie udało się wysłać!"));
}

void TeKontaktTechniczny::done(int result)
{
    // Runs for every way the dialog closes, cancel and reject included, so the chosen kind and the
    // delivery form are stored each time.
    RegWriteString(kSekcja, QStringLiteral("Rodzaj"), rodzaj());
    RegWriteBool(kSekcja, QStringLiteral("Drukuj"), rbDrukuj->isChecked());
    TqorWizard::done(result);
}

bool KontaktTechniczny(QWidget *parent)
{
    // The window lives on the stack, and exec blocks until it closes.
    TeKontaktTechniczny window(parent);
    return window.exec() == QDialog::Accepted;
}
