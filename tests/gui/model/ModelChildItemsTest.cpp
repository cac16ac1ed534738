#include "MainWindowProject.h"
#include "QuestionAnswers.h"
#include "StandInChildItems.h"
#include "core/model/ModelTestProject.h"
#include "gui/app/GAppData.h"
#include "core/app/XEnum.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"

#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace {

using ModelChildItemsTest = MainWindowProject;

// A child to store: its kind as a type key, and the folder it must be found in after the project
// is reopened.
struct StoredChild {
    QString typeKey;
    QString folderKey;
};

// Walks ranges of XEnum values and turns each number into its type key with modelDataTypeName. A
// value inserted inside a range joins the tests by itself; one outside the ranges needs its own
// addRange call.
QList<StoredChild> resultMapKinds()
{
    QList<StoredChild> kinds;
    // Both ends are included, so a range whose first and last are equal adds exactly one kind.
    auto addRange = [&](int first, int last) {
        for (int type = first; type <= last; ++type)
            kinds << StoredChild{modelDataTypeName(type), "ContourFolder"};
    };
    addRange(XEnum::MDT_HeadContour, XEnum::MDT_HeadContour);
    addRange(XEnum::MDT_ConcentrationContour, XEnum::MDT_ConcentrationContour);
    addRange(XEnum::MDT_DrawDownContour, XEnum::MDT_DrawDownContour);
    addRange(XEnum::MDT_StorageContour, XEnum::MDT_CellFlowContour);
    addRange(XEnum::MDT_IBSSubsidenceContour, XEnum::MDT_IBSCriticalHeadContour);
    addRange(XEnum::MDT_SWI2ZetaContour, XEnum::MDT_SUBLayerZDisplacementContour);
    addRange(XEnum::MDT_SFR2StreamLeakageContour, XEnum::MDT_SFR2StreamLeakageContour);
    return kinds;
}

// (type key, object id) of a folder's children, in tree order.
QStringList childObjects(XItem* folder)
{
    QStringList objects;
    for (int i = 0; i < folder->childCount(); ++i) {
        XItem* child = XItem::fromTreeItem(folder->child(i));
        // A tree child that is no XItem, or one without data, is left out, so the list can be
        // shorter than childCount().
        if (child && child->getData())
            objects << child->getData()->m_qsObjectType + "/" + child->getData()->m_id;
    }
    return objects;
}

// Menus that reached the handler during the latest folderMenuTexts call. It tells an empty menu
// that was opened from no menu at all, as both give an empty list of texts.
int folderMenusOpened = 0;

// Collects the action texts by installing a handler for the length of one showContextMenu() call.
// Separators are skipped, so the result compares directly with a plain list.
QStringList folderMenuTexts(XItem* item)
{
    QStringList texts;
    folderMenusOpened = 0;
    XObjectList::menuHandler() = [&](QMenu& menu) {
        ++folderMenusOpened;
        for (QAction* action : menu.actions())
            if (!action->isSeparator())
                texts << action->text();
    };
    item->showContextMenu();
    // The handler refers to the local list, so it has to be taken out before the function returns;
    // a later menu would write into a list that is gone.
    XObjectList::menuHandler() = nullptr;
    return texts;
}

// Answers FinishEdit as the person did.
class FinishingObject : public ZObjectData
{
public:
    explicit FinishingObject(bool finishes) : m_finishes(finishes) {}
    // The kind of end is ignored: the answer chosen at construction is given to each call.
    bool FinishEdit(EditEnd) override { return m_finishes; }

private:
    bool m_finishes;
};

}  // namespace

