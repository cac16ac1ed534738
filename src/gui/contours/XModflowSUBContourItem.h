#pragma once

#include "gui/contours/XModflowContourItem.h"

class ZModflowSUBContour;

// The tree item of a subsidence-package map (subsidence, layer compaction or layer vertical
// displacement) under "Result Contours".
class XModflowSUBContourItem : public XModflowContourItem
{
    Q_OBJECT

public:
    // A new map of the record label; says so and stays without data when the package's result
    // file holds no such record. model stands for the model item's model where there is none.
    XModflowSUBContourItem(XModflowItem* modelItem, XItem* folder, const QString& caption, const QString& label,
                           const QString& title, const QString& typeName, ZModflowData* model = nullptr);
    // A map stored with the project under the object key.
    XModflowSUBContourItem(XModflowItem* modelItem, XItem* folder, const QString& id, const QString& typeName,
                           ZModflowData* model);
    ~XModflowSUBContourItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowSUBContourItem"); }
    ZModflowSUBContour* subsidence() const { return m_subsidence; }

    static void registerFactory();

private:
    ZModflowSUBContour* m_subsidence = nullptr;
};
