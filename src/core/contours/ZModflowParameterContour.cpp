/*
 * Shows a stored input array, choosing the stress period to read before touching the store.
 * effectivePeriod() asks periodStatus() which periods hold data, and the layer, section and cell
 * reads all use the period it returns, with -2 meaning that nothing can be read. Layer values go
 * into Result2D less their reference, and copyForDisplay() masks a copy. A layer or section that
 * cannot be read is shown as zeros, while a single cell reports kNoValue.
 */
#include "core/contours/ZModflowParameterContour.h"

#include "core/app/XEnum.h"
#include "core/model/ZFDModel.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"

#include <limits>

namespace {

const QString kParameterArrayTable = QStringLiteral("ModelData");

ZModflowParameterContour::PeriodStatusSource& periodStatusSourceSlot()
{
    // One source is shared by every map. As a function-local static it is built at first use, so
    // it can be set whatever the order of static initialisation.
    static ZModflowParameterContour::PeriodStatusSource source;
    return source;
}

// The kinds whose packages are areal arrays, each keeping its period status in its settings.
const QList<PackageKind>& arealKinds()
{
    static const QList<PackageKind> kinds =
        PackageKindTable::kindsWhere([](const PackageKindInfo& info) { return info.arealArrays; });
    return kinds;
}

bool periodHasData(const QMap<int, StatusNote>& status, int period)
{
    const auto found = status.constFind(period);
    // Both flags must be positive: data that exists but is not in use counts as absent, as does a
    // period without an entry.
    return found != status.constEnd() && found->ExistenceFlag > 0 && found->UseFlag > 0;
}

}  // namespace

ZModflowParameterContour::ZModflowParameterContour(const ContourModelParts& parts, ModelPackageSet* packages,
                                                   ZModflowData* model, ZItemLink* item, const QString& objectType,
                                                   int dataType)
    : ZModflowContour(parts, item), m_packages(packages), m_model(model), m_dataType(dataType)
{
    m_qsObjectType = objectType;
    m_qsDisplayName = QStringLiteral("Input Parameter Contour");
    m_qsDescription = m_qsDisplayName;
}

void ZModflowParameterContour::setPeriodStatusSource(const PeriodStatusSource& source)
{
    periodStatusSourceSlot() = source;
}

QString ZModflowParameterContour::arrayName() const
{
    // Seven is the length of "Contour": "MDT_IBOUNDContour" gives "MDT_IBOUND". The max keeps the
    // length from going negative, so a shorter type gives an empty name.
    return m_qsObjectType.left(std::max(0, int(m_qsObjectType.size()) - 7));
}

int ZModflowParameterContour::LastPeriodWithData(const ModelGrid*, int p, const QMap<int, StatusNote>& status)
{
    // With data at periods 0 and 3, p = 5 gives 3 and p = 2 gives 0. The scan includes -1, which
    // is why -2 and not -1 has to stand for none.
    for (int period = p; period >= -1; --period)
        if (periodHasData(status, period))
            return period;
    return -2;
}

int ZModflowParameterContour::PreviousPeriodWithData(const ModelGrid*, int p, const QMap<int, StatusNote>& status)
{
    // Starts below p, so p itself is never returned: with data at 0 and 3, p = 3 gives 0.
    for (int period = p - 1; period >= -1; --period)
        if (periodHasData(status, period))
            return period;
    return -2;
}

int ZModflowParameterContour::NextPeriodWithData(const ModelGrid* grid, int p, const QMap<int, StatusNote>& status)
{
    const int nper = grid && grid->discretization ? grid->discretization->NPER : 0;
    // Starts at p itself, so a period with data returns itself. With data at 0 and 3, p = 1 gives
    // 3 if NPER is 4, but -2 if NPER is 3.
    for (int period = p; period < nper; ++period)
        if (periodHasData(status, period))
            return period;
    return -2;
}

int ZModflowParameterContour::arealOwnerOf(const QString& objectType)
{
    if (!objectType.endsWith(QLatin1String("Contour")))
        return 0;
    for (PackageKind kind : arealKinds()) {
        const int type = PackageKindTable::info(kind).dataType;
        // The added underscore makes the whole key match, so a kind whose key is merely the
        // beginning of a longer one is not taken for the owner.
        if (objectType.startsWith(modelDataTypeName(type) + QLatin1Char('_')))
            return type;
    }
    return 0;
}

bool ZModflowParameterContour::periodStatus(QMap<int, StatusNote>& status) const
{
    PackageKind kind;
    // Types outside the areal kinds go to the registered source, if one is set. The second test
    // matters because a type can belong to a known package that is not an areal one.
    if (!PackageKindTable::kindOfType(m_dataType, kind) || !arealKinds().contains(kind)) {
        const PeriodStatusSource& source = periodStatusSourceSlot();
        return source && source(*m_model, m_dataType, status);
    }
    // The package's stored settings hold the status as it was last saved.
    ZModflowPackage* package = m_packages->typedPackage(kind);
    if (!package || !package->GetBasicSettingsXML())
        return false;
    status = package->periodDataStatus();
    return true;
}

int ZModflowParameterContour::effectivePeriod() const
{
    if (!isTimeDependent)
        return -1;
    QMap<int, StatusNote> status;
    // With no status at all, the shown period is read as it is. With a status that lists no data
    // up to that period, the result is -2 and the read fails.
    return periodStatus(status) ? LastPeriodWithData(m_parts.grid, stressPeriod, status) : stressPeriod;
}

