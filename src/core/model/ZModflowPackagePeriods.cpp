// Operations on the stored arrays of whole stress periods: interpolation between two periods
// and the resampling of one period's data for a refined grid.
#include "core/model/ZModflowPackage.h"

#include "core/model/PackageLayerData.h"
#include "core/model/PackageRefinement.h"

#include "core/interaction/ProgressSteps.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"

#include <QVector>

namespace {

const QString kPeriodArrayTable = QStringLiteral("ModelData");

// The simulation time at the end of the period's last time step, in model time units.
double periodEndTime(const ZModflowDiscretization& dis, int period)
{
    // Time steps count from 0, so a period of ten steps ends with step 9.
    return dis.GetElapsedTime(period, dis.GetNumberOfTimeSteps(period) - 1, 1.0);
}

// The stored array, or zeros when it is missing or of another size.
QList<double> storedArrayOrZeros(const QString& modelId, const QString& key, int layer, int period, int species,
                                 int size)
{
    // Callers index the result up to size without a check. A missing end period therefore counts
    // as zero: halfway from 10 to a missing array gives 5.
    QList<double> values;
    if (!ModelDataStore::readDoubleList(modelId, kPeriodArrayTable, key, layer, period, species, values)
        || values.size() != size)
        return QVector<double>(size, 0.0).toList();
    return values;
}

}  // namespace

void ZModflowPackage::InterpolatePeriods(int first, int last, int species)
{
    // The map's flag for each array decides whether it is interpolated or copied unchanged from
    // the first period.
    InterpolateArrays(first, last, species, GetDataArrayNames());
}

// Fills the periods strictly between first and last, both counted from 0; the two end periods are
// only read. Arrays flagged true are interpolated linearly over time, the others repeat the first
// period's values. What was stored for the periods between is replaced.
void ZModflowPackage::InterpolateArrays(int first, int last, int species, const QMap<QString, bool>& arrays)
{
    const ZModflowDiscretization* dis = grid().discretization;
    // A difference below 2 leaves no period in between to fill.
    if (!dis || first < 0 || last >= dis->periods.size() || last - first < 2)
        return;
    // Real end times: periods ending 10.9 and 40.2 weigh as such, and periods closer than one
    // time unit still interpolate.
    const double t0 = periodEndTime(*dis, first);
    const double span = periodEndTime(*dis, last) - t0;
    // Written as a negation so that a span that is not a number is refused along with zero and
    // negative ones, before it becomes a divisor.
    if (!(span > 0.0))
        return;
    const int size = dis->NCOL * dis->NROW;
    QList<int> layers;
    // A two-dimensional package stores one array under layer -1 instead of one for each layer.
    if (m_twoDimensional)
        layers << -1;
    else
        for (int layer = 0; layer < dis->NLAY; ++layer)
            layers << layer;
    const QString note = QStringLiteral("Interpolated between periods %1 and %2").arg(first + 1).arg(last + 1);

    int step = 0;
    for (auto array = arrays.constBegin(); array != arrays.constEnd(); ++array) {
        for (int layer : layers) {
            const QList<double> a = storedArrayOrZeros(modelId(), array.key(), layer, first, species, size);
            const QList<double> b = array.value() ? storedArrayOrZeros(modelId(), array.key(), layer, last, species, size)
                                                  : QList<double>();
            for (int period = first + 1; period < last; ++period) {
                QList<double> values = a;
                if (array.value()) {
                    // With period ends at 10, 20 and 40, the middle period gets w = 10 / 30. A
                    // cell going from 3 to 6 then becomes 4.
                    const double w = (periodEndTime(*dis, period) - t0) / span;
                    for (int i = 0; i < size; ++i)
                        values[i] = (b.at(i) - a.at(i)) * w + a.at(i);
                }
                ModelDataStore::writeDoubleList(modelId(), kPeriodArrayTable, array.key(), layer, period, species, values);
                // True for layer -1 and for layer 0, so the status and note are set once per array
                // and period, not again for each deeper layer.
                if (layer <= 0) {
                    SetPeriodStatus(period, 1, 1);
                    m_periodDataStatus[period].notes = note;
                }
                // The number runs over arrays, layers and periods together: two arrays, three
                // layers and four periods between end at 24.
                emit AdvanceInterpolationStep(++step);
            }
        }
    }
}

void ZModflowPackage::refineStoredPeriod(PackageRefinement& refinement, const QList<int>& columnCounts,
                                         const QList<int>& rowCounts, const QList<int>& layerCounts, int period)
{
    const auto status = m_periodDataStatus.constFind(period);
    // Periods without an entry, or with an existence flag of 0 or less, have nothing to resample
    // and leave the package untouched.
    if (status != m_periodDataStatus.constEnd() && status->ExistenceFlag > 0) {
        refinement.LoadPeriodData(period);
        const int columns = refinement.RefineColumns(columnCounts);
        const int rows = refinement.RefineRows(rowCounts);
        refinement.RefineLayers(layerCounts);
        PackageLayerData* data = layerData();
        // The refined data must be saved before the reload below, which reads the same period
        // again.
        if (data)
            data->SaveData(period, -1, -1);
        m_loadedPeriod = -1;
        if (data)
            data->LoadData(period, -1, -1, true, true);
        m_modified = true;
        markProjectChanged();
        // The extent counts from 1 and now spans the refined columns and rows. It is set before
        // the basic settings are rebuilt.
        startColumn = 1;
        endColumn = columns;
        startRow = 1;
        endRow = rows;
        SetBasicSettingsXML();
    }
}
