// The edit cycle of HK with its parameter numbers on a 1000 x 1000 x 10 grid: StartEdit, a new
// value for each member in a block of a quarter of the layer's cells, and a saved FinishEdit of
// the two-member wrapper, paired in the same iterations with a bare edit of the two arrays with
// sqlite3, zlib and stdio: each array's rows copied to the backup table, its current layer's row
// inflated and decoded into memory and written as the layer's working file; the block given the
// same values; then the layer encoded, compressed and stored again with the array's settings row,
// the backup rows deleted and the working file removed. Every edit stores values the layer did not
// hold before, so a side that stored nothing fails the checks: before the timing each side's
// stored layers must hold its edit's values and both sides' rows for the same edit must be the
// same bytes; after it the layers must hold the last edit's values. The wrapper against the two
// arrays edited one after the other as plain arrays is kept apart.
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/flow/ZModflowAquiferPropertyEditWraper.h"

#include "core/app/XEnum.h"
#include "support/BareModelData.h"
#include "support/CellArrayBenchProject.h"
#include "support/PairedTiming.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowDiscretization.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 1000;
constexpr int kRows = 1000;
// The members' defaults (the values of a layer before its first edit).
constexpr double kDefaultHk = 0.0001;
constexpr double kDefaultNumber = 0.0;

struct WrapperBenchProject : CellArrayBenchProject
{
    WrapperBenchProject() : CellArrayBenchProject(kColumns, kRows, 10)
    {
        // Both arrays exist, as after their first edit.
        std::unique_ptr<ZModflowAquiferProperty>(hk())->InitializeData();
        std::unique_ptr<ZModflowAquiferProperty>(numbers())->InitializeData();
    }

    ZModflowAquiferProperty* hk()
    {
        return new ZModflowAquiferProperty(XEnum::MDT_HK, model.packageParts(), nullptr, "HK", "HK [L/T]", kDefaultHk, 1, 1e-30, 1e30,
                                           QString(), false);
    }
    ZModflowAquiferProperty* numbers()
    {
        return new ZModflowAquiferProperty(XEnum::MDT_HK_PN, model.packageParts(), nullptr, "Parameter Number",
                                           "Parameter Number [-]", kDefaultNumber, 0, 0.0, 10000, QString(), true);
    }
};

// One edit: the HK and the parameter number given to every cell of the edited block (the first
// half of the columns of the first half of the rows), both different for every edit number.
struct BlockEdit
{
    explicit BlockEdit(int number) : hk(1.0 + 0.001 * number), parameterNumber(double(1 + number % 9999)) {}
    double hk;
    double parameterNumber;

    double value(size_t member) const { return member == 0 ? hk : parameterNumber; }
    static bool inBlock(size_t cell) { return cell % kColumns < kColumns / 2 && cell / kColumns < kRows / 2; }

    template <class Values>
    void applyTo(Values& values, size_t member) const
    {
        const double v = value(member);
        for (int row = 0; row < kRows / 2; ++row)
            for (int column = 0; column < kColumns / 2; ++column)
                values[row * kColumns + column] = v;
    }

    // Whether a member's layer holds this edit: the block its value, every other cell the default.
    bool heldBy(const std::vector<double>& values, size_t member) const
    {
        const double outside = member == 0 ? kDefaultHk : kDefaultNumber;
        if (values.size() != size_t(kColumns) * kRows)
            return false;
        for (size_t cell = 0; cell < values.size(); ++cell)
            if (values[cell] != (inBlock(cell) ? value(member) : outside))
                return false;
        return true;
    }
};

void wrapperEditCycle(WrapperBenchProject& project, const BlockEdit& edit)
{
    ZModflowAquiferPropertyEditWraper wrapper(project.model.packageParts(), XEnum::MDT_HK, "HK", 2);
    wrapper.AddProperty(project.hk());
    wrapper.AddProperty(project.numbers());
    project.model.packageSet().editingData = &wrapper;
    wrapper.StartEdit();
    for (int member = 0; member < wrapper.properties().size(); ++member)
        edit.applyTo(wrapper.properties()[member]->currentValuesToEdit(), size_t(member));
    wrapper.setModified(true);
    wrapper.FinishEdit(ZObjectData::EditEnd::Keep);
    project.model.packageSet().editingData = nullptr;
}

void BM_WrapperEditCycle(benchmark::State& state)
{
    WrapperBenchProject project;
    int edits = 0;
    for (auto _ : state)
        wrapperEditCycle(project, BlockEdit(edits++));
}

