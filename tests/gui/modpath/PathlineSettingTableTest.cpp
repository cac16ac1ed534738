// The setting table of a particle-tracking instance, edited as a person types: the rows of a new
// instance, the reference time that follows the tracking direction, the checks of the numbers
// and the name, the Stop Time cell's state, opacities that re-render without a rebuild, and the
// groups that open and close.
#include "PathlineItemProject.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XCheckLineEdit.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/modpath/VModflowPathline.h"
#include "gui/modpath/XModflowPathlineSettingTable.h"
#include "core/modpath/ZModflowPathline.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkPropCollection.h>

#include <gtest/gtest.h>

namespace {

using SettingRow = XModflowPathlineSettingTable::Row;

// Each test gets its own project with one model and one pathline instance. The tests write to the
// table's cells and widgets and read the outcome from the instance's fields, the tree item and the
// recorded messages.
class PathlineSettingTableTest : public PathlineItemProject
{
protected:
    // The base set-up comes first because makeModel and addInstance work on the project it
    // prepares. A fatal failure inside a helper returns only from that helper, hence the wrapper;
    // one in SetUp itself makes googletest skip the test body, so the bodies use these pointers
    // unchecked.
    void SetUp() override
    {
        PathlineItemProject::SetUp();
        ASSERT_NO_FATAL_FAILURE(makeModel(4, 3, 1));
        item = addInstance();
        ASSERT_NE(item, nullptr);
        table = qobject_cast<XModflowPathlineSettingTable*>(item->settingTable());
        ASSERT_NE(table, nullptr);
        pathline = item->pathline();
        length = modelItem->model()->grid().discretization->GetSimulationLength();
        // With a length of zero the reference times of the two directions would be equal, and the
        // direction test could not tell them apart.
        ASSERT_GT(length, 0.0);
    }

    XComboBox* combo(int row) const { return qobject_cast<XComboBox*>(table->cellWidget(row, 1)); }
    XSliderControl* slider(int row) const { return qobject_cast<XSliderControl*>(table->cellWidget(row, 1)); }
    QString text(int row) const { return table->item(row, 1) ? table->item(row, 1)->text() : QString(); }

    // Types into the reference time's field and leaves it, as a person does.
    void typeReferenceTime(const QString& value)
    {
        QLineEdit* field = table->referenceTimeEditor()->m_pLineEdit;
        // QLineEdit::setText does not emit editingFinished, so the signal that ends an edit is
        // raised by hand.
        field->setText(value);
        emit field->editingFinished();
    }

    void moveSlider(int row, int value)
    {
        slider(row)->setValue(float(value));
        slider(row)->sliderReleased();
    }

