/*
 * Turns the records of a layer-wise result file into map, section and cell values. A layer read
 * goes from followedReader() through fillResult(), which stores values less the reference in
 * Result2D, to displayFromResult(), which blanks masked cells in a separate list. Because Result2D
 * stays unmasked, the masks can be applied again without reading the file, and UpdateValueRange
 * can take its limits from it. Sections and single cells are read directly and leave Result2D
 * alone.
 */
#include "core/contours/ZModflowLayerResultContour.h"

#include "core/model/ZFDModel.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZModflowLayerResult.h"

#include <limits>

ZModflowLayerResultContour::ZModflowLayerResultContour(const ContourModelParts& parts, ZItemLink* item)
    : ZModflowContour(parts, item)
{
}

ZModflowLayerResult* ZModflowLayerResultContour::followedReader() const
{
    // This has to run before the reader is handed out, since it can point the reader at another
    // path.
    resultFiles();
    return resultReader();
}

bool ZModflowLayerResultContour::isNoHead(double value, double tolerance) const
{
    // Dereferences the run settings unchecked, so callers need a map whose parts are set.
    return isAlmostEqual(value, m_parts.runSettings->HNOFLOW, tolerance, 0.0, 2)
           || isAlmostEqual(value, m_parts.runSettings->HDRY, tolerance, 0.0, 2);
}

QString ZModflowLayerResultContour::markedValueText(double value) const
{
    if (!m_parts.isSet())
        return QString();
    // HDRY is tested first, so a model that uses one number for both markers gets "dry".
    if (isAlmostEqual(value, m_parts.runSettings->HDRY, 1e-5, 0.0, 2))
        return QStringLiteral("dry");
    if (isAlmostEqual(value, m_parts.runSettings->HNOFLOW, 1e-5, 0.0, 2))
        return QStringLiteral("inactive");
    return QString();
}

void ZModflowLayerResultContour::updateTime()
{
    makeDefaultLevelsWhenNone();
}

void ZModflowLayerResultContour::UpdateValueRange(const QDateTime& date)
{
    if (!m_parts.isSet())
        return;
    followedReader()->UpdateValueRange(date);
    // The limits start reversed so that the first counted value replaces both: 3, HDRY and 7 give
    // 3 to 7. If no cell counts, lo stays above hi and is passed on that way. The values are those
    // of the last layer read into Result2D.
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    for (double v : qAsConst(Result2D)) {
        if (v == kNoCellValue || isNoHead(v))
            continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    storeValueRange(lo, hi);
}

QList<double> ZModflowLayerResultContour::storedIbound(int layerIndex) const
{
    QList<double> ibound;
    if (!ModelDataStore::readDoubleList(m_parts.identity->m_id, QStringLiteral("ModelData"),
                                        QStringLiteral("MDT_IBOUND"), layerIndex, -1, -1, ibound))
        ibound.clear();
    // A failed read leaves the list empty, which displayFromResult() takes as no cell being
    // inactive.
    return ibound;
}

QList<double> ZModflowLayerResultContour::displayFromResult(const QList<double>& ibound) const
{
    QList<double> display;
    display.reserve(Result2D.size());
    for (int i = 0; i < Result2D.size(); ++i) {
        const double v = Result2D[i];
        const bool inactive = IgnoreInactiveCells && i < ibound.size() && ibound[i] == 0;
        display.append(inactive || isNoCellValue(v) || isNoHead(v) ? kNoCellValue : v);
    }
    return display;
}

// Appends to Result2D, which must therefore be empty on entry. With a reference of the same size,
// a value of 12 over a reference of 10 gives 2, or -2 when InvertReference is set. A dry or
// inactive marker is stored unchanged, because subtracting from it would make it unrecognisable to
// isNoHead() later. Without a usable reference the values are stored as read.
void ZModflowLayerResultContour::fillResult(const float* values, int n)
{
    QList<double> reference;
    const bool withReference = LoadLayerValues(reference, layer, -1, -1) && reference.size() == n;
    Result2D.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double x = values[i];
        if (!withReference) {
            Result2D.append(x);
            continue;
        }
        const double f = reference[i];
        if (isNoCellValue(x) || isNoCellValue(f))
            Result2D.append(kNoCellValue);
        else
            Result2D.append(isNoHead(x) ? x : (x - f) * sign());
    }
}

