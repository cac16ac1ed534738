/*
 * Reads models in from MODFLOW and SEAWAT name files and checks each stage: the entry lines are
 * validated, the files they list are located on disk, and the packages are read from those files.
 * ValidateNameFile and ReadNameFile handle the entries, ImportBasicFiles brings in the grid and
 * the basic data, and ImportPackageFiles runs the package readers. ImportModelFromNameFile
 * completes what ImportBasicFiles began and refuses to run without it. The tests share a project
 * folder, a new model per test and the list of recorded messages, which loops over several cases
 * clear between them. Tests that register reader factories empty those table slots again before
 * they check their results.
 */
#include "core/model/LeastPackage.h"
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/interaction/ProgressTick.h"
#include "core/formats/FolderEntries.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/NameFileEntries.h"
#include "core/model/ZMt3dData.h"
#include "core/app/XEnum.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowHeadResult.h"
#include "support/TestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

#include <sys/stat.h>

namespace {

// The project folder, the recorded messages and the recorded questions come from the
// ModelTestProject base. Base parts are destroyed after this class's own members, so the model
// never outlives the folder it points to.
class NameFileImportTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // Gives each test an empty model with its own id and folder already set, since both are needed
    // before a log can be opened or a file imported.
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "project_1";
        model->setProjectFolder(folder.path());
    }

    void TearDown() override { model.reset(); }

    // Tests rename, remove and add files, so they work on a copy and leave the shared fixture as
    // it was. A failed copy is recorded with EXPECT, because ASSERT cannot be used in a function
    // that returns a value; the path is returned all the same, and the test then fails again at
    // its first use.
    QString copyFixture(const QString& name)
    {
        const QString copy = folder.filePath("fixture_" + name);
        EXPECT_TRUE(testsupport::copyFixtureFolder("mf2005/" + name, copy));
        return copy;
    }

    // Creates the missing parent folders first, so that a test can name a file several levels down
    // in one call. Tests that loop over cases write the same name file again and rely on the new
    // bytes replacing the old.
    QString writeFile(const QString& relative, const QByteArray& bytes)
    {
        const QString path = folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(testsupport::writeWholeFile(path, bytes));
        return path;
    }

    // Closes the log before reading it, so that the text on disk is complete. Call it after the
    // last step that writes to the log: a test that still needs the open log must not ask for its
    // text yet.
    QString importLogText()
    {
        model->CloseImportLog();
        return QString::fromLatin1(testsupport::readWholeFile(model->GetModelFolder(false) + "/modflow_import_log.txt"));
    }

    // Tests that import more than once may put a new model here, so a pointer taken from the old
    // one must not be used afterwards.
    std::unique_ptr<ZModflowData> model;
};

// The entry lines of a name file as the engine reads them: type (upper case) and file name.
struct ListedEntry
{
    // Upper case, so that it can be compared with the literals in isEngineOutput and in the tests,
    // however the name file spells it.
    QString type;
    // Spelt as in the name file, which need not be the spelling on disk.
    QString fileName;
};

// A deliberately simple second reading of the name file, independent of the model's own, to
// compare the two. The line "WEL 12 twrip.wel" gives {"WEL", "twrip.wel"}; the unit in the middle
// is dropped. Fields are split at white space alone, so commas and quoted names with blanks are
// not understood here. A file that cannot be opened gives an empty list, not a failure.
QList<ListedEntry> listedEntries(const QString& nameFile)
{
    QList<ListedEntry> entries;
    QFile file(nameFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList fields = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        // Lines with fewer than three fields are passed over, which also covers blank lines, where
        // first() would have nothing to return: the size is tested before it is called.
        if (fields.size() >= 3 && !fields.first().startsWith('#'))
            entries.append({fields.at(0).toUpper(), fields.at(2)});
    }
    return entries;
}

// Expects the type in upper case, as listedEntries gives it. The prefix test takes in forms such
// as DATA(BINARY). A type named here is left out of the check that its file exists, since a listed
// output need not have been written yet.
bool isEngineOutput(const QString& type)
{
    return type == "LIST" || type.startsWith("DATA") || type == "GLOBAL" || type == "LMT6";
}

// The value -1 means that no grid was read; callers test nlay > 0 before they compare anything.
struct ListingGrid
{
    int nlay = -1, nrow = -1, ncol = -1;
};

// Takes the grid from the text of a listing the engine wrote, so that the imported size is checked
// against the engine's own reading. A text "1 LAYERS 10 ROWS 20 COLUMNS" gives nlay 1, nrow 10 and
// ncol 20. With no listing, or none of this wording in it, the grid stays at -1.
ListingGrid gridOfListing(const QString& folder)
{
    ListingGrid grid;
    const QStringList listings = QDir(folder).entryList({"*.lst", "*.list", "*.out"});
    if (listings.isEmpty())
        return grid;
    // Where several listings lie in the folder, the first in QDir's name order is used and the
    // rest are not looked at.
    const QString text = QString::fromLatin1(testsupport::readWholeFile(folder + "/" + listings.first()));
    // The gaps between the three parts may be any white space, a line break included, but each
    // number must be one blank away from its word.
    const auto match = QRegularExpression("(\\d+) LAYERS\\s+(\\d+) ROWS\\s+(\\d+) COLUMNS").match(text);
    if (match.hasMatch()) {
        grid.nlay = match.captured(1).toInt();
        grid.nrow = match.captured(2).toInt();
        grid.ncol = match.captured(3).toInt();
    }
    return grid;
}

