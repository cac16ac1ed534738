// Data > Matrix on the edit of a package in the main window: values typed into the matrix and
// taken with OK are a change of the edit as a cell's value entered is one (the project is marked
// changed, the edit's end asks whether to keep them, the program's end asks to save); typed and
// cancelled, or taken unchanged, they change nothing and nothing is asked.
#include "ImportedModelProject.h"
#include "core/app/XEnum.h"
#include "gui/dialogs/MatrixDialog.h"
#include "gui/dialogs/MatrixModel.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/ToolMenu.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "support/OnModal.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testsupport::onModal;

class MatrixEditTest : public ImportedModelProject
{
protected:
    void SetUp() override
    {
        ImportedModelProject::SetUp();
        ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
        modelItem->setAsActiveModel();
        ASSERT_TRUE(window->fileMenu()->fileSave());
        ASSERT_FALSE(appData.session().isChanged());
    }

    // MODFLOW > Packages > Recharge, answered "Edit": the stored recharge in edit.
    ZModflowRCHPackage* editRecharge()
    {
        interaction.answers = {UserInteraction::Save};
        window->modelMenu()->modflowMenu()->packageAction(XEnum::MDT_RCH)->trigger();
        auto* rch = model()->packageSet().packageAs<ZModflowRCHPackage>(PackageKind::RCH);
        return rch && model()->packageSet().editingData == rch ? rch : nullptr;
    }

    // Data > Matrix: the recharge rate of row 2, column 3 typed as text (none for an empty
    // text), then OK or Cancel.
    void useMatrix(const QString& text, bool ok)
    {
        onModal<MatrixDialog>([text, ok](MatrixDialog& dialog) {
            dialog.cbParameter->setCurrentIndex(dialog.cbParameter->findData("MDT_RCH_RECH"));
            MatrixModel* matrix = dialog.matrixModel();
            if (!text.isEmpty()) {
                ASSERT_TRUE(matrix->setData(matrix->index(1, 2), text, Qt::EditRole));
            }
            (ok ? dialog.pbOK : dialog.pbCancel)->click();
        });
        QAction* matrix = toolMenu()->getDataMenu()->matrixAction;
        ASSERT_TRUE(matrix->isEnabled());
        matrix->trigger();
    }

    QStringList editQuestions() const { return interaction.questions.filter("Save the changes to Recharge"); }
};

TEST_F(MatrixEditTest, ARateTakenWithOKIsAChangeAskedAboutAtTheEditsEndAndTheProgramsEnd)
{
    ZModflowRCHPackage* rch = editRecharge();
    ASSERT_NE(rch, nullptr);
    const int cell = model()->grid().GetCellIndex2D(2, 1);
    useMatrix("0.0042", true);
    EXPECT_TRUE(appData.session().isChanged()) << "the typed rate is a change of the project";
    EXPECT_DOUBLE_EQ(rch->GetDataMap().value("MDT_RCH_RECH").value(cell), 0.0042);

    interaction.answers = {UserInteraction::Yes};
    toolMenu()->finishEditAction->trigger();
    ASSERT_EQ(model()->packageSet().editingData, nullptr);
    EXPECT_EQ(editQuestions().size(), 1) << interaction.questions.join('|').toStdString();
    rch->LoadData(0, -1, -1, true, false);
    EXPECT_DOUBLE_EQ(rch->RECH.value(cell), 0.0042) << "kept by the edit's end";

    window->close();
    EXPECT_EQ(prompts->questions, QStringList{"Save the changes to the current session?"});
}

// The same rate typed and cancelled, and the matrix taken with OK as it was shown.
TEST_F(MatrixEditTest, ACancelledOrUnchangedMatrixChangesNothingAndAsksNothing)
{
    ZModflowRCHPackage* rch = editRecharge();
    ASSERT_NE(rch, nullptr);
    const double before = rch->GetDataMap().value("MDT_RCH_RECH").value(model()->grid().GetCellIndex2D(2, 1));
    useMatrix("0.0042", false);
    useMatrix(QString(), true);
    EXPECT_EQ(rch->GetDataMap().value("MDT_RCH_RECH").value(model()->grid().GetCellIndex2D(2, 1)), before);
    EXPECT_FALSE(appData.session().isChanged());
    toolMenu()->finishEditAction->trigger();
    ASSERT_EQ(model()->packageSet().editingData, nullptr);
    EXPECT_EQ(editQuestions().join('|').toStdString(), "");

    window->close();
    EXPECT_EQ(prompts->questions.join('|').toStdString(), "") << "the program's end asks nothing";
}

}  // namespace
