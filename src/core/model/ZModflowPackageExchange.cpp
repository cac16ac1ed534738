/*
 * Moves a package's arrays between the model and data files. It offers the formats that fit the
 * package, writes the loaded array or stored layers out, and combines file values into them. Text
 * imports read a matrix and place it cell by cell through combineCell; rasters and point files are
 * interpolated to cell centres first. Stored arrays are addressed by layer, stress period and
 * species, with -1 for a dimension the package does not use. The loaded layer is held in memory
 * and handled apart from the stored ones. FollowUpImport belongs after a successful import, to
 * bring dependent data into step.
 */
#include "core/model/ZModflowPackage.h"

#include "core/formats/ModflowInputReader.h"
#include "core/exchange/ArrayExchangeFormats.h"
#include "core/app/XEnum.h"
#include "core/app/Preferences.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/shapes/ShapefileExport.h"
#include "core/interaction/UserInteraction.h"
#include "core/exchange/ArrayExchangeReading.h"
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/model/DataImportRequest.h"
#include "core/model/ImportTargetArea.h"
#include "core/exchange/ScatteredDataImport.h"
#include "core/model/ModelNotices.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PackageKindTable.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/geometry/MapCoordinates.h"
#include "core/geometry/inverseDistance.h"
#include "core/shapes/DrawnShapes.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QVector>

#include <cmath>
#include <stdexcept>

namespace {

const QString kExchangeTable = QStringLiteral("ModelData");

ZModflowDiscretization* packageGrid(const ZModflowPackage& package)
{
    return package.grid().discretization;
}

// Integer arrays keep whole numbers only, so that the stored array and the edit buffers agree.
void truncateIfInteger(const ZModflowPackage& package, QList<double>& values)
{
    if (package.isRealValued())
        return;
    // Truncation goes toward zero, so 2.7 becomes 2 and -2.7 becomes -2.
    for (double& value : values)
        value = std::trunc(value);
}

// Overwrites the grid's edit buffer with whole numbers. A buffer of another size is left
// untouched, since its cells would not correspond to those of the source array.
void copyIntoEditBuffer(const QList<double>& from, QList<double>& to)
{
    if (to.size() != from.size())
        return;
    for (int i = 0; i < from.size(); ++i)
        to[i] = std::trunc(from.at(i));
}

// Packs the row and column bounds that ImportArrayFile left in the package's members, so that
// placeMatrix knows where in the grid the file's matrix belongs.
ArrayExchange::Subgrid subgridOf(const ZModflowPackage& package)
{
    ArrayExchange::Subgrid subgrid;
    subgrid.startRow = package.startRow;
    subgrid.startColumn = package.startColumn;
    subgrid.endRow = package.endRow;
    subgrid.endColumn = package.endColumn;
    return subgrid;
}

// Combines value into target[index] by the manipulation code when the cell is inside the array
// and the area; codes beyond the arithmetic ones (the cell packages' "Create") change nothing.
void combineCell(ZModflowPackage& package, QList<double>& target, int index, double value, int manipulation,
                 const ImportTargetArea& area)
{
    // Tested before anything is touched: a cell outside the array or the chosen area neither
    // changes the target nor marks the package as modified.
    if (index < 0 || index >= target.size() || !area.containsCell(index))
        return;
    package.setModified(true);
    // The range test relies on Replace and Power enclosing the arithmetic codes without gaps; a
    // new arithmetic code has to be numbered between them to take effect here.
    if (manipulation >= ShapeValueApplication::Replace && manipulation <= ShapeValueApplication::Power)
        target[index] = ShapeValueApplication::combine(manipulation, target.at(index), value);
}

}  // namespace

// ---- Formats ------------------------------------------------------------------------------------

ZObjectData::FilterFormatList ZModflowPackage::getImportFormats()
{
    FilterFormatList formats{ArrayExchangeFormats::forImport(ExchangeFormat::Matrix2D),
                             ArrayExchangeFormats::forImport(ExchangeFormat::ModflowArray2D)};
    if (!m_twoDimensional)
        formats << ArrayExchangeFormats::forImport(ExchangeFormat::ModflowArray3D);
    // A Surfer grid describes evenly spaced nodes, so it is offered only when the discretization
    // exists and is uniform.
    if (packageGrid(*this) && packageGrid(*this)->IsUniformGrid())
        formats << ArrayExchangeFormats::forImport(ExchangeFormat::SurferGrid);
    formats << ArrayExchangeFormats::forImport(ExchangeFormat::PointCsv) << ArrayExchangeFormats::forImport(ExchangeFormat::AsciiRaster);
    if (inGeographicProject())
        formats << ArrayExchangeFormats::forImport(ExchangeFormat::Shapefile);
    return formats;
}

