/*
 * Opens the GSFLOW dialogs on a small test model and checks what they show, what accept or reject
 * writes back, and what survives in the settings file. Editors are reached by fixed table rows, so
 * a row added or moved in a dialog shifts the numbers used here. Where a click opens a modal child
 * dialog, the handler that drives the child is registered with onModal before the click. Results
 * are read from the model's own objects, or from a second dialog built on the same model and
 * settings file to show that they were really kept.
 */
#include "gui/gsflow/GSFLOWOCDialog.h"
#include "gui/gsflow/GSFLOWSettingsDialog.h"
#include "gui/gsflow/GsflowEditorTestModel.h"
#include "gui/gsflow/GsflowHRUVariables.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "gui/gsflow/HRUDataDialog.h"
#include "gui/gsflow/InterceptionDialog.h"
#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/DoubleSpinBoxDelegate.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XTableView.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/ModelParts.h"
#include "core/model/ZFDModel.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ZObservation.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::onModal;

class GsflowDialogsTest : public GsflowEditorTestModel
{
protected:
    // Creates the set on first use and returns the model's own set afterwards, so repeated
    // addPoint calls fill one set.
    ZObservation& observationSet()
    {
        if (!model->observationSet())
            model->setObservationSet(new ZObservation(model.get()));  // the model deletes it
        return *ZObservation::ofModel(model.get());
    }
    void addPoint(const QString& id, double elevation)
    {
        ObservationPoint point;
        point.id = point.name = id;
        point.elevation = elevation;
        observationSet().points.insert(id, point);
    }
    // Clicks the button in column 1 of the row as a person would. Callers read the outcome
    // straight after the click, so any onModal handler has to be registered first. ASSERT_NE
    // leaves only this helper: with no button there, the failure is recorded and the calling test
    // goes on.
    static void release(QTableWidget* table, int row)
    {
        auto* button = qobject_cast<QPushButton*>(table->cellWidget(row, 1));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

// ---- Simulation settings ----

TEST_F(GsflowDialogsTest, AChangedElevationUnitRescalesTheObservationElevations)
{
    settings().elev_units = 0;  // feet, as a set-up stored so
    addPoint("p1", 100.0);
    addPoint("p2", 10.0);
    {
        // Accepting with the unit untouched must leave the elevations alone; otherwise every OK
        // would scale them once more.
        GSFLOWSettingsDialog unchanged(nullptr, model.get(), settingsPath());
        unchanged.accept();
    }
    EXPECT_DOUBLE_EQ(observationSet().points["p1"].elevation, 100.0);
    GSFLOWSettingsDialog dialog(nullptr, model.get(), settingsPath());
    // Row 8 holds the elevation unit. Going from 0 (feet) to 1 (metres) multiplies by 0.3048, so
    // 100 becomes 30.48 and 10 becomes 3.048.
    qobject_cast<QComboBox*>(dialog.table->cellWidget(8, 1))->setCurrentIndex(1);
    dialog.accept();
    EXPECT_EQ(settings().elev_units, 1);
    EXPECT_DOUBLE_EQ(observationSet().points["p1"].elevation, 30.48);
    EXPECT_DOUBLE_EQ(observationSet().points["p2"].elevation, 3.048);
}

// The dialog shows the model's period while the person set none; dates the person gives are
// theirs (checked before a run), and giving the model's dates back lets the period follow again.
TEST_F(GsflowDialogsTest, ThePeriodShowsTheModelsUntilThePersonSetsOne)
{
    // A single transient period of length 10 puts the model's end at start + 10 days, the date the
    // dialog is expected to show.
    ZModflowDiscretization& dis = *model->grid().discretization;
    StressPeriod transient;
    transient.isSteady = false;
    transient.Length = 10;
    transient.nTimeSteps = 10;
    dis.periods = {transient};
    const QDate start = dis.GetStartDateTime().date();
    // The stored end, 99 days after the start, disagrees with the model on purpose: a dialog that
    // simply showed the stored date would fail here.
    settings().end_time = settings().start_time.addDays(99);  // stored before the periods changed
    const auto dateEditor = [](GSFLOWSettingsDialog& dialog, int row) {
        return qobject_cast<QDateTimeEdit*>(dialog.table->cellWidget(row, 1));
    };
    {
        GSFLOWSettingsDialog dialog(nullptr, model.get(), settingsPath());
        ASSERT_NE(dateEditor(dialog, 2), nullptr);
        EXPECT_EQ(dateEditor(dialog, 2)->date(), start.addDays(10));
        EXPECT_EQ(dialog.table->item(2, 2)->text(),
                  "Simulation end date of GSFLOW (follows the model until set)");
        // Start + 5 differs from the model's end, so accept has to set periodSet and keep this
        // date. The next dialog then drops the "follows the model" note from its description.
        dateEditor(dialog, 2)->setDate(start.addDays(5));
        dialog.accept();
    }
    EXPECT_TRUE(settings().periodSet);
    EXPECT_EQ(settings().end_time.date(), start.addDays(5));
    {
        GSFLOWSettingsDialog dialog(nullptr, model.get(), settingsPath());
        EXPECT_EQ(dialog.table->item(2, 2)->text(), "Simulation end date of GSFLOW");
        // Start + 10 equals the model's end again, which is what clears periodSet on accept; there
        // is no separate reset control in this path.
        dateEditor(dialog, 2)->setDate(start.addDays(10));
        dialog.accept();
    }
    EXPECT_FALSE(settings().periodSet);
    // With periodSet cleared, a longer period alone moves the shown end to start + 20, though the
    // end stored so far was start + 10.
    dis.periods[0].Length = 20;
    GSFLOWSettingsDialog dialog(nullptr, model.get(), settingsPath());
    EXPECT_EQ(dateEditor(dialog, 2)->date(), start.addDays(20));
}

TEST_F(GsflowDialogsTest, SettingsEditorsHoldTheirRangesAndOfferOnlyNoneWithoutRunoffStations)
{
    // A station that is not among the choices. The outlet list falls back to its one entry, None,
    // and accept replaces the stored name with the value for None.
    settings().outlet_sta = QStringLiteral("gone");
    GSFLOWSettingsDialog dialog(nullptr, model.get(), settingsPath());
    auto* iterations = qobject_cast<QSpinBox*>(dialog.table->cellWidget(11, 1));
    ASSERT_NE(iterations, nullptr);
    // QSpinBox clamps values set from code as well, so 1 comes back as 3 and 60000 as 50000. The
    // last value set is the one accept stores below.
    iterations->setValue(1);
    EXPECT_EQ(iterations->value(), 3);
    iterations->setValue(60000);
    EXPECT_EQ(iterations->value(), 50000);
    auto* outlet = qobject_cast<QComboBox*>(dialog.table->cellWidget(10, 1));
    ASSERT_EQ(outlet->count(), 1);
    EXPECT_EQ(outlet->itemText(0), "None");
    for (int row = 0; row < dialog.table->rowCount(); ++row)
        EXPECT_EQ(dialog.table->rowHeight(row), 26) << row;
    dialog.accept();
    EXPECT_EQ(settings().outlet_sta, "-999999999");
    EXPECT_EQ(settings().mxsziter, 50000);
    // Reading into a second settings object shows that accept wrote to the project and did not
    // merely change the object in memory.
    GsflowSettings reread(model.get(), &model->grid());
    ASSERT_TRUE(reread.readXML(ZObservation::ofModel(model.get())));
    EXPECT_EQ(reread.mxsziter, 50000);
}

// The cascade tolerance is an area PRMS reads in acres: a model in feet shows it so, a model in
// metres in square metres, and either stores acres.
TEST_F(GsflowDialogsTest, TheCascadeToleranceIsShownInTheModelsAreaUnit)
{
    const struct {
        const char* what;
        int lengthUnit;
        double shown;
        const char* unit;
    } cases[] = {{"feet", 0, 2.0, "acres"}, {"metres", 1, 2.0 / 0.000247105, "m^2"}};
    // One acre-per-square-metre factor serves both directions: 2.0 acres / 0.000247105 is about
    // 8093.73 m^2. Doubling the shown figure must store 4.0 acres in either unit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The unit has to be set before the dialog is built, because the shown value and the
        // description are checked without any further refresh.
        modelObjectOf(model.get())->lengthUnit = c.lengthUnit;
        settings().cascade_tol = 2.0;
        GSFLOWSettingsDialog dialog(nullptr, model.get(), settingsPath());
        auto* tolerance = qobject_cast<QDoubleSpinBox*>(dialog.table->cellWidget(5, 1));
        ASSERT_NE(tolerance, nullptr);
        EXPECT_NEAR(tolerance->value(), c.shown, 0.001);
        EXPECT_EQ(dialog.table->item(5, 2)->text(),
                  QString("Cascade area below which a cascade link is ignored. Unit = [%1]").arg(c.unit));
        tolerance->setValue(c.shown * 2);
        dialog.accept();
        // In the metres case 1e-6 acres is only about 0.004 m^2, so rounding in the spin box and
        // the conversion back must together stay below that.
        EXPECT_NEAR(settings().cascade_tol, 4.0, 1e-6);
    }
}

TEST_F(GsflowDialogsTest, SettingsTheProjectRefusesAreReported)
{
    refuseRowsNamed(settings().rowName());
    QStringList messages;
    // Collects every message instead of checking inside the handler, so the comparison below also
    // fails when no box appears at all.
    onModal<QMessageBox>([&messages](QMessageBox& box) {
        messages << box.text();
        box.close();
    });
    GSFLOWSettingsDialog dialog(nullptr, model.get(), settingsPath());
    dialog.accept();
    EXPECT_EQ(messages, QStringList{"The GSFLOW settings could not be stored in the project."});
}

// ---- The module frame, on the interception dialog ----

TEST_F(GsflowDialogsTest, ReleasingEditReportsItsCellAndAnAcceptedEditorMarksTheRowBold)
{
    InterceptionDialog dialog(nullptr, model.get(), settingsPath());
    for (int row = 0; row < dialog.table->rowCount(); ++row)
        EXPECT_EQ(dialog.table->rowHeight(row), 26) << row;
    QSignalSpy cells(dialog.table, &QTableWidget::cellChanged);
    // The first editor is cancelled: the release must still report cell (3, 1) and mark the
    // session changed, but the row stays plain because no data was stored.
    onModal<HRUDataDialog>([](HRUDataDialog& editor) { editor.reject(); });
    // Cleared just before the click, so the changed flag checked below can only come from the
    // release.
    appData.session().setChanged(false);
    release(dialog.table, 3);
    ASSERT_GE(cells.count(), 1);
    EXPECT_EQ(cells.first(), (QList<QVariant>{3, 1}));
    EXPECT_TRUE(appData.session().isChanged());  // set whatever the editor's outcome
    EXPECT_FALSE(dialog.table->item(3, 0)->font().bold());

    // Accepting without an edit is enough to store the editor's values for the HRUs, and stored
    // data is what turns the row bold.
    onModal<HRUDataDialog>([](HRUDataDialog& editor) { editor.accept(); });
    release(dialog.table, 1);
    EXPECT_TRUE(dialog.table->item(1, 0)->font().bold());
    EXPECT_TRUE(GsflowData::hasHRUData(hruOf(*model), modelDataTypeName(XEnum::MDT_GSFLOW_covden_sum)));
    // A fresh dialog has seen no click, so its bold row 1 comes from the stored data; row 2, never
    // edited, stays plain.
    InterceptionDialog reopened(nullptr, model.get(), settingsPath());
    EXPECT_TRUE(reopened.table->item(1, 0)->font().bold());
    EXPECT_FALSE(reopened.table->item(2, 0)->font().bold());
}

TEST_F(GsflowDialogsTest, OnlyAParametersOwnBlocksMarkIt)
{
    // A longer name that begins with cov_type's key holds data; cov_type itself does not.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"1", 1}}, QStringLiteral("MDT_GSFLOW_cov_typeX")));
    // A lookup that matched on the beginning of the name would find the block stored above and
    // turn row 0 bold.
    InterceptionDialog dialog(nullptr, model.get(), settingsPath());
    EXPECT_FALSE(dialog.table->item(0, 0)->font().bold());
}

TEST_F(GsflowDialogsTest, AHeaderStateOfAnotherVersionLeavesTheHeaderAsDesigned)
{
    const QString group = QStringLiteral("Dialogs/InterceptionDialog");
    int designed = 0;
    {
        InterceptionDialog dialog(nullptr, model.get(), settingsPath());
        designed = dialog.table->horizontalHeader()->sectionSize(0);
        // The extra 40 pixels make a restored header distinguishable from the designed one. The
        // reject that follows must save the state too, not only accept.
        dialog.table->horizontalHeader()->resizeSection(0, designed + 40);
        dialog.reject();
    }
    // Version 2 goes first: its state is ignored, yet must stay in the file, since the round with
    // version 1 expects the same state to give designed + 40.
    for (int version : {2, 1}) {
        {
            // The inner scope ends before the dialog is built, so the QSettings destructor has
            // written the version out by then.
            QSettings stored(settingsPath(), QSettings::IniFormat);
            stored.setValue(group + QStringLiteral("/TableStateVersion"), version);
        }
        InterceptionDialog dialog(nullptr, model.get(), settingsPath());
        EXPECT_EQ(dialog.table->horizontalHeader()->sectionSize(0), version == 1 ? designed + 40 : designed) << version;
    }
}

TEST_F(GsflowDialogsTest, InterceptionEditorsOfferTheCoverTypesAndTheirLimits)
{
    InterceptionDialog dialog(nullptr, model.get(), settingsPath());
    onModal<HRUDataDialog>([](HRUDataDialog& editor) {
        auto* covers = qobject_cast<ComboBoxDelegate*>(editor.table->itemDelegateForColumn(1));
        ASSERT_NE(covers, nullptr);
        QStringList texts;
        for (const auto& item : covers->m_Items)
            texts << item.first.toString();
        EXPECT_EQ(texts, (QStringList{"bare soil", "grasses", "shrubs", "trees", "coniferous"}));
        // The engine's default cover type, from the shared default table.
        EXPECT_EQ(editor.values().value(0).second.toInt(), 3);
        editor.reject();
    });
    release(dialog.table, 0);
    struct Case
    {
        int row;
        double maximum;
        QString label;
    };
    // The limits differ by parameter: snow storage goes up to 100, both rain storages only to 1.
    // The labels are compared whole, and the one for row 4 carries no unit.
    const Case cases[] = {
        {3, 100.0, "Snow interception storage capacity for the major vegetation type in each HRU. Unit = [inches]"},
        {4, 1.0, "Summer rain interception storage capacity for the major vegetation type in each HRU"},
        {5, 1.0, "Winter rain interception storage capacity for the major vegetation type in each HRU. Unit = [inches]"},
    };
    for (const Case& c : cases) {
        onModal<HRUDataDialog>([c](HRUDataDialog& editor) {
            auto* spin = qobject_cast<DoubleSpinBoxDelegate*>(editor.table->itemDelegateForColumn(1));
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->m_Maximum, c.maximum) << c.row;
            EXPECT_EQ(editor.label->text(), c.label) << c.row;
            EXPECT_DOUBLE_EQ(editor.values().value(0).second.toDouble(), 0.1) << c.row;
            editor.reject();
        });
        release(dialog.table, c.row);
    }
}

