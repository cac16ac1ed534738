// The editor of an areal package's values: the current cell, every cell (reset), a polygon and a
// polyline vertex. The editor gets one value per stored array and the package's options.
#include "packages/ZModflowArealPackage.h"

#include "app/ZItemLink.h"
#include "model/ModelParts.h"
#include "shapes/ZBaseline2D.h"
#include "shapes/ZPolygon2D.h"

#include <algorithm>
#include <cmath>

namespace {

void showCurrentCellAgain(ZModelTreeLink* modelItem)
{
    if (modelItem)
        modelItem->ShowData(-1);
}

}  // namespace

QList<double> ZModflowArealPackage::editorValuesOfCurrentCell()
{
    if (currentCellInArrays())
        GetCurrentCellValue();
    QList<double> values = currentCellValues.mid(0, m_arrays.size());
    while (values.size() < m_arrays.size())
        values << m_arrays.at(values.size()).defaultValue;
    return values + editorOptions();
}

bool ZModflowArealPackage::acceptedRequest(EditRequest& request)
{
    const int expected = m_arrays.size() + editorOptions().size();
    return edit(request) && request.values.size() >= expected;
}

void ZModflowArealPackage::EditCurrentCell()
{
    const bool inArrays = currentCellInArrays();
    EditRequest request;
    request.role = EditRequest::CurrentCell;
    request.values = editorValuesOfCurrentCell();
    const QList<double> shown = request.values;
    if (!acceptedRequest(request))
        return;
    const int count = m_arrays.size();
    const QList<double>& v = request.values;
    if (editorAlwaysModifies() || !inArrays || v.mid(0, shown.size()) != shown)
        setModifiedFlags();
    currentCellValues = v.mid(0, count);
    setEditorOptions(v.mid(count));
    if (inArrays) {
        const int i = currentCellIndex();
        for (int a = 0; a < count; ++a)
            (*storedArray(a))[i] = v.at(a);
    }
    showCurrentCellAgain(treeItemOf(model));
}

void ZModflowArealPackage::Reset()
{
    EditRequest request;
    request.role = EditRequest::Reset;
    request.values = editorValuesOfCurrentCell();
    if (!acceptedRequest(request))
        return;
    setModifiedFlags();
    const int count = m_arrays.size();
    const QList<double>& v = request.values;
    currentCellValues = v.mid(0, count);
    setEditorOptions(v.mid(count));
    for (int a = 0; a < count; ++a) {
        QList<double>& values = *storedArray(a);
        for (int i = 0; i < std::min(cellCount(), int(values.size())); ++i)
            values[i] = v.at(a);
    }
    showCurrentCellAgain(treeItemOf(model));
}

QList<double> ZModflowArealPackage::shownShapeValues(const QList<double>& values) const
{
    QList<double> shown;
    for (int a = 0; a < m_arrays.size(); ++a) {
        const double value = values.value(a, kNoValue);
        shown << (value == kNoValue || std::isnan(value) ? m_arrays.at(a).defaultValue : value);
    }
    return shown;
}

bool ZModflowArealPackage::editShapeValues(EditRequest& request, QList<double>& values)
{
    const QList<double> shown = shownShapeValues(values);
    request.values = shown + editorOptions();
    const QList<double> offered = request.values;
    if (!acceptedRequest(request))
        return false;
    const int count = m_arrays.size();
    const QList<double>& v = request.values;
    if (editorAlwaysModifies() || v.mid(0, offered.size()) != offered)
        setModifiedFlags();
    while (values.size() < count)
        values << kNoValue;
    for (int a = 0; a < count; ++a)
        values[a] = v.at(a);
    setEditorOptions(v.mid(count));
    showCurrentCellAgain(treeItemOf(model));
    return true;
}

void ZModflowArealPackage::EditPolygonData()
{
    editPickedPolygon<EditRequest>([this](EditRequest& request, QList<double>& values) { editShapeValues(request, values); });
}

void ZModflowArealPackage::EditPolylineVertexData()
{
    editPickedPolylineVertex<EditRequest>([this](EditRequest& request, QList<double>& values) { editShapeValues(request, values); });
}
