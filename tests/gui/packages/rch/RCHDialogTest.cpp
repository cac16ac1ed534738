// The recharge dialog, its roles through the package's editor, and the package's setting table.
#include "core/project/ProjectSession.h"
#include "core/model/ModelParts.h"
#include "gui/tree/XItem.h"
#include "gui/widgets/XComboBox.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/model/XModflowPackageItem.h"
#include "gui/packages/rch/ModflowRCHDialog.h"
#include "gui/packages/rch/XModflowModelRCHSettingTable.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/InstalledKindEditors.h"
#include "support/ModalWatcher.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::ModalWatcher;

namespace {

class RCHDialogTest : public ::testing::Test
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    RCHDialogTest() : project(2)
    {
        // One stress period is enough: the tests load and edit period 0.
        project.dis->NPER = 1;
        rch = new ZModflowRCHPackage(project.model->packageParts(), nullptr);
        item = std::make_unique<XModflowPackageItem>(nullptr, nullptr, "Recharge");
        // From here the item owns the package, and the raw pointer rch stays usable until the item
        // is reset.
        item->adoptPackage(rch);
    }
    ~RCHDialogTest() override
    {
        item.reset();  // deletes the package it owns
    }

    // Members are built in this order and destroyed in reverse: the project exists before the
    // constructor's body uses it and outlives the item and its package.
    SmallGridProject project;
    testsupport::InstalledKindEditors rchEditors{PackageKind::RCH};
    ZModflowRCHPackage* rch = nullptr;
    std::unique_ptr<XModflowPackageItem> item;
};

TEST_F(RCHDialogTest, ValuesAreShownTruncatedAndClampedWithTheCurrentCell)
{
    struct Case {
        QList<double> values;
        const char* flux;
        int irch, pn, option;
        bool irchEnabled;
    };
    // The values stand in the order flux, IRCH, parameter number, option. In the last row layer 9
    // becomes 2, as the project has two layers, and 12345 becomes 9999. In the second, 1.9 is cut
    // to 1, not rounded to 2. IRCH can be edited with option 1 alone.
    const Case cases[] = {
        {{0.0005, 2, 0, 1}, "0.0005", 2, 0, 1, true},
        {{1e-9, 1.9, 0, 0}, "1E-09", 1, 0, 0, false},
        {{-3, 9, 12345, 2}, "-3", 2, 9999, 2, false},
    };
    // The grid's position counts from 0 and the label from 1, so 3 and 7 show as [4, 8].
    project.model->grid().currentRow = 3;
    project.model->grid().currentColumn = 7;
    for (const Case& c : cases) {
        ModflowRCHDialog dialog(&project.model->packageSet(), c.values, nullptr, QString());
        EXPECT_EQ(dialog.leRechargeFlux->text(), c.flux);
        EXPECT_EQ(dialog.sbIRCH->value(), c.irch);
        EXPECT_EQ(dialog.sbParameterNumber->value(), c.pn);
        EXPECT_EQ(dialog.cbConnectionOption->currentIndex(), c.option);
        EXPECT_EQ(dialog.sbIRCH->isEnabled(), c.irchEnabled);
        EXPECT_EQ(dialog.label->text(), "Cell [Row, Column] = [4, 8]");
        EXPECT_EQ(dialog.GetValues().value(1), c.irch) << "returned also while disabled";
    }
}

TEST_F(RCHDialogTest, FluxMustBeANumberOnOkAndOnApply)
{
    // The rectangle spans the whole grid of two rows and three columns, so a successful apply
    // reaches all six cells of the layer.
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, 0.001);
    polygon.values = {0.001, 1, 0};
    rch->LoadData(0, -1, -1, true, false);
    ModflowRCHDialog dialog(&project.model->packageSet(), {0.001, 1, 0, 0}, nullptr, QString());
    dialog.m_pPolygon = &polygon;
    dialog.ShowApplyButtons(true);
    dialog.leRechargeFlux->setText("abc");
    {
        // The watcher has to exist before the clicks: the refusal opens a modal message that would
        // otherwise hold the test.
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        // Rejected is also the result a QDialog starts with, so this says that OK did not accept
        // the dialog.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        QTest::mouseClick(dialog.pbApplyRECH, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList({"Recharge flux must be a numeric value.",
                                                "Recharge flux must be a numeric value."}));
    }
    EXPECT_EQ(rch->RECH.value(0), 0.0) << "a text that is no number applies nothing";
    dialog.leRechargeFlux->setText("0.25");
    QTest::mouseClick(dialog.pbApplyRECH, Qt::LeftButton);
    EXPECT_EQ(rch->RECH, QList<double>({0.25, 0.25, 0.25, 0.25, 0.25, 0.25}));
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A package made without a model has no grid for its shapes: an apply changes none of its values.
TEST_F(RCHDialogTest, AnApplyOnAPackageWithoutAModelChangesNothing)
{
    ZModflowRCHPackage detached(PackageParts{}, nullptr);
    const ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, 0.001);
    XDialog::ApplyPolygonValue(&detached, &polygon, 0, 0.25);
    EXPECT_TRUE(detached.RECH.isEmpty());
    EXPECT_FALSE(detached.isModified());
}

