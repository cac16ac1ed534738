// Import of whole transport models: the name file's lines and files, the order of the package
// imports, the SEAWAT switch-off, the shared MT3D-USGS fixtures, and single package files.
#include "core/transport/TransportTestProject.h"
#include "core/formats/ModflowInputReader.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/SeawatVDFPackage.h"
#include "core/transport/SeawatVSCPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>

using testsupport::RecordingInteraction;

namespace {

// Holds the comparable part of one name file line. Google Test compares whole lists of it, so a
// check covers the number of entries, their order and the three texts at once.
struct Entry
{
    // The comparison in operator== is case-sensitive. The tests expect the type in lower case
    // however the name file spells it, and the unit as text, so "1" and "01" would differ.
    QString type;
    QString path;
    QString unit;
    bool operator==(const Entry& other) const { return type == other.type && path == other.path && unit == other.unit; }
};

// The transport data keeps pointers to its entries. The fields are copied out here so that
// expected and actual lists compare by content and a failure does not come down to two different
// addresses.
QList<Entry> entriesOf(const ZMt3dData& transport)
{
    QList<Entry> entries;
    for (const Mt3dInputFile* file : transport.inputFiles)
        entries.append({file->fileType, file->path, file->unit});
    return entries;
}

// Joins the Google Test fixture with the project helper whose folder, fileWith, makeModel and
// writtenFile the tests use. Every test gets its own instance, so models and files made in one
// test are not carried into the next through members.
class Mt3dModelImportTest : public ::testing::Test, public TransportTestProject
{
protected:
    // The p7 fixture copied into the project's folder (read-only fixtures stay untouched), with
    // a name file of the given lines.
    QString p7WithNameFile(const QString& lines)
    {
        // The folder name is fixed, so a second call within one test works on the same "p7" folder
        // and rewrites test_mt.nam. A test that edits p7.btn or p7.dsp has to do so after this
        // call, because the files are not there before it.
        const QString copy = folder.filePath("p7");
        // EXPECT is used because the function returns a value: the ASSERT macros return without
        // one and compile only in functions returning void. A failed copy is therefore reported
        // while the test runs on.
        EXPECT_TRUE(testsupport::copyFixtureFolder("mt3dusgs/p7", copy));
        const QString nameFile = copy + "/test_mt.nam";
        EXPECT_TRUE(testsupport::writeWholeFile(nameFile, lines.toLatin1()));
        return nameFile;
    }

    // The arguments are columns, rows, layers and stress periods, in that order, and must agree
    // with the p7 files. An array of one layer then has 21 * 15 = 315 values.
    std::unique_ptr<ZModflowData> p7Model() { return makeModel("p7", 21, 15, 8, 1); }

    // Being a member, it exists before a test body runs and outlives the models created there.
    // Tests read the recorded messages, questions and progress steps from it, and one sets the
    // answers to be given.
    RecordingInteraction interaction;
};

TEST_F(Mt3dModelImportTest, NameFileLineFormsGiveTheSameEntries)
{
    // The files must exist, since a listed input file that is not found refuses the name file.
    // Their content is a mere "x", which is enough because reading the name file does not parse
    // the files it lists.
    fileWith("a.btn", "x");
    fileWith("a.adv", "x");
    const QString plain = fileWith("plain.nam", "BTN 1 a.btn\nADV 2 a.adv\n");
    // Covers a comment line, an empty line, leading blanks and a tab, commas as separators, a
    // quoted name, a lower-case type, a file name in another case and a trailing status word. The
    // entry for A.ADV must still carry the path a.adv, as the file is spelled on disk.
    const QString varied = fileWith("varied.nam", "# comment\n\n  BTN,1,\"a.btn\"\n\tadv 2 A.ADV old\n");
    auto model = makeModel("n1", 2, 2, 1, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    ASSERT_TRUE(transport.readNameFile(plain, nullptr));
    const QList<Entry> expected = {{"btn", folder.filePath("a.btn"), "1"}, {"adv", folder.filePath("a.adv"), "2"}};
    EXPECT_EQ(entriesOf(transport), expected);
    // The same transport data reads a second name file. Two entries are expected and not four, so
    // a new read must replace the list and not add to it.
    ASSERT_TRUE(transport.readNameFile(varied, nullptr));
    EXPECT_EQ(entriesOf(transport), expected);
}

// A transport name file's entry that leads out of its folder is asked about before anything is
// read, naming the file; refused, no entry is kept.
TEST_F(Mt3dModelImportTest, AnEntryLeadingOutOfTheFolderIsAskedAbout)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath("model") && QDir(folder.path()).mkpath("elsewhere"));
    fileWith("model/a.btn", "x");
    fileWith("elsewhere/b.adv", "x");
    const QString nameFile = fileWith("model/t.nam", "BTN 1 a.btn\nADV 2 ../elsewhere/b.adv\n");
    for (const UserInteraction::Answer answer : {UserInteraction::No, UserInteraction::Yes}) {
        // A new model for either answer keeps entries accepted in one round from being counted in
        // the other. The recorded questions are cleared for the same reason, as the recorder is
        // shared by both rounds.
        auto model = makeModel(answer == UserInteraction::Yes ? "out_yes" : "out_no", 2, 2, 1, 1);
        ZMt3dData& transport = *model->GetMt3dData();
        interaction.questions.clear();
        interaction.answers = {answer};
        EXPECT_EQ(transport.readNameFile(nameFile, nullptr), answer == UserInteraction::Yes);
        // One question for two entries: a.btn lies beside the name file and needs none.
        ASSERT_EQ(interaction.questions.size(), 1);
        // The question shows the resolved path. From the folder "model", "../elsewhere/b.adv"
        // becomes "elsewhere/b.adv" under the project folder, so the user sees where the file
        // really is.
        EXPECT_TRUE(interaction.questions.first().contains("- " + folder.filePath("elsewhere/b.adv") + "\n   outside the folder "))
            << interaction.questions.first().toStdString();
        // A refusal drops the harmless a.btn as well, giving 0 entries and not 1. A half-read list
        // would otherwise look like a complete model.
        EXPECT_EQ(transport.inputFiles.size(), answer == UserInteraction::Yes ? 2 : 0);
    }
}

