#pragma once

class ModelGrid;
class ModelPackageSet;
class ModelResultHooks;
class ModelSessionLink;
class ModflowFileModel;
class PackageModelServices;
struct ModflowRunSettings;

// What a model hands each package it makes: its grid, package set, run settings, session link,
// result hooks, engine files and services. Empty (the default) for a package made without a model, which then
// makes empty parts of its own; a package hands its own on to the packages it makes beside it.
//
// Who owns what: each part is a member of the model and lives exactly as long as it (the
// engine files are the model's ModelEngineFiles, never the model itself); a package
// holds the pointers and owns none of them. The model owns the packages of its list and, when it
// closes, deletes each after it has left the model (ZModflowPackage::leaveModel: it is handed
// detached parts, so that its destructor touches nothing of the closing model). A package made
// without a model owns the detached parts it makes (DetachedPackageParts). A package made from
// another's handedParts() (a linked array, the mixing arrays, SEAWAT's arrays, a companion) is
// owned by the package that made it, or lives within one of its calls, and keeps the parts no
// longer than its maker: it never outlives the model that handed them. A companion that joins
// the model's list (MNW2's MNWI, ModelPackageSet::addCompanion) is deleted by its owner, never by
// the model.
struct PackageParts
{
    ModelGrid* grid = nullptr;
    ModelPackageSet* packageSet = nullptr;
    ModflowRunSettings* runSettings = nullptr;
    ModelSessionLink* sessionLink = nullptr;
    ModelResultHooks* resultHooks = nullptr;
    ModflowFileModel* engineFiles = nullptr;
    PackageModelServices* services = nullptr;

    bool isEmpty() const { return !services; }
};
