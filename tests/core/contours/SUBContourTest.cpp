/*
 * Runs subsidence and compaction maps, with head and interbed maps beside them, against small
 * result files written by the tests. Each written value encodes its layer and cell, and a shift
 * tells files or runs apart, so a wrong record, layer or file shows up as a wrong number. The
 * usual path is to write a file, build a map on the model's result files, set its date and ask
 * GetLayerValues. Later tests change the files behind a living map, by a rerun or a Save As, and
 * check when its reader must index again.
 */
#include "core/contours/ContourModelParts.h"
#include "SwtexResultModel.h"
#include "core/app/XEnum.h"
#include "core/contours/ZModflowHead.h"
#include "core/contours/ZModflowIBSContour.h"
#include "core/contours/ZModflowSUBContour.h"
#include "core/results/BudgetFileWriter.h"
#include "core/model/ModelResultFiles.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZModflowSubSubsidenceResult.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Record labels are 16 characters wide, so the leading blanks belong to the name and must match
// what the file holds.
const char* const kSubsidence = "      SUBSIDENCE";
const char* const kLayerCompaction = "LAYER COMPACTION";

// swtex4's heads mask the maps: row 1, column 1 has no head in layer 1, row 15, column 5 has one
// in every layer at the end of the first step.
class SUBContourTest : public ::testing::Test, protected SwtexResultModel
{
protected:
    // The head file must be in place before any map is drawn, because cells without a head are
    // blanked. The loop makes sure that row 15, column 5, which most checks look at, is not such a
    // cell in any layer; value() gives 0 for a list that is too short, so a failed read stops here
    // too.
    void SetUp() override
    {
        ASSERT_TRUE(import());
        ASSERT_TRUE(place("swtex4.hed", model->results().headFileName));
        moveTo(0, 0);
        for (int layer = 1; layer <= 4; ++layer)
            ASSERT_NE(listedHeads(layer, 1, 1).value(cell(15, 5)), 0.0) << "layer " << layer;
    }
    // Row and column count from 1, the result from 0: cell(15, 5) is 4 + 14 * 15 = 214, and
    // cell(1, 1) is 0.
    static int cell(int row, int column) { return (column - 1) + (row - 1) * 15; }
    // A layer has 300 cells, so the thousands give the layer and the rest the cell: value(2, 214)
    // is 2214. Numbers this small are exact in a float, which lets the tests compare with
    // EXPECT_EQ.
    static float value(int layer, int cellIndex) { return float(layer * 1000 + cellIndex); }

    // A record of the package's output file at the end of the first step, holding value(layer, i).
    void addRecord(BudgetFileWriter& writer, const char* label, int layer, int shift = 0) const
    {
        QVector<float> values(300);
        for (int i = 0; i < 300; ++i)
            values[i] = value(layer, i) + float(shift);
        // The record's time comes from the model's current date, so moveTo must come first. It
        // matches the step and period 1 written below only while the model stands at the end of
        // the first step.
        const float time = float(model->grid().discretization->GetSimulationTime(model->m_currentDateTime));
        writer.layerRecord(1, 1, time, label, 15, 20, layer, values);
    }
    void write(const BudgetFileWriter& writer, const QString& fileName) const
    {
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + fileName, writer.bytes()));
    }
    // The fixture owns the map and the caller gets a plain pointer. The next call destroys the
    // previous map, so a pointer from an earlier call must not be used after it.
    ZModflowSUBContour* newMap(const char* label, int type, const QString& title)
    {
        map = std::make_unique<ZModflowSUBContour>(ContourModelParts::of(model.get()), nullptr, label, title,
                                                   modelDataTypeName(type), model->results().resultFiles());
        // The map gets the same date that addRecord turns into the record's time; with another
        // date it would find no record.
        map->m_currentDateTime = model->m_currentDateTime;
        return map.get();
    }

    std::unique_ptr<ZModflowSUBContour> map;
};

