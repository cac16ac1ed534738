#pragma once

#include "common/XDialog.h"
#include "packages/RESDialogFields.h"
#include "packages/ZModflowRESPackage.h"

#include <QList>

class ZModflowData;

// The values of one reservoir polygon, with an apply button per value that pushes that value at
// once onto the cells the polygon covers. The caller reads the fields and the concentrations
// after OK.
class ModflowRESPolygonDialog : public XDialog, public RESDialogFields
{
    Q_OBJECT

public:
    ModflowRESPolygonDialog(ZModflowData* model, const QList<double>& concentrations, QWidget* parent);

    // Reservoir number, land surface, conductivity, thickness, IRESL, parameter number, Auto
    // (non-zero: checked) and the connection option; false (nothing shown) with fewer than 8.
    bool SetValues(const QList<double>& values);
    // The package's polygon editor: the request's eight values and concentrations for its
    // polygon; true with the values as typed (a field that is no number as 0) when accepted.
    static bool edit(ZModflowRESPackage& package, ZModflowRESPackage::PolygonEditRequest& request);
    QList<double> concentrations() const { return m_concentrations; }

    QPushButton* pbApplyReservoirNumber = nullptr;
    QPushButton* pbApplyLandSurfaceElevation = nullptr;
    QPushButton* pbApplyConductivity = nullptr;
    QPushButton* pbApplyThickness = nullptr;
    QPushButton* pbApplyPN = nullptr;
    QPushButton* pbApplyConc = nullptr;

public slots:
    void accept() override;
    void reject() override;
    virtual void ConnectionOptionChanged();
    virtual void StageClicked();
    virtual void AutoLayerNumberChanged();
    virtual void ApplyIRESLClicked() { applyRow(sbIRESL); }
    virtual void ApplyReservoirNumberClicked() { applyRow(sbReservoirNumber); }
    virtual void ApplyLandSurfaceElevationClicked() { applyRow(leLandSurfaceElevation); }
    virtual void ApplyConductivityClicked() { applyRow(leConductivity); }
    virtual void ApplyThicknessClicked() { applyRow(leThickness); }
    virtual void ApplyPNClicked() { applyRow(sbParameterNumber); }
    virtual void ApplyConcClicked();
    virtual void ConcClicked();

protected:
    virtual void ShowValues();

private:
    // The polygon's values: the six of the table, Auto, the connection option.
    static constexpr int kAutoValue = 6;
    static constexpr int kOptionValue = 7;
    static constexpr int kShownValues = 8;

    void buildForm();
    // Applies the field's value at its value index when the field's check passes.
    void applyRow(QWidget* field);
    QList<double> shownValues() const;
    static int valueIndexOf(const Rows::Row& row);

    ZModflowData* m_model = nullptr;
    ZModflowRESPackage* m_package = nullptr;
    QList<double> m_concentrations;
    QList<double> m_values;
};
