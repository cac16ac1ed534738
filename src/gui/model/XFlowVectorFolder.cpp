#include "model/XFlowVectorFolder.h"

#include "model/ModelChildItemKinds.h"
#include "model/XContourFolder.h"

void XFlowVectorFolder::AddXItem()
{
    ModelChildItemRequest request;
    request.modelItem = modelItem();
    request.parent = this;
    request.caption = QStringLiteral("Flow vectors");
    addNewItem(modelChildItemFactory(ModelChildItemKind::FlowVectors), request);
}

void XFlowVectorFolder::appendCellValueRows(int anyLayer, QTableWidget* table, int cellIndex, bool visible)
{
    XContourFolder::appendShownChildrenCellValueRows(*this, anyLayer, table, cellIndex, visible);
}
