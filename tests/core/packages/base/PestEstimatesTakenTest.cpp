// PEST's estimates taken into the packages' own values (PackagePest::TakePestEstimates), one
// table per storage shape: areal arrays, layer arrays and records. Each package's template is
// written first; after the take, its next input file holds the estimate at every place the
// template marks and nothing else changed there, however each package lays out its file.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/flow/FlowPackageTestModel.h"
#include "core/packages/res/RESTestRecords.h"
#include "core/packages/sfr2/SFR2TestReaches.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PackagePest.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/hfb/ZModflowHFBPackage.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "support/PestParameters.h"

#include <gtest/gtest.h>

#include <functional>

namespace estimates_taken {

// The estimate of the active parameter: a value each writer writes as "0.125".
constexpr double kEstimate = 0.125;

// Two layers of the 3 x 2 grid (cells numbered row by row), two transient periods of one day,
// every cell active, cells 0 to 2 in layer 1 20 m thick.
class EstimatesProject : public FlowPackageTestModel
{
public:
    // The base model is built with two layers, and the body then adds the second period and the
    // arrays every case relies on, so a case has to store only its own package's data.
    EstimatesProject() : FlowPackageTestModel(2, true)
    {
        // The list of periods and NPER are changed together so that both say two; the second
        // period is a copy of the first.
        dis->periods << dis->periods.first();
        dis->NPER = 2;
        // Three surfaces bound two layers: 30 to 10 for layer 1 and 10 to 0 for layer 2. The
        // stages and elevations of the records below are chosen to lie within them, such as a
        // river stage of 25 over a bottom of 21 in layer 1.
        setElevations({30, 10, 0});
        for (int layer = 0; layer < 2; ++layer)
            store("MDT_IBOUND", layer, 1.0);
    }
    // Periods count from 0 here, and -1 stores an array that belongs to no period. A failed ASSERT
    // leaves only this helper: the failure is recorded, but the case that called it goes on.
    void storePeriod(const QString& key, int period, const QList<double>& values)
    {
        // The period goes into the second of the three index positions; the first and the last
        // stay -1 for an areal array. Reading a row back needs the same three indices.
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", key, -1, period, -1, values));
    }
    // The slash at the end is needed because callers append a file name directly.
    QString outputFolder() const { return folder.path() + QLatin1Char('/'); }

