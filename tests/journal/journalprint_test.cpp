// "Drukuj Dziennik Zetorka": the shown records printed as a ruled table, read back from PDF.
#include "journal/journal.h"
#include "journal/journalview.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "support/pdfjobs.h"

TEST(JournalPrint, ShownRecordsPrintAsATableWithTheSummary)
{
    PdfJobs jobs;
    RegisterStorageTypes();
    RegisterJournalTypes();
    tQorGenericLIst list;
    const char *titles[] = {"czynsz | marzec <pilne>", "utarg dzienny"};
    const int kinds[] = {0, 7};
    for (int i = 0; i < 2; ++i) {
        auto r = std::make_unique<TDziennikItem>();
        r->setRodzaj(kinds[i]);
        r->setTytul(QString::fromUtf8(titles[i]));
        r->setKwota(Kwota::fromZlote(10 * (i + 1)));
        r->Odbiorca.Nazwa = QStringLiteral("Spółdzielnia Łąka");
        list.Add(std::move(r));
    }
    const WidokDziennika view = FiltrujDziennik(list, FiltrDziennika());
    ASSERT_TRUE(DrukujDziennik(list, view));
    const QString text = words(jobs.text(), 1);
    for (const char *expected : {"Dziennik Zetorka", "rodzaj", "tytułem", "przelew", "KP", "Spółdzielnia Łąka",
                                 "czynsz ¦ marzec <pilne>", "utarg dzienny", "pasuje 2 druki", "30,00 zł"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}
