#include "model/XFlowVectorFolder.h"

#include "model/ModelChildItemKinds.h"

void XFlowVectorFolder::AddXItem()
{
    const ModelChildItemFactory& create = modelChildItemFactory(ModelChildItemKind::FlowVectors);
    if (!create)
        return;
    ModelChildItemRequest request;
    request.modelItem = modelItem();
    request.parent = this;
    request.caption = QStringLiteral("Flow vectors");
    acceptNewItem(create(request));
}
