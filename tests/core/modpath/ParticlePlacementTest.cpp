// Placing starting particles with the mouse: a click, the rectangle's face, within-cell and
// circle placements, heads as the top of a cell's range, and removal by rectangle.
#include "PathlineTestModel.h"

#include "core/modpath/ParticlePlacement.h"

#include <QSet>

#include <cmath>

namespace {

// There is no common SetUp: each test calls makeModel with the grid it needs, and has to do so
// before it touches the instance or dis().
class ParticlePlacementTest : public PathlineTestModel
{
protected:
    ZModflowDiscretization& dis() { return *model->grid().discretization; }

    // A setting that places only inside the cells: nx x ny x nz particles.
    static AddParticleSetting withinOnly(int nx, int ny, int nz, bool optimized)
    {
        // The counts of the face, circle and within-cell placements add up, so the other two are
        // switched off to make the result exactly nx * ny * nz per cell.
        AddParticleSetting s;
        s.onCellFace = false;
        s.onCircles = false;
        s.withinCells = true;
        s.column = nx;
        s.Row = ny;
        s.layer = nz;
        s.OptimizeDistribution = optimized;
        return s;
    }

    // Placement asks a predicate for each column and row; the layer is not passed, as it comes
    // from the grid's current layer. The wanted cell is captured by value, so the predicate stays
    // valid after this function returns.
    static auto oneCell(int column, int row)
    {
        return [=](int c, int r) { return c == column && r == row; };
    }

    // Takes the coordinate as a member pointer, so one helper serves x, y and z. The values are
    // sorted because the particles come in the order of their identifiers, not in the order of
    // placement.
    QList<double> sortedLocal(double ZPoint3D::*axis) const
    {
        QList<double> values;
        for (const Particle& p : instance->Particles)
            values << p.local.*axis;
        std::sort(values.begin(), values.end());
        return values;
    }
};

TEST_F(ParticlePlacementTest, AxisSpacingFollowsTheDistributionRule)
{
    makeModel(3, 3, 1, 1);
    struct Case {
        int n;
        bool optimized;
        QList<double> expected;
    };
    // The optimized rule puts n particles in the middle of n equal parts, (i + 0.5) / n, so two
    // stand at 0.25 and 0.75. The other rule leaves equal gaps to the cell sides as well, (i + 1)
    // / (n + 1), which gives 1/3 and 2/3. For a single particle both give 0.5.
    const QList<Case> cases = {
        {1, true, {0.5}},
        {1, false, {0.5}},
        {2, true, {0.25, 0.75}},
        {2, false, {1.0 / 3.0, 2.0 / 3.0}},
    };
    for (const Case& c : cases) {
        // Each case has to start empty, since sortedLocal looks at everything the instance holds.
        instance->Particles.clear();
        ParticlePlacement placement(*instance);
        EXPECT_EQ(placement.placeInCells(withinOnly(c.n, 1, 1, c.optimized), oneCell(1, 1)), c.n);
        const QList<double> xs = sortedLocal(&ZPoint3D::x);
        ASSERT_EQ(xs.size(), c.expected.size());
        for (int i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], c.expected[i], 1e-12) << c.n << " optimized " << c.optimized;
        for (const Particle& p : instance->Particles)
            EXPECT_EQ(p.cell, ZCell3D(1, 1, 0));
    }
}

TEST_F(ParticlePlacementTest, FacesTakeTheirFixedCoordinateAndCountsWithoutProductPlaceNothing)
{
    makeModel(3, 3, 1, 1);
    // Each face takes the product of its two counts: left 2 * 1, right 0 * 3, lower 1 * 1, three
    // in total. One zero factor is enough to switch a face off, and the upper face, left at its
    // defaults, adds nothing.
    AddParticleSetting s;
    s.onCircles = false;
    s.withinCells = false;
    s.onCellFace = true;
    s.leftRow = 2;
    s.leftLayer = 1;
    s.rightRow = 0;  // no right-face particles: the product is 0
    s.rightLayer = 3;
    s.frontLayer = 0;
    s.backLayer = 0;
    s.lowerColumn = 1;
    s.lowerRow = 1;
    ParticlePlacement placement(*instance);
    EXPECT_EQ(placement.placeInCells(s, oneCell(0, 0)), 3);
    int left = 0;
    int lower = 0;
    for (const Particle& p : instance->Particles) {
        // The face is recognised by its fixed local coordinate: x is 0 on the left face and z is 0
        // on the lower one. With one layer of particles the free z of the left face is 0.5.
        if (p.local.x == 0.0) {
            ++left;
            EXPECT_DOUBLE_EQ(p.local.z, 0.5);
        } else if (p.local.z == 0.0) {
            ++lower;
            EXPECT_DOUBLE_EQ(p.global.z, dis().GetCellBottom(0, 0, 0)) << "a lower-face particle sits on the bottom";
        }
    }
    EXPECT_EQ(left, 2);
    EXPECT_EQ(lower, 1);
}

