/*
 * Checks the dialogs that modify the values of the edited package or copy another array onto them.
 * Both are built on the package being edited at that moment, so each test opens one first, and
 * tests that change the package or the grid build a new dialog afterwards. Array results are read
 * from the object, from the stored array or from both, and marks tell which cells the last
 * modification touched. Refusals must leave the dialog open and the values unchanged.
 */
#include "gui/app/GAppData.h"
#include "gui/datatools/DataToolProject.h"

#include "gui/dialogs/CopyDataDialog.h"
#include "gui/dialogs/ModifyDataDialog.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

using namespace datatools;

class ModifyDataDialogTest : public DataToolProject
{
protected:
    // One number for each cell, 1 where the last run matched the cell and 0 elsewhere. Property 0
    // is the conductivity array that editHK fills with its first argument.
    QList<int> marks() const { return wrapper->properties().at(0)->lastModifiedMarks(); }
    QList<double> hk() const { return wrapper->properties().at(0)->currentValues(); }
};

// The dialog opens with the current cell's value, 4, in its boxes and with an operation that
// changes nothing. OK therefore just marks the cells equal to 4: the first, third and fifth.
TEST_F(ModifyDataDialogTest, OKAtOnceChangesNothingAndMarksTheCellsEqualToTheCurrentOne)
{
    editHK({4, 2, 4, 1, 4, 3}, filledWith(6, 9));
    ModifyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), GAppData::settingsFile());
    EXPECT_EQ(dialog.cbManipulation->currentText(), "None (display only)");
    EXPECT_EQ(dialog.leValue->text(), "4");
    dialog.pbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(marks(), QList<int>({1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(hk(), QList<double>({4, 2, 4, 1, 4, 3}));
}

// The boxes show 12 digits, and the second cell holds exactly that shortened number. If the bounds
// were read back from the text, that cell would match and the two exact ones would be missed, so
// untouched boxes have to stand for the full value.
TEST_F(ModifyDataDialogTest, AValueOfMoreDigitsThanShownIsFoundWhileTheBoxesAreUntouched)
{
    const double exact = 123.45678901234567;
    editHK({exact, 123.456789012, exact, 1, 1, 1}, filledWith(6, 9));
    ModifyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), GAppData::settingsFile());
    EXPECT_EQ(dialog.leMin->text(), "123.456789012");
    dialog.leValue->setText("7");
    dialog.cbManipulation->setCurrentIndex(0);  // Replace
    dialog.pbOK->click();
    EXPECT_EQ(marks(), QList<int>({1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(hk(), QList<double>({7, 123.456789012, 7, 1, 1, 1}));
    EXPECT_EQ(stored("MDT_HK", 0), hk());
}

TEST_F(ModifyDataDialogTest, RefusedNumbersKeepTheDialogOpen)
{
    editHK({1, 2, 3, 4, 5, 6}, filledWith(6, 9));
    ModifyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), GAppData::settingsFile());
    struct Case {
        QString value, min, max;
        QString message;
        // A pointer to a member names the box expected to receive the focus, since the cases are
        // written without reference to a particular dialog object.
        QLineEdit* ModifyDataDialog::*focus;
    };
    for (const Case& c : {Case{"x", "1", "1", "Specified Value must be a numeric value.", &ModifyDataDialog::leValue},
                          Case{"1", "one", "1", "Min must be a numeric value.", &ModifyDataDialog::leMin},
                          Case{"1", "1", "", "Max must be a numeric value.", &ModifyDataDialog::leMax},
                          Case{"1", "5", "1", "Max must be greater or equal to Min.", &ModifyDataDialog::leMin}}) {
        recorder.messages.clear();
        dialog.leValue->setText(c.value);
        dialog.leMin->setText(c.min);
        dialog.leMax->setText(c.max);
        dialog.pbOK->click();
        EXPECT_EQ(recorder.messages, QStringList({c.message}));
        EXPECT_EQ(dialog.focusWidget(), dialog.*c.focus) << c.message.toStdString();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(hk(), QList<double>({1, 2, 3, 4, 5, 6}));
}

// With All ticked the bounds are neither parsed nor compared, so "low" and "high" raise no message
// and each cell gets 10 added. The boxes are disabled for a person, but setText still works on
// them from code.
TEST_F(ModifyDataDialogTest, AllIgnoresTheBoundsEvenWhenTheyAreNoNumbers)
{
    editHK({1, 2, 3, 4, 5, 6}, filledWith(6, 9));
    ModifyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), GAppData::settingsFile());
    dialog.cbAll->setChecked(true);
    EXPECT_FALSE(dialog.leMin->isEnabled());
    dialog.leMin->setText("low");
    dialog.leMax->setText("high");
    dialog.leValue->setText("10");
    dialog.cbManipulation->setCurrentIndex(1);  // Add
    dialog.pbOK->click();
    EXPECT_EQ(recorder.messages, QStringList());
    EXPECT_EQ(hk(), QList<double>({11, 12, 13, 14, 15, 16}));
}

TEST_F(ModifyDataDialogTest, PeriodChoiceOnlyForTheBoundaryPackagesAndLayerChoiceOnlyForLayers)
{
    struct Case {
        const char* name;
        // The package is opened by a stored function because the dialog looks at the one being
        // edited: opening all three in advance would leave just the last for every case.
        std::function<void()> edit;
        bool period;
        bool layer;
    };
    for (const Case& c : {Case{"HK", [&] { editHK(filledWith(6, 1), filledWith(6, 1)); }, false, true},
                          Case{"WEL", [&] { editWells(); }, true, true},
                          Case{"RCH", [&] { editRecharge(); }, false, false}}) {
        c.edit();
        ModifyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), GAppData::settingsFile());
        EXPECT_EQ(dialog.cbPeriod->isEnabled(), c.period) << c.name;
        EXPECT_EQ(dialog.labelPeriod->isEnabled(), c.period) << c.name;
        EXPECT_EQ(dialog.cbLayer->isEnabled(), c.layer) << c.name;
    }
}

