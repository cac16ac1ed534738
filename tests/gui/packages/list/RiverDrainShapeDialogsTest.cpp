/*
 * Drives the river and drain shape dialogs by typing into their fields and clicking their buttons,
 * then checks messages, dialog results and what reaches the package. The first fixture uses
 * packages that only record each apply, which shows the value index and number a button sends. The
 * second uses a real river package and goes through PackageRecordEdits or the pick menu, so the
 * effect is seen in cells, stored shape values and drawn pixels. Modal windows block the call that
 * opens them, so a watcher or driver has to exist before the click or trigger.
 */
#include "gui/app/InterfaceGlobals.h"
#include "gui/shell/Shell.h"
#include "gui/canvas/MapView.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/packages/list/ListCellEditors.h"
#include "gui/packages/drn/ModflowDRNPolygonDialog.h"
#include "gui/packages/drn/ModflowDRNPolylineDialog.h"
#include "gui/packages/riv/ModflowRIVPolygonDialog.h"
#include "gui/packages/riv/ModflowRIVPolylineDialog.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"

#include "gui/app/GAppData.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/PackageShapeMenus.h"
#include "gui/packages/list/VModflowListPackage.h"
#include "core/values/ModflowCell.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "gui/dialogs/ModalDriver.h"
#include "support/ModalWatcher.h"
#include "support/TransportSpecies.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Packages that record which value index each apply passes instead of changing cells.
class RecordingRiver : public ZModflowRIVPackage
{
public:
    using ZModflowRIVPackage::ZModflowRIVPackage;
    // The index is noted even when there are no records, the value only when there is a first
    // record to read. Index 6 is the concentration, which sits in conc and not in values. The base
    // class is not called, so no cell changes.
    void ApplyPolygonIntersections(int, const QList<cell>& records, int valueIndex) override
    {
        indices << valueIndex;
        if (!records.isEmpty())
            applied << (valueIndex == 6 ? records.first().conc.value(0) : records.first().values.value(valueIndex));
    }
    // Polylines end up in the same two lists as polygons. The 0 passed on is a filler, as the
    // first argument is ignored.
    void ApplyPolylineIntersections(bool, const QList<cell>& records, int valueIndex) override
    {
        ApplyPolygonIntersections(0, records, valueIndex);
    }
    // The two lists match entry by entry only as long as every apply came with records, because an
    // empty one adds to indices alone.
    QList<int> indices;
    QList<double> applied;
};

class RecordingDrain : public ZModflowDRNPackage
{
public:
    using ZModflowDRNPackage::ZModflowDRNPackage;
    // Works like the river recorder but without a special index: the value is read from values
    // whatever the index is.
    void ApplyPolygonIntersections(int, const QList<cell>& records, int valueIndex) override
    {
        indices << valueIndex;
        if (!records.isEmpty())
            applied << records.first().values.value(valueIndex);
    }
    void ApplyPolylineIntersections(bool, const QList<cell>& records, int valueIndex) override
    {
        ApplyPolygonIntersections(0, records, valueIndex);
    }
    QList<int> indices;
    QList<double> applied;
};

// The 3 x 2 grid of 10 m cells with a river and a drain package that record their applies.
class RiverDrainShapeDialogs : public ::testing::Test
{
protected:
    // Members are built in the order they are declared and destroyed in reverse. appData needs
    // shell, model needs project, and both packages need model, so this order must be kept.
    Shell shell;
    GAppData& appData = shell.data();
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    RecordingRiver* riv = new RecordingRiver(model.packageParts());  // owned by the model
    RecordingDrain* drn = new RecordingDrain(model.packageParts());
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, 0);  // every cell
};

