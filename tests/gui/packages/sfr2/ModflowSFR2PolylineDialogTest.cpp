// The stream polyline's vertex dialog, and the stream dialogs the interface installs for the kind.
#include "support/HandedShell.h"
#include "gui/packages/sfr2/ModflowSFR2PolylineDialog.h"

#include "gui/app/GAppData.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/base/TableTyping.h"
#include "gui/packages/sfr2/ModflowSFR2Dialog.h"
#include "gui/packages/sfr2/SFR2SegmentDialog.h"
#include "core/shapes/ZBaseline2D.h"
#include "support/InstalledKindEditors.h"
#include "support/ModalWatcher.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using VertexRow = ModflowSFR2PolylineDialog::VertexRow;
// The number that marks a vertex value as not set. The same digits as text, "-999999999", mark a
// vertex without an observation point.
const double kNoVertexValue = -999999999.0;

// Holds a polyline of three vertices and a package with one segment. The dialog gets the polyline
// by pointer, so accepting it changes this member directly and the tests read the results from
// there.
class ModflowSFR2PolylineDialogTest : public ::testing::Test
{
protected:
    ModflowSFR2PolylineDialogTest()
    {
        polyline.m_id = "line";
        // The first property is the segment number the dialog shows in sbISEG, and AutoLayerMethod
        // is the index it selects in cbLayer.
        polyline.properties = {3};
        polyline.AutoLayerMethod = 2;
        // All vertices have the same y, so the length is the span of x, 1000. Each vertex has 16
        // values, of which the dialog edits the first nine.
        for (double x : {0.0, 600.0, 1000.0}) {
            ZVertex2D vertex(x, 5, kNoVertexValue, 16);
            vertex.conc = {kNoVertexValue, kNoVertexValue};
            vertex.aux1 = {0.0, 0.0};
            vertex.aux2 = {0.0, 0.0};
            polyline.vertices.append(vertex);
        }
        sfr->m_PeriodData.segment_data = {ZModflowSFR2Segment()};
    }

    // The vertex dialog as the package's editor fills it: the vertex's attributes, then values.
    std::unique_ptr<ModflowSFR2PolylineDialog> opened(const QList<double>& values)
    {
        auto dialog = std::make_unique<ModflowSFR2PolylineDialog>(sfr, &polyline, 1, nullptr, QString());
        const ZVertex2D& vertex = polyline.vertices.at(1);
        dialog->SetVertexAttributes(vertex.gage, vertex.ObsptID, vertex.weight);
        EXPECT_TRUE(dialog->SetVertexValues(values));
        dialog->show();
        if (watcher)
            watcher->ignore(dialog.get());
        return dialog;
    }
    static QString value(const ModflowSFR2PolylineDialog& dialog, int row)
    {
        return dialog.table->item(row, 1)->text();
    }

    GAppData appData;
    SmallGridProject project{1};
    ZModflowData& model = testsupport::handedShell(*project.model, appData);
    ZModflowSFR2Package* sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
    ZBaseline2D polyline{16};
    // Chosen to show rounding: 1/3 cannot be shown in full in twelve digits, and the last value,
    // PN, is a whole number, so 2.9 becomes 2.
    const QList<double> values{1.0 / 3.0, 9, 1, 2.5, 0.3, 0.2, 0, 0.01, 2.9};
    // Closes the message boxes; tests that drive a sub-editor stop it first.
    std::optional<testsupport::ModalWatcher> watcher{std::in_place};
};

TEST_F(ModflowSFR2PolylineDialogTest, ThePolylinesLengthInTheLengthUnit)
{
    // The unit is read when the dialog is built, so it has to be set before: 1 is metres and 0
    // feet. The polyline is stored in metres, and 1000 / 0.3048 gives 3280.84.
    appData.preferences().gsElevationUnit = 1;
    ModflowSFR2PolylineDialog metres(sfr, &polyline, 0, nullptr, QString());
    EXPECT_EQ(metres.gbSegment->toolTip(), "Length of the polyline = 1000 [m]");
    appData.preferences().gsElevationUnit = 0;
    ModflowSFR2PolylineDialog feet(sfr, &polyline, 0, nullptr, QString());
    EXPECT_EQ(feet.gbSegment->toolTip(), "Length of the polyline = 3280.84 [ft]");
}

TEST_F(ModflowSFR2PolylineDialogTest, FewerThanNineValuesFillNothing)
{
    ModflowSFR2PolylineDialog dialog(sfr, &polyline, 1, nullptr, QString());
    // Eight values are refused as a whole: the call returns false and not even the first cell gets
    // an item. The same dialog then takes all nine.
    EXPECT_FALSE(dialog.SetVertexValues(values.mid(0, 8)));
    EXPECT_EQ(dialog.table->item(VertexRow::SLOPE, 1), nullptr);
    EXPECT_TRUE(dialog.SetVertexValues(values));
    EXPECT_EQ(value(dialog, VertexRow::SLOPE), "0.333333333333");
    EXPECT_EQ(value(dialog, VertexRow::PN), "2");
    EXPECT_EQ(dialog.sbISEG->value(), 3);
    EXPECT_EQ(dialog.cbLayer->currentIndex(), 2);
}