// Two tables, the second kept under a key of its own.
class TwoTableDialog : public PrmsModuleDialog
{
public:
    // restoreState comes last because it needs both tables and their keys in place; a table
    // registered after it would keep its designed widths.
    TwoTableDialog(ZModflowData* model, const QString& settingsFile)
        : PrmsModuleDialog(nullptr, model, settingsFile, QStringLiteral("TwoTableDialog"), QStringLiteral("Two"), QSize(400, 300))
    {
        first = addTableTab(QStringLiteral("a"), 1, {"a", "b", "c"});
        second = addTableTab(QStringLiteral("b"), 1, {"a", "b", "c"});
        m_stateTable = first;
        keepTableState(second, QStringLiteral("common"));
        restoreState();
    }
    QTableWidget* first;
    QTableWidget* second;
};

TEST_F(GsflowDialogsTest, EveryKeptTableGetsItsHeaderStateBack)
{
    int designed = 0;
    {
        TwoTableDialog dialog(model.get(), settingsPath());
        designed = dialog.second->horizontalHeader()->sectionSize(0);
        // The two tables get different widths, + 10 and + 30, so states swapped between them or
        // saved under one key would show.
        dialog.first->horizontalHeader()->resizeSection(0, designed + 10);
        dialog.second->horizontalHeader()->resizeSection(0, designed + 30);
        dialog.reject();
    }
    QSettings stored(settingsPath(), QSettings::IniFormat);
    EXPECT_TRUE(stored.contains(QStringLiteral("Dialogs/TwoTableDialog/TableState_common")));
    TwoTableDialog dialog(model.get(), settingsPath());
    EXPECT_EQ(dialog.first->horizontalHeader()->sectionSize(0), designed + 10);
    EXPECT_EQ(dialog.second->horizontalHeader()->sectionSize(0), designed + 30);
}

