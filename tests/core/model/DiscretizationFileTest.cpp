/*
 * Drives a ZModflowDiscretization inside a real ZModflowData through writing, importing, checking,
 * building and refining a grid, and compares the results with exact text and numbers. The
 * fixture's helpers share one model, one temporary folder and one project database: shape() and
 * store() prepare a grid and its rows, writeDis(), import() and check() run the code under test,
 * and stored() reads back what reached the database. Rows are keyed by the model's m_id, so a test
 * that changes the id moves to another set of rows. Layers count from 0 in the rows and from 1 in
 * reports and file names.
 */
#include "core/storage/ZDatabase.h"
#include "core/model/ModelParts.h"
#include "core/tree/ZObjectData.h"
#include "core/model/ModelTestProject.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowShapeCells.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "support/TestSupport.h"

#include <QDir>
#include <cstring>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Expected values of a uniform array: filled(4, 10.0) gives {10, 10, 10, 10}. The comparisons made
// with it are exact, so a stored row must match in length as well as in value.
QList<double> filled(int count, double value)
{
    QList<double> list;
    ZModflowUtility::fillDoubleList(list, count, value);
    return list;
}

// A model with its discretization in a working project database.
class DisFileTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // The id comes first because store() and stored() address database rows by it, and the folder
    // is where writeDis() puts modflow.dis. The discretization gets the model's package parts and
    // belongs to the model from then on, so no test deletes it.
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "project_1";
        model->setProjectFolder(folder.path());
        dis = new ZModflowDiscretization(model->packageParts());
    }

    // Destroying the model also destroys the discretization, so dis dangles from here on and must
    // not be used in a later teardown step.
    void TearDown() override { model.reset(); }

    // Gives the grid its dimensions from the lengths of the lists, so counts and arrays cannot
    // disagree. One entry of laycbd makes one layer; {0, 1, 0} is three layers with a confining
    // bed beneath the second. It stores no elevations: a test that needs them calls store()
    // afterwards.
    void shape(const QList<double>& delr, const QList<double>& delc, const QList<int>& laycbd)
    {
        dis->NCOL = delr.size();
        dis->NROW = delc.size();
        dis->NLAY = laycbd.size();
        dis->DELR = delr;
        dis->DELC = delc;
        // Layers of an earlier shape() call must go first, or the list would grow past NLAY when a
        // test shapes the grid twice.
        dis->layers.clear();
        for (int flag : laycbd) {
            Layer layer;
            layer.LAYCBD = flag;
            dis->layers.append(layer);
        }
        // The edges are sums of the widths, so this has to follow the assignment of both DELR and
        // DELC.
        dis->UpdateEdgeCoordinates();
    }

    // Writes one row of an array for a layer counted from 0, or -1 for an array that has no layer.
    // For a layer with a bed above it, its MDT_CellTop row doubles as the bottom of that bed. A
    // failed ASSERT here leaves only this helper; the calling test is marked as failed but runs
    // on.
    void store(const char* name, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", name, layer, -1, -1, values));
    }

    // The result of the read is not looked at: tests take an empty list to mean that no readable
    // row exists, which is how they prove that something was not stored.
    QList<double> stored(const char* name, int layer)
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, "ModelData", name, layer, -1, -1, values);
        return values;
    }

    // Sets the rebuild flag first, since a write with the flag clear does nothing and returns -1.
    // The text returned is whatever modflow.dis holds afterwards, whatever the status, so after a
    // canceled build it is the file of the build before. Reading it as Latin-1 keeps every byte,
    // line ends included, for comparison.
    QString writeDis(int* status = nullptr, QString* log = nullptr)
    {
        QString logText;
        QTextStream logStream(&logText);
        dis->setRebuildWanted(true);
        const int result = dis->WriteInputFile(&logStream, folder.path() + "/");
        logStream.flush();
        if (status)
            *status = result;
        if (log)
            *log = logText;
        return QString::fromLatin1(testsupport::readWholeFile(folder.filePath("modflow.dis")));
    }

    // Replaces the model's list of input files with this single DIS entry, so a test whose arrays
    // sit on other units has to register its files itself. The imported folder is set to the
    // folder of the file before the import runs.
    bool import(const QString& disPath, const QString& unit, QString* log = nullptr)
    {
        model->ClearInputFiles();
        model->setImportedFolder(QFileInfo(disPath).absolutePath());
        model->AddInputFile("DIS", disPath, unit);
        QString logText;
        QTextStream logStream(&logText);
        const bool ok = dis->ImportFromModflowFile(&logStream);
        logStream.flush();
        if (log)
            *log = logText;
        return ok;
    }

    // Returns the report and leaves the verdict in lastCheck, so a test can compare both from one
    // call.
    QString check()
    {
        QString report;
        QTextStream out(&report);
        lastCheck = dis->CheckModelData(&out);
        out.flush();
        return report;
    }

    std::unique_ptr<ZModflowData> model;
    ZModflowDiscretization* dis = nullptr;  // owned by the model's package list
    // Result of the latest check() call; it means nothing before the first one.
    bool lastCheck = false;
};

// --- Writing -------------------------------------------------------------------------------------

TEST_F(DisFileTest, NameFileLineAndWholeFile)
{
    EXPECT_EQ(dis->GetNameFileEntry(), "DIS              102 modflow.dis\r\n");

    // Uniform column widths and differing row widths bring out both forms of an array in one file:
    // {100, 100} becomes a CONSTANT line, {10, 20} an INTERNAL header with the values below it.
    shape({100, 100}, {10, 20}, {0, 1, 0});
    // The model counts units from 0 and the file from 1, so 3 and 1 here appear as 4 and 2 at the
    // end of the item 1 line.
    model->timeUnit = 3;
    model->lengthUnit = 1;
    store("MDT_CellTop", 0, filled(4, 10.0));
    // No bottom is stored for the second layer (index 1), and the file is expected to give it as
    // CONSTANT 0 rather than fail the build.
    store("MDT_CellBottom", 0, {5, 5, 5, 4.5});
    store("MDT_CellTop", 2, filled(4, 2.0));  // bottom of the confining bed beneath layer 2
    store("MDT_CellBottom", 2, filled(4, -1e-5));
    // Only its length is set later; the expected "1 1 1 ss" therefore also pins the defaults of a
    // new period: one time step, multiplier 1, steady.
    StressPeriod steady;
    StressPeriod transient;
    transient.Length = 30.5;
    transient.nTimeSteps = 10;
    transient.TimeStepMultiplier = 1.2;
    transient.isSteady = false;
    dis->periods = {steady, steady, transient};
    dis->periods[0].Length = 1;
    dis->periods[1].Length = 1;
    // NPER is a separate field and does not follow the list, so it has to be set along with the
    // periods.
    dis->NPER = 3;

    int status = 0;
    QString log;
    const QString text = writeDis(&status, &log);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(dis->status(), 1);
    EXPECT_FALSE(dis->rebuildWanted());
    EXPECT_EQ(log, "Build input file modflow.dis for Modflow Discretization File.\r\n...completed successfully.\r\n");
    const QString expected =
        "#Modflow Discretization File Input File; Built by Gravale 11.0.4\r\n"
        "#1. NLAY NROW NCOL NPER  ITMUNI LENUNI\r\n"
        "3 2 2 3 4 2\r\n"
        "0 1 0 \r\n"
        "CONSTANT 100 -- 3. DELR(NCOL)\r\n"
        "INTERNAL 1 (FREE) -1  -- 4. DELC(NROW)\r\n"
        "10 20 \r\n"
        "CONSTANT   10  -- Top of Layer 1 \r\n"
        "INTERNAL 1 (FREE) -1  -- Bottom of Layer 1\r\n"
        "5 5 \r\n5 4.5 \r\n"
        "CONSTANT   0  -- Bottom of Layer 2 \r\n"
        "CONSTANT   2  -- Bottom of the Quasi-3D confining Bed beneath Layer 2 \r\n"
        "CONSTANT   -1E-05  -- Bottom of Layer 3 \r\n"
        "1 1 1 ss -- Period 1\r\n"
        "1 1 1 ss -- Period 2\r\n"
        "30.5 10 1.2 tr -- Period 3\r\n";
    EXPECT_EQ(text, expected);

    (new ZModflowOCPackage(model->packageParts()))->PrintInputValues = true;
    // With an output control package that prints input values in the model, the print code at the
    // end of the array header changes from -1 to 0. The new package is reached through the package
    // parts it was given, so no pointer to it is kept.
    EXPECT_TRUE(writeDis().contains("INTERNAL 1 (FREE) 0  -- 4. DELC(NROW)\r\n"));
}

