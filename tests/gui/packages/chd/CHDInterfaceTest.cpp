/*
 * Drives the CHD package's cell dialog, property rows and setting table on a one-row model and
 * checks the cells, labels and pixels that come out. Dialogs are either built directly on a list
 * of cells, which leaves the package alone, or opened through the package's current-cell edit,
 * where a ModalDriver set up beforehand acts on them. The drawing test depends on its order:
 * canvas exposed and view scaled, cells refreshed, colour chosen, display updated, then the image
 * grabbed.
 */
#include "gui/model/PackageRecordEdits.h"
#include "gui/tree/XItem.h"
#include "gui/canvas/MapView.h"
#include "gui/packages/chd/ModflowCHDDialog.h"
#include "gui/packages/list/VModflowListPackage.h"
#include "gui/packages/chd/XModflowModelCHDSettingTable.h"
#include "core/packages/chd/ZModflowCHDPackage.h"

#include "gui/app/GAppData.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XColorPicker.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/model/XModflowPackageItem.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Start and end head are equal, and layer and row keep the cell's defaults. The flag matters to
// the tests: 0 makes the dialog drop the instance on OK, and a negative one keeps the cell from
// being drawn.
ZModflowCHDCell headCell(int column, double shead, double flag = 1.0)
{
    ZModflowCHDCell cell;
    cell.Column = column;
    cell.Shead = shead;
    cell.Ehead = shead;
    cell.flag = flag;
    return cell;
}

// One row of five 40 m cells (x 0 to 200) with the CHD package.
class CHDInterface : public PackageRowProject
{
protected:
    ZModflowCHDPackage* chd = new ZModflowCHDPackage(model.packageParts());  // owned by the model
};


