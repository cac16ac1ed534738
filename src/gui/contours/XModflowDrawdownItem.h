#pragma once

#include "gui/contours/XModflowContourItem.h"

class VModflowContour;
class ZModflowDrawdown;

// The tree item of a drawdown map under "Result Contours".
class XModflowDrawdownItem : public XModflowContourItem
{
    Q_OBJECT

public:
    // A new map: says so and stays without data when the model has no drawdown results. model
    // stands for the model item's model where there is no model item.
    XModflowDrawdownItem(XModflowItem* modelItem, XItem* folder, const QString& name, ZModflowData* model = nullptr);
    // A map stored with the project under the object key; the file is not checked.
    XModflowDrawdownItem(XModflowItem* modelItem, XItem* folder, const QString& id, const QString& name,
                         ZModflowData* model);
    ~XModflowDrawdownItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowDrawdownItem"); }
    ZModflowDrawdown* drawdown() const { return m_drawdown; }

    // The factories of the model tree: new maps from "Result Contours", stored maps when a
    // project opens.
    static void registerFactory();

private:
    void createData(const ContourModelParts& parts);

    ZModflowDrawdown* m_drawdown = nullptr;
    VModflowContour* m_visual = nullptr;
};
