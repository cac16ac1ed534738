/*
 * Exercises flow vector items through the model tree of a main window: result files are put in the
 * model folder, the vector folder is asked for a new item, and then its settings table, toolbar
 * sync, cell rows, shapefile export and column window are checked. The result files have to be in
 * place before addVectors, since creation reads them and refuses a budget file without face flows.
 * RecordingInteraction collects the messages that the code reports, so tests can compare exact
 * texts. Two further tests cover flow contour items and the dialog that selects the data.
 */
#include "core/model/ModelTestProject.h"
#include "core/results/BudgetFileWriter.h"
#include "gui/model/MainWindowProject.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "support/TransportSpecies.h"
#include "core/shapes/ShapefileExport.h"
#include "gui/widgets/XComboBox.h"
#include "gui/contours/VModflowFlowVector.h"
#include "gui/contours/XModflowContourItem.h"
#include "gui/contours/XModflowFlowContourItem.h"
#include "gui/contours/XModflowFlowVectorItem.h"
#include "gui/contours/XModflowFlowVectorSettingTable.h"
#include "core/contours/ZModflowFlowContour.h"
#include "gui/model/SelectResultContourItemDialog.h"
#include "core/model/ModelResultHooks.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZModflowFlowVector.h"
#include "gui/view/CXSDialog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QProcess>

#include <vtkNew.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkUnsignedCharArray.h>

#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A model of 10 columns, 2 rows and 2 layers of 100 m cells over two periods, with face flows
// and heads written for the end of each period: every top-layer lower face 0.0237, and right
// faces of 9.22 on both sides of column 8 of row 1.
class FlowVectorItemTest : public MainWindowProject
{
protected:
    static constexpr int kCells = 20;

    void SetUp() override
    {
        MainWindowProject::SetUp();
        ASSERT_NE(models()->AddNewModel(uniformGrid(10, 2, 2, 2)), nullptr);
    }
    // The first listed model; a test that adds a second one has to use the item returned for that
    // one.
    XModflowItem* modelItem() { return models()->GetModelItems().value(0); }
    ZModflowData* model() { return modelItem()->model(); }
    XItem* vectorFolder() { return modelItem()->childFolder("FlowVectorFolder"); }
    XItem* contourFolder() { return modelItem()->childFolder("ContourFolder"); }
    // Joined without a separator, so the folder path has to end in one.
    QString modelFile(const QString& name) { return model()->GetModelFolderPath(true) + name; }

    void writeResults()
    {
        // Arrays run layer by layer and row by row: index = layer * 20 + row * 10 + column.
        QVector<float> right(2 * kCells, 0.0f), lower(2 * kCells, 0.0f);
        // 1 * 10 + 8: the face between columns 8 and 9 of row 1 in the top layer, zero-based, and
        // the only right face with a flow.
        right[18] = 9.22f;
        for (int c = 0; c < kCells; ++c)
            lower[c] = 0.0237f;
        BudgetFileWriter budget, heads;
        // Both periods get the same flows and heads; only the period number and the head time
        // differ, so a test can switch periods without a change in the values.
        for (int period = 1; period <= 2; ++period) {
            budget.full(1, period, "FLOW RIGHT FACE", 10, 2, 2, right);
            budget.full(1, period, "FLOW FRONT FACE", 10, 2, 2, QVector<float>(2 * kCells, 0.0f));
            budget.full(1, period, "FLOW LOWER FACE", 10, 2, 2, lower);
            for (int k = 1; k <= 2; ++k)
                heads.layerRecord(1, period, float(period), "HEAD", 10, 2, k, QVector<float>(kCells, 5.0f));
        }
        ASSERT_TRUE(testsupport::writeWholeFile(modelFile(model()->results().budgetFileName), budget.bytes()));
        ASSERT_TRUE(testsupport::writeWholeFile(modelFile(model()->results().headFileName), heads.bytes()));
    }
    // Creates an item through the folder's own AddXItem and returns the last child. The cast gives
    // null if that child is not a flow vector item, so callers check the result before they use
    // it.
    XModflowFlowVectorItem* addVectors()
    {
        vectorFolder()->AddXItem();
        return dynamic_cast<XModflowFlowVectorItem*>(vectorFolder()->child(vectorFolder()->childCount() - 1));
    }
    // Column 1 holds the editors, column 0 the labels. Null for a row whose editor is not an
    // XComboBox.
    static XComboBox* combo(XModflowFlowVectorSettingTable* table, int row)
    {
        return qobject_cast<XComboBox*>(table->cellWidget(row, 1));
    }
};

