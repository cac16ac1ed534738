#pragma once

#include "gui/contours/XModflowContourItem.h"

class ModelResultHooks;
class VModflowContour;
class ZModflowFlowContour;

// The tree item of a map of the cell-by-cell budget under "Result Contours": a budget term or a
// flux magnitude (see ZModflowFlowContour).
class XModflowFlowContourItem : public XModflowContourItem
{
    Q_OBJECT

public:
    // A new map: says so and stays without data when the budget file holds no record of the
    // term (flux maps: no face flows). model stands for the model item's model where there is
    // no model item.
    XModflowFlowContourItem(XModflowItem* modelItem, XItem* folder, const QString& name, const QString& flowTerm,
                            const QString& description, const QString& typeKey, ZModflowData* model = nullptr);
    // A map stored with the project under the object key; the file is not checked.
    XModflowFlowContourItem(XModflowItem* modelItem, XItem* folder, const QString& id, const QString& typeKey,
                            ZModflowData* model);
    ~XModflowFlowContourItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowFlowContourItem"); }
    ZModflowFlowContour* flowContour() const { return m_contour; }

    // Whether the budget file holds what a map of the term needs: records of the term itself,
    // or the face flows for a flux map (false without result readers).
    static bool hasRecordsFor(ModelResultHooks* results, const QString& flowTerm);
    static void registerFactory();

private:
    void createData(const ContourModelParts& parts, const QString& flowTerm, const QString& description,
                    const QString& typeKey);

    ZModflowFlowContour* m_contour = nullptr;
    VModflowContour* m_visual = nullptr;
};
