#pragma once

// Writers of the text files through which one model array is exchanged with other programs:
// plain and weighted matrices, MODFLOW arrays of one or all layers, SURFER ASCII grids, ASCII
// rasters interpolated from the cell values, and CSV point lists. Every line ends with CR LF.

#include <QList>
#include <QString>

#include <functional>

class QTextStream;
class ZModflowData;

namespace ArrayExchange {

// Format codes, as the import and export lists and the stored settings give them.
enum Format {
    Matrix2D = 0,
    ModflowArray2D = 1,
    ModflowArray3D = 2,
    SurferGrid = 3,
    AsciiRaster = 4,
    PointCsv = 5,
    Shapefile = 6,
    WeightedMatrix2D = 7,
};

// The value of a cell without data.
constexpr double noData = -1E20;

// printf's %.15G and %.15g in the C locale.
QString formatG15(double value);
QString formatLowerG15(double value);

// "#<marker> -- <name>; Exported from Gravale"
QString markerLine(const QString& marker, const QString& name);

// The matrix layout; weighted divides every value with data by the sum of the values with data
// (by 1 when that sum is 0).
void writeMatrix(QTextStream& out, const QString& name, int ncol, int nrow, const QList<double>& values,
                 bool weighted);
// The marker and size lines of the MODFLOW array layouts; the blocks follow from
// ZModflowUtility::writeRealArray.
void writeModflowArray2DHead(QTextStream& out, const QString& name, int ncol, int nrow);
void writeModflowArray3DHead(QTextStream& out, const QString& name, int ncol, int nrow, int nlay);
// The "DSAA" grid in model coordinates, the bottom row first; the no-data value stays out of
// the value range in the header.
void writeSurferGrid(QTextStream& out, const QList<double>& delr, const QList<double>& delc,
                     const QList<double>& values);
// One "x, y, value" line per point after the marker line.
void writeCsvPoints(QTextStream& out, const QString& name, const QList<double>& x, const QList<double>& y,
                    const QList<double>& values);

// The settings of a raster export, from the export dialog's list of numbers.
struct RasterOptions
{
    enum Area { AllPoints = 0, InsideModel = 1, ActiveCells = 2 };
    int columns = 100;
    int rows = 100;
    int neighbours = 30;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    int area = ActiveCells;
    bool excludeInactive = true;
    int layer = -1;  // -1: the model's current layer

    // False (options untouched) with fewer than nine entries.
    static bool fromList(const QList<double>& list, RasterOptions& options);
    double dx() const { return (xmax - xmin) / columns; }
    double dy() const { return (ymax - ymin) / rows; }
    // Centre of raster row r (0 the top row) and column c.
    double pointX(int c) const { return xmin + c * dx() + dx() / 2; }
    double pointY(int r) const { return ymax - r * dy() - dy() / 2; }
    // What the inverse-distance interpolator is given so that its lower neighbour count is N.
    int interpolatorNeighbours() const { return 3 * neighbours / 2; }
};

// Raster values, top row first, interpolated from the data points (all no-data without any).
QList<double> interpolateRaster(const RasterOptions& options, const QList<double>& x, const QList<double>& y,
                                const QList<double>& values);
// Header and rows; a point for which keep(x, y) is false is written as "-1E20 ".
void writeAsciiRaster(QTextStream& out, const RasterOptions& options, const QList<double>& values,
                      const std::function<bool(double, double)>& keep);

}  // namespace ArrayExchange
