/*
 * Follows the records of a stress period from storage to the model's input file and back.
 * SaveCells splits them into rows of a limited size, loading joins the rows again in order, and
 * edits and refinements work on the loaded m_Cells. WriteInputFile and CheckModelData go by the
 * stored rows, so changes in m_Cells have to be saved before they show in a file. The import tests
 * run the other way, from a text file into the stored periods.
 */
#include "core/packages/list/ZModflowListPackage.h"

#include "core/storage/ZDatabase.h"
#include "core/values/XDataStream.h"
#include "core/model/NoticeListener.h"
#include "core/model/SmallGridProject.h"
#include "core/model/ModelDataStore.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A list package of nothing but its record, the record's stream form and its file line: what
// every list package gets from the base is tested through it.
namespace {

// Supplies the members that the list package template asks of a record. Values are addressed by
// index, 0 for conductance and 1 for stage, and that order also decides which number of an
// imported line goes where and what a flood fill parameter selects.
struct StageCell : ModflowCell
{
    double conductance = 0.0;  // splits over refined cells
    double stage = 0.0;        // copied to refined cells

    static int valueCount() { return 2; }
    double value(int i) const { return i == 0 ? conductance : i == 1 ? stage : 0.0; }
    void setValue(int i, double v) { (i == 0 ? conductance : stage) = v; }
    static ZModflowListPackageBase::ValueRefinement refinement(int i)
    {
        return i == 0 ? ZModflowListPackageBase::ValueRefinement::Split : ZModflowListPackageBase::ValueRefinement::Copy;
    }
    void readXmlAttributes(const QXmlStreamAttributes&) {}
    QList<ZModflowListPackageBase::PropertyRow> propertyRows(int) const { return {}; }
};

// The fields go out in the order in which the reading operator takes them back; a change to one
// needs the same change in the other. The cell indices are not stored, since loading works them
// out from layer, row and column.
XDataStream& operator<<(XDataStream& s, const StageCell& c)
{
    return s << qint32(c.Layer) << qint32(c.Row) << qint32(c.Column) << c.conductance << c.stage;
}

XDataStream& operator>>(XDataStream& s, StageCell& c)
{
    // The locals fix the stored width at 32 bits, whatever type the record's own fields have.
    qint32 layer = 0, row = 0, column = 0;
    s >> layer >> row >> column >> c.conductance >> c.stage;
    c.Layer = layer;
    c.Row = row;
    c.Column = column;
    return s;
}

// Takes zero-based places and leaves the cell indices unset; the package fills them in when it
// loads or edits records.
StageCell stageCell(int layer, int row, int column, double conductance, double stage)
{
    StageCell c;
    c.Layer = layer;
    c.Row = row;
    c.Column = column;
    c.conductance = conductance;
    c.stage = stage;
    return c;
}

class StagePackage : public ZModflowListPackage<StageCell>
{
public:
    explicit StagePackage(const PackageParts& parts) : ZModflowListPackage(parts, nullptr)
    {
        // The key is the prefix of the names of the stored rows: the second chunk is
        // MDT_STAGETEST_CELLSBIN_1, which the trigger in the failed-save test relies on.
        setKey(QStringLiteral("MDT_STAGETEST"));
        m_qsDescription = QStringLiteral("Stage Test Package");
        m_qsDisplayName = QStringLiteral("Stage (STG)");
    }
    QString fileType() const override { return QStringLiteral("STG"); }
    int fileUnit() const override { return 99; }
    QString defaultFileName() const override { return QStringLiteral("modflow.stg"); }
    QString headerLine(int maxCount) override { return QStringLiteral("%1 0 -- 2. MXACT\r\n").arg(maxCount); }

protected:
    // Places are zero-based in memory and one-based in the file. Stage comes before conductance
    // here, the reverse of their value indices, and the line end is left to the caller.
    void appendRecordLine(ArrayTextBuffer& text, const StageCell& c, bool, const QStringList*, unsigned) const override
    {
        text.append(QStringLiteral("%1 %2 %3 %4 %5").arg(c.Layer + 1).arg(c.Row + 1).arg(c.Column + 1).arg(c.stage).arg(c.conductance));
    }
    // Passes whatever it is given, so a failed check in these tests can come from the base alone.
    bool CheckPeriodCells(const RecordList&, QTextStream& log) override
    {
        log << "  [Pass]\r\n";
        return true;
    }
};

class ListPackageBase : public ::testing::Test
{
protected:
    ListPackageBase()
    {
        // Three periods let a file show a period before the data, one with data and one that
        // reuses it.
        project.dis->NPER = 3;
        model.grid().currentStressPeriod = 0;
    }
    // Empty parts are skipped, so the line counts in the tests leave out blank lines and the end
    // of the last line.
    QStringList writtenLines()
    {
        QFile file(project.folder.filePath("modflow.stg"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    QString folder() const { return project.folder.path() + QLatin1Char('/'); }

    // Members are destroyed in reverse order, so the package goes before the project whose model
    // it was built on.
    SmallGridProject project{2};  // 3 columns, 2 rows, 2 layers
    ZModflowData& model = *project.model;
    std::unique_ptr<StagePackage> package = std::make_unique<StagePackage>(model.packageParts());
    testsupport::RecordingInteraction recorder;
};

TEST_F(ListPackageBase, LongPeriodsTravelInChunksThroughEditsRefinementAndTheFile)
{
    // Layer and row are both i % 2 and the column is i % 3, so the records fall on six cells in
    // turn. The stage holds i itself, which lets later steps check the order.
    QVector<StageCell> cells;
    for (int i = 0; i < 200001; ++i)
        cells << stageCell(i % 2, i % 2, i % 3, 1.0, i);
    ASSERT_TRUE(package->SaveCells(1, cells, true));
    // A chunk holds 200000 records, so 200001 is the smallest count that needs a second one, and
    // that one holds just the record with stage 200000.
    EXPECT_EQ(package->countCellChunks(1), 2);
    QByteArray last;
    ASSERT_TRUE(package->readCellsRow(1, package->cellsChunkName(1), last));
    XDataStream stream(last);
    QList<StageCell> lastChunk;
    stream >> lastChunk;
    ASSERT_EQ(lastChunk.size(), 1);
    EXPECT_EQ(lastChunk.constFirst().stage, 200000);

    ASSERT_TRUE(package->LoadData(1, 0, -1, true, false));
    ASSERT_EQ(package->m_Cells.size(), 200001);
    // The loop stops at the first record out of place and reports once, instead of making 200001
    // separate expectations.
    bool inOrder = true;
    for (int i = 0; i < package->m_Cells.size() && inOrder; ++i)
        inOrder = package->m_Cells.at(i).stage == i;
    EXPECT_TRUE(inOrder);
    const StageCell& fifth = package->m_Cells.at(5);  // layer 1, row 1, column 2
    // With 3 columns and 2 rows this is 2 + (1 + 2) * 3 = 11; the index within the layer is 2 + 3
    // = 5.
    EXPECT_EQ(fifth.cellindex3D, 2 + (1 + 1 * 2) * 3);
    EXPECT_EQ(fifth.cellindex2D, 2 + 1 * 3);

    // Edit: the current cell (layer 0, row 0, column 0) takes one record.
    model.grid().currentLayer = model.grid().currentRow = model.grid().currentColumn = 0;
    package->GetCurrentCellValue();
    // Cell (0, 0, 0) gets every i divisible by 6, from 0 to 199998, which makes 33334 records.
    EXPECT_EQ(package->m_CurrentCellInstances.size(), 33334);
    package->m_CurrentCellInstances = {stageCell(1, 1, 1, 6.0, -7.0)};
    // The replacement was made for cell (1, 1, 1), but storing it moves it to the current cell:
    // the place comes from the grid's selection, not from the record.
    ASSERT_TRUE(package->SetCurrentCellValue());
    EXPECT_EQ(package->CellInstances(0, 0, 0).size(), 1);
    EXPECT_EQ(package->CellInstances(0, 0, 0).constFirst().stage, -7.0);

    // Refine: column 0 becomes three columns; its conductance splits, its stage is copied.
    EXPECT_EQ(package->RefineColumns({3, 1, 1}), 5);
    // Old column 0 is now columns 0 to 2, so this is the last of the three parts, with 6 / 3 = 2
    // as its conductance.
    const QVector<StageCell> refined = package->CellInstances(0, 0, 2);
    ASSERT_EQ(refined.size(), 1);
    EXPECT_DOUBLE_EQ(refined.constFirst().conductance, 2.0);
    EXPECT_DOUBLE_EQ(refined.constFirst().stage, -7.0);
    // The edit leaves 200001 - 33334 + 1 = 166668 records. Refining adds two copies of the edited
    // one and two of each of the 33333 in cell (1, 1, 0), giving 233336.
    const int expected = 200001 - 33334 + 1 + 2 + 2 * 33333;  // column-0 records of (1, 1) triple too
    ASSERT_EQ(package->m_Cells.size(), expected);
    // The file is made from the stored rows, so without this save it would still show the period
    // as it was before the edit and the refinement.
    ASSERT_TRUE(package->SaveData(1, 0, -1));

    package->setRebuildWanted(true);
    QString logText;
    QTextStream log(&logText);
    ASSERT_EQ(package->WriteInputFile(&log, folder()), 1) << logText.toStdString();
    const QStringList lines = writtenLines();
    // Two heading lines, one line for each of the three periods, and the records of period 2.
    ASSERT_EQ(lines.size(), 2 + 3 + expected);
    EXPECT_EQ(lines.at(1), QStringLiteral("%1 0 -- 2. MXACT").arg(expected));
    // A first period without data has nothing to reuse and writes 0, while period 3 writes -1 to
    // keep the records of the period before it.
    EXPECT_EQ(lines.at(2), QStringLiteral("0 0  -- 5. ITMP NP. Stress Period 1"));
    EXPECT_EQ(lines.at(3), QStringLiteral("%1 0  -- 5. ITMP NP. Stress Period 2").arg(expected));
    // The record of i = 1 leads, because i = 0 was in the edited cell. Its zero-based column 1
    // became 3, which is written as 4.
    EXPECT_EQ(lines.at(4), QStringLiteral("2 2 4 1 1"));  // the former column 2 is column 4 now
    EXPECT_EQ(lines.last(), QStringLiteral("-1 0  -- 5. ITMP NP. Stress Period 3"));
}

TEST_F(ListPackageBase, AFailedSaveKeepsThePeriodAsItWas)
{
    // Two records fit in chunk 0, so this save never inserts the row that the trigger refuses.
    ASSERT_TRUE(package->SaveCells(0, {stageCell(0, 0, 0, 1, 1), stageCell(0, 1, 1, 2, 2)}, true));
    {
        // The block closes this connection before the package saves again; the trigger stays
        // behind in the database. ABORT undoes just the refused statement, so rows written earlier
        // in the same save disappear only if the save as a whole is rolled back.
        ZDatabase db(project.path);
        ASSERT_TRUE(db.execute(QStringLiteral(
            "CREATE TRIGGER refuse_second_chunk BEFORE INSERT ON ModelData WHEN upper(NEW.Name) = "
            "'MDT_STAGETEST_CELLSBIN_1' BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    }
    QVector<StageCell> many;
    for (int i = 0; i < 200001; ++i)
        many << stageCell(0, 0, 0, 1, i);
    EXPECT_FALSE(package->SaveCells(0, many, true));

    bool found = false;
    const QVector<StageCell> kept = package->LoadCells(0, found);
    EXPECT_TRUE(found);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept.at(1).stage, 2);
    EXPECT_EQ(package->countCellChunks(0), 1);
}

TEST_F(ListPackageBase, ASecondSaveOfAnOlderLayoutDropsItsSingleRow)
{
    QByteArray single;
    {
        // The inner block ends the stream before its bytes are stored.
        XDataStream stream(&single, QIODevice::WriteOnly);
        stream << QList<StageCell>{stageCell(0, 1, 2, 4, 5)};
    }
    package->setCellDataVersion(2.0);
    // Version 2.0 keeps a period in one row beside its header. Both are written by hand here,
    // since SaveCells writes the chunked layout.
    ASSERT_TRUE(package->writeCellsHeader(0, 1));
    ASSERT_TRUE(package->writeCellsRow(0, package->cellsSingleRowName(), single));
    bool found = false;
    QVector<StageCell> read = package->LoadCells(0, found);
    ASSERT_EQ(read.size(), 1);
    // Reading an older period does not convert it; the version moves to 2.1 with the next save.
    EXPECT_DOUBLE_EQ(package->cellDataVersion(), 2.0);

    ASSERT_TRUE(package->SaveCells(0, read, false));
    QByteArray bytes;
    // Were the old row left behind, the period would be stored twice, in two layouts.
    EXPECT_FALSE(ModelDataStore::modelDataExists(&model, package->cellsSingleRowName(), -1, 0, -1));
    read = package->LoadCells(0, found);
    EXPECT_DOUBLE_EQ(package->cellDataVersion(), 2.1);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.constFirst().Column, 2);
}

// The file reads each record of a period straight from the stored rows, in whichever layout
// they were stored: a period of the older single-row layout gives the lines it gives once stored
// anew.
TEST_F(ListPackageBase, APeriodOfAnOlderLayoutIsWrittenAsOneStoredAnew)
{
    // Two of the records share a cell on purpose: they must stay separate lines in their stored
    // order.
    const QList<StageCell> cells{stageCell(0, 1, 2, 4, 5), stageCell(1, 0, 0, 0.25, -3), stageCell(0, 1, 2, 6, 7)};
    QByteArray single;
    {
        XDataStream stream(&single, QIODevice::WriteOnly);
        stream << cells;
    }
    package->setCellDataVersion(2.0);
    package->SetPeriodStatus(0, 1, 1);
    // The rows bypass SaveCells, so the period's status has to be set by hand as well, or the
    // period would not count as having data of its own.
    ASSERT_TRUE(package->writeCellsHeader(0, cells.size()));
    ASSERT_TRUE(package->writeCellsRow(0, package->cellsSingleRowName(), single));
    package->setRebuildWanted(true);
    ASSERT_EQ(package->WriteInputFile(nullptr, folder()), 1);
    const QStringList older = writtenLines();
    // Two heading lines, the line of period 1 with its three records, and one line each for
    // periods 2 and 3.
    ASSERT_EQ(older.size(), 2 + 1 + 3 + 2);
    EXPECT_EQ(older.at(2), QStringLiteral("3 0  -- 5. ITMP NP. Stress Period 1"));
    EXPECT_EQ(older.at(4), QStringLiteral("2 1 1 -3 0.25"));

    ASSERT_TRUE(package->SaveCells(0, cells.toVector(), true));
    EXPECT_DOUBLE_EQ(package->cellDataVersion(), 2.1);
    package->setRebuildWanted(true);
    ASSERT_EQ(package->WriteInputFile(nullptr, folder()), 1);
    EXPECT_EQ(writtenLines(), older);
}

TEST_F(ListPackageBase, AnUnreadablePeriodFailsTheLoadTheFileAndTheCheck)
{
    ASSERT_TRUE(package->SaveCells(0, {stageCell(0, 0, 0, 1, 1)}, true));
    ASSERT_TRUE(package->SaveCells(1, {stageCell(0, 0, 0, 1, 1)}, true));
    // The length is given explicitly because the bytes begin with zeros, at which a C string would
    // end.
    ASSERT_TRUE(package->writeCellsRow(1, package->cellsChunkName(0), QByteArray("\x00\x00\x00\x05garbage", 11)));

    bool found = false, intact = true;
    EXPECT_TRUE(package->LoadCells(1, found, intact).isEmpty());
    // Found but not intact tells a damaged period from one that has no records; both give an empty
    // list.
    EXPECT_TRUE(found);
    EXPECT_FALSE(intact);

    QString logText;
    QTextStream log(&logText);
    package->setRebuildWanted(true);
    // The result is 1 for a written file and 2 for a failed one. Index 1 is named stress period 2
    // in the log.
    EXPECT_EQ(package->WriteInputFile(&log, folder()), 2);
    EXPECT_EQ(package->status(), ZModflowPackage::BuildFailed);
    EXPECT_TRUE(logText.contains(QStringLiteral("The stored cells of stress period 2 cannot be read.")));
    EXPECT_FALSE(logText.contains(QStringLiteral("completed successfully")));

    logText.clear();
    EXPECT_FALSE(package->CheckModelData(&log));
    EXPECT_TRUE(logText.contains(QStringLiteral("  [Error] The stored cells of stress period 2 cannot be read.")));
}

// The run dialog shows each step of a build or a check as the model announces it: which action,
// on which period of how many, for the package by its display name.
TEST_F(ListPackageBase, ABuildAndACheckAnnounceTheirStepsPeriodByPeriod)
{
    // The package holds just its latest step, so the step has to be copied at the moment of each
    // notice.
    struct StepWatcher : NoticeListener {
        void inputFileWriteStarting(ZModflowPackage* p) override { seen << p->progressStep(); }
        void dataCheckStarting(ZModflowPackage* p) override { seen << p->progressStep(); }
        QList<ProgressStep> seen;
    } watcher;
    watcher.listenTo(model.notices());
    ASSERT_TRUE(package->SaveCells(0, {stageCell(0, 0, 0, 1, 1)}, true));
    // Expected steps count from 1 and cover all three periods, although only the first has data
    // stored.
    const auto periods = [](ProgressStep::Action action) {
        QList<ProgressStep> steps;
        for (int period = 1; period <= 3; ++period)
            steps << ProgressStep::of(action, "Stage (STG)", ProgressStep::StressPeriod, period, 3);
        return steps;
    };
    QString logText;
    QTextStream log(&logText);
    package->setProgressText("a line spelled out before");
    package->setRebuildWanted(true);
    ASSERT_EQ(package->WriteInputFile(&log, folder()), 1) << logText.toStdString();
    EXPECT_EQ(watcher.seen, periods(ProgressStep::BuildInputFile));
    EXPECT_TRUE(package->progressText().isEmpty()) << "a step replaces the line";

    watcher.seen.clear();
    EXPECT_TRUE(package->CheckModelData(&log));
    EXPECT_EQ(watcher.seen, periods(ProgressStep::CheckData));
}

TEST_F(ListPackageBase, RefinementFollowsEachValuesRule)
{
    struct Case {
        const char* what;
        // A pointer to member lets one loop call all three directions. Each count says how many
        // parts the old column, row or layer becomes.
        int (StagePackage::*refine)(const QList<int>&);
        QList<int> counts;
        int total;
        int copies;
    };
    const QList<Case> cases{
        {"columns", &StagePackage::RefineColumns, {1, 2, 2}, 5, 2},
        {"rows", &StagePackage::RefineRows, {1, 4}, 5, 4},
        {"layers", &StagePackage::RefineLayers, {1, 3}, 4, 3},
        {"unchanged", &StagePackage::RefineColumns, {1, 1, 1}, 3, 1},
    };
    for (const Case& c : cases) {
        package->m_Cells = {stageCell(1, 1, 2, 12.0, 3.5)};
        // The result is the new total, such as 1 + 2 + 2 = 5 columns, while the record is copied
        // only as often as its own column is divided, here twice.
        EXPECT_EQ(((*package).*c.refine)(c.counts), c.total) << c.what;
        ASSERT_EQ(package->m_Cells.size(), c.copies) << c.what;
        double conductance = 0.0;
        for (const StageCell& part : package->m_Cells) {
            conductance += part.conductance;
            EXPECT_DOUBLE_EQ(part.stage, 3.5) << c.what;
        }
        // The parts must add up to the original: 2 of 6, 4 of 3 or 3 of 4 all give 12.
        EXPECT_DOUBLE_EQ(conductance, 12.0) << c.what;
    }
}

TEST_F(ListPackageBase, TheEditedCellReceivesEveryRecordOfTheDialog)
{
    model.grid().currentLayer = 0;
    model.grid().currentRow = 0;
    model.grid().currentColumn = 0;
    package->m_Cells = {stageCell(1, 1, 2, 1, 1)};
    // The request is for cell (1, 1, 2) while the grid's current cell is (0, 0, 0), so records
    // landing in the wrong one are noticed.
    StagePackage::CellEditRequest request = package->cellEditRequest(CellEditPlace::ColumnSection, 1, 1, 2);
    // The dialog adds a record at the model's current cell and changes the first.
    request.instances.first().stage = 9;
    request.instances.append(stageCell(0, 0, 0, 5, 6));
    package->applyCellEdit(request);
    const QVector<StageCell> edited = package->CellInstances(1, 1, 2);
    ASSERT_EQ(edited.size(), 2);
    EXPECT_EQ(edited.at(0).stage, 9);
    EXPECT_EQ(edited.at(1).stage, 6);
    // The added record arrived with the place of the current cell and is moved to the request's
    // cell, index 2 + (1 + 2) * 3 = 11.
    EXPECT_EQ(edited.at(1).cellindex3D, 2 + (1 + 1 * 2) * 3);
    EXPECT_TRUE(package->CellInstances(0, 0, 0).isEmpty());
    EXPECT_EQ(package->m_ColumnSectionCells.size(), 2);

    // The buffer pastes into another cell and an empty buffer clears one.
    ASSERT_TRUE(package->SetColumnSectionCellValue(0, 1, 0));
    EXPECT_EQ(package->CellInstances(0, 1, 0).size(), 2);
    package->GetColumnSectionCellValue(model.grid().GetCellIndex3D(0, 0, 0));
    // Reading the empty cell (0, 0, 0) has emptied the buffer, so the same call that pasted two
    // records now removes them.
    ASSERT_TRUE(package->SetColumnSectionCellValue(0, 1, 0));
    EXPECT_TRUE(package->CellInstances(0, 1, 0).isEmpty());
}

TEST_F(ListPackageBase, HighlightsAverageTheInstancesOfACell)
{
    package->m_Cells = {stageCell(1, 0, 1, 10, 0), stageCell(1, 0, 1, 30, 0), stageCell(0, 1, 2, 4, 0)};
    const QList<double> row = package->RowSectionHighlightValues(0);
    ASSERT_EQ(row.size(), 2 * 3);
    // Values run layer by layer, then by column. Layer 1, column 1 shows (10 + 30) / 2 = 20; the
    // third record is in row 1 and does not appear.
    EXPECT_EQ(row, QList<double>({0, 0, 0, 0, 20, 0}));
    const QList<double> column = package->ColumnSectionHighlightValues(2);
    // Here they run by layer, then by row, so the record in layer 0, row 1 is the second value.
    EXPECT_EQ(column, QList<double>({0, 4, 0, 0}));
    QList<double> outlined;
    package->ShowRowSection(0, [&outlined](const QList<double>& values) { outlined = values; });
    EXPECT_EQ(outlined, row) << "the section windows outline the records' means";
    package->ShowColumnSection(2, [&outlined](const QList<double>& values) { outlined = values; });
    EXPECT_EQ(outlined, column);
    package->setFloodFillParameter(1);
    package->m_Cells.first().stage = 8;
    // Parameter 1 selects the stage instead of the conductance, and the mean of 8 and 0 is 4.
    EXPECT_EQ(package->LayerHighlightValues(1), QList<double>({0, 4, 0, 0, 0, 0}));
}

// A stage file: item 2 MXACT with an auxiliary variable, a time-varying parameter of two
// instances, a period of one record, a period that reuses the first one's plain records and
// adds an instance, and no line for the third period.
const char* const kStageFile =
    "# stage test file\n"
    "PARAMETER 1 4\n"
    "4 AUX X\n"
    "p1 stg 2.0 2 instances 2\n"
    "spring\n"
    "1 1 1 3 10 9\n"
    "1 1 2 4 10 9\n"
    "fall\n"
    "1 2 1 5 10 9\n"
    "1 2 2 6 10 9\n"
    "1 0\n"
    "1 1 3 1 7 9\n"
    "-1 1\n"
    "P1 FALL\n";

class StageImport : public StagePackage
{
public:
    using StagePackage::StagePackage;

protected:
    // Two values follow the place on each line; the third number, 9, belongs to the auxiliary
    // variable and is not taken into the record.
    int importLineValueCount() const override { return 2; }
};

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // A failed assertion here leaves this helper only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

TEST_F(ListPackageBase, TheImportLoopReadsParametersReusesPeriodsAndStopsAtAnEarlyEnd)
{
    StageImport stages(model.packageParts());
    model.runSettings().freeFormatInput = true;
    const QString path = project.folder.filePath("test.stg");
    writeText(path, kStageFile);
    QString logText;
    QTextStream log(&logText);
    // The import fails because period 3 is missing, yet the periods read before that point stay
    // stored, as the checks below rely on.
    EXPECT_FALSE(stages.ImportModflowFile(log, path, 1, false));
    EXPECT_LT(logText.indexOf("....Read Period 1\r\n"), logText.indexOf("....Skip Period 2\r\n"));
    EXPECT_TRUE(logText.endsWith("....Failed: " + path + ", line 14: the file ends before stress period 3\r\n"))
        << logText.toStdString();
    EXPECT_FALSE(logText.contains("imported successfully"));

    bool found = false;
    const QVector<StageCell> first = stages.LoadCells(0, found);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.at(0).cellindex3D, 2);
    EXPECT_EQ(first.at(0).conductance, 1);
    EXPECT_EQ(first.at(0).stage, 7);
    // Period 2: the plain record again, then the fall instance with its values times Parval.
    const QVector<StageCell> second = stages.LoadCells(1, found);
    // Names match regardless of case, P1 FALL finding p1 and fall. With Parval 2.0 the first fall
    // line gives conductance 5 * 2 = 10, and the second gives stage 10 * 2 = 20.
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second.at(1).cellindex3D, 0 + 1 * 3);
    EXPECT_EQ(second.at(1).conductance, 10);
    EXPECT_EQ(second.at(2).stage, 20);
    EXPECT_TRUE(stages.PeriodInUse(1));
}

TEST_F(ListPackageBase, AMissingFileChangesNothingAndAppendKeepsTheStoredRecordsFirst)
{
    StageImport stages(model.packageParts());
    model.runSettings().freeFormatInput = true;
    ASSERT_TRUE(stages.SaveCells(0, {stageCell(1, 1, 1, 8, 8)}, true));
    QString logText;
    QTextStream log(&logText);
    // The last argument is false, so stored records are to be replaced, but an absent file must
    // fail before anything is removed.
    EXPECT_FALSE(stages.ImportModflowFile(log, project.folder.filePath("absent.stg"), 0, false));
    bool found = false;
    EXPECT_EQ(stages.LoadCells(0, found).size(), 1);
    EXPECT_TRUE(stages.PeriodInUse(0));

    // A MODFLOW-96 file of three periods, the second without data of its own (a blank line
    // before a period's counts is passed over, as the engine does).
    const QString path = project.folder.filePath("plain.stg");
    // Period 1 has one record, period 2 says -1 and period 3 says 0.
    writeText(path, "3\n1\n1 1 1 2 3\n\n-1\n0\n");
    ASSERT_TRUE(stages.ImportModflowFile(log, path, 0, true)) << logText.toStdString();
    const QVector<StageCell> appended = stages.LoadCells(0, found);
    ASSERT_EQ(appended.size(), 2);
    EXPECT_EQ(appended.at(0).stage, 8);
    EXPECT_EQ(appended.at(1).stage, 3);

    ASSERT_TRUE(stages.ImportModflowFile(log, path, 0, false));
    EXPECT_EQ(stages.LoadCells(0, found).size(), 1);
    EXPECT_FALSE(stages.PeriodInUse(1));
    // -1 leaves period 2 unused and points it to period 0's records, while 0 makes period 3 a
    // period in use that has no records.
    EXPECT_EQ(stages.GetEffectivePeriod(1), 0);
    EXPECT_TRUE(stages.PeriodInUse(2));
    EXPECT_TRUE(stages.LoadCells(2, found).isEmpty());
}

}  // namespace
