#pragma once

#include "gui/widgets/XBaseTableProxyModel.h"

// The stream structure table sorted by any column as integers.
class STRStructureProxyModel : public XBaseTableProxyModel
{
public:
    using XBaseTableProxyModel::XBaseTableProxyModel;
};
