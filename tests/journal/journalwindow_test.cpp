// The journal window driven offscreen with real key events: filters, summary, selection,
// delete with immediate save, remembered settings, reprint messages.
#include "base/cp1250.h"
#include "base/settings.h"
#include "base/ui/launchercommands.h"
#include "journal/journalexport.h"
#include "journal/journaltest.h"
#include "journal/ui/journalentryeditor.h"
#include "journal/ui/journalwindow.h"
#include "rules/dates.h"
#include "rules/ui/valuefields.h"
#include "storage/qoritem.h"
#include "support/modal.h"
#include "support/typing.h"
#include "support/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Same construction as in the view tests, but the payer is "Moja Firma" and nothing is returned;
// the list owns the record.
void add(tQorList *list, int kind, QDate date, qint64 zlote, const char *title, const char *recipient)
{
    auto r = std::make_unique<TDziennikItem>();
    r->setRodzaj(kind);
    if (date.isValid())
        r->setData(QorDateTime::fromDate(date));
    r->setKwota(Kwota::fromZlote(zlote));
    r->setTytul(QString::fromUtf8(title));
    r->Odbiorca.Nazwa = QString::fromUtf8(recipient);
    r->Wystawca.Nazwa = QStringLiteral("Moja Firma");
    list->Add(std::move(r));
}

class JournalWindow : public JournalTest
{
protected:
    // The fixture records are, in list order: a transfer, KP, KW-kind 8, an undated invoice, and a
    // kind-37 record from a year ago. The journal is saved so that the window reads them from the
    // file.
    void SetUp() override
    {
        JournalTest::SetUp();
        openAll();
        const QDate today = QDate::currentDate();
        add(journal, 0, today, 100, "czynsz", "Spółdzielnia Mieszkaniowa");
        add(journal, 7, today, 50, "utarg", "Kasa");
        add(journal, 8, today, 20, "zaliczka", "Jan Nowak");
        add(journal, 10, {}, 0, "faktura bez daty", "Hurtownia Żak");
        add(journal, 37, today.addYears(-1), 999, "PIT-4 zeszłoroczny", "Urząd Skarbowy");
        // If this assertion fails, the SetUp is aborted, so no test runs against a journal that
        // was not saved.
        ASSERT_TRUE(journal->Save());
    }
    // Strips only the bold tags, so that a summary can be compared as plain text.
    static QString plain(const QString &markup)
    {
        QString t = markup;
        return t.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
    }
};

} // namespace

TEST_F(JournalWindow, FiltersRefreshTheGridAndTheSummary)
{
    TeDziennikZetorka w;
    w.show();
    // This month, every kind: the record of last year is out, the undated one is in.
    EXPECT_EQ(w.Grid()->rowCount(), 4);
    EXPECT_EQ(plain(w.lPodsumowanie()->text()),
              QStringLiteral("pasuje 4 druki    na sumę: 170,00 zł,    ogółem w bazie: 5"));
    // The grid cell holds only the kind's name, without the icon prefix that WierszDziennika puts
    // in front of it.
    EXPECT_EQ(w.Grid()->item(0, 1)->text(), QStringLiteral("przelew"));
    // Row 3 is the undated invoice; its amount column shows "-".
    EXPECT_EQ(w.Grid()->item(3, 5)->text(), QStringLiteral("-"));

    // Only the cash box, by keyboard.
    w.cbZestaw(ZestawRodzajow::Kasowe)->setFocus();
    // Space toggles the box, and the grid and summary are refreshed straight away, with no
    // separate refresh step. Kinds 7 and 8 remain, so 50 + 20 = 70.
    QTest::keyClick(w.cbZestaw(ZestawRodzajow::Kasowe), Qt::Key_Space);
    EXPECT_EQ(w.Grid()->rowCount(), 2);
    EXPECT_EQ(w.Grid()->item(0, 1)->text(), QStringLiteral("KP"));
    EXPECT_EQ(plain(w.lPodsumowanie()->text()),
              QStringLiteral("pasuje 2 druki    na sumę: 70,00 zł,    ogółem w bazie: 5"));

    // A title that nothing matches.
    TypeText(w.eTresc(), QStringLiteral("żółw"));
    EXPECT_EQ(w.Grid()->rowCount(), 0);
    EXPECT_EQ(w.lPodsumowanie()->text(), QStringLiteral("Nie znalazłem <b>żadnych</b> druków!    ogółem w bazie: <b>5</b>"));

    // Period reaching last year, no box, a name filter.
    w.eTresc()->clear();
    // A second Space unticks the cash box. Moving the start date back two years then lets last
    // year's record in, giving all five rows.
    QTest::keyClick(w.cbZestaw(ZestawRodzajow::Kasowe), Qt::Key_Space);
    w.dOd()->setDate(QDate::currentDate().addYears(-2));
    EXPECT_EQ(w.Grid()->rowCount(), 5);
    // The name filter matches "Urząd Skarbowy" regardless of letter case, leaving only the 999 zł
    // record.
    TypeText(w.eNazwa(), QStringLiteral("URZĄD"));
    ASSERT_EQ(w.Grid()->rowCount(), 1);
    EXPECT_EQ(plain(w.lPodsumowanie()->text()),
              QStringLiteral("pasuje 1 druk    na sumę: 999,00 zł,    ogółem w bazie: 5"));
    // With a single row left, the preview shows that record.
    EXPECT_TRUE(w.lPodglad()->text().contains(QStringLiteral("PIT-4 zeszłoroczny")));

    // WELORAT_KEEP_PRINTS=<folder> keeps a picture of the window there, to look at.
    const QString keep = qEnvironmentVariable("WELORAT_KEEP_PRINTS");
    if (!keep.isEmpty()) {
        // The picture is taken at a fixed, larger size, and only when the variable names a folder,
        // so an ordinary run writes no file.
        w.resize(1200, 700);
        w.grab().save(keep + QStringLiteral("/TeDziennikZetorka.png"));
    }
}

