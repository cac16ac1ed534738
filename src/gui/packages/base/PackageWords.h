#pragma once

#include "core/tree/ZObjectData.h"

struct CellPropertyRow;
class ZModflowPackage;

// What the interface names of a package that the model library leaves unnamed, by the package's
// kind (its interface row's field forms and value words), units in the model's units: the data
// tools' variables, by the field each holds (and which one of a numbered field's arrays, "ZETA
// (Surface 2) [m]"), and the property table's rows: a field's row by its words (and a value the
// model leaves to it by the field's value names), a cell's heading by the kind's, an instance row
// and a cell without records alike for every kind.
class PackageWords
{
public:
    static void nameVariables(ZObjectData* object, ZObjectData::KeyLabelList& variables);
    static void nameRow(const ZModflowPackage& package, CellPropertyRow& row);
    // Makes the data tools name their variables so.
    static void install();
};
