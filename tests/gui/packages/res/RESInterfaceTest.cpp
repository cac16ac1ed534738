// The reservoir package's tables, stage editor, cell and polygon dialogs and setting table.
#include "gui/packages/res/ModflowRESDialog.h"
#include "core/model/ModelParts.h"
#include "gui/tree/XItem.h"
#include "gui/packages/res/ModflowRESPolygonDialog.h"
#include "gui/packages/res/RESReservoirModel.h"
#include "gui/packages/res/RESReservoirProxyModel.h"
#include "gui/packages/res/RESStageDialog.h"
#include "gui/packages/res/RESStageProxyModel.h"
#include "gui/packages/res/RESStageModel.h"
#include "gui/packages/res/XModflowModelRESSettingTable.h"
#include "core/packages/res/ZModflowRESPackage.h"

#include "gui/app/GAppData.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/widgets/XTableView.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/res/RESTestRecords.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/packages/list/ListPackagePropertyRows.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/model/XModflowPackageItem.h"
#include "core/model/ModelDataStore.h"
#include "support/InstalledKindEditors.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Entries = QList<QPair<double, double>>;



// Sets a cell's text as the table's editor would; the messages of refused texts are recorded.
QStringList editTableCell(XBaseTableModel& model, int row, int column, const QString& text)
{
    // The watcher stands before setData, as a refused text opens a modal message inside that call.
    // An empty result therefore means that no message was raised.
    testsupport::ModalWatcher watcher;
    model.setData(model.index(row, column), text, Qt::EditRole);
    return watcher.texts();
}

TEST(ReservoirTableModels, NumbersArePositiveIntegersAndCompleteRowsComeBackSorted)
{
    RESReservoirModel model({});
    EXPECT_EQ(model.rowCount(), 0);
    // The second call adds nothing: a table that already ends in a blank row keeps just that one.
    model.AppendBlankRow();
    model.AppendBlankRow();
    ASSERT_EQ(model.rowCount(), 1) << "one blank row";
    // Even a blank row has its key of 22 characters from the start, while its number and name are
    // empty.
    EXPECT_EQ(model.getValue(model.index(0, RESReservoirModel::IdColumn)).toString().size(), 22);
    // Zero, a negative number and a fraction are refused alike, and the cell keeps its earlier,
    // empty text.
    for (const char* refused : {"0", "-3", "2.5"}) {
        EXPECT_EQ(editTableCell(model, 0, RESReservoirModel::NumberColumn, refused), QStringList{"Positive integer is required.\n"});
        EXPECT_EQ(model.getValue(model.index(0, 0)).toString(), "");
    }
    for (auto [number, name] : {std::pair{"10", "Ten"}, {"2", "Two"}, {"1", "One"}}) {
        // The last row is the blank one on each pass, so the three reservoirs land in rows 0, 1
        // and 2 in the order typed: 10, 2, 1.
        const int row = model.rowCount() - 1;
        EXPECT_TRUE(editTableCell(model, row, RESReservoirModel::NumberColumn, number).isEmpty());
        EXPECT_TRUE(editTableCell(model, row, RESReservoirModel::NameColumn, name).isEmpty());
    }
    ASSERT_EQ(model.rowCount(), 4) << "typing into the blank row adds the next one";
    EXPECT_TRUE(editTableCell(model, 1, RESReservoirModel::NameColumn, "").isEmpty());  // row "2" loses its name
    // UpdateSourceData carries the complete rows into the list that getData returns. The row that
    // lost its name stays in the table, which is why four rows are still counted below.
    ASSERT_TRUE(model.UpdateSourceData());
    QStringList numbers;
    for (const Reservoir& r : model.getData())
        numbers << r.ReservoirNumber;
    // "1" before "10" would also be the order of texts. The test with twelve reservoirs further
    // down tells the order by number from the order by text.
    EXPECT_EQ(numbers, QStringList({"1", "10"})) << "rows without a name are dropped";

    model.RemoveRow(model.rowCount() - 1);
    ASSERT_EQ(model.rowCount(), 4) << "deleting the blank row leaves a new blank row";
    EXPECT_EQ(model.getValue(model.index(3, RESReservoirModel::NameColumn)).toString(), "");
}

TEST(ReservoirTableModels, TimesAndStagesAreCheckedAndEntriesComeBackByTime)
{
    // Each entry is a pair of time and stage, given here out of time order so that the sorting
    // shows.
    RESStageModel model("r1", {{10, 1}, {2, 2}});
    model.AppendBlankRow();
    ASSERT_EQ(model.rowCount(), 3);
    // A text that is no number gets the same message as a negative time. The stage has no lower
    // limit, so -12.5 is accepted below.
    EXPECT_EQ(editTableCell(model, 2, RESStageModel::TimeColumn, "-1"), QStringList{"Time must be >= 0.\n"});
    EXPECT_EQ(editTableCell(model, 2, RESStageModel::TimeColumn, "abc"), QStringList{"Time must be >= 0.\n"});
    EXPECT_EQ(editTableCell(model, 2, RESStageModel::StageColumn, "abc"), QStringList{"Stage must be a numerical value.\n"});
    EXPECT_TRUE(editTableCell(model, 2, RESStageModel::TimeColumn, "5").isEmpty());
    EXPECT_TRUE(editTableCell(model, 2, RESStageModel::StageColumn, "-12.5").isEmpty());
    // Row 3 exists because typing into row 2, the blank one, added the next.
    EXPECT_TRUE(editTableCell(model, 3, RESStageModel::TimeColumn, "7").isEmpty());  // no stage: dropped
    ASSERT_TRUE(model.UpdateSourceData());
    // Sorted by time: 2, 5, 10. The time 7 is missing because its row has no stage.
    EXPECT_EQ(model.getData(), Entries({{2, 2}, {5, -12.5}, {10, 1}}));
    EXPECT_EQ(model.getReservoirId(), "r1");

    // SetStageData exchanges the shown rows and the reservoir id but adds no blank row, so one
    // entry gives one row. The entry list changes with UpdateSourceData, not here.
    model.SetStageData("r2", {{1, 1}});
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.getReservoirId(), "r2");
    EXPECT_EQ(model.getData(), Entries({{2, 2}, {5, -12.5}, {10, 1}})) << "showing keeps the entry list";
}