TEST_F(ParticlePlacementTest, AFreshSettingPlacesOneParticleInTheMiddleOfEachCell)
{
    makeModel(3, 2, 1, 1);
    ParticlePlacement placement(*instance);
    EXPECT_EQ(placement.placeInCells(AddParticleSetting(), [](int, int) { return true; }), 6);
    QSet<QPair<int, int>> cells;
    for (const Particle& p : instance->Particles) {
        cells.insert({p.cell.column, p.cell.row});
        EXPECT_DOUBLE_EQ(p.local.x, 0.5);
        EXPECT_DOUBLE_EQ(p.local.y, 0.5);
    }
    // Six particles in six different cells leave no cell with two and none without.
    EXPECT_EQ(cells.size(), 6) << "one in each cell";
}

TEST_F(ParticlePlacementTest, IntervalsSkipRowsAndColumns)
{
    makeModel(3, 6, 1, 1);
    ParticlePlacement placement(*instance);
    AddParticleSetting s = withinOnly(1, 1, 1, true);
    s.rowInterval = 2;
    // Only column 0 is let through, so the number placed is the number of rows visited: 0, 2 and 4
    // of six.
    EXPECT_EQ(placement.placeInCells(s, [](int c, int) { return c == 0; }), 3);
    QSet<int> rows;
    for (const Particle& p : instance->Particles)
        rows << p.cell.row;
    EXPECT_EQ(rows, (QSet<int>{0, 2, 4}));

    instance->Particles.clear();
    // Set back to 1 so that the second part measures the column interval alone.
    s.rowInterval = 1;
    s.columnInterval = 2;
    EXPECT_EQ(placement.placeInCells(s, [](int, int r) { return r == 0; }), 2) << "columns 0 and 2";
}

TEST_F(ParticlePlacementTest, HeadsOfTheLayerAreTheTopOfTheRangeAndDryCellsGetNothing)
{
    makeModel(2, 1, 1, 1);
    const double bottom = dis().GetCellBottom(0, 0, 0);
    const double top = dis().GetCellTop(0, 0, 0);
    ASSERT_LT(bottom, top);
    // The head stands at 40 % of the cell height, so a particle in the middle of the range lands
    // at 20 % of it, clearly apart from the 50 % it would have without heads.
    const double head = bottom + 0.4 * (top - bottom);
    // One value for each cell of the layer, here two columns in one row; the second is marked dry
    // by the model's HDRY. The array is handed over by move and must not be used afterwards.
    std::unique_ptr<float[]> heads(new float[2]);
    heads[0] = float(head);
    heads[1] = float(model->runSettings().HDRY);
    ParticlePlacement placement(*instance);
    placement.setHeads(std::move(heads));
    EXPECT_EQ(placement.placeInCells(withinOnly(1, 1, 1, true), [](int, int) { return true; }), 1)
        << "the dry cell receives no particle";
    ASSERT_EQ(instance->Particles.size(), 1);
    const Particle& p = instance->Particles.first();
    EXPECT_EQ(p.cell.column, 0);
    // The head went through a float, so the expected value uses the same rounding and the
    // tolerance is wider than elsewhere.
    EXPECT_NEAR(p.global.z, bottom + 0.5 * (float(head) - bottom), 1e-4) << "halfway to the head, not to the top";

    // Without heads (a confined layer asks for none) the range reaches the cell top.
    model->grid().discretization->layers[0].LAYTYP = 0;
    // The layer type has to be changed before this call, which then drops the heads set above. The
    // particle now goes into column 1, the cell that was dry a moment ago.
    placement.useCurrentLayerHeads();
    instance->Particles.clear();
    EXPECT_EQ(placement.placeInCells(withinOnly(1, 1, 1, true), oneCell(1, 0)), 1);
    EXPECT_DOUBLE_EQ(instance->Particles.first().global.z, bottom + 0.5 * (top - bottom));
}

