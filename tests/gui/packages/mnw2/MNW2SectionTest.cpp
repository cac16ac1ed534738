// The multi-node wells in the row and column sections: the drawing of each well's part of its
// cells, the colour classes and their show boxes, and the section highlight, copy, paste and edit.
#include "gui/packages/mnw2/VModflowMNW2Package.h"

#include "gui/app/GAppData.h"
#include "gui/widgets/XTableView.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/mnw2/MNW2TestRecords.h"
#include "gui/packages/mnw2/MNW2DialogSteps.h"
#include "gui/packages/base/SectionViewStandIn.h"
#include "core/model/ModelDataStore.h"
#include "gui/packages/mnw2/ModflowMNW2Dialog.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "support/InstalledKindEditors.h"
#include "support/OnModal.h"

#include <QPushButton>
#include <QSettings>
#include <QVector>

#include <vtkActor.h>
#include <vtkCell.h>
#include <vtkDataArray.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::onModal;

// One drawn quad: its horizontal and vertical range in the section and its colour class.
struct Quad
{
    double left, right, bottom, top;
    int cellClass;
};

// The quads of a section drawing, in the order of the display cells.
QList<Quad> quadsOf(vtkPropCollection* actors)
{
    // An empty list stands both for no actor and for more than one, so a test that finds its quads
    // here has also shown that the section is drawn by a single actor.
    if (actors->GetNumberOfItems() != 1)
        return {};
    auto* actor = vtkActor::SafeDownCast(actors->GetItemAsObject(0));
    vtkPolyData* data = actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
    if (!data)
        return {};
    QList<Quad> quads;
    for (vtkIdType i = 0; i < data->GetNumberOfCells(); ++i) {
        double b[6];
        data->GetCell(i)->GetBounds(b);
        // The colour class is a scalar of the points, not of the cell, so the first corner is read
        // for the whole quad.
        const vtkIdType first = data->GetCell(i)->GetPointId(0);
        quads << Quad{b[0], b[1], b[2], b[3], int(data->GetPointData()->GetScalars()->GetTuple1(first))};
    }
    return quads;
}

QList<int> classesOf(const QList<Quad>& quads)
{
    QList<int> classes;
    for (const Quad& q : quads)
        classes << q.cellClass;
    return classes;
}

// The well has one screen node whose ztop and zbotm decide which layers it meets. The node's own
// layer is 0 throughout, even for a screen from 18 to 12, which lies in layer 1.
MNW2Well screenWell(const QString& name, int row, int column, double ztop, double zbotm, double rate)
{
    MNW2Well well;
    well.WellID = name;
    well.NodeType = MNW2Well::ScreenInterval;
    well.Nodes = {nodeAt(0, row, column, ztop, zbotm)};
    well.Pumping = {pumpingFrom(0, rate)};
    return well;
}

MNW2Well nodeWell(const QString& name, const QList<MNW2Node>& nodes, double rate)
{
    return byNodeWell(name, nodes, {pumpingFrom(0, rate)});
}

// Three layers of 3 x 2 cells of 10 m: layer k from 30 - 10k down to 20 - 10k. Along a column
// section row 1 spans 10 to 20 (rows count from the grid's first row), along a row section
// column 2 spans 20 to 30.
class MNW2Section : public ::testing::Test
{
protected:
    MNW2Section()
    {
        // The stored tops and bottoms must be in place before a test calls setWells, because the
        // drawn spans are compared with these layer limits.
        for (int layer = 0; layer < 3; ++layer) {
            storeLayer("MDT_CellTop", layer, 30.0 - 10.0 * layer);
            storeLayer("MDT_CellBottom", layer, 20.0 - 10.0 * layer);
        }
        // Dialog settings kept by an earlier run could otherwise change how the dialog opens in
        // these tests.
        QSettings().remove(QStringLiteral("Dialogs/ModflowMNW2Dialog"));
    }
    // A fatal gtest assertion needs a function that returns void and can't stand in a constructor,
    // which is why the write has its own method. A failure leaves this call, not the constructor.
    // The list holds 3 x 2 = 6 equal values, one for each cell of a layer.
    void storeLayer(const char* array, int layer, double value)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", array, layer, -1, -1,
                                                    QVector<double>(6, value).toList()));
    }
    // The list is a plain member, so assigning it tells the package nothing. The refresh has to
    // follow, as the sections and displayCells() are checked against the new wells.
    void setWells(const QList<MNW2Well>& list)
    {
        mnw->wells = list;
        mnw->RefreshDisplayCells(0);
    }
    // The result is null when the package has no drawing or one of another type, so tests assert
    // it before use.
    VModflowMNW2Package* visual() const { return dynamic_cast<VModflowMNW2Package*>(VModflowPackage::of(*mnw)); }

    GAppData appData;
    SmallGridProject project{3};
    // Members are built in the order of their declaration: the project must come before this
    // reference, and the reference before the package that takes its parts from the model.
    ZModflowData& model = *project.model;
    ZModflowMNW2Package* mnw = new ZModflowMNW2Package(model.packageParts());  // owned by the model
    SectionViewStandIn section{2.0};
};

