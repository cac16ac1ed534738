/*
 * Wells are shown, edited, reset and drawn here on a small model with three species, through the
 * cell dialog, the concentration editor, the property rows, the setting table and the map. The
 * tests mostly hand values to a dialog, work its widgets with simulated clicks and typing, and
 * read the result back from the dialog or the package. Where a call opens a dialog of its own, a
 * ModalDriver or ModalWatcher is set up first, because it has to act while that call is still
 * running. The model owns the package, so a test that lends it to a tree item takes it back before
 * the item ends.
 */
#include "gui/model/PackageRecordEdits.h"
#include "gui/tree/XItem.h"
#include "gui/canvas/MapView.h"
#include "gui/packages/wel/ModflowWELDialog.h"
#include "gui/packages/list/VModflowListPackage.h"
#include "gui/packages/wel/XModflowModelWELSettingTable.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include "gui/app/GAppData.h"
#include "core/values/ModflowCell.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XColorPicker2.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/packages/list/ListPackagePropertyRows.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "support/TransportSpecies.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/model/XModflowPackageItem.h"
#include "support/BlankButtons.h"
#include "support/ModalWatcher.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::ModalWatcher;

// Layer, row and column count from 0 here, while the dialog's label counts from 1: well(0, 0, 3,
// rate) is shown at [1, 1, 4].
ZModflowWELCell well(int layer, int row, int column, double rate)
{
    return ZModflowWELCell(layer, row, column, rate, 0.0);
}

// One row of five 40 m cells (x 0 to 200) with the well package; three species.
class WellInterface : public PackageRowProject
{
protected:
    // The species give the concentration rows their number, order and names: row 0 is Cl, row 1 Na
    // and row 2 Tracer.
    WellInterface()
    {
        testsupport::setActiveSpecies(*project.model->GetMt3dData(), {"Cl", "Na", "Tracer"});
    }

    // Made by a member initializer, so it exists before the constructor's body sets the species.
    // The fixture must not delete it.
    ZModflowWELPackage* wel = new ZModflowWELPackage(model.packageParts());  // owned by the model
};


TEST_F(WellInterface, InstancesAreSteppedAddedAndOnlyEditedFieldsWrittenBack)
{
    // The rate has more digits than the field shows: twelve significant ones appear,
    // -123.456789012. Writing the shown text back to an unedited well would lose the rest, which
    // the check on cells[0].Q would catch.
    ZModflowWELCell first = well(0, 0, 3, -123.456789012345678);
    first.name = "W1";
    ZModflowWELCell second = well(0, 0, 3, 40);
    ModflowWELDialog dialog(model.packageSet().typedPackage(PackageKind::WEL), {first, second}, 0, 0, 3, nullptr,
                             QString());
    dialog.show();
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 2 at [1, 1, 4]");
    EXPECT_FALSE(dialog.pbPrevious->isEnabled());
    EXPECT_TRUE(dialog.pbNext->isEnabled());
    EXPECT_EQ(dialog.leInjectionRate->text(), "-123.456789012");

    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    EXPECT_EQ(dialog.label->text(), "Instance 2 of 2 at [1, 1, 4]");
    EXPECT_FALSE(dialog.pbNext->isEnabled());
    // Typed without leaving the field by a button: adding an instance must first store the 55 in
    // instance 2, or it would be lost when the fields turn to the new one.
    typeInto(dialog.leInjectionRate, "55");
    dialog.actionAdd->trigger();  // a new instance at the edited cell
    EXPECT_EQ(dialog.label->text(), "Instance 3 of 3 at [1, 1, 4]");
    EXPECT_EQ(dialog.leInjectionRate->text(), "0");
    typeInto(dialog.leInjectionRate, "7");
    typeInto(dialog.leWellName, "new");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const QList<ZModflowWELCell> cells = dialog.GetCells();
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0].Q, first.Q) << "a value shown rounded and not edited keeps every digit";
    EXPECT_EQ(cells[0].name, "W1");
    EXPECT_EQ(cells[1].Q, 55);
    EXPECT_EQ(cells[2].Q, 7);
    EXPECT_EQ(cells[2].name, "new");
    // The new instance gets the cell the dialog was opened for: row 0, column 3 in a row of five
    // has index 3.
    EXPECT_EQ(cells[2].cellindex3D, 3);
    EXPECT_EQ(cells[2].conc.at(0), ModflowCell::NoValue) << "concentrations never given stay unset";
}