TEST_F(RiverDrainShapeDialogs, RiverOkChecksTheFieldsInOrderAndStaysOpenOnTheFirstFault)
{
    struct Case {
        const char* cond;
        const char* stage;
        const char* bottom;
        const char* thickness;
        const char* density;
        QStringList messages;
    };
    // The second row has two faults, a negative conductance and an empty stage, but expects one
    // message, which shows that checking stops at the first. The last row passes: blanks around 5
    // are accepted, a thickness of 0 is allowed, and the bottom elevation may be negative because
    // it only has to be numeric.
    const QList<Case> cases{
        {"-1", "5", "0", "0", "0", {"Hydraulic Conductance must be >= 0."}},
        {"-1", "", "0", "0", "0", {"Hydraulic Conductance must be >= 0."}},
        {"1", "", "0", "0", "0", {"River Stage must be a numeric value."}},
        {"1", "5", "x", "0", "0", {"Elevation of the Riverbed Bottom must be a numeric value."}},
        {"1", "5", "0", "-2", "0", {"Thickness of Riverbed Sediments must be >= 0."}},
        {"1", "5", "0", "0", "-1", {"Density of River Water must be >= 0."}},
        {"1", " 5 ", "-3", "0", "1000", {}},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that no result or field text is left over from the one
        // before.
        ModflowRIVPolygonDialog dialog(&model.packageSet(), {}, nullptr, QString());
        dialog.show();
        typeInto(dialog.leCd, c.cond);
        typeInto(dialog.leStage, c.stage);
        typeInto(dialog.leRiverbedBottomElevation, c.bottom);
        typeInto(dialog.leRiverbedThickness, c.thickness);
        typeInto(dialog.leRiverWaterDensity, c.density);
        QSignalSpy closed(&dialog, &XDialog::closed);
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), c.messages) << c.cond << " / " << c.stage;
        // The closed signal stays silent in both outcomes: accepting hides the dialog and sets its
        // result without emitting it.
        EXPECT_EQ(closed.count(), 0);
        EXPECT_EQ(dialog.isVisible(), !c.messages.isEmpty());
        // Rejected is also the result a QDialog starts with, so for a refused case this says that
        // the dialog was never accepted.
        EXPECT_EQ(dialog.result(), c.messages.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    }
    ModflowRIVPolylineDialog polyline(&model.packageSet(), {}, nullptr, QString());
    EXPECT_EQ(polyline.windowTitle(), "River Package");
    EXPECT_EQ(polyline.groupBox_4->title(), "Vertex Properties");
    EXPECT_EQ(polyline.sbParameterNumber->maximum(), 9999);
}

