#pragma once

#include "gui/widgets/XDialog.h"

#include <QList>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ModelGrid;

// One wetting edit: the model-wide rewetting settings IWETIT, WETFCT and IHDWET and one wetting
// threshold. Without a wetting object in the model the dialog stays empty.
class ModflowWettingDialog : public XDialog
{
    Q_OBJECT

public:
    // grid: the model's, whose current cell the dialog names; null for a model without a wetting
    // object (the dialog stays empty).
    ModflowWettingDialog(const ModelGrid* grid, const QList<double>& values, QWidget* parent,
                         const QString& settingsFile);

    // [IWETIT, WETFCT, IHDWET, threshold]
    virtual void SetValues(const QList<double>& values);
    QList<double> GetValues() const;
    virtual bool CheckValues() { return CheckThreshold(); }
    virtual bool CheckThreshold();
    // Binds the Apply button to what applies a threshold to the cells of a shape, and shows it.
    void bindApply(const std::function<void(double)>& apply);

    QSpinBox* sbIWETIT = nullptr;
    QDoubleSpinBox* sbWETFCT = nullptr;
    QComboBox* cbIHDWET = nullptr;
    QLineEdit* leWettingThreshold = nullptr;
    QPushButton* pbApplyWettingThreshold = nullptr;
    QLabel* label = nullptr;
    QComboBox* comboBox = nullptr;  // "Apply to Current Layer" (0) or "Apply to Entire Model" (1)
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void ApplyWettingThresholdClicked();

private:
    void buildForm();

    const ModelGrid* m_grid = nullptr;
    QList<double> m_values;
    std::function<void(double)> m_apply;
};