const QList<ExchangeFormat::Kind>& ZModflowPackage::kindExportFormats() const
{
    return PackageKindTable::infoOfType(m_Type).exportFormats;
}

// Lists the cell record files a package kind can write. An empty list means the kind has no such
// files, which getExportFormats takes as the sign to offer array formats instead.
ZObjectData::FilterFormatList ZModflowPackage::kindRecordFileFormats() const
{
    const PackageKindInfo& row = PackageKindTable::infoOfType(m_Type);
    if (row.cellFileSubject.isEmpty())
        return {};
    FilterFormatList files{
        ExchangeFormat::cellFile(ExchangeFormat::AllCells, kAllCellsFormat, row.cellFileSubject, row.cellFilePatterns)};
    if (row.layerCellFile)
        files << ExchangeFormat::cellFile(ExchangeFormat::LayerCells, kLayerCellsFormat, row.cellFileSubject,
                                          row.cellFilePatterns);
    return files;
}

ZObjectData::FilterFormatList ZModflowPackage::getExportFormats()
{
    static const QList<ExchangeFormat::Kind> arrays = {
        ExchangeFormat::Matrix2D,   ExchangeFormat::WeightedMatrix2D, ExchangeFormat::ModflowArray2D,
        ExchangeFormat::ModflowArray3D, ExchangeFormat::SurferGrid,   ExchangeFormat::AsciiRaster,
        ExchangeFormat::PointCsv};
    const FilterFormatList recordFiles = kindRecordFileFormats();
    // Record files take precedence: a kind that has them is offered none of the array formats
    // below.
    if (!recordFiles.isEmpty())
        return recordFiles;
    const QList<ExchangeFormat::Kind>& ofKind = kindExportFormats();
    // Three facts decide which formats fit: whether the package has layers, whether the grid is
    // uniform, and whether the project is geographic.
    const ArrayExchangeFormats::ExportFit fit{
        !m_twoDimensional, packageGrid(*this) && packageGrid(*this)->IsUniformGrid(), inGeographicProject()};
    // The kind's own list wins; the general array list serves kinds whose table row names no
    // export formats.
    return ArrayExchangeFormats::forExport(ofKind.isEmpty() ? arrays : ofKind, fit);
}

// ---- Export -------------------------------------------------------------------------------------

bool ZModflowPackage::exportToFile(const QString& fileName, int format, int, const QList<double>& parameters)
{
    // The array is exported under the package's object type as its name; the unnamed integer
    // argument is not used.
    return ExportData(fileName, format, m_qsObjectType, parameters);
}

