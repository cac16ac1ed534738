#pragma once

#include "packages/ModflowListCellDialog.h"
#include "packages/ZModflowWell.h"

#include <QList>
#include <QString>

class QLineEdit;

// The wells of one cell: flow rate, PEST parameter number, fluid density, name and the
// concentrations of the injected fluid. Only the fields a person changes are written back, so a
// value shown rounded and a concentration never given keep what they were.
class ModflowWellDialog : public ModflowListCellDialog
{
    Q_OBJECT

public:
    ModflowWellDialog(ZModflowData* model, const QList<ZModflowWell>& instances, int layer, int row, int column,
                      QWidget* parent = nullptr);

    // Copies of the instances whose rate is not 0, with cell indices from their location.
    QList<ZModflowWell> GetCells() const;

    bool ValidateInput() override;
    virtual bool CheckInjectionRate();
    virtual bool CheckFluidDensity();

    QLineEdit* leInjectionRate = nullptr;
    QLineEdit* leFluidDensity = nullptr;
    QLineEdit* leWellName = nullptr;
    QPushButton* pbConc = nullptr;

public slots:
    virtual void ConcClicked();

protected:
    int instanceCount() const override { return m_instances.size(); }
    void showFields(int index) override;
    void saveFields(int index) override;
    void appendNewInstance() override;
    void removeInstance(int index) override { m_instances.removeAt(index); }
    void clearInstances() override { m_instances.clear(); }
    QWidget* firstField() override;

private:
    void buildFields();

    QList<ZModflowWell> m_instances;
    QString m_shownName;  // to tell an edit from the shown name
};