TEST_F(FlowVectorItemTest, BudgetFilesWithoutFaceFlowsAreRefused)
{
    testsupport::RecordingInteraction recorder;
    const QString refusal =
        "Cannot create flow vectors because the cell-by-cell\nflow file does not contain valid data.\n";
    for (const char* file : {"fhb/fhb.cbc", "mnw1/mnw1.cbc", "UZFtest2/UZFtest2.flw"}) {
        recorder.messages.clear();
        // QFile::copy does not overwrite, so the file of the previous round has to go first.
        QFile::remove(modelFile(model()->results().budgetFileName));
        ASSERT_TRUE(QFile::copy(testsupport::fixturesDir() + "/mf2005/" + file, modelFile(model()->results().budgetFileName)));
        vectorFolder()->AddXItem();
        EXPECT_EQ(recorder.messages, QStringList{refusal}) << file;
        EXPECT_EQ(vectorFolder()->childCount(), 0) << file;
    }
}

TEST_F(FlowVectorItemTest, NewItemDrawsTakesRoundedThresholdsAndFollowsTheToolbarBySyncMode)
{
    // One significant digit is kept: 0.0237 goes down to 0.02 and 4.61 up to 5. Zero has no
    // leading digit and has to come back as 0.
    EXPECT_DOUBLE_EQ(XModflowFlowVectorItem::roundDownToOneDigit(0.0237), 0.02);
    EXPECT_DOUBLE_EQ(XModflowFlowVectorItem::roundUpToOneDigit(4.61), 5.0);
    EXPECT_DOUBLE_EQ(XModflowFlowVectorItem::roundUpToOneDigit(0.0), 0.0);

    writeResults();
    testsupport::RecordingInteraction recorder;
    XModflowFlowVectorItem* item = addVectors();
    ASSERT_NE(item, nullptr) << recorder.messages.join("|").toStdString();
    ZModflowFlowVector* v = item->vectors();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(item->m_bCreated);
    EXPECT_EQ(item->text(0), "Flow Vectors");
    ASSERT_FALSE(v->FlowVectors.isEmpty());
    EXPECT_GT(item->visual()->m_props1->GetNumberOfItems(), 0);
    EXPECT_TRUE(item->contextMenuEntries().contains("Export to Shapefile"));
    EXPECT_DOUBLE_EQ(v->vLowerThreshold, XModflowFlowVectorItem::roundDownToOneDigit(v->m_vmin));
    EXPECT_DOUBLE_EQ(v->vUpperThreshold, XModflowFlowVectorItem::roundUpToOneDigit(v->m_vmax));
    // Strictly outside the range, so the smallest and the largest vector both lie between the
    // thresholds.
    EXPECT_LT(v->vLowerThreshold, v->m_vmin);
    EXPECT_GT(v->vUpperThreshold, v->m_vmax);

    auto* table = qobject_cast<XModflowFlowVectorSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 31);
    EXPECT_EQ(table->item(20, 0)->text(), "Start");

    // After a run an Auto item takes the toolbar's period, step and layer; a Locked one keeps all.
    ZModflowData* m = model();
    // The toolbar's choice lives in the model's grid and date; it is set here directly to the
    // second period and second layer, both zero-based 1.
    m->grid().currentStressPeriod = 1;
    m->grid().currentLayer = 1;
    m->m_currentDateTime = m->grid().discretization->GetTimeStepEndDateTime(1, 0);
    v->Sync = ZModflowFlowVector::Auto;
    item->refreshAfterRun(m->results().resultFiles());
    EXPECT_EQ(v->stressPeriod, 1);
    EXPECT_EQ(v->layer, 1);
    EXPECT_EQ(v->m_currentDateTime, m->m_currentDateTime);
    EXPECT_EQ(combo(table, XModflowFlowVectorSettingTable::Period)->currentIndex(), 1);
    // The toolbar moves back to the first period and layer, so a Locked item that followed it
    // would show 0 instead of 1.
    m->grid().currentStressPeriod = 0;
    m->grid().currentLayer = 0;
    m->m_currentDateTime = m->grid().discretization->GetTimeStepEndDateTime(0, 0);
    v->Sync = ZModflowFlowVector::Locked;
    item->refreshAfterRun(m->results().resultFiles());
    EXPECT_EQ(v->stressPeriod, 1);
    EXPECT_EQ(v->layer, 1);
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("|").toStdString();
}

