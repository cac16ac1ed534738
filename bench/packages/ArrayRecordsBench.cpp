// Writing and reading a 1000 x 1000 array in free format through the array records, beside a
// bare C loop that prints the same numbers with the same format.
#include "model/ZModflowData.h"
#include "formats/ZModflowArrayRecords.h"

#include <QTextStream>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

constexpr int side = 1000;

const QList<double>& sampleValues()
{
    static const QList<double> values = [] {
        QList<double> list;
        list.reserve(side * side);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> head(50.0, 150.0);
        for (int i = 0; i < side * side; ++i)
            list.append(head(random));
        return list;
    }();
    return values;
}

void WriteArrayRecord(benchmark::State& state)
{
    ZModflowData model;
    const QList<double>& values = sampleValues();
    for (auto _ : state) {
        QString text;
        QTextStream out(&text);
        ZModflowUtility::writeRealArray(model, out, side, side, values, false, "HEAD");
        out.flush();
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(WriteArrayRecord)->Unit(benchmark::kMillisecond);

void WriteBareC(benchmark::State& state)
{
    const QList<double>& values = sampleValues();
    std::vector<char> buffer(size_t(side) * side * 24 + 1024);
    for (auto _ : state) {
        char* p = buffer.data();
        p += std::sprintf(p, "INTERNAL 1 (FREE) -1 HEAD\r\n");
        for (int row = 0; row < side; ++row) {
            for (int col = 0; col < side; ++col) {
                p += std::sprintf(p, "%.15G ", values.at(row * side + col));
                if ((col + 1) % 20 == 0)
                    p += std::sprintf(p, "\r\n");
            }
        }
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(WriteBareC)->Unit(benchmark::kMillisecond);

void ReadArrayRecord(benchmark::State& state)
{
    ZModflowData model;
    QString text;
    {
        QTextStream out(&text);
        ZModflowUtility::writeRealArray(model, out, side, side, sampleValues(), false, "HEAD");
    }
    for (auto _ : state) {
        QString copy = text;
        QTextStream in(&copy);
        QList<double> read;
        const bool ok = ZModflowUtility::readRealArray(model, ZModflowUtility::unknownUnit, in, read, side * side, true);
        if (!ok)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read.size());
    }
}
BENCHMARK(ReadArrayRecord)->Unit(benchmark::kMillisecond);

void ReadBareC(benchmark::State& state)
{
    std::string text;
    char number[40];
    for (double value : sampleValues()) {
        std::snprintf(number, sizeof number, "%.15G ", value);
        text += number;
    }
    std::vector<double> read(size_t(side) * side);
    for (auto _ : state) {
        const char* p = text.c_str();
        char* end = nullptr;
        for (double& value : read) {
            value = std::strtod(p, &end);
            p = end;
        }
        benchmark::DoNotOptimize(read.data());
    }
}
BENCHMARK(ReadBareC)->Unit(benchmark::kMillisecond);

}  // namespace
