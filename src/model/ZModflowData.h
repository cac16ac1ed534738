#pragma once

#include "model/ModflowInputFile.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One MODFLOW model of the project: identity, folder, imported name-file entries and the
// settings that shape the engine input files it writes.
//
// This holds the part of the model object that the array records, the discretization and
// the importers need so far; packages, transport, PEST and result readers join it as their
// subsystems are built.
class ZModflowData
{
public:
    ZModflowData();
    virtual ~ZModflowData();

    ZModflowData(const ZModflowData&) = delete;
    ZModflowData& operator=(const ZModflowData&) = delete;

    // Values per line of written arrays from wrapOption: 1 → 10, 2 → 20, 3 → 50, 4 → 100, else 0 (no wrapping).
    int GetValuesPerLine() const;

    // <project folder>/<m_id>, without a trailing slash; with create the folder is made.
    QString GetModelFolder(bool create) const;
    QString GetModelFolderPath(bool create) const;  // the same with a trailing "/"
    QString GetBinaryFolder(bool create) const;     // <model folder>/binary

    // Name-file entries of an imported model.
    ModflowInputFile* GetInputFileByType(const QString& type) const;
    ModflowInputFile* GetInputFileByUnit(const QString& unit) const;
    ModflowInputFile* AddInputFile(const QString& fileType, const QString& fileName, const QString& unit);
    void ClearInputFiles();

    // Whether written arrays carry the engine's print flag (output control's PrintInputValues).
    bool PrintInputValues() const { return printInputValues; }

    QString m_id;
    QString projectFolder;     // folder of the open project file
    int wrapOption = 2;
    bool printInputValues = false;
    QString importNameFile;    // path of the imported name file
    QString importFolder;      // its absolute folder
    QStringList activePestParameterNames;  // names of the model's active PEST parameters
    QMap<QString, QByteArray> binaryFileChecksum;  // MD5 of the last per-layer binary file, by array name

private:
    std::vector<std::unique_ptr<ModflowInputFile>> inputFiles;
};
