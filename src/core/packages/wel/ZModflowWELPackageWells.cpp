// The well package's well-file import and its removal of wells by rate.
#include "core/packages/wel/ZModflowWELPackage.h"

#include "core/formats/ModflowInputReader.h"
#include "core/app/XEnum.h"
#include "core/tree/ZObjectData.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/base/WellFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <QTextStream>

namespace {

QList<double> wellLayerArray(const QString& modelId, XEnum::ModelDataType type, int layer, int size, double missing)
{
    QList<double> values;
    ModelDataStore::readDoubleList(modelId, QStringLiteral("ModelData"), modelDataTypeName(type), layer, -1, -1, values);
    // An array of the wrong length, an empty one included, is replaced as a whole. Callers can
    // therefore index the result by row * ncol + column for a cell of the grid without testing its
    // length.
    if (values.size() != size)
        values = QVector<double>(size, missing).toList();
    return values;
}

}  // namespace

bool ZModflowWELPackage::ImportWellFile(const QString& fileName)
{
    const ModelGrid* modelGrid = &grid();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for reading.\n"));
        return false;
    }
    QTextStream in(&file);
    const ModflowInputReader counted(in, file.fileName());
    WellFile wellFile;
    if (!wellFile.read(in)) {
        UserInteraction::error(QCoreApplication::translate("ZModflowWELPackage", "The file does not contain valid data."));
        return false;
    }
    ZModflowDiscretization* dis = modelGrid->discretization;
    // This and the earlier returns come before beginWait(), so none of them leaves a wait without
    // its endWait().
    if (!dis)
        return false;
    UserInteraction::current().beginWait();
    setProgressStep(ProgressStep::ImportWellFile);
    UserInteraction::current().progressNote(progressStep());
    int ncol = 0, nrow = 0, nlay = 0;
    modelGrid->GetModelSize(ncol, nrow, nlay);
    const int size = ncol * nrow;
    const QString id = modelId();

    // The wells that lie in the grid, with their screens as elevations.
    const QList<double> groundTop = wellLayerArray(id, XEnum::MDT_CellTop, 0, size, 0.0);
    QList<temWell2> entered = wellFile.wellsInGrid(
        *dis, [&groundTop, ncol](int column, int row) { return groundTop.at(row * ncol + column); });

    // Layer weights: screen length in the cell times its horizontal conductivity.
    for (int layer = 0; layer < nlay; ++layer) {
        const QList<double> top = wellLayerArray(id, XEnum::MDT_CellTop, layer, size, 0.0);
        const QList<double> bottom = wellLayerArray(id, XEnum::MDT_CellBottom, layer, size, 0.0);
        const QList<double> hk = wellLayerArray(id, XEnum::MDT_HK, layer, size, 0.0);
        // Without stored IBOUND data the cells count as active (1), whereas missing conductivity
        // counts as 0 and gives the layer no weight.
        const QList<double> ibound = wellLayerArray(id, XEnum::MDT_IBOUND, layer, size, 1.0);
        const QList<double> startingHead =
            wellFile.head ? wellLayerArray(id, XEnum::MDT_StartingHead, layer, size, 0.0) : QList<double>();
        for (temWell2& e : entered) {
            const int v = e.row * ncol + e.column;
            for (const auto& screen : qAsConst(e.screens)) {
                // The part of the screen inside the cell runs from the lower of the two tops to
                // the higher of the two bottoms. A screen from 30 to 10 in a cell from 25 to 0 has
                // 15 in it; with a conductivity of 2 the weight is 30. If the file asks for the
                // head and it is 20, the top drops to 20 and the weight to 20.
                double t = std::min(screen.first, top.at(v));
                if (wellFile.head)
                    t = std::min(t, startingHead.at(v));
                const double s = std::max(screen.second, bottom.at(v));
                // Screens outside the cell give a length of 0 or less and are passed over. Several
                // screens in one layer add up.
                if (t - s > 0 && ibound.at(v) != 0)
                    e.layerValues[layer] += (t - s) * hk.at(v);
            }
        }
    }

    // Every period holds a list of its own before wells are added to some.
    const int nper = modelGrid->GetNumberOfStressPeriods();
    // This pass must finish before any well is added. Otherwise a period that reuses an earlier
    // list would also pick up the wells meant for the earlier period alone.
    for (int period = 0; period < nper; ++period)
        if (!HasPeriodData(period)) {
            LoadData(period, -1, -1, true, true);
            SaveCells(period, m_Cells, true);
        }

    if (!entered.isEmpty()) {
        for (auto it = wellFile.rows.constEnd(); it != wellFile.rows.constBegin();) {
            --it;
            // The file counts periods from 1, so key 3 is period index 2. Periods beyond the
            // model's are skipped.
            const int period = it.key() - 1;
            if (period < 0 || period >= nper)
                continue;
            tickProgress();
            // m_Cells now holds this period's wells; the new ones are appended to them and the
            // list is saved once, after the last well.
            LoadData(period, -1, -1, true, true);
            const QList<QStringList>& rows = it.value();
            for (const temWell2& e : qAsConst(entered)) {
                double total = 0.0;
                for (double weight : e.layerValues)
                    total += weight;
                // Written as a negation so that a total that is not a number is caught too. A well
                // whose screens meet no active, conductive cell gets no records, and the division
                // below never sees a total of 0.
                if (!(total > 0))
                    continue;
                const double rate = WellFile::rowValue(rows.first(), e);
                for (int layer = 0; layer < nlay; ++layer) {
                    // The shares add up to the well's rate: -100 over weights 30 and 10 gives -75
                    // and -25.
                    const double q = rate * e.layerValues.at(layer) / total;
                    if (q == 0.0)
                        continue;
                    ZModflowWELCell well = newRecord(layer, e.row, e.column);
                    well.Q = q;
                    well.name = e.name;
                    // Row 0 holds the rates and row k + 1 the concentrations of the k-th species
                    // the file names. Extraction wells take none, and a species without a slot in
                    // the record is ignored.
                    for (int k = 0; q > 0 && k < wellFile.species.size() && k + 1 < rows.size(); ++k) {
                        const int species = wellFile.species.at(k);
                        if (species >= 0 && species < well.conc.size())
                            well.conc[species] = WellFile::rowValue(rows.at(k + 1), e);
                    }
                    m_Cells.append(well);
                }
            }
            SaveCells(period, m_Cells, true);
        }
    }
    file.close();
    setProgressStep(ProgressStep::None);
    UserInteraction::current().progressNote(progressStep());
    // m_Cells served as the working list above, so the period on display is loaded again.
    LoadData(modelGrid->currentStressPeriod, -1, -1, true, true);
    if (item())
        item()->updateObject(false);
    UserInteraction::current().endWait();
    return true;
}

