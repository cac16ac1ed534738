#pragma once

#include "model/XModflowModelChildItem.h"

// The model's "Input Parameter Contours" folder: maps of the model's stored input arrays.
class XParameterContourFolder : public XModflowModelChildItem
{
    Q_OBJECT

public:
    using XModflowModelChildItem::XModflowModelChildItem;

    QString getClassName() const override { return QStringLiteral("XParameterContourFolder"); }
};
