#pragma once

#include "gui/widgets/XBaseTableProxyModel.h"

// The reservoir table's rows in the model's order.
class RESReservoirProxyModel : public XBaseTableProxyModel
{
public:
    using XBaseTableProxyModel::XBaseTableProxyModel;
};
