#pragma once

#include "common/VObject.h"

#include <QColor>
#include <QList>

#include <vtkSmartPointer.h>

class Particle;
class XModflowPathlineItem;
class ZModflowPathline;
class vtkLookupTable;
class vtkTexture;

// The map drawing of a particle-tracking instance: pathlines as polylines coloured by their
// particle or by model layer (first collection), time marks as circles (second), end points as
// diamonds (third) and starting points as circles in their own colours (sixth). Glyphs keep their
// size on the screen and lie above the lines.
class VModflowPathline : public VObject
{
public:
    VModflowPathline(XModflowPathlineItem* item, ZModflowPathline* data);
    ~VModflowPathline() override;

    bool Create() override { return Update(false); }
    bool Update(bool render) override;
    bool BuildActors() override;
    bool Refresh() override { return Update(true); }
    QString className() override { return QStringLiteral("VModflowPathline"); }

    // Half the width of a glyph of the size in scene units at the glyph depth: never below 1.
    double glyphHalfWidth(int size) const;

private:
    void BuildPathlines();
    void BuildParticles();
    void BuildEndPoints();
    void BuildTimeMarkers();
    // The polygon data of glyph quads for the records; colourIndex, when given, adds a scalar per point.
    vtkSmartPointer<vtkPolyData> glyphs(const QList<Particle>& records, int size,
                                        const std::function<int(const Particle&)>& colourIndex) const;
    bool pickable() const;
    double depth(double base) const;

    ZModflowPathline* m_pathlineData = nullptr;
    vtkSmartPointer<vtkTexture> m_circleTexture;
    vtkSmartPointer<vtkTexture> m_diamondTexture;
};
