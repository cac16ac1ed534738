/*
 * Checks that the values of a cell array agree wherever they live during an edit: the ModelData
 * rows, one binary working file per layer, and the ModelDataBackup rows. StartEdit fills the
 * backup and makes the working files of a plain array; a single-cell edit then reaches the file
 * first and its row when the edit ends. Section edits, layer copies and resets are expected in the
 * rows at once. FinishEdit or EditFinishQuestion::finish closes the edit by storing or restoring.
 * CellArray works on 3 columns, 2 rows and 3 layers, FiveLayers on 3, 10 and 5, so each has its
 * own index3D.
 */
#include "gui/tree/EditFinishQuestion.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/packages/flow/AquiferPropertyFixture.h"
#include "core/model/ModelDataStore.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"

#include <QDataStream>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace aquifertest;

namespace {

// Every change of the project's ModelData rows refused while it lives.
class ModelDataRefused
{
public:
    // The triggers become part of the database file's schema, so they also stop statements that
    // the tested code sends over other connections. RAISE(ABORT) makes the statement fail.
    // ModelDataBackup has no trigger, so its rows can still change.
    explicit ModelDataRefused(const QString& path) : path(path)
    {
        ZDatabase db(path);
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            db.execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON ModelData BEGIN SELECT RAISE(ABORT, "
                                      "'refused'); END")
                           .arg(change));
    }
    // Dropping the triggers here ties the refusal to a scope: once the block ends, the same edit
    // can be saved or restored again.
    ~ModelDataRefused()
    {
        ZDatabase db(path);
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            db.execute(QStringLiteral("DROP TRIGGER refuse_%1").arg(change));
    }

private:
    QString path;
};

class CellArray : public AquiferProperty
{
protected:
    bool workingFile(const QString& key, int layer) const
    {
        // File names count layers from 1 while the code counts from 0: layer 0 of MDT_HK is
        // MDT_HK_Layer1.bin.
        return QFileInfo::exists(model.GetBinaryFolderPath(false) + QStringLiteral("%1_Layer%2.bin").arg(key).arg(layer + 1));
    }
    // Position of a cell in the whole model, columns running fastest, then rows, then layers. Cell
    // (1, 1, 1) gives 1 + 3 * (1 + 2 * 1) = 10.
    int index3D(int column, int row, int layer) const { return column + 3 * (row + 2 * layer); }
    void storeEveryLayer(const QString& key, const QList<double>& values)
    {
        // Each layer is shifted by its own number so that a mix-up of layers shows in the values:
        // cell 0 holds 1, 2 and 3 in layers 0, 1 and 2.
        for (int layer = 0; layer < 3; ++layer)
            ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", key, layer, -1, -1, affine(values, 1, layer)));
    }
};

TEST_F(CellArray, AStoredLayerIsACountAndDoublesBigEndianAndEveryLayerGetsItsShapeRows)
{
    model.m_id = "m'1";  // a quote in the id reaches the statements as a bound value
    auto hk = array(XEnum::MDT_HK, 2.5);
    hk->InitializeData();
    for (int layer = 0; layer < 3; ++layer) {
        for (const QString& name : {QString("MDT_HK"), QString("MDT_HK_polygonsXML"), QString("MDT_HK_polylinesXML")})
            EXPECT_TRUE(ModelDataStore::modelDataExistsById("m'1", name, layer, -1, -1)) << name.toStdString() << layer;
        QByteArray bytes;
        ASSERT_TRUE(ModelDataStore::readByteArray("m'1", "ModelData", "MDT_HK", layer, -1, -1, bytes));
        // A 4-byte count followed by six 8-byte doubles, one for each of the 3 x 2 cells of a
        // layer, makes 52 bytes.
        ASSERT_EQ(bytes.size(), 4 + 6 * 8);
        QDataStream in(bytes);
        // Big-endian is already the default of QDataStream; setting it spells out the stored
        // format that this test pins down.
        in.setByteOrder(QDataStream::BigEndian);
        quint32 count = 0;
        in >> count;
        EXPECT_EQ(count, 6u);
        for (int i = 0; i < 6; ++i) {
            double value = 0;
            in >> value;
            // An exact comparison is right here, as 2.5 has an exact binary form and must come
            // back bit for bit.
            EXPECT_EQ(value, 2.5);
        }
    }
    EXPECT_FALSE(ModelDataStore::modelDataExistsById("m1", "MDT_HK", -1, -1, -1));
}