TEST_F(MNW2Section, QuadsSpanTheCellAcrossAndTheWellsOwnPartOfItsThickness)
{
    // A screen from 22 down to 13 reaches layers 0 and 1; a node of layer 2 fills its cell.
    setWells({screenWell("S", 1, 2, 22.0, 13.0, -100.0), nodeWell("N", {nodeAt(2, 1, 2)}, 50.0)});
    VModflowMNW2Package* drawing = visual();
    ASSERT_NE(drawing, nullptr) << "the package's kind row makes its drawing";
    mnw->m_fOpacity = 40;

    // Column 2 cuts both wells. The screen gives 22 to 20 in layer 0 and 20 to 13 in layer 1, and
    // the node gives the full 10 to 0 of layer 2. Heights are multiplied by the view's
    // exaggeration; the horizontal range is not.
    ASSERT_TRUE(drawing->UpdateSectionView2(2, section));
    QList<Quad> quads = quadsOf(drawing->columnSectionActors);
    ASSERT_EQ(quads.size(), 3);
    const double e = section.verticalExaggeration();
    const double spans[3][2] = {{22.0, 20.0}, {20.0, 13.0}, {10.0, 0.0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(quads[i].left, 10.0) << i;  // row 1 across the column section
        EXPECT_DOUBLE_EQ(quads[i].right, 20.0) << i;
        EXPECT_DOUBLE_EQ(quads[i].top, spans[i][0] * e) << i;
        EXPECT_DOUBLE_EQ(quads[i].bottom, spans[i][1] * e) << i;
    }
    // The two parts of the screen share the class of their well: 0 for the rate of -100, and 2 for
    // the node well's +50.
    EXPECT_EQ(classesOf(quads), (QList<int>{0, 0, 2}));
    auto* actor = vtkActor::SafeDownCast(drawing->columnSectionActors->GetItemAsObject(0));
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetOpacity(), 0.4);
    EXPECT_EQ(section.renderer->GetActors()->GetNumberOfItems(), 1);

    ASSERT_TRUE(drawing->UpdateSectionView(1, section));
    quads = quadsOf(drawing->rowSectionActors);
    ASSERT_EQ(quads.size(), 3);
    EXPECT_DOUBLE_EQ(quads[1].left, 20.0) << "column 2 across the row section";
    EXPECT_DOUBLE_EQ(quads[1].right, 30.0);
    EXPECT_DOUBLE_EQ(quads[1].bottom, 13.0 * e);

    // An update replaces what the last one drew. The collection is counted directly here, since an
    // empty result from quadsOf would not prove that the actors of row 1 are gone.
    ASSERT_TRUE(drawing->UpdateSectionView(0, section));
    EXPECT_EQ(drawing->rowSectionActors->GetNumberOfItems(), 0) << "no well in row 0";
}

