// The seawater-intrusion package's polygons and polylines: each carries ISOURCE and the ten zeta
// values, and its values replace the cells' values of the layer held.
#include "core/packages/swi2/ZModflowSWI2Package.h"

#include "core/tree/ZItemLink.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"


namespace {

constexpr double kUnset = ZModflowFlowPackage::kNoValue;

// A record applies a value when it carries every value and that one is set.
bool setsValue(const cell& record, int valueIndex)
{
    return record.values.size() >= ZModflowSWI2Package::kValueCount && record.values.at(valueIndex) != kUnset;
}

}  // namespace

void ZModflowSWI2Package::AddPolygon()
{
    const int heldCount = shapeValueCount();
    setShapeValueCount(kValueCount);
    ZModflowFlowPackage::AddPolygon();
    setShapeValueCount(heldCount);
}

void ZModflowSWI2Package::AddPolyline()
{
    const int heldCount = shapeValueCount();
    setShapeValueCount(kValueCount);
    ZModflowFlowPackage::AddPolyline();
    setShapeValueCount(heldCount);
}

std::optional<ZModflowSWI2Package::EditRequest> ZModflowSWI2Package::shapeEditRequest(bool polygon)
{
    std::optional<EditRequest> request = polygon ? pickedPolygonRequest<EditRequest>() : pickedVertexRequest<EditRequest>();
    QList<double>* values = request ? shapeValuesOf(*request) : nullptr;
    if (!values)
        return std::nullopt;
    // The dialog shows unset values as 0; they stay 0 whether it is accepted or not.
    while (values->size() < kValueCount)
        *values << 0.0;
    for (double& value : *values)
        if (value == kUnset)
            value = 0.0;
    request->values = values->mid(0, kValueCount);
    return request;
}

void ZModflowSWI2Package::applyShapeEdit(const EditRequest& request)
{
    if (QList<double>* values = shapeValuesOf(request)) {
        SaveSettingsXML();
        setModifiedFlags();
        for (int i = 0; i < kValueCount && i < request.values.size() && i < values->size(); ++i)
            (*values)[i] = request.values.at(i);
        emit VariablesChanged();
        showCurrentCell();
    }
    if (request.role == EditRequest::Polygon)
        emit PolygonChanged();
    else
        emit PolylineChanged();
}

void ZModflowSWI2Package::ApplyPolygonIntersections(int, const QList<cell>& records, int field)
{
    if (field < -1 || field > 1)
        return;
    for (const cell& record : records) {
        if (record.index < 0 || record.index >= CurrentISOURCE.size())
            continue;
        if (field != 1 && setsValue(record, 0))
            CurrentISOURCE[record.index] = record.values.at(0);
        // The zeta values of a polygon whose ISOURCE is unset go in only through the zeta field.
        const bool zeta = field == 1 ? record.values.size() >= kValueCount : field == -1 && setsValue(record, 0);
        for (int surface = 0; zeta && surface < SurfaceCapacity; ++surface)
            if (setsValue(record, surface + 1) && CurrentZeta.contains(surface))
                setInside(CurrentZeta[surface], record.index, record.values.at(surface + 1));
    }
    finishShapeApply();
}

void ZModflowSWI2Package::ApplyPolylineIntersections(bool, const QList<cell>& records, int field)
{
    if (field < -1 || field > 1)
        return;
    auto recordsSetting = [&records](int valueIndex) {
        QList<cell> kept;
        for (const cell& record : records)
            if (setsValue(record, valueIndex))
                kept << record;
        return kept;
    };
    // ISOURCE is a zone number: the mean of a polyline's pieces in a cell is truncated.
    if (field != 1)
        CellsToArray(recordsSetting(0), 0, CurrentISOURCE, true);
    if (field != 0)
        for (int surface = 0; surface < SurfaceCapacity; ++surface)
            if (CurrentZeta.contains(surface))
                CellsToArray(recordsSetting(surface + 1), surface + 1, CurrentZeta[surface], false);
    finishShapeApply();
}

void ZModflowSWI2Package::finishShapeApply()
{
    setModifiedFlags();
    SaveData(-1, grid().currentLayer, -1);
    showCurrentCell();
}

bool ZModflowSWI2Package::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                          int sourceSpecies, int code, int mode, int field, const QString& area,
                                          int destinationPeriod)
{
    QList<double>* target = fieldArray(field);
    if (!target || (mode != 0 && mode != 1))
        return true;
    const bool applied = applySourceToArray(*target, fieldName(field), sourceKey, sourceLayer, sourcePeriod,
                                            sourceSpecies, code, mode, area, destinationPeriod);
    if (applied)
        setModifiedFlags();
    showCurrentCell();
    return applied;
}
