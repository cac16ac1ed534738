#include "results/ZModflowFlowVector.h"

#include "app/UnitConversions.h"
#include "app/XEnum.h"
#include "app/ZAppContext.h"
#include "app/ZItemLink.h"
#include "common/Base64ValueCodec.h"
#include "common/UserInteraction.h"
#include "common/ValueFunctions.h"
#include "common/RecordXml.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowUtility.h"
#include "results/ZModflowFlowResult.h"
#include "results/ZModflowHeadResult.h"

#include <QXmlStreamReader>
#include <QtEndian>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

const QString kTable = QStringLiteral("ModelData");

// A model array cut to a layer or a section; empty when it could not be read.
using Values = std::vector<double>;

Values toValues(const std::unique_ptr<float[]>& data, int count)
{
    return data ? Values(data.get(), data.get() + count) : Values();
}

void addInto(Values& term, const std::unique_ptr<float[]>& addition)
{
    if (!addition)
        return;
    for (size_t i = 0; i < term.size(); ++i)
        term[i] += addition[i];
}

// A stored list of doubles (a big-endian count, then big-endian doubles) into out, keeping its
// capacity; a list that does not hold all its values goes through the stream reader.
void decodeDoubles(const QByteArray& bytes, Values& out)
{
    const qint64 size = bytes.size();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 count = size >= 4 ? qFromBigEndian<quint32>(data) : 0;
    if (size < 4 || 4 + 8 * qint64(count) > size) {
        const QList<double> list = ZModflowUtility::decodeDoubleList(bytes);
        out.assign(list.begin(), list.end());
        return;
    }
    out.resize(count);
    for (quint32 i = 0; i < count; ++i) {
        const quint64 bits = qFromBigEndian<quint64>(data + 4 + 8 * qint64(i));
        std::memcpy(&out[i], &bits, sizeof(double));
    }
}

// Like toValues, into out's existing storage (a build over many layers reuses its arrays).
void assignValues(Values& out, const std::unique_ptr<float[]>& data, int count)
{
    if (data)
        out.assign(data.get(), data.get() + count);
    else
        out.clear();
}

int defaultStride(int count)
{
    return (count + 99) / 100;
}

// The mean of the face values taken; 0 without any.
struct FaceMean
{
    double sum = 0.0;
    int count = 0;
    void take(double value)
    {
        sum += value;
        ++count;
    }
    double mean() const { return count ? sum / count : 0.0; }
};

}  // namespace

// Everything a build reads for a layer or a section, as arrays of its cells.
struct ZModflowFlowVector::PlaneInputs
{
    int count = 0;
    Values head, ibound, top, bottom, porosity;
    Values right, front, lower;   // the cell's own faces (R, F, L)
    Values otherFaces;            // plan view: L of the layer above; sections: the out-of-plane
                                  // term of the previous column (R) or row (F)
    std::vector<int> layerType;   // per cell: the LAYTYP of its layer
    Values ax, ay;                // right- and front-face areas, -1 where there are none
};

ZModflowFlowVector::ZModflowFlowVector(ZModflowData* model, ZItemLink* item) : ZObjectData(item), m_model(model)
{
    m_Type = XEnum::MDT_FlowVector;
    m_qsObjectType = modelDataTypeName(XEnum::MDT_FlowVector);
    m_qsDisplayName = QStringLiteral("Flow Vectors");
    m_qsDescription = QStringLiteral("Flow Vectors");
    if (m_model) {
        const int ncol = m_model->GetNumberOfColumns();
        const int nrow = m_model->GetNumberOfRows();
        const int nlay = m_model->GetNumberOfLayers();
        stressPeriod = m_model->currentStressPeriod;
        timeStep = m_model->currentTimeStep;
        layer = m_model->currentLayer;
        ColumnEnd = ncol - 1;
        RowEnd = nrow - 1;
        LayerEnd = nlay - 1;
        const int planeStride = std::min(std::max(defaultStride(ncol), defaultStride(nrow)), 10);
        ColumnInterval = planeStride > ncol ? 1 : planeStride;
        RowInterval = planeStride > nrow ? 1 : planeStride;
        LayerInterval = defaultStride(nlay) > nlay ? 1 : defaultStride(nlay);
        m_currentDateTime = m_model->m_currentDateTime;
        m_bAnimated = m_model->m_bAnimated;
        m_bTemporalDataAvailable = m_model->m_bTemporalDataAvailable;
    }
    m_bChanged = true;
}

