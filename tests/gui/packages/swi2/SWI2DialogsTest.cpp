// The seawater-intrusion dialogs: the zone densities (rows, series files, checks, Set Value,
// sorting) and the package dialog (checks, the surface rows, the solver groups, Reset) with its
// way back into the package.
#include "gui/widgets/ValueInputDialog.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/widgets/XTableView.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/swi2/SWI2DensityDialog.h"
#include "gui/packages/swi2/SWI2DensityModel.h"
#include "gui/packages/swi2/ModflowSWI2Dialog.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"
#include "support/InstalledKindEditors.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::ModalWatcher;

namespace {

using Swi = ZModflowSWI2Package;

// The package starts with its default settings on a grid whose layers have six cells; each test
// sets only what it needs.
class SWI2Dialogs : public ::testing::Test
{
protected:
    SWI2Dialogs() : project(2)
    {
        swi = std::make_unique<Swi>(project.model->packageParts(), nullptr);
    }

    // Reads through the view's model, so the texts come in the order shown, which differs from the
    // dialog's own model once the table is sorted.
    static QStringList column(const SWI2DensityDialog& dialog, int column)
    {
        QStringList texts;
        QAbstractItemModel* model = dialog.tableView->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->data(model->index(row, column)).toString();
        return texts;
    }
    // Builds the list the package dialog exchanges: ISOURCE first, then one elevation for each
    // possible surface. Surface n gets -n, so a shifted or swapped row shows up.
    static QList<double> cellValues(double isource)
    {
        QList<double> values{isource};
        for (int surface = 1; surface <= Swi::SurfaceCapacity; ++surface)
            values << -surface;
        return values;
    }

