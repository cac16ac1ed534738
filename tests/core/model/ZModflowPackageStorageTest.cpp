/*
 * Runs packages against a real project database in a temporary folder and checks what each call
 * leaves behind in rows, files and flags. The tests write rows directly through ModelDataStore,
 * call the package, then read the rows back by name, layer and period, so the database is the
 * state both sides share. The fixture points the global environment at that database before a
 * package is made and puts the old one back afterwards. Later tests cover the parts and services a
 * package receives from its model, and the working files that have to vanish when the rows they
 * were made from change.
 */
#include "support/RecordingInteraction.h"
#include "core/model/ModelParts.h"
#include "core/app/XEnum.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/PackageInputImport.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "core/model/NoticeListener.h"
#include "core/model/SmallGridProject.h"
#include "core/observations/ZObservation.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZItemLink.h"
#include "core/tree/ZObjectData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

// The least package: it keeps settings only and reads no engine file of its own; rows are
// written by the tests themselves.
class SettingsOnlyPackage : public ZModflowPackage, public PackageLayerData
{
public:
    // The key serves both as the row name the package works on and as its object type, so a test
    // must store its rows under the same string it passes here.
    SettingsOnlyPackage(const PackageParts& parts, const QString& packageKey)
        : ZModflowPackage(parts, nullptr, 0.0, true, -1e30, 1e30, 1)
    {
        setKey(packageKey);
        m_qsObjectType = packageKey;
    }
    void ClearCurrentData() override
    {
        // The tests read -2 back as "nothing loaded". It has to differ from -1, which is an
        // ordinary layer or period number in the stored rows.
        m_currentValues.clear();
        setLoadedKey(-2, -2, -2);
    }
    // Reports success without writing, so the row counts in the tests hold no row that was saved
    // here.
    bool SaveData(int, int, int) override { return true; }
    bool LoadData(int, int, int, bool, bool) override
    {
        // One value and the loaded mark are enough for the import tests to see that both are
        // dropped again.
        m_currentValues = {1.0};
        setDataLoaded(true);
        return true;
    }
};

// The same with the reading of its own engine file: the import readers report which one ran.
class RowPackage : public SettingsOnlyPackage, public PackageInputImport
{
public:
    using SettingsOnlyPackage::SettingsOnlyPackage;
    bool ImportModflow1996File(QTextStream&, const QString&) override
    {
        reader = 0;
        return true;
    }
    bool ImportModflow2000File(QTextStream&, const QString&) override
    {
        reader = 1;
        return true;
    }
    // -1 means that neither reader has run. A test that imports twice has to set it back in
    // between.
    int reader = -1;
};

// A package whose reading notes whether parameter names were being kept for it, and defines
// one ("P1") where they are.
class NamingPackage : public RowPackage
{
public:
    using RowPackage::RowPackage;
    // The 1996 reader stays the plain one, so the tests about parameter names import with version
    // 1 to get here.
    bool ImportModflow2000File(QTextStream&, const QString&) override
    {
        // Noted during the reading because the state may be gone again by the time the import
        // returns.
        namesKeptWhileReading = modelServices().importInProgress();
        if (namesKeptWhileReading)
            engineFiles().parameterNameProblem("P1", "x.rch");
        return true;
    }
    bool namesKeptWhileReading = false;
};

// Gives each test its own folder, database and model. The environment is shared by the whole
// process, which is why it is saved in SetUp and put back in TearDown.
class PackageStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath("project.gvproj");
        { ZDatabase create(path); }
        // Taken before the new environment is set, otherwise TearDown would restore the test's
        // own.
        previous = ZObjectData::environment();
        ZObjectData::Environment env;
        // The function holds a pointer to this fixture, so it must not stay installed once the
        // test is over.
        env.projectPath = [this] { return path; };
        ZObjectData::setEnvironment(env);
        // The helpers below read and write under "m1" by default. With another id here the package
        // would not see the rows the tests store.
        model.m_id = "m1";
        model.setProjectFolder(folder.path());
    }
    void TearDown() override
    {
        ZObjectData::setEnvironment(previous);
    }

    // Writes with the last key number fixed at -1. A failed assertion in here ends just this
    // helper; the calling test is marked as failed but runs on.
    void store(const QString& name, int layer, int period, const QList<double>& values, const QString& modelId = "m1")
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(modelId, "ModelData", name, layer, period, -1, values));
    }
    // The result of the read is dropped, so a missing row shows up as an empty list. The tests use
    // isEmpty() in that sense.
    QList<double> stored(const QString& name, int layer, int period, const QString& table = "ModelData")
    {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", table, name, layer, period, -1, values);
        return values;
    }
    // Counts the rows of all models and names in the table, so a row left under a wrong name or
    // model id shows up as well.
    int rows(const QString& table = "ModelData")
    {
        return ZDatabase(path).selectString(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }
    // The body on its own, then again inside a batch, whose kept row keys answer the package's
    // deletions; each time on an empty table.
    void aloneAndInABatch(const std::function<void()>& body)
    {
        for (const bool batched : {false, true}) {
            SCOPED_TRACE(batched ? "inside a batch" : "alone");
            // Runs before the batch is opened, so the emptying itself is not part of the batch.
            ASSERT_TRUE(ZDatabase(path).execute("DELETE FROM ModelData"));
            // Held by a pointer declared inside the loop: the batch stays open while the body runs
            // and ends with the turn.
            std::unique_ptr<ZDatabase::Batch> batch;
            if (batched)
                batch = std::make_unique<ZDatabase::Batch>(path);
            body();
        }
    }
    // A period without an entry yields a default note, so this cannot tell a missing entry from
    // one with default flags. Tests that need the difference ask contains(), keys() or isEmpty().
    static QPair<int, int> status(const ZModflowPackage& p, int period)
    {
        const StatusNote n = p.periodDataStatus().value(period);
        return {n.ExistenceFlag, n.UseFlag};
    }

    // Members are destroyed in reverse order: the model goes first, then the message recorder, and
    // the folder with the database last.
    QTemporaryDir folder;
    QString path;
    ZObjectData::Environment previous;
    testsupport::RecordingInteraction quietMessages;
    ZModflowData model;
};

