/*
 * Runs an array import in a fixed order: find the target, load it into the package, import, copy
 * the result back, finish. Subclasses vary the first and last steps only.
 */
#include "core/model/ArrayDataExchange.h"

#include "core/model/DataImportRequest.h"
#include "core/model/ZModflowPackage.h"

ArrayDataExchange::ArrayDataExchange(ZModflowPackage* package) : m_package(*package) {}

bool ArrayDataExchange::ImportData(const DataImportRequest& request)
{
    QString arrayName;
    QList<double>* target = importTarget(request, arrayName);
    // An unknown variable ends here, before the package's values are replaced and without
    // finishArrayImport.
    if (!target)
        return false;
    m_package.setCurrentValues(*target);
    const bool imported = m_package.importIntoLoadedArray(request, arrayName);
    // An import that failed leaves the array as it is stored.
    if (imported)
        *target = m_package.currentValues();
    // Runs after a failed import too, so an override has to look at the flag.
    finishArrayImport(request, imported);
    return imported;
}

QMap<int, QList<int>> ArrayDataExchange::GetImportFields()
{
    return everyVariableTakesEveryFormat(m_package);
}

QList<int> ArrayDataExchange::GetOperationFormats()
{
    return operationFormatsOf(m_package);
}

QList<double>* ArrayDataExchange::importTarget(const DataImportRequest&, QString& arrayName)
{
    arrayName = m_package.key();
    return &m_package.currentValuesToEdit();
}

void ArrayDataExchange::finishArrayImport(const DataImportRequest& request, bool imported)
{
    // The scattered import follows itself up once it has stored the array.
    if (imported && !request.isScattered()) {
        // The settings are updated before isModified is asked, and only a modified package is
        // followed up.
        m_package.SetBasicSettingsXML();
        if (m_package.isModified())
            m_package.FollowUpImport(request.format);
    }
    m_package.showImportedData();
}
