// The chemical reaction package: its file by sorption and reaction choice, its data check, and
// the import of its file.
#include "core/transport/TransportTestProject.h"
#include "support/RecordingInteraction.h"
#include "support/TransportSpecies.h"
#include "core/transport/Mt3dRCTPackage.h"

#include "core/files/ProjectPaths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Checks the reaction package both as writer and as reader of its file, for many choices of
// ISOTHM, IREACT and IREACTION. SetUp makes a fresh model with two active species, A and B, for
// every test. The writing tests set fields of the package and look at the result through lines()
// or comments(), which build the file anew at each call; the import tests feed it a small file and
// look at the fields, the stored rows and the log. Array values are stored by layer, period and
// species counted from 0, with -1 for an index that does not apply.
class Mt3dRCTPackageTest : public ::testing::Test, public TransportTestProject
{
protected:
    void SetUp() override
    {
        // Three columns, two rows, three layers and one stress period: a layer has 6 cells, so the
        // lists of values stored below have six entries.
        model = makeModel("rct", 3, 2, 3, 1);
        transport = model->GetMt3dData();
        rct = transport->rct;
        testsupport::setActiveSpecies(*transport, {"A", "B"});
        rct->Active = true;
    }

    // The written file's lines; the writer reloads the stored settings, so they are stored first.
    QStringList lines()
    {
        rct->SetBasicSettingsXML();
        QStringList all = writtenFile(*rct).split("\r\n");
        // The file ends in a line break, so the split leaves an empty last element. It has to go,
        // or last() would not give the last record.
        if (!all.isEmpty() && all.last().isEmpty())
            all.removeLast();
        return all;
    }
    // The comments of the array records, in file order.
    QStringList comments()
    {
        QStringList found;
        // Skipping two characters drops the blanks but keeps the dashes, so an entry reads "-- 2A.
        // RHOB(NCOL, NROW) for Layer 1". Records 8 and 9A have a single blank before their dashes
        // and are therefore not collected.
        for (const QString& line : lines())
            if (line.contains("  -- "))
                found << line.mid(line.indexOf("  -- ") + 2);
        return found;
    }

    // Owns what the two pointers below point to, so they are valid only while this model lives.
    std::unique_ptr<ZModflowData> model;
    ZMt3dData* transport = nullptr;
    Mt3dRCTPackage* rct = nullptr;
    testsupport::RecordingInteraction interaction;
};

// Without sorption or reaction no array follows record 1. Its fields are ten characters wide and
// hold ISOTHM, IREACT, IRCTOP, IGETSC and IREACTION; the 2 is IRCTOP, arrays given cell by cell.
TEST_F(Mt3dRCTPackageTest, NoSorptionNoReactionIsOneRecord)
{
    EXPECT_EQ(lines(), QStringList{"         0         0         2         0         0"});
    EXPECT_EQ(rct->GetNameFileEntry(), QStringLiteral("RCT") + QString(16, ' ') + "8 mt3d.rct\r\n");
    rct->Active = false;
    EXPECT_EQ(rct->GetNameFileEntry(), QString());
}

