/*
 * Places new starting points in the current layer of an instance's grid, one at a given point or
 * many by a setting, and removes or renumbers existing ones. placeInCells walks the chosen active
 * cells and hands each to the face, inside and circle methods; these compute local positions,
 * build particles with newParticle and store them through insert, which numbers them and marks the
 * instance as changed. To spread particles up to the computed heads instead of the cell tops,
 * useCurrentLayerHeads must run first, since later calls take dry cells and the vertical range
 * from the heads it loads.
 */
#include "core/modpath/ParticlePlacement.h"

#include "core/geometry/Geodesy.h"
#include "core/geometry/MapCoordinates.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZFDModel.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/modpath/AddParticleSetting.h"
#include "core/modpath/ZModflowPathline.h"
#include "core/results/ZModflowHeadResult.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLowestFraction = 1e-8;
constexpr double kHighestFraction = 0.99999999;

double clampFraction(double value)
{
    // Keeps a clicked position off the cell's faces: a fraction of 0 becomes 1e-8.
    return std::clamp(value, kLowestFraction, kHighestFraction);
}

}  // namespace

ParticlePlacement::ParticlePlacement(ZModflowPathline& instance) : m_instance(instance), m_grid(instance.grid())
{
    // Read once here; a later change of the current stress period or time step does not reach this
    // object.
    if (m_grid)
        m_releaseTime = m_instance.getTimeStepTime(m_grid->currentStressPeriod, m_grid->currentTimeStep);
}

ParticlePlacement::~ParticlePlacement() = default;

double ParticlePlacement::spacing(int k, int n, bool optimized)
{
    // For n = 2 the optimized form gives 0.25 and 0.75, which keeps the gap at 0.5 across the face
    // between two equal cells; the other form gives 1/3 and 2/3, with a gap of 1/3 inside and 2/3
    // across the face.
    return optimized ? (k + 0.5) / n : (k + 1.0) / (n + 1.0);
}

Particle ParticlePlacement::newParticle(int column, int row, double lx, double ly, double lz, const QColor& color,
                                        const QString& tag) const
{
    ZModflowDiscretization& dis = *m_grid->discretization;
    const int layer = m_grid->currentLayer;
    Particle particle;
    particle.cell = ZCell3D(column, row, layer);
    particle.local = ZPoint3D(lx, ly, lz);
    particle.color = color;
    if (!tag.isEmpty())
        particle.tag = tag;
    particle.releaseElapsedTime = m_releaseTime;
    particle.elapsedTime = m_releaseTime;
    const ZPoint2D point = dis.GetPointInCell(column, row, lx, ly);
    const double bottom = dis.GetCellBottom(column, row, layer);
    // lz is a share of the height up to rangeTop: with bottom 10, a head of 20 and lz 0.5 the
    // elevation is 15, even if the cell top is 30.
    particle.global = ZPoint3D(point.x, point.y, bottom + (rangeTop(column, row) - bottom) * lz);
    return particle;
}

void ParticlePlacement::insert(Particle particle)
{
    // The size before the insertion is the next number of a gapless run that starts at 0.
    particle.particleID = m_instance.Particles.size();
    m_instance.Particles.insert(particle.m_id, particle);
    m_instance.m_bChanged = true;
}

bool ParticlePlacement::placeAt(double x, double y)
{
    if (!m_grid || !m_grid->discretization)
        return false;
    ZModflowDiscretization& dis = *m_grid->discretization;
    int column = -1;
    int row = -1;
    if (!dis.GetColumnRow(x, y, column, row) || column < 0 || row < 0 || column >= dis.NCOL || row >= dis.NROW)
        return false;
    const ZPoint2D fraction = dis.GetCellFraction(x, y);
    const double lz = m_instance.defaultLocalZ;
    Particle particle = newParticle(column, row, clampFraction(fraction.x), clampFraction(fraction.y), lz,
                                    m_instance.particleColor, QString());
    // A click keeps the exact point; the top of its range is always the cell top.
    const int layer = m_grid->currentLayer;
    const double bottom = dis.GetCellBottom(column, row, layer);
    particle.global = ZPoint3D(x, y, bottom + (dis.GetCellTop(column, row, layer) - bottom) * lz);
    insert(particle);
    return true;
}

void ParticlePlacement::useCurrentLayerHeads()
{
    // Dropping the heads of an earlier call first means that each early return below leaves the
    // cell top as the upper end of the range. The heads belong to the layer that is current now,
    // so after a layer change this must be called again.
    m_heads.reset();
    if (!m_grid || !m_grid->discretization)
        return;
    const int layer = m_grid->currentLayer;
    const auto& layers = m_grid->discretization->layers;
    // LAYTYP 0 is a confined layer in MODFLOW, so the full cell height is used there.
    if (layer < 0 || layer >= layers.size() || layers[layer].LAYTYP == 0)
        return;
    if (ZModflowHeadResult* reader = m_instance.results()->GetHeadResult())
        m_heads = reader->GetLayerValues(m_instance.modelObject()->m_currentDateTime, layer);
}

