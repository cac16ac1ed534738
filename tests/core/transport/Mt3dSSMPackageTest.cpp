// The sink/source mixing package: its name-file line, the requirement check, MXSS, the areal
// blocks and point sources of the file, and the import of a file into arrays and boundary cells.
#include "core/app/XEnum.h"
#include "core/model/ModelParts.h"
#include "core/model/PackageSinkSources.h"
#include "core/transport/TransportTestProject.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "support/InertPackage.h"
#include "support/RecordingInteraction.h"
#include "support/TransportSpecies.h"
#include "core/transport/Mt3dLKTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"

#include <gtest/gtest.h>

namespace {

using Kind = PackageKind;

// A package of the model's list that reports fixed sources: `count` for MXSS and `sources` for
// every period, whatever its Active flag says.
class ReportingPackage : public testsupport::InertPackage, public PackageSinkSources
{
public:
    // The type comes from the caller, so one class stands in for a lake package in one test and
    // for a constant-head package in another. The count and the list are independent, which lets a
    // test make them disagree.
    ReportingPackage(const PackageParts& parts, int type, int count, QList<ss> sources)
        : InertPackage(parts), count(count), sources(std::move(sources))
    {
        m_Type = type;
    }
    int GetSinkSourceCount() override { return count; }
    // Both arguments are ignored, so a model with two periods gets the same list twice. The using
    // declaration that follows keeps the base's other overloads callable, since this override
    // would otherwise hide them.
    QList<ss> GetSinkSourceCells(ZModflowPackage*, int) override { return sources; }
    using PackageSinkSources::GetSinkSourceCells;

    int count;
    QList<ss> sources;
};

// Builds an expected source from zero-based indices, with one concentration per active species in
// conc.
ss source(int layer, int row, int column, int itype, QList<double> conc)
{
    ss s;
    s.Layer = layer;
    s.Row = row;
    s.Column = column;
    s.ITYPE = itype;
    // The factors 5 and 4 are the columns and rows that makeMixingModel sets, so both must change
    // together. Layer 1, row 3, column 4 gives 4 + 3 * 5 = 19 within the layer and 4 + (3 + 1 * 4)
    // * 5 = 39 in the whole grid.
    s.cellindex2D = column + row * 5;
    s.cellindex3D = column + (row + layer * 4) * 5;
    s.conc = std::move(conc);
    return s;
}

// Each test must call makeMixingModel first: until then the model is empty and the two raw
// pointers are null. Afterwards transport and ssm point into objects reached through the model, so
// they must not be used once it is replaced.
class Mt3dSSMPackageTest : public ::testing::Test, public TransportTestProject
{
protected:
    // 5 columns, 4 rows, 2 layers, `periods` steady periods, species A and B.
    void makeMixingModel(int periods = 2)
    {
        model = makeModel("ssm", 5, 4, 2, periods);
        transport = model->GetMt3dData();
        ssm = transport->ssm;
        // Two species mean two concentrations per source and two areal arrays per period, which
        // the expected lines below rely on.
        testsupport::setActiveSpecies(*transport, {"A", "B"});
        ssm->Active = true;
    }

    // Stores the wells of one zero-based period. A well package already in the model is looked up
    // and reused, so wells for several periods can go into the same package.
    ZModflowWELPackage* addWells(const QVector<ZModflowWELCell>& wells, int period = 0)
    {
        auto* wel = model->packageSet().packageAs<ZModflowWELPackage>(Kind::WEL);
        if (!wel)
            wel = new ZModflowWELPackage(model->packageParts(), nullptr);  // owned by the model
        EXPECT_TRUE(wel->SaveCells(period, wells, true));
        return wel;
    }

    template <class Package>
    Package* addPackage(Kind kind)
    {
        auto* package = new Package(model->packageParts(), nullptr);
        model->packageSet().registerPackage(kind, package);
        return package;
    }

    // Splits the written file at its CRLF ends. Entry 0 is the fixed heading, entry 1 holds MXSS,
    // and the first period starts at entry 2. The tests read entries with value(), which gives an
    // empty string past the end, so a file that is too short fails a comparison instead of
    // stopping the run.
    QStringList fileLines()
    {
        return writtenFile(*ssm).split(QStringLiteral("\r\n"));
    }

