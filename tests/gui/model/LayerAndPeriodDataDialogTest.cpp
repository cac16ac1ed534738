/*
 * Drives the layer-property and stress-period dialogs over a three-layer model and checks what
 * they write back to its discretization. A test first sets up the shared model and discretization,
 * then constructs the dialog, which takes its table from them, edits cells and ends with OK, Edit
 * or a direct call. Refusals are read from the message boxes, while the question before a delete
 * is answered by a subclass of the period dialog. The last test builds six kinds of dialog to
 * check under which group each saves its window state.
 */
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/model/GeoreferenceDialog.h"
#include "gui/model/GridSizeDialog.h"
#include "gui/model/LayerPropertyDialog.h"
#include "gui/model/SelectResultContourItemDialog.h"
#include "core/model/StressPeriod.h"
#include "gui/model/StressPeriodDataDialog.h"
#include "gui/model/TimeDialog.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/species.h"
#include "support/ModalWatcher.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testsupport::ModalWatcher;

// A model in a temporary project whose discretization also stands in as the package being
// edited: it carries a period-status map and takes part in the layer-property notice.
class ModelDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        projectPath = folder.filePath("project.gvproj");
        { ZDatabase create(projectPath); }
        // The environment is shared by the whole process, so the one found here is kept and
        // TearDown puts it back for the tests that follow.
        previous = ZObjectData::environment();
        ZObjectData::Environment env;
        // Captures the fixture itself and reads the path at each call, so this environment must be
        // replaced before the fixture is destroyed.
        env.projectPath = [this] { return projectPath; };
        env.coordinateSystemId = [] { return 1; };
        ZObjectData::setEnvironment(env);

        model.m_id = "model-1";
        // NLAY and the number of layers have to agree. Three layers give the tests a first, a
        // middle and a last one, which the dialog treats differently.
        dis->NLAY = 3;
        dis->layers = {Layer(), Layer(), Layer()};
        dis->setDependsOnDataTypes({XEnum::MDT_LAYER_PROPERTIES});
    }
    void TearDown() override { ZObjectData::setEnvironment(previous); }

    // Declared first and therefore destroyed last: the folder with the project file outlasts the
    // model.
    QTemporaryDir folder;
    QString projectPath;
    ZObjectData::Environment previous;
    ZModflowData model;
    // Initialised from the model's package parts, so it must stay declared after the model.
    ZModflowDiscretization* dis = new ZModflowDiscretization(model.packageParts());
};

// Rows count from 0, so row 1 is the layer that messages call layer 2. The cell must already have
// an item, as none is created here.
void setValue(QTableWidget* table, int row, int column, int value)
{
    table->item(row, column)->setData(Qt::EditRole, value);
}

}  // namespace

// Layers 2 and 3 are both made unconfined, yet one message naming layer 2 is expected: the check
// stops at the first layer that breaks the rule.
TEST_F(ModelDialogTest, BcfRefusesAnUnconfinedLayerBelowTheFirst)
{
    model.runSettings().PrimaryFlowPackage = ModflowRunSettings::BcfFlowPackage;
    LayerPropertyDialog dialog(nullptr, QString(), &model);
    EXPECT_EQ(dialog.label->text(), "Groundwater Flow Package: Block-Centered Flow (BCF)");
    setValue(dialog.table, 1, LayerPropertyDialog::ColType, 1);
    setValue(dialog.table, 2, LayerPropertyDialog::ColType, 1);
    ModalWatcher watcher;
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{"Layer 2 may not be unconfined.\nOnly the first layer may be unconfined."});
    // A dialog that is still open also reports Rejected, so the stored layer type is compared as
    // well.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dis->layers[1].LAYTYP, 3) << "nothing is written";

    // The same dialog is corrected and confirmed, which shows that a refusal leaves it open for
    // use. Types 1, 2 and 0 from the top pass, since only the first layer is unconfined.
    setValue(dialog.table, 1, LayerPropertyDialog::ColType, 2);
    setValue(dialog.table, 2, LayerPropertyDialog::ColType, 0);
    setValue(dialog.table, 0, LayerPropertyDialog::ColType, 1);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dis->layers[0].LAYTYP, 1);
    EXPECT_EQ(dis->layers[1].LAYTYP, 2);
}

TEST_F(ModelDialogTest, HaniThatIsNotANumberIsRefused)
{
    LayerPropertyDialog dialog(nullptr, QString(), &model);
    dialog.table->item(2, LayerPropertyDialog::ColHani)->setText("abc");
    ModalWatcher watcher;
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{"HANI of layer 3 must be a number."});
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dis->layers[2].CHANI, 1.0);

    dialog.table->item(2, LayerPropertyDialog::ColHani)->setText("2.5");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dis->layers[2].CHANI, 2.5);
}

