#pragma once

#include "gui/packages/list/ModflowListShapeDialog.h"
#include "gui/forms/RecordFormRows.h"

#include <memory>
#include "core/packages/fhb/ZModflowFHBPackage.h"

class QComboBox;
class QLabel;

// What the flow-and-head boundary polygon and polyline-vertex dialogs share: the package's time
// list BDTIM, the shape's boundary type and cell face, its time series of heads or flows (per area
// for a polygon, per length along a polyline) and its concentrations. The apply buttons give one
// of them to the shape's cells at once; the rest is read back by the caller after OK.
class ModflowFHBShapeDialog : public ModflowListShapeDialog
{
    Q_OBJECT

public:
    using Request = ZModflowFHBPackage::EditRequest;

    // The package's shape editor: the polygon or the vertex dialog on the request, modal over the
    // main window; after OK the request holds the dialog's values, series and concentrations.
    static bool edit(ZModflowFHBPackage& package, Request& request, QWidget* parent);

    // [boundary-type index, cell-face index] as the boxes show them now.
    QList<double> values();
    QList<double> timeSeries() const { return m_timeSeries; }

    QPushButton* pbBDTIM = nullptr;
    QComboBox* cbBoundary = nullptr;
    QComboBox* cbFace = nullptr;
    QLabel* label_TimeSeries = nullptr;
    QPushButton* pbTimeSeries = nullptr;
    QPushButton* pbApplyBoundary = nullptr;
    QPushButton* pbApplyFace = nullptr;
    QPushButton* pbApplyTimeSeries = nullptr;

public slots:
    virtual void BDTIMClicked();
    virtual void TimeSeriesClicked();
    virtual void BoundaryTypeChanged();
    virtual void ApplyBoundaryClicked();
    virtual void ApplyFaceClicked();
    virtual void ApplyTimeSeriesClicked();

protected:
    // Without an FHB package in the package set the dialog has no widgets.
    ModflowFHBShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc, QWidget* parent,
                          const QString& settingsFile);

    // The boxes take the values' type and face (a polygon's boxes keep their first items for
    // missing entries, a polyline's show a specified head on face 0); concentrations without a
    // value become 0.
    void showValues(const QList<double>& values, const QList<double>& timeSeries);

    bool inputValid() override { return true; }

private:
    using Rows = RecordFormRows<ZModflowFHBCell>;

    ZModflowFHBPackage* fhb() const { return static_cast<ZModflowFHBPackage*>(m_package); }
    QGroupBox* simulationSettings();
    void addPropertyRows();
    void applySeriesToPolygon();
    void applySeriesToPolyline();

    std::unique_ptr<Rows> m_rows;  // the cell's rows in this shape's form (FHBFieldForms)
    QList<double> m_values;
    QList<double> m_timeSeries;
};
