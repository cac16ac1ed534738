#pragma once

#include "core/results/ZModflowLayerResult.h"

struct ModflowRunSettings;

// A binary head file (the model's "modflow.head", at the path the reader is made with). A cell
// without head holds HNOFLO (inactive) or HDRY (dry): interpolation leaves them out, a cell that
// neither record gives and a point without value read HDRY, and layers without record read
// HNOFLO in sections.
class ZModflowHeadResult : public ZModflowLayerResult
{
public:
    // The reader of the file at path, against the model's grid and markers.
    ZModflowHeadResult(const ModelGrid* grid, const ModflowRunSettings* runSettings, const QString& path);

    QString getClassName() const override { return QStringLiteral("ZModflowHeadResult"); }

protected:
    bool isNoData(double value, double tolerance) const override;
    double emptyCellValue() const override;
    double missingLayerValue() const override;

private:
    const ModflowRunSettings* m_runSettings;  // HNOFLOW and HDRY
};