// A copy sets the target's existence flag to 1 and leaves its use flag alone: (0, 1) becomes (1,
// 1), and a target without an entry ends as (1, 0).
TEST_F(PackageStorage, CopyingAPeriodReplacesTheTargetAndKeepsItsUseFlag)
{
    struct Case {
        const char* what;
        bool targetHasEntry;
        int targetUse;
        QPair<int, int> expected;
    };
    const Case cases[] = {
        {"target (0, 1)", true, 1, {1, 1}},
        {"target without entry", false, 0, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowPackage wel(model.packageParts(), "MDT_WEL");
        wel.clearData();
        store("MDT_WEL", -1, 0, {1, 2});
        store("MDT_WEL_polygonsXML", 3, 0, {5});
        store("MDT_WEL", -1, 2, {9});           // replaced
        store("MDT_WEL_cellsBin_1", -1, 2, {8});  // has no counterpart in period 0: gone
        store("MDT_WELX", -1, 0, {7});          // another name that merely starts alike
        // Removes the entries the package may have made for itself, so that the second case really
        // starts without one for period 2.
        wel.setPeriodDataStatus({});
        if (c.targetHasEntry)
            wel.SetPeriodStatus(2, 0, c.targetUse);

        ASSERT_TRUE(wel.CopyPeriodData(0, 2));
        EXPECT_EQ(stored("MDT_WEL", -1, 2), (QList<double>{1, 2}));
        // Rows of the package's sub-arrays travel with it and keep their layer, here 3; the period
        // is what changes.
        EXPECT_EQ(stored("MDT_WEL_polygonsXML", 3, 2), QList<double>{5});
        EXPECT_TRUE(stored("MDT_WEL_cellsBin_1", -1, 2).isEmpty());
        EXPECT_TRUE(stored("MDT_WELX", -1, 2).isEmpty());
        EXPECT_EQ(stored("MDT_WEL", -1, 0), (QList<double>{1, 2}));
        EXPECT_EQ(status(wel, 2), c.expected);
        // The database outlives the loop turn, so this case's rows are taken out before the next
        // one stores its own.
        ModelDataStore::deleteModelDataByPrefix("m1", "ModelData", "MDT_WEL");
    }
}

// A copy replaces the rows of the target. With source and target the same period, that would throw
// away the very rows to be copied, so both calls must succeed without touching them.
TEST_F(PackageStorage, CopyingAPeriodOntoItselfKeepsItsRows)
{
    RowPackage wel(model.packageParts(), "MDT_WEL");
    store("MDT_WEL_A", 0, 2, {1});
    wel.SetPeriodStatus(2, 1, 1);
    EXPECT_TRUE(wel.CopyPeriodData(2, 2));
    EXPECT_TRUE(wel.CopyPeriodDataItem(2, 2, "MDT_WEL_A", false));
    EXPECT_EQ(stored("MDT_WEL_A", 0, 2), QList<double>{1});
    EXPECT_EQ(status(wel, 2), qMakePair(1, 1));
}

// An empty source is no reason to skip the copy: the target must end up like the source, without
// rows. The flags still read (1, 1) afterwards, so an existence flag of 1 is no proof that rows
// are there.
TEST_F(PackageStorage, CopyingFromAnEmptyPeriodStillClearsTheTarget)
{
    RowPackage wel(model.packageParts(), "MDT_WEL");
    store("MDT_WEL", -1, 3, {1});
    wel.SetPeriodStatus(3, 1, 1);
    ASSERT_TRUE(wel.CopyPeriodData(1, 3));
    EXPECT_TRUE(stored("MDT_WEL", -1, 3).isEmpty());
    EXPECT_EQ(status(wel, 3), qMakePair(1, 1));
}

TEST_F(PackageStorage, DeletingAPeriodTakesOnlyThatPeriodOfThisPackage)
{
    aloneAndInABatch([&] {
        RowPackage vk(model.packageParts(), "MDT_VK");
        store("MDT_VK", 0, 1, {1});
        store("MDT_VK", 0, 2, {2});
        store("MDT_VKCB", 0, 1, {3});  // a key that begins with "MDT_VK" is another array
        store("MDT_VK", 0, 1, {4}, "m2");
        vk.SetPeriodStatus(1, 1, 1);
        ASSERT_TRUE(vk.DeletePeriodData(1));
        EXPECT_TRUE(stored("MDT_VK", 0, 1).isEmpty());
        EXPECT_EQ(stored("MDT_VK", 0, 2), QList<double>{2});
        EXPECT_EQ(stored("MDT_VKCB", 0, 1), QList<double>{3});
        // Four rows were stored and one is gone. Period 2, the array with the longer name and the
        // row of model "m2" remain.
        EXPECT_EQ(rows(), 3);
        EXPECT_EQ(status(vk, 1), qMakePair(0, 0));
        // A period without rows deletes nothing and succeeds.
        ASSERT_TRUE(vk.DeletePeriodData(7));
        EXPECT_EQ(status(vk, 7), qMakePair(0, 0));
        // Takes the row of period 2, which leaves the row of "MDT_VKCB" and that of "m2".
        EXPECT_TRUE(vk.RemovePeriodData(2));
        EXPECT_EQ(rows(), 2);
    });
}

TEST_F(PackageStorage, CopyingOneNamedItemLeavesOneRowPerKey)
{
    RowPackage wel(model.packageParts(), "MDT_WEL");
    store("MDT_WEL_A", 0, 0, {1});
    store("MDT_WEL_A", 0, 1, {2});
    store("MDT_WEL_B", 0, 1, {3});
    ASSERT_TRUE(wel.CopyPeriodDataItem(0, 1, "MDT_WEL_A", false));
    EXPECT_EQ(stored("MDT_WEL_A", 0, 1), QList<double>{1});
    EXPECT_EQ(stored("MDT_WEL_B", 0, 1), QList<double>{3});
    // Three rows went in and three remain: the copy replaced the target row of "MDT_WEL_A" and did
    // not add a second one under the same key.
    EXPECT_EQ(rows(), 3);
    // Copying a single item makes no status entry for the target period, unlike copying the whole
    // period.
    EXPECT_FALSE(wel.periodDataStatus().contains(1));
}

TEST_F(PackageStorage, RestoringTheBackupBringsBackRowsAndStatus)
{
    RowPackage s(model.packageParts(), "MDT_S");
    store("MDT_S", 0, -1, {1});
    store("MDT_S_polygonsXML", 0, -1, {2});
    store("MDT_SS", 0, -1, {3});  // storage coefficient and specific storage are two arrays
    s.SetPeriodStatus(0, 1, 1);
    ASSERT_TRUE(s.BackupData());
    // "MDT_S" and "MDT_S_polygonsXML" are backed up. "MDT_SS" merely begins with the same letters
    // and is left out.
    EXPECT_EQ(rows("ModelDataBackup"), 2);

    // From here each kind of change is made once: a value overwritten, a row added, another array
    // changed, a row deleted and the flags lowered.
    store("MDT_S", 0, -1, {10});
    store("MDT_S", 1, -1, {11});
    store("MDT_SS", 0, -1, {30});
    ModelDataStore::deleteModelData("m1", "ModelData", "MDT_S_polygonsXML", 0, -1, -1);
    s.SetPeriodStatus(0, 0, 0);

    ASSERT_TRUE(s.RestoreBackup());
    EXPECT_EQ(stored("MDT_S", 0, -1), QList<double>{1});
    // Restoring replaces the package's rows and does not merge: a row added after the backup has
    // no counterpart in it and must go.
    EXPECT_TRUE(stored("MDT_S", 1, -1).isEmpty());
    EXPECT_EQ(stored("MDT_S_polygonsXML", 0, -1), QList<double>{2});
    // The other array keeps its newer value 30. Going back to 3 would mean that the restore had
    // reached beyond its own package.
    EXPECT_EQ(stored("MDT_SS", 0, -1), QList<double>{30});
    EXPECT_EQ(status(s, 0), qMakePair(1, 1));

    ASSERT_TRUE(s.DeleteBackup());
    EXPECT_EQ(rows("ModelDataBackup"), 0);
}

TEST_F(PackageStorage, RestoringWithoutABackupTableRestoresOnlyTheStatus)
{
    // Removed on purpose, so that the backup calls meet a database without the table. They must
    // treat this as nothing to do and report success.
    ZDatabase(path).dropTable("ModelDataBackup");
    RowPackage hk(model.packageParts(), "MDT_HK");
    hk.SetPeriodStatus(0, 1, 1);
    store("MDT_HK", 0, -1, {5});
    EXPECT_TRUE(hk.RestoreBackup());
    // No backup was taken, so the status that comes back is an empty one and replaces the (1, 1)
    // set above, while the rows stay as they are.
    EXPECT_TRUE(hk.periodDataStatus().isEmpty());
    EXPECT_EQ(stored("MDT_HK", 0, -1), QList<double>{5});
    EXPECT_TRUE(hk.DeleteBackup());
    EXPECT_TRUE(deleteBackupByType("m1", 1000));
}

// The packages share one backup table, where their rows are told apart by name. Deleting by type
// has to turn the number into the right key and leave the other package's rows.
TEST_F(PackageStorage, DeletingTheBackupOfOneTypeKeepsTheOthers)
{
    RowPackage hk(model.packageParts(), "MDT_HK");
    RowPackage vk(model.packageParts(), "MDT_VK");
    store("MDT_HK", 0, -1, {1});
    store("MDT_VK", 0, -1, {2});
    ASSERT_TRUE(hk.BackupData());
    ASSERT_TRUE(vk.BackupData());
    EXPECT_TRUE(deleteBackupByType("m1", 1000));  // MDT_HK
    EXPECT_TRUE(stored("MDT_HK", 0, -1, "ModelDataBackup").isEmpty());
    EXPECT_EQ(stored("MDT_VK", 0, -1, "ModelDataBackup"), QList<double>{2});
}

TEST_F(PackageStorage, ClearingDataDropsThePackagesRowsAndState)
{
    aloneAndInABatch([&] {
        RowPackage vk(model.packageParts(), "MDT_VK");
        store("MDT_VK", 0, -1, {1});
        // The settings row lies at layer and period -1 and belongs to the package, so clearing
        // takes it too. Of the three rows just "MDT_VKCB" is left.
        store("MDT_VK_BasicSettingsXML", -1, -1, {1});
        store("MDT_VKCB", 0, -1, {2});
        // Values, loaded layer, shapes and status are all filled first, so each check below sees a
        // real change and not a starting value.
        vk.setCurrentValues({1, 2});
        vk.setLoadedLayer(0);
        vk.polygons.append(ZPolygon2D());
        vk.setShapesLayer(0);
        vk.SetPeriodStatus(4, 1, 1);
        vk.clearData();
        EXPECT_EQ(rows(), 1);
        EXPECT_EQ(stored("MDT_VKCB", 0, -1), QList<double>{2});
        EXPECT_TRUE(vk.currentValues().isEmpty());
        EXPECT_TRUE(vk.polygons.isEmpty());
        EXPECT_EQ(vk.loadedLayer(), -2);
        EXPECT_EQ(vk.shapesLayer(), -2);
        EXPECT_TRUE(vk.periodDataStatus().isEmpty());  // the model has no stress periods
    });
}

// Without its input file a package has status 0, whatever it was before. With the file, 2, 3 and 6
// are kept, and 1 survives if the file's time equals the build time; the other cases shown end in
// 4.
TEST_F(PackageStorage, BuildStatusFollowsTheInputFile)
{
    RowPackage wel(model.packageParts(), "MDT_WEL");
    wel.m_qsOutputFileName = "modflow.wel";
    for (int status : {0, 1, 2, 5, 6, 7}) {
        wel.setStatus(status);
        EXPECT_EQ(wel.UpdateBuildStatus(), 0) << "missing file, status " << status;
    }

    const QString file = model.GetModelFolder(true) + "/modflow.wel";
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The file needs some content here, because an empty one does not count as built, as the
        // last part of this test shows.
        out.write("# WEL\r\n");
    }
    // The build time is compared with the file's own time in UTC. A build time 60 seconds earlier
    // turns status 1 into 4.
    const QDateTime written = QFileInfo(file).lastModified().toUTC();
    struct Case {
        int before;
        QDateTime built;
        int after;
    };
    const Case cases[] = {
        {1, written, 1},               // built and untouched since
        {1, written.addSecs(-60), 4},  // written at another time
        {0, written, 4},
        {5, written, 4},
        {7, written, 4},
        {2, written, 2},
        {3, written, 3},
        {6, written, 6},
    };
    for (const Case& c : cases) {
        wel.setStatus(c.before);
        wel.setBuildDateTime(c.built);
        EXPECT_EQ(wel.UpdateBuildStatus(), c.after) << "status " << c.before;
    }

    // What a power cut can leave of a new file that was never synced: its name and its time, no
    // bytes. It is not a built file, whatever its time says.
    {
        QFile out(file);
        // Truncating leaves the file in place with a length of zero. It must be open for its time
        // to be set in the next step.
        ASSERT_TRUE(out.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_TRUE(out.setFileTime(written.toLocalTime(), QFileDevice::FileModificationTime));
    }
    // Makes sure that the file system kept the time exactly. Then time and build date agree, and
    // the 4 below can come from the missing content alone.
    ASSERT_EQ(QFileInfo(file).lastModified().toUTC(), written);
    wel.setStatus(1);
    wel.setBuildDateTime(written);
    EXPECT_EQ(wel.UpdateBuildStatus(), 4);
}

TEST_F(PackageStorage, ImportPicksTheReaderAndUnloadsAlways)
{
    QString text;
    QTextStream log(&text);
    RowPackage rch(model.packageParts(), "MDT_RCH");
    store("MDT_RCH", -1, 0, {1});

    // The import below passes version -1, which means the version of the run settings. With 0
    // there, the 1996 reader has to run and sets reader to 0.
    model.runSettings().ModflowVersion = 0;
    // Loaded beforehand, so that the checks after the import can tell whether it unloads the data.
    rch.LoadData(0, 0, -1, true, false);
    EXPECT_TRUE(rch.ImportModflowFile(log, "x.rch", -1, true));
    EXPECT_EQ(rch.reader, 0);
    EXPECT_EQ(stored("MDT_RCH", -1, 0), QList<double>{1});  // kept
    EXPECT_FALSE(rch.isDataLoaded());
    QByteArray settings;
    // A successful import also stores the settings document, which did not exist before.
    EXPECT_TRUE(ModelDataStore::readByteArrayGlobal("m1", "ModelData", "MDT_RCH_BasicSettingsXML", settings));

    rch.reader = -1;
    rch.LoadData(0, 0, -1, true, false);
    // There is no reader for version 2, so the import fails. The last argument is false, so the
    // rows are not to be kept, and they are gone even though nothing was read in their place.
    EXPECT_FALSE(rch.ImportModflowFile(log, "x.rch", 2, false));
    EXPECT_EQ(rch.reader, -1);
    EXPECT_TRUE(stored("MDT_RCH", -1, 0).isEmpty());  // cleared first
    EXPECT_FALSE(rch.isDataLoaded());
    EXPECT_TRUE(rch.currentValues().isEmpty());
}

// A package read on its own keeps the parameter names of that reading only; read inside the
// model's import it adds to the import's names, which outlive it.
TEST_F(PackageStorage, APackageReadOnItsOwnKeepsParameterNamesOnlyWhileItReads)
{
    QString text;
    QTextStream log(&text);
    NamingPackage rch(model.packageParts(), "MDT_RCH");

    EXPECT_TRUE(rch.ImportModflowFile(log, "x.rch", 1, true));
    EXPECT_TRUE(rch.namesKeptWhileReading);
    // The names were there during the reading, as the line above shows, and must be gone from the
    // model once the package is done.
    EXPECT_FALSE(model.importedParameterPlaces().has_value());

    // Plays the part of the model's own import, which starts the record before any package is
    // read.
    ASSERT_TRUE(model.startParameterPlaces());
    EXPECT_FALSE(model.startParameterPlaces()) << "the running record is kept";
    // An empty answer means that the name could be taken. "P0" stands for a name defined earlier
    // in the same import.
    EXPECT_EQ(model.parameterNameProblem("P0", "y.wel"), QString());
    EXPECT_TRUE(rch.ImportModflowFile(log, "x.rch", 1, true));
    ASSERT_TRUE(model.importedParameterPlaces().has_value());
    QStringList names = model.importedParameterPlaces()->keys();
    names.sort();
    // The package added "P1" to the running record and did not end it, because it had not begun
    // it. Losing "P0" here would mean that the package started a record of its own.
    EXPECT_EQ(names, QStringList({"P0", "P1"}));
}

// A package made without a model touches no model beside it: what it stores, writes as files,
// marks or says goes nowhere: not into the model's rows, nor under an empty model id, not into
// the model's folder or the current folder (where a file of an empty folder path would land),
// not onto the model's change mark or its notices. What it reads is a new model's.
TEST_F(PackageStorage, APackageWithoutAModelWritesIntoNoModel)
{
    // Counts each of the three notices alike, since the test asks whether anything was heard at
    // all.
    struct Heard : NoticeListener {
        void cellDataChanged(int) override { ++count; }
        void arrayChanged(const QString&) override { ++count; }
        void gridChanged() override { ++count; }
        int count = 0;
    } heard;
    heard.listenTo(model.notices());
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    const QString previousCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    // The folder is made and checked first, so that an empty listing at the end means that nothing
    // was written and not that the folder is missing.
    const QString modelFolder = model.GetModelFolder(true);
    ASSERT_TRUE(QFileInfo(modelFolder).isDir());
    // The model has rows under the very key and period that the package copies from below. A copy
    // that reached this model would leave a row in period 1.
    store("MDT_RCH", 0, 0, {4});
    store("MDT_RCH", -1, 0, {5});
    const int rowsBefore = rows();
    // Hidden entries are listed as well, so a stray file cannot go unnoticed because of its name.
    auto filesIn = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };

    QString text;
    QTextStream log(&text);
    NamingPackage rch(PackageParts{}, "MDT_RCH");
    // Calls that have a result must answer false when there is no model to write to. The calls
    // after them have none and are judged by the rows, files and notices they leave.
    EXPECT_FALSE(rch.engineFiles().writeStoredReals("MDT_RCH", 0, 0, -1, {1, 2}));
    EXPECT_FALSE(rch.engineFiles().writeStoredIntegers("MDT_RCH", 1, 0, -1, {1, 2}));
    EXPECT_FALSE(rch.engineFiles().WriteLayerBinaryFile("MDT_RCH", 0, {1, 2}));
    EXPECT_FALSE(rch.modelServices().setCellValue(0, 0, 7.0, "MDT_RCH"));
    rch.markModelDataChanged(XEnum::MDT_RCH);
    rch.modelServices().markModelChanged();
    rch.remakeLayerFile("MDT_RCH", 0, 1.0);
    rch.remakeLayerFiles("MDT_RCH", 1.0);
    rch.dropLayerFiles("MDT_RCH");
    rch.CopyPeriodData(0, 1);
    // Reading needs no model, so the import itself still succeeds; just its storing goes nowhere.
    EXPECT_TRUE(rch.ImportModflowFile(log, "x.rch", 1, true));

    EXPECT_EQ(rows(), rowsBefore) << ZDatabase(path).selectString("SELECT group_concat(ModelID || ':' || Name, ' ') FROM ModelData").toStdString();
    EXPECT_EQ(stored("MDT_RCH", 0, 0), QList<double>{4});
    EXPECT_EQ(stored("MDT_RCH", -1, 0), QList<double>{5});
    EXPECT_TRUE(stored("MDT_RCH", -1, 1).isEmpty());
    EXPECT_TRUE(filesIn(modelFolder).isEmpty()) << filesIn(modelFolder).join(", ").toStdString();
    EXPECT_TRUE(filesIn(current.path()).isEmpty()) << filesIn(current.path()).join(", ").toStdString();
    EXPECT_FALSE(model.m_bChanged);
    EXPECT_EQ(heard.count, 0);
    EXPECT_FALSE(rch.namesKeptWhileReading) << "no import of a model runs";
    EXPECT_DOUBLE_EQ(rch.defaultPorosity(), 0.2) << "a new model's, where it once read through a null model";
    EXPECT_DOUBLE_EQ(rch.modelServices().defaultPropertyValues().HK, model.defaultValues().HK) << "a new model's";
    // The current folder belongs to the whole process, and the temporary one is deleted when this
    // test ends, so the process has to leave it first.
    ASSERT_TRUE(QDir::setCurrent(previousCurrent));
}

