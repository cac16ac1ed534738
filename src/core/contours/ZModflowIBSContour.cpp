#include "contours/ZModflowIBSContour.h"

#include "common/ValueFunctions.h"
#include "model/ZModflowData.h"
#include "model/ModelDataStore.h"
#include "results/ZModflowHeadResult.h"
#include "results/ZModflowIBSResult.h"

#include <limits>

ZModflowIBSContour::ZModflowIBSContour(ZModflowData* owner, ZItemLink* item, const QString& label,
                                       const QString& title, const QString& typeName)
    : ZModflowContour(owner, item), m_reader(std::make_unique<ZModflowIBSResult>(owner))
{
    m_flowTerm = label;
    m_qsObjectType = typeName;
    m_qsDisplayName = title;
    m_qsDescription = title;
    if (!label.isEmpty())
        m_reader->ScanFile(label);
}

ZModflowIBSContour::~ZModflowIBSContour() = default;

QString ZModflowIBSContour::latin1Label() const
{
    return QString::fromLatin1(m_flowTerm.toLatin1());
}

bool ZModflowIBSContour::LoadFromProject()
{
    const bool read = readXML();
    m_reader->ScanFile(m_flowTerm);
    return read;
}

void ZModflowIBSContour::updateTime()
{
    makeDefaultLevelsWhenNone();
}

void ZModflowIBSContour::UpdateValueRange(const QDateTime& date)
{
    if (!model)
        return;
    m_reader->UpdateValueRange(latin1Label(), date);
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    for (double v : qAsConst(Result2D)) {
        if (v == kNoCellValue || isDryOrInactiveHead(v))
            continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    storeValueRange(lo, hi);
}

void ZModflowIBSContour::GetLayerValues(QList<double>& displayValues)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return;
    const int n = ncol * nrow;
    if (!listNeedsFilling(Result2D, n)) {
        // A map locked in an earlier session has its values but not yet their display.
        if (m_display.size() != n) {
            m_display.clear();
            for (double v : qAsConst(Result2D))
                m_display.append(isNoCellValue(v) || isDryOrInactiveHead(v) ? kNoCellValue : v);
        }
        displayValues = m_display;
        return;
    }
    displayValues.clear();
    m_display.clear();
    m_reader->ScanFile(m_flowTerm);
    const std::unique_ptr<float[]> values = m_reader->GetLayerValues(latin1Label(), m_currentDateTime, layer);
    if (!values)
        return;
    const std::unique_ptr<float[]> heads = model->GetHeadResult()->GetLayerValues(m_currentDateTime, layer);
    QList<double> reference, ibound;
    LoadLayerValues(reference, layer, -1, -1);
    if (!ModelDataStore::readDoubleList(model->m_id, QStringLiteral("ModelData"), QStringLiteral("MDT_IBOUND"), layer, -1,
                                         -1, ibound))
        ibound.clear();
    combineWithHeads(values.get(), heads.get(), n, reference, ibound, &Result2D, m_display);
    displayValues = m_display;
}

void ZModflowIBSContour::GetRowSectionValues(QList<double>& list, int row)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay) || !listNeedsFilling(list, ncol * nlay))
        return;
    m_reader->ScanFile(m_flowTerm);
    const std::unique_ptr<float[]> values = m_reader->GetRowSection(latin1Label(), m_currentDateTime, row);
    if (!values)
        return;
    const std::unique_ptr<float[]> heads = model->GetHeadResult()->GetRowSection(m_currentDateTime, row);
    QList<double> reference;
    LoadRowSectionValues(reference, row, -1, -1);
    combineWithHeads(values.get(), heads.get(), ncol * nlay, reference, {}, nullptr, list);
}

void ZModflowIBSContour::GetColumnSectionValues(QList<double>& list, int column)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay) || !listNeedsFilling(list, nrow * nlay))
        return;
    m_reader->ScanFile(m_flowTerm);
    const std::unique_ptr<float[]> values = m_reader->GetColumnSection(latin1Label(), m_currentDateTime, column);
    if (!values)
        return;
    const std::unique_ptr<float[]> heads = model->GetHeadResult()->GetColumnSection(m_currentDateTime, column);
    QList<double> reference;
    LoadColumnSectionValues(reference, column, -1, -1);
    combineWithHeads(values.get(), heads.get(), nrow * nlay, reference, {}, nullptr, list);
}
