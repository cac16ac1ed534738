#pragma once

#include "gui/widgets/XBaseTableProxyModel.h"

// The stage table's rows in the model's order.
class RESStageProxyModel : public XBaseTableProxyModel
{
public:
    using XBaseTableProxyModel::XBaseTableProxyModel;
};
