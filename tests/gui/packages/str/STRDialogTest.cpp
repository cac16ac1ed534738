// The stream reach dialog as a person uses it (typing and clicking, offscreen): the caption and
// navigation over a cell's reaches, the checks in form order, the channel fields that follow the
// calculate-stage box, and the package's ICALC written only when the dialog is accepted.
#include "gui/packages/str/ModflowSTRDialog.h"
#include "gui/forms/RecordFieldForms.h"
#include "gui/packages/str/STRFieldForms.h"
#include "core/packages/str/ZModflowSTRPackage.h"

#include "gui/app/GAppData.h"
#include "core/values/ModflowCell.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "support/InstalledKindEditors.h"
#include "support/ModalWatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Makes a reach at layer 0, column 6, row 4, the cell that the fixture makes current. Width,
// slope, roughness and concentrations keep the defaults of the cell type, which the tests on the
// channel fields and on unset concentrations rely on.
ZModflowSTRCell streamReach(int segment, int reachNumber, double top, double bottom)
{
    ZModflowSTRCell reach(0, 6, 4);
    reach.segment = segment;
    reach.reach = reachNumber;
    reach.sTop = top;
    reach.sBottom = bottom;
    reach.Cond = 2.5;
    return reach;
}

class STRDialogTest : public ::testing::Test
{
protected:
    STRDialogTest()
    {
        // The indices count from 0 while the caption counts from 1, so layer 0, row 4, column 6 is
        // shown as [1, 5, 7].
        model.grid().currentLayer = 0;
        model.grid().currentRow = 4;
        model.grid().currentColumn = 6;
    }

    // OK on one reach with the given texts typed in: the messages shown.
    QStringList okMessages(ModflowSTRDialog& dialog, const QList<QPair<QLineEdit*, QString>>& typed)
    {
        // Types in the order given and leaves all other fields as they are, so a second call on
        // the same dialog builds on the texts of the first.
        for (const auto& entry : typed)
            typeInto(entry.first, entry.second);
        // Has to exist before the click, because the messages appear while mouseClick is still
        // running. An empty list means that OK raised no message.
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        return watcher.texts();
    }

    // The order of these members matters, as they are initialised from top to bottom: the model
    // reference is taken from the project, and the package is built from the model's parts.
    // Destruction runs the other way, so the application data outlives the project.
    GAppData appData;
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    ZModflowSTRPackage* streams = new ZModflowSTRPackage(model.packageParts(), nullptr);  // owned by the model
};

// The forms name fields of the reach table only, and the vertex dialog shows each of a vertex's
// values once, in their order.
TEST(STRFieldForms, TheFormsShowTheReachTablesFieldsAndEachVertexValueOnce)
{
    const RecordFieldTable<ZModflowSTRCell>& table = ZModflowSTRCell::fields();
    // Collects the slots over both forms together, so a value that appears once in each form is
    // found as a duplicate.
    QList<int> vertexValues;
    for (const RecordFieldForms* forms : {&STRFieldForms::segment(), &STRFieldForms::reach()}) {
        // A form that names a field the reach table does not have is reported by an exception.
        EXPECT_NO_THROW(forms->checkAgainst(table));
        for (const RecordFieldForm* form : forms->shapeForms())
            if (forms->fieldOf(table, *form).shapeSlot() >= 0)
                vertexValues << forms->fieldOf(table, *form).shapeSlot();
    }
    QList<int> expected;
    // The expected list is 0, 1, 2 and so on up to the count less one. Comparing whole lists
    // catches a missing slot, a repeated one such as 0, 1, 1, 2, and a wrong order.
    for (int slot = 0; slot < ZModflowSTRCell::kVertexValueCount; ++slot)
        expected << slot;
    EXPECT_EQ(vertexValues, expected);
}

