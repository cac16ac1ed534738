/*
 * Changes a package's cell arrays either by one number, for the cells picked by area and value
 * range, or cell by cell from another stored array. Both ways combine old and new values through
 * ShapeValueApplication, write the result to the data store and then rebuild the working files
 * from there. The loaded array, m_currentValues, is shared by all the steps, so it has to hold the
 * new values before an edit buffer or a neighbouring elevation is filled from it. IBOUND and
 * ICBOUND edits also go to the grid's buffers, and cell tops and bottoms can carry over to the
 * adjoining layer.
 */
#include "core/model/ZModflowPackage.h"

#include "core/app/XEnum.h"
#include "core/app/Preferences.h"
#include "core/tree/ZItemLink.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ImportTargetArea.h"
#include "core/model/ModelNotices.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <cmath>

namespace {

const QString kModifyTable = QStringLiteral("ModelData");
// With automatic adjustment on, an edit of one of these two arrays is also written under the
// other's key, because the top of a layer and the bottom of the layer above are the same surface.
const QString kTopName = QStringLiteral("MDT_CellTop");
const QString kBottomName = QStringLiteral("MDT_CellBottom");

// Off without preferences.
bool autoAdjust(const ZModflowPackage& package)
{
    // The session link is tested as well as its preferences, so a package without a session simply
    // leaves its neighbours alone.
    const Preferences* preferences = package.sessionLink() ? package.sessionLink()->preferences() : nullptr;
    return preferences && preferences->autoAdjustLayerElevation;
}

void copyToEditBuffer(const QList<double>& from, QList<double>& to)
{
    // A buffer of another size is left as it is; the copy never resizes it.
    if (to.size() != from.size())
        return;
    // The fraction is cut off, not rounded: 2.7 becomes 2 and -1.9 becomes -1.
    for (int i = 0; i < from.size(); ++i)
        to[i] = std::trunc(from.at(i));
}

// Layer indicators name a layer from 1 to NLAY.
void clampToLayers(QList<double>& values, int nlay)
{
    for (double& value : values) {
        // The upper limit comes first so that 1 wins whatever nlay is. With three layers 5 becomes
        // 3 and 0 becomes 1; fractions inside the range, such as 2.5, stay.
        if (value > nlay)
            value = nlay;
        if (value < 1)
            value = 1;
    }
}

bool isLayerIndicator(int type)
{
    return type == XEnum::MDT_RCH_IRCH || type == XEnum::MDT_EVT_IEVT || type == XEnum::MDT_ETS_IETS;
}

void announce(ZModflowPackage& package, const QString& arrayKey)
{
    // The signal and the mark go together: a package that does not notify gets neither.
    // showCurrentCell is separate and emits in either case.
    if (package.notifiesCellDataChanged()) {
        emit package.modelNotices().arrayChanged(arrayKey);
        package.setCellDataChangedMark(true);
    }
}

void showCurrentCell(const ZModflowPackage& package)
{
    emit package.modelNotices().cellDataChanged(-1);
}

// Copies each stored layer array of `from` to the neighbouring layer of `to` (step -1: the layer
// above, +1: the layer below) and rebuilds the working files of `to`.
void copyElevations(ZModflowPackage& package, const QString& from, const QString& to, int step)
{
    const int nlay = package.grid().GetNumberOfLayers();
    for (int layer = 0; layer < nlay; ++layer) {
        const int target = layer + step;
        // With three layers and step -1, the tops of layers 1 and 2 become the bottoms of layers 0
        // and 1. The top of layer 0 has no layer above, and the bottom of layer 2 is not written.
        if (target < 0 || target >= nlay)
            continue;
        QList<double> values;
        // A layer that cannot be read is passed over, and its neighbour keeps what is stored. As
        // the two keys differ, no write here changes an array that a later pass reads.
        if (ModelDataStore::readDoubleList(package.modelId(), kModifyTable, from, layer, -1, -1, values))
            ModelDataStore::writeDoubleList(package.modelId(), kModifyTable, to, target, -1, -1, values);
    }
    package.remakeLayerFiles(to, 0.0);
}

// The loaded array of `layer` as the neighbouring elevation (top: the bottom above; bottom:
// the top below), with its working file.
void adjustNeighbour(ZModflowPackage& package, int type, int layer)
{
    const int nlay = package.grid().GetNumberOfLayers();
    const bool top = type == XEnum::MDT_CellTop;
    // Layers count from 0: an edited top of layer 2 is written as the bottom of layer 1, an edited
    // bottom of layer 2 as the top of layer 3. The outermost surfaces have no partner and return
    // below.
    const int target = top ? layer - 1 : layer + 1;
    if (target < 0 || target >= nlay)
        return;
    const QString name = top ? kBottomName : kTopName;
    // The values come from memory, so the caller must have finished its edit of the loaded array
    // first.
    ModelDataStore::writeDoubleList(package.modelId(), kModifyTable, name, target, -1, -1, package.currentValues());
    package.remakeLayerFile(name, target, 0.0);
}

}  // namespace

