#pragma once

#include "gui/widgets/XBaseTableProxyModel.h"

// The sorting proxy of the cascading flow links: numeric by the model's column codes.
class CascadingFlowLinksProxyModel : public XBaseTableProxyModel
{
public:
    using XBaseTableProxyModel::XBaseTableProxyModel;
};
