#include "model/ModelPackageSet.h"

#include "tree/ZObjectData.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackage.h"
#include "model/ZMt3dData.h"

#include <QDateTime>

void ModelPackageSet::registerPackage(PackageKind kind, ZModflowPackage* package)
{
    typedPackages[int(kind)] = package;
    if (package && !packages.contains(package))
        packages.append(package);
}

void ModelPackageSet::forgetPackage(ZModflowPackage* package)
{
    packages.removeOne(package);
    for (ZModflowPackage*& typed : typedPackages)
        if (typed == package)
            typed = nullptr;
    if (editingData == package)
        editingData = nullptr;
}

ZModflowPackage* ModelPackageSet::editedPackage() const
{
    return ZObjectData::packageOf(editingData);
}

void ModelPackageSet::MarkPackagesModified(int dataType)
{
    for (ZModflowPackage* package : owner.packagesOutdatedBy(dataType))
        package->Status = ZModflowPackage::DataChanged;
    for (ZModflowPackage* package : owner.GetMt3dData()->packagesOutdatedBy(dataType))
        package->Status = ZModflowPackage::DataChanged;
    for (ZModflowPackage* package : packages) {
        if (package->dependsOnDataTypes.contains(dataType)) {
            package->modified = true;
            package->ModifiedDateTime = QDateTime::currentDateTime();
        }
    }
}

ZModflowPackage* ModelPackageSet::typedPackage(PackageKind kind) const
{
    ZModflowPackage* package = typedPackages[int(kind)];
    return package && package->m_Type == PackageKindTable::info(kind).dataType ? package : nullptr;
}

ZModflowPackage* ModelPackageSet::packageCreatedOnUse(PackageKind kind)
{
    if (ZModflowPackage* package = typedPackage(kind))
        return package;
    const PackageKindInfo::Factory& create = PackageKindTable::info(kind).create;
    if (!create)
        return nullptr;
    // The package registers itself; one that does not is registered here so the model owns it.
    if (ZModflowPackage* made = create(owner); made && typedPackages[int(kind)] != made)
        registerPackage(kind, made);
    return typedPackage(kind);
}

const ZModflowPackageOutputs* ModelPackageSet::packageOutputs(PackageKind kind) const
{
    const ZModflowPackage* package = typedPackage(kind);
    return package ? package->outputs() : nullptr;
}

const ZModflowPackageOutputs* ModelPackageSet::outputControl()
{
    const ZModflowPackage* oc = packageCreatedOnUse(PackageKind::OC);
    return oc ? oc->outputs() : nullptr;
}

ZModflowPackage* ModelPackageSet::GetPackageByKey(const QString& key) const
{
    for (ZModflowPackage* package : packages)
        if (package->m_id == key)
            return package;
    return nullptr;
}
