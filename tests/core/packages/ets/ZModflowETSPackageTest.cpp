// The evapotranspiration-segments package on a 3 x 2 grid: the segment arrays in storage and in
// the value index, the input file and the import of ETS files.
#include "core/model/SmallGridProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/formats/ZModflowParameterFiles.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace {

// Table that the tests read and write through ModelDataStore directly, beside the package, so that
// a check on stored arrays does not depend on the package's own loading.
const QString kEtsTable = QStringLiteral("ModelData");

QList<double> etsAll(double value)
{
    // One value for each of the 3 x 2 cells, the length the array comparisons in these tests need.
    return {value, value, value, value, value, value};
}

// Each test drives one package on a fresh project: arrays and files go into the project, and the
// results are read back from the table, the written file or the import log.
class ETSPackageTest : public ::testing::Test, public SmallGridProject
{
protected:
    // Two stress periods, so that every import or written file also has a second period in which
    // arrays can be reused.
    ETSPackageTest() : SmallGridProject(2)
    {
        ::setPeriods(*dis, {1, 1});
        ets = std::make_unique<ZModflowETSPackage>(model->packageParts(), nullptr);
    }
    // `period` counts from 0, so 0 is the file's Stress Period 1. The reader's own result is
    // dropped; a test sees only the values it delivered.
    QList<double> stored(const QString& key, int period) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, kEtsTable, key, -1, period, -1, values);
        return values;
    }
    QStringList writeInputFile()
    {
        // The package writes its file only when a rebuild is wanted, so the flag is set before
        // each write.
        ets->setRebuildWanted(true);
        EXPECT_EQ(ets->WriteInputFile(nullptr, folder.path() + "/"), 1);
        // The file ends in a line break, so the split gives one empty string after the last line;
        // tests on the number of lines count it.
        return QString::fromLatin1(testsupport::readWholeFile(folder.filePath("modflow.ets"))).split("\r\n");
    }
    // Runs the MODFLOW-2000 import on `text` in free format. What the import reports is added to
    // `log`, so a test that imports twice clears it in between.
    bool import(const QString& text, QString& log)
    {
        model->runSettings().freeFormatInput = true;
        const QString path = folder.filePath("input.ets");
        testsupport::writeWholeFile(path, text.toLatin1());
        QTextStream out(&log);
        const bool result = ets->ImportModflow2000File(out, path);
        // The stream buffers its text; without the flush `log` could lack the last messages when
        // the test looks at it.
        out.flush();
        return result;
    }

    std::unique_ptr<ZModflowETSPackage> ets;
};

TEST_F(ETSPackageTest, EverySegmentPairIsStoredAndTheValueIndexFollowsNetseg)
{
    // Nothing is stored yet, so this load fills the arrays with defaults. Nine boundaries, keyed 0
    // to 8, exist from the start, enough for ten segments.
    ets->LoadData(0, -1, -1, true, false);
    EXPECT_EQ(ets->PXDP.size(), 9);
    EXPECT_EQ(ets->PETM.value("MDT_ETS_PETM8"), etsAll(0));
    EXPECT_EQ(ets->GetDataArrayNames().size(), 5);
    EXPECT_EQ(ets->getVariables().size(), 5) << "NETSEG 0 offers the five arrays";
    EXPECT_EQ(ets->GetDataRecordCount(4, 1), 18);

    // Three segments have two boundaries between them, 0 and 1. PETM of boundary 8 is therefore
    // unused here, and yet it has to survive the save.
    ets->NETSEG = 3;
    ets->PXDP["MDT_ETS_PXDP1"] = etsAll(0.5);
    ets->PETM["MDT_ETS_PETM8"] = etsAll(0.25);
    ASSERT_TRUE(ets->SaveData(0, -1, -1));
    EXPECT_EQ(stored("MDT_ETS_PXDP1", 0), etsAll(0.5));
    EXPECT_EQ(stored("MDT_ETS_PETM8", 0), etsAll(0.25)) << "stored whatever NETSEG is";

    // Five plain arrays and two for each boundary in use: 5 + 2 * 2 = 9. The PXDP arrays come
    // first, then the PETM arrays, so index 8 is PETM of boundary 1, whose field name counts from
    // 1.
    const auto variables = ets->getVariables();
    ASSERT_EQ(variables.size(), 9);
    EXPECT_EQ(variables.at(5).second, "MDT_ETS_PXDP0");
    EXPECT_EQ(variables.at(6).second, "MDT_ETS_PXDP1");
    EXPECT_EQ(variables.at(7).second, "MDT_ETS_PETM0");
    EXPECT_STREQ(ets->variableField(variables.at(8).second), "PETM2");
    // The second argument is a position in the list of variables above: 6 is PXDP of boundary 1,
    // and 9 is one past the end, which gives 0 and not an error.
    EXPECT_EQ(ets->GetCellValue(0, 6), 0.5);
    EXPECT_EQ(ets->GetCellValue(0, 9), 0.0) << "beyond the segments in use";

    model->grid().currentRow = 0;
    model->grid().currentColumn = 0;
    ets->GetCurrentCellValue();
    // The cell's values ignore NETSEG: 5 + 2 * 9 = 23. Here the pairs are interleaved, unlike in
    // the list of variables, so boundary b has PXDP at 5 + 2b and PETM at 6 + 2b.
    ASSERT_EQ(ets->currentCellValues.size(), 23);
    EXPECT_EQ(ets->currentCellValues.at(5 + 2 * 1), 0.5) << "PXDP of boundary 1";
    EXPECT_EQ(ets->currentCellValues.at(6 + 2 * 8), 0.25) << "PETM of boundary 8";
}

