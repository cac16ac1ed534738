#include "core/formats/ModflowFileModel.h"

QString ModflowFileModel::NameFileLine(const QString& type, int unit, const QString& fileName, int unitWidth)
{
    return QStringLiteral("%1%2 %3\r\n").arg(type, -15).arg(unit, unitWidth, 10, QLatin1Char(' ')).arg(fileName);
}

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
