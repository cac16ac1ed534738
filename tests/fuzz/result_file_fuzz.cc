// libFuzzer target: every input is a binary result file of the flow engine, read against a small
// grid that the input's first bytes choose: byte 0 picks the layout (even: head-file layer
// records, odd: cell-by-cell budget), bytes 1 to 3 the model's NCOL, NROW and NLAY. Every record
// the walk accepts is read whole and cell by cell.
#include "core/results/ModflowBudgetFile.h"
#include "core/results/ModflowLayerRecordFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace {

QTemporaryDir* folder = nullptr;

void readLayerRecords(const QString& path, int ncol, int nrow)
{
    ModflowLayerRecordFile file(path, ncol, nrow);
    std::vector<qint64> offsets;
    file.scan([&](qint64 offset, const ModflowLayerRecordFile::Header&) { offsets.push_back(offset); });
    std::vector<float> values(static_cast<size_t>(ncol * nrow));
    for (qint64 offset : offsets) {
        file.readValues(offset, values.data());
        float value = 0.0f;
        file.readValue(offset, ncol * nrow - 1, value);
        file.readValue(offset, ncol * nrow, value);  // one past the layer: refused
    }
}

void readBudgetRecords(const QString& path, int ncol, int nrow, int nlay)
{
    ModflowBudgetFile file(path, ncol, nrow, nlay);
    std::vector<ModflowBudgetFile::Record> records;
    file.scan([&](const ModflowBudgetFile::Record& record) { records.push_back(record); });
    std::vector<float> values(static_cast<size_t>(file.cells()));
    for (const ModflowBudgetFile::Record& record : records) {
        file.readArray(record, values.data());
        for (int cell : {0, file.cells() / 2, file.cells() - 1, file.cells(), -1})
            file.readCellValue(record, cell);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const bool budget = data[0] & 1;
    const int ncol = data[1] ? data[1] : 1;
    const int nrow = data[2] ? data[2] : 1;
    const int nlay = data[3] % 16 + 1;
    const QString path = folder->filePath("result.bin");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data + 4), qint64(size - 4));
    }
    if (budget)
        readBudgetRecords(path, ncol, nrow, nlay);
    else
        readLayerRecords(path, ncol, nrow);
    return 0;
}