// One array's rows (its name in upper case, and the rows named after it but for those of the
// array named other) in the backup table: the statements of the bare edit.
std::string rowsOf(const std::string& name, const std::string& other)
{
    auto named = [](const std::string& n) {
        return "(Name = '" + n + "' OR substr(Name, 1, " + std::to_string(n.size() + 1) + ") = '" + n + "_')";
    };
    return "ModelID = 'bench' AND DataType = 'ByteArray' AND " + named(name) + (other.empty() ? "" : " AND NOT " + named(other));
}

// The layer's row as stored: a count and the big-endian doubles.
void encodeLayer(const std::vector<double>& values, std::vector<unsigned char>& out)
{
    out.resize(4 + 8 * values.size());
    unsigned char* p = out.data();
    const quint32 count = __builtin_bswap32(quint32(values.size()));
    std::memcpy(p, &count, 4);
    p += 4;
    for (double v : values) {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        bits = __builtin_bswap64(bits);
        std::memcpy(p, &bits, 8);
        p += 8;
    }
}

// A stored row's data replaced in place (the row keeps its key): the layer's bytes behind their
// four-byte length, compressed with zlib at the level the program chooses.
class BareRowUpdate
{
public:
    explicit BareRowUpdate(const QString& projectPath)
    {
        sqlite3_open_v2(projectPath.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_prepare_v2(m_db,
                           "UPDATE ModelData SET Data = ? WHERE ModelID = 'bench' AND DataType = 'ByteArray' AND Name = ? "
                           "AND Layer = ? AND Period = -1 AND Species = -1",
                           -1, &m_update, nullptr);
    }
    ~BareRowUpdate()
    {
        sqlite3_finalize(m_update);
        sqlite3_close(m_db);
    }
    BareRowUpdate(const BareRowUpdate&) = delete;
    BareRowUpdate& operator=(const BareRowUpdate&) = delete;

    bool update(const std::string& name, int layer, const std::vector<unsigned char>& bytes)
    {
        if (!bareStoredForm(bytes.data(), bytes.size(), m_compressed))
            return false;
        sqlite3_bind_blob(m_update, 1, m_compressed.data(), int(m_compressed.size()), SQLITE_STATIC);
        sqlite3_bind_text(m_update, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(m_update, 3, layer);
        const bool updated = sqlite3_step(m_update) == SQLITE_DONE && sqlite3_changes(m_db) == 1;
        sqlite3_reset(m_update);
        return updated;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_update = nullptr;
    std::vector<unsigned char> m_compressed;
};

struct BareArrayEdit
{
    std::string name, other;  // upper case
    std::string workingFile;
};

bool bareEditCycle(BareModelData& bare, BareRowUpdate& rows, const std::vector<BareArrayEdit>& arrays, int layer,
                   const BlockEdit& edit)
{
    bool done = true;
    std::vector<std::vector<double>> values(arrays.size());
    for (size_t a = 0; a < arrays.size(); ++a) {
        const BareArrayEdit& array = arrays[a];
        done = bare.execute(("INSERT OR REPLACE INTO ModelDataBackup SELECT * FROM ModelData WHERE " + rowsOf(array.name, array.other)).c_str())
               && bare.readDoubles("bench", array.name.c_str(), layer, -1, -1, values[a]) && done;
        FILE* file = std::fopen(array.workingFile.c_str(), "wb");
        done = file && std::fwrite(values[a].data(), sizeof(double), values[a].size(), file) == values[a].size() && done;
        done = file && std::fclose(file) == 0 && done;
    }
    static const char settings[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ObjectData Status=\"1\"/>";
    std::vector<unsigned char> bytes;
    for (size_t a = 0; a < arrays.size(); ++a) {
        const BareArrayEdit& array = arrays[a];
        edit.applyTo(values[a], a);
        encodeLayer(values[a], bytes);
        const std::string settingsName = array.name + "_BARESETTINGSXML";
        done = rows.update(array.name, layer, bytes)
               && bare.writeBytes(settingsName.c_str(), "bench", settingsName.c_str(), -1, -1, -1,
                                  reinterpret_cast<const unsigned char*>(settings), sizeof settings - 1)
               && bare.execute(("DELETE FROM ModelDataBackup WHERE " + rowsOf(array.name, array.other)).c_str())
               && std::remove(array.workingFile.c_str()) == 0 && done;
    }
    return done;
}

// The stored layer rows of the two arrays (compressed, as they are in the table).
QByteArray storedLayers(const WrapperBenchProject& project, const std::vector<BareArrayEdit>& arrays, int layer)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(project.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT Data FROM ModelData WHERE ModelID = 'bench' AND Name = ? AND Layer = ? AND Period = -1", -1,
                       &select, nullptr);
    QByteArray stored;
    for (const BareArrayEdit& array : arrays) {
        sqlite3_bind_text(select, 1, array.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(select, 2, layer);
        if (sqlite3_step(select) == SQLITE_ROW)
            stored += QByteArray(static_cast<const char*>(sqlite3_column_blob(select, 0)), sqlite3_column_bytes(select, 0));
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return stored;
}

// Whether both arrays' stored layers hold the edit's values (read with sqlite3 and zlib alone).
bool layersHold(BareModelData& bare, const std::vector<BareArrayEdit>& arrays, int layer, const BlockEdit& edit)
{
    std::vector<double> values;
    for (size_t a = 0; a < arrays.size(); ++a)
        if (!bare.readDoubles("bench", arrays[a].name.c_str(), layer, -1, -1, values) || !edit.heldBy(values, a))
            return false;
    return true;
}

void WrapperEditCycleAgainstBareEdit(benchmark::State& state)
{
    WrapperBenchProject project;
    const std::string hk = std::unique_ptr<ZModflowAquiferProperty>(project.hk())->key().toUpper().toStdString();
    const std::string numbers =
        std::unique_ptr<ZModflowAquiferProperty>(project.numbers())->key().toUpper().toStdString();
    const std::string folder = project.folder.path().toStdString() + "/";
    const std::vector<BareArrayEdit> arrays{{hk, numbers, folder + "bare_hk_1.bin"}, {numbers, "", folder + "bare_pn_1.bin"}};
    const int layer = project.model.grid().currentLayer;
    BareModelData bare(project.path);
    BareRowUpdate rows(project.path);
    // Each side's edit after the other side stored other values: a side that stores nothing
    // leaves the other's values, and the same edit must give the same stored bytes.
    const BlockEdit first(1), second(2);
    wrapperEditCycle(project, first);
    const QByteArray programRows = storedLayers(project, arrays, layer);
    bool checked = layersHold(bare, arrays, layer, first);
    checked = bareEditCycle(bare, rows, arrays, layer, second) && layersHold(bare, arrays, layer, second) && checked;
    const QByteArray bareSecondRows = storedLayers(project, arrays, layer);
    checked = bareEditCycle(bare, rows, arrays, layer, first) && storedLayers(project, arrays, layer) == programRows
              && checked;
    wrapperEditCycle(project, second);
    checked = layersHold(bare, arrays, layer, second) && storedLayers(project, arrays, layer) == bareSecondRows && checked;
    if (!checked || programRows.isEmpty()) {
        state.SkipWithError("the two edits did not leave the same stored layers of the edit's values");
        return;
    }
    bool done = true;
    int edits = 3;
    int lastEdit = 0;
    paired_timing::run(
        state,
        [&] {
            lastEdit = edits++;
            wrapperEditCycle(project, BlockEdit(lastEdit));
        },
        [&] {
            lastEdit = edits++;
            done = bareEditCycle(bare, rows, arrays, layer, BlockEdit(lastEdit)) && done;
        });
    if (!done || !layersHold(bare, arrays, layer, BlockEdit(lastEdit)))
        state.SkipWithError("an edit did not store its values");
}
BENCHMARK(WrapperEditCycleAgainstBareEdit)->Unit(benchmark::kMillisecond);

void BM_TwoPlainArrayEditCycles(benchmark::State& state)
{
    WrapperBenchProject project;
    int edits = 0;
    for (auto _ : state) {
        const BlockEdit edit(edits++);
        size_t member = 0;
        for (ZModflowAquiferProperty* made : {project.hk(), project.numbers()}) {
            std::unique_ptr<ZModflowAquiferProperty> array(made);
            project.model.packageSet().editingData = array.get();
            array->StartEdit();
            edit.applyTo(array->currentValuesToEdit(), member++);
            array->setModified(true);
            array->FinishEdit(ZObjectData::EditEnd::Keep);
            project.model.packageSet().editingData = nullptr;
        }
    }
}

BENCHMARK(BM_WrapperEditCycle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoPlainArrayEditCycles)->Unit(benchmark::kMillisecond);

}  // namespace
