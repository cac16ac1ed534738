
/*
 * Tells scattered input from other input by the format code alone.
 */
#include "core/model/DataImportRequest.h"
#include "core/exchange/ArrayExchangeWriting.h"

bool DataImportRequest::isScattered() const
{
    return format == ArrayExchange::AsciiRaster || format == ArrayExchange::PointCsv;
}