// Stored codes outside the LPF choice are translated for display, type 2 to 3 and averaging 3 to
// 2. Accepting without an edit writes the displayed codes, so the model changes although no cell
// was touched.
TEST_F(ModelDialogTest, LpfShowsConvertibleAndStoresItsOwnCodes)
{
    dis->layers[0].LAYTYP = 2;
    dis->layers[0].LAYAVG = 3;
    LayerPropertyDialog dialog(nullptr, QString(), &model);
    EXPECT_EQ(dialog.table->item(0, LayerPropertyDialog::ColType)->data(Qt::EditRole).toInt(), 3);
    EXPECT_EQ(dialog.table->item(0, LayerPropertyDialog::ColMethod)->data(Qt::EditRole).toInt(), 2);
    for (int c : {LayerPropertyDialog::ColT, LayerPropertyDialog::ColVcont, LayerPropertyDialog::ColS})
        EXPECT_EQ(dialog.table->item(0, c)->flags(), Qt::NoItemFlags) << c;
    EXPECT_NE(dialog.table->item(0, LayerPropertyDialog::ColVka)->flags(), Qt::NoItemFlags);
    EXPECT_FALSE(dialog.table->item(0, LayerPropertyDialog::ColIbs)->flags() & Qt::ItemIsEnabled)
        << "no interbed-storage package";

    // Cleared after the dialog is built, so that the mark found below can only come from
    // accepting.
    model.m_bChanged = false;
    dialog.accept();
    EXPECT_EQ(dis->layers[0].LAYTYP, 3);
    EXPECT_EQ(dis->layers[0].LAYAVG, 2);
    EXPECT_TRUE(model.m_bChanged);
    EXPECT_TRUE(dis->isModified()) << "packages that depend on layer properties are told";
}

// The two marks are independent: the model's stays clear because the written values equal the
// stored ones, while the dependent package is marked at each accept.
TEST_F(ModelDialogTest, UnchangedRowsLeaveTheModifiedMarkButStillNotify)
{
    model.runSettings().PrimaryFlowPackage = 1;
    LayerPropertyDialog dialog(nullptr, QString(), &model);
    EXPECT_EQ(dialog.table->item(0, LayerPropertyDialog::ColVka)->flags(), Qt::NoItemFlags);
    EXPECT_EQ(dialog.table->item(2, LayerPropertyDialog::ColVcont)->flags(), Qt::NoItemFlags) << "last layer";
    model.m_bChanged = false;
    dis->setModified(false);
    dialog.accept();
    EXPECT_FALSE(model.m_bChanged);
    EXPECT_TRUE(dis->isModified());
}

namespace {

// Replaces the delete question with a recorded one, so no modal box blocks the test. The default
// answer is No.
class TestPeriodDataDialog : public StressPeriodDataDialog
{
public:
    using StressPeriodDataDialog::StressPeriodDataDialog;
    QList<int> asked;
    bool answer = false;

protected:
    // The period arrives counted from 1: deleting row 1 records 2.
    bool confirmDelete(int period) override
    {
        asked << period;
        return answer;
    }
};

// The cast is unchecked, so use it only for columns holding a QInt32Item. In the data column 1
// means data exist, 0 an entry without data and -1 no entry.
int checkValue(QTableWidget* table, int row, int column)
{
    return static_cast<QInt32Item*>(table->item(row, column))->value();
}

}  // namespace

TEST_F(ModelDialogTest, PeriodRowsShowStatusAndEditStoresUseFlagsAndNotes)
{
    dis->NPER = 4;
    // Must precede the dialog, which is handed the edited package; without it the table has no
    // rows.
    model.packageSet().editingData = dis;
    StatusNote with;
    // Keys are periods counted from 0, so rows 0 and 2 have entries while 1 and 3 have none.
    dis->setPeriodDataStatus({{0, with}, {2, with}});
    TestPeriodDataDialog dialog(nullptr, QString(), model.packageSet().editedPackage());
    ASSERT_EQ(dialog.table->rowCount(), 4);
    EXPECT_EQ(checkValue(dialog.table, 0, StressPeriodDataDialog::ColData), 1);
    EXPECT_EQ(checkValue(dialog.table, 1, StressPeriodDataDialog::ColData), -1);
    EXPECT_FALSE(dialog.table->item(1, StressPeriodDataDialog::ColUse)->flags() & Qt::ItemIsUserCheckable);

    // Both periods with data are unticked, but Edit is then pressed on row 0: row 2 keeps its 0
    // and row 0 goes back to 1.
    dialog.table->item(2, StressPeriodDataDialog::ColUse)->setCheckState(Qt::Unchecked);
    dialog.table->item(0, StressPeriodDataDialog::ColUse)->setCheckState(Qt::Unchecked);
    dialog.table->item(3, StressPeriodDataDialog::ColNote)->setText("wells start in May");
    dialog.table->setCurrentCell(0, 0);
    QTest::mouseClick(dialog.pbEdit, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedPeriod(), 0);
    EXPECT_EQ(dis->periodDataStatus()[2].UseFlag, 0);
    EXPECT_EQ(dis->periodDataStatus()[0].UseFlag, 1) << "the period chosen for editing uses its own data";
    ASSERT_TRUE(dis->periodDataStatus().contains(3)) << "a note typed without a status entry is kept";
    EXPECT_EQ(dis->periodDataStatus()[3].notes, "wells start in May");
    EXPECT_EQ(dis->periodDataStatus()[3].ExistenceFlag, 0);
    EXPECT_FALSE(dis->periodDataStatus().contains(1)) << "no entry is made for an empty note";
}

