#pragma once

#include "packages/ModflowRecordCellDialog.h"
#include "packages/ZModflowWell.h"

#include <QList>
#include <QString>

class QLineEdit;

// The wells of one cell: flow rate, PEST parameter number, fluid density, name and the
// concentrations of the injected fluid. Only the fields a person changes are written back, so a
// value shown rounded and a concentration never given keep what they were.
class ModflowWellDialog : public ModflowRecordCellDialog<ZModflowWell>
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
    void showFields(int index) override;
    void saveFields(int index) override;
    void appendNewInstance() override;
    QWidget* firstField() override;

private:
    void buildFields();

    QString m_shownName;  // to tell an edit from the shown name
};
