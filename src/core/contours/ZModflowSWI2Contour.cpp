/*
 * Shows one zeta surface as layer values, section values, section nodes and single cell values,
 * all from the records that m_reader finds by the label in m_flowTerm. Requests for data go
 * through reader(), which runs resultFiles() before it hands out the reader. Layer and section
 * values are then combined with the heads, while a cell value is passed on as read. The six
 * section builders all end in buildCellCentreSection, which keeps its nodes in the row or column
 * members.
 */
#include "core/contours/ZModflowSWI2Contour.h"

#include "core/app/XEnum.h"
#include "core/model/ZFDModel.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelResultFiles.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZModflowSWI2Result.h"

namespace {

const QString kZetaRows = QStringLiteral("ModelData");

}  // namespace

ZModflowSWI2Contour::ZModflowSWI2Contour(const ContourModelParts& parts, ZItemLink* item, const QString& label,
                                         const QString& title, const ModelResultFiles& files)
    : ZModflowContour(parts, item), m_reader(std::make_unique<ZModflowSWI2Result>(parts.grid, files.zetas()))
{
    m_flowTerm = label;
    m_qsObjectType = modelDataTypeName(XEnum::MDT_SWI2ZetaContour);
    m_qsDisplayName = title;
    m_qsDescription = title;
    keepResultFiles(files);
    if (!label.isEmpty())
        m_reader->ScanBudgetFile(label);
}

// Defined here, where ZModflowSWI2Result is a complete type; the header only declares that class,
// and unique_ptr cannot delete an incomplete one.
ZModflowSWI2Contour::~ZModflowSWI2Contour() = default;

// Clearing the listing together with the path change keeps records found in the earlier file from
// being looked up in the new one. The second argument is not needed, because the path comes whole
// from the new files.
void ZModflowSWI2Contour::readResultFiles(const ModelResultFiles& files, const ModelResultFiles&) const
{
    m_reader->setFilePath(files.zetas());
    m_reader->clearListing();
}

ZModflowSWI2Result* ZModflowSWI2Contour::reader() const
{
    resultFiles();
    return m_reader.get();
}

// The label is one of the stored settings, so the scan has to follow readXML. It runs even when
// readXML fails, and the result tells only whether the settings were read.
bool ZModflowSWI2Contour::ReloadFromProject()
{
    const bool read = readXML();
    reader()->ScanBudgetFile(m_flowTerm);
    return read;
}

void ZModflowSWI2Contour::updateTime()
{
    makeDefaultLevelsWhenNone();
}

void ZModflowSWI2Contour::UpdateValueRange(const QDateTime&)
{
    storeResultRange();
}

void ZModflowSWI2Contour::GetLayerValues(QList<double>& displayValues)
{
    // The read is handed over as a lambda, so headMaskedLayerValues decides whether it takes
    // place. The byte array from toLatin1 is a temporary that lives until the call ends, which
    // keeps constData valid for the reader.
    headMaskedLayerValues(displayValues, m_display, [this] {
        return reader()->GetLayerData(m_flowTerm.toLatin1().constData(), m_currentDateTime, layer);
    });
}

void ZModflowSWI2Contour::GetRowSectionValues(QList<double>& list, int row)
{
    int ncol = 0, nrow = 0, nlay = 0;
    // gridSize must come first, as it sets the counts that the length test uses: 10 columns and 3
    // layers ask for 30 values.
    if (gridSize(ncol, nrow, nlay) && listNeedsFilling(list, ncol * nlay))
        combineSectionWithHeads(true, row,
                                reader()->GetRowData(m_flowTerm.toLatin1().constData(), m_currentDateTime, row).get(),
                                list);
}

void ZModflowSWI2Contour::GetColumnSectionValues(QList<double>& list, int column)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (gridSize(ncol, nrow, nlay) && listNeedsFilling(list, nrow * nlay))
        combineSectionWithHeads(
            false, column, reader()->GetColumnData(m_flowTerm.toLatin1().constData(), m_currentDateTime, column).get(),
            list);
}