// A later entry of an earlier one's type and unit is the one read: SEAWAT closes the unit's file
// to open the later one there (MT3D's own name-file check refuses a unit given twice first).
TEST_F(Mt3dModelImportTest, AnEntryOfTheTypeAndUnitOfAnEarlierOneTakesItsPlace)
{
    fileWith("a.btn", "x");
    fileWith("first.vdf", "x");
    fileWith("second.vdf", "x");
    const QString nameFile = fileWith("twice.nam", "VDF 31 first.vdf\nBTN 1 a.btn\nVDF 31 second.vdf\n");
    auto model = makeModel("t1", 2, 2, 1, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    ASSERT_TRUE(transport.readNameFile(nameFile, nullptr));
    // The earlier VDF entry is gone and the later one stands where its own line puts it, after
    // BTN. Overwriting the first entry in place would give the order vdf, btn and fail here.
    const QList<Entry> expected = {{"btn", folder.filePath("a.btn"), "1"}, {"vdf", folder.filePath("second.vdf"), "31"}};
    EXPECT_EQ(entriesOf(transport), expected);
}

// Relative names are taken from the folder of the name file, with a backslash accepted as
// separator and case ignored. Files the engine writes itself are exempt from the check for
// existence and leave no entry.
TEST_F(Mt3dModelImportTest, ListedFilesResolveBesideTheNameFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath("data"));
    fileWith("data/P7.BTN", "x");
    fileWith("p7.dsp", "x");
    const QString nameFile = fileWith("t.nam", "GLOBAL 6 missing.glo\nBTN 1 data\\p7.btn\nDSP 3 P7.DSP\n"
                                               "LIST 16 missing.list\nDATA(BINARY) 201 missing.ucn\n");
    auto model = makeModel("n2", 2, 2, 1, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    QString log;
    QTextStream logStream(&log);
    ASSERT_TRUE(transport.readNameFile(nameFile, &logStream)) << "engine outputs need not exist";
    // Five lines give two entries, because GLOBAL, LIST and DATA(BINARY) are not inputs.
    // "data\p7.btn" is found as data/P7.BTN and "P7.DSP" as p7.dsp, both in the spelling on disk.
    const QList<Entry> expected = {{"btn", folder.filePath("data/P7.BTN"), "1"}, {"dsp", folder.filePath("p7.dsp"), "3"}};
    EXPECT_EQ(entriesOf(transport), expected);

    // A listed input file that is not there refuses the name file, named with its line.
    const QString withoutAdvection = fileWith("u.nam", "BTN 1 data\\p7.btn\n\nADV 2 missing.adv\n");
    EXPECT_FALSE(transport.readNameFile(withoutAdvection, &logStream));
    const QString refusal = ModflowInputReader::location(withoutAdvection, 3) +
                            ": the file \"missing.adv\" listed for the file type ADV is not found";
    EXPECT_EQ(model->importFailure(), refusal);
    logStream.flush();
    EXPECT_TRUE(log.contains(refusal)) << log.toStdString();

    // The engine opens the name as written: a file of that name beside the name file is not it.
    model->setImportFailure(QString());
    const QString inAFolderNotThere = fileWith("v.nam", "BTN 1 data\\p7.btn\nDSP 3 gone\\P7.DSP\n");
    EXPECT_FALSE(transport.readNameFile(inAFolderNotThere, &logStream));
    // The name is reported with a forward slash and in lower case, "gone/p7.dsp" for
    // "gone\P7.DSP". The earlier failure was cleared first, so the text compared here can come
    // only from this read.
    EXPECT_EQ(model->importFailure(), ModflowInputReader::location(inAFolderNotThere, 2) +
                                          ": the file \"gone/p7.dsp\" listed for the file type DSP is not found");

    // A name file that cannot be opened also returns false, and the reason goes to the log stream,
    // with a Windows line end.
    EXPECT_FALSE(transport.readNameFile(folder.filePath("absent.nam"), &logStream));
    EXPECT_TRUE(log.contains("....Could not open the name file for reading.\r\n"));
}

// The FTL entry's PRINT (the engine echoes the link file's flows into its listing, as with the
// basic transport file's FTLPRINT) among the two words after the file name, in any case, is kept
// and written again; a PRINT after them the engine does not read.
TEST_F(Mt3dModelImportTest, TheLinkFileEntrysPrintIsKeptAsRead)
{
    fileWith("a.ftl", "x");
    auto model = makeModel("ftl", 2, 2, 1, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    // One model reads all five forms in turn, so the flag must be assigned on every read and not
    // merely switched on: the fourth entry has to turn it off after the third. In the last entry
    // PRINT is the third word after the file name, one too late to count.
    for (const auto& [entry, print] : {std::pair<const char*, bool>{"FTL 0 a.ftl print", true},
                                       {"FTL 10 a.ftl FREE PRINT", true},
                                       {"FTL,0,a.ftl,Print,free", true},
                                       {"FTL 0 a.ftl free", false},
                                       {"FTL 0 a.ftl free old print", false}}) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(transport.readNameFile(fileWith("t.nam", QString("LIST 0 t.m3d\n%1\n").arg(entry)), nullptr));
        EXPECT_EQ(transport.FtlEntryPrint, print);
        ASSERT_TRUE(transport.writeMt3dNameFile(folder.filePath("written.nam")));
        // The written name file is split at its Windows line ends and the line starting with "FTL
        // " is picked. If there were none, value(0) would give an empty string and no access out
        // of range.
        const QString ftl = QString::fromLatin1(testsupport::readWholeFile(folder.filePath("written.nam")))
                                .split("\r\n")
                                .filter(QRegularExpression("^FTL "))
                                .value(0);
        EXPECT_EQ(ftl.endsWith(" PRINT"), print) << ftl.toStdString();
    }
}

TEST_F(Mt3dModelImportTest, WithoutBasicTransportNothingIsImported)
{
    auto model = p7Model();
    ZMt3dData& transport = *model->GetMt3dData();
    const QString nameFile = p7WithNameFile("LIST 0 p7.m3d\nADV 0 p7.adv\nGCG 0 p7.gcg\nFTL 0 p7.ftl\n");
    // The name file does list p7.gcg, whose import would assign ITER1. Finding the old value
    // afterwards shows that the missing BTN entry stops the import before any other package is
    // read.
    const int iter1 = transport.gcg->ITER1;
    // The outcome converts to a success flag and also carries an offer to view the log: the
    // question, the file's path and the default answer. The import does not ask by itself, so the
    // recorder must hold no question at the end.
    const ImportOutcome refused = transport.importMt3dModel(QString(), nameFile);
    EXPECT_FALSE(refused);
    ASSERT_FALSE(interaction.messages.isEmpty());
    EXPECT_EQ(interaction.messages.first(),
              "The input file for the Basic Transport (BTN) package\nis not listed in the name file.");
    EXPECT_EQ(transport.gcg->ITER1, iter1);
    EXPECT_TRUE(refused.log.question.startsWith("Failed to read the input files of the selected model."));
    EXPECT_EQ(refused.log.path, model->GetModelFolder(true) + "/mt3d_import_log.txt");
    EXPECT_EQ(refused.log.defaultAnswer, UserInteraction::No);
    EXPECT_TRUE(interaction.questions.isEmpty()) << "the interface asks";
    // GetModelFolderPath is joined to the file name directly, whereas GetModelFolder above needs a
    // "/" in between. Mixing them up would look for the log under a wrong name.
    EXPECT_TRUE(QFileInfo::exists(model->GetModelFolderPath(false) + "mt3d_import_log.txt"));
}

// BTN is listed after DSP and ADV here, yet must be imported before them; the others keep the
// order of their lines. The SFT line names p7.adv merely to have an existing file.
TEST_F(Mt3dModelImportTest, BasicTransportComesFirstThenNameFileOrder)
{
    auto model = p7Model();
    ZMt3dData& transport = *model->GetMt3dData();
    const QString nameFile =
        p7WithNameFile("LIST 0 p7.m3d\nDSP 0 p7.dsp\nADV 0 p7.adv\nBTN 0 p7.btn\nSFT 19 p7.adv\nGCG 0 p7.gcg\nFTL 0 p7.ftl\n");
    const ImportOutcome imported = transport.importMt3dModel(QString(), nameFile);
    ASSERT_TRUE(imported) << interaction.messages.join("\n").toStdString();
    const QString log = QString::fromLatin1(testsupport::readWholeFile(model->GetModelFolderPath(false) + "mt3d_import_log.txt"));
    // The log is written as the import goes, so positions in it stand for order in time. indexOf
    // gives -1 for a missing text: checking btn against 0 and then each later package against the
    // one before it proves presence and order together.
    const int btn = log.indexOf("Import " + transport.btn->m_qsDescription);
    const int dsp = log.indexOf("Import " + transport.dsp->m_qsDescription);
    const int adv = log.indexOf("Import " + transport.adv->m_qsDescription);
    EXPECT_TRUE(log.startsWith("DateTime: ")) << log.left(100).toStdString();
    EXPECT_GE(btn, 0) << log.toStdString();
    EXPECT_GT(dsp, btn);
    EXPECT_GT(adv, dsp);
    // SFT cannot be imported without the SFR2 package. That is logged and the walk continues, as
    // the values of GCG, listed after it, confirm below.
    EXPECT_TRUE(log.contains("The required SFR2 package has not been defined.")) << "and the walk goes on";
    EXPECT_TRUE(imported.log.question.startsWith("The data sets of selected model has been imported successfully."));

    // What the files say (p7.adv, p7.gcg, p7.dsp).
    EXPECT_EQ(transport.adv->MIXELM, Mt3dADVPackage::TVD);
    EXPECT_DOUBLE_EQ(transport.adv->PERCEL, 1.0);
    EXPECT_EQ(transport.gcg->MXITER, 1);
    EXPECT_EQ(transport.gcg->ITER1, 200);
    EXPECT_EQ(transport.gcg->ISOLVE, 2) << "the modified incomplete Cholesky preconditioner (file code 3)";
    EXPECT_DOUBLE_EQ(transport.gcg->CCLOSE, 1e-6);
    QList<double> al;
    // Reads the dispersivities back from the model's stored data and not from the package object,
    // so the check covers what the import saved. The count is that of one layer, 21 * 15.
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, al));
    ASSERT_EQ(al.size(), 21 * 15);
    EXPECT_DOUBLE_EQ(al.first(), 10.0);
    EXPECT_TRUE(transport.btn->Active && transport.adv->Active && transport.dsp->Active && transport.gcg->Active);

    // The status bar named each package while it was read, and names none once the import ended.
    ASSERT_GE(interaction.progressSteps.size(), 2);
    // The last step is the one that clears the status bar, so the last package read is the one
    // before it. The size check above keeps this index from going negative.
    EXPECT_EQ(interaction.progressSteps.at(interaction.progressSteps.size() - 2).package, "GCG Package");
    EXPECT_EQ(interaction.progressSteps.last().action, ProgressStep::None);
}