// Linear sorption gives 3 RHOB records, one per layer, then 6 of SP1 and 6 of SP2, two species
// times three layers. The species is the outer loop: SP1 of species s and layer l stands at 3 +
// 3(s - 1) + (l - 1), which puts species 2, layer 1 at index 6 and the first SP2 at 9.
TEST_F(Mt3dRCTPackageTest, LinearSorptionWritesDensityKdAndUnusedSp2SpeciesOuter)
{
    rct->Isothm = 1;
    QList<double> kd = {1, 2, 3, 4, 5, 6};
    // Layer index 1 and species index 1 are Layer 2 and Species 2 in the file's comments.
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DRCT_Kd", 1, -1, 1, kd));
    const QStringList found = comments();
    ASSERT_EQ(found.size(), 3 + 6 + 6);
    EXPECT_EQ(found.at(0), "-- 2A. RHOB(NCOL, NROW) for Layer 1");
    EXPECT_EQ(found.at(2), "-- 2A. RHOB(NCOL, NROW) for Layer 3");
    EXPECT_EQ(found.at(3), "-- 3A. SP1(NCOL, NROW) -- Kd for Species 1, Layer 1");
    EXPECT_EQ(found.at(4), "-- 3A. SP1(NCOL, NROW) -- Kd for Species 1, Layer 2");
    EXPECT_EQ(found.at(6), "-- 3A. SP1(NCOL, NROW) -- Kd for Species 2, Layer 1");
    EXPECT_EQ(found.at(9), "-- 4. SP2(NCOL, NROW) -- ISOTHM = 1, SP2 is read but not used. for Species 1, Layer 1");
    const QStringList all = lines();
    // An array with stored values is a control record of code 103 and multiplier 1, followed by
    // the values, one line to a grid row. An array without stored values is one record with code 0
    // and the constant 0, as SP2 is below.
    const int kdLine = all.indexOf("       103         1                            -1  -- 3A. SP1(NCOL, NROW) -- Kd for Species 2, Layer 2");
    // indexOf gives -1 for a missing line, and index 0 is record 1, so a found array record is
    // above 0.
    ASSERT_GT(kdLine, 0);
    EXPECT_EQ(all.value(kdLine + 1), "1 2 3 ");
    EXPECT_TRUE(all.contains("         0         0                            -1  -- 4. SP2(NCOL, NROW) -- ISOTHM = 1, SP2 is read but not used. for Species 2, Layer 3"));
}

// Compares which array records a choice brings and in what order; the values play no part here.
TEST_F(Mt3dRCTPackageTest, ArraysByChoice)
{
    struct Case
    {
        int isothm, ireact, ireaction;
        QStringList expected;  // the records' leading words, each once
    };
    // A record comes once for each layer, and for most arrays each species, so only its first
    // appearance is kept. Words 1 to 3 of a comment are its name: "-- 2A. RHOB(NCOL, NROW) for
    // Layer 1" becomes "2A. RHOB(NCOL, NROW)".
    const auto records = [&]() {
        QStringList seen;
        for (const QString& comment : comments()) {
            const QString record = comment.section(' ', 1, 3);
            if (!seen.contains(record))
                seen << record;
        }
        return seen;
    };
    // ISOTHM 5 takes the porosity of the immobile domain and no bulk density, while -6 takes both
    // and a second SP1 array, SP1IM. IREACT 2 has three rate arrays, 100 only two. IREACTION 2
    // needs the bulk density even where there is no sorption.
    for (const Case& c : {Case{5, 0, 0, {"2B. PRSITY2(NCOL, NROW)", "3A. SP1(NCOL, NROW)", "4. SP2(NCOL, NROW)"}},
                          Case{-6, 0, 0, {"2A. RHOB(NCOL, NROW)", "2B. PRSITY2(NCOL, NROW)", "3A. SP1(NCOL, NROW)",
                                          "3B. SP1IM(NCOL, NROW)", "4. SP2(NCOL, NROW)"}},
                          Case{0, 2, 0, {"5. RC1(NCOL, NROW)", "6. RC2(NCOL, NROW)", "7. RC3(NCOL, NROW)"}},
                          Case{0, 100, 0, {"5. RC1(NCOL, NROW)", "6. RC2(NCOL, NROW)"}},
                          Case{0, 0, 2, {"2A. RHOB(NCOL, NROW)"}}}) {
        // All three choices are set in every round, so nothing of the previous case carries over
        // into the next.
        rct->Isothm = c.isothm;
        rct->Ireact = c.ireact;
        rct->Ireaction = c.ireaction;
        EXPECT_EQ(records(), c.expected) << c.isothm << " " << c.ireact << " " << c.ireaction;
    }
    rct->Isothm = 0;
    rct->Ireaction = 0;
    rct->Ireact = 2;
    // With IREACT 2 the RC2 records are still written, as constants of 0, and keep their place
    // between RC1 and RC3. RC1 passes here as a listed array or as a constant of 0.
    const QStringList all = lines();
    EXPECT_TRUE(all.contains("       103         1                            -1  -- 5. RC1(NCOL, NROW) -- microbial concentration * max. specific growth rate for Species 1, Layer 1") ||
                all.contains("         0         0                            -1  -- 5. RC1(NCOL, NROW) -- microbial concentration * max. specific growth rate for Species 1, Layer 1"));
    EXPECT_TRUE(all.contains("         0         0                            -1  -- 6. RC2(NCOL, NROW) -- place holder and not used for Ireact = 2, Species = 2, Layer = 3"))
        << all.join("\n").toStdString();
}

