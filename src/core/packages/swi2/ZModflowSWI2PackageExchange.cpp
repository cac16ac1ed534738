// The seawater-intrusion package's answers to the data tools and the matrix view: field 0 is
// ISOURCE, field k the zeta of surface k, each an array of the layer held.
#include "core/packages/swi2/ZModflowSWI2Package.h"

#include "core/model/DataImportRequest.h"
#include "core/model/ModelGrid.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"

// Hands out the package's own array, so a caller changes the held layer in place. Field 1 is
// CurrentZeta[0], field SurfaceCapacity the last one; null answers a field outside that range.
QList<double>* ZModflowSWI2Package::fieldArray(int field)
{
    if (field == 0)
        return &CurrentISOURCE;
    if (field < 1 || field > SurfaceCapacity)
        return nullptr;
    // The map's operator[] inserts an empty list for a surface not held yet, so merely asking for
    // a field can add it.
    return &CurrentZeta[field - 1];
}

double ZModflowSWI2Package::GetCellValue(int index3D, int field)
{
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    // Index within one layer, row by row: row 2, column 3 of a grid 10 columns wide is cell 23.
    // The layer found above plays no part, since the arrays hold a single layer.
    const int cell = row * grid().GetNumberOfColumns() + column;
    const QList<double> values = field == 0 ? CurrentISOURCE : CurrentZeta.value(field - 1);
    // A surface not held gives an empty list and so reads as 0, as does a cell beyond the list's
    // end.
    return values.value(cell, 0.0);
}

ZObjectData::FilterFormatList ZModflowSWI2Package::getImportFormats()
{
    return layerArrayImportFormats();
}

QMap<int, QList<int>> ZModflowSWI2Package::GetImportFields()
{
    return everyFieldTakesEveryImportFormat();
}

QMap<QString, QList<double>> ZModflowSWI2Package::GetDataMap() const
{
    QMap<QString, QList<double>> map{{isourceName(), CurrentISOURCE}};
    // Surfaces from NSRF up are left out even when they are held.
    for (int surface = 0; surface < NSRF; ++surface)
        if (CurrentZeta.contains(surface))
            map.insert(zetaName(surface), CurrentZeta.value(surface));
    return map;
}

QMap<QString, QList<double>> ZModflowSWI2Package::GetValueRangeMap() const
{
    QMap<QString, QList<double>> map{{isourceName(), ZModflowAquiferProperty::ValueRange(-99999999, 99999999, true)}};
    for (int surface = 0; surface < NSRF; ++surface)
        map.insert(zetaName(surface), ZModflowAquiferProperty::ValueRange(-1e30, 1e30, true));
    return map;
}

// A name the map lacks leaves its array as it was; a surface below NSRF that was not held is
// added.
void ZModflowSWI2Package::SetDataMap(const QMap<QString, QList<double>>& map)
{
    if (map.contains(isourceName()))
        CurrentISOURCE = map.value(isourceName());
    for (int surface = 0; surface < NSRF; ++surface)
        if (map.contains(zetaName(surface)))
            CurrentZeta.insert(surface, map.value(zetaName(surface)));
}

QList<double>* ZModflowSWI2Package::importTarget(const DataImportRequest& request, QString& storedName)
{
    QList<double>* array = fieldArray(request.variable);
    if (array)
        storedName = fieldName(request.variable);
    return array;
}

void ZModflowSWI2Package::finishArrayImport(const DataImportRequest&, bool imported)
{
    if (imported)
        setModifiedFlags();
    // Done after a failed import too: the cell values kept from before are dropped first, then the
    // current cell is shown anew.
    m_currentValues.clear();
    showCurrentCell();
}

void ZModflowSWI2Package::ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value,
                                     double minimum, double maximum, int layer, int, int, bool, bool)
{
    // The surface must be held before fieldArray is asked, which would otherwise insert an empty
    // one: field 3 needs key 2.
    if (field == 0 || (field >= 1 && CurrentZeta.contains(field - 1)))
        modifyArray(*fieldArray(field), arrayKey, field, code, area, value, minimum, maximum, layer, -1, false);
    showCurrentCell();
}

bool ZModflowSWI2Package::exportToFile(const QString& fileName, int format, int field, const QList<double>& parameters)
{
    const QList<double>* array = fieldArray(field);
    // A field without an array returns false before exportArray is called.
    return array && exportArray(*array, fieldName(field), fileName, format, parameters);
}
