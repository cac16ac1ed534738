#pragma once

#include <QString>

// One entry of an imported transport name file: its file type (lower case, e.g. "btn",
// "data(binary)"), the file's absolute path and the unit as written (lower case).
class Mt3dInputFile
{
public:
    Mt3dInputFile() = default;
    Mt3dInputFile(const QString& type, const QString& filePath, const QString& unitText)
        : fileType(type), path(filePath), unit(unitText)
    {
    }
    virtual ~Mt3dInputFile() = default;
    Mt3dInputFile(const Mt3dInputFile&) = default;
    Mt3dInputFile& operator=(const Mt3dInputFile&) = default;

    QString fileType;
    QString path;
    QString unit;
};