    // Stores one layer of 20 cells in row order, with the first negativeCells set to -1 and the
    // rest to 1; the count must not exceed 20. Calling it again for a layer replaces the earlier
    // values, so a count of 0 clears the constant heads. A failed ASSERT_TRUE leaves only this
    // helper, and the calling test goes on.
    void storeIbound(int layer, int negativeCells)
    {
        QList<double> values = QVector<double>(20, 1.0).toList();
        for (int i = 0; i < negativeCells; ++i)
            values[i] = -1.0;
        // The two -1 arguments stand where other calls give a period and a species, which this
        // array does not have.
        ASSERT_TRUE(model->writeStoredReals("MDT_IBOUND", layer, -1, -1, values));
    }

    std::unique_ptr<ZModflowData> model;
    ZMt3dData* transport = nullptr;
    Mt3dSSMPackage* ssm = nullptr;
    testsupport::RecordingInteraction interaction;
};

// Only the first species gets a concentration; the other entries hold NoValue. A negative rate
// makes the well extract water.
ZModflowWELCell well(int layer, int row, int column, double rate, double concentrationA = ModflowCell::NoValue)
{
    ZModflowWELCell w(layer, row, column, rate, 0.0);
    w.conc = QVector<double>(ModflowCell::MaximumSpecies, ModflowCell::NoValue).toList();
    w.conc[0] = concentrationA;
    return w;
}

const QString kSsmLine = QStringLiteral("SSM") + QString(16, ' ') + QStringLiteral("4 mt3d.ssm\r\n");

// The engines stop without the mixing file where the link file carries a sink or source package's
// flows (with concentrations or not), constant-head cells, or a transient period.
TEST_F(Mt3dSSMPackageTest, NameFileLineNeedsAnActivePackageAndSomeSource)
{
    makeMixingModel();
    EXPECT_EQ(ssm->GetNameFileEntry(), QString()) << "steady, no option, no boundary package";
    // The lake option alone is enough, although the model has no lake package here.
    ssm->LAK = true;
    EXPECT_EQ(ssm->GetNameFileEntry(), kSsmLine);
    ssm->LAK = false;

    ZModflowWELPackage* wel = addWells({well(0, 0, 0, 1.0)});
    EXPECT_EQ(ssm->GetNameFileEntry(), kSsmLine) << "an active well package with concentrations";
    wel->setIncludeConcInTransportModel(false);
    EXPECT_EQ(ssm->GetNameFileEntry(), kSsmLine) << "the link file carries the wells' flows all the same";
    wel->setIncludeConcInTransportModel(true);
    wel->Active = false;
    EXPECT_EQ(ssm->GetNameFileEntry(), QString());

    // The first layer is stored without a negative cell, so the line appears only if the search
    // goes on to the second layer.
    storeIbound(0, 0);
    storeIbound(1, 1);
    EXPECT_EQ(ssm->GetNameFileEntry(), kSsmLine) << "a constant-head cell in the second layer";
    storeIbound(1, 0);
    EXPECT_EQ(ssm->GetNameFileEntry(), QString());

    // Only the second period turns transient, so looking at the first period alone would miss it.
    model->grid().discretization->periods[1].isSteady = false;
    EXPECT_EQ(ssm->GetNameFileEntry(), kSsmLine) << "a transient period";
    ssm->Active = false;
    EXPECT_EQ(ssm->GetNameFileEntry(), QString()) << "inactive, even when transient";
}

TEST_F(Mt3dSSMPackageTest, RequirementCheck)
{
    makeMixingModel();
    // Runs the check against a string and returns the logged text, so that one call tests both the
    // result and the wording. The number of fixed-head cells is passed in and no IBOUND is stored.
    const auto check = [&](bool active, int fixedHeadCells, bool expected) {
        QString text;
        QTextStream log(&text);
        EXPECT_EQ(ZMt3dData::checkSSMRequired(&log, model.get(), active, fixedHeadCells), expected);
        // QTextStream buffers its output, so without the flush the returned text could still be
        // empty.
        log.flush();
        return text;
    };
    EXPECT_EQ(check(false, 0, true), "- Check whether the SSM Package is required: [Passed]\r\n"
                                     "  - SSM package is not required and is not activated.\r\n");
    EXPECT_TRUE(check(false, 1, false).startsWith("- Check whether the SSM Package is required: [Failed]\r\n"))
        << "one fixed-head cell";
    EXPECT_TRUE(check(true, 1, true).contains("  - SSM package is activated. The user-specified concentration"));

    // No registration call follows: building the package with the model's parts is enough for the
    // check to find it.
    auto* chd = new ZModflowCHDPackage(model->packageParts());  // owned by the model
    chd->Active = false;
    EXPECT_EQ(check(false, 0, false),
              "- Check whether the SSM Package is required: [Failed]\r\n"
              "  - SSM package is required, but is not activated. The SSM package is required if any sink \r\n"
              "    or source option is used in the flow model, including the constant-head, general-head,\r\n"
              "    river, drain, recharge, evapotranspiration, well, multi-node well, stream, lake, \r\n"
              "    and unsaturated zone packages. \r\n")
        << "an inactive constant-head package is enough";
    QString ignored;
    QTextStream nowhere(&ignored);
    // Active is true here, which passed above with a log, so the missing log alone makes the
    // result false.
    EXPECT_FALSE(ZMt3dData::checkSSMRequired(nullptr, model.get(), true, 0)) << "no log";
}

TEST_F(Mt3dSSMPackageTest, MxssCountsFixedHeadCellsPackagesAndLakesThrice)
{
    makeMixingModel(1);
    storeIbound(0, 6);
    storeIbound(1, 4);
    addWells({well(0, 0, 0, 1.0), well(0, 0, 1, 1.0), well(0, 0, 2, 1.0), well(0, 0, 3, -1.0), well(1, 1, 1, 2.0)});
    // There are 6 + 4 = 10 fixed-head cells and 5 wells, the extracting one included. With a fifth
    // added as reserve, 15 x 1.2 = 18.
    EXPECT_EQ(ssm->GetMXSS(nullptr), 18);
    EXPECT_EQ(fileLines().value(1), "        18         0");

    auto* lake = new ReportingPackage(model->packageParts(), XEnum::MDT_LAK, 4, {});
    model->packageSet().registerPackage(Kind::LAK, lake);
    // The product is 32.4, and the fraction is dropped.
    EXPECT_EQ(ssm->GetMXSS(nullptr), 32) << "(15 + 3 x 4) x 1.2";
    lake->Active = false;
    EXPECT_EQ(ssm->GetMXSS(nullptr), 18) << "an inactive package is not counted";
}

// A package whose count leaves out sources it reports (inactive, say) must not make the engine
// meet more sources than MXSS allows.
TEST_F(Mt3dSSMPackageTest, MxssIsNeverBelowTheSourcesWritten)
{
    makeMixingModel(2);
    // The count of 0 would give an MXSS of 0, while the list brings three sources in each period.
    // MXSS must cover the fullest period and not the sum over periods, so 3 is expected and not 6.
    auto* reporting = new ReportingPackage(model->packageParts(), XEnum::MDT_CHD, 0,
                                           {source(0, 0, 0, 1, {1.0, 2.0}), source(0, 1, 0, 1, {1.0, 2.0}),
                                            source(1, 3, 4, 1, {1.0, 2.0})});
    model->packageSet().registerPackage(Kind::CHD, reporting);
    // The package goes on reporting its list when inactive, and those sources still reach the
    // file, as the 3 in the first period's line shows.
    reporting->Active = false;
    EXPECT_EQ(ssm->GetMXSS(nullptr), 3);
    const QStringList lines = fileLines();
    EXPECT_EQ(lines.value(1), "         3         0");
    EXPECT_EQ(lines.value(2), "         3");
}

TEST_F(Mt3dSSMPackageTest, EscDuringTheCountLeavesTheFileOfTheBuildBefore)
{
    makeMixingModel(1);
    // The rebuild mark is set before both writes, so that the second call really starts a build
    // and meets the stop request.
    ssm->setRebuildWanted(true);
    ASSERT_EQ(ssm->WriteInputFile(nullptr, folder.path() + "/"), 1);
    const QByteArray whole = testsupport::readWholeFile(folder.filePath("mt3d.ssm"));
    ASSERT_TRUE(whole.startsWith("FWEL, FDRN, FRCH, FEVT, FRIV, FGHB is obsolete and no longer used\r\n"));
    ASSERT_GT(whole.count('\n'), 1);
    model->runSettings().stopRequested = true;
    ssm->setRebuildWanted(true);
    // A stopped build returns 3, where a finished one returned 1, and leaves the same value in
    // status(). The rebuild mark stays set, so the next build knows that this file is still due.
    EXPECT_EQ(ssm->WriteInputFile(nullptr, folder.path() + "/"), 3);
    EXPECT_EQ(ssm->status(), 3);
    EXPECT_TRUE(ssm->rebuildWanted());
    EXPECT_EQ(testsupport::readWholeFile(folder.filePath("mt3d.ssm")), whole);
}

TEST_F(Mt3dSSMPackageTest, ArealBlocksFollowTheActivePackagesAndTheOptions)
{
    makeMixingModel(2);
    QStringList lines = fileLines();
    EXPECT_FALSE(lines.join("\n").contains("INCRCH")) << "no recharge package";
    EXPECT_EQ(lines.value(2), "         0") << "period 1 NSS";

    addPackage<ZModflowRCHPackage>(Kind::RCH);
    lines = fileLines();
    // Each period has the INCRCH line, then one array per species, then the number of point
    // sources. With the option off, the first period still writes zero arrays, and the second
    // writes -1, which tells the engine to reuse them.
    EXPECT_EQ(lines.value(2), "         1 -- 3. INCRCH. Stress Period 1");
    EXPECT_EQ(lines.value(3), "         0         0                            -1  -- 4. CRCH(NCOL, NROW) for Period 1, Species 1");
    EXPECT_EQ(lines.value(4), "         0         0                            -1  -- 4. CRCH(NCOL, NROW) for Period 1, Species 2");
    EXPECT_EQ(lines.value(5), "         0");
    EXPECT_EQ(lines.value(6), "        -1 -- 3. INCRCH. Stress Period 2");
    EXPECT_EQ(lines.value(7), "         0");

    // With the option the arrays of a period with data of its own are written.
    ssm->RCH = true;
    ASSERT_TRUE(ssm->SetBasicSettingsXML());
    // Index 7 is row 1, column 2 of the five-column grid. The array is stored for period 1 and
    // species 1, both zero-based, which the file numbers as Period 2, Species 2.
    QList<double> crch = QVector<double>(20, 0.0).toList();
    crch[7] = 2.5;
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSSM_RCH", -1, 1, 1, crch));
    ZMT3DMultiSpeciesData array(model->packageParts(), nullptr, XEnum::MDT_MT3DSSM_RCH, "CRCH", QString(), -1e30, 1e30, QString(), true);
    array.SetPeriodStatus(1, 1, 1);
    ASSERT_TRUE(array.SetBasicSettingsXML());
    lines = fileLines();
    EXPECT_EQ(lines.value(3), "         0         0                            -1  -- 4. CRCH(NCOL, NROW) for Period 1, Species 1")
        << "period 1 writes the (missing) arrays as zeros";
    // Data of its own turns the second period's flag from -1 to 1. Its position is searched for
    // and not fixed, because arrays written in full change the number of lines.
    const int period2 = lines.indexOf("         1 -- 3. INCRCH. Stress Period 2");
    ASSERT_GT(period2, 0);
    // The first species has no stored array and takes a single control line, so the second
    // species' control line is two below the flag. The grid rows follow it: row 0 at offset 3 and
    // row 1, with the 2.5 in its third column, at offset 4.
    EXPECT_EQ(lines.value(period2 + 2), "       103         1                            -1  -- 4. CRCH(NCOL, NROW) for Period 2, Species 2");
    EXPECT_TRUE(lines.value(period2 + 4).startsWith("0 0 2.5 0 0")) << lines.value(period2 + 4).toStdString();

    // The evapotranspiration block comes with either evapotranspiration package.
    auto* ets = addPackage<ZModflowETSPackage>(Kind::ETS);
    EXPECT_TRUE(fileLines().contains("         1 -- 5. INCEVT. Stress Period 1"));
    ets->Active = false;
    EXPECT_FALSE(fileLines().contains("         1 -- 5. INCEVT. Stress Period 1"));
    // The segmented package is still present but inactive, so the block must come from this one
    // alone.
    addPackage<ZModflowEVTPackage>(Kind::EVT);
    EXPECT_TRUE(fileLines().contains("         1 -- 5. INCEVT. Stress Period 1"));
}

TEST_F(Mt3dSSMPackageTest, PointSourceLines)
{
    makeMixingModel(1);
    ZModflowWELCell marked = well(0, 1, 2, 1.0, 5.0);
    marked.conc[1] = 0.25;
    ZModflowWELCell small = well(1, 3, 4, 2.0, 1.23456789e-5);
    addWells({marked, well(0, 0, 0, 3.0, ModflowCell::NoValue), well(0, 2, 2, -4.0, 9.0), small});
    QStringList lines = fileLines();
    // Four wells are stored. The one with rate -4.0 is left out even though it has a
    // concentration, while the injecting well without any concentration stays in.
    EXPECT_EQ(lines.value(2), "         3") << "the extracting well is no source";
    // Layer, row and column are written one-based, so (0, 1, 2) becomes 1 2 3. The first species'
    // concentration follows, then ITYPE 2, then the values of each active species separated by
    // blanks.
    EXPECT_EQ(lines.value(3), "         1         2         3         5         2 5 0.25");
    EXPECT_EQ(lines.value(4), "         1         1         1         0         2 0 0") << "no value reads as 0";
    // CSS keeps its ten columns, so that ITYPE stays where the engine reads it.
    EXPECT_EQ(lines.value(5), "         2         4         5 1.235E-05         2 1.23456789E-05 0");
    // The first four fields take 40 characters, so ITYPE must fill the ten after them. The value
    // 1.23456789e-5 is therefore rounded in its own field and given in full only after ITYPE.
    EXPECT_EQ(lines.value(5).mid(40, 10), "         2");

    testsupport::setActiveSpecies(*transport, {});
    lines = fileLines();
    EXPECT_EQ(lines.value(3), "         1         2         3         5         2") << "no species: ITYPE ends the line";
}

TEST_F(Mt3dSSMPackageTest, ArrayAndConstantHeadSources)
{
    makeMixingModel(2);
    // Specified concentrations stored for period 1: cells with a value for either species.
    QList<double> first = QVector<double>(20, 0.0).toList();
    QList<double> second = first;
    // Cell 3 has a value for both species and cell 12 only for the second. The first shows that a
    // cell is reported once and not once per species, the other that a value for any species is
    // enough.
    first[3] = 7.0;
    second[3] = 1.0;
    second[12] = 4.0;
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSSM_SPECIFIED_CONC", 1, 0, 0, first));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSSM_SPECIFIED_CONC", 1, 0, 1, second));
    ZMT3DMultiSpeciesData array(model->packageParts(), nullptr, XEnum::MDT_MT3DSSM_SPECIFIED_CONC, "C", QString(), -1e30, 1e30,
                                QString(), true);
    array.SetPeriodStatus(0, 1, 1);
    ASSERT_TRUE(array.SetBasicSettingsXML());
    // Periods are zero-based here, so 1 asks for the second period, for which nothing was stored.
    const QList<ss> sources = ssm->GetArraySources(1, XEnum::MDT_MT3DSSM_SPECIFIED_CONC, -1, true);
    ASSERT_EQ(sources.size(), 2) << "period 2 takes period 1's arrays";
    // A layer holds 20 cells, so cell 3 of the second layer has index 23. Cell 12 of the same
    // layer is row 2, column 2, since 12 = 2 + 2 * 5.
    EXPECT_EQ(sources.at(0).cellindex3D, 3 + 20);
    EXPECT_EQ(sources.at(0).conc, (QList<double>{7.0, 1.0}));
    EXPECT_EQ(sources.at(1).Row, 2);
    EXPECT_EQ(sources.at(1).Column, 2);
    EXPECT_EQ(sources.at(1).conc, (QList<double>{0.0, 4.0}));
    EXPECT_TRUE(ssm->GetPointSources(0).isEmpty()) << "the option is off";
    ssm->SPECIFIED_CONC = true;
    EXPECT_EQ(ssm->GetPointSources(0).size(), 2);
    EXPECT_EQ(ssm->GetMXSS(nullptr), 2);

    storeIbound(0, 2);
    EXPECT_TRUE(ssm->GetConstantHeadSources(0).isEmpty()) << "the option is off";
    ssm->ConstantHead = true;
    QList<double> head = QVector<double>(20, 0.0).toList();
    head[1] = 3.0;
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSSM_CONSTANT_HEAD", 0, 1, 1, head));
    // Both fixed-head cells are expected, although cell 0 has no concentration at all. Here IBOUND
    // selects the cells and the stored array only supplies values, whereas specified
    // concentrations select cells by the values themselves.
    const QList<ss> fixed = ssm->GetConstantHeadSources(1);
    ASSERT_EQ(fixed.size(), 2);
    EXPECT_EQ(fixed.at(1).ITYPE, 1);
    EXPECT_EQ(fixed.at(1).conc, (QList<double>{0.0, 3.0}));
    // The array was stored for the second period only, so the first reads zeros; nothing is
    // borrowed from another period.
    EXPECT_EQ(ssm->GetConstantHeadSources(0).at(1).conc, (QList<double>{0.0, 0.0})) << "its own period only";
}

