/*
 * Checks how the advection and GCG solver packages are written as text, read back, refused when
 * damaged, and stored in the model's data. The cases share one fixture: a small model whose
 * transport data holds both packages, with texts passed through a temporary file to
 * ImportFromMt3dFile. A refusal is read from two places, the false return value and the reason
 * left in the model's importFailure(). Several codes differ between file and field, so expected
 * texts and expected members are often unequal numbers for the same setting. Imports within a test
 * reuse the same package, so values from an earlier import are still there when the next one
 * starts.
 */
#include "core/transport/Mt3dADVPackage.h"
#include "core/model/ModelParts.h"
#include "core/transport/Mt3dGCGPackage.h"

#include "core/values/RecordXml.h"
#include "core/transport/TransportTestProject.h"
#include "core/model/ModelDataStore.h"

#include <QXmlStreamWriter>

#include <gtest/gtest.h>

namespace {

class AdvectionAndSolverTest : public ::testing::Test, public TransportTestProject
{
protected:
    // Must stay ahead of the references below: members are initialised in the order they are
    // declared, and all three references reach through this pointer.
    std::unique_ptr<ZModflowData> model = makeModel("m1", 3, 2, 1, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    Mt3dADVPackage& adv = *transport.adv;
    Mt3dGCGPackage& gcg = *transport.gcg;

    // Puts the text in a file and hands back the package's own verdict. The log goes to a local
    // string that is dropped, so tests that care about the reason or the log call
    // ImportFromMt3dFile themselves.
    bool import(Mt3dPackage& package, const QString& text)
    {
        QString log;
        QTextStream logStream(&log);
        return package.ImportFromMt3dFile(&logStream, fileWith("imported.txt", text));
    }
};

TEST_F(AdvectionAndSolverTest, AdvectionRecordsFollowTheScheme)
{
    // A package as made writes -1, the code the import test below reads as TVD. Each number is
    // right-aligned in ten columns, and every record ends in a carriage return and line feed.
    EXPECT_EQ(adv.fileText(), "        -1      0.75    100000         0\r\n");
    struct Case { int mixelm; QStringList records; };
    const QString r1 = "         %1      0.75    100000         0";
    // The scheme decides which records follow the first. Scheme 0 needs none; 1 adds the tracking
    // record and the seven-field particle record; 2 adds the tracking record and a three-field
    // sink record; 3 writes all of these and closes with DCHMOC.
    for (const Case& c : {Case{0, {r1.arg(0)}}, Case{1, {r1.arg(1), "         3       0.5",
                                                        "     1e-05         2         0        15         0        15"}},
                          Case{2, {r1.arg(2), "         3       0.5", "         1         0        15"}},
                          Case{3, {r1.arg(3), "         3       0.5",
                                   "     1e-05         2         0        15         0        15",
                                   "         1         0        15", "    0.0001"}}}) {
        adv.MIXELM = c.mixelm;
        EXPECT_EQ(adv.fileText(), c.records.join("\r\n") + "\r\n") << c.mixelm;
    }
    // Stored choices count from 0 while the file has its own codes: NADVFD 1 is written as 2 and
    // ITRACK 0 as 1. NADVFD 0 goes out as 0, as the records above show, so its mapping is not
    // simply one more.
    adv.NADVFD = 1;
    adv.ITRACK = 0;
    adv.MIXELM = 1;
    EXPECT_TRUE(adv.fileText().startsWith("         1      0.75    100000         2\r\n         1"));
}

TEST_F(AdvectionAndSolverTest, AdvectionImportReadsTheEnginesCodes)
{
    // A full file for scheme 3 with the spellings Fortran programs produce: D exponents in either
    // case and a real without a leading zero. NADVFD 2 comes back as 1 and ITRACK 1 as 0, the
    // reverse of the writing test, while counts such as NLSINK and NPSINK are taken as they stand.
    ASSERT_TRUE(import(adv, "         3     1.0D0     40000         2\r\n         1       .50\r\n"
                            "     1.E-5         0        16        16         4        32\r\n"
                            "         1         1        12\r\n    1.0d-3\r\n"));
    EXPECT_EQ(adv.MIXELM, Mt3dADVPackage::HMOC);
    EXPECT_EQ(adv.PERCEL, 1.0) << "a D exponent is a number";
    EXPECT_EQ(adv.MXPART, 40000);
    EXPECT_EQ(adv.NADVFD, 1);
    EXPECT_EQ(adv.ITRACK, 0);
    EXPECT_EQ(adv.WD, 0.5);
    EXPECT_EQ(adv.DCEPS, 1e-5);
    EXPECT_EQ(adv.NPLANE, 0);
    EXPECT_EQ(adv.NPMAX, 32);
    EXPECT_EQ(adv.NLSINK, 1);
    EXPECT_EQ(adv.NPSINK, 12);
    EXPECT_EQ(adv.DCHMOC, 1e-3);
    EXPECT_TRUE(adv.Active);

    // The second line is bait. Were it read, its tracking code 2 would turn ITRACK into 1; it
    // stays 0 because scheme -1 ends after the first record.
    ASSERT_TRUE(import(adv, "        -1      0.75      1000         1\r\n         2       .50\r\n"));
    EXPECT_EQ(adv.MIXELM, Mt3dADVPackage::TVD);
    EXPECT_EQ(adv.NADVFD, 0) << "the engine's 1 is upstream";
    EXPECT_EQ(adv.ITRACK, 0) << "a TVD file has one line";
    // A short record reads its missing fields as blanks, 0, as the engine reads them.
    ASSERT_TRUE(import(adv, "         3      0.75      1000         1\r\n         2       .50\r\n     2e-05\r\n"
                            "         1         2        13\r\n    0.0005\r\n"));
    // Only the first field of the third record is present. NPMAX held 32 from the first import and
    // becomes 0, so a missing field overwrites the old value instead of keeping it. The next line
    // is still taken as the sink record, which shows that these records do not run on across
    // lines.
    EXPECT_EQ(adv.DCEPS, 2e-5);
    EXPECT_EQ(adv.NPMAX, 0) << "a field the record does not reach";
    EXPECT_EQ(adv.NPSINK, 13) << "and the records after it are read";
    // An older first record that ends in a comment where NADVFD stands: upstream, as the engine.
    ASSERT_TRUE(import(adv, "        -1        1.              MIXELM,PERCEL\r\n"));
    EXPECT_EQ(adv.MIXELM, Mt3dADVPackage::TVD);
    EXPECT_EQ(adv.NADVFD, 0);
}

// Empty, cut or junk advection and solver files, and values the engine stops on, are refused
// with the file, the line and the reason; the package keeps nothing of them.
TEST_F(AdvectionAndSolverTest, DamagedAdvectionAndSolverFilesAreRefused)
{
    // One damaged text, the package that must refuse it, and the exact reason expected after the
    // file's path and a comma.
    struct Case {
        const char* name;
        bool solver;
        const char* text;
        const char* refusal;
    };
    const Case cases[] = {
        {"empty advection file", false, "", "line 1: the file ends before MIXELM PERCEL MXPART NADVFD"},
        {"junk MIXELM", false, "       abc      0.75\r\n", "line 1: \"abc\" is not a whole number (expected MIXELM)"},
        {"NaN PERCEL", false, "         0       nan\r\n", "line 1: \"nan\" is not a finite number (expected PERCEL)"},
        {"cut after MIXELM 1", false, "         1      0.75      1000         1\r\n",
         "line 1: the file ends before ITRACK WD"},
        {"empty solver file", true, "", "line 1: the file ends before MXITER ITER1 ISOLVE NCRS"},
        {"junk solver file", true, "junk zz\r\nyy\r\n", "line 1: \"junk\" is not a whole number (expected MXITER)"},
        {"solver cut after record 1", true, "1 200 3 0\r\n", "line 1: the file ends before ACCL CCLOSE IPRGCG"},
        {"no outer iteration", true, "0 200 3 0\r\n1 1e-6 0\r\n",
         "line 1: MXITER is 0; the engine stops: \"OUTER ITERATION NUMBER MUST BE > 0.\""},
        // The engine stops on a negative count as well: its sign is not dropped.
        {"negative outer iterations", true, "-50, 30 3 1\r\n1 1e-6 0\r\n",
         "line 1: MXITER is -50; the engine stops: \"OUTER ITERATION NUMBER MUST BE > 0.\""},
        {"no inner iteration", true, "1 0 3 0\r\n1 1e-6 0\r\n",
         "line 1: ITER1 is 0; the engine stops: \"INNER ITERATION NUMBER MUST BE > 0.\""},
        {"NaN closure", true, "1 200 3 0\r\n1 nan 0\r\n", "line 2: \"nan\" is not a finite number (expected CCLOSE)"},
        // A short record goes on to the next line, as the engine reads it.
        {"record 1 cut short", true, "1 200\r\n1.000 1e-6 0\r\n",
         "line 2: \"1.000\" is not a whole number (expected ISOLVE)"},
        {"record 2 cut short", true, "1 200 3 0\r\n1.0\r\n", "line 2: the file ends before CCLOSE IPRGCG"},
        {"whole number written as a real", true, "1.0 200 3 0\r\n1 1e-6 0\r\n",
         "line 1: \"1.0\" is not a whole number (expected MXITER)"},
        {"negative closure", true, "1 200 3 0\r\n1 -1 0\r\n",
         "line 2: CCLOSE is -1; no change meets a negative closure criterion, and the engine stops at the first "
         "transport step that ends before its flow time step: \"GCG SOLVER FAILED TO CONVERGE.\""},
        // The engine allocates the solver's variables just before it reads them: a null value or
        // a slash leaves one as memory held it.
        {"null preconditioner", true, "1 200,,3 0\r\n1 1e-6 0\r\n",
         "line 1: the null value \",,\" stands for ISOLVE, which the engine leaves as it was, and it has given it no "
         "value before"},
        {"slash before the closure", true, "1 200 3 0\r\n1.0 /\r\n",
         "line 2: the slash \"/\" ends the record before CCLOSE, which the engine leaves as it was, and it has given "
         "it no value before"},
        {"repeat count of 0", true, "0*1 200 3 0\r\n1 1e-6 0\r\n",
         "line 1: \"0*1\" repeats a value 0 times; the engine stops on a repeat count of 0"},
        {"NaN relaxation of SSOR", true, "1 200 2 0\r\nnan 1e-6 0\r\n",
         "line 2: \"nan\" is not a finite number (expected ACCL)"},
    };
    for (const Case& c : cases) {
        // The cast gives both branches of the conditional a common type; two references to
        // unrelated derived packages would not compile.
        Mt3dPackage& package = c.solver ? static_cast<Mt3dPackage&>(gcg) : adv;
        // Cleared for each case, so the reason compared below cannot be one left by the case
        // before.
        model->setImportFailure(QString());
        const QString path = fileWith("damaged.txt", c.text);
        QString log;
        QTextStream logStream(&log);
        EXPECT_FALSE(package.ImportFromMt3dFile(&logStream, path)) << c.name;
        EXPECT_EQ(model->importFailure(), path + ", " + c.refusal) << c.name;
        logStream.flush();
        // A refusal must not be reported as a success in the log either; the return value alone
        // would not show that.
        EXPECT_FALSE(log.contains("imported successfully")) << c.name;
    }
}

// The engine allocates MXPART particles for each mobile species in one array: a count its memory
// holds for one species is refused for two (the test grid's two dimensions: 24 bytes a particle).
TEST_F(AdvectionAndSolverTest, ParticleRoomIsCountedForEveryMobileSpecies)
{
    // 200000000 particles of 24 bytes take 4.8 GB for one species and 9.6 GB for two. The 24 bytes
    // are six 4-byte values: an index and a place for each of two dimensions, then the two of
    // CNPT. The grid is 3 by 2 cells in one layer, hence two dimensions.
    const QString path = fileWith("moc.adv", "         1        1. 200000000         0\r\n         1       0.5\r\n"
                                             "   1.0E-05         0        10        40         5        80\r\n"
                                             "         1         0        10\r\n");
    struct Case {
        int mobileSpecies;
        const char* refusal;  // null: taken
    };
    const Case cases[] = {
        {1, nullptr},
        {2, "line 1: MXPART x MCOMP (200000000 x 2) is 400000000; the engine allocates room for that many particles of "
            "a mobile species at once (24 bytes each: a cell index and a place in each of the grid's 2 dimensions and "
            "CNPT's 2 values, 4 bytes each), 9.6 GB in all, and stops without the memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mobileSpecies);
        // The same file is imported both times; only the species count in the transport data
        // changes, so the verdict must depend on it.
        transport.MCOMP = c.mobileSpecies;
        model->setImportFailure(QString());
        QString log;
        QTextStream logStream(&log);
        EXPECT_EQ(adv.ImportFromMt3dFile(&logStream, path), c.refusal == nullptr) << model->importFailure().toStdString();
        // A refused case compares the start of the reason only, so text may follow it. An accepted
        // one checks that the count was really taken over.
        if (c.refusal)
            EXPECT_TRUE(model->importFailure().startsWith(path + ", " + c.refusal)) << model->importFailure().toStdString();
        else
            EXPECT_EQ(adv.MXPART, 200000000);
    }
}

TEST_F(AdvectionAndSolverTest, AdvectionSettingsSurviveStoring)
{
    adv.MIXELM = 2;
    adv.MXPART = 777;
    adv.DCHMOC = 0.25;
    adv.Active = false;
    ASSERT_TRUE(adv.SetBasicSettingsXML());
    // A second package on the same model stands in for reopening the project: it can get these
    // values only through the stored document.
    Mt3dADVPackage loaded(model->packageParts(), &transport);
    ASSERT_TRUE(loaded.GetBasicSettingsXML());
    EXPECT_EQ(loaded.MIXELM, 2);
    EXPECT_EQ(loaded.MXPART, 777);
    EXPECT_EQ(loaded.DCHMOC, 0.25);
    EXPECT_FALSE(loaded.Active);
    EXPECT_TRUE(loaded.hasBasicSettings());

    // A document with a single setting, stored over the complete one, tells what the loader does
    // about absent attributes.
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.writeStartDocument();
    w.writeStartElement("ObjectData");
    w.writeEmptyElement("Header");
    w.writeEmptyElement("Details");
    RecordXml::write(w, "PERCEL", 0.5);
    w.writeEndElement();
    w.writeEndDocument();
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_MT3DADV_BasicSettingsXML", bytes));
    ASSERT_TRUE(loaded.GetBasicSettingsXML());
    // The package held 777 before this load, so 100 is a value the loader puts in for a missing
    // attribute. It also differs from the 100000 that a newly made package writes.
    EXPECT_EQ(loaded.MXPART, 100) << "no MXPART attribute";
    EXPECT_EQ(loaded.status(), ZModflowPackage::FileOutOfDate) << "no Status attribute";
}

TEST_F(AdvectionAndSolverTest, NameLinesAndTheBuildFlag)
{
    // The switch works differently for the two packages: advection drops its line when off, the
    // solver keeps its line. Asking for the solver's line also fills an empty output file name
    // with the default, so this getter changes the package.
    EXPECT_EQ(adv.GetNameFileEntry(), "ADV" + QString(16, ' ') + "2 mt3d.adv\r\n");
    adv.Active = false;
    EXPECT_TRUE(adv.GetNameFileEntry().isEmpty());
    gcg.Active = false;
    gcg.m_qsOutputFileName.clear();
    EXPECT_EQ(gcg.GetNameFileEntry(), "GCG" + QString(16, ' ') + "9 mt3d.gcg\r\n") << "given even when off";
    EXPECT_EQ(gcg.m_qsOutputFileName, "mt3d.gcg");

    EXPECT_FALSE(writtenFile(adv).isEmpty());
    EXPECT_EQ(adv.status(), ZModflowPackage::FileBuilt);
    EXPECT_FALSE(adv.rebuildWanted());
    // Marker text in place of the built file. With no rebuild wanted, WriteInputFile returns -1
    // and must leave what is on disk alone.
    fileWith("mt3d.adv", "untouched");
    EXPECT_EQ(adv.WriteInputFile(nullptr, folder.path() + "/"), -1);
    QFile kept(folder.filePath("mt3d.adv"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "untouched");
    EXPECT_EQ(writtenFile(gcg), "30 50 1 0\r\n1 1E-05 0\r\n");
}

TEST_F(AdvectionAndSolverTest, SolverRecordsAndTheirImport)
{
    // The preconditioner is stored from 0 and written from 1, so 2 goes out as 3.
    gcg.ISOLVE = 2;
    EXPECT_TRUE(gcg.fileText().startsWith("30 50 3 0\r\n"));
    // The records are read list-directed: blank lines are passed over, a "#" line is data, which
    // stops the engine ("Bad integer for item 1 in list input").
    EXPECT_FALSE(import(gcg, "# solver\r\n50, 30 3 1  MXITER\r\n 0.9, 1.0D-6, -2\r\n"));
    ASSERT_TRUE(import(gcg, "\r\n   \r\n50, 30 3 1  MXITER\r\n 0.9, 1.0D-6, -2\r\n"));
    EXPECT_EQ(gcg.MXITER, 50);
    EXPECT_EQ(gcg.ITER1, 30);
    EXPECT_EQ(gcg.ISOLVE, 2);
    EXPECT_EQ(gcg.NCRS, 1);
    EXPECT_EQ(gcg.ACCL, 0.9);
    EXPECT_EQ(gcg.CCLOSE, 1e-6);
    // The file gives -2; a negative print interval is stored as 0.
    EXPECT_EQ(gcg.IPRGCG, 0) << "the engine's default interval, as for 0";
    struct Case { const char* code; int isolve; };
    for (const Case& c : {Case{"1", 0}, Case{"2", 1}, Case{"3", 2}}) {
        gcg.ISOLVE = 2;
        ASSERT_TRUE(import(gcg, QStringLiteral("1 1 %1 0\r\n1 1 1\r\n").arg(c.code)));
        EXPECT_EQ(gcg.ISOLVE, c.isolve) << c.code;
        EXPECT_TRUE(gcg.fileText().startsWith(QStringLiteral("1 1 %1 0").arg(c.isolve + 1))) << "never written as 0";
    }
    // The engine stops on any other preconditioner code; the package keeps what it held.
    for (const char* code : {"7", "0", "-3"}) {
        // Set to 1 before each attempt, so that a refused import which had already stored part of
        // its record would show.
        gcg.ISOLVE = 1;
        EXPECT_FALSE(import(gcg, QStringLiteral("1 1 %1 0\r\n1 1 1\r\n").arg(QLatin1String(code)))) << code;
        EXPECT_EQ(gcg.ISOLVE, 1) << code;
    }
    // A negative NCRS lumps the cross terms, as 0 does.
    ASSERT_TRUE(import(gcg, "1 1 1 -1\r\n1 0 1\r\n"));
    EXPECT_EQ(gcg.NCRS, 0);
    // Zero is the lowest closure accepted; the refusal test above turns down -1.
    EXPECT_EQ(gcg.CCLOSE, 0.0);
    // Short records go on to the next lines (blank ones hold nothing); what follows the value
    // that completes a record is not read.
    ASSERT_TRUE(import(gcg, "12 13\r\n\r\n 2\r\n 0 ISOLVE, NCRS\r\n0.5\r\n2e-6 4 PRINT\r\n"));
    EXPECT_EQ(gcg.MXITER, 12);
    EXPECT_EQ(gcg.ITER1, 13);
    EXPECT_EQ(gcg.ISOLVE, 1);
    EXPECT_EQ(gcg.ACCL, 0.5);
    EXPECT_EQ(gcg.CCLOSE, 2e-6);
    EXPECT_EQ(gcg.IPRGCG, 4);
    // "r*v" is r values v, in either record and across the line end between them.
    ASSERT_TRUE(import(gcg, "2*40 2 1*1\r\n1*0.7 2*3\r\n"));
    EXPECT_EQ(gcg.MXITER, 40);
    EXPECT_EQ(gcg.ITER1, 40);
    EXPECT_EQ(gcg.ISOLVE, 1);
    EXPECT_EQ(gcg.NCRS, 1);
    EXPECT_EQ(gcg.ACCL, 0.7);
    EXPECT_EQ(gcg.CCLOSE, 3.0);
    EXPECT_EQ(gcg.IPRGCG, 3);
    // Only SSOR relaxes by ACCL; the other preconditioners take it as 1, NaN and infinity too.
    for (const char* accl : {"nan", "inf", "1e400"}) {
        gcg.ACCL = 0.25;
        ASSERT_TRUE(import(gcg, QStringLiteral("1 1 3 0\r\n%1 1e-6 0\r\n").arg(QLatin1String(accl)))) << accl;
        EXPECT_EQ(gcg.ACCL, 1.0) << accl;
    }
}

TEST_F(AdvectionAndSolverTest, SolverWithoutStoredSettingsKeepsWhatItHolds)
{
    // A value unlike the default of 30, so that a failed load which reset the fields would be
    // noticed. Building the file is what first stores the settings, and the constructor of the
    // second package then reads them without a separate load call.
    gcg.MXITER = 99;
    EXPECT_FALSE(gcg.hasBasicSettings());
    EXPECT_FALSE(gcg.GetBasicSettingsXML());
    EXPECT_EQ(gcg.MXITER, 99);
    EXPECT_TRUE(writtenFile(gcg).startsWith("99 50 1 0"));
    EXPECT_TRUE(gcg.hasBasicSettings()) << "a build stores the settings";
    Mt3dGCGPackage loaded(model->packageParts(), &transport);
    EXPECT_EQ(loaded.MXITER, 99) << "a new package loads the stored settings";
}

}  // namespace
