// The envelope window and the address-page wizard driven as a user drives them, offscreen:
// the printed page read back from the PDF and the journal record from its file.
#include "app/ui/launcherwindow.h"
#include "base/settings.h"
#include "base/ui/launchercommands.h"
#include "base/ui/markuplistbox.h"
#include "documents/envelopes.h"
#include "documents/ui/addresspagewindow.h"
#include "documents/ui/documentwindows.h"
#include "documents/ui/envelopewidgets.h"
#include "documents/ui/envelopewindow.h"
#include "journal/journaltest.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "printing/ui/printerdialog.h"
#include "reference/shippeddata.h"
#include "reference/taxoffices.h"
#include "storage/qoritem.h"
#include "support/pdfjobs.h"
#include "support/typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

const QString kShipped = QStringLiteral(WELORAT_BINARY_DIR "/programs/");

// Sender party. It is registered as the current user, and the return-envelope test expects it back
// as the addressee, found on the page by its city.
TDane nadawca()
{
    TDane d;
    d.Nazwa = QStringLiteral("Nowak");
    d.ImieNazwisko = QStringLiteral("Jan Nowak");
    d.Firma = QStringLiteral("Biuro Rachunkowe Nowak");
    d.Adres = QStringLiteral("ul. Długa 5");
    d.Kod = QStringLiteral("80-831");
    d.Miasto = QStringLiteral("Gdańsk");
    return d;
}

// Recipient party. With drugiAdres true it also gets a correspondence address, which the window
// shows in place of the main one; the name and company stay the same.
TDane odbiorca(bool drugiAdres)
{
    TDane d;
    d.Nazwa = QStringLiteral("Kowalska");
    d.ImieNazwisko = QStringLiteral("Anna Kowalska");
    d.Firma = QStringLiteral("Pracownia Ceramiki");
    d.Adres = QStringLiteral("ul. Zielna 7");
    d.Kod = QStringLiteral("00-108");
    d.Miasto = QStringLiteral("Warszawa");
    if (drugiAdres) {
        d.AdresWysylki = QStringLiteral("ul. Polna 1");
        d.KodWysylki = QStringLiteral("30-001");
        d.MiastoWysylki = QStringLiteral("Kraków");
    }
    return d;
}

// Builds on JournalTest: it opens every store, keeps the user and contractor lists so tests can
// add parties to them, and binds the document windows. TearDown undoes each global binding and
// selection so the next test starts without them.
class EnvelopeWindows : public JournalTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first because openAll, open and journalFile below work on the
        // journal it prepares.
        JournalTest::SetUp();
        RegisterTaxOfficeTypes();
        ResetPathCache();
        // Set here and cleared in TearDown, so the reference data directory does not carry over to
        // other suites; the tax-office combo checked later must not be empty.
        SetShippedReferenceDataDir(kShipped);
        openAll();
        // These are the lists the windows fill their combos from, so parties added here show up in
        // cbKontrahenci and as the current user.
        users = open(db::Uzytkownicy);
        contractors = open(db::Kontrahenci);
        OtworzBazeUrzedow();
        // The launcher test needs these bindings to find its menu actions enabled; TearDown
        // rebinds the two commands to empty handlers.
        BindDocumentWindows();
    }
    void TearDown() override
    {
        BindLauncherCommand(LauncherCommand::DrukowanieKopert, {});
        BindLauncherCommand(LauncherCommand::StronaAdresowa, {});
        // The current user is global. If it were left set, the next test would have a sender, and
        // WithoutASenderNothingIsPrintedAndTheWindowStays depends on there being none.
        SetCurrentUser(nullptr);
        SetCurrentContractor(nullptr);
        SetShippedReferenceDataDir(QString());
        JournalTest::TearDown();
    }
    // Wraps a party in a new item and hands ownership to the list. The returned raw pointer stays
    // valid while the list keeps the item; tests pass it to SetCurrentUser and wybierzKontrahenta.
    static tQorItem *add(tQorList *list, const TDane &d)
    {
        auto item = std::make_unique<tQorItem>();
        item->Party = d;
        tQorItem *p = item.get();
        list->Add(std::move(item));
        return p;
    }
    // Clicks at a fixed point 8 px from the left edge at mid-height. That point lies inside the
    // button whatever its width, so check boxes and radio buttons react as they do to a user's
    // click.
    static void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    // A screenshot is written only when WELORAT_KEEP_PRINTS names a directory. With the variable
    // unset or empty, a run leaves no files.
    static void keepPicture(QWidget *w, const QString &name)
    {
        const QString keep = qEnvironmentVariable("WELORAT_KEEP_PRINTS");
        if (!keep.isEmpty())
            w->grab().save(keep + "/" + name + ".png");
    }
    // The record at the head of the journal as read back from its file.
    std::unique_ptr<tQorGenericLIst> journalFile() const
    {
        // Loads a fresh list from the journal's file name instead of using the list in memory, so
        // a pass proves the record reached the disk. A failed load is only a non-fatal failure,
        // and the list is returned anyway.
        auto again = std::make_unique<tQorGenericLIst>();
        EXPECT_TRUE(again->LoadFromFile(journal->FileName));
        return again;
    }

    // Collects the print output: tests read the printed page back from it, and check its path to
    // prove that nothing was written.
    PdfJobs jobs;
    tQorList *users = nullptr;
    tQorList *contractors = nullptr;
};

