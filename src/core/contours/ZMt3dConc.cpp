/*
 * Connects a concentration map to its species' file and recognises inactive cells by the reader's
 * inactive concentration. speciesFileIn finds the file from SpeciesID and phase, both for a stored
 * map and when the result files change. reader() runs resultFiles() before giving out the reader,
 * while resultReader() returns it as it stands.
 */
#include "core/contours/ZMt3dConc.h"

#include "core/app/XEnum.h"
#include "core/files/ProjectPaths.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelResultFiles.h"
#include "core/model/ZMt3dData.h"
#include "core/results/ZMt3dConcResult.h"

#include <QFileInfo>

ZMt3dConc::ZMt3dConc(const ContourModelParts& parts, ZModflowData* model, const ZMt3dData* transport,
                     ZItemLink* item)
    : ZModflowLayerResultContour(parts, item), m_model(model), m_transport(transport),
      m_reader(std::make_unique<ZMt3dConcResult>(parts.grid, transport))
{
    m_Type = XEnum::MDT_ConcentrationContour;
    m_qsObjectType = QStringLiteral("MDT_ConcentrationContour");
    m_qsDisplayName = QStringLiteral("Concentration Contour");
    m_qsDescription = m_qsDisplayName;
}

ZMt3dConc::~ZMt3dConc() = default;

ZModflowLayerResult* ZMt3dConc::resultReader() const
{
    return m_reader.get();
}

QString ZMt3dConc::getResultFileName()
{
    return reader()->filePath();
}

void ZMt3dConc::setResultFileName(const QString& name)
{
    ZModflowLayerResultContour::setResultFileName(name);
    m_reader->setFileName(name);
    m_reader->buildTimeIndex();
}

bool ZMt3dConc::isNoHead(double value, double tolerance) const
{
    // With an inactive concentration of -999, the default tolerance takes in values within about
    // 0.01 of it.
    return isAlmostEqual(value, m_reader->inactiveConcentration(), tolerance, 0.0, 2);
}

QString ZMt3dConc::markedValueText(double value) const
{
    return isNoHead(value) ? QStringLiteral("inactive") : QString();
}

ZMt3dConcResult* ZMt3dConc::reader() const
{
    resultFiles();
    return m_reader.get();
}

void ZMt3dConc::readResultFiles(const ModelResultFiles& files, const ModelResultFiles& before) const
{
    QString folder = files.folder();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    // The species' own file comes first, and only without one is the reader's current path moved
    // to the new files. When both are empty the reader keeps its path, but its index is dropped
    // all the same.
    QString path = speciesFileIn(folder);
    if (path.isEmpty())
        path = movedResultPath(m_reader->filePath(), before, files);
    if (!path.isEmpty())
        m_reader->setFileName(path);
    m_reader->clearIndex();
}

QString ZMt3dConc::speciesFilePath() const
{
    return m_model ? speciesFileIn(modelFolderOf(m_model, false)) : QString();
}

QString ZMt3dConc::speciesFileIn(const QString& folder) const
{
    const int number = m_transport ? ZMt3dConcResult::activeSpeciesNumber(*m_transport, SpeciesID) : 0;
    if (number < 1 || folder.isEmpty())
        return QString();
    return ZMt3dConcResult::modelFilePath(folder, ZMt3dConcResult::concentrationFileName(number, phase));
}

QString ZMt3dConc::storedMapFilePath() const
{
    // A map with a species does not fall back on the stored name, even when that species is
    // inactive and the path comes out empty.
    if (!SpeciesID.isEmpty())
        return speciesFilePath();
    // Backslashes are replaced first because QFileInfo does not split at them on every platform:
    // C:\runs\MT3D001.UCN becomes MT3D001.UCN.
    const QString name = QFileInfo(QString(resultFilename).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (!m_model || !ProjectPaths::isPlainName(name))
        return QString();
    return ZMt3dConcResult::modelFilePath(modelFolderOf(m_model, false), name);
}
