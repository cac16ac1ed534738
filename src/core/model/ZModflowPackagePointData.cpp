/*
 * Samples an ASCII raster at points along drawn polylines and trims point files by a polygon.
 * WriteDataAlongPolylines turns the chosen lines into one flat list of sample points, hands it to
 * readESRIAsciiRasterAtPoints for inverse-distance estimates, and writes one CSV row per sample.
 * The two are tied by position alone: estimate k belongs to sample k, so the order of the points
 * must survive the whole path. CropPointFile stands apart and filters a point file into a new one.
 */
#include "core/model/ZModflowPackage.h"

#include "core/geometry/MapCoordinates.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "core/geometry/inverseDistance.h"
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/exchange/ScatteredDataImport.h"
#include "core/shapes/DrawnShapes.h"

#include <QFile>
#include <QTextStream>
#include <QVector>

#include <cmath>

namespace {

QString rounded(double value)
{
    return ArrayExchange::formatLowerG15(roundTo(value, 6));
}

}  // namespace

// Returns one estimate for each entry of points, in the same order, or an empty list once an error
// message has been shown. The caller detects failure by comparing the sizes.
QList<double> ZModflowPackage::readESRIAsciiRasterAtPoints(const QString& fileName,
                                                           const QList<QList<double>>& points, int neighbours,
                                                           bool geographicMap)
{
    ArrayExchange::DataPoints data;
    double dx = 0.0, dy = 0.0;
    switch (ScatteredDataImport::read(fileName, ArrayExchange::AsciiRaster, geographicMap,
                                      ArrayExchange::NoDataMatch::Exact, data, &dx, &dy)) {
    case ScatteredDataImport::Status::CannotOpen:
        UserInteraction::error(tr("Could not open the selected file for reading.\n"));
        return {};
    case ScatteredDataImport::Status::InvalidRaster:
        UserInteraction::error(ArrayExchange::invalidRasterMessage());
        return {};
    case ScatteredDataImport::Status::Read:
        break;
    }
    if (data.size() == 0) {
        UserInteraction::error(tr("The selected file does not contain valid data.\n"));
        return {};
    }
    const QVector<double>& px = data.x;
    const QVector<double>& py = data.y;
    const QVector<double>& pv = data.values;
    QVector<double> qx, qy;
    for (const QList<double>& point : points) {
        // Index 0 of an entry is not read; x comes from index 1 and y from index 2, and value()
        // yields 0 when an entry is too short.
        qx << point.value(1);
        qy << point.value(2);
    }
    QVector<double> estimates(qx.size(), 0.0);
    const inverseDistance interpolator(pv.size(), px.constData(), py.constData(), pv.constData());
    // The search radius is twice the diagonal of a raster cell: cells of 30 by 40 have a diagonal
    // of 50, so it is 100.
    interpolator.interpolate(qx.size(), qx.constData(), qy.constData(), estimates.data(),
                             2.0 * std::sqrt(dx * dx + dy * dy), neighbours);
    return QList<double>(estimates.begin(), estimates.end());
}

bool ZModflowPackage::WriteDataAlongPolylines(const QString& rasterFile, const QString& outputFile,
                                              const QList<int>& lines)
{
    QList<QList<ZPoint3D>> samples;
    QList<QList<double>> points;
    const bool geographic = inGeographicProject();
    for (int index : lines) {
        // The indices are zero-based positions in polylines and are not checked, so the caller
        // must pass valid ones.
        ZBaseline2D& line = polylines[index];
        line.UpdateSegmentLengths(geographic);
        samples << line.GetPointsAlongLine(m_extractionResolution, geographic);
        for (const ZPoint3D& sample : samples.last())
            points << QList<double>{0.0, sample.x, sample.y};
    }
    const QList<double> values = readESRIAsciiRasterAtPoints(rasterFile, points, m_extractionNeighbours, geographic);
    if (values.size() != points.size())
        return false;
    QFile file(outputFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::error(tr("Could not open the selected file for writing.\n"));
        return false;
    }
    QTextStream out(&file);
    out << "line#, name, latitude, longitude, distance, data\r\n";
    // k runs on across the lines while the inner loop restarts: with 3 samples on the first line,
    // the second line's first sample takes values.at(3).
    int k = 0;
    for (int i = 0; i < lines.size(); ++i) {
        for (const ZPoint3D& sample : samples.at(i)) {
            // A Cartesian map has no geographic position: its y and x stand in their places.
            double latitude = sample.y, longitude = sample.x;
            if (geographic)
                mercatorToGeodetic(sample.x, sample.y, QStringLiteral("WGE"), &latitude, &longitude,
                                   QStringLiteral("WGE"));
            // The name and the numbers go into one arg() call, which substitutes in a single pass,
            // so a name containing "%3" is not taken for a placeholder.
            out << QStringLiteral("%1,\"%2\",%3,%4,%5,%6\r\n")
                       .arg(lines.at(i) + 1)
                       .arg(polylines.at(lines.at(i)).Name, rounded(latitude), rounded(longitude),
                            rounded(sample.z), rounded(values.at(k)));
            ++k;
        }
    }
    return true;
}

bool ZModflowPackage::CropPointFile(const QString& inputFile, const QString& outputFile, const ZPolygon2D& polygon,
                                    bool geographic)
{
    ArrayExchange::DataPoints points;
    ScatteredDataImport::read(inputFile, ArrayExchange::PointCsv, geographic, ArrayExchange::NoDataMatch::Exact,
                              points);
    QFile file(outputFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    for (int i = 0; i < points.size(); ++i) {
        double x = points.x.at(i), y = points.y.at(i);
        // Points inside the polygon are the ones left out. The test must precede the conversion
        // below, while x and y are still map coordinates.
        if (isPointInPolygon(polygon, ZPoint2D(x, y)))
            continue;
        if (geographic) {
            double latitude = 0.0, longitude = 0.0;
            if (mercatorToGeodetic(x, y, QStringLiteral("WGE"), &latitude, &longitude, QStringLiteral("WGE")) != 0)
                continue;
            x = longitude;
            y = latitude;
        }
        // For geographic data the columns are longitude, latitude and value. The value gets six
        // significant digits, the default of QString::number: 1234.5678 becomes 1234.57.
        out << ArrayExchange::formatLowerG15(x) << ", " << ArrayExchange::formatLowerG15(y) << ", "
            << QString::number(points.values.at(i)) << "\r\n";
    }
    return true;
}