// A package of a model is handed that model's parts, and its services answer for the model.
TEST_F(PackageStorage, APackageOfAModelIsHandedItsParts)
{
    NamingPackage rch(model.packageParts(), "MDT_RCH");
    // Addresses are compared here and below, not contents: a package holding a copy would miss
    // later changes of the model.
    EXPECT_EQ(&rch.grid(), &model.grid());
    EXPECT_EQ(&rch.packageSet(), &model.packageSet());
    EXPECT_EQ(&rch.runSettings(), &model.runSettings());
    EXPECT_EQ(rch.sessionLink(), &model.sessionLink());
    EXPECT_EQ(rch.resultHooks(), &model.results());
    EXPECT_EQ(&rch.engineFiles(), &model.engineFiles());
    EXPECT_EQ(rch.modelId(), "m1");
    EXPECT_EQ(rch.modelFolder(), model.GetModelFolder(false));
    EXPECT_TRUE(rch.modelServices().belongsToModel());
    EXPECT_EQ(rch.modelServices().observationSet(), nullptr) << "before the observation item sets one";
    auto* observations = new ZObservation(&model);
    model.setObservationSet(observations);  // the model deletes it
    EXPECT_EQ(rch.modelServices().observationSet(), observations);
    // Changed after the package was made, so a value copied at construction would fail the next
    // check.
    model.setDefaultPorosity(0.3);
    EXPECT_DOUBLE_EQ(rch.defaultPorosity(), 0.3);
    DefaultPropertyValues defaults = model.defaultValues();
    defaults.Sy = 0.15;
    model.setDefaultValues(defaults);
    EXPECT_DOUBLE_EQ(rch.modelServices().defaultPropertyValues().Sy, 0.15);
    // The caller that gets true has begun the record and has to end it. One that gets false has
    // joined a running record and must leave it open for its owner.
    EXPECT_TRUE(rch.modelServices().beginOwnParameterNames());
    EXPECT_FALSE(rch.modelServices().beginOwnParameterNames()) << "kept already";
    rch.modelServices().endOwnParameterNames();
    EXPECT_FALSE(model.importedParameterPlaces().has_value());
}

