// The MNW2 package dialog: its copy of the wells, the options it writes into the package on OK,
// and the cell editor that hands its wells back to the package.
#include "packages/ModflowMNW2Dialog.h"

#include "common/XTableView.h"
#include "gui/packages/MNW2DialogSteps.h"
#include "gui/packages/PackageRowProject.h"
#include "packages/MNW2WellsModel.h"
#include "packages/ZModflowMNW2Package.h"
#include "support/InstalledKindEditors.h"
#include "support/OnModal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using testsupport::onModal;

// Builds a well with a single node, which puts it in the given column; the node's other indices
// keep their defaults.
MNW2Well wellAt(const QString& name, int column)
{
    MNW2Well well;
    well.WellID = name;
    well.NodeType = MNW2Well::ByNode;
    MNW2Node node;
    node.Column = column;
    node.Order = 1;
    well.Nodes = {node};
    return well;
}

// South and East share column 1 and North is alone in column 0, so a cell's first well is not the
// first row of the list.
class MNW2Dialog : public PackageRowProject
{
protected:
    MNW2Dialog()
    {
        // Stored settings of the dialog would otherwise carry over from an earlier run or test.
        QSettings().remove(QStringLiteral("Dialogs/ModflowMNW2Dialog"));
        mnw2->wells = {wellAt("North", 0), wellAt("South", 1), wellAt("East", 1)};
    }
    ZModflowMNW2Package* mnw2 = new ZModflowMNW2Package(&model);  // owned by the model
};

TEST_F(MNW2Dialog, CancelKeepsTheWellsAndTheSwitches)
{
    ModflowMNW2Dialog dialog(&model, mnw2);
    EXPECT_EQ(dialog.windowTitle(), " Multi-Node Well 2");
    EXPECT_TRUE(dialog.tableView->isColumnHidden(MNW2WellsModel::GUIDColumn));
    EXPECT_TRUE(dialog.cbWEL1->isChecked());
    EXPECT_EQ(dialog.leQSUM->text(), "modflow_mnwi_qsum.txt");
    dialog.cbWEL1->setChecked(false);
    dialog.leQSUM->setText(" q.txt ");
    // The added well lives only in the dialog's copy, so Cancel has to leave the package with its
    // three.
    dialog.pbAdd->click();
    dialog.pbCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(mnw2->WEL1flag);
    EXPECT_EQ(mnw2->QSUMFileName, "modflow_mnwi_qsum.txt");
    EXPECT_EQ(mnw2->wells.size(), 3);
}

TEST_F(MNW2Dialog, OkWritesTheOptionsAndGivesBackTheEditedWells)
{
    ModflowMNW2Dialog dialog(&model, mnw2);
    dialog.cbBYND->setChecked(false);
    dialog.cbConc->setChecked(false);
    dialog.leWEL1->setText(" w.txt ");
    dialog.pbAdd->click();
    dialog.pbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(mnw2->BYNDflag);
    EXPECT_FALSE(mnw2->includeConcInTransportModel);
    EXPECT_EQ(mnw2->WEL1FileName, " w.txt ");  // as typed
    // OK writes the options into the package itself, but the wells are only handed out here. The
    // new one is last and takes Well_1, as no well has a name of that form.
    const QList<MNW2Well> wells = dialog.GetWells();
    ASSERT_EQ(wells.size(), 4);
    EXPECT_EQ(wells.at(3).WellID, "Well_1");
    EXPECT_EQ(mnw2->wells.size(), 3) << "the caller stores the wells";
}

TEST_F(MNW2Dialog, TheCellEditorOpensOnTheCellsFirstWellAndStoresTheAcceptedWells)
{
    // Has to stay alive for both edits below, which reach the dialog through the installed
    // editors.
    const testsupport::InstalledKindEditors editors(PackageKind::MNW2);
    model.currentColumn = 1;
    mnw2->CellInfoRows(1);  // names South and East
    // Starts at a value no row has, so the 1 checked below can only come from the open dialog:
    // South is row 1, after North.
    int selectedRow = -1;
    // Prepared before the edit, which does not return until the dialog closes.
    addAWellAndAcceptNotingTheSelection(selectedRow);
    PackageRecordEdits::editCurrentCell(*mnw2);
    EXPECT_EQ(selectedRow, 1);
    EXPECT_EQ(mnw2->wells.size(), 4);
    EXPECT_TRUE(mnw2->modified);
    // The added well is not at this cell, so the cell still has South and East.
    EXPECT_EQ(mnw2->currentCellWells.size(), 2);

    // The same edit, cancelled: the count stays at the four wells stored before.
    onModal<ModflowMNW2Dialog>([](ModflowMNW2Dialog& dialog) { dialog.pbCancel->click(); });
    PackageRecordEdits::editCurrentCell(*mnw2);
    EXPECT_EQ(mnw2->wells.size(), 4);
}

}  // namespace
