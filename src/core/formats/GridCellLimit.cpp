#include "core/formats/GridCellLimit.h"

#include "core/files/MachineMemory.h"

namespace GridCellLimit {

namespace {

// The arrays of every cell (tops, bottoms, IBOUND, ICBOUND) of one double each; the node and the
// centre of every cell of a layer, each two doubles, in the model's and the map's coordinates.
constexpr double kBytesPerCell = 4 * 8;
constexpr double kBytesPerLayerCell = 2 * 2 * 16;
// A grid may take half the memory: the import's working copies of an array, the drawing and the
// rest of the system need the remainder.
constexpr double kShareOfMemory = 0.5;

// In doubles: three counts of up to 2^31 each would overflow a 64-bit product.
double count(qint64 value)
{
    return double(qMax<qint64>(value, 0));
}

double cellsOf(qint64 layers, qint64 rows, qint64 columns)
{
    return count(layers) * count(rows) * count(columns);
}

QString bytesText(double bytes)
{
    return QStringLiteral("%1 bytes (%2 GiB)")
        .arg(QString::number(bytes, 'f', 0), QString::number(bytes / double(1 << 30), 'f', 1));
}

}  // namespace

quint64 physicalMemory()
{
    return quint64(qMax<qint64>(MachineMemory::physicalBytes(), 0));
}

double bytesHeld(qint64 layers, qint64 rows, qint64 columns)
{
    return cellsOf(layers, rows, columns) * kBytesPerCell + count(rows) * count(columns) * kBytesPerLayerCell;
}

double mostBytes(quint64 memoryBytes)
{
    return double(memoryBytes) * kShareOfMemory;
}

bool fits(qint64 layers, qint64 rows, qint64 columns, quint64 memoryBytes)
{
    return problem(layers, rows, columns, memoryBytes).isEmpty();
}

QString problem(qint64 layers, qint64 rows, qint64 columns, quint64 memoryBytes)
{
    const double cells = cellsOf(layers, rows, columns);
    if (cells > double(kMostCells))
        return QStringLiteral("has %1 cells, more than the %2 a model may have")
            .arg(QString::number(cells, 'f', 0)).arg(kMostCells);
    const double bytes = bytesHeld(layers, rows, columns);
    if (memoryBytes == 0 || bytes <= mostBytes(memoryBytes))
        return QString();
    return QStringLiteral("takes about %1 of memory, more than the %2 a grid may take on this computer (half of its "
                          "memory)")
        .arg(bytesText(bytes), bytesText(mostBytes(memoryBytes)));
}

QString refusal(qint64 layers, qint64 rows, qint64 columns, quint64 memoryBytes)
{
    const QString why = problem(layers, rows, columns, memoryBytes);
    if (why.isEmpty())
        return QString();
    return QStringLiteral("The grid of NLAY %1, NROW %2 and NCOL %3 %4.").arg(layers).arg(rows).arg(columns).arg(why);
}

}  // namespace GridCellLimit
