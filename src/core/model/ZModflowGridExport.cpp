/*
 * Exports the model's grid as a set of shapefiles packed into one zip archive. ExportToArchive
 * runs the single exporters one after another in a temporary folder. An exporter that has
 * something to draw opens a GridShapefile, adds lines or polygons, and appends the paths from
 * finish() to m_exportedFiles, the list that is zipped at the end. finish() must run before
 * zipping, because it closes the files. The cell classes share one frame, exportCellClass, and
 * differ only in their test on a cell index.
 */
#include "core/model/ZModflowGridData.h"

#include "core/shapes/ShapefileExport.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ZFDModel.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowResultReaders.h"

#include <JlCompress.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <functional>

namespace {

using CellTest = std::function<bool(int index2D)>;
// Whether the edge between two cells is drawn; a border edge has `false` for its outer side.
using EdgeRule = std::function<bool(bool first, bool second)>;

// Draws an edge only where the class begins or ends, which leaves the outline of each connected
// group of cells.
bool exactlyOne(bool a, bool b) { return a != b; }
// Draws every edge of a class cell, including the one between two neighbours of the same class, so
// the cells appear as a mesh.
bool atLeastOne(bool a, bool b) { return a || b; }

// The current layer's IBOUND or ICBOUND buffer; one of the wrong size counts as all ones.
QList<double> layerBuffer(const QList<double>& buffer, int cells)
{
    // With all ones each cell counts as variable head, and the tests for constant head and no-flow
    // find nothing.
    return buffer.size() == cells ? buffer : QVector<double>(cells, 1.0).toList();
}

// One shapefile of the export in the folder: its data source, its "ID" field and its features.
class GridShapefile
{
public:
    // On any failure m_layer ends up null and isOpen() returns false. The dataset may still be
    // open in that case, and the destructor closes it.
    GridShapefile(const QString& folder, const QString& name, OGRwkbGeometryType type)
        : m_base(folder + QLatin1Char('/') + name)
    {
        m_dataset = createShapefile(QStringLiteral("info"), type, m_base + QStringLiteral(".shp"));
        if (!m_dataset || m_dataset->GetLayerCount() < 1)
            return;
        m_layer = m_dataset->GetLayer(m_dataset->GetLayerCount() - 1);
        OGRFieldDefn field("ID", OFTInteger);
        if (!m_layer || m_layer->CreateField(&field, TRUE) != OGRERR_NONE)
            m_layer = nullptr;
    }
    ~GridShapefile()
    {
        // Reached with an open dataset only when finish() was not called, since finish() sets the
        // pointer to null.
        if (m_dataset)
            GDALClose(m_dataset);
    }
    // A copy would hold the same dataset pointer and close it a second time.
    GridShapefile(const GridShapefile&) = delete;
    GridShapefile& operator=(const GridShapefile&) = delete;

    bool isOpen() const { return m_layer != nullptr; }

    void addLine(const QList<ZPoint2D>& points)
    {
        auto* line = new OGRLineString;
        for (const ZPoint2D& p : points)
            line->addPoint(p.x, p.y);
        add(line);
    }
    void addRing(const QList<ZPoint2D>& corners)
    {
        auto* ring = new OGRLinearRing;
        for (const ZPoint2D& p : corners)
            ring->addPoint(p.x, p.y);
        // The first corner is repeated to close the ring, so four corners give five points. The
        // list must not be empty.
        ring->addPoint(corners[0].x, corners[0].y);
        auto* polygon = new OGRPolygon;
        // The polygon takes ownership of the ring here, and add() takes ownership of the polygon.
        polygon->addRingDirectly(ring);
        add(polygon);
    }