ZModflowFlowVector::~ZModflowFlowVector() = default;

bool ZModflowFlowVector::loadData()
{
    if (Sync != Locked) {
        FlowVectors.clear();
        IndexMap.clear();
    }
    if (!FlowVectors.isEmpty())
        return true;
    UpdateMagnitudeRange(m_currentDateTime);
    BuildLayerVectors(m_currentDateTime, layer, false);
    m_bChanged = true;
    return true;
}

bool ZModflowFlowVector::LoadColumnSectionVectors(int column, double exaggeration)
{
    loadSectionVectors(true, column, exaggeration);
    return true;
}

bool ZModflowFlowVector::LoadRowSectionVectors(int row, double exaggeration)
{
    loadSectionVectors(false, row, exaggeration);
    return true;
}

void ZModflowFlowVector::loadSectionVectors(bool columnSection, int index, double exaggeration)
{
    QList<FlowVector>& vectors = columnSection ? ColumnSectionVectors : RowSectionVectors;
    int& madeFor = columnSection ? m_columnSectionIndex : m_rowSectionIndex;
    // Locked vectors stay only for the section they were made for.
    if (Sync != Locked || madeFor != index) {
        vectors.clear();
        (columnSection ? ColumnSectionIndexMap : RowSectionIndexMap).clear();
    }
    if (vectors.isEmpty()) {
        buildSection(m_currentDateTime, columnSection, index, exaggeration);
        m_bChanged = true;
    }
}

// ---- Inputs ----

bool ZModflowFlowVector::readLayerInputs(const QDateTime& time, int k, PlaneInputs& in)
{
    ZModflowDiscretization* dis = m_model ? m_model->discretization : nullptr;
    ZModflowFlowResult* budget = m_model ? m_model->GetFlowResult() : nullptr;
    ZModflowHeadResult* heads = m_model ? m_model->GetHeadResult() : nullptr;
    if (!dis || !budget || !heads || quantity() < 0 || !budget->ScanFlowTerms())
        return false;
    if (!time.isValid() || time < dis->GetStartDateTime() || time > dis->GetEndDateTime())
        return false;
    const int ncol = dis->NCOL, nrow = dis->NROW, nlay = dis->NLAY;
    if (k < 0 || k >= nlay)
        return false;
    in.count = ncol * nrow;
    assignValues(in.head, heads->GetLayerValues(time, k), in.count);
    if (in.head.empty())
        return false;
    assignValues(in.right, budget->GetFlowRightFace(time, k), in.count);
    assignValues(in.front, budget->GetFlowFrontFace(time, k), in.count);
    if (in.right.empty() && in.front.empty())
        return false;
    assignValues(in.lower, budget->GetFlowLowerFace(time, k), in.count);
    if (k > 0)
        assignValues(in.otherFaces, budget->GetFlowLowerFace(time, k - 1), in.count);
    else
        in.otherFaces.assign(in.count, 0.0);
    addInto(in.right, budget->GetFlowRightFaceCorrection(time, k));
    addInto(in.front, budget->GetFlowFrontFaceCorrection(time, k));
    addInto(in.lower, budget->GetFlowLowerFaceCorrection(time, k));
    if (k > 0)
        addInto(in.otherFaces, budget->GetFlowLowerFaceCorrection(time, k - 1));

    auto readLayer = [&](const char* name, Values& out) {
        QByteArray bytes;
        out.clear();
        if (ZModflowUtility::readByteArray(m_model->m_id, kTable, QLatin1String(name), k, -1, -1, bytes))
            decodeDoubles(bytes, out);
        if (int(out.size()) != in.count)
            out.clear();
    };
    readLayer("MDT_IBOUND", in.ibound);
    readLayer("MDT_CellTop", in.top);
    readLayer("MDT_CellBottom", in.bottom);
    if (in.ibound.empty() || in.top.empty() || in.bottom.empty())
        return false;
    in.porosity.clear();
    if (quantity() == PoreVelocity)
        readLayer("MDT_Porosity", in.porosity);
    const int type = k < dis->layers.size() ? dis->layers.at(k).LAYTYP : 1;
    in.layerType.assign(in.count, type);
    return true;
}

