#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// What PEST asks of a package whose input file can carry parameters
// (ZModflowPackage::pest): the uses of the parameters and the template of the input file.
class PackagePest
{
public:
    virtual ~PackagePest() = default;

    // The package's uses of PEST parameters, "<name>@<value>" each (of the active parameters
    // only when activeOnly); none by default.
    virtual QStringList SearchPestParameters(bool /*activeOnly*/) { return {}; }
    // Writes the template of the input file into the folder; -1 when nothing is written.
    virtual int WritePestTemplateFile(QTextStream* /*log*/, const QString& /*folder*/) { return -1; }
};