    // Closes the files; their paths in archive order when every feature was written. A
    // geographic project's files take the projection along.
    QStringList finish(bool projectionFirst, bool geographic)
    {
        if (!m_dataset)
            return {};
        // Closing flushes the features to disk, so the files are complete only from here on. It
        // also frees the layer; m_layer then serves merely as a flag below, and no more features
        // may be added.
        GDALClose(m_dataset);
        m_dataset = nullptr;
        // A file with even one failed feature is left out of the archive as a whole.
        if (m_failed || !m_layer)
            return {};
        QStringList files;
        for (const char* suffix : {".shp", ".dbf", ".shx"})
            files << m_base + QLatin1String(suffix);
        // The projection goes with the files only when it could be copied.
        if (geographic) {
            const QString projection = m_base + QStringLiteral(".prj");
            QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/mercator_wgs84.prj"), projection);
            if (QFileInfo::exists(projection)) {
                // The cell-class exports ask for the projection at the front of their files; the
                // model box and the grid lines have it at the end.
                if (projectionFirst)
                    files.prepend(projection);
                else
                    files.append(projection);
            }
        }
        return files;
    }

private:
    // Takes ownership of the geometry in every case: it is deleted here when the file is unusable,
    // and otherwise belongs to the feature, which DestroyFeature frees along with it.
    void add(OGRGeometry* geometry)
    {
        if (m_failed || !m_layer) {
            delete geometry;
            return;
        }
        OGRFeature* feature = OGRFeature::CreateFeature(m_layer->GetLayerDefn());
        feature->SetGeometryDirectly(geometry);
        // IDs count up from 0 in the order the features are added, separately for each file.
        feature->SetField(feature->GetFieldIndex("ID"), m_nextId++);
        if (m_layer->CreateFeature(feature) != OGRERR_NONE) {
            UserInteraction::warning(QStringLiteral("Failed to create feature in shapefile.\n"));
            // From now on further features are dropped without another message, so the warning
            // appears at most once per file.
            m_failed = true;
        }
        OGRFeature::DestroyFeature(feature);
    }

    QString m_base;
    GDALDataset* m_dataset = nullptr;
    OGRLayer* m_layer = nullptr;
    int m_nextId = 0;
    bool m_failed = false;
};

// The outline runs of the cells that pass `inClass`: first along the row lines, then along the
// column lines; consecutive drawn edges of one line form one two-point line.
void writePerimeterRuns(GridShapefile& file, ZModflowDiscretization& dis, const CellTest& inClass,
                        const EdgeRule& rule)
{
    const int ncol = dis.NCOL, nrow = dis.NROW;
    // Cells outside the grid count as not in the class, which lets the loops below ask for row -1
    // or column ncol. Cells are indexed row by row: with 4 columns, column 2 of row 1 is 2 + 1 * 4
    // = 6.
    auto cell = [&](int c, int r) { return c >= 0 && r >= 0 && c < ncol && r < nrow && inClass(c + r * ncol); };
    struct Run {
        bool open = false;
        ZPoint2D start, end;
    };
    // Goes along one grid line and joins neighbouring drawn edges. With edges on, on, off, on it
    // writes one line over edges 0 and 1 and another over edge 3. Keeping only the end points
    // relies on the edges of a line being collinear and each starting where the previous one ends.
    auto walk = [&](int count, const std::function<bool(int)>& on,
                    const std::function<QPair<ZPoint2D, ZPoint2D>(int)>& edge) {
        Run run;
        for (int i = 0; i < count; ++i) {
            if (on(i)) {
                const QPair<ZPoint2D, ZPoint2D> e = edge(i);
                if (!run.open)
                    run = {true, e.first, e.second};
                run.end = e.second;
            } else if (run.open) {
                file.addLine({run.start, run.end});
                run.open = false;
            }
        }
        // A run that reaches the last edge meets no undrawn edge to end it, so it is written here.
        if (run.open)
            file.addLine({run.start, run.end});
    };
    // There is one more row line than there are rows: line r separates row r - 1 from row r.
    for (int r = 0; r <= nrow; ++r)
        walk(ncol, [&](int c) { return rule(cell(c, r - 1), cell(c, r)); },
             [&](int c) {
                 // The last line has no row of its own and borrows the far side of the last row.
                 // Corners 3 and 2 are taken in that order so that the edge runs the same way as 0
                 // to 1 and runs join up correctly.
                 const QList<ZPoint2D> k = dis.GetCellCorners(c, r < nrow ? r : nrow - 1);
                 return r < nrow ? qMakePair(k[0], k[1]) : qMakePair(k[3], k[2]);
             });
    for (int c = 0; c <= ncol; ++c)
        walk(nrow, [&](int r) { return rule(cell(c - 1, r), cell(c, r)); },
             [&](int r) {
                 // The same for column lines: 0 to 3 is the near side of column c, and 1 to 2 the
                 // far side of the last column.
                 const QList<ZPoint2D> k = dis.GetCellCorners(c < ncol ? c : ncol - 1, r);
                 return c < ncol ? qMakePair(k[0], k[3]) : qMakePair(k[1], k[2]);
             });
}

void writeFilledCells(GridShapefile& file, ZModflowDiscretization& dis, const CellTest& inClass)
{
    // Each cell becomes its own polygon; neighbours are not merged. Only the first four corners
    // are passed, as addRing closes the ring itself.
    for (int r = 0; r < dis.NROW; ++r)
        for (int c = 0; c < dis.NCOL; ++c)
            if (inClass(c + r * dis.NCOL))
                file.addRing(dis.GetCellCorners(c, r).mid(0, 4));
}

}  // namespace

