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
    virtual void ApplyIRESLClicked();
    virtual void ApplyReservoirNumberClicked();
    virtual void ApplyLandSurfaceElevationClicked();
    virtual void ApplyConductivityClicked();
    virtual void ApplyThicknessClicked();
    virtual void ApplyPNClicked();
    virtual void ApplyConcClicked();
    virtual void ConcClicked();

protected:
    virtual void ShowValues();

private:
    void buildForm();
    void applyValue(int index, double value);

    ZModflowData* m_model = nullptr;
    ZModflowRESPackage* m_package = nullptr;
    QList<double> m_concentrations;
    int m_reservoirNumber = 0;
    double m_elevation = 0.0;
    double m_conductivity = 0.0;
    double m_thickness = 0.0;
    int m_IRESL = 1;
    int m_parameterNumber = 0;
    bool m_autoLayer = false;
    int m_option = 0;
};
