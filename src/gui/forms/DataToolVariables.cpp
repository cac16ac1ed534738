#include "gui/forms/DataToolVariables.h"

namespace {

DataToolVariables::Naming& installedNaming()
{
    static DataToolVariables::Naming naming = nullptr;
    return naming;
}

}  // namespace

void DataToolVariables::install(Naming naming)
{
    installedNaming() = naming;
}

ZObjectData::KeyLabelList DataToolVariables::of(ZObjectData* object)
{
    return object ? named(object, object->getVariables(0, 0, 0)) : ZObjectData::KeyLabelList();
}

ZObjectData::KeyLabelList DataToolVariables::importedBy(ZObjectData* object)
{
    return object ? named(object, object->getImportVariables()) : ZObjectData::KeyLabelList();
}

ZObjectData::KeyLabelList DataToolVariables::exportedBy(ZObjectData* object)
{
    return object ? named(object, object->getExportVariables()) : ZObjectData::KeyLabelList();
}

ZObjectData::KeyLabelList DataToolVariables::named(ZObjectData* object, ZObjectData::KeyLabelList variables)
{
    if (installedNaming())
        installedNaming()(object, variables);
    return variables;
}
