#pragma once

#include "core/geometry/ZPoint2D.h"
#include "gui/tree/XItem.h"

#include <QList>

#include <functional>

class VShapefile;
class XShapeFolder;
class ZComplexPolygon2D;
class ZPolygon2D;
class ZShapeData;
struct ShapeRecord;

// A shapefile layer in the table of contents. It owns the layer's data, its drawing, its setting
// and feature tables, and one legend child per symbol of its symbology; a picked polygon becomes
// a saved view or input polygons of the package being edited.
class XShapeItem : public XItem
{
    Q_OBJECT

public:
    // Asks for a ".shp" and adds it; isCreated() tells whether the layer was added.
    explicit XShapeItem(XShapeFolder* folder);
    // The layer stored in the project under the database key `key`.
    XShapeItem(XShapeFolder* folder, const QString& key, const QString& text);
    ~XShapeItem() override;

    QString getClassName() const override { return QStringLiteral("XShapeItem"); }
    void editTransformation() override;
    void updateObject(bool) override;
    VObject* getVisual() const override;
    void UpdateLegend() override;
    void showContextMenu() override;
    void showPickMenu(const QString& featureIndex) override { showFeatureMenu(featureIndex); }
    void showFeatureMenu(const QString& featureIndex);
    void showSettings() override;
    void FeaturePicked(const QString& featureIndex, int index = -1) override;

    bool isCreated() const { return m_bCreated; }
    ZShapeData* shapeData() const { return m_shape; }
    VShapefile* shapeVisual() const { return m_visual; }
    QString pickedFeatureId() const { return m_pickedFeatureId; }

    // The legend swatch of a colour for a layer of the shape type.
    static QImage legendSwatch(const QColor& colour, int shapeType);
    // A polygon record's rings in map coordinates, rings of more than 30 points simplified at
    // the tolerance; rings of 2 points or fewer are dropped.
    static QList<QList<ZPoint2D>> simplifiedRings(const ShapeRecord& record, double tolerance);
    // ApproximationTolerance / 25 of a screen pixel in world units.
    double conversionTolerance() const;
    ZComplexPolygon2D menuRecordOutline() const;
    QList<ZPolygon2D> menuRecordPolygons() const;
    // Whether the feature menu offers "Create Polygon": a package open for polygon input with the
    // polygon tool available.
    bool polygonInputOpen() const;
    // Opens the placement transformation of a layer over `window`, keeping its place in the
    // settings file; installed by the main window's set-up.
    static std::function<void(ZShapeData*, QWidget* window, const QString& settingsFile)>& transformationEditor();

public slots:
    void CreateView();
    void CreateSimplyPolygon();
    void showAllShapeTypes();
    void hideAllShapeTypes();
    void ZoomToShapefile();

private:
    bool acceptFileChoice(const QString& path);
    void createVisualAndTables(bool fresh);
    void setAllPlotFlags(int value);
    bool menuRecordIsPolygon() const;

    XShapeFolder* m_folder;
    ZShapeData* m_shape = nullptr;
    VShapefile* m_visual = nullptr;
    QString m_pickedFeatureId;
    const ShapeRecord* m_menuRecord = nullptr;
};