bool ZModflowFlowVector::readSectionInputs(const QDateTime& time, bool columnSection, int index, PlaneInputs& in)
{
    ZModflowDiscretization* dis = m_model ? m_model->discretization : nullptr;
    ZModflowFlowResult* budget = m_model ? m_model->GetFlowResult() : nullptr;
    ZModflowHeadResult* heads = m_model ? m_model->GetHeadResult() : nullptr;
    if (!dis || !budget || !heads || quantity() < 0 || !budget->ScanFlowTerms())
        return false;
    if (!time.isValid() || time < dis->GetStartDateTime() || time > dis->GetEndDateTime())
        return false;
    const int ncol = dis->NCOL, nrow = dis->NROW, nlay = dis->NLAY;
    if (index < 0 || index >= (columnSection ? ncol : nrow))
        return false;
    const int width = columnSection ? nrow : ncol;
    in.count = width * nlay;
    in.head = toValues(columnSection ? heads->GetColumnSection(time, index) : heads->GetRowSection(time, index),
                       in.count);
    if (in.head.empty())
        return false;
    if (columnSection) {
        in.right = toValues(budget->GetFlowRightFaceColumn(time, index), in.count);
        in.front = toValues(budget->GetFlowFrontFaceColumn(time, index), in.count);
        in.lower = toValues(budget->GetFlowLowerFaceColumn(time, index), in.count);
        addInto(in.right, budget->GetFlowRightFaceCorrectionColumn(time, index));
        addInto(in.front, budget->GetFlowFrontFaceCorrectionColumn(time, index));
        addInto(in.lower, budget->GetFlowLowerFaceCorrectionColumn(time, index));
        if (in.front.empty() && in.lower.empty())
            return false;
        if (index > 0) {
            in.otherFaces = toValues(budget->GetFlowRightFaceColumn(time, index - 1), in.count);
            addInto(in.otherFaces, budget->GetFlowRightFaceCorrectionColumn(time, index - 1));
        }
    } else {
        in.right = toValues(budget->GetFlowRightFaceRow(time, index), in.count);
        in.front = toValues(budget->GetFlowFrontFaceRow(time, index), in.count);
        in.lower = toValues(budget->GetFlowLowerFaceRow(time, index), in.count);
        addInto(in.right, budget->GetFlowRightFaceCorrectionRow(time, index));
        addInto(in.front, budget->GetFlowFrontFaceCorrectionRow(time, index));
        addInto(in.lower, budget->GetFlowLowerFaceCorrectionRow(time, index));
        if (in.right.empty() && in.lower.empty())
            return false;
        if (index > 0) {
            in.otherFaces = toValues(budget->GetFlowFrontFaceRow(time, index - 1), in.count);
            addInto(in.otherFaces, budget->GetFlowFrontFaceCorrectionRow(time, index - 1));
        }
    }

    auto readSection = [&](const char* name, Values& out, double fill) {
        QList<double> list;
        const QString key = QLatin1String(name);
        const bool complete =
            columnSection
                ? ZModflowUtility::readColumnSection(m_model->m_id, kTable, key, nlay, nrow, ncol, index, -1, -1, list, fill)
                : ZModflowUtility::readRowSection(m_model->m_id, kTable, key, nlay, ncol, index, -1, -1, list, fill);
        if (list.size() == in.count)
            out.assign(list.begin(), list.end());
        return complete;
    };
    readSection("MDT_IBOUND", in.ibound, 0.0);
    readSection("MDT_CellTop", in.top, 0.0);
    readSection("MDT_CellBottom", in.bottom, 0.0);
    if (in.ibound.empty() || in.top.empty() || in.bottom.empty())
        return false;
    if (quantity() == PoreVelocity)
        readSection("MDT_Porosity", in.porosity, m_model->defaultPorosity);
    in.layerType.resize(in.count);
    for (int s = 0; s < in.count; ++s) {
        const int k = s / width;
        in.layerType[s] = k < dis->layers.size() ? dis->layers.at(k).LAYTYP : 1;
    }
    return true;
}

// ---- Cell rules ----

namespace {

bool confined(int layerType)
{
    return layerType == 0 || layerType == 2;
}

}  // namespace

// The cells that get a vector and the thickness of the horizontal faces, shared by every build.
struct CellRules
{
    double hnoflo = 0.0;
    double hdry = 0.0;
    bool skipDry = true;
    int quantity = 0;
    double defaultPorosity = 0.2;

