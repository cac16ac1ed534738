// The transport arrays follow a refinement of the model grid.
#include "core/model/ZMt3dData.h"

#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "core/interaction/ProgressSteps.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"

#include <algorithm>

namespace {

// The arrays stored per species, in the order of their refinement.
const QList<int>& perSpeciesArrayTypes()
{
    // Built once and shared by refineStepCount and refineGrid, so a type added here is both
    // counted as progress and refined.
    static const QList<int> types = {
        XEnum::MDT_MT3DSCONC,        XEnum::MDT_MT3DDSP_DMCOEF,           XEnum::MDT_MT3DRCT_SrconcSorb,
        XEnum::MDT_MT3DRCT_SrconcIm, XEnum::MDT_MT3DRCT_Kd,               XEnum::MDT_MT3DRCT_Kdm,
        XEnum::MDT_MT3DRCT_Kdim,     XEnum::MDT_MT3DRCT_Kf,               XEnum::MDT_MT3DRCT_FreundlichA,
        XEnum::MDT_MT3DRCT_Kl,       XEnum::MDT_MT3DRCT_SorptionCapacity, XEnum::MDT_MT3DRCT_1stMTR_DS,
        XEnum::MDT_MT3DRCT_1stMTR_DD, XEnum::MDT_MT3DRCT_RC11,            XEnum::MDT_MT3DRCT_RC12,
        XEnum::MDT_MT3DRCT_RC14,     XEnum::MDT_MT3DRCT_RC21,             XEnum::MDT_MT3DRCT_RC24,
        XEnum::MDT_MT3DRCT_Ks};
    return types;
}

// The sink/source concentrations, stored per period and species.
QList<int> sinkSourceArrayTypes()
{
    QList<int> types;
    // Relies on the enumerators from MDT_MT3DSSM_EVT to MDT_MT3DSSM_MassLoading being consecutive,
    // both ends included. An unrelated value inserted between them would be refined as a
    // sink/source array.
    for (int type = XEnum::MDT_MT3DSSM_EVT; type <= XEnum::MDT_MT3DSSM_MassLoading; ++type)
        types.append(type);
    return types;
}

// Every cell of an old column (row, layer) becomes one per new one, as a list package's records
// do; a place outside the counts stays.
void refineLaterPeriodPlaces(QList<ZMt3dData::LaterPeriodConcentrations>& cells, const QList<int>& counts,
                             int ZMt3dData::LaterPeriodConcentrations::*coordinate)
{
    // Holds the first new index of each old one, as a running sum of the counts: counts 1, 3, 2
    // give 0, 1, 4.
    QList<int> first;
    int next = 0;
    for (int count : counts) {
        first.append(next);
        next += count;
    }
    QList<ZMt3dData::LaterPeriodConcentrations> refined;
    for (const ZMt3dData::LaterPeriodConcentrations& cell : qAsConst(cells)) {
        const int k = cell.*coordinate;
        if (k < 0 || k >= counts.size()) {
            refined.append(cell);
            continue;
        }
        // With counts 1, 3, 2 an old index 1 yields records at 1, 2 and 3, alike in everything but
        // this coordinate. A count of 0 drops the record.
        for (int j = 0; j < counts.at(k); ++j) {
            refined.append(cell);
            refined.last().*coordinate = first.at(k) + j;
        }
    }
    cells = refined;
}

}  // namespace

// Returns one more than the largest stored index, which is the number of zero-based indices to
// loop over: a largest value of 2 gives 3. An empty answer, as for a model with no rows, gives 0.
// The column name goes into the SQL text because an identifier can't be bound as a parameter, so
// callers must pass fixed names.
int ZMt3dData::storedMaximum(const char* column) const
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (!model || path.isEmpty())
        return 0;
    ZDatabase db(path);
    const QString text = db.selectString(
        QStringLiteral("SELECT MAX(%1) FROM ModelData WHERE ModelID = ?").arg(QLatin1String(column)), QVariantList{model->m_id});
    return text.isEmpty() ? 0 : text.toInt() + 1;
}

int ZMt3dData::refineStepCount() const
{
    if (!model)
        return 0;
    // Starts from the two arrays that refineGrid hands on without looking whether they are stored,
    // MDT_MT3DDSP_AL and MDT_MT3DRCT_PorosityIm.
    int steps = 2;
    for (int type : perSpeciesArrayTypes())
        steps += ModelDataStore::countModelData(model->m_id, modelDataTypeName(type), -1, -1, -1);
    for (int type : sinkSourceArrayTypes())
        steps += ModelDataStore::modelDataExists(model, modelDataTypeName(type), -1, -1, -1) ? 1 : 0;
    return steps;
}

void ZMt3dData::refineArray(int type, int period, int species, const QList<int>& columns, const QList<int>& rows,
                            const QList<int>& layers, ProgressSteps* progress)
{
    // The callers loop over whole ranges of periods and species, so many combinations may have no
    // array; those are passed over here.
    if (!ModelDataStore::modelDataExists(model, modelDataTypeName(type), -1, period, species))
        return;
    model->RefineStoredArray(type, columns, rows, layers, progress, period, species);
}

void ZMt3dData::refineGrid(const QList<int>& columns, const QList<int>& rows, const QList<int>& layers,
                           ProgressSteps* progress)
{
    if (!model)
        return;
    // At least one pass is made even when the query yields 0, so index 0 is still tried.
    const int speciesCount = std::max(1, storedMaximum("Species"));
    const int periodCount = std::max(1, storedMaximum("Period"));
    WaitScope wait;
    for (int type : {int(XEnum::MDT_MT3DDSP_AL), int(XEnum::MDT_MT3DRCT_PorosityIm)})
        model->RefineStoredArray(type, columns, rows, layers, progress, -1, -1);
    // These arrays vary by species but not by period, hence the period of -1.
    for (int s = 0; s < speciesCount; ++s)
        for (int type : perSpeciesArrayTypes())
            refineArray(type, -1, s, columns, rows, layers, progress);
    // Each pass works on the result of the one before and changes one coordinate, so the splits
    // multiply: a cell cut into 2 columns, 3 rows and 1 layer ends as 6 records. Each pass must
    // get the counts that belong to its coordinate.
    refineLaterPeriodPlaces(laterPeriodConcentrations, columns, &LaterPeriodConcentrations::column);
    refineLaterPeriodPlaces(laterPeriodConcentrations, rows, &LaterPeriodConcentrations::row);
    refineLaterPeriodPlaces(laterPeriodConcentrations, layers, &LaterPeriodConcentrations::layer);
    if (!laterPeriodConcentrations.isEmpty())
        writeXML();
    // The function builds a new list on each call, so it is fetched once ahead of the nested
    // loops.
    const QList<int> sinkSources = sinkSourceArrayTypes();
    for (int p = 0; p < periodCount; ++p)
        for (int s = 0; s < speciesCount; ++s)
            for (int type : sinkSources)
                refineArray(type, p, s, columns, rows, layers, progress);
}
