#pragma once

#include "core/model/StoredRowKeys.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class ZModflowData;

// Rows of a model's bulk data in the working project database (table "ModelData"): one blob
// per model, name, layer, period and species. Names are upper-cased before use; -1 marks an
// index the row does not depend on. Every value is a bound parameter of its statement.
namespace ModelDataStore {

// The project database that open models read and write: the open project's file.
QString workingDatabasePath();

// The key of a new row of the model: the model's id, a dot and a fresh key, so that a model's
// rows lie together in the table's key order and writing them touches that model's pages alone,
// however many models the project holds. Rows stored before keep the keys they have. A copy made
// inside the database forms the same key with kNewRowKeySql and a fresh key bound to its "?".
QString newRowKey(const QString& modelId);
inline constexpr const char* kNewRowKeySql = "ModelID || '.' || ?";

bool readByteArray(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QByteArray& out);
bool readByteArrayGlobal(const QString& modelId, const QString& table, const QString& name, QByteArray& out);
// The row's stored (compressed) bytes handed to `use` without a copy; false without the row.
using StoredBytesUse = std::function<void(const unsigned char* bytes, int length)>;
bool visitStoredBytes(const QString& modelId, const QString& table, const QString& name, int layer, int period,
    int species, const StoredBytesUse& use);
// The stored bytes of every row of the names in layers first ... last (of the period and species,
// by default none), in one query, each with its name (upper case) and layer; false when the query
// fails.
using StoredLayerRowUse = std::function<void(const QString& name, int layer, const unsigned char* bytes, int length)>;
bool visitStoredLayerRows(const QString& modelId, const QString& table, const QStringList& names, int firstLayer,
    int lastLayer, const StoredLayerRowUse& use, int period = -1, int species = -1);
// Every write ends here; false, writing nothing, for an empty model id (no model's row).
bool writeByteArray(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, const QByteArray& data);
bool writeByteArrayGlobal(const QString& modelId, const QString& table, const QString& name,
    const QByteArray& data);

// Lists of doubles in stream form: the count, then the values. A row whose list ends early
// reads as an empty list (and true: the row exists).
bool readDoubleList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<double>& out);
bool writeDoubleList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, const QList<double>& values);

// Whether the model holds any row of that name (any layer, period and species).
bool modelDataExists(const QString& modelId, const QString& table, const QString& name);
// The same for one layer (any period and species).
bool modelDataExistsForLayer(const QString& modelId, const QString& table, const QString& name, int layer);
// The same for one stress period (any layer and species).
bool modelDataExistsForPeriod(const QString& modelId, const QString& table, const QString& name, int period);

QByteArray encodeDoubleList(const QList<double>& values);
QList<double> decodeDoubleList(const QByteArray& bytes);
QByteArray encodeIntegerList(const QList<int>& values);
QList<int> decodeIntegerList(const QByteArray& bytes);

bool readIntegerList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<int>& out);
bool writeIntegerList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, const QList<int>& values);
bool readDoubleListGlobal(const QString& modelId, const QString& table, const QString& name, QList<double>& out);
bool readIntegerListGlobal(const QString& modelId, const QString& table, const QString& name, QList<int>& out);
bool writeDoubleListGlobal(const QString& modelId, const QString& table, const QString& name,
    const QList<double>& values);
// count copies of value.
bool writeConstantList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, int count, double value);
// The first count values.
bool writeDoubleArray(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, int count, const double* values);

// Element index of the stored list; defaultValue when the row is missing or too short.
double readDoubleValue(const QString& modelId, const QString& table, const QString& name, int index,
    int layer, int period, int species, double defaultValue);
// Replaces one element of a stored list; false when the row is missing or too short.
bool updateDoubleValue(const QString& modelId, const QString& table, const QString& name, int index,
    int layer, int period, int species, double value);
// The largest stored period not after `period` for that name, layer and species; -1 when none.
int getLastPeriodWithData(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species);