bool ZModflowSWI2Contour::buildCellCentreSection(bool row, int index, double exaggeration)
{
    const ModelGrid* grid = m_parts.grid;
    if (!grid || !grid->discretization)
        return false;
    ZModflowDiscretization* dis = grid->discretization;
    QList<double>& xs = row ? rowSectionX : columnSectionX;
    // Earlier nodes serve again while Sync is 0 and the same index is asked for. Rows and columns
    // keep separate lists, so building one leaves the other alone.
    if (Sync == 0 && !xs.isEmpty() && (row ? rowSectionIndex : columnSectionIndex) == index)
        return true;
    const int nlay = dis->NLAY;
    const int count = row ? dis->NCOL : dis->NROW;
    QList<double> values;
    if (row)
        GetRowSectionValues(values, index);
    else
        GetColumnSectionValues(values, index);
    // A read of the wrong length stops here, before the lists are cleared, so the former section
    // and its index stay together. One layer with 5 columns is enough to go on; a single node is
    // not.
    if (values.size() != count * nlay || (nlay < 2 && count < 2))
        return false;
    QList<double>& zs = row ? rowSectionZ : columnSectionZ;
    QList<double>& nodeValues = row ? rowSectionValues : columnSectionValues;
    xs.clear();
    zs.clear();
    nodeValues.clear();
    QList<double> tops, bottoms;
    const QString top = modelDataTypeName(XEnum::MDT_CellTop);
    const QString bottom = modelDataTypeName(XEnum::MDT_CellBottom);
    if (row) {
        ModelDataStore::readRowSection(m_parts.identity->m_id, kZetaRows, top, nlay, dis->NCOL, index, -1, -1, tops,
                                       0.0);
        ModelDataStore::readRowSection(m_parts.identity->m_id, kZetaRows, bottom, nlay, dis->NCOL, index, -1, -1,
                                       bottoms, 0.0);
    } else {
        ModelDataStore::readColumnSection(m_parts.identity->m_id, kZetaRows, top, nlay, dis->NROW, dis->NCOL, index,
                                          -1, -1, tops, 0.0);
        ModelDataStore::readColumnSection(m_parts.identity->m_id, kZetaRows, bottom, nlay, dis->NROW, dis->NCOL,
                                          index, -1, -1, bottoms, 0.0);
    }
    // The edges are brought up to date before use. A cell's centre lies midway between edges j and
    // j + 1: edges 0, 100 and 250 give centres 50 and 175.
    dis->UpdateEdgeCoordinates();
    const QList<double>& edges = row ? dis->columnEdges : dis->rowEdges;
    for (int k = 0; k < nlay; ++k)
        for (int j = 0; j < count; ++j) {
            // Values, tops and bottoms share one order, layer by layer: with 10 columns, column 3
            // of layer 1 (both from 0) is entry 13. A top of 20 and a bottom of 10 at exaggeration
            // 5 put the node at 75.
            const int i = k * count + j;
            xs << (edges.value(j) + edges.value(j + 1)) / 2;
            zs << (tops.value(i) + bottoms.value(i)) / 2 * exaggeration;
            nodeValues << values.at(i);
        }
    (row ? rowSectionNodeColumns : columnSectionNodeColumns) = count;
    (row ? rowSectionNodeRows : columnSectionNodeRows) = nlay;
    (row ? rowSectionIndex : columnSectionIndex) = index;
    return true;
}

bool ZModflowSWI2Contour::BuildRowSection(int row, double exaggeration)
{
    return buildCellCentreSection(true, row, exaggeration);
}

bool ZModflowSWI2Contour::BuildRowSectionSingleLayer(int row, double exaggeration)
{
    return buildCellCentreSection(true, row, exaggeration);
}

bool ZModflowSWI2Contour::BuildRowSectionRefined(int row, double exaggeration)
{
    return buildCellCentreSection(true, row, exaggeration);
}

bool ZModflowSWI2Contour::BuildColumnSection(int column, double exaggeration)
{
    return buildCellCentreSection(false, column, exaggeration);
}

bool ZModflowSWI2Contour::BuildColumnSectionSingleLayer(int column, double exaggeration)
{
    return buildCellCentreSection(false, column, exaggeration);
}

bool ZModflowSWI2Contour::BuildColumnSectionRefined(int column, double exaggeration)
{
    return buildCellCentreSection(false, column, exaggeration);
}

double ZModflowSWI2Contour::GetCellValue(int cellIndex3D)
{
    if (!m_reader)
        return kNoValue;
    return reader()->GetCellValue(m_flowTerm, m_currentDateTime, cellIndex3D);
}
