#pragma once

#include "core/model/PackageKindTable.h"

#include <QList>

#include <array>

class QString;
class ZModflowPackage;
class ZModflowPackageOutputs;
class ZObjectData;

// The packages of one model: the discretization and every package, owned by the model, in
// name-file order, the typed pointer of each kind, and the data object in edit mode. The model
// makes the packages of output control and the solvers on use (ZModflowData::packageCreatedOnUse);
// the other kinds are asked for through typedPackage.
class ModelPackageSet
{
public:
    ModelPackageSet() = default;
    ModelPackageSet(const ModelPackageSet&) = delete;
    ModelPackageSet& operator=(const ModelPackageSet&) = delete;

    // A package of a kind joins the model: it becomes the kind's typed pointer and is appended
    // to packages (once). forgetPackage undoes both and clears editingData when it was the package.
    void registerPackage(PackageKind kind, ZModflowPackage* package);
    void forgetPackage(ZModflowPackage* package);
    // The kind's typed pointer when its type id is the kind's, else null; never creates one.
    ZModflowPackage* typedPackage(PackageKind kind) const;
    template <class T>
    T* packageAs(PackageKind kind) const { return dynamic_cast<T*>(typedPackage(kind)); }
    // A package just made for the kind joins the set, unless it registered itself already.
    void adoptMadePackage(PackageKind kind, ZModflowPackage* package);
    // A companion (MNW2's MNWI) joins the list, once, as a package its owner makes, owns and
    // deletes: the model never deletes it (modelOwnedPackages leaves it out).
    void addCompanion(ZModflowPackage* companion);
    // The packages of the list the model deletes when it closes: all but the companions.
    QList<ZModflowPackage*> modelOwnedPackages() const;
    // The outputs of the model's package of a kind (null without the package or outputs).
    const ZModflowPackageOutputs* packageOutputs(PackageKind kind) const;
    // The first package whose object id is exactly the key; null when none.
    ZModflowPackage* GetPackageByKey(const QString& key) const;
    // The package in edit mode; null when the edited object is none or no package.
    ZModflowPackage* editedPackage() const;
    // After a change of one kind of data (an XEnum::ModelDataType): the packages that list the
    // type in dependsOnDataTypes are marked modified (ZModflowData::MarkPackagesModified also
    // marks the outdated input files).
    void markDependentPackagesModified(int dataType);

    // The discretization and every package, owned by the model, and the companions, owned by
    // their owners.
    QList<ZModflowPackage*> packages;
    ZObjectData* editingData = nullptr;  // the data object in edit mode

    // Every typed pointer cleared; the packages are the model's to delete.
    void forgetTypedPackages() { typedPackages.fill(nullptr); }

private:
    std::array<ZModflowPackage*, PackageKindTable::kCount> typedPackages{};
    QList<const ZModflowPackage*> m_companions;
};