    bool markedHead(double head) const
    {
        return isAlmostEqual(head, hnoflo, 1e-4, 0.0, 2) || isAlmostEqual(head, hdry, 1e-4, 0.0, 2);
    }
    bool getsVector(double ibound, double head, double bottom, int layerType) const
    {
        if (int(ibound) == 0 || markedHead(head))
            return false;
        const bool dryTestApplies = quantity != ZModflowFlowVector::PoreVelocity || confined(layerType);
        return !(skipDry && dryTestApplies && bottom > head);
    }
    // The saturated thickness of a cell; 0 where it has none.
    double thickness(double top, double bottom, double head, int layerType) const
    {
        if (confined(layerType))
            return top - bottom;
        if (markedHead(head))
            return 0.0;
        return std::min(top - bottom, head - bottom);
    }
};

namespace {

CellRules rulesOf(const ZModflowFlowVector& v, const ZModflowData& model)
{
    CellRules rules;
    rules.hnoflo = model.HNOFLOW;
    rules.hdry = model.HDRY;
    rules.skipDry = v.SkipDryArea != 0;
    rules.quantity = v.quantity();
    rules.defaultPorosity = model.defaultPorosity;
    return rules;
}

// The value one face gives a component: its flow, or the flow per unit area (per unit area and
// porosity for pore velocities); false when the face is not taken.
bool faceValue(const CellRules& rules, double flow, double area, double porosity, double& value)
{
    if (rules.quantity == ZModflowFlowVector::FlowRate) {
        value = flow;
        return true;
    }
    if (!(area > 0.0))
        return false;
    value = flow / area;
    if (rules.quantity == ZModflowFlowVector::PoreVelocity) {
        if (!(porosity > 0.0))
            return false;
        value /= porosity;
    }
    return true;
}

}  // namespace

template <class Visit>
void ZModflowFlowVector::visitLayerVectors(const PlaneInputs& in, int k, Visit&& visit) const
{
    const ZModflowDiscretization& dis = *m_model->discretization;
    const int ncol = dis.NCOL, nrow = dis.NROW, nlay = dis.NLAY;
    const CellRules rules = rulesOf(*this, *m_model);
    const bool needAreas = rules.quantity != FlowRate;

    Values ax(in.count, -1.0), ay(in.count, -1.0);
    if (needAreas) {
        for (int i = std::max(0, RowStart); i <= std::min(RowEnd, nrow - 1); ++i)
            for (int j = std::max(0, ColumnStart); j <= std::min(ColumnEnd, ncol - 1); ++j) {
                const int c = j + i * ncol;
                const double t = int(in.ibound[c]) == 0 ? 0.0
                                                        : rules.thickness(in.top[c], in.bottom[c], in.head[c],
                                                                          in.layerType[c]);
                if (t > 0.0) {
                    ax[c] = t * dis.DELC.value(i);
                    ay[c] = t * dis.DELR.value(j);
                }
            }
    }

    for (int i = 0; i < nrow; ++i)
        for (int j = 0; j < ncol; ++j) {
            const int c = j + i * ncol;
            if (!rules.getsVector(in.ibound[c], in.head[c], in.bottom[c], in.layerType[c]))
                continue;
            const double porosity = in.porosity.empty() ? rules.defaultPorosity : in.porosity[c];
            const double az = dis.DELR.value(j) * dis.DELC.value(i);
            double value = 0.0;
            FaceMean x, y, z;
            if (!in.right.empty()) {
                if (j > 0 && faceValue(rules, in.right[c - 1], ax[c - 1], porosity, value))
                    x.take(value);
                if (faceValue(rules, in.right[c], ax[c], porosity, value))
                    x.take(value);
            }
            if (!in.front.empty()) {
                if (i > 0 && faceValue(rules, in.front[c - ncol], ay[c - ncol], porosity, value))
                    y.take(value);
                if (faceValue(rules, in.front[c], ay[c], porosity, value))
                    y.take(value);
            }
            if (k > 0 && !in.otherFaces.empty() && faceValue(rules, in.otherFaces[c], az, porosity, value))
                z.take(value);
            if (k < nlay - 1 && !in.lower.empty() && faceValue(rules, in.lower[c], az, porosity, value))
                z.take(value);
            visit(j, i, c, x.mean(), y.mean(), z.mean());
        }
}

