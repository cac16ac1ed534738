#pragma once

#include "core/model/ModelTestProject.h"
#include "gui/model/MainWindowProject.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/observations/XObservationItem.h"
#include "core/observations/ZObservation.h"

// The main window over a saved project with one new model of 4 x 3 cells of 100 m in three
// layers, and the model's "Observation Points" item.
class ObservationModelProject : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        ASSERT_NE(models()->AddNewModel(uniformGrid(4, 3, 3, 1)), nullptr);
        ASSERT_NE(item(), nullptr);
    }
    XModflowItem* modelItem() { return models()->GetModelItems().value(0); }
    ZModflowData* model() { return modelItem()->model(); }
    XObservationItem* item()
    {
        XItem* folder = modelItem()->childFolder("InputFolder");
        for (int i = 0; folder && i < folder->childCount(); ++i)
            if (auto* found = dynamic_cast<XObservationItem*>(XItem::fromTreeItem(folder->child(i))))
                return found;
        return nullptr;
    }
    ZObservation* set() { return item()->observationSet(); }
    // A point of the set at a map position, placed in the grid.
    ObservationPoint& addPoint(const QString& name, int layer, double x, double y)
    {
        ObservationPoint p;
        p.name = p.label = name;
        p.Layer = layer;
        p.mercator = p.geographic = ZPoint2D(x, y);
        p.UpdateInterpolationWeights(&model()->grid());
        return *set()->points.insert(p.id, p);
    }
};