// Both shared MT3D-USGS models import whole without their flow models: the point sources of
// their mixing files find no boundary cell to fill, specified concentrations become arrays.
TEST_F(Mt3dModelImportTest, SharedFixturesImportWhole)
{
    // One row per fixture: its folder name, its name file, the grid in the order makeModel takes
    // it, and the expected advection scheme and specified-concentration switch.
    struct Case
    {
        const char* name;
        const char* nameFile;
        int ncol, nrow, nlay, nper;
        int mixelm;
        bool specifiedConcentrations;
    };
    // The rows differ in what they exercise: p7 has several layers and one period, cts1 one layer
    // and two periods. The model must be built with the fixture's own dimensions, as its arrays
    // are read by them.
    for (const Case& c : {Case{"p7", "p7_mt.nam", 21, 15, 8, 1, Mt3dADVPackage::TVD, false},
                          Case{"cts1", "cts1_mt.nam", 31, 31, 1, 2, Mt3dADVPackage::FiniteDifference, true}}) {
        const QString copy = folder.filePath(QString("fixture_") + c.name);
        ASSERT_TRUE(testsupport::copyFixtureFolder(QString("mt3dusgs/") + c.name, copy));
        auto model = makeModel(c.name, c.ncol, c.nrow, c.nlay, c.nper);
        ZMt3dData& transport = *model->GetMt3dData();
        EXPECT_TRUE(transport.importMt3dModel(QString(), copy + "/" + c.nameFile)) << c.name;
        EXPECT_EQ(transport.adv->MIXELM, c.mixelm) << c.name;
        EXPECT_TRUE(transport.btn->Active && transport.adv->Active && transport.dsp->Active) << c.name;
        EXPECT_TRUE(transport.ssm->Active && transport.gcg->Active) << c.name;
        EXPECT_EQ(transport.ssm->SPECIFIED_CONC, c.specifiedConcentrations) << c.name;
        const QString log = QString::fromLatin1(testsupport::readWholeFile(model->GetModelFolderPath(false) + "mt3d_import_log.txt"));
        EXPECT_TRUE(log.contains("Import " + transport.gcg->m_qsDescription)) << log.toStdString();
        // Both arrays are read layer by layer, and the log names each layer. Layer 1 is checked
        // because it exists in both fixtures.
        for (const char* layerArray : {"11. PRSITY", "12. ICBUND"}) {
            EXPECT_TRUE(log.contains(QString("....Read %1(NCOL,NROW) for Layer 1...[OK]").arg(layerArray)))
                << log.toStdString();
        }
    }
}