TEST_F(CellArray, TheClassificationSurvivesAReopen)
{
    {
        // The inner block destroys this array before the next one is built, so the values checked
        // below can only have come through the database.
        auto hk = array();
        hk->m_Classification.nClasses = 7;
        hk->m_Classification.minValue = 0.25;
        hk->m_Classification.useLogScale = true;
        ASSERT_TRUE(hk->SetBasicSettingsXML());
    }
    auto again = array();
    EXPECT_EQ(again->m_Classification.nClasses, 7);
    EXPECT_EQ(again->m_Classification.minValue, 0.25);
    EXPECT_TRUE(again->m_Classification.useLogScale);
}

TEST_F(CellArray, AnotherSpeciesIsLoadedEvenWithoutForce)
{
    // The two species get values a factor of 10 apart (1 to 6 and 10 to 60), so a load of the
    // wrong one cannot pass unnoticed.
    auto conc = array(XEnum::MDT_SandBox1);
    conc->setSpeciesDependent(true);
    conc->setCurrentValues(kValues);
    ASSERT_TRUE(conc->SaveData(-1, 0, 0));
    conc->setCurrentValues(affine(kValues, 10, 0));
    ASSERT_TRUE(conc->SaveData(-1, 0, 1));
    // Species 1 was saved last and its values are still current, so this load is forced to bring
    // species 0 back.
    conc->LoadData(-1, 0, 0, true, false);
    ASSERT_EQ(conc->currentValues(), kValues);
    // Same layer, other species, no force: a check for already loaded data that compared only the
    // layer would keep the values of species 0 here.
    conc->LoadData(-1, 0, 1, false, false);
    EXPECT_EQ(conc->currentValues(), affine(kValues, 10, 0));
    // What is saved next belongs to species 1 and leaves species 0 alone.
    conc->SaveData(-1, 0, 1);
    EXPECT_EQ(stored("MDT_SandBox1", 0), QList<double>());
    QList<double> species0;
    ModelDataStore::readDoubleList("m1", "ModelData", "MDT_SandBox1", 0, -1, 0, species0);
    EXPECT_EQ(species0, kValues);
}

