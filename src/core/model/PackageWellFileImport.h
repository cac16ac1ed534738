#pragma once

class QString;

// The Package menu's "Append Wells..." for a package of wells (ZModflowPackage::wellFileImport):
// the wells of a well file appended to the package's.
class PackageWellFileImport
{
public:
    virtual ~PackageWellFileImport() = default;

    // False when the file cannot be read or holds no wells.
    virtual bool ImportWellFile(const QString& fileName) = 0;
};