template <class Visit>
void ZModflowFlowVector::visitSectionVectors(const PlaneInputs& in, bool columnSection, int index,
                                             Visit&& visit) const
{
    const ZModflowDiscretization& dis = *m_model->discretization;
    const int ncol = dis.NCOL, nrow = dis.NROW, nlay = dis.NLAY;
    const int width = columnSection ? nrow : ncol;
    const CellRules rules = rulesOf(*this, *m_model);
    const bool needAreas = rules.quantity != FlowRate;
    // Along the section: rows of a column section, columns of a row section.
    const int first = std::max(0, columnSection ? RowStart : ColumnStart);
    const int last = std::min(width - 1, columnSection ? RowEnd : ColumnEnd);
    auto alongWidth = [&](int j) { return columnSection ? dis.DELC.value(j) : dis.DELR.value(j); };
    const double acrossWidth = columnSection ? dis.DELR.value(index) : dis.DELC.value(index);

    // inPlane: the area of the face towards the next cell along the section; outOfPlane: the
    // area of the faces across it.
    Values inPlane(in.count, -1.0), outOfPlane(in.count, -1.0);
    if (needAreas)
        for (int k = 0; k < nlay; ++k)
            for (int j = first; j <= last; ++j) {
                const int s = k * width + j;
                const double t = int(in.ibound[s]) == 0 ? 0.0
                                                        : rules.thickness(in.top[s], in.bottom[s], in.head[s],
                                                                          in.layerType[s]);
                if (t > 0.0) {
                    // A column section's in-plane faces are front faces (thickness × DELR of
                    // the column); its out-of-plane faces right faces (thickness × DELC of the row).
                    inPlane[s] = t * acrossWidth;
                    outOfPlane[s] = t * alongWidth(j);
                }
            }

    const Values& alongFaces = columnSection ? in.front : in.right;
    const Values& acrossFaces = columnSection ? in.right : in.front;
    for (int k = 0; k < nlay; ++k)
        for (int j = 0; j < width; ++j) {
            const int s = k * width + j;
            if (!rules.getsVector(in.ibound[s], in.head[s], in.bottom[s], in.layerType[s]))
                continue;
            const double porosity = in.porosity.empty() ? rules.defaultPorosity : in.porosity[s];
            const double az = alongWidth(j) * acrossWidth;
            double value = 0.0;
            FaceMean across, along, z;
            if (!acrossFaces.empty()) {
                if (index > 0 && !in.otherFaces.empty() &&
                    faceValue(rules, in.otherFaces[s], outOfPlane[s], porosity, value))
                    across.take(value);
                if (faceValue(rules, acrossFaces[s], outOfPlane[s], porosity, value))
                    across.take(value);
            }
            if (!alongFaces.empty()) {
                if (j > 0 && faceValue(rules, alongFaces[s - 1], inPlane[s - 1], porosity, value))
                    along.take(value);
                if (faceValue(rules, alongFaces[s], inPlane[s], porosity, value))
                    along.take(value);
            }
            if (!in.lower.empty()) {
                if (k > 0 && faceValue(rules, in.lower[s - width], az, porosity, value))
                    z.take(value);
                if (faceValue(rules, in.lower[s], az, porosity, value))
                    z.take(value);
            }
            const double vx = columnSection ? across.mean() : along.mean();
            const double vy = columnSection ? along.mean() : across.mean();
            visit(k, j, s, vx, vy, z.mean());
        }
}

// ---- Builds ----

namespace {

FlowVector makeVector(double vx, double vy, double vz)
{
    FlowVector v;
    v.vx = vx;
    v.vy = vy;
    v.vz = vz;
    v.vm = std::sqrt(vx * vx + vy * vy + vz * vz);
    v.dataVersion = 1.0;
    return v;
}

}  // namespace

void ZModflowFlowVector::BuildLayerVectors(const QDateTime& time, int k, bool modelCoordinates)
{
    FlowVectors.clear();
    IndexMap.clear();
    PlaneInputs in;
    if (!readLayerInputs(time, k, in))
        return;
    const ZModflowDiscretization& dis = *m_model->discretization;
    FlowVectors.reserve(in.count);
    visitLayerVectors(in, k, [&](int j, int i, int c, double vx, double vy, double vz) {
        FlowVector v = makeVector(vx, vy, vz);
        if (modelCoordinates)
            dis.GetCellCenter(j, i, v.x, v.y);
        else
            dis.GetCellCenterWorld(j, i, v.x, v.y);
        v.cellIndex2D = c;
        v.cellIndex3D = c + k * dis.NCOL * dis.NROW;
        IndexMap.insert(IndexMap.cend(), c, FlowVectors.size());  // cells come in ascending order
        FlowVectors << v;
    });
    finishBuild(ColumnInterval);
    m_bChanged = true;
}

