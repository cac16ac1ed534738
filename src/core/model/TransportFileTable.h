#pragma once

#include <QString>
#include <QStringList>

// What each transport package (MT3D and SEAWAT) writes, by its data type: the name-file type and
// unit of its input file, the default file name, the PEST template it writes beside it and the
// engines that read the file. One row per package; a new transport package adds its row here.
class TransportFileTable
{
public:
    // The engines that read a package's file from their name file.
    enum Engines : unsigned { Mt3d = 1, Seawat = 2 };

    struct Row {
        int dataType;
        const char* fileType;          // "BTN"; the import looks it up in lower case
        int unit;
        const char* defaultFileName;   // "mt3d.btn"
        const char* templateFileName;  // "pest.btn"; null for a package without a template
        unsigned engines;
    };

    // The row of the data type; null for a type that is no transport package's.
    static const Row* of(int dataType);
    // The same as texts: empty for a type without a row (or a package without a template).
    static QString fileType(int dataType);
    static QString defaultFileName(int dataType);
    static QString templateFileName(int dataType);
    // The name-file types (lower case) of the packages that the engine reads, in the rows' order.
    static QStringList typesReadBy(Engines engine);
    // Whether a package's input file is written on the unit.
    static bool isPackageUnit(int unit);
};
