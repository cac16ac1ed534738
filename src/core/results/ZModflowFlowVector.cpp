/*
 * Turns the face flows, heads and grid arrays of one point in time into a flow vector per cell,
 * for the plan view of a layer or for a column or row section. A build fills a PlaneInputs, walks
 * its cells under CellRules, averages opposite faces with FaceMean and hands the three components
 * to a visitor, which appends a vector or does nothing while the walk itself widens a magnitude
 * range. Layer passes run downwards from layer 0, so that the lower faces of one layer become the
 * upper faces of the next, and the kept grid arrays must be refreshed before a layer is read. The
 * settings, the magnitude range and the plan-view vectors are stored as one XML document in the
 * model's data store.
 */
#include "core/results/ZModflowFlowVector.h"

#include "core/app/UnitConversions.h"
#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/values/Base64ValueCodec.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "core/model/GridGeometry.h"
#include "core/model/KeptLayerArrays.h"
#include "core/values/RecordXml.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowHeadResult.h"

#include <QXmlStreamReader>
#include <QtEndian>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

// An IBOUND value as the engine's integer: it truncates to 0 (inactive) when below 1 in size.
// Compared as a real, so that a stored value beyond the range of int converts nothing.
inline bool inactiveIbound(double value)
{
    // The sign does not matter: -1 and 1 are both active, while 0.4 and -0.4 are inactive.
    return std::fabs(value) < 1.0;
}

const QString kTable = QStringLiteral("ModelData");

// A model array cut to a layer or a section; empty when it could not be read.
using Values = std::vector<double>;

// A budget term or heads of a build's cells as the result files hold them (single precision),
// with the correction term the budget adds to a face flow where it has one. Values are taken in
// double precision, the correction added to each.
class CellFloats
{
public:
    bool empty() const { return !m_values; }
    double operator[](size_t i) const
    {
        // Both parts are widened before the sum, which keeps small corrections: 16777216 plus 1
        // gives 16777217 here, where a single-precision sum would stay at 16777216.
        return m_correction ? double(m_values[i]) + double(m_correction[i]) : double(m_values[i]);
    }
    // A correction belongs to the values it was read with, so new values drop the old one. For
    // that reason set() has to come before correct().
    void set(std::unique_ptr<float[]> values)
    {
        m_values = std::move(values);
        m_correction.reset();
    }
    // A correction of a term that is missing stays unused.
    void correct(std::unique_ptr<float[]> correction)
    {
        if (m_values)
            m_correction = std::move(correction);
    }
    void clear() { set(nullptr); }
    const float* values() const { return m_values.get(); }
    const float* correction() const { return m_correction.get(); }
    bool corrected() const { return bool(m_correction); }

private:
    std::unique_ptr<float[]> m_values;
    std::unique_ptr<float[]> m_correction;
};

// An array of a build's cells: values the build read itself, or values kept between builds.
class CellValues
{
public:
    bool empty() const { return !m_data || m_data->empty(); }
    // Reads without a check; callers ask empty() first, as the pointer is null without data.
    double operator[](size_t i) const { return m_values[i]; }
    const double* data() const { return m_values; }
    void share(std::shared_ptr<const Values> data)
    {
        // Holding a share of the array keeps the pointer taken from it valid for as long as this
        // object uses it, even if the cache gives up its own share in the meantime.
        m_data = std::move(data);
        m_values = m_data ? m_data->data() : nullptr;
    }
    void assign(Values values) { share(std::make_shared<const Values>(std::move(values))); }
    void clear() { share(nullptr); }

private:
    std::shared_ptr<const Values> m_data;
    const double* m_values = nullptr;
};

// Values of the grid arrays kept between builds: three arrays of about 2.7 million cells.
constexpr qint64 kKeptGridValues = 8'000'000;

int defaultStride(int count)
{
    // Rounds up, so that at most about 100 steps cover the count: 100 cells give 1, 101 give 2,
    // 250 give 3, and a count of 0 gives 0.
    return (count + 99) / 100;
}

// The mean of the face values taken; 0 without any.
struct FaceMean
{
    // A face that is not taken does not count as a zero: a cell with one face value of 6 has a
    // mean of 6, not 3, while faces of 6 and 2 give 4.
    double sum = 0.0;
    int count = 0;
    void take(double value)
    {
        sum += value;
        ++count;
    }
    // sum * 0.5 is sum / 2 to the last bit, without the division.
    double mean() const { return count == 2 ? sum * 0.5 : count ? sum / count : 0.0; }
};

}  // namespace

// Everything a build reads for a layer or a section, as arrays of its cells.
struct ZModflowFlowVector::PlaneInputs
{
    // Columns times rows for a layer, cells along the section times layers for a section. Every
    // array below that is not empty has this many values.
    int count = 0;
    CellFloats head;
    // Porosity may stay empty; the walks then use the model's default porosity for every cell.
    CellValues ibound, top, bottom, porosity;
    CellFloats right, front, lower;  // the cell's own faces (R, F, L)
    // It is -1 while `lower` holds nothing that the next layer could take over.
    int lowerLayer = -1;          // plan view: the layer whose lower faces `lower` holds
    QDateTime lowerTime;
    CellFloats otherFaces;        // plan view: L of the layer above; sections: the out-of-plane
                                  // term of the previous column (R) or row (F)
    std::vector<int> layerType;   // sections, per cell: the LAYTYP of its layer
    int planLayerType = 1;        // plan view: the LAYTYP of the layer
};

const ZFDModel* ZModflowFlowVector::modelObject() const
{
    return m_model;
}

const ModelGrid* ZModflowFlowVector::grid() const
{
    return m_model ? &m_model->grid() : nullptr;
}

ZModflowFlowVector::ZModflowFlowVector(ZModflowData* model, ZItemLink* item)
    : ZObjectData(item), m_model(model), m_gridArrays(std::make_unique<KeptLayerArrays>(kKeptGridValues))
{
    m_Type = XEnum::MDT_FlowVector;
    m_qsObjectType = modelDataTypeName(XEnum::MDT_FlowVector);
    m_qsDisplayName = QStringLiteral("Flow Vectors");
    m_qsDescription = QStringLiteral("Flow Vectors");
    if (m_model) {
        // The region of interest starts out as the whole grid; the end indices are inclusive,
        // hence the -1.
        const int ncol = m_model->GetNumberOfColumns();
        const int nrow = m_model->GetNumberOfRows();
        const int nlay = m_model->grid().GetNumberOfLayers();
        stressPeriod = m_model->grid().currentStressPeriod;
        timeStep = m_model->grid().currentTimeStep;
        layer = m_model->grid().currentLayer;
        ColumnEnd = ncol - 1;
        RowEnd = nrow - 1;
        LayerEnd = nlay - 1;
        // Columns and rows share the coarser of their two strides, at most 10: 350 columns (4) and
        // 120 rows (2) both get 4.
        const int planeStride = std::min(std::max(defaultStride(ncol), defaultStride(nrow)), 10);
        // A stride longer than the grid falls back to 1: with 1500 columns and 5 rows the shared
        // stride is 10, so columns keep 10 and rows get 1.
        ColumnInterval = planeStride > ncol ? 1 : planeStride;
        RowInterval = planeStride > nrow ? 1 : planeStride;
        LayerInterval = defaultStride(nlay) > nlay ? 1 : defaultStride(nlay);
        m_currentDateTime = m_model->m_currentDateTime;
        m_bAnimated = m_model->m_bAnimated;
        m_bTemporalDataAvailable = m_model->m_bTemporalDataAvailable;
    }
    // A new object counts as changed, as writeXML() stores nothing otherwise.
    m_bChanged = true;
}