    // The fixture never deletes these objects. They go with the project opened in SetUp; after
    // reopen() they have to be fetched again, as the last test does.
    XModflowPathlineItem* item = nullptr;
    XModflowPathlineSettingTable* table = nullptr;
    ZModflowPathline* pathline = nullptr;
    double length = 0.0;
};

TEST_F(PathlineSettingTableTest, ANewInstanceShowsItsSettingsInOpenGroups)
{
    EXPECT_EQ(table->rowCount(), 39);
    EXPECT_EQ(table->columnCount(), 2);
    for (int row = 0; row < table->rowCount(); ++row)
        EXPECT_FALSE(table->isRowHidden(row)) << row;
    EXPECT_EQ(text(SettingRow::Name), "Modpath Instance");
    EXPECT_EQ(text(SettingRow::InstanceId), pathline->m_id);
    EXPECT_EQ(text(SettingRow::Timestamp), "N/A");
    EXPECT_EQ(table->item(SettingRow::StopTime, 1)->flags(), Qt::NoItemFlags);
    XCheckLineEdit* reference = table->referenceTimeEditor();
    // Checked stands for Auto: the field is locked and shows the time that goes with the
    // direction, 0 for the initial one.
    EXPECT_TRUE(reference->m_pCheckBox->isChecked());
    EXPECT_FALSE(reference->m_pLineEdit->isEnabled());
    EXPECT_EQ(reference->value(), 0.0);
    EXPECT_EQ(combo(SettingRow::StopOption)->currentText(), "Extended");
    EXPECT_EQ(combo(SettingRow::RchFace)->currentText(), "Top");
    EXPECT_EQ(combo(SettingRow::ParticleSize)->currentText(), "Medium");
    // The default is a tenth of the simulation length, written with up to 15 significant digits: a
    // length of 365 would show 36.5.
    EXPECT_EQ(text(SettingRow::TimePointInterval), QString::number(length / 10.0, 'G', 15));
}

TEST_F(PathlineSettingTableTest, AutoReferenceTimeFollowsTheTrackingDirection)
{
    combo(SettingRow::TrackingDirection)->setCurrentIndex(1);
    EXPECT_EQ(pathline->trackingDirection, 1);
    // Direction 1 takes the end of the run as its reference, direction 0 the start; the stored
    // time and the editor must move together.
    EXPECT_EQ(pathline->ReferenceTime, length);
    EXPECT_EQ(table->referenceTimeEditor()->value(), length);
    combo(SettingRow::TrackingDirection)->setCurrentIndex(0);
    EXPECT_EQ(pathline->ReferenceTime, 0.0);
    EXPECT_EQ(table->referenceTimeEditor()->value(), 0.0);

    // Without Auto the direction leaves the time alone, and a typed time stays inside the run.
    table->referenceTimeEditor()->m_pCheckBox->setChecked(false);
    EXPECT_FALSE(pathline->AutoReferenceTime);
    EXPECT_TRUE(table->referenceTimeEditor()->m_pLineEdit->isEnabled());
    typeReferenceTime(QString::number(length, 'G', 15));
    EXPECT_EQ(pathline->ReferenceTime, length);
    // There and back: with Auto on, the second switch would leave 0, so finding the length shows
    // that neither switch wrote the time.
    combo(SettingRow::TrackingDirection)->setCurrentIndex(1);
    combo(SettingRow::TrackingDirection)->setCurrentIndex(0);
    EXPECT_EQ(pathline->ReferenceTime, length);
    // The length itself was accepted above, so the upper limit is inclusive. A refusal leaves the
    // stored time alone and returns the editor to it.
    typeReferenceTime(QString::number(length + 1, 'G', 15));
    EXPECT_EQ(interaction.messages.value(0), "Reference Time must be >= 0 and <= Simulation Length.\n\n");
    EXPECT_EQ(pathline->ReferenceTime, length);
    EXPECT_EQ(table->referenceTimeEditor()->value(), length);
    typeReferenceTime("0");
    EXPECT_EQ(pathline->ReferenceTime, 0.0);
    EXPECT_EQ(interaction.messages.size(), 1);
}

TEST_F(PathlineSettingTableTest, PositiveNumbersAreCheckedAndRefusalsPutTheStoredValueBack)
{
    const double interval = pathline->timePointInterval;
    struct Case {
        const char* typed;
        bool accepted;
        double stored;
    };
    // The refusals come first because the accepted entries replace the stored value: after "1e3" a
    // refused entry would have to keep 1000, not the initial interval.
    const Case cases[] = {{"0", false, interval}, {"-5", false, interval}, {"abc", false, interval},
                          {"1e3", true, 1000.0}, {" 250 ", true, 250.0}};
    for (const Case& c : cases) {
        // Emptied for each case so that value(0) is this case's message. On an empty list value(0)
        // gives an empty string, which fails the comparison without a crash.
        interaction.messages.clear();
        table->item(SettingRow::TimePointInterval, 1)->setText(c.typed);
        EXPECT_EQ(pathline->timePointInterval, c.stored) << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(interaction.messages.isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(interaction.messages.value(0), "Time Point Interval must be > 0.\n\n") << c.typed;
            EXPECT_EQ(text(SettingRow::TimePointInterval), QString::number(c.stored, 'G', 15)) << c.typed;
        }
    }

    // The stop time is edited only while the stop option asks for it.
    combo(SettingRow::StopOption)->setCurrentIndex(2);
    // Option 2 unlocks the cell. Going back to option 0 below locks it again but keeps 12.5, so
    // the number is not lost while it is out of use.
    EXPECT_TRUE(table->item(SettingRow::StopTime, 1)->flags() & Qt::ItemIsEditable);
    interaction.messages.clear();
    table->item(SettingRow::StopTime, 1)->setText("0");
    EXPECT_EQ(interaction.messages.value(0), "Stop Time must be > 0.\n\n");
    table->item(SettingRow::StopTime, 1)->setText("12.5");
    EXPECT_EQ(pathline->stopTime, 12.5);
    combo(SettingRow::StopOption)->setCurrentIndex(0);
    EXPECT_EQ(table->item(SettingRow::StopTime, 1)->flags(), Qt::NoItemFlags);
    EXPECT_EQ(pathline->stopTime, 12.5);
}

TEST_F(PathlineSettingTableTest, NamesAreSimplifiedAndABlankNameIsRefused)
{
    // Outer blanks go and inner runs shrink to one space. Three blanks shrink to nothing, which is
    // the refused case below; the old name then has to stand in the instance, the cell and the
    // tree item.
    table->item(SettingRow::Name, 1)->setText("  Wells   West ");
    EXPECT_EQ(pathline->m_qsDisplayName, "Wells West");
    EXPECT_EQ(item->text(0), "Wells West");
    table->item(SettingRow::Name, 1)->setText("   ");
    EXPECT_EQ(interaction.messages.value(0), "The name of the object may not be blank.\n\n");
    EXPECT_EQ(pathline->m_qsDisplayName, "Wells West");
    EXPECT_EQ(text(SettingRow::Name), "Wells West");
    EXPECT_EQ(item->text(0), "Wells West");
    EXPECT_TRUE(pathline->m_bChanged);
}

TEST_F(PathlineSettingTableTest, OpacityReRendersTheActorsAndOtherDisplayRowsRedraw)
{
    Particle start;
    start.cell = ZCell3D(1, 1, 0);
    start.local = ZPoint3D(0.5, 0.5, 0.5);
    pathline->Particles.insert(start.m_id, start);
    item->m_updateFlags[0] = true;
    ASSERT_TRUE(item->visual()->BuildActors());
    vtkPropCollection* particles = item->visual()->m_props6;
    ASSERT_EQ(particles->GetNumberOfItems(), 1);
    // Kept for the identity check: finding the same address after the slider has moved means the
    // actor was changed in place. The pointer is not used after the rebuild further down.
    vtkProp* before = vtkProp::SafeDownCast(particles->GetItemAsObject(0));

    moveSlider(SettingRow::ParticleOpacity, 100);
    EXPECT_EQ(pathline->ParticleOpacity, 100.0f);
    ASSERT_EQ(particles->GetNumberOfItems(), 1);
    EXPECT_EQ(particles->GetItemAsObject(0), before);
    // A setting of 100 is drawn at 0.99, not 1.0, and the tolerance is tight enough to tell the
    // two apart.
    EXPECT_NEAR(vtkActor::SafeDownCast(before)->GetProperty()->GetOpacity(), 0.99, 1e-6);

    // A new size is a rebuild: the glyph actor is made again; size None draws none.
    combo(SettingRow::ParticleSize)->setCurrentIndex(0);
    EXPECT_EQ(pathline->ParticleSize, 0);
    EXPECT_EQ(particles->GetNumberOfItems(), 0);

    // The colour of new particles and their local z redraw nothing.
    auto* picker = qobject_cast<XColorPicker*>(table->cellWidget(SettingRow::ParticleColor, 1));
    ASSERT_NE(picker, nullptr);
    picker->setCurrentColor(Qt::red);
    EXPECT_EQ(pathline->particleColor, QColor(Qt::red));
    // Setting the number in code does not end an edit, so editingFinished is emitted here and for
    // the stop zone. The time points box needs no such signal: its setValue alone reaches the
    // instance.
    table->localZEditor()->setValue(0.25);
    emit table->localZEditor()->editingFinished();
    EXPECT_EQ(pathline->defaultLocalZ, 0.25);
    auto* timePoints = qobject_cast<QSpinBox*>(table->cellWidget(SettingRow::TimePoints, 1));
    ASSERT_NE(timePoints, nullptr);
    timePoints->setValue(40);
    EXPECT_EQ(pathline->numberofTimePoints, 40);
    table->stopZoneEditor()->setValue(3);
    emit table->stopZoneEditor()->editingFinished();
    EXPECT_EQ(pathline->stopZone, 3);
}

TEST_F(PathlineSettingTableTest, GroupsCloseAndTheirStateComesBackWithTheProject)
{
    // Column 0 of a header row is the toggle. Closing a group counts as a project change, because
    // its state is saved with the project.
    table->CellClicked(SettingRow::EndPointHeader, 0);
    for (int row : {SettingRow::EndPointOpacity, SettingRow::EndPointSize, SettingRow::EndPointColor})
        EXPECT_TRUE(table->isRowHidden(row)) << row;
    EXPECT_FALSE(pathline->EndPointExpanded);
    EXPECT_TRUE(appData.session().isChanged());
    // A click on an item row, or in the value column, toggles nothing.
    table->CellClicked(SettingRow::Name, 0);
    table->CellClicked(SettingRow::GeneralHeader, 1);
    EXPECT_TRUE(pathline->General_Expanded);
    EXPECT_FALSE(table->isRowHidden(SettingRow::Name));

    // What was fetched before is stale now, so the model item, folder, instance and table are
    // looked up anew. The particle group, left open, is the control for the closed one.
    reopen();
    modelItem = models()->GetModelItems().value(0);
    ASSERT_NE(modelItem, nullptr);
    ASSERT_NO_FATAL_FAILURE(findFolder());
    auto* stored = dynamic_cast<XModflowPathlineItem*>(folder->child(0));
    ASSERT_NE(stored, nullptr);
    auto* storedTable = qobject_cast<XModflowPathlineSettingTable*>(stored->settingTable());
    ASSERT_NE(storedTable, nullptr);
    EXPECT_TRUE(storedTable->isRowHidden(SettingRow::EndPointSize));
    EXPECT_FALSE(storedTable->isRowHidden(SettingRow::ParticleSize));
}

}  // namespace