// The folder passes the cell information on to its shown items, as the contour folders do.
TEST_F(FlowVectorItemTest, FolderGivesTheCellRowsOfItsShownItems)
{
    writeResults();
    testsupport::RecordingInteraction recorder;
    XModflowFlowVectorItem* item = addVectors();
    ASSERT_NE(item, nullptr);
    QTableWidget viaFolder, direct;
    // Cell 18 is the one with the flow through its right face. Folder and item fill separate
    // tables that must agree cell by cell.
    vectorFolder()->appendCellValueRows(0, &viaFolder, 18, true);
    item->appendCellValueRows(0, &direct, 18, true);
    ASSERT_GT(direct.rowCount(), 0);
    ASSERT_EQ(viaFolder.rowCount(), direct.rowCount());
    for (int row = 0; row < direct.rowCount(); ++row)
        for (int column = 0; column < direct.columnCount(); ++column)
            if (direct.item(row, column)) {
                ASSERT_NE(viaFolder.item(row, column), nullptr);
                EXPECT_EQ(viaFolder.item(row, column)->text(), direct.item(row, column)->text());
            }
    item->setCheckState(0, Qt::Unchecked);
    QTableWidget hidden;
    vectorFolder()->appendCellValueRows(0, &hidden, 18, true);
    EXPECT_EQ(hidden.rowCount(), 0) << "a hidden item adds nothing";
}

TEST_F(FlowVectorItemTest, TableRefusesBadRegionsAndDateEditsReachTheBuild)
{
    writeResults();
    XModflowFlowVectorItem* item = addVectors();
    ASSERT_NE(item, nullptr);
    ZModflowFlowVector* v = item->vectors();
    auto* table = qobject_cast<XModflowFlowVectorSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);

    testsupport::RecordingInteraction recorder;
    // The end is set on the vectors directly, and the table compares against it: start 5 with end
    // 5 is refused because the start must be strictly less, while 2 is accepted.
    v->ColumnEnd = 5;
    combo(table, XModflowFlowVectorSettingTable::ColumnStart)->setCurrentIndex(5);
    EXPECT_EQ(recorder.messages, QStringList{"Column Start must be less than Column End.\n\n"});
    // A refused choice is undone in the combo box, so that it again agrees with the stored value.
    EXPECT_EQ(combo(table, XModflowFlowVectorSettingTable::ColumnStart)->currentIndex(), v->ColumnStart);
    combo(table, XModflowFlowVectorSettingTable::ColumnStart)->setCurrentIndex(2);
    EXPECT_EQ(v->ColumnStart, 2);

    recorder.messages.clear();
    table->item(XModflowFlowVectorSettingTable::VectorSize, 1)->setText("0");
    EXPECT_EQ(recorder.messages, QStringList{"Vector size must be > 0\n\n"});

    // A date within the simulation becomes the date the vectors are built at.
    v->Sync = ZModflowFlowVector::Manual;
    const ZModflowDiscretization& dis = *model()->grid().discretization;
    recorder.messages.clear();
    const QDateTime within = dis.GetTimeStepEndDateTime(1, 0);  // the second period's end
    // If the date were already this one, the edit below would prove nothing.
    ASSERT_NE(within, v->m_currentDateTime);
    table->dateTimeEditor()->setDateTime(within);
    // A date set from code does not emit editingFinished, so the slot is called by hand.
    table->DateTimeEditFinished();
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("|").toStdString();
    EXPECT_EQ(v->m_currentDateTime, within);
    EXPECT_EQ(v->stressPeriod, 1);
    recorder.messages.clear();
    // Two days before the start is outside the simulation: the message appears and the date
    // accepted before stays in force.
    table->dateTimeEditor()->setDateTime(dis.GetStartDateTime().addDays(-2));
    table->DateTimeEditFinished();
    EXPECT_EQ(recorder.messages, QStringList{"The specified date/time lies before the model start date/time."});
    EXPECT_EQ(v->m_currentDateTime, within);
}