bool ZModflowGridData::ExportToArchive(const QString& zipFileName)
{
    // The folder is deleted with its contents when this object goes out of scope, so the archive
    // has to be written before the function returns.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        UserInteraction::warning(QStringLiteral("Could not create a temporary folder for the shapefiles."));
        return false;
    }
    // The exporters append to this member, so paths left from an earlier export would otherwise
    // end up in the new archive.
    m_exportedFiles.clear();
    const QString path = folder.path();
    ExportModelBox(path);
    ExportGridLines(path);
    ExportConstantHeadCells(path);
    ExportNoFlowCells(path);
    ExportDryCells(path);
    ExportVariableHeadCells(path);
    ExportConstantConcentrationCells(path);
    ExportInactiveConcentrationCells(path);
    ExportActiveConcentrationCells(path);
    const bool zipped = JlCompress::compressFiles(zipFileName, m_exportedFiles);
    m_exportedFiles.clear();
    if (!zipped)
        UserInteraction::warning(QStringLiteral("Failed to write the zip file\n%1").arg(zipFileName));
    return zipped;
}

namespace {

// The model box and the grid lines need a grid of some size and its four corners.
bool modelCorners(ZModflowDiscretization* dis, QList<ZPoint2D>& corners)
{
    // The total widths are also the divisors in ExportGridLines, so a grid of zero size must stop
    // here.
    if (!dis || dis->GetTotalColumnWidth(false) == 0.0 || dis->GetTotalRowWidth(false) == 0.0)
        return false;
    corners = dis->GetModelCorners(false);
    return corners.size() >= 4;
}

ZPoint2D along(const ZPoint2D& from, const ZPoint2D& to, double fraction)
{
    // Linear interpolation on both coordinates: from x = 10 to x = 30 with fraction 0.25 gives 15.
    // As it works between corners, it also suits a rotated grid.
    return ZPoint2D(from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction);
}

}  // namespace

void ZModflowGridData::ExportModelBox(const QString& folder)
{
    QList<ZPoint2D> c;
    if (!isModelBoxVisible || !m_exported.grid || !modelCorners(m_exported.grid->discretization, c))
        return;
    GridShapefile file(folder, QStringLiteral("modelbox"), wkbLineString);
    if (!file.isOpen())
        return;
    // The first corner is repeated so that the outline closes.
    file.addLine({c[0], c[1], c[2], c[3], c[0]});
    m_exportedFiles << file.finish(false, m_exported.session->isGeographicProject());
}

