// The data tools' side of the GHB package: "#GHBCells" files, array imports into one value of
// the current layer's entries, and the shapefile of the current layer's entries.
#include "packages/ZModflowGHBPackage.h"

#include "app/ZAppContext.h"
#include "common/ShapefileExport.h"
#include "common/UserInteraction.h"
#include "model/ShapeValueApplication.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowUtility.h"
#include "packages/ZModflowArrayRecords.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <stdexcept>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

constexpr int kCreateCells = 9;

QString ghbFilesText(const char* text)
{
    return QCoreApplication::translate("ZModflowGHBPackage", text);
}

QStringList ghbCellFileTokens(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

// The failure of an exception as the data tools show it.
QString ghbFailureText(const std::exception_ptr& failure)
{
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

OGRPolygon ghbCellPolygon(ZModflowDiscretization& grid, int column, int row)
{
    OGRLinearRing ring;
    const QList<ZPoint2D> corners = grid.GetCellCorners(column, row);
    for (const ZPoint2D& corner : corners)
        ring.addPoint(corner.x, corner.y, 0.0);
    if (!corners.isEmpty())
        ring.addPoint(corners.first().x, corners.first().y, 0.0);
    OGRPolygon polygon;
    polygon.addRing(&ring);
    return polygon;
}

}  // namespace

ZObjectData::KeyLabelList ZModflowGHBPackage::getImportVariables()
{
    KeyLabelList variables{{QStringLiteral("GHB Cells"), QStringLiteral("GHB Cells")}};
    return variables + getVariables();
}

ZObjectData::KeyLabelList ZModflowGHBPackage::getExportVariables()
{
    return {{QStringLiteral("GHB Cells"), QStringLiteral("GHB Cells")}};
}

ZObjectData::FilterFormatList ZModflowGHBPackage::getImportFormats()
{
    return {{QStringLiteral("All GHB Cells (*.GHBCells)"), kAllCellsFormat},
            {QStringLiteral("GHB Cells in the current layer (*.GHBCells)"), kLayerCellsFormat},
            {ghbFilesText("2D Matrix (*.2DMatrix)"), 0},
            {ghbFilesText("2D Modflow Array (*.2DArray)"), 1}};
}

QMap<int, QList<int>> ZModflowGHBPackage::GetImportFields()
{
    QMap<int, QList<int>> fields;
    fields.insert(0, {kAllCellsFormat, kLayerCellsFormat});
    for (int variable = 1; variable <= ZModflowGHBCell::valueCount(); ++variable)
        fields.insert(variable, {0, 1});
    return fields;
}

ZObjectData::FilterFormatList ZModflowGHBPackage::getExportFormats()
{
    return {{QStringLiteral("All GHB Cells (*.GHBCells)"), kAllCellsFormat},
            {QStringLiteral("GHB Cells in the current layer (*.GHBCells)"), kLayerCellsFormat}};
}

bool ZModflowGHBPackage::exportToFile(const QString& fileName, int format, int, const QList<double>&)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for writing.\n"));
        return false;
    }
    try {
        QTextStream out(&file);
        out << "#GHBCells -- Exported from Gravale\r\n";
        out << "1.0 -- file version\r\n";
        const int layer = model ? model->currentLayer : 0;
        RecordList written;
        for (const ZModflowGHBCell& c : qAsConst(m_Cells))
            if (format != kLayerCellsFormat || c.Layer == layer)
                written.append(c);
        out << written.size() << " -- number of GHB cell instances\r\n";
        for (int i = 0; i < written.size(); ++i) {
            const ZModflowGHBCell& c = written.at(i);
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\r\n")
                       .arg(c.Layer + 1)
                       .arg(c.Row + 1)
                       .arg(c.Column + 1)
                       .arg(ZModflowUtility::formatReal(c.BHead), ZModflowUtility::formatReal(c.Cond),
                            ZModflowUtility::formatReal(c.ElevationOfGHB), ZModflowUtility::formatReal(c.density),
                            QString::number(c.parameterNumber),
                            i == 0 ? QStringLiteral("-- Layer Row Column Head Conductance GHBElevation Density ParameterNumber")
                                   : QString());
        }
        out.flush();
        return out.status() == QTextStream::Ok;
    } catch (...) {
        UserInteraction::warning(ghbFailureText(std::current_exception()));
    }
    return false;
}