TEST_F(SUBContourTest, SubsidenceMapsShowTheLandSurfaceWhateverLayerTheyShow)
{
    BudgetFileWriter writer;
    addRecord(writer, kSubsidence, 1);
    write(writer, model->results().subsidenceFileName);
    ZModflowSUBContour* subsidence = newMap(kSubsidence, XEnum::MDT_SUBSubsidenceContour, "Subsidence (SUB)");
    ASSERT_EQ(subsidence->reader()->index().size(), 1);
    // Layers count from 0 here, so this is the third layer, for which the file has no record. The
    // map must fall back on the record of layer 1 and show 1214 in row 15, column 5.
    subsidence->layer = 2;

    QList<double> shown;
    subsidence->GetLayerValues(shown);
    ASSERT_EQ(shown.size(), 300);
    EXPECT_EQ(shown[cell(15, 5)], value(1, cell(15, 5)));
    EXPECT_EQ(shown[cell(1, 1)], ZModflowContour::kNoCellValue) << "no head in layer 1: blank";
    EXPECT_EQ(subsidence->Result2D[cell(1, 1)], value(1, cell(1, 1))) << "the value is kept";

    QList<double> row;
    // Section rows count from 0, so 14 is row 15. The list holds 15 columns for each of the 4
    // layers, one layer after the other: index 4 is column 5 of layer 1.
    subsidence->GetRowSectionValues(row, 14);
    ASSERT_EQ(row.size(), 4 * 15);
    EXPECT_EQ(row[4], value(1, cell(15, 5)));
    // Indexes 19, 34 and 49 are the same column in the layers below. They hold a plain 0 and not
    // the blank marker.
    for (int layer = 2; layer <= 4; ++layer)
        EXPECT_EQ(row[(layer - 1) * 15 + 4], 0.0) << "layer " << layer;
    EXPECT_EQ(subsidence->GetCellValue(cell(15, 5)), ZModflowContour::kNoValue) << "a result map answers no value";
}

TEST_F(SUBContourTest, CompactionMapsReadTheirLabelAtTheirLayer)
{
    BudgetFileWriter writer;
    for (int layer = 1; layer <= 4; ++layer) {
        // Records under another label are mixed in at the same date and layers, 500 lower. A map
        // that ignored its label could show 1714 for layer 2 where 2214 is due.
        addRecord(writer, "NDSYS COMPACTION", layer, -500);
        addRecord(writer, kLayerCompaction, layer);
    }
    write(writer, model->results().compactionFileName);
    ZModflowSUBContour* compaction =
        newMap(kLayerCompaction, XEnum::MDT_SUBLayerCompactionContour, "Layer Compaction (SUB)");
    ASSERT_EQ(compaction->reader()->index().size(), 4) << "the systems' records are not the map's";
    // Layer 1 counted from 0 is the record written for layer 2.
    compaction->layer = 1;

    QList<double> shown;
    compaction->GetLayerValues(shown);
    ASSERT_EQ(shown.size(), 300);
    EXPECT_EQ(shown[cell(15, 5)], value(2, cell(15, 5)));

    QList<double> column;
    // Column 4 counted from 0 is column 5. With 20 rows per layer, row 15 of layer 2 is at 20 + 14
    // = 34 and must be 2214.
    compaction->GetColumnSectionValues(column, 4);
    ASSERT_EQ(column.size(), 4 * 20);
    for (int layer = 1; layer <= 4; ++layer)
        EXPECT_EQ(column[(layer - 1) * 20 + 14], value(layer, cell(15, 5))) << "layer " << layer;

    // A stored map reads its label back before it indexes the file.
    compaction->m_id = "sub_map";
    ASSERT_TRUE(compaction->writeXML());
    ZModflowSUBContour stored(ContourModelParts::of(model.get()), nullptr, QString(), QString(),
                              modelDataTypeName(XEnum::MDT_SUBLayerCompactionContour), model->results().resultFiles());
    stored.m_id = "sub_map";
    ASSERT_TRUE(stored.ReloadFromProject());
    EXPECT_EQ(stored.m_flowTerm, kLayerCompaction);
    EXPECT_EQ(stored.reader()->index().size(), 4);
}

