// The technical contact wizard driven as a user drives it, offscreen, with a stand-in
// "xdg-email" first on PATH and the print going to a PDF file.
#include "base/paths.h"
#include "base/settings.h"
#include "base/ui/launchercommands.h"
#include "journal/journaltest.h"
#include "parties/ui/usercontactgrid.h"
#include "parties/usercontact.h"
#include "service/ui/servicewindows.h"
#include "service/ui/technicalcontactwindow.h"
#include "support/mailstandin.h"
#include "support/pdfjobs.h"
#include "support/typing.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

class TechnicalContactWindow : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        openAll();
    }
    // Clicks 8 pixels in from the left edge at half the height, a point that lies inside a radio
    // button, a check box or a push button of at least that width.
    static void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    // Writes the seven values into column 1 of the grid, row i taking values[i], so row 3 holds
    // the address that the first test shortens and restores.
    static void fillDetails(TeKontaktTechniczny &w, const QString &email)
    {
        const QStringList names = UserContactNames();
        const QStringList values = {"Jan", "Nowak", "Biuro Nowak", "ul. Długa 5", "80-831", "Gdańsk", email};
        for (int i = 0; i < values.size(); ++i)
            w.gDane->item(i, 1)->setText(values.at(i));
    }
    // From the first page to the last with a kind, the details and a text.
    void walk(TeKontaktTechniczny &w, const QString &text)
    {
        // Choosing the first kind is enough for page 0 to let the user on.
        click(w.rbRodzaj[0]);
        click(w.nextButton());
        // A valid address, so the details page accepts and saves the rows.
        fillDetails(w, "jan@nowak.pl");
        click(w.nextButton());
        // Page 2 asks for nothing, as the first test shows, so it is passed straight on.
        click(w.nextButton());
        TypeText(w.mTresc, text);
        click(w.nextButton());
        click(w.nextButton());
        // An assert, not an expect, because every caller clicks next once more and means that
        // click to be the send on the last page.
        ASSERT_EQ(w.currentPage(), 5);
    }

    // Collects what is printed, so that the print test can search the PDF text of the message.
    PdfJobs jobs;
};

