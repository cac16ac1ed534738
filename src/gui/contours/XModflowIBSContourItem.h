#pragma once

#include "gui/contours/XModflowContourItem.h"

class ZModflowIBSContour;

// The tree item of an interbed-storage map (subsidence, compaction or critical head) under
// "Result Contours".
class XModflowIBSContourItem : public XModflowContourItem
{
    Q_OBJECT

public:
    // A new map of the record label; says so and stays without data when the interbed-storage
    // file holds no such records. model stands for the model item's model where there is none.
    XModflowIBSContourItem(XModflowItem* modelItem, XItem* folder, const QString& name, const QString& label,
                           const QString& title, const QString& typeName, ZModflowData* model = nullptr);
    // A map stored with the project under the object key.
    XModflowIBSContourItem(XModflowItem* modelItem, XItem* folder, const QString& id, const QString& typeName,
                           ZModflowData* model);
    ~XModflowIBSContourItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowIBSContourItem"); }
    ZModflowIBSContour* interbed() const { return m_interbed; }

    static void registerFactory();

private:
    ZModflowIBSContour* m_interbed = nullptr;
};
