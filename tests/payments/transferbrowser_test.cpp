// The transfer browser and its payment editor driven offscreen: the list choices and the
// date filter, the grouping by month, the clone chooser, a planned payment edited and
// printed (it moves from the plan to the journal, both files rewritten), a preview that
// files nothing, and a ZUS payment whose amounts are edited.
#include "journal/journaltest.h"
#include "payments/transferplan.h"
#include "payments/ui/paymenteditor.h"
#include "payments/ui/transferbrowserwindow.h"
#include "printing/printtarget.h"
#include "printing/slipblock.h"
#include "rules/amountwords.h"
#include "rules/dates.h"
#include "support/modal.h"
#include "support/pdfjobs.h"
#include "support/typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

QorDateTime day(int y, int m, int d)
{
    return QorDateTime::fromDate(QDate(y, m, d));
}

TDane payer()
{
    TDane d;
    d.id = QStringLiteral("Kowalski");
    d.Nazwa = QStringLiteral("Jan Kowalski");
    d.Adres = QStringLiteral("ul. Długa 5");
    d.Kod = QStringLiteral("90-001");
    d.Miasto = QStringLiteral("Łódź");
    d.Konto = QStringLiteral("68 1020 1026 0000 0002 1234 5678");
    d.NIP = QStringLiteral("525-300-06-65");
    return d;
}

TDane recipient()
{
    TDane d;
    d.id = QStringLiteral("Sklep");
    d.Nazwa = QStringLiteral("Sklep Pod Lipą");
    d.Adres = QStringLiteral("ul. Lipowa 2");
    d.Kod = QStringLiteral("45-001");
    d.Miasto = QStringLiteral("Opole");
    d.Konto = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    return d;
}

std::unique_ptr<TDziennikItem> payment(const QString &title, QorDateTime date, qint64 grosze, int kind = 29)
{
    auto r = std::make_unique<TDziennikItem>();
    r->setRodzaj(kind);
    r->Wystawca = payer();
    r->Odbiorca = recipient();
    r->setTytul(title);
    r->setData(date);
    r->setKwota(Kwota::fromGrosze(grosze));
    r->Flags[2] = r->Flags[3] = true;
    return r;
}

// A print front end whose every job is previewed and closed without printing.
class PreviewOnly : public PrintFrontend
{
public:
    PrintFrontend *previous = CurrentPrintFrontend();
    PreviewOnly() { SetPrintFrontend(this); }
    ~PreviewOnly() override { SetPrintFrontend(previous); }
    std::unique_ptr<PrintTarget> chooseOutput(const QString &, bool) override
    {
        return std::make_unique<PreviewPrintTarget>();
    }
    bool showPreview(PreviewPrintTarget &) override { return false; }
};

class TransferBrowser : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        openAll();
    }
    // Appends to the list in the order given (the journal's newest record is its first).
    static TDziennikItem *add(tQorList *list, std::unique_ptr<TDziennikItem> r)
    {
        TDziennikItem *added = r.get();
        list->Add(std::move(r));
        return added;
    }
    static QStringList titles(const WidokPrzelewow &view)
    {
        QStringList out;
        for (const WierszPrzelewu &row : view.wiersze)
            out << row.pokazany().Tytul();
        return out;
    }
    static void retype(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        TypeText(e, text);
    }
};

} // namespace

