/*
 * Fills a request with the model item, this folder and a fixed caption for the pathlines factory.
 */
#include "gui/model/XFlowPathFolder.h"

#include "gui/model/ModelChildItemKinds.h"

void XFlowPathFolder::AddXItem()
{
    ModelChildItemRequest request;
    request.modelItem = modelItem();
    request.parent = this;
    request.caption = QStringLiteral("Instance");
    addNewItem(modelChildItemFactory(ModelChildItemKind::Pathlines), request);
}