// The cell and reset roles hide the apply buttons; the polygon role applies a layer at once.
TEST_F(RCHDialogTest, RolesOfTheEditor)
{
    rch->LoadData(0, -1, -1, true, false);
    // Starting from true means that the false expected below must have been read from the dialog.
    bool applyVisible = true;
    QString title;
    {
        // editCurrentCell returns after its modal dialog has closed, so the driver is set up
        // before the call and does its clicks while the dialog is open.
        ModalDriver<ModflowRCHDialog> driver([&](ModflowRCHDialog* dialog) {
            applyVisible = dialog->pbApplyRECH->isVisible();
            dialog->leRechargeFlux->setText("0.002");
            dialog->cbConnectionOption->setCurrentIndex(1);
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        // The flux goes into the current cell, index 0 here, while the connection option belongs
        // to the whole package and lands in NRCHOP.
        PackageRecordEdits::editCurrentCell(*rch, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_FALSE(applyVisible);
    EXPECT_EQ(rch->RECH.value(0), 0.002);
    EXPECT_EQ(rch->NRCHOP, 1);
    {
        ModalDriver<ModflowRCHDialog> driver([&](ModflowRCHDialog* dialog) {
            applyVisible = dialog->pbApplyIRCH->isVisible();
            title = dialog->windowTitle();
            dialog->leRechargeFlux->setText("0.003");
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::reset(*rch, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_FALSE(applyVisible);
    EXPECT_EQ(title, "Reset - Recharge Package");
    // Reset spreads the accepted flux over all six cells, replacing the 0.002 of the single-cell
    // edit too.
    EXPECT_EQ(rch->RECH, QList<double>({0.003, 0.003, 0.003, 0.003, 0.003, 0.003}));

    ZPolygon2D polygon = rectangle(0, 0, 10, 10, 1, 0.001);
    polygon.values = {0.001, 1, 0};
    rch->polygons.append(polygon);
    // editShape gets no index, so the shape to edit is picked beforehand.
    rch->setPickedVertex(0);
    QList<double> cellsWhileOpen;
    QString groupTitle;
    {
        ModalDriver<ModflowRCHDialog> driver([&](ModflowRCHDialog* dialog) {
            groupTitle = dialog->gbCellProperties->title();
            dialog->sbIRCH->setValue(2);
            QTest::mouseClick(dialog->pbApplyIRCH, Qt::LeftButton);
            // Copied before Cancel, to show that the apply button changes the cells while the
            // dialog is still open.
            cellsWhileOpen = rch->IRCH;
            QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
        });
        PackageRecordEdits::editShape(*rch, true, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(groupTitle, "Polygon Properties");
    // Rows count from the top, so the lower-left cell is row 1, column 0: 1 * 3 + 0 = index 3.
    EXPECT_EQ(cellsWhileOpen, QList<double>({1, 1, 1, 2, 1, 1})) << "the lower-left cell";
    EXPECT_EQ(rch->polygons.at(0).values.value(1), 1.0) << "cancelled: the polygon keeps its values";

    // A polyline along the upper row: its vertex's flux reaches only the cells the line crosses.
    ZBaseline2D polyline(3);
    // y = 15 lies in the upper row, which spans 10 to 20, and x from 1 to 29 crosses all three
    // columns: cells 0, 1 and 2.
    polyline.AppendVertex(1, 15);
    polyline.AppendVertex(29, 15);
    for (ZVertex2D& vertex : polyline.vertices)
        vertex.values = {0.001, 1, 0};
    rch->polylines.append(polyline);
    rch->setPickedVertex(0);
    // The reset left 0.003 everywhere, which would satisfy the check for values above 0 without
    // any apply.
    rch->RECH = QList<double>({0, 0, 0, 0, 0, 0});
    {
        ModalDriver<ModflowRCHDialog> driver([&](ModflowRCHDialog* dialog) {
            groupTitle = dialog->gbCellProperties->title();
            dialog->leRechargeFlux->setText("0.004");
            QTest::mouseClick(dialog->pbApplyRECH, Qt::LeftButton);
            cellsWhileOpen = rch->RECH;
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::editShape(*rch, false, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(groupTitle, "Vertex Properties");
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(cellsWhileOpen.value(i), 0.0) << i;
        EXPECT_EQ(cellsWhileOpen.value(i + 3), 0.0) << i;
    }
    EXPECT_EQ(rch->polylines.at(0).vertices.at(0).values.value(0), 0.004) << "accepted: the vertex takes the values";
}

TEST_F(RCHDialogTest, HighlightParameterChoosesTheComparedArray)
{
    XModflowModelRCHSettingTable table(nullptr, item.get());
    auto* highlight = dynamic_cast<XComboBox*>(table.cellWidget(XModflowModelRCHSettingTable::HighlightParameter, 1));
    ASSERT_NE(highlight, nullptr);
    ASSERT_EQ(highlight->count(), 3);
    EXPECT_EQ(highlight->itemText(2), "Parameter Number (PEST) [-]");
    ProjectSession session;
    rch->sessionLink()->setSession(&session);
    highlight->setCurrentIndex(2);
    // The slot is called directly with the row and column. It takes the combo box's index 2 into
    // the package and marks the session changed.
    table.ValueChanged(XModflowModelRCHSettingTable::HighlightParameter, 1);
    EXPECT_EQ(rch->floodFillParameter(), 2);
    EXPECT_TRUE(session.isChanged());
    // The session is a local and ends before the fixture deletes the package, so the link is cut
    // while both exist.
    rch->sessionLink()->setSession(nullptr);
}

}  // namespace
