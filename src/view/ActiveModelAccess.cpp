#include "view/ActiveModelAccess.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "model/ZModflowData.h"

namespace ActiveModelAccess {

XModflowItem* item()
{
    return gAppData ? gAppData->activeModel : nullptr;
}

ZModflowData* model()
{
    // The model item does not hand out its model object yet.
    return nullptr;
}

ZObjectData* editingData()
{
    ZModflowData* data = model();
    return data ? data->editingData : nullptr;
}

}  // namespace ActiveModelAccess
