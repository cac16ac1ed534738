#pragma once

#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <vector>

// Writes a binary head file of `steps` saved steps of one stress period, a record per layer
// (time = step; value of cell i: 100 - 0.001 i + step + layer). False when it cannot be written.
inline bool writeBenchHeadFile(const QString& path, int columns, int rows, int layers, int steps)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 recordBytes = 44 + 4LL * columns * rows;
    std::vector<char> record(static_cast<size_t>(recordBytes));
    for (int step = 1; step <= steps; ++step) {
        for (int layer = 1; layer <= layers; ++layer) {
            const qint32 header[] = {step, 1};
            qToLittleEndian<qint32>(header, 2, record.data());
            const float times[] = {float(step), float(step)};
            qToLittleEndian<float>(times, 2, record.data() + 8);
            std::memcpy(record.data() + 16, "            HEAD", 16);
            const qint32 grid[] = {columns, rows, layer};
            qToLittleEndian<qint32>(grid, 3, record.data() + 32);
            float* values = reinterpret_cast<float*>(record.data() + 44);
            for (int i = 0; i < columns * rows; ++i)
                values[i] = qToLittleEndian(float(100.0 - 0.001 * i + step + layer));
            if (file.write(record.data(), recordBytes) != recordBytes)
                return false;
        }
    }
    return true;
}