TEST_F(ModelChildItemsTest, EveryStoredChildComesBackInItsFolder)
{
    // Stays in place through both reopen() calls, during which the stored children are made again;
    // its recorded requests are read further down.
    StandInChildKinds standIns;
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(item, nullptr);
    QList<StoredChild> stored = resultMapKinds();
    stored << StoredChild{"MDT_HKContour", "ParameterContourFolder"}
           << StoredChild{"MDT_EVT_DEPTHContour", "ParameterContourFolder"}
           << StoredChild{"MDT_TransientSandBox2Contour", "ParameterContourFolder"}
           << StoredChild{"mdt_sub_hcContour", "ParameterContourFolder"}
           << StoredChild{"MDT_FlowVector", "FlowVectorFolder"} << StoredChild{"MDT_Pathline", "FlowPathFolder"}
           << StoredChild{"MDT_WEL", "PackageFolder"};
    // What the new model holds already (its drawn grid) comes back too.
    QMap<QString, QStringList> expected;
    for (const QString& folderKey : ZModelTreeLink::folderKeys())
        if (const QStringList present = childObjects(item->childFolder(folderKey)); !present.isEmpty())
            expected[folderKey] = present;
    for (int i = 0; i < stored.size(); ++i) {
        const QString key = QString("K%1").arg(i);
        // The ids K0, K1 and so on are unique over all folders, so a child that returns in the
        // wrong folder or order shows up in the comparison.
        new StandInChildItem(item->childFolder(stored[i].folderKey), stored[i].typeKey, key, true);
        expected[stored[i].folderKey] << stored[i].typeKey + "/" + key;
    }
    // This child is deliberately not entered in expected: the comparison of ContourFolder fails if
    // the reopened model makes anything of the key.
    new StandInChildItem(item->childFolder("ContourFolder"), "MDT_NotAKind", "lost", true);

    reopen();
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    XModflowItem* back = models()->GetModelItems().first();
    // value() gives an empty list for a folder without an entry, so folders that should be empty
    // are checked too.
    for (const QString& folderKey : ZModelTreeLink::folderKeys())
        EXPECT_EQ(childObjects(back->childFolder(folderKey)), expected.value(folderKey)) << folderKey.toStdString();
    XItem* well = back->GetPackageItem(XEnum::MDT_WEL);
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->getData()->m_qsObjectType, "MDT_WEL");

    QMap<QString, std::pair<int, QString>> ownersAndCaptions;
    // A later request with the same type key replaces an earlier one, so one owner and caption
    // remain for each kind.
    for (const ModelChildItemRequest& request : standIns.requests)
        ownersAndCaptions[request.typeKey] = {request.ownerType, request.caption};
    EXPECT_EQ(ownersAndCaptions.value("MDT_EVT_DEPTHContour").first, int(XEnum::MDT_EVT));
    EXPECT_EQ(ownersAndCaptions.value("MDT_TransientSandBox2Contour").first, 1025);
    EXPECT_EQ(ownersAndCaptions.value("mdt_sub_hcContour").first, int(XEnum::MDT_SUB));
    // value() gives 0 for a key that was not requested as well; that this child was made at all is
    // shown by the folder comparison above.
    EXPECT_EQ(ownersAndCaptions.value("MDT_HKContour").first, 0);
    EXPECT_EQ(ownersAndCaptions.value("MDT_HeadContour").second, "Hydraulic head");
    EXPECT_EQ(ownersAndCaptions.value("MDT_DrawDownContour").second, "Drawdown");

    reopen();  // a second round keeps them all: nothing is dropped at the next save
    EXPECT_EQ(childObjects(models()->GetModelItems().first()->childFolder("ContourFolder")),
              expected.value("ContourFolder"));
}

