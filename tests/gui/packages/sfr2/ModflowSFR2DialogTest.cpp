// The reach dialog: instances of one cell stepped through, added and deleted, the rows ISFROPT
// locks, the stored choices, the options on OK only, the immediate checks of typed values and
// the sub-editors; the gage records of test1tr_byreach's reaches shown, edited and written.
#include "support/HandedShell.h"
#include "gui/packages/sfr2/ModflowSFR2Dialog.h"
#include "gui/packages/sfr2/ModflowSFR2PolylineDialog.h"
#include "gui/packages/sfr2/SFR2FieldForms.h"

#include "gui/app/GAppData.h"
#include "gui/forms/IntegerRecordTable.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/base/FixtureImport.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/base/TableTyping.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/gage/ZModflowGagePackage.h"
#include "core/packages/sfr2/SFR2Options.h"
#include "gui/packages/sfr2/SFR2OptionsTab.h"
#include "gui/packages/sfr2/SFR2SegmentDialog.h"
#include "gui/packages/sfr2/SFR2SegmentModel.h"
#include "support/ComboItems.h"
#include "support/ModalWatcher.h"
#include "support/OneStationObservations.h"

#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace {

using ReachRow = ModflowSFR2Dialog::ReachRow;

// Layer, Row and Column count from 0, so this reach's cell appears in the dialog's label as [2, 2,
// 3]. The eps of 3.5 passes the dialog's check that the exponent is above 0, and dispsf gets two
// distinct values so that a cancelled edit can be told from a changed one.
ZModflowSFR2Cell reach(int segment, int number, double rchlen = 10)
{
    ZModflowSFR2Cell r;
    r.Layer = 1;
    r.Row = 1;
    r.Column = 2;
    r.iseg = segment;
    r.ireach = number;
    r.rchlen = rchlen;
    r.eps = 3.5;
    r.dispsf = {0.1, 0.2};
    r.cinitsf = {0.0, 0.0};
    return r;
}

// Gives each test a small model with one SFR2 package, ISFROPT 1, a single default segment and the
// current cell at the place reach() uses. Tests compare the package with this state to see whether
// a dialog wrote to it.
class ModflowSFR2DialogTest : public ::testing::Test
{
protected:
    ModflowSFR2DialogTest()
    {
        model.grid().currentLayer = 1;
        model.grid().currentRow = 1;
        model.grid().currentColumn = 2;
        sfr->isfropt = 1;
        sfr->m_PeriodData.segment_data = {ZModflowSFR2Segment()};
    }

    // The members are built in the order they are declared, and later ones use earlier ones: model
    // is bound from project and appData, and sfr takes its parts from model. Moving one of them up
    // would use an object that does not exist yet.
    GAppData appData;
    SmallGridProject project{2};
    ZModflowData& model = testsupport::handedShell(*project.model, appData);
    ZModflowSFR2Package* sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
    // Closes the message boxes; tests that drive a sub-editor stop it first.
    std::optional<testsupport::ModalWatcher> watcher{std::in_place};

    // Reads the text in column 1, where the values stand. The row must have an item there; rows
    // edited through a combo box or button, such as OBSPT and DISPCOEF, are reached through
    // cellWidget() instead.
    static QString value(const ModflowSFR2Dialog& dialog, int row) { return dialog.table->item(row, 1)->text(); }
    static bool editable(const ModflowSFR2Dialog& dialog, int row)
    {
        return dialog.table->item(row, 1)->flags().testFlag(Qt::ItemIsEditable);
    }
    // The watcher is told to leave this dialog alone, so that it closes the message boxes raised
    // over it and not the dialog under test. Tests that type into cells call this first.
    void show(ModflowSFR2Dialog& dialog)
    {
        dialog.show();
        watcher->ignore(&dialog);
    }
};