bool ZModflowGHBPackage::ImportCellsFile(const QString& fileName, int format)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for reading.\n"));
        return false;
    }
    if (!model)
        return false;
    QTextStream in(&file);
    bool marked = false, dataLine = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().toUpper();
        marked = marked || line.contains(QStringLiteral("#GHBCELLS"));
        const QString simple = line.simplified();
        if (!simple.isEmpty() && !simple.startsWith(QLatin1Char('#'))) {
            dataLine = true;
            break;
        }
    }
    if (!marked || !dataLine) {
        UserInteraction::error(ghbFilesText("The file does not contain general-head boundary data."));
        return false;
    }
    int ncol = 0, nrow = 0, nlay = 0;
    model->GetModelSize(ncol, nrow, nlay);
    const int current = model->currentLayer;
    // Loading the current layer's cells replaces only that layer's entries.
    if (format == kLayerCellsFormat)
        m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(),
                                     [current](const ZModflowGHBCell& c) { return c.Layer == current; }),
                      m_Cells.end());
    else
        m_Cells.clear();
    const int count = ghbCellFileTokens(in.readLine()).value(0).toInt();
    for (int i = 0; i < count && !in.atEnd(); ++i) {
        const QString line = in.readLine();
        const QStringList t = ghbCellFileTokens(line);
        if (line.trimmed().startsWith(QLatin1Char('#')) || t.size() < 8)
            continue;
        ZModflowGHBCell c;
        c.BHead = t.at(3).toDouble();
        c.Cond = t.at(4).toDouble();
        c.ElevationOfGHB = t.at(5).toDouble();
        c.density = t.at(6).toDouble();
        c.parameterNumber = t.at(7).toInt();
        const int layer = t.at(0).toInt() - 1, row = t.at(1).toInt() - 1, column = t.at(2).toInt() - 1;
        const bool inGrid = row >= 0 && row < nrow && column >= 0 && column < ncol;
        const bool taken = format == kLayerCellsFormat ? layer == current && inGrid : layer >= 0 && layer < nlay && inGrid;
        if (!taken)
            continue;
        place(c, layer, row, column);
        m_Cells.append(c);
        setModifiedFlags();
    }
    RefreshDisplayCells(model->currentStressPeriod);
    if (item)
        item->updateObject(false);
    return true;
}

bool ZModflowGHBPackage::ImportArrayValues(const QString& fileName, int format, int variable, int operation,
                                           const QString& area)
{
    if (variable <= 0 || variable > ZModflowGHBCell::valueCount() || !model)
        return false;
    const int field = variable - 1;
    int ncol = 0, nrow = 0, nlay = 0;
    model->GetModelSize(ncol, nrow, nlay);
    currentValues = QVector<double>(ncol * nrow, ModflowCell::NoValue).toList();
    for (ZModflowGHBCell& c : m_Cells)
        place(c, c.Layer, c.Row, c.Column);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for reading.\n"));
        return false;
    }
    QTextStream in(&file);
    bool read = false;
    try {
        read = format == 0 ? Import2DMatrix(in, ShapeValueApplication::Replace, area)
                           : Import2DModflowArray(in, ShapeValueApplication::Replace, area);
    } catch (...) {
        UserInteraction::warning(ghbFailureText(std::current_exception()));
        return false;
    }
    if (!read || currentValues.size() != ncol * nrow)
        return false;
    const int layer = model->currentLayer;
    if (operation == kCreateCells) {
        for (int row = 0; row < nrow; ++row)
            for (int column = 0; column < ncol; ++column) {
                const double v = currentValues.at(row * ncol + column);
                // The no-value marker is no value: it creates nothing.
                if (v == 0.0 || v == ModflowCell::NoValue)
                    continue;
                ZModflowGHBCell created = newRecord(layer, row, column);
                created.Cond = 1e-20;
                created.setValue(field, v);
                m_Cells.append(created);
            }
    } else {
        for (ZModflowGHBCell& c : m_Cells) {
            if (c.Layer != layer || c.cellindex2D < 0 || c.cellindex2D >= currentValues.size())
                continue;
            const double v = currentValues.at(c.cellindex2D);
            if (v == ModflowCell::NoValue)
                continue;
            c.setValue(field, ShapeValueApplication::combine(operation, c.value(field), v));
        }
    }
    setModifiedFlags();
    RefreshDisplayCells(model->currentStressPeriod);
    if (item)
        item->updateObject(false);
    return true;
}

