#include "MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "ChoiceAnswer.h"
#include "StandInChildItems.h"
#include "core/model/LeastPackage.h"
#include "core/model/ModelTestProject.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "gui/model/SelectResultContourItemDialog.h"
#include "gui/model/XContourFolder.h"
#include "gui/model/XParameterContourFolder.h"
#include "core/model/ModelDataStore.h"
#include "gui/model/_itemData.h"
#include "core/app/XEnum.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using ContourPackageKind = PackageKind;

// Gives each test a main window project with one model and that model's contour folder. The folder
// and model pointers come from the model item, and the fixture does not delete them.
class ContourFolderTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        // The base goes first, because models() belongs to the project it sets up.
        MainWindowProject::SetUp();
        modelItem = models()->AddNewModel(uniformGrid(10, 3, 1, 2));
        ASSERT_NE(modelItem, nullptr);
        model = modelItem->model();
        // The cast gives null for a missing folder as well as for one of another type. A fatal
        // failure here keeps the test body from running, while TearDown still runs.
        folder = dynamic_cast<XContourFolder*>(modelItem->childFolder("ContourFolder"));
        ASSERT_NE(folder, nullptr);
        // Steady periods offer no storage term, which gives the tests a known starting list. A
        // test that wants the term makes one period transient.
        for (auto& period : model->grid().discretization->periods)
            period.isSteady = true;
    }
    void TearDown() override
    {
        // The source is static and would otherwise change the kinds offered in later tests.
        // Clearing it here also covers a test that an ASSERT left early.
        XContourFolder::setResultOutputSource({});
        MainWindowProject::TearDown();
    }
    // Rebuilds the list first, so that changes to packages, periods or output options since the
    // last call show. Separators are not among the captions: separatorPositions() holds, for each,
    // the index of the caption it stands before.
    QStringList captions()
    {
        folder->buildResultKindList();
        QStringList texts;
        for (const auto& kind : folder->resultKinds())
            texts << kind.caption;
        return texts;
    }

    XModflowItem* modelItem = nullptr;
    ZModflowData* model = nullptr;
    XContourFolder* folder = nullptr;
};

// A map that records the cell rows asked of it.
class CellRowRecorder : public XItem
{
public:
    CellRowRecorder(XItem* parent, const QString& name) : XItem(parent, name) {}
    void appendCellValueRows(int anyLayer, QTableWidget* table, int cellIndex, bool visible) override
    {
        // Writes the arguments as one text and leaves the table alone. Layer 1, a table, cell 17
        // and visible true give "1 table 17 1".
        calls << QString("%1 %2 %3 %4").arg(anyLayer).arg(table ? "table" : "none").arg(cellIndex).arg(visible);
    }
    QStringList calls;
};