void ZModflowGridData::ExportGridLines(const QString& folder)
{
    QList<ZPoint2D> c;
    ZModflowDiscretization* dis = m_exported.grid ? m_exported.grid->discretization : nullptr;
    if (GridDrawingOption == DoNotDraw || !modelCorners(dis, c))
        return;
    GridShapefile file(folder, QStringLiteral("grid"), wkbLineString);
    if (!file.isOpen())
        return;
    if (GridDrawingOption == AllCells) {
        // The edges are brought up to date first, since the line positions below are read from
        // them.
        dis->UpdateEdgeCoordinates();
        const double rows = dis->GetTotalRowWidth(false), columns = dis->GetTotalColumnWidth(false);
        for (int r = 0; r <= dis->NROW && r < dis->rowEdges.size(); ++r) {
            // An edge at 25 of a total of 100 gives 0.25, and the line then joins the points a
            // quarter of the way along the two opposite sides of the model.
            const double f = dis->rowEdges[r] / rows;
            file.addLine({along(c[0], c[3], f), along(c[1], c[2], f)});
        }
        for (int col = 0; col <= dis->NCOL && col < dis->columnEdges.size(); ++col) {
            const double g = dis->columnEdges[col] / columns;
            file.addLine({along(c[0], c[1], g), along(c[3], c[2], g)});
        }
    } else {
        const int cells = dis->NCOL * dis->NROW;
        const QList<double> ibound = layerBuffer(m_exported.grid->currentLayerIBOUND, cells);
        // Any drawing option that gets here other than variable-head cells draws the cells with
        // IBOUND 0.
        const bool variableHead = GridDrawingOption == VariableHeadCellsOnly;
        writePerimeterRuns(file, *dis,
                           [&](int i) { return variableHead ? ibound[i] > 0 : ibound[i] == 0; }, atLeastOne);
    }
    m_exportedFiles << file.finish(false, m_exported.session->isGeographicProject());
}

namespace {

// The frame of the seven cell-class exports: the gate, a class cell somewhere, the file of the
// class's drawing option, its features and its listing.
void exportCellClass(ZModflowGridData& grid, const ZModflowGridData::ExportedModel& model, const QString& folder,
                     const QString& name, ZModflowGridData::GridCellClass cellClass, const CellTest& inClass)
{
    // The checks on the grid have to come before the first call of inClass: the callers' tests
    // index their lists without a range check, and those lists are empty when there is no grid.
    ZModflowDiscretization* dis = model.grid ? model.grid->discretization : nullptr;
    const ZModflowGridData::CellClassStyle& style = grid.style(cellClass);
    if (!style.visible || !dis || dis->NCOL * dis->NROW < 1)
        return;
    // Looks for a first matching cell before the file is created, so that a class without cells
    // leaves no empty shapefile in the archive.
    bool any = false;
    for (int i = 0; i < dis->NCOL * dis->NROW && !any; ++i)
        any = inClass(i);
    if (!any)
        return;
    // The geometry type is fixed when the file is created and must agree with the writer chosen
    // below: polygons for filled cells, lines for outlines.
    const bool filled = style.drawingOption == ZModflowGridData::ColorFilled;
    GridShapefile file(folder, name, filled ? wkbPolygon : wkbLineString);
    if (!file.isOpen())
        return;
    if (filled)
        writeFilledCells(file, *dis, inClass);
    else
        writePerimeterRuns(file, *dis, inClass, exactlyOne);
    grid.m_exportedFiles << file.finish(true, model.session->isGeographicProject());
}

QList<double> iboundOf(const ModelGrid* grid)
{
    const ZModflowDiscretization* dis = grid ? grid->discretization : nullptr;
    return dis ? layerBuffer(grid->currentLayerIBOUND, dis->NCOL * dis->NROW) : QList<double>();
}

// ICBOUND with every no-flow cell set to 0.
QList<double> maskedIcboundOf(const ModelGrid* grid)
{
    const ZModflowDiscretization* dis = grid ? grid->discretization : nullptr;
    if (!dis)
        return {};
    const int cells = dis->NCOL * dis->NROW;
    QList<double> icbound = layerBuffer(grid->currentLayerICBOUND, cells);
    const QList<double> ibound = iboundOf(grid);
    // The mask moves cells between classes: a cell with IBOUND 0 and ICBOUND 1 is exported as
    // inactive, not as active concentration.
    for (int i = 0; i < cells; ++i)
        if (ibound[i] == 0)
            icbound[i] = 0;
    return icbound;
}

}  // namespace

