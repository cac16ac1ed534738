#pragma once

#include "packages/ModflowListCellDialog.h"
#include "packages/ZModflowDRNCell.h"

#include <QList>

#include <QLineEdit>

// The drains of one cell: conductance, elevation, the SEAWAT bottom elevation and the PEST
// parameter number. Drains carry no concentrations, so the transport settings are not shown.
// Only the fields a person changes are written back.
class ModflowDRNDialog : public ModflowListCellDialog
{
    Q_OBJECT

public:
    ModflowDRNDialog(ZModflowData* model, const QList<ZModflowDRNCell>& instances, int layer, int row, int column,
                     QWidget* parent = nullptr);

    void SetResetMode(bool on) { SetApplyScopeVisible(on); }
    // Copies of the instances whose conductance is positive, with cell indices from their location.
    QList<ZModflowDRNCell> GetCells() const;

    bool ValidateInput() override { return CheckInput(); }
    virtual bool CheckInput();
    virtual bool CheckConductance();
    virtual bool CheckElevation();
    virtual bool CheckBottomElevation();

    QLineEdit* leCd = nullptr;
    QLineEdit* leElevation = nullptr;
    QLineEdit* leBottomElevation = nullptr;

protected:
    int instanceCount() const override { return m_instances.size(); }
    void showFields(int index) override;
    void saveFields(int index) override;
    void appendNewInstance() override;
    void removeInstance(int index) override { m_instances.removeAt(index); }
    void clearInstances() override { m_instances.clear(); }
    QWidget* firstField() override { return leCd; }

private:
    void buildFields();

    QList<ZModflowDRNCell> m_instances;
};