// Defined here, where KeptLayerArrays is a complete type, which the unique_ptr holding the kept
// arrays needs in order to destroy them.
ZModflowFlowVector::~ZModflowFlowVector() = default;

bool ZModflowFlowVector::loadData()
{
    // Vectors survive a reload only when Sync is Locked; a locked but empty list is still built
    // below.
    if (Sync != Locked)
        FlowVectors.clear();
    if (!FlowVectors.isEmpty())
        return true;
    // One pass reads every layer once for the range and the vectors of the object's layer.
    if (magnitudeRangeWanted(m_currentDateTime))
        magnitudePass(m_currentDateTime, layer, false);
    else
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
    FlowVectorList& vectors = columnSection ? ColumnSectionVectors : RowSectionVectors;
    // A reference to the index of the matching kind of section; buildSection() updates the same
    // member, so the next call compares with the section built last.
    int& madeFor = columnSection ? m_columnSectionIndex : m_rowSectionIndex;
    // Locked vectors stay only for the section they were made for.
    if (Sync != Locked || madeFor != index)
        vectors.clear();
    if (vectors.isEmpty()) {
        buildSection(m_currentDateTime, columnSection, index, exaggeration);
        m_bChanged = true;
    }
}

// ---- Inputs ----

bool ZModflowFlowVector::readLayerInputs(const QDateTime& time, int k, PlaneInputs& in)
{
    // The lower faces of the layer above, read for that layer in the same pass, are this layer's
    // upper faces.
    const bool aboveRead = k > 0 && in.lowerLayer == k - 1 && in.lowerTime == time;
    // Reset after the test above and before the first return: if this read fails early, the next
    // layer must not mistake what is left in `lower` for its upper faces.
    in.lowerLayer = -1;
    ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    ZModflowFlowResult* budget = m_model ? m_model->results().GetFlowResult() : nullptr;
    ZModflowHeadResult* heads = m_model ? m_model->results().GetHeadResult() : nullptr;
    // ScanFlowTerms() stands last, so it runs only once the model, its results and the quantity
    // are known to be there.
    if (!dis || !budget || !heads || quantity() < 0 || !budget->ScanFlowTerms())
        return false;
    // Both ends of the simulated period are included.
    if (!time.isValid() || time < dis->GetStartDateTime() || time > dis->GetEndDateTime())
        return false;
    const int ncol = dis->NCOL, nrow = dis->NROW, nlay = dis->NLAY;
    if (k < 0 || k >= nlay)
        return false;
    in.count = ncol * nrow;
    in.head.set(heads->GetLayerValues(time, k));
    if (in.head.empty())
        return false;
    in.right.set(budget->GetFlowRightFace(time, k));
    in.front.set(budget->GetFlowFrontFace(time, k));
    // One of the two horizontal terms may be missing and then leaves its component at 0; without
    // both there is nothing to build.
    if (in.right.empty() && in.front.empty())
        return false;
    if (aboveRead) {
        // The swap hands over the values together with their correction and spares a second read.
        // What lands in `lower` is replaced further down.
        std::swap(in.otherFaces, in.lower);
    } else if (k > 0) {
        // Taken when a pass starts below the top layer or when the layer above could not be read
        // up to its lower faces.
        in.otherFaces.set(budget->GetFlowLowerFace(time, k - 1));
        in.otherFaces.correct(budget->GetFlowLowerFaceCorrection(time, k - 1));
    } else {
        in.otherFaces.clear();  // the top layer has no upper faces
    }
    in.lower.set(budget->GetFlowLowerFace(time, k));
    in.right.correct(budget->GetFlowRightFaceCorrection(time, k));
    in.front.correct(budget->GetFlowFrontFaceCorrection(time, k));
    in.lower.correct(budget->GetFlowLowerFaceCorrection(time, k));
    // Noted before the grid arrays are read: the lower faces remain good for the next layer even
    // if an array of this layer turns out to be missing.
    in.lowerLayer = k;
    in.lowerTime = time;

    // Shares a kept array instead of copying it. The callers run refreshGridArrays() for the layer
    // beforehand.
    auto readLayer = [&](const char* name, CellValues& out) {
        std::shared_ptr<const Values> values = m_gridArrays->values(QLatin1String(name), k);
        // An array whose size does not match the layer is treated like a missing one, since the
        // walks index it without a bounds check.
        out.share(values && int(values->size()) == in.count ? std::move(values) : nullptr);
    };
    readLayer("MDT_IBOUND", in.ibound);
    readLayer("MDT_CellTop", in.top);
    readLayer("MDT_CellBottom", in.bottom);
    if (in.ibound.empty() || in.top.empty() || in.bottom.empty())
        return false;
    // The same PlaneInputs serves layer after layer, so the porosity of the previous layer has to
    // go first. A missing porosity array is no failure, unlike the three arrays above.
    in.porosity.clear();
    if (quantity() == PoreVelocity)
        readLayer("MDT_Porosity", in.porosity);
    // A layer without an entry counts as type 1, whose thickness follows the head.
    in.planLayerType = k < dis->layers.size() ? dis->layers.at(k).LAYTYP : 1;
    return true;
}

// Has the kept arrays cover the given layers, both ends included, for the names that
// readLayerInputs() will ask for. Porosity is requested for pore velocities only, so the call
// belongs after any change of the quantity and before the reads.
void ZModflowFlowVector::refreshGridArrays(int firstLayer, int lastLayer)
{
    ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    if (!dis)
        return;
    QStringList names{QStringLiteral("MDT_IBOUND"), QStringLiteral("MDT_CellTop"), QStringLiteral("MDT_CellBottom")};
    if (quantity() == PoreVelocity)
        names << QStringLiteral("MDT_Porosity");
    m_gridArrays->refresh(m_model->m_id, names, firstLayer, lastLayer, dis->NCOL * dis->NROW);
}

