// Every record dialog that steps through the instances of one cell does it through the one
// navigator: the first instance shown, Previous and Next up to the first and the last, the label
// naming the instance and the cell, and an edit kept when the person moves away and back.
#include "gui/forms/RecordInstanceNavigator.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/packages/chd/ModflowCHDDialog.h"
#include "gui/packages/drn/ModflowDRNDialog.h"
#include "gui/packages/ghb/ModflowGHBDialog.h"
#include "gui/packages/list/ModflowListCellDialog.h"
#include "gui/packages/res/ModflowRESDialog.h"
#include "gui/packages/riv/ModflowRIVDialog.h"
#include "gui/packages/str/ModflowSTRDialog.h"
#include "gui/packages/wel/ModflowWELDialog.h"
#include "core/model/PackageKindTable.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "gui/packages/sfr2/ModflowSFR2Dialog.h"

#include "core/packages/res/RESTestRecords.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/packages/base/TableTyping.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The model's package of the kind named as in a name file ("WEL"), made when missing: the cell
// dialogs place their cells on its grid.
ZModflowPackage* packageNamed(ZModflowData& model, const char* name)
{
    // Read only when the lookup succeeds, as the conditional tests that first. The name is lowered
    // for the lookup, so "WEL" is searched as "wel"; a name the table does not know gives null.
    PackageKind kind;
    return PackageKindTable::kindOfImportType(QString::fromLatin1(name).toLower(), kind) ? model.packageCreatedOnUse(kind)
                                                                                          : nullptr;
}

// A dialog on three instances at layer 1, row 1, column 3 whose leading values are 1, 2 and 3:
// its navigator, the leading field's text and typing, and the leading values it keeps after OK.
struct NavigatedDialog {
    // Labels the failures of this row, and for the list packages and the stream reaches it is also
    // the name their package is looked up by.
    const char* name;
    // The caller owns the dialog. The other functions take it as a plain QDialog, so that dialogs
    // of unrelated classes fit in one list, and cast it back with as().
    std::function<std::unique_ptr<QDialog>(ZModflowData& model)> open;
    std::function<RecordInstanceNavigator*(QDialog& dialog)> navigator;
    std::function<QString(QDialog& dialog)> text;
    std::function<void(QDialog& dialog, const QString& text)> type;
    // Meant to be called once OK has been clicked; the order of the values is the order in which
    // the dialog returns its records.
    std::function<QList<double>(QDialog& dialog)> kept;
};

// Counted from zero, so the label of the dialogs shows it as column 3.
constexpr int kColumn = 2;

// An unchecked cast: it holds because the functions of a row are called only with the dialog that
// the same row's open() made. Mixing rows would be undefined behaviour.
template <class Dialog>
Dialog& as(QDialog& dialog)
{
    return static_cast<Dialog&>(dialog);
}

// A list package's cell dialog whose leading field is `field` and whose records' leading value
// is `value` (every other value set by `prepare` so that the record is kept).
template <class Dialog, class Record>
NavigatedDialog listCellDialog(const char* name, QLineEdit* Dialog::*field, double Record::*value,
                               std::function<void(Record&)> prepare, QList<Record> (Dialog::*kept)() const)
{
    // The lambdas below outlive this call, so they capture the member pointers and `prepare` by
    // value. `name` is kept as a bare pointer and must therefore be a string literal or live as
    // long as the row.
    NavigatedDialog row;
    row.name = name;
    row.open = [name, value, prepare](ZModflowData& model) -> std::unique_ptr<QDialog> {
        QList<Record> records;
        // The three records differ in nothing but the leading value, so the text of that one field
        // tells which instance is shown.
        for (double leading : {1.0, 2.0, 3.0}) {
            Record record;
            record.Column = kColumn;
            // Runs before the leading value is set, so a `prepare` that touches the same member
            // cannot override 1, 2 or 3.
            prepare(record);
            record.*value = leading;
            records.append(record);
        }
        // The zeros are layer and row 1 of the label; the column is the one given to the records.
        return std::make_unique<Dialog>(packageNamed(model, name), records, 0, 0, kColumn, nullptr, QString());
    };
    row.navigator = [](QDialog& dialog) { return as<Dialog>(dialog).navigator; };
    // `field` is a pointer to a member and not a widget: `.*field` picks the line edit out of
    // whichever dialog is passed in.
    row.text = [field](QDialog& dialog) { return (as<Dialog>(dialog).*field)->text(); };
    row.type = [field](QDialog& dialog, const QString& text) { typeInto(as<Dialog>(dialog).*field, text); };
    row.kept = [value, kept](QDialog& dialog) {
        QList<double> values;
        for (const Record& record : (as<Dialog>(dialog).*kept)())
            values.append(record.*value);
        return values;
    };
    return row;
}

