#pragma once

#include <QList>
#include <QPointF>

#include <functional>

// The lines and polygons of a grid section (one column or one row through every layer) in the
// section plane: x along the section from the first edge, y the (already exaggerated) elevation.
// Section arrays hold layers x positions values, layer by layer from the top (index l * N + p).
namespace SectionGridGeometry {

struct Segment {
    double x0, y0, x1, y1;
};

struct Section {
    QList<double> edges;    // N + 1 edge offsets along the section
    QList<double> tops;     // NLAY x N scaled cell tops
    QList<double> bottoms;  // NLAY x N scaled cell bottoms
    int layers = 0;
    int positions = 0;
    // The arrays agree with the counts.
    bool isValid() const;
    int index(int layer, int position) const { return layer * positions + position; }
};

using CellTest = std::function<bool(int index)>;

// "All Cells": a vertical line at every edge over the whole column of cells beside it, and the
// top and bottom sides of every cell (a side shared with the cell above, or a cell without
// thickness, drawn once).
QList<Segment> allCellLines(const Section& section);
// "Variable-Head Cells Only" (test: IBOUND != 0) and "No-flow Cells Only" (IBOUND == 0): the
// sides of the cells that pass the test, runs of equal elevation merged into one segment.
QList<Segment> testedCellLines(const Section& section, const CellTest& passes);
// The outline of the regions of member cells: sides shared by members are left out exactly
// where their elevations coincide.
QList<Segment> perimeter(const Section& section, const CellTest& member);
// One polygon per vertical run of member cells: the first cell's top corners, then the bottom
// right corners downwards and the bottom left corners upwards.
QList<QList<QPointF>> filledRuns(const Section& section, const CellTest& member);

}  // namespace SectionGridGeometry
