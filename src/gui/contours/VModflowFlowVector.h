#pragma once

#include "gui/canvas/VObject.h"

#include <QList>
#include <QString>

class ModelGrid;
class SectionView;
class XItem;
class ZFDModel;
class ZModflowFlowVector;
struct FlowGlyph;

// The arrows of a flow vector display: one three-stroke glyph per vector of the displayed layer
// on the map (inside the region of interest and the thresholds), and of one row or column in
// the cross-section windows; a hover popup lists the picked vector's components. Glyph k of the
// map owns line cells 3k, 3k + 1 and 3k + 2 of the plan actor.
class VModflowFlowVector : public VObject
{
public:
    // The arrows draw on their item's map; made without an item, on `view`. The grid and the
    // model object (its grid azimuth) are those of the vectors' model; without them nothing is drawn.
    VModflowFlowVector(XItem* item, ZModflowFlowVector* vectors, const ModelGrid* grid, const ZFDModel* modelObject,
                       MapView* view = nullptr);
    ~VModflowFlowVector() override;

    QString className() override { return QStringLiteral("VModflowFlowVector"); }
    // Loads the vectors (and their magnitude range) and draws them; an empty drawing is no failure.
    bool Create() override;
    // With reload the vectors are loaded again first; then the plan glyphs are rebuilt.
    bool Update(bool reload) override;
    bool Redraw() { return Update(false); }
    // False (nothing drawn) without plan vectors.
    bool BuildActors() override;
    // Glyphs of one row (column) in a section view; false when there are no section vectors.
    bool UpdateSectionView(int row, SectionView& view) override;
    bool UpdateSectionView2(int column, SectionView& view) override;

    QString GetPickedText(vtkProp*, int cellId) override { return QStringLiteral("%1").arg(cellId, 0, 10); }
    // Shows the popup of the glyph of the picked line cell while hover popups are on.
    bool GetPopupText(int cellId, const QString& idText) override;
    // The popup text of the glyph owning the line cell; empty when it names no drawn vector.
    QString popupText(int cellId) const;

    const QList<int>& drawnVectors() const { return m_drawn; }
    vtkPropCollection* rowSectionActors() const { return m_rowSection; }
    vtkPropCollection* columnSectionActors() const { return m_columnSection; }

private:
    bool buildSection(bool columnSection, int index, SectionView& view);
    double planHeight();
    static void appendGlyph(vtkPolyData* data, const FlowGlyph& glyph, double z);

    ZModflowFlowVector* m_vectors;
    const ModelGrid* m_grid;
    const ZFDModel* m_modelObject;
    vtkPropCollection* m_rowSection;
    vtkPropCollection* m_columnSection;
    QList<int> m_drawn;
};