// How a name picks rows: the whole name, or every name that begins with it. Either way the
// letter case does not matter and "_" and "%" stand for themselves.
enum class NameMatch { Whole, Prefix };
// Rows of ModelData whose name matches `name`; a negative layer, period or species matches any.
int countModelData(const QString& modelId, const QString& name, int layer, int period, int species,
    NameMatch match = NameMatch::Whole);
// countModelData with the upper-cased name is above 0.
bool modelDataExists(const ZModflowData* model, const QString& name, int layer, int period, int species,
    NameMatch match = NameMatch::Whole);
bool modelDataExistsById(const QString& modelId, const QString& name, int layer, int period, int species,
    NameMatch match = NameMatch::Whole);

// One grid row of every layer (layerCount * columnCount values, layer-major) or one grid column
// (layerCount * rowCount values). out always has the full size; a layer without a stored array of
// the grid's size keeps defaultValue and makes the result false. A row section inflates each
// layer's list only as far as its row, so damage to a list after the row goes unnoticed there.
bool readRowSection(const QString& modelId, const QString& table, const QString& name, int layerCount,
    int columnCount, int row, int period, int species, QList<double>& out, double defaultValue);
bool readColumnSection(const QString& modelId, const QString& table, const QString& name, int layerCount,
    int rowCount, int columnCount, int column, int period, int species, QList<double>& out,
    double defaultValue);
// Writes the section back into the stored arrays of the listed layers (each once); the first
// layer that cannot be written makes the result false and stops the writing.
bool writeRowSection(const QString& modelId, const QString& table, const QString& name, int layerCount,
    int columnCount, int row, int period, int species, const QList<double>& section, const QList<int>& layers);
bool writeColumnSection(const QString& modelId, const QString& table, const QString& name, int layerCount,
    int rowCount, int columnCount, int column, int period, int species, const QList<double>& section,
    const QList<int>& layers);

// Deleting. deleteModelData and deleteAllModelData delete nothing (and succeed) while stored data
// are kept as objects are destroyed (closing or replacing a project).
bool deleteModelData(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species);
// Every row of the model whose name begins with the upper-cased prefix (compared literally);
// false when the table does not exist.
bool deleteModelDataByPrefix(const QString& modelId, const QString& table, const QString& prefix);
// Rows of the model outside the layer, period and species dimensions whose name is the
// upper-cased prefix (compared literally) followed by at least one more character.
int countModelDataByPrefix(const QString& modelId, const QString& table, const QString& prefix);
bool deleteAllModelData(const QString& modelId);
using RowMatch = StoredRowKeys::RowMatch;
// Deletes the model's rows of the table that `condition` selects (an SQL condition over the
// table's columns that names the model, `values` bound in order), which `matches` says of one row
// in code. While a batch keeps the model's row keys (StoredRowKeys) the rows it takes are deleted
// by their keys, and none at all without a statement, instead of the condition's pass over the
// whole table (no index answers it); otherwise by the condition.
bool deleteRowsWhere(const QString& modelId, const QString& table, const QString& condition,
    const QVariantList& values, const RowMatch& matches);
// The name as SQLite's upper() gives it: ASCII letters in upper case, every other character as it is.
QString upperAsSqlite(const QString& name);

// Whether stored rows go with the objects that are destroyed: unless a StoredRowsKept is in effect.
bool storedDataRemovedWithObjects();

// The names (upper case) of the rows outside the layer, period and species dimensions (the
// settings documents) written and read while one lives, at most one at a time: what the checks
// of a stored object's way back hold its writer and its reader to.
class DocumentRowsRecord
{
public:
    DocumentRowsRecord();
    ~DocumentRowsRecord();
    DocumentRowsRecord(const DocumentRowsRecord&) = delete;
    DocumentRowsRecord& operator=(const DocumentRowsRecord&) = delete;

    QStringList written;
    QStringList read;
};

}  // namespace ModelDataStore