TEST_F(TechnicalContactWindow, EachPageChecksWhatItNeeds)
{
    TeKontaktTechniczny w;
    w.show();
    // Each message the window shows is matched against the next expected text; pending() at the
    // end shows that none was left unshown.
    ScriptedMessages script;
    script.expect("Wybierz rodzaj wiadomości!");
    // No kind is chosen yet, so the click is refused and the page stays at 0.
    click(w.nextButton());
    EXPECT_EQ(w.currentPage(), 0);
    // The kind at index 3 passes page 0 as well as the first kind that walk uses.
    click(w.rbRodzaj[3]);
    click(w.nextButton());
    ASSERT_EQ(w.currentPage(), 1);
    // The address contains @ but ends in a dot, and it is refused.
    fillDetails(w, "jan@nowak.");
    script.expect("Musisz podać poprawny adres e-mail!");
    click(w.nextButton());
    EXPECT_EQ(w.currentPage(), 1);
    fillDetails(w, "jan@nowak.pl");
    w.gDane->item(3, 1)->setText("ul. 5"); // the address too short
    script.expect("Musisz podać wszystkie wymagane dane!");
    click(w.nextButton());
    EXPECT_EQ(w.currentPage(), 1);
    w.gDane->item(3, 1)->setText("ul. Długa 5");
    click(w.nextButton());
    ASSERT_EQ(w.currentPage(), 2);
    // The details were saved when the page was left.
    EXPECT_EQ(UserContactValue("Adres"), "ul. Długa 5");
    // Page 2 has nothing to check, so this click reaches page 3.
    click(w.nextButton());
    // Four letters count as no text, so the page holds at 3.
    TypeText(w.mTresc, "abcd");
    script.expect("Nie wpisałeś żadnego tekstu!");
    click(w.nextButton());
    EXPECT_EQ(w.currentPage(), 3);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(TechnicalContactWindow, TheMessageIsShownAndHandedToTheMailProgram)
{
    // Made on the profile before the wizard and kept to the end, so that the hand-over on the last
    // page reaches it and its arguments can be read back.
    MailStandIn standIn(profile);
    TeKontaktTechniczny w;
    w.show();
    walk(w, "Nie drukuje się KP.");
    // Everything that will be sent is shown first, attachments included.
    click(w.cbZalacz);
    const QString shown = w.mPodglad->toPlainText();
    EXPECT_TRUE(shown.contains("Temat: Welorat - Kontakt techniczny"));
    EXPECT_TRUE(shown.contains("Nie drukuje się KP."));
    EXPECT_TRUE(shown.contains("Załączniki:"));
    EXPECT_TRUE(shown.contains("jan@nowak.pl"));
    ScriptedMessages script;
    script.expect("przekazana do Twojego programu pocztowego");
    // The send happens on this click; the confirming message is expected and the dialog closes
    // accepted.
    click(w.nextButton());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(standIn.option("--subject"), "Welorat - Kontakt techniczny");
    // The recipient comes after all the options, as the last argument.
    EXPECT_EQ(standIn.arguments().last(), "pomoc@studioqor.example");
    const QString body = standIn.option("--body");
    EXPECT_TRUE(body.contains("Nie drukuje się KP."));
    EXPECT_TRUE(body.contains("Imię: Jan")) << body.toStdString();
    // A line holding only a dash lies inside the body, between the text and the details.
    EXPECT_TRUE(body.contains("\n-\n"));
    // The body the mail program got is the one shown.
    EXPECT_TRUE(shown.endsWith(body));
    // Copies of the data files, written in the program's own folder first.
    const QStringList attached = standIn.options("--attach");
    ASSERT_EQ(attached.size(), 3); // journal, plan, cash report are open in this test
    // Each copy exists once the hand-over is done and lies under the profile's zalaczniki folder,
    // not among the working files.
    for (const QString &path : attached) {
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        EXPECT_TRUE(path.startsWith(ProfileRoot() + "zalaczniki/")) << path.toStdString();
    }
}

TEST_F(TechnicalContactWindow, AFailedHandOverCanBePrintedInstead)
{
    // With 4 given here, the hand-over fails and the error offered to the user begins with that 4.
    MailStandIn standIn(profile, 4);
    TeKontaktTechniczny w;
    w.show();
    walk(w, "Proszę o kontakt.");
    ScriptedMessages script;
    // Choosing answer 1 of the error question takes the print path, and a second message then
    // tells the user to send the print.
    script.expectPick("4: Program pocztowy zgłosił błąd", 1).expect("Wyślij wydruk do QOR faksem lub pocztą");
    click(w.nextButton());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The print went into jobs; its text holds the heading, the typed message and the support
    // address.
    const PdfText pdf = jobs.text();
    EXPECT_TRUE(pdf.find("Wiadomość"));
    EXPECT_TRUE(pdf.find("Proszę"));
    EXPECT_TRUE(pdf.find("pomoc@studioqor.example"));
}

TEST_F(TechnicalContactWindow, AHandOverGivenUpKeepsTheWizardOpen)
{
    // With these arguments the hand-over meets the error that names xdg-email.
    MailStandIn standIn(profile, 0, false);
    TeKontaktTechniczny w;
    w.show();
    walk(w, "Proszę o kontakt.");
    ScriptedMessages script;
    // Answering -1 closes the question without a choice; the wizard reports the failure and stays
    // open on page 5.
    script.expectPick("Nie znalazłem programu xdg-email", -1).expect("Nie udało się wysłać!");
    click(w.nextButton());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.currentPage(), 5);
}

TEST_F(TechnicalContactWindow, TheSupportAddressIsASettingAndIsCheckedBeforeUse)
{
    MailStandIn standIn(profile);
    // A support address ending in a dot, the same form the details page refuses, is checked before
    // the mail program is started.
    SetSettingString("Kontakt", "AdresPomocy", "serwis@biuro.");
    TeKontaktTechniczny w;
    w.show();
    walk(w, "Proszę o kontakt.");
    ScriptedMessages script;
    script.expect("Adres e-mail pomocy w ustawieniach jest niepoprawny!");
    click(w.nextButton());
    EXPECT_TRUE(w.isVisible());
    // nothing was handed over, shown by the empty argument list of standIn.
    EXPECT_TRUE(standIn.arguments().isEmpty()); // nothing was handed over
    // Spaces around the setting are trimmed before use, as the last argument shows.
    SetSettingString("Kontakt", "AdresPomocy", " serwis@biuro.pl ");
    script.expect("przekazana do Twojego programu pocztowego");
    // The same click on the same page now succeeds, without walking the wizard again.
    click(w.nextButton());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(standIn.arguments().last(), "serwis@biuro.pl");
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(TechnicalContactWindow, TheLauncherCommandOpensTheWizard)
{
    BindServiceWindows();
    EXPECT_TRUE(bool(LauncherCommandHandler(LauncherCommand::KontaktTechniczny)));
    // Binds the command back to an empty handler, so that the binding made by BindServiceWindows
    // does not outlive this test.
    BindLauncherCommand(LauncherCommand::KontaktTechniczny, {});
}

} // namespace
