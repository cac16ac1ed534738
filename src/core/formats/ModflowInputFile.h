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
    qint64 linesRead = 0;   // the lines of the file the arrays read through this unit took
};
