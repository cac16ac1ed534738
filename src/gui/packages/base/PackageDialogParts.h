#pragma once

#include "gui/forms/ModelUnitText.h"
#include "gui/tree/PackageSettingsFile.h"

#include <QString>

class ModelGrid;
class ModelPackageSet;
class ZModflowPackage;

// What a package's dialogs take of the package's model, each reached through the package: the
// grid and the package set (null without a package or without a model), the units the labels
// show (the bare dimensions without) and the settings file the dialogs keep their places in
// (packageSettingsFile).
ModelGrid* packageGridOf(const ZModflowPackage* package);
ModelPackageSet* packageSetOf(const ZModflowPackage* package);
ModelUnitText packageUnitsOf(const ZModflowPackage* package);
QString packageSettingsFile(const ZModflowPackage* package);