TEST_F(ContourFolderTest, OfferedKindsFollowPackagesAndPeriods)
{
    // Has to exist before AddXItem, which stays in the modal dialog until the timer in here
    // answers it. The entries it saw remain readable afterwards.
    ChoiceAnswer cancel("");
    folder->AddXItem();
    EXPECT_EQ(cancel.title, "Select Data");
    const QStringList plain{"Hydraulic Head", "Drawdown", "Concentration", "-",
                            "Constant Head (Cell-by-Cell Flow)", "Flow Right Face (Cell-by-Cell Flow)",
                            "Flow Front Face (Cell-by-Cell Flow)", "Flow Lower Face (Cell-by-Cell Flow)",
                            "Horizontal Flux (Based on Cell-by-Cell Flow)", "Verical Flux (Based on Cell-by-Cell Flow)",
                            "Flux (Based on Cell-by-Cell Flow)"};
    EXPECT_EQ(cancel.entries, plain) << "all steady: no storage; one separator after Concentration";
    EXPECT_EQ(folder->childCount(), 0);

    // One transient period is enough for the storage term to be offered, ahead of the
    // constant-head flow.
    model->grid().discretization->periods[1].isSteady = false;
    // The pointers are kept to switch these packages off later. The IBS package below gets none,
    // since it stays active to the end.
    auto* drains = new LeastPackage(packagePartsOf(model), ContourPackageKind::DRN, "Drain");
    auto* sub = new LeastPackage(packagePartsOf(model), ContourPackageKind::SUB, "Subsidence");
    auto* swi = new LeastPackage(packagePartsOf(model), ContourPackageKind::SWI2, "Seawater");
    new LeastPackage(packagePartsOf(model), ContourPackageKind::IBS, "Interbed");
    // Turns on the IBS compaction and twelve zeta surfaces and leaves the SUB outputs unset, so
    // SUB is active with nothing to offer.
    XContourFolder::setResultOutputSource([](const ZModflowData&) {
        XContourFolder::ResultOutputOptions options;
        options.ibsCompaction = true;
        options.zetaSurfaces = 12;
        return options;
    });
    QStringList texts = captions();
    EXPECT_EQ(texts.mid(3, 3), (QStringList{"Storage (Cell-by-Cell Flow)", "Constant Head (Cell-by-Cell Flow)",
                                            "Drain (Cell-by-Cell Flow)"}));
    // The index just after the flux entry, where the package results begin. SUB has no caption, so
    // its separator and the IBS one both stand at this index. The one IBS caption takes the index
    // itself, which puts the SWI2 separator one further.
    const int subSeparator = texts.indexOf("Flux (Based on Cell-by-Cell Flow)") + 1;
    EXPECT_EQ(folder->separatorPositions(), (QList<int>{3, subSeparator, subSeparator, subSeparator + 1}))
        << "SUB without outputs keeps its separator, directly followed by the IBS one";
    EXPECT_EQ(texts.at(subSeparator), "Compaction (IBS)");
    EXPECT_EQ(texts.mid(subSeparator + 1, 4),
              (QStringList{"Constant Head Flow Correction (Seawater Intrusion)",
                           "Flow Right Face Correction (Seawater Intrusion)",
                           "Flow Front Face Correction (Seawater Intrusion)",
                           "Flow Lower Face Correction (Seawater Intrusion)"}));
    EXPECT_EQ(texts.last(), "Zeta Surface 12 (Seawater Intrusion)");
    EXPECT_EQ(folder->resultKinds().last().id, 112);

    // An inactive package loses its captions and its separator alike, so just the separator after
    // Concentration and the IBS one remain.
    drains->Active = false;
    sub->Active = false;
    swi->Active = false;
    texts = captions();
    EXPECT_FALSE(texts.contains("Drain (Cell-by-Cell Flow)"));
    EXPECT_EQ(folder->separatorPositions(), (QList<int>{3, texts.indexOf("Compaction (IBS)")}));
}

// Every active boundary package's flow terms stand between the constant-head and the face flows,
// in their order whatever order the packages were made in, each with its result map's id.
TEST_F(ContourFolderTest, EveryBoundaryKindsFlowTermsStandInTheirOrder)
{
    // Made in an order unlike the expected one, so a list that merely followed creation would
    // fail.
    for (ContourPackageKind kind : {ContourPackageKind::RCH, ContourPackageKind::ETS, ContourPackageKind::EVT,
                                    ContourPackageKind::SFR2, ContourPackageKind::STR, ContourPackageKind::RIV,
                                    ContourPackageKind::GHB, ContourPackageKind::DRT, ContourPackageKind::DRN})
        new LeastPackage(packagePartsOf(model), kind, "Boundary");
    const QStringList texts = captions();
    const int first = texts.indexOf("Constant Head (Cell-by-Cell Flow)") + 1;
    const int end = texts.indexOf("Flow Right Face (Cell-by-Cell Flow)");
    EXPECT_EQ(texts.mid(first, end - first),
              (QStringList{"Drain (Cell-by-Cell Flow)", "Drain with Return Flow (Cell-by-Cell Flow)",
                           "General Head Boundary (Cell-by-Cell Flow)", "River Leakage (Cell-by-Cell Flow)",
                           "STR Stream Leakage (Cell-by-Cell Flow)", "STR Stream Flow Out (Cell-by-Cell Flow)",
                           "SFR2 Stream Leakage (Cell-by-Cell Flow)", "Evapotranspiration (Cell-by-Cell Flow)",
                           "Evapotranspiration Segments (Cell-by-Cell Flow)", "Recharge (Cell-by-Cell Flow)"}));
    QList<int> ids;
    for (int i = first; i < end; ++i)
        ids << folder->resultKinds().at(i).id;
    // Nine packages give ten terms, because STR has both a leakage (10) and a flow out (11). SFR2
    // has id 200 yet stands between 11 and 12, so the list cannot be ordered by id.
    EXPECT_EQ(ids, (QList<int>{6, 7, 8, 9, 10, 11, 200, 12, 13, 14}));
}

