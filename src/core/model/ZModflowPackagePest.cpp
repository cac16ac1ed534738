// PEST parameters of a package's layer arrays: their uses and the estimates taken into them.

#include "core/model/ZModflowPackage.h"

#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/tree/ZItemLink.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QVector>

#include <cmath>
#include <map>

namespace {

// Running totals for one parameter number. They cover all requested layers, so the mean weighs
// cells equally, not layers.
struct PestParameterCells
{
    int count = 0;
    double sum = 0.0;
};

}  // namespace

QStringList ZModflowPackage::GetArrayPestParameters(const QString& valueKey, const QString& parameterKey,
                                                    const QString& prefix, int layer, int period, int count)
{
    return GetArrayPestParameters(valueKey, parameterKey, prefix, QList<int>{layer}, period, count);
}

// Gives one text per parameter number in use, in rising order because the map sorts its keys. With
// prefix P, two cells of number 7 holding 2 and 4 give P_7@ followed by the formatted mean, 3.
QStringList ZModflowPackage::GetArrayPestParameters(const QString& valueKey, const QString& parameterKey,
                                                    const QString& prefix, const QList<int>& layers, int period,
                                                    int count)
{
    const QString table = QStringLiteral("ModelData");
    // Numbers outside 1 .. limit - 1 name no parameter and are left out.
    std::map<int, PestParameterCells> parameters;
    for (const int layer : layers) {
        QList<double> numbers;
        QList<double> values;
        // A layer counts only if both its numbers and its values are there with the expected size;
        // otherwise it is skipped and the remaining layers still count.
        if (!ModelDataStore::readDoubleList(modelId(), table, parameterKey, layer, period, -1, numbers) ||
            !ModelDataStore::readDoubleList(modelId(), table, valueKey, layer, period, -1, values) ||
            numbers.size() != count || values.size() != count)
            continue;
        for (int cell = 0; cell < count; ++cell) {
            // Fractions are cut off before the range test: 3.9 counts as parameter 3, and 0.5
            // becomes 0 and names none.
            const double number = std::trunc(numbers.at(cell));
            // The negated form also drops a value that is not a number, which must not reach the
            // conversion to int.
            if (!(number > 0 && number < ZModflowUtility::parameterNumberLimit))
                continue;
            PestParameterCells& cells = parameters[int(number)];
            ++cells.count;
            cells.sum += values.at(cell);
        }
    }
    QStringList result;
    for (const auto& [number, cells] : parameters) {
        const double mean = cells.count < 1 ? 0.0 : cells.sum / cells.count;
        result << QStringLiteral("%1_%2@%3").arg(prefix).arg(number).arg(ZModflowUtility::formatReal(mean));
    }
    return result;
}

// Returns false only when a changed array could not be stored; having nothing to take counts as
// success. Numbers and values have separate periods, so one set of parameter numbers can serve
// values stored under another period.
bool ZModflowPackage::TakeArrayPestEstimates(const QString& valueKey, const QString& parameterKey, const QString& prefix,
                                             int layer, int valuePeriod, int numberPeriod, double defaultValue,
                                             const PestEstimates& estimates, PestEstimates::Taken& taken)
{
    const QString table = QStringLiteral("ModelData");
    const QString id = modelId();
    const int count = grid().GetNumberOfColumns() * grid().GetNumberOfRows();
    QList<double> numbers;
    if (!ModelDataStore::readDoubleList(id, table, parameterKey, layer, numberPeriod, -1, numbers) || numbers.size() != count)
        return true;
    QList<double> values;
    // Without a usable stored array the values start at the default. That full array is written
    // only if an estimate changes something.
    if (!ModelDataStore::readDoubleList(id, table, valueKey, layer, valuePeriod, -1, values) || values.size() != count)
        values = QVector<double>(count, defaultValue).toList();
    // A tally for this array alone: the caller's total may already hold changes from other arrays
    // and could not tell whether this one needs writing.
    PestEstimates::Taken here;
    for (int cell = 0; cell < count; ++cell)
        estimates.take(ZModflowUtility::templateParameterName(prefix, numbers.at(cell)), values[cell], here);
    taken.add(here);
    if (!here.changed)
        return true;
    // Stored before the signal goes out, so a receiver that reads the array again finds the new
    // values.
    const bool stored = ModelDataStore::writeDoubleList(id, table, valueKey, layer, valuePeriod, -1, values);
    // A contour map of the array draws it again.
    emit modelNotices().arrayChanged(valueKey);
    return stored;
}

// Brings the package's state up to date after estimates were taken; it stores no array itself, so
// the taking has to come first.
void ZModflowPackage::estimatesTaken()
{
    m_status = DataChanged;
    SetBasicSettingsXML();
    markModelDataChanged(m_Type);
    // What the map drew of the package is drawn again from the stored values.
    m_displayCells.clear();
    // The display cells are already cleared here, so a redraw set off by this notice cannot reuse
    // them.
    announceCellDataChanged();
    if (m_item)
        m_item->updateObject(false);
    markProjectChanged();
}
