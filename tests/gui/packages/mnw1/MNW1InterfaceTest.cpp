/*
 * Tests the MNW1 cell dialog, its wells dialog and the setting table against one package with two
 * wells. The cell dialog is given the nodes of one cell, validates its fields on OK, returns the
 * nodes through GetResultCells and writes package-wide settings and the well list into the package
 * itself. The wells dialog starts from the cell dialog's wells and leaves its outcome in its own
 * members. Nodes refer to wells by GUID, so renaming or deleting a well is checked through that
 * key.
 */
#include "gui/packages/mnw1/MNW1FieldForms.h"
#include "gui/tree/XItem.h"
#include "gui/packages/mnw1/MNW1WellForms.h"
#include "gui/packages/mnw1/MNW1WellsDialog.h"
#include "gui/packages/mnw1/ModflowMNW1Dialog.h"
#include "gui/packages/mnw1/XModflowModelMNW1SettingTable.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"

#include "gui/packages/base/PackageRowProject.h"
#include "gui/model/XModflowPackageItem.h"
#include "support/ModalWatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::ModalWatcher;
using Node = ZModflowMNW1Cell;

// Places the node in the single row at the given zero-based column and ties it to a well by key;
// the other fields keep their defaults.
Node node(int column, double rate, const QString& wellKey)
{
    Node n(0, column, 0);
    n.Q = rate;
    n.WellGUID = wellKey;
    return n;
}

// The GUID stays the one the well was constructed with, and it is what the tests use to tell the
// wells apart.
ZModflowMNW1Well wellNamed(const QString& name, bool multiNode)
{
    ZModflowMNW1Well well;
    well.WellName = name;
    well.isMultiNode = multiNode;
    return well;
}

// One row of five cells with an MNW1 package of a single-node and a multi-node well.
class MNW1Interface : public PackageRowProject
{
protected:
    // The member initializers have all run by now, so the wells can be copied into the package.
    // The members stay behind as a record of the keys after a test changes the package's list.
    MNW1Interface()
    {
        mnw->wells = {single, multi};
        model.grid().currentLayer = model.grid().currentRow = model.grid().currentColumn = 0;
    }
    // Earlier messages are cleared first, so that texts() afterwards holds just what this click
    // raised.
    void clickOK(ModflowMNW1Dialog& dialog, ModalWatcher& watcher)
    {
        watcher.clear();
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    }

    ZModflowMNW1Package* mnw = new ZModflowMNW1Package(model.packageParts());  // owned by the model
    ZModflowMNW1Well single = wellNamed("S1", false);
    ZModflowMNW1Well multi = wellNamed("M1", true);
};