TEST_F(FlowVectorItemTest, ShapefileExportReadsBackWithOgrinfo)
{
    writeResults();
    XModflowFlowVectorItem* item = addVectors();
    ASSERT_NE(item, nullptr);
    const QString shapefile = dir.filePath("vector.shp");
    ASSERT_TRUE(item->WriteShapefile(shapefile));
    QProcess ogrinfo;
    // -so prints a summary without the features and -al covers all layers. The program must be on
    // the path; if it cannot start, waitForFinished returns false and the test fails.
    ogrinfo.start("ogrinfo", {"-so", "-al", shapefile});
    ASSERT_TRUE(ogrinfo.waitForFinished(30000));
    const QString summary = QString::fromLocal8Bit(ogrinfo.readAllStandardOutput());
    EXPECT_TRUE(summary.contains("Layer name: vector")) << summary.toStdString();
    // DBF field names hold at most 10 characters, which VRightFace, VFrontFace and VLowerFace use
    // in full.
    for (const char* field : {"ID: Integer", "Layer: Integer", "Row: Integer", "Column: Integer", "VRightFace: Real",
                              "VFrontFace: Real", "VLowerFace: Real", "V: Real", "DataType: String (32.0)"})
        EXPECT_TRUE(summary.contains(field)) << field << "\n" << summary.toStdString();
    EXPECT_TRUE(summary.contains("Feature Count: ")) << summary.toStdString();
    QFile prj(dir.filePath("vector.prj"));
    ASSERT_TRUE(prj.open(QIODevice::ReadOnly)) << "geographic projects get the World Mercator projection";
    EXPECT_EQ(QString::fromLatin1(prj.readAll()), worldMercatorProjectionText());
}

TEST_F(FlowVectorItemTest, ArrowsShowInTheColumnWindow)
{
    writeResults();
    XModflowFlowVectorItem* item = addVectors();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isVisibleInTree());
    // Set before UpdateSection builds the actors, so that the pixel scan below can look for red.
    item->vectors()->color = Qt::red;
    model()->grid().currentColumn = 8;
    // this->window is the main window of the fixture; the local of the same name hides it.
    CXSDialog window(this->window.get(), GAppData::settingsFile(), model());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.UpdateSection();
    EXPECT_EQ(item->visual()->columnSectionActors()->GetNumberOfItems(), 1);
    ASSERT_FALSE(item->vectors()->ColumnSectionVectors.isEmpty());
    // The first vector is in row 0 of the top layer: 0 * 10 + 8 = 8.
    EXPECT_EQ(item->vectors()->ColumnSectionVectors.first().cellIndex3D, 8);

    window.ZoomOutSlot();  // the whole section in view
    vtkRenderWindow* render = window.renderWindow();
    render->Render();
    const int* size = render->GetSize();
    vtkNew<vtkUnsignedCharArray> pixels;
    // The corners are inclusive, hence the - 1. The 0 after them asks for the back buffer.
    render->GetRGBACharPixelData(0, 0, size[0] - 1, size[1] - 1, 0, pixels);
    int red = 0;
    for (vtkIdType i = 0; i < pixels->GetNumberOfTuples(); ++i)
        if (pixels->GetComponent(i, 0) > 150 && pixels->GetComponent(i, 1) < 100 && pixels->GetComponent(i, 2) < 100)
            ++red;
    EXPECT_GT(red, 20) << "arrows in the grabbed column window";
    window.close();
}