TEST_F(MNW2Section, ZeroRatesShowOnlyWithInactiveWellsAndUntickedPumpingWellsHideExtraction)
{
    // In row 0: a rate of 0, an extraction and an injection well, one per column.
    setWells({nodeWell("Zero", {nodeAt(0, 0, 0)}, 0.0), nodeWell("Out", {nodeAt(0, 0, 1)}, -5.0),
              nodeWell("In", {nodeAt(0, 0, 2)}, 5.0)});
    VModflowMNW2Package* drawing = visual();
    ASSERT_NE(drawing, nullptr);
    // Each call draws the section again before reading it, so a changed visibility flag shows in
    // the next result. The quads come in column order here: 0, -5 and 5 give the classes 1, 0 and
    // 2.
    const auto rowClasses = [&] {
        drawing->UpdateSectionView(0, section);
        return classesOf(quadsOf(drawing->rowSectionActors));
    };
    const auto columnClasses = [&](int column) {
        drawing->UpdateSectionView2(column, section);
        return classesOf(quadsOf(drawing->columnSectionActors));
    };
    EXPECT_EQ(rowClasses(), (QList<int>{1, 0, 2})) << "color1 for the rate of 0";

    mnw->setVisible1(false);  // "Inactive Well" unticked
    EXPECT_EQ(rowClasses(), (QList<int>{0, 2}));
    EXPECT_TRUE(columnClasses(0).isEmpty());

    mnw->setVisible1(true);
    mnw->setVisible0(false);  // "Pumping Well" unticked
    EXPECT_EQ(rowClasses(), (QList<int>{1, 2}));
    EXPECT_TRUE(columnClasses(1).isEmpty()) << "hidden in the column section too";
    EXPECT_EQ(columnClasses(2), (QList<int>{2}));
}

TEST_F(MNW2Section, TheHighlightSumsTheWellsOfACell)
{
    // A and B meet in layer 1, row 1, column 2, B through its screen range. Z lies in the same row
    // and layer with a rate of 0, so a cell with a well can still hold 0.
    setWells({nodeWell("A", {nodeAt(1, 1, 2)}, -100.0), screenWell("B", 1, 2, 18.0, 12.0, -50.0),
              nodeWell("Z", {nodeAt(1, 1, 0)}, 0.0)});
    QList<double> row, column;
    mnw->ShowRowSection(1, [&](const QList<double>& values) { row = values; });
    mnw->ShowColumnSection(2, [&](const QList<double>& values) { column = values; });
    ASSERT_EQ(row.size(), 3 * 3);     // NLAY x NCOL
    ASSERT_EQ(column.size(), 3 * 2);  // NLAY x NROW
    // Values run layer by layer. Layer 1, column 2 is entry 1 * 3 + 2 = 5 of the row section, and
    // layer 1, row 1 is entry 1 * 2 + 1 = 3 of the column section. Both hold -100 - 50 = -150.
    EXPECT_EQ(row.at(1 * 3 + 2), -150.0);
    EXPECT_EQ(column.at(1 * 2 + 1), -150.0);
    EXPECT_EQ(std::count(row.cbegin(), row.cend(), 0.0), 8) << "the rate of 0 adds nothing";
    EXPECT_EQ(std::count(column.cbegin(), column.cend(), 0.0), 5);
}