TEST_F(ModelChildItemsTest, ChildrenWithoutDataAreDroppedOnlyWhereTheirKindSaysSo)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(item, nullptr);
    struct Case {
        const char* typeKey;
        const char* folderKey;
        bool kept;
    };
    const Case cases[] = {
        {"MDT_HeadContour", "ContourFolder", true},       {"MDT_IBSCompactionContour", "ContourFolder", true},
        {"MDT_SUBSubsidenceContour", "ContourFolder", true}, {"MDT_DrainFlowContour", "ContourFolder", false},
        {"MDT_SFR2StreamLeakageContour", "ContourFolder", false}, {"MDT_SWI2ZetaContour", "ContourFolder", false},
        {"MDT_HKContour", "ParameterContourFolder", false}, {"MDT_FlowVector", "FlowVectorFolder", false},
        {"MDT_Pathline", "FlowPathFolder", false},         {"MDT_RIV", "PackageFolder", true},
    };
    {
        StandInChildKinds emptyItems(false);
        for (const Case& c : cases) {
            XItem* folder = item->childFolder(c.folderKey);
            // Counted anew for each case, because kept children stay: the third ContourFolder case
            // starts with two children more than the first.
            const int before = folder->childCount();
            item->LoadChildItem(c.typeKey, "k");
            EXPECT_EQ(folder->childCount(), before + (c.kept ? 1 : 0)) << c.typeKey;
        }
    }
    // Without factories nothing is made, and nothing is made of a key that names no child.
    const ModelChildItemFactory headMaps = modelChildItemFactory(ModelChildItemKind::HeadMap);
    // With an empty factory there is nothing to make a head map with. The saved one is put back
    // after the check, since the registration does not belong to this test's model.
    registerModelChildItemFactory(ModelChildItemKind::HeadMap, {});
    const int contours = item->childFolder("ContourFolder")->childCount();
    item->LoadChildItem("MDT_HeadContour", "k");
    EXPECT_EQ(item->childFolder("ContourFolder")->childCount(), contours);
    registerModelChildItemFactory(ModelChildItemKind::HeadMap, headMaps);
    StandInChildKinds standIns;
    item->LoadChildItem("MDT_IBOUND", "k");
    item->LoadChildItem("", "k");
    // The check looks at the requests and not at the tree, so a child that was made and dropped
    // again would be noticed too.
    EXPECT_TRUE(standIns.requests.isEmpty());
}

// EditFinished carries the announced number, and only when FinishEdit answers true. Traced:
// cancelled with 7 gives no signal, done with 9 gives one that carries 9, and quiet, which was not
// announced, gives none.
TEST_F(ModelChildItemsTest, FinishingAnAnnouncedEditTellsTheMaps)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(item, nullptr);
    QSignalSpy finished(item, &XModflowItem::EditFinished);
    FinishingObject cancelled(false), done(true), quiet(true);
    item->AnnounceEditFinish(&cancelled, 7);
    EXPECT_FALSE(item->EndPackageEditing(&cancelled, true));
    item->AnnounceEditFinish(&done, 9);
    EXPECT_TRUE(item->EndPackageEditing(&done, false));
    EXPECT_TRUE(item->EndPackageEditing(&quiet, false));
    ASSERT_EQ(finished.size(), 1) << "a cancelled end and an unannounced one stay silent";
    EXPECT_EQ(finished.at(0).at(0).toInt(), 9);
    EXPECT_TRUE(item->EndPackageEditing(&done, false));
    EXPECT_EQ(finished.size(), 1) << "the announcement holds for one edit";
}

TEST_F(ModelChildItemsTest, CursorRestsBeforeTheCellIsShown)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(item, nullptr);
    // The cell is shown 120 ms after the last move. Moves 30 ms apart keep it waiting past 120 ms
    // in all; a move that came late (a busy machine) proves nothing and is not judged.
    QElapsedTimer total;
    total.start();
    bool allTimely = true;
    for (int i = 0; i < 6; ++i) {
        item->RequestShowData();
        QElapsedTimer sinceMove;
        sinceMove.start();
        QTest::qWait(30);
        // Below 100 ms the 120 ms wait cannot have run out while qWait handled events, so the
        // pending state is certain.
        const bool timely = sinceMove.elapsed() < 100;
        allTimely = allTimely && timely;
        if (timely) {
            EXPECT_TRUE(item->isShowDataPending()) << "each move restarts the wait";
        }
    }
    if (allTimely) {
        // Six moves of 30 ms take about 180 ms; a wait that was not restarted would have ended
        // around the fourth.
        EXPECT_GT(total.elapsed(), 120) << "the moves outlasted one wait";
    }
    EXPECT_TRUE(QTest::qWaitFor([item] { return !item->isShowDataPending(); }, 5000));
}

