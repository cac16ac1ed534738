/*
 * Formats name-file lines, swaps the reading folder and units for the life of a scope object, and
 * finds the file behind a unit without a name-file entry. That lookup goes from the stored entries
 * to the derived path, then the consent question, and stores an entry only when all succeed.
 */
#include "core/formats/ModflowFileModel.h"

#include "core/formats/ModflowInputFile.h"

#include <QDir>
#include <QFileInfo>

QString ModflowFileModel::NameFileLine(const QString& type, int unit, const QString& fileName, int unitWidth)
{
    // The file name is substituted last, so a "%1" inside it stays as it is. "DIS" with unit 11
    // gives "DIS", 12 blanks, "   11", a blank and the name; a longer type is not cut.
    return QStringLiteral("%1%2 %3\r\n").arg(type, -15).arg(unit, unitWidth, 10, QLatin1Char(' ')).arg(fileName);
}

// The previous folder is copied before the body replaces it, so nested scopes restore correctly
// when destroyed in reverse order.
ModflowFileModel::ReadingFolderScope::ReadingFolderScope(ModflowFileModel& model, const QString& folder)
    : m_model(model), m_previous(model.m_readingFolder)
{
    m_model.m_readingFolder = folder;
}

ModflowFileModel::ReadingFolderScope::~ReadingFolderScope()
{
    m_model.m_readingFolder = m_previous;
}

ModflowFileModel::ReadingUnitsScope::ReadingUnitsScope(ModflowFileModel& model, const QStringList& units)
    : m_model(model), m_previous(model.m_readingUnits)
{
    m_model.m_readingUnits = units;
}

ModflowFileModel::ReadingUnitsScope::~ReadingUnitsScope()
{
    m_model.m_readingUnits = m_previous;
}

ModflowInputFile* ModflowFileModel::unlistedUnitFile(int unit, bool* found)
{
    if (found)
        *found = false;
    // A stored entry keeps its linesRead between arrays. Absence and refusal are not stored, so a
    // later call checks again.
    if (const auto found = m_unlistedUnitFiles.find(unit); found != m_unlistedUnitFiles.end())
        return found->second.get();
    const QString path = unlistedUnitFileName(unit);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    if (!m_readConsent.allow({path}, QStringLiteral("The engine reads the array of unit %1, which no entry of the name "
                                                    "file opens, from")
                                         .arg(unit)))
        return nullptr;
    auto entry = std::make_unique<ModflowInputFile>();
    entry->fileType = QStringLiteral("data");
    entry->fileName = path;
    entry->unit = QString::number(unit);
    if (found)
        *found = true;
    // The map owns the entry; the pointer lasts until forgetUnlistedUnitFiles or the model's end.
    return m_unlistedUnitFiles.emplace(unit, std::move(entry)).first->second.get();
}

QString ModflowFileModel::unlistedUnitFileName(int unit) const
{
    const QString folder = importedFolder();
    if (folder.isEmpty() || unit <= 0)
        return {};
    // The run-time's own name, exactly as it spells it.
    return QDir(folder).filePath(QStringLiteral("fort.%1").arg(unit));
}
