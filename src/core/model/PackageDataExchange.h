#pragma once

#include <QList>
#include <QMap>
#include <QString>

class ZObjectData;
struct DataImportRequest;

// The data tools' side of a package (ZModflowPackage::dataExchange): what the import dialog
// offers and hands over, and the matrix dialog's table of the loaded arrays. The arrays'
// exchange (ArrayDataExchange) and the cell records' (RecordDataExchange) implement it; a
// package whose data is another package's forwards it.
class PackageDataExchange
{
public:
    virtual ~PackageDataExchange() = default;

    // Reads the request's file into the variable's data and stores the result; false when the
    // file cannot be read or the variable is not the package's.
    virtual bool ImportData(const DataImportRequest& request) = 0;
    // Import variable (position in getImportVariables) -> the format codes it takes.
    virtual QMap<int, QList<int>> GetImportFields() = 0;
    // The import formats whose values are combined by an operation.
    virtual QList<int> GetOperationFormats() = 0;
    // The loaded arrays by key, and the [minimum, maximum, zero allowed] range of each; none by
    // default.
    virtual QMap<QString, QList<double>> GetDataMap() const { return {}; }
    virtual QMap<QString, QList<double>> GetValueRangeMap() const { return {}; }
    virtual void SetDataMap(const QMap<QString, QList<double>>& /*map*/) {}

    // Every import format of the data's for every import variable.
    static QMap<int, QList<int>> everyVariableTakesEveryFormat(ZObjectData& data);
    // The data's import formats but the package cell files (100 and up), which replace records
    // and take no operation.
    static QList<int> operationFormatsOf(ZObjectData& data);
};