TEST_F(MNW1Interface, FieldsAreCheckedInFormOrder)
{
    // An empty message means that OK is expected to accept the dialog.
    struct Case {
        const char* qdes;
        bool rateLimit, percent;
        int minimumPercent, maximumPercent;
        double minimumRate, maximumRate;
        QString message;
    };
    // Equal percentages are refused (50 and 50) while 40 and 50 pass. Rates are compared after
    // division by Qdes: with -100, the limits -10 and -5 give 0.1 and 0.05 and are refused,
    // whereas -10 and -20 give 0.1 and 0.2 and pass. The 1e3 row shows that exponent notation
    // counts as numeric, and its equal limits pass because the rate limit is off.
    const QList<Case> cases{
        {"abc", false, true, 0, 0, 0, 0, "Qdes must be a numeric value."},
        {"1e3", false, true, 0, 0, 0, 0, ""},
        {"-100", true, true, 50, 50, 0, 0, "Qfrcmx must be greater then Qfrcmn to\navoid oscillating pumping rates."},
        {"-100", true, true, 40, 50, 0, 0, ""},
        {"-100", true, false, 0, 0, -10, -5,
         "Qfrcmx/Qdes must be greater then Qfrcmn/Qdes to\navoid oscillating pumping rates."},
        {"-100", true, false, 0, 0, -10, -20, ""},
        {"0", true, false, 0, 0, -10, -5, ""},  // no rate to compare with
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qdes);
        // A new dialog for each case keeps the settings of one row from reaching the next.
        ModflowMNW1Dialog dialog(model.packageSet().typedPackage(PackageKind::MNW1), {node(1, -1, single.GUID)}, 0, 0, 1,
                                 nullptr, QString());
        dialog.show();
        typeInto(dialog.leQdes, c.qdes);
        dialog.gbRateLimit->setChecked(c.rateLimit);
        dialog.cbQCUTasPercent->setChecked(c.percent);
        dialog.sbQfrcmn->setValue(c.minimumPercent);
        dialog.sbQfrcmx->setValue(c.maximumPercent);
        dialog.dsbQfrcmn->setValue(c.minimumRate);
        dialog.dsbQfrcmx->setValue(c.maximumRate);
        ModalWatcher watcher;
        clickOK(dialog, watcher);
        EXPECT_EQ(watcher.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The result of a QDialog starts as Rejected, so a dialog that refuses OK and stays open
        // reads as Rejected too.
        EXPECT_EQ(dialog.result(), c.message.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    }
}

// Each field's check, with its bound and message, where the loss type and the conductance
// method use the field; a field they leave unused is not checked.
TEST_F(MNW1Interface, EachFieldIsCheckedWhereTheLossAndTheMethodUseIt)
{
    // The field is held as a pointer to member because each case builds its own dialog. A null
    // message means that the bad text is not checked and OK accepts.
    struct Case {
        QLineEdit* ModflowMNW1Dialog::*field;
        const char* text;
        int loss, method;
        const char* message;
    };
    using D = ModflowMNW1Dialog;
    using P = ZModflowMNW1Package;
    // Most fields with a bound appear twice with the same bad text, once where the loss type and
    // method use them and once where they do not. The "1,5" row shows that a decimal comma is not
    // numeric.
    const Case cases[] = {
        {&D::leHlim, "x", P::Skin, Node::FromRadius, "Hlim must be a numeric value."},
        {&D::leHref, "1,5", P::Skin, Node::FromRadius, "Href must be a numeric value."},
        {&D::leQWval, "q", P::Skin, Node::FromRadius, "QWval must be a numeric value."},
        {&D::leRW, "-0.1", P::Skin, Node::FromRadius, "Rw must be >= 0."},
        {&D::leRW, "-0.1", P::Skin, Node::NoWellLoss, nullptr},
        {&D::leSkin, "-1", P::Skin, Node::FromRadius, "Skin must be >= 0."},
        {&D::leSkin, "-1", P::Linear, Node::FromRadius, nullptr},
        {&D::leB, "-1", P::Linear, Node::FromRadius, "Coefficient B must be >= 0."},
        {&D::leB, "-1", P::Skin, Node::FromRadius, nullptr},
        {&D::leC, "-1", P::Nonlinear, Node::FromRadius, "Coefficient C must be >= 0."},
        {&D::leC, "-1", P::Linear, Node::FromRadius, nullptr},
        {&D::leCWC, "-5", P::Skin, Node::UserSpecified, "CWC must be >= 0."},
        {&D::leCWC, "-5", P::Skin, Node::FromRadius, nullptr},
    };
    for (const Case& c : cases) {
        ModflowMNW1Dialog dialog(model.packageSet().typedPackage(PackageKind::MNW1), {node(1, -1, single.GUID)}, 0, 0, 1,
                                 nullptr, QString());
        dialog.show();
        // The enum values are used as combo box indexes, so the entries must stand in the order of
        // the enums. Both are set before typing because they decide which fields are in use.
        dialog.cbLosstype->setCurrentIndex(c.loss);
        dialog.cbCWCMethod->setCurrentIndex(c.method);
        dialog.gbHeadLimit->setChecked(true);  // its fields take the focus
        QLineEdit* field = dialog.*c.field;
        SCOPED_TRACE(field->objectName().toStdString() + " " + c.text);
        typeInto(field, c.text);
        ModalWatcher watcher;
        clickOK(dialog, watcher);
        EXPECT_EQ(watcher.texts(), c.message ? QStringList{c.message} : QStringList());
        EXPECT_EQ(dialog.result(), c.message ? QDialog::Rejected : QDialog::Accepted);
        if (c.message) {
            // A refused field takes the focus with its text selected, so the user can retype it
            // directly.
            EXPECT_EQ(dialog.focusWidget(), field);
            EXPECT_TRUE(field->hasSelectedText());
        }
    }
}

TEST_F(MNW1Interface, AMultiNodeWellLocksTheConductanceMethod)
{
    ModflowMNW1Dialog dialog(model.packageSet().typedPackage(PackageKind::MNW1), {node(1, -1, single.GUID)}, 0, 0, 1,
                             nullptr, QString());
    dialog.show();
    // A method other than FromRadius is chosen first, so that the change forced by the multi-node
    // well can be seen.
    dialog.cbCWCMethod->setCurrentIndex(Node::UserSpecified);
    EXPECT_TRUE(dialog.leCWC->isEnabled());
    EXPECT_FALSE(dialog.leRW->isEnabled());
    // The combo box entries carry the well's key as data, so the well is found by key and not by
    // its position or name.
    dialog.cbWell->setCurrentIndex(dialog.cbWell->findData(multi.GUID));
    EXPECT_EQ(dialog.cbCWCMethod->currentIndex(), Node::FromRadius);
    EXPECT_FALSE(dialog.cbCWCMethod->isEnabled());
    // FromRadius needs the radius, and the skin field is in use with the loss type the dialog
    // opened with, while coefficient B belongs to another loss type and stays off.
    EXPECT_TRUE(dialog.leRW->isEnabled() && dialog.leSkin->isEnabled());
    EXPECT_FALSE(dialog.leB->isEnabled());
    dialog.cbWell->setCurrentIndex(dialog.cbWell->findData(single.GUID));
    // Going back to the single-node well unlocks the choice of method.
    EXPECT_TRUE(dialog.cbCWCMethod->isEnabled());
}

// The dialog's labels are the fields' words in the model's units; a limit's second field stands a
// step in; a field's tip without one of the dialog's own is its words' tip.
TEST_F(MNW1Interface, TheLabelsNameTheFieldsInTheModelsUnits)
{
    // The units are set before the dialog is built, as its labels are read right after
    // construction; these two codes appear as m and d.
    model.lengthUnit = 1;
    model.timeUnit = 3;
    ModflowMNW1Dialog dialog(model.packageSet().typedPackage(PackageKind::MNW1), {node(1, -1, single.GUID)}, 0, 0, 1,
                             nullptr, QString());
    const QStringList labels = labelTexts(dialog);
    // Texts are compared whole, including the three leading spaces that indent a second field. A
    // failure prints all labels found.
    for (const char* shown : {"Desired Rate (Qdes) [m^3/d]:", "   QWval [-]:", "Coefficient C [d^P/m^(3P-1)]:",
                              "Minimum Rate (Qfrcmn) [-]:", "   Rate to Reactivate (Qfrcmx) [m^3/d]:",
                              "   Reference Elevation (Href) [m]:"})
        EXPECT_TRUE(labels.contains(shown)) << shown << " in " << labels.join(" | ").toStdString();
    EXPECT_TRUE(dialog.leSkin->toolTip().startsWith("Skin defines the friction losses"));
}

TEST_F(MNW1Interface, OkWritesTheSettingsAndKeepsWhatWasNotEdited)
{
    // The values are chosen to be finer than the widgets show: 12.7 appears as 12 in its
    // whole-number box, and -3.456 has more decimals than its rate box displays.
    Node kept = node(1, -50, single.GUID);
    kept.IsQLimitOn = true;
    kept.Qfrcmn = 12.7;
    kept.Qfrcmx = 80;
    kept.QfrcmnD = -3.456;
    kept.IsHeadLimitOn = true;
    kept.DD = true;
    // Two instances share the cell, one for each well, so the test can edit the first, step on and
    // remove the second.
    ModflowMNW1Dialog dialog(model.packageSet().typedPackage(PackageKind::MNW1), {kept, node(1, -3, multi.GUID)}, 0, 0, 1,
                             nullptr, QString());
    dialog.show();
    // The label counts from 1, so layer 0, row 0, column 1 reads [1, 1, 2].
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 2 at [1, 1, 2]");
    EXPECT_EQ(dialog.sbQfrcmn->value(), 12);
    EXPECT_TRUE(dialog.gbRateLimit->isChecked());
    EXPECT_TRUE(dialog.cbDD->isChecked());
    dialog.cbDD->setChecked(false);
    // The loss type and the by-node switch belong to the whole package, so they are checked on mnw
    // below and not on a returned node.
    dialog.cbLosstype->setCurrentIndex(ZModflowMNW1Package::Nonlinear);
    dialog.cbBynode->setChecked(true);
    // Stepping to the next instance must keep the edits of the first, which the cleared DD below
    // confirms.
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    typeInto(dialog.leQdes, "0");  // this instance leaves the cell
    ModalWatcher watcher;
    clickOK(dialog, watcher);
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << watcher.texts().join('|').toStdString();
    const QList<Node> result = dialog.GetResultCells();
    // A desired rate of 0 removes its instance, so only the first of the two comes back.
    ASSERT_EQ(result.size(), 1);
    EXPECT_EQ(result.at(0).Qfrcmn, 12.7) << "a percentage shown truncated and not edited keeps its value";
    EXPECT_EQ(result.at(0).QfrcmnD, -3.456) << "so does a rate of more decimals than its box shows";
    EXPECT_TRUE(result.at(0).IsQLimitOn);
    EXPECT_TRUE(result.at(0).IsHeadLimitOn);
    EXPECT_FALSE(result.at(0).DD);
    EXPECT_EQ(result.at(0).cellindex3D, 1);
    EXPECT_EQ(mnw->lossType, ZModflowMNW1Package::Nonlinear);
    EXPECT_TRUE(mnw->IsBynodeChecked);
}

TEST_F(MNW1Interface, NodesOfDeletedWellsLeaveTheCellAndEveryPeriod)
{
    // These nodes lie in other columns than the edited cell, so they show whether deleting a well
    // also reaches the stored period.
    ASSERT_TRUE(mnw->SaveCells(0, {node(3, -1, multi.GUID), node(4, -1, single.GUID)}, true));
    ModflowMNW1Dialog dialog(model.packageSet().typedPackage(PackageKind::MNW1),
                             {node(1, -2, single.GUID), node(1, -4, multi.GUID)}, 0, 0, 1, nullptr, QString());
    dialog.show();
    // Sets by hand the state after a well was deleted, with the remaining wells and the key of the
    // deleted one, so no wells dialog has to be opened.
    dialog.wells = {single};
    dialog.deletedWellKeys = QStringList{multi.GUID};
    ModalWatcher watcher;
    clickOK(dialog, watcher);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QList<Node> result = dialog.GetResultCells();
    ASSERT_EQ(result.size(), 1) << "the instance of the deleted well is dropped, not kept with its key";
    EXPECT_EQ(result.at(0).WellGUID, single.GUID);
    bool found = false;
    // Of the two stored nodes, the one in column 3 belonged to the deleted well and is gone; the
    // one in column 4 stays.
    const QVector<Node> stored = mnw->LoadCells(0, found);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.at(0).WellGUID, single.GUID);
    ASSERT_EQ(mnw->wells.size(), 1);
}

