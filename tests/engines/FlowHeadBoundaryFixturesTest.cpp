// The flow-and-head boundary package against the MODFLOW-2005 models that carry one: every FHB
// file imports to the times, cells and values it holds, is written by our writer and re-imports
// to the same, and the engine given our file for fhb gives the reference heads and budgets.
#include "PackageFixturesTest.h"
#include "core/packages/base/FixtureImport.h"
#include "core/model/cell.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace testsupport;

namespace {

using Cell = ZModflowFHBCell;

struct ImportedBoundary {
    QList<double> times;
    QList<Cell> cells;
};

ImportedBoundary boundaryOf(ZModflowData& model)
{
    ImportedBoundary imported;
    auto* fhb = model.packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB);
    if (!fhb || !fhb->LoadData(-1, -1, -1, true, false))
        return imported;
    imported.times = fhb->BDTIM;
    imported.cells = fhb->m_cells;
    return imported;
}

// The same cells in the order of their grid cells (the writer lists the heads by grid cell).
bool sameBoundaryCells(QList<Cell> a, QList<Cell> b)
{
    const auto byGridCell = [](const Cell& x, const Cell& y) {
        return std::make_pair(x.mBDType, x.cellindex3D) < std::make_pair(y.mBDType, y.cellindex3D);
    };
    std::stable_sort(a.begin(), a.end(), byGridCell);
    std::stable_sort(b.begin(), b.end(), byGridCell);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Cell& x, const Cell& y) {
        return x.Layer == y.Layer && x.Row == y.Row && x.Column == y.Column && x.mBDType == y.mBDType
               && x.direction == y.direction && x.var == y.var;
    });
}

// Our file names its lists' unit, the one the program's name file gives it: the copy's name file
// lists the file on that unit.
void listOnProgramUnit(const QString& nameFile)
{
    const int unit = PackageKindTable::info(PackageKind::FHB).fileUnit;
    QStringList lines;
    for (const QString& line : QString::fromLatin1(readWholeFile(nameFile)).split('\n')) {
        const QStringList fields = line.simplified().split(' ');
        lines << (fields.size() >= 3 && fields[0].toUpper() == "FHB"
                      ? QStringLiteral("FHB %1 %2").arg(unit).arg(fields[2])
                      : line);
    }
    writeWholeFile(nameFile, lines.join('\n').toLatin1());
}

class FlowHeadBoundaryFixturesTest : public PackageFixturesTest
{
};

