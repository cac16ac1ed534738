#include "core/model/DetachedPackageParts.h"

#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ZModflowResultReaders.h"

DetachedPackageParts::DetachedPackageParts()
    : resultHooks([] { return QString(); }, [](const ModelResultFiles&) { return nullptr; })
{
}

DetachedPackageParts::~DetachedPackageParts() = default;

void DetachedPackageParts::setTimeAndLengthUnits(int timeUnit, int lengthUnit)
{
    m_modelObject.timeUnit = timeUnit;
    m_modelObject.lengthUnit = lengthUnit;
}

bool DetachedPackageParts::LocateInputFile(QTextStream*, QString& fileName, int& unit, const QString&)
{
    // A file named by the caller is read as it is; no name file lists any other.
    unit = ZModflowUtility::unknownUnit;
    return !fileName.simplified().isEmpty();
}