TEST_F(ParticlePlacementTest, AClickPlacesOneParticleInTheCellUnderIt)
{
    makeModel(3, 2, 2, 2);
    // A click gives only x and y. The layer comes from the current layer and the height from
    // defaultLocalZ, so both are set to values that can be told from the defaults.
    model->grid().currentLayer = 1;
    instance->defaultLocalZ = 0.25;
    instance->particleColor = QColor(10, 20, 30);
    const ZPoint2D point = dis().GetPointInCell(2, 1, 0.3, 0.6);
    ParticlePlacement placement(*instance);
    ASSERT_TRUE(placement.placeAt(point.x, point.y));
    ASSERT_EQ(instance->Particles.size(), 1);
    const Particle& p = instance->Particles.first();
    EXPECT_EQ(p.cell, ZCell3D(2, 1, 1));
    EXPECT_NEAR(p.local.x, 0.3, 1e-9);
    EXPECT_NEAR(p.local.y, 0.6, 1e-9);
    EXPECT_DOUBLE_EQ(p.local.z, 0.25);
    EXPECT_EQ(p.color, QColor(10, 20, 30));
    EXPECT_EQ(p.tag, "Particle");
    EXPECT_EQ(p.particleID, 0);
    EXPECT_DOUBLE_EQ(p.releaseElapsedTime, instance->getTimeStepTime(0, 0));
    const double bottom = dis().GetCellBottom(2, 1, 1);
    EXPECT_DOUBLE_EQ(p.global.z, bottom + 0.25 * (dis().GetCellTop(2, 1, 1) - bottom));
    EXPECT_TRUE(instance->m_bChanged);

    // A local x of 3.0 lies two cell widths beyond the right side of the last column, so the point
    // is outside the grid and nothing is added.
    const ZPoint2D outside = dis().GetPointInCell(2, 1, 3.0, 0.5);
    EXPECT_FALSE(placement.placeAt(outside.x, outside.y));
    EXPECT_EQ(instance->Particles.size(), 1);
}

TEST_F(ParticlePlacementTest, RectangleRemovalTakesTheRecordsOfTheParticlesAndRenumbers)
{
    makeModel(3, 1, 2, 1);
    // One particle per cell and layer, each with a pathline, an end point and a time mark.
    for (int layer = 0; layer < 2; ++layer)
        for (int column = 0; column < 3; ++column) {
            Particle p = particleAt(column, 0, layer);
            instance->Particles.insert(p.m_id, p);
            Pathline path;
            instance->Pathlines.insert(p.m_id, path);
            instance->EndPoints.insert(p.m_id, p);
            // A pathline and an end point share the particle's key, but a time mark has a key of
            // its own. Its particle is known only by the m_id inside the record, which removal has
            // to compare.
            Particle mark = p;
            instance->TimeMarks.insert(QStringLiteral("mark%1%2").arg(layer).arg(column), mark);
        }
    // The rectangle covers the first two columns.
    const double xLimit = dis().GetPointInCell(1, 0, 1.0, 0.5).x;
    const double xStart = dis().GetPointInCell(0, 0, 0.0, 0.5).x;
    // Ordering the two limits makes the test independent of the direction in which x runs along
    // the columns.
    const auto inside = [&](double x, double) { return x >= std::min(xStart, xLimit) && x <= std::max(xStart, xLimit); };
    model->grid().currentLayer = 1;
    ParticlePlacement placement(*instance);
    // Columns 0 and 1 of layer index 1 go, two of six particles, and with them two records from
    // each of the other containers.
    EXPECT_EQ(placement.removeParticles(inside, false), 2) << "Shift: the current layer only";
    for (const Particle& p : instance->Particles)
        EXPECT_TRUE(p.cell.layer == 0 || p.cell.column == 2);
    EXPECT_EQ(instance->Pathlines.size(), 4);
    EXPECT_EQ(instance->EndPoints.size(), 4);
    EXPECT_EQ(instance->TimeMarks.size(), 4);

    // In the same rectangle only the two particles of layer 0 are left to remove. Column 2 remains
    // in both layers.
    EXPECT_EQ(placement.removeParticles(inside, true), 2) << "Control: every layer";
    EXPECT_EQ(instance->Particles.size(), 2);
    for (const Particle& p : instance->Particles) {
        EXPECT_EQ(p.cell.column, 2);
        EXPECT_TRUE(instance->Pathlines.contains(p.m_id));
        EXPECT_TRUE(instance->EndPoints.contains(p.m_id));
    }
    EXPECT_EQ(instance->TimeMarks.size(), 2);

    // The numbers start at 0 and follow the order of the container, which is why the list is
    // compared unsorted.
    placement.renumber();
    QList<int> numbers;
    for (const Particle& p : instance->Particles)
        numbers << p.particleID;
    EXPECT_EQ(numbers, (QList<int>{0, 1}));
}

}  // namespace
