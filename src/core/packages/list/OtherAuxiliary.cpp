/*
 * Stores a record's extra auxiliary values behind a raised version number, which tells the reader
 * that they follow.
 */
#include "core/packages/list/OtherAuxiliary.h"

#include "core/values/XDataStream.h"
#include "core/packages/list/CellConcentrations.h"

namespace OtherAuxiliary {

double versionToWrite(double ownVersion, const QList<double>& values)
{
    return values.isEmpty() ? ownVersion : kStoredVersion;
}

void write(XDataStream& s, const QList<double>& values)
{
    // An empty list must write nothing, as versionToWrite then gives ownVersion and announces no
    // values.
    if (!values.isEmpty())
        CellConcentrations::writeValues(s, values);
}

void readStored(XDataStream& s, double& version, double ownVersion, QList<double>& values)
{
    values.clear();
    CellConcentrations::readValues(s, values);
    version = ownVersion;
}

}  // namespace OtherAuxiliary
