#pragma once

#include "core/model/PestEstimates.h"

#include <QString>
#include <QStringList>

class QTextStream;

// What PEST asks of a package whose input file can carry parameters
// (ZModflowPackage::pest): the uses of the parameters, the template of the input file, and the
// estimates taken into the package's own values.
class PackagePest
{
public:
    virtual ~PackagePest() = default;

    // The package's uses of PEST parameters, "<name>@<value>" each (of the active parameters
    // only when activeOnly); none by default.
    virtual QStringList SearchPestParameters(bool /*activeOnly*/) { return {}; }
    // Writes the template of the input file into the folder; -1 when nothing is written.
    virtual int WritePestTemplateFile(QTextStream* /*log*/, const QString& /*folder*/) { return -1; }
    // Every value the template marks with a parameter PEST estimated (the cells, records or
    // reaches whose parameter number names an active parameter) takes that parameter's
    // estimate, stored in the project; what was taken. Nothing by default.
    virtual PestEstimates::Taken TakePestEstimates(const PestEstimates& /*estimates*/) { return {}; }
};
