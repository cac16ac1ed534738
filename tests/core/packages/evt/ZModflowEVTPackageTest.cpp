// The evapotranspiration package on a 3 x 2 grid: stored periods, the input file and template,
// PEST parameters and the import of EVT files.
#include "core/storage/ZDatabase.h"
#include "core/model/ModelParts.h"
#include "core/formats/ZModflowParameterFiles.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "support/PestParameters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

namespace {

const QString kEvtTable = QStringLiteral("ModelData");

// Values go row by row, so the cell at row r and column c is at 3r + c.
QList<double> sixOf(double a, double b, double c, double d, double e, double f)
{
    return {a, b, c, d, e, f};
}

QList<double> evtAll(double value)
{
    return sixOf(value, value, value, value, value, value);
}

// Works like a user's session on one package: arrays are stored through the package or put in the
// table by `store`, and then loaded, written or imported over.
class EVTPackageTest : public ::testing::Test, public SmallGridProject
{
protected:
    EVTPackageTest() : SmallGridProject(2)
    {
        ::setPeriods(*dis, {1, 1, 1});
        evt = std::make_unique<ZModflowEVTPackage>(model->packageParts(), nullptr);
    }
    // Writes a bare row without marking the period as holding its own data, which only the
    // package's save or import does. A failed ASSERT here ends this helper, not the test that
    // called it.
    void store(const QString& key, int period, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kEvtTable, key, -1, period, -1, values));
    }
    QList<double> stored(const QString& key, int period) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, kEvtTable, key, -1, period, -1, values);
        return values;
    }
    QStringList writtenLines(const QString& name) const
    {
        return QString::fromLatin1(testsupport::readWholeFile(folder.filePath(name))).split("\r\n");
    }
    // `withParameters` chooses the MODFLOW-2000 reader, which accepts parameters; otherwise the
    // MODFLOW-96 reader runs. Text is added to `log`, so tests clear it between imports.
    bool import(const QString& text, bool freeFormat, bool withParameters, QString& log)
    {
        model->runSettings().freeFormatInput = freeFormat;
        const QString path = folder.filePath("input.evt");
        testsupport::writeWholeFile(path, text.toLatin1());
        QTextStream out(&log);
        const bool result = withParameters ? evt->ImportModflow2000File(out, path) : evt->ImportModflow1996File(out, path);
        out.flush();
        return result;
    }
    int writeInputFile()
    {
        // Without this flag the package writes nothing and returns -1, as the end of the input
        // file test shows.
        evt->setRebuildWanted(true);
        return evt->WriteInputFile(nullptr, folder.path() + "/");
    }

    std::unique_ptr<ZModflowEVTPackage> evt;
};