TEST_F(ModelChildItemsTest, FolderMenusFollowContentAndBusyState)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(item, nullptr);
    XItem* contours = item->childFolder("ContourFolder");
    EXPECT_EQ(folderMenuTexts(contours), QStringList{"Add..."});
    for (const char* key : {"ParameterContourFolder", "FlowVectorFolder", "FlowPathFolder"})
        EXPECT_EQ(folderMenuTexts(item->childFolder(key)), QStringList{"Add..."}) << key;

    new StandInChildItem(contours, "MDT_HeadContour", "h", true);
    const QStringList full{"Add...", "Show All Items", "Hide All Items", "Remove All Items"};
    EXPECT_EQ(folderMenuTexts(contours), full);
    appData.session().busy = true;
    EXPECT_EQ(folderMenuTexts(contours), (QStringList{"Add...", "Show All Items", "Hide All Items"}));
    // Set back before the package menus are read, so that their missing "Remove All Items" is not
    // due to the busy state.
    appData.session().busy = false;

    // An empty PackageFolder opens a menu without entries, while InputFolder and
    // VisualizationFolder open none. Once filled, the package folder offers showing and hiding but
    // neither adding nor removing.
    EXPECT_EQ(folderMenuTexts(item->childFolder("PackageFolder")), QStringList{});
    EXPECT_EQ(folderMenusOpened, 1) << "an empty menu opens for the packages";
    for (const char* key : {"InputFolder", "VisualizationFolder"}) {
        EXPECT_EQ(folderMenuTexts(item->childFolder(key)), QStringList{});
        EXPECT_EQ(folderMenusOpened, 0) << key;
    }
    new StandInChildItem(item->childFolder("PackageFolder"), "MDT_WEL", "w", true);
    EXPECT_EQ(folderMenuTexts(item->childFolder("PackageFolder")), (QStringList{"Show All Items", "Hide All Items"}));
}

TEST_F(ModelChildItemsTest, RemovingAllItemsKeepsTheFolders)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(item, nullptr);
    XItem* contours = item->childFolder("ContourFolder");
    new StandInChildItem(contours, "MDT_HeadContour", "h", true);
    new StandInChildItem(contours, "MDT_DrawDownContour", "d", true);
    {
        // The braces end this set of answers before the next one is made.
        QuestionAnswers answers({"&No"});
        contours->removeAllObjects();
        EXPECT_EQ(answers.questions, QStringList{"Do you want to remove all items of the selected folder?"});
    }
    EXPECT_EQ(contours->childCount(), 2);
    {
        QuestionAnswers answers({"&Yes"});
        contours->removeAllObjects();
    }
    EXPECT_EQ(contours->childCount(), 0);

    new StandInChildItem(item->childFolder("PackageFolder"), "MDT_WEL", "w", true);
    new StandInChildItem(item->childFolder("InputFolder"), "MDT_ObservationPoint", "o", true);
    // PackageFolder is itself a child of InputFolder. Clearing the outer folder takes out the
    // observation point and the package but must leave the same inner folder object in the tree.
    item->childFolder("InputFolder")->removeAllChildren();
    ASSERT_EQ(item->childFolder("InputFolder")->childCount(), 1) << "the packages folder stays";
    EXPECT_EQ(item->childFolder("InputFolder")->child(0), item->childFolder("PackageFolder"));
    EXPECT_EQ(item->childFolder("PackageFolder")->childCount(), 0) << "and is emptied";
}

TEST_F(ModelChildItemsTest, ReopenedFoldersKeepTheirStates)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(item, nullptr);
    const QStringList keys = ZModelTreeLink::folderKeys();
    for (int i = 0; i < keys.size(); ++i) {
        XItem* folder = item->childFolder(keys[i]);
        new StandInChildItem(folder, "MDT_HeadContour", QString("c%1").arg(i), true);  // something to expand
        // Remainders by 2 and 3 give all four combinations within the first four folders: 0 is on
        // and expanded, 1 neither, 2 only on, 3 only expanded. States that were swapped or shared
        // would show.
        folder->setOn(i % 2 == 0);
        folder->setExpanded(i % 3 == 0);
    }
    StandInChildKinds standIns;
    reopen();
    // value(0) gives a null pointer when no model came back, which the next line catches.
    XModflowItem* back = models()->GetModelItems().value(0);
    ASSERT_NE(back, nullptr);
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(back->childFolder(keys[i])->isOn(), i % 2 == 0) << keys[i].toStdString();
        EXPECT_EQ(back->childFolder(keys[i])->isExpanded(), i % 3 == 0) << keys[i].toStdString();
    }
}
