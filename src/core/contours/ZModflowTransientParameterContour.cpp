/*
 * Interpolates a transient sandbox between the two data periods that periodPair finds for the
 * shown stress period. The layer display and the cell query both go through periodPair and
 * interpolatedLayer; when periodPair returns false they leave the work to
 * ZModflowParameterContour. The layer display keeps its result in Result2D between calls, whereas
 * a cell query interpolates its whole layer each time.
 */
#include "core/contours/ZModflowTransientParameterContour.h"
#include "core/model/ModelParts.h"

#include "core/model/ZFDModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"

bool ZModflowTransientParameterContour::periodPair(int& previous, int& next, bool needSettings) const
{
    if (!isTimeDependent || !m_model)
        return false;
    // The sandbox's own array object keeps the period status with its settings.
    ZModflowAquiferProperty sandbox(dataType(), packagePartsOf(m_model), nullptr, QString(), QString(), 0.0, 1, -1e30, 1e30, QString(),
                                    true);
    if (needSettings && !sandbox.GetBasicSettingsXML())
        return false;
    previous = PreviousPeriodWithData(m_parts.grid, stressPeriod, sandbox.periodDataStatus());
    next = NextPeriodWithData(m_parts.grid, stressPeriod, sandbox.periodDataStatus());
    return true;
}

bool ZModflowTransientParameterContour::interpolatedLayer(int layerIndex, int previous, int next,
                                                          QList<double>& values) const
{
    QList<double> before, after;
    const bool hasBefore = readLayer(layerIndex, previous, before);
    const bool hasAfter = readLayer(layerIndex, next, after);
    if (hasBefore && hasAfter) {
        const ZModflowDiscretization& dis = *m_parts.grid->discretization;
        // A period's values are dated at the end of its last time step. The max keeps the step
        // index at 0 for a period that reports no steps.
        const QDateTime tPrevious = dis.GetTimeStepEndDateTime(previous, std::max(0, dis.GetNumberOfTimeSteps(previous) - 1));
        const QDateTime tNext = dis.GetTimeStepEndDateTime(next, std::max(0, dis.GetNumberOfTimeSteps(next) - 1));
        const QDateTime now = m_parts.identity->m_currentDateTime;
        const double g = double(tPrevious.msecsTo(now)) / 1000.0;
        const double h = double(now.msecsTo(tNext)) / 1000.0;
        // The current date cancels out of g + h, leaving the span between the two period ends,
        // which is 0 when previous and next are the same period. The loop tests that case first
        // because g / s would divide by zero.
        const double s = g + h;
        // With the ends at day 10 and day 30 and the date at day 15, g / s is 5 / 20, so 2 before
        // and 6 after give 3. The loop runs over the length of before, so after must be as long.
        values = before;
        for (int i = 0; i < values.size(); ++i) {
            if (s == 0)
                values[i] = (before[i] + after[i]) / 2;
            else if (g == 0)
                values[i] = before[i];
            else if (h == 0)
                values[i] = after[i];
            else
                values[i] = before[i] + g / s * (after[i] - before[i]);
        }
        return true;
    }
    if (hasBefore)
        values = before;
    else if (hasAfter)
        values = after;
    return hasBefore || hasAfter;
}

void ZModflowTransientParameterContour::GetLayerValues(QList<double>& displayValues)
{
    int previous = -2, next = -2;
    if (!periodPair(previous, next, false)) {
        ZModflowParameterContour::GetLayerValues(displayValues);
        return;
    }
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return;
    const int n = ncol * nrow;
    if (Sync >= 0 && Sync <= 2 && listNeedsFilling(Result2D, n)) {
        displayValues.clear();
        // When neither period reads, the layer becomes zeros, so Result2D still holds one value
        // per cell.
        if (interpolatedLayer(readLayerIndex(layer), previous, next, Result2D))
            subtractLayerReference(Result2D, layer);
        else
            Result2D = QVector<double>(n, 0.0).toList();
    }
    copyForDisplay(displayValues);
}

double ZModflowTransientParameterContour::GetCellValue(int cellIndex3D)
{
    int previous = -2, next = -2;
    if (!periodPair(previous, next, true))
        return ZModflowParameterContour::GetCellValue(cellIndex3D);
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return kNoValue;
    int column = 0, row = 0, cellLayer = 0;
    m_parts.grid->GetColumnRowLayer(column, row, cellLayer, cellIndex3D);
    // The position inside the layer: column 4 of row 2 with 10 columns is 24. A position outside
    // the layer gives kNoValue, a layer without data kNoCellValue.
    const int k = column + row * ncol;
    if (k < 0 || k >= ncol * nrow)
        return kNoValue;
    QList<double> values;
    if (!interpolatedLayer(readLayerIndex(cellLayer), previous, next, values))
        return kNoCellValue;
    subtractLayerReference(values, readLayerIndex(cellLayer));
    return values[k];
}