// The reach table's rows are the fields its forms name, in their order; the vertex table's rows
// after the vertex values are the shape forms.
TEST(SFR2FieldForms, TheFormsNameFieldsOfTheReachTableInRowOrder)
{
    const RecordFieldForms& forms = SFR2FieldForms::forms();
    EXPECT_NO_THROW(forms.checkAgainst(ZModflowSFR2Package::reachFields()));
    const auto rows = forms.cellForms();
    ASSERT_EQ(int(rows.size()), int(ReachRow::ReachRowCount));
    // A sample of rows tied to their keys by hand. The count above and the position loop below
    // hold for every row, but neither would notice two forms that had swapped places together with
    // their positions.
    const std::vector<std::pair<int, const char*>> keys{
        {ReachRow::ISEG, "iseg"},   {ReachRow::PN, "parameterNumber"}, {ReachRow::GAGE, "isObservationPoint"},
        {ReachRow::OBSPT, "observationPointName"}, {ReachRow::WEIGHT, "weight"}, {ReachRow::DISPCOEF, "dispsf"},
        {ReachRow::INITCONC, "cinitsf"}};
    for (const auto& [row, key] : keys)
        EXPECT_STREQ(rows.at(row)->key(), key);
    // A form's position must equal its index in the list, since the tests and the dialog address a
    // row by its ReachRow number.
    for (int row = 0; row < int(rows.size()); ++row)
        EXPECT_EQ(rows.at(row)->cellPosition(), row);
    // The vertex table starts with kVertexValueCount plain values and goes on with the shape
    // forms. The i-th of these must carry the same key as reach row GAGE + i, so inserting a reach
    // row after GAGE without a matching vertex row breaks this.
    const auto vertexRows = forms.shapeForms();
    ASSERT_EQ(int(vertexRows.size()), ModflowSFR2PolylineDialog::VertexRowCount - ZModflowSFR2Package::kVertexValueCount);
    for (int i = 0; i < int(vertexRows.size()); ++i) {
        EXPECT_EQ(vertexRows.at(i)->shapePosition(), ZModflowSFR2Package::kVertexValueCount + i);
        EXPECT_STREQ(vertexRows.at(i)->key(), rows.at(ReachRow::GAGE + i)->key());
    }
}

// The Options tab's widgets are the options' forms: each spin box in its field's range.
TEST(SFR2FieldForms, TheOptionsTabShowsTheOptionsTable)
{
    EXPECT_NO_THROW(SFR2FieldForms::options().checkAgainst(SFR2Options::fields()));
    SFR2OptionsTab tab(nullptr);
    const std::vector<std::tuple<QSpinBox*, const char*, int, int>> spins{{tab.sbNumtim, "numtim", 0, 99},
                                                                          {tab.sbNstrail, "Nstrail", 1, 99},
                                                                          {tab.sbIsuzn, "Isuzn", 1, 999},
                                                                          {tab.sbNsfrsets, "Nsfrsets", 1, 999}};
    for (const auto& [spin, key, lowest, highest] : spins) {
        ASSERT_NE(spin, nullptr) << key;
        EXPECT_EQ(spin->minimum(), lowest) << key;
        EXPECT_EQ(spin->maximum(), highest) << key;
        // The lower bound is compared with the options table as well as with the literal, so a
        // change to one of them alone fails here. The upper bound is compared with the literal
        // alone.
        EXPECT_EQ(spin->minimum(), int(SFR2Options::fields().find(key)->lower())) << key;
    }
    ASSERT_NE(tab.cbISFROPT, nullptr);
    // Compares the number of choices, not their texts. The dialogs' tests use the combo index as
    // the ISFROPT value, so an entry too many or too few would shift that meaning.
    EXPECT_EQ(size_t(tab.cbISFROPT->count()), SFR2Options::fields().find("isfropt")->allowedValues().size());
    ASSERT_NE(tab.cbTransroute, nullptr);
    EXPECT_TRUE(tab.cbTransroute->isCheckable());
    EXPECT_EQ(tab.sbNumtim->parentWidget(), tab.cbTransroute) << "NUMTIM sits in the TRANSROUTE group";
}