TEST_F(JournalWindow, DeleteKeySavesAtOnceAndSettingsAreRemembered)
{
    {
        // The window lives in its own block so that it is destroyed, and its settings stored,
        // before the second window at 328 reads them back.
        TeDziennikZetorka w;
        w.show();
        w.Grid()->setFocus();
        // Row 1 is the "utarg" record, since the rows follow the list order of the fixture.
        w.Grid()->selectRow(1);
        ASSERT_NE(w.Zaznaczony(), nullptr);
        EXPECT_EQ(w.Zaznaczony()->Tytul(), QStringLiteral("utarg"));
        // Nothing goes without a question; "Nie" keeps the record.
        {
            ScriptedMessages script;
            script.expect(QStringLiteral("Czy usunąć ten wpis z Dziennika Zetorka?\n"), MessageResult::Cancel);
            QTest::keyClick(w.Grid(), Qt::Key_Delete);
        }
        EXPECT_EQ(w.Grid()->rowCount(), 4);
        // The file still holds five records, so answering Cancel wrote nothing.
        EXPECT_EQ(countInFile(journal), 5);
        {
            ScriptedMessages script;
            // The expected text here is only part of the question, so this checks that the
            // record's title appears in it.
            script.expect(QStringLiteral("utarg"), MessageResult::Ok); // the question names the record
            QTest::keyClick(w.Grid(), Qt::Key_Delete);
        }
        EXPECT_EQ(w.Grid()->rowCount(), 3);
        // The deletion is written to the file at once; the count is read from the file, not from
        // the open list.
        EXPECT_EQ(countInFile(journal), 4);
        // The row in the same place is selected again.
        ASSERT_NE(w.Zaznaczony(), nullptr);
        // After the deletion, the record that moved up into row 1 becomes the selection.
        EXPECT_EQ(w.Zaznaczony()->Tytul(), QStringLiteral("zaliczka"));

        QTest::keyClick(w.cbZestaw(ZestawRodzajow::Faktury), Qt::Key_Space);
        QTest::keyClick(w.cbZestaw(ZestawRodzajow::Poczta), Qt::Key_Space);
        TypeText(w.eNazwa(), QStringLiteral("żak"));
        // Space on the shortening box flips it from its initial state, which is why the reopened
        // window shows it unticked.
        QTest::keyClick(w.cbSkracaj(), Qt::Key_Space);
    }
    TeDziennikZetorka again;
    EXPECT_TRUE(again.cbZestaw(ZestawRodzajow::Faktury)->isChecked());
    EXPECT_FALSE(again.cbZestaw(ZestawRodzajow::Poczta)->isChecked()); // not remembered
    EXPECT_EQ(again.eNazwa()->text(), QStringLiteral("żak"));
    EXPECT_FALSE(again.cbSkracaj()->isChecked());
    // The remembered invoice box and the "żak" name leave only the undated invoice from Hurtownia
    // Żak. Undated records pass any period.
    EXPECT_EQ(again.Grid()->rowCount(), 1);
}