// Handed a run's files, each map kind reads its own file among them: the run folder holds all
// three, each with values of its own, and the model folder another subsidence file.
TEST_F(SUBContourTest, EachMapKindReadsItsOwnFileAmongTheRunsFiles)
{
    BudgetFileWriter folderFile;
    // The decoy in the model folder would show 1214 + 7000 = 8214, far from the three values
    // expected from the run folder.
    addRecord(folderFile, kSubsidence, 1, 7000);
    write(folderFile, model->results().subsidenceFileName);
    const ModelResultFiles run(folder.filePath("run"));
    ASSERT_TRUE(QDir().mkpath(run.folder()));
    struct Case {
        int type;
        const char* label;
        // A reference, not a copy: it is bound to the file names that ModelResultFiles holds,
        // which outlive the table.
        const QString& fileName;
        int shift;
    };
    // The last two kinds share one label, so the label cannot tell their files apart; the choice
    // has to follow from the map's type. The shifts make the expected values 1314, 1414 and 1514.
    const Case cases[] = {
        {XEnum::MDT_SUBSubsidenceContour, kSubsidence, ModelResultFiles::subsidenceName, 100},
        {XEnum::MDT_SUBLayerCompactionContour, kLayerCompaction, ModelResultFiles::compactionName, 200},
        {XEnum::MDT_SUBLayerZDisplacementContour, kLayerCompaction, ModelResultFiles::zDisplacementName, 300},
    };
    // All three files are written before the first map is built, so a map that picked the wrong
    // one would still find a readable file and give itself away by its value.
    for (const Case& c : cases) {
        BudgetFileWriter writer;
        addRecord(writer, c.label, 1, c.shift);
        ASSERT_TRUE(testsupport::writeWholeFile(run.path(c.fileName), writer.bytes()));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        ZModflowSUBContour* shownMap = newMap(c.label, c.type, QStringLiteral("SUB map"));
        shownMap->layer = 0;
        // newMap built the map on the model folder's files. This call moves it to the run folder,
        // and both the reader's path and the values must follow.
        shownMap->takeResultFiles(run);
        EXPECT_EQ(shownMap->reader()->filePath(), run.path(c.fileName));
        QList<double> shown;
        shownMap->GetLayerValues(shown);
        ASSERT_EQ(shown.size(), 300);
        EXPECT_EQ(shown[cell(15, 5)], value(1, cell(15, 5)) + float(c.shift));
    }
}

// A quick rerun on a file system of coarse times writes a file of the same size and time of last
// change with its record at another time: handed the run's files, the map shows the rerun's record.
TEST_F(SUBContourTest, AfterARerunTheMapReadsAFileThatLooksUnchanged)
{
    const QString path = model->results().resultFiles().path(ModelResultFiles::subsidenceName);
    const ZModflowDiscretization& dis = *model->grid().discretization;
    // Writes a file with a single record, at the end of the first step of the given period. The
    // period counts from 1 in the record and from 0 in the discretization. Since label and grid
    // stay the same, two such files have the same size.
    const auto writeAt = [&](int period, int shift) {
        QVector<float> values(300);
        for (int i = 0; i < 300; ++i)
            values[i] = value(1, i) + float(shift);
        const QDateTime end = dis.GetTimeStepEndDateTime(period - 1, 0);
        BudgetFileWriter writer;
        writer.layerRecord(1, period, float(dis.GetSimulationTime(end)), kSubsidence, 15, 20, 1, values);
        write(writer, model->results().subsidenceFileName);
    };
    writeAt(2, 0);
    ZModflowSUBContour* shownMap = newMap(kSubsidence, XEnum::MDT_SUBSubsidenceContour, QStringLiteral("Subsidence"));
    shownMap->m_currentDateTime = dis.GetTimeStepEndDateTime(1, 0);
    QList<double> shown;
    const auto shownAt = [&](int cellIndex) {
        // Both lists are emptied before each request, so a read that finds nothing comes out as -1
        // and not as the values of the request before.
        shownMap->Result2D.clear();
        shown.clear();
        shownMap->GetLayerValues(shown);
        return shown.value(cellIndex, -1.0);
    };
    ASSERT_EQ(shownAt(cell(15, 5)), value(1, cell(15, 5))) << "period 2 of the first run";
    // Kept so that the second file can be given the first one's time of last change.
    const QDateTime written = QFileInfo(path).lastModified();

    writeAt(1, 500);
    QFile file(path);
    // With size and time both equal, nothing about the file from outside tells the reader that its
    // content changed.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    // The index still knows just the record of period 2, so a request for period 1 finds none,
    // although the file now holds it.
    shownMap->m_currentDateTime = dis.GetTimeStepEndDateTime(0, 0);
    EXPECT_EQ(shownAt(cell(15, 5)), -1.0) << "without a run the file looks unchanged: its old index finds no record";
    // These are the same paths the map already had. Being handed them must still make it index the
    // file again; comparing paths alone and returning early would leave the old index in place.
    // The value becomes 1214 + 500 = 1714.
    shownMap->takeResultFiles(model->results().resultFiles());
    EXPECT_EQ(shownAt(cell(15, 5)), value(1, cell(15, 5)) + 500.0f) << "period 1 of the rerun";
}