TEST_F(STRDialogTest, TheCaptionNamesTheInstanceAndTheCellAndTheArrowsFollowIt)
{
    // Three reaches are needed to have a middle one: after one click on Next both arrows must be
    // enabled.
    ModflowSTRDialog dialog(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR),
                            {streamReach(1, 1, 5, 4), streamReach(1, 2, 5, 4), streamReach(2, 1, 5, 4)}, 0, nullptr,
                            QString());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Stream Package");
    EXPECT_EQ(dialog.pbConc->text(), "Edit..");
    EXPECT_EQ(dialog.sbParameterNumber->maximum(), 9999);
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    EXPECT_EQ(dialog.label->text(), "Instance 2 of 3 at [1, 5, 7]");
    // The caption alone could change without the fields; the reach number 2 shows that the second
    // record has been loaded into the form.
    EXPECT_EQ(dialog.leReachNumber->text(), "2");
    EXPECT_TRUE(dialog.pbPrevious->isEnabled());
    EXPECT_TRUE(dialog.pbNext->isEnabled());

    // With a single reach there is nowhere to go, so both arrows are off from the start.
    ModflowSTRDialog single(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR), {streamReach(1, 1, 5, 4)},
                            0, nullptr, QString());
    single.show();
    EXPECT_EQ(single.label->text(), "Instance 1 of 1 at [1, 5, 7]");
    EXPECT_FALSE(single.pbPrevious->isEnabled());
    EXPECT_FALSE(single.pbNext->isEnabled());
}

TEST_F(STRDialogTest, EachFieldIsCheckedBeforeOkInFormOrder)
{
    // One row of typed texts and the outcome. An empty message stands for an accepted dialog, and
    // focused is then null.
    struct Case {
        const char* segment;
        const char* reach;
        const char* inflow;
        const char* top;
        const char* bottom;
        QString message;
        const char* focused;
    };
    // The rows sit on the edges of the rules. An inflow of -1 passes but -1.0 does not, although
    // the numbers are equal, so the spelling counts. Top 4 over bottom 4 is refused, because the
    // top must be strictly higher. Segment 10000 is still allowed and 10001 is not, and 1.5 is
    // refused as it is not whole. Reach 0 is refused for segment 5 but passes for segment 0, which
    // removes the reach anyway.
    const QList<Case> cases{
        {"1", "1", "-1", "5", "4", "", nullptr},
        {"1", "1", "0", "5", "4", "", nullptr},
        {"1", "1", "-1.0", "5", "4", "Inflow to Segment must be >= 0 or equal to -1.", "leInflowToSegment"},
        {"1", "1", "-0.5", "5", "4", "Inflow to Segment must be >= 0 or equal to -1.", "leInflowToSegment"},
        {"1", "1", "-2", "5", "4", "Inflow to Segment must be >= 0 or equal to -1.", "leInflowToSegment"},
        {"1", "1", "3", "4", "4", "Elevation of the Streambed Top must be higher than Bottom.", "leStreambedTopElevation"},
        {"1", "1", "3", "x", "4", "Elevation of the Streambed Top must be a numeric value.", "leStreambedTopElevation"},
        {"10000", "1", "3", "5", "4", "", nullptr},
        {"10001", "1", "3", "5", "4", "Segment Number must be >= 0 and <= 10000", "leSegmentNumber"},
        {"1.5", "1", "3", "5", "4", "Segment Number must be >= 0 and <= 10000", "leSegmentNumber"},
        {"5", "0", "3", "5", "4", "Reach Number must be >= 1.", "leReachNumber"},
        {"5", "2.5", "3", "5", "4", "Reach Number must be >= 1.", "leReachNumber"},
        {"0", "0", "3", "5", "4", "", nullptr},
    };
    for (const Case& c : cases) {
        // A new dialog for each row, so that no text, focus or result is carried over from the row
        // before. The 0 after the reaches leaves the calculate-stage box off, and the channel
        // fields play no part in these checks.
        ModflowSTRDialog dialog(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR),
                                {streamReach(1, 1, 5, 4)}, 0, nullptr, QString());
        dialog.show();
        const QStringList messages =
            okMessages(dialog, {{dialog.leSegmentNumber, c.segment}, {dialog.leReachNumber, c.reach},
                                {dialog.leInflowToSegment, c.inflow}, {dialog.leStreambedTopElevation, c.top},
                                {dialog.leStreambedBottomElevation, c.bottom}});
        const QString context = QStringLiteral("%1/%2/%3/%4/%5").arg(c.segment, c.reach, c.inflow, c.top, c.bottom);
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << qPrintable(context);
        // A refused dialog is still open, and its result is Rejected because that is the value a
        // QDialog starts with. Accepted can therefore only come from an OK that went through.
        EXPECT_EQ(dialog.result(), c.message.isEmpty() ? QDialog::Accepted : QDialog::Rejected) << qPrintable(context);
        if (c.focused) {
            // The dialog's own focusWidget is asked, which knows the focused child even if the
            // window is not the active one, as can happen offscreen. It may be null, and the empty
            // name then fails the comparison instead of crashing the test.
            EXPECT_EQ(dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString(), c.focused)
                << qPrintable(context);
        }
    }
}