TEST_F(CellArray, EditingWorksThroughTheWorkingFilesOfEveryLayer)
{
    storeEveryLayer("MDT_HK", kValues);
    // The current cell is column 1, row 1 of layer 1. Within its layer that is index 1 + 3 * 1 =
    // 4, which holds 6 at the start.
    model.grid().currentLayer = 1;
    model.grid().currentColumn = 1;
    model.grid().currentRow = 1;
    auto hk = array();
    ASSERT_TRUE(hk->StartEdit());
    for (int layer = 0; layer < 3; ++layer)
        EXPECT_TRUE(workingFile("MDT_HK", layer)) << layer;
    {
        // The answer has to exist before the edit is called, since the call returns only after its
        // dialog has been dealt with.
        ValueDialogAnswer nine("9");
        PackageRecordEdits::editCurrentCell(*hk, nullptr);
    }
    // The working file has the new value at once, while the row keeps 6 until FinishEdit.
    EXPECT_EQ(model.GetCellValue(index3D(1, 1, 1), "MDT_HK"), 9.0);
    EXPECT_EQ(stored("MDT_HK", 1).value(4), 6.0) << "the row waits for the end of the edit";

    // This second edit goes past the dialog, through currentCellValue. It hits index 3 of the
    // layer, so 5 becomes 4.5, and the earlier 9 at index 4 must survive it.
    model.grid().currentColumn = 0;
    hk->currentCellValue = 4.5;
    ASSERT_TRUE(hk->SetCurrentCellValue());
    EXPECT_EQ(model.GetCellValue(index3D(0, 1, 1), "MDT_HK"), 4.5);

    // Keep writes both cell edits into the row together: {2, 3, 4, 5, 6, 7} becomes {2, 3, 4, 4.5,
    // 9, 7}.
    ASSERT_TRUE(hk->FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_EQ(stored("MDT_HK", 1), (QList<double>{2, 3, 4, 4.5, 9, 7}));
    EXPECT_EQ(model.GetCellValue(index3D(0, 1, 1), "MDT_HK"), 4.5);
}

TEST_F(CellArray, AnEditWithoutChangesNeitherStoresNorRebuildsItsFiles)
{
    storeEveryLayer("MDT_HK", kValues);
    auto hk = array();
    ASSERT_TRUE(hk->StartEdit());
    // Written through the model and not through the array, so the array does not count as
    // modified. The 55 serves as a marker: it vanishes as soon as the file is made again from its
    // row, which holds 3.
    ASSERT_TRUE(model.SetCellValue(0, 2, 55.0, "MDT_HK"));  // a file that differs from its row
    ASSERT_TRUE(EditFinishQuestion::finish(*hk, true));
    // Without a change there is nothing to ask, so finish ends the edit silently.
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(model.GetCellValue(index3D(0, 0, 2), "MDT_HK"), 55.0) << "the file was not made again";
    EXPECT_EQ(stored("MDT_HK", 2).value(0), 3.0);

    ASSERT_TRUE(hk->StartEdit());
    ASSERT_TRUE(model.SetCellValue(0, 2, 55.0, "MDT_HK"));
    // The flag alone turns this into an edit to save. Layer 2 is not the edited layer, yet its
    // file is rebuilt as well, and the marker gives way to the 3 of the row.
    hk->setModified(true);
    ASSERT_TRUE(hk->FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_EQ(model.GetCellValue(index3D(0, 0, 2), "MDT_HK"), 3.0) << "a saved edit makes every file again";
}

TEST_F(CellArray, AnArrayWithoutSettingsLosesItsWorkingFiles)
{
    storeEveryLayer("MDT_HK", kValues);
    auto hk = array();
    ASSERT_TRUE(hk->StartEdit());
    ASSERT_TRUE(workingFile("MDT_HK", 0));
    // The settings row is removed behind the array's back during the edit. The end of the edit
    // then has to delete the files of all three layers, although their value rows still exist.
    ASSERT_TRUE(ZDatabase(path).execute("DELETE FROM ModelData WHERE Name = ?", {QString("MDT_HK_BASICSETTINGSXML")}));
    ASSERT_TRUE(hk->FinishEdit(ZObjectData::EditEnd::Keep));
    for (int layer = 0; layer < 3; ++layer)
        EXPECT_FALSE(workingFile("MDT_HK", layer)) << layer;
}

TEST_F(CellArray, AFailedSaveOrRestoreKeepsTheBackupAndTheEdit)
{
    storeEveryLayer("MDT_HK", kValues);
    auto hk = array();
    ASSERT_TRUE(hk->StartEdit());
    // The backup holds one row for each of the three layers; these rows are what a later No
    // restores from.
    ASSERT_EQ(rows("ModelDataBackup", "MDT_HK"), 3);
    // The 77 exists only in memory at this point, so it is the value that a failed end of the edit
    // could lose.
    hk->setCurrentValue(0, 77);
    hk->setModified(true);
    // Yes tries to save and No tries to restore. Both have to write to ModelData, so both fail
    // under the triggers, each with its own message.
    for (UserInteraction::Answer choice : {UserInteraction::Yes, UserInteraction::No}) {
        answer = choice;
        // Emptied for each round so that the last message checked below belongs to this answer.
        messages.clear();
        {
            ModelDataRefused refused(path);
            EXPECT_FALSE(EditFinishQuestion::finish(*hk, true)) << choice;
        }
        ASSERT_FALSE(messages.isEmpty()) << choice;
        EXPECT_EQ(messages.last(), choice == UserInteraction::Yes
                                       ? "The changes to Horizontal Hydraulic Conductivity of the model 'Valley' "
                                         "could not be saved."
                                       : "The stored data of Horizontal Hydraulic Conductivity of the model "
                                         "'Valley' could not be restored.");
        // After a failure the edit must go on as it was, with the flag, the typed value and the
        // backup in place; otherwise the user could neither try again nor go back.
        EXPECT_TRUE(hk->isModified());
        EXPECT_EQ(hk->currentValues().value(0), 77.0);
        EXPECT_EQ(rows("ModelDataBackup", "MDT_HK"), 3) << choice;
    }
    // With the triggers gone the same edit can still be undone. The stored layer is the initial
    // one, and only now is the backup emptied.
    answer = UserInteraction::No;
    ASSERT_TRUE(EditFinishQuestion::finish(*hk, true));
    EXPECT_EQ(stored("MDT_HK", 0), kValues);
    EXPECT_EQ(rows("ModelDataBackup", "MDT_HK"), 0);
}

TEST_F(CellArray, ACopiedLayerGetsTheWorkingFileOfTheCopiedRow)
{
    storeEveryLayer("MDT_HK", kValues);
    model.grid().currentLayer = 0;
    auto hk = array();
    ASSERT_TRUE(hk->StartEdit());
    ASSERT_EQ(hk->currentValues(), kValues);  // layer 0 is loaded; layer 1 is copied
    // Copies layer 1 to layer 2 while layer 0 is the one in memory. A copy taken from memory would
    // put 1 to 6 into the target instead of 2 to 7.
    ASSERT_TRUE(hk->CopyLayerData(-1, -1, 1, 2));
    EXPECT_EQ(stored("MDT_HK", 2), affine(kValues, 1, 1));
    EXPECT_TRUE(workingFile("MDT_HK", 2));
    // First and last cell of layer 2 are read through the model: the copied row gives 2 and 7,
    // where layer 2 held 3 and 8 before.
    EXPECT_EQ(model.GetCellValue(index3D(0, 0, 2), "MDT_HK"), 2.0);
    EXPECT_EQ(model.GetCellValue(index3D(2, 1, 2), "MDT_HK"), 7.0);
    hk->FinishEdit(ZObjectData::EditEnd::Keep);
}

// Five layers of 3 columns and 10 rows; layer n spans 100 - 10n down to 90 - 10n.
class FiveLayers : public ::testing::Test
{
protected:
    // DELC needs one height per row, so it is refilled to match NROW, and the derived coordinates
    // are updated after that. The backup table must exist before a StartEdit. Each layer's bottom
    // equals the top of the layer below, for example 70 between layers 2 and 3.
    void SetUp() override
    {
        project.dis->NROW = 10;
        project.dis->DELC.clear();
        for (int r = 0; r < 10; ++r)
            project.dis->DELC.append(10);
        project.dis->UpdateEdgeCoordinates();
        project.dis->UpdateGridPoints();
        ZDatabase(project.path).createModelDataTable("ModelDataBackup");
        for (int layer = 0; layer < 5; ++layer) {
            store("MDT_CellTop", layer, filled(30, 100.0 - 10 * layer));
            store("MDT_CellBottom", layer, filled(30, 90.0 - 10 * layer));
        }
    }
    // The arrays are locals of the test bodies and are gone by now, while the model still exists,
    // so its plain pointer to one of them is cleared.
    void TearDown() override { model.packageSet().editingData = nullptr; }

    void store(const QString& key, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", key, layer, -1, -1, values));
    }
    QList<double> stored(const QString& key, int layer)
    {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", "ModelData", key, layer, -1, -1, values);
        return values;
    }
    // The title is the same for every type, which is why the dialogs here show "Array" and not the
    // name of the data.
    std::unique_ptr<ZModflowAquiferProperty> array(int type)
    {
        return std::make_unique<ZModflowAquiferProperty>(type, model.packageParts(), nullptr, "Array", "Array [-]", 0.0, 1, -1e20,
                                                         1e20, QString(), true);
    }
    bool workingFile(const QString& key, int layer) const
    {
        return QFileInfo::exists(model.GetBinaryFolderPath(false) + QStringLiteral("%1_Layer%2.bin").arg(key).arg(layer + 1));
    }
    // Index within one layer: column 1 of row 4 is 1 + 3 * 4 = 13.
    static int at(int column, int row) { return column + 3 * row; }
    static int index3D(int column, int row, int layer) { return column + 3 * (row + 10 * layer); }

    // Must be declared before the model reference, which is initialised from it.
    SmallGridProject project{5};
    ZModflowData& model = *project.model;
    testsupport::RecordingInteraction interaction;
};

TEST_F(FiveLayers, ATopEditedInARowSectionMovesTheBottomAboveEverywhere)
{
    auto top = array(XEnum::MDT_CellTop);
    ASSERT_TRUE(top->StartEdit());
    model.packageSet().editingData = top.get();
    // The third argument is the row. Layer 0 stays the loaded layer, while the edit below works on
    // layer 3 of the section.
    top->LoadRowSection(-1, -1, 4);
    {
        ValueDialogAnswer typed("65");
        PackageRecordEdits::edit(*top, CellEditPlace::RowSection, 3, 4, 1, nullptr);
        EXPECT_EQ(typed.seen, QStringList{"Array: 70"});
    }
    // Layer 3's top and layer 2's bottom are one surface, so both rows and both working files have
    // to move from 70 to 65, while the neighbouring column keeps 70.
    EXPECT_EQ(stored("MDT_CellTop", 3).value(at(1, 4)), 65.0);
    EXPECT_EQ(stored("MDT_CellBottom", 2).value(at(1, 4)), 65.0);
    EXPECT_EQ(stored("MDT_CellBottom", 2).value(at(0, 4)), 70.0);
    EXPECT_EQ(model.GetCellValue(index3D(1, 4, 3), "MDT_CellTop"), 65.0);
    EXPECT_EQ(model.GetCellValue(index3D(1, 4, 2), "MDT_CellBottom"), 65.0);
    // A row section lists 3 columns per layer. Layer 3, column 1 is entry 10 of the tops, and
    // layer 2, column 1 is entry 7 of the linked bottoms.
    EXPECT_EQ(top->rowSectionValues().value(1 + 3 * 3), 65.0);
    EXPECT_EQ(top->linkedRowSectionValues().value(1 + 2 * 3), 65.0);
    EXPECT_TRUE(top->sectionEditedLayers().contains(2));
    EXPECT_TRUE(top->sectionEditedLayers().contains(3));
    EXPECT_EQ(stored("MDT_CellTop", 0).value(at(1, 4)), 100.0) << "the edited layer is not the loaded one";
}

// A per-species transport array edited in a row or a column section: the value shown is the
// current species' own, only that species' row takes the edit, and no working file is made
// (it would hold one species for all).
TEST_F(FiveLayers, ASpeciesArrayEditedInASectionChangesThatSpeciesOnly)
{
    // Every value tells where it comes from: species 1, layer 3, cell 13 gives 10 + 3 + 0.13 =
    // 13.13.
    auto speciesRow = [](int species, int layer) {
        QList<double> values;
        for (int i = 0; i < 30; ++i)
            values << 10.0 * species + layer + i / 100.0;
        return values;
    };
    for (const bool rowSection : {true, false}) {
        // Written anew in each round, because the round before has left its 65 in the row of
        // species 1.
        for (int species = 0; species < 2; ++species)
            for (int layer = 0; layer < 5; ++layer)
                ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_MT3DSCONC", layer, -1, species,
                                                             speciesRow(species, layer)));
        ZMT3DMultiSpeciesData sconc(model.packageParts(), nullptr, XEnum::MDT_MT3DSCONC, "Concentration", "Concentration [M/L^3]",
                                    -1e30, 1e30, QString(), true);
        model.grid().currentSpeciesIndex = 1;
        model.packageSet().editingData = &sconc;
        ASSERT_TRUE(sconc.StartEdit());
        {
            ValueDialogAnswer typed("65");
            if (rowSection) {
                sconc.LoadRowSection(-1, 1, 4);
                PackageRecordEdits::edit(sconc, CellEditPlace::RowSection, 3, 4, 1, nullptr);
            } else {
                sconc.LoadColumnSection(-1, 1, 1);
                PackageRecordEdits::edit(sconc, CellEditPlace::ColumnSection, 3, 4, 1, nullptr);
            }
            EXPECT_EQ(typed.seen.join("|").toStdString(), "Concentration: 13.13") << rowSection;
        }
        QList<double> species0, species1;
        ModelDataStore::readDoubleList("m1", "ModelData", "MDT_MT3DSCONC", 3, -1, 0, species0);
        ModelDataStore::readDoubleList("m1", "ModelData", "MDT_MT3DSCONC", 3, -1, 1, species1);
        EXPECT_EQ(species1.value(at(1, 4)), 65.0) << rowSection;
        EXPECT_EQ(species0, speciesRow(0, 3)) << "the other species stays";
        // The same cell sits elsewhere in the two sections: a row section has 3 values per layer
        // (1 + 3 * 3 = 10), a column section has 10 (4 + 3 * 10 = 34).
        EXPECT_EQ(
            (rowSection ? sconc.rowSectionValues().value(1 + 3 * 3) : sconc.columnSectionValues().value(4 + 3 * 10)),
            65.0);
        EXPECT_FALSE(workingFile("MDT_MT3DSCONC", 3));
        ASSERT_TRUE(sconc.FinishEdit(ZObjectData::EditEnd::Keep));
        // The array dies at the end of this round, so the model must let go of it first.
        model.packageSet().editingData = nullptr;
    }
}

