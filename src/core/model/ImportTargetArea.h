#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>
#include <QString>

#include <functional>

class ZModflowDiscretization;
class ZPolygon2D;

// The cells an area key selects for an import or a modification: "all" in any letter case is
// every cell; otherwise the polygon whose id is the key, else the saved view of that id (found
// through the view finder the interface installs); a key that names neither is every cell. A
// cell is selected when its centre lies inside.
class ImportTargetArea
{
public:
    // Whether a point lies inside the saved view of the id; false when there is no such view.
    using ViewFinder = std::function<bool(const QString& id, std::function<bool(const ZPoint2D&)>& contains)>;

    ImportTargetArea(const QString& key, const QList<ZPolygon2D>& polygons, const ZModflowDiscretization* grid);

    bool isWholeModel() const { return !m_contains; }
    // False for a key that is not "all" and names no polygon and no saved view.
    bool namesAnArea() const { return m_named; }
    bool containsCell(int index2D) const;

    // The centre of a cell from the grid's cache of centres (computed when the cache is stale).
    static bool cellCentre(const ZModflowDiscretization& grid, int index2D, double& x, double& y);

    // Installs the interface's lookup of saved views (null: none) and returns the previous one.
    static ViewFinder setViewFinder(ViewFinder finder);

private:
    std::function<bool(const ZPoint2D&)> m_contains;
    const ZModflowDiscretization* m_grid;
    bool m_named = true;
};