TEST_F(STRDialogTest, ResetModeAcceptsReachZeroAndSegmentZeroDropsTheReach)
{
    ModflowSTRDialog reset(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR), {streamReach(5, 1, 5, 4)},
                           0, nullptr, QString());
    // Sets the dialog up as the package's reset does: the title gets the prefix and the apply
    // options are shown, which also hides Next.
    reset.setWindowTitle("Reset - " + reset.windowTitle());
    reset.ShowApplyOptions(true);
    reset.show();
    EXPECT_TRUE(reset.comboBox->isVisible());
    EXPECT_FALSE(reset.pbNext->isVisible());
    // Segment is 5 here, and for that segment a reach number of 0 is refused in the ordinary
    // dialog.
    EXPECT_EQ(okMessages(reset, {{reset.leReachNumber, "0"}}), QStringList());
    EXPECT_EQ(reset.result(), QDialog::Accepted);
    ASSERT_EQ(reset.GetReaches().size(), 1);
    EXPECT_EQ(reset.GetReaches().first().reach, 0);

    // Two reaches are needed to show that only the one on display is dropped. The first is set to
    // segment 0, and the second has to remain with its own number 2.
    ModflowSTRDialog cell(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR),
                          {streamReach(5, 1, 5, 4), streamReach(5, 2, 5, 4)}, 0, nullptr, QString());
    cell.show();
    EXPECT_EQ(okMessages(cell, {{cell.leSegmentNumber, "0"}}), QStringList());
    const QList<ZModflowSTRCell> kept = cell.GetReaches();
    ASSERT_EQ(kept.size(), 1) << "a reach set to segment 0 leaves the cell";
    EXPECT_EQ(kept.first().reach, 2);
    // The flat index is row times the number of columns plus column: 4 * 3 + 6 = 18, with the
    // three columns of the small grid.
    EXPECT_EQ(kept.first().cellindex2D, 4 * 3 + 6);
}