class CopyDataDialogTest : public DataToolProject
{
};

TEST_F(CopyDataDialogTest, SourceListHasTwoSeparators)
{
    editHK(filledWith(6, 1), filledWith(6, 1));
    CopyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model), GAppData::settingsFile());
    QStringList separators;
    // Qt marks a separator through this role, and a separator takes up an index like any other
    // item. The entry after the one at 4 is therefore 5, and the one after 19 is 20.
    for (int i = 0; i < dialog.cbSourceParameter->count(); ++i)
        if (dialog.cbSourceParameter->itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator")
            separators << QString::number(i);
    EXPECT_EQ(separators, QStringList({"4", "19"}));
    EXPECT_EQ(dialog.cbSourceParameter->itemText(5), "Starting Hydraulic Head");
    EXPECT_EQ(dialog.cbSourceParameter->itemData(20).toString(), "MDT_SandBox1");
}

// With two layers the source list reads 1, 2, Entire Model, so index 2 is the whole model. That
// choice forces All Layers as destination and locks it; going back to a single layer unlocks the
// list but keeps All Layers selected.
TEST_F(CopyDataDialogTest, LayerChoicesFollowTheModelAndTheObject)
{
    editHK(filledWith(6, 1), filledWith(6, 1));
    {
        CopyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model), GAppData::settingsFile());
        EXPECT_EQ(dialog.cbSourceLayer->itemText(2), "Entire Model");
        dialog.cbSourceLayer->setCurrentIndex(2);
        EXPECT_EQ(dialog.cbDestinationLayer->currentText(), "All Layers");
        EXPECT_FALSE(dialog.cbDestinationLayer->isEnabled());
        dialog.cbSourceLayer->setCurrentIndex(1);
        EXPECT_TRUE(dialog.cbDestinationLayer->isEnabled());
        EXPECT_EQ(dialog.cbDestinationLayer->currentText(), "All Layers");
        EXPECT_FALSE(dialog.cbPeriod->isEnabled());
        EXPECT_EQ(dialog.cbManipulation->findText("Create"), -1);
    }
    // The grid is cut to one layer before the next dialog is built, which moves Entire Model up to
    // index 1. The change also holds for the recharge and well dialogs below.
    dis().NLAY = 1;
    {
        CopyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model), GAppData::settingsFile());
        EXPECT_FALSE(dialog.cbSourceLayer->isEnabled());
        EXPECT_EQ(dialog.cbSourceLayer->currentText(), "1");
        EXPECT_EQ(dialog.cbSourceLayer->findText("Entire Model"), 1);
    }
    editRecharge();
    {
        CopyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model), GAppData::settingsFile());
        EXPECT_EQ(dialog.cbSourceLayer->findText("Entire Model"), -1);
        EXPECT_FALSE(dialog.cbDestinationLayer->isEnabled());
        EXPECT_EQ(dialog.cbDestinationLayer->currentText(), "Current Layer");
        EXPECT_TRUE(dialog.cbPeriod->isEnabled());
    }
    editWells();
    CopyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model), GAppData::settingsFile());
    EXPECT_EQ(dialog.cbManipulation->itemText(dialog.cbManipulation->count() - 1), "Create");
}

// The first attempt names an array that was never stored; it must fail without touching the values
// and leave OK usable. The same dialog then succeeds with a stored source, and adding 10 to 60 to
// the untouched 1 to 6 gives 11 to 66, which also proves that the failed run added nothing.
TEST_F(CopyDataDialogTest, CopiesAStoredArrayAndStaysOpenForOneNeverStored)
{
    editHK({1, 2, 3, 4, 5, 6}, filledWith(6, 9));
    store("MDT_StartingHead", 0, -1, {10, 20, 30, 40, 50, 60});
    CopyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model), GAppData::settingsFile());
    dialog.cbSourceParameter->setCurrentIndex(dialog.cbSourceParameter->findData("MDT_SandBox1"));
    dialog.pbOK->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(recorder.messages, QStringList({"Failed to read the source data from the database"}));
    EXPECT_TRUE(dialog.pbOK->isEnabled());
    EXPECT_EQ(wrapper->properties().at(0)->currentValues(), QList<double>({1, 2, 3, 4, 5, 6}));

    dialog.cbSourceParameter->setCurrentIndex(dialog.cbSourceParameter->findData("MDT_StartingHead"));
    dialog.cbSourceLayer->setCurrentIndex(0);
    dialog.cbManipulation->setCurrentIndex(1);  // Add
    dialog.pbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("MDT_HK", 0), QList<double>({11, 22, 33, 44, 55, 66}));
}

// An empty period status leaves the run over all periods with nothing to visit. That counts as
// success: the dialog closes as accepted, the progress bar stays at 0 and no recharge array is
// created for any of the three periods.
TEST_F(CopyDataDialogTest, AllPeriodsWithoutPeriodDataClosesUnchanged)
{
    editRecharge();
    recharge->setPeriodDataStatus({});
    store("MDT_StartingHead", 0, -1, filledWith(6, 5));
    CopyDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model), GAppData::settingsFile());
    dialog.cbSourceParameter->setCurrentIndex(dialog.cbSourceParameter->findData("MDT_StartingHead"));
    dialog.cbPeriod->setCurrentIndex(1);
    dialog.pbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.progressBar->value(), 0);
    for (int period = 0; period < 3; ++period)
        EXPECT_TRUE(stored("MDT_RCH_RECH", -1, period).isEmpty()) << period;
}

}  // namespace