// Covers the records that follow the arrays: the yields of record 8, the numbers of record 9A for
// IREACTION 1 and the file name for IREACTION 2.
TEST_F(Mt3dRCTPackageTest, YieldsAndCustomReactionRecords)
{
    // The comment of record 8 counts species from 0, so of two species only "Species 0" gets a
    // yield.
    rct->Ireact = 3;
    transport->speciesList[0]->Yield = 0.5;
    EXPECT_TRUE(lines().contains("       0.5 -- 8. YLD for Species 0 ")) << "every species but the last";
    EXPECT_EQ(lines().filter("-- 8. YLD").size(), 1);

    rct->Ireact = 0;
    rct->Ireaction = 1;
    // The package holds species ids where the record has numbers. The id of speciesList[1] is
    // written as 1, and an id that matches no species as 0.
    rct->ED_ID = transport->speciesList[1]->id;
    rct->EA_ID = "nobody";
    rct->F = 2.5;
    // Only the engine changes between the two checks, so record 9A comes and goes with the engine
    // and not with IREACTION.
    transport->TransportModel = ZMt3dData::MT3DMS;
    EXPECT_TRUE(lines().filter("9A").isEmpty()) << "MT3DMS knows no custom reaction";
    transport->TransportModel = ZMt3dData::MT3DUSGS;
    EXPECT_EQ(lines().last(), "         1         0       2.5 -- 9A. IED, IEA, F");
    rct->Ireaction = 2;
    // The name stands alone on the file's last line, without a comment behind it.
    rct->Rec_Filename = "reactions.dat";
    EXPECT_EQ(lines().last(), "reactions.dat");
    EXPECT_TRUE(lines().first().startsWith("         0         0         2         0         2"));
}

