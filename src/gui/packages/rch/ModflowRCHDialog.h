#pragma once

#include "gui/widgets/XDialog.h"

#include <QList>

#include <memory>

class ArealDialogRows;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ModelPackageSet;

#include "core/packages/rch/ZModflowRCHPackage.h"

// The editor of the four recharge values [RECH, IRCH, parameter number, NRCHOP (0-based)] of the
// current cell, a polygon, a polyline vertex or every cell (reset). In the shape roles the apply
// buttons push one value onto the cells under the shape at once. Without a recharge package in the
// package set the dialog has no widgets.
class ModflowRCHDialog : public XDialog
{
    Q_OBJECT

public:
    ModflowRCHDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                     const QString& settingsFile);
    ~ModflowRCHDialog() override;

    virtual bool SetValues(const QList<double>& values);
    QList<double> GetValues() const;
    void ShowApplyButtons(bool visible);
    virtual bool CheckInputData();
    virtual bool CheckRechargeFlux();
    // The package's editor: the dialog over the main window in the request's role; true with
    // the request's values replaced when it was accepted.
    static bool edit(ZModflowRCHPackage& package, ZModflowRCHPackage::EditRequest& request, QWidget* parent);

    QGroupBox* gbCellProperties = nullptr;
    QComboBox* cbConnectionOption = nullptr;
    QLineEdit* leRechargeFlux = nullptr;
    QSpinBox* sbIRCH = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    QPushButton* pbApplyRECH = nullptr;
    QPushButton* pbApplyIRCH = nullptr;
    QPushButton* pbApplyPN = nullptr;
    QLabel* label = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    // Checks the fields; accepted, the dialog keeps its geometry without announcing closed().
    void accept() override;
    virtual void ConnectionOptionChanged();
    virtual void ApplyRECHClicked();
    virtual void ApplyIRCHClicked();
    virtual void ApplyPNClicked();

private:
    void buildForm();
    // The row's value pushed onto the shape's cells after its check passed.
    void applyRow(int row);

    ZModflowRCHPackage* m_package = nullptr;
    std::unique_ptr<ArealDialogRows> m_rows;
};
