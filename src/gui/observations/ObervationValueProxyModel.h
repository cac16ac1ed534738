#pragma once

#include "gui/widgets/XBaseTableProxyModel.h"

// The sorting view of the observation value table (every column compares as a number).
class ObervationValueProxyModel : public XBaseTableProxyModel
{
public:
    using XBaseTableProxyModel::XBaseTableProxyModel;
};
