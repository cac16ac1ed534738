#pragma once

#include "gui/canvas/VObject.h"
#include "core/geometry/ZPoint2D.h"

#include <QColor>
#include <QList>

#include <functional>

class SectionView;
class XModflowGridItem;
class ModelGrid;
class ZModflowData;

// Cell markings over a model's grid: equal-value highlights (every cell whose value equals a
// reference value, as translucent strips in a colour of their own; requests accumulate until
// the highlight is removed) and the cells that the "Copy Cell Data" tool has written to, in the
// plan view and in the row and column section windows.
class VModflowGridMask : public VObject
{
public:
    // The markings of a model: its stored object (extent and drawing order), its grid and its
    // stop request, by which Esc stops a drawing in progress.
    VModflowGridMask(XModflowGridItem* item, ZModflowData& model);
    ~VModflowGridMask() override;

    // What a plan highlight found: matching cells (drawn or not) and their area, and one polygon
    // per run of drawn matching cells in a row.
    struct Highlight {
        int count = 0;
        double area = 0.0;
        QList<QList<ZPoint2D>> polygons;
    };
    // The plan-view runs of values (NCOL x NROW in 2-D index order) equal to reference; cells
    // whose corners lie wholly outside the view rectangle count but end the run. beforeCell runs
    // before every cell; stop() is asked after each row, and once it is true the scan ends there.
    static Highlight collectEqualValueRuns(const ModelGrid& grid, const QList<double>& values, double reference,
                                           const double viewExtent[4], const std::function<void()>& beforeCell,
                                           const std::function<bool()>& stop);
    // Draws the equal-value cells of the current layer in the plan view; Esc (the model's cancel
    // flag) stops before the next row. Returns the count and area found.
    Highlight HighlightEqualValues(const QList<double>& values, double reference, const QColor& colour,
                                   double opacity);
    // The section windows: values hold NLAY x N numbers (N = NROW for a column, NCOL for a row),
    // the reference is the value at the section cursor (column, row, layer). Returns the count.
    int HighlightColumnSection(SectionView& window, int column, int row, int layer, const QList<double>& values);
    int HighlightRowSection(SectionView& window, int column, int row, int layer, const QList<double>& values);

    // Append the index unless it is there; true when appended.
    bool AddCell(int index);
    bool AddColumnSectionCell(int index);
    bool AddRowSectionCell(int index);
    // Redraws the plan marks.
    bool Create() override;
    bool DrawColumnSectionMarks(SectionView& window, int column);
    bool DrawRowSectionMarks(SectionView& window, int row);

    // Removes the plan highlights and marks from the view (markedCells stays).
    void RemoveHighlight(bool render);
    void ClearColumnSection(SectionView& window, bool render);
    void ClearRowSection(SectionView& window, bool render);

    QString className() override { return QStringLiteral("VModflowGridMask"); }

    // A random colour per request, seeded by the seconds of the clock.
    static QColor requestColour();

    vtkPropCollection* rowSectionActors = nullptr;
    QList<int> rowSectionMarks;
    vtkPropCollection* columnSectionActors = nullptr;
    QList<int> columnSectionMarks;
    QColor markColour = Qt::yellow;
    QList<int> markedCells;

private:
    // One section: the cells along `count` positions of every layer, quads in the section plane.
    int highlightSection(SectionView& window, bool columnSection, int column, int row, int layer,
                         const QList<double>& values, vtkPropCollection* actors);
    bool drawSectionMarks(SectionView& window, bool columnSection, int fixedIndex, const QList<int>& marks,
                          vtkPropCollection* actors);
    void clearSection(SectionView& window, vtkPropCollection* actors, bool render);
    bool modelInView() const;

    ZModflowData& m_model;
    ModelGrid& m_grid;
};
