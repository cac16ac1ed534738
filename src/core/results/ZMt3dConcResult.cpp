/*
 * Leaves record scanning, interpolation and section building to the layer-record base class and
 * supplies what is particular to transport files: the value that marks a cell without
 * concentration, and checks before a section is built. The static functions need no reader. They
 * lead from a species id to its number, from the number to a file name and from that to a path,
 * and tell from the first header whether a file fits the grid.
 */
#include "core/results/ZMt3dConcResult.h"

#include "core/files/FileFunctions.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelGrid.h"
#include "core/model/species.h"
#include "core/model/ZMt3dData.h"

// The transport model is kept as a bare pointer and CINACT is read from it at each call, so it
// must outlive this reader.
ZMt3dConcResult::ZMt3dConcResult(const ModelGrid* grid, const ZMt3dData* transport)
    : ZModflowLayerResult(grid), m_transport(transport)
{
}

double ZMt3dConcResult::inactiveConcentration() const
{
    return m_transport ? m_transport->CINACT : kNoValue;
}

bool ZMt3dConcResult::isNoData(double value, double tolerance) const
{
    return isAlmostEqual(value, inactiveConcentration(), tolerance, 0.0, 2);
}

std::unique_ptr<float[]> ZMt3dConcResult::getRowSection(const QDateTime& date, int row)
{
    // Only whether the date has a simulation time matters; t itself is dropped. ScanFile comes
    // first because the index is tested after it.
    double t = 0.0;
    if (!ScanFile() || index().isEmpty() || !simulationTime(date, t) || row < 0 || row >= rows())
        return nullptr;
    return GetRowSection(date, row);
}

std::unique_ptr<float[]> ZMt3dConcResult::getColumnSection(const QDateTime& date, int column)
{
    double t = 0.0;
    if (!ScanFile() || index().isEmpty() || !simulationTime(date, t) || column < 0 || column >= columns())
        return nullptr;
    return GetColumnSection(date, column);
}

bool ZMt3dConcResult::isConcentrationFile(const QString& path, const ModelGrid* grid)
{
    if (!grid)
        return false;
    const int ncol = grid->GetNumberOfColumns();
    const int nrow = grid->GetNumberOfRows();
    ModflowLayerRecordFile file(path, ncol, nrow, ModflowLayerRecordFile::Layout::Transport);
    ModflowLayerRecordFile::Header header;
    if (!file.readHeader(0, header))
        return false;
    // The product is taken in 64 bits so that large header counts don't overflow int.
    return QString::fromLatin1(header.text).toUpper().contains(QLatin1String("CONCENTRATION"))
           && qint64(header.ncol) * header.nrow == qint64(ncol) * nrow;
}

int ZMt3dConcResult::activeSpeciesNumber(const ZMt3dData& transport, const QString& speciesId)
{
    const QList<species> active = transport.getActiveSpecies();
    // Inactive species take no number: with A inactive and B and C active, C gets 2.
    for (int i = 0; i < active.size(); ++i)
        if (active[i].id == speciesId)
            return i + 1;
    return 0;
}

QString ZMt3dConcResult::concentrationFileName(int speciesNumber, int phase)
{
    // Species 2 gives "Mt3d002.ucn" in phase 0 and "Mt3d002s.ucn" in phase 1.
    return QStringLiteral("Mt3d%1%2.ucn")
        .arg(speciesNumber, 3, 10, QLatin1Char('0'))
        .arg(phase == 1 ? QStringLiteral("s") : QString());
}

QString ZMt3dConcResult::massBudgetFileName(int speciesNumber)
{
    return QStringLiteral("Mt3d%1.mas").arg(speciesNumber, 3, 10, QLatin1Char('0'));
}

QString ZMt3dConcResult::modelFilePath(const QString& modelFolder, const QString& fileName)
{
    const QString found = findFileIgnoringCase(modelFolder, fileName);
    return found.isEmpty() ? modelFolder + QLatin1Char('/') + fileName : found;
}
