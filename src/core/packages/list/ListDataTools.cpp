/*
 * Does the file work of the cell packages' data tools: splitting cell-file lines, loading one
 * layer's values and exporting cells as shapefiles. The three public export functions all end in
 * writeCellFeatures, which creates the dataset, its fields and its features, and leaves the
 * geometry to a callback. The period export first sees to it that the package's data is loaded,
 * turns it into plain cell values, and unloads it again before anything is written. Failures come
 * back as return values, in several cases after a message to the user.
 */
#include "core/packages/list/ListDataTools.h"

#include "core/formats/ModflowInputReader.h"
#include "core/shapes/ShapefileExport.h"
#include "core/values/ModflowCell.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QVector>

#include <stdexcept>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {


// The name of the first field that could not be created; empty when all were.
QByteArray createListCellFields(OGRLayer* layer, const QList<ListDataTools::ShapefileColumn>& columns)
{
    // The place columns stand first, in this order, whatever columns the caller adds.
    QList<ListDataTools::ShapefileColumn> all{{"ID", false}, {"Layer", false}, {"Row", false}, {"Column", false}};
    all += columns;
    for (const ListDataTools::ShapefileColumn& column : qAsConst(all)) {
        // A positive textWidth decides the type before `real` is looked at, so a text column may
        // leave `real` at its default of true.
        OGRFieldDefn definition(column.name.constData(),
                                column.textWidth > 0 ? OFTString : column.real ? OFTReal : OFTInteger);
        if (column.textWidth > 0)
            definition.SetWidth(column.textWidth);
        // An empty result means success to the caller, so a refused column that has no name is
        // reported as "?".
        if (layer->CreateField(&definition, TRUE) != OGRERR_NONE)
            return column.name.isEmpty() ? QByteArray("?") : column.name;
    }
    return QByteArray();
}

// A shapefile left without its fields would read as a valid file of fewer columns.
void removeShapefileFiles(const QString& fileName)
{
    // completeBaseName cuts only the last suffix: "wells.v2.shp" gives "wells.v2", and its
    // companion files are found under that name.
    const QFileInfo info(fileName);
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    for (const char* extension : {".shp", ".shx", ".dbf", ".cpg"})
        QFile::remove(base + QLatin1String(extension));
}

}  // namespace

QStringList ListDataTools::cellFileFields(const QString& line)
{
    // A plain scan: cell files run to hundreds of thousands of lines.
    QStringList fields;
    const QChar* data = line.constData();
    const int size = line.size();
    int start = -1;
    // Runs one step past the last character: i == size counts as a separator and closes a field
    // that ends the line, and it is tested first so that data[size] is not examined. For "1, 2"
    // the fields close at i = 1 and i = 4; the blank at i = 2 finds no open field and adds
    // nothing.
    for (int i = 0; i <= size; ++i) {
        const bool separator = i == size || data[i] == QLatin1Char(',') || data[i].isSpace();
        if (!separator && start < 0)
            start = i;
        else if (separator && start >= 0) {
            fields.append(QString(data + start, i - start));
            start = -1;
        }
    }
    return fields;
}

bool ListDataTools::openForReading(QFile& file)
{
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    UserInteraction::error(QStringLiteral("Could not open the selected file for reading.\n"));
    return false;
}

bool ListDataTools::openForWriting(QFile& file)
{
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    UserInteraction::error(QStringLiteral("Could not open the selected file for writing.\n"));
    return false;
}

ListDataTools::LayerValues ListDataTools::readLayerValues(ZModflowPackage& package, const QString& fileName,
                                                          int format, const QString& area, int cells)
{
    package.setCurrentValues(QVector<double>(cells, ModflowCell::NoValue).toList());
    // The layer has already been reset here, so a file that cannot be opened still leaves the
    // package with no-value markers in place of its former values.
    QFile file(fileName);
    if (!openForReading(file))
        return LayerValues::NotOpened;
    QTextStream in(&file);
    const ModflowInputReader counted(in, file.fileName());
    bool read = true;
    if (format == 0)
        read = package.Import2DMatrix(in, ShapeValueApplication::Replace, area);
    else if (format == 1)
        read = package.Import2DModflowArray(in, ShapeValueApplication::Replace, area);
    return read ? LayerValues::Read : LayerValues::Unreadable;
}

bool ListDataTools::isCellFileHeaderLine(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'));
}

QString ListDataTools::failureText(const std::exception_ptr& failure)
{
    // The failure must hold an exception, as rethrowing a null pointer is undefined. runtime_error
    // derives from std::exception and has to be caught before it, or its own prefix would never be
    // used.
    try {
        std::rethrow_exception(failure);
    } catch (const std::runtime_error& error) {
        return QStringLiteral("Runtime error: ") + QString::fromLocal8Bit(error.what());
    } catch (const std::exception& error) {
        return QStringLiteral("Error occurred: ") + QString::fromLocal8Bit(error.what());
    } catch (...) {
    }
    return QStringLiteral("Unknown failure occurred. Possible memory corruption");
}

