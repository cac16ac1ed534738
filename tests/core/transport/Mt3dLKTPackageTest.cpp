// The lake transport package: "mt3d.lkt" written from the lake package's concentrations, its
// check, and LKT files read back into the lake package's periods.
#include "core/transport/Mt3dLKTPackage.h"
#include "core/model/ModelParts.h"

#include "core/transport/TransportTestProject.h"
#include "core/formats/ModflowInputReader.h"
#include "core/model/species.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextStream>

namespace {

// A model of two columns, one row and layer and two stress periods with an active lake package
// of two lakes whose first period holds data; species slots 0 and 1 are active.
class Mt3dLKTPackageTest : public ::testing::Test, public TransportTestProject
{
protected:
    Mt3dLKTPackageTest()
    {
        transport.TransportModel = ZMt3dData::MT3DUSGS;
        for (int i = 0; i < transport.speciesList.size(); ++i) {
            transport.speciesList[i]->isActive = i < 2;
            transport.speciesList[i]->index = i;
        }
        lak->Active = true;
        lkt.Active = true;
    }
    // Stores the lakes as period 1's (the cell arrays: both cells lakes).
    void storeLakes(const QList<ZModflowLAKLake>& lakes)
    {
        lak->m_Lakes.clear();
        for (int i = 0; i < lakes.size(); ++i)
            lak->m_Lakes.insert(i, lakes.at(i));
        lak->m_LKARR = {1, 2};
        lak->m_BDLKNC = {1, 1};
        lak->m_PN = {0, 0};
        ASSERT_TRUE(lak->SaveData(0, 0, -1));
        lak->SetBasicSettingsXML();
    }
    static ZModflowLAKLake lake(double precipitation, double runoff, double cprecip, double crunoff)
    {
        ZModflowLAKLake l;
        l.m_Precipitation = precipitation;
        l.m_Runoff = runoff;
        l.setConcentration(ZModflowLAKLake::Cprecip, 0, cprecip);
        l.setConcentration(ZModflowLAKLake::Crunoff, 0, crunoff);
        return l;
    }
    QStringList built()
    {
        const QString text = writtenFile(lkt);
        QStringList lines = text.split("\r\n");
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    bool imported(const QString& text, QString& log)
    {
        QTextStream stream(&log);
        const bool result = lkt.ImportFromMt3dFile(&stream, fileWith("lake.lkt", text));
        stream.flush();
        return result;
    }

    std::unique_ptr<ZModflowData> model = makeModel("k1", 2, 1, 1, 2);
    ZMt3dData& transport = *model->GetMt3dData();
    Mt3dLKTPackage& lkt = *transport.lkt;
    ZModflowLAKPackage* lak = new ZModflowLAKPackage(model->packageParts(), nullptr);  // owned by the model
};

TEST_F(Mt3dLKTPackageTest, OneLakeOfOnePeriodGivesSixLines)
{
    ZModflowLAKLake only = lake(0.002, 0, 5, 0);
    only.setConcentration(ZModflowLAKLake::Cinit, 0, 0.1);
    only.setConcentration(ZModflowLAKLake::Cinit, 1, 0.1);
    storeLakes({only});
    const QStringList lines = built();
    ASSERT_EQ(lines.size(), 6) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.at(0), "1 1 0 0            -- 1. NLKINIT, MXLKBC, ICBCLK, IETLAK");
    EXPECT_TRUE(lines.at(1).contains("0.1") && lines.at(1).contains("CINITLAK for species 1")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(2).contains("CINITLAK for species 2"));
    EXPECT_EQ(lines.at(3), "         1 -- 3. ITMP for Period 1");
    EXPECT_EQ(lines.at(4), "1 1 5 0  -- 4. ILKBC, ILKBCTYP, (CBCLK(n), n=1, NCOMP)");
    EXPECT_EQ(lines.at(5), "        -1 -- 3. ITMP for Period 2");
    // Unit 18 alone and beside the stream transport file (19): the engine reads no other.
    EXPECT_EQ(lkt.GetNameFileEntry(), "LKT" + QString(15, ' ') + "18 mt3d.lkt\r\n");
}

// Without lakes NLKINIT is 0 and no CINITLAK array follows, written or read.
TEST_F(Mt3dLKTPackageTest, NoLakesGiveNoInitialConcentrations)
{
    storeLakes({});
    const QStringList lines = built();
    ASSERT_GE(lines.size(), 2) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.at(0), "0 0 0 0            -- 1. NLKINIT, MXLKBC, ICBCLK, IETLAK");
    EXPECT_EQ(lines.at(1), "         0 -- 3. ITMP for Period 1");
    EXPECT_TRUE(lines.filter("CINITLAK").isEmpty());