TEST_F(ETSPackageTest, InputFileWritesTheSegmentsNetsegUses)
{
    // `segmentLines` is the number of array lines between the first period's depth and the second
    // period's flags: a PXDP and a PETM line for each of the NETSEG - 1 boundaries, so 0 for one
    // segment and 4 for three.
    struct Case {
        int netseg;
        const char* options;
        const char* period1;
        const char* period2;
        int segmentLines;
    };
    const Case cases[] = {
        {1, "1 508 0 1", "1 1 1    -- 4. INETSS INETSR INETSX [INIETS [INSGDF]]. Stress Period 1",
         "-1 -1 -1  -- 4. INETSS INETSR INETSX [INIETS [INSGDF]]. Stress Period 2", 0},
        {3, "1 508 0 3", "1 1 1 1 1  -- 4. INETSS INETSR INETSX [INIETS [INSGDF]]. Stress Period 1",
         "-1 -1 -1 -1 -1  -- 4. INETSS INETSR INETSX [INIETS [INSGDF]]. Stress Period 2", 4},
    };
    // The only array with a row of its own. It must come out as 0.5 for segment 1, while the other
    // segment arrays fall back to 1 and surface, rate and depth to 0.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kEtsTable, "MDT_ETS_PETM0", -1, 0, -1, etsAll(0.5)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.netseg);
        ets->NETSEG = c.netseg;
        // The new NETSEG is stored before the file is written, so the settings row and the field
        // agree on it.
        ets->WriteSettings();
        const QStringList lines = writeInputFile();
        EXPECT_TRUE(lines.value(0).startsWith("#Modflow Evapotranspiration Segments Package Input File; Built by "));
        EXPECT_EQ(lines.value(1), c.options);
        EXPECT_EQ(lines.value(2), c.period1);
        EXPECT_EQ(lines.value(3), "CONSTANT   0 -- 5. [ETSS(NCOL,NROW)]. Stress Period 1 ");
        EXPECT_EQ(lines.value(4), "CONSTANT   0 -- 6. [ETSR(NCOL,NROW)]. Stress Period 1 ");
        EXPECT_EQ(lines.value(5), "CONSTANT   0 -- 8. [ETSX(NCOL,NROW)]. Stress Period 1 ");
        // With one segment the curve has no inner point: the flag record loses INSGDF and no
        // segment array follows.
        if (c.segmentLines > 0) {
            EXPECT_EQ(lines.value(6), "CONSTANT   1 -- 10. [PXDP(NCOL,NROW)] for Segment #1. Stress Period 1 ");
            EXPECT_EQ(lines.value(7), "CONSTANT   0.5 -- 11. [PETM(NCOL,NROW)] for Segment #1. Stress Period 1 ");
            EXPECT_EQ(lines.value(8), "CONSTANT   1 -- 10. [PXDP(NCOL,NROW)] for Segment #2. Stress Period 1 ");
            EXPECT_EQ(lines.value(9), "CONSTANT   1 -- 11. [PETM(NCOL,NROW)] for Segment #2. Stress Period 1 ");
        }
        EXPECT_EQ(lines.value(6 + c.segmentLines), c.period2);
        // Seven lines without segments, plus the empty string after the last line break, plus the
        // segment lines.
        EXPECT_EQ(lines.size(), 8 + c.segmentLines);
    }
    EXPECT_EQ(ets->GetNameFileEntry(), "ETS" + QString(14, ' ') + "109 modflow.ets\r\n");
}

