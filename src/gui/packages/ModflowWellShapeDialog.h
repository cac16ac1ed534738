#pragma once

#include "common/XDialog.h"
#include "packages/ZModflowWELPackage.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ZModflowData;

// What the well polygon and polyline-vertex dialogs share: the flow rate, the parameter number,
// the density and the concentrations of a shape, each with a button that applies it to the
// shape's cells at once, the transport check box and the checks made on OK.
class ModflowWellShapeDialog : public XDialog
{
    Q_OBJECT

public:
    // Without a well package in the model the dialog has no widgets.
    ModflowWellShapeDialog(ZModflowData* model, const QList<double>& conc, double rate, double density,
                           int parameterNumber, QWidget* parent);

    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window. After OK a value whose text was left as shown keeps its stored value
    // (the no-value mark reads 0), and concentrations not edited stay as they were.
    static bool edit(ZModflowListPackage<ZModflowWell>& package, ZModflowWELPackage::ShapeEditRequest& request);

    virtual bool ValidateInput();
    virtual bool ShowValues();
    virtual bool CheckInjectionRate();
    virtual bool CheckFluidDensity();
    void SetApplyButtonsVisible(bool visible);
    QList<double> concentrations() const { return m_conc; }
    bool concentrationsEdited() const { return m_concEdited; }

    QCheckBox* cbConc = nullptr;
    QLineEdit* leInjectionRate = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    QLineEdit* leFluidDensity = nullptr;
    QPushButton* pbConc = nullptr;
    QPushButton* pbApplyQ = nullptr;
    QPushButton* pbApplyPN = nullptr;
    QPushButton* pbApplyD = nullptr;
    QPushButton* pbApplyConc = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void reject() override;
    void ApplyQClicked();
    void ApplyDClicked();
    void ApplyPNClicked();
    void ApplyConcClicked();
    void ConcClicked();

protected:
    // One value (the package's shape index) and the concentration list onto the shape's cells.
    virtual void applyValue(int index, double value) = 0;
    virtual void applyConcentrations(const QList<double>& conc) = 0;
    // The widgets, titled by shape; called by the concrete dialog's constructor.
    void buildForm(const QString& groupTitle, const QString& rateLabel, const QString& densityTip);

    ZModflowData* m_model = nullptr;
    ZModflowWELPackage* m_package = nullptr;

private:
    bool checkField(QLineEdit* field, double min, const QString& message);

    QList<double> m_conc;
    bool m_concEdited = false;
    double m_rate = 0.0;
    double m_density = 0.0;
    int m_parameterNumber = 0;
};
