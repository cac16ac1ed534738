/*
 * Lets code that knows the model only by a forward declaration reach one of its parts. The grid,
 * package set, settings and similar parts are returned as addresses of what the model holds, so
 * they are not the caller's to delete and must not outlive it. Null is tested before a member is
 * called, since a call through a null pointer is undefined.
 */
#include "core/model/ModelParts.h"

#include "core/model/ZModflowData.h"

ZFDModel* modelObjectOf(ZModflowData* model)
{
    // The conversion to the base class needs the model's full definition; null converts to null,
    // so no test is needed.
    return model;
}

const ZFDModel* modelObjectOf(const ZModflowData* model)
{
    return model;
}

ModelGrid* gridOf(ZModflowData* model)
{
    return model ? &model->grid() : nullptr;
}

// The overloads come in pairs so that a const model yields a const part.
const ModelGrid* gridOf(const ZModflowData* model)
{
    return model ? &model->grid() : nullptr;
}

ModelPackageSet* packagesOf(ZModflowData* model)
{
    return model ? &model->packageSet() : nullptr;
}

const ModelPackageSet* packagesOf(const ZModflowData* model)
{
    return model ? &model->packageSet() : nullptr;
}

ModflowRunSettings* runSettingsOf(ZModflowData* model)
{
    return model ? &model->runSettings() : nullptr;
}

const ModflowRunSettings* runSettingsOf(const ZModflowData* model)
{
    return model ? &model->runSettings() : nullptr;
}

ModelResultHooks* resultHooksOf(ZModflowData* model)
{
    return model ? &model->results() : nullptr;
}

const ModelResultHooks* resultHooksOf(const ZModflowData* model)
{
    return model ? &model->results() : nullptr;
}

ModflowFileModel* fileModelOf(ZModflowData* model)
{
    return model ? &model->engineFiles() : nullptr;
}

const ModflowFileModel* fileModelOf(const ZModflowData* model)
{
    return model ? &model->engineFiles() : nullptr;
}

ModelSessionLink* sessionOf(ZModflowData* model)
{
    return model ? &model->sessionLink() : nullptr;
}

const ModelSessionLink* sessionOf(const ZModflowData* model)
{
    return model ? &model->sessionLink() : nullptr;
}

void markPackagesModified(ZModflowData* model, int dataType)
{
    if (model)
        model->MarkPackagesModified(dataType);
}

ZModflowPackage* packageCreatedOnUse(ZModflowData* model, PackageKind kind)
{
    // This may make a package; to look without making one, use typedPackage of the set from
    // packagesOf.
    return model ? model->packageCreatedOnUse(kind) : nullptr;
}

const ZModflowPackageOutputs* outputControlOf(ZModflowData* model)
{
    return model ? model->outputControl() : nullptr;
}

ZModelTreeLink* treeItemOf(const ZModflowData* model)
{
    return model ? model->modelItem() : nullptr;
}

PackageParts packagePartsOf(ZModflowData* model)
{
    return model ? model->packageParts() : PackageParts{};
}

// Even with a const model this may make the transport data, so a test for its presence belongs to
// madeTransportOf.
ZMt3dData* transportOf(const ZModflowData* model)
{
    return model ? model->GetMt3dData() : nullptr;
}

ZMt3dData* madeTransportOf(const ZModflowData* model)
{
    return model ? model->madeMt3dData() : nullptr;
}

GsflowData* gsflowOf(ZModflowData* model)
{
    return model ? model->GetGsflowData() : nullptr;
}

ZModflowObservationSet* observationSetOf(const ZModflowData* model)
{
    return model ? model->observationSet() : nullptr;
}

QString modelFolderOf(const ZModflowData* model, bool create)
{
    // Test for an empty result before joining a file name to it, or the path would lie outside the
    // model folder.
    return model ? model->GetModelFolder(create) : QString();
}

QString modelFolderPathOf(const ZModflowData* model, bool create)
{
    return model ? model->GetModelFolderPath(create) : QString();
}

QString projectFolderOf(const ZModflowData* model)
{
    return model ? model->projectFolderPath() : QString();
}

bool modelFolderMayBeWritten(const ZModflowData* model)
{
    // The test stops at a null model, so the person is told nothing in that case.
    return model && model->ModelFolderMayBeWritten();
}

void tickProgressOf(const ZModflowData* model, ProgressTick::Input input)
{
    if (model)
        model->tickProgress(input);
}