// An untouched vertex keeps its values at full precision and its unset concentrations.
TEST_F(ModflowSFR2PolylineDialogTest, OkWithoutAChangeChangesNothing)
{
    auto dialog = opened(values);
    EXPECT_EQ(qobject_cast<QComboBox*>(dialog->table1->cellWidget(1, 1))->currentText(), "None");
    EXPECT_EQ(qobject_cast<QComboBox*>(dialog->table->cellWidget(VertexRow::OBSPT, 1))->currentText(), "None");
    QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->IsModified());
    const ZVertex2D& vertex = polyline.vertices.at(1);
    // The cell shows 0.333333333333, which read back would not equal 1/3. An untouched cell must
    // therefore give back the loaded number. PN is the exception, cut to 2 on loading.
    EXPECT_EQ(vertex.values.at(0), 1.0 / 3.0);
    EXPECT_EQ(vertex.values.at(8), 2.0);
    // Writing the nine edited values must not shorten the vertex's list of 16.
    EXPECT_EQ(vertex.values.size(), 16);
    EXPECT_EQ(vertex.conc, (QList<double>{kNoVertexValue, kNoVertexValue}));
    EXPECT_EQ(vertex.att1, -1);
    EXPECT_EQ(vertex.ObsptID, "-999999999");
    EXPECT_EQ(polyline.AutoLayerMethod, 2);
    EXPECT_EQ(polyline.properties.value(0), 3.0);
}

TEST_F(ModflowSFR2PolylineDialogTest, EditsAreWrittenBackAndReported)
{
    auto dialog = opened(values);
    dialog->sbISEG->setValue(8);
    dialog->cbLayer->setCurrentIndex(0);
    typeIntoTableCell(dialog->table, VertexRow::STRTOP, 1, "12.25");
    // Index 0 is None, stored as -1, so index 4 is stored as 3 in att1.
    qobject_cast<QComboBox*>(dialog->table1->cellWidget(1, 1))->setCurrentIndex(4);
    watcher.reset();
    {
        ModalDriver<ConcentrationDialog> conc([](ConcentrationDialog* editor) {
            // Just the second concentration is typed. The first must come back as unset and not as
            // 0, which would be a real concentration.
            editor->table->item(1, 2)->setText("6");
            editor->accept();
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog->table1->cellWidget(2, 1)), Qt::LeftButton);
        EXPECT_TRUE(conc.handled());
    }
    dialog->accept();
    EXPECT_TRUE(dialog->IsModified());
    const ZVertex2D& vertex = polyline.vertices.at(1);
    EXPECT_EQ(vertex.values.at(1), 12.25);
    EXPECT_EQ(vertex.values.at(0), 1.0 / 3.0);
    EXPECT_EQ(vertex.att1, 3);
    EXPECT_EQ(vertex.conc, (QList<double>{kNoVertexValue, 6.0}));
    EXPECT_EQ(polyline.properties.value(0), 8.0);
    EXPECT_EQ(polyline.AutoLayerMethod, 0);
}

TEST_F(ModflowSFR2PolylineDialogTest, IsfroptStatesOfTheValueCells)
{
    auto dialog = opened(values);
    struct Case {
        int isfropt;
        bool slope, eps, uhc;
    };
    for (const Case& c : QList<Case>{{0, false, false, false}, {3, true, true, true}, {2, true, true, false},
                                     {1, true, false, false}}) {
        dialog->cbISFROPT->setCurrentIndex(c.isfropt);
        // SLOPE is tested by whether its cell is enabled, EPS and UHC by whether theirs can be
        // edited. PN can be edited whatever the choice, so it is checked in every round.
        EXPECT_EQ(dialog->table->item(VertexRow::SLOPE, 1)->flags().testFlag(Qt::ItemIsEnabled), c.slope) << c.isfropt;
        EXPECT_EQ(dialog->table->item(VertexRow::EPS, 1)->flags().testFlag(Qt::ItemIsEditable), c.eps) << c.isfropt;
        EXPECT_EQ(dialog->table->item(VertexRow::UHC, 1)->flags().testFlag(Qt::ItemIsEditable), c.uhc) << c.isfropt;
        EXPECT_EQ(dialog->options->gbUnsatOpt->isEnabled(), c.isfropt >= 2);
        EXPECT_TRUE(dialog->table->item(VertexRow::PN, 1)->flags().testFlag(Qt::ItemIsEditable));
    }
}