bool ZModflowFlowVector::readSectionInputs(const QDateTime& time, bool columnSection, int index, PlaneInputs& in)
{
    // Unlike a layer read, this expects a fresh PlaneInputs: `otherFaces` and the grid arrays are
    // not cleared here when nothing replaces them.
    ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    ZModflowFlowResult* budget = m_model ? m_model->results().GetFlowResult() : nullptr;
    ZModflowHeadResult* heads = m_model ? m_model->results().GetHeadResult() : nullptr;
    if (!dis || !budget || !heads || quantity() < 0 || !budget->ScanFlowTerms())
        return false;
    if (!time.isValid() || time < dis->GetStartDateTime() || time > dis->GetEndDateTime())
        return false;
    const int ncol = dis->NCOL, nrow = dis->NROW, nlay = dis->NLAY;
    if (index < 0 || index >= (columnSection ? ncol : nrow))
        return false;
    // Section arrays run along the section first and then down the layers. For a column section of
    // 40 rows and 3 layers, count is 120 and row 5 of layer 2 sits at 2 * 40 + 5 = 85.
    const int width = columnSection ? nrow : ncol;
    in.count = width * nlay;
    in.head.set(columnSection ? heads->GetColumnSection(time, index) : heads->GetRowSection(time, index));
    if (in.head.empty())
        return false;
    if (columnSection) {
        in.right.set(budget->GetFlowRightFaceColumn(time, index));
        in.front.set(budget->GetFlowFrontFaceColumn(time, index));
        in.lower.set(budget->GetFlowLowerFaceColumn(time, index));
        in.right.correct(budget->GetFlowRightFaceCorrectionColumn(time, index));
        in.front.correct(budget->GetFlowFrontFaceCorrectionColumn(time, index));
        in.lower.correct(budget->GetFlowLowerFaceCorrectionColumn(time, index));
        // At least one term lying in the plane of the section is needed: front or lower faces
        // here, right or lower faces for a row section. The term across the plane cannot carry a
        // section alone.
        if (in.front.empty() && in.lower.empty())
            return false;
        // The first column has no column before it, so `otherFaces` stays empty and the across
        // component comes from the cell's own faces.
        if (index > 0) {
            in.otherFaces.set(budget->GetFlowRightFaceColumn(time, index - 1));
            in.otherFaces.correct(budget->GetFlowRightFaceCorrectionColumn(time, index - 1));
        }
    } else {
        in.right.set(budget->GetFlowRightFaceRow(time, index));
        in.front.set(budget->GetFlowFrontFaceRow(time, index));
        in.lower.set(budget->GetFlowLowerFaceRow(time, index));
        in.right.correct(budget->GetFlowRightFaceCorrectionRow(time, index));
        in.front.correct(budget->GetFlowFrontFaceCorrectionRow(time, index));
        in.lower.correct(budget->GetFlowLowerFaceCorrectionRow(time, index));
        if (in.right.empty() && in.lower.empty())
            return false;
        if (index > 0) {
            in.otherFaces.set(budget->GetFlowFrontFaceRow(time, index - 1));
            in.otherFaces.correct(budget->GetFlowFrontFaceCorrectionRow(time, index - 1));
        }
    }

    auto readSection = [&](const char* name, CellValues& out, double fill) {
        QList<double> list;
        const QString key = QLatin1String(name);
        const bool complete =
            columnSection
                ? ModelDataStore::readColumnSection(m_model->m_id, kTable, key, nlay, nrow, ncol, index, -1, -1, list, fill)
                : ModelDataStore::readRowSection(m_model->m_id, kTable, key, nlay, ncol, index, -1, -1, list, fill);
        // A list of any other length is dropped, which leaves the array empty and lets the test
        // below stop the build.
        if (list.size() == in.count)
            out.assign(Values(list.begin(), list.end()));
        return complete;
    };
    readSection("MDT_IBOUND", in.ibound, 0.0);
    readSection("MDT_CellTop", in.top, 0.0);
    readSection("MDT_CellBottom", in.bottom, 0.0);
    if (in.ibound.empty() || in.top.empty() || in.bottom.empty())
        return false;
    // The model's default porosity goes along as the fill value, where the other arrays pass 0.
    if (quantity() == PoreVelocity)
        readSection("MDT_Porosity", in.porosity, m_model->defaultPorosity());
    in.layerType.resize(in.count);
    for (int s = 0; s < in.count; ++s) {
        // The layer follows from the position: with a width of 40, position 85 lies in layer 85 /
        // 40 = 2.
        const int k = s / width;
        in.layerType[s] = k < dis->layers.size() ? dis->layers.at(k).LAYTYP : 1;
    }
    return true;
}

// ---- Cell rules ----

namespace {

bool confined(int layerType)
{
    // Cells of these two types take the full cell height as thickness, whatever the head; other
    // types limit it by the head.
    return layerType == 0 || layerType == 2;
}

}  // namespace

// The cells that get a vector and the thickness of the horizontal faces, shared by every build.
struct CellRules
{
    double hnoflo = 0.0;
    double hdry = 0.0;
    // An infinite reach sends every head to the full comparison, so the rules also work before
    // setMarkers() has been called.
    double nofloReach = std::numeric_limits<double>::infinity();
    double dryReach = std::numeric_limits<double>::infinity();
    bool skipDry = true;
    int quantity = 0;
    double defaultPorosity = 0.2;