namespace {

// The projection of the map's World Mercator coordinates beside a file written in them; a file
// that is there already stays.
void writeMercatorProjectionBeside(const QString& fileName)
{
    const QFileInfo info(fileName);
    QFile prj(info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral(".prj"));
    if (prj.exists() || !prj.open(QIODevice::WriteOnly))
        return;
    prj.write(worldMercatorProjectionText().toLatin1());
}

// Interpolates the loaded array from cell centres to the raster's points, then writes them with an
// optional test that decides which points are kept. ExportData must already have checked that the
// grid exists and that the options are valid.
void writeRaster(ZModflowPackage& package, QTextStream& out, const ArrayExchange::RasterOptions& options,
                 const QString& fileName)
{
    using namespace ArrayExchange;
    ZModflowDiscretization* grid = package.grid().discretization;
    const int ncol = grid->NCOL, nrow = grid->NROW;
    // A negative layer in the options selects the current one. The layer decides which IBOUND
    // array is read; the values themselves come from the loaded array.
    const int layer = options.layer >= 0 ? options.layer : package.grid().currentLayer;
    QList<double> ibound;
    if (!ModelDataStore::readDoubleList(package.modelId(), kExchangeTable, QStringLiteral("MDT_IBOUND"), layer, -1, -1, ibound)
        || ibound.size() != ncol * nrow)
        ZModflowUtility::fillDoubleList(ibound, ncol * nrow, 1.0);  // a missing IBOUND counts as all active

    QList<double> x, y, values;
    const QList<double>& data = package.currentValues();
    for (int i = 0; i < ncol * nrow && i < data.size(); ++i) {
        // Cells without data must not become interpolation points, or the marker value would bleed
        // into their surroundings. Inactive cells are left out on request; a negative IBOUND still
        // counts as active here.
        if (data.at(i) == noData || (options.excludeInactive && ibound.at(i) == 0.0))
            continue;
        double cx = 0.0, cy = 0.0;
        // Skipping the whole cell keeps x, y and values the same length, so equal positions
        // describe the same point.
        if (!ImportTargetArea::cellCentre(*grid, i, cx, cy))
            continue;
        x << cx;
        y << cy;
        values << data.at(i);
    }
    const QList<double> raster = interpolateRaster(options, x, y, values);

    ZPolygon2D outline;
    outline.points = grid->GetModelCorners(false);
    outline.UpdateBoundingBox();
    // Stays empty for AllPoints, so no test is passed on. InsideModel checks the model outline
    // alone, and the remaining choices also require an active cell.
    std::function<bool(double, double)> keep;
    if (options.area == RasterOptions::InsideModel)
        keep = [&](double px, double py) { return isPointInPolygon(outline, ZPoint2D(px, py)); };
    else if (options.area != RasterOptions::AllPoints)
        keep = [&](double px, double py) {
            int column = -1, row = -1;
            // The cell index runs along rows: column 2 in row 1 of a 10-column grid is 12. value()
            // yields 0 for an index outside the list, so such a point counts as inactive.
            return isPointInPolygon(outline, ZPoint2D(px, py)) && grid->GetColumnRow(px, py, column, row)
                   && ibound.value(column + row * ncol) != 0.0;
        };
    writeAsciiRaster(out, options, raster, keep);
    if (package.inGeographicProject())
        writeMercatorProjectionBeside(fileName);
}

// Writes the loaded values as points at their cell centres, in map coordinates, or in longitude
// and latitude when the project is geographic.
void writePointList(ZModflowPackage& package, QTextStream& out, const QString& name)
{
    ZModflowDiscretization* grid = package.grid().discretization;
    const int count = grid->NCOL * grid->NROW;
    double probeX = 0.0, probeY = 0.0;
    // Asks for the last cell's centre as a probe. If the grid cannot give it, the grid points are
    // rebuilt once before the loop below needs them.
    if (count > 0 && !grid->GetCellCenter(count - 1, probeX, probeY))
        grid->UpdateGridPoints();
    const bool geographic = package.inGeographicProject();
    QList<double> x, y, values;
    for (int i = 0; i < count && i < package.currentValues().size(); ++i) {
        double cx = 0.0, cy = 0.0;
        ImportTargetArea::cellCentre(*grid, i, cx, cy);
        if (geographic) {
            double lat = 0.0, lng = 0.0;
            mercatorToGeodetic(cx, cy, QStringLiteral("WGE"), &lat, &lng, QStringLiteral("WGE"));
            // The conversion returns latitude first, while the x column has to carry longitude,
            // hence the crossed assignment.
            cx = lng;
            cy = lat;
        }
        x << cx;
        y << cy;
        values << package.currentValues().at(i);
    }
    ArrayExchange::writeCsvPoints(out, name, x, y, values);
}

}  // namespace

