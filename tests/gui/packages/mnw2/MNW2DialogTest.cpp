// The MNW2 package dialog: its copy of the wells, the options it writes into the package on OK,
// and the cell editor that hands its wells back to the package.
#include "gui/packages/mnw2/ModflowMNW2Dialog.h"

#include "gui/widgets/XTableView.h"
#include "gui/packages/mnw2/MNW2DialogSteps.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/packages/mnw2/MNW2WellsModel.h"
#include "gui/packages/mnwi/MNWIObservationTable.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "support/InstalledKindEditors.h"
#include "support/ModalWatcher.h"
#include "support/OnModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using testsupport::onModal;

// Describes the well by a single node in the given zero-based column; the fields not set here keep
// their defaults.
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

// Supplies three wells in list order: North alone in column 0, then South and East together in
// column 1. The tests rely on both the order and the shared column.
class MNW2Dialog : public PackageRowProject
{
protected:
    MNW2Dialog()
    {
        // The stored settings of the dialog are removed before each test, so nothing remembered
        // from an earlier run can affect how it opens.
        QSettings().remove(QStringLiteral("Dialogs/ModflowMNW2Dialog"));
        mnw2->wells = {wellAt("North", 0), wellAt("South", 1), wellAt("East", 1)};
    }
    ZModflowMNW2Package* mnw2 = new ZModflowMNW2Package(model.packageParts());  // owned by the model
};

// Changes a switch, a file name and the well list, then checks that none of them reached the
// package. The dialog therefore has to hold its edits apart until OK.
TEST_F(MNW2Dialog, CancelKeepsTheWellsAndTheSwitches)
{
    ModflowMNW2Dialog dialog(mnw2, nullptr, QString());
    EXPECT_EQ(dialog.windowTitle(), " Multi-Node Well 2");
    EXPECT_TRUE(dialog.tableView->isColumnHidden(MNW2WellsModel::GUIDColumn));
    EXPECT_TRUE(dialog.cbWEL1->isChecked());
    EXPECT_EQ(dialog.leQSUM->text(), "modflow_mnwi_qsum.txt");
    dialog.cbWEL1->setChecked(false);
    dialog.leQSUM->setText(" q.txt ");
    dialog.pbAdd->click();
    dialog.pbCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(mnw2->WEL1flag);
    EXPECT_EQ(mnw2->QSUMFileName, "modflow_mnwi_qsum.txt");
    EXPECT_EQ(mnw2->wells.size(), 3);
}

// The MNWI observation wells an imported model keeps are shown in the options, by well name, and
// edited there: a well added is the first one not observed yet, one removed is gone; OK stores
// them in the package, Cancel keeps the package's.
TEST_F(MNW2Dialog, TheObservationWellsAreShownAndEditedInTheOptions)
{
    MNWIObservation north;
    north.wellKey = mnw2->wells.at(0).GUID;
    north.fileName = "north.txt";
    north.QBHflag = 1;
    north.CONCflag = 2;
    // This observation names a well that does not exist. It still gets a row, so it is neither
    // dropped nor altered just by opening the dialog.
    MNWIObservation gone;
    gone.wellKey = "no-such-well";
    gone.fileName = "gone.txt";
    mnw2->observations = {north, gone};
    // Cancel has to come first: it leaves the package as it was, so the OK pass can open on the
    // same two observations. In the other order the opening checks would meet the edited list.
    const struct {
        const char* what;
        bool accept;
    } closings[] = {{"Cancel", false}, {"OK", true}};
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.what);
        ModflowMNW2Dialog dialog(mnw2, nullptr, QString());
        MNWIObservationTable* table = dialog.observationTable;
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(qobject_cast<QComboBox*>(table->cellWidget(0, MNWIObservationTable::WellColumn))->currentText(), "North");
        EXPECT_EQ(table->item(0, MNWIObservationTable::FileColumn)->text(), "north.txt");
        EXPECT_EQ(table->item(0, MNWIObservationTable::QndColumn)->checkState(), Qt::Unchecked);
        EXPECT_EQ(table->item(0, MNWIObservationTable::QbhColumn)->checkState(), Qt::Checked);
        EXPECT_EQ(qobject_cast<QSpinBox*>(table->cellWidget(0, MNWIObservationTable::ConcColumn))->value(), 2);
        EXPECT_EQ(table->observations(), mnw2->observations) << "what is shown is what the package holds";

        dialog.pbAddObservation->click();
        ASSERT_EQ(table->rowCount(), 3);
        // North is already observed, so South is the first free well. The suggested file name
        // carries the well's name in capitals.
        EXPECT_EQ(qobject_cast<QComboBox*>(table->cellWidget(2, MNWIObservationTable::WellColumn))->currentText(), "South");
        EXPECT_EQ(table->item(2, MNWIObservationTable::FileColumn)->text(), "modflow_mnwi_SOUTH.txt");
        table->item(2, MNWIObservationTable::QndColumn)->setCheckState(Qt::Checked);
        // Remove acts on the current row, here row 1 with the unknown well. The added row then
        // moves up from index 2 to index 1.
        table->setCurrentCell(1, MNWIObservationTable::FileColumn);
        dialog.pbRemoveObservation->click();
        (closing.accept ? dialog.pbOK : dialog.pbCancel)->click();
        if (!closing.accept) {
            EXPECT_EQ(mnw2->observations.size(), 2);
            continue;
        }
        // Two observations plus one added minus one removed is again two, so the entries
        // themselves are compared next.
        ASSERT_EQ(mnw2->observations.size(), 2);
        EXPECT_EQ(mnw2->observations.at(0), north);
        // The added observation refers to South by key; the visible name serves only for display.
        EXPECT_EQ(mnw2->observations.at(1).wellKey, mnw2->wells.at(1).GUID);
        EXPECT_EQ(mnw2->observations.at(1).fileName, "modflow_mnwi_SOUTH.txt");
        EXPECT_EQ(mnw2->observations.at(1).QNDflag, 1);
        EXPECT_EQ(mnw2->observations.at(1).QBHflag, 0);
    }
}