// Constant head, no-flow and variable head test the same values for below, equal to and above
// zero, so a cell belongs to exactly one of the three.
void ZModflowGridData::ExportConstantHeadCells(const QString& folder)
{
    const QList<double> ibound = iboundOf(m_exported.grid);
    exportCellClass(*this, m_exported, folder, QStringLiteral("consthead"), FixedHeadCell, [&](int i) { return ibound[i] < 0; });
}

void ZModflowGridData::ExportNoFlowCells(const QString& folder)
{
    const QList<double> ibound = iboundOf(m_exported.grid);
    exportCellClass(*this, m_exported, folder, QStringLiteral("noflow"), InactiveCell, [&](int i) { return ibound[i] == 0; });
}

void ZModflowGridData::ExportDryCells(const QString& folder)
{
    const ModelGrid* grid = m_exported.grid;
    // exportCellClass checks the visibility again, but testing it here avoids reading the results
    // for a class that is not drawn.
    if (!style(DryCell).visible || !grid || !grid->discretization)
        return;
    const int cells = grid->GetNumberOfColumns() * grid->GetNumberOfRows();
    ZModflowResultReaders* results = m_exported.results->resultReaders();
    if (cells < 1 || !results || !results->scanHeads())
        return;
    // The heads are those of the current date and layer. The test below reads this buffer by
    // reference, which works because exportCellClass has finished with it before the function
    // returns.
    const std::unique_ptr<float[]> values =
        results->headLayerAt(m_exported.identity->m_currentDateTime, grid->currentLayer);
    if (!values)
        return;
    exportCellClass(*this, m_exported, folder, QStringLiteral("dry"), DryCell, [&](int i) { return IsDryCell(values[i]); });
}

void ZModflowGridData::ExportVariableHeadCells(const QString& folder)
{
    const QList<double> ibound = iboundOf(m_exported.grid);
    exportCellClass(*this, m_exported, folder, QStringLiteral("variablehead"), ActiveCell, [&](int i) { return ibound[i] > 0; });
}

// The concentration classes use the masked ICBOUND, so a no-flow cell does not show up here even
// if its own ICBOUND is negative.
void ZModflowGridData::ExportConstantConcentrationCells(const QString& folder)
{
    const QList<double> icbound = maskedIcboundOf(m_exported.grid);
    exportCellClass(*this, m_exported, folder, QStringLiteral("constconc"), FixedConcentrationCell,
                    [&](int i) { return icbound[i] < 0; });
}

void ZModflowGridData::ExportInactiveConcentrationCells(const QString& folder)
{
    const QList<double> icbound = maskedIcboundOf(m_exported.grid);
    exportCellClass(*this, m_exported, folder, QStringLiteral("inactiveconc"), InactiveConcentrationCell,
                    [&](int i) { return icbound[i] == 0; });
}

void ZModflowGridData::ExportActiveConcentrationCells(const QString& folder)
{
    const QList<double> icbound = maskedIcboundOf(m_exported.grid);
    exportCellClass(*this, m_exported, folder, QStringLiteral("activeconc"), ActiveConcentrationCell,
                    [&](int i) { return icbound[i] > 0; });
}
