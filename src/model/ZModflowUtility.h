#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class ZModflowData;

// Rows of a model's bulk data in the working project database (table "ModelData"): one blob
// per model, name, layer, period and species. Names are upper-cased before use; -1 marks an
// index the row does not depend on. Every value is a bound parameter of its statement.
namespace ZModflowUtility {

// The project database that open models read and write: the open project's file.
QString workingDatabasePath();

bool readByteArray(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QByteArray& out);
bool readByteArrayGlobal(const QString& modelId, const QString& table, const QString& name, QByteArray& out);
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

}  // namespace ZModflowUtility