// The check returns false as soon as a needed array is missing, and logs a verdict for what it
// looked for. The test runs it three ways: ISOTHM 5 with nothing stored, the same with its arrays
// stored, and IREACTION 2, whose bulk density was never stored.
TEST_F(Mt3dRCTPackageTest, CheckAsksForTheArraysTheChoiceNeeds)
{
    QString text;
    QTextStream log(&text);
    rct->Isothm = 5;
    EXPECT_FALSE(rct->CheckModelData(&log));
    log.flush();
    EXPECT_FALSE(text.contains("bulk density"));
    EXPECT_TRUE(text.contains("- Check for the presence of the array for porosity (immobile domain):   (if ISOTHM = 5, 6, or -6)[Failed]\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("- Check for the presence of the array for Distribution Coefficient:\r\n  - Species 1 (A): [Failed]\r\n"));

    // The porosity goes into the third layer and Kd into the first, so the two arrays need not
    // share a layer. Kd is looked for species by species and is stored for both; the porosity
    // belongs to no species, hence -1.
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DRCT_PorosityIm", 2, -1, -1, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DRCT_Kd", 0, -1, 0, {1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DRCT_Kd", 0, -1, 1, {1, 1, 1, 1, 1, 1}));
    text.clear();
    EXPECT_TRUE(rct->CheckModelData(&log)) << "one layer is enough";

    rct->Isothm = 0;
    rct->Ireaction = 2;
    text.clear();
    EXPECT_FALSE(rct->CheckModelData(&log));
    log.flush();
    EXPECT_TRUE(text.contains("- Check for the presence of the bulk density array: "));
    // The log may be null: the check then writes nothing and still gives its verdict.
    EXPECT_FALSE(rct->CheckModelData(nullptr));
}

// IREACTION 2 names a reaction file of record 9B that MT3D-USGS reads from the model folder; the
// program does not carry it there, and refuses the file at that record rather than leave it behind.
// An ISOTHM above 6 is no sorption the engines compute, but they read RHOB and every species' SP1
// and SP2 for it (SEAWAT stops at the file's end where they are missing): the file is read so,
// the bulk density kept, and written again with the same arrays.
TEST_F(Mt3dRCTPackageTest, SorptionOfNoKindIsReadAndWrittenWithTheArraysTheEngineReads)
{
    // Code 0 makes the second field a constant for the whole array, so this one line is a complete
    // array record.
    const QString array = "         0       1.6\n";
    // Three RHOB records, then 12 more: SP1 and SP2, each for 2 species in 3 layers.
    const QString path = fileWith("r.rct", "         7         0         2         0         0\n" + array.repeated(3) +
                                               array.repeated(2 * 3 * 2));
    QString text;
    QTextStream log(&text);
    ASSERT_TRUE(rct->ImportFromMt3dFile(&log, path)) << text.toStdString();
    log.flush();
    EXPECT_EQ(rct->Isothm, 7);
    const QStringList found = comments();
    ASSERT_EQ(found.size(), 3 + 6 + 6) << lines().join("\n").toStdString();
    EXPECT_EQ(found.at(0), "-- 2A. RHOB(NCOL, NROW) for Layer 1");
    EXPECT_EQ(found.at(3), "-- 3A. SP1(NCOL, NROW) for Species 1, Layer 1 (read, not used)");
    EXPECT_EQ(found.at(9), "-- 4. SP2(NCOL, NROW) for Species 1, Layer 1 (read, not used)");
    // A layer imported as a constant is written as a constant again, not as six listed values.
    EXPECT_TRUE(lines().contains("         0       1.6                            -1  -- 2A. RHOB(NCOL, NROW) for Layer 2"))
        << lines().join("\n").toStdString();
}

// IREACTION 2's reaction module file, which MT3D-USGS reads from the folder it runs in: the import
// carries it into the model (kept with the package's settings) and the build writes it into the
// model folder under its name.
TEST_F(Mt3dRCTPackageTest, AReactionFileOfRecordNineBIsCarriedIntoTheModelFolder)
{
    transport->TransportModel = ZMt3dData::MT3DUSGS;
    // IREACTION 2 reads RHOB even with ISOTHM 0, so three array records stand between record 1 and
    // the file name.
    const QString bulkDensity = "         0       1.6\n";
    const QByteArray module = "    1    5    2    1\n4 MAXEC     50.5\n";
    // The import looks for the named file beside the RCT file, so it must exist there before the
    // import runs.
    ASSERT_TRUE(testsupport::writeWholeFile(folder.filePath("reactions.dat"), module));
    const QString path = fileWith("r.rct", "         0         0         2         0         2\n" + bulkDensity.repeated(3) +
                                               "reactions.dat\n");
    QString text;
    QTextStream log(&text);
    ASSERT_TRUE(rct->ImportFromMt3dFile(&log, path)) << text.toStdString();
    EXPECT_EQ(rct->reactionFile, module);

    // Stored, cleared and loaded again in this order: once the field is empty, only the stored
    // settings can bring the bytes back.
    rct->SetBasicSettingsXML();
    rct->reactionFile.clear();
    rct->GetBasicSettingsXML();
    EXPECT_EQ(rct->reactionFile, module) << "kept with the package's settings";

    // The build goes into a folder of its own, so the reactions.dat found there comes from the
    // bytes the package holds and not from the file that was imported.
    const QString built = folder.filePath("built");
    ASSERT_TRUE(QDir().mkpath(built));
    rct->setRebuildWanted(true);
    rct->WriteInputFile(&log, built + "/");
    EXPECT_EQ(testsupport::readWholeFile(built + "/reactions.dat"), module);
    EXPECT_TRUE(QString::fromLatin1(testsupport::readWholeFile(built + "/" + rct->m_qsOutputFileName)).endsWith("reactions.dat\r\n"));
}

// A reaction file the program cannot carry as the model's own is refused at record 9B, with why.
TEST_F(Mt3dRCTPackageTest, AReactionFileTheProgramCannotCarryIsRefusedWithTheReason)
{
    transport->TransportModel = ZMt3dData::MT3DUSGS;
    // One byte above the limit, the smallest size that is refused.
    ASSERT_TRUE(testsupport::writeWholeFile(folder.filePath("big.dat"), QByteArray(Mt3dRCTPackage::kMostReactionFileBytes + 1, 'x')));
    ASSERT_TRUE(testsupport::writeWholeFile(folder.filePath("outside.dat"), "1\n"));
    // The link's target exists and is a plain file, so the refusal can only be for the link
    // itself.
    ASSERT_TRUE(QFile::link(folder.filePath("outside.dat"), folder.filePath("linked.dat")));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("folder.dat")));
    // Each name for record 9B with the reason that must end the message. The last name is refused
    // for its form, a path into a subfolder, and its reason is taken from
    // ProjectPaths::fileNameProblem, so the test follows the wording of that function.
    const struct
    {
        const char* name;
        QString reason;
    } cases[] = {
        {"missing.dat", "there is no such file beside the RCT file, and the engine stops: \"FILE missing.dat DOES NOT EXIST\""},
        {"linked.dat", "it is a link (to " + folder.filePath("outside.dat") +
                           "), and the program carries no file of someone else's through a link"},
        {"folder.dat", "it is no plain file, and the program carries only a plain file into the model folder"},
        {"big.dat", QString("it holds %1 bytes, more than the %2 a reaction file the program carries may hold")
                        .arg(Mt3dRCTPackage::kMostReactionFileBytes + 1)
                        .arg(Mt3dRCTPackage::kMostReactionFileBytes)},
        {"sub/reactions.dat", "the program cannot carry it into the model folder under that name: " +
                                  ProjectPaths::fileNameProblem("sub/reactions.dat")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Record 1 and three RHOB records fill four lines, so the name stands on the fifth, the
        // line the message has to give.
        const QString path = fileWith("r.rct", "         0         0         2         0         2\n" +
                                                   QString("         0       1.6\n").repeated(3) + c.name + "\n");
        QString text;
        QTextStream log(&text);
        EXPECT_FALSE(rct->ImportFromMt3dFile(&log, path));
        log.flush();
        const QString expected = path + ", line 5: IREACTION 2 names the reaction file \"" + c.name +
                                 "\", which MT3D-USGS reads from the folder it runs in; " + c.reason;
        EXPECT_TRUE(text.contains(expected)) << "expected: " << expected.toStdString() << "\nlog: " << text.toStdString();
    }
}

// Record 1 as MT3D-USGS reads it, (6I10): a blank field, or one the line does not reach, is 0; a
// field that does not convert has the record read again as (4I10), IREACTION 0, else as (2I10),
// IRCTOP 1 and IGETSC 0. IRCTOP below 2 is taken (one value per layer) and kept as read.
TEST_F(Mt3dRCTPackageTest, RecordOneIsReadAsTheEngineReadsIt)
{
    // Traced by ten-character fields: the first line ends before the fifth field, so IREACTION is
    // 0; the second ends before the third, so IRCTOP is 0. A word in the fifth field leaves the
    // first four as read, with IRCTOP 2. Words in the third and fourth leave two numbers only, and
    // IRCTOP becomes 1.
    const struct
    {
        const char* first;
        int irctop, ireaction;
    } cases[] = {
        {"         0         0         1         0", 1, 0},
        {"         0         0", 0, 0},
        {"         0         0         3         0         0", 3, 0},
        {"         0         0         2         0 IREACTION", 2, 0},
        {"         0         0 IRCTOP IGETSC", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        QString text;
        QTextStream log(&text);
        // Starts from values the file has to replace. Every case expects IREACTION 0, so a 1 left
        // from before would show.
        rct->Ireaction = 1;
        rct->Irctop = 2;
        ASSERT_TRUE(rct->ImportFromMt3dFile(&log, fileWith("a.rct", QString(c.first) + "\n"))) << text.toStdString();
        EXPECT_EQ(rct->Irctop, c.irctop);
        EXPECT_EQ(rct->Ireaction, c.ireaction) << "the engine's IREACTION, not the one before";
        EXPECT_FALSE(rct->Igetsc);
        EXPECT_TRUE(rct->Active);
    }

    QString text;
    QTextStream log(&text);
    // Record 9A on the way in: number 1 becomes the id of speciesList[1], the reverse of what the
    // writer does, and the third number is F.
    ASSERT_TRUE(rct->ImportFromMt3dFile(&log, fileWith("b.rct", "         0         0         2         0         1\n         1         1       0.5\n")));
    EXPECT_EQ(rct->Ireaction, 1);
    EXPECT_EQ(rct->ED_ID, transport->speciesList[1]->id);
    EXPECT_EQ(rct->F, 0.5);
}

// A file of one value per layer (IRCTOP 1) gives each layer's cells its value and is written in
// that form again, which MT3D-USGS reads as it read the file: it gives RHOB's and SP1's first
// value to layer 1 alone, which the import says. An array made to vary within a layer is written
// cell by cell (IRCTOP 2).
TEST_F(Mt3dRCTPackageTest, OneValuePerLayerIsKeptByLayerAndWrittenSoAgain)
{
    // ISOTHM, IREACT and IRCTOP are all 1, so each array is one record of three layer values. The
    // records use three forms: code 103 lists the values freely, code 0 gives all layers one
    // constant, and code 100 brings its own format, where (3F5.2) cuts the line into 0.20, 0.30
    // and 0.40.
    const QString file = "         1         1         1         0         0\n"
                         "       103         1\n1.5 1.6 1.7\n"                   // RHOB
                         "         0       0.1\n"                               // SP1, species 1
                         "       100         1             (3F5.2)\n 0.20 0.30 0.40\n"  // SP1, species 2
                         "         0         0\n         0         0\n"          // SP2, not used
                         "       103         1\n0.01 0.02 0.03\n"                // RC1, species 1
                         "         0     0.005\n"                               // RC1, species 2
                         "         0         0\n         0        0.\n";        // RC2
    QString text;
    QTextStream log(&text);
    ASSERT_TRUE(rct->ImportFromMt3dFile(&log, fileWith("layers.rct", file)));
    log.flush();
    EXPECT_EQ(rct->Irctop, 1);
    // Gives a layer's value if all six cells hold it, otherwise -1. A row without stored values
    // gives -1 too, because an empty list does not equal a list of six.
    const auto layerValue = [&](const char* row, int layer, int species) {
        QList<double> values;
        model->readStoredReals(row, layer, -1, species, values);
        return values == QVector<double>(6, values.value(0)).toList() ? values.value(0) : -1.0;
    };
    EXPECT_EQ(layerValue("MDT_BulkDensity", 0, -1), 1.5);
    EXPECT_EQ(layerValue("MDT_BulkDensity", 2, -1), 1.7);
    EXPECT_EQ(layerValue("MDT_MT3DRCT_Kd", 2, 0), 0.1);
    EXPECT_EQ(layerValue("MDT_MT3DRCT_Kd", 1, 1), 0.3);
    EXPECT_EQ(layerValue("MDT_MT3DRCT_RC11", 2, 0), 0.03);
    EXPECT_EQ(layerValue("MDT_MT3DRCT_RC11", 0, 1), 0.005);
    EXPECT_TRUE(text.contains("....Read 2A. RHOB(NLAY), one value per layer...[OK]\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("....Read 3A. SP1(NLAY) for Species 2, one value per layer...[OK]\r\n"));
    EXPECT_TRUE(text.contains("layers.rct, line 3: IRCTOP is 1 (one value per layer): MT3D-USGS 1.1.0 gives the file's value of RHOB, SP1 "
                              "to layer 1 alone, and layers 2 to 3 other values"))
        << text.toStdString();

    const QStringList written = lines();
    EXPECT_EQ(written.first(), "         1         1         1         0         0");
    EXPECT_EQ(written.filter("(NCOL, NROW)").size(), 0) << "no array of the grid's cells";
    EXPECT_EQ(written.filter("(NLAY)").size(), 1 + 4 * 2) << "RHOB, then SP1, SP2, RC1 and RC2 of both species";
    EXPECT_TRUE(written.contains("       103         1                            -1  -- 2A. RHOB(NLAY) for Layer 1 to 3"))
        << written.join("\n").toStdString();
    // lines() has already stored IRCTOP 1. The 2 set here exists only in memory, and the reload
    // has to replace it.
    rct->Irctop = 2;
    rct->GetBasicSettingsXML();
    EXPECT_EQ(rct->Irctop, 1) << "stored with the settings";
    // Read again, the written file gives the same values and is written the same.
    ASSERT_TRUE(rct->ImportFromMt3dFile(&log, fileWith("again.rct", written.join("\r\n") + "\r\n")));
    EXPECT_EQ(layerValue("MDT_MT3DRCT_Kd", 1, 1), 0.3);
    EXPECT_EQ(lines(), written);

    // One cell of one species in one layer differs, 0.35 against 0.3. IRCTOP holds for the whole
    // file, so every array changes to the cell form: RHOB and four arrays for each of two species
    // make 9, times 3 layers is 27 records.
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DRCT_Kd", 1, -1, 1, {0.3, 0.3, 0.3, 0.3, 0.3, 0.35}));
    const QStringList cells = lines();
    EXPECT_EQ(cells.first(), "         1         1         2         0         0");
    EXPECT_EQ(cells.filter("(NCOL, NROW)").size(), 3 * (1 + 4 * 2)) << "each array for each of the 3 layers";
    EXPECT_EQ(cells.filter("(NLAY)").size(), 0);
}

// What the writer writes the import reads back into the same rows; the dual-domain choice keeps
// its distribution coefficient (the writer's SP1) as Kd.
TEST_F(Mt3dRCTPackageTest, WrittenFilesReadBack)
{
    struct Case
    {
        int isothm, ireact;
        bool igetsc;
        QStringList rows;
    };
    // Six different values, one to a cell, so a mix-up of rows or columns would not pass unseen.
    const QList<double> values = {0.5, 1.5, 2.5, 3.5, 4.5, 5.5};
    // The rows listed with a case are the stored arrays its choice makes the file carry. IGETSC
    // adds the initial sorbed concentration in the first case.
    for (const Case& c : {Case{5, 1, true, {"MDT_MT3DRCT_PorosityIm", "MDT_MT3DRCT_Kd", "MDT_MT3DRCT_1stMTR_DD",
                                           "MDT_MT3DRCT_RC11", "MDT_MT3DRCT_RC21", "MDT_MT3DRCT_SrconcSorb"}},
                          Case{2, 100, false, {"MDT_BulkDensity", "MDT_MT3DRCT_Kf", "MDT_MT3DRCT_FreundlichA",
                                              "MDT_MT3DRCT_RC14", "MDT_MT3DRCT_RC24"}},
                          Case{-6, 2, false, {"MDT_MT3DRCT_Kdm", "MDT_MT3DRCT_Kdim", "MDT_MT3DRCT_RC12", "MDT_MT3DRCT_Ks"}}}) {
        // Each case has a model of its own. Adding 10 keeps a minus sign out of the names, which
        // are rt15, rt12 and rt4.
        auto m = makeModel(QStringLiteral("rt%1").arg(c.isothm + 10), 3, 2, 2, 1);
        ZMt3dData& t = *m->GetMt3dData();
        testsupport::setActiveSpecies(t, {"A", "B"});
        t.rct->Isothm = c.isothm;
        t.rct->Ireact = c.ireact;
        t.rct->Igetsc = c.igetsc;
        ASSERT_TRUE(t.rct->SetBasicSettingsXML());
        // Bulk density and immobile porosity are stored without a species, as -1; the other rows
        // are tried on the second species.
        const auto speciesOf = [](const QString& row) {
            return row == "MDT_BulkDensity" || row == "MDT_MT3DRCT_PorosityIm" ? -1 : 1;
        };
        for (const QString& row : c.rows)
            ASSERT_TRUE(m->writeStoredReals(row, 1, -1, speciesOf(row), values));
        const QString text = writtenFile(*t.rct);
        // The rows are emptied once the file is written, and both choices are set to 0 after that,
        // so what is found after the import can only come from the file.
        for (const QString& row : c.rows)
            ASSERT_TRUE(m->writeStoredReals(row, 1, -1, speciesOf(row), {}));
        t.rct->Isothm = t.rct->Ireact = 0;
        QString logText;
        QTextStream log(&logText);
        ASSERT_TRUE(t.rct->ImportFromMt3dFile(&log, fileWith("back.rct", text))) << logText.toStdString();
        EXPECT_EQ(t.rct->Isothm, c.isothm);
        for (const QString& row : c.rows) {
            QList<double> read;
            m->readStoredReals(row, 1, -1, speciesOf(row), read);
            EXPECT_EQ(read, values) << row.toStdString() << " of ISOTHM " << c.isothm;
        }
        // The test never stored this row. The file carries one initial sorbed concentration, and
        // the import puts it here as well as into MDT_MT3DRCT_SrconcSorb.
        if (c.igetsc) {
            QList<double> immobile;
            m->readStoredReals("MDT_MT3DRCT_SrconcIm", 1, -1, 1, immobile);
            EXPECT_EQ(immobile, values) << "the initial sorbed concentration fills both rows";
        }
    }
}

}  // namespace
