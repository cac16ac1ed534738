#include "core/transport/ZMt3dConcentrationExport.h"

#include "core/app/XEnum.h"
#include "core/model/ZFDModel.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZMt3dConcResult.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <limits>

namespace {

// A stored layer array of NCOL·NROW values; empty when it is missing or of another size.
QList<double> exportLayerArray(const ZModflowData& model, const char* name, int layer, int cells)
{
    QList<double> values;
    if (!ModelDataStore::readDoubleList(modelObjectOf(&model)->m_id, QStringLiteral("ModelData"), name, layer, -1, -1,
                                        values)
        || values.size() != cells)
        values.clear();
    return values;
}

bool writeConcentrationMatrix(const QString& fileName, const QString& title, int ncol, int nrow,
                              const QList<double>& values, int precision)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for writing.\n"));
        return false;
    }
    QTextStream out(&file);
    out << title << "; Exported from Gravale\r\n";
    out << ncol << ' ' << nrow << " -- NCOL NROW\r\n";
    for (int row = 0; row < nrow; ++row) {
        for (int column = 0; column < ncol; ++column)
            out << QStringLiteral("%1 ").arg(values.value(column + row * ncol), 0, 'G', precision);
        out << "\r\n";
    }
    return true;
}

// The raster options of the export: 600 x 600 cells over the model's extent, 30 neighbours,
// the cells inside the model whose IBOUND is not 0, inactive cells left out; a layer (0-based)
// for the mask, or the model's current layer.
QList<double> rasterOptions(ZModflowDiscretization& dis, int layer)
{
    double xmin = std::numeric_limits<double>::max(), ymin = xmin;
    double xmax = -xmin, ymax = -xmin;
    for (const ZPoint2D& corner : dis.GetModelCorners(false)) {
        xmin = std::min(xmin, corner.x);
        xmax = std::max(xmax, corner.x);
        ymin = std::min(ymin, corner.y);
        ymax = std::max(ymax, corner.y);
    }
    QList<double> options{600, 600, 30, xmin, xmax, ymin, ymax, 2, 1};
    if (layer >= 0)
        options << layer;
    return options;
}

void writeConcentrationRaster(ZModflowData& model, const QString& fileName, const QList<double>& values, int layer)
{
    ZModflowAquiferProperty raster(XEnum::MDT_SandBox1, model.packageParts(), nullptr, QStringLiteral("Static Sandbox 1"),
                                   QStringLiteral("Static Sandbox 1 [-]"), 0.0, 1, -1e30, 1e30, QString(), true);
    raster.setCurrentValues(values);
    raster.ExportData(fileName, 4, QStringLiteral("Static Sandbox 1"),
                      rasterOptions(*gridOf(&model)->discretization, layer));
}

}  // namespace

bool ZMt3dConcentrationExport::ExportVolumeWeightedConcentration(ZModflowData& model, int period, int timeStep,
                                                                int species, const QString& basePath)
{
    ZModflowDiscretization* dis = gridOf(&model)->discretization;
    const QString path =
        ZMt3dConcResult::modelFilePath(modelFolderOf(&model, false),
                                       ZMt3dConcResult::concentrationFileName(species + 1, 0));
    if (!dis || !QFileInfo::exists(path))
        return false;
    ZModflowHeadResult* heads = resultHooksOf(&model)->GetHeadResult();
    heads->ScanFile();
    ZMt3dConcResult reader(gridOf(&model), transportOf(&model));
    reader.setFileName(path);
    reader.buildTimeIndex();
    const double inactive = reader.inactiveConcentration();
    const QDateTime date = dis->GetTimeStepEndDateTime(period, timeStep);
    const int ncol = dis->NCOL, nrow = dis->NROW, cells = ncol * nrow;
    QList<double> water = QVector<double>(cells, 0.0).toList();
    QList<double> mass = water;
    for (int layer = 0; layer < dis->NLAY; ++layer) {
        const QList<double> tops = exportLayerArray(model, "MDT_CellTop", layer, cells);
        const QList<double> bottoms = exportLayerArray(model, "MDT_CellBottom", layer, cells);
        const QList<double> icbound = exportLayerArray(model, "MDT_ICBOUND", layer, cells);
        const QList<double> porosity = exportLayerArray(model, "MDT_Porosity", layer, cells);
        const std::unique_ptr<float[]> read = reader.getValuesAt(date, layer);
        QList<double> concentrations;
        for (int i = 0; i < cells; ++i)
            concentrations << (read ? (isAlmostEqual(read[i], inactive, 1e-5, 0.0, 2) ? inactive : read[i]) : inactive);
        const QString title = QStringLiteral("#2DMATRIX -- Concentration for Species %1, Period = %2, TimeStep = %3")
                                  .arg(species + 1)
                                  .arg(period + 1)
                                  .arg(timeStep + 1);
        const QString layerBase = basePath + QStringLiteral("-Layer-%1").arg(layer + 1);
        if (!writeConcentrationMatrix(layerBase + ".2dmatrix", title, ncol, nrow, concentrations,
                                      sessionOf(&model)->displayPrecision()))
            return false;
        writeConcentrationRaster(model, layerBase + ".asc", concentrations, layer);
        // A layer without its arrays or heads holds no water here.
        const std::unique_ptr<float[]> h = heads->GetRecord(layer, period, timeStep);
        if (!h || tops.isEmpty() || bottoms.isEmpty() || icbound.isEmpty() || porosity.isEmpty())
            continue;
        for (int i = 0; i < cells; ++i) {
            const double c = concentrations[i];
            if (icbound[i] == 0 || isAlmostEqual(h[i], runSettingsOf(&model)->HDRY, 1e-5, 0.0, 2)
                || isAlmostEqual(h[i], runSettingsOf(&model)->HNOFLOW, 1e-5, 0.0, 2)
                || isAlmostEqual(c, inactive, 1e-5, 0.0, 2))
                continue;
            const double saturated = std::max(0.0, std::min(double(h[i]), tops[i]) - bottoms[i]);
            water[i] += saturated * porosity[i];
            mass[i] += saturated * porosity[i] * c;
        }
    }
    QList<double> weighted;
    for (int i = 0; i < cells; ++i)
        weighted << (water[i] > 0 ? mass[i] / water[i] : 0.0);
    const QString title =
        QStringLiteral("#2DMATRIX -- Volume Weighted Concentration for Species %1, Period = %2, TimeStep = %3")
            .arg(species + 1)
            .arg(period + 1)
            .arg(timeStep + 1);
    if (!writeConcentrationMatrix(basePath + ".2dmatrix", title, ncol, nrow, weighted, sessionOf(&model)->displayPrecision()))
        return false;
    writeConcentrationRaster(model, basePath + ".asc", weighted, -1);
    return true;
}
