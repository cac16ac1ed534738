#pragma once

#include "gui/contours/XModflowContourItem.h"

class VHeadContour;
class ZModflowHead;

// The tree item of a head map under "Result Contours".
class XModflowHeadItem : public XModflowContourItem
{
    Q_OBJECT

public:
    // A new map: says so and stays without data when the model has no head results. model
    // stands for the model item's model where there is no model item.
    XModflowHeadItem(XModflowItem* modelItem, XItem* folder, const QString& name, ZModflowData* model = nullptr);
    // A map stored with the project under the object key.
    XModflowHeadItem(XModflowItem* modelItem, XItem* folder, const QString& id, const QString& name,
                     ZModflowData* model);
    ~XModflowHeadItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowHeadItem"); }
    ZModflowHead* head() const { return m_head; }

    // The factories of the model tree: new maps from "Result Contours", stored maps when a
    // project opens.
    static void registerFactory();

private:
    void createData(const ContourModelParts& parts);

    ZModflowHead* m_head = nullptr;
    VHeadContour* m_visual = nullptr;
};