// A well's field has one label, its unit in the model's units, wherever the interface names it:
// the cell dialog, the property table and the setting table's highlight list.
TEST_F(WellInterface, EachFieldIsNamedOnceInTheModelsUnits)
{
    struct Case {
        int lengthUnit;
        int timeUnit;
        const char* rate;
        const char* density;
    };
    // The first two cases use known units, m with d and ft with s. The codes 7 and 9 give the
    // general letters L and T instead.
    const Case cases[] = {{1, 3, "Flow Rate (Q) [m^3/d]", "Fluid Density (SEAWAT) [M/m^3]"},
                          {0, 0, "Flow Rate (Q) [ft^3/s]", "Fluid Density (SEAWAT) [M/ft^3]"},
                          {7, 9, "Flow Rate (Q) [L^3/T]", "Fluid Density (SEAWAT) [M/L^3]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        model.lengthUnit = c.lengthUnit;
        model.timeUnit = c.timeUnit;
        ModflowWELDialog dialog(model.packageSet().typedPackage(PackageKind::WEL), {well(0, 0, 3, 10)}, 0, 0, 3, nullptr,
                                 QString());
        // The dialog's labels end in a colon and the property rows do not, hence the ':' added to
        // each expected text.
        const QStringList labels = labelTexts(dialog);
        for (const QString& shown : {QString(c.rate), QString(c.density), QStringLiteral("Parameter Number (PEST) [-]"),
                                    QStringLiteral("Well Name")})
            EXPECT_TRUE(labels.contains(shown + ':')) << qPrintable(shown) << " in " << qPrintable(labels.join(" | "));

        // The property rows are read from the package and not from the dialog, so the well is also
        // put into the package, in the same cell 3.
        wel->m_Cells = {well(0, 0, 3, 10)};
        const QStringList rows = propertyRowLabels(wel, 3);
        EXPECT_TRUE(rows.contains(c.rate)) << qPrintable(rows.join(" | "));
        EXPECT_TRUE(rows.contains(c.density));
        // The length unit is taken from the density's label: the part after the last slash of
        // "Fluid Density (SEAWAT) [M/m^3]" is "m^3]", closing bracket included, which makes
        // "Concentration (MT3D/SEAWAT) [M/m^3]".
        EXPECT_TRUE(rows.contains("Concentration (MT3D/SEAWAT) [M/" + QString(c.density).section('/', -1)));

        // The whole list is compared, so the order counts too and an extra choice such as the
        // well's name would fail.
        EXPECT_EQ(highlightChoices<XModflowModelWELSettingTable>(wel, "Well"),
                  (QStringList{c.rate, c.density, "Parameter Number (PEST) [-]"}));
    }
}

TEST_F(WellInterface, TheConcentrationButtonEditsTheShownInstance)
{
    ModflowWELDialog dialog(model.packageSet().typedPackage(PackageKind::WEL), {well(0, 0, 3, 10), well(0, 0, 3, 20)}, 0,
                             0, 3, nullptr, QString());
    dialog.show();
    // Moves to the second instance first. On the first one, an editor that ignored the shown
    // instance would go unnoticed.
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    // Set up before the click on pbConc, since that click returns only once the editor is closed.
    ModalDriver<ConcentrationDialog> driver([](ConcentrationDialog* editor) {
        // Row 1 is the second species and the last column holds the value, so the 3 must arrive in
        // conc.at(1) of the shown well and leave the other well's unset.
        editor->table->item(1, editor->table->columnCount() - 1)->setText("3");
        QTest::mouseClick(editor->pbOK, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.pbConc, Qt::LeftButton);
    ASSERT_TRUE(driver.handled());
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    const QList<ZModflowWELCell> cells = dialog.GetCells();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].conc.at(1), ModflowCell::NoValue);
    EXPECT_EQ(cells[1].conc.at(1), 3);
}

TEST_F(WellInterface, EveryButtonShowsAPictureOrAText)
{
    ModflowWELDialog dialog(model.packageSet().typedPackage(PackageKind::WEL), {well(0, 0, 1, 0), well(0, 0, 1, 5)}, 0,
                             0, 1, nullptr, QString());
    dialog.show();
    // The dialog opens on the first of two instances, where pbPrevious is disabled; its icon has
    // to be a picture even so.
    EXPECT_TRUE(iconShowsPicture(dialog.pbPrevious->icon()));
    EXPECT_TRUE(iconShowsPicture(dialog.pbNext->icon()));
    EXPECT_EQ(testsupport::blankButtons(dialog), QStringList());
}

TEST_F(WellInterface, DeletingTheOnlyInstanceLeavesTheCellWithoutWells)
{
    ModflowWELDialog dialog(model.packageSet().typedPackage(PackageKind::WEL), {well(0, 0, 0, -3)}, 0, 0, 0, nullptr,
                             QString());
    dialog.show();
    dialog.actionDelete->trigger();
    // The label still reads 1 of 1 after the delete, although no well is left to hand back.
    // Emptiness is to be read from GetCells, not from the label.
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 1 at [1, 1, 1]");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.GetCells().isEmpty());
}

TEST_F(WellInterface, ConcentrationsShowUnsetAsZeroAndKeepThemUnlessEdited)
{
    // The second value is unset and the third a real 0. Both show as "0", but after an untouched
    // OK the first of them must still be NoValue and the other 0.
    ConcentrationDialog dialog(nullptr, &model, {1.5, ModflowCell::NoValue, 0}, "Concentration", GAppData::settingsFile());
    dialog.show();
    ASSERT_EQ(dialog.table->rowCount(), 3);
    QStringList shown, names;
    for (int row = 0; row < 3; ++row) {
        shown << dialog.table->item(row, 2)->text();
        names << dialog.table->item(row, 1)->text();
    }
    EXPECT_EQ(shown, QStringList({"1.5", "0", "0"}));
    EXPECT_EQ(names, QStringList({"Cl", "Na", "Tracer"}));
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getConcentrations(), QList<double>({1.5, ModflowCell::NoValue, 0}));

    // A fresh dialog with the same values, as the first one has been accepted. Setting one value
    // for all rows counts as an edit of each, so here the unset value becomes 2 as well.
    ConcentrationDialog uniform(nullptr, &model, {1.5, ModflowCell::NoValue, 0}, "Concentration", GAppData::settingsFile());
    uniform.show();
    ModalDriver<QInputDialog> driver([](QInputDialog* input) {
        input->setDoubleValue(2);
        input->accept();
    });
    QTest::mouseClick(uniform.pbSetValue, Qt::LeftButton);
    EXPECT_TRUE(driver.handled());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(uniform.table->item(row, 2)->text(), "2");
    QTest::mouseClick(uniform.pbOK, Qt::LeftButton);
    EXPECT_EQ(uniform.getConcentrations(), QList<double>({2, 2, 2}));
}