TEST_F(RiverDrainShapeDialogs, RiverValuesShowAsStoredAndUnsetConcentrationsStayUnset)
{
    testsupport::setActiveSpecies(*model.GetMt3dData(), {"Cl", "Na", "Tracer"});
    ModflowRIVPolygonDialog dialog(&model.packageSet(), {ModflowCell::NoValue, 2, ModflowCell::NoValue}, nullptr,
                                   QString());
    dialog.show();
    // SetValues takes conductance, stage, bottom, parameter number, thickness and density. This is
    // not the order of the value indices used by the apply buttons, where the parameter number
    // comes last of these six. The 12000 is cut to the spin box maximum of 9999.
    ASSERT_TRUE(dialog.SetValues({0.00001, 10, 2, 12000, 1.5, 1000}));
    EXPECT_EQ(dialog.leCd->text(), "1E-05");
    // The conductance text is selected after filling, so typing replaces it.
    EXPECT_EQ(dialog.leCd->selectedText(), "1E-05");
    EXPECT_EQ(dialog.leStage->text(), "10");
    EXPECT_EQ(dialog.leRiverbedBottomElevation->text(), "2");
    EXPECT_EQ(dialog.sbParameterNumber->value(), 9999);
    EXPECT_EQ(dialog.leRiverbedThickness->text(), "1.5");
    EXPECT_EQ(dialog.leRiverWaterDensity->text(), "1000");
    // The parameter number drops its fraction, so 3.7 becomes 3, and the -4 below is raised to the
    // minimum of 0.
    ASSERT_TRUE(dialog.SetValues({1, 1, 1, 3.7, 1, 1}));
    EXPECT_EQ(dialog.sbParameterNumber->value(), 3);
    ASSERT_TRUE(dialog.SetValues({1, 1, 1, -4, 1, 1}));
    EXPECT_EQ(dialog.sbParameterNumber->value(), 0);
    // Five values are one too few. The call returns false before touching a field, so the 1 from
    // the previous call is still there.
    EXPECT_FALSE(dialog.SetValues({7, 7, 7, 7, 7}));
    EXPECT_EQ(dialog.leCd->text(), "1") << "a short list changes nothing";
    EXPECT_EQ(dialog.concentrations(), QList<double>({ModflowCell::NoValue, 2, ModflowCell::NoValue}));

    // The editor shows unset entries as 0; only the entry typed over takes a value.
    QList<double> shown;
    ModalDriver<ConcentrationDialog> driver([&shown](ConcentrationDialog* editor) {
        shown = editor->getConcentrations();
        // Rows count from 0, so row 1 is the second species, the one that held 2. The last column
        // is the one that takes the value.
        editor->table->item(1, editor->table->columnCount() - 1)->setText("3");
        QTest::mouseClick(editor->pbOK, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.pbConc, Qt::LeftButton);
    ASSERT_TRUE(driver.handled());
    // The untouched entries must come back as NoValue and not as the 0 on display, or opening the
    // editor and pressing OK would turn unset concentrations into real zeros.
    EXPECT_EQ(dialog.concentrations(), QList<double>({ModflowCell::NoValue, 3, ModflowCell::NoValue}));
}

TEST_F(RiverDrainShapeDialogs, RiverApplyChecksItsFieldAndPassesItsValueIndex)
{
    ModflowRIVPolygonDialog dialog(&model.packageSet(), {4.5}, nullptr, QString());
    dialog.m_pPolygon = &polygon;
    dialog.show();
    ASSERT_TRUE(dialog.SetValues({2, 10, 3, 7, 1, 1000}));
    {
        testsupport::ModalWatcher watcher;
        typeInto(dialog.leCd, "-1");
        // Each apply button checks its own field alone. When the stage button is clicked below,
        // the conductance still reads -1, yet only the stage is reported.
        QTest::mouseClick(dialog.pbApplyCd, Qt::LeftButton);
        typeInto(dialog.leStage, "abc");
        QTest::mouseClick(dialog.pbApplyStage, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList({"Hydraulic Conductance must be >= 0.",
                                                "River Stage must be a numeric value."}));
    }
    EXPECT_TRUE(riv->indices.isEmpty()) << "a refused field applies nothing";
    typeInto(dialog.leCd, "0.25");
    // The stage button is left out, so index 1 is missing from the result. The stage field still
    // holds abc here, and the other six buttons work regardless.
    for (QPushButton* button : {dialog.pbApplyCd, dialog.pbApplyRiverbedBottomElevation, dialog.pbApplyRiverbedThickness,
                                dialog.pbApplyRiverWaterDensity, dialog.pbApplyPN, dialog.pbApplyConc})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(riv->indices, QList<int>({0, 2, 3, 4, 5, 6}));
    // Shows the change of order: the 7 was fourth in the list given to SetValues but arrives under
    // index 5, while thickness 1 and density 1000 arrive under 3 and 4. The 4.5 is the
    // concentration from the constructor.
    EXPECT_EQ(riv->applied, QList<double>({0.25, 3, 1, 1000, 7, 4.5}));
    EXPECT_TRUE(polygon.values.isEmpty() || polygon.values.value(0) != 0.25) << "the shape keeps its own values";
}

TEST_F(RiverDrainShapeDialogs, DrainFormsCheckTheirFieldsAndApplyTheParameterNumberAsIndexThree)
{
    ModflowDRNPolygonDialog dialog(&model.packageSet(), nullptr, QString());
    dialog.m_pPolygon = &polygon;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Drain Package");
    EXPECT_EQ(dialog.groupBox_4, nullptr) << "the polygon form has no group for the check box";
    // The drain form needs four values, so three are refused.
    EXPECT_FALSE(dialog.SetValues({1, 2, 3}));
    // The order here is conductance, elevation, parameter number, bottom elevation. In the value
    // indices the last two are swapped: bottom elevation is 2 and parameter number is 3. The 12.9
    // is cut to 12.
    ASSERT_TRUE(dialog.SetValues({1.5, 20, 12.9, -4}));
    EXPECT_EQ(dialog.leCd->text(), "1.5");
    EXPECT_EQ(dialog.leElevation->text(), "20");
    EXPECT_EQ(dialog.sbParameterNumber->value(), 12);
    EXPECT_EQ(dialog.leBottomElevation->text(), "-4");

    // An empty field counts as not numeric, so OK is refused and the dialog stays open.
    typeInto(dialog.leElevation, "");
    {
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"Elevation must be a numeric value."});
    }
    EXPECT_TRUE(dialog.isVisible());
    typeInto(dialog.leElevation, "5");
    typeInto(dialog.leBottomElevation, "b");
    {
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbApplyBottomElevation, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"Bottom elevation must be a numeric value."});
    }
    typeInto(dialog.leBottomElevation, "-7");
    // The clicks are deliberately not in index order, so the expected 3, 1, 2 follows the buttons
    // and not the layout of the values.
    QTest::mouseClick(dialog.pbApplyPN, Qt::LeftButton);
    QTest::mouseClick(dialog.pbApplyElevation, Qt::LeftButton);
    QTest::mouseClick(dialog.pbApplyBottomElevation, Qt::LeftButton);
    EXPECT_EQ(drn->indices, QList<int>({3, 1, 2}));
    EXPECT_EQ(drn->applied, QList<double>({12, 5, -7}));
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "a negative bottom elevation is accepted";

    ZBaseline2D line(4);
    line.AppendVertex(1, 5);
    line.AppendVertex(29, 5);
    ModflowDRNPolylineDialog vertexDialog(&model.packageSet(), nullptr, QString());
    vertexDialog.m_pPolyline = &line;
    // The polyline form works on one vertex of the line, so it needs the vertex index as well as
    // the line.
    vertexDialog.m_nVertex = 0;
    vertexDialog.show();
    ASSERT_NE(vertexDialog.groupBox_4, nullptr);
    EXPECT_EQ(vertexDialog.groupBox_4->title(), "Polyline Properties");
    ASSERT_TRUE(vertexDialog.SetValues({1, 2, 3, 4}));
    // The polygon part of this test has already filled the list, so it is emptied to leave just
    // the click that follows.
    drn->indices.clear();
    QTest::mouseClick(vertexDialog.pbApplyPN, Qt::LeftButton);
    EXPECT_EQ(drn->indices, QList<int>{3});
}