TEST_F(NameFileImportTest, EveryEngineModelValidatesReadsAndImportsWithItsListingsGrid)
{
    const QDir fixtures(testsupport::fixturesDir() + "/mf2005");
    const QStringList names = fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Without a lower bound, a missing or empty fixtures folder would leave the loop with nothing
    // to do and the test would pass.
    ASSERT_GE(names.size(), 10);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = copyFixture(name);
        const QStringList nameFiles = QDir(copy).entryList({"*.nam"});
        // Exactly one name file is needed, because the first one found is taken to be the model's.
        ASSERT_EQ(nameFiles.size(), 1);
        const QString nameFile = copy + "/" + nameFiles.first();

        // Each fixture gets its own model and id, so that packages, input files and stored data of
        // the fixture before cannot satisfy the checks of this one.
        model = std::make_unique<ZModflowData>();
        model->m_id = "import_" + name;
        model->setProjectFolder(folder.path());
        // The log has to be open before the two import phases, as importLog() is handed to both.
        model->OpenImportLog(model->GetModelFolder(true));
        ASSERT_TRUE(model->ImportBasicFiles(nameFile, model->importLog())) << messages.join('\n').toStdString();
        ASSERT_TRUE(model->ImportPackageFiles(model->importLog()));
        // Closes the log as well, so nothing after this point may import into it.
        const QString log = importLogText();
        EXPECT_TRUE(log.startsWith("DateTime: "));
        EXPECT_FALSE(log.contains("Could not find the input file")) << log.toStdString();

        // Every listed input file is found, in its own letter case.
        for (const ListedEntry& listed : listedEntries(nameFile)) {
            // The file existence checks below are for input; an entry passed over here may name a
            // file the fixture does not hold.
            if (isEngineOutput(listed.type))
                continue;
            SCOPED_TRACE(listed.fileName.toStdString());
            ModflowInputFile* entry = model->GetInputFileByType(listed.type);
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(QFileInfo(entry->fileName).isFile());
            // Only the last part of the path is compared, letter for letter, so a file found under
            // another case would fail although it exists.
            EXPECT_EQ(QFileInfo(entry->fileName).fileName(), QFileInfo(listed.fileName).fileName());
            // The solvers other than PCG read their files; no reader is registered for the other
            // package kinds here: each is logged and passed over.
            if (listed.type == "SIP") {
                EXPECT_EQ(model->runSettings().SelectedModflowSolver, XEnum::MDT_SIP);
                EXPECT_NE(model->packageSet().typedPackage(PackageKind::SIP), nullptr);
                EXPECT_TRUE(log.contains("Import Modflow Strongly Implicit Procedure Package")) << log.toStdString();
            } else if (listed.type != "DIS" && listed.type != "ZONE" && listed.type != "MULT" && listed.type != "PVAL" &&
                listed.type != "GAGE") {
                // The log names a passed-over package by its type in lower case and in single
                // quotes, for instance 'wel'. The types excluded in the condition above are not
                // expected to leave such a mark.
                EXPECT_TRUE(log.contains(QString("'%1'").arg(listed.type.toLower()))) << log.toStdString();
            }
        }

        ASSERT_NE(model->grid().discretization, nullptr);
        const ListingGrid listed = gridOfListing(copy);
        // A fixture without a usable listing still has to import and to have a discretization;
        // just the comparison of sizes is left out.
        if (listed.nlay > 0) {
            EXPECT_EQ(model->grid().discretization->NLAY, listed.nlay);
            EXPECT_EQ(model->grid().discretization->NROW, listed.nrow);
            EXPECT_EQ(model->grid().discretization->NCOL, listed.ncol);
        }
        // Only the notes on units the engine files leave undefined.
        for (const QString& message : messages)
            EXPECT_TRUE(message.contains("unit of the model is undefined")) << message.toStdString();
        // The messages outlive the model, so they are emptied here; otherwise a failure on a later
        // fixture would print the notes of all the earlier ones with it.
        messages.clear();
    }
}

TEST_F(NameFileImportTest, MixedCaseNamesAreFoundInTheirOwnCase)
{
    const QString copy = copyFixture("UZFtest2");
    // ReadNameFile takes a null log, in which case there is nowhere to note a missing file; the
    // checks on the entries have to show it.
    ASSERT_TRUE(model->ReadNameFile(copy + "/UZFtest2.nam", nullptr));
    ModflowInputFile* basic = model->GetInputFileByType("BAS6");
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->fileName, QDir(copy).absoluteFilePath("UZFtest2.ba6"));
    // The unit is kept as text, as the entry gave it, so it is compared with a string.
    EXPECT_EQ(basic->unit, "75");
    // An output file that exists already is kept with its mixed-case name.
    ModflowInputFile* uzfOutput = model->GetInputFileByUnit("61");
    ASSERT_NE(uzfOutput, nullptr);
    // The stored file type is in lower case, whereas look-ups by type take either case.
    EXPECT_EQ(uzfOutput->fileType, "data(binary)");
    EXPECT_EQ(QFileInfo(uzfOutput->fileName).fileName(), "UZFtest2.uzfot");
}

TEST_F(NameFileImportTest, EntryLinesInAnyCaseWithCommasQuotesAndSubFolders)
{
    writeFile("case/model.ba6", "x\n");
    writeFile("case/Arrays/Well File.WEL", "x\n");
    writeFile("case/sub/pump.wel", "x\n");
    // The entries mix the separators the reader must accept: blanks, commas without blanks, commas
    // with blanks around them, a quoted name and a surplus word at the end. The upper-case names
    // differ in case from the files written above.
    const QString nameFile = writeFile("case/model.nam",
                                       "# comment\n"
                                       "\n"
                                       "Bas6   3   MODEL.BA6\n"
                                       "wel,12,\"SUB/Pump.WEL\"\n"
                                       "  LIST ,  2 , out.lst  extra\n"
                                       "DATA(BINARY) 50 Heads.BIN\n"
                                       "drn 13 missing.drn\n");
    QString logText;
    QTextStream log(&logText);
    ASSERT_TRUE(model->ReadNameFile(nameFile, &log));
    log.flush();

    ModflowInputFile* basic = model->GetInputFileByType("bas6");
    ASSERT_NE(basic, nullptr);
    // The name on disk wins over the spelling of the entry: MODEL.BA6 is recorded as model.ba6.
    EXPECT_EQ(basic->fileName, folder.filePath("case/model.ba6"));
    EXPECT_EQ(basic->unit, "3");
    ModflowInputFile* well = model->GetInputFileByType("WEL");
    ASSERT_NE(well, nullptr);
    // The folder part is matched without regard to case too, so SUB/Pump.WEL leads to
    // sub/pump.wel.
    EXPECT_EQ(well->fileName, folder.filePath("case/sub/pump.wel"));
    // Both look-ups must give the same object, not two entries with equal contents.
    EXPECT_EQ(model->GetInputFileByUnit("12"), well);
    // The engine's output files not written yet keep their unit and form, named beside the name
    // file as the entry spells them; a missing input is left out, and only it is logged.
    const ModflowInputFile* listing = model->GetInputFileByUnit("2");
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->fileType, "list");
    // The words after the file name are ignored, and the blanks around the commas do not become
    // part of the name.
    EXPECT_EQ(listing->fileName, folder.filePath("case/out.lst"));
    const ModflowInputFile* heads = model->GetInputFileByUnit("50");
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(heads->fileType, "data(binary)");
    EXPECT_EQ(heads->fileName, folder.filePath("case/Heads.BIN"));
    // A missing input leaves no entry under its type or its unit, so a later look-up gives null
    // rather than a path that cannot be opened.
    EXPECT_EQ(model->GetInputFileByType("drn"), nullptr);
    EXPECT_EQ(model->GetInputFileByUnit("13"), nullptr);
    EXPECT_EQ(logText, QString("Could not find the input file '%1' for the file type drn\r\n")
                           .arg(folder.filePath("case/missing.drn")));
}

