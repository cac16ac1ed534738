#pragma once

class ModelGrid;
class ModelPackageSet;
class QString;

// Rewetting is in use in a model when the discretization's IWDFLG is on, the wetting object has
// stored its settings under the model's id and the model's wetting object exists and is active.
bool rewettingInUse(const ModelGrid& grid, const ModelPackageSet& packages, const QString& modelId);