TEST_F(FlowHeadBoundaryFixturesTest, ImportWriteReimportAndRunTheEngineOnFhb)
{
    SubstitutionRuns runs;
    QString fhbFolder;
    const QStringList names = fixtureModelsWith("FHB");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        FixtureCopies copies;
        auto* fhb = importedPackage<ZModflowFHBPackage>(copies, name, PackageKind::FHB);
        ASSERT_NE(fhb, nullptr);
        const QString& original = copies.original;
        const QString& ours = copies.ours;
        std::unique_ptr<ZModflowData>& model = copies.model;
        const ImportedBoundary imported = boundaryOf(*model);
        // fhb_ddref carries fhb's FHB file under its own name.
        if (name == "fhb" || name == "fhb_ddref") {
            EXPECT_EQ(fhb->NBDTIM, 4);
            EXPECT_EQ(fhb->NFLW, 1);
            EXPECT_EQ(fhb->NHED, 3);
            EXPECT_EQ(imported.times, (QList<double>{0, 307, 791, 1000}));
            ASSERT_EQ(imported.cells.size(), 4);
            const Cell& flow = imported.cells.at(0);
            EXPECT_EQ(flow.mBDType, Cell::SpecifiedFlow);
            EXPECT_EQ(QList<int>({flow.Layer, flow.Row, flow.Column}), QList<int>({0, 1, 0}));
            EXPECT_EQ(flow.var, (QList<double>{2000, 6000, 5000, 9000}));
            for (int row = 0; row < 3; ++row) {
                const Cell& head = imported.cells.at(1 + row);
                EXPECT_EQ(head.mBDType, Cell::SpecifiedHead);
                EXPECT_EQ(QList<int>({head.Row, head.Column}), QList<int>({row, 9}));
                EXPECT_EQ(head.var, (QList<double>{0, 1, 5, 2}));
            }
        } else {
            // One time and 320 head cells, the first at 160.00 with IAUX 64: the cell's interior.
            EXPECT_EQ(imported.times, QList<double>{0});
            ASSERT_EQ(imported.cells.size(), 320);
            EXPECT_EQ(imported.cells.first().var, QList<double>{160});
            EXPECT_TRUE(std::all_of(imported.cells.begin(), imported.cells.end(), [](const Cell& c) {
                return c.mBDType == Cell::SpecifiedHead && c.direction == 0;
            }));
        }

        ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *fhb, "fhb", ours));
        listOnProgramUnit(nameFileIn(ours));
        auto again = importFixtureModel(nameFileIn(ours), "again_" + name, folder.path());
        ASSERT_TRUE(again);
        const ImportedBoundary reimported = boundaryOf(*again);
        EXPECT_EQ(reimported.times, imported.times);
        EXPECT_TRUE(sameBoundaryCells(reimported.cells, imported.cells)) << "our file reads back to the original's values";
        if (name != "fhb")
            continue;
        const QStringList lines = QString::fromLatin1(readWholeFile(ours + "/fhb.fhb")).split("\r\n");
        EXPECT_EQ(lines.mid(0, 5),
                  (QStringList{"4 1 3 1 508 0 0 -- 1. NBDTIM NFLW NHED IFHBSS IFHBCB NFHBX1 NFHBX2",
                               "110 1.0 0 -- 4a. IFHBUN CNSTM IFHBPT", "0 307 791 1000  -- 4b. BDTIM(NBDTIM)",
                               "110 1.0 0 -- 5a. IFHBUN CNSTM IFHBPT",
                               "1 2 1 0 2000 6000 5000 9000  -- 5b. Layer Row Column IAUX FLWRAT(NBDTIM) "}));
        ASSERT_TRUE(runs.add(name, original, ours, "DATA(BINARY)  508 gv_fhb.cbc", 508));
        fhbFolder = ours;
    }
    ASSERT_FALSE(fhbFolder.isEmpty()) << "fhb carries FHB";

    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    // The last budget's specified flows, cumulative and rate, as the reference prints them.
    const QStringList flows =
        QString::fromLatin1(readWholeFile(fhbFolder + "/fhb.lst")).split('\n').filter("SPECIFIED FLOWS =");
    ASSERT_GE(flows.size(), 2);
    EXPECT_TRUE(flows.at(flows.size() - 2).contains("SPECIFIED FLOWS =     5353000.0000")) << flows.join('\n').toStdString();
    EXPECT_TRUE(flows.at(flows.size() - 2).contains("SPECIFIED FLOWS =        8201.0176"));
}