TEST_F(EVTPackageTest, PeriodsStartWithDefaultsAndReuseTheLatestEarlierOne)
{
    // The load reports false and still fills all five arrays: 0 everywhere, except the layer
    // indicator, which starts at 1.
    EXPECT_FALSE(evt->LoadData(0, -1, -1, true, false)) << "no settings row yet";
    EXPECT_EQ(evt->Rate, evtAll(0));
    EXPECT_EQ(evt->Surface, evtAll(0));
    EXPECT_EQ(evt->Depth, evtAll(0));
    EXPECT_EQ(evt->LayerIndicator, evtAll(1));
    EXPECT_EQ(evt->ParameterNumber, evtAll(0));
    const QMap<QString, bool> names = evt->GetDataArrayNames();
    EXPECT_EQ(names.keys(), (QStringList{"MDT_EVT_DEPTH", "MDT_EVT_IEVT", "MDT_EVT_PN", "MDT_EVT_RATE", "MDT_EVT_SURFACE"}));
    EXPECT_TRUE(names.value("MDT_EVT_SURFACE"));
    EXPECT_FALSE(names.value("MDT_EVT_IEVT"));

    evt->Rate = sixOf(1, 2, 3, 4, 5, 6);
    evt->Surface = evtAll(100);
    evt->NEVTOP = 1;
    EXPECT_FALSE(evt->SaveData(-1, -1, -1));
    ASSERT_TRUE(evt->SaveData(0, -1, -1));
    // Arrays and option are wiped in memory, so what the next load shows can only come from
    // storage.
    evt->UnloadData();
    evt->NEVTOP = 0;
    ASSERT_TRUE(evt->LoadData(2, -1, -1, true, false));
    EXPECT_EQ(evt->Rate, sixOf(1, 2, 3, 4, 5, 6)) << "period 3 shows period 1";
    EXPECT_EQ(evt->NEVTOP, 1);
    EXPECT_FALSE(evt->HasPeriodData(2));
    // Period 3 so far only showed period 1's values. Saving it writes them as rows of its own and
    // marks the period.
    ASSERT_TRUE(evt->SaveData(2, -1, -1));
    EXPECT_TRUE(evt->HasPeriodData(2));
    EXPECT_EQ(stored("MDT_EVT_SURFACE", 2), evtAll(100));

    // A row of the wrong length loads as the default.
    store("MDT_EVT_DEPTH", 2, {1, 2});
    ASSERT_TRUE(evt->LoadData(2, -1, -1, true, false));
    EXPECT_EQ(evt->Depth, evtAll(0));

    // The current cell carries the five values in storage order.
    model->grid().currentRow = 1;
    // Row 1 and column 2 make index 1 * 3 + 2 = 5, the last cell, whose rate is 6.
    model->grid().currentColumn = 2;
    EXPECT_EQ(evt->GetCurrentCellValue(), 6.0);
    // The order is rate, surface, depth, layer indicator, parameter number; position 2, changed
    // below, is therefore the depth.
    EXPECT_EQ(evt->currentCellValues, (QList<double>{6, 100, 0, 1, 0}));
    EXPECT_FALSE(evt->SetCurrentCellValue()) << "nothing changes";
    evt->currentCellValues[2] = 3.5;
    EXPECT_TRUE(evt->SetCurrentCellValue());
    EXPECT_EQ(evt->Depth.at(5), 3.5);
    // The edit above changed the array in memory only; the stored row still has two values where
    // six are needed.
    EXPECT_FALSE(evt->LoadPeriodData(2)) << "its depth row has the wrong length";
}

