#pragma once

#include "core/values/StatusNote.h"
#include "core/contours/ZModflowContour.h"

#include <QMap>

#include <functional>

class ModelGrid;
class ModelPackageSet;
class ZModflowData;

// The map of a stored input array (layer elevations, IBOUND, starting heads, aquifer
// properties, the areal packages' arrays, the sandboxes, transport arrays). The array is the
// ModelData row named by the object type less its "Contour" suffix, read at the shown layer
// (none for a layer-independent array), the stress period that holds the data at the shown
// period (for a time-dependent array) and the shown species (for a per-species array).
class ZModflowParameterContour : public ZModflowContour
{
public:
    // The package set gives the areal packages' period status; the model is handed on to the
    // period-status source of the transport arrays.
    ZModflowParameterContour(const ContourModelParts& parts, ModelPackageSet* packages, ZModflowData* model,
                             ZItemLink* item, const QString& objectType, int dataType);

    void updateTime() override;
    void UpdateValueRange(const QDateTime& date) override;
    void GetLayerValues(QList<double>& displayValues) override;
    void GetRowSectionValues(QList<double>& list, int row) override;
    void GetColumnSectionValues(QList<double>& list, int column) override;
    double GetCellValue(int cellIndex3D) override;

    int dataType() const { return m_dataType; }
    // The stored array's name: the object type without its last seven characters.
    QString arrayName() const;
    // The period read for the shown period: -1 for an array without periods, else the last
    // period up to it that holds data by the owning package's period status (-2 none).
    int effectivePeriod() const;

    // Periods with data by a period-status map: the first met scanning p, p-1, ..., -1; p-1 down
    // to -1; p up to NPER-1. -2 when none.
    // NextPeriodWithData stops at the grid's NPER (none without a grid).
    static int LastPeriodWithData(const ModelGrid* grid, int p, const QMap<int, StatusNote>& status);
    static int PreviousPeriodWithData(const ModelGrid* grid, int p, const QMap<int, StatusNote>& status);
    static int NextPeriodWithData(const ModelGrid* grid, int p, const QMap<int, StatusNote>& status);

    // The data type of the areal package (RCH, EVT, ETS ...) whose array the map of that object
    // type draws: the array's key begins with the kind's key ("MDT_RCH_RECHContour"); 0 for
    // the arrays of no areal package.
    static int arealOwnerOf(const QString& objectType);

    // The period status of data types that no package of the model keeps (transport arrays);
    // set by the transport model. False when it has none for the type.
    using PeriodStatusSource = std::function<bool(ZModflowData& model, int dataType, QMap<int, StatusNote>& status)>;
    static void setPeriodStatusSource(const PeriodStatusSource& source);

protected:
    // Reads one layer (already resolved: -1 for a layer-independent array) at a period; true
    // when it holds NCOL x NROW values.
    bool readLayer(int layerIndex, int period, QList<double>& values) const;
    int readLayerIndex(int shownLayer) const { return is2D ? -1 : shownLayer; }
    int readSpecies() const { return isMultiSpecies ? speciesIndex : -1; }
    // Subtracts the reference of a layer from values of that layer (values of n cells).
    void subtractLayerReference(QList<double>& values, int referenceLayer);
    // The display values from Result2D: inactive cells blank when asked.
    void copyForDisplay(QList<double>& displayValues) const;
    bool periodStatus(QMap<int, StatusNote>& status) const;
    void fillSection(QList<double>& list, int index, bool row);

    ModelPackageSet* m_packages;
    ZModflowData* m_model;

private:
    int m_dataType;
};
