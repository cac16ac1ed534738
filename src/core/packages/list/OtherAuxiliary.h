#pragma once

#include <QList>

class XDataStream;

// Values of auxiliary variables that no field of a list record stands for (IFACE, which MODPATH
// reads, or any other name a file declares). A record that carries some is stored with
// kStoredVersion as its version, and the values follow its concentrations in the form of
// CellConcentrations::writeValues; a record without any keeps its own version and stored form.
namespace OtherAuxiliary {

constexpr double kStoredVersion = 3.0;

double versionToWrite(double ownVersion, const QList<double>& values);
void write(XDataStream& s, const QList<double>& values);
// Reads the values when the stored version says they follow; the record's version then goes
// back to its own. readStored is the part after the version's test.
void readStored(XDataStream& s, double& version, double ownVersion, QList<double>& values);
inline void read(XDataStream& s, double& version, double ownVersion, QList<double>& values)
{
    if (version < kStoredVersion) {
        if (!values.isEmpty())
            values.clear();
        return;
    }
    readStored(s, version, ownVersion, values);
}

}  // namespace OtherAuxiliary
