#pragma once

#include "core/tree/ZObjectData.h"

// The data tools' variables of an object as the interface names them: the model's list
// (getVariables, getImportVariables, getExportVariables) with each variable that carries no label of the model's
// named by its kind's words. The packages' interface installs the naming at start-up; without
// it the lists stay as the model gives them.
class DataToolVariables
{
public:
    using Naming = void (*)(ZObjectData* object, ZObjectData::KeyLabelList& variables);
    static void install(Naming naming);

    static ZObjectData::KeyLabelList of(ZObjectData* object);
    static ZObjectData::KeyLabelList importedBy(ZObjectData* object);
    static ZObjectData::KeyLabelList exportedBy(ZObjectData* object);

private:
    static ZObjectData::KeyLabelList named(ZObjectData* object, ZObjectData::KeyLabelList variables);
};
