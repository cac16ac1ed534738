#pragma once

#include "gui/widgets/XBaseTableProxyModel.h"

// The sorting view of the observation point table.
class ObervationPointProxyModel : public XBaseTableProxyModel
{
public:
    using XBaseTableProxyModel::XBaseTableProxyModel;
};
