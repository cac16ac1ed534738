#pragma once

#include "core/interaction/ProgressTick.h"
#include "core/model/PackageParts.h"

class ModelGrid;
class ModelPackageSet;
class ModelResultHooks;
class ModelSessionLink;
class ModflowFileModel;
class ZFDModel;
class GsflowData;
class QString;
class ZModelTreeLink;
class ZModflowData;
class ZModflowObservationSet;
class ZMt3dData;
class ZModflowPackage;
class ZModflowPackageOutputs;
enum class PackageKind;
struct ModflowRunSettings;

// The parts of a model object, for a file that needs one of them and not the whole model:
// its identity, folder, units and georeference (ZFDModel), its grid and cursor (its grid()),
// its packages (packageSet()), its run settings (runSettings()), its result readers
// (ModelResultHooks) and the face the engine-file readers and writers see (ModflowFileModel),
// its tree item, transport model, GSFLOW data, observation set and folder, and the session and
// preferences it was given (sessionLink). Each gives null (an empty path) for a null model.
ZFDModel* modelObjectOf(ZModflowData* model);
const ZFDModel* modelObjectOf(const ZModflowData* model);
ModelGrid* gridOf(ZModflowData* model);
const ModelGrid* gridOf(const ZModflowData* model);
ModelPackageSet* packagesOf(ZModflowData* model);
const ModelPackageSet* packagesOf(const ZModflowData* model);
ModflowRunSettings* runSettingsOf(ZModflowData* model);
const ModflowRunSettings* runSettingsOf(const ZModflowData* model);
ModelResultHooks* resultHooksOf(ZModflowData* model);
const ModelResultHooks* resultHooksOf(const ZModflowData* model);
ModflowFileModel* fileModelOf(ZModflowData* model);
const ModflowFileModel* fileModelOf(const ZModflowData* model);
ModelSessionLink* sessionOf(ZModflowData* model);
const ModelSessionLink* sessionOf(const ZModflowData* model);
// ZModflowData::MarkPackagesModified, packageCreatedOnUse and outputControl, which need the
// whole model: nothing (null) without a model.
void markPackagesModified(ZModflowData* model, int dataType);
ZModflowPackage* packageCreatedOnUse(ZModflowData* model, PackageKind kind);
const ZModflowPackageOutputs* outputControlOf(ZModflowData* model);
// The parts the model hands a package it makes (ZModflowData::packageParts); empty parts for a
// null model, with which a package makes detached parts of its own.
PackageParts packagePartsOf(ZModflowData* model);
// The owning tree item, when there is one.
ZModelTreeLink* treeItemOf(const ZModflowData* model);
// The transport model, made on first use.
ZMt3dData* transportOf(const ZModflowData* model);
// The transport model when it was made; null before its first use (nothing is made).
ZMt3dData* madeTransportOf(const ZModflowData* model);
// The GSFLOW data, made on first use by the installed factory.
GsflowData* gsflowOf(ZModflowData* model);
// The observation set, once the observation tree item has set one; null before.
ZModflowObservationSet* observationSetOf(const ZModflowData* model);
// The model folder without and with a trailing "/" (made with create), as
// ZModflowData::GetModelFolder and GetModelFolderPath.
QString modelFolderOf(const ZModflowData* model, bool create);
QString modelFolderPathOf(const ZModflowData* model, bool create);
// ZModflowData::projectFolderPath: the folder the model folder must lie inside.
QString projectFolderOf(const ZModflowData* model);
// ZModflowData::ModelFolderMayBeWritten (false, and the person told, when it may not); false
// without a model.
bool modelFolderMayBeWritten(const ZModflowData* model);
// ZModflowData::tickProgress: the tick of the operation in progress; nothing without a model.
void tickProgressOf(const ZModflowData* model, ProgressTick::Input input = ProgressTick::Input::Held);