TEST_F(ModflowSFR2DialogTest, OneReachAtTheCurrentCell)
{
    ModflowSFR2Dialog dialog(sfr, {reach(1, 1)}, nullptr, GAppData::settingsFile());
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 1 at [2, 2, 3]");
    EXPECT_FALSE(dialog.pbPrevious->isEnabled());
    EXPECT_FALSE(dialog.pbNext->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), "Streamflow-Routing Package (SFR2)");
    EXPECT_EQ(value(dialog, ReachRow::RCHLEN), "10");
    EXPECT_EQ(dialog.table->item(ReachRow::EPS, 0)->text(), "EPS [-]");
    EXPECT_EQ(dialog.table->item(ReachRow::STRHC1, 0)->text(), "STRHC1 [m/s]") << "in the model's units";
    EXPECT_EQ(dialog.table->item(ReachRow::STRHC1, 2)->text(), "Hydraulic conductivity of the streambed");
    EXPECT_TRUE(dialog.table->item(ReachRow::DISPCOEF, 2)->text().startsWith("Click the Edit button"))
        << "the dialog's own description";
    // The dialog has not been shown, so isVisible() would be false for all its children.
    // isHidden() is true just for a child hidden explicitly, which is what this needs to tell. The
    // box is for the reset form of the dialog.
    EXPECT_TRUE(dialog.comboBox->isHidden());
    auto* period = qobject_cast<QGroupBox*>(dialog.table1->parentWidget());
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->title(), "Properties of Stress Period 1");
}

