/*
 * Requests a flow-vector item from its factory with this folder as parent, and leaves the cell
 * rows to the contour folder's static walk over shown children.
 */
#include "gui/model/XFlowVectorFolder.h"

#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/XContourFolder.h"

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