    BasicPackageClasses classes;
};

// One row of a table: the data to store and the two parameters it refers to. The name ending in _1
// belongs to the cells numbered 1 in that data, the name ending in _2 to those numbered 2.
struct TakenCase {
    const char* what;
    const char* parameter;  // active and estimated
    const char* inactive;   // estimated, not active: its cells keep their values
    // It runs before any parameter is made active, so it must not depend on the active ones. As it
    // returns a pointer, its checks can only be EXPECT, not ASSERT.
    std::function<ZModflowPackage*(EstimatesProject&)> make;  // the package with its data
};

// The values of a written file's line as separate words, up to its comment.
QStringList words(const QString& line)
{
    // Simplifying the line first turns each run of blanks into one, so column widths play no part
    // in the comparison.
    QStringList kept;
    for (const QString& word : line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A comment starts at a word with two dashes or a hash. A negative number has a single
        // dash and is kept: "-5.0 2 # well" gives "-5.0" and "2".
        if (word.startsWith(QLatin1String("--")) || word.startsWith(QLatin1Char('#')))
            break;
        kept << word;
    }
    return kept;
}

// A file's lines without its header (the template's "ptf !", the comment lines before the data).
QStringList dataLines(QStringList lines)
{
    // This line stands above the comment lines in a template, so it has to go first; otherwise the
    // loop below would stop at it and leave the comments in.
    if (!lines.isEmpty() && lines.first() == QLatin1String("ptf !"))
        lines.removeFirst();
    // Only the leading comment lines go. One further down stays in both lists and keeps their line
    // numbers in step.
    while (!lines.isEmpty() && lines.first().startsWith(QLatin1Char('#')))
        lines.removeFirst();
    return lines;
}

// Each marker "! <parameter> !" of the template stands where the input file holds the estimate,
// and the other words of those lines are the input file's; the number of markers.
int expectMarkersHoldTheEstimate(const QStringList& templateFile, const QStringList& inputFile, const QString& parameter)
{
    // Both files lose their headers before they are compared, because line i of one is matched
    // with line i of the other.
    const QStringList marked = dataLines(templateFile), written = dataLines(inputFile);
    // A difference in length is reported with both files in full, and the loop still compares the
    // lines they share.
    EXPECT_EQ(marked.size(), written.size()) << marked.join('\n').toStdString() << "\n--\n"
                                             << written.join('\n').toStdString();
    int markers = 0;
    for (int i = 0; i < marked.size() && i < written.size(); ++i) {
        // Lines without a marker are passed over, so only the lines that hold parameter values are
        // compared word by word.
        if (!marked.at(i).contains(QLatin1Char('!')))
            continue;
        const QStringList pattern = words(marked.at(i)), values = words(written.at(i));
        // p walks the template's words and v the input file's. They drift apart at each marker,
        // which is three words in the template and one number in the input file.
        int v = 0;
        for (int p = 0; p < pattern.size(); ++p, ++v) {
            // The test of p + 2 against the size comes before the third word is read, so an
            // exclamation mark near the end of a line is compared as a plain word.
            const bool marker = pattern.at(p) == QLatin1String("!") && p + 2 < pattern.size()
                                && pattern.at(p + 2) == QLatin1String("!");
            if (!marker) {
                // The words are compared as text, so an untouched value must be written alike in
                // both files. Past the end of a short line value(v) gives an empty string, which
                // fails the comparison instead of reading outside the list.
                EXPECT_EQ(pattern.at(p), values.value(v)) << "line " << i << ": " << written.at(i).toStdString();
                continue;
            }
            EXPECT_EQ(pattern.at(p + 1), parameter);
            bool number = false;
            // Exact equality is right here: 0.125 is a power of two, so neither writing nor
            // reading it rounds.
            EXPECT_EQ(values.value(v).toDouble(&number), kEstimate) << "line " << i << ": " << written.at(i).toStdString();
            // Text that is no number reads as 0; this check tells that apart from a wrong number.
            EXPECT_TRUE(number);
            ++markers;
            // Skips the name and the closing mark. With "7 ! HK_1 ! 8" against "7 0.125 8", the
            // marker at p = 1 is matched with v = 1, and the loop goes on with p = 4 and v = 2.
            p += 2;
        }
    }
    return markers;
}

// An unreadable file is reported here by its path, and the caller still gets a list to compare.
QStringList writtenLines(const QString& path)
{
    QStringList lines;
    EXPECT_TRUE(readCrLfLines(path, lines)) << path.toStdString();
    return lines;
}

// Shared by the three tables. The two fixtures derived from it add nothing but a suite name, so
// that each table can be instantiated on its own. Every case runs with a new fixture and so with a
// new project.
class PestEstimatesTakenTest : public ::testing::TestWithParam<TakenCase>
{
protected:
    // The template with the parameter active, the estimates taken, the input file written again:
    // the input file holds the estimate where the template marks it, the take says how many
    // values took it, and a second take changes nothing.
    void takeAndCompare(const TakenCase& c)
    {
        // The order of the steps matters: the data is stored, then the parameter made active, then
        // the template written from the values before the take. A template written after the take
        // could not show that the unmarked values stayed as they were.
        ZModflowPackage* package = c.make(project);
        ASSERT_TRUE(package);
        ASSERT_TRUE(package->pest());
        // Only the first parameter is made active; the other one gets an estimate below all the
        // same.
        setActivePestParameters(*project.model, {c.parameter});
        ASSERT_EQ(package->pest()->WritePestTemplateFile(nullptr, project.outputFolder()), 1);
        const QStringList templateFile = writtenLines(project.outputFolder() + package->templateFilename());

        // The names go in as upper case. The 9.0 for the inactive parameter occurs in no expected
        // result, so if it were taken, a cell numbered 2 on a marked line would no longer match
        // the template.
        const PestEstimates estimates({{QString(c.parameter).toUpper(), kEstimate}, {QString(c.inactive).toUpper(), 9.0}},
                                      project.model->GetPestData()->activeParameterNames());
        const PestEstimates::Taken taken = package->pest()->TakePestEstimates(estimates);
        EXPECT_TRUE(taken.changed);
        // The inactive parameter must not appear among the uses, not even with a count of 0.
        EXPECT_EQ(taken.uses.keys(), QStringList{c.parameter});

        package->setRebuildWanted(true);
        // The rebuild is asked for just before, so that the file read next is written from the
        // values after the take.
        ASSERT_EQ(package->WriteInputFile(nullptr, project.outputFolder()), 1);
        const int markers = expectMarkersHoldTheEstimate(templateFile, writtenLines(project.outputFolder() + package->m_qsOutputFileName),
                                                         c.parameter);
        // Without this a template with no marker at all would pass, since the comparison would
        // have nothing to check. Each case therefore numbers at least two values with 1.
        EXPECT_GT(markers, 1);
        // The file comparison cannot see a stored value that is changed but never written; the
        // count can. In the interbed case, layer 1 has three marked cells, and taking the six of
        // the unflagged layer 2 as well would give nine.
        EXPECT_EQ(taken.uses.value(c.parameter), markers) << "the take reaches the template's markers, no more";

        const PestEstimates::Taken again = package->pest()->TakePestEstimates(estimates);
        // The stored values already equal the estimates, so nothing changes. The uses count the
        // places a parameter holds, not the values that moved, and so stay the same.
        EXPECT_FALSE(again.changed);
        EXPECT_EQ(again.uses, taken.uses);
    }