// The package's model gives the dialog its gaging stations, current cell and units; a package
// made without a model offers None alone, a new reach at the first cell and the bare dimensions.
TEST_F(ModflowSFR2DialogTest, TheModelGivesStationsCellAndUnits)
{
    testsupport::giveOneStation(model, "g1", "Upper Gage", &ObservationPoint::streamflowObserved);
    // Built from empty PackageParts, so it has no model to ask and nothing owns it but this scope.
    ZModflowSFR2Package detached(PackageParts{}, nullptr);
    const struct {
        const char* what;
        ZModflowSFR2Package* package;
        QStringList offered;
        QString label, units;
    } cases[] = {{"of the model", sfr, {"None", "Upper Gage"}, "Instance 1 of 1 at [2, 2, 3]", "STRHC1 [m/s]"},
                 {"without a model", &detached, {"None"}, "Instance 1 of 1 at [1, 1, 1]", "STRHC1 [L/T]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty reach list makes the dialog start with one fresh reach, and its label shows
        // where that reach was put: the model's current cell 1, 1, 2 gives [2, 2, 3], while
        // without a model it is cell 0, 0, 0, shown as [1, 1, 1].
        ModflowSFR2Dialog dialog(c.package, {}, nullptr, GAppData::settingsFile());
        auto* choice = qobject_cast<QComboBox*>(dialog.table->cellWidget(ReachRow::OBSPT, 1));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(testsupport::sortedComboItems(*choice), c.offered);
        EXPECT_EQ(dialog.label->text(), c.label);
        EXPECT_EQ(dialog.table->item(ReachRow::STRHC1, 0)->text(), c.units);
    }
}

TEST_F(ModflowSFR2DialogTest, TypedValuesSurviveNextAndPrevious)
{
    ModflowSFR2Dialog dialog(sfr, {reach(1, 1), reach(1, 2), reach(1, 3)}, nullptr, GAppData::settingsFile());
    show(dialog);
    EXPECT_FALSE(dialog.pbPrevious->isEnabled());
    EXPECT_TRUE(dialog.pbNext->isEnabled());
    typeIntoTableCell(dialog.table, ReachRow::RCHLEN, 1, "12.5");
    typeIntoTableCell(dialog.table, ReachRow::STRTHICK, 1, "abc");  // unchecked: stored as 0
    // Leaving an instance stores what its table shows, and coming back fills the table from the
    // stored reach. Two steps forward and two back therefore prove that 12.5 was stored, and turn
    // the unreadable thickness into the 0 it was stored as.
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    EXPECT_EQ(dialog.label->text(), "Instance 2 of 3 at [2, 2, 3]");
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    EXPECT_FALSE(dialog.pbNext->isEnabled());
    QTest::mouseClick(dialog.pbPrevious, Qt::LeftButton);
    QTest::mouseClick(dialog.pbPrevious, Qt::LeftButton);
    EXPECT_EQ(value(dialog, ReachRow::RCHLEN), "12.5");
    EXPECT_EQ(value(dialog, ReachRow::STRTHICK), "0");
    EXPECT_TRUE(watcher->texts().isEmpty());
}

TEST_F(ModflowSFR2DialogTest, DeletingAndClearingNeverLeaveTheListEmpty)
{
    ModflowSFR2Dialog dialog(sfr, {reach(1, 1), reach(2, 1)}, nullptr, GAppData::settingsFile());
    // Deleting the first of two reaches moves the second up, so the label says 1 of 1 and ISEG
    // shows 2. Deleting that last one puts a fresh reach with ISEG 0 in its place, which is why
    // the count stays 1.
    dialog.actionDelete->trigger();
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 1 at [2, 2, 3]");
    EXPECT_EQ(value(dialog, ReachRow::ISEG), "2");
    dialog.actionDelete->trigger();
    EXPECT_EQ(dialog.reachCount(), 1);
    EXPECT_EQ(value(dialog, ReachRow::ISEG), "0");

    // Add appends a reach and steps to it at once. Clear then goes from two reaches back to a
    // single one, the same lower limit that Delete keeps.
    dialog.actionAdd->trigger();
    EXPECT_EQ(dialog.label->text(), "Instance 2 of 2 at [2, 2, 3]");
    dialog.actionClear->trigger();
    EXPECT_EQ(dialog.reachCount(), 1);
    dialog.accept();
    EXPECT_TRUE(dialog.getReaches().isEmpty());  // the fresh reach has no segment
}

TEST_F(ModflowSFR2DialogTest, IsfroptLocksTheUnsaturatedRows)
{
    ModflowSFR2Dialog dialog(sfr, {reach(1, 1)}, nullptr, GAppData::settingsFile());
    struct Case {
        int isfropt;
        bool slope, thts, uhc, group;
    };
    // SLOPE and STRHC1 open for ISFROPT 1 to 3, THTS and EPS for 2 and 3, UHC for 3 alone. The
    // order mixes locking and unlocking. The package is already at 1, so the first case changes
    // nothing in the combo box and checks the locks the dialog opened with.
    for (const Case& c : QList<Case>{{1, true, false, false, false}, {3, true, true, true, true},
                                     {2, true, true, false, true}, {0, false, false, false, false}}) {
        dialog.cbISFROPT->setCurrentIndex(c.isfropt);
        EXPECT_EQ(editable(dialog, ReachRow::SLOPE), c.slope) << c.isfropt;
        EXPECT_EQ(editable(dialog, ReachRow::STRHC1), c.slope) << c.isfropt;
        EXPECT_EQ(editable(dialog, ReachRow::THTS), c.thts) << c.isfropt;
        EXPECT_EQ(editable(dialog, ReachRow::EPS), c.thts) << c.isfropt;
        EXPECT_EQ(editable(dialog, ReachRow::UHC), c.uhc) << c.isfropt;
        EXPECT_EQ(dialog.options->gbUnsatOpt->isEnabled(), c.group) << c.isfropt;
        EXPECT_TRUE(editable(dialog, ReachRow::RCHLEN));
    }
    dialog.cbISFROPT->setCurrentIndex(1);
    // Adding a reach shows another instance in the table, and the locks of the chosen ISFROPT must
    // hold for it too: with 1, THTS stays closed and SLOPE open.
    dialog.actionAdd->trigger();
    EXPECT_FALSE(editable(dialog, ReachRow::THTS));
    EXPECT_TRUE(editable(dialog, ReachRow::SLOPE));
}

TEST_F(ModflowSFR2DialogTest, ChoicesAndOptionsStoredOnOkOnly)
{
    // This length has more digits than the 12 a cell shows. If OK read the untouched cell back,
    // the exact comparison below would fail, so the value must come from the stored reach unless
    // it was edited.
    ZModflowSFR2Cell first = reach(1, 1, 328.0839895013123);
    // A lower-case "none" must still select the None entry. On OK it comes back as "-999999999",
    // the text that stands for no station.
    first.observationPointName = "none";
    {
        ModflowSFR2Dialog dialog(sfr, {first}, nullptr, GAppData::settingsFile());
        QSignalSpy closed(&dialog, &XDialog::closed);
        EXPECT_EQ(getCellComboBoxIndex(dialog.table, ReachRow::OBSPT, 1), 0);
        EXPECT_EQ(qobject_cast<QComboBox*>(dialog.table->cellWidget(ReachRow::OBSPT, 1))->currentText(), "None");
        EXPECT_EQ(qobject_cast<QComboBox*>(dialog.table1->cellWidget(1, 1))->currentText(), "None");
        // The first entry, None, stands for -1, so the stored type is the index less one: index 3
        // gives boundaryType 2 below.
        qobject_cast<QComboBox*>(dialog.table1->cellWidget(1, 1))->setCurrentIndex(3);
        // Text that is not a number does not hold up OK; the weight is stored as 0.
        dialog.options->leWeight->setText("abc");
        dialog.options->cbTransroute->setChecked(true);
        dialog.cbISFROPT->setCurrentIndex(3);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        const QList<ZModflowSFR2Cell> reaches = dialog.getReaches();
        ASSERT_EQ(reaches.size(), 1);
        EXPECT_EQ(reaches.first().observationPointName, "-999999999");
        EXPECT_EQ(reaches.first().boundaryType, 2);
        // Both indices count from 0, row by row: row 1 of three columns plus column 2 gives 1 * 3
        // + 2 = 5, and layer 1 adds the six cells of the layer above it, 6 + 5 = 11. The reach
        // passed in had neither set by reach(), so OK fills them in.
        EXPECT_EQ(reaches.first().cellindex2D, 5);
        EXPECT_EQ(reaches.first().cellindex3D, 11);
        EXPECT_EQ(reaches.first().rchlen, 328.0839895013123);  // shown with 12 digits, kept whole
        // OK ends the dialog through its result; the closed signal must not be sent as well.
        EXPECT_EQ(closed.count(), 0);
        QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
        EXPECT_TRUE(settings.contains("Dialogs/ModflowSFR2Dialog/spv0"));
        EXPECT_EQ(sfr->weight, 0.0);
        EXPECT_TRUE(sfr->transientRoute);
        EXPECT_EQ(sfr->isfropt, 3);
    }
    // An ISFROPT the list does not offer shows no choice and stays.
    sfr->isfropt = 5;
    ModflowSFR2Dialog unknown(sfr, {first}, nullptr, GAppData::settingsFile());
    EXPECT_EQ(unknown.cbISFROPT->currentIndex(), -1);
    // With no entry chosen the combo index is -1. Accepting must leave the package's 5 alone and
    // not store that -1.
    unknown.accept();
    EXPECT_EQ(sfr->isfropt, 5);
    // Puts back the value the first dialog stored, so that the cancelled dialog below has a known
    // ISFROPT to leave unchanged.
    sfr->isfropt = 3;

    ModflowSFR2Dialog cancelled(sfr, {first}, nullptr, GAppData::settingsFile());
    // Three kinds of option widget are changed, a spin box, a line edit and a combo box, since
    // each is written to the package on its own and Cancel must hold back all three.
    cancelled.options->sbNumtim->setValue(42);
    cancelled.options->leFlwtol->setText("7");
    cancelled.cbISFROPT->setCurrentIndex(0);
    QTest::mouseClick(cancelled.pbCancel, Qt::LeftButton);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_EQ(sfr->numtim, 10);
    EXPECT_EQ(sfr->flwtol, 0.001);
    EXPECT_EQ(sfr->isfropt, 3);
}

TEST_F(ModflowSFR2DialogTest, TypedValuesAreCheckedAtOnce)
{
    struct Case {
        int row;
        const char* typed;
        const char* message;  // empty: accepted
    };
    const QString iseg = "ISEG must be a number that lies between 0 and 100000.\n\n";
    // The cases sit on the edges of each rule: ISEG takes 100000 but not 100001, RCHLEN takes 0
    // where EPS and UHC do not, and SLOPE takes any number, negative ones too. STRTHICK has no
    // immediate check, so "abc" passes without a message. "ISEG" as a message is short for the
    // full text above.
    const QList<Case> cases{
        {ReachRow::ISEG, "100000", ""},          {ReachRow::ISEG, "100001", "ISEG"},   {ReachRow::ISEG, "-1", "ISEG"},
        {ReachRow::ISEG, "1.5", "ISEG"},         {ReachRow::ISEG, "", "ISEG"},         {ReachRow::RCHLEN, "0", ""},
        {ReachRow::RCHLEN, "-0.1", "Reach Length must be >= 0.\n\n"},
        {ReachRow::SLOPE, "-0.002", ""},         {ReachRow::SLOPE, "abc", "Stream Slope must be a numeric value.\n\n"},
        {ReachRow::EPS, "0", "Brooks-Corey exponent must be > 0.\n\n"},   {ReachRow::EPS, "3.5", ""},
        {ReachRow::UHC, "0", "Vertical saturated hydraulic conductivity must be > 0.\n\n"},
        {ReachRow::PN, "9999", ""},              {ReachRow::PN, "10000", "PN must be a number that lies between 0 and 9999.\n\n"},
        {ReachRow::WEIGHT, "-1", "WEIGHT must be >= 0.\n\n"},
        {ReachRow::STRTHICK, "abc", ""},
    };
    ZModflowSFR2Cell stored = reach(4, 2, 1234.56789012);
    stored.uhc = 0.5;
    ModflowSFR2Dialog dialog(sfr, {stored}, nullptr, GAppData::settingsFile());
    // The package is at 1, which locks EPS and UHC. With 3 all the rows typed into below are open.
    dialog.cbISFROPT->setCurrentIndex(3);
    show(dialog);
    for (const Case& c : cases) {
        watcher->clear();
        typeIntoTableCell(dialog.table, c.row, 1, c.typed);
        const QString expected = QString(c.message) == "ISEG" ? iseg : QString(c.message);
        EXPECT_EQ(watcher->texts(), expected.isEmpty() ? QStringList() : QStringList{expected}) << c.typed;
        // A refused ISEG goes back to the stored 4, not to the 100000 accepted on screen in the
        // first case: an accepted value stays in the cell and reaches the stored reach later, when
        // the instance is left or OK is pressed.
        if (!expected.isEmpty() && c.row == ReachRow::ISEG) {
            EXPECT_EQ(value(dialog, c.row), "4") << c.typed;
        }
    }
    watcher->clear();
    // The refused cell is refilled with six significant digits, 1234.57, while the stored length
    // is untouched. Showing the instance again brings back all twelve digits, 1234.56789012.
    typeIntoTableCell(dialog.table, ReachRow::RCHLEN, 1, "-5");
    EXPECT_EQ(value(dialog, ReachRow::RCHLEN), "1234.57");
    EXPECT_EQ(watcher->texts().size(), 1);
    dialog.ShowInstance(0);
    EXPECT_EQ(value(dialog, ReachRow::RCHLEN), "1234.56789012");
}

TEST_F(ModflowSFR2DialogTest, ANewReachsRefusedEpsShowsOneMessage)
{
    // A fresh reach has an EPS of 0, which would itself fail the check for a value above 0.
    // Putting that 0 back after refusing -1 must not be checked like typed text, or a second
    // message would follow the first.
    ModflowSFR2Dialog dialog(sfr, {}, nullptr, GAppData::settingsFile());
    // EPS is locked under the fixture's ISFROPT 1; 2 is the lowest value that opens it.
    dialog.cbISFROPT->setCurrentIndex(2);
    show(dialog);
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 1 at [2, 2, 3]");
    typeIntoTableCell(dialog.table, ReachRow::EPS, 1, "-1");
    EXPECT_EQ(watcher->texts(), QStringList{"Brooks-Corey exponent must be > 0.\n\n"});
    EXPECT_EQ(value(dialog, ReachRow::EPS), "0");
}

TEST_F(ModflowSFR2DialogTest, SubEditorsChangeTheCopiesOnlyWhenAccepted)
{
    ModflowSFR2Dialog dialog(sfr, {reach(1, 1)}, nullptr, GAppData::settingsFile());
    dialog.show();
    // Left running, the watcher would treat the sub-editors as boxes to close before the
    // ModalDriver could work in them.
    watcher.reset();
    appData.session().setChanged(false);
    {
        ModalDriver<ConcentrationDialog> cancel([](ConcentrationDialog* editor) { editor->reject(); });
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog.table->cellWidget(ReachRow::DISPCOEF, 1)), Qt::LeftButton);
        EXPECT_TRUE(cancel.handled());
    }
    // Opening the concentration editor is enough to mark the session changed, even though this one
    // was cancelled.
    EXPECT_TRUE(appData.session().isChanged());
    {
        ModalDriver<ConcentrationDialog> edit([](ConcentrationDialog* editor) {
            editor->table->item(0, 2)->setText("7.5");
            editor->accept();
        });
        // Calls the slot behind the cell's button directly. Row 0 of the editor's table is the
        // first entry of cinitsf, so 7.5 is expected at index 0 below, while dispsf, whose editor
        // was cancelled, keeps 0.1 and 0.2.
        dialog.table_ValueChanged(ReachRow::INITCONC, 1);
        EXPECT_TRUE(edit.handled());
    }

    {
        ModalDriver<SFR2SegmentDialog> segments([](SFR2SegmentDialog* editor) {
            // ISFROPT 0 chosen on screen but not stored: the streambed columns are not shaded.
            const QModelIndex hcond = editor->tableModel()->index(0, SFR2SegmentModel::HCOND1);
            EXPECT_FALSE(hcond.data(Qt::BackgroundRole).value<QBrush>().color() == QColor(200, 200, 200));
            editor->addClicked();
            editor->accept();
        });
        // The segment editor takes its shading from the package's stored ISFROPT, still 1 here,
        // and not from the choice on screen. The dialog writes that choice on OK.
        dialog.cbISFROPT->setCurrentIndex(0);
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog.table1->cellWidget(0, 1)), Qt::LeftButton);
        EXPECT_TRUE(segments.handled());
    }
    EXPECT_EQ(dialog.getSegments().size(), 2);
    // The accepted sub-edits live in the dialog's own copies, so after a reject getReaches() and
    // getSegments() still return them, with 7.5 and two segments, while the package keeps its one
    // segment and ISFROPT 1. A caller must look at the result before using the copies.
    dialog.reject();
    ASSERT_EQ(dialog.getReaches().size(), 1);
    EXPECT_EQ(dialog.getReaches().first().dispsf, (QList<double>{0.1, 0.2}));
    EXPECT_EQ(dialog.getReaches().first().cinitsf.value(0), 7.5);
    EXPECT_EQ(sfr->m_PeriodData.segment_data.size(), 1);
    EXPECT_EQ(sfr->isfropt, 1);

    // ISFROPT 1 chosen on screen, the package still at 0: the streambed columns are shaded.
    sfr->isfropt = 0;
    ModflowSFR2Dialog greyed(sfr, {reach(1, 1)}, nullptr, GAppData::settingsFile());
    greyed.cbISFROPT->setCurrentIndex(1);
    greyed.show();
    ModalDriver<SFR2SegmentDialog> shaded([](SFR2SegmentDialog* editor) {
        const QModelIndex hcond = editor->tableModel()->index(0, SFR2SegmentModel::HCOND1);
        EXPECT_TRUE(hcond.data(Qt::BackgroundRole).value<QBrush>().color() == QColor(200, 200, 200));
        editor->reject();
    });
    greyed.table1_ValueChanged(0, 1);
    EXPECT_TRUE(shaded.handled());
}