    // isAlmostEqual(a, b, 1e-4, 0.0, 2) written out, as it is asked twice for every cell of a
    // build; the tests are combined without branches, which a processor cannot predict when
    // marked and unmarked heads alternate.
    static bool nearlyEqual(double a, double b)
    {
        const double d = std::fabs(a - b);
        // For a marker of -999.99 the tolerance is about 0.1: a head of -999.9 counts as marked,
        // one of -999.8 does not. The test a == b also covers equal infinities, whose difference
        // is not a number.
        return (a == b) | (d <= std::fabs(1e-4 * a)) | (d <= std::fabs(1e-4 * b)) | (d <= 0.0);
    }
    // Finite heads nearly equal to a marker lie within about 1.0001e-4 of its size from it, so
    // beyond twice that the full test is passed over; infinite heads (nearly equal to every
    // marker) and markers too small for the margin to hold in floating point take the full test.
    static double reachOf(double marker)
    {
        const double size = std::fabs(marker);
        // The reach of -999.99 is about 0.2 and that of 1e30 is 2e26. A marker of 0 has a reach of
        // 0, which is exact, because no other finite head is nearly equal to 0.
        return size == 0.0 || size > 1e-290 ? 2e-4 * size : std::numeric_limits<double>::infinity();
    }
    // The markers and their reaches must change together; a marker assigned directly would leave
    // the quick test in markedHead() working with the old distance.
    void setMarkers(double noflo, double dry)
    {
        hnoflo = noflo;
        hdry = dry;
        nofloReach = reachOf(noflo);
        dryReach = reachOf(dry);
    }
    bool markedHead(double head) const
    {
        // The quick way out applies only if the head is finite and clear of both markers. The
        // tests are joined with & rather than && to avoid branches, which is harmless as none of
        // them has a side effect.
        if (std::isfinite(head) & (std::fabs(head - hnoflo) > nofloReach) & (std::fabs(head - hdry) > dryReach))
            return false;
        return nearlyEqual(head, hnoflo) | nearlyEqual(head, hdry);
    }
    bool getsVector(double ibound, double head, double bottom, int layerType) const
    {
        // For pore velocities in a layer whose thickness follows the head, a head below the bottom
        // does not skip the cell. Its own right and front faces then have no area and drop out,
        // while the vertical faces still count.
        const bool dryTestApplies = quantity != ZModflowFlowVector::PoreVelocity || confined(layerType);
        // A head exactly at the bottom is not dry.
        const bool dry = skipDry && dryTestApplies && bottom > head;
        return !(inactiveIbound(ibound) | markedHead(head) | dry);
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

// Takes a snapshot of the settings; each walk makes its own, so changed settings act from the next
// build on.
CellRules rulesOf(const ZModflowFlowVector& v, const ZModflowData& model)
{
    CellRules rules;
    rules.setMarkers(model.runSettings().HNOFLOW, model.runSettings().HDRY);
    rules.skipDry = v.SkipDryArea != 0;
    rules.quantity = v.quantity();
    rules.defaultPorosity = model.defaultPorosity();
    return rules;
}

// The value one face gives a component: its flow, or the flow per unit area (per unit area and
// porosity for pore velocities); false when the face is not taken.
template <int quantity>
bool faceValueOf(double flow, double area, double porosity, double& value)
{
    // Flow rates ignore the area, so the placeholder area of -1 does not exclude a face here.
    if (quantity == ZModflowFlowVector::FlowRate) {
        value = flow;
        return true;
    }
    // Written as a negated comparison so that an area that is not a number is refused as well; the
    // porosity test below works the same way.
    if (!(area > 0.0))
        return false;
    // A flow of 12 through an area of 60 gives a Darcy velocity of 0.2, and with a porosity of
    // 0.25 a pore velocity of 0.8. `value` may be written even if false is returned, so callers
    // read it only after true.
    value = flow / area;
    if (quantity == ZModflowFlowVector::PoreVelocity) {
        if (!(porosity > 0.0))
            return false;
        value /= porosity;
    }
    return true;
}

bool faceValue(const CellRules& rules, double flow, double area, double porosity, double& value)
{
    // Section walks choose the quantity here for every face, while layer walks choose it once
    // through withQuantity(). In both, any other quantity is handled as pore velocity.
    switch (rules.quantity) {
    case ZModflowFlowVector::FlowRate: return faceValueOf<ZModflowFlowVector::FlowRate>(flow, area, porosity, value);
    case ZModflowFlowVector::DarcyVelocity:
        return faceValueOf<ZModflowFlowVector::DarcyVelocity>(flow, area, porosity, value);
    default: return faceValueOf<ZModflowFlowVector::PoreVelocity>(flow, area, porosity, value);
    }
}

// Calls cells(std::integral_constant<int, quantity>()) with the rules' quantity, so that the
// cells of a build are visited by code made for it.
template <class Cells>
void withQuantity(const CellRules& rules, Cells&& cells)
{
    switch (rules.quantity) {
    case ZModflowFlowVector::FlowRate: cells(std::integral_constant<int, ZModflowFlowVector::FlowRate>()); break;
    case ZModflowFlowVector::DarcyVelocity:
        cells(std::integral_constant<int, ZModflowFlowVector::DarcyVelocity>());
        break;
    default: cells(std::integral_constant<int, ZModflowFlowVector::PoreVelocity>()); break;
    }
}

// The face areas of one grid row of a layer as a plan-view build takes them: the areas of the
// cells' right and front faces (-1 where a cell has none), those of the row behind kept for the
// back faces of the next row. The face terms are read in place, each with its correction.
struct PlanRow
{
    // Starting at -1 means the first row finds no area behind it, and -1 is refused by the area
    // test for velocities.
    explicit PlanRow(int ncol) : areaX(size_t(ncol), -1.0), areaY(size_t(ncol), -1.0), areaYBehind(size_t(ncol), -1.0)
    {
    }
    Values areaX, areaY, areaYBehind;
};

}  // namespace

namespace {

// A face term of a plan-view pass read in place through plain pointers, so that the loop over a
// layer's cells keeps them in registers: single-precision values, or values with the budget's
// correction added in double precision.
struct PlainTerm
{
    const float* values = nullptr;
    // There is no null test: a missing term yields a null pointer, and the walk reads a term only
    // if its has... flag is set.
    double operator[](size_t i) const { return double(values[i]); }
};

struct CorrectedTerm
{
    const float* values = nullptr;
    const float* correction = nullptr;
    double operator[](size_t i) const
    {
        // The test is still needed in the corrected walk, because one term may have a correction
        // while another has none.
        return correction ? double(values[i]) + double(correction[i]) : double(values[i]);
    }
};

template <class Term>
Term termOf(const CellFloats& floats);

template <>
PlainTerm termOf<PlainTerm>(const CellFloats& floats)
{
    return PlainTerm{floats.values()};
}

template <>
CorrectedTerm termOf<CorrectedTerm>(const CellFloats& floats)
{
    return CorrectedTerm{floats.values(), floats.correction()};
}

}  // namespace

// The smallest and largest squared magnitude taken, in the order taken; found false before the
// first.
struct ZModflowFlowVector::SquaredRange
{
    bool found = false;
    double lowest = 0.0, highest = 0.0;
    void take(double squared)
    {
        lowest = found ? std::min(lowest, squared) : squared;
        highest = found ? std::max(highest, squared) : squared;
        found = true;
    }
};

template <class Visit>
void ZModflowFlowVector::visitLayerVectors(const PlaneInputs& in, int k, SquaredRange& range, Visit&& visit) const
{
    const CellRules rules = rulesOf(*this, *m_model);
    // One corrected term is enough to send all four through the corrected walk; the plain walk
    // would silently leave the correction out.
    const bool corrected = in.right.corrected() || in.front.corrected() || in.lower.corrected()
                           || in.otherFaces.corrected();
    withQuantity(rules, [&](auto kind) {
        // The quantity travels in the type of `kind`, which makes it a compile-time constant and a
        // valid template argument.
        constexpr int quantity = decltype(kind)::value;
        if (corrected)
            visitLayerCells<quantity, CorrectedTerm>(in, k, range, visit);
        else
            visitLayerCells<quantity, PlainTerm>(in, k, range, visit);
    });
}

// Each face belongs to one cell: a cell's left face is the right face of the cell before it, its
// back face the front face of the same column in the previous row. The inputs must come from a
// successful readLayerInputs() for layer k. The range passed in is widened, not reset, so that one
// range can span several layers.
template <int quantity, class Term, class Visit>
void ZModflowFlowVector::visitLayerCells(const PlaneInputs& in, int k, SquaredRange& range, Visit& visit) const
{
    const CellRules rules = rulesOf(*this, *m_model);
    SquaredRange taken = range;  // a local, which the loop keeps in registers
    const ZModflowDiscretization& dis = *m_model->grid().discretization;
    const int ncol = dis.NCOL, nrow = dis.NROW, nlay = dis.NLAY;
    constexpr bool needAreas = quantity != FlowRate;
    const int layerType = in.planLayerType;
    const bool hasRight = !in.right.empty(), hasFront = !in.front.empty();
    // The top layer has no faces above and the bottom layer none below, so each averages a single
    // vertical face. If both are absent, vz is 0.
    const bool hasUpper = k > 0 && !in.otherFaces.empty(), hasLower = k < nlay - 1 && !in.lower.empty();
    const Term right = termOf<Term>(in.right), front = termOf<Term>(in.front);
    const Term upper = termOf<Term>(in.otherFaces), lower = termOf<Term>(in.lower);
    const float* const head = in.head.values();
    const double* const ibound = in.ibound.data();
    const double* const top = in.top.data();
    const double* const bottom = in.bottom.data();
    const double* const porosity = in.porosity.empty() ? nullptr : in.porosity.data();
    const double defaultPorosity = rules.defaultPorosity;
    // Cells outside the region of interest own no face areas.
    const int firstAreaRow = std::max(0, RowStart), lastAreaRow = std::min(RowEnd, nrow - 1);
    // Cells outside the region still get vectors, but for velocities the faces they own do not
    // count. With ColumnStart at 5, the left face of column 5 belongs to column 4 and is left out,
    // so vx there is the right face alone. Flow rates need no area and are not affected.
    const int firstAreaColumn = std::max(0, ColumnStart), lastAreaColumn = std::min(ColumnEnd, ncol - 1);
    Values widths(static_cast<size_t>(ncol));
    for (int j = 0; j < ncol; ++j)
        widths[size_t(j)] = dis.DELR.value(j);

    PlanRow row(ncol);
    for (int i = 0; i < nrow; ++i) {
        const size_t first = size_t(i) * size_t(ncol);
        const double height = dis.DELC.value(i);
        // Has to happen before this row's areas are filled in: afterwards areaYBehind holds those
        // of row i - 1, and the older ones now in areaY are overwritten below.
        if (hasFront)
            std::swap(row.areaY, row.areaYBehind);
        if (needAreas) {
            // Both arrays still hold areas of earlier rows, and the loop below writes only cells
            // with a thickness, so the rest must go back to -1.
            std::fill(row.areaX.begin(), row.areaX.end(), -1.0);
            std::fill(row.areaY.begin(), row.areaY.end(), -1.0);
            // The row test sits in the loop condition, so a row outside the region runs no step
            // and keeps its -1 areas.
            for (int j = firstAreaColumn; i >= firstAreaRow && i <= lastAreaRow && j <= lastAreaColumn; ++j) {
                const size_t c = first + size_t(j);
                const double t = inactiveIbound(ibound[c]) ? 0.0
                                                     : rules.thickness(top[c], bottom[c], double(head[c]), layerType);
                if (t > 0.0) {
                    // The right face spans the height of the row, the front face the width of the
                    // column: a thickness of 5 in a cell 50 wide and 100 high gives 500 for the
                    // right face and 250 for the front face.
                    row.areaX[size_t(j)] = t * height;
                    row.areaY[size_t(j)] = t * widths[size_t(j)];
                }
            }
        }
        const double* const areaX = row.areaX.data();
        const double* const areaY = row.areaY.data();
        const double* const areaYBehind = row.areaYBehind.data();
        for (int j = 0; j < ncol; ++j) {
            const size_t c = first + size_t(j);
            if (!rules.getsVector(ibound[c], double(head[c]), bottom[c], layerType))
                continue;
            const double n = porosity ? porosity[c] : defaultPorosity;
            // The upper and lower faces share the plan area of the cell, so a single value serves
            // both.
            const double az = needAreas ? widths[size_t(j)] * height : -1.0;
            // A face that gives no value is left out of the mean instead of entering as 0. The
            // porosity is that of the cell receiving the vector, also for faces owned by a
            // neighbour.
            auto take = [n](FaceMean& mean, double flow, double area) {
                double value = 0.0;
                if (faceValueOf<quantity>(flow, area, n, value))
                    mean.take(value);
            };
            FaceMean x, y, z;
            if (hasRight) {
                // Without this test, c - 1 would reach the last cell of the previous row. With 10
                // columns, cell 23 is row 2, column 3: its left face is stored at 22 and its back
                // face at 13.
                if (j > 0)
                    take(x, right[c - 1], areaX[j - 1]);
                take(x, right[c], areaX[j]);
            }
            if (hasFront) {
                if (i > 0)
                    take(y, front[c - size_t(ncol)], areaYBehind[j]);
                take(y, front[c], areaY[j]);
            }
            if (hasUpper)
                take(z, upper[c], az);
            if (hasLower)
                take(z, lower[c], az);
            const double vx = x.mean(), vy = y.mean(), vz = z.mean();
            // Every cell that gets a vector counts towards the range, whatever the visitor does
            // with it.
            taken.take(vx * vx + vy * vy + vz * vz);
            // The visitor receives the column before the row, then the cell's index within its
            // layer.
            visit(j, i, int(c), vx, vy, vz);
        }
    }
    // The widened range goes back to the caller only here, after the last cell.
    range = taken;
}

template <class Visit>
void ZModflowFlowVector::visitSectionVectors(const PlaneInputs& in, bool columnSection, int index,
                                             Visit&& visit) const
{
    const ZModflowDiscretization& dis = *m_model->grid().discretization;
    const int ncol = dis.NCOL, nrow = dis.NROW, nlay = dis.NLAY;
    const int width = columnSection ? nrow : ncol;
    const CellRules rules = rulesOf(*this, *m_model);
    const bool needAreas = rules.quantity != FlowRate;
    // Along the section: rows of a column section, columns of a row section.
    const int first = std::max(0, columnSection ? RowStart : ColumnStart);
    // The region limits a section only along its length; all layers take part.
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
                // Inactive cells own no face area. Cells with heads at a marker have none either,
                // unless their layer is confined.
                const double t = inactiveIbound(in.ibound[s]) ? 0.0
                                                        : rules.thickness(in.top[s], in.bottom[s], in.head[s],
                                                                          in.layerType[s]);
                if (t > 0.0) {
                    // A column section's in-plane faces are front faces (thickness × DELR of
                    // the column); its out-of-plane faces right faces (thickness × DELC of the row).
                    inPlane[s] = t * acrossWidth;
                    outOfPlane[s] = t * alongWidth(j);
                }
            }