TEST_F(MNW2Dialog, OkWritesTheOptionsAndGivesBackTheEditedWells)
{
    ModflowMNW2Dialog dialog(mnw2, nullptr, QString());
    // The switches are turned off because a test that left them on could not tell a written value
    // from an unchanged one.
    dialog.cbBYND->setChecked(false);
    dialog.cbConc->setChecked(false);
    dialog.leWEL1->setText(" w.txt ");
    dialog.pbAdd->click();
    dialog.pbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(mnw2->BYNDflag);
    EXPECT_FALSE(mnw2->includesConcInTransportModel());
    EXPECT_EQ(mnw2->WEL1FileName, "w.txt");  // the name file's word
    const QList<MNW2Well> wells = dialog.GetWells();
    ASSERT_EQ(wells.size(), 4);
    // The added well is appended after the three existing ones and gets a generated name.
    EXPECT_EQ(wells.at(3).WellID, "Well_1");
    EXPECT_EQ(mnw2->wells.size(), 3) << "the caller stores the wells";
}

// A name the project would not open with (one of the program's own files, one the engine reads in
// part on the name file's line) is refused at OK with the reason; the dialog stays and stores none.
TEST_F(MNW2Dialog, OkRefusesAnOutputNameTheProjectWouldNotOpenWith)
{
    for (const char* name : {"modelrun.bat", "mt3d.nam", "modelrun.bat x", "../w.txt"}) {
        SCOPED_TRACE(name);
        // Each name gets its own dialog, and the package must still hold the default file name
        // after every refusal.
        ModflowMNW2Dialog dialog(mnw2, nullptr, QString());
        dialog.leQSUM->setText(name);
        // The watcher has to exist before the click, since the message box is raised inside it.
        testsupport::ModalWatcher boxes;
        dialog.pbOK->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(boxes.texts().size(), 1);
        // Only the common beginning is compared, because the reason that follows depends on the
        // name.
        EXPECT_TRUE(boxes.texts().first().startsWith(QString("The MNWI QSUM file \"%1\" is not taken: ").arg(name)))
            << boxes.texts().first().toStdString();
        EXPECT_EQ(mnw2->QSUMFileName, "modflow_mnwi_qsum.txt");
    }
}

TEST_F(MNW2Dialog, TheCellEditorOpensOnTheCellsFirstWellAndStoresTheAcceptedWells)
{
    // The installed editors must stay alive for both editCurrentCell calls, so the object is held
    // for the whole test.
    const testsupport::InstalledKindEditors editors(PackageKind::MNW2);
    model.grid().currentColumn = 1;
    // This call fills currentCellWells with the wells of column 1, which is how the editor knows
    // which row to select.
    mnw2->CellInfoRows(1);  // names South and East
    // Starts at -1, the value also used for no selection, so a dialog that never opened fails the
    // check below as well.
    int selectedRow = -1;
    // The steps are queued before the editor opens, because editCurrentCell does not return until
    // the dialog is closed.
    addAWellAndAcceptNotingTheSelection(selectedRow);
    PackageRecordEdits::editCurrentCell(*mnw2, nullptr);
    // South is the first well of the cell and stands at index 1 of the whole list, after North.
    EXPECT_EQ(selectedRow, 1);
    // Unlike a dialog opened directly, the cell editor itself stores the accepted wells: three and
    // the added one make four.
    EXPECT_EQ(mnw2->wells.size(), 4);
    EXPECT_TRUE(mnw2->isModified());
    // The added well has no place in this cell, so the cell still lists South and East alone.
    EXPECT_EQ(mnw2->currentCellWells.size(), 2);

    onModal<ModflowMNW2Dialog>([](ModflowMNW2Dialog& dialog) { dialog.pbCancel->click(); });
    PackageRecordEdits::editCurrentCell(*mnw2, nullptr);
    // The cancelled second run leaves the four wells as the first one stored them.
    EXPECT_EQ(mnw2->wells.size(), 4);
}

}  // namespace