// The constant-head package reports its cells with concentrations when the mixing package's
// option is on; the option is the package's, read through the base interface.
TEST_F(Mt3dSSMPackageTest, ConstantHeadPackageFollowsTheMixingOption)
{
    makeMixingModel(1);
    auto* chd = new ZModflowCHDPackage(model->packageParts());
    ZModflowCHDCell cell;
    cell.Layer = 0;
    cell.Row = 1;
    cell.Column = 1;
    ASSERT_TRUE(chd->SaveCells(0, {cell}, true));
    QList<double> head = QVector<double>(20, 0.0).toList();
    // Index 6 is row 1, column 1, the cell saved in the package above, so the value must be
    // matched to the cell by its position in the grid.
    head[6] = 8.0;
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSSM_CONSTANT_HEAD", 0, 0, 0, head));
    EXPECT_TRUE(chd->GetSinkSourceCells(ssm, 0).isEmpty());
    ssm->ConstantHead = true;
    const QList<ss> sources = chd->GetSinkSourceCells(ssm, 0);
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources.at(0).conc, (QList<double>{8.0, 0.0}));
    EXPECT_EQ(chd->GetSinkSourceCells(nullptr, 0).size(), 1) << "without a package given, the model's";
}

// Lake cells with a mixing concentration are sources of type 26 with each active species' value,
// once per cell; under MT3D-USGS an active lake transport package carries the lakes instead.
TEST_F(Mt3dSSMPackageTest, LakeCellsAreSourcesUnlessLakeTransportCarriesThem)
{
    makeMixingModel(1);
    auto* lak = new ZModflowLAKPackage(model->packageParts(), nullptr);  // owned by the model
    lak->Active = true;
    QList<double> first = QVector<double>(20, 0.0).toList();
    QList<double> second = first;
    // The two species have values in different cells of the second layer. Each cell must then give
    // one source, with 0 for the species that has no value there. Index 7 is row 1, column 2.
    first[3] = 2.5;
    second[7] = 4.0;
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSSM_LAK", 1, 0, 0, first));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSSM_LAK", 1, 0, 1, second));
    EXPECT_TRUE(lak->GetSinkSourceCells(ssm, 0).isEmpty()) << "the mixing package's lake option is off";

    ssm->LAK = true;
    const QList<ss> sources = lak->GetSinkSourceCells(ssm, 0);
    ASSERT_EQ(sources.size(), 2);
    for (const ss& source : sources) {
        EXPECT_EQ(source.ITYPE, 26);
        EXPECT_EQ(source.Layer, 1);
    }
    EXPECT_EQ(sources.at(0).cellindex3D, 20 + 3);
    EXPECT_EQ(sources.at(0).conc, (QList<double>{2.5, 0.0}));
    EXPECT_EQ(sources.at(1).Row, 1);
    EXPECT_EQ(sources.at(1).Column, 2);
    EXPECT_EQ(sources.at(1).conc, (QList<double>{0.0, 4.0}));

    // Choosing the engine is not enough: the lakes leave the mixing file only while the lake
    // transport package is active too, and they return once it is switched off.
    transport->TransportModel = ZMt3dData::MT3DUSGS;
    ASSERT_NE(transport->lkt, nullptr);
    transport->lkt->Active = true;
    EXPECT_TRUE(lak->GetSinkSourceCells(ssm, 0).isEmpty());
    transport->lkt->Active = false;
    EXPECT_EQ(lak->GetSinkSourceCells(ssm, 0).size(), 2);
}

// Recharge, evapotranspiration and drains give no point sources; a drain counts towards MXSS.
TEST_F(Mt3dSSMPackageTest, ArealAndDrainPackagesGiveNoPointSources)
{
    makeMixingModel(1);
    addPackage<ZModflowRCHPackage>(Kind::RCH);
    addPackage<ZModflowEVTPackage>(Kind::EVT);
    EXPECT_TRUE(ssm->GetPointSources(0).isEmpty());
    // No IBOUND is stored and no package brings countable sources, so the total is 0. Recharge and
    // evapotranspiration are written as arrays and need no room in MXSS.
    EXPECT_EQ(ssm->GetMXSS(nullptr), 0);
}

}  // namespace
