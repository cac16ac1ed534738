#pragma once

struct DataImportRequest;

// The import side of a package's data tools: the import dialog hands the request to the package's
// data exchange (ZModflowPackage::dataExchange). The arrays' exchange (ArrayDataExchange) and the
// cell records' (RecordDataExchange) implement it; a package whose data is another package's
// forwards it.
class PackageDataExchange
{
public:
    virtual ~PackageDataExchange() = default;

    // Reads the request's file into the variable's data and stores the result; false when the
    // file cannot be read or the variable is not the package's.
    virtual bool ImportData(const DataImportRequest& request) = 0;
};
