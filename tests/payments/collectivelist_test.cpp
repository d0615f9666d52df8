// The collective transfer list as a user makes it, offscreen: which recent payments of the
// journal and the plan are offered, the total of the typed list, the newest 350 of too many,
// and the print read back from the PDF with its kind-6 record and the marks on the listed
// payments read back from the files.
#include "journal/journaltest.h"
#include "parties/partyselection.h"
#include "payments/collectivetransfers.h"
#include "payments/ui/collectivelistwindow.h"
#include "rules/amounts.h"
#include "storage/qoritem.h"
#include "support/pdfjobs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace {

const QString kKonto = QStringLiteral("12 1020 1026 0000 0002 0000 1234");
const QString kKontoOdbiorcy = QStringLiteral("32 1010 1371 0055 9922 2100 0000");

class CollectiveList : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        openAll();
        users = open(db::Uzytkownicy);
        auto user = std::make_unique<tQorItem>();
        user->Party.Nazwa = QStringLiteral("Piekarnia Pod Kłosem");
        user->Party.Konto = kKonto;
        user->Party.Bank = QStringLiteral("Bank Testowy");
        SetCurrentUser(user.get());
        users->Add(std::move(user));
    }
    void TearDown() override
    {
        SetCurrentUser(nullptr);
        JournalTest::TearDown();
    }

    // A payment filed `daysAgo` days ago at the head of the list (the newest first).
    static TDziennikItem *file(tQorList *list, int kind, const QString &amount, int daysAgo = 0, bool cash = false,
                               bool listed = false)
    {
        auto r = std::make_unique<TDziennikItem>();
        r->setRodzaj(kind);
        r->setKwota(*OdczytajKwote(amount));
        r->setData(QorDateTime::fromDate(QDate::currentDate().addDays(-daysAgo)));
        r->Odbiorca.Nazwa = QStringLiteral("Hurtownia Zboże");
        r->Odbiorca.Konto = kKontoOdbiorcy;
        r->setTytul(QStringLiteral("faktura ") + amount);
        r->Flags[1] = cash;
        r->Flags[6] = listed;
        TDziennikItem *raw = r.get();
        list->Insert(0, std::move(r));
        return raw;
    }
    static QStringList lines(const KandydaciZbiorowki &k)
    {
        QStringList out;
        for (const KandydatZbiorowki &c : k.pozycje)
            out << c.linia;
        return out;
    }
    static OpcjeZbiorowki options(bool accounts = true, bool onlyNew = true, bool lastWeek = true)
    {
        OpcjeZbiorowki o;
        o.data = QorDateTime::today();
        o.numeryRachunkow = accounts;
        o.tylkoNowe = onlyNew;
        o.ostatniTydzien = lastWeek;
        return o;
    }
    static void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    // The records of a list as read back from its file, in the list's order.
    static std::unique_ptr<tQorGenericLIst> fromFile(tQorList *list)
    {
        auto again = std::make_unique<tQorGenericLIst>();
        EXPECT_TRUE(again->LoadFromFile(list->FileName));
        return again;
    }
    static TDziennikItem *at(tQorList *list, int i) { return dynamic_cast<TDziennikItem *>(list->AtObject(i)); }

    PdfJobs jobs;
    tQorList *users = nullptr;
};

QString zl(const char *amount)
{
    return QString::fromUtf8(amount).replace(u' ', QChar(0x00A0)) + QStringLiteral(" zł");
}

} // namespace

TEST_F(CollectiveList, OnlyRecentNonCashPaymentsWithAnAmountAreOfferedJournalFirst)
{
    file(journal, 22, "100,00");                     // a transfer: offered
    file(journal, 36, "250,50");                     // a tax payment: offered
    file(journal, 3, "1 000,00");                    // a ZUS payment: offered
    file(journal, 22, "40,00", 0, true);             // a cash deposit: never
    file(journal, 22, "0");                          // no amount: never
    file(journal, 7, "80,00");                       // a KP is no payment: never
    file(journal, 10, "90,00");                      // an invoice: never
    file(journal, 22, "60,00", 10);                  // ten days old: only without the week filter
    file(journal, 22, "70,00", 0, false, true);      // already listed: only with all shown
    file(plan, 29, "30,00");                         // the plan comes after the journal

    EXPECT_EQ(lines(ZbierzKandydatow(options())),
              QStringList({kKontoOdbiorcy + "|" + zl("100,00"), kKontoOdbiorcy + "|" + zl("250,50"),
                           kKontoOdbiorcy + "|" + zl("1 000,00"), kKontoOdbiorcy + "|" + zl("30,00")}));
    // Oldest first: the ten-day-old payment leads; the listed one stands where it was filed.
    EXPECT_EQ(lines(ZbierzKandydatow(options(false, false, false))),
              QStringList({zl("100,00"), zl("250,50"), zl("1 000,00"), zl("60,00"), zl("70,00"), zl("30,00")}));
}

