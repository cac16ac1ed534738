#pragma once

#include "gui/widgets/XBaseTableProxyModel.h"

// The segment table sorted by a clicked column: integers for NSEG to IPRIOR, numbers after.
class SFR2SegmentProxyModel : public XBaseTableProxyModel
{
public:
    using XBaseTableProxyModel::XBaseTableProxyModel;
};