// ---- The imported test1tr_byreach model ----

class SFR2FixtureDialog : public ::testing::Test, public ModelTestProject
{
protected:
    // The factories are registered before the test body runs, because importing the model has to
    // create its packages from them.
    SFR2FixtureDialog() { registerBasicPackageFactories(); }
    GAppData appData;
};

// Reach 6 of segment 8 (row 13, column 1) carries the file's second gage record (unit 84, OUTTYPE
// 1). Its records are shown under the reach's properties; accepted as shown the gage file and
// the name file's gage files stay; edited, added to or removed (the reach then a gage of the
// program's own file) they are what the gage file writes.
TEST_F(SFR2FixtureDialog, TheReachsGageRecordsAreShownEditedAndWritten)
{
    if (!QFile::exists(testsupport::fixturesDir() + "/mf2005/test1tr_byreach/test1tr_byreach.nam"))
        GTEST_SKIP() << "the test1tr_byreach fixture is not there";
    // The import works on a copy, so the fixture folder stays as it is for other tests.
    const QString work = folder.filePath("byreach");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/test1tr_byreach", work));
    std::unique_ptr<ZModflowData> model = importFixtureModelWithStreams(work + "/test1tr_byreach.nam", "byreach", folder.path());
    ASSERT_NE(model, nullptr);
    auto* sfr = model->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    auto* gages = model->packageSet().packageAs<ZModflowGagePackage>(PackageKind::GAGE);
    ASSERT_NE(sfr, nullptr);
    ASSERT_NE(gages, nullptr);
    // Counted from 0: layer 1, row 13, column 1, the cell of reach 6 of segment 8. The requests in
    // the loop below ask for the same cell.
    model->grid().currentLayer = 0;
    model->grid().currentRow = 12;
    model->grid().currentColumn = 0;
    // The units of the gage files that the package lists for the name file, in its order. Unit 81
    // is left out because it belongs to the reach flows and not to a gage.
    const auto gageUnits = [&] {
        QList<int> units;
        for (const NameFileOutput& file : sfr->outputFiles())
            if (file.unit != 81)  // the reach flows
                units << file.unit;
        return units;
    };
    // The first line is the number of records; each other line is segment, reach, unit and
    // OUTTYPE, so "8 6 84 1" is reach 6 of segment 8 on unit 84.
    const QStringList imported{"7", "1 4 83 0", "8 6 84 1", "2 3 85 2", "4 3 86 3", "5 4 87 4", "3 5 88 4", "3 1 89 5"};
    ASSERT_EQ(gages->Records(), imported);
    using Records = QList<IntegerRecordTable::Record>;
    // The steps run on one model and each starts from what the one before wrote, so their order
    // matters. A shown record is its place in the file counted from 1, its unit and its OUTTYPE:
    // "8 6 84 1" stands second and shows as {2, 84, 1}.
    const struct {
        const char* what;
        std::function<void(ModflowSFR2Dialog&)> edit;
        Records shown;
        QStringList written;
        QList<int> units;
    } steps[] = {
        {"as imported", [](ModflowSFR2Dialog&) {}, {{2, 84, 1}}, imported, {83, 84, 85, 86, 87, 88, 89}},
        {"unit and OUTTYPE edited, a record added",
         [](ModflowSFR2Dialog& dialog) {
             // Field 1 is the unit and field 2 the OUTTYPE. The changed record keeps its second
             // place, while the added one goes to the end as "8 6 90 1", its unit one above the
             // highest in the file, 89.
             dialog.gageTable->field(0, 1)->setValue(44);
             dialog.gageTable->field(0, 2)->setValue(3);
             dialog.pbAddGageRecord->click();
         },
         {{2, 84, 1}},
         {"8", "1 4 83 0", "8 6 44 3", "2 3 85 2", "4 3 86 3", "5 4 87 4", "3 5 88 4", "3 1 89 5", "8 6 90 1"},
         {83, 44, 85, 86, 87, 88, 89, 90}},
        {"every record removed",
         [](ModflowSFR2Dialog& dialog) {
             // The button removes the current row, so a row is selected again before each click.
             // Six file records remain, and the reach, still marked as a gage, is written once
             // more as "8 6 523 1", which makes 7. That unit is not among the package's files, so
             // units lists six.
             while (dialog.gageTable->rowCount() > 0) {
                 dialog.gageTable->setCurrentCell(0, 1);
                 dialog.pbRemoveGageRecord->click();
             }
         },
         {{2, 44, 3}, {8, 90, 1}},
         {"7", "1 4 83 0", "2 3 85 2", "4 3 86 3", "5 4 87 4", "3 5 88 4", "3 1 89 5", "8 6 523 1"},
         {83, 85, 86, 87, 88, 89}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // The request is made anew in each round, so the dialog gets the reach with the records
        // the previous round applied.
        std::optional<ZModflowSFR2Package::ReachEditRequest> request =
            sfr->cellEditRequest(CellEditPlace::CurrentCell, 0, 12, 0);
        ASSERT_TRUE(request.has_value());
        ASSERT_EQ(request->reaches.size(), 1);
        ModflowSFR2Dialog dialog(sfr, request->reaches, nullptr, GAppData::settingsFile());
        EXPECT_EQ(dialog.gageTable->records(), step.shown);
        EXPECT_FALSE(dialog.gageTable->field(0, 0)->isEnabled()) << "the place is the file's";
        step.edit(dialog);
        // Created after the edit and told to leave the dialog alone, so it catches a message box
        // raised by OK; any text it holds fails the step and is printed.
        testsupport::ModalWatcher watcher(&dialog);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_TRUE(watcher.texts().isEmpty()) << watcher.texts().join('|').toStdString();
        request->reaches = dialog.getReaches();
        request->segments = dialog.getSegments();
        // OK changes just the dialog's copies. The package and the gage file's records change when
        // the edited request is applied, so the checks have to follow this call.
        sfr->applyCellEdit(*request);
        EXPECT_EQ(gages->Records(), step.written);
        EXPECT_EQ(gageUnits(), step.units);
    }
}

}  // namespace