// Walks through the results of a write other than success (1): -1 when no rebuild is wanted, 3
// when the build is stopped and 5 when the file cannot be opened.
TEST_F(DisFileTest, ClearBuildFlagOrStopRequestOrUnwritableFolder)
{
    shape({1}, {1}, {0, 0});
    dis->setRebuildWanted(false);
    QString log;
    QTextStream logStream(&log);
    // With the flag clear the write must leave no trace at all: neither a file nor a line in the
    // log.
    EXPECT_EQ(dis->WriteInputFile(&logStream, folder.path() + "/"), -1);
    EXPECT_FALSE(QFile::exists(folder.filePath("modflow.dis")));
    logStream.flush();
    EXPECT_TRUE(log.isEmpty());

    // A build stopped halfway leaves the file of the build before it whole.
    const QString whole = writeDis();
    // Proves that the complete file has content after the DELC line. If it ended there, a file cut
    // off at that point would equal the whole one and the comparison after the stop would show
    // nothing.
    ASSERT_TRUE(whole.contains("DELC(NROW)\r\n") && !whole.endsWith("DELC(NROW)\r\n")) << whole.toStdString();
    model->runSettings().stopRequested = true;
    int status = 0;
    const QString afterStop = writeDis(&status, &log);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(dis->status(), 3);
    // A canceled build keeps the flag set, so the next build tries again; a successful one clears
    // it.
    EXPECT_TRUE(dis->rebuildWanted());
    EXPECT_TRUE(log.endsWith("...Build Canceled by User.\r\n"));
    EXPECT_EQ(afterStop, whole);
    // Withdrawn so that the last case depends on the missing folder alone and not on a stop still
    // pending.
    model->runSettings().stopRequested = false;

    dis->setRebuildWanted(true);
    QTextStream logStream2(&log);
    // The string still holds the log of the canceled build, so it is emptied before the write adds
    // to it.
    log.clear();
    EXPECT_EQ(dis->WriteInputFile(&logStream2, folder.filePath("missing-folder") + "/"), 5);
    logStream2.flush();
    EXPECT_TRUE(log.contains("...Could not open the following file for writing.\r\n"));
}

// --- Reading -------------------------------------------------------------------------------------

// The grid is read with its model only: the package import of a DIS file reads nothing and says so.
TEST_F(DisFileTest, PackageImportReadsNoDisFileAndSaysSo)
{
    // The grid in memory has two columns of widths 1 and 2 while the file has one of width 5, so
    // any value taken from the file would show up in NCOL or DELR.
    shape({1, 2}, {3}, {0});
    const QString path = folder.filePath("model.dis");
    ASSERT_TRUE(testsupport::writeWholeFile(path, "1 1 1 1 4 2\n0\nCONSTANT 5\nCONSTANT 5\nCONSTANT 1\nCONSTANT 0\n1 1 1 SS\n"));
    for (int version : {0, 1}) {
        QString log;
        QTextStream out(&log);
        EXPECT_FALSE(dis->ImportModflowFile(out, path, version, true)) << version;
        out.flush();
        EXPECT_TRUE(log.contains("model.dis was not read")) << log.toStdString();
        EXPECT_EQ(dis->NCOL, 2);
        EXPECT_EQ(dis->DELR, (QList<double>{1, 2}));
    }
}

TEST_F(DisFileTest, ImportReadsUnitsBedsPeriodsAndBoundaryRows)
{
    const QString path = folder.filePath("model.dis");
    ASSERT_TRUE(testsupport::writeWholeFile(path,
        "# comment\n\n  # indented comment\n"
        "2, 1 2 3 0 3 extra\n"
        "-1\n0\n"
        "CONSTANT 10\n"
        "INTERNAL 1 (FREE) -1\n1.5\n"
        "CONSTANT 60\n"
        "CONSTANT 50\n"
        "CONSTANT 40\n"   // bottom of the bed beneath layer 1: top of layer 2
        "CONSTANT 30\n"
        "30, 5 1.2 TR\n"
        "10 1 1 SS\n"
        "7 2 1.0 ss\n"));
    QString log;
    ASSERT_TRUE(import(path, "10", &log)) << log.toStdString();
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n"));
    EXPECT_EQ(messages, QStringList{path + ", line 4: ITMUNI is 0, which the engine takes as 0 (undefined) and "
                                           "computes with as days; the time unit of the model is kept as Day"});
    EXPECT_EQ(model->timeUnit, 3);
    EXPECT_EQ(model->lengthUnit, 2);
    EXPECT_EQ(dis->NLAY, 2);
    // Any value other than 0 means a bed, and the value is kept as it was read: with -1 the file
    // carries one more array between the bottom of layer 1 and the bottom of layer 2.
    EXPECT_EQ(dis->layers.at(0).LAYCBD, -1);
    EXPECT_EQ(dis->DELR, (QList<double>{10, 10}));
    EXPECT_EQ(dis->DELC, (QList<double>{1.5}));
    EXPECT_EQ(stored("ColumnWidth", -1), (QList<double>{10, 10}));
    // The four elevations are read downward: 60 top of layer 1, 50 its bottom, 40 bottom of the
    // bed, 30 bottom of layer 2. The 40 is stored as the top of layer 2, so the bed is the gap
    // between 50 and 40.
    EXPECT_EQ(stored("MDT_CellBottom", 0), filled(2, 50));
    EXPECT_EQ(stored("MDT_CellTop", 1), filled(2, 40));
    EXPECT_EQ(stored("MDT_CellBottom", 1), filled(2, 30));
    // The DIS file has no such arrays; an import on its own fills both with ones so that every
    // cell starts out active.
    EXPECT_EQ(stored("MDT_IBOUND", 1), filled(2, 1));
    EXPECT_EQ(stored("MDT_ICBOUND", 0), filled(2, 1));
    ASSERT_EQ(dis->periods.size(), 3);
    EXPECT_EQ(dis->periods.at(0).Length, 30);
    EXPECT_EQ(dis->periods.at(0).nTimeSteps, 5);
    EXPECT_EQ(dis->periods.at(0).TimeStepMultiplier, 1.2);
    EXPECT_FALSE(dis->periods.at(0).isSteady);
    EXPECT_EQ(dis->periods.at(1).Length, 10);
    EXPECT_EQ(dis->periods.at(1).nTimeSteps, 1);
    EXPECT_TRUE(dis->periods.at(1).isSteady);
    EXPECT_TRUE(dis->periods.at(2).isSteady);
}

