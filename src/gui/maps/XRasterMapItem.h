#pragma once

#include "core/geometry/ZPoint2D.h"
#include "gui/tree/XItem.h"

#include <QList>

class VRasterMap;
class XRasterMapFolder;
class ZRasterMapData;

// A raster map in the table of contents: it loads the picture (placing it by its world file
// and, in geographic projects, its projection file), keeps it within the size limit, and owns
// the data object, the visual and the setting table.
class XRasterMapItem : public XItem
{
    Q_OBJECT

public:
    // Asks for a picture file; isLoaded() tells whether one was loaded.
    XRasterMapItem(XItem* parent, const QString& text);
    // The raster map stored in the project under the database key `key`.
    XRasterMapItem(XItem* parent, const QString& key, const QString& text);
    ~XRasterMapItem() override;

    QString getClassName() const override { return QStringLiteral("XRasterMapItem"); }
    void showContextMenu() override;
    void showSettings() override;
    void FeaturePicked(const QString& id, int index = -1) override;

    bool isLoaded() const { return m_bCreated; }
    ZRasterMapData* rasterData() const { return m_raster; }
    VRasterMap* rasterVisual() const { return m_rasterVisual; }

    // The corners a picture without georeference takes: the view less a twentieth of its size
    // on every side, in map coordinates (lower-left, upper-left, upper-right, lower-right).
    QList<ZPoint2D> defaultCorners() const;

public slots:
    void ZoomTo();

private:
    bool loadPicture(const QString& fileName);
    void createVisualAndShow();

    ZRasterMapData* m_raster = nullptr;
    VRasterMap* m_rasterVisual = nullptr;
};
