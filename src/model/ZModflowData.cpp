#include "model/ZModflowData.h"

#include <QDir>

ZModflowData::ZModflowData() = default;
ZModflowData::~ZModflowData() = default;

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