// A quick rerun writes a head file of the same size and time of last change whose records lie
// elsewhere in it: the first run wrote periods 1 and 2, the rerun periods 2 and 3. Handed the
// run's files, after the model's readers rescanned them, the head map reads period 2 where the
// rerun wrote it.
TEST_F(SUBContourTest, AfterARerunTheHeadMapReadsAFileThatLooksUnchanged)
{
    const QString path = model->results().resultFiles().heads();
    const ZModflowDiscretization& dis = *model->grid().discretization;
    // Writes two periods in a row, each with a record for all four layers, so the size does not
    // depend on the first period. Each value carries 100 times its period: in row 15, column 5 the
    // first run has 1214 + 200 = 1414 for period 2, the rerun 1214 + 1000 + 200 = 2414.
    const auto writePeriods = [&](int first, int shift) {
        BudgetFileWriter writer;
        for (int period = first; period <= first + 1; ++period) {
            const float time = float(dis.GetSimulationTime(dis.GetTimeStepEndDateTime(period - 1, 0)));
            QVector<float> values(300);
            for (int i = 0; i < 300; ++i)
                values[i] = value(1, i) + float(shift + 100 * period);
            for (int layer = 1; layer <= 4; ++layer)
                writer.layerRecord(1, period, time, "            HEAD", 15, 20, layer, values);
        }
        write(writer, model->results().headFileName);
    };
    writePeriods(1, 0);
    ZModflowHead head(ContourModelParts::of(model.get()), nullptr);
    head.m_currentDateTime = dis.GetTimeStepEndDateTime(1, 0);
    const auto shownAt = [&](int cellIndex) {
        // Without this the values of the request before could hide a read that failed.
        head.Result2D.clear();
        QList<double> shown;
        head.GetLayerValues(shown);
        return shown.value(cellIndex, -1.0);
    };
    ASSERT_EQ(shownAt(cell(15, 5)), value(1, cell(15, 5)) + 200.0f) << "period 2 of the first run";
    const QDateTime written = QFileInfo(path).lastModified();

    // Period 2 moves from the second half of the file to the first, and period 3 takes its old
    // place. Reading at the old position without checking the record would show 1214 + 1000 + 300
    // = 2514.
    writePeriods(2, 1000);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(shownAt(cell(15, 5)), -1.0)
        << "without a run the file looks unchanged: its old index finds no record of period 2";
    const ModelResultFiles run = model->results().resultFiles();
    // The order matters: the head map reads through the model's readers, so these must have
    // scanned the run's files before the map is told to take them.
    model->results().scanRun(run);
    head.takeResultFiles(run);
    EXPECT_EQ(shownAt(cell(15, 5)), value(1, cell(15, 5)) + 1200.0f) << "period 2 of the rerun";
}