    EstimatesProject project;
};

// ---- Areal arrays: the rate of every period with data of its own ----

const TakenCase kArealCases[] = {
    {"recharge", "RCH_1", "RCH_2",
     [](EstimatesProject& p) {
         auto* rch = new ZModflowRCHPackage(p.model->packageParts(), nullptr);
         p.storePeriod("MDT_RCH_RECH", 0, {0.5, 0.6, 0.7, 0.8, 0.9, 1.1});
         // Cells 0, 1 and 4 belong to RCH_1, which makes three markers. Cell 2 belongs to RCH_2,
         // and the cells numbered 0 belong to no parameter.
         p.storePeriod("MDT_RCH_PN", 0, {1, 1, 2, 0, 1, 0});
         return rch;
     }},
    {"evapotranspiration", "EVT_1", "EVT_2",
     [](EstimatesProject& p) {
         auto* evt = new ZModflowEVTPackage(p.model->packageParts(), nullptr);
         p.storePeriod("MDT_EVT_RATE", 0, {0.5, 0.6, 0.7, 0.8, 0.9, 1.1});
         // Here the first cell has no parameter, so the markers do not begin with the array's
         // first value: cells 1, 3 and 4 take the estimate.
         p.storePeriod("MDT_EVT_PN", 0, {0, 1, 2, 1, 1, 0});
         return evt;
     }},
    {"segmented evapotranspiration", "ETS_1", "ETS_2",
     [](EstimatesProject& p) {
         auto* ets = new ZModflowETSPackage(p.model->packageParts(), nullptr);
         p.storePeriod("MDT_ETS_RATE", 0, {0.5, 0.6, 0.7, 0.8, 0.9, 1.1});
         p.storePeriod("MDT_ETS_PN", 0, {1, 0, 2, 0, 1, 1});
         return ets;
     }},
    {"infiltration of the unsaturated zone", "UZF_1", "UZF_2",
     [](EstimatesProject& p) {
         auto* uzf = new ZModflowUZFPackage(p.model->packageParts(), nullptr);
         // The boundary array is stored without a period, and a value of 1 in all six cells brings
         // each of them into the unsaturated zone.
         p.storePeriod("MDT_UZF_BND", -1, filled(6, 1));
         // Rates this small are written with an exponent, and the comparison of unmarked words
         // needs the template and the input file to write them the same way.
         p.storePeriod("MDT_UZF_FINF", 0, {1e-8, 2e-8, 3e-8, 4e-8, 5e-8, 6e-8});
         p.storePeriod("MDT_UZF_PN_FINF", 0, {1, 1, 1, 2, 0, 0});
         return uzf;
     }},
};

TEST_P(PestEstimatesTakenTest, TheMarkedValuesTakeTheEstimate)
{
    takeAndCompare(GetParam());
}

// The first three letters name each case. The test framework wants names that are unique and free
// of underscores, so the cut comes before "_1", and a new case needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(ArealArrays, PestEstimatesTakenTest, ::testing::ValuesIn(kArealCases),
                         [](const auto& info) { return std::string(info.param.parameter).substr(0, 3); });