TEST_F(STRDialogTest, TheChannelFieldsFollowTheCalculateStageBox)
{
    ModflowSTRDialog dialog(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR), {streamReach(1, 1, 5, 4)},
                            0, nullptr, QString());
    dialog.show();
    // The casts give the elements of the braced list one common type; without them the type of the
    // list could not be deduced from line edits and a label. The label is included because it is
    // greyed together with its field.
    for (QWidget* field : {static_cast<QWidget*>(dialog.leStreamWidth), static_cast<QWidget*>(dialog.leStreamSlope),
                           static_cast<QWidget*>(dialog.leRoughnessCoefficient),
                           static_cast<QWidget*>(dialog.labelStreamWidth)})
        EXPECT_FALSE(field->isEnabled()) << qPrintable(field->objectName());
    // The stage itself is typed in when it is not calculated, so it stays enabled while the
    // channel fields are off.
    EXPECT_TRUE(dialog.leStreamStage->isEnabled());
    EXPECT_EQ(okMessages(dialog, {{dialog.leStreamWidth, "0"}}), QStringList()) << "unchecked: width not checked";
    EXPECT_EQ(dialog.GetReaches().first().width, 0.0);

    // The same reach with 1 as the calculate-stage argument, so the box is on from the start and
    // the width is now checked.
    ModflowSTRDialog calculated(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR),
                                {streamReach(1, 1, 5, 4)}, 1, nullptr, QString());
    calculated.show();
    EXPECT_TRUE(calculated.leStreamWidth->isEnabled());
    // OK is refused for the width, but the roughness typed here stays in the form. The second
    // attempt does not type it again, and the value 0.03 checked at the end comes from this call.
    EXPECT_EQ(okMessages(calculated, {{calculated.leStreamWidth, "0"}, {calculated.leRoughnessCoefficient, "0.03"}}),
              QStringList{"Stream Width must be > 0."});
    EXPECT_EQ(calculated.focusWidget(), calculated.leStreamWidth);
    EXPECT_EQ(okMessages(calculated, {{calculated.leStreamWidth, "12"}, {calculated.leStreamSlope, "0.001"}}),
              QStringList());
    EXPECT_EQ(calculated.GetReaches().first().width, 12.0);
    EXPECT_EQ(calculated.GetReaches().first().rough, 0.03);
}

TEST_F(STRDialogTest, DeleteAndClearLeaveOneNewReachAndUnsetConcentrationsShowZero)
{
    // The concentrations start at NoValue, which the last part of the test needs. Each dialog gets
    // a list holding a copy of this reach, so the deletion in the first dialog does not touch it.
    ZModflowSTRCell marked = streamReach(1, 1, 5, 4);
    ASSERT_EQ(marked.conc.first(), ModflowCell::NoValue);
    ModflowSTRDialog only(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR), {marked}, 0, nullptr,
                          QString());
    only.show();
    // Deleting the last remaining reach does not leave the dialog empty. A new one takes its
    // place, recognisable by segment 0 and top 0 where the old one had 1 and 5.
    only.actionDelete->trigger();
    EXPECT_EQ(only.label->text(), "Instance 1 of 1 at [1, 5, 7]");
    EXPECT_EQ(only.leSegmentNumber->text(), "0");
    EXPECT_EQ(only.leStreambedTopElevation->text(), "0");

    QList<ZModflowSTRCell> five;
    for (int i = 1; i <= 5; ++i)
        five << streamReach(1, i, 5, 4);
    ModflowSTRDialog cleared(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR), five, 0, nullptr,
                             QString());
    cleared.show();
    // Clear removes all five reaches at once and again leaves one new reach, with the number 0
    // that none of the five had.
    cleared.actionClear->trigger();
    EXPECT_EQ(cleared.label->text(), "Instance 1 of 1 at [1, 5, 7]");
    EXPECT_EQ(cleared.leReachNumber->text(), "0");

    ModflowSTRDialog shown(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR), {marked}, 0, nullptr,
                           QString());
    shown.show();
    // Nothing is typed: showing the reach and accepting it is enough to turn NoValue into 0.
    EXPECT_EQ(okMessages(shown, {}), QStringList());
    for (double value : shown.GetReaches().first().conc)
        ASSERT_EQ(value, 0.0) << "a shown reach's unset concentrations become 0";
}