TEST_F(FiveLayers, CopyingARowSectionStoresItsEditedLayersAndTheNewRowOfEveryLayer)
{
    for (int layer = 0; layer < 5; ++layer)
        store("MDT_HK", layer, filled(30, layer + 1.0));
    auto hk = array(XEnum::MDT_HK);
    ASSERT_TRUE(hk->StartEdit());
    model.packageSet().editingData = hk.get();
    hk->LoadRowSection(-1, -1, 4);
    hk->rowSectionCellValue = 42;
    // Layer 1, row 4, column 0: 2 becomes 42, and layer 1 now counts as edited in the section.
    ASSERT_TRUE(hk->SetRowSectionCellValue(1, 4, 0));
    hk->setRowSectionValue(3 * 3 + 2, 43);  // changed without the edit: not a changed layer
    // Row 4 is written back only in edited layers, so layer 3 keeps its 4 there. Row 9 takes the
    // whole section in every layer, including the 43.
    hk->CopyRowSection(-1, -1, 4, 9);
    EXPECT_EQ(stored("MDT_HK", 1).value(at(0, 4)), 42.0);
    EXPECT_EQ(stored("MDT_HK", 3).value(at(2, 4)), 4.0);
    EXPECT_EQ(stored("MDT_HK", 1).value(at(0, 9)), 42.0);
    EXPECT_EQ(stored("MDT_HK", 3).value(at(2, 9)), 43.0);
    for (int layer = 0; layer < 5; ++layer) {
        EXPECT_EQ(stored("MDT_HK", layer).value(at(1, 9)), layer + 1.0) << layer;
        // The copy changed rows in every layer, so no working file may remain that still shows the
        // old row 9.
        EXPECT_FALSE(workingFile("MDT_HK", layer)) << layer;
    }
    EXPECT_EQ(model.GetCellValue(index3D(0, 9, 1), "MDT_HK"), 42.0) << "read from the rows";
}