void ZModflowFlowVector::BuildColumnSectionVectors(const QDateTime& time, int column, double exaggeration)
{
    buildSection(time, true, column, exaggeration);
}

void ZModflowFlowVector::BuildRowSectionVectors(const QDateTime& time, int row, double exaggeration)
{
    buildSection(time, false, row, exaggeration);
}

void ZModflowFlowVector::buildSection(const QDateTime& time, bool columnSection, int index, double exaggeration)
{
    QList<FlowVector>& vectors = columnSection ? ColumnSectionVectors : RowSectionVectors;
    QMap<int, int>& indexMap = columnSection ? ColumnSectionIndexMap : RowSectionIndexMap;
    vectors.clear();
    indexMap.clear();
    (columnSection ? m_columnSectionIndex : m_rowSectionIndex) = index;
    PlaneInputs in;
    if (!readSectionInputs(time, columnSection, index, in))
        return;
    const ZModflowDiscretization& dis = *m_model->discretization;
    const QList<double>& edges = columnSection ? dis.rowEdges : dis.columnEdges;
    vectors.reserve(in.count);
    visitSectionVectors(in, columnSection, index, [&](int k, int j, int s, double vx, double vy, double vz) {
        FlowVector v = makeVector(vx, vy, vz);
        v.x = (edges.value(j) + edges.value(j + 1)) / 2.0;
        const double bottom = in.bottom[s];
        double level = in.top[s];
        if (in.layerType[s] == 1)
            level = in.head[s];
        else if (in.layerType[s] != 0)
            level = std::min(in.head[s], in.top[s]);
        v.y = (level + bottom) / 2.0 * exaggeration;
        if (columnSection) {
            v.cellIndex3D = index + (j + k * dis.NROW) * dis.NCOL;
            v.cellIndex2D = s;
        } else {
            v.cellIndex3D = j + (index + k * dis.NROW) * dis.NCOL;
            v.cellIndex2D = j + index * dis.NCOL;
        }
        indexMap.insert(indexMap.cend(), s, vectors.size());  // cells come in ascending order
        vectors << v;
    });
    finishBuild(columnSection ? RowInterval : ColumnInterval);
}

void ZModflowFlowVector::finishBuild(int stride)
{
    if (VectorSize == -1.0 && m_model && m_model->discretization) {
        const double v = stride * 2.0 * m_model->discretization->GetReferenceLength(false);
        const double unit = m_model->lengthUnit == 1 ? 1.0 : lengthUnitFactor(m_model->lengthUnit, 1);
        const double s = v * unit;
        if (s > 0.0) {
            const double p = std::pow(10.0, std::floor(std::log10(s)));
            VectorSize = std::floor(s / p) * p;
        }
    }
    if (onBuilt)
        onBuilt();
}

// ---- Magnitudes ----

bool ZModflowFlowVector::GetLayerMagnitudeRange(const QDateTime& time, int k, double& min, double& max)
{
    PlaneInputs in;
    return layerMagnitudeRange(time, k, in, min, max);
}

bool ZModflowFlowVector::layerMagnitudeRange(const QDateTime& time, int k, PlaneInputs& in, double& min,
                                             double& max)
{
    if (!readLayerInputs(time, k, in))
        return false;
    bool found = false;
    visitLayerVectors(in, k, [&](int, int, int, double vx, double vy, double vz) {
        const double vm = std::sqrt(vx * vx + vy * vy + vz * vz);
        if (!found || vm < min)
            min = vm;
        if (!found || vm > max)
            max = vm;
        found = true;
    });
    return found;
}