// A name file whose entries name its files from the folder its engine is started in, above its
// own (a model whose documentation runs "input/modflow/twrip.nam" from "input/", the entries
// reading "../input/modflow/twrip.wel"): the files are read from that folder and the import says
// so in its log and to the person; where no folder gives them all, the refusal says where the
// file was looked for.
// However far above: a name file run from four folders up, its files all below it, is read
// from there without a question (every file lies in the name file's folder).
TEST_F(NameFileImportTest, EntriesFoundFromFourFoldersUpAreReadFromThereWithoutAQuestion)
{
    const QString copy = copyFixture("twrip");
    const QString below = "a/b/c/d";
    const QString modflow = folder.filePath("run/" + below);
    ASSERT_TRUE(QDir().mkpath(modflow));
    for (const QString& file : QDir(copy).entryList(QDir::Files))
        ASSERT_TRUE(QFile::rename(copy + "/" + file, modflow + "/" + file));
    QString text = QString::fromLatin1(testsupport::readWholeFile(modflow + "/twrip.nam"));
    // Puts the path from the start folder before each name: "12 twrip.wel" becomes "12
    // a/b/c/d/twrip.wel". Read from the name file's own folder this would lead to a/b/c/d/a/b/c/d,
    // which does not exist; read from "run" it leads back to the files themselves.
    text.replace(QRegularExpression("(\\d+) twrip\\."), "\\1 " + below + "/twrip.");
    ASSERT_TRUE(testsupport::writeWholeFile(modflow + "/twrip.nam", text.toLatin1()));

    model->OpenImportLog(model->GetModelFolder(true));
    ASSERT_TRUE(model->ImportBasicFiles(modflow + "/twrip.nam", model->importLog())) << messages.join('\n').toStdString();
    ASSERT_TRUE(model->ImportPackageFiles(model->importLog()));
    // The imported folder is the one the entries were resolved from, not the one that holds the
    // name file.
    EXPECT_EQ(model->importedFolder(), folder.filePath("run"));
    EXPECT_EQ(model->GetInputFileByType("wel")->fileName, modflow + "/twrip.wel");
    // The recorder keeps questions apart from messages: the notice about the other folder may be
    // shown, but nothing may wait for an answer.
    EXPECT_TRUE(recorder.questions.isEmpty()) << recorder.questions.join('\n').toStdString();
    EXPECT_TRUE(importLogText().contains(", 4 levels above it, where its engine is started; they are read from there"));
}

TEST_F(NameFileImportTest, EntriesFoundFromAParentFolderAreReadFromThereAndSaidSo)
{
    const QString copy = copyFixture("twrip");
    const QString input = folder.filePath("input"), modflow = input + "/modflow";
    ASSERT_TRUE(QDir().mkpath(modflow));
    // The files are moved, not copied, so that none remains elsewhere under its plain name.
    for (const QString& file : QDir(copy).entryList(QDir::Files))
        ASSERT_TRUE(QFile::rename(copy + "/" + file, modflow + "/" + file));
    QString text = QString::fromLatin1(testsupport::readWholeFile(modflow + "/twrip.nam"));
    // An entry "12 twrip.wel" becomes "12 ../input/modflow/twrip.wel". From "input" this leads up
    // one folder and down again to the file; from "input/modflow" it would need a folder
    // input/input, which is not there.
    text.replace(QRegularExpression("(\\d+) twrip\\."), "\\1 ../input/modflow/twrip.");
    // Makes sure the replacement took hold. If the pattern matched nothing, the entries would
    // still be found beside the name file and the test would not reach the parent folder at all.
    ASSERT_TRUE(text.contains("12 ../input/modflow/twrip.wel")) << text.toStdString();
    ASSERT_TRUE(testsupport::writeWholeFile(modflow + "/twrip.nam", text.toLatin1()));

    model->OpenImportLog(model->GetModelFolder(true));
    ASSERT_TRUE(model->ImportBasicFiles(modflow + "/twrip.nam", model->importLog()))
        << messages.join('\n').toStdString();
    ASSERT_TRUE(model->ImportPackageFiles(model->importLog()));
    const ModflowInputFile* wells = model->GetInputFileByType("wel");
    ASSERT_NE(wells, nullptr);
    // The recorded path may still hold the ".." of the entry, so both sides are resolved to their
    // canonical form before they are compared.
    EXPECT_EQ(QFileInfo(wells->fileName).canonicalFilePath(), QFileInfo(modflow + "/twrip.wel").canonicalFilePath());
    EXPECT_NE(model->packageSet().typedPackage(PackageKind::SIP), nullptr);
    const QString said = "the files the name file lists are not found beside it but from the folder " + input +
                         ", one level above it, where its engine is started; they are read from there";
    const QString log = importLogText();
    EXPECT_TRUE(log.contains(said)) << log.toStdString();
    EXPECT_FALSE(log.contains("Could not find the input file")) << log.toStdString();
    // The log and the person get the same sentence, and the person gets it once, not once for each
    // file.
    EXPECT_EQ(messages.filter(said).size(), 1) << messages.join('\n').toStdString();

    messages.clear();
    // With one listed file gone, "input" no longer gives them all, which is the condition for
    // taking a folder above the name file's. The refusal therefore names twrip.ba6, the first
    // entry, although the file removed is twrip.drn.
    ASSERT_TRUE(QFile::remove(modflow + "/twrip.drn"));
    // A new model and id keep the first import's entries and stored data out of the second
    // attempt.
    model = std::make_unique<ZModflowData>();
    model->m_id = "project_2";
    model->setProjectFolder(folder.path());
    EXPECT_FALSE(model->ImportBasicFiles(modflow + "/twrip.nam", nullptr));
    ASSERT_FALSE(messages.isEmpty());
    // No folder gives every file: the names are looked for from the name file's own, where the
    // first of them is not found.
    EXPECT_TRUE(messages.last().contains("the input file ../input/modflow/twrip.ba6 for the file type BAS6 is not found; "
                                         "the engine cannot open it, and stops (it opens the name as written from the "
                                         "folder it is started in, " + modflow + ":"))
        << messages.join('\n').toStdString();
}

