// The edits of an areal package's values: the current cell, every cell (reset), a polygon and a
// polyline vertex. The interface's editor gets one value per stored array and the package's
// options and hands the accepted ones back.
#include "core/packages/areal/ZModflowArealPackage.h"

#include "core/model/ModelNotices.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"

#include <algorithm>
#include <cmath>

namespace {

// Edits here run in two halves: a request function gathers the present values into an EditRequest
// and copies them to offered, and an apply function later takes the request back and writes it. In
// both, request.values holds one number per entry of m_arrays followed by the package options, so
// the halves must split the list at m_arrays.size(). Comparing the returned values with offered
// tells whether the modified flags are due. An accepted edit ends by emitting cellDataChanged, and
// a shape edit also emits its polygon or polyline signal.
void showCurrentCellAgain(ModelNotices& notices)
{
    emit notices.cellDataChanged(-1);
}

}  // namespace

QList<double> ZModflowArealPackage::editorValuesOfCurrentCell()
{
    if (currentCellInArrays())
        GetCurrentCellValue();
    // The cached list may be shorter than m_arrays. With three arrays and one cached value, the
    // loop adds the defaults of arrays 1 and 2, so the options still start at index 3, where
    // applyCellEdit looks for them.
    QList<double> values = currentCellValues.mid(0, m_arrays.size());
    while (values.size() < m_arrays.size())
        values << m_arrays.at(values.size()).defaultValue;
    return values + editorOptions();
}

bool ZModflowArealPackage::complete(const EditRequest& request) const
{
    return request.values.size() >= m_arrays.size() + editorOptions().size();
}

std::optional<ZModflowArealPackage::EditRequest> ZModflowArealPackage::cellEditRequest(CellEditPlace place, int, int,
                                                                                        int)
{
    if (place != CellEditPlace::CurrentCell && place != CellEditPlace::Reset)
        return std::nullopt;
    EditRequest request;
    request.role = place == CellEditPlace::Reset ? EditRequest::Reset : EditRequest::CurrentCell;
    request.values = editorValuesOfCurrentCell();
    request.offered = request.values;
    return request;
}

void ZModflowArealPackage::applyCellEdit(const EditRequest& request)
{
    if (!complete(request) || (request.role != EditRequest::CurrentCell && request.role != EditRequest::Reset))
        return;
    const bool reset = request.role == EditRequest::Reset;
    const bool inArrays = currentCellInArrays();
    const int count = m_arrays.size();
    const QList<double>& v = request.values;
    // An unchanged request normally leaves the flags alone. A reset, or a current cell outside the
    // arrays, raises them even when the values equal the offered ones.
    if (reset || editorAlwaysModifies() || !inArrays || v.mid(0, request.offered.size()) != request.offered)
        setModifiedFlags();
    currentCellValues = v.mid(0, count);
    setEditorOptions(v.mid(count));
    if (reset) {
        for (int a = 0; a < count; ++a) {
            QList<double>& values = *storedArray(a);
            // The smaller of the two sizes bounds the loop, so a stored array shorter than the
            // grid is filled only as far as it reaches and is not extended.
            for (int i = 0; i < std::min(cellCount(), int(values.size())); ++i)
                values[i] = v.at(a);
        }
    } else if (inArrays) {
        const int i = currentCellIndex();
        for (int a = 0; a < count; ++a)
            (*storedArray(a))[i] = v.at(a);
    }
    showCurrentCellAgain(modelNotices());
}

QList<double> ZModflowArealPackage::shownShapeValues(const QList<double>& values) const
{
    QList<double> shown;
    for (int a = 0; a < m_arrays.size(); ++a) {
        const double value = values.value(a, kNoValue);
        // Both the kNoValue mark and NaN mean the shape has no number here, so the editor gets the
        // array's default instead.
        shown << (value == kNoValue || std::isnan(value) ? m_arrays.at(a).defaultValue : value);
    }
    return shown;
}

std::optional<ZModflowArealPackage::EditRequest> ZModflowArealPackage::shapeEditRequest(bool polygon)
{
    std::optional<EditRequest> request = polygon ? pickedPolygonRequest<EditRequest>() : pickedVertexRequest<EditRequest>();
    if (!request)
        return std::nullopt;
    const QList<double>& values = *shapeValuesOf(*request);
    request->values = (polygon ? shownShapeValues(values) : shownVertexValues(values)) + editorOptions();
    request->offered = request->values;
    return request;
}

void ZModflowArealPackage::applyShapeEdit(const EditRequest& request)
{
    QList<double>* values = shapeValuesOf(request);
    if (!values || !complete(request))
        return;
    const int count = m_arrays.size();
    const QList<double>& v = request.values;
    if (editorAlwaysModifies() || v.mid(0, request.offered.size()) != request.offered)
        setModifiedFlags();
    // A shape may hold fewer values than there are arrays; the list is padded first because the
    // loop below assigns by index.
    while (values->size() < count)
        *values << kNoValue;
    for (int a = 0; a < count; ++a)
        (*values)[a] = v.at(a);
    setEditorOptions(v.mid(count));
    showCurrentCellAgain(modelNotices());
    if (request.polygon)
        emit PolygonChanged();
    else
        emit PolylineChanged();
}
