#include "model/ZModflowData.h"

#include "model/ZModflowDiscretization.h"
#include "model/ZModflowPackage.h"
#include "model/ZModflowUtility.h"
#include "app/XEnum.h"

#include <QDir>

ZModflowData::ZModflowData() = default;
// The model owns its packages and its discretization; each one leaves the lists as it goes.
ZModflowData::~ZModflowData()
{
    const QList<ZModflowPackage*> owned = packages;
    packages.clear();
    for (ZModflowPackage* package : owned)
        delete package;  // the discretization clears its pointer as it goes
    delete discretization;
}

ZModflowPackage* ZModflowData::GetIBSPackage() const
{
    for (ZModflowPackage* package : packages)
        if (package->m_Type == XEnum::MDT_IBS)
            return package;
    return nullptr;
}

void ZModflowData::MarkPackagesModified(int dataType)
{
    for (ZModflowPackage* package : packages) {
        if (package->dependsOnDataTypes.contains(dataType)) {
            package->modified = true;
            package->ModifiedDateTime = QDateTime::currentDateTime();
        }
    }
}

int ZModflowData::GetValuesPerLine() const
{
    switch (wrapOption) {
    case 1: return 10;
    case 2: return 20;
    case 3: return 50;
    case 4: return 100;
    default: return 0;
    }
}

QString ZModflowData::GetModelFolder(bool create) const
{
    const QString folder = projectFolder + "/" + m_id;
    if (create)
        QDir().mkpath(folder);
    return folder;
}

QString ZModflowData::GetModelFolderPath(bool create) const
{
    return GetModelFolder(create) + "/";
}

QString ZModflowData::GetBinaryFolder(bool create) const
{
    const QString folder = GetModelFolder(false) + "/binary";
    if (create)
        QDir().mkpath(folder);
    return folder;
}

ModflowInputFile* ZModflowData::GetInputFileByType(const QString& type) const
{
    const QString wanted = type.toLower();
    for (const auto& entry : inputFiles)
        if (entry->fileType == wanted)
            return entry.get();
    return nullptr;
}

ModflowInputFile* ZModflowData::GetInputFileByUnit(const QString& unit) const
{
    for (const auto& entry : inputFiles)
        if (entry->unit == unit)
            return entry.get();
    return nullptr;
}

ModflowInputFile* ZModflowData::AddInputFile(const QString& fileType, const QString& fileName, const QString& unit)
{
    auto entry = std::make_unique<ModflowInputFile>();
    entry->fileType = fileType.toLower();
    entry->fileName = fileName;
    entry->unit = unit;
    inputFiles.push_back(std::move(entry));
    return inputFiles.back().get();
}

void ZModflowData::ClearInputFiles()
{
    inputFiles.clear();
}

int ZModflowData::GetNumberOfColumns() const
{
    return discretization ? discretization->NCOL : -1;
}

int ZModflowData::GetNumberOfRows() const
{
    return discretization ? discretization->NROW : -1;
}

int ZModflowData::GetNumberOfLayers() const
{
    return discretization ? discretization->NLAY : -1;
}

int ZModflowData::GetNumberOfStressPeriods() const
{
    return discretization ? discretization->NPER : -1;
}

double ZModflowData::GetCellValue(int index3D, const QString& arrayName) const
{
    const int perLayer = discretization ? discretization->NCOL * discretization->NROW : 0;
    if (perLayer <= 0 || index3D < 0)
        return kNotAvailable;
    const int layer = index3D / perLayer;
    const int index = index3D % perLayer;
    if (layer >= discretization->NLAY)
        return kNotAvailable;
    if (arrayName.compare(QLatin1String("MDT_IBOUND"), Qt::CaseInsensitive) == 0 && layer == currentLayer
        && currentLayerIBOUND.size() == perLayer)
        return currentLayerIBOUND[index];
    QList<double> values;
    if (!cellArrays.layerArray(m_id, arrayName, layer, perLayer, values))
        return kNotAvailable;
    return values[index];
}
