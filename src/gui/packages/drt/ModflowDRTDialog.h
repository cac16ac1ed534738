#pragma once

#include "gui/packages/list/ModflowRecordCellDialog.h"
#include "core/packages/drt/ZModflowDRTCell.h"

#include <functional>

class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class RecordFieldForm;
class RecordFormPlace;

// The drain-return drains of one cell: conductance, elevation, the SEAWAT bottom elevation, the
// PEST parameter number and the concentrations (the record's cell form), and each drain's return
// flow to its recipient cell. The package-wide RETURNFLOW option sits beside the transport box;
// turning it off disables the return-flow fields.
class ModflowDRTDialog : public ModflowRecordCellDialog<ZModflowDRTCell>
{
    Q_OBJECT

public:
    ModflowDRTDialog(ZModflowPackage* package, const QList<ZModflowDRTCell>& instances, int layer, int row, int column,
                     QWidget* parent, const QString& settingsFile);

    void SetResetMode(bool on) { SetApplyScopeVisible(on); }
    // Copies of the instances whose conductance is positive, with cell indices from their location.
    QList<ZModflowDRTCell> GetInstances() const { return keptRecords(); }

    // The return flow's line, shared with the shape dialogs: the recipient's layer, row and
    // column boxes (1 ... the grid's count) and the proportion box (0 ... 1 in steps of 0.1,
    // three decimals), each after its label, as `placeOf` takes them from the record's forms.
    struct RecipientLine
    {
        QSpinBox* layer = nullptr;
        QSpinBox* row = nullptr;
        QSpinBox* column = nullptr;
        QDoubleSpinBox* proportion = nullptr;
        QHBoxLayout* line = nullptr;
    };
    static RecipientLine createRecipientLine(const ModelGrid* grid,
                                             const std::function<const RecordFormPlace&(const RecordFieldForm&)>& placeOf);

    bool ValidateInput() override { return CheckValues(); }
    virtual bool CheckValues() { return CheckCd() && CheckElevation() && CheckBottomElevation(); }
    virtual bool CheckCd() { return checkRecordField(leCd); }
    virtual bool CheckElevation() { return checkRecordField(leElevation); }
    virtual bool CheckBottomElevation() { return checkRecordField(leBottomElevation); }

    QCheckBox* cbActivateReturnFlow = nullptr;
    QLineEdit* leCd = nullptr;
    QLineEdit* leElevation = nullptr;
    QLineEdit* leBottomElevation = nullptr;
    QPushButton* pbConc = nullptr;
    QGroupBox* groupBox_4 = nullptr;  // "Return Flow"
    QCheckBox* cbIsReturnFlowOn = nullptr;
    QSpinBox* sbLayer = nullptr;
    QSpinBox* sbRow = nullptr;
    QSpinBox* sbColumn = nullptr;
    QDoubleSpinBox* sbFactor = nullptr;

public slots:
    virtual void ConcClicked() { editCurrentConcentrations(); }
    // The return-flow fields follow the package's option when a person changes it.
    virtual void ActivateReturnFlowStateChanged(int state);

protected:
    void showFields(int index) override;
    void saveFields(int index) override;

private:
    QList<QWidget*> returnFlowFields() const;
    QGroupBox* createReturnFlowGroup();
};