TEST_F(FiveLayers, ResettingTheEntireModelStoresEveryTopAndTheBottomsAbove)
{
    auto top = array(XEnum::MDT_CellTop);
    ASSERT_TRUE(top->StartEdit());
    // StartEdit has made these files already; without them, their presence after the reset proves
    // that the reset made them.
    model.DeleteLayerBinaryFiles("MDT_CellTop");
    {
        // The second argument selects the entire model instead of one layer.
        ValueDialogAnswer all("12.5", 1);
        PackageRecordEdits::reset(*top, nullptr);
    }
    for (int layer = 0; layer < 5; ++layer) {
        EXPECT_EQ(stored("MDT_CellTop", layer), filled(30, 12.5)) << layer;
        EXPECT_TRUE(workingFile("MDT_CellTop", layer)) << layer;
        EXPECT_EQ(model.GetCellValue(index3D(2, 9, layer), "MDT_CellTop"), 12.5) << layer;
    }
    // The bottoms of layers 0 to 3 follow the tops below them. Layer 4 has no layer beneath it and
    // keeps 90 - 40 = 50.
    for (int layer = 0; layer < 4; ++layer)
        EXPECT_EQ(stored("MDT_CellBottom", layer), filled(30, 12.5)) << layer;
    EXPECT_EQ(stored("MDT_CellBottom", 4), filled(30, 50.0));
}

}  // namespace