bool ZModflowFlowVector::UpdateMagnitudeRange(const QDateTime& time)
{
    if (appContext() && appContext()->animationRecording)
        return false;
    const bool rangeSet = m_vmin != std::numeric_limits<double>::max() && m_vmax != -std::numeric_limits<double>::max();
    if (time == lastDateTime && rangeSet)
        return false;
    if (!m_model)
        return false;
    bool found = false;
    double lowest = 0.0, highest = 0.0;
    PlaneInputs in;
    for (int k = 0; k < m_model->GetNumberOfLayers(); ++k) {
        double min = 0.0, max = 0.0;
        if (!layerMagnitudeRange(time, k, in, min, max))
            continue;
        lowest = found ? std::min(lowest, min) : min;
        highest = found ? std::max(highest, max) : max;
        found = true;
    }
    if (!found)
        return false;
    m_vmin = lowest;
    m_vmax = highest;
    lastDateTime = time;
    return true;
}

bool ZModflowFlowVector::GetCellVelocity(int cellIndex3D, double& horizontal, double& vertical)
{
    ZModflowDiscretization* dis = m_model ? m_model->discretization : nullptr;
    ZModflowFlowResult* budget = m_model ? m_model->GetFlowResult() : nullptr;
    ZModflowHeadResult* heads = m_model ? m_model->GetHeadResult() : nullptr;
    if (!dis || !budget || !heads)
        return false;
    const QDateTime time = m_currentDateTime;
    if (quantity() == FlowRate) {
        horizontal = budget->GetFlowValue(cellIndex3D, time, 1);
        vertical = budget->GetFlowValue(cellIndex3D, time, 0);
        return true;
    }
    const int ncol = dis->NCOL, nrow = dis->NROW, nlay = dis->NLAY;
    const int perLayer = ncol * nrow;
    if (perLayer <= 0 || cellIndex3D < 0 || cellIndex3D >= perLayer * nlay)
        return false;
    const int k = cellIndex3D / perLayer;
    const int c = cellIndex3D % perLayer;
    const int i = c / ncol, j = c % ncol;
    if (int(m_model->GetCellValue(cellIndex3D, QStringLiteral("MDT_IBOUND"))) == 0) {
        horizontal = vertical = 0.0;
        return true;
    }
    const CellRules rules = rulesOf(*this, *m_model);
    const int type = k < dis->layers.size() ? dis->layers.at(k).LAYTYP : 1;
    auto headOf = [&](int index3D) {
        return heads->GetCellValue(time, index3D / perLayer, index3D % perLayer);
    };
    const double head = headOf(cellIndex3D);
    const double bottom = dis->GetCellBottom(j, i, k);
    if (head == ZModflowHeadResult::kNoValue || rules.markedHead(head) || (SkipDryArea && head < bottom))
        return false;
    auto thicknessOf = [&](int jj, int ii) {
        return rules.thickness(dis->GetCellTop(jj, ii, k), dis->GetCellBottom(jj, ii, k), headOf(jj + ii * ncol + k * perLayer),
                               type);
    };
    const double t = thicknessOf(j, i);
    const double rightArea = t * dis->DELC.value(i);
    const double frontArea = t * dis->DELR.value(j);
    double leftArea = rightArea, backArea = frontArea;
    if (j > 0) {
        const double tl = thicknessOf(j - 1, i);
        if (tl > 0.0)
            leftArea = tl * dis->DELC.value(i);
    }
    if (i > 0) {
        const double tb = thicknessOf(j, i - 1);
        if (tb > 0.0)
            backArea = tb * dis->DELR.value(j);
    }
    const double az = dis->DELR.value(j) * dis->DELC.value(i);

    const bool porosityArray = quantity() == PoreVelocity &&
                               ZModflowUtility::modelDataExists(m_model, QStringLiteral("MDT_Porosity"), k, -1, -1);
    auto porosityOf = [&](int index3D) {
        if (quantity() != PoreVelocity)
            return 1.0;
        return porosityArray ? m_model->GetCellValue(index3D, QStringLiteral("MDT_Porosity")) : m_model->defaultPorosity;
    };
    auto take = [&](FaceMean& mean, const char* label, int owner, double area) {
        const double term = budget->GetCellValue(QLatin1String(label), time, owner);
        const double porosity = porosityOf(owner);
        if (term == ZModflowFlowResult::kNoValue || !(area > 0.0) || !(porosity > 0.0))
            return;
        mean.take(term / area / porosity);
    };
    FaceMean x, y, z;
    if (j < ncol - 1)
        take(x, "FLOW RIGHT FACE ", cellIndex3D, rightArea);
    if (j > 0)
        take(x, "FLOW RIGHT FACE ", cellIndex3D - 1, leftArea);
    if (i < nrow - 1)
        take(y, "FLOW FRONT FACE ", cellIndex3D, frontArea);
    if (i > 0)
        take(y, "FLOW FRONT FACE ", cellIndex3D - ncol, backArea);
    if (k < nlay - 1)
        take(z, "FLOW LOWER FACE ", cellIndex3D, az);
    if (k > 0)
        take(z, "FLOW LOWER FACE ", cellIndex3D - perLayer, az);
    horizontal = std::sqrt(x.mean() * x.mean() + y.mean() * y.mean());
    vertical = std::fabs(z.mean());
    return true;
}

