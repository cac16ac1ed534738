#include "support/RecordingInteraction.h"
#include "core/model/ModelParts.h"
#include "core/app/Preferences.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/SmallGridProject.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <unistd.h>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr int kCells = 6;  // 3 columns x 2 rows
constexpr double kLargest = 1.7976931348623157e308;

class LayerFiles : public ::testing::Test, protected SmallGridProject
{
protected:
    LayerFiles() : SmallGridProject(3) {}

    void store(const QString& name, int layer, const QList<double>& values, int period = -1)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", name, layer, period, -1, values));
    }
    QList<double> stored(const QString& name, int layer)
    {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", "ModelData", name, layer, -1, -1, values);
        return values;
    }
    QString filePath(const QString& name) const { return model->GetBinaryFolderPath(false) + name; }
    // The doubles of a layer file as they lie on disk.
    QList<double> fileValues(const QString& name) const
    {
        QFile file(filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        QList<double> values;
        for (int i = 0; i + 8 <= bytes.size(); i += 8) {
            double v;
            std::memcpy(&v, bytes.constData() + i, 8);
            values.append(v);
        }
        return values;
    }
    static QList<double> filled(double value, int count = kCells) { return QVector<double>(count, value).toList(); }

    testsupport::RecordingInteraction interaction;
};