TEST_F(ModelDialogTest, DeleteAsksOnlyWhenThePeriodHasStoredRows)
{
    dis->NPER = 3;
    model.packageSet().editingData = dis;
    StatusNote with;
    dis->setPeriodDataStatus({{1, with}, {2, with}});
    // Rows are stored for the second period alone. The third has a status entry but nothing behind
    // it, which is the case that must not ask.
    ASSERT_TRUE(ModelDataStore::writeByteArray(model.m_id, "ModelData", dis->key(), 0, 1, -1, QByteArray("x")));
    TestPeriodDataDialog dialog(nullptr, QString(), model.packageSet().editedPackage());
    EXPECT_EQ(dialog.actionsMenu->actions().last()->text(), "Delete");

    dialog.table->setCurrentCell(1, 0);
    dialog.deletePeriod();
    EXPECT_EQ(dialog.asked, QList<int>{2});
    EXPECT_EQ(dis->periodDataStatus()[1].ExistenceFlag, 1) << "No keeps the data";

    dialog.answer = true;
    dialog.deletePeriod();
    EXPECT_EQ(dis->periodDataStatus()[1].ExistenceFlag, 0);
    // The entry stays with its existence flag cleared, so the cell shows 0 and not -1.
    EXPECT_EQ(checkValue(dialog.table, 1, StressPeriodDataDialog::ColData), 0);

    dialog.table->setCurrentCell(2, 0);
    dialog.deletePeriod();
    // The two questions counted are the earlier No and Yes, both for period 2.
    EXPECT_EQ(dialog.asked.size(), 2) << "no stored rows, no question";
    EXPECT_EQ(dis->periodDataStatus()[2].UseFlag, 0);
}

// No package is set as edited, so the table is empty despite two periods. Edit still ends as
// Accepted, so a caller cannot take that result as proof that a period was chosen.
TEST_F(ModelDialogTest, WithoutAPackageEditChangesNothing)
{
    dis->NPER = 2;
    TestPeriodDataDialog dialog(nullptr, QString(), model.packageSet().editedPackage());
    EXPECT_EQ(dialog.table->rowCount(), 0);
    ASSERT_EQ(dialog.actionsMenu->actions().size(), 1);
    dialog.deletePeriod();
    QTest::mouseClick(dialog.pbEdit, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dis->periodDataStatus().isEmpty());
}

TEST_F(ModelDialogTest, DialogsKeepTheirPlaceInTheSettingsFileTheirOpenerHands)
{
    model.packageSet().editingData = dis;
    dis->NPER = 1;
    dis->periods = {StressPeriod()};  // the time dialog asks for one before it opens
    const QString file = folder.filePath("interface.ini");
    // Pairs the settings group expected with a function that builds the dialog, so each is
    // constructed only when its turn comes.
    struct Case {
        const char* group;
        std::function<std::unique_ptr<XDialog>()> make;
    };
    const Case cases[] = {
        {"Dialogs/LayerPropertyDialog", [&] { return std::make_unique<LayerPropertyDialog>(nullptr, file, &model); }},
        {"Dialogs/StressPeriodDataDialog",
         [&] { return std::make_unique<StressPeriodDataDialog>(nullptr, file, model.packageSet().editedPackage()); }},
        {"Dialogs/TimeDialog",
         [&] { return std::make_unique<TimeDialog>(nullptr, file, model, model.grid(), model.sessionLink()); }},
        {"Dialogs/GridSizeDialog", [&] { return std::make_unique<GridSizeDialog>(nullptr, file); }},
        {"Dialogs/SelectResultContourItemDialog",
         [&] { return std::make_unique<SelectResultContourItemDialog>(nullptr, file, QList<species>()); }},
        {"Dialogs/GeoreferenceDialog",
         [&] { return std::make_unique<GeoreferenceDialog>(nullptr, file, &model, false, GeoreferenceDialog::Apply()); }},
    };
    // Added to width and height, going 0, 7, 14 up to 35, so a size saved under another dialog's
    // group would show as a mismatch.
    int grow = 0;
    for (const Case& c : cases) {
        std::unique_ptr<XDialog> dialog = c.make();
        dialog->resize(dialog->size() + QSize(grow, grow));  // no two dialogs the same size
        grow += 7;
        dialog->saveState();
        // Opened anew after each save, so the values compared are those that reached the file
        // handed to the dialog.
        SettingsFile settings(file);
        EXPECT_TRUE(settings.contains(InterfaceSettings::windowPosition, QString(c.group))) << c.group;
        EXPECT_EQ(settings.value(InterfaceSettings::windowSize, QString(c.group)), dialog->size()) << c.group;
    }
}