// ---- Storage ----

namespace {

template <class Visit>
void visitDetails(ZModflowFlowVector& v, Visit&& visit)
{
    visit("Vector_Expanded", v.Vector_Expanded);
    visit("Column_Expanded", v.Column_Expanded);
    visit("Row_Expanded", v.Row_Expanded);
    visit("Layer_Expanded", v.Layer_Expanded);
    visit("Misc_Expanded", v.Misc_Expanded);
    visit("Sync", v.Sync);
    visit("SkipDryArea", v.SkipDryArea);
    visit("stressPeriod", v.stressPeriod);
    visit("timeStep", v.timeStep);
    visit("layer", v.layer);
    visit("VectorType", v.VectorType);
    visit("VectorSize", v.VectorSize);
    visit("vLowerThreshold", v.vLowerThreshold);
    visit("vUpperThreshold", v.vUpperThreshold);
    visit("color", v.color);
    visit("ColumnStart", v.ColumnStart);
    visit("ColumnEnd", v.ColumnEnd);
    visit("ColumnInterval", v.ColumnInterval);
    visit("RowStart", v.RowStart);
    visit("RowEnd", v.RowEnd);
    visit("RowInterval", v.RowInterval);
    visit("LayerStart", v.LayerStart);
    visit("LayerEnd", v.LayerEnd);
    visit("LayerInterval", v.LayerInterval);
    visit("m_vmax", v.m_vmax);
    visit("m_vmin", v.m_vmin);
    visit("lastDateTime", v.lastDateTime);
    visit("IndexMap", v.IndexMap);
    visit("FlowVectors", v.FlowVectors);
}

}  // namespace

QString ZModflowFlowVector::rowName() const
{
    return m_qsObjectType + m_id + QStringLiteral("_XML");
}

QByteArray ZModflowFlowVector::composeXML()
{
    return composeDocument(true, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement(QStringLiteral("Details"));
        visitDetails(*this, RecordXml::Writer{writer});
        writer.writeEndElement();
    });
}

bool ZModflowFlowVector::writeXML()
{
    if (!m_bChanged)
        return true;
    if (!m_model)
        return false;
    const QByteArray document = composeXML();
    m_bChanged = false;
    return ZModflowUtility::writeByteArrayGlobal(m_model->m_id, kTable, rowName(), document);
}

bool ZModflowFlowVector::readDocument(const QByteArray& document, QString* error)
{
    FlowVectors.clear();
    IndexMap.clear();
    m_bChanged = false;
    bool legacyVectors = false;
    auto readElement = [&](QXmlStreamReader& reader) {
        if (reader.name() == QLatin1String("Details")) {
            visitDetails(*this, RecordXml::Reader{reader.attributes()});
            reader.skipCurrentElement();
        } else if (reader.name() == QLatin1String("FlowVector")) {
            FlowVector v;
            v.readXML(reader, false);
            FlowVectors << v;
            legacyVectors = true;
        } else {
            reader.skipCurrentElement();
        }
    };
    const bool ok = parseDocument(document, readElement, error);
    if (legacyVectors)
        m_bChanged = true;  // the next save writes the current form
    return ok;
}

bool ZModflowFlowVector::readXML()
{
    QByteArray document;
    if (!m_model || !ZModflowUtility::readByteArrayGlobal(m_model->m_id, kTable, rowName(), document))
        return false;
    QString error;
    if (!readDocument(document, &error)) {
        UserInteraction::warning(QStringLiteral("%1: %2").arg(QStringLiteral("ZModflowFlowVector::readXML"), error));
        return false;
    }
    return true;
}

bool ZModflowFlowVector::deleteXML()
{
    m_bChanged = true;
    return m_model && ZModflowUtility::deleteModelData(m_model->m_id, kTable, rowName(), -1, -1, -1);
}
