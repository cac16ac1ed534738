/*
 * Writes the displayed values of a contour map to a file as a matrix, MODFLOW arrays, a SURFER
 * grid, an ASCII raster or CSV points. ExportData fetches the values of the current layer, opens
 * the file and hands both to writeExport, which picks the writer by format number; the 3D format
 * fetches its own values, layer by layer. The writers share one value order, c + r * NCOL, and
 * rely on ExportData having checked the list's length. Fetching empties Result2D, so an export
 * also touches the map's own state.
 */
#include "core/contours/ZModflowContour.h"

#include "core/exchange/ArrayExchangeFormats.h"
#include "core/geometry/MapCoordinates.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/interaction/UserInteraction.h"
#include "core/geometry/inverseDistance.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Spelled out because the file is opened without QIODevice::Text, so Qt translates no line ends;
// with that flag Windows would get \r\r\n.
const QString kExportLineEnd = QStringLiteral("\r\n");
// SURFER reads this value as a blank node.
const QString kExportSurferBlank = QStringLiteral("1.70141e+38");
// The blank at the end separates it from the next column, and the number must match NODATA_value
// in the raster's header.
const QString kExportRasterNoData = QStringLiteral("-1E20 ");

QString exportUpperG15(double value)
{
    // QString::number ignores the locale, so the decimal sign is a point everywhere. 'G' gives
    // 1E-05 where the 'g' of exportLowerG15 gives 1e-05.
    return QString::number(value, 'G', 15);
}

QString exportLowerG15(double value)
{
    return QString::number(value, 'g', 15);
}

bool isExportNoValue(double value)
{
    return value == ZModflowContour::kNoCellValue;
}

}  // namespace

ZObjectData::FilterFormatList ZModflowContour::getExportFormats()
{
    static const QList<ExchangeFormat::Kind> kinds = {ExchangeFormat::Matrix2D,   ExchangeFormat::ModflowArray2D,
                                                      ExchangeFormat::ModflowArray3D, ExchangeFormat::SurferGrid,
                                                      ExchangeFormat::AsciiRaster, ExchangeFormat::PointCsv};
    const ModelGrid* grid = m_parts.grid;
    // A missing grid or discretization counts as not uniform.
    const bool uniform = grid && grid->discretization && grid->discretization->IsUniformGrid();
    return ArrayExchangeFormats::forExport(kinds, {true, uniform, false});
}

bool ZModflowContour::exportToFile(const QString& fileName, int format, int, const QList<double>& options)
{
    return ExportData(fileName, format, QString(), options);
}

QList<double> ZModflowContour::currentDisplayValues()
{
    // A filled Result2D can be reused instead of read again, as headMaskedLayerValues does, so it
    // is emptied to make the values follow the present layer. The 3D export depends on this.
    Result2D.clear();
    QList<double> display;
    GetLayerValues(display);
    return display;
}

bool ZModflowContour::ExportData(const QString& fileName, int format, const QString&, const QList<double>& options)
{
    int ncol = 0, nrow = 0, nlay = 0;
    // Tested before the file is opened, so a map without a grid size does not truncate an existing
    // file.
    if (!gridSize(ncol, nrow, nlay))
        return false;
    QList<double> display;
    if (format != 2)
        display = currentDisplayValues();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for writing.\n"));
        return false;
    }
    QTextStream out(&file);
    // The length test protects the writers, which index the list by NCOL and NROW: 20 columns and
    // 10 rows need 200 values. Another length gives false and leaves the file empty.
    const bool written =
        (format == 2 || display.size() == ncol * nrow) && writeExport(out, format, fileName, options, display);
    // The stream has its own buffer; closing the file first would lose the text still held there.
    out.flush();
    file.close();
    return written;
}

bool ZModflowContour::writeExport(QTextStream& out, int format, const QString& fileName, const QList<double>& options,
                                  const QList<double>& display)
{
    const ZModflowDiscretization& dis = *m_parts.grid->discretization;
    switch (format) {
    case 0:
    case 7:
        // Formats 0 and 7 share a layout; 7 writes shares of the sum in place of the values.
        writeMatrix(out, display, format == 7);
        return true;
    case 1:
        out << "#2DMODFLOWARRAY -- Exported from Gravale" << kExportLineEnd;
        out << dis.NCOL << ',' << dis.NROW << " -- NCOL NROW" << kExportLineEnd;
        ZModflowUtility::writeRealArray(*m_parts.fileModel, out, dis.NCOL, dis.NROW, display, false, QString());
        return true;
    case 2: {
        out << "#3DMODFLOWARRAY -- Exported from Gravale" << kExportLineEnd;
        out << dis.NCOL << ',' << dis.NROW << ',' << dis.NLAY << " -- NCOL NROW NLAY " << kExportLineEnd;
        // currentDisplayValues goes by the layer member, so the loop moves it and then puts it
        // back. The extra call after the loop replaces the state left by the last layer with that
        // of the shown one.
        const int shown = layer;
        for (int l = 0; l < dis.NLAY; ++l) {
            layer = l;
            ZModflowUtility::writeRealArray(*m_parts.fileModel, out, dis.NCOL, dis.NROW, currentDisplayValues(), false,
                                            QString());
        }
        layer = shown;
        currentDisplayValues();
        return true;
    }
    case 3:
        writeSurferGrid(out, display);
        return true;
    case 4:
        writeRaster(out, fileName, display, options);
        return true;
    case 5:
        writeCsv(out, display);
        return true;
    default:
        return false;
    }
}