TEST_F(MNW2Section, APastedCellMakesNewWellsAndASlantedWellIsRefused)
{
    MNW2Well copied = nodeWell("Well_1", {nodeAt(0, 1, 2), nodeAt(1, 1, 2)}, -10.0);
    copied.PUMPLAY = 1;
    setWells({copied, nodeWell("Well_2", {nodeAt(0, 0, 0)}, -20.0)});
    // The cell index takes column, row, layer, while the paste calls below take layer, row,
    // column. Copying any cell of a well takes the whole well, so the nodes of layers 0 and 1 both
    // come along.
    mnw->GetRowSectionCellValue(model.grid().GetCellIndex3D(2, 1, 1));
    ASSERT_EQ(mnw->rowSectionWells.size(), 1);
    // The flag is cleared so that the check below sees the change made by pasting.
    mnw->setModified(false);
    // The target layer 2 has no effect on the copy. Row and column move the nodes and the pump
    // cell, while the nodes' layers and PUMPLAY stay as copied.
    ASSERT_TRUE(mnw->SetRowSectionCellValue(2, 1, 0));
    ASSERT_TRUE(mnw->SetRowSectionCellValue(2, 1, 1));
    ASSERT_EQ(mnw->wells.size(), 4);
    EXPECT_TRUE(mnw->isModified());
    EXPECT_EQ(mnw->wells.at(2).WellID, "Well_3");
    EXPECT_EQ(mnw->wells.at(3).WellID, "Well_4");
    EXPECT_NE(mnw->wells.at(2).GUID, mnw->wells.at(3).GUID);
    const MNW2Well& pasted = mnw->wells.at(3);
    EXPECT_EQ(pasted.Nodes.at(1).Layer, 1) << "layers are kept";
    EXPECT_EQ(pasted.Nodes.at(1).Column, 1);
    EXPECT_EQ(pasted.PUMPCOL, 1);
    EXPECT_EQ(pasted.PUMPROW, 1);
    EXPECT_EQ(pasted.PUMPLAY, 1);
    EXPECT_EQ(mnw->displayCells().size(), 2 + 1 + 2 + 2) << "the copies are drawn";

    mnw->GetColumnSectionCellValue(model.grid().GetCellIndex3D(0, 0, 0));
    ASSERT_TRUE(mnw->SetColumnSectionCellValue(0, 1, 0));
    EXPECT_EQ(mnw->wells.last().WellID, "Well_5");
    EXPECT_EQ(mnw->wells.last().Nodes.first().Row, 1);
    // Each paste gives its new name to the copied record as well. The row section's record
    // therefore still carries Well_4 from its second paste, untouched by the Well_5 made in the
    // column section.
    EXPECT_EQ(mnw->rowSectionWells.first().WellID, "Well_4") << "the row section's copy is its own";

    // The nodes lie in columns 0 and 1, so no single column could take them both. The paste
    // returns false and adds no well.
    mnw->columnSectionWells = {nodeWell("S", {nodeAt(0, 0, 0), nodeAt(1, 0, 1)}, -1.0)};
    EXPECT_FALSE(mnw->SetColumnSectionCellValue(0, 1, 1));
    EXPECT_EQ(mnw->wells.size(), 5);
}

TEST_F(MNW2Section, EditingASectionCellOpensTheDialogOnItsFirstWellAndDrawsTheSectionAgain)
{
    setWells({nodeWell("Far", {nodeAt(0, 0, 0)}, -1.0), nodeWell("Here", {nodeAt(1, 1, 2)}, -2.0)});
    const testsupport::InstalledKindEditors editors(PackageKind::MNW2);
    int redraws = 0;
    const std::function<void()> redraw = [&] { ++redraws; };
    // The start value of -1 tells a dialog that never opened from one that opened on row 0.
    int selectedRow = -1;
    // The answer to the dialog has to be arranged before edit() is called, because the modal
    // dialog blocks until it is closed.
    addAWellAndAcceptNotingTheSelection(selectedRow);
    // The cell is layer 1, row 1, column 2, which holds "Here", the second well. The dialog must
    // therefore select row 1, and accepting it adds a third well and runs the redraw once.
    PackageRecordEdits::edit(*mnw, CellEditPlace::ColumnSection, 1, 1, 2, nullptr, redraw);
    EXPECT_EQ(selectedRow, 1);
    EXPECT_EQ(mnw->wells.size(), 3);
    EXPECT_EQ(redraws, 1);
    ASSERT_EQ(mnw->columnSectionWells.size(), 1) << "the picked cell's wells are copied again";
    EXPECT_EQ(mnw->columnSectionWells.first().WellID, "Here");

    onModal<ModflowMNW2Dialog>([](ModflowMNW2Dialog& dialog) { dialog.pbCancel->click(); });
    PackageRecordEdits::edit(*mnw, CellEditPlace::RowSection, 1, 1, 2, nullptr, redraw);
    EXPECT_EQ(mnw->wells.size(), 3);
    EXPECT_EQ(redraws, 1) << "a cancelled dialog changes and draws nothing";
    EXPECT_TRUE(mnw->rowSectionWells.isEmpty());
}

}  // namespace