    // Has to outlive the package built from its parts, hence the order of these two members.
    SmallGridProject project;
    std::unique_ptr<Swi> swi;
};

TEST_F(SWI2Dialogs, DensityRowsFollowTheDensityOption)
{
    struct Case {
        int istrat, nsrf;
        QList<double> densities;
        QStringList names;
        QList<double> returned;
    };
    // With option 0 there are nsrf + 2 rows, the surfaces between top and bottom; with option 1
    // there are nsrf + 1 zones. Surplus densities are dropped (five given, two kept) and missing
    // ones become 0 (two given, four returned).
    const Case cases[] = {
        {0, 1, {}, {"Top", "Zeta Surface 1", "Bottom"}, {0, 0, 0}},
        {1, 1, {0, 0.025, 1, 2, 3}, {"1", "2"}, {0, 0.025}},
        {0, 2, {0, 0.025}, {"Top", "Zeta Surface 1", "Zeta Surface 2", "Bottom"}, {0, 0.025, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(' ').toStdString());
        SWI2DensityDialog dialog(nullptr, c.densities, c.istrat, c.nsrf, QString());
        EXPECT_EQ(column(dialog, 0), c.names);
        EXPECT_EQ(dialog.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                  c.istrat == 1 ? "Zone" : "Surface");
        // OK collects the rows into the list that getData returns, so it has to come first.
        dialog.OKClicked();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.getData(), c.returned);
    }
}

TEST_F(SWI2Dialogs, DensitySeriesFilesAndTheChecksOfAnEdit)
{
    SWI2DensityDialog dialog(nullptr, {0, 0.025, 1}, 0, 1, QString());
    const QString saved = project.folder.filePath("densities.txt");
    ASSERT_TRUE(dialog.saveFile(saved));
    // A series file is a header, a version, the number of values and then the values, one item per
    // line with CRLF ends.
    EXPECT_EQ(testsupport::readWholeFile(saved), QByteArray("#SERIES\r\n1.0\r\n3\r\n0\r\n0.025\r\n1\r\n"));

    struct Case {
        QByteArray text;
        QList<double> loaded;
    };
    // The first file has five values for three rows, so 4 and 5 are dropped. The second has a
    // lower-case header, blanks instead of line ends and one value; the other rows must become 0
    // and not keep the 2 and 3 loaded before.
    const Case cases[] = {
        {"#SERIES\n1.0\n5\n1\n2\n3\n4\n5\n", {1, 2, 3}},
        {"#series 1.0 1 7.5\n", {7.5, 0, 0}},
    };
    const QString path = project.folder.filePath("load.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        testsupport::writeWholeFile(path, c.text);
        ASSERT_TRUE(dialog.loadFile(path));
        // Loading fills the rows; this call moves them into the list that getData returns.
        dialog.model()->CollectDensities();
        EXPECT_EQ(dialog.model()->getData(), c.loaded);
    }
    {
        ModalWatcher watcher;
        testsupport::writeWholeFile(path, "1.0\n3\n");
        // The header is what marks a series file: without it the load fails, although the numbers
        // could be read.
        EXPECT_FALSE(dialog.loadFile(path));
        EXPECT_EQ(watcher.texts(), QStringList{"The selected file does not contain\nvalid series data!"});
    }

    SWI2DensityModel& model = *dialog.model();
    ModalWatcher watcher;
    EXPECT_FALSE(model.setData(model.index(1, SWI2DensityModel::DensityColumn), "abc", Qt::EditRole));
    EXPECT_EQ(watcher.texts(), QStringList{"Value for dimensionless density must be a number.\n"});
    // The refused text leaves the row as it was: 0, from the last file that was loaded.
    EXPECT_EQ(model.data(model.index(1, SWI2DensityModel::DensityColumn), Qt::DisplayRole).toDouble(), 0.0);
    EXPECT_TRUE(model.setData(model.index(1, SWI2DensityModel::DensityColumn), "", Qt::EditRole)) << "empty counts as 0";
}

TEST_F(SWI2Dialogs, SetValueAndOkKeepTheModelsRowOrder)
{
    SWI2DensityDialog dialog(nullptr, {0.5, 0.1, 0.9}, 0, 1, QString());
    dialog.show();
    // Descending order puts model row 2, the bottom, into view row 0, so the selected row and the
    // model row differ.
    dialog.tableView->sortByColumn(SWI2DensityModel::DensityColumn, Qt::DescendingOrder);
    EXPECT_EQ(column(dialog, 1), (QStringList{"0.9", "0.5", "0.1"}));
    dialog.tableView->selectRow(0);  // the bottom's 0.9
    {
        ModalWatcher watcher(&dialog);  // closes the prompt: cancelled
        dialog.ResetClicked();
        EXPECT_EQ(watcher.texts().size(), 1);
    }
    dialog.model()->CollectDensities();
    EXPECT_EQ(dialog.model()->getData(), (QList<double>{0.5, 0.1, 0.9})) << "a cancelled prompt changes nothing";
    {
        QString caption;
        ModalDriver<ValueInputDialog> driver([&caption](ValueInputDialog* prompt) {
            // The caption is copied while the prompt is open and compared after it has closed.
            caption = prompt->label0->text();
            prompt->le0->setText("1.5");
            prompt->accept();
        });
        dialog.ResetClicked();
        ASSERT_TRUE(driver.handled());
        EXPECT_EQ(caption, "Density: ");
    }
    dialog.OKClicked();
    // Only the selected 0.9 became 1.5. Returned in the view's order, the list would start with
    // 1.5.
    EXPECT_EQ(dialog.getData(), (QList<double>{0.5, 0.1, 1.5})) << "in the model's order";
}

TEST_F(SWI2Dialogs, PackageDialogChecksAndShowsTheSurfaces)
{
    swi->NSRF = 3;
    ModflowSWI2Dialog dialog(&project.model->packageSet(), nullptr, QString());
    ASSERT_TRUE(dialog.pbOK);
    // The list needs ISOURCE and a value for each possible surface; three values are too few and
    // are refused.
    EXPECT_FALSE(dialog.SetValues(QList<double>{1, 2, 3}, false));
    // ISOURCE is a whole number in the dialog: 3.7 is cut to 3, not rounded to 4, and GetValues
    // returns the 3.
    ASSERT_TRUE(dialog.SetValues(cellValues(3.7), false));
    dialog.show();
    EXPECT_EQ(dialog.sbISource->value(), 3);
    EXPECT_EQ(dialog.GetValues(), cellValues(3));
    EXPECT_EQ(dialog.label->text(), "Cell [Layer, Row, Column] = [1, 1, 1]");
    // The table has a row for each possible surface, but only the first NSRF can be edited.
    for (int row = 0; row < Swi::SurfaceCapacity; ++row)
        EXPECT_EQ(dialog.table->item(row, 1)->flags().testFlag(Qt::ItemIsEditable), row < 3) << row;
    EXPECT_EQ(dialog.table->item(5, 1)->flags(), Qt::NoItemFlags);
    dialog.sbNSRF->setFocus();
    dialog.sbNSRF->selectAll();
    // Typed as keystrokes, because the point is Return: it must commit the 5 in the spin box
    // without pressing the dialog's OK button.
    QTest::keyClicks(dialog.sbNSRF, "5");
    QTest::keyClick(dialog.sbNSRF, Qt::Key_Return);
    // With 5 surfaces rows 0 to 4 are open and row 5 is still closed.
    EXPECT_TRUE(dialog.table->item(4, 1)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(dialog.table->item(5, 1)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(dialog.isVisible()) << "Enter does not accept the dialog";

    // Zero, a negative number, a word and an empty field all get the same message; the check
    // accepts only a number above 0.
    for (const char* text : {"0", "-1", "abc", ""}) {
        SCOPED_TRACE(text);
        ModalWatcher watcher(&dialog);
        dialog.leHCLOSE->setText(text);
        EXPECT_FALSE(dialog.CheckValues());
        EXPECT_EQ(watcher.texts(), QStringList{"ZCLOSE must be > 0."});
    }
    dialog.leHCLOSE->setText("1e-3");
    EXPECT_TRUE(dialog.CheckValues());

    {
        ModalWatcher watcher(&dialog);
        // The cell must be current before the text is set, and moving to row 0 triggers the check.
        // It fails, so the -2 of the second surface returns and row 1 becomes current again.
        dialog.table->setCurrentCell(1, 1);
        dialog.table->item(1, 1)->setText("x");
        dialog.table->setCurrentCell(0, 1);
        EXPECT_EQ(watcher.texts(), QStringList{"ZETA must be a number.\n\n"});
        EXPECT_EQ(dialog.table->item(1, 1)->text(), "-2") << "the previous text is back";
        EXPECT_EQ(dialog.table->currentRow(), 1);
    }

    // Two dependent settings are tried both ways: the PCG group is enabled with solver entry 1
    // only, and NBPOL within it with preconditioning entry 1.
    dialog.cbNsolver->setCurrentIndex(0);
    EXPECT_FALSE(dialog.gbPCG->isEnabled());
    dialog.cbNsolver->setCurrentIndex(1);
    EXPECT_TRUE(dialog.gbPCG->isEnabled());
    dialog.cbPreconditioningMethod->setCurrentIndex(0);
    EXPECT_FALSE(dialog.cbNBPOL->isEnabled());
    dialog.cbPreconditioningMethod->setCurrentIndex(1);
    EXPECT_TRUE(dialog.cbNBPOL->isEnabled());
}

TEST_F(SWI2Dialogs, AcceptedEditorWritesTheSettingsAndTheCell)
{
    // Fills the layer's current arrays first, because the editor changes single cells in them.
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, false));
    project.model->grid().currentColumn = 2;
    const testsupport::InstalledKindEditors editors(PackageKind::SWI2);
    ModalDriver<ModflowSWI2Dialog> driver([](ModflowSWI2Dialog* dialog) {
        dialog->sbISource->setValue(-2);
        dialog->table->item(0, 1)->setText("-12.5");
        // A negative DAMP is a valid entry and has to come back from the store with its sign.
        dialog->sbDAMP->setValue(-0.5);
        dialog->gbAdaptive->setChecked(true);
        dialog->leRCLOSE->setText("0.002");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editCurrentCell(*swi, nullptr);
    ASSERT_TRUE(driver.handled());
    // Row 0, column 2 is place 2; the other five cells must stay at 0.
    EXPECT_EQ(swi->CurrentISOURCE, (QList<double>{0, 0, -2, 0, 0, 0}));
    EXPECT_EQ(swi->CurrentZeta.value(0).at(2), -12.5);
    // Reads the settings into a fresh package, so the checks see what was stored and not what the
    // edited object still holds.
    Swi reopened(project.model->packageParts(), nullptr);
    reopened.LoadSettingsXML();
    EXPECT_EQ(reopened.DAMP, -0.5);
    EXPECT_TRUE(reopened.adaptive);
    EXPECT_EQ(reopened.RCLOSE, 0.002);

    // Reset greys what applies to the whole simulation and fills the layer.
    ModalDriver<ModflowSWI2Dialog> reset([](ModflowSWI2Dialog* dialog) {
        EXPECT_TRUE(dialog->windowTitle().startsWith("Reset - "));
        EXPECT_FALSE(dialog->gpSimulationSettings->isEnabled());
        EXPECT_FALSE(dialog->tabWidget->isTabEnabled(1));
        EXPECT_FALSE(dialog->tabWidget->isTabEnabled(2));
        dialog->sbISource->setValue(1);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    // Uses the same dialog as the cell editor, but its values go to every cell of the layer
    // instead of the current one.
    PackageRecordEdits::reset(*swi, nullptr);
    ASSERT_TRUE(reset.handled());
    EXPECT_EQ(swi->CurrentISOURCE, QList<double>(QVector<double>(6, 1.0).toList()));
    // The elevation was not touched in this dialog. It opened with the current cell's -12.5, and
    // that is what fills the layer.
    EXPECT_EQ(swi->CurrentZeta.value(0), QList<double>(QVector<double>(6, -12.5).toList()));
}

// A polygon's values in the dialog: its own title, no cell label, and the apply buttons push the
// polygon's ISOURCE onto the cells it covers at once.
TEST_F(SWI2Dialogs, APolygonsEditorAppliesItsValuesToItsCells)
{
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, true));
    // The rectangle covers the whole layer, so all six cells are expected to take its values; its
    // own values start out unset.
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 0, ZModflowFlowPackage::kNoValue);
    swi->polygons = {polygon};
    swi->setPickedVertex(0);
    const testsupport::InstalledKindEditors editors(PackageKind::SWI2);
    ModalDriver<ModflowSWI2Dialog> driver([](ModflowSWI2Dialog* dialog) {
        EXPECT_EQ(dialog->Values->title(), "Polygon Properties");
        EXPECT_FALSE(dialog->label->isVisible());
        EXPECT_TRUE(dialog->pbApplyISource->isVisible());
        EXPECT_FALSE(dialog->windowTitle().startsWith("Reset - "));
        dialog->sbISource->setValue(3);
        // Applying writes to the cells while the dialog is still open, so the later Cancel does
        // not take it back.
        QTest::mouseClick(dialog->pbApplyISource, Qt::LeftButton);
        dialog->table->item(0, 1)->setText("-4");
        QTest::mouseClick(dialog->pbApplyZETA, Qt::LeftButton);
        // Place 0 of the polygon's values is ISOURCE and place 1 the first surface, which was just
        // applied to the cells as -4.
        EXPECT_EQ(dialog->m_pPolygon->values.value(1), 0) << "the polygon keeps its values until OK";
        QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*swi, true, nullptr);
    ASSERT_TRUE(driver.handled());
    EXPECT_EQ(swi->CurrentISOURCE, QList<double>(QVector<double>(6, 3.0).toList())) << "applied at once";
    EXPECT_EQ(swi->CurrentZeta.value(0), QList<double>(QVector<double>(6, -4.0).toList()));
    // The cells keep what was applied, while the polygon has neither the 3 nor the -4.
    EXPECT_EQ(swi->polygons[0].values, QList<double>(QVector<double>(11, 0.0).toList()))
        << "cancelled: the unset values stay 0";
}

}  // namespace
