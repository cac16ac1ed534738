#pragma once

#include "gui/canvas/VObject.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

#include <vtkSmartPointer.h>

class Particle;
class Pathline;
class SectionView;
class XModflowPathlineItem;
class ZModflowPathline;
class vtkLookupTable;
class vtkTexture;

// The drawing of a particle-tracking instance: pathlines as polylines coloured by their particle
// or by model layer (first collection), time marks as circles (second), end points as diamonds
// (third) and starting points as circles in their own colours (sixth). On the map only what lies
// in the visible extent is drawn and glyphs keep their size on the screen above the lines; the row
// and column section windows show every record projected onto the section. Hovering a glyph or a
// line shows its popup and highlights the pathline of its particle.
class VModflowPathline : public VObject
{
public:
    VModflowPathline(XModflowPathlineItem* item, ZModflowPathline* data);
    ~VModflowPathline() override;

    bool Create() override { return Update(false); }
    bool Update(bool render) override;
    bool BuildActors() override;
    bool Refresh() override { return Update(true); }
    bool UpdateSectionView(int row, SectionView& view) override;
    bool UpdateSectionView2(int column, SectionView& view) override;
    QString GetPickedText(vtkProp* prop, int cellId) override;
    bool GetPopupTextOfProp(vtkProp* prop, int cellId, const QString& key) override;
    QString className() override { return QStringLiteral("VModflowPathline"); }
    bool Rebuild() { return Update(false); }

    // Half the width of a glyph of the size in scene units at the glyph depth: never below 1.
    double glyphHalfWidth(int size) const;
    // The popup of a record: "Pathline\n...", a starting point's, "Time Point Marker\n..." or
    // "End Point\n...".
    QString pathlinePopup(const Pathline& pathline) const;
    QString startingPointPopup(const Particle& particle) const;
    QString markerPopup(const Particle& particle, bool endPoint) const;
    static QString StatusText(int status);

    vtkPropCollection* rowSectionActors() const { return m_rowSectionActors; }
    vtkPropCollection* columnSectionActors() const { return m_columnSectionActors; }
    const QString& highlightKey() const { return m_qsHighlightKey; }

private:
    struct Extent {
        bool known = false;
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        bool contains(double x, double y) const;
        bool meets(const Pathline& pathline) const;
    };
    // Where a record is drawn: on the map (x, y of the view) or along a section.
    using Place = std::function<void(const Particle&, double& x, double& y)>;

    Extent visibleExtent() const;
    void updateCoordinatesIfNeeded();
    void BuildPathlines();
    void BuildParticles();
    void BuildEndPoints();
    void BuildTimeMarkers();
    bool buildSection(bool columnSection, SectionView& view);
    // Polylines of the pathlines through the drawn positions; null when none has a vertex.
    vtkSmartPointer<vtkPolyData> pathlineData(const QList<const Pathline*>& pathlines, const Place& place, double z,
                                              vtkLookupTable* lookup) const;
    // The polygon data of glyph quads of half-width h; colourIndex, when given, adds a scalar per point.
    vtkSmartPointer<vtkPolyData> glyphs(const QList<Particle>& records, double h, double z, const Place& place,
                                        const std::function<int(const Particle&)>& colourIndex) const;
    QList<Particle> recordsInExtent(const QMap<QString, Particle>& records, const Extent& extent) const;
    QList<const Pathline*> pathlinesInExtent(const Extent& extent) const;
    // The key of the n-th record in the extent (placed by cell and local position); empty when none.
    QString keyOfDrawnRecord(const QMap<QString, Particle>& records, int n, bool byMapKey) const;
    void ShowPathlineHighlight(const QString& key, const QList<Particle>& vertices);
    void removePopup(bool render);
    bool pickable() const;
    double depth(double base) const;
    QString cellText(const Particle& p) const;
    QString dateText(double modelTime) const;
    QString elevationPair(const Particle& p) const;

    vtkPropCollection* m_rowSectionActors = nullptr;
    vtkPropCollection* m_columnSectionActors = nullptr;
    ZModflowPathline* m_pathlineData = nullptr;
    vtkSmartPointer<vtkTexture> m_circleTexture;
    vtkSmartPointer<vtkTexture> m_diamondTexture;
    QString m_qsHighlightKey;
};