void ZModflowContour::writeMatrix(QTextStream& out, const QList<double>& values, bool weighted) const
{
    const ZModflowDiscretization& dis = *m_parts.grid->discretization;
    // Weights are shares of the sum over the cells that hold a value; cells without one keep
    // their marker rather than spoil every other weight.
    double sum = 0;
    // The values 2, 3 and 5 have the sum 10 and the weights 0.2, 0.3 and 0.5. A zero sum, as from
    // 2 and -2, becomes 1, so the values go out undivided.
    if (weighted) {
        for (double v : values)
            if (!isNoCellValue(v))
                sum += v;
        if (sum == 0)
            sum = 1;
    }
    out << "#2DMATRIX -- Exported from Gravale" << kExportLineEnd;
    out << dis.NCOL << ' ' << dis.NROW << " -- NCOL NROW" << kExportLineEnd;
    for (int r = 0; r < dis.NROW; ++r) {
        for (int c = 0; c < dis.NCOL; ++c) {
            double v = values[c + r * dis.NCOL];
            if (weighted && !isNoCellValue(v))
                v /= sum;
            out << exportUpperG15(v) << ' ';
        }
        out << kExportLineEnd;
    }
}

void ZModflowContour::writeSurferGrid(QTextStream& out, const QList<double>& values) const
{
    ZModflowDiscretization& dis = *m_parts.grid->discretization;
    const double width = dis.GetTotalColumnWidth(true);
    const double height = dis.GetTotalRowWidth(true);
    // The range and the blanks: cells without a value are no data to SURFER.
    bool any = false;
    double lo = 0, hi = 0;
    for (double v : values) {
        if (isNoCellValue(v))
            continue;
        // The first value seeds both ends, so the starting zeros do not enter: 5 and 7 give the
        // range 5 to 7, not 0 to 7.
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    out << "DSAA" << kExportLineEnd;
    out << dis.NCOL << ' ' << dis.NROW << kExportLineEnd;
    // The extent is given at cell centres, measured from the grid's own corner and not in map
    // coordinates. Column widths of 100, 100 and 200 give 50 and 400 - 100 = 300.
    out << exportLowerG15(dis.DELR.first() / 2) << ' ' << exportLowerG15(width - dis.DELR.last() / 2) << kExportLineEnd;
    out << exportLowerG15(dis.DELC.last() / 2) << ' ' << exportLowerG15(height - dis.DELC.first() / 2) << kExportLineEnd;
    if (any)
        out << exportLowerG15(lo) << ' ' << exportLowerG15(hi) << kExportLineEnd;
    else
        out << kExportSurferBlank << ' ' << kExportSurferBlank << kExportLineEnd;
    // The grid file starts with the lowest y, so the rows run backwards to match the y range
    // above.
    for (int r = dis.NROW - 1; r >= 0; --r) {
        for (int c = 0; c < dis.NCOL; ++c) {
            const double v = values[c + r * dis.NCOL];
            out << (isNoCellValue(v) ? kExportSurferBlank : exportLowerG15(v)) << ' ';
        }
        out << kExportLineEnd;
    }
}

void ZModflowContour::writeRaster(QTextStream& out, const QString& fileName, const QList<double>& values,
                                  const QList<double>& options)
{
    // options holds, in order, columns, rows, neighbours, xmin, xmax, ymin, ymax and the area
    // choice.
    if (options.size() < 8)
        return;
    ZModflowDiscretization& dis = *m_parts.grid->discretization;
    // Counts are cut to whole numbers and those below 1 become 100, which also keeps dx and dy
    // from dividing by zero: 250.9 gives 250, 0.7 gives 100.
    auto count = [](double v) {
        const int n = int(v);
        return n < 1 ? 100 : n;
    };
    const int columns = count(options[0]);
    const int rows = count(options[1]);
    const int neighbours = int(options[2]);
    const double xmin = options[3], xmax = options[4], ymin = options[5], ymax = options[6];
    const int area = int(options[7]);
    const double dx = (xmax - xmin) / columns;
    const double dy = (ymax - ymin) / rows;

    std::vector<double> px, py, pv;
    // px, py and pv grow together, so one index means one point. Cells without a value are left
    // out, or their marker would be mixed into the raster cells around them.
    for (int i = 0; i < values.size(); ++i) {
        double x = 0, y = 0;
        if (isExportNoValue(values[i]) || !dis.GetCellCenter(i, x, y))
            continue;
        px.push_back(x);
        py.push_back(y);
        pv.push_back(values[i]);
    }
    const int total = columns * rows;
    std::vector<double> qx(total), qy(total), qv(total, ZModflowContour::kNoCellValue);
    // The sample points are raster cell centres, top row first: with ymin 0, ymax 100 and 10 rows,
    // qy runs from 95 down to 5. The writing loop uses the same index.
    for (int f = 0; f < rows; ++f) {
        for (int a = 0; a < columns; ++a) {
            qx[f * columns + a] = xmin + a * dx + dx / 2;
            qy[f * columns + a] = ymax - f * dy - dy / 2;
        }
    }
    // With no valued cell there is nothing to interpolate from: every raster cell is blank.
    const bool interpolated = !pv.empty();
    if (interpolated) {
        inverseDistance interpolator(int(pv.size()), px.data(), py.data(), pv.data());
        // Whole-number arithmetic: 8 neighbours pass 12, and 3 pass 4.
        interpolator.interpolate(total, qx.data(), qy.data(), qv.data(), 0.0, (3 * neighbours) / 2);
    }

    out << "NCOLS " << columns << kExportLineEnd;
    out << "NROWS " << rows << kExportLineEnd;
    out << "XLLCORNER " << exportLowerG15(xmin) << kExportLineEnd;
    out << "YLLCORNER " << exportLowerG15(ymin) << kExportLineEnd;
    out << "DX " << exportLowerG15(dx) << kExportLineEnd;
    out << "DY " << exportLowerG15(dy) << kExportLineEnd;
    out << "NODATA_value -1E20" << kExportLineEnd;

    const QList<ZPoint2D> outline = dis.GetModelCorners(false);
    double oxmin = 0, oxmax = 0, oymin = 0, oymax = 0;
    for (int i = 0; i < outline.size(); ++i) {
        oxmin = i ? std::min(oxmin, outline[i].x) : outline[i].x;
        oxmax = i ? std::max(oxmax, outline[i].x) : outline[i].x;
        oymin = i ? std::min(oymin, outline[i].y) : outline[i].y;
        oymax = i ? std::max(oymax, outline[i].y) : outline[i].y;
    }
    // area 0 shows the whole rectangle, 1 the part inside the model outline, and other values also
    // ask for an active cell. Fewer than three corners enclose nothing, so then only area 0 shows
    // values.
    auto shown = [&](double x, double y) {
        if (area == 0)
            return true;
        if (outline.size() < 3 || !isPointInRing(outline, oxmin, oxmax, oymin, oymax, ZPoint2D(x, y)))
            return false;
        if (area == 1)
            return true;
        int column = -1, row = -1;
        if (!dis.GetColumnRow(x, y, column, row))
            return false;
        const int index3D = m_parts.grid->GetCellIndex3D(column, row, m_parts.grid->currentLayer);
        return index3D >= 0 && !m_parts.grid->IsInactiveCell(index3D);
    };
    for (int f = 0; f < rows; ++f) {
        for (int a = 0; a < columns; ++a) {
            const int k = f * columns + a;
            if (interpolated && shown(qx[k], qy[k]))
                out << exportUpperG15(qv[k]) << ' ';
            else
                out << kExportRasterNoData;
        }
        out << kExportLineEnd;
    }

    // The projection file takes the raster's name with the last suffix replaced: heads.v2.asc gets
    // heads.v2.prj. One already there is kept, and a missing source is passed over without a
    // message.
    if (m_parts.session->isGeographicProject()) {
        const QString projection = QCoreApplication::applicationDirPath() + QStringLiteral("/mercator_wgs84.prj");
        const QFileInfo raster(fileName);
        const QString target = raster.absolutePath() + QLatin1Char('/') + raster.completeBaseName() + QStringLiteral(".prj");
        if (QFile::exists(projection) && !QFile::exists(target))
            QFile::copy(projection, target);
    }
}

void ZModflowContour::writeCsv(QTextStream& out, const QList<double>& values)
{
    ZModflowDiscretization& dis = *m_parts.grid->discretization;
    // The centres may not be built yet. The loop is bounded by their count as well, so it cannot
    // run past a list that is still too short.
    if (dis.cellCenters.size() < dis.NCOL * dis.NROW)
        dis.UpdateGridPoints();
    const bool geographic = m_parts.session->isGeographicProject();
    out << "#CSV" << kExportLineEnd;
    for (int i = 0; i < dis.NCOL * dis.NROW && i < dis.cellCenters.size(); ++i) {
        double x = dis.cellCenters[i].x;
        double y = dis.cellCenters[i].y;
        // Longitude goes into x because the file puts x first. x and y are copies, so the stored
        // centres keep their projected coordinates.
        if (geographic) {
            double latitude = 0, longitude = 0;
            mercatorToGeodetic(x, y, QStringLiteral("WGE"), &latitude, &longitude, QStringLiteral("WGE"));
            x = longitude;
            y = latitude;
        }
        out << exportUpperG15(x) << ", " << exportUpperG15(y) << ", " << exportUpperG15(values[i]) << kExportLineEnd;
    }
}
