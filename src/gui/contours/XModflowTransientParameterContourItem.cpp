/*
 * Makes a parameter map item work on transient data by handing its base class a maker for that
 * kind of map. Both constructors, for a new entry and for a stored key, pass the same maker and
 * add nothing else.
 */
#include "gui/contours/XModflowTransientParameterContourItem.h"

#include "core/contours/ZModflowTransientParameterContour.h"

// It has to be static, because the constructors call it while the base class is not yet
// constructed. The returned function captures nothing, so it may outlive the call.
XModflowTransientParameterContourItem::DataMaker XModflowTransientParameterContourItem::transientMaker()
{
    return [](const ContourModelParts& parts, ModelPackageSet* packages, ZModflowData* model, XModflowContourItem* item,
              const QString& objectType, int dataType) {
        return new ZModflowTransientParameterContour(parts, packages, model, item, objectType, dataType);
    };
}

XModflowTransientParameterContourItem::XModflowTransientParameterContourItem(XModflowItem* modelItem, XItem* folder,
                                                                             const _itemData& entry, ZModflowData* model)
    : XModflowParameterContourItem(modelItem, folder, entry, model, transientMaker())
{
}

XModflowTransientParameterContourItem::XModflowTransientParameterContourItem(XModflowItem* modelItem, XItem* folder,
                                                                             const QString& id, const QString& objectType,
                                                                             int dataType, ZModflowData* model)
    : XModflowParameterContourItem(modelItem, folder, id, objectType, dataType, model, transientMaker())
{
}