// ---- Output control ----

class GsflowOCDialogsTest : public GsflowDialogsTest
{
protected:
    // The base SetUp must run first, as it builds the model that gsflow() reads from. Of the two
    // variables only hru_rain starts selected; in the variables table it is row 0 and hru_snow row
    // 1.
    void SetUp() override
    {
        GsflowDialogsTest::SetUp();
        oc = gsflow().GetOCSettings();
        HRUVariableSetting setting;
        setting.description = QStringLiteral("Rain Unit = inches");
        oc->HRUVariables = {{"hru_rain", setting}, {"hru_snow", setting}};
        oc->HRUVariables["hru_rain"].selected = true;
    }
    // Borrowed from the model's GSFLOW data and not deleted here; changes made through it are what
    // the dialogs see.
    GsflowOCSettings* oc = nullptr;
};

TEST_F(GsflowOCDialogsTest, StoredValuesOutsideTheirChoicesAreShownAndStoredInRange)
{
    // Neither value is a valid choice: 7 falls back to the first frequency, daily, and 150 is cut
    // to 100. Accept then writes the shown values, so the stored ones are corrected as well.
    oc->nhruOut_freq = 7;
    oc->prms_warmup = 150;
    GSFLOWOCDialog dialog(nullptr, settingsPath());
    dialog.ocSettings = oc;
    dialog.LoadSettings();
    EXPECT_EQ(qobject_cast<QComboBox*>(dialog.table->cellWidget(2, 1))->currentText(), "1 = daily");
    EXPECT_EQ(qobject_cast<QSpinBox*>(dialog.table->cellWidget(3, 1))->value(), 100);
    dialog.accept();
    EXPECT_EQ(oc->nhruOut_freq, 1);
    EXPECT_EQ(oc->prms_warmup, 100);
}