void ZModflowWELPackage::RemoveWellsWithRates(double first, double second)
{
    if (first == second)
        return;
    const double lo = std::min(first, second), hi = std::max(first, second);
    UserInteraction::current().beginWait();
    const int nper = grid().GetNumberOfStressPeriods();
    bool removed = false;
    for (int period = 0; period < nper; ++period) {
        setProgressStep(ProgressStep::RemoveWells, ProgressStep::StressPeriod, period + 1, nper);
        UserInteraction::current().progressNote(progressStep());
        tickProgress();
        bool found = false;
        // A period without a stored list is left alone; saving one for it would cut it off from
        // the list it reuses.
        m_Cells = LoadCells(period, found);
        if (!found)
            continue;
        const int before = m_Cells.size();
        // Both bounds are included: with -5 and 0, rates of -5, -2 and 0 go, while -5.1 and 3
        // stay. The negated comparisons also remove a rate that is not a number, for which a plain
        // range test would be false.
        m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(),
                                     [lo, hi](const ZModflowWELCell& w) { return !(w.Q < lo) && !(w.Q > hi); }),
                      m_Cells.end());
        removed = removed || m_Cells.size() != before;
        SaveCells(period, m_Cells, true);
    }
    setProgressStep(ProgressStep::None);
    UserInteraction::current().progressNote(progressStep());
    // The loop leaves m_Cells at the last period's wells, so the current period is brought back
    // before the item is updated.
    LoadData(grid().currentStressPeriod, -1, -1, true, true);
    if (item())
        item()->updateObject(false);
    if (removed)
        setModifiedFlags();
    UserInteraction::current().endWait();
}