// The stage editor without file dialogs or questions: the file names and the answer are set.
class ScriptedStageDialog : public RESStageDialog
{
public:
    using RESStageDialog::RESStageDialog;
    // Import and save share this name, so a test can import the file it has just saved without
    // naming it again.
    QString fileName;
    bool answer = true;
    QStringList asked;

protected:
    QString importFileName() override { return fileName; }
    QString saveFileName() override { return fileName; }
    bool askYesNo(const QString& text) override
    {
        // The question is noted before the answer is given, so a refused deletion is recorded as
        // well.
        asked << text;
        return answer;
    }
};

class ReservoirStage : public PackageRowProject
{
protected:
    // Built as a member, so every test starts with a package that has no reservoirs. The tests
    // must not delete it.
    ZModflowRESPackage* res = new ZModflowRESPackage(model.packageParts(), nullptr);  // owned by the model
    QTemporaryDir files;

    QString writeFile(const char* name, const QByteArray& text)
    {
        const QString path = files.filePath(name);
        testsupport::writeWholeFile(path, text);
        return path;
    }
    // Gives the package's reservoirs in stored order, so a comparison checks both which ones are
    // left and how they are sorted.
    QStringList numbers() const
    {
        QStringList list;
        for (const Reservoir& r : res->m_reservoirs)
            list << r.ReservoirNumber;
        return list;
    }
    void northAndSouth()
    {
        res->m_reservoirs = {namedTestReservoir("1", "North"), namedTestReservoir("2", "South")};
        // A series is found by the reservoir's key m_id, not by its number. South gets no entry in
        // the map, which stands for a reservoir without stages.
        res->TimeSeries.insert(res->m_reservoirs.at(0).m_id, {{0, 100.5}, {86400, 101.25}});
    }
};

TEST_F(ReservoirStage, SavesTheDocumentedLinesAndImportsThemAgain)
{
    northAndSouth();
    // Copied before the import so that the old keys can be compared with the new ones.
    const QList<Reservoir> before = res->m_reservoirs;
    ScriptedStageDialog dialog(nullptr, res, GAppData::settingsFile());
    EXPECT_EQ(dialog.windowTitle(), "Reservoir Stage Time Series");
    EXPECT_TRUE(dialog.reservoirTable->isColumnHidden(RESReservoirModel::IdColumn));
    EXPECT_EQ(dialog.reservoirModel()->rowCount(), 3) << "two reservoirs and the blank row";
    EXPECT_EQ(dialog.stageModel()->rowCount(), 3) << "North's two entries and the blank row";
    EXPECT_EQ(dialog.gbStage->title(), "Stage");
    dialog.fileName = files.filePath("stages.res");
    dialog.SaveClicked();
    // The layout is a marker line, 1.0 and the number of reservoirs, then for each one a line with
    // number and name, the count of its entries and one line per entry. South's count of 0 is
    // followed by no entry lines. Lines end in CR LF.
    EXPECT_EQ(testsupport::readWholeFile(dialog.fileName),
              QByteArray("#RESERVOIR_STAGE_SERIES\r\n1.0\r\n2\r\n1,North\r\n2\r\n0, 100.5\r\n86400, 101.25\r\n"
                         "2,South\r\n0\r\n"));

    // The name is still that of the file saved above, so this reads back the dialog's own output.
    dialog.ImportClicked();
    // The spy is connected before the click, as a signal emitted earlier would not be counted.
    QSignalSpy closed(&dialog, &XDialog::closed);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(numbers(), QStringList({"1", "2"}));
    EXPECT_EQ(res->m_reservoirs.at(0).ReservoirName, "North");
    EXPECT_NE(res->m_reservoirs.at(0).m_id, before.at(0).m_id) << "imported reservoirs get new keys";
    // Looked up by the new key: the import has to file each series under the key it gave the
    // reservoir, or the stages would be lost.
    EXPECT_EQ(res->TimeSeries.value(res->m_reservoirs.at(0).m_id), Entries({{0, 100.5}, {86400, 101.25}}));
    EXPECT_TRUE(res->isModified());
}