// Only the periods with data of their own are the template's: a period that repeats the one
// before keeps its stored rows, and the cells of other numbers keep their values.
TEST(PestEstimatesTakenAreal, APeriodReusingTheOneBeforeKeepsItsRows)
{
    EstimatesProject project;
    auto* rch = new ZModflowRCHPackage(project.model->packageParts(), nullptr);
    project.storePeriod("MDT_RCH_RECH", 0, {0.5, 0.6, 0.7, 0.8, 0.9, 1.1});
    project.storePeriod("MDT_RCH_PN", 0, {1, 1, 2, 0, 1, 0});
    project.storePeriod("MDT_RCH_RECH", 1, filled(6, 3.0));  // rows of a period that reuses period 1
    // With number 1 in all six cells, a take that touched this period would count nine uses
    // instead of three and turn its rows into 0.125.
    project.storePeriod("MDT_RCH_PN", 1, filled(6, 1.0));
    setActivePestParameters(*project.model, {"RCH_1"});
    // No template is written in this test: the take works from the stored rows and the active
    // parameters alone.
    const PestEstimates::Taken taken =
        rch->TakePestEstimates(PestEstimates({{"RCH_1", kEstimate}}, project.model->GetPestData()->activeParameterNames()));
    EXPECT_EQ(taken.uses.value("RCH_1"), 3);
    // Both lists start empty, so they can match the expected six values only once the rows have
    // been read.
    QList<double> first, second;
    ModelDataStore::readDoubleList(project.model->m_id, "ModelData", "MDT_RCH_RECH", -1, 0, -1, first);
    ModelDataStore::readDoubleList(project.model->m_id, "ModelData", "MDT_RCH_RECH", -1, 1, -1, second);
    // Cells 0, 1 and 4 hold the estimate. Cell 2 is numbered 2, for which no estimate was given,
    // and cells 3 and 5 are numbered 0, so these three keep what was stored.
    EXPECT_EQ(first, (QList<double>{kEstimate, kEstimate, 0.7, 0.8, kEstimate, 1.1}));
    EXPECT_EQ(second, filled(6, 3.0));
}

// ---- Layer arrays: a layer's property array and the lakebed of each period in use ----

class PestEstimatesTakenLayersTest : public PestEstimatesTakenTest
{
};

