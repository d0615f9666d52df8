#pragma once
#include "printing/dprinter.h"
#include "support/pdfreadback.h"
#include "support/testprofile.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

// Every job goes to one PDF file of the test's profile.
struct PdfJobs
{
    TestProfile profile;
    QString path = profile.root() + "wydruk.pdf";
    PdfFileFrontend frontend{path};
    PdfJobs()
    {
        dpReloadOptions();
        dpKeepChoice = false;
    }
    // WELORAT_KEEP_PRINTS=<folder> keeps the last PDF of each test there, to look at.
    ~PdfJobs()
    {
        const QString keep = qEnvironmentVariable("WELORAT_KEEP_PRINTS");
        if (!keep.isEmpty() && QFile::exists(path)) {
            const QString name = QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
            QFile::remove(keep + "/" + name + ".pdf");
            QFile::copy(path, keep + "/" + name + ".pdf");
        }
    }
    PdfText text() const { return ReadPdfText(path); }
};

inline QString words(const PdfText &pdf, int page)
{
    QStringList out;
    for (const PdfWord &w : pdf.onPage(page))
        out << w.text;
    return out.join(' ');
}

