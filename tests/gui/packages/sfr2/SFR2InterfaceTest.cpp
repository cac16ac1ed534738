// The streamflow-routing package in the interface: its setting table and its rows in the model's
// property table.
#include "gui/packages/sfr2/XModflowModelSFR2SettingTable.h"
#include "core/model/ModelParts.h"
#include "gui/tree/XItem.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include "gui/app/GAppData.h"
#include "core/project/ProjectSession.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/widgets/XSliderControl.h"
#include "core/model/SmallGridProject.h"
#include "gui/model/XModflowPackageItem.h"
#include "gui/packages/list/ListPackagePropertyRows.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using Row = XModflowModelSFR2SettingTable;

// The package is given values that differ from what the test sets later, shown in the table,
// changed through the table's widgets and read back once the table is gone.
TEST(SFR2SettingTable, RowsChoicesFoldingAndValues)
{
    const XItem::BareItemsForTests bareItems;  // items outside an object tree
    GAppData appData;
    SmallGridProject project(1);
    auto* sfr = new ZModflowSFR2Package(project.model->packageParts(), nullptr);
    // One header starts folded and the other open, so both states are seen on the first display:
    // of the eight rows only the notes are hidden.
    sfr->General_Expanded = false;
    sfr->DisplaySettings_Expanded = true;
    sfr->m_Layer = 7;
    sfr->setFloodFillParameter(4);
    sfr->setVertexLabel(2);
    XModflowPackageItem item(nullptr, nullptr, "Streamflow-Routing (SFR2)");
    // The item takes the package for the length of the test and gives it back at the end, because
    // the item is a local object and the package was made for the project's model.
    item.adoptPackage(sfr);
    {
        // The table lives in a scope of its own. It is destroyed before the item lets go of the
        // package and before the package's values are checked.
        Row table(nullptr, &item);
        table.show();
        ASSERT_EQ(table.rowCount(), 8);
        EXPECT_EQ(table.item(Row::VertexLabel, 0)->text(), "Vertex Label");
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(table.isRowHidden(row), row == Row::Notes) << row;

        auto* highlight = dynamic_cast<XComboBox*>(table.cellWidget(Row::HighlightParameter, 1));
        auto* vertex = dynamic_cast<XComboBox*>(table.cellWidget(Row::VertexLabel, 1));
        ASSERT_NE(highlight, nullptr);
        ASSERT_NE(vertex, nullptr);
        EXPECT_EQ(highlight->count(), 13);
        EXPECT_EQ(highlight->itemText(0), "ISEG [-]");
        EXPECT_EQ(highlight->itemText(2), "RCHLEN [m]") << "named by the reach's forms, in the model's units";
        EXPECT_EQ(highlight->itemText(12), "Boundary Type");
        // The stored number is used directly as the list position: parameter 4 selects entry 4,
        // just as vertex label 2 selects entry 2 below.
        EXPECT_EQ(highlight->currentIndex(), 4);
        EXPECT_EQ(vertex->count(), 9);
        EXPECT_EQ(vertex->itemText(8), "Parameter Number");
        EXPECT_EQ(vertex->currentIndex(), 2);

        // "General" folds only the notes; "Display Settings" all five rows below it.
        table.CellClicked(Row::General, 0);
        EXPECT_FALSE(table.isRowHidden(Row::Notes));
        EXPECT_FALSE(table.isRowHidden(Row::DisplayLayer));
        table.CellClicked(Row::DisplaySettings, 1);
        EXPECT_FALSE(table.isRowHidden(Row::VertexLabel)) << "column 1 of a header does nothing";
        table.CellClicked(Row::DisplaySettings, 0);
        for (int row = Row::DisplayLayer; row <= Row::VertexLabel; ++row)
            EXPECT_TRUE(table.isRowHidden(row)) << row;
        EXPECT_FALSE(table.isRowHidden(Row::Notes));
        // The second click on the header unfolds the rows again before their widgets are used.
        table.CellClicked(Row::DisplaySettings, 0);

        // Each change marks the session the package's model was given, not the shell's.
        ProjectSession modelSession;
        // The model gets a session other than the one in appData, so that a change marked on the
        // wrong one can be told apart.
        project.model->sessionLink().setSession(&modelSession);
        // Call this after setting the widget. Both flags are cleared here first, so a mark left by
        // the widget's own signals doesn't count and only the direct call to ValueChanged is
        // measured.
        const auto marksOnlyTheModelsSession = [&](int row, const char* what) {
            modelSession.setChanged(false);
            appData.session().setChanged(false);
            table.ValueChanged(row, 1);
            EXPECT_TRUE(modelSession.isChanged()) << what;
            EXPECT_FALSE(appData.session().isChanged()) << what;
        };
        auto* layer = dynamic_cast<XSliderControl*>(table.cellWidget(Row::DisplayLayer, 1));
        ASSERT_NE(layer, nullptr);
        // This is the layer the package already has. ValueChanged marks the session even so, and
        // the layer stays 7.
        layer->setValue(7);
        marksOnlyTheModelsSession(Row::DisplayLayer, "layer");
        EXPECT_EQ(sfr->m_Layer, 7);
        auto* colour = dynamic_cast<XColorPicker*>(table.cellWidget(Row::Colour, 1));
        ASSERT_NE(colour, nullptr);
        colour->m_pColorPicker->setCurrentColor(QColor(10, 20, 30));
        marksOnlyTheModelsSession(Row::Colour, "colour");
        highlight->setCurrentIndex(12);
        marksOnlyTheModelsSession(Row::HighlightParameter, "highlight");
        vertex->setCurrentIndex(8);
        marksOnlyTheModelsSession(Row::VertexLabel, "vertex label");
        // modelSession ends with this scope while the model lives on, so the link is cut before it
        // would point to a dead object.
        project.model->sessionLink().setSession(nullptr);
    }
    // The item is destroyed before the project, being declared after it. The package is released
    // and its pointer back to the item cleared, so that neither refers to the other by then.
    item.releasePackage();
    sfr->m_pItem = nullptr;
    // It was false at the start. The click on "General" reached the package and was not just a
    // change of the view.
    EXPECT_TRUE(sfr->General_Expanded);
    // The one colour widget sets all three of the package's colours.
    for (const QColor& c : {sfr->color0(), sfr->color1(), sfr->color2()})
        EXPECT_EQ(c, QColor(10, 20, 30));
    EXPECT_EQ(sfr->floodFillParameter(), 12);
    EXPECT_EQ(sfr->vertexLabel(), 8);
}