TEST_F(LayerFiles, ALayerFileHoldsTheCellsRowByRowAtEightBytesEach)
{
    store("MDT_HK", 0, {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(model->CreateLayerBinaryFile("MDT_HK", true, 0, 99));
    QFile file(filePath("MDT_HK_Layer1.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), kCells * 8);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            double value;
            std::memcpy(&value, bytes.constData() + (column + row * 3) * 8, 8);
            EXPECT_EQ(value, 1 + column + row * 3) << column << "," << row;
            EXPECT_EQ(model->GetCellValue(column + row * 3, "MDT_HK"), value);
        }
    }
}

// A digest an older project stored for an array describes a file that a write replaces: the write
// drops it and records none; the other arrays' digests stay as stored.
TEST_F(LayerFiles, AWriteDropsTheArraysStoredDigestOnly)
{
    model->setBinaryFileChecksum("MDT_HK", QByteArray(16, '\x01'));
    model->setBinaryFileChecksum("MDT_VK", QByteArray(16, '\x02'));
    store("MDT_HK", 0, {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(model->CreateLayerBinaryFile("MDT_HK", true, 0, 99));
    EXPECT_FALSE(model->binaryFileChecksums().contains("MDT_HK"));
    EXPECT_EQ(model->binaryFileChecksums().value("MDT_VK"), QByteArray(16, '\x02'));
}

// What the file of layer 1 holds for the stored row of that layer, the rest of the layer being
// the default value.
TEST_F(LayerFiles, AStoredRowOfAnyLengthGivesAFullLayer)
{
    struct Case {
        const char* what;
        QList<double> row;  // empty: layer 1 has no row (layers 0 and 2 have)
        QList<double> expected;
    };
    const Case cases[] = {
        {"full row", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"short row", {1, 2}, {1, 2, 7.5, 7.5, 7.5, 7.5}},
        {"long row", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6}},
        {"missing row", {}, filled(7.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelDataStore::deleteModelDataByPrefix("m1", "ModelData", "MDT_HK");
        store("MDT_HK", 0, filled(10));
        if (!c.row.isEmpty())
            store("MDT_HK", 1, c.row);
        store("MDT_HK", 2, filled(30));
        ASSERT_TRUE(model->CreateLayerBinaryFiles("MDT_HK", false, 7.5));
        EXPECT_EQ(fileValues("MDT_HK_Layer1.bin"), filled(10));
        EXPECT_EQ(fileValues("MDT_HK_Layer2.bin"), c.expected);
        EXPECT_EQ(fileValues("MDT_HK_Layer3.bin"), filled(30));
    }
}

TEST_F(LayerFiles, AnArrayNeverStoredHasNoValueAndNoFile)
{
    store("MDT_HK", 0, filled(1));
    EXPECT_EQ(model->GetCellValue(2, "MDT_VK"), kLargest);
    EXPECT_EQ(model->GetCellValue(2, "MDT_CellTop"), kLargest);
    EXPECT_FALSE(model->CreateLayerBinaryFile("MDT_VK", true, 0, 1.0));
    EXPECT_FALSE(model->SetCellValue(2, 0, 4.0, "MDT_VK"));
    EXPECT_FALSE(QFileInfo::exists(filePath("MDT_VK_Layer1.bin")));
    EXPECT_FALSE(QFileInfo::exists(filePath("MDT_CellTop_Layer1.bin")));
    // Layers outside the grid and cells beyond it have no value either.
    EXPECT_FALSE(model->CreateLayerBinaryFile("MDT_HK", true, 3, 1.0));
    EXPECT_FALSE(model->CreateLayerBinaryFile("MDT_HK", true, -1, 1.0));
    EXPECT_EQ(model->GetCellValue(3 * kCells, "MDT_HK"), kLargest);
}

// Without working files every cell reads what the file made from the stored rows would hold,
// and reading makes no file.
TEST_F(LayerFiles, ACellIsReadFromTheStoredRowWithoutMakingItsFile)
{
    struct Case {
        const char* what;
        const char* name;
        int storedLayer;  // -1: the grid row of a layerless array
        int period;
        QList<double> row;  // empty: layer 1 has no row (layer 0 has)
    };
    const Case cases[] = {
        {"full row", "MDT_HK", 1, -1, {1, 2, 3, 4, 5, 6}},
        {"short row", "MDT_HK", 1, -1, {1, 2}},
        {"long row", "MDT_HK", 1, -1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"missing row", "MDT_HK", 1, -1, {}},
        {"row of the current period", "MDT_TransientSandBox1", 1, 1, {7, 8, 9, 10, 11, 12}},
        {"grid row of every layer", "MDT_GSFLOW_HRUIDXGRID", -1, -1, {3, 4, 5, 6, 7, 8}},
    };
    model->grid().currentStressPeriod = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->DeleteAllLayerBinaryFiles();
        ModelDataStore::deleteModelDataByPrefix("m1", "ModelData", c.name);
        if (c.storedLayer >= 0)
            store(c.name, 0, filled(10), c.period);
        if (!c.row.isEmpty())
            store(c.name, c.storedLayer, c.row, c.period);
        if (c.period >= 0)  // another period's row is not the one read
            store(c.name, c.storedLayer, filled(-4), c.period - 1);
        QList<double> read;
        for (int cell = 0; cell < kCells; ++cell)
            read.append(model->GetCellValue(kCells + cell, c.name));
        EXPECT_EQ(QDir(model->GetBinaryFolder(false)).entryList({"*.bin"}, QDir::Files), QStringList());
        ASSERT_TRUE(model->CreateLayerBinaryFile(c.name, true, 1, 0.0));
        EXPECT_EQ(read, fileValues(QStringLiteral("%1_Layer2.bin").arg(c.name)));
    }
}

// Reading every cell of a layer in turn decodes its stored row once; the row read stays that of
// the current period, and a row written again is read anew.
TEST_F(LayerFiles, CellsReadInTurnFollowARowWrittenAgainAndTheCurrentPeriod)
{
    store("MDT_IBOUND", 1, {1, 0, -1, 1, 0, 1});
    const auto layer = [&](const char* name) {
        QList<double> read;
        for (int cell = 0; cell < kCells; ++cell)
            read.append(model->GetCellValue(kCells + cell, name));
        return read;
    };
    EXPECT_EQ(layer("MDT_IBOUND"), (QList<double>{1, 0, -1, 1, 0, 1}));
    EXPECT_TRUE(model->grid().IsFixedHeadCell(kCells + 2));
    store("MDT_IBOUND", 1, {0, 0, 1, 1});
    EXPECT_EQ(layer("MDT_IBOUND"), (QList<double>{0, 0, 1, 1, 0, 0}));
    EXPECT_FALSE(model->grid().IsFixedHeadCell(kCells + 2));

    store("MDT_TransientSandBox1", 1, filled(3), 0);
    store("MDT_TransientSandBox1", 1, filled(5), 1);
    model->grid().currentStressPeriod = 0;
    EXPECT_EQ(layer("MDT_TransientSandBox1"), filled(3));
    model->grid().currentStressPeriod = 1;
    EXPECT_EQ(layer("MDT_TransientSandBox1"), filled(5));
    EXPECT_EQ(QDir(model->GetBinaryFolder(false)).entryList({"*.bin"}, QDir::Files), QStringList());
}

TEST_F(LayerFiles, DeletingTheFilesOfOneArrayLeavesArraysWhoseKeysBeginAlike)
{
    for (const char* name : {"MDT_S", "MDT_Ss", "MDT_Sy", "MDT_S_PN"}) {
        store(name, 0, filled(1));
        store(name, 1, filled(2));
        ASSERT_TRUE(model->CreateLayerBinaryFiles(name, true, 0.0)) << name;
    }
    QFile other(filePath("notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    model->DeleteLayerBinaryFiles("MDT_S");
    const QDir folder(model->GetBinaryFolder(false));
    EXPECT_EQ(folder.entryList({"MDT_S_Layer*"}, QDir::Files), QStringList());
    for (const char* kept : {"MDT_Ss_Layer1.bin", "MDT_Sy_Layer1.bin", "MDT_S_PN_Layer2.bin"})
        EXPECT_TRUE(QFileInfo::exists(filePath(kept))) << kept;
    // Without its files the value is read from the stored rows.
    EXPECT_EQ(model->GetCellValue(kCells + 1, "MDT_S"), 2.0);

    model->DeleteAllLayerBinaryFiles();
    EXPECT_EQ(folder.entryList({"*.bin"}, QDir::Files), QStringList());
    EXPECT_TRUE(QFileInfo::exists(filePath("notes.txt")));
}

// A top written into the working files is read back, from the in-memory tops below the cache
// limit and from the file at or above it; the stored row keeps the old value.
TEST_F(LayerFiles, ASetTopIsReadBackWhileTheStoredRowKeepsTheOldOne)
{
    Preferences preferences;
    model->sessionLink().setPreferences(&preferences);
    for (int limit : {40000000, 1}) {
        SCOPED_TRACE(limit);
        preferences.cellCacheThreshold = limit;
        model->DeleteAllLayerBinaryFiles();
        for (int layer = 0; layer < 3; ++layer)
            store("MDT_CellTop", layer, filled(10.0 * layer));
        // Before any read, then after one.
        ASSERT_TRUE(model->SetCellValue(4, 1, 42.0, "MDT_CellTop"));
        EXPECT_EQ(model->GetCellValue(kCells + 4, "MDT_CellTop"), 42.0);
        EXPECT_EQ(model->GetCellValue(kCells + 3, "MDT_CellTop"), 10.0);
        ASSERT_TRUE(model->SetCellValue(0, 2, -5.0, "MDT_CellTop"));
        EXPECT_EQ(model->GetCellValue(2 * kCells, "MDT_CellTop"), -5.0);
        EXPECT_EQ(fileValues("MDT_CellTop_Layer2.bin").value(4), 42.0);
        EXPECT_EQ(stored("MDT_CellTop", 1), filled(10));
        EXPECT_EQ(stored("MDT_CellTop", 2), filled(20));
        EXPECT_EQ(model->cellTopCache().isEmpty(), limit == 1);
    }
}

TEST_F(LayerFiles, RewritingATopFileEmptiesTheTopsAndNewRowsAreReadAgain)
{
    for (int layer = 0; layer < 3; ++layer) {
        store("MDT_CellTop", layer, filled(10.0 * layer));
        store("MDT_CellBottom", layer, filled(10.0 * layer - 10));
    }
    EXPECT_EQ(model->GetCellValue(kCells, "MDT_CellTop"), 10.0);
    EXPECT_EQ(model->GetCellValue(kCells, "MDT_CellBottom"), 0.0);
    EXPECT_EQ(model->cellTopCache().size(), 3 * kCells);
    ASSERT_TRUE(model->CreateLayerBinaryFile("MDT_CellTop", true, 2, 0.0));
    EXPECT_TRUE(model->cellTopCache().isEmpty());
    EXPECT_EQ(model->cellBottomCache().size(), 3 * kCells);

    // Whoever stores a new row makes the old files and tops go.
    store("MDT_CellTop", 1, filled(11));
    store("MDT_IBOUND", 0, filled(1));
    EXPECT_EQ(model->GetCellValue(1, "MDT_IBOUND"), 1.0);
    store("MDT_IBOUND", 0, filled(-1));
    EXPECT_EQ(model->GetCellValue(kCells + 2, "MDT_CellTop"), 11.0);
    EXPECT_EQ(model->GetCellValue(1, "MDT_IBOUND"), -1.0);
}

// Tops of layers 0 and 2 only: the middle layer reads as its file would (0), and the third
// layer's cells stay at their own places.
TEST_F(LayerFiles, TopsWithAMissingLayerKeepTheirPlaces)
{
    Preferences preferences;
    model->sessionLink().setPreferences(&preferences);
    for (int limit : {40000000, 1}) {
        SCOPED_TRACE(limit);
        preferences.cellCacheThreshold = limit;
        model->DeleteAllLayerBinaryFiles();
        ModelDataStore::deleteModelDataByPrefix("m1", "ModelData", "MDT_CellTop");
        store("MDT_CellTop", 0, {1, 2, 3, 4, 5, 6});
        store("MDT_CellTop", 2, {21, 22, 23, 24, 25, 26});
        EXPECT_EQ(model->GetCellValue(5, "MDT_CellTop"), 6.0);
        EXPECT_EQ(model->GetCellValue(kCells + 1, "MDT_CellTop"), 0.0);
        EXPECT_EQ(model->GetCellValue(2 * kCells + 1, "MDT_CellTop"), 22.0);
        EXPECT_EQ(model->GetCellValue(2 * kCells + 5, "MDT_CellTop"), 26.0);
    }
}

TEST_F(LayerFiles, ACellBeyondAnOlderSmallerFileHasNoValue)
{
    store("MDT_HK", 0, filled(1));
    ASSERT_TRUE(model->WriteLayerBinaryFile("MDT_HK", 0, {8, 9}));
    EXPECT_EQ(model->GetCellValue(1, "MDT_HK"), 9.0);
    EXPECT_EQ(model->GetCellValue(4, "MDT_HK"), kLargest);
    EXPECT_TRUE(model->SetCellValue(4, 0, 3.0, "MDT_HK"));
    EXPECT_EQ(fileValues("MDT_HK_Layer1.bin"), (QList<double>{8, 9}));
}

// A working file its owner may not write is changed only once the person agreed: the model
// names the files and words the question, the interface asks it and hands the answer back.
TEST_F(LayerFiles, AReadOnlyFileIsRewrittenOnlyAfterTheAnswerYes)
{
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    const struct {
        const char* what;
        std::optional<bool> answer;  // none: no answer was given
        bool rewritten;
        int warnings;  // a refused write is said once per file, unless the person said No
    } cases[] = {
        {"no answer", std::nullopt, false, 1},
        {"No", false, false, 0},
        {"Yes", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store("MDT_HK", 0, filled(3));
        ASSERT_TRUE(model->WriteLayerBinaryFile("MDT_HK", 0, filled(2)));
        const QString path = filePath("MDT_HK_Layer1.bin");
        ASSERT_TRUE(QFile::setPermissions(path, readOnly));
        interaction.messages.clear();
        interaction.answers = {UserInteraction::Yes, UserInteraction::Yes};

        ASSERT_EQ(model->unwritableWorkingFiles(), QStringList{path});
        if (c.answer) {
            EXPECT_TRUE(model->answerUnwritableFiles({path}, *c.answer));
        }
        EXPECT_EQ(model->CreateLayerBinaryFile("MDT_HK", true, 0, 0.0), c.rewritten);
        EXPECT_EQ(model->WriteLayerBinaryFile("MDT_HK", 0, filled(3)), c.rewritten);
        EXPECT_EQ(fileValues("MDT_HK_Layer1.bin"), c.rewritten ? filled(3) : filled(2));
        EXPECT_EQ(bool(QFile::permissions(path) & QFile::WriteOwner), c.rewritten);
        EXPECT_EQ(model->unwritableWorkingFiles().isEmpty(), c.rewritten);
        EXPECT_TRUE(interaction.questions.isEmpty()) << "the model asks nothing";
        ASSERT_EQ(interaction.messages.size(), c.warnings);
        if (c.warnings) {
            EXPECT_TRUE(interaction.messages.first().contains(QDir::toNativeSeparators(path)));
        }

        QFile::setPermissions(path, readOnly | QFile::WriteOwner | QFile::WriteUser);
        model->DeleteAllLayerBinaryFiles();
    }
}

TEST_F(LayerFiles, OnlyTheModelsOwnWorkingFilesAreMadeWritable)
{
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadUser;
    ASSERT_TRUE(model->WriteLayerBinaryFile("MDT_HK", 0, filled(2)));
    ASSERT_TRUE(model->WriteLayerBinaryFile("MDT_HK", 1, filled(2)));
    const QString first = filePath("MDT_HK_Layer1.bin");
    const QString second = filePath("MDT_HK_Layer2.bin");
    // A file of the same name beside the model's folder, and a second name of a working file.
    const QString outside = QFileInfo(model->GetBinaryFolder(false)).path() + "/MDT_HK_Layer1.bin";
    const QString secondName = filePath("MDT_VK_Layer1.bin");
    QFile stray(outside);
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    ASSERT_EQ(::link(QFile::encodeName(second).constData(), QFile::encodeName(secondName).constData()), 0);
    for (const QString& path : {first, second, outside, secondName})
        ASSERT_TRUE(QFile::setPermissions(path, readOnly)) << path.toStdString();

    EXPECT_EQ(model->unwritableWorkingFiles(), QStringList{first}) << "a file with a second name is not the model's own";
    EXPECT_FALSE(model->answerUnwritableFiles({outside, first}, true));
    EXPECT_TRUE(QFile::permissions(first) & QFile::WriteOwner);
    EXPECT_FALSE(QFile::permissions(outside) & QFile::WriteOwner);

    const QString question = ZModflowData::unwritableFilesQuestion({first});
    EXPECT_EQ(question, QStringLiteral("The following temporary file is not writable. \n\n%1.\n\n"
                                       "Do you want to make it writable?")
                            .arg(QDir::toNativeSeparators(first)));
    const QString both = ZModflowData::unwritableFilesQuestion({first, second});
    EXPECT_TRUE(both.contains(QDir::toNativeSeparators(first) + "\n" + QDir::toNativeSeparators(second)));
    EXPECT_TRUE(both.contains("make them writable?"));
    for (const QString& path : {first, second, outside, secondName})
        QFile::setPermissions(path, readOnly | QFile::WriteOwner);
}

TEST_F(LayerFiles, PeriodAndLayerlessArraysReadTheirOwnRows)
{
    model->grid().currentStressPeriod = 1;
    store("MDT_TransientSandBox1", 2, filled(5), 0);
    store("MDT_TransientSandBox1", 2, filled(6), 1);
    store("MDT_GSFLOW_HRUIDXGRID", -1, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(model->GetCellValue(2 * kCells + 3, "MDT_TransientSandBox1"), 6.0);
    EXPECT_EQ(model->GetCellValue(3, "MDT_GSFLOW_HRUIDXGRID"), 4.0);
    EXPECT_EQ(model->GetCellValue(2 * kCells + 3, "MDT_GSFLOW_HRUIDXGRID"), 4.0);
    // A new grid row of the layerless array replaces every layer's file.
    store("MDT_GSFLOW_HRUIDXGRID", -1, filled(9));
    EXPECT_EQ(model->GetCellValue(2 * kCells + 3, "MDT_GSFLOW_HRUIDXGRID"), 9.0);
}

// A second live model of the same id in the same project folder: it reads and writes the same
// working files.
std::unique_ptr<ZModflowData> modelSharingTheFiles(const ZModflowData& model)
{
    auto other = std::make_unique<ZModflowData>();
    other->m_id = model.m_id;
    other->setProjectFolder(model.projectFolder());
    auto* dis = new ZModflowDiscretization(other->packageParts());
    dis->NCOL = 3;
    dis->NROW = 2;
    dis->NLAY = 3;
    return other;
}

// Cells of a layer read once (so that the model keeps the layer's values), then its file
// changed by the model or by another model of the same files: every cell then reads what the
// file holds now (nothing past its end), or without a file what the stored row holds.
TEST_F(LayerFiles, AKeptLayerFollowsEveryChangeOfItsFile)
{
    struct Change {
        const char* what;
        std::function<void(ZModflowData& writer, const QString& key)> change;
    };
    const Change changes[] = {
        {"a new file written", [](ZModflowData& w, const QString& key) { ASSERT_TRUE(w.WriteLayerBinaryFile(key, 1, filled(7))); }},
        {"a shorter file written", [](ZModflowData& w, const QString& key) { ASSERT_TRUE(w.WriteLayerBinaryFile(key, 1, {8, 9})); }},
        {"a cell set", [](ZModflowData& w, const QString& key) { ASSERT_TRUE(w.SetCellValue(3, 1, 42.0, key)); }},
        {"the file made again", [](ZModflowData& w, const QString& key) { ASSERT_TRUE(w.CreateLayerBinaryFile(key, true, 1, 0.0)); }},
        {"the array's files deleted", [](ZModflowData& w, const QString& key) { w.DeleteLayerBinaryFiles(key); }},
        {"every file deleted", [](ZModflowData& w, const QString&) { w.DeleteAllLayerBinaryFiles(); }},
        {"a new row stored",
         [](ZModflowData&, const QString& key) {
             ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", key, 1, -1, -1, filled(-6)));
         }},
    };
    const auto onDisk = [&](const QString& key, int cell) {
        const QString name = key + QStringLiteral("_Layer2.bin");
        if (QFileInfo::exists(filePath(name)))
            return fileValues(name).value(cell, kLargest);
        return stored(key, 1).value(cell, 0.0);
    };
    const std::unique_ptr<ZModflowData> other = modelSharingTheFiles(*model);
    for (const QString key : {"MDT_HK", "MDT_CellTop"}) {
        for (const Change& c : changes) {
            for (bool byOther : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1, %2 by %3").arg(key, c.what, byOther ? "the other model" : "the model").toStdString());
                model->DeleteAllLayerBinaryFiles();
                for (int layer = 0; layer < 3; ++layer)
                    store(key, layer, {1, 2, 3, 4, 5, 6});
                ASSERT_TRUE(model->CreateLayerBinaryFiles(key, true, 0.0));
                ASSERT_TRUE(model->SetCellValue(0, 1, 11.0, key));  // the file is no longer the row
                for (int cell = 0; cell < kCells; ++cell)
                    ASSERT_EQ(model->GetCellValue(kCells + cell, key), cell == 0 ? 11.0 : cell + 1.0) << cell;
                c.change(byOther ? *other : *model, key);
                for (int cell = 0; cell < kCells; ++cell)
                    EXPECT_EQ(model->GetCellValue(kCells + cell, key), onDisk(key, cell)) << cell;
            }
        }
    }
}

// Cells read again and again (so that the model keeps the layers) while the grid's counts
// change under them: every read takes the layer and cell of the grid as it is now, past the end
// of a layer's file and outside the grid nothing.
TEST_F(LayerFiles, KeptLayersReadByTheGridAsItIsNow)
{
    for (int layer = 0; layer < 3; ++layer) {
        QList<double> values;
        for (int cell = 0; cell < kCells; ++cell)
            values.append(10.0 * layer + cell);
        ASSERT_TRUE(model->WriteLayerBinaryFile("MDT_IBOUND", layer, values));
    }
    const QString key = QStringLiteral("MDT_IBOUND");
    const auto expected = [&](int index) {
        const int perLayer = dis->NCOL * dis->NROW;
        if (perLayer <= 0 || index < 0 || index / perLayer >= dis->NLAY || index % perLayer >= kCells)
            return kLargest;
        return 10.0 * (index / perLayer) + index % perLayer;
    };
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    const Change changes[] = {
        {"as made", [] {}},
        {"four columns, beyond the files' ends", [&] { dis->NCOL = 4; }},
        {"two columns", [&] { dis->NCOL = 2; }},
        {"one row", [&] { dis->NROW = 1; }},
        {"two layers", [&] { dis->NLAY = 2; }},
        {"no columns", [&] { dis->NCOL = 0; }},
        {"as made again", [&] { dis->NCOL = 3, dis->NROW = 2, dis->NLAY = 3; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        for (int pass = 0; pass < 2; ++pass)
            for (int index = -1; index <= 3 * kCells + 1; ++index)
                ASSERT_EQ(model->GetCellValue(index, key), expected(index)) << index << " pass " << pass;
    }
}

TEST_F(LayerFiles, RefiningElevationsRewritesTheStoredTopsAndBottoms)
{
    for (int layer = 0; layer < 3; ++layer) {
        store("MDT_CellTop", layer, filled(100 - 10.0 * layer));
        store("MDT_CellBottom", layer, filled(90 - 10.0 * layer));
    }
    const QList<ZModflowPackage*> packages = model->packageSet().packages;
    model->RefineCellTopsBottomsLayers({1, 2, 1});
    EXPECT_EQ(stored("MDT_CellTop", 1), filled(90));
    EXPECT_EQ(stored("MDT_CellBottom", 1), filled(85));
    EXPECT_EQ(stored("MDT_CellTop", 2), filled(85));
    EXPECT_EQ(stored("MDT_CellBottom", 3), filled(70));
    model->RefineCellTopsBottomsInPlane({2, 1, 1}, {1, 1});
    EXPECT_EQ(stored("MDT_CellTop", 0), filled(100, 8));
    EXPECT_EQ(stored("MDT_CellBottom", 2), filled(80, 8));
    EXPECT_EQ(model->packageSet().packages, packages);  // the array that resampled them is gone
}

}  // namespace
