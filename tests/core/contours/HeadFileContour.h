/*
 * GetLayerValues copies the reader's record into Result2D unchanged and returns a copy with the
 * marked cells blanked. The section methods leave their lists as they are.
 */
#pragma once

#include "core/contours/ContourModelParts.h"
#include "core/values/ValueFunctions.h"
#include "core/contours/ZModflowContour.h"
#include "core/model/ZModflowData.h"
#include "core/results/ZModflowHeadResult.h"

// A head map over the model's head reader: the record of the map's layer, period and step, with
// HNOFLO and HDRY cells shown as cells without value.
class HeadFileContour : public ZModflowContour
{
public:
    explicit HeadFileContour(ZModflowData* model, ZItemLink* item = nullptr)
        : ZModflowContour(ContourModelParts::of(model), item)
    {
        m_qsObjectType = QStringLiteral("MDT_HeadContour");
        m_id = QStringLiteral("h1");
    }

    void UpdateValueRange(const QDateTime&) override {}
    void GetLayerValues(QList<double>& displayValues) override
    {
        displayValues.clear();
        int ncol = 0, nrow = 0, nlay = 0;
        // A locked map reuses its values only while their count fits the grid; an empty or wrongly
        // sized list is read anew even with Sync 0.
        if (Sync == 0 && gridSize(ncol, nrow, nlay) && Result2D.size() == ncol * nrow) {
            displayValues = blanked(Result2D);
            return;
        }
        // Cleared before the first check that can fail, so a missing file or record leaves both
        // lists empty instead of showing an earlier step.
        Result2D.clear();
        ZModflowHeadResult* reader = m_parts.results->GetHeadResult();
        if (!reader->ScanFile() || !gridSize(ncol, nrow, nlay))
            return;
        const std::unique_ptr<float[]> record = reader->GetRecord(layer, stressPeriod, timeStep);
        if (!record)
            return;
        for (int i = 0; i < ncol * nrow; ++i)
            Result2D.append(record[i]);
        displayValues = blanked(Result2D);
    }
    void GetRowSectionValues(QList<double>&, int) override {}
    void GetColumnSectionValues(QList<double>&, int) override {}

private:
    QList<double> blanked(const QList<double>& heads) const
    {
        // Marked cells are replaced, not dropped, so that each index still names the same cell.
        QList<double> values;
        for (double h : heads) {
            const bool none = isAlmostEqual(h, m_parts.runSettings->HNOFLOW, 1e-5, 0.0, 2)
                              || isAlmostEqual(h, m_parts.runSettings->HDRY, 1e-5, 0.0, 2);
            values.append(none ? kNoCellValue : h);
        }
        return values;
    }
};