    QString log;
    EXPECT_TRUE(imported("0 0 0 0\n0\n-1\n", log)) << log.toStdString();
    // The next line is period 1's ITMP, not an array of no values.
    EXPECT_TRUE(log.contains("Read 2. CINITLAK(NLKINIT) for Species 1...[OK]")) << log.toStdString();
    EXPECT_FALSE(log.contains("Failed")) << log.toStdString();
}

TEST_F(Mt3dLKTPackageTest, PrecipitationRecordsComeBeforeRunoffRecordsAndNegativeRunoffGivesNone)
{
    storeLakes({lake(0.1, 0.2, 1, 2), lake(0.3, 0.4, 3, 4)});
    QStringList lines = built();
    EXPECT_EQ(lines.value(0).section(' ', 0, 1), "2 4");
    const QStringList records = lines.filter(QRegularExpression("^[12] [12] "));
    ASSERT_EQ(records.size(), 4);
    EXPECT_TRUE(records.at(0).startsWith("1 1 1 0 "));
    EXPECT_TRUE(records.at(1).startsWith("2 1 3 0 "));
    EXPECT_TRUE(records.at(2).startsWith("1 2 2 0 "));
    EXPECT_TRUE(records.at(3).startsWith("2 2 4 0 "));
    EXPECT_EQ(lkt.GetMaxNumberOfLakeBCs(), 4);

    storeLakes({lake(0, -1, 5, 5), lake(0.001, 0, 0, 0)});
    EXPECT_EQ(lkt.GetNumberOfLakeBCs(0), 0);
}

TEST_F(Mt3dLKTPackageTest, TheCheckAsksForAnActiveLakePackage)
{
    QString log;
    QTextStream stream(&log);
    EXPECT_TRUE(lkt.CheckModelData(&stream));
    lak->Active = false;
    EXPECT_FALSE(lkt.CheckModelData(&stream));
    stream.flush();
    EXPECT_TRUE(log.endsWith("[Failed]\r\n  - LAK package is required, but is not activated.\r\n"));
}

TEST_F(Mt3dLKTPackageTest, AnImportWritesTheConcentrationsBackAndKeepsTheInitialOnes)
{
    storeLakes({lake(0.1, 0.2, 0, 0), lake(0.3, 0.4, 0, 0)});
    QString log;
    ASSERT_TRUE(imported("2 2 0 1\nCONSTANT 0.25\nCONSTANT 0.5\n2\n1 1 7 8\n2 2 9 10\n-1\n", log)) << log.toStdString();
    EXPECT_EQ(lkt.ietlak, 1);
    ZModflowLAKPackage::Lakes lakes = lak->m_Lakes;
    ZModflowLAKPackage::SublakeSystems systems;
    ASSERT_TRUE(lak->readPeriodRecord(0, lakes, systems));
    EXPECT_EQ(lakes[0].concentration(ZModflowLAKLake::Cprecip, 1), 8);
    EXPECT_EQ(lakes[1].concentration(ZModflowLAKLake::Crunoff, 0), 9);
    EXPECT_EQ(lakes[1].concentration(ZModflowLAKLake::Cinit, 1), 0.5) << "CINITLAK kept with the first period";
    // Written again, the initial concentrations come back.
    EXPECT_TRUE(built().join("\n").contains("0.25"));
}

