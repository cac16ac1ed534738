// The drain-return cell dialog as a person uses it (offscreen): the checks of its fields, the
// instances of a cell, each drain's return flow and the package-wide option that the current
// cell's edit shows and sets; the polygon and polyline-vertex dialogs opened from the package's
// shapes, their checks, apply buttons and return-flow switches.
#include "gui/model/PackageRecordEdits.h"
#include "support/InstalledKindEditors.h"
#include "gui/packages/list/ListCellEditors.h"
#include "gui/packages/drt/ModflowDRTDialog.h"
#include "gui/packages/drt/ModflowDRTPolygonDialog.h"
#include "gui/packages/drt/ModflowDRTPolylineDialog.h"
#include "core/packages/drt/ZModflowDRTPackage.h"

#include "gui/app/GAppData.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/base/PackageRowProject.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"
#include "core/values/ModflowCell.h"
#include "core/shapes/ZBaseline2D.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Takes row before column, while the cell's constructor takes column before row. Passed straight
// through, drtDrain(0, 9, 4, ...) would land in column 9 of a grid that has five.
ZModflowDRTCell drtDrain(int layer, int row, int column, double elevation, double cond)
{
    return ZModflowDRTCell(layer, column, row, elevation, cond);
}

// Five columns, ten rows and two layers with a drain-return package.
class DRTDialog : public ::testing::Test
{
protected:
    // DELR holds one width per column and DELC one per row, so their lengths have to follow NCOL
    // and NROW.
    DRTDialog()
    {
        project.dis->NCOL = 5;
        project.dis->NROW = 10;
        project.dis->DELR = QVector<double>(5, 10.0).toList();
        project.dis->DELC = QVector<double>(10, 10.0).toList();
        testsupport::installListCellEditors();
    }

    // The order of these members matters: appData is built first and destroyed last, and the
    // project must exist before the reference to its model and the package made from it.
    GAppData appData;
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowDRTPackage* drt = new ZModflowDRTPackage(model.packageParts());  // owned by the model
};