// A listed file of a type the program does not build is named by type and file in the log,
// and the outcome says the model is incomplete rather than imported successfully.
TEST_F(Mt3dModelImportTest, FilesNotReadAreNamedAndTheModelIsIncomplete)
{
    struct Case
    {
        const char* what;
        QString lines;
        // Expected "TYPE file" texts in name file order, such as "TOB p7.dsp" before "HSS p7.ssm".
        // An empty list means that the model counts as completely imported.
        QStringList passedOver;
    };
    // The types that are not built point to other p7 files, since a listed input that does not
    // exist would refuse the whole name file. Their content does not matter because they are
    // passed over. LIST, FTL and DATA(BINARY) are not reported as unread.
    const Case cases[] = {
        {"contaminant treatment", "LIST 0 p7.m3d\nBTN 0 p7.btn\nCTS 0 p7.adv\nADV 0 p7.adv\nGCG 0 p7.gcg\nFTL 0 p7.ftl\n",
         {"CTS p7.adv"}},
        {"two unread", "LIST 0 p7.m3d\nBTN 0 p7.btn\nADV 0 p7.adv\nTOB 0 p7.dsp\nHSS 0 p7.ssm\nGCG 0 p7.gcg\nFTL 0 p7.ftl\n",
         {"TOB p7.dsp", "HSS p7.ssm"}},
        {"all read", "LIST 0 p7.m3d\nBTN 0 p7.btn\nADV 0 p7.adv\nGCG 0 p7.gcg\nFTL 0 p7.ftl\nDATA(BINARY) 201 p7.ucn\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = p7Model();
        ZMt3dData& transport = *model->GetMt3dData();
        const ImportOutcome imported = transport.importMt3dModel(QString(), p7WithNameFile(c.lines));
        // Passing over a file is no failure: the outcome is still true, and only its question says
        // that the model is incomplete.
        EXPECT_TRUE(imported);
        EXPECT_EQ(transport.passedOverFiles, c.passedOver);
        const QString log = QString::fromLatin1(testsupport::readWholeFile(model->GetModelFolderPath(false) + "mt3d_import_log.txt"));
        const QString outcome = imported.log.question;
        for (const QString& file : c.passedOver) {
            // The log gives the type in lower case and the outcome as listed. "CTS p7.adv" is cut
            // at the blank to "CTS" and lowered to "cts" for the search in the log.
            const QString type = file.section(' ', 0, 0).toLower();
            EXPECT_TRUE(log.contains("The file type '" + type + "' (")) << log.toStdString();
            EXPECT_TRUE(outcome.contains(file)) << outcome.toStdString();
        }
        EXPECT_EQ(outcome.startsWith("The model is incomplete"), !c.passedOver.isEmpty()) << outcome.toStdString();
        EXPECT_EQ(outcome.contains("imported successfully"), c.passedOver.isEmpty()) << outcome.toStdString();
        EXPECT_FALSE(log.contains("'list'") || log.contains("'ftl'") || log.contains("'data(binary)'")) << log.toStdString();
    }
}

// What the engine read of a fixture's basic transport file (its listing) is what our file
// gives it: the units, the layer types (confined or not), the cell widths, the observation points
// and each period's length, which may differ from the flow model's (p7: 100 d of transport on a
// 25 d steady flow period; the model here has cells of 10, cts1's file of 900; its layers are
// convertible, cts1's transport layer confined).
TEST_F(Mt3dModelImportTest, WrittenBasicTransportKeepsWhatTheEngineRead)
{
    for (const char* name : {"p7", "cts1"}) {
        SCOPED_TRACE(name);
        const QString copy = folder.filePath(QString("btn_") + name);
        ASSERT_TRUE(testsupport::copyFixtureFolder(QString("mt3dusgs/") + name, copy));
        // Takes the fixture's transport name file by its ending, for instance p7_mt.nam.
        const QString mtName = QDir(copy).entryList({"*_mt.nam"}).value(0);
        // The engine's own listing supplies the expected values, which keeps the test independent
        // of our reader: a value misread on import cannot also be misread in the expectation.
        const QString listing = QString::fromLatin1(testsupport::readWholeFile(copy + "/" + name + ".m3d"));
        const QStringList listed = listing.split('\n');

        QStringList units;
        QList<ZMt3dData::ObservationCell> cells;
        QList<double> lengths;
        QMap<QString, double> widths;  // the listing's constant DELR and DELC
        QList<bool> confined;          // by layer: LAYCON 0
        for (int i = 0; i < listed.size(); ++i) {
            const QString line = listed.at(i);
            // The table starts two lines below this heading and ends at the first line that is not
            // two integers. From a row "2 0" the second number is taken, and 0 means that layer 2
            // is confined.
            if (line.contains("LAYER NUMBER  AQUIFER TYPE"))
                for (int k = i + 2; k < listed.size() && QRegularExpression("^ +\\d+ +-?\\d+\\s*$").match(listed.at(k)).hasMatch(); ++k)
                    confined << (listed.at(k).simplified().section(' ', 1, 1).toInt() == 0);
            // One line holds all the units, parted by semicolons, and the text after " IS " in
            // each part is the unit. Three parts give the three units required below.
            if (line.contains("UNIT FOR TIME IS"))
                for (const QString& part : line.split(';'))
                    units << part.section(" IS ", 1).trimmed();
            // The rows run to the next blank line. The first number is the running number and is
            // skipped, so "1 4 8 9" gives layer 4, row 8, column 9.
            if (line.contains("NUMBER  LAYER   ROW   COLUMN"))
                for (int k = i + 1; k < listed.size() && !listed.at(k).trimmed().isEmpty(); ++k) {
                    const QStringList f = listed.at(k).simplified().split(' ');
                    cells.append({f.value(1).toInt(), f.value(2).toInt(), f.value(3).toInt()});
                }
            for (const char* width : {"DELR", "DELC"})
                if (line.contains(QString("(%1)  =").arg(width)))
                    widths.insert(width, line.section('=', 1).trimmed().toDouble());
            // The line comes once per stress period, so the number of lengths collected is also
            // the number of periods the model is built with.
            if (line.contains("LENGTH OF CURRENT STRESS PERIOD ="))
                lengths << line.section('=', 1).trimmed().toDouble();
        }
        // These guards matter because the loops below run over the collected values: had the scan
        // found nothing, they would pass without checking anything. The observation cells need no
        // guard, as their number is compared with the written NOBS, zero included.
        ASSERT_EQ(units.size(), 3);
        ASSERT_FALSE(lengths.isEmpty());
        ASSERT_EQ(widths.size(), 2);
        ASSERT_FALSE(confined.isEmpty());

        // NLAY NROW NCOL of the file's dimension record.
        const QStringList d =
            QString::fromLatin1(testsupport::readWholeFile(copy + "/" + name + ".btn")).split('\n').value(2).simplified().split(' ');
        // The file's order is the reverse of makeModel's: layers, rows, columns against columns,
        // rows, layers. For p7 the record begins 8 15 21 and the model is made with 21, 15, 8.
        auto model = makeModel(name, d.value(2).toInt(), d.value(1).toInt(), d.value(0).toInt(), lengths.size());
        ZMt3dData& transport = *model->GetMt3dData();
        ASSERT_TRUE(transport.importMt3dModel(QString(), copy + "/" + mtName));

        transport.TransportModel = ZMt3dData::MT3DUSGS;
        const QStringList written = writtenFile(*transport.btn).split("\r\n");
        // The line of units has no label, so it is found by its shape, the first line of exactly
        // three words from index 3 on. The layer types are then located relative to it, and a line
        // added in between would shift them.
        const int unitLine = written.indexOf(QRegularExpression("^\\s*\\S+\\s+\\S+\\s+\\S+$"), 3);
        ASSERT_GE(unitLine, 0);
        EXPECT_EQ(written.at(unitLine).simplified().split(' '), units) << written.at(unitLine).toStdString();
        // LAYCON(NLAY), (40I2), after the line kept for TRNOP.
        const QString layerTypes = written.value(unitLine + 2);
        // Two characters per layer, so 8 layers give a line of 16. The check holds while all
        // layers fit on one line, which is up to 40.
        ASSERT_EQ(confined.size(), layerTypes.size() / 2) << layerTypes.toStdString();
        // Layer k + 1 occupies characters 2k and 2k + 1, so layer 3 is at 4 and 5. Only zero
        // against non-zero is compared, as that alone tells confined from not confined here.
        for (int k = 0; k < confined.size(); ++k)
            EXPECT_EQ(layerTypes.mid(2 * k, 2).trimmed().toInt() == 0, confined.at(k)) << "layer " << k + 1;
        for (const char* width : {"DELR", "DELC"}) {
            // The search text is the record's label, "-- 7. DELR(" or "-- 8. DELC(". Wrapping
            // "DELR" in a QString compares the texts; two bare character pointers would compare
            // addresses.
            const QString line = written.filter(QString("-- %1. %2(").arg(width == QString("DELR") ? 7 : 8).arg(width)).value(0);
            // A constant record: IREAD 0, then the value.
            EXPECT_EQ(line.left(10).trimmed(), "0") << line.toStdString();
            EXPECT_DOUBLE_EQ(line.mid(10, 10).toDouble(), widths.value(width)) << line.toStdString();
        }
        const int nobsLine = written.indexOf(QRegularExpression(".* -- 18. NOBS, NPROBS$"));
        ASSERT_GE(nobsLine, 0);
        EXPECT_EQ(written.at(nobsLine).left(10).trimmed().toInt(), cells.size());
        for (int k = 0; k < cells.size(); ++k) {
            // The observation records follow NOBS directly, each with layer, row and column
            // right-aligned in fields of ten characters. The whole line is compared, so a shifted
            // field fails even when its number is right.
            const QString line = written.value(nobsLine + 1 + k);
            EXPECT_EQ(line, QString("%1%2%3").arg(cells[k].layer, 10).arg(cells[k].row, 10).arg(cells[k].column, 10));
        }
        for (int p = 0; p < lengths.size(); ++p) {
            // The list search matches whole strings, hence the leading ".*". The number ends the
            // pattern, so period 1 is not mistaken for period 10.
            const int periodLine = written.indexOf(QRegularExpression(QString(".* -- 21. PERLEN .* Period %1$").arg(p + 1)));
            ASSERT_GE(periodLine, 0);
            EXPECT_DOUBLE_EQ(written.at(periodLine).left(10).toDouble(), lengths.at(p));
        }
        // The storage option must not turn up in the output of its own accord; the next test
        // covers a file that does name it.
        EXPECT_FALSE(written.join('\n').contains("LEGACY99STORAGE"));
    }
}

// The storage option of MT3D-USGS 1.x is kept; a model whose name file lists no dispersion file
// gets none written.
TEST_F(Mt3dModelImportTest, LegacyStorageKeptAndUnlistedPackagesNotWritten)
{
    auto model = p7Model();
    ZMt3dData& transport = *model->GetMt3dData();
    const QString nameFile = p7WithNameFile("LIST 0 p7.m3d\nBTN 0 p7.btn\nADV 0 p7.adv\nGCG 0 p7.gcg\nSSM 0 p7.ssm\nFTL 0 p7.ftl\n");
    QStringList btn = QString::fromLatin1(testsupport::readWholeFile(folder.filePath("p7/p7.btn"))).split('\n');
    // Index 2 puts the keyword after the two heading lines and ahead of the dimension record. The
    // file is written back under its old name, so the name file needs no change.
    btn.insert(2, "LEGACY99STORAGE");
    ASSERT_TRUE(testsupport::writeWholeFile(folder.filePath("p7/p7.btn"), btn.join('\n').toLatin1()));
    // The package has to be on beforehand, otherwise finding it off after the import would prove
    // nothing.
    ASSERT_TRUE(transport.dsp->Active);
    ASSERT_TRUE(transport.importMt3dModel(QString(), nameFile));
    EXPECT_TRUE(transport.Legacy99Storage);
    EXPECT_FALSE(transport.dsp->Active);
    EXPECT_FALSE(transport.rct->Active);
    EXPECT_TRUE(transport.adv->Active && transport.gcg->Active && transport.ssm->Active);
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    // The option returns on the third line, the same place it was read from.
    EXPECT_TRUE(writtenFile(*transport.btn).split("\r\n").value(2).contains("LEGACY99STORAGE"));
}

// A model's arrays are read in the form the basic transport file names: MT3D's fixed records
// without MODFLOWSTYLEARRAYS (a MODFLOW record stops the engine), MODFLOW's with it (where
// MT3D's code 103 is the unit of the values); the program writes them in that form again. A
// file read on its own afterwards takes either form.
TEST_F(Mt3dModelImportTest, ArraysAreReadInTheFormTheBasicTransportFileNames)
{
    const QString names = "LIST 0 p7.m3d\nBTN 0 p7.btn\nADV 0 p7.adv\nDSP 0 p7.dsp\nGCG 0 p7.gcg\nSSM 0 p7.ssm\nFTL 0 p7.ftl\n";
    // Imports p7 once with the keyword present or not and with the given first record in the
    // dispersion file. It returns the model on success and null on failure, and fills the log in
    // both cases, so that refused imports can be examined too.
    const auto importWith = [&](bool keyword, const QString& firstDispersivity, QString& log) {
        auto model = p7Model();
        const QString nameFile = p7WithNameFile(names);
        const QString btn = folder.filePath("p7/p7.btn"), dsp = folder.filePath("p7/p7.dsp");
        QStringList lines = QString::fromLatin1(testsupport::readWholeFile(btn)).split('\n');
        if (keyword)
            lines.insert(2, "MODFLOWSTYLEARRAYS");
        EXPECT_TRUE(testsupport::writeWholeFile(btn, lines.join('\n').toLatin1()));
        lines = QString::fromLatin1(testsupport::readWholeFile(dsp)).split('\n');
        // The first line is the control record of the first layer's AL. Changing this record alone
        // makes the import depend on the form it is written in.
        lines[0] = firstDispersivity;
        EXPECT_TRUE(testsupport::writeWholeFile(dsp, lines.join('\n').toLatin1()));
        const bool imported = bool(model->GetMt3dData()->importMt3dModel(QString(), nameFile));
        log = QString::fromLatin1(testsupport::readWholeFile(model->GetModelFolderPath(false) + "mt3d_import_log.txt"));
        // The restriction to one array form holds only while a model import runs. It must be
        // lifted after a failure too, or a later import of a single file would still be bound by
        // it.
        EXPECT_EQ(model->engineFiles().readingTransportArrays(), ModflowFileModel::TransportArrays::Either);
        // The move is written out because a unique pointer cannot be copied, and a local named
        // inside a conditional expression is not moved implicitly on return.
        return imported ? std::move(model) : nullptr;
    };
    QString log;
    EXPECT_FALSE(importWith(false, "CONSTANT 10.", log));
    // The log of the failed read leaves out the file's text it quotes.
    EXPECT_TRUE(log.contains("\"[...]\" is a MODFLOW array control record, and the basic transport file does not "
                             "say MODFLOWSTYLEARRAYS"))
        << log.toStdString();
    // The opposite case: the keyword is there, but the record uses MT3D's fixed form with code
    // 103, so it is refused as well.
    EXPECT_FALSE(importWith(true, "       103         1", log));
    EXPECT_TRUE(log.contains("IREAD 103 of AL is an MT3D array code, and the basic transport file says MODFLOWSTYLEARRAYS"))
        << log.toStdString();
    const std::unique_ptr<ZModflowData> model = importWith(true, "CONSTANT 10.", log);
    ASSERT_TRUE(model) << log.toStdString();
    ZMt3dData& transport = *model->GetMt3dData();
    EXPECT_TRUE(transport.ModflowStyleArrays);
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    EXPECT_TRUE(writtenFile(*transport.btn).split("\r\n").value(2).startsWith("MODFLOWSTYLEARRAYS"));
    EXPECT_TRUE(writtenFile(*transport.dsp).contains("CONSTANT")) << "MODFLOW's records";
    // Mixes both forms in one file: a MODFLOW record for layer 1, MT3D records for the other seven
    // of p7's 8 layers, then three more records. It could not pass if the form chosen by the model
    // import were still in force.
    const QString single = fileWith("single.dsp", "CONSTANT 10.\n" + QString("         0       10.\n").repeated(7) +
                                                       "         0        .3\n         0        .3\n         0        0.\n");
    QString singleLog;
    QTextStream stream(&singleLog);
    // The comma operator flushes the stream before its string is read for the message. The message
    // is built only when the check fails.
    EXPECT_TRUE(transport.dsp->ImportFromMt3dFile(&stream, single)) << (stream.flush(), singleLog.toStdString());
}

TEST_F(Mt3dModelImportTest, SeawatImportLeavesUnlistedPackagesOffButTheSolver)
{
    auto model = p7Model();
    ZMt3dData& transport = *model->GetMt3dData();
    // Every package is switched on first, so one found off afterwards was switched off by the
    // import.
    for (ZModflowPackage* package : transport.packages)
        package->Active = true;
    // No solver is listed, yet GCG is expected to stay on, unlike the other packages missing from
    // the name file.
    const QString nameFile = p7WithNameFile("BTN 0 p7.btn\nADV 0 p7.adv\nSFT 19 p7.adv\n");
    const ImportOutcome imported = transport.importSeawatModel(nameFile);
    ASSERT_TRUE(imported);
    EXPECT_FALSE(imported.log.offered()) << "a SEAWAT import that succeeds offers nothing";
    EXPECT_TRUE(transport.btn->Active);
    EXPECT_TRUE(transport.adv->Active);
    EXPECT_TRUE(transport.gcg->Active);
    // The casts give the list a single element type. The last package is taken by its position in
    // the list, so a change in the order of packages changes what is checked here.
    for (ZModflowPackage* package : {static_cast<ZModflowPackage*>(transport.dsp), static_cast<ZModflowPackage*>(transport.rct),
                                     static_cast<ZModflowPackage*>(transport.ssm), static_cast<ZModflowPackage*>(transport.vdf),
                                     static_cast<ZModflowPackage*>(transport.vsc), transport.packages.value(6)})
        EXPECT_FALSE(package->Active) << package->m_qsObjectType.toStdString();
}

// A single file that cannot be read leaves the package as it was, its stored settings included.
TEST_F(Mt3dModelImportTest, FailedSingleFileImportKeepsThePackage)
{
    auto model = p7Model();
    ZMt3dData& transport = *model->GetMt3dData();
    // MMOC and 0.5 differ from what p7.adv holds, TVD and 1.0. Both a kept setting after the
    // failed import and a changed one after the good import can thus be told apart.
    transport.adv->MIXELM = Mt3dADVPackage::MMOC;
    transport.adv->PERCEL = 0.5;
    ASSERT_TRUE(transport.adv->SetBasicSettingsXML());
    transport.adv->Active = true;
    ASSERT_TRUE(transport.adv->SetBasicSettingsXML());
    ASSERT_TRUE(QDir(folder.path()).mkpath("unreadable.adv"));  // a folder: the file does not open
    const ImportOutcome failed = transport.importADVFile(folder.filePath("unreadable.adv"));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(transport.adv->Active) << "the import switched the package off before it failed";
    EXPECT_TRUE(failed.log.question.startsWith("Failed to import the selected file."));
    EXPECT_EQ(failed.log.path, model->GetModelFolder(false) + "/adv_import_log.txt");
    EXPECT_EQ(failed.log.defaultAnswer, UserInteraction::No);
    EXPECT_EQ(transport.adv->MIXELM, Mt3dADVPackage::MMOC);
    EXPECT_DOUBLE_EQ(transport.adv->PERCEL, 0.5);
    // Loads the stored settings again, so the next check concerns the saved row; the two before it
    // looked at the values in memory.
    ASSERT_TRUE(transport.adv->GetBasicSettingsXML()) << "the settings row is still there";
    EXPECT_EQ(transport.adv->MIXELM, Mt3dADVPackage::MMOC);
    const QString log = QString::fromLatin1(testsupport::readWholeFile(model->GetModelFolderPath(false) + "adv_import_log.txt"));
    EXPECT_TRUE(log.startsWith(QString(108, '-') + "\r\nDateTime: "));

    // The same package then reads a good file, which shows that the failure left it usable. The
    // fixture is read in place, as importing does not need to write to it.
    const ImportOutcome read = transport.importADVFile(testsupport::fixturesDir() + "/mt3dusgs/p7/p7.adv");
    EXPECT_TRUE(read);
    EXPECT_EQ(read.log.question, "The selected file has been imported successfully.\nDo you want to review the log file?");
    EXPECT_EQ(transport.adv->MIXELM, Mt3dADVPackage::TVD);

    // An empty path stands for a file choice that was cancelled: nothing is imported, and no log
    // is offered.
    const ImportOutcome unchosen = transport.importADVFile(QString());
    EXPECT_FALSE(unchosen) << "no file chosen";
    EXPECT_FALSE(unchosen.log.offered());
}

}  // namespace