// What a package reads of its model as values (name, description, units, georeference, start)
// is the model's as it is now, and what the discretization sets of the model lands on it.
TEST_F(PackageStorage, APackagesServicesAnswerWithTheModelsValuesAndSetItsOwn)
{
    NamingPackage rch(model.packageParts(), "MDT_RCH");
    PackageModelServices& services = rch.modelServices();
    // The services object is fetched before the values are set, so the answers must be read from
    // the model at the time of the call.
    model.m_qsDisplayName = "North";
    model.m_qsDescription = "The north basin";
    model.lengthUnit = 0;
    model.timeUnit = 4;
    model.GeoreferencingMethod = 1;
    model.GridLongitude = 7.5;
    model.GridLatitude = 46.25;
    model.GridAzimuth = 80;
    model.ActualGridAzimuth = 85;
    const QList<ZPoint2D> corners{ZPoint2D(0, 10), ZPoint2D(10, 10), ZPoint2D(10, 0), ZPoint2D(0, 0)};
    model.Corners = corners;
    model.m_startDateTime = QDateTime(QDate(2001, 2, 3), QTime(4, 5));

    EXPECT_EQ(services.modelName(), "North");
    EXPECT_EQ(services.modelDescription(), "The north basin");
    EXPECT_EQ(services.units().length, 0);
    EXPECT_EQ(services.units().time, 4);
    const ModelGeoreference place = services.georeference();
    EXPECT_EQ(place.method, 1);
    EXPECT_DOUBLE_EQ(place.longitude, 7.5);
    EXPECT_DOUBLE_EQ(place.latitude, 46.25);
    EXPECT_DOUBLE_EQ(place.azimuth, 80);
    EXPECT_DOUBLE_EQ(place.actualAzimuth, 85);
    EXPECT_EQ(place.corners, corners);
    EXPECT_EQ(services.startDateTime(), model.m_startDateTime);

    // Lowered first, because the flag could already be up, and then the check would pass without
    // markModelChanged() doing anything.
    model.m_bChanged = false;
    services.markModelChanged();
    EXPECT_TRUE(model.m_bChanged);
    // Time comes first and length second, and both are plain numbers. The different values 3 and 2
    // would reveal a swap.
    services.setTimeAndLengthUnits(3, 2);
    EXPECT_EQ(model.timeUnit, 3);
    EXPECT_EQ(model.lengthUnit, 2);
    const QList<ZPoint2D> moved{ZPoint2D(1, 11), ZPoint2D(11, 11), ZPoint2D(11, 1), ZPoint2D(1, 1)};
    services.setGeoreferenceCorners(moved);
    EXPECT_EQ(model.Corners, moved);
    services.setMapExtent(1, 2, 11, 12);
    EXPECT_EQ(QList<double>({model.m_x1, model.m_y1, model.m_x2, model.m_y2}), QList<double>({1, 2, 11, 12}));
}

