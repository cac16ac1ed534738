#pragma once

class QString;
class QTextStream;

// The reading of a package's own engine input file, in its MODFLOW-96 or its MODFLOW-2000 form:
// ZModflowPackage::ImportModflowFile chooses the form by the version it is given
// (ZModflowPackage::inputImport). Packages that read no such file do not have the role: the cell
// arrays and the stand-ins, the transport packages (ImportFromMt3dFile), and those that read or
// refuse a chosen file in an ImportModflowFile of their own (output control, gages, solvers).
class PackageInputImport
{
public:
    virtual ~PackageInputImport() = default;

    // The file in its MODFLOW-96 form; none for a kind that came after that version.
    virtual bool ImportModflow1996File(QTextStream& /*log*/, const QString& /*fileName*/) { return false; }
    // The file in its MODFLOW-2000 (and later) form.
    virtual bool ImportModflow2000File(QTextStream& log, const QString& fileName) = 0;
};
