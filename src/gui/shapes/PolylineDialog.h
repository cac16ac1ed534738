#pragma once

#include "gui/shapes/PolylineModel.h"
#include "gui/shapes/ShapeListDialog.h"
#include "core/shapes/ZBaseline2D.h"

// Lists a package's polylines: on/off, vertex markers, priority and name; zooms to one.
class PolylineDialog : public ShapeListDialog<ZBaseline2D, PolylineModel>
{
    Q_OBJECT
public:
    // settingsFile: where the dialog keeps its place (see XDialog).
    PolylineDialog(QWidget* parent, ZShapeCollection* package, QString settingsFile);

signals:
    void zoomToPolylineSignal(int sourceRow);

protected:
    void writeBack() override;
    void emitZoom(int row) override;
    QString headerQuestion(int section) const override;
    bool bulkChangesOnlyDifferingRows() const override { return true; }
};