TEST_F(CollectiveList, TheTotalReadsEveryLineAndWarnsOfOneThatIsNoAmount)
{
    struct Case
    {
        const char *list;
        const char *total;
        bool warning;
    };
    const Case cases[] = {
        {"", "0,00", false},
        {"12 1020 1026 0000 0002 0000 1234|100,50 zł\n250,00", "350,50", false},
        {"a|1 000,00 zł\r\nb|0,25\r\n\r\n", "1 000,25", false},          // empty lines count nothing
        {"a|100,00\nsto złotych\nb|20,00", "120,00", true},              // the wrong line adds nothing
        {"a|12 zł 50 gr", "0,00", true},                                 // no amount after the "|"
        {"1,5\n2,25", "3,75", false},                                    // lines without "|" whole
    };
    for (const Case &c : cases) {
        const SumaZbiorowki s = PoliczSumeZbiorowki(QString::fromUtf8(c.list));
        EXPECT_EQ(KwotaTekstem(s.suma), zl(c.total)) << c.list;
        EXPECT_EQ(s.bledneLinie, c.warning) << c.list;
        EXPECT_EQ(OpisSumyZbiorowki(s).contains("Sprawdź tekst, któraś z linii jest źle wpisana."), c.warning);
    }
}

TEST_F(CollectiveList, FourHundredPaymentsOfferTheNewest350OldestFirstAndSaySo)
{
    // Filed oldest first: 1 zł is the oldest payment, 400 zł the newest.
    for (int i = 1; i <= 400; ++i)
        file(journal, 22, QString::number(i));
    TeNowaZbiorowka w;
    w.show();
    ScriptedMessages script;
    script.expect(QStringLiteral("Za dużo przelewów! Wybrałem tylko 350 ostatnich."));
    click(w.nextButton());
    EXPECT_EQ(script.pending(), 0);
    ASSERT_EQ(w.currentPage(), 1);
    ASSERT_EQ(w.lbPrzelewy->count(), 350);
    EXPECT_TRUE(w.lbPrzelewy->item(0)->text().startsWith(kKontoOdbiorcy + "|" + zl("51,00")));
    EXPECT_TRUE(w.lbPrzelewy->item(349)->text().startsWith(kKontoOdbiorcy + "|" + zl("400,00")));
    // Built again by an option: the message is not repeated.
    click(w.cbNumeryRachunkow);
    EXPECT_TRUE(w.lbPrzelewy->item(0)->text().startsWith(zl("51,00") + " "));
}

TEST_F(CollectiveList, AllRecentPaymentsListedAlreadyAreOfferedAgainRatherThanNothing)
{
    file(journal, 22, "100,00", 0, false, true);
    TeNowaZbiorowka w;
    w.show();
    click(w.nextButton());
    EXPECT_FALSE(w.cbTylkoNowe->isChecked());
    EXPECT_EQ(w.lbPrzelewy->count(), 1);
}

TEST_F(CollectiveList, WithoutAUserNothingMovesOn)
{
    SetCurrentUser(nullptr);
    TeNowaZbiorowka w;
    w.show();
    w.cbUser->setCurrentIndex(-1);
    ScriptedMessages script;
    script.expect(QStringLiteral("Musisz podać nazwę dłużnika!"));
    click(w.nextButton());
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(w.currentPage(), 0);
}

