#pragma once

#include "common/XDialog.h"
#include "packages/ZModflowGHBPackage.h"

#include <QList>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ZModflowData;

// What the polygon and the polyline-vertex dialogs of the GHB package share: the five values and
// the concentrations of a shape, each with a button that applies it to the shape's cells at once,
// the auto-layer and transport check boxes, and the checks made on OK.
class ModflowGHBShapeDialog : public XDialog
{
    Q_OBJECT

public:
    // The shape's concentrations, one per species slot. Without a GHB package in the model the
    // dialog has no widgets.
    ModflowGHBShapeDialog(ZModflowData* model, const QList<double>& conc, QWidget* parent);

    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window; true with the request's values, concentrations and boxes after OK.
    static bool edit(ZModflowListPackage<ZModflowGHBCell>& package, ZModflowGHBPackage::ShapeEditRequest& request);

    // Conductance, head, parameter number, GHB elevation, density; false (nothing shown) with
    // fewer than five values.
    bool SetValues(const QList<double>& values);
    virtual bool ShowValues();
    QList<double> concentrations() const { return m_conc; }
    // The shown values in the package's shape order: conductance, head, elevation, density,
    // parameter number (texts that are not numbers read as 0).
    QList<double> shapeValues() const;

    virtual bool CheckInputData();
    virtual bool CheckCd();
    virtual bool CheckHead();
    virtual bool CheckGHBElevation();
    virtual bool CheckWaterDensity();

    QCheckBox* cbAutoLayerNumber = nullptr;
    QCheckBox* cbConc = nullptr;
    QGroupBox* groupBox_5 = nullptr;
    QLabel* conductanceLabel = nullptr;
    QLineEdit* leCd = nullptr;
    QLineEdit* leHead = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    QLineEdit* leGHBElevation = nullptr;
    QLineEdit* leWaterDensity = nullptr;
    QPushButton* pbConc = nullptr;
    QPushButton* pbApplyCd = nullptr;
    QPushButton* pbApplyHead = nullptr;
    QPushButton* pbApplyPN = nullptr;
    QPushButton* pbApplyGHBElevation = nullptr;
    QPushButton* pbApplyWaterDensity = nullptr;
    QPushButton* pbApplyConc = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void reject() override;
    void ApplyCdClicked();
    void ApplyHeadClicked();
    void ApplyGHBElevationClicked();
    void ApplyWaterDensityClicked();
    void ApplyPNClicked();
    void ApplyConcClicked();
    void ConcClicked();

protected:
    // One value (the package's shape index) and the concentration list onto the shape's cells.
    virtual void applyValue(int index, double value) = 0;
    virtual void applyConcentrations(const QList<double>& conc) = 0;
    // The window, titled by shape; called by the concrete dialog's constructor.
    void buildForm(const QString& groupTitle, const QString& conductanceText, const QString& conductanceTip,
                   const QString& headText, const QString& autoLayerTip, int width, int height);

    ZModflowData* m_model = nullptr;
    ZModflowGHBPackage* m_package = nullptr;
    QList<double> m_conc;

private:
    bool checkField(QLineEdit* field, double min, const QString& message);

    double m_cd = 0.0;
    double m_head = 0.0;
    int m_parameterNumber = 0;
    double m_elevation = 0.0;
    double m_density = 0.0;
};
