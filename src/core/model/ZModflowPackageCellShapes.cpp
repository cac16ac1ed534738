/*
 * Writes the package's display cells on the current layer as polygons to a shapefile, with the
 * cell's number, layer, row and column as attributes. Failure at any step closes the dataset and
 * returns false. In a geographic project a projection file is added beside it.
 */
#include "core/model/ZModflowPackage.h"

#include "core/shapes/ShapefileExport.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"

#include <QFile>
#include <QFileInfo>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

bool ZModflowPackage::ExportCellsToShapefile(const QString& fileName)
{
    ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return false;
    GDALDataset* dataset = createShapefile(QStringLiteral("cells"), wkbPolygon, fileName);
    if (!dataset)
        return false;
    OGRLayer* layer = dataset->GetLayer(dataset->GetLayerCount() - 1);
    for (const char* name : {"ID", "Layer", "Row", "Column"}) {
        OGRFieldDefn field(name, OFTInteger);
        if (!layer || layer->CreateField(&field) != OGRERR_NONE) {
            GDALClose(dataset);
            return false;
        }
    }
    int id = 0;
    for (const ModflowCell& cell : m_displayCells) {
        // Counts before the layer test, so the ID is the cell's place in the whole display list:
        // the third cell gets 3 even when the first two lie on other layers.
        ++id;
        if (cell.Layer != grid().currentLayer)
            continue;
        OGRFeature* feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        setCellPolygon(*feature, dis->GetCellCorners(cell.Column, cell.Row));
        feature->SetField("ID", id);
        feature->SetField("Layer", cell.Layer + 1);
        feature->SetField("Row", cell.Row + 1);
        feature->SetField("Column", cell.Column + 1);
        const bool added = layer->CreateFeature(feature) == OGRERR_NONE;
        // CreateFeature leaves ownership here, so the feature is freed before the result is
        // examined.
        OGRFeature::DestroyFeature(feature);
        if (!added) {
            UserInteraction::error(tr("Failed to create feature in shapefile.\n"));
            GDALClose(dataset);
            return false;
        }
    }
    // Closing flushes the shapefile to disk before the .prj check.
    GDALClose(dataset);
    if (inGeographicProject()) {
        const QFileInfo info(fileName);
        QFile prj(info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral(".prj"));
        if (!prj.exists() && prj.open(QIODevice::WriteOnly))
            prj.write(worldMercatorProjectionText().toLatin1());
    }
    return true;
}
