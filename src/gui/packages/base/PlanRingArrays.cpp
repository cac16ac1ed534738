/*
 * Turns runs of cells in a grid row into closed polygons by writing through raw pointers into
 * preallocated VTK arrays. The constructor sizes the arrays, each write appends one ring, and
 * finish closes the offsets and hands the arrays to the points and polygons.
 */
#include "gui/packages/base/PlanRingArrays.h"

#include <numeric>

// The nodes are kept by reference and must outlive the writes.
PlanRingArrays::PlanRingArrays(vtkIdType runCount, vtkIdType pointCount, const QVector<ZPoint2D>& nodes, int ncol,
                               double z)
    : m_nodes(nodes), m_stride(ncol + 1), m_z(float(z))
{
    m_coordinates->SetNumberOfComponents(3);
    m_coordinates->SetNumberOfTuples(pointCount);
    m_classes->SetNumberOfValues(pointCount);
    // One offset more than runs: finish writes the last, the end of the final ring.
    m_offsets->SetNumberOfValues(runCount + 1);
    m_connectivity->SetNumberOfValues(pointCount);
    m_xyz = m_coordinates->GetPointer(0);
    m_class = m_classes->GetPointer(0);
    m_offset = m_offsets->GetPointer(0);
}

void PlanRingArrays::write(const PackageCellRuns::Run& run)
{
    *m_offset++ = m_written;
    put(run.firstColumn, run.row, run.cellClass);
    // A run of n cells gives 2n + 2 points, and pointCount must be their sum. Columns 2 to 4 give
    // 1 + 4 + 3 = 8; the first corner isn't repeated at the end.
    for (int c = run.firstColumn; c <= run.lastColumn + 1; ++c)
        put(c, run.row + 1, run.cellClass);
    for (int c = run.lastColumn + 1; c > run.firstColumn; --c)
        put(c, run.row, run.cellClass);
}

void PlanRingArrays::put(int column, int row, int cellClass)
{
    const ZPoint2D& p = m_nodes[row * m_stride + column];
    *m_xyz++ = float(p.x);
    *m_xyz++ = float(p.y);
    *m_xyz++ = m_z;
    *m_class++ = cellClass;
    ++m_written;
}

void PlanRingArrays::finish()
{
    *m_offset = m_written;
    vtkIdType* id = m_connectivity->GetPointer(0);
    std::iota(id, id + m_written, vtkIdType(0));
    m_points->SetData(m_coordinates);
    m_polygons->SetData(m_offsets, m_connectivity);
}