TEST_F(ReservoirStage, SelectingAnotherReservoirKeepsTheTypedStages)
{
    northAndSouth();
    ScriptedStageDialog dialog(nullptr, res, GAppData::settingsFile());
    dialog.show();
    RESStageModel* stages = dialog.stageModel();
    // Row 2 is the blank row after North's two entries. Time goes into column 0 and stage into
    // column 1.
    EXPECT_TRUE(editTableCell(*stages, 2, 0, "50").isEmpty());
    EXPECT_TRUE(editTableCell(*stages, 2, 1, "100.75").isEmpty());
    // The view shows the proxy, so the index must come from the proxy. An index of the source
    // model does not belong to this view.
    dialog.reservoirTable->setCurrentIndex(dialog.reservoirProxy()->index(1, 0));
    EXPECT_EQ(dialog.gbStage->title(), "Stage time series of reservoir #2");
    EXPECT_EQ(stages->rowCount(), 1) << "South has no entries: the blank row";
    dialog.reservoirTable->setCurrentIndex(dialog.reservoirProxy()->index(0, 0));
    // Three entries and the blank row: the typed stages were put aside when South was selected and
    // came back with North.
    EXPECT_EQ(stages->rowCount(), 4);
    // 50 falls between 0 and 86400, so the entry typed last now stands in row 1.
    EXPECT_EQ(stages->getValue(stages->index(1, 0)).toDouble(), 50) << "back sorted by time";

    // Delete asks for the selected rows of the stage table and removes them.
    dialog.stageTable->setFocus();
    // Cleared first so that exactly the three rows selected below are counted in the question. The
    // blank row 3 is left out.
    dialog.stageTable->selectionModel()->clearSelection();
    for (int row : {0, 1, 2})
        dialog.stageTable->selectionModel()->select(dialog.stageProxy()->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // With the answer no, the question is asked but all four rows stay.
    dialog.answer = false;
    QTest::keyClick(dialog.stageTable, Qt::Key_Delete);
    EXPECT_EQ(dialog.asked, QStringList{"Delete the selected 3 rows?\n"});
    EXPECT_EQ(stages->rowCount(), 4);
    dialog.answer = true;
    QTest::keyClick(dialog.stageTable, Qt::Key_Delete);
    // The blank row is what remains, ready for new entries.
    EXPECT_EQ(stages->rowCount(), 1);
    dialog.CancelClicked();
    // The package still has its two entries, although the dialog first gained a third and then
    // deleted them all: the dialog works on copies until OK.
    EXPECT_EQ(res->TimeSeries.value(res->m_reservoirs.at(0).m_id).size(), 2) << "Cancel leaves the package";
}

TEST_F(ReservoirStage, ImportsTrustTheCountsAndRefuseFilesWithoutTheMarker)
{
    northAndSouth();
    const QList<Reservoir> before = res->m_reservoirs;
    {
        // The file promises two reservoirs and holds one. Its first block promises three entries:
        // "abc, 3" uses up one of the three lines but gives no entry, so (1, 2) and (4, 5) remain.
        // The blank before "Upper Lake" is trimmed off.
        ScriptedStageDialog dialog(nullptr, res, GAppData::settingsFile());
        dialog.fileName = writeFile("short.res", "#RESERVOIR_STAGE_SERIES\r\n1.0\r\n2\r\n7, Upper Lake\r\n3\r\n1, 2\r\n"
                                                 "abc, 3\r\n4, 5\r\n");
        dialog.ImportClicked();
        ASSERT_EQ(dialog.workingReservoirs().size(), 2) << "a missing block gives an empty reservoir";
        EXPECT_EQ(dialog.workingReservoirs().at(0).ReservoirName, "Upper Lake");
        EXPECT_EQ(dialog.workingSeries().value(dialog.workingReservoirs().at(0).m_id), Entries({{1, 2}, {4, 5}}));
        dialog.CancelClicked();
        EXPECT_EQ(res->m_reservoirs.at(0).m_id, before.at(0).m_id) << "Cancel after Import leaves the package";
    }
    {
        // The same file again, this time taken with OK: the empty reservoir that stood in the
        // working list does not reach the package.
        ScriptedStageDialog dialog(nullptr, res, GAppData::settingsFile());
        dialog.fileName = files.filePath("short.res");
        dialog.ImportClicked();
        dialog.OKClicked();
        EXPECT_EQ(numbers(), QStringList({"7"})) << "the reservoir without number or name is dropped";
    }
    {
        ScriptedStageDialog dialog(nullptr, res, GAppData::settingsFile());
        // Well formed except for the missing marker line, so the marker alone decides the refusal.
        dialog.fileName = writeFile("plain.txt", "1.0\r\n1\r\n3,A\r\n0\r\n");
        testsupport::ModalWatcher watcher;
        dialog.ImportClicked();
        EXPECT_EQ(watcher.texts().size(), 1);
        // The refused import leaves the working list as it was: the one reservoir with number 7.
        EXPECT_EQ(dialog.workingReservoirs().size(), 1);
        EXPECT_EQ(dialog.reservoirModel()->rowCount(), 2) << "the table still shows the reservoir";
        dialog.ClearAllClicked();
        // Clearing leaves the blank row. Two rows before meant one reservoir and the blank row.
        EXPECT_EQ(dialog.reservoirModel()->rowCount(), 1);
        dialog.CancelClicked();
        EXPECT_EQ(numbers(), QStringList({"7"})) << "Cancel after Clear leaves the package";
    }
    ScriptedStageDialog dialog(nullptr, res, GAppData::settingsFile());
    // The counterpart to the cancelled clear above: with OK the empty list replaces the package's
    // reservoirs.
    dialog.ClearAllClicked();
    dialog.OKClicked();
    EXPECT_TRUE(res->m_reservoirs.isEmpty());
}

TEST_F(ReservoirStage, TwelveReservoirsAreStoredInNumberOrder)
{
    // Sorted as text, 10, 11 and 12 would come before 2. Starting with them also shows that the
    // order of insertion is not kept.
    for (int n : {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        res->m_reservoirs << namedTestReservoir(QString::number(n), QStringLiteral("R%1").arg(n));
    ScriptedStageDialog dialog(nullptr, res, GAppData::settingsFile());
    dialog.OKClicked();
    QStringList expected;
    for (int n = 1; n <= 12; ++n)
        expected << QString::number(n);
    EXPECT_EQ(numbers(), expected);
}

TEST_F(ReservoirStage, HeaderStatesAreTakenOnlyUnderTheirVersion)
{
    const QString settingsFile = GAppData::settingsFile();
    QByteArray narrow;
    {
        // Cancel is enough to save the column widths: they belong to the user's settings, not to
        // the package.
        ScriptedStageDialog dialog(nullptr, res, GAppData::settingsFile());
        dialog.stageTable->setColumnWidth(0, 33);
        narrow = dialog.stageTable->horizontalHeader()->saveState();
        dialog.CancelClicked();
    }
    {
        // The settings object lives in its own block, so the changed version is written to the
        // file before the next dialog reads it.
        QSettings settings(settingsFile, QSettings::IniFormat);
        EXPECT_EQ(settings.value("Dialogs/ReservoirStageDialog/TableStateVersion").toInt(), 2);
        // The saved state stays in place and only its version number changes, so the next dialog
        // has a state of 33 pixels to ignore and falls back to 120.
        settings.setValue("Dialogs/ReservoirStageDialog/TableStateVersion", 1);
    }
    {
        ScriptedStageDialog dialog(nullptr, res, GAppData::settingsFile());
        EXPECT_EQ(dialog.stageTable->columnWidth(0), 120) << "a state of another version is not applied";
        // This dialog saves its state under the current version again, so the last dialog below
        // takes the width of 33.
        dialog.stageTable->setColumnWidth(0, 33);
        dialog.CancelClicked();
    }
    ScriptedStageDialog dialog(nullptr, res, GAppData::settingsFile());
    EXPECT_EQ(dialog.stageTable->columnWidth(0), 33);
}

// ---- Cell and polygon dialogs ----

// Three layers whose bottoms are 80, 60 and 40 under a top of 100.
class ReservoirDialogs : public ::testing::Test
{
protected:
    // Every layer has six cells, two rows of three columns. The elevations are written after the
    // members have been built, so they reach the store when the package already exists.
    ReservoirDialogs()
    {
        for (int layer = 0; layer < 3; ++layer)
            ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_CellBottom", layer, -1, -1,
                                             QVector<double>(6, 80 - 20 * layer).toList());
        ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_CellTop", 0, -1, -1,
                                         QVector<double>(6, 100).toList());
        // The current cell is layer 0, row 1, column 2, all counted from 0: the last cell of the
        // upper layer. The dialog labels it [1, 2, 3].
        model.grid().currentLayer = 0;
        model.grid().currentRow = 1;
        model.grid().currentColumn = 2;
    }

    // The order of these members matters: model refers into project, and res is built from the
    // model's parts, so each needs the one before it.
    GAppData appData;
    SmallGridProject project{3};
    ZModflowData& model = *project.model;
    ZModflowRESPackage* res = new ZModflowRESPackage(model.packageParts(), nullptr);  // owned by the model
    testsupport::InstalledKindEditors editors{PackageKind::RES};
};

TEST_F(ReservoirDialogs, TheFirstInstanceIsShownAndWrittenAndEveryValidCellKept)
{
    // The helper's arguments are layer, row, column, reservoir number and land surface elevation.
    // Both cells stand in the same row and column, in layers 0 and 2.
    ZModflowRESCell upper = reservoirTestCell(0, 1, 2, 2, 95);
    upper.conc[0] = ModflowCell::NoValue;
    ModflowRESDialog dialog(&model.packageSet(), {upper, reservoirTestCell(2, 1, 2, 3, 50)}, nullptr,
                            GAppData::settingsFile());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Reservoir Package");
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 2 at [1, 2, 3]");
    EXPECT_EQ(dialog.sbReservoirNumber->value(), 2);
    // The layer number is limited by the project's three layers.
    EXPECT_EQ(dialog.sbIRESL->maximum(), 3);
    EXPECT_EQ(dialog.sbParameterNumber->maximum(), 9999);
    dialog.sbReservoirNumber->setValue(4);
    // The concentration dialog opens modally from the click below, so its driver has to be waiting
    // before it.
    ModalDriver<ConcentrationDialog> driver([](ConcentrationDialog* concentrations) {
        EXPECT_EQ(concentrations->table->item(0, 2)->text(), "0");
        concentrations->accept();
    });
    QTest::mouseClick(dialog.pbConc, Qt::LeftButton);
    EXPECT_TRUE(driver.handled());
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QList<ZModflowRESCell> cells = dialog.GetValidCells();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells.at(0).IRES, 4);
    EXPECT_EQ(cells.at(0).conc.at(0), 0) << "an unset concentration shows and is stored as 0";
    EXPECT_EQ(cells.at(1).IRES, 3) << "only the shown instance is written";
    // Layer 2 * 6 cells + row 1 * 3 columns + column 2 = 17, counted from 0.
    EXPECT_EQ(cells.at(1).cellindex3D, 2 * 6 + 1 * 3 + 2);

    ModflowRESDialog single(&model.packageSet(), {reservoirTestCell(0, 1, 2, 1, 95)}, nullptr, GAppData::settingsFile());
    single.show();
    // 0 is accepted by the form without a complaint, and it is GetValidCells that leaves the cell
    // out.
    single.sbReservoirNumber->setValue(0);
    QTest::mouseClick(single.pbOK, Qt::LeftButton);
    EXPECT_TRUE(single.GetValidCells().isEmpty()) << "reservoir number 0 removes the cell";
}

