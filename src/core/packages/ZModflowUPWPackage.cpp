/*
 * Passes the UPW package's file, check and PEST work to a LayerPropertyFlowFile in its UPW form.
 * file() builds a new one over this package for every call, so nothing held in that object lasts
 * from one call to the next; what must last is copied back into the package.
 */
#include "core/packages/ZModflowUPWPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModflowRunSettings.h"

#include <limits>
#include <QTextStream>

ZModflowUPWPackage::ZModflowUPWPackage(const PackageParts& parts)
    : ZModflowPackage(parts, nullptr, 0.0, false, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 1)
{
    setKindIdentity(PackageKind::UPW);
    printFlagDependent = true;
    joinModel();
}

ZModflowUPWPackage::~ZModflowUPWPackage()
{
    packageSet().forgetPackage(this);
}

LayerPropertyFlowFile ZModflowUPWPackage::file()
{
    // Nothing in this class fills the last two arguments; they are passed as constructed because
    // the form takes an options set and a list of layers.
    return LayerPropertyFlowFile(*this, LayerPropertyFlowFile::Form::UPW, m_noOptions, m_noLayerWet);
}

QStringList ZModflowUPWPackage::SearchPestParameters(bool filter)
{
    return grid().discretization ? file().searchPestParameters(filter) : QStringList();
}

PestEstimates::Taken ZModflowUPWPackage::TakePestEstimates(const PestEstimates& estimates)
{
    return grid().discretization ? file().takePestEstimates(estimates) : PestEstimates::Taken();
}

int ZModflowUPWPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    // Without a discretization nothing is written and the caller gets -1.
    return grid().discretization ? file().writeInputFile(log, folder) : -1;
}

int ZModflowUPWPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    return grid().discretization ? file().writeTemplateFile(log, folder) : -1;
}

bool ZModflowUPWPackage::CheckModelData(QTextStream* log)
{
    return file().checkModelData(log);
}

QString ZModflowUPWPackage::GetNameFileEntry()
{
    return flowPackageNameFileEntry(PackageKind::UPW);
}

bool ZModflowUPWPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    // Kept in a local because the budget unit is read back from the same object that did the
    // import; a second call of file() would give a new object that has read nothing.
    LayerPropertyFlowFile reader = file();
    const bool read = reader.importFile(log, fileName);
    IUPWCB = reader.budgetUnitRead;
    return read;
}

void ZModflowUPWPackage::DecodeParameterType(int layer, const QString& type, const QList<MF2KParameter>& parameters,
                                             QTextStream* log)
{
    // Without a discretization the parameters are passed over and nothing is logged.
    if (grid().discretization)
        file().decodeParameterType(layer, type, parameters, log);
}
