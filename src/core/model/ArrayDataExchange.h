#pragma once

#include "core/model/PackageDataExchange.h"

#include <QList>
#include <QString>

class ZModflowPackage;

// The import of the array packages: the variable's array is loaded into the package's
// currentValues, the file's values are combined into it by the request's format (text arrays,
// rasters and point files, shapefiles) and the array takes the stored result. By default the
// variable is the package's own array (stored under its key); a package of several arrays names
// the variable's array and finishes the import its own way.
class ArrayDataExchange : public PackageDataExchange
{
public:
    explicit ArrayDataExchange(ZModflowPackage* package);

    bool ImportData(const DataImportRequest& request) final;
    // Every import format for every variable, and an operation for every format.
    QMap<int, QList<int>> GetImportFields() override;
    QList<int> GetOperationFormats() override;

protected:
    // The array the request's variable is imported into, and the name its rows are stored under;
    // null when the variable is none of the package's.
    virtual QList<double>* importTarget(const DataImportRequest& request, QString& arrayName);
    // After the file was read into the target (imported) or not.
    virtual void finishArrayImport(const DataImportRequest& request, bool imported);

private:
    ZModflowPackage& m_package;
};
