#pragma once

#include "gui/canvas/VObject.h"

#include <QImage>

class XItem;
class ZRasterMapData;
class vtkTexture;

// The raster map on the map view: the picture as a textured polygon over its control points,
// its outline, and one draggable marker per control point (a marker's cell id is its point's
// index). While a marker is dragged the picture is drawn from a reduced copy.
class VRasterMap : public VObject
{
public:
    VRasterMap(XItem* item, ZRasterMapData* data);
    ~VRasterMap() override;

    bool Update(bool render) override;
    QString GetPickedText(vtkProp* prop, int cellId) override;
    QString className() override { return QStringLiteral("VRasterMap"); }
    // Moves control point `index` to xy (map coordinates), or all points with it when moveWhole.
    bool PickPoint(int index, double* xy, bool moveWhole, int control) override;
    virtual bool BuildRasterActors(bool fullResolution);

    ZRasterMapData* rasterData() const { return m_raster; }
    QSize reducedSize() const { return m_reducedPicture.size(); }

private:
    double depth() const;
    void addOutline(double z);
    void addMarkers(double z);
    void addPicture(double z, bool fullResolution);

    ZRasterMapData* m_raster;
    vtkTexture* m_dotsTexture = nullptr;
    vtkTexture* m_fullTexture = nullptr;
    vtkTexture* m_reducedTexture = nullptr;
    QImage m_reducedPicture;
};
