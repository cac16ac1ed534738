// The model setting table: renaming the model ID, the range checks of the default values, the
// enabling that follows the flow package and the basic package's options.
#include "MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "support/RecordingInteraction.h"
#include "gui/widgets/XComboBox.h"
#include "core/model/ModelIdRename.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowSettingTable.h"
#include "core/model/ZModflowData.h"
#include "core/packages/basic/ZModflowBasicPackage.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class ModelSettingTableTest : public MainWindowProject
{
protected:
    // The base class comes first, since models() needs the project it sets up. A failed assertion
    // here keeps the test body from running, so the tests use item and table unchecked.
    void SetUp() override
    {
        MainWindowProject::SetUp();
        item = models()->AddNewModel(uniformGrid(3, 2, 1, 1));
        ASSERT_NE(item, nullptr);
        table = dynamic_cast<XModflowSettingTable*>(item->settingTable());
        ASSERT_NE(table, nullptr);
    }

    // setText on an item sends the same itemChanged signal as an edit by hand, so the table's
    // checks run before this returns.
    void type(int row, const QString& text) { table->item(row, 1)->setText(text); }

    XModflowItem* item = nullptr;
    XModflowSettingTable* table = nullptr;
    // Collects the messages shown and supplies the answers to questions. Messages add up, so a
    // test clears them before the step it looks at.
    testsupport::RecordingInteraction interaction;
};

TEST_F(ModelSettingTableTest, TheModelIdMustBeAFreePlainFolderName)
{
    XModflowItem* other = models()->AddNewModel(uniformGrid(2, 2, 1, 1));
    ASSERT_NE(other, nullptr);
    const QString oldId = item->model()->m_id;
    const QString otherId = other->model()->m_id;
    const QString database = ZObjectData::environment().projectPath();
    // Shows that a model does have rows stored under its ID, which gives the row counts after the
    // renaming their meaning.
    ASSERT_GT(ModelIdRename::storedRowCount(database, otherId), 0);

    struct Case {
        QString typed;
        QString message;
    };
    // The own ID with a blank behind it is refused as used, and the message names it without the
    // blank. 256 letters are one byte over the limit of 255.
    const Case refused[] = {
        {"  ", "Model ID may not be blank.\n\n"},
        {otherId, "The Model ID '" + otherId + "' has already been used."},
        {oldId + " ", "The Model ID '" + oldId + "' has already been used."},
        {"../outside", "The Model ID '../outside' cannot name a folder.\nUse no \\ / : * ? \" ' < > | and not \".\" or \"..\".\n\n"},
        {QString(256, 'm'), "The Model ID '" + QString(256, 'm') + "' is longer than the 255 bytes a folder name may have.\n\n"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed.toStdString());
        interaction.messages.clear();
        type(XModflowSettingTable::ModelId, c.typed);
        // Exactly one message: putting the old ID back into the cell changes the item again and
        // must not start a second check.
        EXPECT_EQ(interaction.messages, QStringList{c.message});
        EXPECT_EQ(item->model()->m_id, oldId);
        EXPECT_EQ(table->item(XModflowSettingTable::ModelId, 1)->text(), oldId);
    }
    const QString folder = item->model()->projectFolderPath();
    // "../outside" would have landed beside the project folder, not in it.
    EXPECT_FALSE(QFileInfo::exists(folder + "/../outside"));

    // A free ID: the folder (after Yes) and the rows follow it.
    ASSERT_TRUE(QDir(folder).mkpath(oldId));
    interaction.messages.clear();
    // The answer has to be waiting before the text is typed, because the question comes up inside
    // that call.
    interaction.answers = {UserInteraction::Yes};
    type(XModflowSettingTable::ModelId, "renamed");
    EXPECT_EQ(item->model()->m_id, "renamed");
    EXPECT_TRUE(QFileInfo(folder + "/renamed").isDir());
    EXPECT_FALSE(QFileInfo::exists(folder + "/" + oldId));
    EXPECT_EQ(ModelIdRename::storedRowCount(database, oldId), 0);
    EXPECT_GT(ModelIdRename::storedRowCount(database, "renamed"), 0);
    EXPECT_EQ(interaction.messages, QStringList{"The folder has been renamed."});

    // A later edit of another row is handled once.
    interaction.messages.clear();
    type(XModflowSettingTable::Name, "  A   name ");
    // Blanks at the ends are dropped and inner runs become one: "  A   name " is kept as "A name",
    // and the tree item shows the same.
    EXPECT_EQ(item->model()->m_qsDisplayName, "A name");
    EXPECT_EQ(item->text(0), "A name");
}