TEST_F(JournalWindow, ReprintAndCollectiveMarkTellTheUser)
{
    TeDziennikZetorka w;
    w.show();
    w.Grid()->selectRow(3); // the invoice
    {
        ScriptedMessages script;
        // An invoice cannot be reprinted here; the message sends the user to the sales register
        // instead.
        script.expect(QStringLiteral("Powtórne drukowanie faktury możliwe jest w Rejestrze sprzedaży"));
        QTest::mouseClick(w.bWydrukuj(), Qt::LeftButton);
    }
    EXPECT_FALSE(w.bZbiorowka()->isVisible());
    w.Grid()->selectRow(0); // a transfer
    {
        ScriptedMessages script;
        // No printer for reprints is installed in this test, so the transfer gets the "not yet
        // available" refusal.
        script.expect(QStringLiteral("nie jest jeszcze dostępne"));
        QTest::mouseClick(w.bWydrukuj(), Qt::LeftButton);
    }
    // A transfer can be marked as already on a collective list.
    ASSERT_TRUE(w.bZbiorowka()->isVisible());
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Zaznaczyłem, że przelew był na zbiorówce."));
        QTest::mouseClick(w.bZbiorowka(), Qt::LeftButton);
    }
    EXPECT_TRUE(w.Zaznaczony()->BylNaZbiorowce());
    // Once the mark is set, the button is hidden, so the same transfer cannot be marked twice. The
    // preview is refreshed to show the mark.
    EXPECT_FALSE(w.bZbiorowka()->isVisible());
    EXPECT_TRUE(w.lPodglad()->text().contains(QStringLiteral("już był na zbiorówce")));
    // The import into the accounting program has no account to go to.
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Nie wskazano konta!"));
        // The import button is looked up by its object name. With no account configured, it only
        // reports the missing account.
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("bImportuj")), Qt::LeftButton);
    }
}

TEST_F(JournalWindow, EditorWritesEveryFieldBackAndTheJournalIsSaved)
{
    TeDziennikZetorka w;
    w.show();
    w.Grid()->selectRow(3); // the invoice without a date
    // The callback runs when the editor opens modally from the click at 398, and it drives the
    // editor while that click is still waiting.
    WhenModalOpens([](QWidget *dialog) {
        auto *editor = qobject_cast<TeEdycjaDziennikItem *>(dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->lUwaga()->isHidden()); // an invoice: only a copy of some data
        // A wrong amount keeps the editor open and changes nothing.
        editor->eKwota()->selectAll();
        TypeText(editor->eKwota(), QStringLiteral("dwanaście"));
        {
            ScriptedMessages script;
            script.expect(QStringLiteral("Kwota: „dwanaście” nie jest kwotą"));
            QTest::mouseClick(editor->bOK(), Qt::LeftButton);
        }
        // A refused OK keeps the editor open, so the corrected amount can be typed into the same
        // editor.
        EXPECT_TRUE(editor->isVisible());
        editor->eKwota()->clear();
        TypeText(editor->eKwota(), QStringLiteral("12,34"));
        // The date is read as day, month, year, giving 5 March 2026 (see 405).
        TypeText(editor->eData(), QStringLiteral("5-03-2026"));
        editor->eNumer()->clear();
        TypeText(editor->eNumer(), QStringLiteral("FV/7/2026"));
        // For this record both boxes start unticked, so one Space each turns them on.
        QTest::keyClick(editor->cbPotwierdzony(), Qt::Key_Space);
        QTest::keyClick(editor->cbDrukujKwote(), Qt::Key_Space);
        QTest::mouseClick(editor->bOK(), Qt::LeftButton);
    });
    QTest::mouseClick(w.bEdytuj(), Qt::LeftButton);

    // A fresh list loaded from the file proves that OK saved the journal, not just changed the
    // record in memory.
    tQorGenericLIst saved;
    ASSERT_TRUE(saved.LoadFromFile(journal->FileName));
    const auto *r = saved.ItemAt<TDziennikItem>(3);
    ASSERT_NE(r, nullptr);
    // "12,34" is read with a decimal comma, giving 1234 grosze.
    EXPECT_EQ(r->KwotaWpisu(), Kwota::fromGrosze(1234));
    EXPECT_EQ(r->Data().date(), QDate(2026, 3, 5));
    EXPECT_EQ(r->Numer(), QStringLiteral("FV/7/2026"));
    EXPECT_TRUE(r->Potwierdzony());
    EXPECT_TRUE(r->DrukujKwote());
    // A field the editor was not asked to change stays as it was.
    EXPECT_EQ(r->Tytul(), QStringLiteral("faktura bez daty"));

    // Without a selected row.
    w.Grid()->clearSelection();
    ScriptedMessages script;
    script.expect(QStringLiteral("Brak elementu do edycji"));
    QTest::mouseClick(w.bEdytuj(), Qt::LeftButton);
}

