#pragma once

#include <QString>

// One line of an imported MODFLOW name file.
struct ModflowInputFile
{
    virtual ~ModflowInputFile() = default;

    QString reserved;       // kept empty
    QString fileType;       // lower case, e.g. "dis", "data(binary)"
    QString fileName;       // absolute path
    QString unit;           // the unit number as written in the name file
    qint64 readPosition = 0;  // where the next array read through this unit starts
};
