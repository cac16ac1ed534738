#pragma once

#include "app/ZFDModel.h"
#include "model/ModflowInputFile.h"
#include "model/ZCellArrayCache.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <vector>

class ZModflowDiscretization;
class ZModflowGridData;
class ZModflowPackage;

// One MODFLOW model of the project: identity, folder, imported name-file entries, units and
// georeference (ZFDModel), its discretization and packages, and the settings that shape the
// engine input files it writes.
//
// This holds the part of the model object that the array records, the discretization and
// the importers need so far; packages, transport, PEST and result readers join it as their
// subsystems are built.
class ZModflowData : public ZFDModel
{
public:
    ZModflowData();
    ~ZModflowData() override;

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

    // NCOL, NROW, NLAY and NPER of the discretization; -1 without one.
    int GetNumberOfColumns() const;
    int GetNumberOfRows() const;
    int GetNumberOfLayers() const;
    int GetNumberOfStressPeriods() const;

    // Value of one cell (3-D index column + NCOL * (row + NROW * layer)) of a per-layer cell
    // array such as "MDT_CellTop", "MDT_CellBottom" or "MDT_IBOUND"; the largest finite double
    // when the array or the cell is not available.
    double GetCellValue(int index3D, const QString& arrayName) const;
    static constexpr double kNotAvailable = std::numeric_limits<double>::max();

    // The interbed-storage package among the model's packages; null without one.
    ZModflowPackage* GetIBSPackage() const;
    // Marks every package whose input depends on the given data (an XEnum::ModelDataType,
    // listed in the package's dependsOnDataTypes) as modified.
    void MarkPackagesModified(int dataType);

    ZModflowDiscretization* discretization = nullptr;  // set by the discretization itself
    ZObjectData* editingData = nullptr;                // the data object in edit mode
    int PrimaryFlowPackage = 0;                        // 0 LPF, 1 BCF, 2 UPW
    QList<ZModflowPackage*> packages;                  // name-file order
    ZModflowGridData* gridData = nullptr;              // grid-editing state, when one exists
    int currentLayer = 0;
    int currentRow = 0;
    int currentColumn = 0;
    int currentStressPeriod = 0;
    QList<double> currentLayerIBOUND;  // IBOUND of the current layer while it is edited
    bool stopRequested = false;

    QString projectFolder;     // folder of the open project file
    int wrapOption = 2;
    bool printInputValues = false;
    QString importNameFile;    // path of the imported name file
    QString importFolder;      // its absolute folder
    QStringList activePestParameterNames;  // names of the model's active PEST parameters
    QMap<QString, QByteArray> binaryFileChecksum;  // MD5 of the last per-layer binary file, by array name

    int ModflowVersion = 1;  // 0 MODFLOW-96, 1 MODFLOW-2000
    int currentSpeciesIndex = 0;

private:
    std::vector<std::unique_ptr<ModflowInputFile>> inputFiles;
    mutable ZCellArrayCache cellArrays;
};
