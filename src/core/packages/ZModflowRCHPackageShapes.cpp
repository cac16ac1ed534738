// Recharge values of polygons and polyline vertices, their application to the three arrays, and
// the array files of the data tools.
#include "packages/ZModflowRCHPackage.h"

#include "app/ZAppContext.h"
#include "app/ZItemLink.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "shapes/ZBaseline2D.h"
#include "shapes/ZPolygon2D.h"

#include <cmath>

namespace {

// A record applies when it carries the three values, lies in the arrays and its flux is given;
// the flux decides also when only the layer or the parameter number is applied.
bool usableRechargeRecord(const cell& record, int size)
{
    return record.values.size() >= ZModflowRCHPackage::kVariableCount && record.index >= 0 && record.index < size &&
           record.values.constFirst() != ZModflowFlowPackage::kNoValue;
}

}  // namespace

void ZModflowRCHPackage::ApplyPolygonIntersections(int, const QList<cell>& records, int valueIndex)
{
    const int size = std::min({int(RECH.size()), int(IRCH.size()), int(parameterNumber.size())});
    if (valueIndex < kVariableCount) {
        for (const cell& record : records) {
            if (!usableRechargeRecord(record, size))
                continue;
            for (int v = 0; v < kVariableCount; ++v)
                if (valueIndex < 0 || valueIndex == v)
                    (*variableArray(v))[record.index] = record.values.at(v);
        }
    }
    storeCurrentPeriodAfterApply();
}

void ZModflowRCHPackage::ApplyPolylineIntersections(bool, const QList<cell>& records, int valueIndex)
{
    // The pieces of one polyline in a cell give their mean; the layer and the parameter number
    // are whole numbers, so their means are truncated toward zero whichever values are applied.
    for (int v = 0; v < kVariableCount && valueIndex < kVariableCount; ++v)
        if (valueIndex < 0 || valueIndex == v)
            CellsToArray(records, v, *variableArray(v), v != Flux);
    storeCurrentPeriodAfterApply();
}

void ZModflowRCHPackage::storeCurrentPeriodAfterApply()
{
    setModifiedFlags();
    SaveData(model ? model->currentStressPeriod : 0, -1, -1);
    if (model && model->modelItem)
        model->modelItem->ShowData(-1);
}

QList<double> ZModflowRCHPackage::shownShapeValues(QList<double>& values)
{
    while (values.size() < kVariableCount)
        values << kNoValue;
    QList<double> shown;
    for (int v = 0; v < kVariableCount; ++v)
        shown << (std::isnan(values.at(v)) ? defaultOf(v) : values.at(v));
    return shown;
}

void ZModflowRCHPackage::EditPolygonData()
{
    int local = -1;
    ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex, local, true);
    if (!polygon || local < 0 || local >= polygon->points.size())
        return;
    const QList<double> shown = shownShapeValues(polygon->values);
    EditRequest request;
    request.role = EditRequest::Polygon;
    request.values = shown;
    request.values << double(NRCHOP);
    request.polygon = polygon;
    if (edit(request) && request.values.size() >= 4) {
        const QList<double>& v = request.values;
        if (v[0] != shown[0] || v[1] != shown[1] || v[2] != shown[2] || int(v[3]) != NRCHOP)
            setModifiedFlags();
        for (int i = 0; i < kVariableCount; ++i)
            polygon->values[i] = v[i];
        NRCHOP = int(v[3]);
    }
    emit PolygonChanged();
}

void ZModflowRCHPackage::EditPolylineVertexData()
{
    int local = -1;
    ZBaseline2D* polyline = GetPolylineByVertex(pickedVertex, local, true);
    if (!polyline || local < 0 || local >= polyline->vertices.size())
        return;
    QList<double>& values = polyline->vertices[local].values;
    const QList<double> shown = shownShapeValues(values);
    EditRequest request;
    request.role = EditRequest::Vertex;
    request.values = shown;
    request.values << double(NRCHOP);
    request.polyline = polyline;
    request.vertex = local;
    if (edit(request) && request.values.size() >= 4) {
        const QList<double>& v = request.values;
        if (v[0] != shown[0] || v[1] != shown[1] || v[2] != shown[2] || int(v[3]) != NRCHOP)
            setModifiedFlags();
        for (int i = 0; i < kVariableCount; ++i)
            values[i] = v[i];
        NRCHOP = int(v[3]);
    }
    emit PolylineChanged();
}

// ---- Array files ----

ZObjectData::FilterFormatList ZModflowRCHPackage::getExportFormats()
{
    FilterFormatList formats;
    formats << qMakePair(tr("2D Matrix (*.2DMatrix *.txt)"), 0);
    formats << qMakePair(tr("2D Modflow Array (*.2DArray *.txt)"), 1);
    if (model && model->discretization && model->discretization->IsUniformGrid())
        formats << qMakePair(tr("SURFER ASCII GRD File (*.grd)"), 3);
    formats << qMakePair(tr("Comma-Separaterd Values File (*.csv)"), 5);
    formats << qMakePair(tr("ASCII Raster (*.asc)"), 4);
    return formats;
}

QMap<int, QList<int>> ZModflowRCHPackage::GetImportFields()
{
    QList<int> types;
    for (const auto& format : getImportFormats())
        types << format.second;
    QMap<int, QList<int>> fields;
    for (int v = 0; v < getVariables().size(); ++v)
        fields.insert(v, types);
    return fields;
}

bool ZModflowRCHPackage::ImportData(const QString& fileName, int format, int variable, int manipulation,
                                    int firstRow, int firstColumn, int lastRow, int lastColumn, int neighbours,
                                    double radius, bool logValues, double replacement, const QString& area,
                                    const ZModflowShapeCells::Progress& progress)
{
    bool imported = false;
    if (QList<double>* target = variableArray(variable)) {
        currentValues = *target;
        const QString name = variableKey(variable);
        if (format == 6)
            imported = ImportShapefile(fileName, variable, name, manipulation, firstRow, firstColumn, lastRow,
                                       lastColumn, neighbours, radius, logValues, replacement, area, progress);
        else if (format == 4 || format == 5)
            imported = ImportEsriAsciiGrid(fileName, format, name, manipulation, firstRow, firstColumn, lastRow,
                                           lastColumn, neighbours, radius, logValues, replacement, area);
        else
            imported = ImportArrayFile(fileName, format, name, manipulation, firstRow, firstColumn, lastRow,
                                       lastColumn, area);
        *target = currentValues;
        if (imported)
            setModifiedFlags();
    }
    currentValues.clear();
    if (model && model->modelItem)
        model->modelItem->ShowData(-1);
    return imported;
}

bool ZModflowRCHPackage::exportToFile(const QString& fileName, int format, int variable,
                                      const QList<double>& parameters)
{
    const QList<double>* source = variableArray(variable);
    if (!source)
        return false;
    currentValues = *source;
    const bool written = ExportData(fileName, format, variableKey(variable), parameters);
    currentValues.clear();
    return written;
}