bool ParticlePlacement::cellIsActive(int column, int row) const
{
    const ZModflowDiscretization& dis = *m_grid->discretization;
    // The index runs layer by layer: with NCOL 10 and NROW 5, column 3, row 2, layer 1 is 3 + 20 +
    // 50 = 73.
    return !m_grid->IsInactiveCell(column + row * dis.NCOL + m_grid->currentLayer * dis.NCOL * dis.NROW);
}

bool ParticlePlacement::cellIsDry(int column, int row) const
{
    if (!m_heads)
        return false;
    const double head = m_heads[column + row * m_grid->discretization->NCOL];
    const ModflowRunSettings* settings = m_instance.runSettings();
    return isAlmostEqual(head, settings->HDRY, 1e-4, 0.0, 2) || isAlmostEqual(head, settings->HNOFLOW, 1e-4, 0.0, 2);
}

double ParticlePlacement::rangeTop(int column, int row) const
{
    // The head can be a marker value instead of an elevation, so placeGrid and placeOnCircles ask
    // cellIsDry before they build a particle.
    if (m_heads)
        return m_heads[column + row * m_grid->discretization->NCOL];
    return m_grid->discretization->GetCellTop(column, row, m_grid->currentLayer);
}

int ParticlePlacement::placeInCells(const AddParticleSetting& setting,
                                    const std::function<bool(int column, int row)>& cellChosen)
{
    if (!m_grid || !m_grid->discretization)
        return 0;
    const ZModflowDiscretization& dis = *m_grid->discretization;
    // An interval of 0 would never advance the loop, so 1 is the least. Intervals count from the
    // grid's column and row 0, not from the first chosen cell: 3 visits 0, 3, 6 and so on.
    const int columnStep = std::max(1, setting.columnInterval);
    const int rowStep = std::max(1, setting.rowInterval);
    int placed = 0;
    for (int column = 0; column < dis.NCOL; column += columnStep)
        for (int row = 0; row < dis.NROW; row += rowStep) {
            if (!cellChosen(column, row) || !cellIsActive(column, row))
                continue;
            if (setting.onCellFace)
                placed += placeOnFaces(setting, column, row);
            placed += placeWithin(setting, column, row);
            placed += placeOnCircles(setting, column, row);
        }
    return placed;
}

// Particles along the axes whose fixed value is negative, nx x ny x nz of them; a fixed axis
// takes its value once.
int ParticlePlacement::placeGrid(const AddParticleSetting& setting, int column, int row, int nx, int ny, int nz,
                                 double fixedX, double fixedY, double fixedZ)
{
    if (nx <= 0 || ny <= 0 || nz <= 0 || cellIsDry(column, row))
        return 0;
    const bool optimized = setting.OptimizeDistribution;
    int placed = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nz; ++k) {
                // 0 is a real fixed value, the left, front or lower face, so only a negative one
                // frees the axis.
                const double lx = fixedX >= 0 ? fixedX : spacing(i, nx, optimized);
                const double ly = fixedY >= 0 ? fixedY : spacing(j, ny, optimized);
                const double lz = fixedZ >= 0 ? fixedZ : spacing(k, nz, optimized);
                insert(newParticle(column, row, lx, ly, lz, setting.color, setting.tag));
                ++placed;
            }
    return placed;
}

int ParticlePlacement::placeOnFaces(const AddParticleSetting& s, int column, int row)
{
    constexpr double free = -1.0;
    int placed = 0;
    // The fixed axis gets a count of 1, so a face holds the product of the other two counts:
    // leftRow 2 and leftLayer 3 give 6 particles at local x = 0.
    placed += placeGrid(s, column, row, 1, s.leftRow, s.leftLayer, 0.0, free, free);
    placed += placeGrid(s, column, row, 1, s.rightRow, s.rightLayer, 1.0, free, free);
    placed += placeGrid(s, column, row, s.frontColumn, 1, s.frontLayer, free, 0.0, free);
    placed += placeGrid(s, column, row, s.backColumn, 1, s.backLayer, free, 1.0, free);
    placed += placeGrid(s, column, row, s.lowerColumn, s.lowerRow, 1, free, free, 0.0);
    placed += placeGrid(s, column, row, s.upperColumn, s.upperRow, 1, free, free, 1.0);
    return placed;
}

