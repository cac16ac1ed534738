/*
 * Stores optional extra values behind a cell record and uses the record's version number as the
 * sign that they follow. The caller must store the version from versionToWrite, or read will not
 * look for the values.
 */
#include "packages/OtherAuxiliary.h"

#include "common/XDataStream.h"
#include "packages/CellConcentrations.h"

namespace OtherAuxiliary {

double versionToWrite(double ownVersion, const QList<double>& values)
{
    return values.isEmpty() ? ownVersion : kStoredVersion;
}

void write(XDataStream& s, const QList<double>& values)
{
    if (!values.isEmpty())
        CellConcentrations::writeValues(s, values);
}

void read(XDataStream& s, double& version, double ownVersion, QList<double>& values)
{
    values.clear();
    if (version < kStoredVersion)
        return;
    CellConcentrations::readValues(s, values);
    // Puts back the record's own version, so the stored marker does not stay in the loaded record.
    version = ownVersion;
}

}  // namespace OtherAuxiliary
