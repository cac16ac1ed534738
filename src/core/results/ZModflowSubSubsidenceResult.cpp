/*
 * Filters the head reader's records by label while scanning, and turns a failed cell read into 0.
 */
#include "core/results/ZModflowSubSubsidenceResult.h"

ZModflowSubSubsidenceResult::ZModflowSubSubsidenceResult(const ModelGrid* grid, const ModflowRunSettings* runSettings,
                                                         const QString& path)
    : ZModflowHeadResult(grid, runSettings, path)
{
}

void ZModflowSubSubsidenceResult::setRecordLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    // The index holds only the old label's records, so the file must be scanned again.
    clearIndex();
}

bool ZModflowSubSubsidenceResult::indexesRecord(const ModflowLayerRecordFile::Header& header) const
{
    // Both sides are trimmed, so the blanks that pad a record's label do not matter.
    return m_label.isEmpty()
           || QString::fromLatin1(header.text).trimmed().compare(m_label.trimmed(), Qt::CaseInsensitive) == 0;
}

double ZModflowSubSubsidenceResult::ReadCellValue(int position, int cell)
{
    const double value = ZModflowHeadResult::ReadCellValue(position, cell);
    return value == kNoValue ? 0.0 : value;
}