// The package opens its installed editors: the cell dialog replaces the current column and
// row's cells, Reset copies the accepted cells over the grid, and the polygon dialog's values
// (a thickness of 1.5 among them) go into the polygon.
TEST_F(ReservoirDialogs, ThePackagesEditorsChangeCellsAndPolygons)
{
    // The first cell lies in the current row and column but in layer 1, while the current layer is
    // 0: the cell dialog takes the cells of the whole column. The second lies elsewhere and must
    // survive the edit.
    res->m_cells = {reservoirTestCell(1, 1, 2, 2, 95), reservoirTestCell(0, 0, 0, 3, 95)};
    {
        ModalDriver<ModflowRESDialog> driver([](ModflowRESDialog* dialog) {
            dialog->sbReservoirNumber->setValue(6);
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::editCurrentCell(*res, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    ASSERT_EQ(res->m_cells.size(), 2);
    // The edited cell comes after the untouched one: the column's old cells are taken out and the
    // accepted ones appended.
    EXPECT_EQ(res->m_cells.at(1).IRES, 6);
    EXPECT_EQ(res->m_cells.at(1).Row, 1);
    EXPECT_TRUE(res->isModified());

    {
        QString title;
        ModalDriver<ModflowRESDialog> driver([&title](ModflowRESDialog* dialog) {
            title = dialog->windowTitle();
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::reset(*res, nullptr);
        ASSERT_TRUE(driver.handled());
        EXPECT_EQ(title, "Reset - Reservoir Package");
    }
    // One cell stood at the current column and row, so two rows times three columns give six
    // cells. The former cell in the first corner is replaced as well.
    ASSERT_EQ(res->m_cells.size(), 6) << "one copy in every column and row";
    EXPECT_EQ(res->m_cells.at(4).IRES, 6);
    // Index 4 is row 1, column 1, as 1 * 3 + 1 = 4, so the copies run row by row.
    EXPECT_EQ(res->m_cells.at(4).Column, 1);

    res->polygons = {rectangle(0, 0, 30, 20, 1, ModflowCell::NoValue)};
    res->setPickedVertex(0);
    // The edits above left the package modified. Cleared here, the flag below can be set by the
    // polygon dialog alone.
    res->setModified(false);
    {
        ModalDriver<ModflowRESPolygonDialog> driver([](ModflowRESPolygonDialog* dialog) {
            EXPECT_EQ(dialog->leThickness->text(), "0") << "no value shows as 0";
            typeInto(dialog->leThickness, "1.5");
            dialog->sbReservoirNumber->setValue(2);
            dialog->cbConnectionOption->setCurrentIndex(2);
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::editShape(*res, true, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    const ZPolygon2D& polygon = res->polygons.at(0);
    // In the polygon's list value 0 is the reservoir number and value 3 the thickness. The
    // connection option is not among them but goes to the package as NRESOP.
    EXPECT_EQ(polygon.values.value(0), 2);
    EXPECT_EQ(polygon.values.value(3), 1.5);
    EXPECT_EQ(polygon.values.value(6), ModflowCell::NoValue) << "value 6 is left alone";
    EXPECT_EQ(res->NRESOP, 2);
    EXPECT_TRUE(res->isModified());
}

// The edited reservoir package writes its cells' rows into the model's property table.
TEST_F(ReservoirDialogs, ThePropertyTableShowsTheCellsOfTheColumnAndRow)
{
    res->m_cells = {reservoirTestCell(0, 1, 2, 2, 95), reservoirTestCell(2, 1, 2, 3, 50)};
    // The rows are looked up by cell index, so the indices are brought up to date after the cells
    // were assigned directly.
    res->updateCellIndices();
    XPropertyTableWidget table(nullptr, nullptr);
    table.setColumnCount(2);
    int row = 0;
    // GetCellIndex3D takes column, row and layer in that order: 1 * 3 + 2 = 5 in layer 0. The cell
    // in layer 2 is listed too, as the rows cover every layer at that column and row.
    ListPackagePropertyRows::AppendCellProperties(res, 0, model.grid().GetCellIndex3D(2, 1, 0), &table, &row);
    // The counter is advanced past the rows written: one heading and seven rows for each of two
    // cells make 15. The first cell has rows 1 to 7, the second 8 to 14.
    EXPECT_EQ(row, 1 + 2 * 7);
    EXPECT_EQ(table.item(0, 0)->text(), "Reservoir at [2, 3]");
    EXPECT_EQ(table.item(1, 0)->text(), "Reservoir Number (IRES) [-]");
    EXPECT_EQ(table.item(2, 0)->text(), "Land Surface Elevation (Bres) [m]");
    EXPECT_EQ(table.item(6, 0)->text(), "Connected to");
    EXPECT_EQ(table.item(7, 0)->text(), "Concentration (MT3D/SEAWAT) [M/m^3]");
    EXPECT_EQ(table.item(7, 1)->toolTip(), "Concentration of the source fluid");
    EXPECT_EQ(table.item(8, 1)->text(), "3");
    EXPECT_EQ(table.item(9, 1)->text(), "50");
    EXPECT_EQ(table.item(6, 1)->text(), "Top Layer");
}

TEST_F(ReservoirDialogs, TheOptionAndAutoGovernTheLayerNumber)
{
    ModflowRESDialog dialog(&model.packageSet(), {reservoirTestCell(0, 1, 2, 1, 95)}, nullptr, GAppData::settingsFile());
    dialog.show();
    // Option 1 leaves no layer to choose, so both the number and Auto go off. Option 2 brings both
    // back.
    dialog.cbConnectionOption->setCurrentIndex(1);
    EXPECT_FALSE(dialog.cbAutoLayerNumber->isEnabled());
    EXPECT_FALSE(dialog.sbIRESL->isEnabled());
    dialog.cbConnectionOption->setCurrentIndex(2);
    EXPECT_TRUE(dialog.cbAutoLayerNumber->isEnabled());
    EXPECT_TRUE(dialog.sbIRESL->isEnabled());
    struct Case {
        const char* elevation;
        int layer;
    };
    // The layers end at 80, 60 and 40 under a top of 100. 70 lies between 80 and 60, so layer 2.
    // 150 is above the top and gives the first layer, 10 is below the lowest bottom and gives the
    // last.
    for (const Case& c : {Case{"150", 1}, Case{"70", 2}, Case{"10", 3}}) {
        // Auto is switched off first: setChecked emits nothing when the state stays the same, and
        // the later switch on has to start a new calculation.
        dialog.cbAutoLayerNumber->setChecked(false);
        dialog.sbIRESL->setValue(2);
        dialog.leLandSurfaceElevation->setText(c.elevation);
        dialog.cbAutoLayerNumber->setChecked(true);
        EXPECT_FALSE(dialog.sbIRESL->isEnabled());
        EXPECT_EQ(dialog.sbIRESL->value(), c.layer) << c.elevation;
    }
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(res->NRESOP, 2) << "the option is written into the package";
    // The form still holds the last case, elevation 10, so layer 3 is what OK writes into the
    // cell.
    EXPECT_EQ(dialog.GetValidCells().at(0).IRESL, 3);
    EXPECT_TRUE(dialog.GetValidCells().at(0).AutoLayerNumber);
}

TEST_F(ReservoirDialogs, FieldsAreCheckedInFormOrder)
{
    struct Case {
        const char* elevation;
        const char* conductivity;
        const char* thickness;
        QStringList messages;
    };
    // Each row corrects one more field than the row before. The first has three bad fields but
    // gives one message, so the check stops at the first refusal. Zero passes for both
    // conductivity and thickness.
    const QList<Case> cases{
        {"abc", "-1", "-1", {"Land surface elevation must be a numeric value."}},
        {"5", "-1", "-1", {"Vertical hydraulic conductivity must be >= 0."}},
        {"5", "0", "-1", {"Thickness must be >= 0."}},
        {"5", "0", "0", {}},
    };
    for (const Case& c : cases) {
        ModflowRESDialog dialog(&model.packageSet(), {reservoirTestCell(0, 1, 2, 1, 95)}, nullptr,
                                GAppData::settingsFile());
        dialog.show();
        dialog.leLandSurfaceElevation->setText(c.elevation);
        dialog.leConductivity->setText(c.conductivity);
        dialog.leThickness->setText(c.thickness);
        QSignalSpy closed(&dialog, &XDialog::closed);
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), c.messages) << c.elevation;
        // The closed signal stays silent even when the dialog is accepted, unlike the stage
        // editor, so the outcome is read from result().
        EXPECT_EQ(closed.count(), 0);
        EXPECT_EQ(dialog.result(), c.messages.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    }
    // Without cells there is no instance 0 to show, and asking for it returns false.
    ModflowRESDialog empty(&model.packageSet(), {}, nullptr, GAppData::settingsFile());
    EXPECT_FALSE(empty.ShowInstance(0));
    EXPECT_TRUE(empty.GetValidCells().isEmpty());
}

// Where the forms put each field: the cell dialog's grid has the label in column 0 and the field
// in column 2 (row 5 left empty), the polygon dialog's the label, the field and its apply button
// in columns 0, 1 and 2; IRESL and Auto stand in the settings box.
TEST_F(ReservoirDialogs, EveryFieldStandsInItsRowBesideItsLabel)
{
    // The model's units: metres and seconds.
    const QString conductivity = "Vertical Hydraulic Conductivity (HCres) [m/s]:";
    const QString concentration = "Concentration (MT3D/SEAWAT) [M/m^3]:";
    // One structure serves both dialogs: apply is null for the cell dialog, which has no apply
    // button beside its fields.
    struct Place {
        const char* field;
        int row;
        QString label;
        const char* apply;
    };
    // The grid position of a widget of the dialog; the label left of it.
    const auto placeOf = [](QWidget& dialog, const char* name, int& row, int& column) -> QGridLayout* {
        // Widgets are found by object name, so renaming one in a form breaks this test even where
        // the code still compiles. An unknown name gives a null grid, which the ASSERT_NE of the
        // callers catches.
        auto* widget = dialog.findChild<QWidget*>(name);
        auto* grid = widget ? qobject_cast<QGridLayout*>(widget->parentWidget()->layout()) : nullptr;
        int rowSpan = 0, columnSpan = 0;
        if (grid)
            grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        return grid;
    };
    const auto labelAt = [](QGridLayout* grid, int row) {
        // itemAtPosition gives null for an empty grid position and is used unchecked here, so the
        // row must be one that holds something in column 0.
        auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
        return label ? label->text() : QString();
    };
    ModflowRESDialog cell(&model.packageSet(), {reservoirTestCell(0, 1, 2, 1, 95)}, nullptr, GAppData::settingsFile());
    for (const Place& p : {Place{"sbReservoirNumber", 0, "Reservoir Number (IRES) [-]:", nullptr},
                           {"leLandSurfaceElevation", 1, "Land Surface Elevation (Bres) [m]:", nullptr},
                           {"leConductivity", 2, conductivity, nullptr},
                           {"leThickness", 3, "Reservoir Bed Thickness (Rbthck) [m]:", nullptr},
                           {"sbParameterNumber", 4, "Parameter Number (PEST) [-]:", nullptr},
                           {"pbConc", 6, concentration, nullptr}}) {
        // -1 is no grid position, so a lookup that leaves these variables alone fails the
        // comparison.
        int row = -1, column = -1;
        QGridLayout* grid = placeOf(cell, p.field, row, column);
        ASSERT_NE(grid, nullptr) << p.field;
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(p.row, 2)) << p.field;
        EXPECT_EQ(labelAt(grid, row), p.label) << p.field;
    }
    ModflowRESPolygonDialog polygon(&model.packageSet(), {}, nullptr, GAppData::settingsFile());
    for (const Place& p : {Place{"sbReservoirNumber", 0, "Reservoir Number (IRES) [-]:", "pbApplyReservoirNumber"},
                           {"leLandSurfaceElevation", 1, "Land Surface Elevation (Bres) [m]:", "pbApplyLandSurfaceElevation"},
                           {"leConductivity", 2, conductivity, "pbApplyConductivity"},
                           {"leThickness", 3, "Reservoir Bed Thickness (Rbthck) [m]:", "pbApplyThickness"},
                           {"sbParameterNumber", 4, "Parameter Number (PEST) [-]:", "pbApplyPN"},
                           {"pbConc", 5, concentration, "pbApplyConc"}}) {
        int row = -1, column = -1;
        QGridLayout* grid = placeOf(polygon, p.field, row, column);
        ASSERT_NE(grid, nullptr) << p.field;
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(p.row, 1)) << p.field;
        EXPECT_EQ(labelAt(grid, row), p.label) << p.field;
        EXPECT_EQ(grid->itemAtPosition(row, 2)->widget()->objectName(), p.apply) << p.field;
    }
    // The two forms differ by a blank after "Auto", so the text is given for each dialog.
    for (auto [dialog, autoText] : {std::pair<QWidget*, const char*>{&cell, "Auto "}, {&polygon, "Auto"}}) {
        int row = -1, column = -1;
        QGridLayout* settings = placeOf(*dialog, "cbConnectionOption", row, column);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(labelAt(settings, 1), "Layer Number (IRESL) [-]:");
        // The option box locates the settings grid, and the layer number must have the same parent
        // widget.
        EXPECT_EQ(dialog->findChild<QSpinBox*>("sbIRESL")->parentWidget(), settings->parentWidget());
        EXPECT_EQ(dialog->findChild<QCheckBox*>("cbAutoLayerNumber")->text(), autoText);
    }
}

// Records the value index of every apply.
class RecordingRESPackage : public ZModflowRESPackage
{
public:
    using ZModflowRESPackage::ZModflowRESPackage;
    // Replaces the real apply, so no cell values change and the test sees just which value index
    // each button passes.
    void ApplyPolygonIntersections(int, const QList<cell>&, int valueIndex) override { indices << valueIndex; }
    QList<int> indices;
};

TEST(ReservoirPolygonDialog, ApplyButtonsPassTheirIndicesAfterTheirChecks)
{
    GAppData appData;
    SmallGridProject project(1);
    auto* res = new RecordingRESPackage(project.model->packageParts(), nullptr);
    // Declared before the dialog, which keeps a pointer to it, so the polygon is destroyed after
    // the dialog.
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, 0);
    ModflowRESPolygonDialog dialog(&project.model->packageSet(), QVector<double>(3, ModflowCell::NoValue).toList(),
                                   nullptr, GAppData::settingsFile());
    dialog.m_pPolygon = &polygon;
    dialog.show();
    // Seven values are too few and are refused as a whole. The call below gives eight.
    EXPECT_FALSE(dialog.SetValues({1, 2, 3, 4, 5, 6, 0}));
    ASSERT_TRUE(dialog.SetValues({3, 12.5, 0.5, 2, 4, 7, 0, 0}));
    EXPECT_EQ(dialog.sbReservoirNumber->value(), 3);
    EXPECT_EQ(dialog.leLandSurfaceElevation->text(), "12.5");
    EXPECT_EQ(dialog.concentrations(), QList<double>({0, 0, 0}));
    // The limit here is 99 and does not follow the project, which has a single layer. The cell
    // dialog's limit is the number of layers.
    EXPECT_EQ(dialog.sbIRESL->maximum(), 99);
    EXPECT_FALSE(dialog.sbIRESL->isEnabled()) << "option 0";
    EXPECT_FALSE(dialog.pbApplyIRESL->isEnabled());
    for (QPushButton* button : {dialog.pbApplyReservoirNumber, dialog.pbApplyLandSurfaceElevation,
                                dialog.pbApplyConductivity, dialog.pbApplyThickness, dialog.pbApplyPN, dialog.pbApplyConc})
        EXPECT_TRUE(button->isEnabled());
    // Option 2 has to be chosen before the clicks, as a disabled button ignores the mouse and
    // index 4 would be missing.
    dialog.cbConnectionOption->setCurrentIndex(2);
    EXPECT_TRUE(dialog.pbApplyIRESL->isEnabled());
    // The order of the buttons is the order of the polygon's values, with the layer number at 4,
    // between thickness and parameter number.
    for (QPushButton* button : {dialog.pbApplyReservoirNumber, dialog.pbApplyLandSurfaceElevation,
                                dialog.pbApplyConductivity, dialog.pbApplyThickness, dialog.pbApplyIRESL,
                                dialog.pbApplyPN, dialog.pbApplyConc})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(res->indices, QList<int>({0, 1, 2, 3, 4, 5, 6}));

    // Emptied so that the check below concerns the refused click alone.
    res->indices.clear();
    dialog.leConductivity->setText("abc");
    testsupport::ModalWatcher watcher;
    QTest::mouseClick(dialog.pbApplyConductivity, Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{"Vertical hydraulic conductivity must be >= 0."});
    EXPECT_TRUE(res->indices.isEmpty()) << "a text that is no value applies nothing";
}

// ---- Setting table ----

TEST(ReservoirSettingTable, GroupsFoldAndValuesReachThePackage)
{
    // Must exist before the item is built and while it lives, so it is declared first.
    const XItem::BareItemsForTests bareItems;  // items outside an object tree
    GAppData appData;
    SmallGridProject project(1);
    auto* res = new ZModflowRESPackage(project.model->packageParts(), nullptr);
    // The table takes the folding state and the opacity from the package when it is built, so they
    // are set beforehand.
    res->General_Expanded = true;
    res->DisplaySettings_Expanded = false;
    res->m_fOpacity = 72.9;
    XModflowPackageItem item(nullptr, nullptr, "Reservoir");
    item.adoptPackage(res);
    {
        XModflowModelRESSettingTable table(nullptr, &item);
        table.show();
        // Rows 0 and 2 are the group headers. Row 1 belongs to the open first group, rows 3 to 6
        // to the folded second, so rows above 2 are hidden.
        for (int row = 0; row < 7; ++row)
            EXPECT_EQ(table.isRowHidden(row), row > 2) << row;
        table.CellClicked(2, 1);
        EXPECT_TRUE(table.isRowHidden(3)) << "column 1 of a header does nothing";
        table.CellClicked(2, 0);
        for (int row = 3; row < 7; ++row)
            EXPECT_FALSE(table.isRowHidden(row)) << row;
        EXPECT_TRUE(res->DisplaySettings_Expanded);
        auto* opacity = dynamic_cast<XSliderControl*>(table.cellWidget(4, 1));
        ASSERT_NE(opacity, nullptr);
        // The slider stands at 72 for 72.9: the fraction is cut, not rounded.
        EXPECT_EQ(int(opacity->value()), 72);
        opacity->setValue(40);
        // Moving the slider is followed by a direct call of the slot, which carries the widget's
        // value of 40 into the package.
        table.ValueChanged(4, 1);
        auto* highlight = dynamic_cast<XComboBox*>(table.cellWidget(XModflowModelRESSettingTable::HighlightParameter, 1));
        ASSERT_NE(highlight, nullptr);
        ASSERT_EQ(highlight->count(), 6);
        EXPECT_EQ(highlight->itemText(2), "Vertical Hydraulic Conductivity (HCres) [m/s]");
        // Found by its text, which includes the unit of the model. Its position, 3, is the index
        // expected in the package below.
        highlight->setCurrentIndex(highlight->findText("Reservoir Bed Thickness (Rbthck) [m]"));
        table.ValueChanged(XModflowModelRESSettingTable::HighlightParameter, 1);
    }
    // An item deletes the package it owns. The package is read below and belongs to the model, so
    // the item gives it up first.
    item.releasePackage();
    // The item is destroyed before the project, so the package's pointer back to it is cleared
    // while both still exist.
    res->m_pItem = nullptr;
    EXPECT_EQ(res->floodFillParameter(), 3);
    EXPECT_EQ(res->m_fOpacity, 40);
}

}  // namespace