int ParticlePlacement::placeWithin(const AddParticleSetting& s, int column, int row)
{
    if (!s.withinCells)
        return 0;
    // The setting's column, Row and layer are counts along x, y and z, unlike the column and row
    // parameters, which name the cell.
    return placeGrid(s, column, row, s.column, s.Row, s.layer, -1.0, -1.0, -1.0);
}

double ParticlePlacement::metresPerMapUnit(double x, double y)
{
    const QString datum = QStringLiteral("WGE");
    double lat1 = 0.0, lng1 = 0.0, lat2 = 0.0, lng2 = 0.0;
    // Measures a step of 1000 map units in x: a distance of 500 m gives 0.5, with which a radius
    // of 20 m becomes 40 map units. A result of 0 tells placeOnCircles that the conversion failed.
    if (mercatorToGeodetic(x, y, datum, &lat1, &lng1, datum) != 0 ||
        mercatorToGeodetic(x + 1000.0, y, datum, &lat2, &lng2, datum) != 0)
        return 0.0;
    const double scale = vincentyDistance(lat1, lng1, lat2, lng2) / 1000.0;
    return scale == 0.0 ? 1.0 : scale;
}

int ParticlePlacement::placeOnCircles(const AddParticleSetting& s, int column, int row)
{
    if (!s.onCircles || s.circleN <= 0 || s.circleLayer <= 0 || s.circleRadius <= 0.0)
        return 0;
    ZModflowDiscretization& dis = *m_grid->discretization;
    double cx = 0.0, cy = 0.0;
    if (!dis.GetCellCenter(column, row, cx, cy))
        return 0;
    const double scale = metresPerMapUnit(cx, cy);
    if (scale <= 0.0)
        return 0;
    const double radius = s.circleRadius / scale;
    const double step = 2.0 * M_PI / s.circleN;
    // The angle advances in the loop header, so a skipped point still uses up its step. Each
    // circle is one full turn, so with circleN 4 every layer starts again at 90 degrees.
    double angle = step;
    int placed = 0;
    for (int k = 0; k < s.circleLayer; ++k)
        for (int n = 0; n < s.circleN; ++n, angle += step) {
            const double x = cx + radius * std::cos(angle);
            const double y = cy + radius * std::sin(angle);
            int c = -1, r = -1;
            // A circle may reach into a neighbouring cell; the particle then belongs to the cell
            // its point falls in, and that cell's state is the one tested.
            if (!dis.GetColumnRow(x, y, c, r) || c < 0 || r < 0 || c >= dis.NCOL || r >= dis.NROW)
                continue;
            if (cellIsDry(c, r) || !cellIsActive(c, r))
                continue;
            const ZPoint2D fraction = dis.GetCellFraction(x, y);
            Particle particle = newParticle(c, r, fraction.x, fraction.y, (k + 1.0) / (s.circleLayer + 1.0), s.color,
                                            s.tag);
            particle.global.x = x;
            particle.global.y = y;
            insert(particle);
            ++placed;
        }
    return placed;
}

int ParticlePlacement::removeParticles(const std::function<bool(double x, double y)>& inside, bool allLayers)
{
    if (!m_grid || !m_grid->discretization)
        return 0;
    ZModflowDiscretization& dis = *m_grid->discretization;
    QStringList removed;
    for (auto it = m_instance.Particles.cbegin(); it != m_instance.Particles.cend(); ++it) {
        if (!allLayers && it->cell.layer != m_grid->currentLayer)
            continue;
        const ZPoint2D point = dis.GetPointInCell(it->cell.column, it->cell.row, it->local.x, it->local.y);
        if (inside(point.x, point.y))
            removed << it.key();
    }
    // Ids are gathered first and removed here, because removing an entry inside the loop above
    // could invalidate its iterator.
    for (const QString& id : removed) {
        m_instance.Pathlines.remove(id);
        m_instance.EndPoints.remove(id);
        // Pathlines and EndPoints are looked up by id, but several time marks can carry the same
        // id, so all of them are searched; erase returns the iterator to go on with.
        for (auto mark = m_instance.TimeMarks.begin(); mark != m_instance.TimeMarks.end();)
            mark = mark->m_id == id ? m_instance.TimeMarks.erase(mark) : std::next(mark);
        m_instance.Particles.remove(id);
    }
    if (!removed.isEmpty())
        m_instance.m_bChanged = true;
    return removed.size();
}

void ParticlePlacement::renumber()
{
    int number = 0;
    // Closes the gaps that removals leave: if 1 of 0, 1, 2 is gone, the rest become 0 and 1, and
    // the number insert takes next, the size 2, is free.
    for (Particle& particle : m_instance.Particles)
        particle.particleID = number++;
}