// These arrays are stored by layer, each beside an array of parameter numbers for the same layer;
// the lake package fills its own members instead and saves them by period.
const TakenCase kLayerCases[] = {
    {"layer-property flow", "HK_1", "HK_2",
     [](EstimatesProject& p) {
         auto* lpf = new ZModflowLPFPackage(p.model->packageParts());
         p.store("MDT_HK", 0, {5, 6, 7, 8, 9, 10});
         p.store("MDT_HK_PN", 0, {1, 1, 2, 0, 0, 0});
         p.store("MDT_HK", 1, {15, 16, 17, 18, 19, 20});
         // The numbers differ between the layers: cells 0 and 1 in layer 1, cells 3 and 5 in layer
         // 2, four values in all. Using one layer's numbers for the other would put the estimate
         // in the wrong cells.
         p.store("MDT_HK_PN", 1, {0, 0, 0, 1, 2, 1});
         // The VK arrays get values but no parameter numbers, so the markers come from HK alone.
         p.store("MDT_VK", 0, 1.0);
         p.store("MDT_VK", 1, 1.0);
         return lpf;
     }},
    {"block-centred flow", "SY_1", "SY_2",
     [](EstimatesProject& p) {
         // In block-centred flow a layer of type 1 has specific yield as its first storage array,
         // a layer of type 3 as its second, after the confined storage. The two types cover both
         // places, and both need a transient period to be written.
         p.dis->layers[0].LAYTYP = 1;
         p.dis->layers[1].LAYTYP = 3;
         auto* bcf = new ZModflowBCFPackage(p.model->packageParts());
         p.store("MDT_Sy", 0, {0.1, 0.2, 0.3, 0.1, 0.2, 0.3});
         p.store("MDT_Sy_PN", 0, {1, 0, 1, 2, 0, 0});
         p.store("MDT_Sy", 1, {0.3, 0.2, 0.1, 0.3, 0.2, 0.1});
         p.store("MDT_Sy_PN", 1, {0, 0, 0, 0, 0, 1});
         return bcf;
     }},
    {"interbed storage", "IBS_1", "IBS_2",
     [](EstimatesProject& p) {
         // Only layer 1 is flagged; layer 2 keeps its default and gets data below that must be
         // left alone.
         p.dis->layers[0].LAY_IBS1 = 1;
         auto* ibs = new ZModflowIBSPackage(p.model->packageParts(), nullptr);
         p.store("MDT_IBS_SFV", 0, {0.001, 0.002, 0.003, 0.004, 0.005, 0.006});
         p.store("MDT_IBS_PN", 0, {1, 2, 1, 0, 0, 1});
         p.store("MDT_IBS_SFV", 1, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5});  // not flagged: no template array
         p.store("MDT_IBS_PN", 1, filled(6, 1));
         return ibs;
     }},
    {"lakebed leakance", "LAK_1", "LAK_2",
     [](EstimatesProject& p) {
         auto* lak = new ZModflowLAKPackage(p.model->packageParts(), nullptr);
         ZModflowLAKLake lake;
         lake.m_InitialStage = 25;
         // The lake is entered under key 0, while the cells below refer to it as lake 1.
         lak->m_Lakes = {{0, lake}};
         lak->m_LKARR = {1, 1, 0, 0, 0, 0};
         lak->m_BDLKNC = {0.5, 0.6, 0.7, 0.8, 0.9, 1.1};
         lak->m_PN = {1, 1, 2, 0, 0, 0};
         // SaveData stores what the members hold at that moment, for the period given as its
         // second argument. The members are then filled anew for the second period, so the two
         // saves cannot be moved together.
         EXPECT_TRUE(lak->SaveData(0, 0, -1));
         lak->m_LKARR = filled(6, 0);
         lak->m_BDLKNC = {0.5, 0.6, 0.7, 0.8, 0.9, 1.1};
         // The second period has no lake cell and moves number 1 to cell 3, so its numbers differ
         // from those of the first period.
         lak->m_PN = {0, 0, 0, 1, 0, 0};
         EXPECT_TRUE(lak->SaveData(0, 1, -1));
         return lak;
     }},
};

TEST_P(PestEstimatesTakenLayersTest, TheMarkedValuesTakeTheEstimate)
{
    takeAndCompare(GetParam());
}

// Two letters here, because HK_1 and SY_1 have their underscore in third place. The resulting
// names HK, SY, IB and LA are still distinct.
INSTANTIATE_TEST_SUITE_P(LayerArrays, PestEstimatesTakenLayersTest, ::testing::ValuesIn(kLayerCases),
                         [](const auto& info) { return std::string(info.param.parameter).substr(0, 2); });

// ---- Records: boundary lists, barriers, stream reaches, reservoir cells ----

class PestEstimatesTakenRecordsTest : public PestEstimatesTakenTest
{
};

// Works on a copy and returns it, so a record can be built and numbered inside a list. It fits any
// record type that has a parameterNumber member.
template <class Record>
Record numbered(Record record, int parameter)
{
    record.parameterNumber = parameter;
    return record;
}