TEST_F(ModelSettingTableTest, DefaultValuesAreRangeChecked)
{
    // The default values stand in consecutive rows from FirstDefault; HK is the first and Sy lies
    // 7 rows below.
    const int sy = XModflowSettingTable::FirstDefault + 7;
    const int hk = XModflowSettingTable::FirstDefault;
    struct Case {
        int row;
        const char* typed;
        bool accepted;
    };
    // Sy excludes 0 but includes 1; HK has no upper limit in its message. The accepted case of
    // each row comes last, and its value is the one expected in the model at the end.
    const Case cases[] = {
        {sy, "0", false}, {sy, "1.5", false}, {sy, "-1", false}, {sy, "abc", false}, {sy, "1", true},
        {hk, "0", false}, {hk, "", false},     {hk, "1E-12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        interaction.messages.clear();
        const QString before = table->item(c.row, 1)->text();
        type(c.row, c.typed);
        if (c.accepted) {
            EXPECT_TRUE(interaction.messages.isEmpty());
            // An accepted text stays as typed: "1E-12" is not rewritten.
            EXPECT_EQ(table->item(c.row, 1)->text(), QString(c.typed));
        } else {
            EXPECT_EQ(interaction.messages, QStringList{c.row == sy ? "Valid range of Sy is 0 < Sy <= 1.\n\n" : "HK must be > 0.\n\n"});
            // A refused entry brings back the text read just before it, also for "abc" and for an
            // empty cell.
            EXPECT_EQ(table->item(c.row, 1)->text(), before);
        }
    }
    EXPECT_DOUBLE_EQ(item->model()->defaultValues().Sy, 1.0);
    EXPECT_DOUBLE_EQ(item->model()->defaultValues().HK, 1e-12);
}

// The default values' rows in the model's units, read as the table is built for the model.
TEST_F(ModelSettingTableTest, DefaultValuesAreLabelledInTheModelsUnits)
{
    item->model()->lengthUnit = 0;  // feet
    item->model()->timeUnit = 3;    // days
    // The fixture's own table was built before the units were changed, so a second one is made
    // from the same item.
    XModflowSettingTable feetDays(item, nullptr);
    const int first = XModflowSettingTable::FirstDefault;
    const QList<QPair<int, QString>> rows{{first, "HK [ft/d]"}, {first + 2, "T [ft^2/d]"}, {first + 5, "VCONT [1/d]"},
                                          {first + 6, "Ss [1/ft]"}, {first + 7, "Sy [-]"},
                                          {first + 11, "Bulk Density [M/ft^3]"}};
    for (const auto& [row, label] : rows) {
        EXPECT_EQ(feetDays.item(row, 0)->text(), label);
        // The tip must end with the unit part of the label: for "T [ft^2/d]" that is "[ft^2/d]".
        EXPECT_TRUE(feetDays.item(row, 1)->toolTip().endsWith(label.mid(label.indexOf('[')))) << label.toStdString();
    }
}

TEST_F(ModelSettingTableTest, UpwDisablesWettingAndStopError)
{
    auto* flow = dynamic_cast<XComboBox*>(table->cellWidget(XModflowSettingTable::ActivePackage, 1));
    ASSERT_NE(flow, nullptr);
    QWidget* stop = table->cellWidget(XModflowSettingTable::StopError, 1);
    EXPECT_TRUE(stop->isEnabled());
    // Changing the index runs the handler of the table at once: it stores the choice in the run
    // settings, makes the package and updates the enabled states.
    flow->setCurrentIndex(2);
    EXPECT_EQ(item->model()->runSettings().PrimaryFlowPackage, 2);
    EXPECT_NE(item->model()->packageSet().typedPackage(PackageKind::UPW), nullptr) << "the chosen flow package is made";
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_FALSE(table->item(XModflowSettingTable::Wetting, 1)->flags() & Qt::ItemIsEnabled);
    // Going back frees STOPERROR, but the wetting row stays disabled, as it also depends on stored
    // wetting settings.
    flow->setCurrentIndex(0);
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(table->item(XModflowSettingTable::Wetting, 1)->flags() & Qt::ItemIsEnabled)
        << "no wetting settings stored";
}

// The basic package's options CHTOCH and PRINTTIME, which an imported model keeps from its file,
// stand beside STOPERROR in the flow group: each shows the model's choice, a click changes it and
// the basic file, rebuilt, writes it.
TEST_F(ModelSettingTableTest, TheBasicPackagesOptionsAreShownAndEditedThere)
{
    ZModflowData* model = item->model();
    auto* basic = dynamic_cast<ZModflowBasicPackage*>(model->packageSet().typedPackage(PackageKind::Basic));
    ASSERT_NE(basic, nullptr);
    // The member pointer names the flag in ModflowRunSettings, so one loop can read and compare
    // either option.
    const struct {
        const char* option;
        int row;
        bool ModflowRunSettings::*flag;
    } options[] = {
        {"CHTOCH", XModflowSettingTable::ConstantHeadFlows, &ModflowRunSettings::CHTOCH},
        {"PRINTTIME", XModflowSettingTable::PrintTime, &ModflowRunSettings::PRINTTIME},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.option);
        QTableWidgetItem* shown = table->item(o.row, 1);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(table->item(o.row, 0)->text(), o.option);
        EXPECT_FALSE(table->isRowHidden(o.row)) << "the flow group is open";
        // Both values are fixed before the first pass: a flag that starts false gives true, then
        // false. The opposite comes first because setting an unchanged check state sends no
        // signal; the second pass restores the start.
        for (const bool checked : {!(model->runSettings().*o.flag), model->runSettings().*o.flag}) {
            // Reset for each click, so that DataChanged below can come from that click alone.
            basic->setStatus(ZModflowPackage::FileBuilt);
            shown->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            EXPECT_EQ(model->runSettings().*o.flag, checked);
            EXPECT_EQ(basic->status(), ZModflowPackage::DataChanged);
            // The line is split at blanks to match the option as a whole word.
            EXPECT_EQ(basic->OptionsLine().split(' ').contains(o.option), checked) << basic->OptionsLine().toStdString();
        }
    }
    // The two flags get different values, so that rows showing each other's flag would be noticed.
    // They are written past the table, and a newly built one must read them from the model.
    model->runSettings().CHTOCH = false;
    model->runSettings().PRINTTIME = true;
    const XModflowSettingTable again(item, nullptr);
    EXPECT_EQ(again.item(XModflowSettingTable::ConstantHeadFlows, 1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(again.item(XModflowSettingTable::PrintTime, 1)->checkState(), Qt::Checked);
}

}  // namespace
