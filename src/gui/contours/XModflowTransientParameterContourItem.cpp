#include "contours/XModflowTransientParameterContourItem.h"

#include "contours/ZModflowTransientParameterContour.h"

XModflowTransientParameterContourItem::DataMaker XModflowTransientParameterContourItem::transientMaker()
{
    return [](ZModflowData* model, XModflowContourItem* item, const QString& objectType, int dataType) {
        return new ZModflowTransientParameterContour(model, item, objectType, dataType);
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
