#include "model/XFlowVectorFolder.h"

#include "model/ModelChildItemKinds.h"
#include "model/XContourFolder.h"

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

void XFlowVectorFolder::appendCellValueRows(int anyLayer, QTableWidget* table, int cellIndex, bool visible)
{
    XContourFolder::appendShownChildrenCellValueRows(*this, anyLayer, table, cellIndex, visible);
}
