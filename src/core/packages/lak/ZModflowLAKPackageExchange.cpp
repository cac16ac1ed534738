// The lake arrays exchanged with files and changed by the data tools, and the lake cells written
// to a shapefile.
#include "core/packages/lak/ZModflowLAKPackage.h"

#include "core/model/DataImportRequest.h"
#include "core/exchange/ArrayExchangeFormats.h"
#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/shapes/ShapefileExport.h"
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/list/ListDataTools.h"

#include <QVector>

namespace {

// Indexed by the exchange variable in the same order as loadedArray(): 0 is LKARR, 1 is BDLKNC, 2
// is PN. The two must change together, and the methods here index it only after loadedArray() has
// returned an array, which keeps the index within 0 to 2.
const int kExchangedArrays[3] = {XEnum::MDT_LAK_LKARR, XEnum::MDT_LAK_BDLKNC, XEnum::MDT_LAK_PN};

}  // namespace

// Returns the member itself, so a write through the pointer changes the loaded layer. Null doubles
// as the callers' range check of the variable.
QList<double>* ZModflowLAKPackage::loadedArray(int variable)
{
    switch (variable) {
    case 0: return &m_LKARR;
    case 1: return &m_BDLKNC;
    case 2: return &m_PN;
    default: return nullptr;
    }
}

void ZModflowLAKPackage::afterExchange(int layer)
{
    m_currentValues = m_LKARR;  // the work array as the loaded layer leaves it
    UpdateDisplayCells(grid().currentStressPeriod, layer);
    if (item())
        item()->updateObject(false);
    showCurrentCell();
}

bool ZModflowLAKPackage::exportToFile(const QString& fileName, int format, int variable,
                                      const QList<double>& parameters)
{
    QList<double>* loaded = loadedArray(variable);
    if (!loaded)
        return false;
    // ExportData() is not handed the array, so the chosen one goes into the work array first.
    // LKARR is put back whether or not the export succeeded.
    m_currentValues = *loaded;
    const bool exported = ExportData(fileName, format, arrayName(kExchangedArrays[variable]), parameters);
    m_currentValues = m_LKARR;
    return exported;
}

QList<double>* ZModflowLAKPackage::importTarget(const DataImportRequest& request, QString& storedName)
{
    QList<double>* loaded = loadedArray(request.variable);
    if (loaded)
        storedName = arrayName(kExchangedArrays[request.variable]);
    return loaded;
}

void ZModflowLAKPackage::finishArrayImport(const DataImportRequest& request, bool imported)
{
    // The settings are saved only after an import that succeeded and was not scattered; the
    // display is refreshed in every case.
    if (imported && !request.isScattered())
        SetBasicSettingsXML();
    afterExchange(grid().currentLayer);
}

// The data tools load each layer before they change it; a layer that is not the loaded one (a
// direct call) is changed in its stored array, never in the loaded layer's.
void ZModflowLAKPackage::ModifyData(const QString&, int variable, int code, const QString& area, double value,
                                    double minimum, double maximum, int layer, int period, int species, bool, bool)
{
    QList<double>* loaded = loadedArray(variable);
    if (loaded) {
        const int type = kExchangedArrays[variable];
        const bool isLoadedLayer = layer == loadedLayer();
        m_currentValues = isLoadedLayer ? *loaded : storedArray(type, layer, GetEffectivePeriod(period));
        // A layer with nothing stored starts as zeros, one for each cell of the layer, so that the
        // tool has values to change.
        if (m_currentValues.isEmpty())
            m_currentValues = QVector<double>(cellCount(), 0.0).toList();
        ZModflowPackage::ModifyData(arrayName(type), variable, code, area, value, minimum, maximum, layer, period,
                                    species, false, false);
        // Copied back only for the loaded layer; otherwise the members would take another layer's
        // values.
        if (isLoadedLayer)
            *loaded = m_currentValues;
    }
    afterExchange(loaded && layer == loadedLayer() ? layer : (grid().currentLayer));
}

void ZModflowLAKPackage::ExportToShapefile(const QString& fileName)
{
    exportCellsToShapefile(fileName);
}

bool ZModflowLAKPackage::exportCellsToShapefile(const QString& fileName)
{
    const QList<ListDataTools::ShapefileColumn> columns = {{"LakeNo", false}, {"Leakance", true}, {"pn", false}};
    return ListDataTools::writePeriodCellsShapefile(*this, fileName, columns, [this] {
        QList<ListDataTools::ShapefileCell> cells;
        const int ncol = grid().GetNumberOfColumns();
        // Bounded by the shortest of the three arrays, so an empty one gives no cells.
        for (int i = 0; i < m_LKARR.size() && i < m_BDLKNC.size() && i < m_PN.size(); ++i) {
            if (m_LKARR.at(i) <= 0)
                continue;
            ListDataTools::ShapefileCell cell;
            // The id counts the lake cells kept, not the grid cells: the first lake cell is 0
            // wherever it lies.
            cell.id = cells.size();
            cell.layer = grid().currentLayer;
            // Cells run row by row: with 10 columns, index 23 is row 2, column 3, both counted
            // from 0.
            cell.row = i / ncol;
            cell.column = i % ncol;
            cell.values = {m_LKARR.at(i), m_BDLKNC.at(i), m_PN.at(i)};
            cells.append(cell);
        }
        return cells;
    });
}
