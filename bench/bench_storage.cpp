// Load and save of a data file of 100,000 generic items with short texts (wide header, the
// narrow one holds at most 32767), in MB/s, beside a plain read of the same file as the
// baseline measured in the same run.
//
// Run: build/bench/bench/bench_storage
#include "base/messages.h"
#include "storage/qoritems.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kItems = 100000;

struct Data
{
    QTemporaryDir dir;
    QString file;
    qint64 size = 0;

    Data()
    {
        RegisterStorageTypes();
        file = dir.path() + QStringLiteral("/bench.dat");
        tQorGenericLIst list;
        list.WideHeader = true;
        for (int i = 0; i < kItems; ++i) {
            auto item = std::make_unique<TqorGenericItem>();
            item->Texts[0] = QStringLiteral("Pozycja %1").arg(i);
            item->Texts[1] = QStringLiteral("Łódź, ul. Piotrkowska %1").arg(i % 300);
            item->Ints[0] = i;
            item->Amounts[0] = Kwota::fromGrosze(i);
            list.Add(std::move(item));
        }
        list.SaveToFile(file, false);
        size = QFile(file).size();
    }
};

Data &data()
{
    static Data d;
    return d;
}

void PlainRead(benchmark::State &state)
{
    for (auto _ : state) {
        QFile f(data().file);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * data().size);
}

void Load(benchmark::State &state)
{
    for (auto _ : state) {
        tQorGenericLIst list;
        list.WideHeader = true;
        if (!list.LoadFromFile(data().file))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * data().size);
}

void Save(benchmark::State &state)
{
    tQorGenericLIst list;
    list.WideHeader = true;
    list.LoadFromFile(data().file);
    const QString out = data().dir.path() + QStringLiteral("/out.dat");
    for (auto _ : state) {
        if (!list.SaveToFile(out, true)) // with the small backup, as the program saves
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * data().size);
}

void StoreInMemory(benchmark::State &state)
{
    tQorGenericLIst list;
    list.WideHeader = true;
    list.LoadFromFile(data().file);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.ToBytes());
    state.SetBytesProcessed(int64_t(state.iterations()) * data().size);
}
} // namespace

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    data();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
