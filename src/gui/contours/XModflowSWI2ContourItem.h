#pragma once

#include "gui/contours/XModflowContourItem.h"

class ZModflowSWI2Contour;

// The tree item of a zeta-surface map of the seawater-intrusion package under "Result Contours",
// drawn with the interface's markers in the cross sections.
class XModflowSWI2ContourItem : public XModflowContourItem
{
    Q_OBJECT

public:
    // A new map of the surface's record label; says so and stays without data when the zeta
    // file holds no such record. model stands for the model item's model where there is none.
    XModflowSWI2ContourItem(XModflowItem* modelItem, XItem* folder, const QString& caption, const QString& label,
                            const QString& title, ZModflowData* model = nullptr);
    // A map stored with the project under the object key.
    XModflowSWI2ContourItem(XModflowItem* modelItem, XItem* folder, const QString& id, ZModflowData* model);
    ~XModflowSWI2ContourItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowSWI2ContourItem"); }
    ZModflowSWI2Contour* zeta() const { return m_zeta; }

    static void registerFactory();

protected:
    VModflowContour* makeResultVisual(ZModflowContour* map) override;

private:
    ZModflowSWI2Contour* m_zeta = nullptr;
};