TEST_F(JournalWindow, SavesTheShownRecordsWithFullTextsAndExportsALine)
{
    TeDziennikZetorka w;
    w.show();
    // Only kinds 7 and 8 are shown, so only they should be exported.
    QTest::keyClick(w.cbZestaw(ZestawRodzajow::Kasowe), Qt::Key_Space);
    ASSERT_EQ(w.Grid()->rowCount(), 2);

    const QString folder = profile.root();
    struct Case
    {
        const char *name;
        const char *contains;
    };
    const Case cases[] = {
        {"dziennik.txt", "lp\trodzaj\tkontrahent\tdata druku\tdata\tkwota\twystawca\ttytułem\r\n1\tKP\tKasa\t"},
        {"dziennik.htm", "<td>KP</td><td>Kasa</td>"},
        {"dziennik.xls", "<Cell><Data ss:Type=\"String\">KW</Data></Cell>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString askedTitle;
        // The chooser replaces the file dialog. It records the title it was asked with and returns
        // the target path; the file's extension selects the format.
        w.setFileChooser([&](const QString &title, const QString &, const QString &) {
            askedTitle = title;
            return folder + QString::fromLatin1(c.name);
        });
        QTest::mouseClick(w.bZachowaj(), Qt::LeftButton);
        EXPECT_EQ(askedTitle, QStringLiteral("Wybierz format zapisu..."));
        const QByteArray bytes = ReadBytes(folder + QString::fromLatin1(c.name));
        // The spreadsheet file is read as UTF-8, while the text and HTML files are read as CP
        // 1250.
        const QString text = QString(c.name).endsWith(QLatin1String(".xls")) ? QString::fromUtf8(bytes)
                                                                               : cp1250::decode(bytes);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.contains))) << text.toStdString();
        // "Spółdzielnia" is the recipient of the transfer that the filter hides, so finding it
        // would mean hidden records were saved too.
        EXPECT_FALSE(text.contains(QStringLiteral("Spółdzielnia"))); // only the shown records
    }

    // A transfer's Elixir-O line; a record without accounts says so and writes nothing.
    QTest::keyClick(w.cbZestaw(ZestawRodzajow::Kasowe), Qt::Key_Space);
    w.Grid()->selectRow(0);
    EXPECT_TRUE(w.bElixir()->isEnabled());
    const QString xir = folder + QStringLiteral("bank.xir");
    // This chooser is installed for the whole program, so it is reset at 472 to keep it away from
    // later tests.
    UstawWyborPlikuEksportu([&](const QString &, const QString &, const QString &) { return xir; });
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Brak numeru rachunku zleceniodawcy!"));
        QTest::mouseClick(w.bElixir(), Qt::LeftButton);
    }
    // A refused export creates no file at all.
    EXPECT_FALSE(QFile::exists(xir));
    // The accounts are set on the selected record in memory; the next export reads them from
    // there.
    w.Zaznaczony()->Wystawca.Konto = QStringLiteral("05 1020 1026 0000 0002 0000 1234");
    w.Zaznaczony()->Odbiorca.Konto = QStringLiteral("31 1010 1371 0055 9922 2100 0000");
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Dopisałem przelew do pliku Elixir-O."));
        QTest::mouseClick(w.bElixir(), Qt::LeftButton);
    }
    // The appended line begins with "110,".
    EXPECT_TRUE(ReadBytes(xir).startsWith("110,"));
    UstawWyborPlikuEksportu({});
}

