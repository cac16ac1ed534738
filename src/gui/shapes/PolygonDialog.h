#pragma once

#include "gui/shapes/PolygonModel.h"
#include "gui/shapes/ShapeListDialog.h"
#include "core/shapes/ZPolygon2D.h"

// Lists a package's polygons: on/off, vertex markers, hole, priority and name; zooms to one.
class PolygonDialog : public ShapeListDialog<ZPolygon2D, PolygonModel>
{
    Q_OBJECT
public:
    // settingsFile: where the dialog keeps its place (see XDialog).
    PolygonDialog(QWidget* parent, ZShapeCollection* package, QString settingsFile);

signals:
    void zoomToPolygonSignal(int sourceRow);

protected:
    void applyOtherCheck(ZPolygon2D& polygon, int column, bool checked) override;
    void writeBack() override;
    void emitZoom(int row) override;
    QString headerQuestion(int section) const override;
    bool bulkChangesOnlyDifferingRows() const override { return false; }
};
