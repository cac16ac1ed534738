#pragma once

#include "common/UserInteraction.h"
#include "model/CellValueMask.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ZModflowData;
class ZModflowPackage;

// What does not belong to one class: the PEST parameters of a model's templates, the question
// before a package edit and the equal-value display. The stored rows of the model's data are
// ModelDataStore; the gaged lakes and reaches of observation points are the model's own.
namespace ZModflowUtility {

// The names of the model's PEST parameters in use, each once, in list order (none without a
// PEST set-up).
QStringList getPestParameterNames(const ZModflowData* model);
// The entries "name@value" whose name (the text before the first "@", the whole entry without
// one) is one of those parameters; compared case-sensitively, order kept.
QStringList filterPestParameters(const ZModflowData* model, const QStringList& entries);

// ---- Package activation and small utilities ----
// Before a package's editor opens from the MODFLOW menu. An active package may be deactivated
// ("Deactivate": Discard) or edited ("Edit": Save); an inactive one is activated and edited on
// Yes. With the preference DisplayPackageOption off nothing is asked: the package is edited
// (Save when it was active, Yes when it is activated now). Editing switches the package on and
// makes it the model's editingData; any other answer changes nothing. updateMenuChecks (may be
// empty) lets the menu show the package's new state. Returns the answer acted on.
UserInteraction::Answer askToActivatePackage(ZModflowPackage* package, const std::function<void()>& updateMenuChecks);
// The same question for a transport package (the active or the inactive form); changes nothing.
UserInteraction::Answer askToActivateTransportPackage(bool active);
// Marks the cells of the model's layer whose value equals that of the current cell, in a colour
// drawn from the current second, and shows their number and area in the status bar.
CellValueMask::Summary showEqualValueCells(ZModflowData* model, const QList<double>& values);
// Marks the cells whose value equals value (the data tools' display).
void showCellsWithValue(ZModflowData* model, const QList<double>& values, double value);

}  // namespace ZModflowUtility
