/*
 * Builds the input file and the PEST template of an internal flow package. Both methods return -1
 * when there is nothing to write; otherwise they run the derived writeFile inside runBuildStep and
 * turn a result of 2 into the failed status of the file concerned. The destructor has the package
 * set forget the package.
 */
#include "core/packages/base/InternalFlowPackage.h"

#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/packages/flow/FlowPackageFiles.h"

#include <limits>

InternalFlowPackage::InternalFlowPackage(const PackageParts& parts, PackageKind kind)
    : ZModflowPackage(parts, nullptr, 0.0, false, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 1),
      m_kind(kind)
{
    setKindIdentity(kind);
    setPrintFlagDependent(true);
}

InternalFlowPackage::~InternalFlowPackage()
{
    packageSet().forgetPackage(this);
}

QString InternalFlowPackage::GetNameFileEntry()
{
    return flowPackageNameFileEntry(m_kind);
}

int InternalFlowPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted() || isExcludedFromBuild() || !grid().discretization)
        return -1;
    const int result = FlowPackageFiles::runBuildStep(log, [&] { return writeFile(log, folder, false); });
    if (result == 2)
        setStatus(BuildFailed);
    return result;
}

int InternalFlowPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    // Unlike the input file, the template does not depend on rebuildWanted, so it is written at
    // every call that passes these tests.
    if (isExcludedFromBuild() || !grid().discretization || SearchPestParameters(true).isEmpty())
        return -1;
    const int result = FlowPackageFiles::runBuildStep(log, [&] { return writeFile(log, folder, true); });
    if (result == 2)
        setTemplateStatus(2);
    return result;
}