// Without the input import nothing reads the file, in either form: the import fails, stores no
// settings document and still clears what it was not told to keep.
TEST_F(PackageStorage, APackageWithoutTheInputImportReadsNoFile)
{
    QString text;
    QTextStream log(&text);
    SettingsOnlyPackage oc(model.packageParts(), "MDT_MODFLOW_OC");
    EXPECT_EQ(oc.inputImport(), nullptr);
    RowPackage rch(model.packageParts(), "MDT_RCH");
    // Being able to read an input file is a matter of the class: RowPackage returns itself as the
    // reader, the settings-only package returns null.
    EXPECT_EQ(rch.inputImport(), &rch);

    store("MDT_MODFLOW_OC", -1, 0, {1});
    // Covers both named versions and -1, which takes the version from the run settings. None of
    // them may find a reader, and the row stays because the last argument asks to keep it.
    for (int version : {0, 1, -1}) {
        EXPECT_FALSE(oc.ImportModflowFile(log, "x.oc", version, true)) << version;
        EXPECT_EQ(stored("MDT_MODFLOW_OC", -1, 0), QList<double>{1}) << version;
        EXPECT_FALSE(oc.isDataLoaded()) << version;
    }
    QByteArray settings;
    EXPECT_FALSE(ModelDataStore::readByteArrayGlobal("m1", "ModelData", "MDT_MODFLOW_OC_BasicSettingsXML", settings));
    EXPECT_FALSE(oc.ImportModflowFile(log, "x.oc", 1, false));
    EXPECT_TRUE(stored("MDT_MODFLOW_OC", -1, 0).isEmpty()) << "cleared first";
    EXPECT_TRUE(text.isEmpty()) << text.toStdString();
}