// ICBCLK as the file gives it: the lake budgets of a file that saves them (a unit above 0) go to
// the program's unit with a line of the name file, read again as they were written; 0 or a
// negative unit saves none and names no file.
TEST_F(Mt3dLKTPackageTest, AnImportedFilesLakeBudgetsAreSavedWithTheirFileInTheNameFile)
{
    storeLakes({lake(0.1, 0.2, 0, 0), lake(0.3, 0.4, 0, 0)});
    struct Case {
        int icbclk;
        QString firstLine, nameFile;
    };
    const QString lktLine = "LKT" + QString(15, ' ') + "18 mt3d.lkt\r\n";
    const Case cases[] = {
        {81, "2 2 61 1            -- 1. NLKINIT, MXLKBC, ICBCLK, IETLAK",
         lktLine + "DATA" + QString(14, ' ') + "61 mt3d.lkt.budget\r\n"},
        {0, "2 2 0 1            -- 1. NLKINIT, MXLKBC, ICBCLK, IETLAK", lktLine},
        {-3, "2 2 -3 1            -- 1. NLKINIT, MXLKBC, ICBCLK, IETLAK", lktLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icbclk);
        QString log;
        ASSERT_TRUE(imported(QString("2 2 %1 1\nCONSTANT 0.25\nCONSTANT 0.5\n2\n1 1 7 8\n2 2 9 10\n-1\n").arg(c.icbclk), log))
            << log.toStdString();
        EXPECT_EQ(lkt.icbclk, c.icbclk);
        EXPECT_EQ(built().value(0), c.firstLine);
        EXPECT_EQ(lkt.GetNameFileEntry(), c.nameFile);
        // The settings stored and read back (a project opened again) keep it.
        lkt.icbclk = 7;
        ASSERT_TRUE(lkt.GetBasicSettingsXML());
        EXPECT_EQ(lkt.icbclk, c.icbclk);
        ASSERT_TRUE(imported(writtenFile(lkt), log)) << log.toStdString();
        EXPECT_EQ(lkt.writtenIcbclk(), c.icbclk > 0 ? Mt3dLKTPackage::kBudgetUnit : c.icbclk) << "written again the same";
    }
}

