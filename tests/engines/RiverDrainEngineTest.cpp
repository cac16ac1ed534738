// The real engine reads the river and drain files we write: the MODFLOW-2005 models that carry
// a RIV or DRN file get theirs replaced by ours (written from the cells we imported) and
// our free-format basic file where theirs is read in fixed columns; every budget the listing
// prints, and the heads where the model saves them, equal the reference run's.
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/formats/ModflowInputFile.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/shapes/ZPolygon2D.h"
#include "StripModel.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRectF>
#include <QVector>

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

using namespace testsupport;

namespace {

struct RiverDrainFixture {
    const char* name;
    const char* type;      // "riv" or "drn"
    const char* term;      // the budget term of the package
    double listedValue;    // one value the reference listing prints for it
};

const RiverDrainFixture kRiverDrainFixtures[] = {
    {"bcf2ss", "riv", "RIVER LEAKAGE", 150000.0},
    {"bcf2ss", "riv", "RIVER LEAKAGE", 80000.0},
    {"twrip", "drn", "DRAINS", 32.4199},
    {"mnw1", "drn", "DRAINS", 948872.875},
    {"tc2hufv4", "drn", "DRAINS", 1526.0227},
};

class RiverDrainEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(RiverDrainEngineTest, OurRiverAndDrainFilesGiveTheReferenceBudgetsAndHeads)
{
    SubstitutionRuns runs;
    QSet<QString> prepared;
    for (const RiverDrainFixture& fixture : kRiverDrainFixtures) {
        const QString name = fixture.name;
        if (prepared.contains(name))
            continue;
        prepared.insert(name);
        SCOPED_TRACE(name.toStdString());
        const QString ours = folder.filePath(name);
        ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, ours));
        auto model = importFixtureModel(nameFileIn(ours), "m_" + name, folder.path());
        ASSERT_TRUE(model) << messages.join('\n').toStdString();
        const ModflowInputFile* entry = model->GetInputFileByType(fixture.type);
        ASSERT_TRUE(entry);
        const bool river = QLatin1String(fixture.type) == QLatin1String("riv");
        auto* package =
            dynamic_cast<ZModflowListPackageBase*>(river ? model->packageSet().typedPackage(PackageKind::RIV) : model->packageSet().typedPackage(PackageKind::DRN));
        ASSERT_NE(package, nullptr);
        ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *package, fixture.type, ours));
        const QString written = QString::fromLatin1(readWholeFile(entry->fileName));
        EXPECT_TRUE(written.contains(QRegularExpression(river ? "\\r\\n\\d+ 508( NOPRINT)? -- 2\\. MXACTR IRIVCB"
                                                              : "\\r\\n\\d+ 508( NOPRINT)? -- 2\\. MXACTD IDRNCB")));
        // Our budget goes to unit 508.
        ASSERT_TRUE(runs.add(name, fixturesDir() + "/mf2005/" + name, ours, "DATA(BINARY)  508 gv_list.cbc"));
    }

    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    EXPECT_GE(runs.comparedHeadFiles(), 1);
    // The package's own budget term, as the reference listing prints it.
    for (const RiverDrainFixture& fixture : kRiverDrainFixtures) {
        const QString ours = folder.filePath(fixture.name);
        const QString listing = listingNameIn(ours);
        bool listed = false;
        for (const BudgetEntry& entry : listingBudgets(ours + "/" + listing))
            listed = listed || (entry.label.endsWith(QStringLiteral("| ") + fixture.term) &&
                                std::fabs(entry.value - fixture.listedValue) <= 1e-4 * fixture.listedValue);
        EXPECT_TRUE(listed) << fixture.name << " " << fixture.term << " " << fixture.listedValue;
    }
}

// A strip of four columns with heads 10 and 0 at its ends, hydraulic conductivity 10 and the
// drain-return package; the solver closed tightly enough to compare with a hand solution at 1e-5.
std::unique_ptr<ZModflowData> drainReturnStrip(const QString& id, const QString& folder, ZModflowDRTPackage*& drt)
{
    constexpr int kColumns = 4;
    auto model = makeStripModel(id, folder, kColumns);
    if (!model)
        return nullptr;
    ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_HK", 0, -1, -1, filled(kColumns, 10.0));
    drt = new ZModflowDRTPackage(model->packageParts());  // owned by the model
    drt->Active = true;
    auto* pcg = dynamic_cast<ZModflowPCGPackage*>(model->packageSet().typedPackage(PackageKind::PCG));
    if (!pcg)
        return nullptr;
    pcg->HCLOSE = pcg->RCLOSE = 1e-9;
    if (!pcg->SetBasicSettingsXML())  // the writer reads the stored settings
        return nullptr;
    return model;
}

// The drain of column 2 returning 0.4 of its outflow to column 3.
ZModflowDRTCell returningDrain(double elevation, double cd, double proportion)
{
    ZModflowDRTCell drain(0, 1, 0, elevation, cd);
    drain.IsReturnFlowOn = true;
    drain.ColumnReturn = 2;
    drain.ReturnFlowProportion = proportion;
    return drain;
}

bool buildInputFiles(ZModflowData& model)
{
    for (ZModflowPackage* package : model.packageSet().packages)
        package->setRebuildWanted(true);
    return model.BuildInputFiles();
}

auto drainValues(const ZModflowDRTCell& d)
{
    return std::make_tuple(d.Layer, d.Row, d.Column, d.Elevation, d.Cond, d.IsReturnFlowOn, d.LayerReturn,
                           d.RowReturn, d.ColumnReturn, d.ReturnFlowProportion, d.parameterNumber);
}

