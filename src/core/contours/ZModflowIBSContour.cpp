/*
 * Draws one kind of record from the interbed file, picked by a text label. The label's records are
 * indexed with ScanFile before they are read: the constructor scans at once when it has a label,
 * LoadFromProject scans once the settings are in, and the layer and section reads scan again
 * first. After construction the file is reached through reader(), which calls resultFiles() before
 * handing the reader out.
 */
#include "core/contours/ZModflowIBSContour.h"

#include "core/values/ValueFunctions.h"
#include "core/model/ModelResultFiles.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZModflowIBSResult.h"

ZModflowIBSContour::ZModflowIBSContour(const ContourModelParts& parts, ZItemLink* item, const QString& label,
                                       const QString& title, const QString& typeName, const ModelResultFiles& files)
    : ZModflowContour(parts, item),
      m_reader(std::make_unique<ZModflowIBSResult>(parts.grid, parts.runSettings, parts.results,
                                                     files.path(ModelResultFiles::interbedName)))
{
    m_flowTerm = label;
    m_qsObjectType = typeName;
    m_qsDisplayName = title;
    m_qsDescription = title;
    keepResultFiles(files);
    if (!label.isEmpty())
        m_reader->ScanFile(label);
}

// Defaulted here because the header only forward-declares ZModflowIBSResult, and unique_ptr needs
// the complete type to delete it.
ZModflowIBSContour::~ZModflowIBSContour() = default;

void ZModflowIBSContour::readResultFiles(const ModelResultFiles& files, const ModelResultFiles&) const
{
    m_reader->setFilePath(files.path(ModelResultFiles::interbedName));
}

ZModflowIBSResult* ZModflowIBSContour::reader() const
{
    resultFiles();
    return m_reader.get();
}

QString ZModflowIBSContour::latin1Label() const
{
    return QString::fromLatin1(m_flowTerm.toLatin1());
}

bool ZModflowIBSContour::LoadFromProject()
{
    const bool read = readXML();
    reader()->ScanFile(m_flowTerm);
    return read;
}

void ZModflowIBSContour::updateTime()
{
    makeDefaultLevelsWhenNone();
}

void ZModflowIBSContour::UpdateValueRange(const QDateTime& date)
{
    if (!m_parts.isSet())
        return;
    reader()->UpdateValueRange(latin1Label(), date);
    storeResultRange();
}

void ZModflowIBSContour::GetLayerValues(QList<double>& displayValues)
{
    // The read is passed as a callable, so nothing is read from the file merely by making this
    // call.
    headMaskedLayerValues(displayValues, m_display, [this] {
        reader()->ScanFile(m_flowTerm);
        return reader()->GetLayerValues(latin1Label(), m_currentDateTime, layer);
    });
}

void ZModflowIBSContour::GetRowSectionValues(QList<double>& list, int row)
{
    int ncol = 0, nrow = 0, nlay = 0;
    // A row section holds one value per column and layer: 10 columns and 3 layers make 30.
    if (!gridSize(ncol, nrow, nlay) || !listNeedsFilling(list, ncol * nlay))
        return;
    reader()->ScanFile(m_flowTerm);
    // The array returned by GetRowSection is a temporary that lives until this statement ends, so
    // the raw pointer must not be kept beyond the call.
    combineSectionWithHeads(true, row, reader()->GetRowSection(latin1Label(), m_currentDateTime, row).get(), list);
}

void ZModflowIBSContour::GetColumnSectionValues(QList<double>& list, int column)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay) || !listNeedsFilling(list, nrow * nlay))
        return;
    reader()->ScanFile(m_flowTerm);
    combineSectionWithHeads(false, column, reader()->GetColumnSection(latin1Label(), m_currentDateTime, column).get(),
                            list);
}