TEST_F(PackageStorage, EffectivePeriodNeedsDataThatIsUsed)
{
    RowPackage wel(model.packageParts(), "MDT_WEL");
    wel.setPeriodDataStatus({});
    // -2 says that no period can supply data. It cannot be -1, since that is a possible answer
    // further down.
    EXPECT_EQ(wel.GetEffectivePeriod(3), -2);
    wel.SetPeriodStatus(0, 1, 1);
    wel.SetPeriodStatus(2, 1, 0);
    wel.SetPeriodStatus(3, 0, 0);
    // The search goes back from period 3, which has no data; 2 has data that is not used, 1 has no
    // entry, and 0 has both flags set, so 0 is the answer.
    EXPECT_EQ(wel.GetEffectivePeriod(3), 0);
    wel.SetPeriodStatus(-1, 1, 1);
    wel.removePeriodStatus(0);
    // With period 0 gone the search goes on to -1, whose entry has both flags set.
    EXPECT_EQ(wel.GetEffectivePeriod(3), -1);
    // Asks for existence alone, so the use flag of 0 on period 2 does not matter here.
    EXPECT_TRUE(wel.HasPeriodData(2));
    StatusNote odd;
    // Just the value 1 counts as existing. Another nonzero number, such as 2, does not.
    odd.ExistenceFlag = 2;
    wel.setPeriodStatusNote(5, odd);
    EXPECT_FALSE(wel.HasPeriodData(5));
}

TEST_F(PackageStorage, PolylineBoundsCoverEveryVertex)
{
    RowPackage riv(model.packageParts(), "MDT_RIV");
    riv.UpdatePolylineBounds();
    // Without polylines the box is left inside out, with the low edge above the high one, so that
    // the first vertex can set both.
    EXPECT_GT(riv.m_x1, riv.m_x2);
    ZBaseline2D line(1);
    line.vertices.append(ZVertex2D());
    line.vertices.last().point = {3, -2};
    line.vertices.append(ZVertex2D());
    line.vertices.last().point = {-1, 5};
    // A line that is switched off still counts towards the bounds.
    line.isOn = false;
    riv.polylines.append(line);
    riv.UpdatePolylineBounds();
    // The vertices are (3, -2) and (-1, 5), so the low corner (-1, -2) takes x from the second and
    // y from the first. Each axis has to be compared on its own.
    EXPECT_EQ(riv.m_x1, -1);
    EXPECT_EQ(riv.m_y1, -2);
    EXPECT_EQ(riv.m_x2, 3);
    EXPECT_EQ(riv.m_y2, 5);
}