    // Along a column section neighbours follow each other by row, so front faces join them and
    // right faces cross the plane; in a row section the two swap roles.
    const CellFloats& alongFaces = columnSection ? in.front : in.right;
    const CellFloats& acrossFaces = columnSection ? in.right : in.front;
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
                // The faces of the previous column or row are read, but not its thickness, so both
                // faces across the plane use the area of this cell.
                if (index > 0 && !in.otherFaces.empty() &&
                    faceValue(rules, in.otherFaces[s], outOfPlane[s], porosity, value))
                    across.take(value);
                if (faceValue(rules, acrossFaces[s], outOfPlane[s], porosity, value))
                    across.take(value);
            }
            if (!alongFaces.empty()) {
                // The face towards the previous cell is owned by that cell, hence its term and its
                // area, both at s - 1. At j = 0 that position would belong to another layer.
                if (j > 0 && faceValue(rules, alongFaces[s - 1], inPlane[s - 1], porosity, value))
                    along.take(value);
                if (faceValue(rules, alongFaces[s], inPlane[s], porosity, value))
                    along.take(value);
            }
            if (!in.lower.empty()) {
                // One width back is the same place in the layer above: with a width of 40,
                // position 85 looks at 45.
                if (k > 0 && faceValue(rules, in.lower[s - width], az, porosity, value))
                    z.take(value);
                if (faceValue(rules, in.lower[s], az, porosity, value))
                    z.take(value);
            }
            // Turns section directions back into grid directions, so that vx runs along the
            // columns' axis and vy along the rows' axis in both kinds of section.
            const double vx = columnSection ? across.mean() : along.mean();
            const double vy = columnSection ? along.mean() : across.mean();
            visit(k, j, s, vx, vy, z.mean());
        }
}