// The model's import leaves IBOUND and ICBOUND to its basic package, for one import of the DIS
// file, read or not, and then stores ones for every layer that package left without a row.
TEST_F(DisFileTest, DefaultsLeftToTheBasicPackageAreStoredWhereItLeftThemAbsent)
{
    const QString path = folder.filePath("model.dis");
    ASSERT_TRUE(testsupport::writeWholeFile(path, "2 1 2 1 4 2\n0 0\nCONSTANT 1\nCONSTANT 1\nCONSTANT 10\n"
                                                  "CONSTANT 5\nCONSTANT 0\n1 1 1 SS\n"));
    const QString broken = folder.filePath("broken.dis");
    // Ends after the column widths, so its import fails with the arrays still incomplete.
    ASSERT_TRUE(testsupport::writeWholeFile(broken, "2 1 2 1 4 2\n0 0\nCONSTANT 1\n"));
    // Counts the layers whose row is exactly two ones. An absent row reads as an empty list and is
    // not counted, so 0 covers both absent rows and rows with other values.
    const auto layersOfOnes = [&](const char* name) {
        int layers = 0;
        for (int l = 0; l < 2; ++l)
            layers += stored(name, l) == filled(2, 1) ? 1 : 0;
        return layers;
    };
    // All cases share one project, so rows left by the case before would hide whether this import
    // stored its own.
    const auto clearDefaults = [&] {
        ZDatabase db(ModelDataStore::workingDatabasePath());
        ASSERT_TRUE(db.execute("DELETE FROM ModelData WHERE Name IN ('MDT_IBOUND', 'MDT_ICBOUND')"));
    };
    struct Case
    {
        const char* what;
        std::function<void()> before;
        int layersOfOnes;
    };
    // The last case shows that the request lasts for one import only: the broken file uses it up
    // although nothing is read, and the good import that follows stores ones in both layers again.
    const Case cases[] = {
        {"alone", [] {}, 2},
        {"left to the basic package", [&] { dis->leaveDefaultsToBasicPackage(); }, 0},
        {"after a failed import that left them",
         [&] {
             dis->leaveDefaultsToBasicPackage();
             EXPECT_FALSE(import(broken, "10"));
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearDefaults();
        c.before();
        QString log;
        ASSERT_TRUE(import(path, "10", &log)) << log.toStdString();
        EXPECT_EQ(layersOfOnes("MDT_IBOUND"), c.layersOfOnes);
        EXPECT_EQ(layersOfOnes("MDT_ICBOUND"), c.layersOfOnes);
        EXPECT_EQ(stored("MDT_CellBottom", 1), filled(2, 0)) << "the grid itself is stored alike";
    }

    // What the basic package stored is kept; only the absent rows take ones.
    clearDefaults();
    dis->leaveDefaultsToBasicPackage();
    ASSERT_TRUE(import(path, "10"));
    store("MDT_IBOUND", 0, {-1, 0});
    store("MDT_IBOUND", 1, {2, 3});
    store("MDT_ICBOUND", 1, {4, 5});
    // Of the four rows only MDT_ICBOUND of layer 0 is absent at this point, so it alone takes
    // ones. The row {-1, 0} shows that a stored zero counts as a value and not as something
    // missing.
    ASSERT_TRUE(dis->storeAbsentDefaults());
    EXPECT_EQ(stored("MDT_IBOUND", 0), (QList<double>{-1, 0}));
    EXPECT_EQ(stored("MDT_IBOUND", 1), (QList<double>{2, 3}));
    EXPECT_EQ(stored("MDT_ICBOUND", 0), filled(2, 1));
    EXPECT_EQ(stored("MDT_ICBOUND", 1), (QList<double>{4, 5}));
}

// The tops and bottoms the import stores are the ones its checks read, bit for bit, without the
// rows read back: kept from the import (rows changed afterwards behind the store's back are not
// seen), except where the binary folder is there, whose working files stand for their rows.
TEST_F(DisFileTest, ImportKeepsTheStoredElevationsForItsChecks)
{
    // Values such as 60.123456789012 and -3.3e-7 have no exact binary form, so a detour through
    // shorter text or single precision would change their bits and be noticed.
    const QString path = folder.filePath("model.dis");
    ASSERT_TRUE(testsupport::writeWholeFile(path,
        "2 1 2 1 4 2\n"
        "1 0\n"
        "CONSTANT 10\n"
        "CONSTANT 1.5\n"
        "INTERNAL 1 (FREE) -1\n60.123456789012 59.9\n"
        "INTERNAL 1 (FREE) -1\n0.1 -3.3e-7\n"
        "INTERNAL 1 (FREE) -1\n-0.3 -1.7\n"   // the bed beneath layer 1: the top of layer 2
        "INTERNAL 1 (FREE) -1\n-20.25 -21\n"
        "1 1 1 SS\n"));
    struct Case {
        const char* name;
        bool binaryFolder;
        double top2;  // the first cell's top in layer 2 read after the rows changed
    };
    const Case cases[] = {{"a new model's import", false, -0.3}, {"beside a binary folder", true, 7.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is removed in both cases, so the first one runs without it and the second
        // finds only the file written below.
        QDir(model->GetBinaryFolder(false)).removeRecursively();
        if (c.binaryFolder) {
            ASSERT_TRUE(QDir().mkpath(model->GetBinaryFolder(false)));
            // A layer file is the raw doubles of its cells, with the layer counted from 1 in its
            // name. The value 7 matches nothing in the DIS file, so reading it back later proves
            // that the working file was used.
            const double seven[2] = {7.0, 7.0};
            ASSERT_TRUE(testsupport::writeWholeFile(model->GetBinaryFolderPath(false) + "MDT_CellTop_Layer2.bin",
                                                    QByteArray(reinterpret_cast<const char*>(seven), sizeof seven)));
        }
        ASSERT_TRUE(import(path, "10"));
        // Joined in layer order, so the position in this list is also the cell index that
        // GetCellValue takes: with two cells per layer, index 2 is the first cell of layer 2.
        const QList<double> rows = stored("MDT_CellTop", 0) + stored("MDT_CellTop", 1);
        ASSERT_EQ(rows, (QList<double>{60.123456789012, 59.9, -0.3, -1.7}));
        ZDatabase(ModelDataStore::workingDatabasePath())
            .execute(QStringLiteral("UPDATE ModelData SET Data = x'00' WHERE upper(Name) IN ('MDT_CELLTOP', 'MDT_CELLBOTTOM')"));
        // Confirms that the overwritten rows can no longer be read; without this the checks below
        // could pass on rows that were never changed.
        ASSERT_TRUE(stored("MDT_CellTop", 1).isEmpty());
        // Compares bits instead of values, since the promise is that a check sees exactly the
        // double that was stored. It is skipped beside a binary folder, where the values come from
        // files and rows.
        for (int i = 0; i < rows.size() && !c.binaryFolder; ++i) {
            const double kept = model->GetCellValue(i, "MDT_CellTop");
            EXPECT_EQ(std::memcmp(&kept, &rows.at(i), sizeof kept), 0) << i;
        }
        EXPECT_EQ(model->GetCellValue(2, "MDT_CellTop"), c.top2);
        // A row that no longer decodes reads as a layer file made from it would: 0.
        EXPECT_EQ(model->GetCellValue(1, "MDT_CellBottom"), c.binaryFolder ? 0.0 : -3.3e-7);
    }
}

// A valid code is stored one lower, so "5 3" becomes 4 and 2. An undefined time unit is kept as 3
// and an unknown length unit as 1, with one message for each. In "1 1 1 1 0 4" both apply, which
// gives 2 messages; a missing sixth value fails the import.
TEST_F(DisFileTest, ImportUnitsAndHeaderTable)
{
    struct Case
    {
        const char* item1;
        bool ok;
        int timeUnit;
        int lengthUnit;
        int messageCount;
        const char* undefinedTime = nullptr;  // ITMUNI as the warning of an undefined time unit gives it
    };
    // The engine takes a time unit beyond its codes as undefined (0), and computes with that as
    // with days (only its unsaturated zone computes with the unit); a length unit beyond its codes
    // only labels.
    const Case cases[] = {
        {"1 1 1 1 5 3", true, 4, 2, 0},
        {"1 1 1 1 0 4", true, 3, 1, 2, "0"},
        {"1 1 1 1 6 0", true, 3, 1, 2, "6"},
        {"1 1 1 1 -1 0", true, 3, 1, 2, "-1"},
        {"1 1 1 1 962 1", true, 3, 0, 1, "962"},
        {"1 1 1 1 2147483647 2", true, 3, 1, 1, "2147483647"},
        {"1 1 1 1 4 0", true, 3, 1, 1},
        {"1 1 1 1 4", false, -1, -1, 0},
    };
    for (const Case& c : cases) {
        // Messages pile up across imports, so the count of a case is right only if the list starts
        // empty.
        messages.clear();
        const QString path = folder.filePath("units.dis");
        testsupport::writeWholeFile(path, QByteArray(c.item1) + "\n0\nCONSTANT 1\nCONSTANT 1\nCONSTANT 1\nCONSTANT 0\n1 1 1 SS\n");
        // -1 is a unit that no import stores. It shows that the failed case leaves the units alone
        // and that the fallbacks 3 and 1 were really written by this import.
        model->timeUnit = -1;
        model->lengthUnit = -1;
        EXPECT_EQ(import(path, "10"), c.ok) << c.item1;
        EXPECT_EQ(model->timeUnit, c.timeUnit) << c.item1;
        EXPECT_EQ(model->lengthUnit, c.lengthUnit) << c.item1;
        EXPECT_EQ(messages.size(), c.messageCount) << c.item1;
        if (c.undefinedTime) {
            // The time warning has to come first. value(0) gives an empty string for an empty
            // list, so a missing message fails the comparison instead of crashing the test.
            EXPECT_EQ(messages.value(0), path + QStringLiteral(", line 1: ITMUNI is %1, which the engine takes as 0 "
                                                               "(undefined) and computes with as days; the time unit "
                                                               "of the model is kept as Day")
                                                    .arg(QLatin1String(c.undefinedTime)))
                << c.item1;
        }
    }
}

// Item 1 and the period lines take their values between commas and ASCII white space (tab,
// vertical tab, form feed, space), empty values left out; in a period line any other space, a
// no-break space among them, is part of a value (item 1 has every space made one first).
TEST_F(DisFileTest, ValuesAreSeparatedByCommasAndAsciiSpacesOnly)
{
    struct Case
    {
        const char* what;
        QByteArray item1;
        QByteArray period;
        bool ok;
    };
    // The extra value at the end makes the last two cases decisive. If the no-break space did
    // separate, the line would hold 10, 2, 1.5, TR and a spare 1 and would import; as part of a
    // value it makes the first number unreadable. Literals are split after some escapes because a
    // hex escape would swallow the digits that follow it.
    const Case cases[] = {
        {"spaces", "1 1 1 1 4 2", "10 2 1.5 TR", true},
        {"commas", "1,1,1,1,4,2", "10,2,1.5,TR", true},
        {"tabs, vertical tab, form feed", "1\t1\t1\t1\t4\t2", "10\t2\x0b" "1.5\x0cTR", true},
        {"empty values", ",1 ,, 1,1 1 4 2,", " ,10 ,,\t2  1.5 TR,", true},
        {"no-break space in a period", "1 1 1 1 4 2", "10\xc2\xa0" "2 1.5 TR 1", false},
        {"ideographic space in item 1", "1 1 1 1\xe3\x80\x80" "4 2 3", "10 2 1.5 TR", true},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath("separators.dis");
        testsupport::writeWholeFile(path, c.item1 + "\n0\nCONSTANT 1\nCONSTANT 1\nCONSTANT 1\nCONSTANT 0\n" + c.period + "\n");
        EXPECT_EQ(import(path, "10"), c.ok) << c.what;
        if (!c.ok)
            continue;
        ASSERT_EQ(dis->periods.size(), 1) << c.what;
        EXPECT_EQ(dis->periods.at(0).Length, 10.0) << c.what;
        EXPECT_EQ(dis->periods.at(0).nTimeSteps, 2) << c.what;
        EXPECT_EQ(dis->periods.at(0).TimeStepMultiplier, 1.5) << c.what;
        EXPECT_FALSE(dis->periods.at(0).isSteady) << c.what;
        EXPECT_EQ(model->timeUnit, 3) << c.what;
        EXPECT_EQ(model->lengthUnit, 1) << c.what;
    }
}

TEST_F(DisFileTest, UnreadableArrayFailsTheImportAndIsNotStored)
{
    const QString path = folder.filePath("broken.dis");
    ASSERT_TRUE(testsupport::writeWholeFile(path, "1 1 2 1 4 2\n0\nCONSTANT 1\nCONSTANT 1\nCONSTANT 10\n"
                                                  "INTERNAL 1 (FREE) -1\n5\n"));
    QString log;
    EXPECT_FALSE(import(path, "10", &log));
    EXPECT_FALSE(log.contains("imported successfully")) << log.toStdString();
    EXPECT_TRUE(log.contains("....Failed: " + path + ", line 7: the file ends after 1 of the 2 values of the array "
                             "(reading Bottom of Layer 1)")) << log.toStdString();
    // Nothing of the file is kept, not even the arrays read before the failure.
    EXPECT_TRUE(stored("MDT_CellBottom", 0).isEmpty());
    EXPECT_TRUE(stored("MDT_CellTop", 0).isEmpty());
    EXPECT_TRUE(stored("MDT_IBOUND", 0).isEmpty());
}

// Two arrays read from unit 33 in turn, the second going on where the first stopped: the line "1
// 2" with multiplier 1 gives layer 1, and "3 4" with multiplier 10 gives {30, 40} for layer 2. The
// quoted path differs from the real one only in case.
TEST_F(DisFileTest, ExternalAndOpenCloseArraysResolveInTheModelFolderIgnoringCase)
{
    const QString modelFolder = folder.filePath("Model");
    QDir().mkpath(modelFolder + "/arrays");
    const QString path = modelFolder + "/m.dis";
    testsupport::writeWholeFile(modelFolder + "/arrays/Top.REF", "12 13\n");
    testsupport::writeWholeFile(modelFolder + "/bottoms.dat", "1 2\n3 4\n");
    testsupport::writeWholeFile(path, "2 1 2 1 4 2\n0 0\nCONSTANT 1\nCONSTANT 1\n"
                                      "OPEN/CLOSE 'ARRAYS/top.ref' 1.0 (FREE) -1\n"
                                      "EXTERNAL 33 1.0 (FREE) -1\nEXTERNAL 33 10 (FREE) -1\n1 1 1 SS\n");
    // The import() helper is not used here because it registers just the DIS file, and the
    // EXTERNAL arrays need the data file on its unit as well.
    model->ClearInputFiles();
    model->setImportedFolder(modelFolder);
    model->AddInputFile("DIS", path, "10");
    model->AddInputFile("DATA", modelFolder + "/bottoms.dat", "33");
    QString log;
    QTextStream logStream(&log);
    ASSERT_TRUE(dis->ImportFromModflowFile(&logStream));
    EXPECT_EQ(stored("MDT_CellTop", 0), (QList<double>{12, 13}));
    EXPECT_EQ(stored("MDT_CellBottom", 0), (QList<double>{1, 2}));
    EXPECT_EQ(stored("MDT_CellBottom", 1), (QList<double>{30, 40}));
}

// Dimensions as the engine's own listing file reports them.
struct ListedSize
{
    // -1 stands for a size the listing does not give, and the caller compares only sizes above 0.
    int nlay = -1, nrow = -1, ncol = -1, nper = -1;
};

// Takes the first match of each pattern. The grid and the period count are searched separately, so
// a listing that has only one of them still yields that one.
ListedSize listedSize(const QString& listing)
{
    ListedSize size;
    const QString text = QString::fromLatin1(testsupport::readWholeFile(listing));
    const auto grid = QRegularExpression("(\\d+) LAYERS\\s+(\\d+) ROWS\\s+(\\d+) COLUMNS").match(text);
    if (grid.hasMatch()) {
        size.nlay = grid.captured(1).toInt();
        size.nrow = grid.captured(2).toInt();
        size.ncol = grid.captured(3).toInt();
    }
    const auto periods = QRegularExpression("(\\d+) STRESS PERIOD\\(S\\) IN SIMULATION").match(text);
    if (periods.hasMatch())
        size.nper = periods.captured(1).toInt();
    return size;
}

// Each model is imported, written as our own DIS file and imported again. Equality is exact, also
// for doubles, so the writer must give enough digits for every number to read back unchanged.
TEST_F(DisFileTest, EveryEngineDisFileImportsWritesBackAndReimportsTheSameNumbers)
{
    const QDir fixtures(testsupport::fixturesDir() + "/mf2005");
    const QStringList models = fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Guards against a missing or empty fixtures folder, with which the loop would have nothing to
    // do and the test would pass.
    ASSERT_GE(models.size(), 10);
    for (const QString& name : models) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = folder.filePath("fixture_" + name);
        ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/" + name, copy));
        const QStringList nameFiles = QDir(copy).entryList({"*.nam"});
        ASSERT_EQ(nameFiles.size(), 1);
        // The name file fills the list of input files, so it must be read before the import; that
        // list is how the DIS file and any arrays on other units are found.
        model->setImportedNameFile(copy + "/" + nameFiles.first());
        ASSERT_TRUE(model->ReadNameFile(model->importedNameFile(), nullptr));
        QString log;
        QTextStream logStream(&log);
        ASSERT_TRUE(dis->ImportFromModflowFile(&logStream)) << log.toStdString();

        const QStringList listings = QDir(copy).entryList({"*.lst", "*.list", "*.out"});
        if (!listings.isEmpty()) {
            const ListedSize listed = listedSize(copy + "/" + listings.first());
            if (listed.nlay > 0) {
                EXPECT_EQ(dis->NLAY, listed.nlay);
                EXPECT_EQ(dis->NROW, listed.nrow);
                EXPECT_EQ(dis->NCOL, listed.ncol);
            }
            if (listed.nper > 0) {
                EXPECT_EQ(dis->NPER, listed.nper);
            }
        }

        // Snapshot, write our own DIS file, import it into a second model, compare.
        const int cells = dis->NCOL * dis->NROW;
        // The second import goes into the same objects, so everything to compare has to be copied
        // out before it.
        QList<QList<double>> tops, bottoms;
        for (int l = 0; l < dis->NLAY; ++l) {
            tops << stored("MDT_CellTop", l);
            bottoms << stored("MDT_CellBottom", l);
            ASSERT_EQ(tops.last().size(), cells);
            ASSERT_EQ(bottoms.last().size(), cells);
        }
        const QList<StressPeriod> periods = dis->periods;
        const QList<Layer> layers = dis->layers;
        const QList<double> delr = dis->DELR, delc = dis->DELC;
        const int timeUnit = model->timeUnit, lengthUnit = model->lengthUnit;
        int status = 0;
        writeDis(&status);
        ASSERT_EQ(status, 1);

        // Under a new id the second import stores rows of its own. With the old id a row it failed
        // to store would still be there from the first import and the comparison would pass.
        model->m_id = "reimport_" + name;
        model->ClearInputFiles();
        model->AddInputFile("DIS", folder.filePath("modflow.dis"), "102");
        ASSERT_TRUE(dis->ImportFromModflowFile(&logStream));
        EXPECT_EQ(model->timeUnit, timeUnit);
        EXPECT_EQ(model->lengthUnit, lengthUnit);
        EXPECT_EQ(dis->DELR, delr);
        EXPECT_EQ(dis->DELC, delc);
        ASSERT_EQ(dis->layers.size(), layers.size());
        for (int l = 0; l < layers.size(); ++l) {
            EXPECT_EQ(dis->layers.at(l).LAYCBD, layers.at(l).LAYCBD);
            EXPECT_EQ(stored("MDT_CellTop", l), tops.at(l)) << "layer " << l;
            EXPECT_EQ(stored("MDT_CellBottom", l), bottoms.at(l)) << "layer " << l;
        }
        ASSERT_EQ(dis->periods.size(), periods.size());
        for (int p = 0; p < periods.size(); ++p) {
            EXPECT_EQ(dis->periods.at(p).Length, periods.at(p).Length);
            EXPECT_EQ(dis->periods.at(p).nTimeSteps, periods.at(p).nTimeSteps);
            EXPECT_EQ(dis->periods.at(p).TimeStepMultiplier, periods.at(p).TimeStepMultiplier);
            EXPECT_EQ(dis->periods.at(p).isSteady, periods.at(p).isSteady);
        }
        // Rows are found by this id, so the next fixture starts from the same one as the first
        // did.
        model->m_id = "project_1";
    }
}

// --- Check ---------------------------------------------------------------------------------------

TEST_F(DisFileTest, CheckListsFailingCellsAsLayerRowColumn)
{
    // Four columns and three rows, so cell index 7 = 1 * 4 + 3 is row 2, column 4 and the report
    // must say [2, 2, 4]. Cell 0 of layer 2 has its bottom at 6 above its top at 5, but its IBOUND
    // is 0, so it is not listed. The other cells there have IBOUND -1, which counts as active.
    shape({1, 1, 1, 1}, {1, 1, 1}, {0, 0});
    store("MDT_CellTop", 0, filled(12, 10));
    store("MDT_CellBottom", 0, filled(12, 5));
    store("MDT_CellTop", 1, filled(12, 5));
    QList<double> bottom = filled(12, 0);
    bottom[1 * 4 + 3] = 5;  // second row, last column: no thickness
    bottom[0] = 6;          // inactive below
    store("MDT_CellBottom", 1, bottom);
    store("MDT_IBOUND", 0, filled(12, 1));
    QList<double> ibound = filled(12, -1);
    ibound[0] = 0;
    store("MDT_IBOUND", 1, ibound);
    const QString report = check();
    EXPECT_FALSE(lastCheck);
    EXPECT_EQ(report,
        "Modflow Discretization File\r\n"
        "- Check for the presence of the layer Top Elevation arrays: [Passed]\r\n"
        "- Check for the presence of the layer Bottom Elevation arrays: [Passed]\r\n"
        "- Verify that Layer Thickness > 0 in active cells.\r\n"
        "  - Layer 1: [Passed]\r\n"
        "  - Layer 2: \r\n    [2, 2, 4]\r\n");
}

TEST_F(DisFileTest, CheckReportsMissingArraysAndBeds)
{
    // Without a stream to report to, the check answers false.
    EXPECT_FALSE(dis->CheckModelData(nullptr));

    shape({1}, {1}, {1, 0, -1});
    // When the elevation arrays are missing the report ends there, since no thickness can be
    // worked out.
    EXPECT_EQ(check(),
        "Modflow Discretization File\r\n"
        "- Check for the presence of the layer Top Elevation arrays: [Failed]\r\n"
        "- Check for the presence of the layer Bottom Elevation arrays: [Failed]\r\n");

    // Layer 1 ends at 8 and layer 2 begins at 8, so the bed between them has thickness 0 and its
    // one cell is listed. The bottom of layer 2 is left out on purpose: the check must name that
    // layer and still go on to the beds.
    store("MDT_CellTop", 0, {10});
    store("MDT_CellBottom", 0, {8});
    store("MDT_CellTop", 1, {8});  // bed beneath layer 1 has no thickness
    store("MDT_CellTop", 2, {3});
    store("MDT_CellBottom", 2, {1});
    for (int l = 0; l < 3; ++l)
        store("MDT_IBOUND", l, {1});
    const QString report = check();
    EXPECT_FALSE(lastCheck);
    EXPECT_TRUE(report.contains("  - Layer 2: [Failed] - the Layer Bottom Elevation array is missing.\r\n"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("- Verify that Thickness of Semi-3D Confining Bed > 0.\r\n  - Layer 1: \r\n    [1, 1, 1]\r\n"
                                "  - Layer 2: does not have a confined bed "))
        << report.toStdString();
}

// --- New grid, refinement, corners ---------------------------------------------------------------

TEST_F(DisFileTest, NewModelGridLayersPeriodsAndRows)
{
    // Widths are the totals shared out evenly: 100 over 4 columns and 50 over 2 rows both give 25.
    // The thickness of 20 makes two layers of 10 below the top at 10, so the boundaries lie at 0
    // and -10.
    dis->NCOL = 4;
    dis->NROW = 2;
    dis->NLAY = 2;
    dis->NPER = 1;
    dis->newTimeStepsPerPeriod = 1;
    dis->newTotalWidthOfColumns = 100;
    dis->newTotalWidthOfRows = 50;
    dis->newTotalThickness = 20;
    dis->newTopElevation = 10;
    dis->newSimulationLength = 30;
    ASSERT_TRUE(dis->BuildNewModelGrid());
    EXPECT_EQ(dis->DELR, filled(4, 25));
    EXPECT_EQ(dis->DELC, filled(2, 25));
    EXPECT_EQ(stored("MDT_CellBottom", 0), filled(8, 0));
    EXPECT_EQ(stored("MDT_CellTop", 1), filled(8, 0));
    EXPECT_EQ(stored("MDT_CellBottom", 1), filled(8, -10));
    EXPECT_EQ(stored("MDT_StartingHead", 1), filled(8, 10));
    EXPECT_EQ(stored("MDT_ICBOUND", 1), filled(8, 1));
    EXPECT_EQ(stored("RowWidth", -1), filled(2, 25));
    ASSERT_EQ(dis->periods.size(), 1);
    // A single period with a single time step comes out steady. The table below shows the other
    // side: two periods, or one period with two steps, are transient.
    EXPECT_TRUE(dis->periods.at(0).isSteady);
    EXPECT_EQ(dis->periods.at(0).Length, 30);

    struct Case
    {
        double total;
        int n;
        double q;
        int steps;
        QList<double> lengths;
    };
    // Each period is q times as long as the one before and together they fill the total: for 300,
    // two periods and q = 2, a + 2a = 300 gives 100 and 200.
    const Case cases[] = {{100, 2, 1, 1, {50, 50}}, {300, 2, 2, 1, {100, 200}}, {10, 1, 1, 2, {10}}};
    for (const Case& c : cases) {
        dis->NPER = c.n;
        dis->newSimulationLength = c.total;
        dis->newPeriodLengthMultiplier = c.q;
        dis->newTimeStepsPerPeriod = c.steps;
        ASSERT_TRUE(dis->BuildNewModelGrid());
        ASSERT_EQ(dis->periods.size(), c.lengths.size());
        for (int i = 0; i < c.lengths.size(); ++i) {
            EXPECT_DOUBLE_EQ(dis->periods.at(i).Length, c.lengths.at(i));
            EXPECT_FALSE(dis->periods.at(i).isSteady);
        }
    }

    // A grid without layers is refused before anything is changed, which the width put into DELR
    // just before makes visible.
    dis->NLAY = 0;
    dis->DELR = {1};
    EXPECT_FALSE(dis->BuildNewModelGrid());
    EXPECT_EQ(dis->DELR, (QList<double>{1}));
}

// An entry says into how many equal parts a column, row or layer is split, and the call returns
// the new count. A list of the wrong length changes nothing.
TEST_F(DisFileTest, RefinementSplitsWidthsAndLayers)
{
    shape({10, 10, 10}, {6, 9}, {0, 0});
    EXPECT_EQ(dis->RefineColumns({1, 2, 1}), 4);
    EXPECT_EQ(dis->DELR, (QList<double>{10, 5, 5, 10}));
    EXPECT_EQ(dis->columnEdges, (QList<double>{0, 10, 15, 20, 30}));
    EXPECT_EQ(dis->RefineColumns({1, 2}), 4) << "wrong length";
    EXPECT_EQ(dis->RefineColumns({1, 1, 1, 1}), 4) << "nothing split";
    // 0 leaves a row whole just as 1 does: 6 stays and 9 becomes three rows of 3, four in all.
    EXPECT_EQ(dis->RefineRows({0, 3}), 4);
    EXPECT_EQ(dis->DELC, (QList<double>{6, 3, 3, 3}));

    dis->layers[0].LAYTYP = 1;
    dis->layers[1].LAYTYP = 3;
    // Splitting the top layer leaves LAYTYP 1 with its upper part only; the lower part takes 3.
    EXPECT_EQ(dis->RefineLayers({2, 1}), 3);
    EXPECT_EQ(dis->layers.at(0).LAYTYP, 1);
    EXPECT_EQ(dis->layers.at(1).LAYTYP, 3);
    EXPECT_EQ(dis->layers.at(2).LAYTYP, 3);

    shape({1}, {1}, {0, 0});
    dis->layers[0].LAYTYP = 3;
    dis->layers[1].LAYTYP = 1;
    // Here the layer of type 1 lies under another one, so both of its parts become 3 and no layer
    // keeps the 1.
    EXPECT_EQ(dis->RefineLayers({1, 2}), 3);
    for (const Layer& layer : dis->layers)
        EXPECT_EQ(layer.LAYTYP, 3);
}

TEST_F(DisFileTest, PlanarCornersFollowTheGridExtent)
{
    // The extent is 10 + 20 = 30 wide and 20 high. Longitude and latitude place the lower left
    // corner, and the list runs clockwise from the upper left, so the corners start at (100, 220)
    // and end at (100, 200). With azimuth 90 the rows run along x.
    shape({10, 20}, {20}, {0});
    model->GridLongitude = 100;
    model->GridLatitude = 200;
    model->GridAzimuth = 90;
    model->Corners = {ZPoint2D(0, 0), ZPoint2D(0, 0), ZPoint2D(0, 0), ZPoint2D(0, 0)};
    dis->UpdateModelCorners();
    const QList<ZPoint2D> expected = {ZPoint2D(100, 220), ZPoint2D(130, 220), ZPoint2D(130, 200), ZPoint2D(100, 200)};
    ASSERT_EQ(model->Corners.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(model->Corners.at(i).x, expected.at(i).x, 1e-9) << i;
        EXPECT_NEAR(model->Corners.at(i).y, expected.at(i).y, 1e-9) << i;
    }

    // The widths are replaced without a call to UpdateEdgeCoordinates, and the corners must still
    // follow them: the right side moves from 130 to 160 while the lower left corner stays put.
    dis->DELR = {30, 30};
    dis->UpdateModelCorners();
    const QList<ZPoint2D> grown = {ZPoint2D(100, 220), ZPoint2D(160, 220), ZPoint2D(160, 200), ZPoint2D(100, 200)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(model->Corners.at(i).x, grown.at(i).x, 1e-9) << i;
        EXPECT_NEAR(model->Corners.at(i).y, grown.at(i).y, 1e-9) << i;
    }
}

// Making or changing a grid leaves its cell centres where the cells are, so the first shape
// applied after it finds its cells: a new grid, a refinement, a new georeference, an imported
// engine model.
TEST_F(DisFileTest, EveryGridChangeLeavesTheCellsReadyForLookups)
{
    model->GridLongitude = 1000;
    model->GridLatitude = 2000;
    // Works out each centre from the widths alone. Row 0 is the uppermost, so y falls from
    // latitude + height as the row number grows, and cells are numbered c + r * ncol. The formula
    // holds only for a grid that is not rotated. Its ASSERTs leave the lambda, not the test, so
    // later steps still run.
    auto expectReady = [&](const char* step) {
        SCOPED_TRACE(step);
        const int ncol = dis->NCOL, nrow = dis->NROW;
        ASSERT_GT(ncol * nrow, 0);
        ASSERT_EQ(dis->cellCenters.size(), ncol * nrow);
        double height = 0;
        for (double width : dis->DELC)
            height += width;
        double left = 0;
        for (int c = 0; c < ncol; ++c) {
            double top = 0;
            for (int r = 0; r < nrow; ++r) {
                const ZPoint2D centre = dis->cellCenters.at(c + r * ncol);
                ASSERT_NEAR(centre.x, model->GridLongitude + left + dis->DELR[c] / 2, 1e-6) << c << "," << r;
                ASSERT_NEAR(centre.y, model->GridLatitude + height - top - dis->DELC[r] / 2, 1e-6) << c << "," << r;
                top += dis->DELC[r];
            }
            left += dis->DELR[c];
        }
    };

    ASSERT_TRUE(uniformGrid(4, 2, 1, 1)(*dis));
    ASSERT_TRUE(dis->BuildNewModelGrid());
    expectReady("new grid");

    // Factors 1 + 2 + 1 + 1 make 5 columns and 3 + 1 make 4 rows. Both counts change, so centres
    // kept from the old grid would have the wrong number and the wrong places.
    dis->RefineGrid({1, 2, 1, 1}, {3, 1}, {1}, nullptr);
    ASSERT_EQ(dis->NCOL, 5);
    ASSERT_EQ(dis->NROW, 4);
    expectReady("refined");

    // What the georeference dialog's OK does with the corner typed into it.
    model->GridLongitude = 5000;
    model->GridLatitude = -300;
    model->ApplyGeoreference();
    ASSERT_EQ(model->GridLongitude, 5000);
    expectReady("georeferenced");
    // A small square around x = 5050, y = -230, near the new corner at (5000, -300). It must find
    // just one cell, index 15: column 0 of the last of four rows, with five columns to a row.
    ZPolygon2D lowerLeftCell(QRectF(5040, -240, 20, 20), 7.0, 1);
    const QList<cell> found = ZModflowShapeCells(*dis).GetCellsInPolygon(lowerLeftCell);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].index, 0 + 3 * 5) << "the lower-left cell at its new place";

    const QString copy = folder.filePath("bcf2ss");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/bcf2ss", copy));
    model->setImportedNameFile(copy + "/" + QDir(copy).entryList({"*.nam"}).value(0));
    ASSERT_TRUE(model->ReadNameFile(model->importedNameFile(), nullptr));
    QString log;
    QTextStream logStream(&log);
    ASSERT_TRUE(dis->ImportFromModflowFile(&logStream)) << log.toStdString();
    // The refined grid had 5 * 4 = 20 cells. A different number after the import makes sure that
    // centres left over from it cannot pass the size check.
    ASSERT_NE(dis->NCOL * dis->NROW, 20);
    expectReady("imported");
}

// --- Hostile counts and values -------------------------------------------------------------------

// Counts whose arrays could not be held are refused, naming the counts, before a layer or a
// period is made.
TEST_F(DisFileTest, DimensionsBeyondTheMachinesMemoryAreRefusedBeforeAllocation)
{
    // Both ask for 100000 * 1000 * 1000 = 1e11 cells, which is 800 GB for one array of doubles and
    // more than a 32-bit count can hold. The large number sits once in the layers and once in the
    // rows.
    const char* items[] = {"100000 1000 1000 1 4 2", "1000 100000 1000 1 4 2"};
    for (const char* item1 : items) {
        messages.clear();
        const QString path = folder.filePath("huge.dis");
        testsupport::writeWholeFile(path, QByteArray(item1) + "\n0\nCONSTANT 1\nCONSTANT 1\nCONSTANT 1\nCONSTANT 0\n");
        QString log;
        EXPECT_FALSE(import(path, "10", &log)) << item1;
        EXPECT_TRUE(dis->layers.isEmpty() && dis->periods.isEmpty()) << item1;
        // The refusal is the model's import failure, which the import shows the person.
        const QString refusal = model->importFailure();
        // Emptied so that the next item is judged by its own refusal and not by this one.
        model->setImportFailure(QString());
        EXPECT_TRUE(refusal.startsWith(path + ", line 1: ")) << refusal.toStdString();
        // The blank after 1000 matters: "100000 1000 ..." does not begin with "1000 ", so the
        // first item is checked for its layer count and the second for layers and rows together.
        EXPECT_TRUE(refusal.contains(QString(item1).startsWith("1000 ") ? "NLAY 1000, NROW 100000" : "NLAY 100000"))
            << refusal.toStdString();
        EXPECT_TRUE(log.contains(refusal)) << log.toStdString();
    }
}

// Each case breaks one line of an otherwise good file; the import fails and its log names the
// line (counted from 1) and what is wrong there.
TEST_F(DisFileTest, NonFiniteValuesShortPeriodsAndHugeStepCountsNameTheLine)
{
    const QByteArray head = "1 1 2 2 4 2\n0\nCONSTANT 1\nCONSTANT 1\n";
    struct Case { const char* what; QByteArray rest; const char* expected; };
    // The case "nan multiplier" breaks several rules on one line: negative length, negative step
    // count, nan and an unknown flag. Naming the nan shows that all numbers of the line are read
    // before the rules about their values apply.
    const Case cases[] = {
        {"nan top", "CONSTANT nan\nCONSTANT 0\n1 1 1 SS\n1 1 1 SS\n",
         "line 5: \"NAN\" is not a finite number (expected the constant of the array) (reading Top of Layer 1)"},
        {"infinite bottom", "CONSTANT 9\nINTERNAL 1 (FREE) -1\n1 inf\n1 1 1 SS\n1 1 1 SS\n",
         "line 7: \"inf\" is not a finite number (expected value 2 of 2 of the array) (reading Bottom of Layer 1)"},
        {"overflowing bottom", "CONSTANT 9\nINTERNAL 1 (FREE) -1\n1 1e400\n1 1 1 SS\n1 1 1 SS\n",
         "line 7: \"1e400\" is not a finite number"},
        {"junk bottom", "CONSTANT 9\nINTERNAL 1 (FREE) -1\nabc 1\n1 1 1 SS\n1 1 1 SS\n",
         "line 7: \"abc\" is not a finite number"},
        {"nan multiplier", "CONSTANT 9\nCONSTANT 0\n1 1 1 SS\n-1 -5 nan XX\n", "line 8: \"nan\" is not a finite number (expected TSMULT)"},
        {"infinite length", "CONSTANT 9\nCONSTANT 0\n-inf 1 1 SS\n1 1 1 SS\n", "line 7: \"-inf\" is not a finite number (expected PERLEN)"},
        {"too few periods", "CONSTANT 9\nCONSTANT 0\n1 1 1 SS\n", "line 7: the file ends before PERLEN NSTP TSMULT SS/TR of stress period 2"},
        {"steps beyond the cap", "CONSTANT 9\nCONSTANT 0\n 1.0  2147483647 1.0 SS\n1 1 1 SS\n",
         "line 7: stress period 1: NSTP 2147483647 is more than the 100000"},
        // What the engine itself refuses, with its rule.
        {"no time step", "CONSTANT 9\nCONSTANT 0\n1 1 1 SS\n1 0 1 SS\n",
         "line 8: stress period 2: NSTP is 0; there must be at least one time step in every stress period"},
        {"negative length", "CONSTANT 9\nCONSTANT 0\n-1 1 1 SS\n1 1 1 SS\n",
         "line 7: stress period 1: PERLEN is -1; PERLEN cannot be less than 0 for any stress period"},
        {"zero multiplier", "CONSTANT 9\nCONSTANT 0\n1 1 1 SS\n1 1 -2 TR\n",
         "line 8: stress period 2: TSMULT is -2; TSMULT must be greater than 0"},
        {"flag", "CONSTANT 9\nCONSTANT 0\n1 1 1 SS\n1 1 1 XX\n", "line 8: the flag \"XX\" of stress period 2 must be SS or TR"},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath("bad.dis");
        testsupport::writeWholeFile(path, head + c.rest);
        QString log;
        EXPECT_FALSE(import(path, "10", &log)) << c.what;
        EXPECT_TRUE(log.contains(c.expected)) << c.what << ": " << log.toStdString();
        EXPECT_FALSE(log.contains("imported successfully")) << c.what;
        // Whatever periods a refused file leaves behind, none may carry a step count above the
        // limit.
        for (const StressPeriod& period : dis->periods)
            EXPECT_LE(period.nTimeSteps, 100000) << c.what;
    }
}

}  // namespace