TEST_F(ModflowSFR2PolylineDialogTest, RefusedValuesComeBackWithOneMessage)
{
    // Set on the package before the dialog opens, so that EPS and SLOPE can be typed into from the
    // start.
    sfr->isfropt = 3;
    auto dialog = opened(values);
    struct Case {
        int row;
        const char* typed;
        const char* message;
        const char* shownAfter;
    };
    const QString pn = "PN must be a number that lies between 0 and 9999.\n\n";
    // A refused value goes back to the loaded one, not to the last accepted: PN returns to 2
    // although 9999 was taken just before, and WEIGHT returns to the vertex's 1 after 0 was taken.
    // "PN" as a message is short for the full text above.
    const QList<Case> cases{
        {VertexRow::EPS, "abc", "Brooks-Corey exponent must be > 0.\n\n", "0"},
        {VertexRow::PN, "9999", "", "9999"},
        {VertexRow::PN, "10000", "PN", "2"},
        {VertexRow::PN, "-1", "PN", "2"},
        {VertexRow::PN, "2.5", "PN", "2"},
        {VertexRow::WEIGHT, "0", "", "0"},
        {VertexRow::WEIGHT, "-0.1", "WEIGHT must be >= 0.\n\n", "1"},
        {VertexRow::SLOPE, "x", "Stream Slope must be a numeric value.\n\n", "0.333333"},
        {VertexRow::STRTHICK, "x", "", "x"},
    };
    for (const Case& c : cases) {
        watcher->clear();
        typeIntoTableCell(dialog->table, c.row, 1, c.typed);
        const QString expected = QString(c.message) == "PN" ? pn : QString(c.message);
        EXPECT_EQ(watcher->texts(), expected.isEmpty() ? QStringList() : QStringList{expected}) << c.typed;
        EXPECT_EQ(value(*dialog, c.row), c.shownAfter) << c.typed;
    }
    dialog->accept();
    // STRTHICK has no immediate check, so "x" stayed in the cell and is stored as 0 on OK. SLOPE
    // was refilled as 0.333333 after its refusal, yet the full 1/3 is stored.
    EXPECT_EQ(polyline.vertices.at(1).values.at(VertexRow::STRTHICK), 0.0);
    EXPECT_EQ(polyline.vertices.at(1).values.at(VertexRow::SLOPE), 1.0 / 3.0);
}

TEST_F(ModflowSFR2PolylineDialogTest, CancelledSegmentsLeaveThePackagesSegments)
{
    auto dialog = opened(values);
    watcher.reset();
    ModalDriver<SFR2SegmentDialog> segments([](SFR2SegmentDialog* editor) {
        editor->addClicked();
        editor->accept();
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog->table1->cellWidget(0, 1)), Qt::LeftButton);
    EXPECT_TRUE(segments.handled());
    // The added segment was accepted in the sub-editor, but it went to the dialog's copy, and
    // rejecting the dialog drops it.
    dialog->reject();
    EXPECT_EQ(sfr->m_PeriodData.segment_data.size(), 1);
}

TEST_F(ModflowSFR2PolylineDialogTest, TheInterfaceInstallsThePackagesEditors)
{
    watcher.reset();
    const testsupport::InstalledKindEditors editors(PackageKind::SFR2);
    ASSERT_TRUE(PackageRecordEdits::of(PackageKind::SFR2));
    ASSERT_TRUE(PackageRecordEdits::shapeEditorOf(PackageKind::SFR2));

    ZModflowSFR2Package::VertexEditRequest vertexRequest;
    // The request carries its own copy of the polyline, and edit() changes that copy: segment 11
    // is expected in the request, while the fixture's polyline plays no further part.
    vertexRequest.polyline = polyline;
    vertexRequest.polyline.vertices[2].values = values;
    vertexRequest.vertex = 2;
    {
        ModalDriver<ModflowSFR2PolylineDialog> driver([](ModflowSFR2PolylineDialog* d) {
            d->sbISEG->setValue(11);
            d->accept();
        });
        EXPECT_TRUE(ModflowSFR2PolylineDialog::edit(*sfr, vertexRequest, nullptr));
    }
    EXPECT_TRUE(vertexRequest.modified);
    EXPECT_EQ(vertexRequest.polyline.properties.value(0), 11.0);
    EXPECT_EQ(vertexRequest.polyline.vertices.at(2).values.at(2), 1.0);

    ZModflowSFR2Package::ReachEditRequest reachRequest;
    ZModflowSFR2Cell template1;
    template1.iseg = 2;
    reachRequest.reaches = {template1, ZModflowSFR2Cell()};
    // In a reset the combo box replaces stepping through instances, so it is visible and Next is
    // not. Its index comes back as the request's scope, here 1. Two reaches go in, and the one
    // returned is template1, recognised by its reach_id.
    reachRequest.reset = true;
    QString title;
    {
        ModalDriver<ModflowSFR2Dialog> driver([&](ModflowSFR2Dialog* d) {
            title = d->windowTitle();
            EXPECT_TRUE(d->comboBox->isVisible());
            EXPECT_FALSE(d->pbNext->isVisible());
            d->comboBox->setCurrentIndex(1);
            d->accept();
        });
        EXPECT_TRUE(ModflowSFR2Dialog::edit(*sfr, reachRequest, nullptr, QString()));
    }
    EXPECT_EQ(title, "Reset - Streamflow-Routing Package (SFR2)");
    EXPECT_EQ(reachRequest.scope, 1);
    ASSERT_EQ(reachRequest.reaches.size(), 1);
    EXPECT_EQ(reachRequest.reaches.first().reach_id, template1.reach_id);
    EXPECT_EQ(reachRequest.segments.size(), 1);
}

}  // namespace