// ---- Builds ----

namespace {

// The cell centres of a plan view as the discretization gives them; (0, 0) when its nodes do not
// match the grid.
class NodeCentres
{
public:
    NodeCentres(const ZModflowDiscretization* dis, bool modelCoordinates) : m_columns(dis ? dis->NCOL : 0)
    {
        if (!dis)
            return;
        const QVector<ZPoint2D>& nodes = modelCoordinates ? dis->gridNodes : dis->worldGridNodes;
        // The nodes are cell corners, one more than the cells each way: 3 rows of 4 columns need 4
        // * 5 = 20. The object keeps a pointer into the discretization, which therefore has to
        // outlive it.
        if (dis->NCOL > 0 && dis->NROW > 0 && nodes.size() == (dis->NROW + 1) * (dis->NCOL + 1))
            m_nodes = &nodes;
    }
    void centre(int column, int row, double& x, double& y) const
    {
        x = y = 0.0;
        if (m_nodes)
            GridGeometry::nodeCentre(*m_nodes, m_columns, column, row, x, y);
    }

private:
    int m_columns;
    const QVector<ZPoint2D>* m_nodes = nullptr;
};

FlowVector makeVector(double vx, double vy, double vz)
{
    FlowVector v;
    v.vx = vx;
    v.vy = vy;
    v.vz = vz;
    // The magnitude covers all three components: 2, 3 and 6 give 7.
    v.vm = std::sqrt(vx * vx + vy * vy + vz * vz);
    v.dataVersion = 1.0;
    return v;
}

// A plan view's vector of the cell c (2-D index) of the layer whose cells start at layerOffset.
FlowVector planVector(double vx, double vy, double vz, const NodeCentres& centres, int j, int i, int c,
                      int layerOffset)
{
    FlowVector v = makeVector(vx, vy, vz);
    centres.centre(j, i, v.x, v.y);
    v.cellIndex2D = c;
    // With 1200 cells per layer, cell 35 of layer 2 gets 2400 + 35 = 2435.
    v.cellIndex3D = c + layerOffset;
    return v;
}

}  // namespace

void ZModflowFlowVector::BuildLayerVectors(const QDateTime& time, int k, bool modelCoordinates)
{
    // Both scopes are declared first and so stay open until the function returns, covering every
    // budget and head read of the build.
    const ZModflowFlowResult::ReadScope budgetReads(m_model ? m_model->results().GetFlowResult() : nullptr);
    const ZModflowLayerResult::ReadScope headReads(m_model ? m_model->results().GetHeadResult() : nullptr);
    // Cleared before anything is read: if the inputs fail, the list ends up empty rather than
    // showing another time or layer.
    FlowVectors.clear();
    refreshGridArrays(k, k);
    PlaneInputs in;
    if (!readLayerInputs(time, k, in))
        return;
    FlowVectors.reserve(in.count);
    const NodeCentres centres(m_model->grid().discretization, modelCoordinates);
    const int layerOffset = k * in.count;
    SquaredRange range;
    visitLayerVectors(in, k, range, [&](int j, int i, int c, double vx, double vy, double vz) {
        FlowVectors.append(c, planVector(vx, vy, vz, centres, j, i, c, layerOffset));
    });
    finishBuild(ColumnInterval);
    m_bChanged = true;
}