// The 3 x 2 grid with a real river package whose shapes open the river dialogs.
class RiverShapeEditing : public ::testing::Test
{
protected:
    // The body runs after all members are built, so riv is usable although it is declared further
    // down. The shape values are in index order: conductance, stage, bottom, thickness, density,
    // parameter number. The unset stage and the 12000, which is above the spin box limit, are
    // there to show how the dialog treats them.
    RiverShapeEditing()
    {
        PackageRecordEdits::setShapeEditor(PackageKind::RIV, listShapeEditor<ZModflowRIVCell>(ModflowRIVShapeDialog::edit));
        ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, 0);
        polygon.m_id = QStringLiteral("p");
        polygon.values = {0.00001, ModflowCell::NoValue, 2, 1, 1000, 12000, ModflowCell::NoValue};
        riv->polygons = {polygon};
        riv->setPickedVertex(0);
    }
    // The registered editor is kept outside the fixture and would outlive it. Setting an empty one
    // keeps later tests from opening river dialogs through it.
    ~RiverShapeEditing() override { PackageRecordEdits::setShapeEditor(PackageKind::RIV, {}); }

    Shell shell;
    GAppData& appData = shell.data();
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    ZModflowRIVPackage* riv = new ZModflowRIVPackage(model.packageParts());  // owned by the model
};