TEST_F(FlowVectorItemTest, FlowMapsNeedRecordsOfTheirOwnTerm)
{
    XModflowItem* mnw1 = models()->AddNewModel(uniformGrid(14, 21, 2, 5));  // mnw1's grid
    ASSERT_NE(mnw1, nullptr);
    XItem* folder = mnw1->childFolder("ContourFolder");
    testsupport::RecordingInteraction recorder;
    ASSERT_TRUE(QFile::copy(testsupport::fixturesDir() + "/mf2005/mnw1/mnw1.cbc",
                            mnw1->model()->GetModelFolderPath(true) + mnw1->model()->results().budgetFileName));
    // The constructor loads the term itself and reports a failure, so the messages are checked
    // right after it. Term names are 16 characters wide, as in MODFLOW budget records, so the
    // padding spaces belong to them.
    auto* drains = new XModflowFlowContourItem(mnw1, folder, "Drain [L/T]", "          DRAINS",
                                               "Drain [L/T] (Cell-by-Cell Flow)", "MDT_DrainFlowContour");
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("|").toStdString();
    EXPECT_NE(drains->flowContour(), nullptr);
    delete drains;

    // This term yields no valid data from the same file. The object is still constructed, but with
    // no contour and m_bCreated false, so whoever creates one has to look at that flag.
    auto* flux = new XModflowFlowContourItem(mnw1, folder, "Horizontal Flux [L^3/T]",
                                             "HORIZONTAL FLUX ", "Horizontal Flux [L^3/T] (Based on Cell-by-Cell Flow)",
                                             "MDT_HorizontalFlowContour");
    EXPECT_EQ(recorder.messages, QStringList{"Could not create contours.\nThe flow result file does not exist or does "
                                             "not contain valid data.\n\n"});
    EXPECT_EQ(flux->flowContour(), nullptr);
    EXPECT_FALSE(flux->m_bCreated);
    delete flux;
}

TEST(SelectResultContourItemDialogTest, SpeciesAndPhaseOnlyForConcentration)
{
    ZModflowData model;
    testsupport::setActiveSpecies(*model.GetMt3dData(), {"Salt", "Tracer"});
    SelectResultContourItemDialog dialog(nullptr, QString(), model.GetMt3dData()->getActiveSpecies());
    EXPECT_EQ(dialog.windowTitle(), "Select Data");
    EXPECT_FALSE(dialog.cbSpecies->isEnabled()) << "no data type yet";
    EXPECT_EQ(dialog.cbSpecies->count(), 2);
    // The first entry added to an empty combo box becomes the current one, so Hydraulic Head is
    // selected here and the phase stays disabled. The ids 1, 3, 2 do not follow the list order.
    dialog.cbDataType->addItem("Hydraulic Head", 1);
    dialog.cbDataType->addItem("Concentration", 3);
    dialog.cbDataType->addItem("Drawdown", 2);
    EXPECT_FALSE(dialog.labelPhase->isEnabled());
    dialog.cbDataType->setCurrentIndex(1);
    EXPECT_TRUE(dialog.cbSpecies->isEnabled());
    EXPECT_TRUE(dialog.cbPhase->isEnabled());
    dialog.cbPhase->setCurrentIndex(1);
    dialog.cbSpecies->setCurrentIndex(1);
    // Leaving Concentration disables the two choices but does not reset them: phase and species
    // still report the second entry.
    dialog.cbDataType->setCurrentIndex(2);
    EXPECT_FALSE(dialog.cbSpecies->isEnabled());
    EXPECT_FALSE(dialog.labelSpecies->isEnabled());
    EXPECT_EQ(dialog.phase(), 1) << "choices kept";
    EXPECT_EQ(dialog.dataTypeId(), 2);
    EXPECT_EQ(dialog.speciesId(), model.GetMt3dData()->speciesList[1]->id) << "the species' unique id";
    EXPECT_FALSE(dialog.speciesId().isEmpty());
    EXPECT_EQ(dialog.cbPhase->itemText(0), "Dissolved");
}

}  // namespace
