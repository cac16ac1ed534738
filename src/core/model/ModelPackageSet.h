#pragma once

#include "model/PackageKindTable.h"

#include <QList>

#include <array>

class QString;
class ZModflowData;
class ZModflowPackage;
class ZModflowPackageOutputs;
class ZObjectData;

// The packages of one model: the discretization and every package, owned by the model, in
// name-file order, the typed pointer of each kind, and the data object in edit mode. Output
// control and the solvers are asked for through packageCreatedOnUse, the other kinds through
// typedPackage.
class ModelPackageSet
{
public:
    explicit ModelPackageSet(ZModflowData& model) : owner(model) {}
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
    // The kind's package, made with the kind's factory when the model has none (null without a factory).
    ZModflowPackage* packageCreatedOnUse(PackageKind kind);
    // The outputs of the model's package of a kind (null without the package or outputs), and
    // those of output control, made on use.
    const ZModflowPackageOutputs* packageOutputs(PackageKind kind) const;
    const ZModflowPackageOutputs* outputControl();
    // The first package whose object id is exactly the key; null when none.
    ZModflowPackage* GetPackageByKey(const QString& key) const;
    // The package in edit mode; null when the edited object is none or no package.
    ZModflowPackage* editedPackage() const;
    // After a change of one kind of data (an XEnum::ModelDataType): every package of the model
    // and of its transport model whose input file holds such data gets status 6 (data changed),
    // and the packages that list the type in dependsOnDataTypes are marked modified.
    void MarkPackagesModified(int dataType);

    QList<ZModflowPackage*> packages;  // the discretization and every package, owned by the model
    ZObjectData* editingData = nullptr;  // the data object in edit mode

protected:
    // Every typed pointer cleared; the packages are the model's to delete.
    void forgetTypedPackages() { typedPackages.fill(nullptr); }

private:
    ZModflowData& owner;
    std::array<ZModflowPackage*, PackageKindTable::kCount> typedPackages{};
};