TEST_F(RiverShapeEditing, CancelAfterApplyKeepsTheCellsAndOkStoresTheTypedValues)
{
    riv->m_Cells = {ZModflowRIVCell(0, 1, 0, 1, 9, 0, 0)};
    QStringList shown;
    // The driver has to be in place before editShape, which does not return until the dialog is
    // closed.
    ModalDriver<ModflowRIVPolygonDialog> applyThenCancel([&shown](ModflowRIVPolygonDialog* dialog) {
        shown << dialog->leCd->text() << dialog->leStage->text() << dialog->sbParameterNumber->cleanText();
        typeInto(dialog->leCd, "0.01");
        QTest::mouseClick(dialog->pbApplyCd, Qt::LeftButton);
        QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*riv, true, nullptr);
    ASSERT_TRUE(applyThenCancel.handled());
    // The unset stage is shown as 0 and the 12000 as 9999, while the conductance keeps its short
    // form.
    EXPECT_EQ(shown, QStringList({"1E-05", "0", "9999"}));
    // Applying from the dialog changes cells that already exist and adds none, so there is still
    // one. Its conductance is the typed value times the covered area: 0.01 on a full 10 m by 10 m
    // cell gives 1.0.
    ASSERT_EQ(riv->m_Cells.size(), 1);
    EXPECT_DOUBLE_EQ(riv->m_Cells.at(0).Cond, 1.0) << "the applied conductance stays after Cancel";
    EXPECT_EQ(riv->polygons.at(0).values.at(0), 0.00001) << "the shape keeps its value";

    ModalDriver<ModflowRIVPolygonDialog> typeAndAccept([](ModflowRIVPolygonDialog* dialog) {
        typeInto(dialog->leCd, "0.02");
        typeInto(dialog->leStage, "4");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*riv, true, nullptr);
    ASSERT_TRUE(typeAndAccept.handled());
    const QList<double> stored = riv->polygons.at(0).values;
    // OK writes back all the fields, not just the two typed ones. That is why the parameter number
    // is now 9999 instead of 12000, although nobody edited it.
    EXPECT_EQ(stored.mid(0, 6), QList<double>({0.02, 4, 2, 1, 1000, 9999}));
    riv->ApplyPolygonData(0);
    // The polygon covers all six cells and one of them already had a record. The total is 6 and
    // not 7, so that record was replaced. The conductance is again multiplied by the area: 0.02
    // times 100 gives 2.0.
    EXPECT_EQ(riv->m_Cells.size(), 6);
    EXPECT_DOUBLE_EQ(riv->CellInstances(0, 1, 2).value(0).Cond, 2.0);
    EXPECT_EQ(riv->CellInstances(0, 1, 2).value(0).Stage, 4);
}

TEST_F(RiverShapeEditing, ThePolygonMenuReplacesOnlyAndTheAppliedCellsAreDrawnBlue)
{
    QMainWindow window;
    auto* tools = new ToolMenu(QStringLiteral("&Tools"), &window, shell.parts().selection, shell.parts().session,
                                shell.parts().mapView, shell.parts().preferences, shell.parts().settingsFile, nullptr);
    // The polygon tool and the picked text are both set before pickMenu is called, as the menu is
    // made for what is picked at that moment.
    tools->polygonAction->setChecked(true);
    riv->setPickedText(QStringLiteral("VPolygon2D"));
    const auto pickMenu = PackageShapeMenus::pickMenu(*riv, tools, nullptr);
    ASSERT_NE(pickMenu, nullptr);
    QAction* edit = nullptr;
    QAction* apply = nullptr;
    QStringList texts;
    for (QAction* action : pickMenu->actions()) {
        // All texts are collected so that a failed lookup below can print what the menu did
        // contain.
        texts << action->text();
        if (action->text() == "Edit Polygon Data")
            edit = action;
        if (action->text() == "Apply Polygon")
            apply = action;
    }
    ASSERT_NE(edit, nullptr) << texts.join(", ").toStdString();
    ASSERT_NE(apply, nullptr) << texts.join(", ").toStdString();
    // The three operations must be missing both as a submenu of Apply Polygon and as entries of
    // the menu itself.
    EXPECT_EQ(apply->menu(), nullptr) << "no Add ... Average under it";
    for (const char* operation : {"Add", "Subtract", "Average"})
        EXPECT_FALSE(texts.contains(operation));

    ModalDriver<ModflowRIVPolygonDialog> typeAndAccept([](ModflowRIVPolygonDialog* dialog) {
        typeInto(dialog->leCd, "0.5");
        typeInto(dialog->leStage, "3");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    edit->trigger();
    ASSERT_TRUE(typeAndAccept.handled());
    apply->trigger();
    ASSERT_EQ(riv->m_Cells.size(), 6);
    // A conductance of 0.5 over a full cell of 100 square metres gives 50.
    EXPECT_DOUBLE_EQ(riv->m_Cells.at(0).Cond, 50.0);

    auto* canvas = new XCanvas3D(appData.mapView());
    canvas->resize(300, 200);
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
    // The camera looks at 15, 10, the middle of the 30 by 20 grid, so the centre pixel read below
    // lies on the cells.
    canvas->SetCameraView(15, 10, 40);
    appData.mapView().updateViewScaleFactors();
    auto* visual = dynamic_cast<VModflowListPackage*>(&riv->display());
    ASSERT_NE(visual, nullptr);
    EXPECT_TRUE(visual->Update(false));
    visual->Show(false);
    canvas->render();
    QApplication::processEvents();
    const QImage image = canvas->grab().toImage();
    // The grabbed image is a copy of its own, so the package can be hidden and the canvas deleted
    // before the pixel is read. Hiding comes first, while the canvas still exists.
    visual->Hide(false);
    delete canvas;
    const QColor centre(image.pixel(image.width() / 2, image.height() / 2));
    // The limits accept a range of blues instead of one exact colour. On failure the colour that
    // was found is printed.
    EXPECT_GT(centre.blue(), 150) << centre.name().toStdString();
    EXPECT_LT(centre.red(), 100) << centre.name().toStdString();
    EXPECT_LT(centre.green(), 100) << centre.name().toStdString();
}

}  // namespace