// Stands apart from listCellDialog because this dialog's constructor is not given the cell's
// layer, row and column, and its records need segment and reach numbers.
NavigatedDialog streamReachDialog()
{
    NavigatedDialog row;
    row.name = "STR";
    row.open = [](ZModflowData& model) -> std::unique_ptr<QDialog> {
        QList<ZModflowSTRCell> reaches;
        for (double stage : {1.0, 2.0, 3.0}) {
            ZModflowSTRCell reach;
            reach.Column = kColumn;
            reach.segment = 1;
            // Follows the stage, so the three records are reaches 1, 2 and 3 of segment 1 and no
            // two share a number.
            reach.reach = int(stage);
            // The same in the three reaches, with the top (0) above the bottom (-1); the test
            // compares the stage alone.
            reach.Cond = 1;
            reach.stage = stage;
            reach.sTop = 0;
            reach.sBottom = -1;
            reaches.append(reach);
        }
        // The lookup returns the base class; the cast gives null if the package found is of
        // another class.
        auto* streams = dynamic_cast<ZModflowSTRPackage*>(packageNamed(model, "STR"));
        return std::make_unique<ModflowSTRDialog>(streams, reaches, 0, nullptr, QString());
    };
    row.navigator = [](QDialog& dialog) { return as<ModflowSTRDialog>(dialog).navigator; };
    row.text = [](QDialog& dialog) { return as<ModflowSTRDialog>(dialog).leStreamStage->text(); };
    row.type = [](QDialog& dialog, const QString& text) { typeInto(as<ModflowSTRDialog>(dialog).leStreamStage, text); };
    row.kept = [](QDialog& dialog) {
        QList<double> stages;
        for (const ZModflowSTRCell& reach : as<ModflowSTRDialog>(dialog).GetReaches())
            stages.append(reach.stage);
        return stages;
    };
    return row;
}

// This dialog gets the model's package set and not one package. The fixture puts a reservoir
// package into the model before a dialog is opened.
NavigatedDialog reservoirDialog()
{
    NavigatedDialog row;
    row.name = "RES";
    row.open = [](ZModflowData& model) -> std::unique_ptr<QDialog> {
        QList<ZModflowRESCell> cells;
        for (double conductivity : {1.0, 2.0, 3.0}) {
            ZModflowRESCell cell = reservoirTestCell(0, 0, kColumn, 1, 95);
            // Set after the helper has filled the cell, so it replaces whatever conductivity the
            // helper chose.
            cell.HCRES = conductivity;
            cells.append(cell);
        }
        return std::make_unique<ModflowRESDialog>(&model.packageSet(), cells, nullptr, QString());
    };
    row.navigator = [](QDialog& dialog) { return as<ModflowRESDialog>(dialog).navigator; };
    row.text = [](QDialog& dialog) { return as<ModflowRESDialog>(dialog).leConductivity->text(); };
    row.type = [](QDialog& dialog, const QString& text) { typeInto(as<ModflowRESDialog>(
        dialog).leConductivity, text); };
    row.kept = [](QDialog& dialog) {
        QList<double> values;
        // Reads the cells the dialog itself counts as valid, so a cell it rejected would show up
        // as a missing value in the final comparison.
        for (const ZModflowRESCell& cell : as<ModflowRESDialog>(dialog).GetValidCells())
            values.append(cell.HCRES);
        return values;
    };
    return row;
}

