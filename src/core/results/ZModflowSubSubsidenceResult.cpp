#include "results/ZModflowSubSubsidenceResult.h"

#include "model/ModelParts.h"
#include "model/ModelResultHooks.h"

ZModflowSubSubsidenceResult::ZModflowSubSubsidenceResult(ZModflowData* model)
    : ZModflowSubSubsidenceResult(model, model ? resultHooksOf(model)->subsidenceFileName : QString())
{
}

ZModflowSubSubsidenceResult::ZModflowSubSubsidenceResult(ZModflowData* model, const QString& fileName)
    : ZModflowHeadResult(model)
{
    if (model)
        setFilePath(resultHooksOf(model)->resultFiles().path(fileName));
}

void ZModflowSubSubsidenceResult::setRecordLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    clearIndex();
}

bool ZModflowSubSubsidenceResult::indexesRecord(const ModflowLayerRecordFile::Header& header) const
{
    return m_label.isEmpty()
           || QString::fromLatin1(header.text).trimmed().compare(m_label.trimmed(), Qt::CaseInsensitive) == 0;
}

double ZModflowSubSubsidenceResult::ReadCellValue(int position, int cell)
{
    const double value = ZModflowHeadResult::ReadCellValue(position, cell);
    return value == kNoValue ? 0.0 : value;
}