TEST_F(TransferBrowser, ListChoicesAndTheDateFilterPickTheRightPayments)
{
    add(plan, payment(QStringLiteral("plan"), day(2026, 12, 1), 1000));
    add(journal, payment(QStringLiteral("listopad"), day(2026, 11, 30), 2000))->Flags[7] = true;
    add(journal, payment(QStringLiteral("piąty"), day(2026, 12, 5), 3000));
    add(journal, payment(QStringLiteral("bez daty"), QorDateTime(), 4000));
    add(journal, payment(QStringLiteral("KP"), day(2026, 12, 3), 5000, 7)); // a cash slip is no payment

    struct Case
    {
        const char *name;
        ListaPrzelewow lista;
        QorDateTime od, do_; // both null: the date panel stays closed
        QStringList expected;
    };
    const QorDateTime none;
    const Case cases[] = {
        {"plan only", ListaPrzelewow::Planowane, none, none, {"plan"}},
        {"all: the plan first", ListaPrzelewow::Wszystkie, none, none, {"plan", "listopad", "piąty", "bez daty"}},
        {"printed", ListaPrzelewow::Wydrukowane, none, none, {"listopad", "piąty", "bez daty"}},
        {"confirmed", ListaPrzelewow::Potwierdzone, none, none, {"listopad"}},
        {"both bounds inclusive, no date passes", ListaPrzelewow::Wszystkie, day(2026, 12, 1), day(2026, 12, 5),
         {"plan", "piąty", "bez daty"}},
        {"a zero upper bound is ignored", ListaPrzelewow::Wydrukowane, day(2026, 12, 2), none, {"piąty", "bez daty"}},
        {"a zero lower bound is ignored", ListaPrzelewow::Wydrukowane, none, day(2026, 11, 30), {"listopad", "bez daty"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TeModulPrzelewy w(nullptr, c.lista);
        w.show();
        if (!c.od.isNull() || !c.do_.isNull()) {
            w.deOd->setData(c.od);
            w.deDo->setData(c.do_);
            w.gbDaty->setChecked(true);
        }
        EXPECT_EQ(titles(w.widok()), c.expected);
        EXPECT_EQ(w.Grid->rowCount(), c.expected.size());
        EXPECT_EQ(w.widok().wDzienniku, 4);
    }

    // The summary counts what is shown against the whole journal and sums it.
    TeModulPrzelewy w(nullptr, ListaPrzelewow::Wszystkie);
    EXPECT_EQ(w.lPodsumowanie->text(), QStringLiteral("<b>4</b> z 4 elementów w Dzienniku ogółem, suma kwot: <b>100,00 zł</b>"));
    // A confirmed payment is marked in its first cell; the mark is never cleared.
    EXPECT_TRUE(w.Grid->item(1, 0)->text().startsWith(QStringLiteral("<b>2 »</b>")));
}

TEST_F(TransferBrowser, GroupingByMonthCountsTheMembersAndShowsTheMonthInTheDateCell)
{
    add(journal, payment(QStringLiteral("a"), day(2026, 12, 9), 100));
    add(journal, payment(QStringLiteral("b"), day(2026, 11, 2), 200));
    add(journal, payment(QStringLiteral("c"), day(2026, 12, 1), 300));
    add(journal, payment(QStringLiteral("d"), day(2026, 11, 30), 400));
    add(journal, payment(QStringLiteral("e"), day(2026, 12, 31), 500));

    TeModulPrzelewy w(nullptr, ListaPrzelewow::Wydrukowane);
    w.show();
    w.cbGrupujWedlug->setCurrentIndex(int(KluczGrupowania::Miesiac));
    w.gbGrupowanie->setChecked(true);
    ASSERT_EQ(w.Grid->rowCount(), 2);
    // December came first; each group shows its member count and the month's first day.
    EXPECT_EQ(w.Grid->item(0, 0)->text(), QStringLiteral("1<br><b>(3)</b>"));
    EXPECT_EQ(w.Grid->item(1, 0)->text(), QStringLiteral("2<br><b>(2)</b>"));
    EXPECT_TRUE(w.Grid->item(0, 5)->text().startsWith(DataTekstem(day(2026, 12, 1)) + QStringLiteral("<br><b>9,00 zł")))
        << w.Grid->item(0, 5)->text().toStdString();
    EXPECT_TRUE(w.Grid->item(1, 5)->text().startsWith(DataTekstem(day(2026, 11, 1)) + QStringLiteral("<br><b>6,00 zł")))
        << w.Grid->item(1, 5)->text().toStdString();
    EXPECT_TRUE(w.lPodsumowanie->text().startsWith(QStringLiteral("<b>5</b> z 5")));

    // Sorted by key, November comes first.
    w.cbSortuj->setChecked(true);
    EXPECT_EQ(w.Grid->item(0, 0)->text(), QStringLiteral("1<br><b>(2)</b>"));

    // A command on a group row stops with the grouping message and changes nothing.
    w.Grid->selectRow(0);
    try {
        w.oznaczPotwierdzony();
        ADD_FAILURE() << "a group row was marked";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Przelewy są grupowane."))) << e.text().toStdString();
    }
    for (int i = 0; i < journal->Count(); ++i)
        EXPECT_FALSE(journal->ItemAt<TDziennikItem>(i)->Potwierdzony());

    // "Pokaż wszystkie" closes the panels: every payment is a row again.
    w.polecenie(QStringLiteral("Pokaż wszystkie"))->click();
    EXPECT_EQ(w.Grid->rowCount(), 5);
}

TEST_F(TransferBrowser, TheCloneChooserOffersTheNewest301PaymentsOnly)
{
    for (int i = 0; i < 305; ++i) {
        add(journal, payment(QStringLiteral("przelew %1").arg(i), day(2026, 1, 1), 100 + i));
        if (i == 1)
            add(journal, payment(QStringLiteral("KW"), day(2026, 1, 1), 1, 8));
    }
    const QList<TDziennikItem *> offered = PrzelewyDoSklonowania();
    ASSERT_EQ(offered.size(), 301);
    EXPECT_EQ(offered.first()->Tytul(), QStringLiteral("przelew 0"));
    EXPECT_EQ(offered.at(2)->Tytul(), QStringLiteral("przelew 2")); // the cash slip is skipped
    EXPECT_EQ(offered.last()->Tytul(), QStringLiteral("przelew 300"));

    ScriptedMessages script;
    script.expectPick(QStringLiteral("Który przelew chcesz sklonować?"), 2);
    EXPECT_EQ(&WybierzPrzelewDoSklonowania(), offered.at(2));
    script.expectPick(QStringLiteral("Który przelew chcesz sklonować?"), -1);
    try {
        WybierzPrzelewDoSklonowania();
        ADD_FAILURE() << "a cancelled choice went on";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Nie wybrałeś przelewu!"))) << e.text().toStdString();
    }
}

TEST_F(TransferBrowser, APlannedPaymentEditedAndPrintedMovesToTheJournal)
{
    PdfJobs jobs;
    TDziennikItem *planned = add(plan, payment(QStringLiteral("Czynsz"), day(2026, 12, 20), 123456));
    add(plan, payment(QStringLiteral("Woda"), day(2026, 12, 22), 5000));
    add(plan, payment(QStringLiteral("Prąd"), day(2026, 12, 23), 7000));
    ASSERT_TRUE(plan->Save());

    TeModulPrzelewy w(nullptr, ListaPrzelewow::Planowane);
    w.show();
    ASSERT_EQ(w.Grid->rowCount(), 3);
    w.Grid->selectRow(0);
    WhenModalOpens([&](QWidget *dialog) {
        auto *editor = qobject_cast<TeEdytujPrzelew *>(dialog);
        ASSERT_NE(editor, nullptr);
        retype(editor->eTytul(), QStringLiteral("Czynsz styczeń"));
        // The plan's record is untouched until the payment is really printed.
        EXPECT_EQ(planned->Tytul(), QStringLiteral("Czynsz"));
        ASSERT_NE(editor->bWydrukuj(), nullptr);
        editor->bWydrukuj()->click();
    });
    w.edytuj();

    // The slip carries the edited title; the journal holds the payment, the plan does not,
    // and both files say so.
    EXPECT_TRUE(jobs.text().find(QStringLiteral("STYCZEŃ"))) << words(jobs.text(), 1).toStdString();
    EXPECT_EQ(plan->Count(), 2);
    ASSERT_EQ(journal->Count(), 1);
    const auto *filed = journal->ItemAt<TDziennikItem>(0);
    EXPECT_EQ(filed->Tytul(), QStringLiteral("Czynsz styczeń"));
    EXPECT_EQ(filed->KwotaWpisu(), Kwota::fromGrosze(123456));
    EXPECT_EQ(countInFile(plan), 2);
    EXPECT_EQ(countInFile(journal), 1);

    // The window shows it among the printed ones now.
    w.rbWydrukowane->setChecked(true);
    EXPECT_EQ(titles(w.widok()), QStringList{QStringLiteral("Czynsz styczeń")});
}

TEST_F(TransferBrowser, APreviewFilesNothingAndLeavesTheEditorOpen)
{
    PreviewOnly preview;
    TDziennikItem *planned = add(plan, payment(QStringLiteral("Czynsz"), day(2026, 12, 20), 123456));
    ASSERT_TRUE(plan->Save());

    // A planned payment previewed from its editor stays in the plan.
    bool stillOpen = false;
    WhenModalOpens([&](QWidget *dialog) {
        auto *editor = qobject_cast<TeEdytujPrzelew *>(dialog);
        ASSERT_NE(editor, nullptr);
        editor->bWydrukuj()->click();
        stillOpen = editor->isVisible();
        editor->reject();
    });
    EXPECT_FALSE(EdytujPrzelew(*planned, nullptr));
    EXPECT_TRUE(stillOpen);

    // A new payment previewed from the print mode is neither filed nor returned.
    stillOpen = false;
    WhenModalOpens([&](QWidget *dialog) {
        auto *editor = qobject_cast<TeEdytujPrzelew *>(dialog);
        ASSERT_NE(editor, nullptr);
        editor->bOK()->click();
        stillOpen = editor->isVisible();
        editor->reject();
    });
    EXPECT_EQ(WydrukujNowy(planned, nullptr), nullptr);
    EXPECT_TRUE(stillOpen);

    EXPECT_EQ(plan->Count(), 1);
    EXPECT_EQ(journal->Count(), 0);
    EXPECT_EQ(countInFile(plan), 1);
    EXPECT_EQ(countInFile(journal), 0);
}

TEST_F(TransferBrowser, AZusPaymentEditedKeepsItsWordsInStepWithItsAmounts)
{
    // Whatever the system's locale, amounts are written with a comma.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct RestoreLocale { QLocale l; ~RestoreLocale() { QLocale::setDefault(l); } } restore{before};

    auto zus = payment(QStringLiteral("202411 01"), day(2026, 12, 10), 10000, 3);
    DaneZus old;
    old.NrDeklaracji = QStringLiteral("01");
    old.Okres = QStringLiteral("202411");
    old.TypWplaty = QLatin1Char('S');
    old.TypIdUzup = QLatin1Char('P');
    old.IdUzup = QStringLiteral("80010112345");
    UstawKwoteZus(old, 51, Kwota::fromGrosze(10000));
    zus->Blok225 = BlokZus(old);
    TDziennikItem *record = add(journal, std::move(zus));

    WhenModalOpens([&](QWidget *dialog) {
        auto *editor = qobject_cast<TeEdytujPrzelew *>(dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->Zus()->eKwota[0]->text(), QStringLiteral("100,00"));
        retype(editor->Zus()->eKwota[0], QStringLiteral("1234,5"));
        retype(editor->Zus()->eKwota[1], QStringLiteral("381.78"));
        editor->bOK()->click();
    });
    ASSERT_TRUE(EdytujPrzelew(*record, nullptr));

    const DaneZus stored = OdczytajBlokZus(record->Blok225);
    EXPECT_EQ(stored.Kwoty[0], QStringLiteral("1234,50"));
    EXPECT_EQ(stored.Kwoty[1], QStringLiteral("381,78"));
    EXPECT_EQ(stored.Kwoty[2], QString());
    EXPECT_EQ(stored.Slownie[0], KwotaCyframiSlownie(Kwota::fromGrosze(123450), false));
    EXPECT_EQ(stored.Slownie[1], KwotaCyframiSlownie(Kwota::fromGrosze(38178), false));
    EXPECT_EQ(stored.Slownie[2], QString());
    EXPECT_EQ(stored.IdUzup, QStringLiteral("80010112345"));
    EXPECT_EQ(stored.TypWplaty, QLatin1Char('S'));
    // The total is the payment's amount; the kind stays that of the layout shown.
    EXPECT_EQ(record->KwotaWpisu(), Kwota::fromGrosze(161628));
    EXPECT_EQ(record->Rodzaj(), 3);
    EXPECT_EQ(record->Tytul(), QStringLiteral("202411 01"));
}
