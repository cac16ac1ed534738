/*
 * Turns the text of exchange files into matrices or scattered points. The matrix, MODFLOW and
 * Surfer readers go through scanToContent, which passes over comments while noting whether the
 * marker was among them, and then check the size before taking values. They fill a ReadMatrix with
 * the northern row first, which placeMatrix maps onto model cells. Rasters and point lists are
 * appended to DataPoints instead. For a 3-D array the head must be read first, since the layer
 * reader continues at the stream position the head leaves behind.
 */
#include "core/exchange/ArrayExchangeReading.h"

#include "core/values/ValueFunctions.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace ArrayExchange {

namespace {

// Larger matrices are refused before anything is allocated for them.
constexpr qint64 largestMatrix = qint64(1) << 28;
// Marks a raster header key that has not been read; a key that holds exactly this number counts as
// missing too.
constexpr double notGiven = -999999999;

// The source text is the lookup key within the shared context, so rewording a message detaches it
// from its translation and the text is shown untranslated.
QString translated(const char* text)
{
    return QCoreApplication::translate("ArrayExchange", text);
}

// Expects simplified text: only with leading blanks removed does an indented "  # note" begin with
// the comment sign.
bool isSkipped(const QString& simplified)
{
    return simplified.isEmpty() || simplified.startsWith(QLatin1Char('#'));
}

// Reads lines up to the first that is neither empty nor a comment; whether any line read
// contains the marker goes to markerSeen. An empty text at the end of the stream.
QString scanToContent(QTextStream& in, const QString& marker, bool& markerSeen)
{
    markerSeen = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().toUpper();
        // Tested before the skip, because the marker line itself begins with # and would otherwise
        // pass unnoticed. The line is upper-cased, so markers must be given in capitals.
        if (!marker.isEmpty() && line.contains(marker))
            markerSeen = true;
        const QString simplified = line.simplified();
        if (!isSkipped(simplified))
            return simplified;
    }
    return QString();
}

// A size field as an integer: "12" gives 12, "12.7" is cut to 12, and a missing field, a word or a
// number beyond the int range gives 0, which the size checks then refuse.
int integerPart(const QStringList& parts, int index)
{
    if (index >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(index).toInt(&ok);
    if (ok)
        return value;
    // The range test comes before the conversion, since converting a double that does not fit into
    // an int is undefined.
    const double real = parts.at(index).toDouble(&ok);
    return ok && std::isfinite(real) && std::fabs(real) < 2147483647.0 ? int(real) : 0;
}

// The 64-bit parameters keep the product of two ints from overflowing. Once a size has passed,
// ncol * nrow is at most 2^28, so the callers can compute it as an int.
bool sizeAcceptable(qint64 ncol, qint64 nrow)
{
    return ncol >= 1 && nrow >= 1 && ncol * nrow <= largestMatrix;
}

}  // namespace