bool ZModflowParameterContour::readLayer(int layerIndex, int period, QList<double>& values) const
{
    int ncol = 0, nrow = 0, nlay = 0;
    values.clear();
    // The values are cleared before this test, so a refused read never leaves older values behind.
    if (!gridSize(ncol, nrow, nlay) || period == -2)
        return false;
    return ModelDataStore::readDoubleList(m_parts.identity->m_id, kParameterArrayTable, arrayName(), layerIndex,
                                          period, readSpecies(), values)
           && values.size() == ncol * nrow;
}

void ZModflowParameterContour::subtractLayerReference(QList<double>& values, int referenceLayer)
{
    QList<double> reference;
    // If the reference is missing or of another size, the values stay unreferenced and the caller
    // is not told.
    if (!LoadLayerValues(reference, referenceLayer, -1, -1) || reference.size() != values.size())
        return;
    const double sign = InvertReference ? -1.0 : 1.0;
    for (int i = 0; i < values.size(); ++i)
        values[i] = isNoCellValue(values[i]) || isNoCellValue(reference[i]) ? kNoCellValue
                                                                              : (values[i] - reference[i]) * sign;
}

void ZModflowParameterContour::copyForDisplay(QList<double>& displayValues) const
{
    // Works on a copy, so Result2D keeps the values of inactive cells for the value range and for
    // a later display without the mask.
    displayValues = Result2D;
    if (!IgnoreInactiveCells)
        return;
    QList<double> ibound;
    // An IBOUND array that is missing or of another size masks nothing.
    if (!ModelDataStore::readDoubleList(m_parts.identity->m_id, kParameterArrayTable, QStringLiteral("MDT_IBOUND"),
                                        layer, -1, -1, ibound)
        || ibound.size() != displayValues.size())
        return;
    for (int i = 0; i < ibound.size(); ++i)
        if (ibound[i] == 0)
            displayValues[i] = kNoCellValue;
}

void ZModflowParameterContour::GetLayerValues(QList<double>& displayValues)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return;
    const int n = ncol * nrow;
    // With Sync outside 0 to 2, or when the list needs no filling, Result2D is kept and only the
    // display copy is made again.
    if (Sync >= 0 && Sync <= 2 && listNeedsFilling(Result2D, n)) {
        displayValues.clear();
        // The reference is subtracted only after a successful read, so the zeros of the fallback
        // are shown as plain zeros.
        if (readLayer(readLayerIndex(layer), effectivePeriod(), Result2D))
            subtractLayerReference(Result2D, layer);
        else
            Result2D = QVector<double>(n, 0.0).toList();
    }
    copyForDisplay(displayValues);
}

void ZModflowParameterContour::updateTime()
{
    makeDefaultLevelsWhenNone();
}

void ZModflowParameterContour::UpdateValueRange(const QDateTime&)
{
    // The date plays no part: the range is that of Result2D as last filled. Reversed starting
    // limits let the first value set both ends.
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    for (double v : qAsConst(Result2D)) {
        if (v == kNoCellValue)
            continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    storeValueRange(lo, hi);
}

double ZModflowParameterContour::GetCellValue(int cellIndex3D)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return kNoValue;
    int column = 0, row = 0, cellLayer = 0;
    m_parts.grid->GetColumnRowLayer(column, row, cellLayer, cellIndex3D);
    const int k = column + row * ncol;
    // Guards the access to values[k] below, which readLayer() has ensured holds exactly ncol *
    // nrow values.
    if (k < 0 || k >= ncol * nrow)
        return kNoValue;
    QList<double> values;
    if (!readLayer(readLayerIndex(cellLayer), effectivePeriod(), values))
        return kNoValue;
    subtractLayerReference(values, readLayerIndex(cellLayer));
    return values[k];
}

// Serves both directions: 3 layers and 20 columns give a row section of 60 values. Inactive cells
// are not masked here, unlike in the layer display.
void ZModflowParameterContour::fillSection(QList<double>& list, int index, bool row)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return;
    const int n = nlay * (row ? ncol : nrow);
    if (!listNeedsFilling(list, n))
        return;
    const int period = effectivePeriod();
    const bool read =
        period != -2
        && (row ? ModelDataStore::readRowSection(m_parts.identity->m_id, kParameterArrayTable, arrayName(), nlay,
                                                 ncol, index, period, readSpecies(), list, 0.0)
                : ModelDataStore::readColumnSection(m_parts.identity->m_id, kParameterArrayTable, arrayName(), nlay,
                                                    nrow, ncol, index, period, readSpecies(), list, 0.0));
    if (!read || list.size() != n) {
        list = QVector<double>(n, 0.0).toList();
        return;
    }
    QList<double> reference;
    const bool withReference = row ? LoadRowSectionValues(reference, index, -1, -1)
                                   : LoadColumnSectionValues(reference, index, -1, -1);
    // Any mismatch in size leaves the section as read, since the two lists are combined index by
    // index.
    if (!withReference || reference.size() != n)
        return;
    const double sign = InvertReference ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i)
        list[i] = isNoCellValue(list[i]) || isNoCellValue(reference[i]) ? kNoCellValue : (list[i] - reference[i]) * sign;
}

void ZModflowParameterContour::GetRowSectionValues(QList<double>& list, int row)
{
    fillSection(list, row, true);
}

void ZModflowParameterContour::GetColumnSectionValues(QList<double>& list, int column)
{
    fillSection(list, column, false);
}