// Opens the target and passes the text stream to the writer for the format. It returns true only
// when the writer finishes and the stream reports no error; exceptions are caught here and turned
// into false.
bool ZModflowPackage::ExportData(const QString& fileName, int format, const QString& name,
                                 const QList<double>& parameters)
{
    using namespace ArrayExchange;
    ZModflowDiscretization* dis = packageGrid(*this);
    if (!dis)
        return false;
    RasterOptions rasterOptions;
    // Raster options are parsed before the file is opened, because opening truncates it: a bad
    // parameter list leaves an existing file intact.
    if (format == AsciiRaster && !RasterOptions::fromList(parameters, rasterOptions))
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::error(tr("Could not open the selected file for writing.\n"));
        return false;
    }
    const int ncol = dis->NCOL, nrow = dis->NROW, nlay = dis->NLAY;
    QTextStream out(&file);
    // What was written before a failure stays in the file; the reason goes to progressText.
    auto writeLayout = [&]() -> bool {
        switch (format) {
        case Matrix2D:
        case WeightedMatrix2D:
            writeMatrix(out, name, ncol, nrow, currentValues(), format == WeightedMatrix2D);
            break;
        case ModflowArray2D:
            writeModflowArray2DHead(out, name, ncol, nrow);
            ZModflowUtility::writeRealArray(engineFiles(), out, ncol, nrow, currentValues(), false, QString());
            break;
        case ModflowArray3D: {
            writeModflowArray3DHead(out, name, ncol, nrow, nlay);
            // A period or species of -1 addresses an array that does not vary in that dimension.
            // The same convention is used when storing, so both sides must stay alike.
            const int period = isPeriodDependent() ? grid().currentStressPeriod : -1;
            const int species = isSpeciesDependent() ? grid().currentSpeciesIndex : -1;
            for (int layer = 0; layer < nlay; ++layer) {
                // The current layer is written from memory, so that values held there are exported
                // even if they differ from the store. The other layers are fetched from the
                // database as the loop reaches them.
                if (layer == grid().currentLayer)
                    ZModflowUtility::writeRealArray(engineFiles(), out, ncol, nrow, currentValues(), false, QString());
                else
                    ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, name, layer, period, species, ncol, nrow, 0.0,
                                                          false, QString());
            }
            break;
        }
        case SurferGrid:
            writeSurferGrid(out, dis->DELR, dis->DELC, currentValues());
            break;
        case AsciiRaster:
            writeRaster(*this, out, rasterOptions, fileName);
            break;
        case PointCsv:
            writePointList(*this, out, name);
            break;
        default:
            return false;
        }
        // QTextStream buffers its output, so a write error such as a full disk may show in the
        // status only after the flush.
        out.flush();
        return out.status() == QTextStream::Ok;
    };
    // runtime_error derives from exception, so its handler has to come first to be reached.
    try {
        return writeLayout();
    } catch (const std::runtime_error& error) {
        m_progressText = QStringLiteral("Runtime error: ") + QString::fromStdString(error.what());
    } catch (const std::exception& error) {
        m_progressText = QStringLiteral("Error occurred: ") + QString::fromStdString(error.what());
    } catch (...) {
        m_progressText = QStringLiteral("Unknown failure occurred. Possible memory corruption");
    }
    return false;
}

// ---- Import of text arrays ----------------------------------------------------------------------

namespace {

// Where an import of the loaded array is stored: the package's layer, period and species.
bool storeLoadedArray(ZModflowPackage& package, const QString& arrayKey)
{
    const ModelGrid& grid = package.grid();
    // The layer is -1 for a two-dimensional package, which has one array for the whole model;
    // otherwise the current layer is written.
    const int layer = package.isTwoDimensional() ? -1 : grid.currentLayer;
    const int period = package.isPeriodDependent() ? grid.currentStressPeriod : -1;
    const int species = package.isSpeciesDependent() ? grid.currentSpeciesIndex : -1;
    truncateIfInteger(package, package.currentValuesToEdit());
    return ModelDataStore::writeDoubleList(package.modelId(), kExchangeTable, arrayKey, layer, period, species,
                                            package.currentValues());
}

}  // namespace

// Combines a text file's array into the model. The two-dimensional formats change the loaded
// array, which is stored at the end; the three-dimensional format stores its layers itself.
// FollowUpImport is not called from here.
bool ZModflowPackage::ImportArrayFile(const QString& fileName, int format, const QString& arrayKey, int manipulation,
                                      int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& area)
{
    using namespace ArrayExchange;
    if (!packageGrid(*this))
        return false;
    // The bounds go into members because subgridOf reads them back when the matrix is placed; they
    // must be set before an import method runs.
    startColumn = firstColumn;
    startRow = firstRow;
    endColumn = lastColumn;
    endRow = lastRow;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        UserInteraction::error(tr("Could not open the selected file for reading.\n"));
        return false;
    }
    QTextStream in(&file);
    const ModflowInputReader counted(in, file.fileName());
    bool read = false;
    switch (format) {
    case Matrix2D:
        read = Import2DMatrix(in, manipulation, area);
        break;
    case ModflowArray2D:
        read = Import2DModflowArray(in, manipulation, area);
        break;
    case ModflowArray3D:
        // Returns directly, since each layer, the loaded one included, has been written by then
        // and needs no second store.
        return Import3DModflowArray(in, arrayKey, manipulation, area, false);
    case SurferGrid:
        read = ImportSurferGrid(in, manipulation, area);
        break;
    default:
        return false;
    }
    // A failed read stops here, so the stored array is not rewritten.
    return read && storeLoadedArray(*this, arrayKey);
}