// The leading value here sits in a table and not in a line edit: the reach length, in row RCHLEN
// and column 1. That is why reading and typing go through the table's cell.
NavigatedDialog streamflowRoutingDialog()
{
    using Row = ModflowSFR2Dialog::ReachRow;
    NavigatedDialog row;
    row.name = "SFR2";
    row.open = [](ZModflowData& model) -> std::unique_ptr<QDialog> {
        QList<ZModflowSFR2Cell> reaches;
        for (double length : {1.0, 2.0, 3.0}) {
            ZModflowSFR2Cell reach;
            reach.Column = kColumn;
            reach.iseg = 1;
            // Reach number and length run together, 1 to 3, so the numbers are distinct within
            // segment 1.
            reach.ireach = int(length);
            reach.rchlen = length;
            reaches.append(reach);
        }
        // Made directly for the dialog being opened, without the lookup by name that the other
        // packages go through.
        auto* streams = new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
        return std::make_unique<ModflowSFR2Dialog>(streams, reaches, nullptr, QString());
    };
    row.navigator = [](QDialog& dialog) { return as<ModflowSFR2Dialog>(dialog).navigator; };
    row.text = [](QDialog& dialog) { return as<ModflowSFR2Dialog>(dialog).table->item(Row::RCHLEN, 1)->text(); };
    row.type = [](QDialog& dialog, const QString& text) {
        typeIntoTableCell(as<ModflowSFR2Dialog>(dialog).table, Row::RCHLEN, 1, text);
    };
    row.kept = [](QDialog& dialog) {
        QList<double> lengths;
        for (const ZModflowSFR2Cell& reach : as<ModflowSFR2Dialog>(dialog).getReaches())
            lengths.append(reach.rchlen);
        return lengths;
    };
    return row;
}

// One row for each dialog under test. A new record dialog is covered by adding a row, as the test
// body knows the dialogs only through the functions of NavigatedDialog.
QList<NavigatedDialog> navigatedDialogs()
{
    return {
        listCellDialog<ModflowWELDialog, ZModflowWELCell>("WEL", &ModflowWELDialog::leInjectionRate, &ZModflowWELCell::Q,
                                                        [](ZModflowWELCell&) {}, &ModflowWELDialog::GetCells),
        listCellDialog<ModflowGHBDialog, ZModflowGHBCell>("GHB", &ModflowGHBDialog::leHead, &ZModflowGHBCell::BHead,
                                                          [](ZModflowGHBCell& cell) { cell.Cond = 1; },
                                                          &ModflowGHBDialog::GetValidCells),
        listCellDialog<ModflowCHDDialog, ZModflowCHDCell>("CHD", &ModflowCHDDialog::leStartHead,
                                                          &ZModflowCHDCell::Shead, [](ZModflowCHDCell& cell) { cell.flag = 1; },
                                                          &ModflowCHDDialog::GetCells),
        listCellDialog<ModflowRIVDialog, ZModflowRIVCell>("RIV", &ModflowRIVDialog::leStage,
                                                            &ZModflowRIVCell::Stage,
                                                            [](ZModflowRIVCell& cell) {
                                                                // A river record of conductance 0 is dropped on OK,
                                                                // so the three need another value. The bottom at -10
                                                                // stays below the stages 1, 2 and 3 and the typed 7.
                                                                cell.Cond = 1;
                                                                cell.Rbot = -10;
                                                            },
                                                            &ModflowRIVDialog::GetCells),
        listCellDialog<ModflowDRNDialog, ZModflowDRNCell>("DRN", &ModflowDRNDialog::leElevation,
                                                          &ZModflowDRNCell::Elevation,
                                                          [](ZModflowDRNCell& cell) {
                                                              // As for the river: a conductance other than 0, and
                                                              // a bottom below the elevations used.
                                                              cell.Cond = 1;
                                                              cell.DrainBottomElevation = -10;
                                                          },
                                                          &ModflowDRNDialog::GetCells),
        streamReachDialog(),
        reservoirDialog(),
        streamflowRoutingDialog(),
    };
}