TEST_F(JournalWindow, LauncherOpensTheJournal)
{
    // Connects the launcher command to the journal window. Without it, the handler at 478 would be
    // empty and the assertion at 479 would fail.
    BindJournalWindows();
    const LauncherHandler open = LauncherCommandHandler(LauncherCommand::Dziennik);
    ASSERT_TRUE(bool(open));
    bool seen = false;
    // The journal opens modally, so the checks run in this callback. Escape closes the window,
    // which lets open() return, and `seen` proves the callback ran.
    WhenModalOpens([&](QWidget *dialog) {
        auto *w = qobject_cast<TeDziennikZetorka *>(dialog);
        ASSERT_NE(w, nullptr);
        seen = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Dziennik Zetorka"));
        // As in the window tests, four records fall in the default period.
        EXPECT_EQ(w->Grid()->rowCount(), 4);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    open();
    EXPECT_TRUE(seen);
    UstawWyborPlikuEksportu({});
}

TEST_F(JournalWindow, EditorReplacesThePayerWithAPickedUser)
{
    // A users list with one user, whose display name and id are the same text, gives the pick list
    // a single entry.
    tQorList *users = open(db::Uzytkownicy);
    auto user = std::make_unique<tQorItem>();
    user->Party.Nazwa = user->Party.id = QStringLiteral("Biuro Rachunkowe Ewa");
    users->Add(std::move(user));

    TDziennikItem record;
    record.setRodzaj(41);
    record.Wystawca.Nazwa = QStringLiteral("Stary Wystawca");
    WhenModalOpens([](QWidget *dialog) {
        auto *editor = qobject_cast<TeEdycjaDziennikItem *>(dialog);
        ASSERT_NE(editor, nullptr);
        // Kind 41 also shows the note that the editor holds only a copy of some data.
        EXPECT_FALSE(editor->lUwaga()->isHidden()); // a contract: only a copy of some data
        {
            ScriptedMessages script;
            // Picks entry 0 from the offered list, which is expected to be labelled with the
            // user's name.
            script.expectPick(QStringLiteral("Biuro Rachunkowe Ewa"), 0);
            QTest::mouseClick(editor->bZmienWystawce(), Qt::LeftButton);
        }
        EXPECT_TRUE(editor->lWystawca()->text().contains(QStringLiteral("Biuro Rachunkowe Ewa")));
        QTest::mouseClick(editor->bOK(), Qt::LeftButton);
    });
    // OK makes EdytujWpis return true and copies the picked user into the record's payer.
    EXPECT_TRUE(EdytujWpis(record));
    EXPECT_EQ(record.Wystawca.Nazwa, QStringLiteral("Biuro Rachunkowe Ewa"));

    // Cancel with an edit asks; "Nie" changes nothing.
    WhenModalOpens([](QWidget *dialog) {
        auto *editor = qobject_cast<TeEdycjaDziennikItem *>(dialog);
        ASSERT_NE(editor, nullptr);
        editor->eNumer()->setText(QStringLiteral("zmieniony"));
        ScriptedMessages script;
        // Reject with unsaved changes asks first. Answering No discards the change, so EdytujWpis
        // returns false and the number stays empty.
        script.expect(QStringLiteral("Zapisać zmiany we wpisie?"), MessageResult::No);
        editor->reject();
    });
    EXPECT_FALSE(EdytujWpis(record));
    EXPECT_TRUE(record.Numer().isEmpty());
}

TEST_F(JournalWindow, PaymentEditingIsOfferedForPaymentsOnly)
{
    TeDziennikZetorka w;
    w.show();
    struct Case
    {
        int row; // -1: none selected
        const char *message;
    };
    // Row 1 is kind 7 and row 3 is kind 10. Both are refused because neither is a transfer, and
    // with no row selected the message is a different one.
    const Case cases[] = {{-1, "Brak elementu do zaznaczenia"}, {1, "To nie jest przelew"}, {3, "To nie jest przelew"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        w.Grid()->clearSelection();
        if (c.row >= 0)
            w.Grid()->selectRow(c.row);
        ScriptedMessages script;
        script.expect(QString::fromUtf8(c.message));
        QTest::mouseClick(w.bEdytujPrzelew(), Qt::LeftButton);
    }
    w.Grid()->selectRow(0); // a transfer: the record's editor
    WhenModalOpens([](QWidget *dialog) {
        auto *editor = qobject_cast<TeEdycjaDziennikItem *>(dialog);
        ASSERT_NE(editor, nullptr);
        editor->eNumer()->setText(QStringLiteral("P/1"));
        QTest::mouseClick(editor->bOK(), Qt::LeftButton);
    });
    QTest::mouseClick(w.bEdytujPrzelew(), Qt::LeftButton);
    tQorGenericLIst saved;
    ASSERT_TRUE(saved.LoadFromFile(journal->FileName));
    // Record 0 in the saved file is the transfer, so OK in the payment editor also saved the
    // journal.
    EXPECT_EQ(saved.ItemAt<TDziennikItem>(0)->Numer(), QStringLiteral("P/1"));
}

TEST_F(JournalWindow, ItsDialogsOpenInFrontOfIt)
{
    BindJournalWindows();
    const LauncherHandler open = LauncherCommandHandler(LauncherCommand::Dziennik);
    bool seen = false;
    WhenModalOpens([&](QWidget *dialog) {
        auto *w = qobject_cast<TeDziennikZetorka *>(dialog);
        ASSERT_NE(w, nullptr);
        // The journal does not keep itself above the windows it opens.
        EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
        // "Zachowaj do pliku...": the save dialog belongs to the journal and is in front.
        WhenModalOpens([&](QWidget *save) {
            // `seen` becomes true only when the modal opened by the click is a real file dialog.
            seen = qobject_cast<QFileDialog *>(save) != nullptr;
            EXPECT_EQ(save->parentWidget(), w);
            EXPECT_EQ(QApplication::activeModalWidget(), save);
            qobject_cast<QDialog *>(save)->reject();
        });
        QTest::mouseClick(w->bZachowaj(), Qt::LeftButton);
        // A question asked by the journal belongs to it too.
        WhenModalOpens([&](QWidget *question) {
            EXPECT_EQ(question->parentWidget(), w);
            EXPECT_EQ(QApplication::activeModalWidget(), question);
            QTest::keyClick(question, Qt::Key_Escape);
        });
        // Real dialogs are let through here, so the question is a real message box; Escape answers
        // it without deleting anything.
        RealDialogs dialogs;
        w->Grid()->selectRow(0);
        QTest::keyClick(w->Grid(), Qt::Key_Delete);
        EXPECT_EQ(w->Grid()->rowCount(), 4); // "Nie": nothing deleted
        // Escape closes the journal, which ends the modal loop started by open().
        QTest::keyClick(w, Qt::Key_Escape);
    });
    open();
    EXPECT_TRUE(seen);
    UstawWyborPlikuEksportu({});
}

TEST_F(JournalWindow, AReprintIsOneMoreRowWithItsPrintTimeAndTheSumCountsThePaymentOnce)
{
    NowyWpis wpis;
    wpis.rodzaj = 40;
    wpis.data = QorDateTime::today();
    wpis.kwota = Kwota::fromZlote(300);
    wpis.tytul = QStringLiteral("VAT7 26M04");
    // DodajDoDziennika puts the new record first, which shifts the fixture records down by one
    // row.
    TDziennikItem *printed = DodajDoDziennika(wpis); // at the head of the journal
    ASSERT_NE(printed, nullptr);
    ASSERT_NE(DodajWydrukowany(*printed), nullptr); // the reprint: at its end

    TeDziennikZetorka w;
    w.show();
    const int rows = w.Grid()->rowCount();
    // Four fixture records of this month, the payment, and its reprint make six rows; last year's
    // record stays outside the period.
    ASSERT_EQ(rows, 6); // the four of this month, the payment and its reprint
    const QString today = DataTekstem(QorDateTime::today());
    EXPECT_TRUE(w.Grid()->item(0, 3)->text().startsWith(today)) << w.Grid()->item(0, 3)->text().toStdString();
    EXPECT_TRUE(w.Grid()->item(rows - 1, 3)->text().startsWith(QStringLiteral("ponownie ") + today))
        << w.Grid()->item(rows - 1, 3)->text().toStdString();
    // Row 1 is now the fixture's first record, which was never printed and so has no print date.
    EXPECT_EQ(w.Grid()->item(1, 3)->text(), QString()); // a record from before keeps no print date
    KeepScreenshot(&w, QStringLiteral("tedziennikzetorka"));
    // 170 zł of the others and the 300 zł paid once.
    EXPECT_EQ(plain(w.lPodsumowanie()->text()),
              QStringLiteral("pasuje 6 druków    na sumę: 470,00 zł,    ogółem w bazie: 7"));
    // The mark and the time stay in the file.
    tQorGenericLIst saved;
    ASSERT_TRUE(saved.LoadFromFile(journal->FileName));
    ASSERT_EQ(saved.Count(), 7);
    // Record 0 is the original print and record 6 the reprint; only the reprint carries the mark
    // and a print time.
    EXPECT_FALSE(saved.ItemAt<TDziennikItem>(0)->PonownyWydruk());
    EXPECT_TRUE(saved.ItemAt<TDziennikItem>(6)->PonownyWydruk());
    EXPECT_FALSE(saved.ItemAt<TDziennikItem>(6)->DataDruku().isNull());
}
