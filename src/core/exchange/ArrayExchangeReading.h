#pragma once

// Readers of the exchange files of one model array (matrices, MODFLOW arrays, SURFER grids) and
// of scattered data (ASCII rasters, CSV point lists), and the placement of a read matrix onto a
// part of the model grid. Nothing here touches a package; the package base combines and stores.

#include <QList>
#include <QVector>
#include <QString>

#include <functional>

class QTextStream;
class ModflowFileModel;

namespace ArrayExchange {

// Values of a read matrix in placement order: value k belongs to row k / columns and column
// k % columns of the file's matrix, row 0 being the northern row. A NaN marks a value the file
// did not hold.
struct ReadMatrix
{
    int columns = 0;
    QList<double> values;
};

// The rows and columns of the model that receive a matrix (1-based, ends included); a start
// below 1 shifts the matrix up or left, so that its first rows or columns fall off the grid.
struct Subgrid
{
    int startRow = 1;
    int startColumn = 1;
    int endRow = 1;
    int endColumn = 1;
};

// The messages of refused files.
QString matrixFormatMessage();
QString modflowArray2DFormatMessage();
QString modflowArray3DFormatMessage();
QString surferFormatMessage();
QString unreadableArrayMessage();

// Each reader gives false and the message for the person when the file is not of its format.
bool readMatrix(QTextStream& in, ReadMatrix& matrix, QString& message);
bool readModflowArray2D(ModflowFileModel& model, QTextStream& in, ReadMatrix& matrix, QString& message);
// The size line of a 3-D array; the layers follow with readModflowArrayLayer.
bool readModflowArray3DHead(QTextStream& in, int& ncol, int& nrow, int& nlay, QString& message);
bool readModflowArrayLayer(ModflowFileModel& model, QTextStream& in, int ncol, int nrow, ReadMatrix& matrix,
                           QString& message);
bool readSurferGrid(QTextStream& in, ReadMatrix& matrix, QString& message);

// Calls place(2-D model index, value) for every value whose target cell lies in the subgrid.
void placeMatrix(const ReadMatrix& matrix, const Subgrid& subgrid, int modelColumns,
                 const std::function<void(int, double)>& place);

// Scattered values: three lists of equal length.
struct DataPoints
{
    QVector<double> x, y, values;
    int size() const { return values.size(); }
    void append(double px, double py, double value)
    {
        x.append(px);
        y.append(py);
        values.append(value);
    }
};

enum class NoDataMatch { Exact, Almost };

// The header of an ASCII raster and its values as points at the raster cells' centres; false
// when the header lacks its size, its corner or centre, its cell size or "nodata_value". Values
// equal to the no-data value are left out (Almost: within a relative 1e-5).
// cellWidth and cellHeight, when given, receive the raster's cell size.
bool readAsciiRaster(QTextStream& in, NoDataMatch match, DataPoints& points, double* cellWidth = nullptr,
                     double* cellHeight = nullptr);
QString invalidRasterMessage();

// Every line of at least three numbers "x, y, value"; other lines are passed over.
void readPointFile(QTextStream& in, DataPoints& points);

// Splits at every comma, blank or tab, dropping empty parts.
QStringList splitFields(const QString& line);

}  // namespace ArrayExchange