namespace {

// Reads with `reader`, then combines the read matrix into the loaded array; false after the
// reader's message.
bool importMatrix(ZModflowPackage& package, int manipulation, const QString& area,
                  const std::function<bool(ArrayExchange::ReadMatrix&, QString&)>& reader)
{
    ArrayExchange::ReadMatrix matrix;
    QString message;
    // The matrix is read completely before any cell is combined, so an unreadable file leaves the
    // loaded array unchanged.
    if (!reader(matrix, message)) {
        UserInteraction::error(message);
        return false;
    }
    WaitScope wait;
    // The grid must exist, as it is dereferenced below; ImportArrayFile checks this before it
    // calls the import methods.
    ZModflowDiscretization* grid = packageGrid(package);
    const ImportTargetArea target(area, package.polygons, grid);
    // placeMatrix supplies cell indices and values through the callback, while combineCell decides
    // whether a cell accepts its value. The readers therefore need to know nothing about areas or
    // manipulation codes.
    ArrayExchange::placeMatrix(matrix, subgridOf(package), grid->NCOL, [&](int index, double value) {
        combineCell(package, package.currentValuesToEdit(), index, value, manipulation, target);
    });
    return true;
}

}  // namespace

bool ZModflowPackage::Import2DMatrix(QTextStream& in, int manipulation, const QString& area)
{
    return importMatrix(*this, manipulation, area, [&](ArrayExchange::ReadMatrix& matrix, QString& message) {
        return ArrayExchange::readMatrix(in, matrix, message);
    });
}

bool ZModflowPackage::Import2DModflowArray(QTextStream& in, int manipulation, const QString& area)
{
    return importMatrix(*this, manipulation, area, [&](ArrayExchange::ReadMatrix& matrix, QString& message) {
        return ArrayExchange::readModflowArray2D(engineFiles(), in, matrix, message);
    });
}

bool ZModflowPackage::ImportSurferGrid(QTextStream& in, int manipulation, const QString& area)
{
    return importMatrix(*this, manipulation, area, [&](ArrayExchange::ReadMatrix& matrix, QString& message) {
        return ArrayExchange::readSurferGrid(in, matrix, message);
    });
}

// Combines a file of several layers into the stored array. With allLayersFromDatabase set, the
// current layer is also taken from the store and the loaded array is not updated.
bool ZModflowPackage::Import3DModflowArray(QTextStream& in, const QString& arrayKey, int manipulation,
                                           const QString& area, bool allLayersFromDatabase)
{
    using namespace ArrayExchange;
    ZModflowDiscretization* dis = packageGrid(*this);
    if (!dis)
        return false;
    int ncol = 0, nrow = 0, nlay = 0;
    QString message;
    if (!readModflowArray3DHead(in, ncol, nrow, nlay, message)) {
        UserInteraction::error(message);
        return false;
    }
    // Every layer is read before any is stored, so an unreadable layer leaves the model as it was.
    QList<ReadMatrix> layers;
    // The smaller layer count wins: five layers in the file and three in the model read three,
    // while a file with two leaves the model's third layer as it was.
    for (int layer = 0; layer < std::min(nlay, int(dis->NLAY)); ++layer) {
        ReadMatrix matrix;
        if (!readModflowArrayLayer(engineFiles(), in, ncol, nrow, matrix, message)) {
            UserInteraction::error(message);
            return false;
        }
        layers << matrix;
    }
    WaitScope wait;
    const ImportTargetArea target(area, polygons, dis);
    const int count = dis->NCOL * dis->NROW;
    const int period = m_periodDependent ? grid().currentStressPeriod : -1;
    const int species = m_speciesDependent ? grid().currentSpeciesIndex : -1;
    for (int layer = 0; layer < layers.size(); ++layer) {
        // The current layer is combined with the values in memory, not with its stored copy, so
        // edits that exist only in memory are kept.
        const bool loaded = !allLayersFromDatabase && layer == grid().currentLayer;
        QList<double> values;
        if (loaded)
            values = m_currentValues;
        else
            ModelDataStore::readDoubleList(modelId(), kExchangeTable, arrayKey, layer, period, species, values);
        // A layer that is not stored, or has another size, starts as zeros, so that combineCell
        // finds a target for every cell of the grid.
        if (values.size() != count)
            ZModflowUtility::fillDoubleList(values, count, 0.0);
        placeMatrix(layers.at(layer), subgridOf(*this), dis->NCOL,
                    [&](int index, double value) { combineCell(*this, values, index, value, manipulation, target); });
        truncateIfInteger(*this, values);
        // Takes the combined and truncated values back into memory, so the loaded array matches
        // what is written next.
        if (loaded)
            m_currentValues = values;
        // A failed write ends the loop; layers written before it stay stored.
        if (!ModelDataStore::writeDoubleList(modelId(), kExchangeTable, arrayKey, layer, period, species, values))
            return false;
    }
    return true;
}