// A period is marked as holding its own data only when every row of it was stored.
TEST_F(EVTPackageTest, AFailedSaveLeavesThePeriodReusingTheEarlierOne)
{
    evt->LoadData(1, -1, -1, true, false);
    {
        // The trigger refuses one insert, the depth row of the second period (Period counts from
        // 0), so the save fails partway. The block ends the connection object's life before the
        // package saves.
        ZDatabase db(path);
        ASSERT_TRUE(db.execute(QStringLiteral(
            "CREATE TRIGGER refuse_depth BEFORE INSERT ON ModelData WHEN upper(NEW.Name) = 'MDT_EVT_DEPTH' "
            "AND NEW.Period = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    }
    EXPECT_FALSE(evt->SaveData(1, -1, -1));
    EXPECT_FALSE(evt->HasPeriodData(1));
    // The trigger leaves the third period alone, so its save succeeds after the failure.
    EXPECT_TRUE(evt->SaveData(2, -1, -1));
    EXPECT_TRUE(evt->HasPeriodData(2));
}

TEST_F(EVTPackageTest, InputFileFollowsTheOptionAndThePeriodsWithData)
{
    // With nothing stored, period 1 is still written in full from the defaults and the later
    // periods reuse it.
    EXPECT_EQ(writeInputFile(), 1);
    QStringList lines = writtenLines("modflow.evt");
    EXPECT_TRUE(lines.value(0).startsWith("#Modflow Evapotranspiration Package Input File; Built by Gravale "));
    EXPECT_EQ(lines.value(1), "1 508");
    EXPECT_EQ(lines.value(2), "1 1 1 1 -- INSURF INEVTR INEXDP INIEVT. Stress Period 1");
    EXPECT_EQ(lines.value(3), "CONSTANT   0 -- [SURF(NCOL,NROW)]. Stress Period 1 ");
    EXPECT_EQ(lines.value(4), "CONSTANT   0 -- [EVTR(NCOL,NROW)]. Stress Period 1 ");
    EXPECT_EQ(lines.value(5), "CONSTANT   0 -- [EXDP(NCOL,NROW)]. Stress Period 1 ");
    EXPECT_EQ(lines.value(6), "-1 -1 -1 -1  -- INSURF INEVTR INEXDP INIEVT. Stress Period 2");

    // Option 2 adds the layer indicator; a period with rows but no status of its own reuses.
    evt->NEVTOP = 1;
    // The option is stored and the field then set back to 0; the "2 508" below shows that the
    // writer takes it from the stored settings.
    evt->WriteSettings();
    evt->NEVTOP = 0;
    store("MDT_EVT_SURFACE", 0, sixOf(1, 2, 3, 4, 5, 6));
    // A rate row for period 2 with no mark on the period: the file must still say -1 for it.
    store("MDT_EVT_RATE", 1, evtAll(9));
    ASSERT_EQ(writeInputFile(), 1);
    lines = writtenLines("modflow.evt");
    EXPECT_EQ(lines.value(1), "2 508");
    EXPECT_EQ(lines.value(3), "INTERNAL 1 (FREE) -1 -- [SURF(NCOL,NROW)]. Stress Period 1");
    EXPECT_EQ(lines.value(4), "1 2 3 ");
    EXPECT_EQ(lines.value(8), "CONSTANT 1 -- [IEVT(NCOL,NROW)]. Stress Period 1");
    EXPECT_EQ(lines.value(9), "-1 -1 -1 -1  -- INSURF INEVTR INEXDP INIEVT. Stress Period 2");
    EXPECT_EQ(lines.value(10), "-1 -1 -1 -1  -- INSURF INEVTR INEXDP INIEVT. Stress Period 3");
    // Eleven lines and the empty string after the last break. Surface takes three of them, a
    // control record and two grid rows, as its values differ; the uniform arrays take one each.
    EXPECT_EQ(lines.size(), 12);

    EXPECT_EQ(evt->GetNameFileEntry(), "EVT" + QString(14, ' ') + "108 modflow.evt\r\n");
    QFile::remove(folder.filePath("modflow.evt"));
    evt->setRebuildWanted(false);
    EXPECT_EQ(evt->WriteInputFile(nullptr, folder.path() + "/"), -1);
    EXPECT_FALSE(QFile::exists(folder.filePath("modflow.evt")));
}

TEST_F(EVTPackageTest, PestParametersAverageTheRateOfTheirCells)
{
    ::setPeriods(*dis, {1});
    store("MDT_EVT_RATE", 0, sixOf(1, 5, 3, 7, 7, 9));
    store("MDT_EVT_PN", 0, sixOf(3, 0, 3, 2.7, 2, 10000));
    // Parameter numbers are cut to whole numbers. Number 2 has the cells marked 2.7 and 2, with
    // rates 7 and 7, so 7; number 3 has rates 1 and 3, so 2. The cells marked 0 and 10000 belong
    // to no parameter.
    EXPECT_EQ(evt->SearchPestParameters(false), (QStringList{"EVT_2@7", "EVT_3@2"}));
    EXPECT_EQ(evt->WritePestTemplateFile(nullptr, folder.path() + "/"), -1) << "no parameter is defined";
    EXPECT_FALSE(QFile::exists(folder.filePath("pest.evt")));

    setActivePestParameters(*model, QStringList{"EVT_2", "EVT_3"});
    ASSERT_EQ(evt->WritePestTemplateFile(nullptr, folder.path() + "/"), 1);
    const QStringList lines = writtenLines("pest.evt");
    // The template's extra first line moves every later line down by one against the input file.
    EXPECT_EQ(lines.value(0), "ptf !");
    EXPECT_TRUE(lines.value(1).startsWith("#Modflow Evapotranspiration Package Template File; Built by "));
    EXPECT_EQ(lines.value(2), "1 508");
    EXPECT_EQ(lines.value(4), "CONSTANT   0 -- [SURF(NCOL,NROW)]. Stress Period 1 ");
    EXPECT_EQ(lines.value(5), "INTERNAL 1 (FREE) -1 -- [EVTR(NCOL,NROW)] Stress Period 1");
    EXPECT_EQ(lines.value(6), "! EVT_3       ! 5 ! EVT_3       ! ") << "the cells of parameter 3";
    EXPECT_EQ(lines.value(7), "7 ! EVT_2       ! 9 ") << "2.7 counts for 2 but keeps its rate";
}

TEST_F(EVTPackageTest, ImportReadsTheFlagsTheLineGives)
{
    // Under NEVTOP 3 a free line of three flags sets those three; the fourth is not read.
    QString log;
    // Period 1 ignores the 7. Period 2 reads a rate and takes surface and depth from period 1, and
    // period 3 is all reuse, so it gets no data of its own.
    ASSERT_TRUE(import("# evapotranspiration\n3 0\n1 1 1 7\nCONSTANT 10\nCONSTANT 1e-3\nCONSTANT 2\n"
                       "-1 1 -1\nCONSTANT 2e-3\n-1 -1 -1\n",
                       true, false, log))
        << log.toStdString();
    // The file's 3 is kept as 2, since the field counts from 0.
    EXPECT_EQ(evt->NEVTOP, 2);
    EXPECT_EQ(stored("MDT_EVT_SURFACE", 1), evtAll(10)) << "reused from period 1";
    EXPECT_EQ(stored("MDT_EVT_RATE", 1), evtAll(2e-3));
    EXPECT_EQ(stored("MDT_EVT_DEPTH", 1), evtAll(2));
    // Only NEVTOP 2 has a layer array in the file, so no row is stored for it.
    EXPECT_TRUE(stored("MDT_EVT_IEVT", 0).isEmpty());
    EXPECT_FALSE(evt->HasPeriodData(2));
    EXPECT_TRUE(log.contains("....INSURF INEVTR INEXDP INIEVT = -1 1 -1 0\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("......Read SURF from period 1\r\n......Read EVTR\r\n......Read EXDP from period 1\r\n"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("....Skip Period 3\r\n"));
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n"));

    // NEVTOP 2 reads the layer indicator; the MODFLOW-2000 form marks its reuse lines.
    log.clear();
    // With the fourth flag set, the layer array follows the depth, here as two grid rows under a
    // control record.
    ASSERT_TRUE(import("2 0\n1 1 1 1\nCONSTANT 5\nCONSTANT 1\nCONSTANT 3\nINTERNAL 1 (FREE) 0\n1 2 1\n2 1 2\n"
                       "-1 -1 -1 -1\n-1 -1 -1 -1\n",
                       true, true, log))
        << log.toStdString();
    EXPECT_EQ(evt->NEVTOP, 1);
    EXPECT_EQ(stored("MDT_EVT_IEVT", 0), sixOf(1, 2, 1, 2, 1, 2));
    EXPECT_FALSE(evt->HasPeriodData(1));
}

TEST_F(EVTPackageTest, ParametersAndRefusals)
{
    ASSERT_TRUE(ModelDataStore::writeIntegerList(model->m_id, kEvtTable, ZModflowUtility::zoneArrayName("Z"), -1, -1,
                                                  -1, {1, 1, 1, 2, 2, 2}));
    QString log;
    // The parameter covers zone 2, the second row of the grid. Period 1 reads surface 7, the
    // parameter's name and depth 9; period 2 reads only a surface; period 3 names the parameter
    // again.
    ASSERT_TRUE(import("PARAMETER 1\n1 0\nET EVT 4.0e-4 1\nNONE Z 2\n1 1 1\nCONSTANT 7\nET\nCONSTANT 9\n"
                       "1 -1 -1\nCONSTANT 8\n-1 1 -1\nET\n",
                       true, true, log))
        << log.toStdString();
    const QList<double> zone2 = stored("MDT_EVT_RATE", 0);
    ASSERT_EQ(zone2.size(), 6);
    // Compared in single precision, so that a rate which passed through a float still matches.
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(float(zone2.at(i)), i < 3 ? 0.0f : 4.0e-4f);
    EXPECT_EQ(stored("MDT_EVT_RATE", 1), zone2) << "INEVTR -1 with parameters reuses";
    EXPECT_EQ(stored("MDT_EVT_RATE", 2), zone2);
    EXPECT_TRUE(log.contains("......Get EVTR from period 1 -- [OK]\r\n")) << log.toStdString();

    // An array that cannot be read fails the import, says so and keeps nothing.
    evt->clearData();
    log.clear();
    // The surface is read without trouble before the rate fails at its third value, so the import
    // must also undo or hold back what it had already read.
    EXPECT_FALSE(import("1 0\n1 1 1 1\nCONSTANT 1\nINTERNAL 1 (FREE) 0\n1 2 x\n", true, false, log));
    EXPECT_TRUE(log.contains("......Read EVTR -- [FAILED]\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("input.evt, line 5: \"x\" is not a finite number")) << log.toStdString();
    EXPECT_FALSE(log.contains("imported successfully"));
    EXPECT_TRUE(stored("MDT_EVT_RATE", 0).isEmpty());

    log.clear();
    // The option must be 1, 2 or 3; the log names the value that was refused.
    EXPECT_FALSE(import("4 0\n", true, false, log));
    EXPECT_TRUE(log.contains("NEVTOP is 4")) << log.toStdString();
}

}  // namespace
