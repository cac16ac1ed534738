#pragma once

#include "core/values/HRUVariableSetting.h"
#include "gui/gsflow/PrmsModuleDialog.h"

#include <QMap>

class GsflowOCSettings;
class QTableWidget;

// "GSFLOW Output Control": the HRU summary output switch, file prefix, frequency, warm-up years
// and, through "Edit...", the chosen output variables. The choice is edited on a copy and reaches
// ocSettings only with this dialog's OK, together with the four values.
class GSFLOWOCDialog : public PrmsModuleDialog
{
    Q_OBJECT
public:
    GSFLOWOCDialog(QWidget* parent, QString settingsFile);

    // Fills the table from ocSettings, which the caller sets first.
    void LoadSettings();
    void SaveSettings();
    // The choice as this dialog holds it, before OK.
    QMap<QString, HRUVariableSetting> editedVariables() const { return m_hruVariables; }

    GsflowOCSettings* ocSettings = nullptr;
    QTableWidget* table = nullptr;

public slots:
    void accept() override;
    virtual void ValueChanged(int row, int column);

protected:
    // Runs the variable dialog on the copy; true when it was accepted.
    virtual bool editVariables(QMap<QString, HRUVariableSetting>& variables);

private:
    QMap<QString, HRUVariableSetting> m_hruVariables;
};
