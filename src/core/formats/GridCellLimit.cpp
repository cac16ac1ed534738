#include "formats/GridCellLimit.h"

namespace GridCellLimit {

namespace {

// In doubles: three counts of up to 2^31 each would overflow a 64-bit product.
double cellsOf(qint64 layers, qint64 rows, qint64 columns)
{
    return double(qMax<qint64>(layers, 0)) * double(qMax<qint64>(rows, 0)) * double(qMax<qint64>(columns, 0));
}

}  // namespace

bool fits(qint64 layers, qint64 rows, qint64 columns)
{
    return cellsOf(layers, rows, columns) <= double(kMostCells);
}

QString refusal(qint64 layers, qint64 rows, qint64 columns)
{
    if (fits(layers, rows, columns))
        return QString();
    return QStringLiteral("The grid of NLAY %1, NROW %2 and NCOL %3 has %4 cells, more than the %5 a model may have.")
        .arg(layers).arg(rows).arg(columns)
        .arg(QString::number(cellsOf(layers, rows, columns), 'f', 0))
        .arg(kMostCells);
}

}  // namespace GridCellLimit