TEST_F(ETSPackageTest, ImportEvaluatesParametersAndReusesTheArraysOfNegativeFlags)
{
    // Zone 1 is the first row of the grid and zone 2 the second. The array belongs to no stress
    // period, hence the -1 in the period's place.
    ASSERT_TRUE(ModelDataStore::writeIntegerList(model->m_id, kEtsTable, ZModflowUtility::zoneArrayName("Z"), -1, -1,
                                                  -1, {1, 1, 1, 2, 2, 2}));
    // Given in lower case while the file says ETR, so the lookup has to ignore case.
    model->setPvalValue("etr", 3.0);
    QString log;
    // The parameter covers zone 1 with a Parval of 1.0. Period 1 reads surface, the parameter name
    // in the place of a rate array, depth, layer, PXDP and PETM. In period 2 the flags of 5 show
    // that an array is read for any flag that is not negative, not just for 1.
    ASSERT_TRUE(import("# segments\n2 0 1 2\nETR ETS 1.0 1\nNONE Z 1\n"
                       "1 1 1 1 1\nCONSTANT 10\nETR\nCONSTANT 2\nCONSTANT 2\nCONSTANT 0.5\nCONSTANT 0.25\n"
                       "5 1 5 -1 -1\nCONSTANT 11\nETR\nCONSTANT 3\n",
                       log))
        << log.toStdString();
    // The file's option counts from 1 and the field from 0, so 2 in the file is 1 here.
    EXPECT_EQ(ets->NETSOP, 1);
    EXPECT_EQ(ets->NETSEG, 2);
    // The parameter's zone is the first row, so its three cells get 3 and the cells outside it 0.
    EXPECT_EQ(stored("MDT_ETS_RATE", 0), (QList<double>{3, 3, 3, 0, 0, 0})) << "PVAL replaces Parval";
    EXPECT_EQ(stored("MDT_ETS_IETS", 0), etsAll(2));
    EXPECT_EQ(stored("MDT_ETS_PXDP0", 0), etsAll(0.5));
    EXPECT_EQ(stored("MDT_ETS_PETM0", 0), etsAll(0.25));
    EXPECT_EQ(stored("MDT_ETS_SURFACE", 1), etsAll(11));
    EXPECT_EQ(stored("MDT_ETS_IETS", 1), etsAll(2)) << "INIETS -1: reused";
    EXPECT_EQ(stored("MDT_ETS_PETM0", 1), etsAll(0.25)) << "INSGDF -1: reused";
    EXPECT_TRUE(log.contains("....INETSS INETSR INETSX INIETS INSGDF = 5 1 5 -1 -1\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("......Read INETSX\r\n"));
    EXPECT_TRUE(log.contains("......Read PXDP. Segment 1\r\n......Read PETM. Segment 1\r\n"));
    EXPECT_TRUE(log.contains("......Get PETM of Segment 1 from period 1 -- [OK]\r\n")) << log.toStdString();

    QString silent;
    QTextStream out(&silent);
    // The MODFLOW-96 entry point turns ETS files down: it returns false and leaves the log empty,
    // even for the file just imported.
    EXPECT_FALSE(ets->ImportModflow1996File(out, folder.filePath("input.ets")));
    out.flush();
    EXPECT_TRUE(silent.isEmpty());
}

// The free-format flag record is read list-directed: a line short of its flags goes on to the
// next line, as the engine's READ(IN,*) does, and a word there stops it; a repeat gives its
// count of flags.
TEST_F(ETSPackageTest, FreeFormatFlagsAreOneListDirectedRecord)
{
    // Option 2 and two segments, so that the record needs all five flags, INIETS and INSGDF
    // included.
    const QString head = QStringLiteral("# segments\n2 0 0 2\n");
    // In reading order: surface, rate, depth, layer, PXDP and PETM.
    const QString arrays = QStringLiteral("CONSTANT 10\nCONSTANT 2\nCONSTANT 2\nCONSTANT 1\nCONSTANT 0.5\nCONSTANT 0.25\n");
    QString log;
    // Period 1 spreads its five flags over two lines, 2 + 3. In period 2 the repeat 4*-1 stands
    // for four flags, which makes five with the -1 before it.
    ASSERT_TRUE(import(head + "1 1\n1 1 1\n" + arrays + "-1 4*-1\n", log)) << log.toStdString();
    EXPECT_TRUE(log.contains("....INETSS INETSR INETSX INIETS INSGDF = 1 1 1 1 1\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("....Skip ETS. Period 2\r\n")) << "-1 4*-1: five flags of -1\n" << log.toStdString();

    log.clear();
    EXPECT_FALSE(import(head + "1 1 1\n" + arrays, log));
    EXPECT_TRUE(log.contains(folder.filePath("input.ets") + ", line 4: \"CONSTANT\" is not a whole number (expected INIETS)"))
        << log.toStdString();
}

// In fixed columns the engine reads a short flag line as padded with blanks: the segment and
// layer flags the line does not reach are 0, and their arrays are read.
TEST_F(ETSPackageTest, FlagsPastTheEndOfAFixedLineReadTheirArrays)
{
    QString log;
    // The `import` helper would switch free format on, so this test writes the file and calls the
    // package itself.
    model->runSettings().freeFormatInput = false;
    const QString path = folder.filePath("fixed.ets");
    // Fields are ten columns wide. The flag line ends after INEXTX's place, at column 30, and the
    // two flags beyond it count as 0, which is not negative, so the layer, PXDP and PETM arrays
    // follow.
    testsupport::writeWholeFile(path, "         2         0         0         2\n"
                                      "         1         1         1\n"
                                      "CONSTANT 10\nCONSTANT 0.5\nCONSTANT 2\nCONSTANT 2\nCONSTANT 0.4\nCONSTANT 0.2\n"
                                      "        -1        -1        -1        -1        -1\n");
    QTextStream out(&log);
    ASSERT_TRUE(ets->ImportModflow2000File(out, path)) << log.toStdString();
    out.flush();
    EXPECT_TRUE(log.contains("....INETSS INETSR INETSX INIETS INSGDF = 1 1 1 0 0\r\n")) << log.toStdString();
    EXPECT_EQ(stored("MDT_ETS_IETS", 0), etsAll(2));
    EXPECT_EQ(stored("MDT_ETS_PXDP0", 0), etsAll(0.4));
    EXPECT_EQ(stored("MDT_ETS_PETM0", 0), etsAll(0.2));
}

// More segments than the package keeps: their arrays are read past and said to be dropped.
TEST_F(ETSPackageTest, SegmentsBeyondTheTenthAreReadAndDiscarded)
{
    ::setPeriods(*dis, {1, 1});
    // Twelve segments give eleven pairs of arrays. Under option 1 no layer array is in the file
    // although its flag is 1, so the pairs follow the three plain arrays at once.
    QString text = "1 0 0 12\n1 1 1 1 1\nCONSTANT 1\nCONSTANT 2\nCONSTANT 3\n";
    // Sixteenths and eighths are exact in binary and short in decimal, so the stored values can be
    // compared for equality. Segment 9 gives 0.5625 and 1.125, the last pair kept, under key 8.
    for (int segment = 1; segment <= 11; ++segment)
        text += QStringLiteral("CONSTANT %1\nCONSTANT %2\n").arg(segment / 16.0).arg(segment / 8.0);
    // This line is taken for period 2 only if the pairs of segments 10 and 11 were read to their
    // end.
    text += "-1 -1 -1 -1 -1\n";
    QString log;
    ASSERT_TRUE(import(text, log)) << log.toStdString();
    EXPECT_EQ(ets->NETSEG, 10);
    EXPECT_EQ(stored("MDT_ETS_PXDP8", 0), etsAll(0.5625));
    EXPECT_EQ(stored("MDT_ETS_PETM8", 0), etsAll(1.125));
    EXPECT_TRUE(log.contains("......Discard PXDP and PETM. Segment 10 (more than 10 segments)\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("......Discard PXDP and PETM. Segment 11 (more than 10 segments)\r\n"));
    EXPECT_TRUE(log.contains("....Skip ETS. Period 2\r\n")) << "the next period's line is read as such";
}

}  // namespace