TEST_F(CollectiveList, ThePrintedListIsFiledAndItsPaymentsMarkedOnDisk)
{
    TDziennikItem *first = file(journal, 22, "100,00");
    TDziennikItem *skipped = file(journal, 36, "250,50");
    TDziennikItem *planned = file(plan, 22, "30,00");
    TeNowaZbiorowka w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.lbKonto->text(), kKonto + "\nBank Testowy");
    click(w.nextButton());
    ASSERT_EQ(w.lbPrzelewy->count(), 3);
    w.lbPrzelewy->item(0)->setCheckState(Qt::Checked);
    w.lbPrzelewy->item(2)->setCheckState(Qt::Checked);
    click(w.nextButton());
    ASSERT_EQ(w.currentPage(), 2);
    // A free line typed under the picked ones counts and prints, and marks nothing.
    w.mLista->moveCursor(QTextCursor::End);
    QTest::keyClick(w.mLista, Qt::Key_Return);
    QTest::keyClicks(w.mLista, "75,25");
    EXPECT_EQ(w.lbSuma->text(), "Suma zbiorówki: <b>" + zl("205,25"));
    click(w.nextButton());
    ASSERT_EQ(w.currentPage(), 3);
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Zbiorówka wydrukowała się poprawnie."));
        click(w.nextButton());
        EXPECT_EQ(script.pending(), 0);
    }
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // The print: both halves carry every line and the sum.
    const PdfText pdf = jobs.text();
    const QString printed = words(pdf, 1);
    EXPECT_EQ(printed.count("Zbiorcze"), 2) << printed.toStdString();
    EXPECT_EQ(printed.count("1371"), 4) << printed.toStdString(); // two accounts in two halves
    EXPECT_EQ(printed.count("75,25"), 2) << printed.toStdString();
    EXPECT_EQ(printed.count("205,25"), 2) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Piekarnia Pod Kłosem")) << printed.toStdString();

    // The journal on disk: the kind-6 record first, the picked payment marked, the other not.
    auto journalFile = fromFile(journal);
    ASSERT_EQ(journalFile->Count(), 3);
    const TDziennikItem *record = at(journalFile.get(), 0);
    EXPECT_EQ(record->Rodzaj(), 6);
    EXPECT_EQ(record->Wystawca.Nazwa, "Piekarnia Pod Kłosem");
    EXPECT_TRUE(record->Odbiorca.Nazwa.isEmpty() && record->Odbiorca.Konto.isEmpty());
    EXPECT_EQ(record->KwotaWpisu(), *OdczytajKwote("205,25"));
    EXPECT_EQ(record->Data().date(), QDate::currentDate());
    EXPECT_TRUE(record->DrukujDate() && record->DrukujKwote());
    EXPECT_FALSE(record->Gotowkowy() || record->Eliksir());
    EXPECT_EQ(record->Tytul(), "Prosimy o wykonanie następujących przelewów z naszego rachunku bankowego:\r\n"
                                   + kKontoOdbiorcy + "|" + zl("100,00") + "\n" + kKontoOdbiorcy + "|"
                                   + zl("30,00") + "\n75,25");
    EXPECT_EQ(journalFile->Count(), 3);
    EXPECT_EQ(at(journalFile.get(), 1)->Tytul(), skipped->Tytul());
    EXPECT_FALSE(at(journalFile.get(), 1)->BylNaZbiorowce());
    EXPECT_EQ(at(journalFile.get(), 2)->Tytul(), first->Tytul());
    EXPECT_TRUE(at(journalFile.get(), 2)->BylNaZbiorowce());
    auto planFile = fromFile(plan);
    ASSERT_EQ(planFile->Count(), 1);
    EXPECT_EQ(at(planFile.get(), 0)->Tytul(), planned->Tytul());
    EXPECT_TRUE(at(planFile.get(), 0)->BylNaZbiorowce());
}

TEST_F(CollectiveList, APreviewFilesNothingMarksNothingAndKeepsTheWindow)
{
    file(journal, 22, "100,00");
    ASSERT_TRUE(journal->Save());
    jobs.frontend.setPreview(true);
    TeNowaZbiorowka w;
    w.show();
    click(w.nextButton());
    w.zaznaczWszystkie(true);
    click(w.nextButton());
    click(w.nextButton());
    ScriptedMessages script; // no message: a preview is no failure
    click(w.nextButton());
    EXPECT_EQ(w.currentPage(), 3);
    EXPECT_TRUE(w.isVisible());
    auto journalFile = fromFile(journal);
    ASSERT_EQ(journalFile->Count(), 1);
    EXPECT_FALSE(at(journalFile.get(), 0)->BylNaZbiorowce());
}