TEST_F(EnvelopeWindows, TheLauncherOffersBothWindows)
{
    // The menu is searched by the actions' visible text, so renaming either menu entry breaks this
    // test.
    TeMain launcher;
    QStringList enabled;
    for (QAction *a : launcher.popupMenu()->findChildren<QAction *>())
        if (a->isEnabled())
            enabled << a->text();
    EXPECT_TRUE(enabled.contains(QStringLiteral("Drukowanie kopert...")));
    EXPECT_TRUE(enabled.contains(QStringLiteral("Strona adresowa do koperty z okienkiem...")));
}

TEST_F(EnvelopeWindows, TheAddresseeComesFromAContractorOrATaxOffice)
{
    // Index 0 is the contractor without a correspondence address and index 1 the one with it. The
    // cases show only the street, postcode and city changing between them.
    add(contractors, odbiorca(false));
    add(contractors, odbiorca(true));
    TeDrukowanieKopert w;
    w.show();
    struct Case
    {
        int index;
        const char *adres, *kod, *miasto;
    };
    const Case cases[] = {{0, "ul. Zielna 7", "00-108", "Warszawa"}, {1, "ul. Polna 1", "30-001", "Kraków"}};
    for (const Case &c : cases) {
        // Choosing a contractor fills every addressee field and the title at once; no further
        // event is needed.
        w.cbKontrahenci->setCurrentIndex(c.index);
        EXPECT_EQ(w.eAdres->text(), QString::fromUtf8(c.adres));
        EXPECT_EQ(w.eKod->text(), QString::fromUtf8(c.kod));
        EXPECT_EQ(w.eMiasto->text(), QString::fromUtf8(c.miasto));
        EXPECT_EQ(w.eFirma->text(), QStringLiteral("Pracownia Ceramiki"));
        EXPECT_EQ(w.eImieNazwisko->text(), QStringLiteral("Anna Kowalska"));
        EXPECT_EQ(w.cbTytul->currentText(), QStringLiteral("Pani"));
    }
    // Typing a name sets the title; the city may be kept in capitals.
    w.eImieNazwisko->clear();
    // The name is typed key by key, as a user would type it, and the title follows from its first
    // word: a male first name gives "Pan".
    TypeText(w.eImieNazwisko, QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(w.cbTytul->currentText(), QStringLiteral("Pan"));
    // Turning capitals on converts the city already entered, and text typed afterwards is
    // converted as it comes in, Polish letters included.
    click(w.cbWielkieLitery);
    EXPECT_EQ(w.eMiasto->text(), QStringLiteral("KRAKÓW"));
    w.eMiasto->clear();
    TypeText(w.eMiasto, QStringLiteral("Łódź"));
    EXPECT_EQ(w.eMiasto->text(), QStringLiteral("ŁÓDŹ"));
    // A tax office: its name as the company, no title and no person.
    ASSERT_GT(w.cbUrzedy->count(), 0);
    // Choosing a tax office switches the addressee to the office radio button and clears the
    // person fields, leaving the office name as the company.
    w.cbUrzedy->setCurrentIndex(0);
    EXPECT_TRUE(w.rbUrzad->isChecked());
    EXPECT_FALSE(w.eFirma->text().isEmpty());
    EXPECT_TRUE(w.eImieNazwisko->text().isEmpty());
    EXPECT_TRUE(w.cbTytul->currentText().isEmpty());
    keepPicture(&w, "koperty-okno");
}

TEST_F(EnvelopeWindows, AnAddressPageIsPrintedForTheWindowAndFiledAsKind39)
{
    // A current user is required as the sender; without one the print is refused, as a later test
    // shows.
    tQorItem *user = add(users, nadawca());
    add(contractors, odbiorca(false));
    SetCurrentUser(user);
    TeDrukowanieKopert w;
    w.show();
    w.cbKontrahenci->setCurrentIndex(0);
    // Tab index 1 prints the address page for a window envelope; index 0 prints the envelope
    // itself.
    w.pcStrony->setCurrentIndex(1);
    w.wyborKoperty->setFormat(FormatKoperty::C5);
    click(w.wyborKoperty->rbOkienko[LeweGorne]); // not on C5: the left middle window is taken
    EXPECT_TRUE(w.wyborKoperty->rbOkienko[LeweSrodek]->isChecked());
    EXPECT_FALSE(w.wyborKoperty->rbOkienko[LeweGorne]->isEnabled());
    w.eDopisek->setText(QStringLiteral("Faktura 7/2026"));
    w.cbDoZbiorowki->setChecked(true);
    // The PDF entry sends the job to the file that jobs.text() reads back.
    w.cbDrukarki->setCurrentText(TeQorPrinterDialog::pdfEntry());
    keepPicture(&w, "koperty-strona-adresowa");
    click(w.bDrukuj);
    // A successful print accepts the dialog and hides it.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());

    const PdfText pdf = jobs.text();
    const PdfWord *title = pdf.find(QStringLiteral("Pani"));
    const PdfWord *note = pdf.find(QStringLiteral("7/2026"));
    ASSERT_TRUE(title && note);
    // The C5 left middle window starts 46 mm from the top. The note sits at that edge, and the
    // address follows under it, ending above 92 mm (46 + 46), the window's bottom.
    EXPECT_NEAR(note->top, 46.0, 0.5);
    EXPECT_NEAR(title->left, 20.32, 0.5);
    EXPECT_GT(title->top, note->bottom);
    EXPECT_LT(title->bottom, 92.0);

    // Exactly one record is filed: the address-page kind, with the contractor as recipient.
    auto file = journalFile();
    ASSERT_EQ(file->Count(), 1);
    auto *r = file->ItemAt<TDziennikItem>(0);
    EXPECT_EQ(r->Rodzaj(), kRodzajStronaAdresowa);
    EXPECT_EQ(r->Odbiorca.ImieNazwisko, QStringLiteral("Anna Kowalska"));
    EXPECT_EQ(r->Odbiorca.Miasto, QStringLiteral("Warszawa"));
    // The issuer stays empty even though a current user is set.
    EXPECT_TRUE(IsEmptyParty(r->Wystawca));
}

TEST_F(EnvelopeWindows, AReturnEnvelopeGoesToTheUserAndIsFiledAsKind18)
{
    tQorItem *user = add(users, nadawca());
    add(contractors, odbiorca(false));
    SetCurrentUser(user);
    TeDrukowanieKopert w;
    w.show();
    w.cbKontrahenci->setCurrentIndex(0);
    w.pcStrony->setCurrentIndex(0);
    w.cbDrukarki->setCurrentText(TeQorPrinterDialog::pdfEntry());
    // The DL item is found by its data, the QPageSize id, so the order of the combo's entries does
    // not matter.
    w.cbKopertyDrukarki->setCurrentIndex(w.cbKopertyDrukarki->findData(int(QPageSize::EnvelopeDL)));
    // Landscape DL gives a 220 × 110 mm page with its centre at 110, 55.
    click(w.rbPoziomo);
    // On a return envelope the user becomes the addressee, so the user's city is printed in the
    // lower-right quarter, past both centre lines.
    w.cbZwrotna->setChecked(true);
    w.cbDrukujNadawce->setChecked(false);
    w.cbDoZbiorowki->setChecked(true);
    click(w.bDrukuj);
    EXPECT_EQ(w.result(), QDialog::Accepted);

    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_NEAR(pdf.pages.at(0).width(), 220, 0.5);
    EXPECT_NEAR(pdf.pages.at(0).height(), 110, 0.5);
    const PdfWord *town = pdf.find(QStringLiteral("Gdańsk"));
    ASSERT_TRUE(town);
    EXPECT_GT(town->left, 110);
    EXPECT_GT(town->top, 55);
    EXPECT_FALSE(pdf.find(QStringLiteral("Kowalska"))); // the sender is not printed

    auto file = journalFile();
    ASSERT_EQ(file->Count(), 1);
    auto *r = file->ItemAt<TDziennikItem>(0);
    EXPECT_EQ(r->Rodzaj(), kRodzajKoperta);
    // The journal records the user as recipient, matching what was printed.
    EXPECT_EQ(r->Odbiorca.ImieNazwisko, QStringLiteral("Jan Nowak"));
}

TEST_F(EnvelopeWindows, WithoutASenderNothingIsPrintedAndTheWindowStays)
{
    add(contractors, odbiorca(false));
    TeDrukowanieKopert w;
    w.show();
    w.cbKontrahenci->setCurrentIndex(0);
    {
        // The script lives only in this block, so only the message raised by this click is matched
        // against it.
        ScriptedMessages script;
        script.expect(QStringLiteral("Wybierz użytkownika, czyli nadawcę!"));
        click(w.bDrukuj);
    }
    EXPECT_TRUE(w.isVisible());
    // Neither a PDF file nor a journal record exists: the missing sender is caught before anything
    // is printed or filed.
    EXPECT_FALSE(QFile::exists(jobs.path));
    EXPECT_EQ(journal->Count(), 0);
}

TEST_F(EnvelopeWindows, TheWindowRemembersItsChoices)
{
    {
        // The first window is changed and then rejected. A second window, built fresh, still shows
        // every choice, so the choices are kept even when the dialog is cancelled.
        TeDrukowanieKopert w;
        w.pcStrony->setCurrentIndex(1);
        w.wyborKoperty->setFormat(FormatKoperty::DL);
        w.wyborKoperty->setWybraneOkienko(LeweDolne);
        w.eImieNazwisko->setText(QStringLiteral("Anna Kowalska"));
        w.eNotaPrawa->setPlainText(QStringLiteral("Opłata uiszczona"));
        w.cbWielkieLitery->setChecked(true);
        w.reject();
    }
    TeDrukowanieKopert again;
    EXPECT_EQ(again.pcStrony->currentIndex(), 1);
    EXPECT_EQ(again.wyborKoperty->format(), FormatKoperty::DL);
    EXPECT_EQ(again.wyborKoperty->okienko(), LeweDolne);
    EXPECT_EQ(again.eImieNazwisko->text(), QStringLiteral("Anna Kowalska"));
    EXPECT_EQ(again.eNotaPrawa->toPlainText(), QStringLiteral("Opłata uiszczona"));
    EXPECT_TRUE(again.cbWielkieLitery->isChecked());
}

TEST_F(EnvelopeWindows, TheWizardPrintsTheLetterUnderTheAddressAndFilesIt)
{
    tQorItem *user = add(users, nadawca());
    tQorItem *kontrahent = add(contractors, odbiorca(false));
    SetCurrentUser(user);
    TeNowaStronaADresowa w;
    w.show();
    // Page 0 leads to page 1, where the envelope format and window are chosen.
    click(w.nextButton());
    ASSERT_EQ(w.currentPage(), 1);
    w.wyborKoperty->setFormat(FormatKoperty::DL);
    // On DL the right lower window's corner is at 110 mm from the left and 43 mm from the top; the
    // note is checked at that corner below.
    click(w.wyborKoperty->rbOkienko[PraweDolne]);
    keepPicture(&w, "strona-adresowa-koperta");
    click(w.nextButton());
    ASSERT_EQ(w.currentPage(), 2);
    // Without an addressee the page stays.
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Wybierz adresata!"));
        // Next with no addressee shows the message and keeps page 2, and the address preview asks
        // for a new addressee.
        click(w.nextButton());
    }
    EXPECT_EQ(w.currentPage(), 2);
    EXPECT_EQ(w.lbPodgladAdresu->text(), QStringLiteral("Dodaj nowego adresata!"));
    // The item pointer returned by add selects the contractor; the preview then shows the
    // contractor's name.
    w.wybierzKontrahenta(kontrahent);
    TypeText(w.eDopisek, QStringLiteral("Zamówienie 15"));
    EXPECT_TRUE(w.lbPodgladAdresu->text().contains(QStringLiteral("Anna Kowalska")));
    keepPicture(&w, "strona-adresowa-adresat");
    click(w.nextButton());
    ASSERT_EQ(w.currentPage(), 3);
    // The preview shows the letter with its fields filled.
    const QStringList podglad = w.lbPodgladTresci->lines();
    // The preview lines are the letter template with its placeholders filled. The first line holds
    // the date, aligned right.
    ASSERT_FALSE(podglad.isEmpty());
    EXPECT_TRUE(podglad.first().startsWith(QStringLiteral("<p align=\"alRight\">"))); // the date on the right
    EXPECT_TRUE(podglad.contains(QStringLiteral("Anna Kowalska")));
    EXPECT_TRUE(podglad.contains(QStringLiteral("Jan Nowak")));
    keepPicture(&w, "strona-adresowa-tresc");
    click(w.nextButton());
    EXPECT_EQ(w.result(), QDialog::Accepted);

    const PdfText pdf = jobs.text();
    const PdfWord *note = pdf.find(QStringLiteral("Zamówienie"));
    ASSERT_TRUE(note);
    EXPECT_NEAR(note->left, 110.0, 0.5);
    EXPECT_NEAR(note->top, 43.0, 0.5);
    // The letter under the window: the contractor's city and the user's name.
    const PdfWord *pozdrawiam = pdf.find(QStringLiteral("Pozdrawiam,"));
    ASSERT_TRUE(pozdrawiam);
    // The letter starts under the window's bottom at 43 + 46 = 89 mm.
    EXPECT_GT(pozdrawiam->top, 43.0 + 46.0);
    // The city appears exactly twice: once in the address and once where [KMIASTO] stood in the
    // letter.
    int warszawa = 0;
    for (const PdfWord &word : pdf.words)
        warszawa += word.text == QStringLiteral("Warszawa");
    EXPECT_EQ(warszawa, 2); // in the window and as [KMIASTO] in the letter
    EXPECT_FALSE(pdf.find(QStringLiteral("[KMIASTO]")));

    auto file = journalFile();
    ASSERT_EQ(file->Count(), 1);
    EXPECT_EQ(file->ItemAt<TDziennikItem>(0)->Rodzaj(), kRodzajStronaAdresowa);
    // The record keeps the contractor's short name in Nazwa as well.
    EXPECT_EQ(file->ItemAt<TDziennikItem>(0)->Odbiorca.Nazwa, QStringLiteral("Kowalska"));
}

} // namespace