// The listing the check and the reading share: a name differing in case only is matched from one
// listing of each folder (a file made after it is not seen until the next reading's listing),
// each listed file is looked for once for both (a file removed after it is still where it was
// found, until the next reading), and what is no plain file there stays unfound however its name
// is spelt (a pipe, a folder).
TEST_F(NameFileImportTest, ListedFilesAreMatchedFromOneListingOfTheirFolder)
{
    writeFile("listed/sub/Pump.WEL", "x\n");
    QDir().mkpath(folder.filePath("listed/Folder.riv"));
    // A pipe has a directory entry but is no plain file. The test needs it to be turned down by
    // its kind: opening it to read would wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("listed/Pipe.drn")).constData(), 0600), 0);
    const QString listedFolder = folder.filePath("listed");
    // One object for all the searches up to the second reading; what it remembers between calls is
    // what this test is about.
    FolderEntries listed;
    struct Case {
        const char* written;
        const char* found;  // below the folder; null: not found
    };
    // The same file is asked for in two spellings, so a result remembered for one must serve the
    // other as well. The search for late.ghb comes before the file is made, so that its absence is
    // already settled when it appears.
    const Case cases[] = {{"sub/pump.wel", "sub/Pump.WEL"}, {"SUB/PUMP.WEL", "sub/Pump.WEL"},
                          {"folder.riv", nullptr},          {"pipe.drn", nullptr},
                          {"late.ghb", nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(NameFileEntries::locateListedFile(listedFolder, c.written, listed),
                  c.found ? QDir(listedFolder).absoluteFilePath(c.found) : QString())
            << c.written;
    // Made after the folder was listed: the same FolderEntries must still answer that it is not
    // found.
    writeFile("listed/Late.GHB", "x\n");
    EXPECT_EQ(NameFileEntries::locateListedFile(listedFolder, "late.ghb", listed), QString());
    // The opposite case: the file is gone from disk, yet its remembered place is still returned.
    ASSERT_TRUE(QFile::remove(folder.filePath("listed/sub/Pump.WEL")));
    EXPECT_EQ(NameFileEntries::locateListedFile(listedFolder, "SUB/PUMP.WEL", listed),
              QDir(listedFolder).absoluteFilePath("sub/Pump.WEL"));
    // A new FolderEntries stands for the next reading, and both answers turn round: the late file
    // is found and the removed one is not.
    FolderEntries nextReading;
    EXPECT_EQ(NameFileEntries::locateListedFile(listedFolder, "late.ghb", nextReading),
              QDir(listedFolder).absoluteFilePath("Late.GHB"));
    EXPECT_EQ(NameFileEntries::locateListedFile(listedFolder, "SUB/PUMP.WEL", nextReading), QString());
}

// A folder's listing for the case-insensitive search is QDir's listing of files, folders and
// hidden entries in its default order (names compared in lower case), however the folder is named
// and whatever it holds: links to files and folders are listed, a broken link and a pipe are
// not, and names equal but for their case keep the order QDir gives them (more of them than a
// sort orders by insertion alone).
TEST_F(NameFileImportTest, FolderListingIsQDirsListingInItsOrder)
{
    writeFile("mixed/.hidden.wel", "x\n");
    writeFile("mixed/Model.BAS", "x\n");
    writeFile("mixed/model.bas", "x\n");
    writeFile("mixed/\xc3\x84rea.riv", "x\n");
    writeFile("mixed/\xc3\xa4rea.riv", "x\n");
    writeFile("mixed/sub/inner.wel", "x\n");
    ASSERT_TRUE(QFile::link(folder.filePath("mixed/model.bas"), folder.filePath("mixed/Linked.bas")));
    ASSERT_TRUE(QFile::link(folder.filePath("mixed/sub"), folder.filePath("mixed/linked_sub")));
    // The target is never created, so the link exists but leads nowhere.
    ASSERT_TRUE(QFile::link(folder.filePath("mixed/absent.bas"), folder.filePath("mixed/broken.bas")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("mixed/pipe.drn")).constData(), 0600), 0);
    // Forty names of one spelling but for the case, made in no order of theirs.
    const QString word = QStringLiteral("casewords.dat");
    // Builds 40 names that differ in the case of the first six letters. As 37 is odd, variant * 37
    // taken modulo 64 does not repeat within 64 variants, so no two names are equal. Variant 0
    // gives casewords.dat; variant 1 gives bits 37, that is 1 + 4 + 32, and the name
    // CaSewOrds.dat; variant 2 gives 74 % 64 = 10 and cAsEwords.dat. They can exist side by side
    // only on a file system that tells case apart.
    for (int variant = 0; variant < 40; ++variant) {
        QString name = word;
        const int bits = (variant * 37) % 64;
        for (int i = 0; i < 6; ++i)
            if (bits & (1 << i))
                name[i] = name.at(i).toUpper();
        writeFile("cases/" + name, "x\n");
    }
    QDir().mkpath(folder.filePath("empty"));
    // QDir::System is not among the filters, which is why QDir leaves out the pipe and the broken
    // link.
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;
    struct Case
    {
        QString folder;
        // A negative number means that the count is not checked.
        int entries;  // how many QDir lists
    };
    // The 8 entries of "mixed" are the five files written there, the folder "sub" and the two
    // links that lead somewhere. An absent folder and the path of a file both list as empty rather
    // than fail. The root folder differs from one machine to the next, so it has no fixed count.
    const Case cases[] = {{folder.filePath("mixed"), 8},          {folder.filePath("mixed") + "/", 8},
                          {folder.filePath("mixed/../mixed"), 8}, {folder.filePath("cases"), 40},
                          {folder.filePath("empty"), 0},          {folder.filePath("absent"), 0},
                          {folder.filePath("mixed/model.bas"), 0}, {"/", -1}};
    for (const Case& c : cases) {
        // A new object for each case, so that one spelling of a folder is not answered from the
        // listing of another.
        FolderEntries listed;
        const QStringList expected = QDir(c.folder).entryList(all);
        if (c.entries >= 0) {
            EXPECT_EQ(expected.size(), c.entries) << qPrintable(c.folder);
        }
        // Lists are compared element by element, so the order counts as much as the contents.
        EXPECT_EQ(listed.of(c.folder), expected) << qPrintable(c.folder);
    }
    FolderEntries listed;
    const QStringList mixed = listed.of(folder.filePath("mixed"));
    // The comparison above would hold if both sides left out the same entry, so the unusual ones
    // are also checked by name.
    for (const char* name : {".hidden.wel", "Linked.bas", "linked_sub", "sub"})
        EXPECT_TRUE(mixed.contains(QString::fromUtf8(name))) << name;
    for (const char* name : {"broken.bas", "pipe.drn"})
        EXPECT_FALSE(mixed.contains(QString::fromUtf8(name))) << name;
}

TEST_F(NameFileImportTest, ValidationStopsAtTheFirstBadEntryWithItsMessage)
{
    writeFile("bad/model.ba6", "x\n");
    writeFile("bad/model.pcg", "x\n");
    struct Case
    {
        const char* nameFile;
        const char* message;
    };
    // Line numbers start at 1 and the message quotes an entry with its blanks reduced to one. "WEL
    // model.ba6" lacks a file name too, but is refused for its unit, so the unit is checked first.
    // The last case, with a null message, must pass: its comment and blank line are no entries,
    // and out.lst and heads.bin need not exist, being outputs.
    const Case cases[] = {
        {"LIST 2 out.lst\nBAS6 3 model.ba6\nWEL   12\nDRN 13 none.drn\n",
         "The Name File cannot be imported.\n<file>, line 3: the entry \"WEL 12\" gives no file name; the engine cannot "
         "open its file, and stops"},
        {"LIST 2 out.lst\nBAS6 3 model.ba6\nWEL model.ba6\n",
         "The Name File cannot be imported.\n<file>, line 3: \"model.ba6\" is not a whole number (expected the unit "
         "of the entry)"},
        {"LIST 2 out.lst\nBAS6 3 model.ba6\nDRN 13 None.DRN\n",
         "The Name File cannot be imported.\n<file>, line 3: the input file None.DRN for the file type DRN is not found; "
         "the engine cannot open it, and stops (it opens the name as written from the folder it is started in, "
         "<folder>: the name file's, or the nearest above it from which every file the name file lists is found)"},
        // The engine opens the name as written: a file of that name elsewhere is none.
        {"LIST 2 out.lst\nBAS6 3 nothere/model.ba6\n",
         "The Name File cannot be imported.\n<file>, line 2: the input file nothere/model.ba6 for the file type BAS6 is "
         "not found; the engine cannot open it, and stops (it opens the name as written from the folder it is started "
         "in, <folder>: the name file's, or the nearest above it from which every file the name file lists is found)"},
        {"# comment\n\nLIST 2 out.lst\nBAS6 3 model.ba6\nPCG 19 model.pcg\nDATA(BINARY) 50 heads.bin\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameFile);
        messages.clear();
        const QString nameFile = writeFile("bad/model.nam", c.nameFile);
        // The expected result follows from the message: a case without one must be accepted.
        EXPECT_EQ(model->ValidateNameFile(nameFile), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1);
            // The real paths are known only at run time, so the expected text carries placeholders
            // that are filled in here.
            EXPECT_EQ(messages.first(), QString(c.message)
                                            .replace("<file>", nameFile)
                                            .replace("<folder>", QFileInfo(nameFile).absolutePath()));
        } else {
            EXPECT_TRUE(messages.isEmpty());
        }
    }
    // A name file that does not exist is refused as well; the wording of its message is left open.
    EXPECT_FALSE(model->ValidateNameFile(folder.filePath("bad/absent.nam")));
}

// SEAWAT takes GLOBAL or LIST first and a LIST after GLOBAL, and closes a unit the run-time holds
// open (6) before it opens an entry's file there; MODFLOW-2005 takes LIST first only.
TEST_F(NameFileImportTest, SeawatNameFilesTakeGlobalFirstAndTheOutputUnit)
{
    // All the listed inputs exist, so a refusal below can come only from the order, the types or
    // the units of the entries.
    for (const char* name : {"model.ba6", "model.pcg", "model.btn", "model.vdf"})
        writeFile(QStringLiteral("swt/") + name, "x\n");
    const QString flow = QStringLiteral("BAS6 3 model.ba6\nPCG 19 model.pcg\n");
    struct Case
    {
        QString nameFile;
        const char* message;  // null: taken
    };
    // The BTN entry is what turns the file into a SEAWAT one. "LIST 6" first is taken when BTN is
    // listed and refused when the flow entries stand alone, and the same holds for GLOBAL first.
    // VDF without BTN is refused outright. A repeated VDF passes on the same unit 31 but not on 31
    // and then 32.
    const Case cases[] = {
        {"GLOBAL 6 model.glo\nLIST 7 model.lst\n" + flow + "BTN 1 model.btn\n", nullptr},
        {"GLOBAL 2 model.glo\n" + flow + "BTN 1 model.btn\nVDF 31 model.vdf\n", nullptr},
        {"LIST 6 model.lst\n" + flow + "VDF 31 model.vdf\nBTN 1 model.btn\n", nullptr},
        {"GLOBAL 2 model.glo\n" + flow,
         "<file>, line 1: the first entry is GLOBAL; the engine stops: \"FIRST ENTRY IN NAME FILE MUST BE \"LIST\".\""},
        {"LIST 2 model.lst\nGLOBAL 4 model.glo\n" + flow + "BTN 1 model.btn\n",
         "<file>, line 2: the file type GLOBAL is none the engine knows; it stops: \"ILLEGAL FILE TYPE IN NAME FILE: "
         "GLOBAL\""},
        {"LIST 6 model.lst\n" + flow,
         "<file>, line 1: the unit 6 is the run-time's own output; the engine stops: \"CANNOT OPEN model.lst ON UNIT 6 "
         "BECAUSE UNIT IS ALREADY BEING USED\""},
        {"LIST 2 model.lst\n" + flow + "VDF 31 model.vdf\n",
         "<file>, line 4: the name file lists VDF without BTN: a SEAWAT model of density without transport, which the "
         "program does not keep (it keeps SEAWAT models with their transport files); read as MODFLOW alone, the model "
         "would lose its density"},
        {"LIST 2 model.lst\n" + flow + "BTN 99 model.btn\n",
         "<file>, line 4: the unit 99 is the one the engine reads the name file on; SEAWAT closes the name file to "
         "open model.btn there, and reads its next entries from that file"},
        // SEAWAT closes a unit's file to open a later entry's there: the same type again, or the
        // listing after the global listing, read as the later entry alone; another type on the
        // unit would read that one file for both.
        {"GLOBAL 6 model.glo\nLIST 6 model.lst\n" + flow + "BTN 1 model.btn\n", nullptr},
        {"LIST 2 model.lst\n" + flow + "BTN 1 model.btn\nVDF 31 model.vdf\nVDF 31 model.vdf\n", nullptr},
        {"LIST 2 model.lst\n" + flow + "BTN 1 model.btn\nVDF 31 model.vdf\nVDF 32 model.vdf\n",
         "<file>, line 6: the file type VDF is listed twice (also on line 5)"},
        {"LIST 2 model.lst\n" + flow + "BTN 31 model.btn\nVDF 31 model.vdf\n",
         "<file>, line 5: the unit 31 is given twice (also on line 4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameFile.toStdString());
        messages.clear();
        const QString nameFile = writeFile("swt/model.nam", c.nameFile.toLatin1());
        EXPECT_EQ(model->ValidateNameFile(nameFile), c.message == nullptr);
        if (c.message) {
            // Validation stops at the first entry it refuses, so one message is expected even if
            // later entries would be refused too.
            ASSERT_EQ(messages.size(), 1);
            const QString expected = QStringLiteral("The Name File cannot be imported.\n") + QString(c.message).replace("<file>", nameFile);
            // Compared as std::string, so that a mismatch prints both texts in readable form.
            EXPECT_EQ(messages.first().toStdString(), expected.toStdString());
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        }
    }
}

// The single-package imports read name files that were not validated.
TEST_F(NameFileImportTest, ReaderSkipsAShortLineWithALogLineAndReadsTheRest)
{
    writeFile("short/model.ba6", "x\n");
    writeFile("short/model.wel", "x\n");
    // The short line stands between two good ones, to show that reading goes on after it.
    // ValidateNameFile refuses a line of this kind; ReadNameFile notes it and still returns true.
    const QString nameFile = writeFile("short/model.nam", "BAS6 3 model.ba6\nRCH 18\nWEL 12 model.wel\n");
    QString logText;
    QTextStream log(&logText);
    ASSERT_TRUE(model->ReadNameFile(nameFile, &log));
    log.flush();
    EXPECT_NE(model->GetInputFileByType("bas6"), nullptr);
    EXPECT_NE(model->GetInputFileByType("wel"), nullptr);
    EXPECT_EQ(model->GetInputFileByType("rch"), nullptr);
    // The whole log is compared, so the two good entries must add no lines of their own.
    EXPECT_EQ(logText, QString("An invalid entry was found in the Name File: RCH 18\r\n"));
}

TEST_F(NameFileImportTest, WithoutADisEntryTheNameFilesFolderGivesDiscretDat)
{
    const QString copy = copyFixture("twrip");
    const QString target = folder.filePath("nodis");
    QDir().mkpath(target);
    // The discretization file is left out on purpose, and the name file below has no DIS entry
    // either.
    for (const char* suffix : {".ba6", ".lpf", ".sip"})
        ASSERT_TRUE(QFile::copy(copy + "/twrip" + suffix, target + "/model" + suffix));
    const QString nameFile =
        writeFile("nodis/model.nam", "LIST 2 model.lst\nBas6 3 MODEL.BA6\nLPF 11 model.lpf\nSIP 19 model.sip\n");

    EXPECT_FALSE(model->ImportBasicFiles(nameFile, nullptr));
    // The message gives the full path of the default name, in the name file's folder, where the
    // file was looked for.
    EXPECT_EQ(messages, QStringList{"Could not find or read the required Discretization file.\n" + target + "/discret.dat"});

    // The same model is used again after the refusal, so a failed first phase must not keep a
    // second try from succeeding.
    ASSERT_TRUE(QFile::copy(copy + "/twrip.dis", target + "/discret.dat"));
    messages.clear();
    ASSERT_TRUE(model->ImportBasicFiles(nameFile, nullptr)) << messages.join('\n').toStdString();
    ModflowInputFile* dis = model->GetInputFileByType("dis");
    ASSERT_NE(dis, nullptr);
    EXPECT_EQ(dis->fileName, target + "/discret.dat");
    // No entry line gave this file a unit. The same number comes back from LocateInputFile when
    // the caller names the file itself.
    EXPECT_EQ(dis->unit, "-4999");
    EXPECT_EQ(model->GetInputFileByType("bas6")->fileName, target + "/model.ba6");
    EXPECT_EQ(model->runSettings().ModflowVersion, 1);
    ASSERT_NE(model->grid().discretization, nullptr);
    // The grid size proves that discret.dat was really read, not just entered in the list.
    EXPECT_EQ(model->grid().discretization->NCOL, 15);
    EXPECT_EQ(model->grid().discretization->NLAY, 3);
}

TEST_F(NameFileImportTest, ABasicPackageEntryIsRequired)
{
    writeFile("nobas/model.dis", "x\n");
    writeFile("nobas/model.pcg", "x\n");
    const QString nameFile = writeFile("nobas/model.nam", "LIST 2 model.lst\nDIS 10 model.dis\nPCG 19 model.pcg\n");
    EXPECT_FALSE(model->ImportBasicFiles(nameFile, nullptr));
    // The whole message list is compared: the contents of model.dis are no valid discretization,
    // yet no complaint about them appears beside this one.
    EXPECT_EQ(messages,
              QStringList{"The required input file to the Basic Package is not given in the selected Name file."});
}

// Without a flow package the engine computes no flow, without a solver it never solves: the
// import adds neither of its own, and refuses the model.
TEST_F(NameFileImportTest, AFlowPackageIsRequired)
{
    const QString copy = copyFixture("twrip");
    // Each case names the start of the lines to leave out of the name file and the one message
    // expected then.
    const struct
    {
        const char* left;
        const char* message;
    } cases[] = {
        {"LPF", "The name file lists no flow package (BCF6, LPF, UPW or HUF2): the engine computes no flow between the "
                "cells, and its heads are no solution. The model is not imported."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        QStringList kept;
        for (const QString& line : QString::fromLatin1(testsupport::readWholeFile(copy + "/twrip.nam")).split('\n'))
            if (!line.startsWith(QLatin1String(c.left)))
                kept << line;
        // Written beside the original, since the remaining entries name their files relative to
        // this folder.
        const QString nameFile = copy + "/without.nam";
        ASSERT_TRUE(testsupport::writeWholeFile(nameFile, kept.join('\n').toLatin1()));
        messages.clear();
        EXPECT_FALSE(model->ImportBasicFiles(nameFile, nullptr));
        // Exactly one message: the refusal must not be followed by others about what the missing
        // package would have supplied.
        EXPECT_EQ(messages, QStringList{QLatin1String(c.message)});
    }
}

TEST_F(NameFileImportTest, LocateInputFileKeepsAGivenNameOrTakesTheEntry)
{
    // Neither file is created on disk, as LocateInputFile is tested here as a look-up among the
    // entries, not as a search for files.
    model->AddInputFile("wel", folder.filePath("a.wel"), "12");
    // The unit is not a number on purpose; it must come back as 0, with the file still found.
    model->AddInputFile("rch", folder.filePath("a.rch"), "x1");
    struct Case
    {
        QString given;
        QString type;
        bool found;
        QString fileName;
        int unit;
    };
    // A name that is given is kept, and its unit becomes -4999 even though a WEL entry with unit
    // 12 exists. An empty name, or one of blanks alone, takes the name and unit of the entry. With
    // no entry for the type the look-up fails, and the unit is set to -4999 all the same.
    const QList<Case> cases = {
        {"given.wel", "wel", true, "given.wel", -4999},
        {"", "WEL", true, folder.filePath("a.wel"), 12},
        {"  ", "rch", true, folder.filePath("a.rch"), 0},
        {"", "drn", false, "", -4999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        QString logText;
        QTextStream log(&logText);
        QString fileName = c.given;
        // A start value that no case expects, so a unit left untouched would show.
        int unit = 7;
        EXPECT_EQ(model->LocateInputFile(&log, fileName, unit, c.type), c.found);
        log.flush();
        EXPECT_EQ(unit, c.unit);
        // After a failure the file name is not checked; callers should go by the return value.
        if (c.found) {
            EXPECT_EQ(fileName, c.fileName);
        }
        EXPECT_EQ(logText, c.found ? QString() : QString("Failed: could not locate the input file\r\n"));
    }
}

// A reader that names the file it was handed through the model's entry look-up.
class RecordingReaderPackage : public LeastPackage
{
public:
    // The base is initialised before the members, so type.toUpper() is evaluated while type still
    // holds its text; the move into m_type comes after it.
    RecordingReaderPackage(const PackageParts& parts, PackageKind kind, QString type, bool succeed)
        : LeastPackage(parts, kind, type.toUpper()), m_type(std::move(type)), m_succeed(succeed)
    {
    }
    // Returns false without a tick or a log line if the entry is not found. Otherwise it writes
    // its "read" line first and then returns the result chosen for the test, so a package made to
    // fail still leaves proof that its reader ran.
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override
    {
        // LocateInputFile may replace the name it is given, and the parameter is const, so it
        // works on a copy.
        QString name = fileName;
        int unit = 0;
        if (!engineFiles().LocateInputFile(&log, name, unit, m_type))
            return false;
        tickProgress();  // as a reader does once a stress period
        log << "read " << QFileInfo(name).fileName() << " unit " << unit << "\r\n";
        return m_succeed;
    }

private:
    QString m_type;
    // The result to report once the file has been located; false plays a reader that fails
    // part-way through the import.
    bool m_succeed;
};

TEST_F(NameFileImportTest, RegisteredReadersImportTheirEntriesAndAFailureStopsThePhase)
{
    using K = PackageKind;
    // The factory below counts through a reference to this local, so it must be out of the table
    // before the test ends.
    int welMade = 0;
    PackageKindTable::registerFactory(K::WEL, [&welMade](ZModflowData& m) {
        ++welMade;
        return new RecordingReaderPackage(m.packageParts(), K::WEL, "wel", true);
    });
    PackageKindTable::registerFactory(
        K::DRN, [](ZModflowData& m) { return new RecordingReaderPackage(m.packageParts(), K::DRN, "drn", false); });
    PackageKindTable::registerFactory(
        K::PCG, [](ZModflowData& m) { return new RecordingReaderPackage(m.packageParts(), K::PCG, "pcg", true); });
    for (const char* file : {"m.wel", "m.pcg", "m.drn", "m.riv"})
        writeFile(QString("reg/") + file, "x\n");
    // WEL stands twice to show what a repeated entry does. DRN is the one made to fail, and RIV
    // after it shows whether the phase goes on.
    const QString nameFile =
        writeFile("reg/m.nam", "WEL 12 m.wel\nPCG 19 m.pcg\nWEL 12 m.wel\nDRN 13 m.drn\nRIV 14 m.riv\n");
    ASSERT_TRUE(model->ReadNameFile(nameFile, nullptr));
    // A value left from an earlier reading, so that the check at the end can tell a reset from a
    // count that was never touched.
    model->GetInputFileByType("wel")->linesRead = 4;

    QString logText;
    QTextStream log(&logText);
    // The result is kept and checked later, so that no failing check can leave the test before the
    // factories are taken out again.
    const bool imported = model->ImportPackageFiles(&log);
    log.flush();
    // The table is shared by the whole process. An empty factory clears the slot; otherwise later
    // tests would get these recording packages instead of having the kinds passed over.
    PackageKindTable::registerFactory(K::WEL, {});
    PackageKindTable::registerFactory(K::DRN, {});
    PackageKindTable::registerFactory(K::PCG, {});

    EXPECT_FALSE(imported);
    EXPECT_EQ(welMade, 2);  // the second "wel" entry replaces the first package
    // The packages read before the failure stay in the model; the phase stops but does not undo
    // them.
    EXPECT_NE(model->packageSet().typedPackage(PackageKind::WEL), nullptr);
    // PCG is the one solver the file lists, and its entry comes before the failing one, so the
    // selection has already been made.
    EXPECT_EQ(model->runSettings().SelectedModflowSolver, 4002);
    EXPECT_TRUE(logText.contains("read m.wel unit 12\r\n"));
    EXPECT_TRUE(logText.contains("read m.pcg unit 19\r\n"));
    EXPECT_TRUE(logText.contains("read m.drn unit 13\r\n"));
    EXPECT_FALSE(logText.contains("'riv'")) << "the phase stops at the failing package";
    EXPECT_EQ(model->GetInputFileByType("wel")->linesRead, 0);
}

// The import's caller hands it its tick: it comes before each listed file and inside the readers
// (the model holds it while they read), never taking the person's input, and is held no longer
// than the import.
TEST_F(NameFileImportTest, TheCallersTickComesBetweenThePackagesAndInsideTheirReads)
{
    using K = PackageKind;
    PackageKindTable::registerFactory(
        K::WEL, [](ZModflowData& m) { return new RecordingReaderPackage(m.packageParts(), K::WEL, "wel", true); });
    PackageKindTable::registerFactory(
        K::PCG, [](ZModflowData& m) { return new RecordingReaderPackage(m.packageParts(), K::PCG, "pcg", true); });
    for (const char* file : {"m.wel", "m.pcg"})
        writeFile(QString("ticks/") + file, "x\n");
    ASSERT_TRUE(model->ReadNameFile(writeFile("ticks/m.nam", "WEL 12 m.wel\nPCG 19 m.pcg\n"), nullptr));

    QString logText;
    QTextStream log(&logText);
    // Writes into the same stream as the readers, so that the order of ticks and reads can be seen
    // in a single text.
    class LoggedTick : public ProgressTick
    {
    public:
        explicit LoggedTick(QTextStream& log) : log(log) {}
        void tick(Input input) override
        {
            log << (input == Input::Held ? "tick\r\n" : "tick taking input\r\n");
        }
        // Held by reference, so the stream must outlive the tick; it is declared before it and is
        // therefore destroyed after it.
        QTextStream& log;
    } tick(log);
    const bool imported = model->ImportPackageFiles(&log, &tick);
    log.flush();
    PackageKindTable::registerFactory(K::WEL, {});
    PackageKindTable::registerFactory(K::PCG, {});

    EXPECT_TRUE(imported);
    // Of the two ticks before each read line, one comes from the import ahead of the file and one
    // from tickProgress() within the reader. Either one missing would break the sequence, and
    // indexOf would give -1.
    const int wel = logText.indexOf("tick\r\ntick\r\nread m.wel unit 12\r\n");
    const int pcg = logText.indexOf("tick\r\ntick\r\nread m.pcg unit 19\r\n");
    EXPECT_GE(wel, 0) << logText.toStdString();
    EXPECT_GT(pcg, wel) << logText.toStdString();
    EXPECT_FALSE(logText.contains("taking input"));
    // The tick is a local of this test, so a model that went on holding it would be left with a
    // dangling pointer.
    EXPECT_EQ(model->operationTick(), nullptr);
}

TEST_F(NameFileImportTest, WholeImportRunsTheSetUpThenThePackagesAndDropsTheImportArrays)
{
    const QString copy = copyFixture("twrip");
    EXPECT_FALSE(model->ImportModelFromNameFile()) << "no first phase: nothing is imported";
    // What the set-up dialog does: the first phase, then the model does the rest.
    model->OpenImportLog(model->GetModelFolder(true));
    ASSERT_TRUE(model->ImportBasicFiles(copy + "/twrip.nam", model->importLog()));
    EXPECT_EQ(model->importedNameFile(), copy + "/twrip.nam");
    // The zone arrays are stored during the first phase because the package readers may need them;
    // the same query after the import must find them gone.
    EXPECT_TRUE(ModelDataStore::modelDataExistsById(model->m_id, "MDT_ZONEARRAY_RCHZONES", -1, -1, -1));
    // The outcome converts to bool for success and also carries the log that could be offered to
    // the person.
    const ImportOutcome imported = model->ImportModelFromNameFile();
    EXPECT_TRUE(imported) << messages.join('\n').toStdString();
    EXPECT_FALSE(imported.log.offered()) << "a read model offers no log";
    // The import has closed the log itself, so the file is read directly below rather than through
    // importLogText.
    EXPECT_EQ(model->importLog(), nullptr);
    EXPECT_FALSE(ModelDataStore::modelDataExistsById(model->m_id, "MDT_ZONEARRAY_RCHZONES", -1, -1, -1));
    EXPECT_FALSE(ModelDataStore::modelDataExistsById(model->m_id, "MDT_MULTIPLIERARRAY_MULT1", -1, -1, -1));
    const QString log = QString::fromLatin1(
        testsupport::readWholeFile(model->GetModelFolder(false) + "/modflow_import_log.txt"));
    EXPECT_TRUE(log.contains("Import Zone File "));
    EXPECT_TRUE(log.contains("'wel'"));
    EXPECT_TRUE(log.contains("Import Modflow Strongly Implicit Procedure Package")) << "the solver has a reader";

    // The transport model takes the imported simulation's output times and rebuilds every file.
    const ZMt3dData& transport = *model->GetMt3dData();
    ASSERT_NE(model->grid().discretization, nullptr);
    EXPECT_EQ(transport.OutputTimeEnd, model->grid().discretization->GetSimulationLength());
    // The interval is a tenth of the simulated time, so a simulation of 100 time units would give
    // output every 10.
    EXPECT_EQ(transport.OutputTimeInterval, transport.OutputTimeEnd / 10);
    EXPECT_EQ(transport.NPRS, 1);
    // The transport files depend on the flow model just replaced, so no package may count as
    // unchanged and keep its old file.
    for (const ZModflowPackage* package : transport.packages)
        EXPECT_EQ(package->status(), ZModflowPackage::DataChanged) << package->m_qsObjectType.toStdString();

    EXPECT_FALSE(model->ImportModelFromNameFile()) << "the finished import is not run again";
}

}  // namespace

namespace {

// Makes a folder the process's current one for the scope's life.
class CurrentFolderGuard
{
public:
    // The old folder is stored in the initialiser, before the body changes it; the other way
    // round, the destructor would restore the new one.
    explicit CurrentFolderGuard(const QString& folder) : m_previous(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolderGuard() { QDir::setCurrent(m_previous); }
    // A copy would restore the folder a second time, perhaps after someone else had changed it.
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    QString m_previous;
};

// The import takes the result files of the model folder and never those of the process's current
// folder, which holds other result files of the same names.
TEST_F(NameFileImportTest, ImportTakesTheResultFilesOfTheModelFolderOnly)
{
    const QString copy = copyFixture("twrip");
    // Declared before the guard, so it is destroyed after it: the process has left the folder by
    // the time it is removed.
    QTemporaryDir elsewhere;
    // Files with the very names the model expects, so an import that used bare names would pick
    // them up from the current folder.
    for (const QString& name : {model->results().headFileName, model->results().drawdownFileName, model->results().budgetFileName})
        ASSERT_TRUE(testsupport::writeWholeFile(QDir(elsewhere.path()).filePath(name), "another run"));
    const CurrentFolderGuard current(elsewhere.path());
    // The pass without a head file is the telling one, since the sole file of that name then lies
    // in the current folder. It comes second, so it also shows that a result found by the import
    // before is dropped.
    for (const bool headsInModelFolder : {true, false}) {
        const QString heads = model->results().resultFiles().heads();
        // Clears what the earlier pass wrote. On the first pass there may be nothing to remove, so
        // the result is not checked.
        QFile::remove(heads);
        if (headsInModelFolder) {
            // GetModelFolderPath is joined to the name without a slash, unlike GetModelFolder, to
            // which the tests add one.
            ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + model->results().headFileName, "this run"));
        }
        ASSERT_TRUE(model->ImportBasicFiles(copy + "/twrip.nam", model->importLog()));
        ASSERT_TRUE(model->ImportModelFromNameFile()) << messages.join('\n').toStdString();
        EXPECT_EQ(model->results().HasHeadResult(), headsInModelFolder);
        // The path points into the model folder even when no head file is there.
        EXPECT_EQ(model->results().GetHeadResult()->filePath(), heads);
        EXPECT_TRUE(heads.startsWith(model->GetModelFolderPath(false))) << heads.toStdString();
        EXPECT_EQ(model->results().GetFlowResult()->filePath(), model->GetModelFolderPath(false) + model->results().budgetFileName);
    }
}

}  // namespace
