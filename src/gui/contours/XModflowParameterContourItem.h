#pragma once

#include "gui/contours/XModflowContourItem.h"

#include <functional>

class _itemData;
class ZModflowParameterContour;

// The tree item of an input-parameter contour map under "Input Parameter Contours".
class XModflowParameterContourItem : public XModflowContourItem
{
    Q_OBJECT

public:
    // A new map of an offered array; model stands for the model item's model where there is none.
    XModflowParameterContourItem(XModflowItem* modelItem, XItem* folder, const _itemData& entry,
                                 ZModflowData* model = nullptr);
    // A map stored with the project under the object key.
    XModflowParameterContourItem(XModflowItem* modelItem, XItem* folder, const QString& id, const QString& objectType,
                                 int dataType, ZModflowData* model = nullptr);
    ~XModflowParameterContourItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowParameterContourItem"); }
    ZModflowParameterContour* parameter() const { return m_parameter; }

    static void registerFactories();

protected:
    // Makes the data object from the parts of the model it reads, its package set and the model
    // (see ZModflowParameterContour), the item, the object type and the data type.
    using DataMaker = std::function<ZModflowParameterContour*(const ContourModelParts&, ModelPackageSet*, ZModflowData*,
                                                              XModflowContourItem*, const QString&, int)>;
    // The two constructors with the maker of the data object (the transient sandboxes' own).
    XModflowParameterContourItem(XModflowItem* modelItem, XItem* folder, const _itemData& entry, ZModflowData* model,
                                 const DataMaker& make);
    XModflowParameterContourItem(XModflowItem* modelItem, XItem* folder, const QString& id, const QString& objectType,
                                 int dataType, ZModflowData* model, const DataMaker& make);

private:
    static DataMaker plainMaker();

    ZModflowParameterContour* m_parameter = nullptr;
    VModflowContour* m_visual = nullptr;
};