// fhb's specified flow drawn again from a polygon over its grid cell, as a rate per area: the
// same file line, and the engine's heads unchanged.
TEST_F(FlowHeadBoundaryFixturesTest, AFlowDrawnFromAPolygonGivesTheSameFileAndHeads)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    FixtureCopies copies = copiesOf("fhb");
    ASSERT_TRUE(copies.model) << messages.join('\n').toStdString();
    const QString& original = copies.original;
    const QString& ours = copies.ours;
    std::unique_ptr<ZModflowData>& model = copies.model;
    auto* fhb = model->packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB);
    ASSERT_NE(fhb, nullptr);
    ASSERT_TRUE(fhb->LoadData(-1, -1, -1, true, false));
    const Cell flow = fhb->m_cells.at(0);
    fhb->m_cells.removeFirst();
    model->grid().currentLayer = flow.Layer;
    const double area = model->grid().discretization->GetCellArea(flow.Column, flow.Row);
    cell polygonCell;
    polygonCell.index = flow.cellindex2D;
    polygonCell.values = {double(Cell::SpecifiedFlow), 0};
    for (double rate : flow.var)
        polygonCell.var << rate / area;
    fhb->ApplyPolygonIntersections(0, {polygonCell}, -1);
    ASSERT_EQ(fhb->m_cells.size(), 4);

    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *fhb, "fhb", ours));
    listOnProgramUnit(nameFileIn(ours));
    const QStringList lines = QString::fromLatin1(readWholeFile(ours + "/fhb.fhb")).split("\r\n");
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.at(4), "1 2 1 0 2000 6000 5000 9000  -- 5b. Layer Row Column IAUX FLWRAT(NBDTIM) ");
    SubstitutionRuns runs;
    ASSERT_TRUE(runs.add("fhb", original, ours, "DATA(BINARY)  508 gv_fhb.cbc", 508));
    ASSERT_TRUE(runs.runAndCompare());
    EXPECT_GE(runs.comparedHeadFiles(), 1);
}

// fhb's specified flow given one more time than it has values (the last of its four times
// without one, as the cell dialog pads a series): our file writes the 0 the series table shows,
// and the engine runs it as the original file with 0 typed at that time.
TEST_F(FlowHeadBoundaryFixturesTest, AFlowShortOfAValueRunsAsTheOriginalWithZeroThere)
{
    const QString reference = folder.filePath("fhb/reference");
    const QString ours = folder.filePath("fhb/ours");
    ASSERT_TRUE(copyFixtureFolder("mf2005/fhb", reference));
    ASSERT_TRUE(copyFixtureFolder("mf2005/fhb", ours));
    auto model = importFixtureModel(nameFileIn(reference), "m_fhb", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* fhb = model->packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB);
    ASSERT_NE(fhb, nullptr);
    ASSERT_TRUE(fhb->LoadData(-1, -1, -1, true, false));
    ASSERT_EQ(fhb->m_cells.at(0).var.size(), 4);
    fhb->m_cells[0].var[3] = ModflowCell::NoValue;
    fhb->setModified(true);
    fhb->setDataLoaded(true);
    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *fhb, "fhb", ours));
    listOnProgramUnit(nameFileIn(ours));
    const QStringList lines = QString::fromLatin1(readWholeFile(ours + "/fhb.fhb")).split("\r\n");
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.at(4), "1 2 1 0 2000 6000 5000 0  -- 5b. Layer Row Column IAUX FLWRAT(NBDTIM) ");

    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QString file = reference + "/fhb.fhb";
    writeWholeFile(file, readWholeFile(file).replace("2000. 6000. 5000. 9000.", "2000. 6000. 5000. 0."));
    writeWholeFile(nameFileIn(ours), readWholeFile(nameFileIn(ours)) + "\nDATA(BINARY)  508 gv_fhb.cbc\n");
    for (const QString& run : {reference, ours})
        SubstitutionRuns::removeOutputs(run, "fhb.nam");
    const QVector<EngineRun> runs = runMf2005({{reference, "fhb.nam"}, {ours, "fhb.nam"}});
    ASSERT_TRUE(runs.value(0).normalTermination()) << runs.value(0).output.right(1500).toStdString();
    ASSERT_TRUE(runs.value(1).normalTermination()) << runs.value(1).output.right(1500).toStdString();
    const QString budgets = compareBudgets(listingBudgets(reference + "/fhb.lst"), listingBudgets(ours + "/fhb.lst"));
    EXPECT_TRUE(budgets.isEmpty()) << budgets.toStdString();
    const QString heads = compareHeadFiles(reference + "/fhb.hds", ours + "/fhb.hds", 1e-4, 1e-3);
    EXPECT_TRUE(heads.isEmpty()) << heads.toStdString();
}

}  // namespace