namespace {

// Writes one feature per cell with the columns' fields into a new shapefile of one layer; the
// projection file of the map's World Mercator system beside it in a geographic project, unless
// one exists.
bool writeCellFeatures(const QString& fileName, const QString& layerName, OGRwkbGeometryType geometryType,
                       bool geographic, const QList<ListDataTools::ShapefileColumn>& columns,
                       const QList<ListDataTools::ShapefileCell>& cells,
                       const std::function<void(OGRFeature&, const ListDataTools::ShapefileCell&)>& setGeometry)
{
    GDALDataset* dataset = createShapefile(layerName, geometryType, fileName);
    if (!dataset)
        return false;
    // The layer is taken as the last one in the dataset.
    OGRLayer* layer = dataset->GetLayerCount() > 0 ? dataset->GetLayer(dataset->GetLayerCount() - 1) : nullptr;
    if (!layer) {
        GDALClose(dataset);
        return false;
    }
    const QByteArray refusedField = createListCellFields(layer, columns);
    if (!refusedField.isEmpty()) {
        // The dataset is closed before its files are removed, so that closing it cannot write to
        // them afterwards.
        GDALClose(dataset);
        removeShapefileFiles(fileName);
        UserInteraction::warning(QCoreApplication::translate("ListDataTools", "Failed to create the field \"%1\" in shapefile.\n")
                                     .arg(QString::fromLatin1(refusedField)));
        return false;
    }
    bool written = true;
    // Stops at the first feature that is refused; the features before it stay in the file.
    for (int i = 0; i < cells.size() && written; ++i) {
        const ListDataTools::ShapefileCell& cell = cells.at(i);
        OGRFeature* feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        // Called exactly once per cell and in list order; writeLinesShapefile counts these calls
        // to find the line of each cell.
        setGeometry(*feature, cell);
        feature->SetField("ID", cell.id);
        // Cells are counted from 0 in the program and from 1 in the file: layer 0 is written as 1.
        // The id is 1-based already and goes out unchanged.
        feature->SetField("Layer", cell.layer + 1);
        feature->SetField("Row", cell.row + 1);
        feature->SetField("Column", cell.column + 1);
        for (int c = 0; c < columns.size(); ++c) {
            // A cell with fewer values than columns gives 0.0 for the rest, and missing texts come
            // out empty. In an integer column the fraction is cut off, not rounded: 2.9 is written
            // as 2.
            const double value = cell.values.value(c);
            if (columns.at(c).textWidth > 0)
                feature->SetField(columns.at(c).name.constData(),
                                  cell.texts.value(c).left(columns.at(c).textWidth).toUtf8().constData());
            else if (columns.at(c).real)
                feature->SetField(columns.at(c).name.constData(), value);
            else
                feature->SetField(columns.at(c).name.constData(), int(value));
        }
        // CreateFeature does not take ownership, so the feature is destroyed here whether or not
        // it was written.
        written = layer->CreateFeature(feature) == OGRERR_NONE;
        OGRFeature::DestroyFeature(feature);
    }
    if (!written)
        UserInteraction::warning(QCoreApplication::translate("ListDataTools", "Failed to create feature in shapefile.\n"));
    GDALClose(dataset);
    if (written && geographic) {
        const QFileInfo info(fileName);
        // An existing projection file is kept as it is. One that cannot be opened is passed over
        // and does not change the result, since the features are already written.
        QFile prj(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".prj"));
        if (!prj.exists() && prj.open(QIODevice::WriteOnly))
            prj.write(worldMercatorProjectionText().toLatin1());
    }
    return written;
}

}  // namespace

bool ListDataTools::writeCellsShapefile(const QString& fileName, ZModflowDiscretization& grid,
                                        const QList<ShapefileColumn>& columns, const QList<ShapefileCell>& cells)
{
    return writeCellFeatures(fileName, QStringLiteral("cells"), wkbPolygon, grid.isGeographic(), columns, cells,
                             [&grid](OGRFeature& feature, const ShapefileCell& cell) {
                                 // GetCellCorners takes the column before the row.
                                 setCellPolygon(feature, grid.GetCellCorners(cell.column, cell.row));
                             });
}

bool ListDataTools::writeLinesShapefile(const QString& fileName, const QString& layerName, bool geographic,
                                        const QList<ShapefileColumn>& columns, const QList<ShapefileCell>& cells,
                                        const QList<QList<ZPoint2D>>& lines)
{
    // The callback receives a cell but not its position, so this counter pairs lines[i] with
    // cells[i]. It lives only for this one export.
    int next = 0;
    return writeCellFeatures(fileName, layerName, wkbLineString, geographic, columns, cells,
                             [&lines, &next](OGRFeature& feature, const ShapefileCell&) {
                                 OGRLineString line;
                                 // Past the end of `lines`, value() gives an empty list, and that
                                 // cell gets a line without points.
                                 for (const ZPoint2D& point : lines.value(next++))
                                     line.addPoint(point.x, point.y);
                                 // SetGeometry stores a copy, so the local line may go out of
                                 // scope.
                                 feature.SetGeometry(&line);
                             });
}

bool ListDataTools::writePeriodCellsShapefile(ZModflowPackage& package, const QString& fileName,
                                              const QList<ShapefileColumn>& columns,
                                              const std::function<QList<ShapefileCell>()>& cellsOfPeriod)
{
    const ModelGrid* modelGrid = &package.grid();
    ZModflowDiscretization* grid = modelGrid ? modelGrid->discretization : nullptr;
    if (!grid)
        return false;
    // A package being edited already holds its data, perhaps with changes not yet stored; loading
    // or unloading it here would disturb that edit.
    const bool loadedHere = package.packageSet().editingData != &package;
    PackageLayerData* data = package.layerData();
    if (loadedHere && data)
        data->LoadData(modelGrid->currentStressPeriod, modelGrid->currentLayer, -1, false, true);
    // Has to run between the load and the unload, because it reads the package's loaded records.
    // The cells it returns hold their own values and outlast the unload.
    const QList<ShapefileCell> cells = cellsOfPeriod();
    if (loadedHere)
        package.UnloadData();
    return writeCellsShapefile(fileName, *grid, columns, cells);
}
