#pragma once

#include "results/ZModflowLayerResult.h"

// The model's binary head file ("modflow.head" in the model folder). A cell without head holds
// HNOFLO (inactive) or HDRY (dry): interpolation leaves them out, a cell that neither record
// gives and a point without value read HDRY, and layers without record read HNOFLO in sections.
class ZModflowHeadResult : public ZModflowLayerResult
{
public:
    explicit ZModflowHeadResult(ZModflowData* model);

    QString getClassName() const override { return QStringLiteral("ZModflowHeadResult"); }

protected:
    bool isNoData(double value, double tolerance) const override;
    double emptyCellValue() const override;
    double missingLayerValue() const override;
};
