#include "contours/ContourMapFactories.h"

#include "contours/XModflowDrawdownItem.h"
#include "contours/XModflowFlowContourItem.h"
#include "contours/XModflowFlowVectorItem.h"
#include "contours/XModflowHeadItem.h"
#include "contours/XModflowIBSContourItem.h"
#include "contours/XModflowParameterContourItem.h"
#include "contours/XModflowSUBContourItem.h"
#include "contours/XModflowSWI2ContourItem.h"
#include "contours/XMt3dConcItem.h"
#include "model/ResultMapHooks.h"

void ContourMapFactories::registerAll()
{
    ResultMapHooks& hooks = ResultMapHooks::installed();
    hooks.concentrationFiles = [](XItem& item, bool written, const QString& goneNote) {
        if (auto* map = dynamic_cast<XMt3dConcItem*>(&item)) {
            // A run wrote them, removed them or is about to write them: what the map read is
            // forgotten, shown or not, even where the files' size and time look the same.
            map->clearResultIndex();
            if (written)
                map->UpdateResultFile();
            map->setConcentrationsGone(written ? QString() : goneNote);
        }
    };
    XModflowHeadItem::registerFactory();
    XModflowDrawdownItem::registerFactory();
    XMt3dConcItem::registerFactory();
    XModflowIBSContourItem::registerFactory();
    XModflowSUBContourItem::registerFactory();
    XModflowSWI2ContourItem::registerFactory();
    XModflowFlowVectorItem::registerFactory();
    XModflowFlowContourItem::registerFactory();
    XModflowParameterContourItem::registerFactories();
}
