/*
 * Derives from an object's import formats the code lists that implementations of the interface can
 * return.
 */
#include "core/model/PackageDataExchange.h"

#include "core/tree/ZObjectData.h"

QMap<int, QList<int>> PackageDataExchange::everyVariableTakesEveryFormat(ZObjectData& data)
{
    QList<int> codes;
    for (const auto& format : data.getImportFormats())
        codes << format.code;
    QMap<int, QList<int>> fields;
    const int count = data.getImportVariables().size();
    // Keys are positions in getImportVariables, from 0; without variables the map is empty.
    for (int variable = 0; variable < count; ++variable)
        fields.insert(variable, codes);
    return fields;
}

QList<int> PackageDataExchange::operationFormatsOf(ZObjectData& data)
{
    QList<int> codes;
    for (const auto& format : data.getImportFormats())
        if (format.code < 100)
            codes << format.code;
    return codes;
}
