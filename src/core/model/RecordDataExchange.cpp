/*
 * Sends an import request to the record file reader or the field value reader that a derived class
 * supplies, then has the package show the result.
 */
#include "core/model/RecordDataExchange.h"

#include "core/model/DataImportRequest.h"
#include "core/model/ZModflowPackage.h"

RecordDataExchange::RecordDataExchange(ZModflowPackage* package, bool atCurrentCell)
    : m_package(*package), m_atCurrentCell(atCurrentCell)
{
}

QList<int> RecordDataExchange::GetOperationFormats()
{
    return operationFormatsOf(m_package);
}

bool RecordDataExchange::ImportData(const DataImportRequest& request)
{
    // Kept before either reader runs, because they rely on it.
    m_package.keepImportSubgrid(request.firstRow, request.firstColumn, request.lastRow, request.lastColumn);
    const bool imported = request.variable == 0 ? importRecordFile(request) : importRecordValues(request);
    // Runs after a failed import too; the result is only passed on.
    m_package.showImportedData(m_atCurrentCell);
    return imported;
}
