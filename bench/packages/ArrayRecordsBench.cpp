// Writing and reading a 1000 x 1000 array in free format through the array records, beside a
// bare C loop that prints the same numbers with the same format.
#include "support/PairedTiming.h"

#include "core/model/ZModflowData.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <random>

namespace {

// Times an array of random heads as text, written and read back. Writing pairs the program's
// writer with a bare loop, once both are found to print the same values. The two reads are
// separate benchmarks whose texts are made before their loops, so formatting is not measured
// there.
constexpr int side = 1000;

const QList<double>& sampleValues()
{
    // Built on the first call and shared afterwards; the fixed seed gives the same numbers in
    // every run.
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

// The program's array record against a plain loop that formats the same numbers with
// std::to_chars (as the program does) into one buffer; both must give the same lines of values.
void WriteArrayRecordAgainstBareC(benchmark::State& state)
{
    ZModflowData model;
    const QList<double>& values = sampleValues();
    QString text;
    // A head between 50 and 150 with 15 significant digits takes at most 16 characters, plus a
    // blank and its share of the line ends, so 24 bytes a value leave room, also for the p + 32
    // limit given to std::to_chars.
    std::vector<char> buffer(size_t(side) * side * 24 + 1024);
    size_t used = 0;
    auto program = [&] {
        text.clear();
        QTextStream out(&text);
        ZModflowUtility::writeRealArray(model.engineFiles(), out, side, side, values, false, "HEAD");
        out.flush();
        benchmark::DoNotOptimize(text.size());
    };
    auto bare = [&] {
        char* p = buffer.data();
        const char header[] = "INTERNAL 1 (FREE) -1 HEAD\r\n";
        p = std::copy(header, header + sizeof header - 1, p);
        for (int row = 0; row < side; ++row) {
            for (int col = 0; col < side; ++col) {
                p = std::to_chars(p, p + 32, values.at(row * side + col), std::chars_format::general, 15).ptr;
                *p++ = ' ';
                // The 1000 columns make exactly 50 lines of 20, so each row ends on a line break
                // without one of its own.
                if ((col + 1) % 20 == 0) {
                    *p++ = '\r';
                    *p++ = '\n';
                }
            }
        }
        used = size_t(p - buffer.data());
        benchmark::DoNotOptimize(p);
    };
    program();
    bare();
    const QByteArray written = text.toLatin1().toUpper(), plain = QByteArray(buffer.data(), int(used)).toUpper();
    // Compared from the first line break on, so the header lines may differ; upper case evens out
    // any exponent letter.
    if (written.mid(written.indexOf('\n')) != plain.mid(plain.indexOf('\n'))) {
        state.SkipWithError("the sides wrote different values");
        return;
    }
    paired_timing::run(state, program, bare);
}
BENCHMARK(WriteArrayRecordAgainstBareC)->Unit(benchmark::kMillisecond);

void ReadArrayRecord(benchmark::State& state)
{
    ZModflowData model;
    QString text;
    {
        QTextStream out(&text);
        ZModflowUtility::writeRealArray(model.engineFiles(), out, side, side, sampleValues(), false, "HEAD");
    }
    for (auto _ : state) {
        // Each pass reads through a new stream on its own string, starting at the header and
        // leaving text as it was.
        QString copy = text;
        QTextStream in(&copy);
        QList<double> read;
        const bool ok = ZModflowUtility::readRealArray(model.engineFiles(), ZModflowUtility::unknownUnit, in, read, side * side, true);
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
            // strtod skips leading blanks and sets end just past the number, so the next call
            // starts at the separating blank.
            value = std::strtod(p, &end);
            p = end;
        }
        benchmark::DoNotOptimize(read.data());
    }
}
BENCHMARK(ReadBareC)->Unit(benchmark::kMillisecond);

}  // namespace