namespace {

// A MODFLOW name file that also lists the transport files is a SEAWAT model: the flow import
// goes on with the transport part of the same name file.
TEST_F(Mt3dModelImportTest, FlowNameFileWithBasicTransportImportsASeawatModel)
{
    const QString copy = folder.filePath("p7");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mt3dusgs/p7", copy));
    QString lines = QString::fromLatin1(testsupport::readWholeFile(copy + "/p7_mf2005.nam"));
    // The lines are appended as they are, so the flow name file has to end with a line break. The
    // result is saved in the same folder, where the relative file names of both parts are found.
    lines += "BTN 31 p7.btn\nADV 32 p7.adv\nGCG 35 p7.gcg\n";
    ASSERT_TRUE(testsupport::writeWholeFile(copy + "/p7_swt.nam", lines.toLatin1()));
    // The model is not made with makeModel, because its grid and periods are to come from the flow
    // files. Its id and project folder are set before the log is opened, as the log goes into the
    // model's folder.
    auto model = std::make_unique<ZModflowData>();
    model->m_id = "swt";
    model->setProjectFolder(folder.path());
    model->OpenImportLog(model->GetModelFolder(true));
    // This step comes first and is the one given the name file; the import after it takes no path
    // and works from what was set up here.
    ASSERT_TRUE(model->ImportBasicFiles(copy + "/p7_swt.nam", model->importLog()));
    const ImportOutcome imported = model->ImportModelFromNameFile();
    ASSERT_TRUE(imported) << model->importFailure().toStdString() << interaction.messages.join('|').toStdString();
    ZMt3dData& transport = *model->GetMt3dData();
    EXPECT_EQ(transport.TransportModel, ZMt3dData::SEAWAT);
    EXPECT_TRUE(transport.btn->Active);
    EXPECT_EQ(transport.gcg->ITER1, 200);
    EXPECT_FALSE(transport.dsp->Active) << "not listed";
    // The packages that are not listed must be marked as changed too, not just the imported ones,
    // since the import also decides that they are off.
    for (const ZModflowPackage* package : transport.packages)
        EXPECT_EQ(package->status(), ZModflowPackage::DataChanged) << package->m_qsObjectType.toStdString();
    EXPECT_TRUE(QFileInfo::exists(model->GetModelFolderPath(false) + "seawat_import_log.txt"));
    EXPECT_TRUE(interaction.questions.isEmpty()) << interaction.questions.join('|').toStdString();
    EXPECT_FALSE(imported.log.offered()) << "a SEAWAT import that succeeds offers nothing";
}

}  // namespace