class RecordInstanceNavigation : public PackageRowProject
{
protected:
    // Puts the grid's current cell where the records lie, so a dialog that takes its position from
    // the grid and one that takes it from its arguments or records name the same cell.
    RecordInstanceNavigation()
    {
        model.grid().currentLayer = 0;
        model.grid().currentRow = 0;
        model.grid().currentColumn = kColumn;
    }

    // Made with the fixture because reservoirDialog hands over the package set and names no
    // package that could be made on use.
    ZModflowRESPackage* res = new ZModflowRESPackage(model.packageParts(), nullptr);  // owned by the model
};

TEST_F(RecordInstanceNavigation, EveryRecordDialogStepsThroughItsInstancesAndKeepsTheEdits)
{
    // The rows share one model, so packages made for an earlier dialog are still there for the
    // later ones. The trace puts the row's name into every failure message, including those raised
    // inside expectShown.
    for (const NavigatedDialog& row : navigatedDialogs()) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QDialog> dialog = row.open(model);
        dialog->show();
        RecordInstanceNavigator* navigator = row.navigator(*dialog);
        // A null navigator ends the whole test and not just this row, since everything after it
        // reads through the pointer.
        ASSERT_NE(navigator, nullptr);
        // Checks navigator, label, field and buttons together, so they cannot drift apart. The
        // index counts from zero and the label from one: index 0 expects "Instance 1 of 3 at [1,
        // 1, 3]", Previous disabled and Next enabled.
        auto expectShown = [&](int index, const QString& text) {
            EXPECT_EQ(navigator->index(), index);
            EXPECT_EQ(navigator->label->text(), QStringLiteral("Instance %1 of 3 at [1, 1, 3]").arg(index + 1));
            EXPECT_EQ(row.text(*dialog), text);
            EXPECT_EQ(navigator->pbPrevious->isEnabled(), index > 0) << "Previous stops at the first instance";
            EXPECT_EQ(navigator->pbNext->isEnabled(), index < 2) << "Next stops at the last instance";
        };
        expectShown(0, "1");
        // No save follows the typing: the click on Next must itself store the 7 in the first
        // instance before the second is loaded into the fields.
        row.type(*dialog, "7");
        QTest::mouseClick(navigator->pbNext, Qt::LeftButton);
        expectShown(1, "2");
        QTest::mouseClick(navigator->pbNext, Qt::LeftButton);
        expectShown(2, "3");
        // Calls the step directly, since a click on the disabled button would do nothing anyway.
        // At the last instance next() must neither wrap round nor move past the end.
        navigator->next();
        expectShown(2, "3");
        QTest::mouseClick(navigator->pbPrevious, Qt::LeftButton);
        QTest::mouseClick(navigator->pbPrevious, Qt::LeftButton);
        // The 7 is back after two steps away and two steps back, so it was stored with the first
        // instance and not merely left in the field.
        expectShown(0, "7");
        // The same guard at the other end: the call must leave index 0 and the edited text alone.
        navigator->previous();
        expectShown(0, "7");

        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("pbOK"));
        ASSERT_NE(ok, nullptr);
        // OK is clicked with the first instance shown, so the dialog has to return the two that
        // are not on screen as well.
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // The edit replaces the first value only; the instances that were shown but not edited
        // keep theirs, and the order is unchanged.
        EXPECT_EQ(row.kept(*dialog), QList<double>({7, 2, 3}));
    }
}

}  // namespace