TEST_F(DRTDialog, EachFieldIsCheckedBeforeOk)
{
    // Texts for conductance, elevation and bottom elevation, then the message expected; an empty
    // message means that OK is accepted. An empty field counts as no number and is refused like a
    // bad one.
    const QList<QStringList> cases{
        {"-1", "1", "1", "Hydraulic Conductance must be >= 0."},
        {"", "1", "1", "Hydraulic Conductance must be >= 0."},
        {"2", "abc", "1", "Elevation must be a numeric value."},
        {"2", "-3", "", "Bottom elevation must be a numeric value."},
        {"2", "-3", "-4", ""},
    };
    for (const QStringList& c : cases) {
        ModflowDRTDialog dialog(model.packageSet().typedPackage(PackageKind::DRT), {drtDrain(0, 9, 4, 0, 0)}, 0, 9, 4,
                                nullptr, QString());
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Drain Return Package");
        typeInto(dialog.leCd, c[0]);
        typeInto(dialog.leElevation, c[1]);
        typeInto(dialog.leBottomElevation, c[2]);
        // Has to be in place before the click, because the message box is modal and holds up the
        // click until it is closed.
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), c[3].isEmpty() ? QStringList() : QStringList{c[3]}) << c.join('/').toStdString();
        // QDialog's result starts as Rejected, so this also holds for a dialog that OK has left
        // open.
        EXPECT_EQ(dialog.result(), c[3].isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_F(DRTDialog, InstancesAndTheirReturnFlow)
{
    // Drain i gets elevation i and conductance i + 1, so a drain can still be told by its
    // elevation after others have gone.
    QList<ZModflowDRTCell> five;
    for (int i = 0; i < 5; ++i)
        five << drtDrain(0, 9, 4, i, i + 1);
    // Conductance 0 marks this drain for removal on OK only; until then it still counts as one of
    // the five instances.
    five[0].Cond = 0;
    five[1].IsReturnFlowOn = true;
    five[1].RowReturn = 50;  // outside the grid of ten rows: shown, and stored, as the last row
    // Return cells are stored from 0 and shown from 1, so this 3 appears as 4 in the column box.
    five[1].ColumnReturn = 3;
    five[1].ReturnFlowProportion = 0.25;
    ModflowDRTDialog dialog(model.packageSet().typedPackage(PackageKind::DRT), five, 0, 9, 4, nullptr, QString());
    dialog.show();
    EXPECT_TRUE(dialog.sbLayer->isEnabled()) << "the fields are open whatever the option shows";
    EXPECT_EQ(dialog.sbLayer->maximum(), 2);
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    EXPECT_TRUE(dialog.cbIsReturnFlowOn->isChecked());
    EXPECT_EQ(dialog.sbRow->value(), 10);
    EXPECT_EQ(dialog.sbColumn->value(), 4);
    EXPECT_EQ(dialog.sbFactor->value(), 0.25);
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    EXPECT_EQ(dialog.label->text(), "Instance 3 of 5 at [1, 10, 5]");
    // Removes five[2] and steps back to five[1], so the layer and the switch set next belong to
    // the drain with the out-of-range return row.
    dialog.actionDelete->trigger();
    EXPECT_EQ(dialog.label->text(), "Instance 2 of 4 at [1, 10, 5]");
    dialog.sbLayer->setValue(2);
    dialog.cbIsReturnFlowOn->setChecked(false);

    // setChecked signals only a change, so going on and then off makes the handler run whatever
    // the box showed at first.
    dialog.cbActivateReturnFlow->setChecked(true);
    dialog.cbActivateReturnFlow->setChecked(false);
    EXPECT_FALSE(dialog.sbFactor->isEnabled());
    EXPECT_FALSE(dialog.cbIsReturnFlowOn->isEnabled());

    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QList<ZModflowDRTCell> kept = dialog.GetInstances();
    // Five drains less the deleted one and the one of conductance 0 leave five[1], five[3] and
    // five[4]; that is why kept.at(1) has elevation 3.
    ASSERT_EQ(kept.size(), 3) << "the drain of conductance 0 is dropped";
    EXPECT_FALSE(kept.at(0).IsReturnFlowOn);
    // The 2 set in the layer box is stored as 1, and the row shown as 10 as 9, although the fields
    // were closed again before OK.
    EXPECT_EQ(kept.at(0).LayerReturn, 1);
    EXPECT_EQ(kept.at(0).RowReturn, 9);
    EXPECT_EQ(kept.at(0).cellindex3D, 9 * 5 + 4);
    EXPECT_EQ(kept.at(1).Elevation, 3.0);
}

// The package-wide option and a drain's own switch are stored apart: the edit turns the first off
// on the package and the second on in the cell, and neither overrides the other.
TEST_F(DRTDialog, TheCurrentCellsEditShowsAndSetsTheReturnFlowOption)
{
    model.grid().currentLayer = 0;
    model.grid().currentRow = 2;
    model.grid().currentColumn = 1;
    drt->m_Cells = {drtDrain(0, 2, 1, 4, 2)};
    drt->m_ReturnFlow = true;
    // Starts as the opposite of what is expected, so the check below passes only if the dialog
    // really showed the option checked.
    bool shownChecked = false;
    ModalDriver<ModflowDRTDialog> driver([&](ModflowDRTDialog* dialog) {
        shownChecked = dialog->cbActivateReturnFlow->isChecked();
        dialog->cbActivateReturnFlow->setChecked(false);
        dialog->cbIsReturnFlowOn->setChecked(true);
        // setValue works on a disabled box too, so the factor is taken although the option has
        // just been turned off.
        dialog->sbFactor->setValue(0.5);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editCurrentCell(*drt, nullptr);
    ASSERT_TRUE(driver.handled());
    EXPECT_TRUE(shownChecked);
    EXPECT_FALSE(drt->m_ReturnFlow);
    const QVector<ZModflowDRTCell> here = drt->CellInstances(0, 2, 1);
    ASSERT_EQ(here.size(), 1);
    EXPECT_TRUE(here.at(0).IsReturnFlowOn);
    EXPECT_EQ(here.at(0).ReturnFlowProportion, 0.5);
}

// Ten columns and five rows of 10 m cells in two layers; the drain-return package's shapes open
// its own dialogs. Polygon "p" covers the two left cells of the last row.
class DRTShapeEditing : public ::testing::Test
{
protected:
    DRTShapeEditing()
    {
        project.dis->NCOL = 10;
        project.dis->NROW = 5;
        project.dis->DELR = QVector<double>(10, 10.0).toList();
        project.dis->DELC = QVector<double>(5, 10.0).toList();
        // Shapes are matched to cells by coordinates, so the edges and grid points are renewed
        // after the widths and counts have changed.
        project.dis->UpdateEdgeCoordinates();
        project.dis->UpdateGridPoints();
        // The registration is kept outside the fixture, which is why the destructor has to clear
        // it for the tests that follow.
        PackageRecordEdits::setShapeEditor(PackageKind::DRT, listShapeEditor<ZModflowDRTCell>(ModflowDRTShapeDialog::edit));
        ZPolygon2D polygon = rectangle(0, 0, 20, 10, 1, 0);
        polygon.m_id = QStringLiteral("p");
        // The order is conductance, elevation, return column, return row, return layer (these
        // three from 0), factor and parameter number; the ninth value is the polygon's own
        // return-flow switch, here off. So 9, 4, 0 shows as column 10, row 5, layer 1.
        polygon.values = {1.5e-7, 250, 9, 4, 0, 0.12345, 12000, -2, 0, ModflowCell::NoValue};
        polygon.conc = {ModflowCell::NoValue};
        drt->polygons = {polygon};
        drt->setPickedVertex(0);
        model.grid().currentLayer = 0;
    }
    ~DRTShapeEditing() override { PackageRecordEdits::setShapeEditor(PackageKind::DRT, {}); }

    GAppData appData;
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowDRTPackage* drt = new ZModflowDRTPackage(model.packageParts());  // owned by the model
};

TEST_F(DRTShapeEditing, PolygonValuesShowAsStoredAndComeBackAfterOk)
{
    QStringList shown;
    bool groupEnabled = true;
    ModalDriver<ModflowDRTPolygonDialog> accept([&](ModflowDRTPolygonDialog* dialog) {
        shown << dialog->leCd->text() << dialog->leElevation->text() << dialog->sbLayer->cleanText()
              << dialog->sbRow->cleanText() << dialog->sbColumn->cleanText() << dialog->sbFactor->cleanText()
              << dialog->sbParameterNumber->cleanText();
        groupEnabled = dialog->gbReturnFlow->isEnabled();
        // The group is open only while the polygon's switch and the package option are both
        // checked. The option is already on when the dialog opens, so this one click opens the
        // group.
        dialog->cbIsReturnFlowOn->setChecked(true);
        EXPECT_TRUE(dialog->gbReturnFlow->isEnabled()) << "both return-flow boxes are checked";
        dialog->cbActivateReturnFlow->setChecked(false);
        EXPECT_FALSE(dialog->gbReturnFlow->isEnabled());
        dialog->cbActivateReturnFlow->setChecked(true);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*drt, true, nullptr);
    ASSERT_TRUE(accept.handled());
    // The factor 0.12345 is shown with three decimals and the parameter number 12000 is held to
    // 9999, the most its box takes.
    EXPECT_EQ(shown, QStringList({"1.5E-07", "250", "1", "5", "10", "0.123", "9999"}));
    EXPECT_FALSE(groupEnabled) << "the polygon's own switch is off";
    const ZPolygon2D& polygon = drt->polygons.at(0);
    // OK stores what the spin boxes hold, so 0.12345 and 12000 come back as 0.123 and 9999. The
    // conductance keeps its value, and the ninth item is now 1 for the switch.
    EXPECT_EQ(polygon.values.mid(0, 9), QList<double>({1.5e-7, 250, 9, 4, 0, 0.123, 9999, -2, 1}));
    EXPECT_EQ(polygon.conc, QList<double>{0.0}) << "a concentration without a value is stored as 0";
    EXPECT_TRUE(drt->m_ReturnFlow);

    ModflowDRTPolygonDialog dialog(&model.packageSet(), {}, nullptr, QString());
    EXPECT_EQ(dialog.windowTitle(), "Drain Return Package");
    EXPECT_TRUE(dialog.cbAutoLayerNumber->toolTip().startsWith(
        "When Auto Layer Number is checked, the layer numbers of the cells within the \npolygon"));
    EXPECT_FALSE(dialog.SetValues({1, 2, 3, 4, 5, 6, 7, 8})) << "a polygon has nine values";
    // Without the package the constructor makes no widgets, so pbOK stays null.
    SmallGridProject bare{1};
    EXPECT_EQ(ModflowDRTPolygonDialog(&bare.model->packageSet(), {}, nullptr, QString()).pbOK, nullptr) << "no drain-return package, no form";
}

TEST_F(DRTShapeEditing, OkChecksTheConductanceFirst)
{
    struct Case {
        const char* cond;
        const char* elevation;
        const char* bottom;
        const char* message;
    };
    // The first row has two bad fields and expects one message: the checks stop at the first
    // failure, conductance before elevation. The third row shows that a conductance of 0 passes,
    // and the last that spaces around a number are accepted.
    const Case cases[] = {
        {"-1", "x", "0", "Hydraulic Conductance must be >= 0."},
        {"", "1", "0", "Hydraulic Conductance must be >= 0."},
        {"0", "", "0", "Elevation must be a numeric value."},
        {"1", "2", "b", "Bottom elevation must be a numeric value."},
        {" 1e-3 ", "-5", "-6", nullptr},
    };
    for (const Case& c : cases) {
        ModflowDRTPolygonDialog dialog(&model.packageSet(), {}, nullptr, QString());
        dialog.show();
        typeInto(dialog.leCd, c.cond);
        typeInto(dialog.leElevation, c.elevation);
        typeInto(dialog.leBottomElevation, c.bottom);
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), c.message ? QStringList{c.message} : QStringList()) << c.cond << "/" << c.elevation;
        EXPECT_EQ(dialog.result(), c.message ? QDialog::Rejected : QDialog::Accepted);
    }
}

TEST_F(DRTShapeEditing, ApplyChangesTheDrainsUnderThePolygonAndCancelKeepsTheShape)
{
    // The polygon lies over row 4, columns 0 and 1, and the current layer is 0, so only the first
    // two drains are under it. The third is in layer 1 and the fourth in row 0.
    drt->m_Cells = {drtDrain(0, 4, 0, 1, 9), drtDrain(0, 4, 1, 1, 9), drtDrain(1, 4, 0, 1, 9), drtDrain(0, 0, 5, 1, 9)};
    // The apply buttons write to the package's cells at once, while the shape takes its values
    // only on OK. Cancel therefore leaves the cells changed and the polygon as it was.
    ModalDriver<ModflowDRTPolygonDialog> applyThenCancel([](ModflowDRTPolygonDialog* dialog) {
        typeInto(dialog->leCd, "0.02");
        QTest::mouseClick(dialog->pbApplyCd, Qt::LeftButton);
        dialog->cbIsReturnFlowOn->setChecked(true);  // the return-flow line is closed without it
        dialog->sbLayer->setValue(2);
        dialog->sbRow->setValue(3);
        dialog->sbColumn->setValue(7);
        dialog->sbFactor->setValue(0.5);
        QTest::mouseClick(dialog->pbApplyReturnFlow, Qt::LeftButton);
        QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*drt, true, nullptr);
    ASSERT_TRUE(applyThenCancel.handled());
    ASSERT_EQ(drt->m_Cells.size(), 4);
    for (int i : {0, 1}) {
        const ZModflowDRTCell& under = drt->m_Cells.at(i);
        EXPECT_DOUBLE_EQ(under.Cond, 2.0) << "0.02 per unit area over 100";
        // The boxes count from 1 and the cell from 0, so 2, 3 and 7 become 1, 2 and 6. The factor
        // is a proportion and is not multiplied by the cell's area as the conductance is.
        EXPECT_EQ(std::make_tuple(under.LayerReturn, under.RowReturn, under.ColumnReturn, under.ReturnFlowProportion),
                  std::make_tuple(1, 2, 6, 0.5));
    }
    EXPECT_EQ(drt->m_Cells.at(2).Cond, 9) << "another layer";
    EXPECT_EQ(drt->m_Cells.at(3).Cond, 9) << "outside the polygon";
    EXPECT_EQ(drt->polygons.at(0).values.at(0), 1.5e-7) << "the shape keeps its value after Cancel";

    // Starts from the four drains left by the first edit; the two that remain are the one in layer
    // 1 and the one outside the polygon.
    ModalDriver<ModflowDRTPolygonDialog> applyZero([](ModflowDRTPolygonDialog* dialog) {
        typeInto(dialog->leCd, "0");
        QTest::mouseClick(dialog->pbApplyCd, Qt::LeftButton);
        QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*drt, true, nullptr);
    ASSERT_TRUE(applyZero.handled());
    EXPECT_EQ(drt->m_Cells.size(), 2) << "a conductance of 0 removes the drains of the current layer under it";

    // A text that is no number would apply 0: it is refused, and the drains stay.
    drt->m_Cells = {drtDrain(0, 4, 0, 1, 9)};
    ModflowDRTPolygonDialog dialog(&model.packageSet(), {}, nullptr, QString());
    // The dialog is built directly here and not through editShape, so the test has to hand it the
    // polygon that the apply button works on.
    dialog.m_pPolygon = &drt->polygons[0];
    dialog.show();
    typeInto(dialog.leCd, "abc");
    testsupport::ModalWatcher watcher;
    QTest::mouseClick(dialog.pbApplyCd, Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{"Hydraulic Conductance must be >= 0."});
    ASSERT_EQ(drt->m_Cells.size(), 1);
    EXPECT_EQ(drt->m_Cells.at(0).Cond, 9);
}

TEST_F(DRTShapeEditing, ThePolylinesSwitchFollowsThePackageOptionAndStaysWithThePolyline)
{
    ZBaseline2D line(3);
    line.m_id = QStringLiteral("l");
    line.AppendVertex(2, 25);
    line.AppendVertex(95, 25);
    // A vertex holds the first eight of the polygon's values. The return-flow switch is not among
    // them: it belongs to the whole polyline and is kept in its properties, which are still empty
    // here.
    line.vertices[0].values = {0.5, 3, 3.0, 1, 0, 0.25, 2, -1};
    drt->polylines = {line};
    drt->m_ReturnFlow = false;
    QList<bool> enabled;
    bool switchShown = false;
    ModalDriver<ModflowDRTPolylineDialog> accept([&](ModflowDRTPolylineDialog* dialog) {
        switchShown = dialog->cbIsReturnFlowOn->isChecked();
        // With the package option off, the switch, the layer and the factor are closed, while the
        // concentration and apply buttons stay open.
        for (QWidget* widget : QList<QWidget*>{dialog->cbIsReturnFlowOn, dialog->sbLayer, dialog->sbFactor,
                                               dialog->pbConc, dialog->pbApplyReturnFlow})
            enabled << widget->isEnabled();
        // Turning the option on is enough to open the return column, because a polyline without
        // properties counts as switched on.
        dialog->cbActivateReturnFlow->setChecked(true);
        EXPECT_TRUE(dialog->sbColumn->isEnabled());
        dialog->cbIsReturnFlowOn->setChecked(false);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*drt, false, nullptr);
    ASSERT_TRUE(accept.handled());
    EXPECT_TRUE(switchShown) << "a polyline without properties returns flow";
    EXPECT_EQ(enabled, QList<bool>({false, false, false, true, true}));
    // The empty properties have become one item, 0 for the switch turned off, while the vertex
    // below keeps its eight values.
    EXPECT_EQ(drt->polylines.at(0).properties, QList<double>{0.0});
    EXPECT_EQ(drt->polylines.at(0).vertices.at(0).values.mid(0, 8), QList<double>({0.5, 3, 3, 1, 0, 0.25, 2, -1}));
    EXPECT_TRUE(drt->m_ReturnFlow);

    ModflowDRTPolylineDialog dialog(&model.packageSet(), {}, {1.0}, nullptr, QString());
    EXPECT_TRUE(dialog.cbIsReturnFlowOn->isChecked());
    EXPECT_TRUE(dialog.SetValues({1, 2, 3, 4, 5, 6, 7, 8})) << "a vertex has eight values";
}

}  // namespace
