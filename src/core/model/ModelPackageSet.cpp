/*
 * Keeps the package list, the pointer of each kind, the companions and the edited object in step.
 * Nothing here deletes a package, so code that deletes one while the set stays in use must call
 * forgetPackage, or dangling pointers remain.
 */
#include "core/model/ModelPackageSet.h"

#include "core/tree/ZObjectData.h"
#include "core/model/ZModflowPackage.h"

#include <QDateTime>

void ModelPackageSet::registerPackage(PackageKind kind, ZModflowPackage* package)
{
    // A null package empties the slot and leaves the list alone; a package replaced in its slot
    // likewise stays in the list until it is forgotten.
    typedPackages[int(kind)] = package;
    if (package && !packages.contains(package))
        packages.append(package);
}

void ModelPackageSet::addCompanion(ZModflowPackage* companion)
{
    if (!packages.contains(companion))
        packages.append(companion);
    if (!m_companions.contains(companion))
        m_companions.append(companion);
}

QList<ZModflowPackage*> ModelPackageSet::modelOwnedPackages() const
{
    QList<ZModflowPackage*> owned;
    for (ZModflowPackage* package : packages)
        if (!m_companions.contains(package))
            owned.append(package);
    return owned;
}

void ModelPackageSet::forgetPackage(ZModflowPackage* package)
{
    packages.removeOne(package);
    m_companions.removeOne(package);
    // All slots are searched, since one package may have been registered for several kinds.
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

void ModelPackageSet::markDependentPackagesModified(int dataType)
{
    for (ZModflowPackage* package : packages) {
        if (package->dependsOnDataTypes().contains(dataType)) {
            package->setModified(true);
            package->setModifiedDateTime(QDateTime::currentDateTime());
        }
    }
}

ZModflowPackage* ModelPackageSet::typedPackage(PackageKind kind) const
{
    ZModflowPackage* package = typedPackages[int(kind)];
    // A package whose type does not match its slot counts as absent, so packageAs and
    // packageOutputs give null for it too.
    return package && package->m_Type == PackageKindTable::info(kind).dataType ? package : nullptr;
}

void ModelPackageSet::adoptMadePackage(PackageKind kind, ZModflowPackage* package)
{
    // Null is ignored here, whereas registerPackage would empty the slot with it.
    if (package && typedPackages[int(kind)] != package)
        registerPackage(kind, package);
}

const ZModflowPackageOutputs* ModelPackageSet::packageOutputs(PackageKind kind) const
{
    const ZModflowPackage* package = typedPackage(kind);
    return package ? package->outputs() : nullptr;
}

ZModflowPackage* ModelPackageSet::GetPackageByKey(const QString& key) const
{
    for (ZModflowPackage* package : packages)
        if (package->m_id == key)
            return package;
    return nullptr;
}