TEST(SFR2PropertyRows, ReachesOfTheCellInThePropertyTable)
{
    GAppData appData;
    SmallGridProject project(1);
    auto* sfr = new ZModflowSFR2Package(project.model->packageParts(), nullptr);
    sfr->isfropt = 0;
    ZModflowSFR2Cell reach;
    // Row and Column count from zero and are shown from one, so 1 and 2 appear as 2 and 3 in the
    // title. In a grid three columns wide this is cell 1 * 3 + 2 = 5, the number asked for below.
    reach.Row = 1;
    reach.Column = 2;
    reach.iseg = 3;
    reach.ireach = 4;
    reach.rchlen = 12.5;
    sfr->Reaches = {reach};
    XPropertyTableWidget table(nullptr, nullptr);
    // Labels go to column 0 and values to column 1, so both columns have to exist before rows are
    // appended.
    table.setColumnCount(2);
    int row = 0;
    ListPackagePropertyRows::AppendCellProperties(sfr, 0, 5, &table, &row);
    // The row counter is passed by pointer and moves past what was added: the title, the instance
    // line and eight more rows for the one reach, 10 in all.
    ASSERT_EQ(row, 10);
    EXPECT_EQ(table.item(0, 0)->text(), "Reaches at [1, 2, 3]");
    EXPECT_EQ(table.item(0, 0)->toolTip(), "cell location is given in [layer, row, column]");
    EXPECT_EQ(table.item(1, 0)->text(), "Instance #1");
    EXPECT_EQ(table.item(2, 1)->text(), "3");
    EXPECT_EQ(table.item(2, 0)->text(), "ISEG [-]");
    EXPECT_EQ(table.item(4, 0)->text(), "RCHLEN [m]") << "in the model's units";
    EXPECT_EQ(table.item(4, 0)->toolTip(), "Reach length");
    EXPECT_EQ(table.item(4, 1)->text(), "12.5");
    EXPECT_EQ(table.item(4, 1)->toolTip(), "Reach length");
    EXPECT_EQ(table.item(6, 1)->text(), "None") << "the boundary type";
    EXPECT_EQ(table.item(6, 0)->text(), "Boundary Type (MT3D-USGS) [-]");
    EXPECT_EQ(table.item(6, 0)->toolTip(), table.item(6, 0)->text()) << "without a tip, the label is its own";
    EXPECT_EQ(table.item(7, 0)->text(), "DISPCOEF [m^2/s]");
    EXPECT_EQ(table.item(7, 1)->toolTip(),
              "Dispersion coefficient to be used by the \nStreamflow Transport (SFT) package of MT3D-USGS.");

    // Set back to 0 so that the second call fills the table from the top again. A cell without a
    // reach gives just two rows, the title and "None".
    row = 0;
    ListPackagePropertyRows::AppendCellProperties(sfr, 0, 0, &table, &row);
    ASSERT_EQ(row, 2);
    EXPECT_EQ(table.item(1, 0)->text(), "None");
}

}  // namespace