// Save As copies the model folder with the project: the maps read the results in the new model
// folder, whether they read the model's readers (heads) or their own (subsidence, interbed
// subsidence), and whether a run handed them the files or not; what becomes of the old folder's
// files (changed, then removed) is never shown.
TEST_F(SUBContourTest, AfterSaveAsTheMapsReadTheResultsInTheNewModelFolder)
{
    BudgetFileWriter subsidenceFile;
    addRecord(subsidenceFile, kSubsidence, 1);
    write(subsidenceFile, model->results().subsidenceFileName);
    const ModelResultFiles before = model->results().resultFiles();
    // Both passes go through the same steps and differ in whether takeResultFiles is called. Being
    // handed files must not tie a map to the old folder.
    for (bool handed : {false, true}) {
        SCOPED_TRACE(handed ? "handed the run's files" : "never handed files");
        // The first pass leaves the model in the saved folder and the old files changed or
        // removed. The second needs the project folder set back and the files restored before its
        // maps are built.
        model->setProjectFolder(folder.path());
        ASSERT_EQ(model->results().resultFiles(), before);
        // QFile::copy does not replace an existing file, so the old one is removed first.
        QFile::remove(before.heads());
        ASSERT_TRUE(QFile::copy(fixture + "/swtex4.hed", before.heads()));
        write(subsidenceFile, model->results().subsidenceFileName);
        ZModflowSUBContour* subsidence = newMap(kSubsidence, XEnum::MDT_SUBSubsidenceContour, "Subsidence (SUB)");
        ZModflowHead head(ContourModelParts::of(model.get()), nullptr);
        head.m_currentDateTime = model->m_currentDateTime;
        QFile::remove(before.path(ModelResultFiles::interbedName));
        ASSERT_TRUE(place("swtex4.sb", model->results().interbedFileName));
        ZModflowIBSContour interbed(ContourModelParts::of(model.get()), nullptr, "      SUBSIDENCE", "Subsidence (IBS)",
                                    "MDT_IBSSubsidenceContour", before);
        // The interbed value checked below belongs to the last step of period 2, so this map gets
        // a date of its own while the other two stay at the first step.
        interbed.m_currentDateTime = model->grid().discretization->GetTimeStepEndDateTime(1, 59);
        if (handed) {
            subsidence->takeResultFiles(before);
            head.takeResultFiles(before);
            interbed.takeResultFiles(before);
        }
        // Emptying Result2D makes each request go back to the file, which is the point here: kept
        // values would pass without any reading. A missing value comes out as -1.
        const auto shown = [&](ZModflowContour& map) {
            map.Result2D.clear();
            QList<double> values;
            map.GetLayerValues(values);
            return values.value(cell(15, 5), -1.0);
        };
        const double heads = listedHeads(1, 1, 1).value(cell(15, 5));
        ASSERT_NEAR(shown(head), heads, 1e-3);
        ASSERT_EQ(shown(*subsidence), value(1, cell(15, 5)));
        // A lambda of its own, since the known interbed value lies in row 9, column 10.
        const auto shownInterbed = [&] {
            interbed.Result2D.clear();
            QList<double> values;
            interbed.GetLayerValues(values);
            return values.value(cell(9, 10), -1.0);
        };
        ASSERT_NEAR(shownInterbed(), 0.611, 1e-3);

        // Each pass saves to its own folder, because the copies below would fail on files left
        // there by the first pass.
        const QString saved = folder.filePath(handed ? "saved-handed" : "saved");
        const QString copy = saved + "/" + model->m_id;
        ASSERT_TRUE(QDir().mkpath(copy));
        for (const QString& name : QDir(before.folder()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(before.path(name), copy + "/" + name));
        // The copy must be complete before this line, as from here on the model's result files are
        // those in the new folder. The maps are told nothing; they have to notice it at their next
        // request.
        model->setProjectFolder(saved);
        BudgetFileWriter changed;
        // Row 15, column 5 of the old folder's file is now 1214 + 900 = 2114, so a map still
        // reading there would be caught by its value. The other two old files are removed, so
        // their maps would find nothing.
        addRecord(changed, kSubsidence, 1, 900);
        ASSERT_TRUE(testsupport::writeWholeFile(before.path(ModelResultFiles::subsidenceName), changed.bytes()));
        ASSERT_TRUE(QFile::remove(before.heads()));
        ASSERT_TRUE(QFile::remove(before.path(ModelResultFiles::interbedName)));

        EXPECT_NEAR(shown(head), heads, 1e-3);
        EXPECT_NEAR(shownInterbed(), 0.611, 1e-3) << "the copy's interbed file, masked by the copy's heads";
        EXPECT_EQ(head.resultFiles(), ModelResultFiles(copy));
        EXPECT_EQ(shown(*subsidence), value(1, cell(15, 5))) << "not the old folder's changed file";
        EXPECT_EQ(subsidence->reader()->filePath(), ModelResultFiles(copy).path(ModelResultFiles::subsidenceName));
        // The old folder still has its changed file at this point. The map must show nothing and
        // not fall back on it.
        ASSERT_TRUE(QFile::remove(ModelResultFiles(copy).path(ModelResultFiles::subsidenceName)));
        EXPECT_EQ(shown(*subsidence), -1.0) << "the new folder's file gone, nothing shows";
    }
}

}  // namespace