// A file the engine would not read as it stands is refused with its file, line and reason, and
// nothing of it is stored: no lake is added and the initial concentrations stay.
TEST_F(Mt3dLKTPackageTest, ImportRefusals)
{
    ZModflowLAKLake only = lake(0.1, 0.2, 0, 0);
    only.setConcentration(ZModflowLAKLake::Cinit, 0, 0.75);
    storeLakes({only});
    struct Case {
        const char* text;
        int line;
        const char* refusal;
        // Read as the transport name file's LKT entry (else the file alone, of no unit): on the
        // engine's unit 18, or on 0, which stands for it.
        bool listed = false;
        const char* entry = "LKT 18 lake.lkt\n";
    };
    const Case cases[] = {
        // Array control records the engine cannot read the values of.
        {"1 1 0 0\nINTERNAL 1 (12Q3.0) -1\n0.5\nCONSTANT 0\n1\n1 1 5 6\n", 2,
         "the format (12Q3.0) of the array stops the engine: Q is no edit descriptor (reading CINITLAK of species 1)"},
        {"1 1 0 0\n        55        1.(FREE)\n0.5\nCONSTANT 0\n1\n1 1 5 6\n", 2,
         "the array is read from unit 55, which names no file of the name file; the engine cannot read it there "
         "(reading CINITLAK of species 1)",
         true},
        {"1 1 0 0\n        99        1.(FREE)\n0.5\nCONSTANT 0\n1\n1 1 5 6\n", 2,
         "the array is read from unit 99, which names no file of the name file; the engine cannot read it there "
         "(reading CINITLAK of species 1)",
         true, "LKT 0 lake.lkt\n"},
        {"2 0 0 0\n", 1, "NLKINIT is 2, but the lake package (LAK) defines 1 lakes"},
        {"1 1 0\n", 1, "the line holds fewer than the 4 values of 1. NLKINIT, MXLKBC, ICBCLK, IETLAK"},
        {"1 2147483647 0 0\nCONSTANT 0.5\nCONSTANT 0\n1\n1 1 5 6\n", 1,
         "MXLKBC is 2147483647; the engine allocates room for that many lake boundaries at once (12 bytes each: "
         "ILKBC's, ILKBCTYP's and CBCLK's value of one species, 4 bytes each), 25.8 GB in all, and stops "
         "without the memory (the machine has 6.4 GB)"},
        {"1 1 0 0\nCONSTANT 1e400\nCONSTANT 0\n1\n1 1 5 6\n", 2, "\"1E400\" is not a finite number"},
        {"1 1 0 0\nCONSTANT 0\nCONSTANT nan\n1\n1 1 5 6\n", 3, "\"NAN\" is not a finite number"},
        {"1 1 0 0\nCONSTANT 0.5\nCONSTANT 0\n1\n0 1 5 6\n", 5, "ILKBC 0 is not one of the 1 lakes"},
        {"1 1 0 0\nCONSTANT 0.5\nCONSTANT 0\n1\n2 1 5 6\n", 5, "ILKBC 2 is not one of the 1 lakes"},
        {"1 1 0 0\nCONSTANT 0.5\nCONSTANT 0\n1\n1 3 5 6\n", 5,
         "ILKBCTYP is 3; the engine takes 1 (precipitation) or 2 (runoff)"},
        {"1 1 0 0\nCONSTANT 0.5\nCONSTANT 0\n1\n1 1\n", 5,
         "the record holds fewer than the 4 values ILKBC, ILKBCTYP and CBCLK of 2 species"},
        {"1 1 0 0\nCONSTANT 0.5\nCONSTANT 0\n1\n1 1 nan 6\n", 5, "\"nan\" is not a finite number (expected CBCLK)"},
        {"1 1 0 0\nCONSTANT 0.5\nCONSTANT 0\n2\n1 1 5 6\n1 2 5 6\n", 4, "NTMP is 2, more than MXLKBC (1)"},
        {"1 1 0 0\nCONSTANT 0.5\nCONSTANT 0\n-1\n", 4,
         "NTMP is -1; the engine takes no negative NTMP in the first stress period"},
        {"1 1 0 0\nCONSTANT 0.5\nCONSTANT 0\n1 junk\n1 1 5 6\n", 4, "\"1 junk\" is not a whole number (expected NTMP)"},
        {"1 1 0 0\nCONSTANT 0.5\nCONSTANT 0\n1\n1 1 5 6\n", 5, "the file ends before 3. NTMP of stress period 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        model->setImportFailure(QString());
        const QString path = fileWith("lake.lkt", c.text);
        QString log;
        QTextStream stream(&log);
        if (c.listed) {
            ASSERT_TRUE(transport.readNameFile(fileWith("lake.nam", c.entry), &stream));
        }
        EXPECT_FALSE(lkt.ImportFromMt3dFile(&stream, c.listed ? QString() : path));
        stream.flush();
        const QString expected = ModflowInputReader::location(path, c.line) + ": " + c.refusal;
        EXPECT_TRUE(model->importFailure().startsWith(expected))
            << "expected: " << expected.toStdString() << "\n     got: " << model->importFailure().toStdString();
        EXPECT_TRUE(log.contains(model->importFailure())) << log.toStdString();
        ZModflowLAKPackage::Lakes lakes = lak->m_Lakes;
        ZModflowLAKPackage::SublakeSystems systems;
        ASSERT_TRUE(lak->readPeriodRecord(0, lakes, systems));
        ASSERT_EQ(lakes.size(), 1) << "no lake is added";
        EXPECT_EQ(lakes[0].concentration(ZModflowLAKLake::Cinit, 0), 0.75) << "nothing of the file is stored";
        EXPECT_EQ(lakes[0].concentration(ZModflowLAKLake::Cprecip, 0), 0);
    }
}

// As the engine reads it, a period's list starts from no boundaries: a lake it leaves out has
// none. NTMP 0 reads no records (the engine keeps the boundaries of the period before).
TEST_F(Mt3dLKTPackageTest, ALakeTheListLeavesOutHasNoBoundaries)
{
    storeLakes({lake(0.1, 0.2, 3, 4), lake(0.3, 0.4, 0, 0)});
    QString log;
    ASSERT_TRUE(imported("2 2 0 0\nCONSTANT 0\nCONSTANT 0\n1\n2 1 7 8\n0\n", log)) << log.toStdString();
    ZModflowLAKPackage::Lakes lakes = lak->m_Lakes;
    ZModflowLAKPackage::SublakeSystems systems;
    ASSERT_TRUE(lak->readPeriodRecord(0, lakes, systems));
    EXPECT_EQ(lakes[0].concentration(ZModflowLAKLake::Cprecip, 0), 0);
    EXPECT_EQ(lakes[0].concentration(ZModflowLAKLake::Crunoff, 0), 0);
    EXPECT_EQ(lakes[1].concentration(ZModflowLAKLake::Cprecip, 0), 7);
    EXPECT_EQ(lakes[1].concentration(ZModflowLAKLake::Cprecip, 1), 8);
}

// NTMP 0 keeps the boundaries of the period before in the engine: a period with lake data but no
// boundaries after one with boundaries is written as one boundary of no concentration, and reads
// back as no boundaries. A period without boundaries after one without stays NTMP 0.
TEST_F(Mt3dLKTPackageTest, APeriodWithoutBoundariesEndsThoseOfThePeriodBefore)
{
    storeLakes({lake(0.1, 0, 5, 0)});
    lak->m_Lakes[0] = lake(0.1, 0, 0, 0);
    ASSERT_TRUE(lak->SaveData(1, 0, -1));
    lak->SetBasicSettingsXML();
    QStringList lines = built();
    ASSERT_EQ(lines.size(), 7) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.at(3), "         1 -- 3. ITMP for Period 1");
    EXPECT_EQ(lines.at(5), "         1 -- 3. ITMP for Period 2");
    EXPECT_TRUE(lines.at(6).startsWith("1 1 0 0 ")) << lines.at(6).toStdString();

    QString log;
    ASSERT_TRUE(imported(lines.join("\n") + "\n", log)) << log.toStdString();
    ZModflowLAKPackage::Lakes lakes = lak->m_Lakes;
    ZModflowLAKPackage::SublakeSystems systems;
    ASSERT_TRUE(lak->readPeriodRecord(0, lakes, systems));
    EXPECT_EQ(lakes[0].concentration(ZModflowLAKLake::Cprecip, 0), 5);
    ASSERT_TRUE(lak->readPeriodRecord(1, lakes, systems));
    EXPECT_EQ(lakes[0].concentration(ZModflowLAKLake::Cprecip, 0), 0);
    EXPECT_EQ(lkt.GetNumberOfLakeBCs(1), 0);

    lak->m_Lakes[0] = lake(0.1, 0, 0, 0);
    ASSERT_TRUE(lak->SaveData(0, 0, -1));
    lak->SetBasicSettingsXML();
    lines = built();
    EXPECT_EQ(lines.value(3), "         0 -- 3. ITMP for Period 1") << lines.join("\n").toStdString();
    EXPECT_EQ(lines.value(4), "         0 -- 3. ITMP for Period 2");
}

}  // namespace