TEST_F(GsflowOCDialogsTest, TheVariableChoiceReachesTheSettingsOnlyWithOK)
{
    // The cancelled round has to come first; after an accepted one hru_snow would already be
    // selected in the settings.
    for (bool acceptOC : {false, true}) {
        GSFLOWOCDialog dialog(nullptr, settingsPath());
        dialog.ocSettings = oc;
        dialog.LoadSettings();
        onModal<GsflowHRUVariables>([](GsflowHRUVariables& variables) {
            variables.table->item(1, 1)->setData(Qt::CheckStateRole, Qt::Checked);
            variables.accept();
        });
        release(dialog.table, 4);
        // The inner OK reaches only the dialog's working copy, so the choice is visible here
        // before the outer OK or Cancel decides about the settings.
        EXPECT_TRUE(dialog.editedVariables()["hru_snow"].selected);
        if (acceptOC)
            dialog.accept();
        else
            dialog.reject();
        EXPECT_EQ(oc->HRUVariables["hru_snow"].selected, acceptOC);
        EXPECT_TRUE(oc->HRUVariables["hru_rain"].selected);
    }
}

TEST_F(GsflowOCDialogsTest, ClearSelectionThenCancelKeepsTheChoice)
{
    GSFLOWOCDialog dialog(nullptr, settingsPath());
    dialog.ocSettings = oc;
    dialog.LoadSettings();
    // Both rounds use one output control dialog. After the cancelled round hru_rain must still be
    // selected in the working copy; the second round clears it for good.
    for (bool acceptVariables : {false, true}) {
        onModal<GsflowHRUVariables>([acceptVariables](GsflowHRUVariables& variables) {
            QTest::mouseClick(variables.pbClear, Qt::LeftButton);
            EXPECT_EQ(getCellCheckItem(variables.table, 0, 1), 0);
            if (acceptVariables)
                variables.accept();
            else
                variables.reject();
        });
        release(dialog.table, 4);
        EXPECT_EQ(dialog.editedVariables()["hru_rain"].selected, !acceptVariables);
    }
    // Only this outer OK carries the cleared choice from the working copy into the settings.
    dialog.accept();
    EXPECT_FALSE(oc->HRUVariables["hru_rain"].selected);
}

}  // namespace