TEST_F(CHDInterface, InstancesKeepUneditedDigitsAndDeletingTheOnlyOneEmptiesTheCell)
{
    // The literal has more digits than the twelve the field shows, so a head read back from the
    // text would be 12.3456789012 and fail the exact comparison below.
    ZModflowCHDCell first = headCell(3, 12.3456789012345678);
    first.parameterNumber = 4;
    // The position is layer, row, column counted from 0, so 0, 0, 3 reads as [1, 1, 4] in the
    // label.
    ModflowCHDDialog dialog(model.packageSet().typedPackage(PackageKind::CHD), {first, headCell(3, 5)}, 0, 0, 3, nullptr,
                            QString());
    dialog.show();
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 2 at [1, 1, 4]");
    EXPECT_EQ(dialog.leStartHead->text(), "12.3456789012");
    // Moves to the second instance so that the 0 typed next lands there; on the first it would
    // drop the very head whose digits are checked.
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    typeInto(dialog.leFlag, "0");  // the second instance stops being a boundary
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QList<ZModflowCHDCell> cells = dialog.GetCells();
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells.at(0).Shead, first.Shead) << "a value shown rounded and not edited keeps every digit";
    EXPECT_EQ(cells.at(0).parameterNumber, 4);
    // Layer 0, row 0, column 3 in a row of five gives index 3. headCell sets no index, so this
    // checks what the dialog hands back.
    EXPECT_EQ(cells.at(0).cellindex3D, 3);

    // Deleting a lone instance leaves it on show with its flag turned to 0, so the count stays at
    // 1; OK then leaves it out and the list comes back empty.
    ModflowCHDDialog only(model.packageSet().typedPackage(PackageKind::CHD), {headCell(0, 9)}, 0, 0, 0, nullptr,
                          QString());
    only.show();
    only.actionDelete->trigger();
    EXPECT_EQ(only.label->text(), "Instance 1 of 1 at [1, 1, 1]");
    EXPECT_EQ(only.leFlag->text(), "0");
    QTest::mouseClick(only.pbOK, Qt::LeftButton);
    EXPECT_TRUE(only.GetCells().isEmpty());

    // Through the package: the cell loses its specified head, the other cell keeps its own.
    model.grid().currentLayer = model.grid().currentRow = 0;
    model.grid().currentColumn = 2;
    chd->m_Cells = {headCell(2, 7), headCell(4, 8)};
    // Must exist before the edit starts, since editCurrentCell comes back only after the dialog
    // has been closed.
    ModalDriver<ModflowCHDDialog> driver([](ModflowCHDDialog* dialog) {
        dialog->actionDelete->trigger();
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editCurrentCell(*chd, nullptr);
    EXPECT_TRUE(driver.handled());
    ASSERT_EQ(chd->m_Cells.size(), 1);
    EXPECT_EQ(chd->m_Cells.at(0).Column, 4);
}

// A head boundary's field has one label, its unit in the model's units, in the cell dialog, the
// property table and the setting table's highlight list.
TEST_F(CHDInterface, EachFieldIsNamedOnceInTheModelsUnits)
{
    struct Case {
        int lengthUnit;
        int timeUnit;
        const char* startHead;
        const char* density;
    };
    const Case cases[] = {{1, 3, "Start Head (hs) [m]", "Water Density (d) (SEAWAT) [M/m^3]"},
                          {7, 9, "Start Head (hs) [L]", "Water Density (d) (SEAWAT) [M/L^3]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startHead);
        // Set before the dialog, rows and table are made, so that all three are built under this
        // case's units.
        model.lengthUnit = c.lengthUnit;
        model.timeUnit = c.timeUnit;
        // Only the name differs between the two heads: "Start Head (hs) [m]" becomes "End Head
        // (he) [m]".
        const QString endHead = QString(c.startHead).replace("Start Head (hs)", "End Head (he)");
        ModflowCHDDialog dialog(model.packageSet().typedPackage(PackageKind::CHD), {headCell(3, 10)}, 0, 0, 3, nullptr,
                                QString());
        const QStringList labels = labelTexts(dialog);
        for (const QString& shown : {QStringLiteral("Flag [-]"), QString(c.startHead), endHead, QString(c.density),
                                    QStringLiteral("Head Conversion (SEAWAT)")})
            EXPECT_TRUE(labels.contains(shown + ':')) << qPrintable(shown) << " in " << qPrintable(labels.join(" | "));

        // The dialog above worked on its own list; the property rows come from the package, which
        // therefore needs a cell in column 3.
        chd->m_Cells = {headCell(3, 10)};
        const QStringList rows = propertyRowLabels(chd, 3);
        for (const QString& shown : {QStringLiteral("Flag [-]"), QString(c.startHead), endHead, QString(c.density),
                                    QStringLiteral("Head Conversion (SEAWAT)")})
            EXPECT_TRUE(rows.contains(shown)) << qPrintable(shown) << " in " << qPrintable(rows.join(" | "));

        // Compares the whole list, so order and length count too, unlike the two loops above.
        EXPECT_EQ(highlightChoices<XModflowModelCHDSettingTable>(chd, "Time-Variant Specified Head"),
                  (QStringList{c.startHead, endHead, c.density, "Parameter Number (PEST) [-]"}));
    }
}

TEST_F(CHDInterface, AColourChosenInTheSettingTableDrawsEveryCell)
{
    auto* canvas = new XCanvas3D(appData.mapView());
    canvas->resize(400, 300);
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
    canvas->SetCameraView(100, 20, 100);
    appData.mapView().updateViewScaleFactors();

    chd->m_fOpacity = 100;
    chd->m_Cells = {headCell(1, 10), headCell(2, 10, -1.0), headCell(3, 12)};
    chd->RefreshDisplayCells(0);
    auto* visual = dynamic_cast<VModflowListPackage*>(&chd->display());
    ASSERT_NE(visual, nullptr);

    const QColor chosen(200, 30, 160);
    XModflowPackageItem item(nullptr, nullptr, "Time-Variant Specified Head");
    item.adoptPackage(chd);
    {
        // Kept in a block so that the table is gone before the item lets go of the package.
        XModflowModelCHDSettingTable table(nullptr, &item);
        table.show();
        EXPECT_EQ(table.item(XModflowModelCHDSettingTable::Color, 0)->text(), "Color");
        auto* picker = dynamic_cast<XColorPicker*>(table.cellWidget(XModflowModelCHDSettingTable::Color, 1));
        ASSERT_NE(picker, nullptr);
        picker->m_pColorPicker->setCurrentColor(chosen);
    }
    // The package lives on with the model while the item is a local, so the link is undone on both
    // sides before the item goes.
    item.releasePackage();
    chd->m_pItem = nullptr;
    EXPECT_EQ(chd->color0(), chosen);
    EXPECT_EQ(chd->color2(), chosen);

    EXPECT_TRUE(visual->Update(false));
    visual->Show(false);
    canvas->render();
    QApplication::processEvents();
    const QImage image = canvas->grab().toImage();
    // Takes x in the canvas's 400 pixel width and stretches it to the grabbed image, which is
    // larger on a scaled display: in an image 800 wide, 140 reads pixel 280. The samples lie 60
    // pixels apart for 40 m cells, with x 100 m at pixel 200, so column 1, whose middle is at 60
    // m, is read at 140.
    auto at = [&](int x) { return QColor(image.pixel(x * image.width() / 400, image.height() / 2)); };
    EXPECT_TRUE(nearColour(at(140), chosen)) << at(140).name().toStdString();
    EXPECT_TRUE(nearColour(at(260), chosen)) << at(260).name().toStdString();
    EXPECT_TRUE(nearColour(at(200), appData.preferences().backgroundColor)) << "a flag below 0 is not drawn";
    visual->Hide(false);
    delete canvas;
}

}  // namespace
