#pragma once

#include <QString>

class QTextStream;

// The reading of a transport package's engine input file (ZModflowPackage::transportImport),
// which every transport package has.
class PackageTransportImport
{
public:
    virtual ~PackageTransportImport() = default;

    // An empty file name reads the package's entry of the imported transport name file; extra
    // is the flow model's name file where the package needs it.
    virtual bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) = 0;
};