TEST_F(PackageStorage, ANewPackageTakesItsExtentAndPeriodsFromTheGrid)
{
    RowPackage bare(model.packageParts(), "MDT_WEL");
    // This model has no grid yet, so there is no last column or row to take over.
    EXPECT_EQ(bare.endColumn, -1);
    EXPECT_EQ(bare.endRow, -1);
    EXPECT_EQ(bare.radiusOfInfluence, -999999999);
    EXPECT_TRUE(bare.periodDataStatus().isEmpty());
    EXPECT_EQ(bare.GetEffectivePeriod(0), -2);

    SmallGridProject project(1);  // 3 x 2 cells of 10 m, one stress period
    RowPackage wel(project.model->packageParts(), "MDT_WEL");
    EXPECT_EQ(wel.endColumn, 3);
    EXPECT_EQ(wel.endRow, 2);
    // The diagonal of the grid: 30 m by 20 m gives the root of 1300, about 36.0555, rounded to two
    // decimals. The exact comparison makes the rounding part of the rule.
    EXPECT_EQ(wel.radiusOfInfluence, 36.06);
    // The grid has one stress period, so the package starts with one entry, with both flags at 0.
    ASSERT_EQ(wel.periodDataStatus().keys(), QList<int>{0});
    EXPECT_EQ(status(wel, 0), qMakePair(0, 0));
}

// The parameter numbers of a property array ("MDT_HK_PN" beside "MDT_HK") are an array of their
// own: no row operation of the property array takes them. A package's own sub-arrays
// ("MDT_RCH_PN" of the recharge package) stay its rows.
TEST_F(PackageStorage, RowOperationsLeaveTheParameterNumbersOfAnotherArray)
{
    aloneAndInABatch([&] {
        struct Case {
            const char* key;
            const char* separate;  // another array's key that begins with the key and "_"
        };
        const Case cases[] = {{"MDT_HK", "MDT_HK_PN"}, {"MDT_S", "MDT_S_PN"}, {"MDT_VKCB", "MDT_VKCB_PN"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            const QString separate = c.separate;
            RowPackage array(model.packageParts(), c.key);
            store(c.key, 0, 1, {1});
            store(separate, 0, 1, {2});
            store(separate + "_polygonsXML", 0, 1, {3});
            store(separate, 0, 0, {4});

            ASSERT_TRUE(array.BackupData());
            // Four rows are stored, but one of them carries the package's own key, and that one
            // alone is backed up.
            EXPECT_EQ(rows("ModelDataBackup"), 1);
            store(separate, 0, 1, {20});
            ASSERT_TRUE(array.RestoreBackup());
            EXPECT_EQ(stored(separate, 0, 1), QList<double>{20});
            // Puts the value back to 2, which the checks after the copy and after the clearing
            // expect.
            store(separate, 0, 1, {2}, "m1");
            ASSERT_TRUE(array.DeleteBackup());

            // The source period holds a row of the separate array but none of the package, so the
            // package's row in period 1 goes and the separate rows stay.
            ASSERT_TRUE(array.CopyPeriodData(0, 1));  // the key has no rows in period 0
            EXPECT_TRUE(stored(c.key, 0, 1).isEmpty());
            EXPECT_EQ(stored(separate, 0, 1), QList<double>{2});
            EXPECT_EQ(stored(separate + "_polygonsXML", 0, 1), QList<double>{3});

            store(c.key, 0, 2, {5});
            ASSERT_TRUE(array.CopyPeriodData(2, 0));
            EXPECT_EQ(stored(c.key, 0, 0), QList<double>{5});
            EXPECT_EQ(stored(separate, 0, 0), QList<double>{4});

            ASSERT_TRUE(array.DeletePeriodData(0));
            EXPECT_EQ(stored(separate, 0, 0), QList<double>{4});
            array.clearData();
            // What remains are the three separate rows: two in period 1 and one in period 0.
            EXPECT_EQ(rows(), 3);
            EXPECT_EQ(stored(separate, 0, 1), QList<double>{2});
            ModelDataStore::deleteModelDataByPrefix("m1", "ModelData", separate);
            // The helper empties ModelData alone, and that once per run of the body, so the backup
            // table is emptied here for the next key.
            ZDatabase(path).execute("DELETE FROM ModelDataBackup");
        }

        // The opposite case: the same "_PN" ending belongs to this package's own rows, so clearing
        // must leave none. The ending by itself does not decide which array a row belongs to.
        RowPackage rch(model.packageParts(), "MDT_RCH");
        store("MDT_RCH_RECH", -1, 0, {1});
        store("MDT_RCH_PN", -1, 0, {2});
        rch.clearData();
        EXPECT_EQ(rows(), 0);
    });
}

// The tree item of a model, as far as the model's packages reach it: which cells it was asked to
// show again.
class ShownCells : public NoticeListener
{
public:
    void cellDataChanged(int cellIndex) override { shown << cellIndex; }
    QList<int> shown;
};

// Reads one value straight from the file, past the model, to prove what is on disk. The file is a
// plain run of 8-byte numbers without a header, so index 4 starts at byte 32. Any failure gives
// -1, so expect some other value when using it.
double layerFileValue(ZModflowData& model, const QString& name, int index)
{
    QFile file(model.GetBinaryFolderPath(false) + name);
    double value = 0;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(index * 8) || file.read(reinterpret_cast<char*>(&value), 8) != 8)
        return -1;
    return value;
}

