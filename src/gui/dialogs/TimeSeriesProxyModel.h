#pragma once

#include "gui/widgets/XBaseTableProxyModel.h"

// The sorting view of a time-series table: both columns compare as numbers.
class TimeSeriesProxyModel : public XBaseTableProxyModel
{
public:
    using XBaseTableProxyModel::XBaseTableProxyModel;
};