TEST_F(MNW1Interface, WellNamesAreCheckedAndAddedWellsPass)
{
    // This dialog is never shown; it only supplies the wells that each wells dialog starts from.
    ModflowMNW1Dialog cells(model.packageSet().typedPackage(PackageKind::MNW1), {node(1, -1, single.GUID)}, 0, 0, 1,
                            nullptr, QString());
    struct Case {
        QString name;
        QString message;
    };
    // 32 characters is the longest name taken and 33 is refused. Spaces around a name are trimmed,
    // so "  edge " is stored as "edge", but a space inside is refused, and a name of spaces alone
    // gets the message for blank names.
    const QList<Case> cases{{QString(33, 'a'), "Well name is limited to 32 characters.\n\n"},
                            {QString(32, 'a'), ""},
                            {"a b", "Well name may not contain space.\n\n"},
                            {"   ", "Well name may not be blank.\n\n"},
                            {"  edge ", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        MNW1WellsDialog dialog(&cells, QString());
        dialog.show();
        // Two rows in every case show that the previous dialog left the source wells as they were.
        ASSERT_EQ(dialog.table->rowCount(), 2);
        dialog.table->item(0, MNW1WellsDialog::WellName)->setText(c.name);
        ModalWatcher watcher(&dialog);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (c.message.isEmpty()) {
            ASSERT_EQ(dialog.wells.size(), 2);
            EXPECT_EQ(dialog.wells.at(0).WellName, c.name.simplified());
            EXPECT_EQ(dialog.wells.at(0).GUID, single.GUID) << "a renamed well keeps its key";
        }
    }

    {
        MNW1WellsDialog dialog(&cells, QString());
        dialog.show();
        QTest::mouseClick(dialog.pbAdd, Qt::LeftButton);
        // Delete acts on the current row, so the first well is made current after the add.
        dialog.table->setCurrentCell(0, MNW1WellsDialog::Number);
        QTest::mouseClick(dialog.pbDelete, Qt::LeftButton);
        EXPECT_EQ(dialog.deletedWellKeys, QStringList{single.GUID});
        // The remaining rows are numbered again from 1 once the first is gone.
        EXPECT_EQ(dialog.table->item(0, MNW1WellsDialog::Number)->text(), "1");
        ModalWatcher watcher(&dialog);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_TRUE(watcher.texts().isEmpty()) << "an added well's name passes the check";
        ASSERT_EQ(dialog.wells.size(), 2);
        // The new well was the third when it was added, and it keeps that name although only two
        // wells are left.
        EXPECT_EQ(dialog.wells.at(1).WellName, "well_3");
        EXPECT_EQ(dialog.wells.at(1).GUID.size(), 22);
        // An added well starts excluded, which the table shows as no output.
        EXPECT_TRUE(dialog.wells.at(1).exclude);
    }
    cells.wells = {single};
    MNW1WellsDialog last(&cells, QString());
    last.show();
    // The first row is current on opening, so Delete has a target without any selection by the
    // user.
    ASSERT_EQ(last.table->currentRow(), 0);
    ModalWatcher refused(&last);
    QTest::mouseClick(last.pbDelete, Qt::LeftButton);
    EXPECT_EQ(refused.texts(), QStringList{"At least one well is required.\n\n"});
    EXPECT_EQ(last.table->rowCount(), 1);
}

TEST_F(MNW1Interface, TheWellsTableShowsEachFieldAtItsColumnAndKeepsTheOthers)
{
    // The form descriptions must agree with the fields of the node and well types; a mismatch
    // would surface as an exception.
    EXPECT_NO_THROW(MNW1FieldForms::forms().checkAgainst(Node::fields()));
    EXPECT_NO_THROW(MNW1WellForms::forms().checkAgainst(ZModflowMNW1Well::fields()));
    ModflowMNW1Dialog cells(model.packageSet().typedPackage(PackageKind::MNW1), {node(1, -1, single.GUID)}, 0, 0, 1,
                            nullptr, QString());
    // Index 0 is the single-node well and index 1 the multi-node one, in the package's order. The
    // comments field has no column, so it can only survive if the dialog starts from the existing
    // record.
    cells.wells[0].comments = "kept";
    cells.wells[1].exclude = false;
    cells.wells[1].isOn = false;
    MNW1WellsDialog dialog(&cells, QString());
    const QStringList headers{"Well #", "On", "Multinode", "Output", "Well Name", "GUID"};
    ASSERT_EQ(dialog.table->columnCount(), headers.size());
    for (int column = 0; column < headers.size(); ++column)
        EXPECT_EQ(dialog.table->horizontalHeaderItem(column)->text(), headers.at(column));
    EXPECT_TRUE(dialog.table->isColumnHidden(MNW1WellsDialog::Key));
    const auto shown = [&](int row, int column) { return dialog.table->item(row, column)->data(Qt::EditRole).toInt(); };
    // The Output column is the inverse of exclude: the first well is excluded by default and shows
    // 0, while the second had exclude cleared and shows 1.
    EXPECT_EQ(shown(0, MNW1WellsDialog::Output), 0) << "a well without time-series output";
    EXPECT_EQ(shown(1, MNW1WellsDialog::Output), 1);
    EXPECT_EQ(shown(1, MNW1WellsDialog::On), 0);
    EXPECT_EQ(shown(1, MNW1WellsDialog::Multinode), 1);
    // The key column is hidden but still filled, so each row stays tied to its well.
    EXPECT_EQ(dialog.table->item(1, MNW1WellsDialog::Key)->text(), multi.GUID);

    // One edit in each row, so that a value written to the wrong well or the wrong column would
    // show.
    dialog.table->item(0, MNW1WellsDialog::Output)->setData(Qt::EditRole, 1);
    dialog.table->item(1, MNW1WellsDialog::Multinode)->setData(Qt::EditRole, 0);
    dialog.accept();
    ASSERT_EQ(dialog.wells.size(), 2);
    EXPECT_FALSE(dialog.wells.at(0).exclude);
    EXPECT_EQ(dialog.wells.at(0).comments, "kept") << "a field the table does not show stays";
    EXPECT_FALSE(dialog.wells.at(1).isMultiNode);
    EXPECT_FALSE(dialog.wells.at(1).isOn);
    EXPECT_EQ(dialog.wells.at(1).GUID, multi.GUID);
}

TEST_F(MNW1Interface, TheSettingTableFoldsUnderItsHeader)
{
    XModflowPackageItem item(nullptr, nullptr, "MNW1");
    item.adoptPackage(mnw);
    {
        // The table was given the address of the item, so this block ends its life before the item
        // releases the package.
        XModflowModelMNW1SettingTable table(nullptr, &item);
        ASSERT_EQ(table.rowCount(), 9);
        EXPECT_EQ(table.item(5, 0)->text(), "Pumping Well");
        EXPECT_EQ(table.item(6, 0)->text(), "Injection Well");
        EXPECT_EQ(table.item(7, 0)->text(), "Inactive Well");
        // Starts from the expanded state, so the first header click folds the table down to row 2
        // and the second brings all nine rows back.
        mnw->SettingsExpanded = true;
        table.HorizontalHeaderClicked(0);
        for (int row = 0; row < 9; ++row)
            EXPECT_EQ(table.isRowHidden(row), row != 2) << row;
        table.HorizontalHeaderClicked(0);
        for (int row = 0; row < 9; ++row)
            EXPECT_FALSE(table.isRowHidden(row)) << row;
    }
    // The item is a local and ends with the test, while the package lives on in the fixture's
    // model. It is therefore taken back from the item, and its pointer is cleared so that it does
    // not refer to a destroyed object.
    item.releasePackage();
    mnw->m_pItem = nullptr;
}

}  // namespace