void ZModflowPackage::ModifyData(const QString& arrayKey, int, int code, const QString& area, double value,
                                 double minimum, double maximum, int layer, int period, int species, bool, bool)
{
    ZModflowDiscretization* dis = grid().discretization;
    // The marks are rebuilt with one entry per loaded value before any return, so marks of an
    // earlier call never outlive this one.
    m_lastModifiedMarks = QList<int>();
    for (int i = 0; i < m_currentValues.size(); ++i)
        m_lastModifiedMarks.append(0);
    if (!dis)
        return;
    const ImportTargetArea target(area, polygons, dis);
    bool changed = false;
    for (int i = 0; i < m_currentValues.size(); ++i) {
        const double old = m_currentValues.at(i);
        // Both limits belong to the range: with 1 to 5, cells holding exactly 1 or 5 are changed.
        // The test uses the value from before the edit.
        if (minimum > old || old > maximum || !target.containsCell(i))
            continue;
        // A division by zero leaves the cell unmarked as well as unchanged.
        if (code == ShapeValueApplication::Divide && value == 0.0)
            continue;
        // The mark records that the cell was selected. It is set even when the code lies outside
        // Replace to Power and the value therefore stays.
        m_lastModifiedMarks[i] = 1;
        if (code < ShapeValueApplication::Replace || code > ShapeValueApplication::Power)
            continue;
        m_currentValues[i] = ShapeValueApplication::combine(code, old, value);
        changed = true;
    }
    if (!changed)
        return;
    const int type = getType();
    const int nlay = grid().GetNumberOfLayers();
    // Clamping precedes the write below, so the stored list and the loaded one both hold layer
    // numbers within the grid.
    if (isLayerIndicator(type))
        clampToLayers(m_currentValues, nlay);
    else if ((type == XEnum::MDT_CellTop || type == XEnum::MDT_CellBottom) && autoAdjust(*this))
        adjustNeighbour(*this, type, layer);
    else if (type == XEnum::MDT_IBOUND)
        copyToEditBuffer(m_currentValues, grid().currentLayerIBOUND);
    else if (type == XEnum::MDT_ICBOUND)
        copyToEditBuffer(m_currentValues, grid().currentLayerICBOUND);
    // An array that does not vary by period or species is stored under -1 for that index, so the
    // same index must be used to read it back.
    ModelDataStore::writeDoubleList(modelId(), kModifyTable, arrayKey, layer, m_periodDependent ? period : -1,
                                     m_speciesDependent ? species : -1, m_currentValues);
    // Comes after the write, so that the working file is remade when the store already has the new
    // values.
    remakeLayerFile(arrayKey, layer, m_defaultValue);
    announce(*this, arrayKey);
    setModifiedFlags();
    showCurrentCell(*this);
}

