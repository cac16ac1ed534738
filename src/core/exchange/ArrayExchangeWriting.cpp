/*
 * Writes model arrays as text in the layouts of the exchange formats. The matrix and Surfer
 * writers take values row by row from the top, index row * ncol + col, and the Surfer writer turns
 * the rows round for its file. A raster export takes three steps: RasterOptions::fromList decodes
 * the settings, interpolateRaster computes values at the raster's points, and writeAsciiRaster
 * prints them with the same options, as both rely on the same index order. Cells without data
 * carry noData throughout and are recognised by exact comparison.
 */
#include "core/exchange/ArrayExchangeWriting.h"

#include "core/geometry/inverseDistance.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QTextStream>
#include <QVector>

#include <cfloat>
#include <charconv>

namespace ArrayExchange {

namespace {

const QLatin1String lineEnd("\r\n");

// Compares exactly, so an empty cell must hold the constant itself; a rounded copy of it would
// enter sums and value ranges as data.
bool hasData(double value)
{
    return value != noData;
}

}  // namespace

QString formatG15(double value)
{
    return ZModflowUtility::formatReal(value);
}

// Fifteen significant digits with sign, point and exponent need far fewer than 40 characters, so
// the conversion cannot run out of room. The buffer is not null-terminated, hence the explicit
// length.
QString formatLowerG15(double value)
{
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QString markerLine(const QString& marker, const QString& name)
{
    // Both arguments go into one arg call: with two chained calls, a name containing "%2" would be
    // taken for a placeholder.
    return QStringLiteral("#%1 -- %2; Exported from Gravale").arg(marker, name);
}

void writeMatrix(QTextStream& out, const QString& name, int ncol, int nrow, const QList<double>& values, bool weighted)
{
    const int count = ncol * nrow;
    double divisor = 1.0;
    // Values 1, 3 and one cell without data give the divisor 4 and are written as 0.25, 0.75 and
    // the unchanged no-data value. A sum of 0 leaves the divisor at 1, which avoids dividing by
    // zero.
    if (weighted) {
        double sum = 0.0;
        for (int i = 0; i < count && i < values.size(); ++i)
            if (hasData(values.at(i)))
                sum += values.at(i);
        if (sum != 0.0)
            divisor = sum;
    }
    out << markerLine(QStringLiteral("2DMATRIX"), name) << lineEnd;
    // readMatrix takes just the first two fields of this line, so the trailing words do not
    // disturb reading the file back.
    out << ncol << ' ' << nrow << " -- NCOL NROW" << lineEnd;
    for (int row = 0; row < nrow; ++row) {
        for (int col = 0; col < ncol; ++col) {
            const int i = row * ncol + col;
            // A list shorter than the grid is filled up with 0, which keeps the number of values
            // in line with the size just written.
            const double value = i < values.size() ? values.at(i) : 0.0;
            out << formatG15(hasData(value) ? value / divisor : value) << ' ';
        }
        out << lineEnd;
    }
}

void writeModflowArray2DHead(QTextStream& out, const QString& name, int ncol, int nrow)
{
    out << markerLine(QStringLiteral("2DMODFLOWARRAY"), name) << lineEnd;
    out << ncol << ',' << nrow << " -- NCOL NROW" << lineEnd;
}

void writeModflowArray3DHead(QTextStream& out, const QString& name, int ncol, int nrow, int nlay)
{
    out << markerLine(QStringLiteral("3DMODFLOWARRAY"), name) << lineEnd;
    out << ncol << ',' << nrow << ',' << nlay << " -- NCOL NROW NLAY " << lineEnd;
}

void writeSurferGrid(QTextStream& out, const QList<double>& delr, const QList<double>& delc,
                     const QList<double>& values)
{
    const int ncol = delr.size();
    const int nrow = delc.size();
    // Nothing at all is written for an empty grid or too few values, so the output stays empty
    // rather than holding half a grid.
    if (ncol == 0 || nrow == 0 || values.size() < ncol * nrow)
        return;
    double width = 0.0, height = 0.0;
    for (double w : delr)
        width += w;
    for (double h : delc)
        height += h;
    double zlo = DBL_MAX, zhi = -DBL_MAX;
    for (int i = 0; i < ncol * nrow; ++i) {
        if (!hasData(values.at(i)))
            continue;
        zlo = std::min(zlo, values.at(i));
        zhi = std::max(zhi, values.at(i));
    }
    // Still crossed only if no cell had data; the range then becomes the no-data value twice
    // instead of the two start limits.
    if (zlo > zhi)
        zlo = zhi = noData;
    auto pair = [&](double a, double b) { out << formatLowerG15(a) << ' ' << formatLowerG15(b) << lineEnd; };
    out << "DSAA" << lineEnd;
    out << ncol << ' ' << nrow << lineEnd;
    // The ranges name the centres of the outer cells, not the grid's edges.
    pair(delr.first() / 2, width - delr.last() / 2);
    // delc runs from the top row down, so the lowest centre comes from its last entry: heights 10,
    // 20 and 30 give 15 and 55.
    pair(delc.last() / 2, height - delc.first() / 2);
    pair(zlo, zhi);
    for (int row = nrow - 1; row >= 0; --row) {
        for (int col = 0; col < ncol; ++col)
            out << formatLowerG15(values.at(row * ncol + col)) << ' ';
        out << lineEnd;
    }
}

void writeCsvPoints(QTextStream& out, const QString& name, const QList<double>& x, const QList<double>& y,
                    const QList<double>& values)
{
    out << QStringLiteral("#CSV -- %1; Exported from Gravale").arg(name) << lineEnd;
    // The shortest list decides, so lists of unequal length are never read past their end.
    const int count = std::min({x.size(), y.size(), values.size()});
    for (int i = 0; i < count; ++i)
        out << formatG15(x.at(i)) << ", " << formatG15(y.at(i)) << ", " << formatG15(values.at(i)) << lineEnd;
}

bool RasterOptions::fromList(const QList<double>& list, RasterOptions& options)
{
    // The entries are columns, rows, neighbours, xmin, xmax, ymin, ymax, area, the exclude flag
    // and, optionally, the layer.
    if (list.size() < 9)
        return false;
    const int columns = int(list.at(0));
    const int rows = int(list.at(1));
    // A count below 1 falls back to 100, which also keeps dx() and dy() from dividing by zero.
    options.columns = columns >= 1 ? columns : 100;
    options.rows = rows >= 1 ? rows : 100;
    options.neighbours = int(list.at(2));
    options.xmin = list.at(3);
    options.xmax = list.at(4);
    options.ymin = list.at(5);
    options.ymax = list.at(6);
    options.area = int(list.at(7));
    options.excludeInactive = list.at(8) != 0.0;
    options.layer = list.size() > 9 ? int(list.at(9)) : -1;
    return true;
}

QList<double> interpolateRaster(const RasterOptions& options, const QList<double>& x, const QList<double>& y,
                                const QList<double>& values)
{
    const int count = options.columns * options.rows;
    // Filled with no-data first, so that without data points the raster is returned complete but
    // empty.
    QVector<double> out(count, noData);
    const int points = std::min({x.size(), y.size(), values.size()});
    if (points > 0) {
        const QVector<double> px(x.begin(), x.begin() + points);
        const QVector<double> py(y.begin(), y.begin() + points);
        const QVector<double> pv(values.begin(), values.begin() + points);
        QVector<double> qx(count), qy(count);
        for (int r = 0; r < options.rows; ++r)
            for (int c = 0; c < options.columns; ++c) {
                // Row by row from the top, the order in which writeAsciiRaster looks the values
                // up.
                qx[r * options.columns + c] = options.pointX(c);
                qy[r * options.columns + c] = options.pointY(r);
            }
        // Works on raw pointers into the copies above, which must therefore live until interpolate
        // has returned. The default of 30 neighbours is passed as 45.
        inverseDistance interpolator(points, px.constData(), py.constData(), pv.constData());
        interpolator.interpolate(count, qx.constData(), qy.constData(), out.data(), 0.0,
                                 options.interpolatorNeighbours());
    }
    return QList<double>(out.begin(), out.end());
}

void writeAsciiRaster(QTextStream& out, const RasterOptions& options, const QList<double>& values,
                      const std::function<bool(double, double)>& keep)
{
    out << "NCOLS " << options.columns << lineEnd;
    out << "NROWS " << options.rows << lineEnd;
    out << "XLLCORNER " << formatLowerG15(options.xmin) << lineEnd;
    out << "YLLCORNER " << formatLowerG15(options.ymin) << lineEnd;
    // DX and DY are written separately because the extent and the counts are free, so cells need
    // not be square.
    out << "DX " << formatLowerG15(options.dx()) << lineEnd;
    out << "DY " << formatLowerG15(options.dy()) << lineEnd;
    out << "NODATA_value -1E20" << lineEnd;
    for (int r = 0; r < options.rows; ++r) {
        const double y = options.pointY(r);
        for (int c = 0; c < options.columns; ++c) {
            const int i = r * options.columns + c;
            // An empty keep lets each point through. Points beyond the end of the values are
            // written as no-data, so each row has its full number of columns.
            if (i < values.size() && (!keep || keep(options.pointX(c), y)))
                out << formatG15(values.at(i)) << ' ';
            else
                out << "-1E20 ";
        }
        out << lineEnd;
    }
}

}  // namespace ArrayExchange
