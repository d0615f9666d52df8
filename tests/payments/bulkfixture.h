#pragma once
// Bulk tax transfers under test: three offices with accounts, the contractors and the print
// journal opened in the test's profile, three contractors of three offices, and a front end
// that writes every print job to a PDF file of its own.
#include "base/paths.h"
#include "journal/journal.h"
#include "printing/dprinter.h"
#include "reference/officefixture.h"
#include "storage/qoritem.h"
#include "support/pdfreadback.h"
#include "support/scriptedmessages.h"

#include <QTemporaryDir>

// Job n goes to "<n>.pdf"; the jobs named in previewAt / cancelAt go to the preview or are
// cancelled at the printer dialog.
class SeriesFrontend : public PdfFileFrontend
{
public:
    SeriesFrontend() : PdfFileFrontend(QString()) { dpReloadOptions(); }
    // WELORAT_KEEP_PRINTS=<folder> keeps the slips there, to look at.
    ~SeriesFrontend() override
    {
        const QString keep = qEnvironmentVariable("WELORAT_KEEP_PRINTS");
        for (int job = 1; !keep.isEmpty() && job <= jobs; ++job) {
            const QString target = keep + QStringLiteral("/seria-%1.pdf").arg(job);
            QFile::remove(target);
            QFile::copy(pdf(job), target);
        }
    }
    std::unique_ptr<PrintTarget> chooseOutput(const QString &title, bool keepChoice) override
    {
        ++jobs;
        keepChoices << keepChoice;
        setPath(pdf(jobs));
        setPreview(jobs == previewAt);
        setCancel(jobs == cancelAt);
        return PdfFileFrontend::chooseOutput(title, keepChoice);
    }
    QString pdf(int job) const { return dir.path() + QStringLiteral("/%1.pdf").arg(job); }

    QTemporaryDir dir;
    int jobs = 0;
    QList<bool> keepChoices;
    int previewAt = -1;
    int cancelAt = -1;
};

class BulkTaxTest : public OfficeListTest
{
protected:
    void SetUp() override
    {
        OfficeListTest::SetUp();
        RegisterJournalTypes();
        dpPreview = false;
        dpKeepChoice = false;
        std::vector<std::unique_ptr<TUrzadSkarbowy>> v;
        v.push_back(office("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "ul. Lindleya 14", "02-013", "Warszawa", "525",
                           "10101010-1234"));
        v.push_back(office("URZĄD SKARBOWY W PIASECZNIE", "ul. Czajewicza 6/8", "05-500", "Piaseczno", "123",
                           "10101140-6666-"));
        v.push_back(office("DRUGI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "ul. Lindleya 14", "02-013", "Warszawa", "526",
                           "10101010-5678"));
        OpenOffices(std::move(v));
        journal = openEmpty(db::DziennikZetorka);
        contractors = openEmpty(db::Kontrahenci);
        a = contractor("Kowalski, Nowak i Wspólnicy", "525-000-77-38", "10101140-6666");
        b = contractor("Piaseczyńska Piekarnia", "1234563218", "");
        c = contractor("Biuro Rachunkowe Ewa", "5260250995", "10101140-7777");
    }
    void TearDown() override
    {
        dpKeepChoice = false;
        dpPreview = false;
        OfficeListTest::TearDown();
    }
    // Opens a database; a new one gets its empty file without a question.
    static tQorList *openEmpty(int id)
    {
        ScriptedMessages script;
        return OpenDatabase(id, std::make_unique<tQorGenericLIst>());
    }
    static std::unique_ptr<TUrzadSkarbowy> office(const char *name, const char *street, const char *code,
                                                  const char *city, const char *prefix, const char *account)
    {
        auto u = FixtureOffice(name, city, prefix, account);
        u->Adres = QString::fromUtf8(street);
        u->Kod = QString::fromUtf8(code);
        return u;
    }
    tQorItem *contractor(const char *name, const char *nip, const char *account)
    {
        auto item = std::make_unique<tQorItem>();
        item->Party.id = QStringLiteral("skrót %1").arg(contractors->Count() + 1); // never printed
        item->Party.Nazwa = QString::fromUtf8(name);
        item->Party.Adres = QStringLiteral("ul. Polna 1");
        item->Party.Kod = QStringLiteral("05-500");
        item->Party.Miasto = QStringLiteral("Piaseczno");
        item->Party.NIP = QString::fromUtf8(nip);
        item->Party.Konto = QString::fromUtf8(account);
        tQorItem *p = item.get();
        contractors->Add(std::move(item));
        return p;
    }
    static int recordsInFile(tQorList *list)
    {
        tQorGenericLIst again;
        if (!again.LoadFromFile(list->FileName))
            return -1;
        return again.Count();
    }
    TDziennikItem *record(int i) const { return journal->ItemAt<TDziennikItem>(i); }

    tQorList *journal = nullptr;
    tQorList *contractors = nullptr;
    tQorItem *a = nullptr, *b = nullptr, *c = nullptr;
};