TEST_F(ContourFolderTest, FlowMapsNeedTheirTermInTheBudgetFile)
{
    StandInChildKinds standIns;
    testsupport::RecordingInteraction interaction;
    {
        // The block ends this answer's timer before the next one starts. Two living at once would
        // compete for the same dialog.
        ChoiceAnswer answer("Constant Head (Cell-by-Cell Flow)");
        folder->AddXItem();  // no budget file at all
    }
    // The same text is expected for an absent file and for a file that lacks the chosen term.
    const QString message =
        "Could not create contours.\nThe flow result file does not exist or does not contain valid data.\n\n";
    EXPECT_EQ(interaction.messages, QStringList{message});

    const QString flowFile = model->GetModelFolder(true) + "/modflow.flow";
    // QFile::copy refuses to overwrite and returns false, so this also requires that the model
    // folder has no budget file yet.
    ASSERT_TRUE(QFile::copy(testsupport::fixturesDir() + "/mf2005/fhb/fhb.cbc", flowFile));
    interaction.messages.clear();
    {
        ChoiceAnswer answer("Constant Head (Cell-by-Cell Flow)");
        folder->AddXItem();
    }
    EXPECT_EQ(interaction.messages, QStringList{message}) << "fhb.cbc has no constant-head records";
    EXPECT_EQ(folder->childCount(), 0);
    EXPECT_TRUE(standIns.requests.isEmpty());

    // A model of the grid of mnw1, whose budget file holds drain records.
    XModflowItem* wells = models()->AddNewModel(uniformGrid(14, 21, 2, 5));
    ASSERT_NE(wells, nullptr);
    // Both halves are needed for a drain map: the package makes the choice offer the entry, and
    // the budget file holds the records for it.
    new LeastPackage(packagePartsOf(wells->model()), ContourPackageKind::DRN, "Drain");
    ASSERT_TRUE(QFile::copy(testsupport::fixturesDir() + "/mf2005/mnw1/mnw1.cbc",
                            wells->model()->GetModelFolder(true) + "/modflow.flow"));
    auto* drainFolder = dynamic_cast<XContourFolder*>(wells->childFolder("ContourFolder"));
    ASSERT_NE(drainFolder, nullptr);
    interaction.messages.clear();
    {
        ChoiceAnswer answer("Drain (Cell-by-Cell Flow)");
        drainFolder->AddXItem();
    }
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join("|").toStdString();
    ASSERT_EQ(standIns.requests.size(), 1);
    EXPECT_EQ(standIns.requests[0].caption, "Drain [m/s]") << "in the new model's units";
    // Budget file labels are 16 characters wide and right-aligned, so the six letters of DRAINS
    // follow ten spaces. A label without the padding would not equal the one in the file.
    EXPECT_EQ(standIns.requests[0].resultLabel, "          DRAINS");
    EXPECT_EQ(standIns.requests[0].title, "Drain [m/s] (Cell-by-Cell Flow)");
    EXPECT_EQ(standIns.requests[0].typeKey, "MDT_DrainFlowContour");
    ASSERT_EQ(drainFolder->childCount(), 1);
    // Adding a map also switches its folder on and opens it, so the new map shows in the tree.
    EXPECT_TRUE(drainFolder->isOn());
    EXPECT_TRUE(drainFolder->isExpanded());
}

