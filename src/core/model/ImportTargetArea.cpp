/*
 * Turns an area key into a point test once, at construction, and then applies it to cell centres.
 * An empty test stands for the whole model. The grid is held by pointer and must outlive the
 * object.
 */
#include "core/model/ImportTargetArea.h"

#include "core/geometry/PlaneGeometry.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/shapes/DrawnShapes.h"
#include "core/shapes/ZPolygon2D.h"

namespace {

ImportTargetArea::ViewFinder& viewFinder()
{
    static ImportTargetArea::ViewFinder finder;
    return finder;
}

}  // namespace

ImportTargetArea::ImportTargetArea(const QString& key, const QList<ZPolygon2D>& polygons,
                                   const ZModflowDiscretization* grid)
    : m_grid(grid)
{
    if (key.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
        return;
    for (const ZPolygon2D& polygon : polygons) {
        if (polygon.m_id == key) {
            // The polygon is captured by value, so the test does not depend on the caller's list.
            m_contains = [polygon](const ZPoint2D& p) { return isPointInPolygon(polygon, p); };
            return;
        }
    }
    std::function<bool(const ZPoint2D&)> inView;
    // A finder that reports success but leaves the test empty counts as not found.
    if (viewFinder() && viewFinder()(key, inView) && inView)
        m_contains = inView;
    // An unknown key still selects every cell, so callers that must tell it from "all" need
    // namesAnArea.
    m_named = bool(m_contains);
}

bool ImportTargetArea::containsCell(int index2D) const
{
    if (!m_contains)
        return true;
    double x = 0.0, y = 0.0;
    // A cell whose centre cannot be found is left out.
    if (!m_grid || !cellCentre(*m_grid, index2D, x, y))
        return false;
    return m_contains(ZPoint2D(x, y));
}

bool ImportTargetArea::cellCentre(const ZModflowDiscretization& grid, int index2D, double& x, double& y)
{
    // The cache is used only while its size matches the grid's cell count.
    if (index2D >= 0 && grid.cellCenters.size() == grid.NCOL * grid.NROW && index2D < grid.cellCenters.size()) {
        x = grid.cellCenters.at(index2D).x;
        y = grid.cellCenters.at(index2D).y;
        return true;
    }
    return grid.GetCellCenter(index2D, x, y);
}

ImportTargetArea::ViewFinder ImportTargetArea::setViewFinder(ViewFinder finder)
{
    ViewFinder previous = viewFinder();
    viewFinder() = std::move(finder);
    return previous;
}
