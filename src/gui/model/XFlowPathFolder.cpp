#include "model/XFlowPathFolder.h"

#include "model/ModelChildItemKinds.h"

void XFlowPathFolder::AddXItem()
{
    const ModelChildItemFactory& create = modelChildItemFactory(ModelChildItemKind::Pathlines);
    if (!create)
        return;
    ModelChildItemRequest request;
    request.modelItem = modelItem();
    request.parent = this;
    request.caption = QStringLiteral("Instance");
    acceptNewItem(create(request));
}
