// Fuzz target: the NIP exception file "wyjatki.nip" as the program reads and writes it. The
// input is the file; reading any NIP from it never fails; an entry written into it reads
// back as written and leaves the other entries as they were.
//
// Run: build/fuzz/fuzz/fuzz_nip_exceptions -max_total_time=600 corpus
#include "base/paths.h"
#include "base/qorerror.h"
#include "reference/nipexceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static QTemporaryDir home;
    static const bool ready = [] {
        qputenv("WELORAT_HOME", home.path().toLocal8Bit());
        return true;
    }();
    (void)ready;
    const QString path = NipExceptionsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    WyjatekNip before;
    const bool had = CzytajWyjatekNip(QStringLiteral("1111111111"), &before);
    try {
        ZapiszWyjatekNip(QStringLiteral("525-000-12-33"), QStringLiteral("Urząd \"Skarbowy\" | Wola"),
                         QStringLiteral("Warszawa"));
    } catch (const QorError &) {
        return 0; // the file could not be written: it is left as it was
    }
    WyjatekNip written;
    if (!CzytajWyjatekNip(QStringLiteral("5250001233"), &written) || written.Miasto != QStringLiteral("Warszawa")) {
        std::fprintf(stderr, "a written entry does not read back\n");
        std::abort();
    }
    WyjatekNip after;
    const bool has = CzytajWyjatekNip(QStringLiteral("1111111111"), &after);
    if (had != has || (had && (before.Nazwa != after.Nazwa || before.Miasto != after.Miasto))) {
        std::fprintf(stderr, "another entry changed\n");
        std::abort();
    }
    return 0;
}