// Brings everything that depends on the imported array into step: layer files, the grid's edit
// buffers and, if the preference is on, the elevations shared with neighbouring layers. It works
// on values already imported and stored, and importScatteredData calls it as its last step.
void ZModflowPackage::FollowUpImport(int format)
{
    if (!packageGrid(*this))
        return;
    WaitScope wait;
    setModifiedFlags();
    const bool allLayers = format == ArrayExchange::ModflowArray3D;
    // A three-dimensional import may have touched every layer, so all layer files are remade.
    // Otherwise one file is enough, and a two-dimensional package uses layer 0 for it although its
    // array is stored under -1.
    if (allLayers)
        remakeLayerFiles(m_key, m_defaultValue);
    else
        remakeLayerFile(m_key, m_twoDimensional ? 0 : grid().currentLayer, m_defaultValue);
    const int type = getType();
    const int nlay = grid().GetNumberOfLayers();
    const Preferences* held = preferences();
    // Without preferences the elevations are not adjusted.
    const bool adjust = held && held->autoAdjustLayerElevation;
    const QString top = QStringLiteral("MDT_CellTop"), bottom = QStringLiteral("MDT_CellBottom");
    // Copies one stored layer to another array's layer. If the source cannot be read nothing is
    // written, so the target keeps its values.
    auto copyStored = [&](const QString& from, int fromLayer, const QString& to, int toLayer) {
        QList<double> values;
        if (ModelDataStore::readDoubleList(modelId(), kExchangeTable, from, fromLayer, -1, -1, values))
            ModelDataStore::writeDoubleList(modelId(), kExchangeTable, to, toLayer, -1, -1, values);
    };
    // The grid keeps its own copies of the current layer's IBOUND and ICBOUND, which would
    // otherwise still hold the values from before the import.
    if (type == XEnum::MDT_IBOUND) {
        copyIntoEditBuffer(m_currentValues, grid().currentLayerIBOUND);
    } else if (type == XEnum::MDT_ICBOUND) {
        copyIntoEditBuffer(m_currentValues, grid().currentLayerICBOUND);
    } else if (type == XEnum::MDT_CellTop && adjust) {
        if (allLayers) {
            // The top of a layer is the bottom of the one above. With three layers, top 1 goes to
            // bottom 0 and top 2 to bottom 1; layer 0 has none above it, so the loop starts at 1.
            for (int layer = 1; layer < nlay; ++layer)
                copyStored(top, layer, bottom, layer - 1);
            remakeLayerFiles(bottom, 0.0);
        } else if (grid().currentLayer > 0) {
            // The loaded array is the new top of the current layer, so it can be written as the
            // bottom of the layer above without reading the store.
            ModelDataStore::writeDoubleList(modelId(), kExchangeTable, bottom, grid().currentLayer - 1, -1, -1,
                                             m_currentValues);
            remakeLayerFile(bottom, grid().currentLayer - 1, 0.0);
        }
    } else if (type == XEnum::MDT_CellBottom && adjust) {
        if (allLayers) {
            // The mirrored case: with three layers, bottom 0 goes to top 1 and bottom 1 to top 2.
            // The last layer has none below it, so the loop stops one short.
            for (int layer = 0; layer + 1 < nlay; ++layer)
                copyStored(bottom, layer, top, layer + 1);
            remakeLayerFiles(top, 0.0);
        } else if (grid().currentLayer < nlay - 1) {
            ModelDataStore::writeDoubleList(modelId(), kExchangeTable, top, grid().currentLayer + 1, -1, -1,
                                             m_currentValues);
            remakeLayerFile(top, grid().currentLayer + 1, 0.0);
        }
    }
    // Sent last, so that receivers find the files, buffers and elevations already updated.
    emit modelNotices().cellDataChanged(-1);
}