// Unlike the arrays, a record carries its parameter number itself, so a numbered record brings one
// marker with it.
const TakenCase kRecordCases[] = {
    {"wells", "WEL_1", "WEL_2",
     [](EstimatesProject& p) {
         auto* wel = new ZModflowWELPackage(p.model->packageParts());
         // Two wells belong to WEL_1 and one to WEL_2. The fourth is given no number, so the list
         // also holds a well outside both parameters.
         EXPECT_TRUE(wel->SaveCells(0,
                                    {numbered(ZModflowWELCell(0, 0, 0, -10.0, 0.0), 1), numbered(ZModflowWELCell(0, 0, 1, -20.0, 0.0), 1),
                                     numbered(ZModflowWELCell(1, 1, 2, -30.0, 0.0), 2), ZModflowWELCell(0, 1, 0, -5.0, 0.0)},
                                    true));
         return wel;
     }},
    {"drains", "DRN_1", "DRN_2",
     [](EstimatesProject& p) {
         auto* drn = new ZModflowDRNPackage(p.model->packageParts());
         QVector<ZModflowDRNCell> drains(3);
         for (int i = 0; i < 3; ++i) {
             drains[i].Layer = 0;
             drains[i].Row = 0;
             drains[i].Column = i;
             drains[i].Elevation = 12;
             drains[i].Cond = 10.0 * (i + 1);
             // The first two drains get number 1 and the last number 2, so the conductances 10 and
             // 20 take the estimate and 30 stays.
             drains[i].parameterNumber = i == 2 ? 2 : 1;
         }
         EXPECT_TRUE(drn->SaveCells(0, drains, true));
         return drn;
     }},
    {"rivers", "RIV_1", "RIV_2",
     [](EstimatesProject& p) {
         auto* riv = new ZModflowRIVPackage(p.model->packageParts());
         // The record of the other parameter stands between the two marked ones, so the take
         // cannot simply work on a leading run of records.
         EXPECT_TRUE(riv->SaveCells(0,
                                    {numbered(ZModflowRIVCell(0, 0, 0, 25, 10, 21, 0), 1),
                                     numbered(ZModflowRIVCell(0, 1, 0, 25, 20, 21, 0), 2),
                                     numbered(ZModflowRIVCell(0, 2, 0, 25, 30, 21, 0), 1)},
                                    true));
         return riv;
     }},
    {"general heads", "GHB_1", "GHB_2",
     [](EstimatesProject& p) {
         auto* ghb = new ZModflowGHBPackage(p.model->packageParts());
         // The two records numbered 1 lie in different layers, so the parameter is followed across
         // layers.
         EXPECT_TRUE(ghb->SaveCells(0,
                                    {numbered(ZModflowGHBCell(0, 0, 0, 25, 10, 0), 1), numbered(ZModflowGHBCell(1, 1, 1, 25, 20, 0), 1),
                                     numbered(ZModflowGHBCell(0, 2, 1, 25, 30, 0), 2)},
                                    true));
         return ghb;
     }},
    {"drains with return flow", "DRT_1", "DRT_2",
     [](EstimatesProject& p) {
         auto* drt = new ZModflowDRTPackage(p.model->packageParts());
         EXPECT_TRUE(drt->SaveCells(0,
                                    {numbered(ZModflowDRTCell(0, 0, 0, 12, 10), 1), numbered(ZModflowDRTCell(0, 1, 0, 12, 20), 2),
                                     numbered(ZModflowDRTCell(1, 2, 1, 5, 30), 1)},
                                    true));
         return drt;
     }},
    {"barriers", "HFB_1", "HFB_2",
     [](EstimatesProject& p) {
         auto* hfb = new ZModflowHFBPackage(p.model->packageParts());
         QVector<ZModflowHFBCell> barriers(3);
         for (int i = 0; i < 3; ++i) {
             barriers[i].Layer = 0;
             // The three barriers fall on row and column 0,0, then 1,0, then 0,1. No column goes
             // past 1, so each right face still has a neighbouring column in a grid three columns
             // wide.
             barriers[i].Row = i % 2;
             barriers[i].Column = i / 2;
             barriers[i].direction = ZModflowHFBCell::Face::Right;
             barriers[i].Hydchr = 1.0 + i;
             barriers[i].parameterNumber = i == 1 ? 2 : 1;
         }
         // Barriers hold for the whole simulation, so they are stored without a period.
         EXPECT_TRUE(hfb->WriteStoredCells(barriers));
         return hfb;
     }},
    {"streams", "STR_1", "STR_2",
     [](EstimatesProject& p) {
         auto* str = new ZModflowSTRPackage(p.model->packageParts(), nullptr);
         ZSTRPeriodData data;
         for (int i = 0; i < 3; ++i) {
             ZModflowSTRCell reach(0, i, 0);
             reach.segment = 1;
             // Reaches are numbered from 1 without a gap, in the order they are listed, which is
             // the order the stream package expects along a segment.
             reach.reach = i + 1;
             reach.stage = 25;
             reach.Cond = 10.0 * (i + 1);
             reach.sBottom = 20;
             reach.sTop = 21;
             reach.parameterNumber = i == 1 ? 2 : 1;
             data.Reaches << reach;
         }
         ZModflowSTRSegment segment;
         // Must equal the segment number of the reaches above, or they would belong to a segment
         // with no record.
         segment.SegmentNumber = 1;
         data.Segments << segment;
         EXPECT_TRUE(str->SavePeriodDataXML(0, data, true));
         return str;
     }},
    {"streamflow routing", "SFRHC_1", "SFRHC_2",
     [](EstimatesProject& p) {
         auto* sfr = new ZModflowSFR2Package(p.model->packageParts(), nullptr);
         // The reaches belong to the package and not to a period; the period record below holds
         // only their segment. The first and third reaches take the estimate.
         sfr->Reaches = {numbered(streamReach(0, 0, 0, 1, 1, 2.0), 1), numbered(streamReach(0, 0, 1, 1, 2, 3.0), 2),
                         numbered(streamReach(0, 0, 2, 1, 3, 4.0), 1)};
         ZSFR2PeriodData record;
         ZModflowSFR2Segment segment;
         segment.nseg = 1;
         segment.flow = 100;
         // Equal values at both ends give the segment one width and one depth along its whole
         // length.
         segment.width1 = segment.width2 = 5;
         segment.depth1 = segment.depth2 = 1;
         record.segment_data = {segment};
         EXPECT_TRUE(sfr->SavePeriodData(0, record, true));
         sfr->WriteSettingsXML();
         return sfr;
     }},
    {"reservoirs", "RES_1", "RES_2",
     [](EstimatesProject& p) {
         auto* res = new ZModflowRESPackage(p.model->packageParts(), nullptr);
         ZModflowRESCell upper = reservoirTestCell(0, 0, 0, 1, 12.5), lower = reservoirTestCell(0, 1, 2, 2, 7),
                         beside = reservoirTestCell(0, 0, 1, 1, 12.5);
         // Three different conductivities, none of them 0.125, so a marked cell can show the
         // estimate only after the take.
         upper.HCRES = 0.5;
         lower.HCRES = 0.25;
         beside.HCRES = 0.75;
         res->m_cells = {numbered(upper, 1), numbered(lower, 2), numbered(beside, 1)};
         res->m_reservoirs = {namedTestReservoir("1", "Upper"), namedTestReservoir("2", "Lower")};
         // All indices are -1 because the cells and the reservoirs are saved for the whole
         // package, not for a layer or a period.
         EXPECT_TRUE(res->SaveData(-1, -1, -1));
         return res;
     }},
};

TEST_P(PestEstimatesTakenRecordsTest, TheMarkedValuesTakeTheEstimate)
{
    takeAndCompare(GetParam());
}

// SFRHC_1 is cut to SFR, which stays distinct from STR; the other prefixes differ as well.
INSTANTIATE_TEST_SUITE_P(Records, PestEstimatesTakenRecordsTest, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.parameter).substr(0, 3); });

}  // namespace estimates_taken