// Builds in any case, Locked or not; LoadColumnSectionVectors() is the variant that may keep the
// vectors it finds.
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
    FlowVectorList& vectors = columnSection ? ColumnSectionVectors : RowSectionVectors;
    // The list is emptied and its index recorded before the read, so even a failed build is marked
    // as belonging to this section.
    vectors.clear();
    (columnSection ? m_columnSectionIndex : m_rowSectionIndex) = index;
    PlaneInputs in;
    if (!readSectionInputs(time, columnSection, index, in))
        return;
    const ZModflowDiscretization& dis = *m_model->grid().discretization;
    const QList<double>& edges = columnSection ? dis.rowEdges : dis.columnEdges;
    vectors.reserve(in.count);
    visitSectionVectors(in, columnSection, index, [&](int k, int j, int s, double vx, double vy, double vz) {
        FlowVector v = makeVector(vx, vy, vz);
        // The centre lies midway between the two edges of the cell along the section, so edges at
        // 100 and 150 give 125.
        v.x = (edges.value(j) + edges.value(j + 1)) / 2.0;
        const double bottom = in.bottom[s];
        // The vector sits midway between the bottom and this level, which is the top for type 0,
        // the head for type 1 and the lower of the two for other types. With top 10, bottom 0,
        // head 12 and an exaggeration of 2, type 1 is placed at 12 and the others at 10.
        double level = in.top[s];
        if (in.layerType[s] == 1)
            level = in.head[s];
        else if (in.layerType[s] != 0)
            level = std::min(in.head[s], in.top[s]);
        v.y = (level + bottom) / 2.0 * exaggeration;
        if (columnSection) {
            // The index counts columns first, then rows, then layers: with 10 columns and 4 rows,
            // column 3, row 2, layer 1 gives 3 + (2 + 1 * 4) * 10 = 63.
            v.cellIndex3D = index + (j + k * dis.NROW) * dis.NCOL;
            v.cellIndex2D = s;
        } else {
            v.cellIndex3D = j + (index + k * dis.NROW) * dis.NCOL;
            v.cellIndex2D = j + index * dis.NCOL;
        }
        vectors.append(s, v);
    });
    // The stride handed on is the one that applies along the section.
    finishBuild(columnSection ? RowInterval : ColumnInterval);
}

void ZModflowFlowVector::finishBuild(int stride)
{
    // A size of -1 means none has been chosen yet. The first build that gets here sets one, and
    // later builds leave it alone.
    if (VectorSize == -1.0 && m_model && m_model->grid().discretization) {
        const double v = stride * 2.0 * m_model->grid().discretization->GetReferenceLength(false);
        const double unit = m_model->lengthUnit == 1 ? 1.0 : lengthUnitFactor(m_model->lengthUnit, 1);
        const double s = v * unit;
        // The logarithm below exists only for positive values; for any other length the size stays
        // at -1 and the next build tries again.
        if (s > 0.0) {
            // Cuts the length down to one significant digit: for 348, p is 100 and the size
            // becomes 300; for 0.084, p is 0.01 and the size becomes 0.08.
            const double p = std::pow(10.0, std::floor(std::log10(s)));
            VectorSize = std::floor(s / p) * p;
        }
    }
    // The callback is optional. It runs after the vectors are in place, and not at all when the
    // inputs could not be read.
    if (onBuilt)
        onBuilt();
}

// ---- Magnitudes ----

bool ZModflowFlowVector::GetLayerMagnitudeRange(const QDateTime& time, int k, double& min, double& max)
{
    const ZModflowFlowResult::ReadScope budgetReads(m_model ? m_model->results().GetFlowResult() : nullptr);
    const ZModflowLayerResult::ReadScope headReads(m_model ? m_model->results().GetHeadResult() : nullptr);
    refreshGridArrays(k, k);
    PlaneInputs in;
    return layerMagnitudeRange(time, k, in, min, max);
}

bool ZModflowFlowVector::layerMagnitudeRange(const QDateTime& time, int k, PlaneInputs& in, double& min,
                                             double& max)
{
    if (!readLayerInputs(time, k, in))
        return false;
    SquaredRange range;
    // The visitor does nothing because the walk itself widens the range.
    visitLayerVectors(in, k, range, [](int, int, int, double, double, double) {});
    // Without a single vector, min and max keep what the caller had in them, so they count only if
    // the result is true.
    if (range.found) {
        min = std::sqrt(range.lowest);
        max = std::sqrt(range.highest);
    }
    return range.found;
}

bool ZModflowFlowVector::UpdateMagnitudeRange(const QDateTime& time)
{
    // Layer -1 matches no layer, so the pass takes the range and leaves the vectors alone. The
    // order matters: magnitudePass() uses the model without a test, and magnitudeRangeWanted() is
    // false without one.
    return magnitudeRangeWanted(time) && magnitudePass(time, -1, true);
}

bool ZModflowFlowVector::magnitudeRangeWanted(const QDateTime& time) const
{
    // The callback is optional; when it answers true, the present range is kept as it is.
    if (magnitudeRangeHeld && magnitudeRangeHeld())
        return false;
    // The largest double as minimum and its negative as maximum stand for a range that has not
    // been set.
    const bool rangeSet = m_vmin != std::numeric_limits<double>::max() && m_vmax != -std::numeric_limits<double>::max();
    // A range already taken for this very time is not taken again, which also holds for one read
    // back from the document, as lastDateTime is stored with it.
    return !(time == lastDateTime && rangeSet) && m_model;
}

bool ZModflowFlowVector::magnitudePass(const QDateTime& time, int buildLayer, bool modelCoordinates)
{
    const ZModflowFlowResult::ReadScope budgetReads(m_model ? m_model->results().GetFlowResult() : nullptr);
    const ZModflowLayerResult::ReadScope headReads(m_model ? m_model->results().GetHeadResult() : nullptr);
    // A pass for the range alone must not touch the vectors already built.
    if (buildLayer >= 0)
        FlowVectors.clear();
    bool built = false;
    // The range is taken over squared magnitudes: the square root keeps their order.
    SquaredRange range;
    refreshGridArrays(0, m_model->grid().GetNumberOfLayers() - 1);
    // One object for all layers, so that readLayerInputs() can pass the lower faces on from layer
    // to layer.
    PlaneInputs in;
    const NodeCentres centres(m_model->grid().discretization, modelCoordinates);
    for (int k = 0; k < m_model->grid().GetNumberOfLayers(); ++k) {
        // A layer that cannot be read is skipped and the others still count; if its lower faces
        // were not read, the next layer fetches them itself.
        if (!readLayerInputs(time, k, in))
            continue;
        if (k != buildLayer) {
            visitLayerVectors(in, k, range, [](int, int, int, double, double, double) {});
            continue;
        }
        FlowVectors.reserve(in.count);
        built = true;
        const int layerOffset = k * in.count;
        visitLayerVectors(in, k, range, [&](int j, int i, int c, double vx, double vy, double vz) {
            FlowVectors.append(c, planVector(vx, vy, vz, centres, j, i, c, layerOffset));
        });
    }
    // If no cell gave a vector, the old range and its time stay, and the next request runs a pass
    // again.
    if (range.found) {
        m_vmin = std::sqrt(range.lowest);
        m_vmax = std::sqrt(range.highest);
        lastDateTime = time;
    }
    // Only when the wanted layer was read is there anything new to finish and store.
    if (built) {
        finishBuild(ColumnInterval);
        m_bChanged = true;
    }
    return range.found;
}

