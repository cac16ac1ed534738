
#include "model/DataImportRequest.h"
#include "exchange/ArrayExchangeWriting.h"

bool DataImportRequest::isScattered() const
{
    return format == ArrayExchange::AsciiRaster || format == ArrayExchange::PointCsv;
}
