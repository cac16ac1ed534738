/*
 * Writes a flow vector result as a line shapefile, one feature per vector that passes the
 * thresholds and the row and column strides. Each vector is rotated from grid to map directions,
 * turned into strokes by the shared glyph functions and stored with its cell and flow components.
 * Once the data source exists, every way out has to close it.
 */
#include "core/results/FlowVectorShapefile.h"

#include "core/model/ZFDModel.h"
#include "core/shapes/ShapefileExport.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/results/FlowVectorGlyphs.h"
#include "core/results/ZModflowFlowVector.h"

#include <QFile>
#include <QFileInfo>

#include <ogrsf_frmts.h>

#include <cmath>

namespace {

bool addFlowVectorField(OGRLayer* layer, const char* name, OGRFieldType type, int width)
{
    OGRFieldDefn field(name, type);
    // A width of 0 leaves the field at its default width.
    if (width > 0)
        field.SetWidth(width);
    return layer->CreateField(&field, TRUE) == OGRERR_NONE;
}

bool addFlowVectorFields(OGRLayer* layer)
{
    // The writer sets its values by these same names, so both places must change together. A
    // shapefile's attribute table holds names of at most 10 characters, which "VRightFace" just
    // fits.
    for (const char* name : {"ID", "Layer", "Row", "Column"})
        if (!addFlowVectorField(layer, name, OFTInteger, 0))
            return false;
    for (const char* name : {"VRightFace", "VFrontFace", "VLowerFace", "V"})
        if (!addFlowVectorField(layer, name, OFTReal, 0))
            return false;
    return addFlowVectorField(layer, "DataType", OFTString, 32);
}

void writeFlowVectorProjection(const QString& shapefile)
{
    const QFileInfo info(shapefile);
    // Only the last suffix is replaced: "a.b.shp" gets "a.b.prj".
    QFile prj(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".prj"));
    if (prj.open(QIODevice::WriteOnly | QIODevice::Truncate))
        prj.write(worldMercatorProjectionText().toLatin1());
}

// The glyph of a vector that has no drawn length: every point at its position.
FlowGlyph pointGlyph(double x, double y)
{
    FlowGlyph g;
    // The pointers refer to the arrays inside g, so the loop fills the glyph itself.
    for (double* p : {g.tail, g.head, g.barb1, g.barb2}) {
        p[0] = x;
        p[1] = y;
    }
    return g;
}

}  // namespace

bool writeFlowVectorShapefile(const ZModflowFlowVector& v, const QString& fileName, bool worldMercator)
{
    const ZFDModel* model = v.modelObject();
    const ModelGrid* grid = v.grid();
    if (!model || fileName.trimmed().isEmpty())
        return false;
    GDALDataset* source = createShapefile(QStringLiteral("vector"), wkbLineString, fileName);
    if (!source)
        return false;
    // The last layer is taken as the one to write to.
    OGRLayer* layer = source->GetLayerCount() > 0 ? source->GetLayer(source->GetLayerCount() - 1) : nullptr;
    if (!layer || !addFlowVectorFields(layer)) {
        GDALClose(source);
        return false;
    }

    QList<double> tops, bottoms;
    ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_CellTop", v.layer, -1, -1, tops);
    ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_CellBottom", v.layer, -1, -1, bottoms);
    // The scale covers all vectors, including those the strides skip below, so changing an
    // interval does not change arrow lengths. The rotation below keeps lengths, so hypot(vx, vy)
    // is also the length that flowGlyph sees.
    const FlowGlyphScale scale = flowGlyphScale(
        v.FlowVectors, [](const FlowVector& f) { return std::hypot(f.vx, f.vy); }, true, v.vLowerThreshold,
        v.vUpperThreshold);
    // At an azimuth of 90 degrees theta is 0, and (vx, vy) becomes (vx, -vy): a positive vy,
    // towards higher rows, points down the map.
    const double theta = model->ActualGridAzimuth * M_PI / 180.0 - M_PI / 2.0;
    const QByteArray typeLabel = flowVectorTypeLabel(v.VectorType).toLatin1();

    for (int i = 0; i < v.FlowVectors.size(); ++i) {
        const FlowVector& f = v.FlowVectors.at(i);
        int column = 0, row = 0, k = 0;
        grid->GetColumnRowLayer(column, row, k, f.cellIndex3D);
        // The thresholds apply to vm, not to the in-plane length the scale is made from.
        if (!isWithinFlowThresholds(f.vm, v.vLowerThreshold, v.vUpperThreshold)
            || !isOnFlowStride(column, v.ColumnStart, v.ColumnEnd, v.ColumnInterval)
            || !isOnFlowStride(row, v.RowStart, v.RowEnd, v.RowInterval))
            continue;
        const double dx = f.vx * std::cos(theta) - f.vy * std::sin(theta);
        const double dy = -f.vx * std::sin(theta) - f.vy * std::cos(theta);
        FlowGlyph g;
        // A vector without an arrow still gets its feature, with all strokes shrunk to its
        // position, so its values are not lost from the table.
        if (!flowGlyph(dx, dy, f.x, f.y, v.VectorType, v.VectorSize, scale, g))
            g = pointGlyph(f.x, f.y);
        const int c2 = f.cellIndex2D;
        // The middle of the cell, 15 for a top of 20 and a bottom of 10; 0 where the lists do not
        // cover the cell.
        const double z = c2 >= 0 && c2 < tops.size() && c2 < bottoms.size() ? (tops[c2] + bottoms[c2]) / 2.0 : 0.0;
        OGRMultiLineString strokes;
        // Each stroke runs to the head, as separate lines of one geometry. addGeometry stores a
        // copy, so the local stroke may go out of scope.
        for (const double* from : {g.tail, g.barb1, g.barb2}) {
            OGRLineString stroke;
            stroke.addPoint(from[0], from[1], z);
            stroke.addPoint(g.head[0], g.head[1], z);
            strokes.addGeometry(&stroke);
        }
        OGRFeature* feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        // Counts from the full list, so skipped vectors leave gaps in the IDs. Layer, row and
        // column are zero-based in the code and one-based in the file.
        feature->SetField("ID", i + 1);
        feature->SetField("Layer", k + 1);
        feature->SetField("Row", row + 1);
        feature->SetField("Column", column + 1);
        feature->SetField("VRightFace", f.vx);
        feature->SetField("VFrontFace", f.vy);
        feature->SetField("VLowerFace", f.vz);
        feature->SetField("V", f.vm);
        feature->SetField("DataType", typeLabel.constData());
        feature->SetGeometry(&strokes);
        const bool written = layer->CreateFeature(feature) == OGRERR_NONE;
        // SetGeometry copied the strokes, so destroying the feature leaves the local geometry
        // alone. The feature is freed before the result is looked at, so both outcomes release it.
        OGRFeature::DestroyFeature(feature);
        if (!written) {
            UserInteraction::warning(QStringLiteral("Failed to create feature in shapefile.\n"));
            GDALClose(source);
            return false;
        }
    }
    // Closing writes out what is still buffered, so it comes before success is reported.
    GDALClose(source);
    if (worldMercator)
        writeFlowVectorProjection(fileName);
    return true;
}