// ---- Import of rasters and point files ----------------------------------------------------------

bool ZModflowPackage::importScatteredData(const DataImportRequest& request, const QString& arrayName)
{
    // Reads scattered points, interpolates them by inverse distance to the requested cells,
    // combines the estimates into the loaded array, stores it and runs the follow-up. Each failure
    // returns false before the next stage begins.
    ZModflowDiscretization* dis = packageGrid(*this);
    if (!dis)
        return false;
    ArrayExchange::DataPoints points;
    switch (ScatteredDataImport::read(request.fileName, request.format, inGeographicProject(),
                                      ArrayExchange::NoDataMatch::Almost, points)) {
    case ScatteredDataImport::Status::CannotOpen:
        UserInteraction::error(tr("Could not open the selected file for reading.\n"));
        return false;
    case ScatteredDataImport::Status::InvalidRaster:
        UserInteraction::error(ArrayExchange::invalidRasterMessage());
        return false;
    case ScatteredDataImport::Status::Read:
        break;
    }
    // Checked before the interpolator is built, which needs at least one point to estimate from.
    if (points.size() == 0) {
        UserInteraction::error(tr("The selected file does not contain valid data.\n"));
        return false;
    }
    WaitScope wait;
    const QVector<double>& px = points.x;
    const QVector<double>& py = points.y;
    QVector<double>& pv = points.values;
    if (request.logValues)
        for (double& value : pv)
            value = std::log(value > 0 ? value : request.replacement);
    // Built after the logarithm step, so that it interpolates the transformed values.
    const inverseDistance interpolator(pv.size(), px.constData(), py.constData(), pv.constData());

    QVector<int> cells;
    QVector<double> qx, qy;
    // The requested rows and columns count from 1 and include both ends. They are cut to the grid:
    // rows 0 to 50 on a 40-row grid become 1 to 40.
    for (int row = std::max(request.firstRow, 1); row <= std::min(request.lastRow, int(dis->NROW)); ++row)
        for (int column = std::max(request.firstColumn, 1); column <= std::min(request.lastColumn, int(dis->NCOL));
             ++column) {
            double x = 0.0, y = 0.0;
            if (!ImportTargetArea::cellCentre(*dis, (column - 1) + (row - 1) * dis->NCOL, x, y))
                continue;
            // Converts to the zero-based cell index: row 2, column 3 of a 10-column grid gives 12.
            // The three lists grow together, so one position describes one cell.
            cells << (column - 1) + (row - 1) * dis->NCOL;
            qx << x;
            qy << y;
        }
    QVector<double> estimates(cells.size(), 0.0);
    // Estimates come back in the order of the query points, which lets the loop below pair them
    // with cells by position.
    interpolator.interpolate(cells.size(), qx.constData(), qy.constData(), estimates.data(), request.radius,
                             request.neighbours);

    const ImportTargetArea target(request.area, polygons, dis);
    for (int i = 0; i < cells.size(); ++i) {
        // Undoes the logarithm. Points of 10 and 1000 with equal weights then give 100, the
        // geometric mean, where plain interpolation would give 505.
        const double value = request.logValues ? std::exp(estimates.at(i)) : estimates.at(i);
        combineCell(*this, m_currentValues, cells.at(i), value, request.manipulation, target);
    }
    // If storing fails, the follow-up is skipped, so no layer file is remade and no change notice
    // is sent.
    if (!storeLoadedArray(*this, arrayName))
        return false;
    FollowUpImport(request.format);
    return true;
}
