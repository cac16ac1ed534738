#pragma once

#include "core/results/ZModflowHeadResult.h"

#include <QString>

// The subsidence package's subsidence file ("modflow.subsidence"): one layer-1 record per saved
// step in the head file's layout. Only the records of the label the map reads are indexed (the
// compaction file holds the interbed systems' records beside the layers'), a value that cannot
// be read is 0, and the layers without record in sections are 0 as well.
class ZModflowSubSubsidenceResult : public ZModflowHeadResult
{
public:
    ZModflowSubSubsidenceResult(const ModelGrid* grid, const ModflowRunSettings* runSettings, const QString& path);

    QString getClassName() const override { return QStringLiteral("ZModflowSubSubsidenceResult"); }

    // The engine's 16-character record label; an empty label indexes every record.
    void setRecordLabel(const QString& label);
    const QString& recordLabel() const { return m_label; }

    double ReadCellValue(int position, int cell) override;

protected:
    double missingLayerValue() const override { return 0.0; }
    bool indexesRecord(const ModflowLayerRecordFile::Header& header) const override;

private:
    QString m_label;
};