// From the choice's OK until the new map is built the wait cursor shows, and it goes on every
// way out: a map made, vectors made, a flow map refused for want of its budget term.
TEST_F(ContourFolderTest, TheWaitCursorShowsWhileANewMapIsBuilt)
{
    // Must come before the loop, which takes the factories registered at that moment and wraps
    // them.
    StandInChildKinds standIns;
    QList<bool> waited;  // per item made: whether the wait cursor showed meanwhile
    for (ModelChildItemKind kind : {ModelChildItemKind::HeadMap, ModelChildItemKind::FlowVectors}) {
        const ModelChildItemFactory standIn = modelChildItemFactory(kind);
        registerModelChildItemFactory(kind, [&waited, standIn](const ModelChildItemRequest& request) {
            const QCursor* cursor = QApplication::overrideCursor();
            // overrideCursor() is null when no override is set, which counts as not waiting.
            waited << (cursor && cursor->shape() == Qt::WaitCursor);
            return standIn(request);
        });
    }
    {
        ChoiceAnswer answer("Hydraulic Head");
        folder->AddXItem();
    }
    // The vectors folder gets its item without a choice to answer, so no ChoiceAnswer is needed
    // here.
    modelItem->childFolder("FlowVectorFolder")->AddXItem();
    EXPECT_EQ(waited, (QList<bool>{true, true}));
    EXPECT_EQ(folder->childCount(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is back once the map is there";

    testsupport::RecordingInteraction interaction;
    {
        ChoiceAnswer answer("Constant Head (Cell-by-Cell Flow)");
        folder->AddXItem();  // no budget file
    }
    EXPECT_EQ(interaction.messages.size(), 1);
    // The count is unchanged from the two items above, so the refusal came before a factory was
    // called.
    EXPECT_EQ(waited.size(), 2) << "nothing built";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is back after the refusal";
}

TEST_F(ContourFolderTest, ZetaSurfacesAreLabelledWithTwoDigitFields)
{
    StandInChildKinds standIns;
    new LeastPackage(packagePartsOf(model), ContourPackageKind::SWI2, "Seawater");
    XContourFolder::setResultOutputSource([](const ZModflowData&) {
        XContourFolder::ResultOutputOptions options;
        options.zetaSurfaces = 12;
        return options;
    });
    // One number of one digit and one of two, to show the padding: "ZETASRF" is followed by a
    // field three wide, giving "  1" and " 12", and both labels come to 16 characters.
    for (const char* choice : {"Zeta Surface 1 (Seawater Intrusion)", "Zeta Surface 12 (Seawater Intrusion)"}) {
        ChoiceAnswer answer(choice);
        folder->AddXItem();
    }
    ASSERT_EQ(standIns.requests.size(), 2);
    EXPECT_EQ(standIns.requests[0].resultLabel, "      ZETASRF  1");
    EXPECT_EQ(standIns.requests[1].resultLabel, "      ZETASRF 12");
    EXPECT_EQ(standIns.requests[1].caption, "ZETASRF 12 [m]");
    EXPECT_EQ(standIns.kinds[0], ModelChildItemKind::SWI2Map);
}

// A new result map is named, and its legend titled, in the model's length and time units.
TEST_F(ContourFolderTest, ResultMapsAreNamedInTheModelsUnits)
{
    StandInChildKinds standIns;
    new LeastPackage(packagePartsOf(model), ContourPackageKind::SUB, "Subsidence");
    // Without this output the SUB package would offer no subsidence entry for the last case to
    // choose.
    XContourFolder::setResultOutputSource([](const ZModflowData&) {
        XContourFolder::ResultOutputOptions options;
        options.subSubsidence = true;
        return options;
    });
    // Unit codes, the entry to choose and the caption expected for the map. In the cases below
    // length unit 0 gives ft, 1 gives m and 2 gives cm.
    struct Case {
        int lengthUnit, timeUnit;
        const char* choice;
        const char* name;
    };
    const Case cases[] = {
        {0, 3, "Hydraulic Head", "Hydraulic Head [ft]"},
        {1, 3, "Drawdown", "Drawdown [m]"},
        {2, 4, "Concentration", "Concentration [M/cm^3]"},
        {0, 3, "Subsidence (SUB)", "Subsidence (SUB) [ft]"},
    };
    for (const Case& c : cases) {
        // The units change on the same model between cases, so the caption has to be made from the
        // units at the time of the choice, not from those the folder was created with.
        model->lengthUnit = c.lengthUnit;
        model->timeUnit = c.timeUnit;
        ChoiceAnswer answer(c.choice);
        folder->AddXItem();
        // last() must not be called on an empty list. The requests add up over the cases, and
        // since the captions all differ, one left from the case before cannot match.
        ASSERT_FALSE(standIns.requests.isEmpty()) << c.choice;
        EXPECT_EQ(standIns.requests.last().caption, c.name);
    }
}

TEST_F(ContourFolderTest, CellRowsComeFromTheShownMapsOnly)
{
    auto* shown = new CellRowRecorder(folder, "shown");
    auto* hidden = new CellRowRecorder(folder, "hidden");
    // A map gets the call while both it and its folder are switched on. The first half of the test
    // turns off one map, the second half the folder.
    shown->setOnUpwards(true);
    shown->setOn(true);
    hidden->setOn(false);
    QTableWidget table;

    folder->appendCellValueRows(1, &table, 17, true);
    EXPECT_EQ(shown->calls, QStringList{"1 table 17 1"});
    EXPECT_TRUE(hidden->calls.isEmpty());

    folder->setOn(false);  // a switched-off folder shows no map
    folder->appendCellValueRows(0, &table, 3, false);
    // Still the single call from before, so the second request stopped at the folder although the
    // map itself is on.
    EXPECT_EQ(shown->calls.size(), 1);
    delete shown;
    delete hidden;
}

// Only stored arrays are offered, in the fixed order, with the subsidence arrays of an active SUB
// package between the flow and the transport arrays.
TEST_F(ContourFolderTest, ParameterChoiceListsStoredArraysOnly)
{
    auto* parameters = dynamic_cast<XParameterContourFolder*>(modelItem->childFolder("ParameterContourFolder"));
    ASSERT_NE(parameters, nullptr);
    const QString id = model->m_id;
    // Starts from an empty store, so that the arrays written below are the stored ones on offer.
    ASSERT_TRUE(ModelDataStore::deleteAllModelData(id));
    const QList<double> values{1, 2, 3};
    // Written in an order unlike the expected list, which shows that the folder uses its own fixed
    // order.
    for (const char* name : {"MDT_MT3DSCONC", "MDT_T", "MDT_TransientSandBox2", "MDT_RetardationFactor", "MDT_EVT_DEPTH"})
        ASSERT_TRUE(ModelDataStore::writeDoubleList(id, "ModelData", name, 0, 2, 0, values));
    auto* sub = new LeastPackage(packagePartsOf(model), ContourPackageKind::SUB, "Subsidence");
    // The SUB arrays are named by this source and have no rows written for them, so they are
    // offered on its word and not by a look into the store.
    XParameterContourFolder::setSubArraySource([](const ZModflowData&) {
        return QList<QPair<QString, QString>>{{"Preconsolidation head 1", "MDT_SUB_HC_1"}, {"Elastic storage 1", "MDT_SUB_SFE_1"}};
    });

    // What a list record must hold. The key is the array's name with "Contour" added, so MDT_T
    // becomes MDT_TContour.
    struct Offered {
        QString label;
        QString key;
        int dataType;
        bool areal, perSpecies, perPeriod;
    };
    const QList<Offered> expected{
        {"Transmissivity [L^2/T]", "MDT_TContour", XEnum::MDT_T, false, false, false},
        {"Retardation Factor [-]", "MDT_RetardationFactorContour", XEnum::MDT_RetardationFactor, false, false, false},
        {"Transient Sandbox 2 [-]", "MDT_TransientSandBox2Contour", XEnum::MDT_TransientSandBox2, false, false, true},
        {"EVT Extinction Depth [L]", "MDT_EVT_DEPTHContour", XEnum::MDT_EVT, true, false, true},
        {"Preconsolidation head 1", "MDT_SUB_HC_1Contour", XEnum::MDT_SUB, true, false, true},
        {"Elastic storage 1", "MDT_SUB_SFE_1Contour", XEnum::MDT_SUB, true, false, true},
        {"Initial Concentration [M/L^3]", "MDT_MT3DSCONCContour", XEnum::MDT_MT3DSCONC, false, true, false},
    };
    parameters->buildParameterList();
    // Stops on a wrong size, because the loop indexes the list by the expected count.
    ASSERT_EQ(parameters->parameterList().size(), size_t(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        const _itemData& record = *parameters->parameterList()[size_t(i)];
        EXPECT_EQ(record.m_qsLabel, expected[i].label);
        EXPECT_EQ(record.m_qsKey, expected[i].key);
        EXPECT_EQ(record.m_DataType, expected[i].dataType) << record.m_qsLabel.toStdString();
        EXPECT_EQ(record.m_bAreal, expected[i].areal) << record.m_qsLabel.toStdString();
        EXPECT_EQ(record.m_bPerSpecies, expected[i].perSpecies) << record.m_qsLabel.toStdString();
        EXPECT_EQ(record.m_bPerPeriod, expected[i].perPeriod) << record.m_qsLabel.toStdString();
    }

    sub->Active = false;  // an inactive SUB package offers none of its arrays
    parameters->buildParameterList();
    // Seven entries less the two SUB arrays leave five.
    EXPECT_EQ(parameters->parameterList().size(), size_t(expected.size() - 2));

    StandInChildKinds standIns;
    // The third text is not in the list, so ChoiceAnswer rejects the dialog and no item is made.
    // Three rounds therefore give two requests.
    for (const char* choice : {"Transient Sandbox 2 [-]", "Transmissivity [L^2/T]", "not offered"}) {
        ChoiceAnswer answer(choice);
        parameters->AddXItem();
        if (QString(choice) == "Transmissivity [L^2/T]") {
            EXPECT_EQ(answer.title, "Select Data");
            EXPECT_FALSE(answer.entries.contains("-"));
            EXPECT_EQ(answer.entries.first(), "Transmissivity [L^2/T]");
        }
    }
    ASSERT_EQ(standIns.kinds.size(), 2);
    // The choice of map follows the per-period flag: the sandbox array has it and becomes a
    // transient map, transmissivity does not.
    EXPECT_EQ(standIns.kinds[0], ModelChildItemKind::TransientParameterMap);
    EXPECT_EQ(standIns.kinds[1], ModelChildItemKind::ParameterMap);
    // The choice shows general dimensions, L^2/T, while the map made from it is named in actual
    // units, m^2/s.
    EXPECT_EQ(standIns.requests[1].caption, "Transmissivity [m^2/s]") << "the map in the model's units";
    EXPECT_EQ(standIns.requests[1].typeKey, "MDT_TContour");
    EXPECT_EQ(standIns.requests[1].dataType, XEnum::MDT_T);
    EXPECT_EQ(parameters->childCount(), 2);
    // Cleared here because TearDown resets just the result output source, and this static one
    // would otherwise stay registered for later tests.
    XParameterContourFolder::setSubArraySource({});
}

}  // namespace