TEST_F(PackageStorage, UpdatingTheBinaryFileWritesTheLoadedLayerAndShowsTheCell)
{
    SmallGridProject project(2);
    ZModflowData& grid = *project.model;
    ShownCells item;
    item.listenTo(grid.notices());
    struct Case {
        const char* key;
        int type;
        bool resetsCounts;
    };
    for (const Case& c : {Case{"MDT_HK", 1000, false}, Case{"MDT_IBOUND", 4, true}}) {
        SCOPED_TRACE(c.key);
        RowPackage array(grid.packageParts(), c.key);
        // The constructor does not take the type, so it is set by hand before the package is used.
        array.m_Type = c.type;
        ModelDataStore::writeDoubleList("m1", "ModelData", c.key, 1, -1, -1, {1, 1, 1, 1, 1, 1});
        // Each layer has 6 cells, so 6 + 4 is the fifth cell of the second layer. Reading it also
        // brings the file into being before the package updates it.
        EXPECT_EQ(grid.GetCellValue(6 + 4, c.key), 1.0);  // the file is made from the row
        // A planted count, so that a reset to -1 can be told from a count left alone. The array
        // that resets it is "MDT_IBOUND".
        project.dis->activeCellCount = 5;
        item.shown.clear();
        array.setCurrentValues({-1, 0, 1, 2, 3, 4});
        array.UpdateBinaryFile(1);
        // Layer index 1 is "Layer2" in the file name, which counts from one. Position 4 of the six
        // values set above is 3.
        EXPECT_EQ(layerFileValue(grid, QString(c.key) + "_Layer2.bin", 4), 3.0);
        EXPECT_EQ(grid.GetCellValue(6 + 4, c.key), 3.0);
        // One notice is expected for the whole layer, with -1 in place of a cell number.
        EXPECT_EQ(item.shown, QList<int>{-1});
        EXPECT_EQ(project.dis->activeCellCount, c.resetsCounts ? -1 : 5);
    }
    // The listener is declared after the project and so is destroyed before it. It is taken off
    // while both still exist.
    item.stopListening(grid.notices());
}

// The working files of a transient sandbox hold the current stress period's rows: changing that
// period's rows drops them, another period's rows leave them.
TEST_F(PackageStorage, PeriodChangesOfATransientSandboxDropItsCurrentFiles)
{
    SmallGridProject project(1);
    ZModflowData& grid = *project.model;
    // Makes period 1 the current one, so the working file is filled from its rows, and changes to
    // periods 0 and 2 must not affect it.
    grid.grid().currentStressPeriod = 1;
    const QString file = grid.GetBinaryFolderPath(false) + "MDT_TransientSandBox2_Layer1.bin";
    RowPackage sandbox(grid.packageParts(), "MDT_TransientSandBox2");
    sandbox.m_Type = 1025;
    auto storePeriod = [](int period, double value) {
        ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_TransientSandBox2", 0, period, -1,
                                         QVector<double>(6, value).toList());
    };
    struct Step {
        const char* what;
        std::function<bool()> change;
        bool dropped;
    };
    // Each step runs on freshly stored rows and a fresh file. The single item is named in capitals
    // and must still reach the rows and the file, so names have to match regardless of case.
    const Step steps[] = {
        {"copy into the current period", [&] { return sandbox.CopyPeriodData(0, 1); }, true},
        {"copy into another period", [&] { return sandbox.CopyPeriodData(0, 2); }, false},
        {"copy the item into the current period",
         [&] { return sandbox.CopyPeriodDataItem(0, 1, "MDT_TRANSIENTSANDBOX2", false); }, true},
        {"delete the current period", [&] { return sandbox.DeletePeriodData(1); }, true},
        {"delete another period", [&] { return sandbox.DeletePeriodData(0); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Period 0 holds 5 and period 1 holds 6, so a cell value tells which period the file was
        // made from.
        storePeriod(0, 5);
        storePeriod(1, 6);
        ASSERT_TRUE(grid.CreateLayerBinaryFile("MDT_TransientSandBox2", true, 0, 0.0));
        EXPECT_EQ(grid.GetCellValue(3, "MDT_TransientSandBox2"), 6.0);
        ASSERT_TRUE(QFileInfo::exists(file));
        ASSERT_TRUE(step.change());
        EXPECT_EQ(QFileInfo::exists(file), !step.dropped);
        // After the copies that drop the file, reading the cell makes it anew from period 1, which
        // now holds the 5 copied from period 0. Those steps begin with "c"; after a deletion there
        // is no row left to read from.
        if (step.dropped && step.what[0] == 'c') {
            EXPECT_EQ(grid.GetCellValue(3, "MDT_TransientSandBox2"), 5.0);
        }
    }
}

// Rows replaced or thrown away by the package take the working files made from them along.
TEST_F(PackageStorage, RestoringOrClearingDropsTheWorkingFiles)
{
    SmallGridProject project(1);
    ZModflowData& grid = *project.model;
    const QString file = grid.GetBinaryFolderPath(false) + "MDT_HK_Layer1.bin";
    RowPackage hk(grid.packageParts(), "MDT_HK");
    ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_HK", 0, -1, -1, {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(hk.BackupData());
    // Restoring has to come first: it brings back the rows from the one backup taken above, and
    // the second turn needs them before clearing throws them away.
    for (const char* step : {"restore", "clear"}) {
        SCOPED_TRACE(step);
        // Changes the cell away from its stored 3, so that there is a working file holding a value
        // the restored rows do not have.
        ASSERT_TRUE(grid.SetCellValue(2, 0, 30.0, "MDT_HK"));
        ASSERT_EQ(grid.GetCellValue(2, "MDT_HK"), 30.0);
        if (QString(step) == "restore")
            ASSERT_TRUE(hk.RestoreBackup());
        else
            hk.clearData();
        // A file left behind would go on answering 30 in place of what the rows now say.
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    EXPECT_EQ(grid.GetCellValue(2, "MDT_HK"), ZModflowData::kNotAvailable);  // no rows left
}

}  // namespace
