#include "packages/ZModflowMNWIPackage.h"

#include "app/XEnum.h"
#include "formats/ModflowFileModel.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"
#include "packages/PackageFileSteps.h"
#include "packages/ZModflowMNW2Package.h"

#include <QRegularExpression>

namespace {

const QString kMnwiFileName = QStringLiteral("modflow.mnwi");

}  // namespace

ZModflowMNWIPackage::ZModflowMNWIPackage(ZModflowData* model, ZModflowMNW2Package* owner)
    : ZModflowFlowPackage(model, nullptr), m_owner(owner)
{
    setIdentity(XEnum::MDT_MNWI, tr("Multi-Node Well Information (MNWI)"),
                tr("Modflow Multi-Node Well Information (MNWI) Package"), kMnwiFileName);
    m_id = key;
    periodDependent = false;
    if (owner)
        Active = owner->Active;
    GetBasicSettingsXML();
    if (model && !packagesOf(model)->packages.contains(this))
        packagesOf(model)->packages.append(this);
}

ZModflowMNWIPackage::~ZModflowMNWIPackage()
{
    if (m_owner)
        m_owner->forgetCompanion();
}

QString ZModflowMNWIPackage::GetNameFileEntry()
{
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = kMnwiFileName;
    if (!m_owner || !m_owner->Active)
        return QString();
    return ModflowFileModel::NameFileLine(QStringLiteral("MNWI"), kUnit, m_qsOutputFileName);
}

QString ZModflowMNWIPackage::inputFileText() const
{
    const auto unit = [](bool on, int number) { return on ? number : 0; };
    const bool wel1 = m_owner && m_owner->WEL1flag;
    const bool qsum = m_owner && m_owner->QSUMflag;
    const bool bynode = m_owner && m_owner->BYNDflag;
    return QStringLiteral("%1 %2 %3 -- 1. WEL1flag, QSUMflag, BYNDflag\r\n0")
        .arg(unit(wel1, kWel1Unit))
        .arg(unit(qsum, kQsumUnit))
        .arg(unit(bynode, kBynodeUnit));
}

int ZModflowMNWIPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildInputFile)
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = kMnwiFileName;
    GetBasicSettingsXML();
    return PackageFileSteps::buildInputFile(*this, log, PackageFileSteps::folderOfFiles(folder), [&](QTextStream& out) {
        out << inputFileText();
        return true;
    });
}

bool ZModflowMNWIPackage::SetBasicSettingsXML()
{
    return PackageFileSteps::storeSettings(*this, getClassName(), {});
}

bool ZModflowMNWIPackage::GetBasicSettingsXML()
{
    return PackageFileSteps::loadSettings(*this, QStringLiteral("ZModflowMNWIPackage::GetBasicSettingsXML"), {});
}

bool ZModflowMNWIPackage::ImportFromModflowFile(QTextStream* log)
{
    if (!m_owner)
        return false;
    return PackageFileSteps::importInputFile(*this, log, QStringLiteral("mnwi"), [&](QTextStream& in, const QString&) {
        static const QRegularExpression separators(QStringLiteral("[,\\s]"));
        const QStringList parts = in.readLine().split(separators, Qt::SkipEmptyParts);
        const auto on = [&](int i) { return i < parts.size() && parts.at(i).toInt() > 0; };
        m_owner->WEL1flag = on(0);
        m_owner->QSUMflag = on(1);
        m_owner->BYNDflag = on(2);
        SetBasicSettingsXML();
        return true;
    });
}
