#pragma once

#include "gui/packages/list/ModflowListShapeDialog.h"
#include "gui/packages/res/RESDialogFields.h"
#include "core/packages/res/ZModflowRESPackage.h"

#include <QHash>
#include <QList>

class ModelPackageSet;

// The values of one reservoir polygon in the list packages' shape frame, with an apply button
// per value that pushes that value at once onto the cells the polygon covers. The caller reads
// the fields and the concentrations after OK.
class ModflowRESPolygonDialog : public ModflowListShapeDialog, public RESDialogFields
{
    Q_OBJECT

public:
    // Without a reservoir package in the package set the dialog has no widgets.
    ModflowRESPolygonDialog(ModelPackageSet* packages, const QList<double>& concentrations, QWidget* parent,
                            const QString& settingsFile);

    // The reservoir fields' widgets are the frame's of the same names.
    using RESDialogFields::cbAutoLayerNumber;
    using RESDialogFields::cbConc;
    using RESDialogFields::pbCancel;
    using RESDialogFields::pbConc;
    using RESDialogFields::pbOK;
    using RESDialogFields::sbParameterNumber;

    // Reservoir number, land surface, conductivity, thickness, IRESL, parameter number, Auto
    // (non-zero: checked) and the connection option; false (nothing shown) with fewer than 8.
    bool SetValues(const QList<double>& values);
    // The package's polygon editor: the request's eight values and concentrations for its
    // polygon; true with the values as typed (a field that is no number as 0) when accepted.
    static bool edit(ZModflowRESPackage& package, ZModflowRESPackage::PolygonEditRequest& request, QWidget* parent);

    QPushButton* pbApplyReservoirNumber = nullptr;
    QPushButton* pbApplyLandSurfaceElevation = nullptr;
    QPushButton* pbApplyConductivity = nullptr;
    QPushButton* pbApplyThickness = nullptr;

public slots:
    virtual void ConnectionOptionChanged();
    virtual void StageClicked();
    virtual void AutoLayerNumberChanged();
    virtual void ApplyIRESLClicked() { applyRow(sbIRESL); }
    void ApplyPNClicked() override { applyRow(sbParameterNumber); }

protected:
    bool inputValid() override { return CheckInputData(this); }
    virtual void ShowValues();

private:
    // The polygon's values: the six of the table, Auto, the connection option.
    static constexpr int kAutoValue = 6;
    static constexpr int kOptionValue = 7;
    static constexpr int kShownValues = 8;

    void buildForm(const ShapeTexts& texts);
    // The value rows of the form into the frame's grid, each with its apply button.
    void addValueRows();
    // The fields' widgets the frame works with (the settings' boxes, the parameter box, OK and
    // Cancel) are the reservoir fields'.
    void shareFieldsWithFrame();
    void applyFieldClicked();
    // Applies the field's value at its value index when the field's check passes.
    void applyRow(QWidget* field);
    QList<double> shownValues() const;
    static int valueIndexOf(const Rows::Row& row);

    ZModflowRESPackage* m_reservoirs = nullptr;
    QList<double> m_values;
    QHash<QPushButton*, QWidget*> m_appliedFields;  // the fields of the rows' apply buttons
};