bool ZModflowPackage::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies,
                                      int code, int destinationMode, int, const QString& area, int destinationPeriod)
{
    // Mode 0 changes the current layer and mode 1 all layers; any other mode is refused before
    // anything is read.
    if (!grid().discretization || (destinationMode != 0 && destinationMode != 1))
        return false;
    WaitScope wait;
    bool applied = false;
    if (destinationMode == 0) {
        // This call changes only the loaded array; the write that follows stores it. The
        // all-layers call stores each layer itself.
        applied = ApplySourceDataCurrentLayer(sourceKey, sourceLayer, sourcePeriod, sourceSpecies, code, area);
        if (applied)
            ModelDataStore::writeDoubleList(modelId(), kModifyTable, m_qsObjectType,
                                             m_twoDimensional ? -1 : grid().currentLayer,
                                             m_periodDependent ? destinationPeriod : -1,
                                             m_speciesDependent ? grid().currentSpeciesIndex : -1, m_currentValues);
    } else {
        applied = ApplySourceDataAllLayers(sourceKey, m_qsObjectType, sourceLayer, sourcePeriod, sourceSpecies, code,
                                           area, destinationPeriod);
    }
    if (!applied) {
        showCurrentCell(*this);
        return false;
    }
    announce(*this, m_qsObjectType);
    setModifiedFlags();
    if (destinationMode == 0)
        remakeLayerFile(m_qsObjectType, grid().currentLayer, m_defaultValue);
    else
        remakeLayerFiles(m_qsObjectType, m_defaultValue);
    const int type = getType();
    if (type == XEnum::MDT_IBOUND)
        copyToEditBuffer(m_currentValues, grid().currentLayerIBOUND);
    else if (type == XEnum::MDT_ICBOUND)
        copyToEditBuffer(m_currentValues, grid().currentLayerICBOUND);
    else if ((type == XEnum::MDT_CellTop || type == XEnum::MDT_CellBottom) && autoAdjust(*this)) {
        const bool top = type == XEnum::MDT_CellTop;
        // All layers were stored just above, so their partners are copied from the store. In the
        // other mode only the loaded layer changed, and its values are taken from memory.
        if (destinationMode == 1)
            copyElevations(*this, top ? kTopName : kBottomName, top ? kBottomName : kTopName, top ? -1 : 1);
        else
            adjustNeighbour(*this, type, grid().currentLayer);
    }
    showCurrentCell(*this);
    return true;
}

bool ZModflowPackage::ApplySourceDataCurrentLayer(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                                  int sourceSpecies, int code, const QString& area)
{
    ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return false;
    const ImportTargetArea target(area, polygons, dis);
    const int count = dis->NCOL * dis->NROW;
    QList<double> source;
    if (!ModelDataStore::readDoubleList(modelId(), kModifyTable, sourceKey, sourceLayer, sourcePeriod, sourceSpecies,
                                         source)
        || source.size() != count) {
        // The source must have exactly one value per cell of a layer, NCOL times NROW. A shorter
        // or longer list is refused before any cell changes.
        UserInteraction::error(tr("Failed to read the source data from the database"));
        return false;
    }
    // Cells pair by index. The second bound keeps the loop inside the loaded array when that is
    // shorter than a grid layer.
    for (int i = 0; i < count && i < m_currentValues.size(); ++i)
        if (target.containsCell(i))
            m_currentValues[i] = ShapeValueApplication::combine(code, m_currentValues.at(i), source.at(i));
    return true;
}

bool ZModflowPackage::ApplySourceDataAllLayers(const QString& sourceKey, const QString& destinationKey,
                                               int sourceLayer, int, int, int code, const QString& area,
                                               int destinationPeriod)
{
    ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return false;
    const ImportTargetArea target(area, polygons, dis);
    const int count = dis->NCOL * dis->NROW;
    const int period = m_periodDependent ? destinationPeriod : -1;
    const int species = m_speciesDependent ? grid().currentSpeciesIndex : -1;
    QList<double> source;
    for (int layer = 0; layer < dis->NLAY; ++layer) {
        // A source layer of -1 pairs each layer with the same layer of the source. A fixed source
        // layer is read just once, before the first write, so later layers still combine with its
        // original values even when source and destination are the same array.
        if (sourceLayer == -1 || layer == 0) {
            source.clear();
            if (!ModelDataStore::readDoubleList(modelId(), kModifyTable, sourceKey,
                                                 sourceLayer == -1 ? layer : sourceLayer, -1, -1, source)
                || source.size() != count) {
                UserInteraction::error(tr("Failed to read the source data from the database"));
                return false;
            }
        }
        QList<double> values;
        // The current layer starts from the loaded values, so edits held only in memory are not
        // replaced by the stored list.
        if (layer == grid().currentLayer)
            values = m_currentValues;
        else
            ModelDataStore::readDoubleList(modelId(), kModifyTable, destinationKey, layer, period, species, values);
        // The read result is not tested; the size decides. A layer with no usable list starts from
        // zeros, which also keeps the indexing below in range.
        if (values.size() != count)
            ZModflowUtility::fillDoubleList(values, count, 0.0);
        for (int i = 0; i < count; ++i)
            if (target.containsCell(i))
                values[i] = ShapeValueApplication::combine(code, values.at(i), source.at(i));
        // Keeps the loaded array equal to what is stored, which ApplySourceData relies on when it
        // fills the IBOUND or ICBOUND buffer afterwards.
        if (layer == grid().currentLayer)
            m_currentValues = values;
        ModelDataStore::writeDoubleList(modelId(), kModifyTable, destinationKey, layer, period, species, values);
    }
    return true;
}
