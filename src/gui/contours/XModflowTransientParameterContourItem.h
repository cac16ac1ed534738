#pragma once

#include "gui/contours/XModflowParameterContourItem.h"

// The tree item of a transient sandbox's map: its values are interpolated in time between the
// periods that hold data.
class XModflowTransientParameterContourItem : public XModflowParameterContourItem
{
    Q_OBJECT

public:
    XModflowTransientParameterContourItem(XModflowItem* modelItem, XItem* folder, const _itemData& entry,
                                          ZModflowData* model = nullptr);
    XModflowTransientParameterContourItem(XModflowItem* modelItem, XItem* folder, const QString& id,
                                          const QString& objectType, int dataType, ZModflowData* model = nullptr);

    QString getClassName() const override { return QStringLiteral("XModflowTransientParameterContourItem"); }

private:
    static DataMaker transientMaker();
};