void ZModflowLayerResultContour::GetLayerValues(QList<double>& displayValues)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return;
    const int n = ncol * nrow;
    if (!listNeedsFilling(Result2D, n)) {
        // A locked map keeps its values: only the masks are applied again.
        displayValues = displayFromResult(storedIbound(layer));
        return;
    }
    displayValues.clear();
    ZModflowLayerResult* reader = followedReader();
    const std::unique_ptr<float[]> values = reader->GetLayerValues(m_currentDateTime, layer);
    const QString origin = reader->recordSpanText();
    // The path alone is not enough: a new run can write the same file name, and then only the
    // record span text may differ. Both members are updated before the callback, so a listener
    // sees the new state.
    if (resultFilename != reader->filePath() || origin != m_resultOrigin) {
        setResultFileName(reader->filePath());
        m_resultOrigin = origin;
        if (resultFileChanged)
            resultFileChanged();
    }
    // Done before the check for missing values, so the shown date is renewed even when the layer
    // could not be read.
    takeShownDateTime(*reader);
    if (!values)
        return;
    fillResult(values.get(), n);
    displayValues = displayFromResult(storedIbound(layer));
}

void ZModflowLayerResultContour::takeShownDateTime(ZModflowLayerResult& reader)
{
    const ModelGrid* grid = m_parts.grid;
    double time = 0.0;
    // Resetting to an invalid date makes shownDateTime() fall back to the map's own date unless an
    // outlying record is found below.
    m_shownDateTime = QDateTime();
    if (grid && grid->discretization && reader.outlyingRecordTime(m_currentDateTime, layer, time))
        m_shownDateTime = grid->discretization->GetDateTime(time);
}

void ZModflowLayerResultContour::subtractSectionReference(QList<double>& list, const float* values, int n,
                                            const QList<double>& reference,
                                            const std::function<bool(double)>& noData) const
{
    // A reference of another size, including an empty one from a failed load, is ignored as a
    // whole. Unlike fillResult(), marked cells become blank here, since a section has no later
    // masking step.
    const bool withReference = reference.size() == n;
    list.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double x = values[i];
        if (withReference)
            list.append(isNoCellValue(x) || isNoCellValue(reference[i]) || noData(x) ? kNoCellValue
                                                                                     : (x - reference[i]) * sign());
        else
            list.append(noData(x) ? kNoCellValue : x);
    }
}

void ZModflowLayerResultContour::GetRowSectionValues(QList<double>& list, int row)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay) || !listNeedsFilling(list, ncol * nlay))
        return;
    ZModflowLayerResult* reader = followedReader();
    // The file is indexed again before the section is read, so the lookup works on its current
    // records.
    reader->ScanFile();
    const std::unique_ptr<float[]> values = reader->GetRowSection(m_currentDateTime, row);
    if (!values)
        return;
    QList<double> reference;
    LoadRowSectionValues(reference, row, -1, -1);
    subtractSectionReference(list, values.get(), ncol * nlay, reference, [this](double x) { return isNoHead(x); });
}

void ZModflowLayerResultContour::GetColumnSectionValues(QList<double>& list, int column)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay) || !listNeedsFilling(list, nrow * nlay))
        return;
    ZModflowLayerResult* reader = followedReader();
    reader->ScanFile();
    const std::unique_ptr<float[]> values = reader->GetColumnSection(m_currentDateTime, column);
    if (!values)
        return;
    QList<double> reference;
    LoadColumnSectionValues(reference, column, -1, -1);
    subtractSectionReference(list, values.get(), nrow * nlay, reference, [this](double x) { return isNoHead(x); });
}

double ZModflowLayerResultContour::GetCellValue(int cellIndex3D)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return kNoCellValue;
    int column = 0, row = 0, cellLayer = 0;
    m_parts.grid->GetColumnRowLayer(column, row, cellLayer, cellIndex3D);
    // The index within the layer runs along the columns first: column 4 of row 2 with 10 columns
    // is cell 24.
    const int cell = column + row * ncol;
    // Read from the file and not from Result2D, because the cell may lie in a layer other than the
    // shown one.
    const double x = followedReader()->GetCellValue(m_currentDateTime, cellLayer, cell);
    if (x == kNoCellValue)
        return kNoCellValue;
    QList<double> reference;
    // Without a reference that covers this cell, the plain value is the answer.
    if (!LoadLayerValues(reference, cellLayer, -1, -1) || cell >= reference.size())
        return x;
    if (isNoCellValue(reference[cell]))
        return kNoCellValue;
    return isNoHead(x) ? x : (x - reference[cell]) * sign();
}