// The editor of a package's concentrations shows one row per species of the package's model,
// named, and OK marks the project alone; a package made without a model, or none, shows every
// value unnamed and marks nothing.
TEST_F(WellInterface, APackagesConcentrationEditorShowsItsModelsSpeciesAndMarksItsProject)
{
    // Built from empty parts, so it has no model to take species from.
    ZModflowWELPackage detached(PackageParts{});
    struct Case { const char* name; const ZModflowPackage* package; QStringList names; bool marksProject; };
    const Case cases[] = {
        {"the model's package", wel, {"Cl", "Na", "Tracer"}, true},
        {"a package without a model", &detached, {"", "", "", ""}, false},
        {"no package", nullptr, {"", "", "", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both marks are cleared for each case, because the first case leaves the session changed
        // and would hide a wrong mark in the next.
        model.m_bChanged = false;
        project.session.setChanged(false);
        // Four values against three species: with the model three rows are shown and the fourth
        // value must come through unseen and unchanged. Without a model all four get a row.
        QList<double> conc{1, 2, 3, 4};
        QStringList names;
        ModalDriver<ConcentrationDialog> driver([&names](ConcentrationDialog* editor) {
            for (int row = 0; row < editor->table->rowCount(); ++row)
                names << editor->table->item(row, 1)->text();
            // Column 2 holds the value and column 1 the name. Only the first value is edited, so
            // 1, 2, 3, 4 must come back as 9, 2, 3, 4.
            editor->table->item(0, 2)->setText("9");
            QTest::mouseClick(editor->pbOK, Qt::LeftButton);
        });
        EXPECT_TRUE(ConcentrationDialog::editConcentrations(nullptr, c.package, conc, QString()));
        ASSERT_TRUE(driver.handled());
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(conc, QList<double>({9, 2, 3, 4}));
        EXPECT_EQ(project.session.isChanged(), c.marksProject);
        EXPECT_FALSE(model.m_bChanged);
    }
}

TEST_F(WellInterface, AConcentrationThatIsNoNumberKeepsTheDialogOpen)
{
    ConcentrationDialog dialog(nullptr, &model, {1, 2, 3}, "Dispersion Coefficient", GAppData::settingsFile());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Dispersion Coefficient");
    dialog.table->item(1, 2)->setText("abc");
    // Has to exist before the click, as the message box opens and closes within it.
    ModalWatcher watcher;
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{"Dispersion Coefficient must be a numeric value.\n\n"});
    // A QDialog's result is Rejected until it is accepted, so this shows that OK did not go
    // through.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The row with the bad text becomes the current one, which leads the user to it.
    EXPECT_EQ(dialog.table->currentRow(), 1);
    QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
    // After Cancel the values given at the start come back, whatever text the table still holds.
    EXPECT_EQ(dialog.getConcentrations(), QList<double>({1, 2, 3}));
}

TEST_F(WellInterface, ResetShowsTheScopeListAndFillsTheWholeModel)
{
    model.grid().currentLayer = 0;
    model.grid().currentRow = 0;
    model.grid().currentColumn = 2;
    wel->m_Cells = {well(0, 0, 2, -1)};
    QString title;
    // Each flag starts as the opposite of what is expected, so a driver that never ran could not
    // pass for a correct dialog.
    bool scopeShown = false, navigationShown = true;
    ModalDriver<ModflowWELDialog> driver([&](ModflowWELDialog* dialog) {
        title = dialog->windowTitle();
        scopeShown = dialog->comboBox->isVisible();
        navigationShown = dialog->pbNext->isVisible();
        // The second entry of the scope list; the five wells found afterwards show that it reaches
        // the whole model and not just the current cell.
        dialog->comboBox->setCurrentIndex(1);
        typeInto(dialog->leInjectionRate, "-8");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::reset(*wel, nullptr);
    EXPECT_TRUE(driver.handled());
    EXPECT_EQ(title, "Reset - Well Package");
    EXPECT_TRUE(scopeShown);
    EXPECT_FALSE(navigationShown);
    // One well for each of the five cells. The well that stood in column 2 is replaced, otherwise
    // there would be six.
    ASSERT_EQ(wel->m_Cells.size(), 5);
    for (const ZModflowWELCell& w : wel->m_Cells)
        EXPECT_EQ(w.Q, -8);
}

TEST_F(WellInterface, WellsDrawByKindAndTheSettingTableHidesInactiveOnes)
{
    auto* canvas = new XCanvas3D(appData.mapView());
    canvas->resize(400, 300);
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
    // Looks at the middle of the 200 by 40 m grid. The centres of columns 1, 2 and 3 lie at x 60,
    // 100 and 140 m and are sampled at pixels 140, 200 and 260, which is 1.5 pixels per metre.
    canvas->SetCameraView(100, 20, 100);
    appData.mapView().updateViewScaleFactors();

    // One well of each kind, told apart by the sign of its rate: negative draws red, zero grey and
    // positive blue.
    wel->m_Cells = {well(0, 0, 1, -5), well(0, 0, 2, 0), well(0, 0, 3, 7)};
    wel->RefreshDisplayCells(0);
    auto* visual = dynamic_cast<VModflowListPackage*>(&wel->display());
    ASSERT_NE(visual, nullptr) << "list packages get the record-by-record display";
    // Each call updates, shows, draws, samples and hides again, so the second call starts from the
    // same state as the first. It uses EXPECT because an ASSERT cannot stand in a function that
    // returns a value.
    auto colours = [&] {
        EXPECT_TRUE(visual->Update(false));
        visual->Show(false);
        canvas->render();
        QApplication::processEvents();
        const QImage image = canvas->grab().toImage();
        QList<QColor> found;
        // Scales the position to the grabbed image, which is wider than the canvas on a
        // high-density screen: at 800 pixels, x 140 is read at 280.
        for (int x : {140, 200, 260})
            found << QColor(image.pixel(x * image.width() / 400, image.height() / 2));
        visual->Hide(false);
        return found;
    };
    QList<QColor> drawn = colours();
    EXPECT_TRUE(nearColour(drawn[0], QColor(255, 0, 0))) << drawn[0].name().toStdString();
    EXPECT_TRUE(nearColour(drawn[1], QColor(125, 125, 125))) << drawn[1].name().toStdString();
    EXPECT_TRUE(nearColour(drawn[2], QColor(0, 0, 255))) << drawn[2].name().toStdString();

    XModflowPackageItem item(nullptr, nullptr, "Well");
    // The setting table reaches the package through a tree item, and an item deletes the package
    // it holds. The model owns this one, so the loan has to end with releasePackage below.
    item.adoptPackage(wel);
    {
        XModflowModelWELSettingTable table(nullptr, &item);
        table.show();
        EXPECT_EQ(table.item(XModflowModelWELSettingTable::InactiveWell, 0)->text(), "Inactive Well");
        auto* picker = dynamic_cast<XColorPicker2*>(table.cellWidget(XModflowModelWELSettingTable::InactiveWell, 1));
        ASSERT_NE(picker, nullptr);
        // Clicking the picker's check box switches the kind off; the colour itself is left alone.
        QTest::mouseClick(picker->m_pCheckBox, Qt::LeftButton);
    }
    // Done after the table is gone, which still worked on the item's package. The package's own
    // pointer to the item is cleared as well, so that drawing it again does not lead back to the
    // item.
    item.releasePackage();
    wel->m_pItem = nullptr;
    EXPECT_FALSE(wel->isVisible1());
    EXPECT_TRUE(wel->isVisible0());
    drawn = colours();
    EXPECT_TRUE(nearColour(drawn[0], QColor(255, 0, 0)));
    // The background must show where the zero-rate well was, so it is left out and not merely
    // drawn in another colour. Its neighbours keep their colours.
    EXPECT_TRUE(nearColour(drawn[1], appData.preferences().backgroundColor)) << drawn[1].name().toStdString();
    EXPECT_TRUE(nearColour(drawn[2], QColor(0, 0, 255)));
    // The canvas was made on the map view of the fixture's appData, so it has to go before the
    // fixture does.
    delete canvas;
}

}  // namespace
