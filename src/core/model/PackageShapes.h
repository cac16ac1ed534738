#pragma once

#include "core/model/ZModflowShapeCells.h"
#include "core/model/cell.h"

#include <QList>
#include <QString>

class ZModflowPackage;

// The polygons and polylines drawn for a package as they reach its cells, for a package whose
// kind is edited with drawn shapes (ZModflowPackage::shapes). The defaults write the shapes'
// values into the package's loaded layer (currentValues) by an operation code of
// ShapeValueApplication and store it at once, with the coupled IBOUND and ICBOUND buffers and
// neighbouring elevations; nothing happens while no layer is loaded. A package of cell records
// answers its own.
class PackageShapes
{
public:
    virtual ~PackageShapes() = default;

    // One polygon (the one holding the package's pickedVertex) or all of them, one polyline (the
    // one the map view picked last) or all of them. The default polyline application averages the
    // pieces whatever `replace` says.
    virtual void ApplyPolygonData(int code);
    virtual void ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress = {});
    virtual void ApplyPolylineData(bool replace);
    virtual void ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress = {});
    // The cells the shapes cover, with the shapes' values at valueIndex, written into the data.
    virtual void ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex);
    virtual void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex);
    // Prepared records (the shapefile import) replace the cell values.
    virtual void ApplyFeatureList(const QList<cell>& records, int valueIndex);
    // Whether an applied shape makes the records of its cells (replacing them) rather than give
    // values combined with the cells' own.
    virtual bool makesCellRecords() const { return false; }

    // A new polygon covering most of the map view, a new polyline across it at the last click.
    virtual void AddPolygon();
    virtual void AddPolyline();
    // Whether the shared shape-value editor edits the values of the package's shapes, and the
    // package's own value editors of one shape (the menus offer them when editsValues says so).
    virtual bool editsValues() const { return false; }
    virtual void EditPolygonData() {}
    virtual void EditPolylineVertexData() {}
    // The statistics of the cell values within the picked polygon, for a package whose values
    // have statistics worth showing.
    virtual bool offersCellStatistics() const { return false; }
    virtual void DisplayPolygonStatistics() {}
    // The map's pick menu while the package is edited with the Cell-By-Cell Tool; nothing by
    // default.
    virtual void showCellContextMenu(const QString& /*text*/, int /*vertex*/) {}

    // The package's shapefile export into the named file: by default the display cells of the
    // current layer (ZModflowPackage::ExportCellsToShapefile); a package of records writes them.
    virtual void ExportToShapefile(const QString& fileName);

    // The default polygon application to a package's loaded layer, for a package without the
    // role as well: the records combined into currentValues by the operation code, then stored.
    static void applyToLoadedLayer(ZModflowPackage& package, int code, const QList<cell>& records, int valueIndex);

private:
    // The package whose shapes these are: the role is always one of its package's bases.
    ZModflowPackage& shapesPackage();
};