// A drain that returns part of its water. The heads of the two middle columns solve the balance
// of the two cells (transmissivity 10 x 10 between cells of 100 m).
TEST_F(RiverDrainEngineTest, AReturningDrainGivesTheHandSolution)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    ZModflowDRTPackage* drt = nullptr;
    auto model = drainReturnStrip("drain_return", folder.path(), drt);
    ASSERT_TRUE(model);
    const double elevation = 2.0, cd = 50.0, proportion = 0.4;
    ASSERT_TRUE(drt->SaveCells(0, {returningDrain(elevation, cd, proportion)}, true));
    ASSERT_TRUE(buildInputFiles(*model)) << messages.join('\n').toStdString();

    const QString run = model->GetModelFolder(false);
    const QVector<EngineRun> results = runMf2005({{run, "modflow.nam"}});
    ASSERT_EQ(results.size(), 1);
    ASSERT_TRUE(results[0].normalTermination()) << results[0].output.right(2000).toStdString();
    const QVector<double> heads = headFileValues(run + "/" + QFileInfo(model->results().headFileName).fileName());
    ASSERT_EQ(heads.size(), 4);

    // C (10 - h1) + C (h2 - h1) - Cd (h1 - d) = 0 and C (h1 - h2) - C h2 + p Cd (h1 - d) = 0.
    const double c = 10.0 * 10.0 * 100.0 / 100.0;
    const double a11 = -2 * c - cd, a12 = c, b1 = -10 * c - cd * elevation;
    const double a21 = c + proportion * cd, a22 = -2 * c, b2 = proportion * cd * elevation;
    const double det = a11 * a22 - a12 * a21;
    const double h1 = (b1 * a22 - a12 * b2) / det, h2 = (a11 * b2 - a21 * b1) / det;
    ASSERT_GT(h1, elevation) << "the drain runs";
    EXPECT_NEAR(heads.at(1), h1, 1e-5);
    EXPECT_NEAR(heads.at(2), h2, 1e-5);
}

// The same drain drawn from a polygon over column 2 (conductance per unit area), then written to
// a cell file and read back into the emptied package: the same drain as placed by hand, and the
// engine gives the hand-placed drain's heads.
TEST_F(RiverDrainEngineTest, ADrainDrawnFromAPolygonAndReadBackFromACellFileGivesTheHandPlacedHeads)
{
    const ZModflowDRTCell placed = returningDrain(2.0, 50.0, 0.4);
    ZModflowDRTPackage* handDrt = nullptr;
    auto hand = drainReturnStrip("drt_hand", folder.path(), handDrt);
    ASSERT_TRUE(hand);
    ASSERT_TRUE(handDrt->SaveCells(0, {placed}, true));

    ZModflowDRTPackage* drt = nullptr;
    auto drawn = drainReturnStrip("drt_drawn", folder.path(), drt);
    ASSERT_TRUE(drawn);
    drawn->grid().discretization->UpdateGridGeometry();
    ASSERT_EQ(drawn->grid().discretization->cellCenters.size(), 4);
    const ZPoint2D centre = drawn->grid().discretization->cellCenters.at(1);
    ZPolygon2D polygon(QRectF(centre.x - 20, centre.y + 20, 40, 40), 0, 1);  // from its top edge down
    polygon.m_id = QStringLiteral("drain");
    using Value = ZModflowDRTPackage::ShapeValue;
    polygon.values = QVector<double>(ZModflowDRTPackage::kShapeValues, 0.0).toList();
    polygon.values[Value::Conductance] = 50.0 / (100.0 * 100.0);
    polygon.values[Value::Elevation] = 2.0;
    polygon.values[Value::ColumnReturn] = 2;
    polygon.values[Value::Proportion] = 0.4;
    polygon.values[Value::ReturnFlow] = 1;
    drt->polygons = {polygon};
    drt->setPickedVertex(0);
    drt->ApplyPolygonData(0);
    bool found = false;
    QVector<ZModflowDRTCell> cells = drt->LoadCells(0, found);
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(drainValues(cells.at(0)), drainValues(placed));

    const QString cellFile = folder.filePath("drawn.DRTCells");
    drt->m_Cells = cells;
    ASSERT_TRUE(drt->exportToFile(cellFile, 100, 0, {}));
    drt->m_Cells.clear();
    ASSERT_TRUE(drt->SaveCells(0, {}, true));
    ASSERT_TRUE(drt->ImportCellFile(cellFile, 100));
    ASSERT_TRUE(drt->SaveCells(0, drt->m_Cells, true));
    cells = drt->LoadCells(0, found);
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(drainValues(cells.at(0)), drainValues(placed)) << "the cell file gives the same drain back";

    GV_SKIP_WITHOUT_ENGINE("mf2005");
    ASSERT_TRUE(buildInputFiles(*hand)) << messages.join('\n').toStdString();
    ASSERT_TRUE(buildInputFiles(*drawn)) << messages.join('\n').toStdString();
    const QString handRun = hand->GetModelFolder(false), drawnRun = drawn->GetModelFolder(false);
    const QVector<EngineRun> results = runMf2005({{handRun, "modflow.nam"}, {drawnRun, "modflow.nam"}});
    ASSERT_EQ(results.size(), 2);
    for (const EngineRun& result : results)
        ASSERT_TRUE(result.normalTermination()) << result.output.right(2000).toStdString();
    const QVector<double> handHeads = headFileValues(handRun + "/" + QFileInfo(hand->results().headFileName).fileName());
    const QVector<double> drawnHeads = headFileValues(drawnRun + "/" + QFileInfo(drawn->results().headFileName).fileName());
    ASSERT_EQ(handHeads.size(), 4);
    ASSERT_EQ(drawnHeads.size(), 4);
    EXPECT_LT(handHeads.at(1), 6.0) << "the drain lowers the strip's line";
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(drawnHeads.at(i), handHeads.at(i), 1e-6) << "column " << i + 1;
}

}  // namespace