bool ZModflowFlowVector::GetCellVelocity(int cellIndex3D, double& horizontal, double& vertical)
{
    ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    ZModflowFlowResult* budget = m_model ? m_model->results().GetFlowResult() : nullptr;
    ZModflowHeadResult* heads = m_model ? m_model->results().GetHeadResult() : nullptr;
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
    // Takes the index apart again: with 10 columns and 4 rows, 63 gives layer 1 and plan index 23,
    // which is row 2, column 3.
    const int k = cellIndex3D / perLayer;
    const int c = cellIndex3D % perLayer;
    const int i = c / ncol, j = c % ncol;
    // An inactive cell is a valid answer of zero flow, whereas a cell with no usable head returns
    // false below and leaves both results untouched.
    if (inactiveIbound(m_model->GetCellValue(cellIndex3D, QStringLiteral("MDT_IBOUND")))) {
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
    // With SkipDryArea set, a head below the bottom ends the query for any layer type, without the
    // exception getsVector() makes for pore velocities.
    if (head == ZModflowHeadResult::kNoValue || rules.markedHead(head) || (SkipDryArea && head < bottom))
        return false;
    auto thicknessOf = [&](int jj, int ii) {
        return rules.thickness(dis->GetCellTop(jj, ii, k), dis->GetCellBottom(jj, ii, k), headOf(jj + ii * ncol + k * perLayer),
                               type);
    };
    const double t = thicknessOf(j, i);
    const double rightArea = t * dis->DELC.value(i);
    const double frontArea = t * dis->DELR.value(j);
    // The left and back faces start with the cell's own areas; a neighbour's thickness replaces
    // them only if it is above 0, so a neighbour without one does not remove the face.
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

    // Asked once for the layer, so that the up to six faces below do not repeat the query.
    const bool porosityArray = quantity() == PoreVelocity &&
                               ModelDataStore::modelDataExists(m_model, QStringLiteral("MDT_Porosity"), k, -1, -1);
    auto porosityOf = [&](int index3D) {
        // Dividing by 1 leaves Darcy velocities unchanged, so one formula serves both velocities.
        if (quantity() != PoreVelocity)
            return 1.0;
        return porosityArray ? m_model->GetCellValue(index3D, QStringLiteral("MDT_Porosity")) : m_model->defaultPorosity();
    };
    // `owner` is the cell under which the budget stores the face, which is a neighbour for the
    // left, back and upper faces. Here the porosity is the owner's too. A missing term, area or
    // porosity leaves the face out of the mean.
    auto take = [&](FaceMean& mean, const char* label, int owner, double area) {
        const double term = budget->GetCellValue(QLatin1String(label), time, owner);
        const double porosity = porosityOf(owner);
        if (term == ZModflowFlowResult::kNoValue || !(area > 0.0) || !(porosity > 0.0))
            return;
        mean.take(term / area / porosity);
    };
    FaceMean x, y, z;
    // The trailing blank belongs to the label, as budget term names are 16 characters wide. The
    // last column has no neighbour on this side, so its right face is not asked for.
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
    // Both results are sizes without a direction: means of 3 and 4 give a horizontal value of 5,
    // and the vertical value loses its sign.
    horizontal = std::sqrt(x.mean() * x.mean() + y.mean() * y.mean());
    vertical = std::fabs(z.mean());
    return true;
}

// ---- Storage ----

namespace {

// The plan view's vectors in the document's form: a map from cell to position and the list.
struct StoredVectors
{
    QMap<int, int> index;
    QList<FlowVector> vectors;
};

template <class Visit>
void visitDetails(ZModflowFlowVector& v, StoredVectors& stored, Visit&& visit)
{
    // Writing and reading go through this one list, which keeps their names the same. The names
    // are part of stored documents: after renaming one, its value in existing documents would no
    // longer be found under the new name.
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
    // These two belong together, as the map's positions refer to the list, and they pass through
    // `stored` because the vectors live in a FlowVectorList.
    visit("IndexMap", stored.index);
    visit("FlowVectors", stored.vectors);
}

}  // namespace

QString ZModflowFlowVector::rowName() const
{
    // The key of the document in the data store; writing, reading and deleting must all use it to
    // reach the same entry.
    return m_qsObjectType + m_id + QStringLiteral("_XML");
}

QByteArray ZModflowFlowVector::composeXML()
{
    return composeDocument(true, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement(QStringLiteral("Details"));
        // Copies the vectors into the document's form first, because visitDetails() takes its
        // values by reference for reading as well.
        StoredVectors stored{FlowVectors.storedIndex(), FlowVectors.storedVectors()};
        visitDetails(*this, stored, RecordXml::Writer{writer});
        writer.writeEndElement();
    });
}

bool ZModflowFlowVector::writeXML()
{
    // Nothing new to store counts as success, even without a model.
    if (!m_bChanged)
        return true;
    if (!m_model)
        return false;
    const QByteArray document = composeXML();
    m_bChanged = false;
    return ModelDataStore::writeByteArrayGlobal(m_model->m_id, kTable, rowName(), document);
}

bool ZModflowFlowVector::readDocument(const QByteArray& document, QString* error)
{
    FlowVectors.clear();
    // Cleared before parsing, so that meeting the older form can set it again at the end.
    m_bChanged = false;
    bool legacyVectors = false;
    StoredVectors stored;
    auto readElement = [&](QXmlStreamReader& reader) {
        if (reader.name() == QLatin1String("Details")) {
            // All details are attributes of this element, so its content is skipped after they
            // have been read.
            visitDetails(*this, stored, RecordXml::Reader{reader.attributes()});
            reader.skipCurrentElement();
        } else if (reader.name() == QLatin1String("FlowVector")) {
            // The older form has one element per vector and they are collected in document order.
            FlowVector v;
            v.readXML(reader, false);
            stored.vectors << v;
            legacyVectors = true;
        } else {
            reader.skipCurrentElement();
        }
    };
    const bool ok = parseDocument(document, readElement, error);
    // Done once after parsing, as the list and its map may come from different elements. It also
    // runs after a failed parse, with whatever had been read by then.
    FlowVectors.setStored(stored.vectors, stored.index);
    if (legacyVectors)
        m_bChanged = true;  // the next save writes the current form
    return ok;
}

bool ZModflowFlowVector::readXML()
{
    QByteArray document;
    // No model or no stored document returns false quietly; only a document that cannot be parsed
    // brings up a warning.
    if (!m_model || !ModelDataStore::readByteArrayGlobal(m_model->m_id, kTable, rowName(), document))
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
    // The stored copy is about to go, so the object counts as changed and a later writeXML()
    // stores it again instead of returning early.
    m_bChanged = true;
    return m_model && ModelDataStore::deleteModelData(m_model->m_id, kTable, rowName(), -1, -1, -1);
}
