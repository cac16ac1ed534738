#pragma once

#include "core/model/PackageDataExchange.h"

class ZModflowPackage;

// The import of the packages of cell records: variable 0 is a whole cell file of the package's
// records, a later variable one field of the records, whose values an array file gives to the
// records of its cells. The request's subgrid is kept for the readers of both.
class RecordDataExchange : public PackageDataExchange
{
public:
    // atCurrentCell: the imported data are shown at the model's current cell.
    explicit RecordDataExchange(ZModflowPackage* package, bool atCurrentCell = false);

    bool ImportData(const DataImportRequest& request) final;
    // The array files take an operation, the cell files none.
    QList<int> GetOperationFormats() override;

protected:
    virtual bool importRecordFile(const DataImportRequest& request) = 0;
    virtual bool importRecordValues(const DataImportRequest& request) = 0;

private:
    ZModflowPackage& m_package;
    bool m_atCurrentCell = false;
};
