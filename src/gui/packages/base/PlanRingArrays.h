#pragma once

#include "core/geometry/ZPoint2D.h"
#include "core/model/PackageCellRuns.h"

#include <QVector>

#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkIdTypeArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>

// The rings of a layer's cell runs over the grid nodes ((NCOL + 1) x (NROW + 1), row by row),
// written straight into VTK arrays made at their size: each ring from the run's first lower
// corner along the row's upper edge and back along its lower edge, every point with its run's
// class. Made with the counts of runs and of ring points, then given every run once.
class PlanRingArrays
{
public:
    PlanRingArrays(vtkIdType runCount, vtkIdType pointCount, const QVector<ZPoint2D>& nodes, int ncol, double z);

    void write(const PackageCellRuns::Run& run);
    // Once every run is written: the points, and the polygons over them in order.
    void finish();

    vtkPoints* points() { return m_points; }
    vtkCellArray* polygons() { return m_polygons; }
    vtkDoubleArray* classes() { return m_classes; }

private:
    void put(int column, int row, int cellClass);

    const QVector<ZPoint2D>& m_nodes;
    const int m_stride;
    const float m_z;
    vtkNew<vtkFloatArray> m_coordinates;  // the points' default single precision
    vtkNew<vtkDoubleArray> m_classes;
    vtkNew<vtkIdTypeArray> m_offsets;
    vtkNew<vtkIdTypeArray> m_connectivity;
    vtkNew<vtkPoints> m_points;
    vtkNew<vtkCellArray> m_polygons;
    float* m_xyz = nullptr;
    double* m_class = nullptr;
    vtkIdType* m_offset = nullptr;
    vtkIdType m_written = 0;
};
