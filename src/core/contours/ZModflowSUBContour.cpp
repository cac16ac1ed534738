/*
 * Maps subsidence, compaction or vertical displacement, with the object type deciding both the
 * file and the reader class. The reader needs its record label before ScanFile, which happens in
 * the constructor or, for a map made without a label, in ReloadFromProject. A layer read combines
 * the result with the heads of the same date, the reference and the stored IBOUND, and keeps the
 * display in m_display so that a locked map can be shown again without reading.
 */
#include "core/contours/ZModflowSUBContour.h"

#include "core/app/XEnum.h"
#include "core/model/ModelResultFiles.h"
#include "core/model/ModelResultHooks.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZModflowSubZDisplacementResult.h"

namespace {

bool isCompaction(const QString& typeName)
{
    return typeName == modelDataTypeName(XEnum::MDT_SUBLayerCompactionContour);
}

bool isDisplacement(const QString& typeName)
{
    return typeName == modelDataTypeName(XEnum::MDT_SUBLayerZDisplacementContour);
}

// The path of the map kind's file among the result files.
QString subFileOf(const QString& typeName, const ModelResultFiles& files)
{
    // Types that are neither compaction nor displacement fall through to the subsidence file.
    // subReaderOf() makes the same choice, and the two must stay in step or a reader would get
    // another kind's file.
    return files.path(isCompaction(typeName)     ? ModelResultFiles::compactionName
                      : isDisplacement(typeName) ? ModelResultFiles::zDisplacementName
                                                 : ModelResultFiles::subsidenceName);
}

std::unique_ptr<ZModflowSubSubsidenceResult> subReaderOf(const QString& typeName, const ContourModelParts& parts,
                                                         const ModelResultFiles& files)
{
    const QString path = subFileOf(typeName, files);
    if (isCompaction(typeName))
        return std::make_unique<ZModflowSubCompactionResult>(parts.grid, parts.runSettings, path);
    if (isDisplacement(typeName))
        return std::make_unique<ZModflowSubZDisplacementResult>(parts.grid, parts.runSettings, path);
    return std::make_unique<ZModflowSubSubsidenceResult>(parts.grid, parts.runSettings, path);
}

}  // namespace

ZModflowSUBContour::ZModflowSUBContour(const ContourModelParts& parts, ZItemLink* item, const QString& label,
                                       const QString& title, const QString& typeName, const ModelResultFiles& files)
    : ZModflowLayerResultContour(parts, item),
      m_reader(subReaderOf(typeName, parts, files)),
      m_landSurface(typeName == modelDataTypeName(XEnum::MDT_SUBSubsidenceContour))
{
    m_flowTerm = label;
    m_qsObjectType = typeName;
    m_qsDisplayName = title;
    m_qsDescription = title;
    keepResultFiles(files);
    if (!label.isEmpty()) {
        m_reader->setRecordLabel(label);
        m_reader->ScanFile();
    }
}

ZModflowSUBContour::~ZModflowSUBContour() = default;

void ZModflowSUBContour::readResultFiles(const ModelResultFiles& files, const ModelResultFiles&) const
{
    m_reader->setFilePath(subFileOf(m_qsObjectType, files));
    // The index describes records of the previous file, so it must not outlive the change of path.
    m_reader->clearIndex();
}

ZModflowSubSubsidenceResult* ZModflowSUBContour::reader() const
{
    resultFiles();
    return m_reader.get();
}

ZModflowLayerResult* ZModflowSUBContour::resultReader() const
{
    // Does not call resultFiles() itself; followedReader() in the base class does so before asking
    // for this reader.
    return m_reader.get();
}

int ZModflowSUBContour::readLayer() const
{
    // A land-surface map has a single areal result, so with layer 3 shown it still reads layer 0.
    // The reference and IBOUND continue to follow the shown layer.
    return m_landSurface ? 0 : layer;
}

bool ZModflowSUBContour::ReloadFromProject()
{
    // The settings come first because the label set on the next line is taken from them.
    const bool read = readXML();
    reader()->setRecordLabel(m_flowTerm);
    reader()->ScanFile();
    return read;
}

double ZModflowSUBContour::GetCellValue(int cellIndex3D)
{
    // Goes past the direct base class, whose version would read the cell from the result file.
    return ZModflowContour::GetCellValue(cellIndex3D);
}

void ZModflowSUBContour::GetLayerValues(QList<double>& displayValues)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return;
    const int n = ncol * nrow;
    if (!listNeedsFilling(Result2D, n)) {
        // A map locked in an earlier session has its values but not yet their display.
        if (m_display.size() != n)
            m_display = displayFromResult(storedIbound(layer));
        displayValues = m_display;
        return;
    }
    displayValues.clear();
    // Cleared before reading, so a failed read cannot leave the display of another layer or date.
    m_display.clear();
    const std::unique_ptr<float[]> values = reader()->GetLayerValues(m_currentDateTime, readLayer());
    if (!values)
        return;
    ZModflowHeadResult* heads = headsOfResultFiles();
    // Heads are optional: without a head reader a null pointer is passed on. They are read at the
    // same layer as the result, so that both arrays describe the same cells.
    const std::unique_ptr<float[]> layerHeads = heads ? heads->GetLayerValues(m_currentDateTime, readLayer()) : nullptr;
    QList<double> reference;
    LoadLayerValues(reference, layer, -1, -1);
    combineWithHeads(values.get(), layerHeads.get(), n, reference, storedIbound(layer), &Result2D, m_display);
    displayValues = m_display;
}

void ZModflowSUBContour::GetRowSectionValues(QList<double>& list, int row)
{
    int ncol = 0, nrow = 0, nlay = 0;
    // The section array is a temporary that lasts until the call returns, and its pointer may be
    // null when nothing was read.
    if (gridSize(ncol, nrow, nlay) && listNeedsFilling(list, ncol * nlay))
        combineSectionWithHeads(true, row, reader()->GetRowSection(m_currentDateTime, row).get(), list);
}

void ZModflowSUBContour::GetColumnSectionValues(QList<double>& list, int column)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (gridSize(ncol, nrow, nlay) && listNeedsFilling(list, nrow * nlay))
        combineSectionWithHeads(false, column, reader()->GetColumnSection(m_currentDateTime, column).get(), list);
}