TEST_F(STRDialogTest, CancelLeavesTheCalculateStageOfThePackageAsItWas)
{
    // The starting value is set explicitly, so that 0 after Cancel and 1 after OK can both be told
    // from it or matched to it.
    streams->ICALC = 0;
    {
        ModflowSTRDialog dialog(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR),
                                {streamReach(1, 1, 5, 4), streamReach(1, 2, 5, 4)}, 0, nullptr, QString());
        dialog.show();
        dialog.cbCalculateStage->setChecked(true);
        // With the box on, width, roughness and slope need sound values, because Next must leave
        // this reach without a message.
        typeInto(dialog.leStreamWidth, "3");
        typeInto(dialog.leRoughnessCoefficient, "0.03");
        typeInto(dialog.leStreamSlope, "0.001");
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList());
        EXPECT_EQ(dialog.label->text(), "Instance 2 of 2 at [1, 5, 7]");
        EXPECT_TRUE(dialog.cbCalculateStage->isChecked()) << "the box stays checked on the next reach";
        QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Checked after the dialog is gone, so nothing written while it closes or is destroyed can be
    // missed.
    EXPECT_EQ(streams->ICALC, 0) << "Cancel undoes the choice made before Next";

    // The counterpart to Cancel: the same choice and the same three values, this time ended with
    // OK, must reach the package.
    ModflowSTRDialog accepted(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR),
                              {streamReach(1, 1, 5, 4)}, 0, nullptr, QString());
    accepted.show();
    accepted.cbCalculateStage->setChecked(true);
    EXPECT_EQ(okMessages(accepted, {{accepted.leStreamWidth, "3"}, {accepted.leRoughnessCoefficient, "0.03"},
                                    {accepted.leStreamSlope, "0.001"}}),
              QStringList());
    EXPECT_EQ(streams->ICALC, 1);
}

TEST_F(STRDialogTest, ThePackageEditsItsCellsAndResetsThroughTheDialog)
{
    // Declared outside the two blocks, as both of them open the dialog through PackageRecordEdits
    // and not by its constructor.
    testsupport::InstalledKindEditors editors(PackageKind::STR);
    // Moves the current cell to row 1, column 2, the last one of the grid with two rows and three
    // columns. Here the reach is stored in the package and looked up by its cell, so the cell must
    // belong to the grid.
    model.grid().currentRow = 1;
    model.grid().currentColumn = 2;
    // Starts from false, so the true value checked after OK comes from the box that the driver
    // ticks.
    streams->setIncludeConcInTransportModel(false);
    {
        // The driver must be in place before the edit starts, because editCurrentCell returns only
        // after the dialog is closed. The function runs on the open dialog and has to end with a
        // button, or the call would not come back.
        ModalDriver<ModflowSTRDialog> driver([](ModflowSTRDialog* dialog) {
            // isVisibleTo asks whether the box itself is hidden within the dialog, so the answer
            // does not depend on the dialog already being on screen.
            EXPECT_FALSE(dialog->comboBox->isVisibleTo(dialog));
            typeInto(dialog->leSegmentNumber, "2");
            typeInto(dialog->leReachNumber, "1");
            typeInto(dialog->leStreambedTopElevation, "5");
            dialog->cbConc->setChecked(true);
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::editCurrentCell(*streams, nullptr);
        // The expectations inside the driver run only if the dialog came up. Without this check a
        // dialog that never opened would go unnoticed there.
        EXPECT_TRUE(driver.handled());
    }
    // The arguments are column, row and layer, the reverse of the order in which the caption shows
    // them. The size is asserted because first() on an empty list is not allowed.
    ASSERT_EQ(streams->reachesAt(2, 1, 0).size(), 1);
    EXPECT_EQ(streams->reachesAt(2, 1, 0).first().segment, 2);
    EXPECT_TRUE(streams->includesConcInTransportModel());

    {
        ModalDriver<ModflowSTRDialog> driver([](ModflowSTRDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Reset - Stream Package");
            EXPECT_TRUE(dialog->comboBox->isVisibleTo(dialog));
            dialog->comboBox->setCurrentIndex(1);
            // Reach 0 is accepted as this is the reset form, where the title carries the prefix
            // and the apply options are visible.
            typeInto(dialog->leReachNumber, "0");
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::reset(*streams, nullptr);
        EXPECT_TRUE(driver.handled());
    }
    // Six reaches in all, one for each cell. The reach entered in the first half does not remain
    // beside the new one, which would make seven.
    EXPECT_EQ(streams->m_PeriodData.Reaches.size(), 3 * 2) << "every cell of the one-layer grid";
}

}  // namespace