bool ZModflowGHBPackage::ImportData(const QString& fileName, int format, int parameterIndex, int manipulation,
                                    int firstRow, int firstColumn, int lastRow, int lastColumn, int, double, bool,
                                    double, const QString& area, const ZModflowShapeCells::Progress&)
{
    startRow = firstRow;
    startColumn = firstColumn;
    endRow = lastRow;
    endColumn = lastColumn;
    const bool imported = parameterIndex != 0 ? ImportArrayValues(fileName, format, parameterIndex, manipulation, area)
                                              : ImportCellsFile(fileName, format);
    if (model && model->modelItem)
        model->modelItem->ShowData(-1);
    return imported;
}

void ZModflowGHBPackage::ExportToShapefile()
{
    const QString fileName = getSaveShapefileName();
    if (!fileName.isEmpty())
        ExportGHBCellsToShapefile(fileName);
}

bool ZModflowGHBPackage::ExportGHBCellsToShapefile(const QString& fileName)
{
    ZModflowDiscretization* grid = model ? model->discretization : nullptr;
    if (!grid)
        return false;
    GDALDataset* dataset = createShapefile(QStringLiteral("cells"), wkbPolygon, fileName);
    if (!dataset)
        return false;
    OGRLayer* layer = dataset->GetLayer(dataset->GetLayerCount() - 1);
    const std::pair<const char*, OGRFieldType> fields[] = {
        {"ID", OFTInteger},  {"Layer", OFTInteger}, {"Row", OFTInteger},     {"Column", OFTInteger},
        {"GHBHead", OFTReal}, {"Condfact", OFTReal}, {"Cond", OFTReal},      {"GHBElev", OFTReal},
        {"Density", OFTReal}, {"pn", OFTInteger}};
    for (const auto& field : fields) {
        OGRFieldDefn definition(field.first, field.second);
        if (!layer || layer->CreateField(&definition) != OGRERR_NONE) {
            GDALClose(dataset);
            return false;
        }
    }
    const bool loadedHere = model->editingData != this;
    if (loadedHere)
        LoadData(model->currentStressPeriod, model->currentLayer, -1, false, false);
    bool written = true;
    for (int i = 0; i < m_Cells.size() && written; ++i) {
        const ZModflowGHBCell& c = m_Cells.at(i);
        if (c.Layer != model->currentLayer)
            continue;
        OGRFeature* feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        OGRPolygon polygon = ghbCellPolygon(*grid, c.Column, c.Row);
        feature->SetGeometry(&polygon);
        feature->SetField("ID", i + 1);
        feature->SetField("Layer", c.Layer + 1);
        feature->SetField("Row", c.Row + 1);
        feature->SetField("Column", c.Column + 1);
        feature->SetField("GHBHead", c.BHead);
        feature->SetField("Condfact", c.Condfact);
        feature->SetField("Cond", c.Cond);
        feature->SetField("GHBElev", c.ElevationOfGHB);
        feature->SetField("Density", c.density);
        feature->SetField("pn", c.parameterNumber);
        written = layer->CreateFeature(feature) == OGRERR_NONE;
        OGRFeature::DestroyFeature(feature);
    }
    if (!written)
        UserInteraction::warning(ghbFilesText("Failed to create feature in shapefile.\n"));
    if (loadedHere)
        UnloadData();
    GDALClose(dataset);
    const auto& env = ZObjectData::environment();
    if (written && env.coordinateSystemId && env.coordinateSystemId() == 0) {
        const QFileInfo info(fileName);
        QFile prj(info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral(".prj"));
        if (!prj.exists() && prj.open(QIODevice::WriteOnly))
            prj.write(worldMercatorProjectionText().toLatin1());
    }
    return written;
}
