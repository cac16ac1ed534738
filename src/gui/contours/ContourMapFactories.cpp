#include "gui/contours/ContourMapFactories.h"

#include "gui/contours/XModflowDrawdownItem.h"
#include "gui/contours/XModflowFlowContourItem.h"
#include "gui/contours/XModflowFlowVectorItem.h"
#include "gui/contours/XModflowHeadItem.h"
#include "gui/contours/XModflowIBSContourItem.h"
#include "gui/contours/XModflowParameterContourItem.h"
#include "gui/contours/XModflowSUBContourItem.h"
#include "gui/contours/XModflowSWI2ContourItem.h"
#include "gui/contours/XMt3dConcItem.h"
#include "gui/model/ResultMapHooks.h"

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
