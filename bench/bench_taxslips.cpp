// The series print of bulk tax transfers, headless: 1,000 and 10,000 tax slips (short
// pre-printed form) printed one job each to a PDF file, each filed in the journal, the
// journal written once at the end. Reports slips per second and the ratio of the two
// times, which should stay near 10 when the cost grows linearly with the series.
//
// Run: build/bench/bench/bench_taxslips
#include "base/messages.h"
#include "journal/journal.h"
#include "payments/bulktaxprint.h"
#include "printing/dprinter.h"
#include "reference/taxoffices.h"
#include "storage/databases.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>

namespace {

// Answers every message with OK and keeps quiet (the new journal's "file created" note).
class QuietMessages : public MessageSink
{
public:
    MessageResult show(const MessageRequest &) override { return MessageResult::Ok; }
    int pick(const PickRequest &) override { return 0; }
    QString input(const InputRequest &r) override { return r.defaultText; }
};

struct Setup
{
    QuietMessages quiet;
    QString pdf;
    std::unique_ptr<PdfFileFrontend> printer;
    QList<WierszHurtowy> rows; // 10,000; the smaller series takes the first ones

    Setup(const QString &root)
    {
        SetMessageSink(&quiet);
        RegisterStorageTypes();
        RegisterTaxOfficeTypes();
        RegisterJournalTypes();
        SetDatabasePathResolver([](int id, const QString &s) { return ResolveDatabasePath(id, s, false); });
        tQorGenericLIst offices;
        const char *prefixes[] = {"525", "123", "526"};
        for (int i = 0; i < 3; ++i) {
            auto u = std::make_unique<TUrzadSkarbowy>();
            u->Nazwa = QStringLiteral("URZĄD SKARBOWY NR %1").arg(i + 1);
            u->Adres = QStringLiteral("ul. Skarbowa %1").arg(i + 1);
            u->Kod = QStringLiteral("00-950");
            u->Miasto = QStringLiteral("Warszawa");
            u->Konto = QStringLiteral("10101010-12%1").arg(i);
            u->Iban = true;
            u->PrefiksNip1 = QString::fromLatin1(prefixes[i]);
            offices.Add(std::move(u));
        }
        const QString path = RememberedDatabasePath(db::UrzedySkarbowe);
        QDir().mkpath(QFileInfo(path).absolutePath());
        WriteFileAtomically(path, offices.ToBytes());
        OtworzBazeUrzedow();
        OpenDatabase(db::DziennikZetorka, std::make_unique<tQorGenericLIst>());

        pdf = root + QStringLiteral("/slip.pdf");
        printer = std::make_unique<PdfFileFrontend>(pdf);
        dpReloadOptions();
        const char *nips[] = {"5250007738", "1234563218", "5260250995"};
        for (int i = 0; i < 10000; ++i) {
            WierszHurtowy w;
            w.nazwa = QStringLiteral("Płatnik numer %1 sp. z o.o.").arg(i + 1);
            w.adres = QStringLiteral("ul. Długa %1").arg(i % 200 + 1);
            w.kod = QStringLiteral("00-950");
            w.miasto = QStringLiteral("Warszawa");
            w.konto = i % 4 ? QStringLiteral("10101140-6666") : QString();
            w.nip = QString::fromLatin1(nips[i % 3]);
            w.kwota = QStringLiteral("%1,%2").arg(100 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0'));
            ZnajdzUrzadWiersza(w);
            rows.append(w);
        }
    }
};

Setup *g_setup = nullptr;
std::map<int, double> g_seconds; // series length -> seconds of one series

void SeriesPrint(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QList<WierszHurtowy> rows = g_setup->rows.mid(0, n);
    ParametrySeriiPodatkowej p;
    p.formularz = QStringLiteral("VAT7: miesięczna deklaracja VAT");
    p.okres = QStringLiteral("26M11");
    p.rodzajKonta = QStringLiteral("VAT: 222-2");
    p.szybko = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const WynikSeriiPodatkowej r = DrukujSeriePodatkowa(rows, p);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (r.wydrukowane != n)
            state.SkipWithError("not every slip was printed");
        g_seconds[n] = took.count();
    }
    state.counters["slips/s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(SeriesPrint)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    qputenv("WELORAT_HOME", root.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    Setup setup(root.path());
    g_setup = &setup;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_seconds.count(1000) && g_seconds.count(10000) && g_seconds[1000] > 0) {
        std::printf("1000 slips: %.2f s (%.0f slips/s); 10000 slips: %.2f s (%.0f slips/s)\n", g_seconds[1000],
                    1000 / g_seconds[1000], g_seconds[10000], 10000 / g_seconds[10000]);
        std::printf("time ratio 10000/1000: %.2f (linear growth gives 10)\n", g_seconds[10000] / g_seconds[1000]);
    }
    CloseDatabases();
    return 0;
}