QStringList splitFields(const QString& line)
{
    // Compiled once and reused, as this runs for each line. Dropping empty parts means "1,,2"
    // gives two fields, so an empty column moves the later ones to the left.
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

QString matrixFormatMessage()
{
    return translated("The file format is invalid. The first line of the file must be #2DMATRIX\n"
                      "or must contains numbers of columns and rows.");
}

QString modflowArray2DFormatMessage()
{
    return translated("The file format is invalid. The first line \nof the file must be #2DMODFLOWARRAY.");
}

QString modflowArray3DFormatMessage()
{
    return translated("The file format is invalid. The first line of the file must be #3DMODFLOWARRAY\n"
                      "or must contain numbers of columns, rows, and layers");
}

QString surferFormatMessage()
{
    return translated("The file format is invalid. The first line of a \nSURFER ASCII GRD file must be DSAA");
}

QString unreadableArrayMessage()
{
    return translated("The array values of the selected file could not be read.\n");
}

QString invalidRasterMessage()
{
    return translated("The selected file does not contain valid ESRI grid data.\n");
}

bool readMatrix(QTextStream& in, ReadMatrix& matrix, QString& message)
{
    bool markerSeen = false;
    QString dimensions = scanToContent(in, QStringLiteral("#2DMATRIX"), markerSeen);
    if (!markerSeen) {
        // Without the marker the scan may have gone past comments, so reading starts again and the
        // very first line has to hold the size; a comment there yields 0 columns and is refused.
        in.seek(0);
        dimensions = in.readLine().toUpper();
    }
    const QStringList parts = splitFields(dimensions);
    const int ncol = integerPart(parts, 0);
    const int nrow = integerPart(parts, 1);
    if (!sizeAcceptable(ncol, nrow)) {
        message = matrixFormatMessage();
        return false;
    }
    matrix.columns = ncol;
    matrix.values.clear();
    // Line breaks carry no meaning here: values are taken in reading order, and placeMatrix
    // derives row and column from the position and the column count alone.
    while (!in.atEnd()) {
        for (const QString& part : splitFields(in.readLine()))
            matrix.values.append(part.toDouble());
    }
    return true;
}

bool readModflowArray2D(ModflowFileModel& model, QTextStream& in, ReadMatrix& matrix, QString& message)
{
    bool markerSeen = false;
    const QString dimensions = scanToContent(in, QStringLiteral("#2DMODFLOWARRAY"), markerSeen);
    const QStringList parts = splitFields(dimensions);
    // Here the marker is required, with no second try on the first line as in readMatrix.
    if (!markerSeen) {
        message = modflowArray2DFormatMessage();
        return false;
    }
    // The scan stopped right after the size line, so the array block is read from there.
    return readModflowArrayLayer(model, in, integerPart(parts, 0), integerPart(parts, 1), matrix, message);
}

bool readModflowArray3DHead(QTextStream& in, int& ncol, int& nrow, int& nlay, QString& message)
{
    bool markerSeen = false;
    QString dimensions = scanToContent(in, QStringLiteral("#3DMODFLOWARRAY"), markerSeen);
    if (!markerSeen) {
        in.seek(0);
        dimensions = in.readLine().toUpper();
    }
    // Only the first three fields count, so "10,20,3 -- NCOL NROW NLAY" gives 10, 20 and 3. The
    // outputs are set even when the size is then refused.
    const QStringList parts = splitFields(dimensions);
    ncol = integerPart(parts, 0);
    nrow = integerPart(parts, 1);
    nlay = integerPart(parts, 2);
    if (!sizeAcceptable(ncol, nrow) || nlay < 1) {
        message = modflowArray3DFormatMessage();
        return false;
    }
    return true;
}

bool readModflowArrayLayer(ModflowFileModel& model, QTextStream& in, int ncol, int nrow, ReadMatrix& matrix,
                           QString& message)
{
    QList<double> values;
    // The size test must stay first: it short-circuits the call, so ncol * nrow is evaluated only
    // for sizes whose product fits. On failure the matrix keeps its former content.
    if (!sizeAcceptable(ncol, nrow) || !ZModflowUtility::readRealArray(model, 0, in, values, ncol * nrow, true)) {
        message = unreadableArrayMessage();
        return false;
    }
    matrix.columns = ncol;
    matrix.values = values;
    return true;
}

bool readSurferGrid(QTextStream& in, ReadMatrix& matrix, QString& message)
{
    bool markerSeen = false;
    const QString content = scanToContent(in, QString(), markerSeen);
    // An empty marker turns off the marker search; the first line with content has to begin with
    // the four letters.
    if (content.left(4).toUpper().simplified() != QLatin1String("DSAA")) {
        message = surferFormatMessage();
        return false;
    }
    QStringList tokens;
    // Numbers may follow the keyword on its own line, so the remainder of that line joins the
    // tokens before the others. From here on the file is one run of numbers, wherever its lines
    // break.
    const QString rest = content.mid(4);
    tokens << rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    while (!in.atEnd())
        tokens << in.readLine().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const int nx = integerPart(tokens, 0);
    const int ny = integerPart(tokens, 1);
    if (!sizeAcceptable(nx, ny)) {
        message = surferFormatMessage();
        return false;
    }
    constexpr int firstValue = 8;  // nx, ny, xlo, xhi, ylo, yhi, zlo, zhi
    matrix.columns = nx;
    matrix.values = QList<double>();
    matrix.values.reserve(nx * ny);
    // Cells start as NaN so that those a short file does not reach are passed over by placeMatrix
    // instead of being set to 0.
    for (int i = 0; i < nx * ny; ++i)
        matrix.values.append(std::numeric_limits<double>::quiet_NaN());
    // The clamp to 0 covers a file that ends within its eight header numbers, where the difference
    // is negative; surplus numbers are cut off at nx * ny.
    const int available = std::max(0, int(std::min<qint64>(qint64(nx) * ny, tokens.size() - firstValue)));
    for (int k = 0; k < available; ++k) {
        const int fileRow = k / nx;
        const int column = k % nx;
        // The file starts with the bottom row, the matrix with the top one. With nx 3 and ny 2,
        // value 0 goes to index 3 and value 4 (file row 1, column 1) to index 1.
        matrix.values[(ny - 1 - fileRow) * nx + column] = tokens.at(firstValue + k).toDouble();
    }
    return true;
}

void placeMatrix(const ReadMatrix& matrix, const Subgrid& subgrid, int modelColumns,
                 const std::function<void(int, double)>& place)
{
    // Guards the division by the column count below; a default-constructed matrix places nothing.
    if (matrix.columns < 1)
        return;
    for (int k = 0; k < matrix.values.size(); ++k) {
        const double value = matrix.values.at(k);
        if (std::isnan(value))
            continue;
        // With 3 matrix columns, startRow 2 and startColumn 4, value 5 lands in zero-based row 2
        // and column 5; in a model of 10 columns that is index 25.
        const int row = subgrid.startRow - 1 + k / matrix.columns;
        const int column = subgrid.startColumn - 1 + k % matrix.columns;
        // The subgrid's end column must not exceed modelColumns, because a larger column would
        // produce the index of a cell in the next row.
        if (row < 0 || row > subgrid.endRow - 1 || column < 0 || column > subgrid.endColumn - 1)
            continue;
        place(column + row * modelColumns, value);
    }
}

namespace {

// Collects header keys in whatever order they come. Each field starts as notGiven, so usable can
// tell a missing key from one that is 0.
struct RasterHeader
{
    int ncols = int(notGiven), nrows = int(notGiven);
    double xllcorner = notGiven, yllcorner = notGiven, xllcenter = notGiven, yllcenter = notGiven;
    double dx = notGiven, dy = notGiven, nodata = notGiven;

    bool usable() const
    {
        const bool corner = xllcorner != notGiven && yllcorner != notGiven;
        const bool centre = xllcenter != notGiven && yllcenter != notGiven;
        // The counts are tested for being positive before their product, which is taken in 64 bits
        // and bounded so that the point count fits an int.
        return ncols > 0 && nrows > 0 && (corner || centre) && dx != notGiven && dy != notGiven
               && nodata != notGiven && qint64(ncols) * nrows <= largestMatrix;
    }

    // Takes the keys of a header line; false when the line is no header line.
    bool take(const QStringList& parts)
    {
        bool isNumber = false;
        parts.first().toDouble(&isNumber);
        // A header line is a word with at most one value. A data row of a two-column raster also
        // has two parts, but begins with a number. Unknown words are accepted and ignored. The
        // caller must pass at least one part.
        if (parts.size() > 2 || isNumber)
            return false;
        const QString line = parts.join(QLatin1Char(' ')).toLower();
        const QString value = parts.size() > 1 ? parts.at(1) : QString();
        const double real = value.toDouble();
        if (line.contains(QLatin1String("ncols")))
            ncols = value.toInt();
        if (line.contains(QLatin1String("nrows")))
            nrows = value.toInt();
        if (line.contains(QLatin1String("xllcorner")))
            xllcorner = real;
        if (line.contains(QLatin1String("yllcorner")))
            yllcorner = real;
        if (line.contains(QLatin1String("xllcenter")))
            xllcenter = real;
        if (line.contains(QLatin1String("yllcenter")))
            yllcenter = real;
        // Sets both sizes at once; a dx or dy line further down replaces its own one.
        if (line.contains(QLatin1String("cellsize")))
            dx = dy = real;
        if (line.contains(QLatin1String("dx")))
            dx = real;
        if (line.contains(QLatin1String("dy")))
            dy = real;
        if (line.contains(QLatin1String("nodata_value")))
            nodata = real;
        return true;
    }
};

}  // namespace

bool readAsciiRaster(QTextStream& in, NoDataMatch match, DataPoints& points, double* cellWidth, double* cellHeight)
{
    RasterHeader header;
    QString firstValues;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList parts = splitFields(line);
        if (isSkipped(line.simplified()) || parts.isEmpty())
            continue;
        // The line that ends the header already holds values, so it is kept and handed to
        // takeValues ahead of the rest of the stream.
        if (!header.take(parts)) {
            firstValues = line;
            break;
        }
    }
    if (!header.usable())
        return false;
    if (cellWidth)
        *cellWidth = header.dx;
    if (cellHeight)
        *cellHeight = header.dy;
    // Points are built from cell centres, so a corner moves by half a cell: corner 100 with dx 10
    // gives centre 105. When a file has both, the corner wins.
    if (header.xllcorner != notGiven && header.yllcorner != notGiven) {
        header.xllcenter = header.xllcorner + header.dx / 2;
        header.yllcenter = header.yllcorner + header.dy / 2;
    }
    const qint64 count = qint64(header.ncols) * header.nrows;
    points.x.reserve(points.size() + int(count));
    points.y.reserve(points.size() + int(count));
    points.values.reserve(points.size() + int(count));
    // Counts cells across calls of takeValues, so a raster row may be spread over several lines or
    // share one.
    qint64 k = 0;
    // Values are parsed from the line's bytes without the locale: a token that is no number
    // counts as 0, as elsewhere in the readers.
    auto takeValues = [&](const QString& line) {
        const QByteArray bytes = line.toLatin1();
        const char* p = bytes.constData();
        const char* const end = p + bytes.size();
        while (k < count) {
            while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ','))
                ++p;
            if (p >= end)
                return;
            const char* tokenEnd = p;
            while (tokenEnd < end && *tokenEnd != ' ' && *tokenEnd != '\t' && *tokenEnd != '\r' && *tokenEnd != '\n'
                   && *tokenEnd != ',')
                ++tokenEnd;
            double value = 0.0;
            // std::from_chars does not accept a leading plus sign, so it is stepped over.
            const char* first = *p == '+' ? p + 1 : p;
            const auto result = std::from_chars(first, tokenEnd, value);
            // Text left over after a number, as in "12abc", also makes the token 0.
            if (result.ec != std::errc() || result.ptr != tokenEnd)
                value = 0.0;
            p = tokenEnd;
            const int row = int(k / header.ncols);
            const int column = int(k % header.ncols);
            // Advanced before the no-data test, so that a cell left out still takes up its place
            // in the grid.
            ++k;
            const bool isNoData = match == NoDataMatch::Exact
                                      ? value == header.nodata
                                      : isAlmostEqual(value, header.nodata, 1e-5, 0.0, 2);
            if (isNoData)
                continue;
            // Raster rows run from the top while the header gives the lowest row: with 3 rows, dy
            // 10 and yllcenter 5, row 0 lies at y 25.
            points.append(header.xllcenter + column * header.dx,
                          header.yllcenter + (header.nrows - 1 - row) * header.dy, value);
        }
    };
    // Empty when the file ended with its header; the result is then true with no points added, and
    // a raster that breaks off early likewise keeps what was read.
    takeValues(firstValues);
    while (k < count && !in.atEnd())
        takeValues(in.readLine());
    return true;
}

void readPointFile(QTextStream& in, DataPoints& points)
{
    while (!in.atEnd()) {
        const QString line = in.readLine().toUpper();
        if (isSkipped(line.simplified()))
            continue;
        const QStringList parts = splitFields(line);
        // Fields after the third are ignored.
        if (parts.size() < 3)
            continue;
        if (!isValidDouble(parts.at(0), -DBL_MAX, DBL_MAX) || !isValidDouble(parts.at(1), -DBL_MAX, DBL_MAX)
            || !isValidDouble(parts.at(2), -DBL_MAX, DBL_MAX))
            continue;
        points.append(parts.at(0).toDouble(), parts.at(1).toDouble(), parts.at(2).toDouble());
    }
}

}  // namespace ArrayExchange
